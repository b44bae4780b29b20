/*
 * Picks the writer by indexing a table with the format, so the table's order must follow the
 * values of TFormatExportu.
 */
#include "export/export_zapisovace.h"

std::unique_ptr<TZapisovacExportu> VytvorZapisovac(TFormatExportu iFormat, const TExportZdroj& iZdroj,
                                                   const QString& iCesta)
{
    using TTvorba = std::unique_ptr<TZapisovacExportu> (*)(const TExportZdroj&, const QString&);
    static constexpr TTvorba tvorby[] = {ZapisovacDocx, ZapisovacXlsx, ZapisovacHtml, ZapisovacCsv, ZapisovacXml};
    return tvorby[int(iFormat)](iZdroj, iCesta);
}
