// Searching in the active column: the preconditions the user is told about, columns whose search their
// owner does, and the find window for the rest.
#include "grid/db_grid_vlm.h"
#include "grid/db_grid_vlm_find.h"
#include "grid/oznam.h"

// The selected row is coloured while the owner searches. The local guard's destructor turns the
// colouring off and repaints, even if OnFindExternal throws.
void TDbGridVLM::hladajUVlastnika()
{
    if (!OnFindExternal) return;
    ColorSelectedRow = true;
    repaintGrid();
    struct TNaKonci {
        TDbGridVLM* g;
        ~TNaKonci()
        {
            g->ColorSelectedRow = false;
            g->repaintGrid();
        }
    } naKonci{this};
    OnFindExternal();
}

void TDbGridVLM::Find()
{
    // Title index 0 is the indicator column, so no data column is chosen.
    if (ActiveTitleIndex() == 0) {
        ZobrazOznam(this, QString::fromUtf8("Nie je zvolený žiadny stĺpec, nie je možné vyhľadávať."));
        return;
    }
    if (!isVisible() || !isEnabled()) {
        ZobrazOznam(this, QString::fromUtf8("Grid nie je viditeľný, vyhľadávanie sa neprevedie."));
        return;
    }
    if (!HasCurrentRecord()) {
        ZobrazOznam(this, QString::fromUtf8("Nie sú zobrazené žiadne údaje, nie je v čom vyhľadávať."));
        return;
    }
    // The data column is the title index minus one for the indicator.
    const int d = ActiveTitleIndex() - 1;
    if (d < 0 || d >= FColumns.Count()) return;
    const TVLMColumn& c = FColumns[d];
    if (c.FindExternal) {
        hladajUVlastnika();
        return;
    }
    // FindByField lets a column search by a field other than the one it shows.
    const QString meno = c.FindByField.isEmpty() ? c.FieldName() : c.FindByField;
    const TField* pole = FTabulka->FindField(meno);
    // Only text, integer, large-integer and date fields can be searched. Any other type, or a
    // missing field, gets a message instead.
    const bool hladatelne =
        pole
        && (pole->IsTextType() || pole->DataType() == TFieldType::ftInteger
            || pole->DataType() == TFieldType::ftLargeint || pole->DataType() == TFieldType::ftDate);
    if (!hladatelne) {
        ZobrazOznam(this, QStringLiteral("Unknown type"));
        return;
    }
    TfrmDBGridVLMFind okno(this);
    okno.ShowDatePage(pole->DataType() == TFieldType::ftDate);
    okno.exec();
}
