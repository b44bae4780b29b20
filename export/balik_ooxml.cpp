/*
 * Builds the four parts an Office Open XML package carries beside its main part and writes them
 * into a zip. Each part is one string that starts with the shared XML declaration. The two
 * properties parts are named in three places that must agree: the Vlastnosti list (content-type
 * overrides), the rId2 and rId3 targets in the package relationships, and the entries
 * ZapisOkolieBalika writes. The main part's name reaches the relationships only through
 * iHlavnaCast, so the caller keeps it in step with its own iCasti.
 */
#include "export/balik_ooxml.h"

#include "export/export_bunky.h"

namespace {

const char* const Hlavicka = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Appended to every content-types document after the caller's parts, so even an empty iCasti still
// yields these two overrides.
const TCastBalika Vlastnosti[] = {
    {"docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
    {"docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
};

void pripisPrepis(std::string& b, const char* iNazov, const char* iTyp)
{
    // PartName is absolute, hence the slash: "word/styles.xml" becomes
    // PartName="/word/styles.xml". Both strings go in unescaped.
    b.append("<Override PartName=\"/").append(iNazov).append("\" ContentType=\"").append(iTyp).append("\"/>");
}

} // namespace

std::string TypyObsahuBalika(std::span<const TCastBalika> iCasti)
{
    std::string b(Hlavicka);
    b.append("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    for (const TCastBalika& c : iCasti) pripisPrepis(b, c.Nazov, c.Typ);
    for (const TCastBalika& c : Vlastnosti) pripisPrepis(b, c.Nazov, c.Typ);
    return b.append("</Types>");
}

// iHlavnaCast becomes rId1's Target unescaped, relative to the package root, e.g.
// "word/document.xml".
std::string VztahyBalika(std::string_view iHlavnaCast)
{
    return std::string(Hlavicka)
        .append("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"")
        .append(iHlavnaCast)
        .append("\"/><Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
                "Target=\"docProps/core.xml\"/><Relationship Id=\"rId3\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
                "Target=\"docProps/app.xml\"/></Relationships>");
}

std::string VlastnostiBalika(const QString& iTitulok, const QDateTime& iVytvorene)
{
    std::string b(Hlavicka);
    b.append(
        "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");
    // An empty title leaves the element out rather than writing an empty one.
    if (!iTitulok.isEmpty()) {
        b.append("<dc:title>");
        PripisXml(b, Utf8(iTitulok));
        b.append("</dc:title>");
    }
    // The package's dates are W3CDTF, in UTC to the second.
    const std::string cas = iVytvorene.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
    // Created and modified carry the same instant, since the package is written once.
    b.append("<dcterms:created xsi:type=\"dcterms:W3CDTF\">").append(cas).append("</dcterms:created>");
    b.append("<dcterms:modified xsi:type=\"dcterms:W3CDTF\">").append(cas).append("</dcterms:modified>");
    return b.append("</cp:coreProperties>");
}

std::string AplikaciaBalika()
{
    return std::string(Hlavicka).append(
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
        "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
        "<Application>Prehliadač spisu - Kalden</Application></Properties>");
}

void ZapisOkolieBalika(TZipZapis& ioZip, std::span<const TCastBalika> iCasti, std::string_view iHlavnaCast,
                       const QString& iTitulok)
{
    // Each part is a whole entry, begun, written and ended before the next one starts.
    const auto cast = [&ioZip](const char* iNazov, const std::string& iObsah) {
        ioZip.ZacniPolozku(iNazov);
        ioZip.Zapis(iObsah);
        ioZip.UkonciPolozku();
    };
    cast("[Content_Types].xml", TypyObsahuBalika(iCasti));
    cast("_rels/.rels", VztahyBalika(iHlavnaCast));
    // The time is read while the package is written, so it is the time of this export.
    cast("docProps/core.xml", VlastnostiBalika(iTitulok, QDateTime::currentDateTimeUtc()));
    cast("docProps/app.xml", AplikaciaBalika());
}
