/*
 * Extracts plain text lines from zipped office formats: TextDocx and TextOdf read one content
 * part, TextXlsx reads the shared strings, the workbook, its relationships and each sheet. Each
 * part is streamed once through QXmlStreamReader with elements matched by local name, so their
 * namespace prefixes do not matter. Outermost paragraphs become lines, and rows of the outermost
 * table become tab-joined lines through riadok. Every archive read goes through a TZipCitac built
 * on the caller's TRozpocetDokumentu; a missing required part raises EDokument through cast, and
 * malformed XML through zlyXml.
 */
#include "dokumenty/text_office.h"
#include "dokumenty/zip_citac.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Cells a row may be padded to before its text: the widest sheet the formats allow.
constexpr int NajviacStlpcov = 16384;
// Repeats of one cell or row that are spelled out (the rest of a sheet is "empty, a million times").
constexpr int NajviacOpakovani = 1000;

[[noreturn]] void zlyXml(const QString& iCast, const QXmlStreamReader& iXml)
{
    throw EDokument(QStringLiteral("Časť %1 dokumentu je poškodená (riadok %2: %3).")
                        .arg(iCast)
                        .arg(iXml.lineNumber())
                        .arg(iXml.errorString()));
}

// Returns the named entry's bytes or raises EDokument when the archive has no such entry; parts
// that may be absent are read with CitajAk instead.
QByteArray cast(TZipCitac& iZip, const QString& iNazov)
{
    const int i = iZip.Najdi(iNazov);
    if (i < 0) throw EDokument(QStringLiteral("V dokumente chýba časť %1.").arg(iNazov));
    return iZip.Citaj(i);
}

// A row's cells joined by tabs, without the empty ones at its end.
QString riadok(QStringList iBunky)
{
    while (!iBunky.isEmpty() && iBunky.last().isEmpty()) iBunky.removeLast();
    // Example: cells a, empty, b, empty, empty give "a\t\tb"; a row of only empty cells gives an
    // empty string.
    return iBunky.join(u'\t');
}

// Column number (0-based) of a cell reference such as "AB12"; -1 when it has none.
int stlpecOdkazu(QStringView iOdkaz)
{
    // Letters count in bijective base 26: in AB12, A gives 1, then B gives 1×26+2=28, so the
    // column is 27. Only upper-case letters count; more than three letters or a value above 16384
    // (XFD) gives -1, as does a reference starting with a digit.
    int s = 0, pismen = 0;
    for (const QChar c : iOdkaz) {
        if (c >= u'A' && c <= u'Z') {
            s = s * 26 + (c.unicode() - u'A' + 1);
            if (++pismen > 3) return -1;
        } else {
            break;
        }
    }
    return pismen == 0 || s > NajviacStlpcov ? -1 : s - 1;
}

} // namespace

QStringList TextDocx(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet)
{
    // Paragraph text is gathered only inside t elements, while tab, br and cr add a tab or a line
    // break. A paragraph outside tables becomes a line; inside a table it joins the current cell
    // after a space.
    TZipCitac zip(iData, ioRozpocet);
    const QString nazov = QStringLiteral("word/document.xml");
    const QByteArray xmlData = cast(zip, nazov);
    QXmlStreamReader xml(xmlData);
    QStringList text, bunky;
    QString odsek, bunka;
    int tabulky = 0; // tables open around the reader; nested ones fall into the outer cell
    bool vTexte = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const auto n = xml.name();
            if (n == u"p") odsek.clear();
            else if (n == u"t") vTexte = true;
            else if (n == u"tab") odsek += u'\t';
            else if (n == u"br" || n == u"cr") odsek += u'\n';
            else if (n == u"tbl") ++tabulky;
            else if (n == u"tr" && tabulky == 1) bunky.clear();
            else if (n == u"tc" && tabulky == 1) bunka.clear();
            break;
        }
        case QXmlStreamReader::EndElement: {
            const auto n = xml.name();
            if (n == u"t") {
                vTexte = false;
            } else if (n == u"p") {
                if (tabulky == 0) text.append(odsek);
                else bunka += (bunka.isEmpty() ? QString() : QStringLiteral(" ")) + odsek;
                odsek.clear();
            } else if (n == u"tc" && tabulky == 1) {
                bunky.append(bunka);
            } else if (n == u"tr" && tabulky == 1) {
                // Every outermost row gives a line, even an empty one, unlike the sheet readers.
                text.append(riadok(bunky));
            } else if (n == u"tbl") {
                --tabulky;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (vTexte) odsek += xml.text();
            break;
        default: break;
        }
    }
    // Malformed XML ends the loop through atEnd, and only this check reports it instead of
    // returning partial text.
    if (xml.hasError()) zlyXml(nazov, xml);
    return text;
}

QStringList TextXlsx(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet)
{
    // Each sheet comes out as its name line followed by its non-empty rows, with cells at their
    // referenced columns joined by tabs.
    TZipCitac zip(iData, ioRozpocet);
    // Shared strings: each item's text runs, phonetic hints left out.
    QStringList zdielane;
    // An empty result leaves no shared strings, so every cell of type s then reads as empty.
    if (const QByteArray s = zip.CitajAk(u"xl/sharedStrings.xml"); !s.isEmpty()) {
        QXmlStreamReader xml(s);
        QString polozka;
        bool vTexte = false;
        int foneticke = 0;
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (xml.name() == u"si") polozka.clear();
                else if (xml.name() == u"t") vTexte = true;
                else if (xml.name() == u"rPh") ++foneticke;
            } else if (t == QXmlStreamReader::EndElement) {
                if (xml.name() == u"si") zdielane.append(polozka);
                else if (xml.name() == u"t") vTexte = false;
                else if (xml.name() == u"rPh") --foneticke;
            } else if (t == QXmlStreamReader::Characters && vTexte && foneticke == 0) {
                polozka += xml.text();
            }
        }
        if (xml.hasError()) zlyXml(QStringLiteral("xl/sharedStrings.xml"), xml);
    }
    // Sheets in the workbook's order, each found through the workbook's relationships.
    QHash<QString, QString> ciele;
    if (const QByteArray r = zip.CitajAk(u"xl/_rels/workbook.xml.rels"); !r.isEmpty()) {
        QXmlStreamReader xml(r);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
                const auto a = xml.attributes();
                QString ciel = a.value(QLatin1String("Target")).toString();
                // Targets are relative to xl/ unless they start with '/': worksheets/sheet1.xml
                // becomes xl/worksheets/sheet1.xml, and /xl/sheet2.xml becomes xl/sheet2.xml.
                ciel = ciel.startsWith(u'/') ? ciel.mid(1) : QStringLiteral("xl/") + ciel;
                ciele.insert(a.value(QLatin1String("Id")).toString(), ciel);
            }
    }
    QList<std::pair<QString, QString>> harky;
    {
        const QString nazov = QStringLiteral("xl/workbook.xml");
        const QByteArray w = cast(zip, nazov);
        QXmlStreamReader xml(w);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
                const auto a = xml.attributes();
                QString id;
                // The relationship id is matched by local name, whatever prefix the workbook gives
                // it; a sheet whose id has no relationship gets an empty path.
                for (const auto& atr : a)
                    if (atr.name() == u"id") id = atr.value().toString();
                harky.append({a.value(QLatin1String("name")).toString(), ciele.value(id)});
            }
        }
        if (xml.hasError()) zlyXml(nazov, xml);
    }
    QStringList text;
    for (const auto& [meno, cesta] : harky) {
        text.append(meno);
        const int i = zip.Najdi(cesta);
        // A sheet whose part is not found still leaves its name line.
        if (i < 0) continue;
        const QByteArray h = zip.Citaj(i);
        QXmlStreamReader xml(h);
        QStringList bunky;
        QString typ, hodnota;
        int stlpec = -1;
        bool vHodnote = false;
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement) {
                const auto n = xml.name();
                if (n == u"row") {
                    bunky.clear();
                } else if (n == u"c") {
                    const auto a = xml.attributes();
                    typ = a.value(QLatin1String("t")).toString();
                    hodnota.clear();
                    // A cell with a usable reference goes to its own column, which stlpecOdkazu
                    // keeps below 16384, so padding stays bounded; without one it goes after the
                    // cells so far.
                    const int s = stlpecOdkazu(a.value(QLatin1String("r")));
                    stlpec = s >= 0 ? s : int(bunky.size());
                } else if (n == u"v" || n == u"t") {
                    vHodnote = true;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                const auto n = xml.name();
                if (n == u"v" || n == u"t") {
                    vHodnote = false;
                } else if (n == u"c") {
                    QString h = hodnota;
                    if (typ == u"s") {
                        bool ok = false;
                        const int k = hodnota.trimmed().toInt(&ok);
                        // For type s the value is an index into the shared strings; a non-number
                        // or an index out of range gives an empty cell.
                        h = ok && k >= 0 && k < zdielane.size() ? zdielane[k] : QString();
                    } else if (typ == u"b") {
                        h = hodnota.trimmed() == u"1" ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
                    }
                    // Empty cells are not placed. A cell at column 3 after one at column 0 pads
                    // columns 1 and 2 with empty strings, and a column already filled is
                    // overwritten.
                    if (!h.isEmpty()) {
                        while (bunky.size() < stlpec) bunky.append(QString());
                        if (bunky.size() == stlpec) bunky.append(h);
                        else bunky[stlpec] = h;
                    }
                } else if (n == u"row") {
                    if (const QString r = riadok(bunky); !r.isEmpty()) text.append(r);
                }
            } else if (t == QXmlStreamReader::Characters && vHodnote) {
                hodnota += xml.text();
            }
        }
        if (xml.hasError()) zlyXml(cesta, xml);
    }
    return text;
}

QStringList TextOdf(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet)
{
    // Everything before office:body is skipped. Paragraphs and headings are counted, so the text
    // of one nested in another joins the outer one, and only the outermost starts and ends a line
    // or a cell's text.
    TZipCitac zip(iData, ioRozpocet);
    const QString nazov = QStringLiteral("content.xml");
    const QByteArray obsah = cast(zip, nazov);
    QXmlStreamReader xml(obsah);
    QStringList text, bunky;
    QString odsek, bunka;
    int odseky = 0; // paragraphs open (a note's paragraph lies inside one)
    int tabulky = 0;
    int opakovanieBunky = 1, opakovanieRiadku = 1;
    bool vTele = false;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const auto n = xml.name();
            const auto a = xml.attributes();
            if (n == u"body") {
                vTele = true;
            } else if (!vTele) {
                continue;
            } else if (n == u"p" || n == u"h") {
                if (odseky++ == 0) odsek.clear();
            } else if (n == u"s") {
                // A run of spaces is one element with a count, kept between 1 and
                // NajviacOpakovani: text:c=5 gives five spaces, a missing count one.
                const int c = a.value(QLatin1String("text:c")).isEmpty() ? 1 : a.value(QLatin1String("text:c")).toInt();
                odsek += QString(std::clamp(c, 1, NajviacOpakovani), u' ');
            } else if (n == u"tab") {
                odsek += u'\t';
            } else if (n == u"line-break") {
                odsek += u'\n';
            } else if (n == u"table") {
                // Only an outermost table with a name adds that name as a line before its rows.
                if (++tabulky == 1 && a.hasAttribute(QLatin1String("table:name")))
                    text.append(a.value(QLatin1String("table:name")).toString());
            } else if (n == u"table-row" && tabulky == 1) {
                bunky.clear();
                // A missing or zero repeat count reads as 0 and is clamped to 1; larger ones are
                // cut to NajviacOpakovani.
                const int r = a.value(QLatin1String("table:number-rows-repeated")).toInt();
                opakovanieRiadku = std::clamp(r, 1, NajviacOpakovani);
            } else if ((n == u"table-cell" || n == u"covered-table-cell") && tabulky == 1) {
                bunka.clear();
                const int r = a.value(QLatin1String("table:number-columns-repeated")).toInt();
                opakovanieBunky = std::clamp(r, 1, NajviacOpakovani);
            }
        } else if (t == QXmlStreamReader::EndElement && vTele) {
            const auto n = xml.name();
            if ((n == u"p" || n == u"h") && odseky > 0) {
                if (--odseky > 0) continue;
                if (tabulky == 0) text.append(odsek);
                else bunka += (bunka.isEmpty() ? QString() : QStringLiteral(" ")) + odsek;
                odsek.clear();
            } else if ((n == u"table-cell" || n == u"covered-table-cell") && tabulky == 1) {
                // Repeated empty cells only pad; spelled out, they could fill the memory.
                const int krat = bunka.isEmpty() ? std::min(opakovanieBunky, NajviacStlpcov) : opakovanieBunky;
                // When the repeats would take the row past NajviacStlpcov cells, the cell is
                // dropped whole, not cut. Example: 10 cells, then an empty one repeated 1000
                // times, give 1010 cells, and riadok trims them if nothing follows.
                if (bunky.size() + krat <= NajviacStlpcov)
                    for (int i = 0; i < krat; ++i) bunky.append(bunka);
            } else if (n == u"table-row" && tabulky == 1) {
                // A repeated row with text is written as many times as its clamped count; an empty
                // row is not written at all.
                if (const QString r = riadok(bunky); !r.isEmpty())
                    for (int i = 0; i < opakovanieRiadku; ++i) text.append(r);
            } else if (n == u"table") {
                --tabulky;
            } else if (n == u"body") {
                vTele = false;
            }
        } else if (t == QXmlStreamReader::Characters && odseky > 0) {
            odsek += xml.text();
        }
    }
    if (xml.hasError()) zlyXml(nazov, xml);
    return text;
}
