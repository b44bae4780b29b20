#pragma once
// Printing a window's grid as shown, with a heading. One entry point for the detail and list windows.
#include <QString>

class QWidget;
class TDbGridVLM;
class TViewerData;

void TlacTabulkyOkna(QWidget* iVlastnik, const TViewerData& iData, TDbGridVLM& iGrid, const QString& iNadpis,
                     const QString& iPodnadpis);
