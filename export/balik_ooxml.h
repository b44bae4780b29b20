#pragma once
// The parts an Office Open XML package of ours carries around its main part: the content types, the
// package relationships and the document properties (title, time of creation, application). The Word
// and Excel writers differ only in their main part and its own relationships.
#include "export/zip_zapis.h"

#include <QDateTime>
#include <QString>
#include <span>
#include <string>
#include <string_view>

struct TCastBalika {
    const char* Nazov; // path in the package without the leading slash: "word/document.xml"
    const char* Typ;   // its content type
};

// "[Content_Types].xml": the defaults for .rels and .xml, an override per part and the properties'.
std::string TypyObsahuBalika(std::span<const TCastBalika> iCasti);
// "_rels/.rels": the main part and the two properties parts.
std::string VztahyBalika(std::string_view iHlavnaCast);
// "docProps/core.xml" with the title (may be empty) and the time of creation in UTC.
std::string VlastnostiBalika(const QString& iTitulok, const QDateTime& iVytvorene);
// "docProps/app.xml": the application that wrote the package.
std::string AplikaciaBalika();

// Writes the content types, the package relationships and both properties parts as entries of ioZip.
void ZapisOkolieBalika(TZipZapis& ioZip, std::span<const TCastBalika> iCasti, std::string_view iHlavnaCast,
                       const QString& iTitulok);
