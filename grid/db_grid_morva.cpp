// The base grid: its parts, its table and the way the view's sections and current row follow the
// column collection and the table's cursor.
#include "grid/db_grid_morva.h"
#include "dataset/mem_table_model.h"
#include "grid/casti_gridu.h"
#include "grid/oznam.h"
#include "grid/zamknute_stlpce.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr TGridOptions PredvoleneVolby =
    TGridOption::dgEditing | TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize
    | TGridOption::dgColLines | TGridOption::dgRowLines | TGridOption::dgTabs | TGridOption::dgConfirmDelete
    | TGridOption::dgCancelOnExit | TGridOption::dgTitleClick | TGridOption::dgTitleHotTrack;

// Characters a field is shown in by default; long texts are cut to a readable start.
int znakyPola(const TField& f)
{
    switch (f.DataType()) {
    case TFieldType::ftLargeint: return 15;
    case TFieldType::ftInteger: return 11;
    case TFieldType::ftBoolean: return 5;
    case TFieldType::ftFloat: return 10;
    case TFieldType::ftDate: return 10;
    case TFieldType::ftTime: return 10;
    case TFieldType::ftDateTime: return 18;
    case TFieldType::ftWideString: return std::clamp(f.Size(), 1, 64);
    case TFieldType::ftWideMemo: return 10;
    }
    return 10;
}

} // namespace

TDbGridMorva::TDbGridMorva(QWidget* parent)
    : QTableView(parent), FModel(std::make_unique<TMemTableModel>()), FColumns([this] { columnsChanged(); }),
      FOptions(PredvoleneVolby), FColor(farby::clWindow), FFixedColor(farby::clBtnFace), FTitleFont(font()),
      FActiveTitleColor(farby::clBtnFace), FLockedColor(farby::clSilver), FCheckedColor(farby::clGray)
{
    setHorizontalHeader(new TTitulkyGridu(this, this));
    setVerticalHeader(new TIndikatorGridu(this, this));
    setItemDelegate(new TKresliarBuniek(this));
    setModel(FModel.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    FZamknute = new TZamknuteStlpce(this);
    connect(FModel.get(), &TMemTableModel::currentMoved, this, &TDbGridMorva::tableMoved);
    connect(FModel.get(), &QAbstractItemModel::modelReset, this, &TDbGridMorva::modelWasReset);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TDbGridMorva::sectionResized);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &TDbGridMorva::sectionMoved);
    SetOptions(FOptions);
}

TDbGridMorva::~TDbGridMorva()
{
    // The view is half gone: it hears nothing more from its model.
    disconnect(FModel.get(), nullptr, this, nullptr);
    if (FTabulka && FObserver) FTabulka->RemoveObserver(FObserver);
    FModel->SetTable(nullptr);
}

void TDbGridMorva::SetDataSource(TMemTable* iTabulka)
{
    if (iTabulka == FTabulka) return;
    if (FTabulka && FObserver) FTabulka->RemoveObserver(FObserver);
    FObserver = 0;
    FTabulka = iTabulka;
    // The grid hears of a reset before its model does, so the columns name the table's fields again
    // before the view reads a cell.
    if (FTabulka) FObserver = FTabulka->AddObserver([this](TMemTable::TChange iZmena, int) { tableChanged(iZmena); });
    makeDefaultColumns();
    FModel->SetTable(FTabulka);
    applySections();
}

TField* TDbGridMorva::ColumnField(int iDataColumn) const
{
    if (!FTabulka || iDataColumn < 0 || iDataColumn >= FColumns.Count()) return nullptr;
    const int pole = FModel->ColumnField(iDataColumn);
    if (pole >= 0 && pole < FTabulka->FieldCount()) return &FTabulka->Field(pole);
    return FTabulka->FindField(FColumns[iDataColumn].FieldName());
}

bool TDbGridMorva::HasCurrentRecord() const
{
    return FTabulka && FTabulka->Active() && FTabulka->CurrentRow() >= 0;
}

void TDbGridMorva::tableChanged(TMemTable::TChange iZmena)
{
    if (iZmena != TMemTable::TChange::Reset) return;
    makeDefaultColumns();
    // Fields may have been dropped and added again: the columns find theirs anew.
    std::vector<int> polia;
    polia.reserve(std::size_t(FColumns.Count()));
    for (int d = 0; d < FColumns.Count(); ++d) {
        const TField* f = FTabulka->FindField(FColumns[d].FieldName());
        polia.push_back(f ? f->Index() : -1);
    }
    FApplying = true;
    FModel->SetColumns(std::move(polia));
    FApplying = false;
}

// A grid without columns of its own shows every visible field of its table, titled by its name.
void TDbGridMorva::makeDefaultColumns()
{
    if (!FTabulka || (FColumns.Count() > 0 && !FColumns.Default())) return;
    std::vector<QString> polia;
    for (int i = 0; i < FTabulka->FieldCount(); ++i)
        if (FTabulka->Field(i).Visible) polia.push_back(FTabulka->Field(i).FieldName());
    if (polia == FDefaultFields && FColumns.Count() == int(polia.size())) return;
    FDefaultFields = polia;
    FColumns.BeginUpdate();
    FColumns.Clear();
    for (const QString& p : polia) {
        TVLMColumn& c = FColumns.Add();
        c.SetFieldName(p);
        c.SetTitleCaption(p);
    }
    FColumns.SetDefault(true);
    FColumns.EndUpdate();
}

void TDbGridMorva::columnsChanged()
{
    applySections();
}

// The view's columns are the collection's: the model learns which field each shows, the title row
// their widths and which are hidden.
void TDbGridMorva::applySections()
{
    if (FApplying) return;
    FApplying = true;
    std::vector<int> polia;
    polia.reserve(std::size_t(FColumns.Count()));
    for (int d = 0; d < FColumns.Count(); ++d) {
        const TField* f = FTabulka ? FTabulka->FindField(FColumns[d].FieldName()) : nullptr;
        polia.push_back(f ? f->Index() : -1);
    }
    FModel->SetColumns(std::move(polia));
    QHeaderView* h = horizontalHeader();
    for (int d = 0; d < FColumns.Count() && d < h->count(); ++d) {
        h->setSectionHidden(d, !FColumns[d].Visible());
        if (h->sectionSize(d) != ColumnWidth(d) || h->isSectionHidden(d)) h->resizeSection(d, ColumnWidth(d));
    }
    FApplying = false;
    if (FZamknute) FZamknute->obnov();
    h->viewport()->update();
    viewport()->update();
}

void TDbGridMorva::modelWasReset()
{
    // A reset forgets the sections' sizes and the current index: both are set again.
    if (!FApplying) applySections();
    showCurrentRow(FTabulka && FTabulka->Active() ? FTabulka->RecNo() - 1 : -1);
    verticalHeader()->viewport()->update();
}

void TDbGridMorva::sectionResized(int iSekcia, int, int iNova)
{
    if (!FApplying && iSekcia < FColumns.Count() && !horizontalHeader()->isSectionHidden(iSekcia))
        FColumns[iSekcia].SetWidth(iNova);
    if (FZamknute) FZamknute->obnov();
}

// A title dragged elsewhere moves its column in the collection; the view's own order stays the
// collection's, so a section's number is always its column's.
void TDbGridMorva::sectionMoved(int, int iZ, int iNa)
{
    if (FApplying) return;
    FApplying = true;
    horizontalHeader()->moveSection(iNa, iZ);
    FApplying = false;
    ColumnMoved(iZ + IndicatorOffset(), iNa + IndicatorOffset());
}

void TDbGridMorva::ColumnMoved(int iFrom, int iTo)
{
    const int z = iFrom - IndicatorOffset();
    const int na = iTo - IndicatorOffset();
    if (iFrom == iTo || z < 0 || z >= FColumns.Count() || na < 0 || na >= FColumns.Count()) return;
    // The active index follows the moved column; the title look stays with the active index.
    const int index = iFrom == FActiveTitleIndex ? iTo : FActiveTitleIndex;
    FColumns.BeginUpdate();
    FColumns.Move(z, na);
    for (int d = 0; d < FColumns.Count(); ++d) FColumns[d].SetTitleColor(std::nullopt);
    SetActiveTitleIndex(index);
    FColumns.EndUpdate();
}

int TDbGridMorva::ColumnWidth(int iDataColumn) const
{
    const int w = FColumns[iDataColumn].Width();
    return w >= 0 ? w : defaultWidth(iDataColumn);
}

// A column left without a width shows its field's characters (as wide as digits, so dates and numbers fit),
// and at least its whole title.
int TDbGridMorva::defaultWidth(int iDataColumn) const
{
    const TVLMColumn& c = FColumns[iDataColumn];
    const TField* f = ColumnField(iDataColumn);
    const QFontMetrics fm(CellFont(iDataColumn));
    const int pole = (f ? znakyPola(*f) : 10) * fm.horizontalAdvance(QLatin1Char('0')) + 4;
    const QFontMetrics ft(c.Title().Font.value_or(FTitleFont));
    return std::max(pole, ft.horizontalAdvance(c.Title().Caption) + 6);
}

void TDbGridMorva::tableMoved(int iModelRow)
{
    if (!FSync) showCurrentRow(iModelRow);
}

void TDbGridMorva::showCurrentRow(int iModelRow)
{
    if (FSync) return;
    FSync = true;
    if (iModelRow < 0 || iModelRow >= FModel->rowCount()) {
        selectionModel()->clear();
    } else {
        int stlpec = currentIndex().isValid() ? currentIndex().column() : FirstVisibleColumn();
        if (stlpec < 0) stlpec = 0;
        const QModelIndex i = FModel->index(iModelRow, stlpec);
        if (i.isValid()) {
            setCurrentIndex(i);
            scrollTo(i);
        }
    }
    FSync = false;
    verticalHeader()->viewport()->update();
}

void TDbGridMorva::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Cell by cell, the owner may refuse a cell; the cursor then stays where it was.
    if (!FSync && current.isValid() && previous.isValid() && OnSelectCell
        && !FOptions.testFlag(TGridOption::dgRowSelect)) {
        bool smie = true;
        OnSelectCell(current.column() + IndicatorOffset(),
                     current.row() + (FOptions.testFlag(TGridOption::dgTitles) ? 1 : 0), smie);
        if (!smie) {
            FSync = true;
            selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
            FSync = false;
            return;
        }
    }
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    viewport()->update();
    if (FZamknute) FZamknute->viewport()->update();
    if (FSync || !current.isValid() || !FTabulka || FTabulka->State() != TDataSetState::dsBrowse) return;
    const int riadok = FModel->PhysicalRow(current.row());
    if (riadok < 0 || riadok == FTabulka->CurrentRow()) return;
    FSync = true;
    FTabulka->GotoBookmark(riadok);
    FSync = false;
}

bool TDbGridMorva::IsCurrentModelRow(int iModelRow) const
{
    return HasCurrentRecord() && FTabulka->RecNo() - 1 == iModelRow;
}

int TDbGridMorva::FirstVisibleColumn() const
{
    for (int d = 0; d < FColumns.Count(); ++d)
        if (FColumns[d].Visible()) return d;
    return -1;
}

int TDbGridMorva::LastVisibleColumn() const
{
    for (int d = FColumns.Count() - 1; d >= 0; --d)
        if (FColumns[d].Visible()) return d;
    return -1;
}

void TDbGridMorva::SetOptions(TGridOptions v)
{
    FOptions = v;
    horizontalHeader()->setVisible(v.testFlag(TGridOption::dgTitles));
    verticalHeader()->setVisible(v.testFlag(TGridOption::dgIndicator));
    setShowGrid(v.testFlag(TGridOption::dgColLines) || v.testFlag(TGridOption::dgRowLines));
    setSelectionBehavior(v.testFlag(TGridOption::dgRowSelect) ? SelectRows : SelectItems);
    horizontalHeader()->setSectionResizeMode(v.testFlag(TGridOption::dgColumnResize) ? QHeaderView::Interactive
                                                                                     : QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(v.testFlag(TGridOption::dgColumnResize));
    ApplyLockedCols();
    repaintGrid();
}

int TDbGridMorva::IndicatorOffset() const
{
    return FOptions.testFlag(TGridOption::dgIndicator) ? 1 : 0;
}

void TDbGridMorva::SetColor(const QColor& v)
{
    FColor = v;
    repaintGrid();
}

void TDbGridMorva::SetFixedColor(const QColor& v)
{
    FFixedColor = v;
    repaintGrid();
}

void TDbGridMorva::SetTitleFont(const QFont& v)
{
    FTitleFont = v;
    applySections();
}

void TDbGridMorva::repaintGrid()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (FZamknute) FZamknute->obnov();
}

void TDbGridMorva::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    repaintGrid();
}

void TDbGridMorva::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    repaintGrid();
}

void TDbGridMorva::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    if (OnDblClick) OnDblClick();
}

void TDbGridMorva::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    if (FZamknute) FZamknute->obnov();
}

void TDbGridMorva::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    // Rows are as high as the grid's font needs.
    if (e->type() == QEvent::FontChange) verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
}

void TDbGridMorva::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The indicator column shows marks and the cursor of the rows now in view.
    if (dy != 0) verticalHeader()->viewport()->update();
}
