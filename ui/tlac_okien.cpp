#include "ui/tlac_okien.h"

#include "print/tlac_tabulky.h"
#include "ui/aplikacia.h"

#include <QWidget>

void TlacTabulkyOkna(QWidget* iVlastnik, const TViewerData& iData, TDbGridVLM& iGrid, const QString& iNadpis,
                     const QString& iPodnadpis)
{
    // A failure of the report (a missing font, a printer gone) is shown; the window stays.
    VykonajSOsetrenim(iVlastnik, [&] { TlacTabulky(iData, iGrid, iNadpis, iPodnadpis); });
}
