/*
 * Maps the extension of a file name to the reader kind through a fixed table, and tells which
 * kinds hold other files. The table is searched from the top, and the extension is lowercased
 * before comparing.
 */
#include "dokumenty/druh_dokumentu.h"

#include <utility>

namespace {

// The entries are lowercase, which is why the extension is lowercased before comparing. Several
// extensions share a kind, such as the four ASiC ones.
constexpr std::pair<const char*, TDruhDokumentu> Pripony[] = {
    {"pdf", TDruhDokumentu::Pdf},         {"png", TDruhDokumentu::Obrazok},     {"jpg", TDruhDokumentu::Obrazok},
    {"jpeg", TDruhDokumentu::Obrazok},    {"gif", TDruhDokumentu::Obrazok},     {"bmp", TDruhDokumentu::Obrazok},
    {"tif", TDruhDokumentu::Obrazok},     {"tiff", TDruhDokumentu::Obrazok},    {"txt", TDruhDokumentu::Text},
    {"csv", TDruhDokumentu::Text},        {"xml", TDruhDokumentu::Xml},         {"html", TDruhDokumentu::Html},
    {"htm", TDruhDokumentu::Html},        {"eml", TDruhDokumentu::Eml},         {"docx", TDruhDokumentu::Docx},
    {"xlsx", TDruhDokumentu::Xlsx},       {"odt", TDruhDokumentu::Odt},         {"ods", TDruhDokumentu::Ods},
    {"zip", TDruhDokumentu::Zip},         {"asice", TDruhDokumentu::Asic},      {"asics", TDruhDokumentu::Asic},
    {"sce", TDruhDokumentu::Asic},        {"scs", TDruhDokumentu::Asic},        {"p7m", TDruhDokumentu::Cms},
    {"p7s", TDruhDokumentu::Cms},         {"gz", TDruhDokumentu::Gzip},         {"doc", TDruhDokumentu::StaryOffice},
    {"xls", TDruhDokumentu::StaryOffice}, {"msg", TDruhDokumentu::StaryOffice},
};

} // namespace

TDruhDokumentu DruhPodlaNazvu(const QString& iNazov)
{
    const qsizetype bodka = iNazov.lastIndexOf(u'.');
    if (bodka < 0) return TDruhDokumentu::Neznamy;
    // Only the part after the last dot counts: "archiv.tar.GZ" gives "gz", which is Gzip. A name
    // ending in a dot gives an empty extension, and so Neznamy.
    const QString pripona = iNazov.mid(bodka + 1).toLower();
    for (const auto& [p, druh] : Pripony)
        if (pripona == QLatin1String(p)) return druh;
    return TDruhDokumentu::Neznamy;
}

bool JeKontajner(TDruhDokumentu iDruh)
{
    switch (iDruh) {
    case TDruhDokumentu::Zip:
    case TDruhDokumentu::Asic:
    case TDruhDokumentu::Cms:
    case TDruhDokumentu::Gzip:
    // Eml counts as a container along with the archives and wrappers.
    case TDruhDokumentu::Eml: return true;
    default: return false;
    }
}
