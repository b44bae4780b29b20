#include "app/export_prikazu.h"

#include "app/vystup.h"
#include "grid/exportuj.h"
#include "transfer/chyby.h"

QString ChybaPriponyExportu(const QString& iCesta)
{
    if (FormatPodlaPripony(iCesta)) return {};
    return QStringLiteral("Neznámy formát exportu %1 (prípony .xlsx .docx .htm .html .csv .xml).").arg(iCesta);
}

int ExportujVystup(const QString& iCesta, const QString& iTitulok, const QStringList& iHlavicka, const TMemTable& iTabulka,
                   const std::vector<int>& iPolia)
{
    TExportZdroj z;
    z.Tabulka = &iTabulka;
    z.Titulok = iTitulok;
    for (std::size_t i = 0; i < iPolia.size(); ++i) z.Stlpce.push_back({iPolia[i], iHlavicka.value(qsizetype(i)), 0});
    try {
        Exportuj(z, *FormatPodlaPripony(iCesta), iCesta);
    } catch (const EKalden& e) {
        Vypis(stderr, e.Message() + u'\n');
        return 1;
    }
    return 0;
}
