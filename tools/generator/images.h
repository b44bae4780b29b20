#pragma once
// Scanned pages: a drawn A4 page at 75 dpi (letterhead, lines of words as grey bars, a stamp), as PNG,
// JPEG, or a multi-page TIFF with one page per page of the letter. The pixels come from the seed only.
#include "documents.h"

void pngDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
void jpegDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
// Pages are added until the file has at least minSize bytes (two at least, fifty at most).
void tiffDocument(const DocumentInfo& info, Rng& rng, Bytes& out);
