#pragma once
// Documents that are packages of other content: a Word document (.docx), an e-mail with an attachment
// (.eml), a ZIP archive of a few documents, and a PDF signed as CMS SignedData with the content attached
// (.p7m). Every byte comes from the seed: fixed time stamps, a fixed signing time, and a signing key
// derived from a fixed seed when the generator first needs it.
#include "documents.h"

void docxDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void emlDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void zipDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void signedDocument(const DocumentInfo& info, Rng& rng, Bytes& out);

// The common name in the signing certificate.
const char* signerName();
