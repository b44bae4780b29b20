#pragma once
// The text of the office packages: .docx (paragraphs and table rows of the document body), .xlsx (each
// sheet's name, then its rows, cells separated by tabs), .odt and .ods (the same from content.xml).
// Nothing but the package's own parts is read; formulas, pictures, macros and links are ignored.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArrayView>
#include <QStringList>

// Raises EDokument for a package that lacks its main part or whose parts are not well-formed XML.
QStringList TextDocx(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);
QStringList TextXlsx(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);
QStringList TextOdf(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);
