// Excel: a real workbook (SpreadsheetML in a zip), its sheet streamed row by row through the zip writer,
// so that memory does not grow with the rows. A bold, frozen title row; numbers and dates as typed
// cells in their display format, so that the spreadsheet sums and sorts them; texts inline in the cells.
// Written here rather than through a workbook library: the sheet is most of the file, and writing its
// markup directly at a fast deflate level is several times quicker than a library's formatted output.
#include "export/balik_ooxml.h"
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_zapisovace.h"
#include "export/zip_zapis.h"
#include "transfer/chyby.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// What a cell of the spreadsheet holds at most, and the sheet's size.
constexpr std::size_t NajviacZnakov = 32767;
constexpr int NajviacRiadkov = 1048576;
constexpr int NajviacStlpcov = 16384;
// The first number format of our own; the ones below are the spreadsheet's built-in formats.
constexpr int PrvyVlastnyFormat = 164;

const TCastBalika CastiZosita[] = {
    {"xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
    {"xl/worksheets/sheet1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"},
    {"xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"},
};

// What the spreadsheet allows as a sheet's name: at most 31 characters, none of : \ / ? * [ ] (each
// becomes "_", as in file names), no apostrophe at either end. The grid's title made so; "Sheet1" when
// nothing is left of it.
QString nazovHarka(const QString& iTitulok)
{
    QString n;
    for (const QChar c : iTitulok)
        if (c >= u' ') n += QStringView(u":\\/?*[]").contains(c) ? QChar(u'_') : c;
    n = n.trimmed();
    n.truncate(31);
    if (!n.isEmpty() && n.back().isHighSurrogate()) n.chop(1);
    while (n.startsWith(u'\'')) n.remove(0, 1);
    while (n.endsWith(u'\'')) n.chop(1);
    return n.isEmpty() ? QStringLiteral("Sheet1") : n;
}

std::string zosit(const QString& iTitulok)
{
    std::string b("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                  "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                  "<bookViews><workbookView/></bookViews><sheets><sheet name=\"");
    PripisXml(b, Utf8(nazovHarka(iTitulok)));
    return b.append("\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
}

const char* const VztahyZosita =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "</Relationships>";

// Cell styles: 0 plain, 1 bold (the titles), then one per number format, in the order of iFormaty.
std::string styly(const std::vector<std::string>& iFormaty)
{
    std::string b = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!iFormaty.empty()) {
        b.append("<numFmts count=\"").append(std::to_string(iFormaty.size())).append("\">");
        for (std::size_t i = 0; i < iFormaty.size(); ++i) {
            b.append("<numFmt numFmtId=\"")
                .append(std::to_string(PrvyVlastnyFormat + int(i)))
                .append("\" formatCode=\"");
            PripisXml(b, iFormaty[i]);
            b.append("\"/>");
        }
        b.append("</numFmts>");
    }
    b.append("<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
             "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
             "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
             "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>");
    b.append("<cellXfs count=\"")
        .append(std::to_string(2 + iFormaty.size()))
        .append("\">"
                "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>");
    for (std::size_t i = 0; i < iFormaty.size(); ++i)
        b.append("<xf numFmtId=\"")
            .append(std::to_string(PrvyVlastnyFormat + int(i)))
            .append("\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>");
    b.append("</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
             "</styleSheet>");
    return b;
}

// The letters of column i (0: A, 26: AA).
std::string pismenaStlpca(int i)
{
    std::string p;
    for (++i; i > 0; i = (i - 1) / 26) p.insert(p.begin(), char('A' + (i - 1) % 26));
    return p;
}

// A column width in the spreadsheet's units (characters of its default font, whose digits are 7 pixels).
double sirkaStlpca(int iPixely)
{
    return iPixely <= 12 ? iPixely / 12.0 : (iPixely - 5) / 7.0;
}

// The first iZnakov characters of UTF-8 text (never half a character).
std::string_view orez(std::string_view t, std::size_t iZnakov)
{
    if (t.size() <= iZnakov) return t;
    std::size_t znakov = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xc0) != 0x80 && znakov++ == iZnakov) return t.substr(0, i);
    return t;
}

// Whether "_xHHHH_" starts at p: the spreadsheet would read it as an escaped character.
bool jeUnikovyVzor(std::string_view t, std::size_t p)
{
    if (t.size() - p < 7 || t[p + 1] != 'x' || t[p + 6] != '_') return false;
    for (std::size_t k = p + 2; k < p + 6; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(t[k]))) return false;
    return true;
}

// A cell's text: XML-escaped, control characters as the spreadsheet's "_xHHHH_" escapes (so they come
// back as they were), and an underscore that would start such an escape escaped itself.
void pisText(TPisar& w, std::string_view t)
{
    std::size_t od = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c >= 0x20 && c != '_') continue;
        if (c == '\t' || c == '\n' || (c == '_' && !jeUnikovyVzor(t, i))) continue;
        w.Xml(t.substr(od, i - od));
        char kod[8];
        std::snprintf(kod, sizeof kod, "_x%04X_", c);
        w.Text(std::string_view(kod, 7));
        od = i + 1;
    }
    w.Xml(t.substr(od));
}

// A cell value: whole numbers as digits (what spreadsheets write themselves), others in the shortest form
// that reads back to the same double.
void pisCislo(TPisar& w, double iHodnota)
{
    char v[32];
    const bool cele = iHodnota == std::trunc(iHodnota) && std::fabs(iHodnota) < 1e15;
    const auto k = cele ? std::to_chars(v, v + sizeof v, static_cast<long long>(iHodnota))
                        : std::to_chars(v, v + sizeof v, iHodnota);
    w.Text(std::string_view(v, std::size_t(k.ptr - v)));
}

const TKus ZaciatokRiadku("<row r=\""), KoniecZnacky("\">"), KoniecRiadku("</row>"), KoniecCisla("</v></c>"),
    PrazdnaBunka("\"/>"), TextovaBunka("\" t=\"inlineStr\"><is><t"), TitulnaBunka("\" s=\"1\" t=\"inlineStr\"><is><t"),
    ZachovanyText(" xml:space=\"preserve\">"), Zatvorka(">"), KoniecTextu("</t></is></c>");

class TXlsx : public TZapisovacExportu {
public:
    TXlsx(const TExportZdroj& z, const QString& iCesta)
        : FZdroj(z), FBunky(z), FZip(iCesta), FCesta(iCesta),
          FPisar([this](const char* d, std::size_t n) { FZip.ZapisBlok(d, n); }, std::size_t(1) << 20, true)
    {
        if (FBunky.Pocet() > NajviacStlpcov)
            throw EFileError(
                TextChybyZapisu(iCesta, QStringLiteral("hárok zošita pojme najviac %1 stĺpcov").arg(NajviacStlpcov)));
        std::map<std::string, int> styly;
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            FZaciatokBunky.emplace_back("<c r=\"" + pismenaStlpca(i));
            const TStlpecBuniek& s = FBunky.Stlpec(i);
            int styl = 0;
            if (s.Druh != TDruhBunky::Text) {
                auto [miesto, nove] = styly.try_emplace(s.FormatCisla, 2 + int(FFormaty.size()));
                if (nove) FFormaty.push_back(s.FormatCisla);
                styl = miesto->second;
            }
            FStylCisla.emplace_back("\" s=\"" + std::to_string(styl) + "\"><v>");
        }
    }
    void Zaciatok() override
    {
        ZapisOkolieBalika(FZip, CastiZosita, "xl/workbook.xml", FZdroj.Titulok);
        cast("xl/workbook.xml", zosit(FZdroj.Titulok));
        cast("xl/_rels/workbook.xml.rels", VztahyZosita);
        cast("xl/styles.xml", styly(FFormaty));
        FZip.ZacniPolozku("xl/worksheets/sheet1.xml");
        std::string b(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
            "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
            "<selection pane=\"bottomLeft\"/></sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>");
        std::string stlpce;
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) {
            const int sirka = FZdroj.Stlpce[i].Sirka;
            if (sirka <= 0) continue;
            const std::string n = std::to_string(i + 1);
            char w[32];
            const auto k = std::to_chars(w, w + sizeof w, sirkaStlpca(sirka));
            stlpce.append("<col min=\"" + n + "\" max=\"" + n + "\" width=\"")
                .append(w, k.ptr)
                .append("\" customWidth=\"1\"/>");
        }
        if (!stlpce.empty()) b.append("<cols>").append(stlpce).append("</cols>");
        b.append("<sheetData>");
        FPisar.Text(b);
        zacniRiadok();
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i)
            text(int(i), Utf8(FZdroj.Stlpce[i].Titulok), TitulnaBunka);
        FPisar.Kus(KoniecRiadku);
    }
    void Riadok(int r) override
    {
        zacniRiadok();
        bool prazdny = true;
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            if (FBunky.Prazdna(i, r)) continue;
            double hodnota;
            if (FBunky.Stlpec(i).Druh != TDruhBunky::Text && FBunky.Hodnota(i, r, hodnota) && std::isfinite(hodnota)) {
                zacniBunku(i);
                FPisar.Kus(FStylCisla[std::size_t(i)]);
                pisCislo(FPisar, hodnota);
                FPisar.Kus(KoniecCisla);
                prazdny = false;
            } else if (text(i, FBunky.Text(i, r), TextovaBunka)) {
                prazdny = false;
            }
        }
        // A row without a value still counts: one blank cell keeps it in the sheet.
        if (prazdny && FBunky.Pocet() > 0) {
            zacniBunku(0);
            FPisar.Kus(PrazdnaBunka);
        }
        FPisar.Kus(KoniecRiadku);
        FPisar.Posli();
    }
    void Koniec() override
    {
        FPisar.Text("</sheetData></worksheet>");
        FPisar.Dopis();
        FZip.UkonciPolozku();
        FZip.Zavri();
    }

private:
    void cast(const char* iNazov, std::string_view iObsah)
    {
        FZip.ZacniPolozku(iNazov);
        FZip.Zapis(iObsah);
        FZip.UkonciPolozku();
    }
    void zacniRiadok()
    {
        if (++FRiadok > NajviacRiadkov)
            throw EFileError(
                TextChybyZapisu(FCesta, QStringLiteral("hárok zošita pojme najviac %1 riadkov").arg(NajviacRiadkov)));
        const auto k = std::to_chars(FCisloRiadku, FCisloRiadku + sizeof FCisloRiadku, FRiadok);
        FDlzkaCisla = std::size_t(k.ptr - FCisloRiadku);
        FPisar.Kus(ZaciatokRiadku);
        FPisar.Text(std::string_view(FCisloRiadku, FDlzkaCisla));
        FPisar.Kus(KoniecZnacky);
    }
    void zacniBunku(int i)
    {
        FPisar.Kus(FZaciatokBunky[std::size_t(i)]);
        FPisar.Text(std::string_view(FCisloRiadku, FDlzkaCisla));
    }
    // Whether there was a text to write.
    bool text(int i, std::string_view t, const TKus& iZaciatok)
    {
        if (t.empty()) return false;
        t = orez(t, NajviacZnakov);
        zacniBunku(i);
        FPisar.Kus(iZaciatok);
        // Blanks at either end and line breaks are kept only when the text says so.
        const bool zachovat = t.front() == ' ' || t.back() == ' ' || t.find_first_of("\n\t") != std::string_view::npos;
        FPisar.Kus(zachovat ? ZachovanyText : Zatvorka);
        pisText(FPisar, t);
        FPisar.Kus(KoniecTextu);
        return true;
    }

    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TZipZapis FZip;
    QString FCesta;
    TPisar FPisar;                                // the sheet's text; its blocks are deflated on the writer's thread
    std::vector<TKus> FZaciatokBunky, FStylCisla; // "<c r=\"AB" and a typed cell's style
    std::vector<std::string> FFormaty;
    char FCisloRiadku[16];
    std::size_t FDlzkaCisla = 0;
    int FRiadok = 0;
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacXlsx(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TXlsx>(iZdroj, iCesta);
}
