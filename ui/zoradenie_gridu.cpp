#include "ui/zoradenie_gridu.h"

#include "grid/db_grid_vlm.h"

void ZoradTabulkuGridu(TDbGridVLM& iGrid)
{
    TMemTable* tabulka = iGrid.DataSource();
    if (!tabulka || !tabulka->Active()) return;
    const int stlpec = iGrid.ActiveTitleIndex() - 1;
    const TField* pole = stlpec >= 0 && stlpec < iGrid.Columns().Count() ? iGrid.ColumnField(stlpec) : nullptr;
    const TOrderOption poradie = pole ? iGrid.Columns()[stlpec].Order : TOrderOption::None;
    const bool bezPoradia = !pole || poradie == TOrderOption::None || pole->IsMemo();
    const int index = bezPoradia ? -1 : pole->Index();
    const bool zostupne = !bezPoradia && poradie == TOrderOption::Descending;
    // A table just refilled has no index: setting none again would only make its grid read it anew.
    if (tabulka->SortField() == index && tabulka->SortDescending() == zostupne) return;
    try {
        tabulka->SetSort(index, zostupne);
    } catch (const std::exception&) {
        tabulka->SetSort(-1, false);
    }
}
