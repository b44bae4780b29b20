// The table binding's column decisions turned into a grid's columns.
#include "ui/stlpce_gridu.h"
#include "grid/db_grid_vlm.h"
#include "presentation/vazba_tabulky.h"
#include "vzhlad/navrhove_sirky.h"

#include <QFontMetrics>

void NastavStlpce(const TViewerData& iData, TDbGridVLM& iGrid, int iTab)
{
    TMemTable* tabulka = iGrid.DataSource();
    // Without a table there are no fields to bind, and the grid keeps its columns.
    if (!tabulka) return;
    const QFontMetrics pismo(iGrid.font());
    // Titles and widths are measured in the grid's own font and scaled by the design scale of that
    // font.
    const std::vector<TStlpecTabulky> stlpce = StlpceTabulky(
        iData, *tabulka, iTab, [&pismo](const QString& s) { return pismo.horizontalAdvance(s); },
        MierkaNavrhu(iGrid.font()));
    TVLMColumns& c = iGrid.Columns();
    // Clear and every Add sit between BeginUpdate and EndUpdate; that pair must stay matched.
    c.BeginUpdate();
    c.Clear();
    for (const TStlpecTabulky& s : stlpce) {
        TVLMColumn& stlpec = c.Add();
        // s.Pole is an index into the table, so the column binds to the name the table actually
        // has.
        stlpec.SetFieldName(tabulka->Field(s.Pole).FieldName());
        stlpec.SetTitleCaption(s.Titulok);
        stlpec.SetTitleAlignment(Qt::AlignHCenter);
        stlpec.AutoSizeAlignment = false;
        stlpec.SetVisible(s.Viditelny);
        if (s.ZarovnatVlavo) stlpec.SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        stlpec.SetWidth(s.Sirka);
    }
    c.EndUpdate();
}
