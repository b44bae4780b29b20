/*
 * Reads an e-mail in two stages. rozdel splits a message or part into lower-cased headers and a
 * raw body. prejdi walks the MIME tree from the top message down, sending each multipart body back
 * through rozdel at every boundary, and sorts leaf parts into one plain body, one HTML body and
 * attachments. CitajEml turns what prejdi collected into labelled header lines, body lines and an
 * attachment list. The TRozpocetDokumentu bounds nesting depth, parts per multipart and the bytes
 * each attachment may take.
 */
#include "dokumenty/sprava_eml.h"
#include "dokumenty/kodovanie_textu.h"
#include "dokumenty/texty_dokumentov.h"
#include "store/prilohy.h"

#include <QList>
#include <QRegularExpression>

namespace {

struct THlavicka {
    QString Meno; // lower case
    QByteArray Hodnota;
};

struct TCast {
    QList<THlavicka> Hlavicky;
    QByteArray Telo;
    // Returns the first header of that name, or empty when there is none; callers pass lower-case
    // names because rozdel lowers them.
    QByteArray Hodnota(const char* iMeno) const
    {
        for (const auto& h : Hlavicky)
            if (h.Meno == QLatin1String(iMeno)) return h.Hodnota;
        return {};
    }
};

// Headers end at the first empty line and everything after it is the body, so a text with no empty
// line has headers only. Lines may end in LF or CRLF.
TCast rozdel(QByteArrayView iData)
{
    TCast c;
    qsizetype i = 0;
    const qsizetype n = iData.size();
    while (i < n) {
        qsizetype k = iData.indexOf('\n', i);
        if (k < 0) k = n;
        QByteArrayView riadok = iData.sliced(i, k - i);
        if (riadok.endsWith('\r')) riadok.chop(1);
        i = k + 1;
        if (riadok.isEmpty()) break;
        // A folded line continues the last header, joined by one space; before any header it is
        // handled as an ordinary line.
        if ((riadok[0] == ' ' || riadok[0] == '\t') && !c.Hlavicky.isEmpty()) {
            c.Hlavicky.last().Hodnota += ' ' + riadok.trimmed().toByteArray();
            continue;
        }
        const qsizetype d = riadok.indexOf(':');
        // Lines with no colon, or with nothing before it, are skipped.
        if (d <= 0) continue;
        c.Hlavicky.append(
            {QString::fromLatin1(riadok.first(d).trimmed()).toLower(), riadok.sliced(d + 1).trimmed().toByteArray()});
    }
    if (i < n) c.Telo = iData.sliced(i).toByteArray();
    return c;
}

// Decodes quoted-printable; iHlavicka adds the encoded-word rule that '_' stands for a space.
QByteArray quotedPrintable(QByteArrayView iData, bool iHlavicka)
{
    QByteArray v;
    v.reserve(iData.size());
    const qsizetype n = iData.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char z = iData[i];
        if (z == '=' && i + 1 < n && (iData[i + 1] == '\r' || iData[i + 1] == '\n')) {
            // A soft line break.
            i += iData[i + 1] == '\r' && i + 2 < n && iData[i + 2] == '\n' ? 2 : 1;
            continue;
        }
        // =C3 gives the byte 0xC3 and skips both digits; an '=' whose next two characters do not
        // parse as hexadecimal is copied as it is.
        if (z == '=' && i + 2 < n) {
            bool ok = false;
            const int b = iData.sliced(i + 1, 2).toByteArray().toInt(&ok, 16);
            if (ok) {
                v += char(b);
                i += 2;
                continue;
            }
        }
        v += iHlavicka && z == '_' ? ' ' : z;
    }
    return v;
}

// A header's text with its encoded words (=?charset?B|Q?…?=) decoded; spaces between two of them go.
QString textHlavicky(const QByteArray& iHodnota)
{
    // Example: "=?UTF-8?Q?a?= =?UTF-8?Q?b?=" gives "ab", while in "Re: =?UTF-8?Q?a?=" the "Re: "
    // stays because no encoded word precedes it.
    static const QRegularExpression slovo(QStringLiteral(R"(=\?([^?]+)\?([BbQq])\?([^?]*)\?=)"));
    const QString surovy = DekodujText(iHodnota);
    QString v;
    qsizetype od = 0;
    bool poSlove = false;
    auto it = slovo.globalMatch(surovy);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString medzi = surovy.mid(od, m.capturedStart() - od);
        if (!(poSlove && medzi.trimmed().isEmpty())) v += medzi;
        const QByteArray kod = m.captured(3).toLatin1();
        const QByteArray bajty =
            m.captured(2).toUpper() == u"B" ? QByteArray::fromBase64(kod) : quotedPrintable(kod, true);
        QString charset = m.captured(1);
        // A charset may carry an RFC 2231 language after '*', as in utf-8*sk; only the part before
        // it names the charset.
        if (const qsizetype hviezda = charset.indexOf(u'*'); hviezda >= 0) charset.truncate(hviezda);
        v += DekodujText(bajty, charset);
        od = m.capturedEnd();
        poSlove = true;
    }
    v += surovy.mid(od);
    return v;
}

// The value and the parameters of a structured header (Content-Type, Content-Disposition).
struct TParametre {
    QString Hodnota;
    QString Parameter(const QString& iMeno) const
    {
        for (const auto& [m, h] : Zoznam)
            if (m == iMeno) return h;
        return {};
    }
    QList<std::pair<QString, QString>> Zoznam;
};

// Splits at semicolons outside double quotes; the first piece is the lower-cased value, the rest
// are name=value pairs with lower-cased names, and a piece without '=' is dropped. Example:
// attachment; filename="a;b.txt" gives the value attachment and filename a;b.txt.
TParametre parametre(const QByteArray& iHodnota)
{
    TParametre p;
    const QString t = QString::fromLatin1(iHodnota);
    QStringList casti;
    QString kus;
    bool uvodzovky = false;
    for (const QChar c : t) {
        // The quote itself stays in the piece; the surrounding pair is stripped after the piece is
        // split at '='.
        if (c == u'"') uvodzovky = !uvodzovky;
        else if (c == u';' && !uvodzovky) {
            casti.append(kus);
            kus.clear();
            continue;
        }
        kus += c;
    }
    casti.append(kus);
    p.Hodnota = casti.takeFirst().trimmed().toLower();
    for (const QString& c : casti) {
        const qsizetype r = c.indexOf(u'=');
        if (r < 0) continue;
        QString meno = c.left(r).trimmed().toLower();
        QString hodnota = c.mid(r + 1).trimmed();
        if (hodnota.size() >= 2 && hodnota.startsWith(u'"') && hodnota.endsWith(u'"'))
            hodnota = hodnota.mid(1, hodnota.size() - 2);
        if (meno.endsWith(u'*')) {
            // RFC 2231: charset'language'percent-encoded bytes.
            meno.chop(1);
            const QStringList kusy = hodnota.split(u'\'');
            // A value that does not split into exactly three pieces stays as written.
            if (kusy.size() == 3) hodnota = DekodujText(QByteArray::fromPercentEncoding(kusy[2].toLatin1()), kusy[0]);
        } else {
            // The header was read as Latin-1, one character per byte, so toLatin1 gives back its
            // original bytes.
            hodnota = textHlavicky(hodnota.toLatin1());
        }
        p.Zoznam.append({meno, hodnota});
    }
    return p;
}

QByteArray dekodujTelo(const TCast& iCast)
{
    const QByteArray kodovanie = iCast.Hodnota("content-transfer-encoding").trimmed().toLower();
    if (kodovanie == "base64") return QByteArray::fromBase64(iCast.Telo);
    if (kodovanie == "quoted-printable") return quotedPrintable(iCast.Telo, false);
    return iCast.Telo;
}

struct TZber {
    QStringList Text; // the first plain text body
    QStringList Html; // the first HTML body, when there is no plain one
    QList<TVnutornySubor> Prilohy;
};

void prejdi(const TCast& iCast, int iHlbka, TZber& ioZber, TRozpocetDokumentu& ioRozpocet)
{
    const TParametre typ = parametre(iCast.Hodnota("content-type"));
    const TParametre dispozicia = parametre(iCast.Hodnota("content-disposition"));
    const QString mime = typ.Hodnota.isEmpty() ? QStringLiteral("text/plain") : typ.Hodnota;
    // At the depth limit, or with no boundary parameter, a multipart part falls through and is
    // kept as one attachment.
    if (mime.startsWith(u"multipart/") && iHlbka < ioRozpocet.Limity().Hlbka) {
        const QByteArray hranica = "--" + typ.Parameter(QStringLiteral("boundary")).toLatin1();
        if (hranica.size() > 2) {
            const QByteArrayView telo(iCast.Telo);
            qsizetype i = telo.indexOf(hranica);
            int casti = 0;
            // Parts beyond PoloziekKontajnera are neither read nor listed.
            while (i >= 0 && ++casti <= ioRozpocet.Limity().PoloziekKontajnera) {
                qsizetype zaciatok = telo.indexOf('\n', i);
                // A boundary followed by "--" closes the multipart. Example for boundary b and
                // body "--b\r\nA\r\n--b--": the part starts at offset 5, the next boundary is at
                // 8, and dropping the CRLF before it leaves offsets 5 to 6, the byte A.
                if (zaciatok < 0 || telo.sliced(i + hranica.size()).startsWith("--")) break;
                ++zaciatok;
                qsizetype dalsia = telo.indexOf(hranica, zaciatok);
                qsizetype koniec = dalsia < 0 ? telo.size() : dalsia;
                // The line break before a boundary belongs to the boundary.
                if (koniec > zaciatok && telo[koniec - 1] == '\n') --koniec;
                if (koniec > zaciatok && telo[koniec - 1] == '\r') --koniec;
                prejdi(rozdel(telo.sliced(zaciatok, koniec - zaciatok)), iHlbka + 1, ioZber, ioRozpocet);
                i = dalsia;
            }
            return;
        }
    }
    QString nazov = dispozicia.Parameter(QStringLiteral("filename"));
    if (nazov.isEmpty()) nazov = typ.Parameter(QStringLiteral("name"));
    // A part marked attachment, any named part and any type other than plain text or HTML is an
    // attachment, so an inline image or a named text file is listed too.
    const bool priloha =
        dispozicia.Hodnota == u"attachment" || !nazov.isEmpty() || !(mime == u"text/plain" || mime == u"text/html");
    const QByteArray obsah = dekodujTelo(iCast);
    // Only the first unnamed plain part becomes the text, split into lines after CRLF is turned
    // into LF.
    if (!priloha && mime == u"text/plain" && ioZber.Text.isEmpty()) {
        ioZber.Text = DekodujText(obsah, typ.Parameter(QStringLiteral("charset")))
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                          .split(u'\n');
        return;
    }
    if (!priloha && mime == u"text/html" && ioZber.Html.isEmpty()) {
        ioZber.Html = TextHtml(obsah);
        return;
    }
    if (!priloha) return; // a second text form of the same body
    TVnutornySubor s;
    s.Cesta = SanitizujNazov(nazov);
    if (s.Cesta.isEmpty()) {
        QString pripona = PriponaPodlaMime(mime);
        // Unnamed attachments are numbered by their place among attachments: the third, of type
        // message/rfc822 with no extension known for it, becomes priloha3.eml.
        if (pripona.isEmpty()) pripona = mime == u"message/rfc822" ? QStringLiteral(".eml") : QStringLiteral(".bin");
        s.Cesta = QStringLiteral("priloha%1%2").arg(ioZber.Prilohy.size() + 1).arg(pripona);
    }
    // When the budget refuses the bytes, the attachment is still listed, with no data and the
    // reason in Chyba.
    try {
        ioRozpocet.Rozbal(obsah.size(), s.Cesta);
        s.Data = obsah;
    } catch (const EDokument& e) {
        s.Chyba = e.Message();
    }
    ioZber.Prilohy.append(std::move(s));
}

} // namespace

// Header lines come from the top message only; the message is then walked as the root part, so a
// non-multipart message's own body is its text.
TObsahDokumentu CitajEml(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet)
{
    const TCast sprava = rozdel(iData);
    TObsahDokumentu o;
    o.Druh = TDruhDokumentu::Eml;
    const std::pair<const char*, QString> hlavicky[] = {
        {"from", QStringLiteral("Od: ")},         {"to", QStringLiteral("Komu: ")},
        {"cc", QStringLiteral("Kópia: ")},        {"date", QStringLiteral("Dátum: ")},
        {"subject", QStringLiteral("Predmet: ")},
    };
    for (const auto& [meno, popis] : hlavicky)
        if (const QByteArray h = sprava.Hodnota(meno); !h.isEmpty()) o.Text.append(popis + textHlavicky(h));
    TZber zber;
    prejdi(sprava, 0, zber, ioRozpocet);
    // The separator is added even without a body; the loop below drops it together with any empty
    // lines the body ends with.
    o.Text.append(QString());
    o.Text += zber.Text.isEmpty() ? zber.Html : zber.Text;
    while (!o.Text.isEmpty() && o.Text.last().isEmpty()) o.Text.removeLast();
    if (!zber.Prilohy.isEmpty()) {
        o.Text.append(QString());
        o.Text.append(QStringLiteral("Prílohy:"));
        // A failed attachment shows its name only; the others add their size as TextVelkosti
        // formats it.
        for (const auto& p : zber.Prilohy)
            o.Text.append(p.Chyba.isEmpty() ? QStringLiteral("%1 (%2)").arg(p.Cesta, TextVelkosti(p.Data.size()))
                                            : p.Cesta);
    }
    o.Subory = std::move(zber.Prilohy);
    return o;
}
