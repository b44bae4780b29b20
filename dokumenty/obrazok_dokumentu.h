#pragma once
// Pictures (PNG, JPEG, GIF, BMP, TIFF) through Qt's image readers: the frame count and one frame,
// turned as its EXIF orientation says. The size the file declares is checked before anything is decoded.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QImage>

// Stran: the frames (pages of a TIFF). Raises EDokument for a picture no reader takes or one whose
// declared size passes the budget's pixels.
TObsahDokumentu CitajObrazok(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet);
// Frame iStrana (from 0). Raises as CitajObrazok, and when the frame cannot be decoded.
QImage StranaObrazka(const QByteArray& iData, int iStrana, const TRozpocetDokumentu& iRozpocet);
