#include "ui/tlac_okien.h"

#include "grid/nedostupne.h"

void TlacTabulkyOkna(QWidget* iVlastnik, const TViewerData&, TDbGridVLM&, const QString&, const QString&)
{
    // The report renderer is not there yet.
    OznamNedostupne(iVlastnik, QStringLiteral("Tlač"));
}
