#pragma once
// One export from start to end: the rows of the table's current order, taken when it starts, written
// by the format's writer into a file beside the chosen name, renamed into place when complete.
#include "export/export_zapisovace.h"

#include <functional>

// Told the range and the position as rows are written (a hundred times at most, and at the end); it
// may clear ioPokracovat to stop the export.
using TPriebehExportu = std::function<void(int iMin, int iMax, int iPozicia, const QString& iText, bool& ioPokracovat)>;

// True when the file is written; false when the progress handler stopped it. A failure is an EKalden.
// Either way, when it is not written nothing is left in the folder and an existing file is untouched.
// The table's cursor does not move.
bool Exportuj(const TExportZdroj& iZdroj, TFormatExportu iFormat, const QString& iCesta,
              const TPriebehExportu& iPriebeh = {}, const QString& iText = {},
              const TTvorbaZapisovaca& iTvorba = VytvorZapisovac);
