// A grid's columns for a transfer table: one per field in field order, JEDIN hidden, centred titles,
// no width alignment, widths from the binding with titles measured in the grid's own font.
#include "ui/stlpce_gridu.h"

#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "maly_prenos.h"
#include "presentation/vazba_tabulky.h"
#include "vzhlad/navrhove_sirky.h"

#include <QFontMetrics>
#include <QHeaderView>

using namespace maly_prenos;

namespace {

// Besides the base fixture's data, holds one table copy and one grid that each test fills and
// binds.
class StlpceGridu : public MalyPrenos {
protected:
    TMemTable kopia{QStringLiteral("mtTabulka")};
    TDbGridVLM grid;
};

} // namespace

TEST_F(StlpceGridu, StlpecZaKazdePoleAkoHoViazbaUrcila)
{
    NaplnTabulku(data, tab("ADRESAR"), kopia);
    grid.SetDataSource(&kopia);
    // A grid bound without NastavStlpce still has default columns; setting them ends that.
    EXPECT_TRUE(grid.Columns().Default());
    NastavStlpce(data, grid, tab("ADRESAR"));
    EXPECT_FALSE(grid.Columns().Default());
    const QFontMetrics pismo(grid.font());
    // The expected columns are computed with the same measures the grid gets: text advance in the
    // grid's font and the design scale for that font, so widths compare exactly.
    const std::vector<TStlpecTabulky> ocakavane = StlpceTabulky(
        data, kopia, tab("ADRESAR"), [&](const QString& s) { return pismo.horizontalAdvance(s); },
        MierkaNavrhu(grid.font()));
    ASSERT_EQ(grid.Columns().Count(), kopia.FieldCount());
    // Columns follow the copy's fields one by one; column 0, JEDIN, is hidden both as a column and
    // as a header section, so header widths are checked only for visible columns.
    for (int d = 0; d < grid.Columns().Count(); ++d) {
        const TVLMColumn& c = grid.Columns()[d];
        const TStlpecTabulky& o = ocakavane[std::size_t(d)];
        EXPECT_EQ(c.FieldName(), kopia.Field(d).FieldName());
        EXPECT_EQ(c.Title().Caption, o.Titulok);
        EXPECT_EQ(c.Title().Alignment, Qt::AlignHCenter);
        EXPECT_FALSE(c.AutoSizeAlignment);
        EXPECT_EQ(c.Width(), o.Sirka) << c.FieldName().toStdString();
        EXPECT_EQ(c.Visible(), d != 0);
        EXPECT_EQ(grid.horizontalHeader()->isSectionHidden(d), d == 0);
        if (c.Visible()) {
            EXPECT_EQ(grid.horizontalHeader()->sectionSize(d), o.Sirka);
        }
    }
    EXPECT_EQ(grid.Columns()[0].FieldName(), QStringLiteral("JEDIN"));
    // Code columns read left-aligned whatever their type; the rest keep their type's alignment.
    const int forma = grid.GetColumnIndex(QStringLiteral("PRAVNA_FORMA"));
    EXPECT_EQ(grid.Columns()[forma].Alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Alignment is optional; PSC has none set, so it keeps its type's alignment.
    EXPECT_FALSE(grid.Columns()[grid.GetColumnIndex(QStringLiteral("PSC"))].Alignment().has_value());
    // The first row's PRAVNA_FORMA displays as the text "právnická osoba".
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, forma), Qt::DisplayRole).toString(),
              QStringLiteral("právnická osoba"));
}

TEST_F(StlpceGridu, TitulkyMeraVPismeGridu)
{
    NaplnTabulku(data, tab("ADRESAR"), kopia);
    grid.SetDataSource(&kopia);
    QFont velke = grid.font();
    velke.setPixelSize(40);
    grid.setFont(velke);
    NastavStlpce(data, grid, tab("ADRESAR"));
    // A narrow column fits its caption, up to the cap of 160, all designed widths in the grid's font.
    const TVLMColumn& psc = grid.Columns()[grid.GetColumnIndex(QStringLiteral("PSC"))];
    const double mierka = MierkaNavrhu(velke);
    // Width is max(50 scaled, min(caption advance + 12, 160 scaled)); with a scale of 2 and a 150
    // px caption that is max(100, min(162, 320)) = 162.
    EXPECT_EQ(psc.Width(), std::max(int(std::lround(50 * mierka)),
                                    std::min(QFontMetrics(velke).horizontalAdvance(psc.Title().Caption) + 12,
                                             int(std::lround(160 * mierka)))));
    // At a 40 px font the column ends up wider than its designed 50.
    EXPECT_GT(psc.Width(), 50);
}

TEST_F(StlpceGridu, NoveStlpceNahradiaStare)
{
    NaplnTabulku(data, tab("ADRESAR"), kopia);
    grid.SetDataSource(&kopia);
    NastavStlpce(data, grid, tab("ADRESAR"));
    // Refilling the same copy with SPISY and setting columns again replaces the ADRESAR columns;
    // the count matches SPISY's fields.
    NaplnTabulku(data, tab("SPISY"), kopia);
    NastavStlpce(data, grid, tab("SPISY"));
    ASSERT_EQ(grid.Columns().Count(), kopia.FieldCount());
    const int opravneny = grid.GetColumnIndex(QStringLiteral("OPRAVNENY"));
    ASSERT_GE(opravneny, 0);
    // OPRAVNENY's designed width of 200 is scaled for the grid's font, and its value shows its
    // ampersand literally.
    EXPECT_EQ(grid.Columns()[opravneny].Width(), SirkaNavrhu(200, grid.font()));
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, opravneny), Qt::DisplayRole).toString(),
              QStringLiteral("Firma & syn s.r.o."));
}
