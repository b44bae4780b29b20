// The active title column, title clicks and the locked columns of the base grid.
#include "dataset/mem_table_model.h"
#include "grid/db_grid_morva.h"
#include "grid/zamknute_stlpce.h"

#include <QHeaderView>
#include <QMouseEvent>

int TDbGridMorva::ActiveTitleIndex() const
{
    // This index counts the indicator column, so it is IndicatorOffset more than the data column.
    return FActiveTitleIndex;
}

// The active data column as stored, without the reading guard of derived grids.
int TDbGridMorva::rawActiveColumn() const
{
    return FActiveTitleIndex - IndicatorOffset();
}

int TDbGridMorva::ActiveFieldIndex() const
{
    // Unlike rawActiveColumn, this reads through ActiveTitleIndex().
    return ActiveTitleIndex() - IndicatorOffset();
}

QString TDbGridMorva::ActiveFieldName() const
{
    const int d = ActiveFieldIndex();
    // Gives an empty name without an active table or outside the columns. For example, title 0
    // with an indicator gives data column −1.
    if (!FTabulka || !FTabulka->Active() || d < 0 || d >= FColumns.Count()) return {};
    const TField* f = ColumnField(d);
    // Takes the table field's name when the column has a field, and the column's own field name
    // otherwise.
    return f ? f->FieldName() : FColumns[d].FieldName();
}

void TDbGridMorva::SetActiveTitleIndex(int v)
{
    FColumns.BeginUpdate();
    // The old active title first loses its colour and font; the new one then takes
    // FActiveTitleColor. Without the first step, two titles would keep the active colour.
    int d = rawActiveColumn();
    if (d >= 0 && d < FColumns.Count()) {
        FColumns[d].SetTitleFont(std::nullopt);
        FColumns[d].SetTitleColor(std::nullopt);
    }
    FActiveTitleIndex = v;
    d = rawActiveColumn();
    if (d >= 0 && d < FColumns.Count()) {
        FColumns[d].SetTitleFont(std::nullopt);
        FColumns[d].SetTitleColor(FActiveTitleColor);
    }
    FColumns.EndUpdate();
    repaintGrid();
    // The owner is notified after the repaint, so the grid already shows the new column.
    if (OnActiveTitleChanged) OnActiveTitleChanged();
}

void TDbGridMorva::SetActiveTitleBevel(TMoActiveTitleBevel v)
{
    FActiveTitleBevel = v;
    repaintGrid();
}

void TDbGridMorva::SetActiveTitleColor(const QColor& v)
{
    // Only the currently active title takes the new colour now; later SetActiveTitleIndex calls
    // use it too.
    FActiveTitleColor = v;
    const int d = rawActiveColumn();
    if (d >= 0 && d < FColumns.Count()) {
        FColumns[d].SetTitleFont(std::nullopt);
        FColumns[d].SetTitleColor(FActiveTitleColor);
    }
    repaintGrid();
}

void TDbGridMorva::SetActiveColumnBold(bool v)
{
    FActiveColumnBold = v;
    const int d = rawActiveColumn();
    if (d >= 0 && d < FColumns.Count()) {
        // Bold is set on the column's current font, so a locked column keeps FLockedFont.
        QFont f = CellFont(d);
        f.setBold(v);
        FColumns[d].SetFont(f);
    }
    repaintGrid();
}

void TDbGridMorva::ClickTitle(int iIndex)
{
    if (!ClickTitleEnabled) return;
    int ciel = iIndex;
    // The owner sees the requested index first. Activation and OnClickTitle follow only when ciel
    // differs from the active title; the grid repaints in every case.
    if (OnChangeTitle) OnChangeTitle(ciel);
    if (ciel != ActiveTitleIndex()) {
        SetActiveTitleIndex(ciel);
        if (OnClickTitle) OnClickTitle(ActiveFieldName(), ActiveFieldIndex());
    }
    repaintGrid();
}

// Presses within a few pixels of a column's right edge resize the column instead of clicking its title.
bool TDbGridMorva::IsOnColumnBorder(int iX) const
{
    // The zone is 7 pixels wide and posun is 3 with or without grid lines, so it runs from 3
    // pixels left of an edge to 4 pixels right of it.
    const int ciara = showGrid() ? 1 : 0;
    const int zona = std::max(ciara, 7);
    const int posun = ciara < 7 ? (7 - ciara) / 2 : 0;
    const QHeaderView* h = horizontalHeader();
    const int sirka = h->viewport()->width();
    // Sections are walked in visual order. Hidden ones, and those ending at or left of the
    // viewport's start, are skipped; the walk stops at the first edge beyond the viewport.
    for (int v = 0; v < h->count(); ++v) {
        const int s = h->logicalIndex(v);
        if (h->isSectionHidden(s)) continue;
        const int hrana = h->sectionViewportPosition(s) + h->sectionSize(s);
        if (hrana <= 0) continue;
        if (hrana - posun > sirka) break;
        if (hrana - posun <= iX && iX <= hrana - posun + zona) return true;
    }
    // The viewport's own right end also counts as a border.
    return sirka - posun <= iX && iX <= sirka;
}

void TDbGridMorva::pressOnTitle(QMouseEvent* e, int iSekcia, int iX)
{
    FLastPress = e->buttons() | e->button();
    FLastPressShift = e->modifiers();
    // iSekcia is a data column, and ClickTitle takes a title index, so IndicatorOffset is added.
    if (FOptions.testFlag(TGridOption::dgTitles) && iSekcia >= 0 && !IsOnColumnBorder(iX))
        ClickTitle(iSekcia + IndicatorOffset());
}

void TDbGridMorva::pressOnIndicator(int iModelRow)
{
    if (iModelRow < 0 || iModelRow >= FModel->rowCount()) return;
    // The current column is kept when there is one; otherwise the first visible column is used,
    // and a negative column becomes 0.
    int stlpec = currentIndex().isValid() ? currentIndex().column() : FirstVisibleColumn();
    setCurrentIndex(FModel->index(iModelRow, std::max(stlpec, 0)));
    // CheckRow itself does nothing unless checking is enabled.
    if (FOptions.testFlag(TGridOption::dgIndicator)) CheckRow();
}

void TDbGridMorva::SetLockedCols(int v)
{
    // Columns that stop being locked get their plain looks back before the count changes; for
    // example, going from 3 to 1 resets columns 1 and 2.
    if (v < FLockedCols) applyLockedLooks(std::max(v, 0), FLockedCols, false);
    FLockedCols = v;
    ApplyLockedCols();
}

void TDbGridMorva::SetLockedFont(const QFont& v)
{
    FLockedFont = v;
    ApplyLockedCols();
}

void TDbGridMorva::SetLockedColor(const QColor& v)
{
    FLockedColor = v;
    ApplyLockedCols();
}

// Locking needs at least two data columns left to scroll; otherwise everything stays as it was.
void TDbGridMorva::ApplyLockedCols()
{
    const int stlpce = FColumns.Count() + IndicatorOffset();
    // Example: with 5 data columns, up to 3 locked columns are applied. A value of 4 leaves
    // FFixedCols and the looks unchanged.
    if (FLockedCols < stlpce - 1 - IndicatorOffset()) {
        FFixedCols = std::max(FLockedCols, 0) + IndicatorOffset();
        applyLockedLooks(0, FLockedCols, true);
    }
    // The locked-column view is refreshed even when locking was not applied.
    if (FZamknute) FZamknute->obnov();
}

void TDbGridMorva::applyLockedLooks(int iOd, int iDo, bool iZamknute)
{
    FColumns.BeginUpdate();
    for (int d = iOd; d < iDo && d < FColumns.Count(); ++d) {
        // Locked columns take FLockedFont and the rest take the grid's font; the active column
        // stays bold with FActiveColumnBold.
        QFont f = iZamknute ? FLockedFont : font();
        const bool tucne = FActiveColumnBold && d == rawActiveColumn();
        if (tucne) f.setBold(true);
        // An unlocked, non-bold column drops its own font and colour and falls back to the grid's.
        FColumns[d].SetFont(iZamknute || tucne ? std::optional<QFont>(f) : std::nullopt);
        FColumns[d].SetColor(iZamknute ? std::optional<QColor>(FLockedColor) : std::nullopt);
    }
    FColumns.EndUpdate();
}
