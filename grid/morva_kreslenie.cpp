// How the base grid paints its titles, its indicator column and its data cells.
#include "dataset/mem_table_model.h"
#include "grid/db_grid_morva.h"

#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>
#include <array>

namespace {

// Size of every indicator picture. paintIndicator uses it to place the picture against the cell's
// right edge and to centre it vertically.
constexpr int SirkaObrazku = 8;
constexpr int VyskaObrazku = 13;

// Right-pointing triangle: its left edge runs down iVyska pixels at x = 1 and its tip lies half
// that height to the right. For example, iHore 2 and iVyska 8 give the points (1,2), (1,10) and
// (5,6).
void trojuholnik(QPainter& p, int iHore, int iVyska)
{
    const std::array<QPoint, 3> body{QPoint(1, iHore), QPoint(1, iHore + iVyska),
                                     QPoint(1 + iVyska / 2, iHore + iVyska / 2)};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(body.data(), int(body.size()));
}

// Tick drawn with a 1.6-pixel pen, from (0.5, iHore+3) down to (2.5, iHore+5.5) and up to (7,
// iHore).
void fajka(QPainter& p, int iHore)
{
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(std::array<QPointF, 3>{QPointF(0.5, iHore + 3), QPointF(2.5, iHore + 5.5), QPointF(7, iHore)}.data(),
                   3);
}

// The indicator pictures: 0 the current record, 3 a checked one, 4 the current checked one.
QPixmap obrazokIndikatora(int iIndex)
{
    QPixmap obr(SirkaObrazku, VyskaObrazku);
    // The transparent background lets the indicator cell's fill colour show around the shape.
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    p.setRenderHint(QPainter::Antialiasing);
    switch (iIndex) {
    case 0: trojuholnik(p, 2, 8); break;
    case 3: fajka(p, 4); break;
    // Current and checked together: a smaller triangle from the top, with the tick below it, both
    // within the 13-pixel height.
    case 4:
        trojuholnik(p, 0, 6);
        fajka(p, 7);
        break;
    default: break;
    }
    return obr;
}

const QPixmap& obrazok(int iIndex)
{
    // Built once, on the first call; slots 1 and 2 stay empty. iIndex is not range-checked, and
    // paintIndicator passes only 0, 3 or 4.
    static const std::array<QPixmap, 5> obrazky{obrazokIndikatora(0), QPixmap(), QPixmap(), obrazokIndikatora(3),
                                                obrazokIndikatora(4)};
    return obrazky[std::size_t(iIndex)];
}

// Draws only the right and bottom edges, so neighbouring cells share one line.
void ciaryBunky(QPainter* p, const QRect& r, const QColor& iFarba)
{
    p->setPen(iFarba);
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace

QFont TDbGridMorva::CellFont(int iDataColumn) const
{
    // A column's own font wins over the grid's font; CellColor falls back to FColor the same way.
    return FColumns[iDataColumn].Font().value_or(font());
}

QColor TDbGridMorva::CellColor(int iDataColumn) const
{
    return FColumns[iDataColumn].Color().value_or(FColor);
}

void TDbGridMorva::paintTitle(QPainter* p, const QRect& r, int iDataColumn) const
{
    const TVLMColumn& c = FColumns[iDataColumn];
    // The title's own colour wins over FFixedColor.
    p->fillRect(r, c.Title().Color.value_or(FFixedColor));
    ciaryBunky(p, r, palette().color(QPalette::Mid));
    const int okraj = 2;
    const Qt::Alignment a = c.Title().Alignment;
    // The text is inset by 2 pixels on each side; right-aligned captions get 3 on the right.
    const QRect text = r.adjusted(okraj, 0, a.testFlag(Qt::AlignRight) ? -3 : -okraj, 0);
    p->setFont(c.Title().Font.value_or(FTitleFont));
    p->setPen(isEnabled() ? palette().color(QPalette::WindowText)
                          : palette().color(QPalette::Disabled, QPalette::WindowText));
    const QString caption = p->fontMetrics().elidedText(c.Title().Caption, Qt::ElideRight, text.width());
    // Only the title's horizontal alignment is kept; text is always centred vertically.
    p->drawText(text, int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), caption);
    // FActiveTitleIndex counts the indicator column, so the data column plus IndicatorOffset is
    // compared. The frame is drawn only with Ctl3D.
    if (!Ctl3D || iDataColumn + IndicatorOffset() != FActiveTitleIndex) return;
    const QRect ram = r.adjusted(0, 0, -1, -1);
    switch (FActiveTitleBevel) {
    case TMoActiveTitleBevel::stbLowered: qDrawShadePanel(p, ram, palette(), true, 1); break;
    case TMoActiveTitleBevel::stbRaised: qDrawShadePanel(p, ram, palette(), false, 1); break;
    // Without a bevel, the active title gets a plain rectangle in FActiveTitleColor.
    case TMoActiveTitleBevel::stbNone:
        p->setPen(FActiveTitleColor);
        p->setBrush(Qt::NoBrush);
        p->drawRect(ram);
        break;
    }
}

void TDbGridMorva::paintIndicator(QPainter* p, const QRect& r, int iModelRow) const
{
    // The model row maps to a physical table row. A negative result counts as unchecked.
    const int riadok = FModel->PhysicalRow(iModelRow);
    const bool oznaceny = FCheckEnabled && riadok >= 0 && IsCheckedPhysicalRow(riadok);
    p->fillRect(r, oznaceny ? FCheckedColor : FFixedColor);
    ciaryBunky(p, r, palette().color(QPalette::Mid));
    // Picture index: −1 none, 0 current. A checked row with FCheckedSignum adds 4, giving 3 for
    // checked only and 4 for checked and current. Without FCheckedSignum a checked row shows only
    // the FCheckedColor fill.
    int obr = IsCurrentModelRow(iModelRow) ? 0 : -1;
    if (oznaceny && FCheckedSignum) obr += 4;
    if (obr < 0) return;
    // The gap to the right edge is 1 pixel with grid lines and 2 without. Vertical example: top 0
    // and bottom 19 give (0+19+1−13)/2 = 3.
    const int okraj = showGrid() ? 1 : 2;
    p->drawPixmap(r.right() + 1 - SirkaObrazku - okraj, (r.top() + r.bottom() + 1 - VyskaObrazku) / 2, obrazok(obr));
}

void TDbGridMorva::paintCellText(QPainter* p, const QRect& r, const QModelIndex& i, const QFont& f,
                                 const QColor& c) const
{
    const std::optional<Qt::Alignment> vlastne = FColumns[i.column()].Alignment();
    // A column's own alignment overrides the model's TextAlignmentRole.
    const Qt::Alignment a = vlastne ? *vlastne : i.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    const QRect text = r.adjusted(2, 0, -2, 0);
    p->setFont(f);
    p->setPen(isEnabled() ? c : palette().color(QPalette::Disabled, QPalette::Text));
    const QString s = p->fontMetrics().elidedText(i.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width());
    p->drawText(text, int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), s);
}

QString TDbGridMorva::CutCellText(const QModelIndex& iIndex, const QRect& iBunka) const
{
    if (iIndex.column() < 0 || iIndex.column() >= FColumns.Count()) return {};
    const QString s = iIndex.data(Qt::DisplayRole).toString();
    const int sirka = iBunka.adjusted(2, 0, -2, 0).width(); // as paintCellText leaves it
    // Returns the full text only when it is wider than the cell's text area, measured in the
    // column's font; otherwise returns an empty string.
    return QFontMetrics(CellFont(iIndex.column())).horizontalAdvance(s) > sirka ? s : QString();
}

// The base grid paints a cell in its column's colours and the current row in the selection colours.
void TDbGridMorva::paintCell(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // A cell counts as selected when it is on the current row and either whole rows are selected
    // or it is in the current column.
    const bool vybrany = currentIndex().row() == i.row()
                         && (FOptions.testFlag(TGridOption::dgRowSelect) || currentIndex().column() == i.column());
    // The selection colours appear only while the grid has focus, unless dgAlwaysShowSelection is
    // set.
    const bool ukazVyber = vybrany && (hasFocus() || FOptions.testFlag(TGridOption::dgAlwaysShowSelection));
    p->fillRect(o.rect, ukazVyber ? palette().color(QPalette::Highlight) : CellColor(i.column()));
    paintCellText(p, o.rect, i, CellFont(i.column()),
                  ukazVyber ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
}
