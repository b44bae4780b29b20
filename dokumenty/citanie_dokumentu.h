#pragma once
// Reading a document of any kind the viewer knows: one entry point that picks the reader by the file's
// kind. Widget-free; what it reads comes from outside, so it keeps to the document's budget.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The kind of a file named iNazov: by its extension, else by its bytes, as the program names files.
TDruhDokumentu DruhSuboru(const QString& iNazov, QByteArrayView iData);
// One file: its own text, a container's inner files (one level), the pages to render. Raises EDokument
// for a file its reader cannot read.
TObsahDokumentu CitajDokument(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet);
// The file's text, then for each inner file, at every level within the budget's depth, a line
// "== path" (paths of nested files joined by "/") and its text. An inner file that cannot be read gets
// the line "Súbor sa nepodarilo zobraziť: " and why. Raises EDokument when the file itself cannot be read.
QStringList TextDokumentu(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet);
