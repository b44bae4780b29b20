// The view over a grid's locked columns.
#include "grid/zamknute_stlpce.h"
#include "grid/casti_gridu.h"
#include "grid/db_grid_morva.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

// The view shares the grid's model and selection model, so data and selection agree. Its own
// scroll bars stay off and it stays hidden until obnov finds locked columns.
TZamknuteStlpce::TZamknuteStlpce(TDbGridMorva* iGrid) : QTableView(iGrid), FGrid(iGrid)
{
    setModel(iGrid->model());
    setSelectionModel(iGrid->selectionModel());
    setHorizontalHeader(new TTitulkyGridu(iGrid, this));
    setItemDelegate(new TKresliarBuniek(iGrid));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // The two-way link ends because setValue emits valueChanged only when the value changes.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, iGrid->verticalScrollBar(), &QScrollBar::setValue);
    connect(iGrid->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TZamknuteStlpce::sirkaZmenena);
    connect(iGrid->model(), &QAbstractItemModel::modelReset, this, &TZamknuteStlpce::obnov);
    hide();
}

void TZamknuteStlpce::obnov()
{
    // Also keeps sirkaZmenena from writing back the widths set here.
    if (FObnovujem) return;
    // For example, FixedCols 3 with an indicator offset of 1 leaves two locked columns.
    const int zamknute = FGrid->FixedCols() - FGrid->IndicatorOffset();
    const QHeaderView* gh = FGrid->horizontalHeader();
    QHeaderView* h = horizontalHeader();
    FObnovujem = true;
    int sirka = 0;
    for (int s = 0; s < h->count(); ++s) {
        // A section is hidden past the locked count, past the grid's sections, or when the grid
        // hides it.
        const bool skryty = s >= zamknute || s >= gh->count() || gh->isSectionHidden(s);
        h->setSectionHidden(s, skryty);
        if (skryty) continue;
        h->resizeSection(s, gh->sectionSize(s));
        sirka += gh->sectionSize(s);
    }
    FObnovujem = false;
    if (zamknute <= 0 || sirka == 0) {
        hide();
        return;
    }
    setShowGrid(FGrid->showGrid());
    h->setVisible(gh->isVisible());
    h->setFixedHeight(gh->height());
    verticalHeader()->setDefaultSectionSize(FGrid->verticalHeader()->defaultSectionSize());
    const QHeaderView* indikator = FGrid->verticalHeader();
    // The view covers the grid's left edge inside its frame, after the row indicator when that is
    // visible.
    const int x = FGrid->frameWidth() + (indikator->isVisible() ? indikator->width() : 0);
    const int y = FGrid->frameWidth();
    // The width never exceeds the grid's viewport; the height adds the title row when the grid
    // shows one.
    setGeometry(x, y, std::min(sirka, FGrid->viewport()->width()),
                FGrid->viewport()->height() + (gh->isVisible() ? gh->height() : 0));
    verticalScrollBar()->setRange(FGrid->verticalScrollBar()->minimum(), FGrid->verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(FGrid->verticalScrollBar()->value());
    show();
    raise();
    viewport()->update();
    h->viewport()->update();
}

void TZamknuteStlpce::sirkaZmenena(int iSekcia, int, int iNova)
{
    // Widths the user drags here go back to the grid's columns; sections with no column are
    // ignored.
    if (FObnovujem || iSekcia >= FGrid->Columns().Count()) return;
    FGrid->Columns()[iSekcia].SetWidth(iNova);
}

void TZamknuteStlpce::mousePressEvent(QMouseEvent* e)
{
    // The view never takes focus itself, so a press hands it to the grid before selecting.
    FGrid->setFocus(Qt::MouseFocusReason);
    QTableView::mousePressEvent(e);
}

void TZamknuteStlpce::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    // The grid's own double-click handler runs after the default handling.
    if (FGrid->OnDblClick) FGrid->OnDblClick();
}
