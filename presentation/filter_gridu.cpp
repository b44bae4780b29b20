// The grid's filter lives with the grid, as a child object, so it ends with it.
#include "presentation/filter_gridu.h"
#include "grid/db_grid_vlm.h"
#include "presentation/filter_riadkov.h"

#include <QLabel>
#include <QObject>

namespace {

const QString MenoFiltra = QStringLiteral("ViewerFilter");

class TFilterGridu : public QObject {
public:
    explicit TFilterGridu(QObject* iGrid) : QObject(iGrid) { setObjectName(MenoFiltra); }
    TViewerFilter Filter;
};

// Returns the first child of the grid carrying the filter's object name that is a TFilterGridu, or
// null when no filter was ever set on this grid.
TFilterGridu* najdi(const TDbGridVLM& iGrid)
{
    for (QObject* o : iGrid.children())
        if (o->objectName() == MenoFiltra)
            if (auto* f = dynamic_cast<TFilterGridu*>(o)) return f;
    return nullptr;
}

void ukazPocet(QLabel* iInfo, const QString& iText)
{
    if (iInfo) iInfo->setText(iText);
}

} // namespace

TViewerFilter* FilterGridu(const TDbGridVLM& iGrid)
{
    TFilterGridu* f = najdi(iGrid);
    return f ? &f->Filter : nullptr;
}

std::vector<int> PoliaViditelnychStlpcov(const TDbGridVLM& iGrid)
{
    std::vector<int> polia;
    // Collects field indexes of the visible columns in column order; a visible column with no
    // field is skipped, so positions in the result need not match column positions.
    for (int d = 0; d < iGrid.Columns().Count(); ++d) {
        if (!iGrid.Columns()[d].Visible()) continue;
        if (const TField* f = iGrid.ColumnField(d)) polia.push_back(f->Index());
    }
    return polia;
}

void NastavFilter(TDbGridVLM& iGrid, const QString& iText, QLabel* iInfo)
{
    TFilterGridu* f = najdi(iGrid);
    // Created on the first NastavFilter, so each grid gets one filter that keeps its text and
    // texts between calls.
    if (!f) f = new TFilterGridu(&iGrid);   // owned by the grid
    ukazPocet(iInfo, QString());
    ukazPocet(iInfo, f->Filter.Nastav(iText, iGrid.DataSource(), PoliaViditelnychStlpcov(iGrid)));
}

void ObnovFilter(TDbGridVLM& iGrid, QLabel* iInfo)
{
    TFilterGridu* f = najdi(iGrid);
    // Without an earlier NastavFilter there is nothing to reapply, and the label is left
    // untouched.
    if (!f) return;
    ukazPocet(iInfo, QString());
    ukazPocet(iInfo, f->Filter.Obnov(iGrid.DataSource(), PoliaViditelnychStlpcov(iGrid)));
}
