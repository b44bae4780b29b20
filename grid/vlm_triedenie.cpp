// Sorting by title clicks: the active column's order cycles, the owner re-sorts in OnDisplayGrid, and
// the sort texts a database owner would put in its query.
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "grid/presypacie_hodiny.h"
#include "transfer/chyby.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// A title click cycles None, Ascending, Descending and back to None. The return after the switch
// covers a value outside the three.
TOrderOption dalsiePoradie(TOrderOption iPoradie)
{
    switch (iPoradie) {
    case TOrderOption::None: return TOrderOption::Ascending;
    case TOrderOption::Ascending: return TOrderOption::Descending;
    case TOrderOption::Descending: return TOrderOption::None;
    }
    return TOrderOption::None;
}

// None yields empty text, so GetOrderStringFromColumn then appends no direction.
QString slovoSmeru(TOrderOption iSmer)
{
    switch (iSmer) {
    case TOrderOption::Ascending: return QStringLiteral("ASC");
    case TOrderOption::Descending: return QStringLiteral("DESC");
    case TOrderOption::None: break;
    }
    return {};
}

// The leading space lets the text be appended straight after the expression.
QString textZoradenia(TCollateOption iZoradenie)
{
    switch (iZoradenie) {
    case TCollateOption::coPXW_CSY: return QStringLiteral(" COLLATE PXW_CSY");
    case TCollateOption::coWin1250: return QStringLiteral(" COLLATE WIN1250");
    case TCollateOption::coNoCollate: break;
    }
    return {};
}

// The text ends with a space, so whatever the owner joins after it stays apart.
QString textPrazdnych(TNullsPosition iPoloha)
{
    switch (iPoloha) {
    case TNullsPosition::npNullsLast: return QStringLiteral(" NULLS LAST ");
    case TNullsPosition::npNullsFirst: return QStringLiteral(" NULLS FIRST ");
    case TNullsPosition::npDefault: break;
    }
    return {};
}

} // namespace

// The first click on a title only makes its column active; each further click steps its order.
void TDbGridVLM::ClickTitle(int iIndex)
{
    // FLastPress holds the buttons of the last press, so right or middle clicks on a title do
    // nothing here.
    if (!(FLastPress & Qt::LeftButton)) return;
    if (iIndex == ActiveTitleIndex()) {
        // Index 0 has no data column, so clicking it again steps no order.
        if (iIndex <= 0) return;
        TVLMColumn& c = FColumns[iIndex - 1];
        c.Order = dalsiePoradie(c.Order);
    }
    // The order is stepped before the base call and the owner's re-sort in DisplayGrid, so the
    // re-sort sees the new order.
    TDbGridMorva::ClickTitle(iIndex);
    DisplayGrid();
}

void TDbGridVLM::DisplayGrid()
{
    {
        // The inner block ends the hourglass after the owner's re-sort, before aligning and
        // repainting.
        TPresypacieHodiny hodiny;
        if (OnDisplayGrid) OnDisplayGrid();
        else if (ClickTitleEnabled) ZobrazOznam(this, QStringLiteral("Missing OnDisplay event code."));
    }
    if (zarovnavatSamo()) AlignColumnsToGridWidth();
    repaintGrid();
}

void TDbGridVLM::ColumnMoved(int iFrom, int iTo)
{
    // A drop onto the column's own place moves nothing and starts no re-sort.
    if (iFrom == iTo) return;
    TDbGridMorva::ColumnMoved(iFrom, iTo);
    DisplayGrid();
    horizontalHeader()->viewport()->update();
}

// Builds "expression [COLLATE x] [ASC|DESC] [NULLS ...]". For example, OrderBy "a,b" with Order
// Descending, no collation and default nulls is split into a and b, joined as "a DESC, b", then
// ends as "a DESC, b DESC". A collation lands only after the last part.
QString TDbGridVLM::GetOrderStringFromColumn(int iColumnNumber, TOrderOption iDefaultDirection)
{
    // ActiveTitleIndex 0 reaches here as -1 from GetOrderStringFromColumns and throws.
    if (iColumnNumber < 0 || iColumnNumber >= FColumns.Count())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(iColumnNumber));
    const TVLMColumn& c = FColumns[iColumnNumber];
    QString vysledok = c.OrderBy.trimmed();
    if (vysledok.isEmpty()) vysledok = c.FieldName().trimmed();
    const QString smer = slovoSmeru(c.Order != TOrderOption::None ? c.Order : iDefaultDirection);
    // An empty expression only shows a notice; the text is still built and returned.
    if (vysledok.isEmpty())
        ZobrazOznam(this, QString::fromUtf8("Nastavte vlastnosť \"OrderBy\" pre stĺpec ") + c.Title().Caption);
    // Every part of a list of expressions carries the direction.
    if (vysledok.contains(QLatin1Char(',')) && !vysledok.contains(QLatin1Char('(')))
        vysledok =
            vysledok.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QLatin1Char(' ') + smer + QStringLiteral(", "));
    vysledok += textZoradenia(c.CollateBy);
    if (!smer.isEmpty()) vysledok += QLatin1Char(' ') + smer;
    return vysledok + textPrazdnych(c.NullsPosition);
}

QString TDbGridVLM::GetOrderStringFromColumns(TOrderOption iDefaultDirection, int iMaxColumns)
{
    // The active column comes first, then indexes 0 to iMaxColumns - 1 besides it. For example,
    // with iMaxColumns 3 and active column 5 the parts are 5, 0, 1 and 2.
    const int aktivny = ActiveTitleIndex() - 1;
    QString vysledok = GetOrderStringFromColumn(aktivny, iDefaultDirection);
    if (iMaxColumns <= 1) return vysledok;
    const int posledny = std::min(FColumns.Count() - 1, iMaxColumns - 1);
    for (int i = 0; i <= posledny; ++i) {
        if (i == aktivny) continue;
        const QString s = GetOrderStringFromColumn(i, iDefaultDirection);
        if (s.isEmpty()) continue;
        if (!vysledok.isEmpty()) vysledok += QLatin1Char(',');
        vysledok += s;
    }
    return vysledok;
}
