// The grid side of the row filter: which fields it looks at and where its count is shown.
#include "grid/filter_gridu.h"
#include "grid/db_grid_vlm.h"
#include "presentation/filter_riadkov.h"

#include <QLabel>

namespace {

// A null label is allowed; the text is then dropped.
void ukazPocet(QLabel* iInfo, const QString& iText)
{
    if (iInfo) iInfo->setText(iText);
}

} // namespace

TViewerFilter* FilterGridu(const TDbGridVLM& iGrid)
{
    return iGrid.ExistingRowFilter();
}

// Hidden columns and columns without a field are skipped, so positions in the result need not
// match column positions.
std::vector<int> PoliaViditelnychStlpcov(const TDbGridVLM& iGrid)
{
    std::vector<int> polia;
    for (int d = 0; d < iGrid.Columns().Count(); ++d) {
        if (!iGrid.Columns()[d].Visible()) continue;
        if (const TField* f = iGrid.ColumnField(d)) polia.push_back(f->Index());
    }
    return polia;
}

void NastavFilter(TDbGridVLM& iGrid, const QString& iText, QLabel* iInfo)
{
    TViewerFilter& f = iGrid.RowFilter();
    // Emptied first so a stale count does not stay shown while the filter runs.
    ukazPocet(iInfo, QString());
    ukazPocet(iInfo, f.Nastav(iText, iGrid.DataSource(), PoliaViditelnychStlpcov(iGrid)));
}

void ObnovFilter(TDbGridVLM& iGrid, QLabel* iInfo)
{
    // Unlike NastavFilter, this never makes a filter.
    TViewerFilter* f = iGrid.ExistingRowFilter();
    if (!f) return;
    ukazPocet(iInfo, QString());
    ukazPocet(iInfo, f->Obnov(iGrid.DataSource(), PoliaViditelnychStlpcov(iGrid)));
}
