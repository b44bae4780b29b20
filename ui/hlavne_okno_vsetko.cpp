// The all-data tab: the tree of the transfer's tables and the grid of the selected one.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "presentation/hlavicka_spisu.h"
#include "presentation/popisy.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"
#include "ui/hlavne_okno_strana.h"
#include "ui/stlpce_gridu.h"

#include <QLineEdit>
#include <QTreeWidget>

void TfrmViewerSpisy::NaplnStromTabuliek()
{
    FStrom->clear();
    std::vector<QTreeWidgetItem*> polozky;
    for (const TUzolStromu& u : UzlyStromuTabuliek(*FData)) {
        auto* polozka = u.Rodic < 0 ? new QTreeWidgetItem(FStrom) : new QTreeWidgetItem(polozky[std::size_t(u.Rodic)]);
        polozka->setText(0, u.Text);
        polozka->setData(0, Qt::UserRole, u.Znacka);
        polozky.push_back(polozka);
    }
    for (int i = 0; i < FStrom->topLevelItemCount(); ++i) FStrom->topLevelItem(i)->setExpanded(true);
}

void TfrmViewerSpisy::ZobrazTabulku(int iZnacka)
{
    TStrana& s = *FStrany.back();
    s.Grid->Columns().Clear();
    s.Tabulka->Close();
    if (iZnacka == -1) return;
    NaplnTabulku(*FData, iZnacka, *s.Tabulka);
    // The acts overview is no transfer table: its columns are captioned from their names, and its
    // subject and case columns show the records they name, as the headless table does.
    NastavStlpce(*FData, *s.Grid, iZnacka);
    // An export is titled by the table, as the headless command titles it.
    s.Grid->TitulokExportu = iZnacka == TabulkaUkonov ? QStringLiteral("Úkony") : PopisTabulky(iZnacka);
    NastavFilter(*s.Grid, s.Filter->text(), s.Info);
}
