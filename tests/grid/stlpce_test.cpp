// Columns of the sorting grid: width alignment, locked columns, default widths, sort texts and the
// lookups by field name.
#include "grid/zamknute_stlpce.h"
#include "grid_pomocky.h"
#include "transfer/chyby.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// Each test gets a shown grid with four columns (JEDIN, PRIEZVISKO, MENO, DATUM). Columns()
// indexes them from 0, while title indexes count from 1.
class Stlpce : public ::testing::Test {
protected:
    void SetUp() override { ukaz(grid, *t); }
    // Widths of the columns; the last two take part in alignment.
    void nastavSirky(std::initializer_list<int> iSirky)
    {
        // Only columns 2 and 3 are flexible, so alignment must leave columns 0 and 1 at their set
        // widths.
        int d = 0;
        for (int w : iSirky) {
            grid.Columns()[d].SetWidth(w);
            grid.Columns()[d].AutoSizeAlignment = d >= 2;
            ++d;
        }
    }
    // Taken from the grid's own style, since the widths below count the vertical scroll bar's
    // space.
    int posuvnik() const { return grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid); }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
};

} // namespace

TEST_F(Stlpce, ZarovnanieSirokKGridu)
{
    struct TPripad {
        int rozdiel;     // grid width minus (columns + scroll bar + 24)
        int tretiStlpec; // width of the third column after alignment
        const char* co;
    };
    const TPripad pripady[] = {
        {0, 100, "exactly filled: nothing changes"},
        {7, 100, "1 spare pixel for 2 columns rounds to 0"},
        {26, 110, "20 spare pixels: 10 each"},
        {-1, 97, "7 missing: 3 each"},
        {-5, 95, "11 missing: 5 each"},
    };
    // Widths are reset on each pass so that cases do not build on each other. Pixels are shared
    // over the two flexible columns with integer division toward zero: 7 missing gives 3 each (100
    // to 97, 80 to 77), and 11 missing gives 5 each.
    for (const TPripad& p : pripady) {
        nastavSirky({50, 60, 100, 80});
        grid.resize(50 + 60 + 100 + 80 + posuvnik() + 24 + p.rozdiel, 300);
        grid.AlignColumnsToGridWidth();
        EXPECT_EQ(grid.Columns()[2].Width(), p.tretiStlpec) << p.co;
        // The fourth column starts 20 narrower than the third and gets the same share.
        EXPECT_EQ(grid.Columns()[3].Width(), p.tretiStlpec - 20) << p.co;
        EXPECT_EQ(grid.Columns()[0].Width(), 50) << p.co;
    }
}

// With no flexible column, the 900-pixel width leaves room to spare, yet no width changes.
TEST_F(Stlpce, ZarovnanieBezPruznychStlpcovNemeniNic)
{
    nastavSirky({50, 60, 100, 80});
    grid.Columns()[2].AutoSizeAlignment = false;
    grid.Columns()[3].AutoSizeAlignment = false;
    grid.resize(900, 300);
    grid.AlignColumnsToGridWidth();
    EXPECT_EQ(grid.Columns()[2].Width(), 100);
}

TEST_F(Stlpce, ZarovnanieZKontextovejPonuky)
{
    nastavSirky({50, 60, 100, 80});
    grid.resize(50 + 60 + 100 + 80 + posuvnik() + 24 + 26, 300);
    // The action is found by its exact text. If none matched, nothing would run and the width
    // would stay 100.
    const auto akcie = grid.ContextMenu()->actions();
    for (QAction* a : akcie)
        if (a->text() == QString::fromUtf8("Zarovnanie šírok stĺpcov gridu")) a->trigger();
    // Same layout as the 26-pixel case above, so the same 10-pixel share.
    EXPECT_EQ(grid.Columns()[2].Width(), 110);
}

TEST_F(Stlpce, ZamknuteStlpceLenAkDvaOstanuPosuvne)
{
    grid.SetLockedCols(2); // four data columns: two locked, two scroll
    // Fixed columns are the indicator plus the locked ones: 1 + 2 = 3.
    EXPECT_EQ(grid.FixedCols(), 3);
    EXPECT_EQ(grid.Columns()[1].Color(), grid.LockedColor());
    EXPECT_FALSE(grid.Columns()[2].Color().has_value());
    // Unlocking returns to the indicator only and takes the locked colour away.
    grid.SetLockedCols(0);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_FALSE(grid.Columns()[1].Color().has_value());

    TDbGridVLM tri;
    ukaz(tri, *t);
    tri.SetColumnVisible(QStringLiteral("DATUM"), false);
    // The collection is rebuilt between BeginUpdate and EndUpdate with three fields only.
    tri.Columns().BeginUpdate();
    tri.Columns().Clear();
    for (const char* pole : {"JEDIN", "PRIEZVISKO", "MENO"})
        tri.Columns().Add().SetFieldName(QString::fromLatin1(pole));
    tri.Columns().EndUpdate();
    tri.SetLockedCols(2); // three data columns: only one would scroll, so nothing changes
    EXPECT_EQ(tri.FixedCols(), 1);
    EXPECT_FALSE(tri.Columns()[0].Color().has_value());
}

TEST_F(Stlpce, PredvolenaSirkaPodlaPolaAleboTitulku)
{
    // 20 widths of '0', plus 4 for 2 pixels on each side of the text.
    const QFontMetrics pismo(grid.font());
    // MENO holds 20 characters.
    EXPECT_EQ(grid.ColumnWidth(2), 20 * pismo.horizontalAdvance(QLatin1Char('0')) + 4);
    // A 60-character title wider than the field makes the column at least as wide as the title.
    grid.Columns()[2].SetTitleCaption(QString(60, QLatin1Char('W')));
    EXPECT_GE(grid.ColumnWidth(2), pismo.horizontalAdvance(QString(60, QLatin1Char('W'))));
    // An explicit width overrides both.
    grid.Columns()[2].SetWidth(33);
    EXPECT_EQ(grid.ColumnWidth(2), 33);
}

TEST_F(Stlpce, TextyTriedenia)
{
    TVLMColumns& c = grid.Columns();
    c[3].Order = TOrderOption::Descending;
    // Order None in the argument falls back to the column's own Descending.
    EXPECT_EQ(grid.GetOrderStringFromColumn(3, TOrderOption::None), QStringLiteral("DATUM DESC"));
    c[1].OrderBy = QStringLiteral(" PRIEZVISKO,MENO ");
    // OrderBy is split at commas and trimmed; each part gets the direction, and the parts are
    // joined with a comma and a space.
    EXPECT_EQ(grid.GetOrderStringFromColumn(1, TOrderOption::Ascending), QStringLiteral("PRIEZVISKO ASC, MENO ASC"));
    c[1].CollateBy = TCollateOption::coPXW_CSY;
    c[1].NullsPosition = TNullsPosition::npNullsLast;
    // With no direction from either the argument or the column, each part keeps the blank where
    // the direction would stand. COLLATE and NULLS LAST follow only the last part.
    EXPECT_EQ(grid.GetOrderStringFromColumn(1, TOrderOption::None),
              QStringLiteral("PRIEZVISKO , MENO COLLATE PXW_CSY NULLS LAST "));
    c[2].OrderBy = QStringLiteral("UPPER(MENO),JEDIN"); // a call keeps its commas
    c[2].CollateBy = TCollateOption::coWin1250;
    EXPECT_EQ(grid.GetOrderStringFromColumn(2, TOrderOption::Ascending),
              QStringLiteral("UPPER(MENO),JEDIN COLLATE WIN1250 ASC"));
    // Index 4 is past the last column (0 to 3).
    EXPECT_THROW(grid.GetOrderStringFromColumn(4, TOrderOption::None), ERangeError);
}

TEST_F(Stlpce, TextTriedeniaViacerychStlpcov)
{
    TVLMColumns& c = grid.Columns();
    c[1].OrderBy = QStringLiteral("PRIEZVISKO");
    grid.SetActiveTitleIndex(3);
    // Three columns, starting at the active one (MENO) and then the rest from the front. Here the
    // parts are joined with a bare comma.
    EXPECT_EQ(grid.GetOrderStringFromColumns(TOrderOption::Descending, 3),
              QStringLiteral("MENO DESC,JEDIN DESC,PRIEZVISKO DESC"));
    // Without a direction, no trailing blank is left.
    EXPECT_EQ(grid.GetOrderStringFromColumns(TOrderOption::None, 1), QStringLiteral("MENO"));
}

TEST_F(Stlpce, StlpecBezPolaAPoradiaOznami)
{
    TZachyteneOznamy oznamy;
    grid.Columns()[0].SetFieldName(QString());
    grid.Columns()[0].SetTitleCaption(QStringLiteral("Kľúč"));
    // With neither a field name nor OrderBy, only the direction remains, and a message names the
    // column by its title.
    EXPECT_EQ(grid.GetOrderStringFromColumn(0, TOrderOption::Ascending), QStringLiteral(" ASC"));
    EXPECT_EQ(oznamy.Texty, QStringList{QString::fromUtf8("Nastavte vlastnosť \"OrderBy\" pre stĺpec Kľúč")});
}

TEST_F(Stlpce, HladanieStlpcovPodlaMenaPola)
{
    // The lookup ignores case but not blanks, and returns the collection index counted from 0.
    EXPECT_EQ(grid.GetColumnIndex(QStringLiteral("meno")), 2);
    EXPECT_EQ(grid.GetColumnIndex(QStringLiteral(" MENO")), -1);
    EXPECT_EQ(grid.GetColumnIndex(QStringLiteral("XYZ")), -1);
    // Unlike GetColumnIndex, SetColumnVisible and ChangeTitleCaption trim the name; hiding the
    // column also hides its header section.
    grid.SetColumnVisible(QStringLiteral(" meno "), false);
    EXPECT_FALSE(grid.Columns()[2].Visible());
    EXPECT_TRUE(grid.horizontalHeader()->isSectionHidden(2));
    TZachyteneOznamy oznamy;
    grid.ChangeTitleCaption(QStringLiteral("datum "), QStringLiteral("Dátum"));
    EXPECT_EQ(grid.Columns()[3].Title().Caption, QString::fromUtf8("Dátum"));
    EXPECT_TRUE(oznamy.Texty.isEmpty());
    grid.ChangeTitleCaption(QStringLiteral("ULICA"), QStringLiteral("Ulica"));
    // An unknown name changes nothing and reports in exactly this text.
    EXPECT_EQ(oznamy.Texty, QStringList{QStringLiteral("Column \"ULICA\" not found. Unable to change Title.Caption.")});
}

TEST_F(Stlpce, ZamknuteStlpceOstavajuPriPosuneDoStrany)
{
    // Four 250-pixel columns overflow the viewport, so the grid scrolls sideways.
    for (int d = 0; d < 4; ++d) grid.Columns()[d].SetWidth(250);
    grid.SetLockedCols(2);
    QApplication::processEvents();
    // The locked columns are drawn by a child view laid over the grid.
    auto* zamknute = grid.findChild<TZamknuteStlpce*>();
    ASSERT_NE(zamknute, nullptr);
    EXPECT_TRUE(zamknute->isVisible());
    // Two locked columns of 250 each, clipped to the viewport.
    EXPECT_EQ(zamknute->width(), std::min(500, grid.viewport()->width()));
    EXPECT_FALSE(zamknute->horizontalHeader()->isSectionHidden(1));
    EXPECT_TRUE(zamknute->horizontalHeader()->isSectionHidden(2));
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    // Scrolling the grid to its end leaves the overlay unscrolled and in place at the viewport's
    // left.
    EXPECT_EQ(zamknute->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(zamknute->x(), grid.viewport()->x());
    // A click on a locked cell moves the table like any other.
    const QRect r = zamknute->visualRect(grid.Model().index(2, 1));
    stlac(zamknute->viewport(), r.center());
    // Model row 2 is record 3, since RecNo counts from 1.
    EXPECT_EQ(t->RecNo(), 3);
    grid.SetLockedCols(0);
    EXPECT_FALSE(zamknute->isVisible());
}

TEST_F(Stlpce, RiadkyVysokePodlaPismaGridu)
{
    QFont f = grid.font();
    f.setPixelSize(30);
    grid.setFont(f);
    // Rows follow the grid's font: its height plus 4, both as the default and for an existing row.
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), QFontMetrics(f).height() + 4);
    EXPECT_EQ(grid.rowHeight(1), QFontMetrics(f).height() + 4);
}

TEST_F(Stlpce, TucnyAktivnyStlpec)
{
    grid.SetActiveTitleIndex(2);
    grid.SetActiveColumnBold(true);
    // Active title 2 is collection column 1, and only that column gets a font.
    ASSERT_TRUE(grid.Columns()[1].Font().has_value());
    EXPECT_TRUE(grid.Columns()[1].Font()->bold());
    EXPECT_FALSE(grid.Columns()[2].Font().has_value());
    grid.SetActiveColumnBold(false);
    // Turning bold off keeps the font but drops the bold.
    EXPECT_FALSE(grid.Columns()[1].Font()->bold());
}

TEST(ZarovnanieSkrytehoGridu, ZarovnaAzKedSaUkaze)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    g.SetDataSource(t.get());
    g.resize(100, 30); // a child before its layout
    for (int d = 0; d < 4; ++d) g.Columns()[d].SetWidth(100);
    // While hidden, the grid does not align yet: the width stays as set.
    EXPECT_EQ(g.Columns()[3].Width(), 100);
    const int posuvnik = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g);
    // Four 100-pixel columns, the scroll bar and 30 pixels, plus the 40 spare pixels that the
    // expectation below divides over the four columns.
    g.resize(400 + posuvnik + 30 + 40, 300);
    g.show();
    EXPECT_EQ(g.Columns()[3].Width(), 110); // 40 spare pixels over four columns
    EXPECT_EQ(g.Columns()[0].Width(), 110);
}
