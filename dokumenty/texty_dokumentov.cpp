/*
 * Turns plain text, XML and HTML bytes into text for display, each first decoded by DekodujText.
 * For XML the hint comes from the declaration, and for HTML from a meta charset, when one appears
 * in the first bytes. Plain text is only split into lines. XML is read and written again token by
 * token through a QXmlStreamWriter for indentation, and falls back to the decoded text when
 * parsing fails. HTML is walked character by character: tags become line, paragraph, tab and
 * bullet breaks, and text runs get their references decoded and their white space collapsed. The
 * result is then cut into lines, with runs of empty lines merged.
 */
#include "dokumenty/texty_dokumentov.h"
#include "dokumenty/kodovanie_textu.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Splits at every line-break style; one trailing break is dropped, so "a\nb\n" gives two lines,
// not a third empty one, while an empty text gives one empty line.
QStringList riadky(const QString& iText)
{
    QString t = iText;
    // CRLF must go first: replacing lone CR first would turn each CRLF into two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (t.endsWith(u'\n')) t.chop(1);
    return t.split(u'\n');
}

// The encoding="…" of an XML declaration at the start of bytes in an ASCII-compatible encoding.
QString deklarovaneKodovanie(QByteArrayView iData)
{
    // Only the first 256 bytes are searched and the declaration must open the text; Latin-1 maps
    // each byte to one character, so this view never fails to decode.
    const QByteArray zaciatok = iData.first(std::min<qsizetype>(iData.size(), 256)).toByteArray();
    static const QRegularExpression vyraz(
        QStringLiteral(R"(^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto m = vyraz.match(QString::fromLatin1(zaciatok));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The character for the name between "&" and ";": "#269" or "#x161" by value, else from the table;
// a null string means unknown, so the caller keeps the reference as written.
QString znakOdkazu(QStringView iMeno)
{
    static const QHash<QString, QString> mena = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral("\u00A0")},
        {QStringLiteral("copy"), QStringLiteral("©")},  {QStringLiteral("reg"), QStringLiteral("®")},
        {QStringLiteral("euro"), QStringLiteral("€")},  {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("mdash"), QStringLiteral("—")}, {QStringLiteral("hellip"), QStringLiteral("…")},
        {QStringLiteral("laquo"), QStringLiteral("«")}, {QStringLiteral("raquo"), QStringLiteral("»")},
        {QStringLiteral("bdquo"), QStringLiteral("„")}, {QStringLiteral("ldquo"), QStringLiteral("“")},
        {QStringLiteral("rdquo"), QStringLiteral("”")}, {QStringLiteral("sect"), QStringLiteral("§")},
        {QStringLiteral("deg"), QStringLiteral("°")},   {QStringLiteral("times"), QStringLiteral("×")},
        {QStringLiteral("bull"), QStringLiteral("•")},  {QStringLiteral("shy"), QString()},
    };
    if (iMeno.startsWith(u'#')) {
        bool ok = false;
        // "#x" or "#X" reads hex, any other "#" decimal; "&#x;" leaves nothing to read, so ok
        // stays false.
        const uint kod = iMeno.size() > 1 && (iMeno[1] == u'x' || iMeno[1] == u'X') ? iMeno.mid(2).toUInt(&ok, 16)
                                                                                    : iMeno.mid(1).toUInt(&ok, 10);
        // Zero, values past the last code point and surrogate halves become U+FFFD, so a numeric
        // reference is always replaced, never kept as written.
        if (!ok || kod == 0 || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return QStringLiteral("\uFFFD");
        const char32_t z = kod;
        return QString::fromUcs4(&z, 1);
    }
    return mena.value(iMeno.toString(), QString());
}

// Copies iText, decoding each "&name;" whose name is 1 to 11 characters long and known to
// znakOdkazu; any other ampersand stays. Example: "a&amp;b" has its semicolon at 5, 5 − 1 = 4 ≤
// 12, name "amp", giving "a&b".
QString dekodujOdkazy(QStringView iText)
{
    QString v;
    v.reserve(iText.size());
    for (qsizetype i = 0; i < iText.size(); ++i) {
        if (iText[i] == u'&') {
            const qsizetype bodkociarka = iText.indexOf(u';', i + 1);
            if (bodkociarka > i + 1 && bodkociarka - i <= 12) {
                const QString z = znakOdkazu(iText.mid(i + 1, bodkociarka - i - 1));
                if (!z.isNull()) {
                    v += z;
                    // The loop's ++i then steps past the semicolon; decoded characters are never
                    // rescanned, so "&amp;lt;" yields "&lt;", not "<".
                    i = bodkociarka;
                    continue;
                }
            }
        }
        v += iText[i];
    }
    return v;
}

// How a tag breaks the text: 2 a paragraph (an empty line around it), 1 a line.
int zlom(QStringView iZnacka)
{
    static const QStringList odseky = {
        QStringLiteral("p"),  QStringLiteral("h1"), QStringLiteral("h2"),         QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),         QStringLiteral("table"),
        QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("hr"), QStringLiteral("dl"),
    };
    static const QStringList riadky = {
        QStringLiteral("div"),    QStringLiteral("li"),      QStringLiteral("tr"),      QStringLiteral("dt"),
        QStringLiteral("dd"),     QStringLiteral("section"), QStringLiteral("article"), QStringLiteral("header"),
        QStringLiteral("footer"), QStringLiteral("address"), QStringLiteral("body"),    QStringLiteral("title"),
    };
    // Any other tag (span, a, b, td…) returns 0 and leaves the text flowing; names must be lower
    // case, as the caller makes them.
    return odseky.contains(iZnacka) ? 2 : riadky.contains(iZnacka) ? 1 : 0;
}

} // namespace

QStringList TextTxt(QByteArrayView iData)
{
    return riadky(DekodujText(iData));
}

QString TextXml(QByteArrayView iData)
{
    QString kodovanie = deklarovaneKodovanie(iData);
    // Without a declaration XML is UTF-8; bytes that are not fall to the detection.
    const QString text = DekodujText(iData, kodovanie.isEmpty() ? QStringView() : QStringView(kodovanie));
    QXmlStreamReader xml(text);
    QString vystup;
    QXmlStreamWriter zapis(&vystup);
    // The writer's own two-space indentation replaces the file's, which is why whitespace-only
    // tokens are skipped below.
    zapis.setAutoFormatting(true);
    zapis.setAutoFormattingIndent(2);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isWhitespace()) continue;
        if (xml.tokenType() == QXmlStreamReader::Characters) {
            // Text of mixed content keeps its own spaces; only the indentation between elements goes.
            zapis.writeCharacters(xml.text().toString());
        } else if (xml.tokenType() == QXmlStreamReader::StartDocument && xml.documentVersion().isEmpty()) {
            // No declaration in the file: none in its picture either.
        } else if (xml.tokenType() != QXmlStreamReader::Invalid) {
            // Elements, comments, processing instructions and the DTD are copied as read.
            zapis.writeCurrentToken(xml);
        }
    }
    // On a parse error the whole decoded text is returned, not the partial picture.
    if (xml.hasError()) return text;
    while (vystup.endsWith(u'\n')) vystup.chop(1);
    while (vystup.startsWith(u'\n')) vystup.remove(0, 1);
    return vystup;
}

QString DekodujHtml(QByteArrayView iData)
{
    QString charset;
    static const QRegularExpression meta(QStringLiteral(R"(<meta[^>]*charset\s*=\s*["']?([A-Za-z0-9._-]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the first 4096 bytes are searched; the pattern matches both <meta charset="x"> and
    // charset=x inside a content attribute. Without a match the empty charset leaves DekodujText
    // to detect.
    const auto m = meta.match(QString::fromLatin1(iData.first(std::min<qsizetype>(iData.size(), 4096))));
    if (m.hasMatch()) charset = m.captured(1);
    return DekodujText(iData, charset);
}

QString DekodujOdkazy(QStringView iText)
{
    return dekodujOdkazy(iText);
}

QStringList TextHtml(QByteArrayView iData)
{
    const QString html = DekodujHtml(iData);
    QString v;
    bool medzera = true; // the text so far ends in white space (or nothing)
    // Depth of open pre elements: inside one, white space is kept as written.
    int pre = 0;
    // The first cell of a row gets no tab before it.
    bool prvaBunka = true;
    // Ends the line (iZlom 1) or the paragraph (2) unless the text already ends so.
    const auto novyRiadok = [&](int iZlom) {
        while (v.endsWith(u' ')) v.chop(1);
        medzera = true;
        // A break is never put at the very start of the text.
        if (v.isEmpty()) return;
        if (!v.endsWith(u'\n')) v += u'\n';
        // Example: "a" with iZlom 2 becomes "a\n\n"; "a\n" becomes "a\n\n", and "a\n\n" stays as
        // it is.
        if (iZlom == 2 && !v.endsWith(QStringLiteral("\n\n"))) v += u'\n';
    };
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == u'<') {
            if (html.mid(i, 4) == u"<!--") {
                const qsizetype k = html.indexOf(QStringLiteral("-->"), i + 4);
                // An unclosed comment hides the rest of the document.
                i = k < 0 ? html.size() : k + 3;
                continue;
            }
            const qsizetype k = KoniecZnacky(html, i);
            const QStringView znacka = QStringView(html).mid(i + 1, k - i - 1);
            i = k + 1;
            const bool konci = znacka.startsWith(u'/');
            qsizetype d = konci ? 1 : 0;
            while (d < znacka.size() && (znacka[d].isLetterOrNumber())) ++d;
            const QString meno = znacka.mid(konci ? 1 : 0, d - (konci ? 1 : 0)).toString().toLower();
            // The content of these elements is jumped over to their closing tag, which the next
            // pass reads as an ordinary end tag; with no closing tag the rest of the document is
            // dropped.
            if (!konci && (meno == u"script" || meno == u"style" || meno == u"head")) {
                const qsizetype z = html.indexOf(QStringLiteral("</") + meno, i, Qt::CaseInsensitive);
                if (z < 0) break;
                i = z;
                continue;
            }
            if (meno == u"pre") pre += konci ? -1 : 1;
            if (meno == u"tr" && !konci) prvaBunka = true;
            // Example: "<tr><td>a <td>b" gives "a\tb": the trailing space is cut so the tab
            // follows the text directly.
            if ((meno == u"td" || meno == u"th") && !konci) {
                if (!prvaBunka) {
                    while (v.endsWith(u' ')) v.chop(1);
                    v += u'\t';
                    medzera = true;
                }
                prvaBunka = false;
            } else if (meno == u"br") {
                while (v.endsWith(u' ')) v.chop(1);
                v += u'\n';
                medzera = true;
            } else if (const int z = zlom(meno)) {
                novyRiadok(z);
                // The bullet is written after the line break, only for an opening li.
                if (meno == u"li" && !konci) v += QStringLiteral("• ");
            }
            continue;
        }
        qsizetype k = html.indexOf(u'<', i);
        if (k < 0) k = html.size();
        const QString kus = dekodujOdkazy(QStringView(html).mid(i, k - i));
        i = k;
        for (const QChar z : kus) {
            // Outside pre, each run of white space becomes one space, and none follows a break or
            // the start.
            if (pre == 0 && (z == u' ' || z == u'\n' || z == u'\r' || z == u'\t')) {
                if (!medzera) v += u' ';
                medzera = true;
            } else {
                // A no-break space becomes a plain space but counts as text, so it is never
                // collapsed.
                v += z == u'\u00A0' ? QChar(u' ') : z;
                medzera = false;
            }
        }
    }
    QStringList vysledok;
    bool prazdny = true;
    // Runs of empty lines become one; leading ones vanish because prazdny starts true, and
    // trailing ones go below.
    for (const QString& r : riadky(v)) {
        const QString t = pre ? r : r.trimmed();
        if (t.isEmpty()) {
            if (!prazdny) vysledok.append(QString());
            prazdny = true;
        } else {
            vysledok.append(t);
            prazdny = false;
        }
    }
    while (!vysledok.isEmpty() && vysledok.last().isEmpty()) vysledok.removeLast();
    return vysledok;
}

// Quotes are tracked so that a ">" inside a value is skipped. Example: in <a title="x>y">, k stops
// at the last ">"; an unclosed quote runs to the end.
qsizetype KoniecZnacky(QStringView iHtml, qsizetype iZaciatok)
{
    QChar uvodzovka;
    qsizetype k = iZaciatok + 1;
    for (; k < iHtml.size(); ++k) {
        if (!uvodzovka.isNull()) {
            if (iHtml[k] == uvodzovka) uvodzovka = QChar();
        } else if (iHtml[k] == u'"' || iHtml[k] == u'\'') {
            uvodzovka = iHtml[k];
        } else if (iHtml[k] == u'>') {
            break;
        }
    }
    return k;
}
