#pragma once
// PDF through Poppler, the engine of the desktop's document viewer and of pdftotext: the text of each
// page in reading order, and a page rendered.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QImage>

// Text: one entry per page; Stran: the page count. Raises EDokument for a file Poppler cannot open, a
// locked one, or more pages than the budget allows.
TObsahDokumentu CitajPdf(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet);
// Page iStrana (from 0) at iDpi dots per inch. Raises EDokument when the page does not exist or its
// picture would have more pixels than the budget allows.
QImage StranaPdf(const QByteArray& iData, int iStrana, double iDpi, const TRozpocetDokumentu& iRozpocet);
