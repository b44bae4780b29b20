#pragma once
// Painting laid-out pages: on a printer, a PDF file or the preview. Thin: every decision was taken by
// layout.
#include "print/strana.h"

#include <QString>

class QPainter;
class QPrinter;

// Paints page iStrana with the paper's top-left corner at the painter's origin.
void KresliStranu(QPainter& iPainter, const TDokumentTlace& iDokument, int iStrana);
// Every page on the printer, which is set to the document's paper; false when it cannot be started.
bool TlacNaTlaciaren(const TDokumentTlace& iDokument, QPrinter& iTlaciaren);
// Writes the document as a PDF file; EFileError when it cannot be written.
void UlozPdf(const TDokumentTlace& iDokument, const QString& iSubor);
