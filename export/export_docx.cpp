// Word: a real document (WordprocessingML in a zip) holding the title and a table whose bold title row
// repeats on every page; landscape when the columns are wider than a portrait page.
#include "export/balik_ooxml.h"
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_zapisovace.h"
#include "export/zip_zapis.h"

#include <algorithm>

namespace {

// A4 in twentieths of a point, with margins of 1.27 cm.
constexpr int KratkaStrana = 11906, DlhaStrana = 16838, Okraj = 720;
constexpr int TwipovNaPixel = 15;   // at 96 dots per inch
constexpr int PredvolenaSirka = 64; // pixels of a column whose width is not known

const TCastBalika CastiDokumentu[] = {
    {"word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
    {"word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
};

const char* const VztahyDokumentu =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "</Relationships>";

// The document's defaults, so that a cell's run needs no properties of its own: small type (8 points)
// that keeps wide tables readable, no space after a paragraph.
const char* const Styly =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults>"
    "<w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
    "<w:sz w:val=\"16\"/><w:szCs w:val=\"16\"/><w:lang w:val=\"sk-SK\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults></w:styles>";

const TKus ZaciatokTextu("<w:t>"), TextSMedzerami("<w:t xml:space=\"preserve\">"), KoniecTextu("</w:t>"), Beh("<w:r>"),
    TucnyBeh("<w:r><w:rPr><w:b/></w:rPr>"), KoniecBehu("</w:r>"), Tabulator("<w:tab/>"), Zlom("<w:br/>");

// Tab, LF and CR are the only bytes up to CR that stay in a text; each becomes an element of its own.
bool jeZlom(char c)
{
    return static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r' || c == '\t');
}

bool maZlomy(std::string_view t)
{
    for (const char c : t)
        if (jeZlom(c)) return true;
    return false;
}

// A piece of text without breaks. Word drops blanks at the ends of a text unless told to keep them; the
// attribute is written only then, since most cells are short and it would be most of their markup.
void pisUsek(TPisar& w, std::string_view t)
{
    if (t.empty()) return;
    w.Kus(t.front() == ' ' || t.back() == ' ' ? TextSMedzerami : ZaciatokTextu);
    w.Xml(t);
    w.Kus(KoniecTextu);
}

// A paragraph's run: the text with its line breaks and tabs as Word's own elements.
void pisBeh(TPisar& w, std::string_view t, bool iTucne)
{
    w.Kus(iTucne ? TucnyBeh : Beh);
    std::size_t od = 0;
    for (std::size_t i = 0;; ++i) {
        const bool koniec = i == t.size();
        const char c = koniec ? '\0' : t[i];
        if (!koniec && !jeZlom(c)) continue;
        pisUsek(w, t.substr(od, i - od));
        if (koniec) break;
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        w.Kus(c == '\t' ? Tabulator : Zlom);
        od = i + 1;
    }
    w.Kus(KoniecBehu);
}

class TDocx : public TZapisovacExportu {
public:
    TDocx(const TExportZdroj& z, const QString& iCesta)
        : FZdroj(z), FBunky(z), FZip(iCesta),
          FPisar([this](const char* d, std::size_t n) { FZip.ZapisBlok(d, n); }, std::size_t(1) << 20, true)
    {
        int spolu = 0;
        for (const TExportStlpec& s : z.Stlpce) {
            FSirky.push_back((s.Sirka > 0 ? s.Sirka : PredvolenaSirka) * TwipovNaPixel);
            spolu += FSirky.back();
        }
        FNaSirku = spolu > KratkaStrana - 2 * Okraj;
        // Columns wider than the page are narrowed alike, so that the table fits it.
        const int miesto = (FNaSirku ? DlhaStrana : KratkaStrana) - 2 * Okraj;
        if (spolu > miesto)
            for (int& s : FSirky) s = std::max(1, int(qint64(s) * miesto / spolu));
        // What starts each data cell of a column: numbers and dates stand right. The widths are the table
        // grid's; the title row repeats them for the programs that read only the cells.
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            const std::string z = FBunky.Stlpec(i).Druh == TDruhBunky::Text
                                      ? "<w:tc><w:p>"
                                      : "<w:tc><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>";
            FZaciatky.emplace_back(z);
            FZaciatkyTextu.emplace_back(z + "<w:r><w:t>");
        }
    }
    void Zaciatok() override
    {
        ZapisOkolieBalika(FZip, CastiDokumentu, "word/document.xml", FZdroj.Titulok);
        FZip.ZacniPolozku("word/_rels/document.xml.rels");
        FZip.Zapis(VztahyDokumentu);
        FZip.UkonciPolozku();
        FZip.ZacniPolozku("word/styles.xml");
        FZip.Zapis(Styly);
        FZip.UkonciPolozku();
        FZip.ZacniPolozku("word/document.xml");
        std::string b("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");
        if (!FZdroj.Titulok.isEmpty()) {
            b.append("<w:p><w:pPr><w:spacing w:after=\"120\"/></w:pPr>");
            FPisar.Text(b);
            b.clear();
            pisBeh(FPisar, Utf8(FZdroj.Titulok), true);
            b.append("</w:p>");
        }
        // Table properties in the order the schema's sequence gives them: width, borders, layout, margins.
        b.append("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>");
        for (const char* strana : {"top", "left", "bottom", "right", "insideH", "insideV"})
            b.append("<w:").append(strana).append(" w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"A0A0A0\"/>");
        b.append("</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"40\" w:type=\"dxa\"/>"
                 "<w:right w:w=\"40\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>");
        for (int s : FSirky) b.append("<w:gridCol w:w=\"").append(std::to_string(s)).append("\"/>");
        b.append("</w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>");
        FPisar.Text(b);
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) {
            FPisar.Text(zaciatokBunky(i, "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"E8E8E8\"/>") + "<w:p>");
            pisBeh(FPisar, Utf8(FZdroj.Stlpce[i].Titulok), true);
            FPisar.Text("</w:p></w:tc>");
        }
        FPisar.Text("</w:tr>");
    }
    void Riadok(int r) override
    {
        FPisar.Kus(FRiadok);
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            const std::string_view t = FBunky.Text(i, r);
            // Most cells of a transfer table are empty; an empty cell still needs its paragraph.
            if (t.empty()) {
                FPisar.Kus(FPrazdna);
                continue;
            }
            // Most texts are one piece without blanks at their ends: the cell's markup around them is
            // written in two pieces.
            if (t.front() != ' ' && t.back() != ' ' && !maZlomy(t)) {
                FPisar.Kus(FZaciatkyTextu[std::size_t(i)]);
                FPisar.Xml(t);
                FPisar.Kus(FKoniecTextu);
                continue;
            }
            FPisar.Kus(FZaciatky[std::size_t(i)]);
            pisBeh(FPisar, t, false);
            FPisar.Kus(FKoniecBunky);
        }
        FPisar.Kus(FKoniecRiadku);
        FPisar.Posli();
    }
    void Koniec() override
    {
        std::string b("</w:tbl><w:p/><w:sectPr>");
        if (FNaSirku)
            b.append("<w:pgSz w:w=\"")
                .append(std::to_string(DlhaStrana))
                .append("\" w:h=\"")
                .append(std::to_string(KratkaStrana))
                .append("\" w:orient=\"landscape\"/>");
        else
            b.append("<w:pgSz w:w=\"")
                .append(std::to_string(KratkaStrana))
                .append("\" w:h=\"")
                .append(std::to_string(DlhaStrana))
                .append("\"/>");
        const std::string o = std::to_string(Okraj);
        b.append("<w:pgMar w:top=\"" + o + "\" w:right=\"" + o + "\" w:bottom=\"" + o + "\" w:left=\"" + o
                 + "\" w:header=\"360\" w:footer=\"360\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>");
        FPisar.Text(b);
        FPisar.Dopis();
        FZip.UkonciPolozku();
        FZip.Zavri();
    }

private:
    std::string zaciatokBunky(std::size_t i, const char* iTien) const
    {
        return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(FSirky[i]) + "\" w:type=\"dxa\"/>" + iTien + "</w:tcPr>";
    }

    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TZipZapis FZip;
    TPisar FPisar; // the document's text; its blocks are deflated on the writer's thread
    std::vector<int> FSirky;
    std::vector<TKus> FZaciatky, FZaciatkyTextu; // a data cell's start; with its run and text begun
    const TKus FRiadok{"<w:tr>"}, FKoniecRiadku{"</w:tr>"}, FPrazdna{"<w:tc><w:p/></w:tc>"},
        FKoniecBunky{"</w:p></w:tc>"}, FKoniecTextu{"</w:t></w:r></w:p></w:tc>"};
    bool FNaSirku = false;
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacDocx(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TDocx>(iZdroj, iCesta);
}
