// The main window's print commands: the shown table, the case overview, the acts and the diary.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "presentation/zalozky_okna.h"
#include "print/tlac_tabulky.h"
#include "print/tlac_zostavy.h"
#include "transfer/chyby.h"
#include "ui/hlavne_okno_strana.h"
#include "ui/viacriadkove_zalozky.h"

#include <QLabel>
#include <QTreeWidget>

namespace {

// The view tables of the two template reports, by their page's tag.
constexpr int TagDennika = 10;
constexpr int TagUkonov = 11;

} // namespace

// Runs iTlac and turns an EKalden or a std::exception into an error message on this window; other
// thrown types are not caught here.
void TfrmViewerSpisy::tlacBezpecne(const std::function<void()>& iTlac)
{
    // No error may leave the command: it is shown as the program shows every error.
    try {
        iTlac();
    } catch (const EKalden& e) {
        ZobrazSpravu(this, TDruhSpravy::Chyba, e.Message());
    } catch (const std::exception& e) {
        ZobrazSpravu(this, TDruhSpravy::Chyba, QString::fromLocal8Bit(e.what()));
    }
}

QString TfrmViewerSpisy::NadpisTlace(const TDbGridVLM& iGrid) const
{
    if (&iGrid == FGridSuvisiace) return QStringLiteral("Súvisiace spisy povinného");
    // The last page holds the all-data tree; its grid is titled by the selected node, when there
    // is one.
    if (&iGrid == FStrany.back()->Grid && FStrom && FStrom->currentItem()) return FStrom->currentItem()->text(0);
    QString nadpis = FZalozky->tabText(FZalozky->currentIndex());
    // The mnemonic marker is stripped, e.g. "&Úkony" becomes "Úkony".
    return nadpis.remove(u'&');
}

void TfrmViewerSpisy::TlacZobrazenejTabulky(TDbGridVLM* iGrid)
{
    TDbGridVLM* grid = iGrid ? iGrid : AktualnyGrid();
    // Nothing is printed when the grid has no source or its source is closed.
    if (!grid || !grid->DataSource() || !grid->DataSource()->Active()) return;
    tlacBezpecne([&] { TlacTabulky(*FData, *grid, NadpisTlace(*grid), FSpisLabel->text()); });
}

TMemTable* TfrmViewerSpisy::tabulkaStrany(int iTag) const
{
    for (const auto& s : FStrany)
        if (s->Tag == iTag) return s->Tabulka.get();
    return nullptr;
}

void TfrmViewerSpisy::TlacPrehladuSpisu()
{
    TMemTable* ukony = tabulkaStrany(TagUkonov);
    // Without the acts page, the overview is not printed.
    if (!ukony) return;
    tlacBezpecne([&] { ::TlacPrehladuSpisu(*FData, FSpis, *ukony, this); });
}

void TfrmViewerSpisy::TlacUkonov()
{
    tlacBezpecne([&] {
        TlacZostavy(*FData, QStringLiteral("Ukony"), {QStringLiteral("Master")}, {tabulkaStrany(TagUkonov)}, this);
    });
}

void TfrmViewerSpisy::TlacDennikaUloh()
{
    tlacBezpecne([&] {
        TlacZostavy(*FData, QStringLiteral("DennikUloh"), {QStringLiteral("Master")}, {tabulkaStrany(TagDennika)},
                    this);
    });
}

TDbGridVLM* TfrmViewerSpisy::GridPohladu(int iPohlad) const
{
    // The related cases grid is checked before the pages.
    if (iPohlad == SuvisiaceSpisy.Pohlad) return FGridSuvisiace;
    for (const auto& s : FStrany)
        if (s->Pohlad == iPohlad && iPohlad >= 0) return s->Grid;
    return nullptr;
}

void TfrmViewerSpisy::UkazGrid(TDbGridVLM& iGrid)
{
    // Selects the tab whose page contains the grid; if several pages contain it, the last one
    // wins.
    for (std::size_t i = 0; i < FStrany.size(); ++i)
        if (FStrany[i]->Strana->isAncestorOf(&iGrid)) FZalozky->setCurrentIndex(int(i));
}
