// The sorting grid's colours: alternate rows, checked, marked and found rows, the focused current row
// in aqua with a blue frame, and the sort marks in the titles.
#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"

#include <QPainter>

// The base class draws the title first and the sort mark is laid over it. Nothing is added when
// title clicks are off, either sort bitmap is missing or the grid has no indicator option.
void TDbGridVLM::paintTitle(QPainter* p, const QRect& r, int iDataColumn) const
{
    TDbGridMorva::paintTitle(p, r, iDataColumn);
    if (!ClickTitleEnabled || !SortAscendingBitmap || !SortDescendingBitmap
        || !Options().testFlag(TGridOption::dgIndicator))
        return;
    const TOrderOption poradie = FColumns[iDataColumn].Order;
    if (poradie == TOrderOption::None) return;
    const QPixmap& znak = poradie == TOrderOption::Ascending ? *SortAscendingBitmap : *SortDescendingBitmap;
    const int w = znak.width();
    // The mark sits 2 pixels in from the right edge and 2 below the top, with a height of the
    // title less 3. For example, a 10-pixel-wide mark in a title whose right edge is 99 starts at
    // 99 + 1 - 10 - 2 = 88.
    p->drawPixmap(QRect(r.right() + 1 - w - 2, r.top() + 2, w, r.height() - 3), znak);
}

// Later rules win: alternate rows, checked rows, red marks, the found cell, the focused current row.
void TDbGridVLM::paintCell(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const int d = i.column();
    const bool maZaznam = HasCurrentRecord();
    // With row select every cell of the current row counts as selected; without it only the cell
    // in the current column does.
    const bool vybrany =
        IsCurrentModelRow(i.row()) && (Options().testFlag(TGridOption::dgRowSelect) || currentIndex().column() == d);
    const bool fokus = hasFocus();
    const bool oramovany = maZaznam && vybrany && fokus;
    QColor pozadie = CellColor(d);
    QColor pismo = palette().color(QPalette::Text);
    // Alternate colours go to unselected cells, and to selected ones only while the grid lacks
    // focus and the selection is not always shown. For example, model row 0 gives (0 + 1) % 2 == 1
    // and takes the odd-row colour.
    if (ColoringRows && maZaznam && (!vybrany || (!fokus && !Options().testFlag(TGridOption::dgAlwaysShowSelection))))
        pozadie = (i.row() + 1) % 2 == 1 ? farby::RiadokNeparny : farby::RiadokParny;
    const bool oznaceny = CheckEnabled() && IsCheckedPhysicalRow(FModel->PhysicalRow(i.row()));
    if (oznaceny && (!vybrany || !fokus)) pozadie = CheckedColor();
    // While nothing is checked the selected cells turn red. Once any row is checked, only the
    // checked rows do, so a selected unchecked row loses its red.
    if (FOznacNaCerveno && ((vybrany && CheckedCount() == 0) || (CheckedCount() > 0 && oznaceny))) {
        pozadie = farby::clRed;
        pismo = farby::clYellow;
    }
    // Title indexes count from 1 over the columns, as ColumnText also reads them, so this picks
    // the active column's cell in the current row.
    if (ColorSelectedRow && vybrany && d == ActiveTitleIndex() - 1) pozadie = farby::clLime;
    if (HighlightRow && oramovany) pozadie = farby::clAqua;

    p->fillRect(o.rect, pozadie);
    paintCellText(p, o.rect, i, CellFont(d), pismo);
    // Every cell of the framed row gets a top and bottom line, and only the outer visible columns
    // get the sides, so the row reads as one box.
    if (!oramovany) return;
    const QRect& r = o.rect;
    p->setPen(farby::clBlue);
    p->drawLine(r.left(), r.top(), r.right(), r.top());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (d == FirstVisibleColumn()) p->drawLine(r.left(), r.top(), r.left(), r.bottom());
    if (d == LastVisibleColumn()) p->drawLine(r.right(), r.top(), r.right(), r.bottom());
}
