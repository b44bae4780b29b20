#pragma once
// PDF through Poppler, the engine of the desktop's document viewer and of pdftotext: the text of each
// page in reading order, and a page rendered.
#include "dokumenty/obsah_dokumentu.h"
#include "dokumenty/slova_strany.h"

#include <QByteArray>
#include <QImage>

// Text: one entry per page; Stran: the page count. Raises EDokument for a file Poppler cannot open, a
// locked one, or more pages than the budget allows. The pages of a longer document are read on up to
// VlakienPdf threads.
TObsahDokumentu CitajPdf(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet);
// The threads the text of iStran pages is read on when iVlakien are allowed (0: the machine's cores):
// one for a short document, never more than half the pages nor four.
int VlakienPdf(int iVlakien, int iStran);
// Page iStrana (from 0) at iDpi dots per inch; where asked, the page's size in points and its words.
// Raises EDokument when the page does not exist or its picture would have more pixels than the budget
// allows.
QImage StranaPdf(const QByteArray& iData, int iStrana, double iDpi, const TRozpocetDokumentu& iRozpocet,
                 QSizeF* oVelkost = nullptr, QList<TSlovoStrany>* oSlova = nullptr);
