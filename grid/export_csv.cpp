// CSV: comma-separated, a value with a comma, quote, CR or LF quoted with its quotes doubled; UTF-8 with
// a byte-order mark, which spreadsheet programs need to read the letters right; CR LF line ends.
#include "grid/export_bunky.h"
#include "grid/export_subor.h"
#include "grid/export_zapisovace.h"

namespace {

void pripisHodnotu(std::string& b, std::string_view t)
{
    if (t.find_first_of(",\"\r\n") == std::string_view::npos) {
        b.append(t);
        return;
    }
    b.push_back('"');
    for (char c : t) {
        if (c == '"') b.push_back('"');
        b.push_back(c);
    }
    b.push_back('"');
}

class TCsv : public TZapisovacExportu {
public:
    TCsv(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FSubor(iCesta) {}
    void Zaciatok() override
    {
        std::string& b = FSubor.Buffer();
        b.append("\xEF\xBB\xBF");
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) {
            if (i) b.push_back(',');
            pripisHodnotu(b, Utf8(FZdroj.Stlpce[i].Titulok));
        }
        b.append("\r\n");
    }
    void Riadok(int r) override
    {
        std::string& b = FSubor.Buffer();
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            if (i) b.push_back(',');
            pripisHodnotu(b, FBunky.Text(i, r));
        }
        b.append("\r\n");
        FSubor.Posli();
    }
    void Koniec() override { FSubor.Zavri(); }

private:
    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TVystupnySubor FSubor;
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacCsv(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TCsv>(iZdroj, iCesta);
}
