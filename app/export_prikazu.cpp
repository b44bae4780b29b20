#include "app/export_prikazu.h"

#include "app/vystup.h"
#include "export/exportuj.h"
#include "transfer/chyby.h"

#include <algorithm>
#include <cmath>

QString ChybaPriponyExportu(const QString& iCesta)
{
    if (FormatPodlaPripony(iCesta)) return {};
    return QStringLiteral("Neznámy formát exportu %1 (prípony .xlsx .docx .htm .html .csv .xml).").arg(iCesta);
}

namespace {

// Pixels a spreadsheet needs to show every value of a typed column whole (its digits are 7 pixels
// wide): in a narrower column it shows "###" in place of a number or a date. 0 for a column of texts.
int sirkaHodnot(const TMemTable& iTabulka, const TField& iPole)
{
    constexpr int Znak = 7, Okraj = 12;
    if (iPole.OnGetText) return 0;
    switch (iPole.DataType()) {
    case TFieldType::ftDate: return 10 * Znak + Okraj;
    case TFieldType::ftTime: return 8 * Znak + Okraj;
    case TFieldType::ftDateTime: return 19 * Znak + Okraj;
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat: break;
    default: return 0;
    }
    // The value farthest from zero has the longest display text, a minus sign aside.
    const bool desatinne = iPole.DataType() == TFieldType::ftFloat;
    int najdalsi = -1;
    double najviac = -1;
    bool zaporne = false;
    for (int p = 0; p < iTabulka.RecordCount(); ++p) {
        const int r = iTabulka.RowAt(p);
        if (iPole.IsNullAt(r)) continue;
        const double v = desatinne ? iPole.AsFloatAt(r) : double(iPole.AsLargeIntAt(r));
        if (v < 0) zaporne = true;
        if (std::fabs(v) > najviac) {
            najviac = std::fabs(v);
            najdalsi = r;
        }
    }
    if (najdalsi < 0) return 0;
    const QString text = iPole.DisplayTextAt(najdalsi);
    return int(text.size() + (zaporne && !text.startsWith(u'-') ? 1 : 0)) * Znak + Okraj;
}

} // namespace

int ExportujVystup(const QString& iCesta, const QString& iTitulok, const QStringList& iHlavicka,
                   const TMemTable& iTabulka, const std::vector<int>& iPolia, const std::vector<int>& iSirky)
{
    TExportZdroj z;
    z.Tabulka = &iTabulka;
    z.Titulok = iTitulok;
    for (std::size_t i = 0; i < iPolia.size(); ++i) {
        int sirka = i < iSirky.size() ? iSirky[i] : 0;
        if (sirka > 0) sirka = std::max(sirka, sirkaHodnot(iTabulka, iTabulka.Field(iPolia[i])));
        z.Stlpce.push_back({iPolia[i], iHlavicka.value(qsizetype(i)), sirka});
    }
    try {
        Exportuj(z, *FormatPodlaPripony(iCesta), iCesta);
    } catch (const EKalden& e) {
        Vypis(stderr, e.Message() + u'\n');
        return 1;
    }
    return 0;
}
