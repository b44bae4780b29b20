// Title clicks: the active column, the order each further click steps through, the owner's re-display,
// the sort marks, and presses near a column border that resize instead of clicking.
#include "grid_pomocky.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// Each test gets the shown four-column grid, and every OnDisplayGrid call is counted in
// zobrazenia.
class Titulky : public ::testing::Test {
protected:
    void SetUp() override
    {
        ukaz(grid, *t);
        grid.OnDisplayGrid = [this] { ++zobrazenia; };
    }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
    int zobrazenia = 0;
};

// A grid that lets the tests ask about border presses.
class THranice : public TDbGridVLM {
public:
    using TDbGridVLM::IsOnColumnBorder;
};

// A solid 6-by-6 pixmap, so any pixel sampled inside a drawn mark has exactly colour c.
QPixmap farebnyZnak(const QColor& c)
{
    QPixmap p(6, 6);
    p.fill(c);
    return p;
}

// The colour in the middle of where the title of data column d draws its sort mark.
QColor farbaZnaku(TDbGridVLM& g, int d)
{
    QHeaderView* h = g.horizontalHeader();
    // Grabs the header as it is painted now.
    const QImage obr = h->viewport()->grab().toImage();
    const int vpravo = h->sectionViewportPosition(d) + h->sectionSize(d);
    // 5 pixels left of the section's right edge, at half height: the middle of a 6-pixel mark that
    // ends 2 pixels inside the edge.
    return obr.pixelColor(vpravo - 2 - 3, h->height() / 2);
}

} // namespace

TEST_F(Titulky, KazdyDalsiKlikPosuvaPoradieAZnak)
{
    const QPixmap vzostupne = farebnyZnak(Qt::red);
    const QPixmap zostupne = farebnyZnak(Qt::blue);
    // The global mark pixmaps point at locals here. They are reset to null at the end, before the
    // locals go away.
    SortAscendingBitmap = &vzostupne;
    SortDescendingBitmap = &zostupne;
    struct TKrok {
        int aktivny;
        TOrderOption poradie;
        QColor znak;
    };
    // The first click only activates the column; then ascending, descending, none.
    const TKrok kroky[] = {{2, TOrderOption::None, farby::clBtnFace},
                           {2, TOrderOption::Ascending, Qt::red},
                           {2, TOrderOption::Descending, Qt::blue},
                           {2, TOrderOption::None, farby::clBtnFace}};
    // krok counts clicks. Each click, including the first one that only activates, calls
    // OnDisplayGrid once.
    int krok = 0;
    for (const TKrok& k : kroky) {
        klikTitulok(grid, 1);
        ++krok;
        EXPECT_EQ(grid.ActiveTitleIndex(), k.aktivny) << krok;
        EXPECT_EQ(grid.Columns()[1].Order, k.poradie) << krok;
        EXPECT_EQ(zobrazenia, krok);
        // The active title is painted in the active colour: the mark stands out against it.
        grid.SetActiveTitleColor(farby::clBtnFace);
        // Where no mark is drawn, the sample shows the title background, clBtnFace.
        EXPECT_EQ(farbaZnaku(grid, 1), k.znak) << krok;
    }
    // The other column keeps its order.
    EXPECT_EQ(grid.Columns()[0].Order, TOrderOption::None);
    SortAscendingBitmap = nullptr;
    SortDescendingBitmap = nullptr;
}

TEST_F(Titulky, NovyStlpecPonechaPoradiePredoslehoAjSvoje)
{
    klikTitulok(grid, 1);
    klikTitulok(grid, 1);
    klikTitulok(grid, 2);
    // Title index 3 is collection column 2 (MENO). Column 1 keeps the Ascending it had, and the
    // new column starts without an order.
    EXPECT_EQ(grid.ActiveTitleIndex(), 3);
    EXPECT_EQ(grid.Columns()[1].Order, TOrderOption::Ascending);
    EXPECT_EQ(grid.Columns()[2].Order, TOrderOption::None);
    EXPECT_EQ(grid.ActiveFieldName(), QStringLiteral("MENO"));
}

TEST_F(Titulky, PravyKlikNemeniNic)
{
    klikTitulok(grid, 1);
    // Right-button clicks neither activate, order nor re-display: only the first left click
    // counts.
    klikTitulok(grid, 2, Qt::RightButton);
    klikTitulok(grid, 1, Qt::RightButton);
    EXPECT_EQ(grid.ActiveTitleIndex(), 2);
    EXPECT_EQ(grid.Columns()[1].Order, TOrderOption::None);
    EXPECT_EQ(zobrazenia, 1);
}

TEST_F(Titulky, BezClickTitleEnabledLenZnovaZobrazi)
{
    grid.ClickTitleEnabled = false;
    grid.OnDisplayGrid = nullptr;
    TZachyteneOznamy oznamy;
    klikTitulok(grid, 2);
    // Nothing is activated, and no missing-handler message is raised even though OnDisplayGrid is
    // empty.
    EXPECT_EQ(grid.ActiveTitleIndex(), 0);
    EXPECT_EQ(grid.Columns()[2].Order, TOrderOption::None);
    EXPECT_TRUE(oznamy.Texty.isEmpty());
}

TEST_F(Titulky, BezOnDisplayGridOznam)
{
    grid.OnDisplayGrid = nullptr;
    TZachyteneOznamy oznamy;
    klikTitulok(grid, 2);
    EXPECT_EQ(oznamy.Texty, QStringList{QStringLiteral("Missing OnDisplay event code.")});
    // The click still activates title 3 despite the message.
    EXPECT_EQ(grid.ActiveTitleIndex(), 3);
}

TEST_F(Titulky, OnChangeTitleMozePresmerovatAleboPotlacit)
{
    QStringList kliky;
    grid.OnClickTitle = [&](const QString& pole, int index) { kliky << pole + QString::number(index); };
    // OnChangeTitle receives the target title index by reference and may change it.
    grid.OnChangeTitle = [](int& ciel) { ciel = 4; };
    klikTitulok(grid, 1);
    EXPECT_EQ(grid.ActiveTitleIndex(), 4);
    // OnClickTitle gets the field of the redirected target and its collection index counted from 0
    // (3), while the title index is 4.
    EXPECT_EQ(kliky, QStringList{QStringLiteral("DATUM3")});
    // Sent back to the active column, the click changes nothing and tells nothing, yet re-displays.
    grid.OnChangeTitle = [&](int& ciel) { ciel = grid.ActiveTitleIndex(); };
    klikTitulok(grid, 0);
    EXPECT_EQ(grid.ActiveTitleIndex(), 4);
    EXPECT_EQ(kliky.size(), 1);
    EXPECT_EQ(zobrazenia, 2);
}

TEST_F(Titulky, AktivnyStlpecZaKolekciouCitaPrvy)
{
    // An index past the columns falls back to title 1, whose column takes the active title colour.
    grid.SetActiveTitleIndex(9);
    EXPECT_EQ(grid.ActiveTitleIndex(), 1);
    EXPECT_EQ(grid.ActiveFieldName(), QStringLiteral("JEDIN"));
    EXPECT_EQ(grid.Columns()[0].Title().Color, grid.ActiveTitleColor());
}

TEST_F(Titulky, CtrlSipkyPosuvajuAktivnyStlpecBezUdalostiKliku)
{
    int kliky = 0;
    grid.OnClickTitle = [&](const QString&, int) { ++kliky; };
    grid.SetActiveTitleIndex(4);
    // Ctrl with an arrow steps the active title without calling OnClickTitle. At the last title,
    // Ctrl+Right does nothing and does not re-display.
    kluc(&grid, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(grid.ActiveTitleIndex(), 4); // already the last column
    EXPECT_EQ(zobrazenia, 0);
    kluc(&grid, Qt::Key_Left, Qt::ControlModifier);
    kluc(&grid, Qt::Key_Left, Qt::ControlModifier);
    // Two steps left from 4 reach 2, with one re-display each.
    EXPECT_EQ(grid.ActiveTitleIndex(), 2);
    EXPECT_EQ(zobrazenia, 2);
    EXPECT_EQ(kliky, 0);
    // The active colour moves with the title and is cleared from the title it left.
    EXPECT_EQ(grid.Columns()[1].Title().Color, grid.ActiveTitleColor());
    EXPECT_FALSE(grid.Columns()[3].Title().Color.has_value());
}

TEST_F(Titulky, CtrlShiftSipkaPresuvaAktivnyStlpec)
{
    grid.SetActiveTitleIndex(2);
    // Ctrl+Shift+Right swaps the active column with the next one: PRIEZVISKO goes from collection
    // index 1 to 2, the active title follows it to 3, and the model's data follows the collection.
    kluc(&grid, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid.Columns()[2].FieldName(), QStringLiteral("PRIEZVISKO"));
    EXPECT_EQ(grid.ActiveTitleIndex(), 3);
    EXPECT_EQ(grid.ActiveFieldName(), QStringLiteral("PRIEZVISKO"));
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, 2), Qt::DisplayRole).toString(), QString::fromUtf8("Novák"));
    // The first column cannot go further left.
    grid.SetActiveTitleIndex(1);
    kluc(&grid, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid.Columns()[0].FieldName(), QStringLiteral("JEDIN"));
}

TEST(HraniceStlpca, ZonaOkoloPravehoOkraja)
{
    auto t = styriOsoby();
    THranice g;
    ukaz(g, *t);
    QHeaderView* h = g.horizontalHeader();
    g.Columns()[1].SetWidth(100);
    const int okraj = h->sectionViewportPosition(1) + h->sectionSize(1);
    struct TPripad {
        int posun;
        bool naHranici;
    };
    // With a one-pixel grid line the zone reaches 3 pixels left and 4 right of the edge.
    const TPripad pripady[] = {{-5, false}, {-4, false}, {-3, true}, {0, true}, {4, true}, {5, false}};
    for (const TPripad& p : pripady) EXPECT_EQ(g.IsOnColumnBorder(okraj + p.posun), p.naHranici) << p.posun;
    // The viewport's last pixel also counts as a border.
    EXPECT_TRUE(g.IsOnColumnBorder(h->viewport()->width() - 1));
}

TEST(HraniceStlpca, StlacenieNaHraniciNeklikaNaTitulok)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    // An empty handler keeps a click from raising the missing-handler message.
    g.OnDisplayGrid = [] {};
    QHeaderView* h = g.horizontalHeader();
    g.Columns()[1].SetWidth(100);
    const int okraj = h->sectionViewportPosition(1) + h->sectionSize(1);
    // 3 pixels left of the edge is inside the border zone, so there is no title click.
    stlac(h->viewport(), QPoint(okraj - 3, 5));
    EXPECT_EQ(g.ActiveTitleIndex(), 0);
    // 4 pixels left is outside the zone, so title 2 (PRIEZVISKO) becomes active.
    stlac(h->viewport(), QPoint(okraj - 4, 5));
    EXPECT_EQ(g.ActiveTitleIndex(), 2);
}

TEST_F(Titulky, PretiahnutyTitulokPresuvaStlpec)
{
    grid.SetActiveTitleIndex(2);
    QHeaderView* h = grid.horizontalHeader();
    // A header drag moves section 1 to visual position 3. The grid moves the collection column
    // instead and keeps the view's order equal to the collection's.
    h->moveSection(1, 3);
    QStringList polia;
    for (int d = 0; d < grid.Columns().Count(); ++d) polia << grid.Columns()[d].FieldName();
    EXPECT_EQ(polia, (QStringList{"JEDIN", "MENO", "DATUM", "PRIEZVISKO"}));
    EXPECT_EQ(h->visualIndex(3), 3); // the view's order stays the collection's
    // The active title follows PRIEZVISKO from 2 to 4, with a single re-display.
    EXPECT_EQ(grid.ActiveTitleIndex(), 4);
    EXPECT_EQ(grid.ActiveFieldName(), QStringLiteral("PRIEZVISKO"));
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, 3), Qt::DisplayRole).toString(), QString::fromUtf8("Novák"));
    EXPECT_EQ(zobrazenia, 1);
    // Another column moved across the active one leaves the active index where it was.
    h->moveSection(0, 3);
    EXPECT_EQ(grid.ActiveTitleIndex(), 4);
    // The active title now belongs to JEDIN, which landed at that position, and the active colour
    // sits there.
    EXPECT_EQ(grid.Columns()[3].FieldName(), QStringLiteral("JEDIN"));
    EXPECT_EQ(grid.Columns()[3].Title().Color, grid.ActiveTitleColor());
    EXPECT_FALSE(grid.Columns()[2].Title().Color.has_value());
}
