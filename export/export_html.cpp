// HTML: one well-formed UTF-8 page (it parses as XML too) holding the title and a table.
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_subor.h"
#include "export/export_zapisovace.h"

namespace {

// Driven as Zaciatok once, Riadok per exported row, then Koniec; all output streams through FPisar
// into FSubor.
class THtml : public TZapisovacExportu {
public:
    // The opening tag of each column's cells is prepared once; class "c" picks up the right
    // alignment of the td.c style.
    THtml(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FSubor(iCesta), FPisar(FSubor)
    {
        // Numbers and dates stand right, as in the grid.
        for (int i = 0; i < FBunky.Pocet(); ++i)
            FOtvor.emplace_back(FBunky.Stlpec(i).Druh == TDruhBunky::Text ? "<td>" : "<td class=\"c\">");
    }
    void Zaciatok() override
    {
        std::string b("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>");
        // The title is escaped like any cell text; an empty title gives an empty title element.
        PripisXml(b, Utf8(FZdroj.Titulok));
        b.append("</title>\n<style>\n"
                 "table { border-collapse: collapse; font-family: sans-serif; font-size: 10pt; }\n"
                 "th, td { border: 1px solid #a0a0a0; padding: 1px 4px; vertical-align: top; white-space: pre-wrap; }\n"
                 "th { background: #e8e8e8; }\n"
                 "td.c { text-align: right; }\n"
                 "</style>\n</head>\n<body>\n<table>\n<thead>\n<tr>");
        for (const TExportStlpec& s : FZdroj.Stlpce) {
            b.append("<th>");
            PripisXml(b, Utf8(s.Titulok));
            b.append("</th>");
        }
        b.append("</tr>\n</thead>\n<tbody>\n");
        FPisar.Text(b);
    }
    void Riadok(int r) override
    {
        FPisar.Kus(FRiadok);
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            FPisar.Kus(FOtvor[std::size_t(i)]);
            // The view Text returns is valid only until its next call, so it is written at once.
            FPisar.Xml(FBunky.Text(i, r));
            FPisar.Kus(FZatvor);
        }
        FPisar.Kus(FKoniecRiadku);
        FPisar.Posli();
    }
    void Koniec() override
    {
        // Dopis sends the last block and waits for the background thread, so everything reaches
        // the file before Zavri closes it.
        FPisar.Text("</tbody>\n</table>\n</body>\n</html>\n");
        FPisar.Dopis();
        FSubor.Zavri();
    }

private:
    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TVystupnySubor FSubor;
    // Constructed from FSubor, which is declared earlier and so exists first.
    TPisar FPisar;
    std::vector<TKus> FOtvor;
    const TKus FZatvor{"</td>"}, FRiadok{"<tr>"}, FKoniecRiadku{"</tr>\n"};
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacHtml(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<THtml>(iZdroj, iCesta);
}
