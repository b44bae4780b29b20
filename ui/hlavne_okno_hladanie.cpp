// The main window's search in the whole file: one window, kept across files, never reading a store
// that a load is changing.
#include "ui/hlavne_okno.h"

#include "ui/okno_hladania_v_subore.h"

#include <QLineEdit>

TfrmHladanieVPrenose& TfrmViewerSpisy::OtvorHladanie()
{
    if (!FOknoHladania) FOknoHladania = new TfrmHladanieVPrenose(*FData, this);
    // Closing stopped the search; shown again, the window searches its text anew.
    else if (!FOknoHladania->isVisible()) FOknoHladania->Obnov();
    FOknoHladania->show();
    FOknoHladania->raise();
    FOknoHladania->activateWindow();
    if (auto* text = FOknoHladania->findChild<QLineEdit*>(QStringLiteral("eHladany"))) {
        text->setFocus();
        text->selectAll();
    }
    return *FOknoHladania;
}

void TfrmViewerSpisy::hladanieVSubore(bool iNacitava)
{
    if (!FOknoHladania) return;
    FOknoHladania->setEnabled(!iNacitava);
    if (iNacitava) FOknoHladania->Vycisti();
    else if (FOknoHladania->isVisible()) FOknoHladania->Obnov();
}
