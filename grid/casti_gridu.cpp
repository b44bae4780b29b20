// The title row, the indicator column and the cell painter hand their work to the grid.
#include "grid/casti_gridu.h"
#include "grid/db_grid_morva.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TTitulkyGridu::TTitulkyGridu(TDbGridMorva* iGrid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), FGrid(iGrid)
{
    // Clicks are the grid's own: the view must neither sort nor select a column on them.
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(4);
}

void TTitulkyGridu::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex < 0 || logicalIndex >= FGrid->Columns().Count()) {
        painter->fillRect(rect, FGrid->FixedColor());
        return;
    }
    painter->save();
    FGrid->paintTitle(painter, rect, logicalIndex);
    painter->restore();
}

void TTitulkyGridu::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x());
    FGrid->pressOnTitle(e, logicalIndexAt(x), x);
    QHeaderView::mousePressEvent(e);
}

void TTitulkyGridu::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    FGrid->ApplyLockedCols();
}

// The titles offer the grid's context menu as its cells do.
void TTitulkyGridu::contextMenuEvent(QContextMenuEvent* e)
{
    FGrid->contextMenuEvent(e);
}

TIndikatorGridu::TIndikatorGridu(TDbGridMorva* iGrid, QWidget* parent) : QHeaderView(Qt::Vertical, parent), FGrid(iGrid)
{
    // Rows are all of one height: the view then never asks each row for its size.
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(4);
    setDefaultSectionSize(QFontMetrics(iGrid->font()).height() + 4);
    setSectionsClickable(false);
    setHighlightSections(false);
}

// The view asks only for the width; the base hint would measure up to 200 sections' contents each time
// the grid's geometry changes.
QSize TIndikatorGridu::sizeHint() const
{
    return {Sirka, defaultSectionSize()};
}

void TIndikatorGridu::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    FGrid->paintIndicator(painter, rect, logicalIndex);
    painter->restore();
}

void TIndikatorGridu::mousePressEvent(QMouseEvent* e)
{
    QHeaderView::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) FGrid->pressOnIndicator(logicalIndexAt(e->position().toPoint()));
}

TKresliarBuniek::TKresliarBuniek(TDbGridMorva* iGrid) : QStyledItemDelegate(iGrid), FGrid(iGrid)
{}

bool TKresliarBuniek::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = FGrid->CutCellText(index, option.rect);
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    }
    return true;
}

void TKresliarBuniek::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    FGrid->paintCell(painter, option, index);
    painter->restore();
}
