#include "dokumenty/ciste_html.h"

#include "dokumenty/texty_dokumentov.h"

#include <QSet>
#include <QStringList>

namespace {

// Elements kept, and of them those that begin a block (they end an open paragraph or heading).
const QSet<QString>& povolene()
{
    static const QSet<QString> m = {
        QStringLiteral("h1"),    QStringLiteral("h2"),         QStringLiteral("h3"), QStringLiteral("h4"),
        QStringLiteral("h5"),    QStringLiteral("h6"),         QStringLiteral("p"),  QStringLiteral("br"),
        QStringLiteral("b"),     QStringLiteral("strong"),     QStringLiteral("i"),  QStringLiteral("em"),
        QStringLiteral("u"),     QStringLiteral("ul"),         QStringLiteral("ol"), QStringLiteral("li"),
        QStringLiteral("table"), QStringLiteral("tr"),         QStringLiteral("td"), QStringLiteral("th"),
        QStringLiteral("pre"),   QStringLiteral("blockquote"), QStringLiteral("hr"),
    };
    return m;
}

bool jeBlok(const QString& iMeno)
{
    static const QSet<QString> m = {
        QStringLiteral("h1"), QStringLiteral("h2"),    QStringLiteral("h3"),  QStringLiteral("h4"),
        QStringLiteral("h5"), QStringLiteral("h6"),    QStringLiteral("p"),   QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("table"), QStringLiteral("pre"), QStringLiteral("blockquote"),
        QStringLiteral("hr"),
    };
    return m.contains(iMeno);
}

// Elements without content or end tag.
bool jePrazdny(const QString& iMeno)
{
    static const QSet<QString> m = {
        QStringLiteral("br"),    QStringLiteral("hr"),    QStringLiteral("img"),    QStringLiteral("input"),
        QStringLiteral("meta"),  QStringLiteral("link"),  QStringLiteral("area"),   QStringLiteral("base"),
        QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("param"),  QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr"),   QStringLiteral("keygen"), QStringLiteral("frame"),
    };
    return m.contains(iMeno);
}

// Elements whose content is text up to their end tag, never markup.
bool jeSurovyText(const QString& iMeno)
{
    static const QSet<QString> m = {
        QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("title"),
        QStringLiteral("textarea"), QStringLiteral("xmp"),      QStringLiteral("iframe"),
        QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("noscript"),
    };
    return m.contains(iMeno);
}

// Elements left out with all they hold: code, what is not the document's text, embedded things.
bool bezObsahu(const QString& iMeno)
{
    static const QSet<QString> m = {
        QStringLiteral("head"),   QStringLiteral("object"),   QStringLiteral("applet"),   QStringLiteral("svg"),
        QStringLiteral("math"),   QStringLiteral("template"), QStringLiteral("frameset"), QStringLiteral("select"),
        QStringLiteral("button"), QStringLiteral("audio"),    QStringLiteral("video"),    QStringLiteral("canvas"),
        QStringLiteral("map"),    QStringLiteral("datalist"),
    };
    return m.contains(iMeno) || jeSurovyText(iMeno);
}

// Deeper than this the document is not a page but an attack on the layout; further tags only lose
// their form.
constexpr int NajvacsiaHlbka = 48;
constexpr int NajvacsieZlucenie = 100;

// The colspan and rowspan of a cell's attribute text, when they are plain small numbers.
QString atributyBunky(QStringView iAtributy)
{
    QString v;
    QStringList videne;
    for (qsizetype i = 0; i < iAtributy.size();) {
        while (i < iAtributy.size() && (iAtributy[i].isSpace() || iAtributy[i] == u'/')) ++i;
        qsizetype k = i;
        while (k < iAtributy.size() && !iAtributy[k].isSpace() && iAtributy[k] != u'=' && iAtributy[k] != u'/') ++k;
        const QString meno = iAtributy.mid(i, k - i).toString().toLower();
        if (k == i) break;
        i = k;
        while (i < iAtributy.size() && iAtributy[i].isSpace()) ++i;
        QString hodnota;
        if (i < iAtributy.size() && iAtributy[i] == u'=') {
            ++i;
            while (i < iAtributy.size() && iAtributy[i].isSpace()) ++i;
            if (i < iAtributy.size() && (iAtributy[i] == u'"' || iAtributy[i] == u'\'')) {
                const QChar uvodzovka = iAtributy[i];
                qsizetype z = iAtributy.indexOf(uvodzovka, i + 1);
                if (z < 0) z = iAtributy.size();
                hodnota = iAtributy.mid(i + 1, z - i - 1).toString();
                i = z + 1;
            } else {
                qsizetype z = i;
                while (z < iAtributy.size() && !iAtributy[z].isSpace()) ++z;
                hodnota = iAtributy.mid(i, z - i).toString();
                i = z;
            }
        }
        // As a browser does: the first of an attribute's repeats counts.
        if ((meno != u"colspan" && meno != u"rowspan") || videne.contains(meno)) continue;
        videne.append(meno);
        hodnota = DekodujOdkazy(hodnota).trimmed();
        bool ok = hodnota.size() <= 3;
        for (const QChar c : hodnota) ok = ok && c >= u'0' && c <= u'9';
        const int n = ok && !hodnota.isEmpty() ? hodnota.toInt() : 0;
        if (n > 1 && n <= NajvacsieZlucenie) v += QStringLiteral(" %1=\"%2\"").arg(meno).arg(n);
    }
    return v;
}

QString escapuj(const QString& iText)
{
    QString v;
    v.reserve(iText.size());
    for (const QChar c : iText) {
        if (c == u'&') v += QStringLiteral("&amp;");
        else if (c == u'<') v += QStringLiteral("&lt;");
        else if (c == u'>') v += QStringLiteral("&gt;");
        else if (c != u'\0') v += c;
    }
    return v;
}

// Writes the kept elements, always well nested: what a tag implies closed is closed, what stays open at
// the end is closed there.
class TPisar {
public:
    void Zaciatok(const QString& iMeno, QStringView iAtributy)
    {
        if (iMeno == u"br") {
            FVystup += QStringLiteral("<br>");
            return;
        }
        if (jeBlok(iMeno)) zatvorOdsek();
        if (iMeno == u"hr") {
            FVystup += QStringLiteral("<hr>");
            return;
        }
        QString atributy;
        if (iMeno == u"li") {
            const qsizetype zoznam = posledny({QStringLiteral("ul"), QStringLiteral("ol")});
            const qsizetype polozka = FOtvorene.lastIndexOf(QStringLiteral("li"));
            if (polozka > zoznam) zatvorPo(polozka);
        } else if (iMeno == u"tr") {
            // A row belongs straight into its table: what is open in the table's last row is closed.
            const qsizetype tabulka = FOtvorene.lastIndexOf(QStringLiteral("table"));
            if (tabulka < 0) return;
            zatvorPo(tabulka + 1);
        } else if (iMeno == u"td" || iMeno == u"th") {
            const qsizetype tabulka = FOtvorene.lastIndexOf(QStringLiteral("table"));
            if (tabulka < 0) return;
            const qsizetype riadok = FOtvorene.lastIndexOf(QStringLiteral("tr"));
            if (riadok < tabulka) {
                zatvorPo(tabulka + 1);
                if (!otvor(QStringLiteral("tr"), QString())) return;
            } else {
                zatvorPo(riadok + 1);
            }
            atributy = atributyBunky(iAtributy);
        }
        otvor(iMeno, atributy);
    }

    void Koniec(const QString& iMeno)
    {
        const qsizetype i = FOtvorene.lastIndexOf(iMeno);
        // An end tag closes nothing beyond the table it stands in.
        if (i >= 0 && (iMeno == u"table" || i > FOtvorene.lastIndexOf(QStringLiteral("table")))) zatvorPo(i);
    }

    void Text(const QString& iText) { FVystup += escapuj(iText); }

    QString Hotovo()
    {
        zatvorPo(0);
        return std::move(FVystup);
    }

private:
    bool otvor(const QString& iMeno, const QString& iAtributy)
    {
        if (FOtvorene.size() >= NajvacsiaHlbka) return false;
        FOtvorene.append(iMeno);
        FVystup += u'<' + iMeno + iAtributy + u'>';
        return true;
    }

    // Closes the elements from index iOd of the open ones up.
    void zatvorPo(qsizetype iOd)
    {
        while (FOtvorene.size() > std::max<qsizetype>(iOd, 0))
            FVystup += QStringLiteral("</") + FOtvorene.takeLast() + u'>';
    }

    qsizetype posledny(std::initializer_list<QString> iMena) const
    {
        qsizetype v = -1;
        for (const QString& m : iMena) v = std::max(v, FOtvorene.lastIndexOf(m));
        return v;
    }

    // A block ends the paragraph or heading open in the same cell, item or quote.
    void zatvorOdsek()
    {
        const qsizetype hranica = posledny({QStringLiteral("td"), QStringLiteral("th"), QStringLiteral("li"),
                                            QStringLiteral("blockquote"), QStringLiteral("table")});
        const qsizetype odsek =
            posledny({QStringLiteral("p"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
                      QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6")});
        if (odsek > hranica) zatvorPo(odsek);
    }

    QString FVystup;
    QStringList FOtvorene;
};

bool jePismeno(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QString CisteHtml(QByteArrayView iData)
{
    const QString html = DekodujHtml(iData);
    TPisar pisar;
    // The element whose content is being left out, and how deep in it (elements of its name) we are.
    QString vynechane;
    int hlbkaVynechania = 0;
    for (qsizetype i = 0; i < html.size();) {
        const qsizetype lt = html.indexOf(u'<', i);
        const qsizetype koniecTextu = lt < 0 ? html.size() : lt;
        if (koniecTextu > i && vynechane.isEmpty())
            pisar.Text(DekodujOdkazy(QStringView(html).mid(i, koniecTextu - i)));
        if (lt < 0) break;
        i = lt;
        const QChar dalsi = i + 1 < html.size() ? html[i + 1] : QChar();
        if (html.mid(i, 4) == u"<!--") {
            const qsizetype k = html.indexOf(QStringLiteral("-->"), i + 4);
            i = k < 0 ? html.size() : k + 3;
            continue;
        }
        if (dalsi == u'!' || dalsi == u'?' || (dalsi == u'/' && !(i + 2 < html.size() && jePismeno(html[i + 2])))) {
            // A declaration, a processing instruction or a malformed end tag: nothing to show.
            const qsizetype k = html.indexOf(u'>', i);
            i = k < 0 ? html.size() : k + 1;
            continue;
        }
        if (dalsi != u'/' && !jePismeno(dalsi)) {
            // Not a tag: the character itself.
            if (vynechane.isEmpty()) pisar.Text(QStringLiteral("<"));
            ++i;
            continue;
        }
        // The tag's end: the first ">" outside quoted values; with a quote never closed, the first ">".
        qsizetype k = KoniecZnacky(html, i);
        if (k >= html.size()) k = html.indexOf(u'>', i);
        if (k < 0) break; // a tag cut off by the end of the file
        const bool konci = dalsi == u'/';
        qsizetype d = i + (konci ? 2 : 1);
        const qsizetype zaciatokMena = d;
        while (d < k && (html[d].isLetterOrNumber() || html[d] == u'-' || html[d] == u':')) ++d;
        const QString meno = html.mid(zaciatokMena, d - zaciatokMena).toLower();
        const QStringView atributy = QStringView(html).mid(d, k - d);
        i = k + 1;

        if (!konci && jeSurovyText(meno)) {
            // Its content is not markup: skipped to its end tag whatever it holds.
            const qsizetype z = html.indexOf(QStringLiteral("</") + meno, i, Qt::CaseInsensitive);
            if (z < 0) break;
            const qsizetype gt = html.indexOf(u'>', z);
            i = gt < 0 ? html.size() : gt + 1;
            continue;
        }
        // A head never closed ends where the body's content begins.
        if (vynechane == u"head" && !konci && (meno == u"body" || povolene().contains(meno))) vynechane.clear();
        if (!vynechane.isEmpty()) {
            if (meno == vynechane && !jePrazdny(meno)) hlbkaVynechania += konci ? -1 : 1;
            if (hlbkaVynechania == 0) vynechane.clear();
            continue;
        }
        if (!konci && bezObsahu(meno) && !jePrazdny(meno)) {
            vynechane = meno;
            hlbkaVynechania = 1;
            continue;
        }
        if (!povolene().contains(meno)) continue;
        if (konci) pisar.Koniec(meno);
        else pisar.Zaciatok(meno, atributy);
    }
    return pisar.Hotovo();
}
