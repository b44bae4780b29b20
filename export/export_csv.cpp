// CSV: comma-separated, a value with a comma, quote, CR or LF quoted with its quotes doubled, a text that
// would be a formula after an apostrophe; UTF-8 with a byte-order mark, which spreadsheet programs need to
// read the letters right; CR LF line ends.
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_subor.h"
#include "export/export_zapisovace.h"

namespace {

class TCsv : public TZapisovacExportu {
public:
    TCsv(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FSubor(iCesta), FPisar(FSubor) {}
    void Zaciatok() override
    {
        FPisar.Text("\xEF\xBB\xBF");
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) {
            if (i) FPisar.Kus(FCiarka);
            FPisar.Csv(Utf8(FZdroj.Stlpce[i].Titulok));
        }
        FPisar.Kus(FKoniecRiadku);
    }
    void Riadok(int r) override
    {
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            if (i) FPisar.Kus(FCiarka);
            FPisar.Csv(FBunky.Text(i, r), FBunky.Stlpec(i).Druh == TDruhBunky::Text);
        }
        FPisar.Kus(FKoniecRiadku);
        FPisar.Posli();
    }
    void Koniec() override
    {
        FPisar.Dopis();
        FSubor.Zavri();
    }

private:
    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TVystupnySubor FSubor;
    TPisar FPisar;
    const TKus FCiarka{","}, FKoniecRiadku{"\r\n"};
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacCsv(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TCsv>(iZdroj, iCesta);
}
