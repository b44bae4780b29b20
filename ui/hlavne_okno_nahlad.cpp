// The main window's preview command: the first file of the record behind the grid's current row.
#include "ui/hlavne_okno.h"

#include "grid/oznam.h"
#include "store/viewer_data.h"
#include "ui/sledovanie_nahladu.h"

void TfrmViewerSpisy::NahladDokumentu(TDbGridVLM& iGrid)
{
    const auto z = ZaznamRiadku(iGrid);
    if (!z) return;
    if (const auto ciel = CielZaznamu(*FData, TViewerData::IndexTabulky(z->Tabulka), z->Jedin))
        FSledovanieNahladu->Ukaz(*ciel);
    else ZobrazOznam(this, QStringLiteral("K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha."));
}
