#include "export/export_zapisovace.h"

#include <iterator>
#include <type_traits>

namespace {

using TTvorba = std::unique_ptr<TZapisovacExportu> (*)(const TExportZdroj&, const QString&);

struct TTvorbaFormatu {
    TFormatExportu Format;
    TTvorba Tvorba;
};

// Indexed by the format: each entry names its format, so a reordered or missing one fails to compile.
constexpr TTvorbaFormatu Tvorby[] = {
    {TFormatExportu::Word, ZapisovacDocx}, {TFormatExportu::Excel, ZapisovacXlsx},
    {TFormatExportu::Html, ZapisovacHtml}, {TFormatExportu::Csv, ZapisovacCsv},
    {TFormatExportu::Xml, ZapisovacXml},
};

constexpr bool vPoradiFormatov()
{
    for (std::size_t i = 0; i < std::size(Tvorby); ++i)
        if (std::size_t(Tvorby[i].Format) != i) return false;
    return true;
}

static_assert(std::size(Tvorby) == std::extent_v<decltype(FormatyExportu)>, "one writer for each export format");
static_assert(vPoradiFormatov(), "the writers in the order of TFormatExportu");

} // namespace

std::unique_ptr<TZapisovacExportu> VytvorZapisovac(TFormatExportu iFormat, const TExportZdroj& iZdroj,
                                                   const QString& iCesta)
{
    return Tvorby[int(iFormat)].Tvorba(iZdroj, iCesta);
}
