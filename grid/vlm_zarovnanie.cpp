// Width alignment: the columns that take part share the grid's spare (or missing) width evenly.
#include "grid/db_grid_vlm.h"

#include <QStyle>

namespace {
// Narrowing stops here, so a column can still be grabbed and widened again.
constexpr int NajmensiaSirka = 8;
} // namespace

// A grid not yet shown has no width of its own yet (a child waits for its layout): aligning to it
// would squeeze the columns, and widening them later would lose their proportions. It aligns when
// shown instead.
bool TDbGridVLM::zarovnavatSamo() const
{
    return AutoAlignColumnsToGridWidth && isVisible();
}

void TDbGridVLM::columnsChanged()
{
    TDbGridMorva::columnsChanged();
    if (zarovnavatSamo() && !FZarovnava) AlignColumnsToGridWidth();
}

void TDbGridVLM::AlignColumnsToGridWidth()
{
    if (FZarovnava) return;
    FZarovnava = true;
    struct TNaKonci {
        bool& f;
        ~TNaKonci() { f = false; }
    } naKonci{FZarovnava};

    // As many columns from the left as the grid shows fields take part, counted over the collection.
    int polia = 0;
    for (int d = 0; d < FColumns.Count(); ++d)
        if (FColumns[d].Visible() && ColumnField(d)) ++polia;
    if (polia == 0) return;
    int spolu = 0;
    int pruzne = 0;
    for (int d = 0; d < polia; ++d) {
        spolu += ColumnWidth(d);
        if (FColumns[d].AutoSizeAlignment) ++pruzne;
    }
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int sirka = width();
    int rozdiel = 0;
    if (spolu + posuvnik + 24 < sirka) {
        if (pruzne == 0) return;
        rozdiel = std::max(sirka - posuvnik - spolu - 30, 0);
    } else if (spolu + posuvnik + 24 > sirka && pruzne > 0) {
        rozdiel = -(spolu + posuvnik + 30 - sirka);
    }
    if (rozdiel == 0 || pruzne == 0) return;
    const int podiel = rozdiel / pruzne; // rounds towards 0 both ways
    if (podiel == 0) return;
    FColumns.BeginUpdate();
    for (int d = 0; d < polia; ++d)
        if (FColumns[d].AutoSizeAlignment) FColumns[d].SetWidth(std::max(ColumnWidth(d) + podiel, NajmensiaSirka));
    FColumns.EndUpdate();
}
