// The main window's search in the whole file: one window, kept across files, never reading a store
// that a load is changing.
#include "ui/hlavne_okno.h"

#include "dokumenty/index_dokumentov.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"
#include "ui/okno_hladania_v_subore.h"
#include "ui/okno_nahladu.h"
#include "ui/priebeh_indexu.h"

#include <QLineEdit>

TfrmHladanieVPrenose& TfrmViewerSpisy::OtvorHladanie()
{
    if (!FOknoHladania) {
        FOknoHladania = new TfrmHladanieVPrenose(*FData, *FTextyHladania, this);
        FOknoHladania->NastavIndex(FIndexDokumentov.get());
    }
    // Closing stopped the search; shown again, the window searches its text anew.
    else if (!FOknoHladania->isVisible())
        FOknoHladania->Obnov();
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
    if (FOknoHladania) {
        FOknoHladania->setEnabled(!iNacitava);
        if (iNacitava) FOknoHladania->Vycisti();
    }
    // No thread may read the store while it is loaded; after a load the texts are prepared at once,
    // and a search the window starts again shares them with the worker.
    if (iNacitava) {
        // A document the search window opened in the preview belongs to the store that goes now.
        ZabudniNahlad(this);
        FTextyHladania->Vycisti();
        FIndexDokumentov->Vycisti();
    } else if (FData->ChybaNacitania().isEmpty() && !FData->SuborXml().isEmpty()) {
        PripravVPozadi(*FData, *FTextyHladania);
        // The documents' text is read by worker processes, their threads below the window's priority.
        FIndexDokumentov->Spusti(*FData);
        FPriebehIndexu->Sleduj();
    }
    if (FOknoHladania && !iNacitava && FOknoHladania->isVisible()) FOknoHladania->Obnov();
}
