// Searching: the three boxes that stop a search, the owner's search of a FindExternal column, and V
// as its key.
#include "grid_pomocky.h"

#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

class Hladanie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ukaz(grid, *t);
        grid.OnDisplayGrid = [] {};
        grid.OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { klavesyVlastnika << key; };
    }
    std::unique_ptr<TMemTable> t = styriOsoby();
    TDbGridVLM grid;
    QList<int> klavesyVlastnika;
};

} // namespace

TEST_F(Hladanie, PodmienkyHladania)
{
    TZachyteneOznamy oznamy;
    grid.Find();
    grid.SetActiveTitleIndex(2);
    grid.hide();
    grid.Find();
    grid.show();
    grid.setEnabled(false);
    grid.Find();
    grid.setEnabled(true);
    t->SetFilter([](int) { return false; });
    grid.Find();
    EXPECT_EQ(oznamy.Texty,
              (QStringList{QString::fromUtf8("Nie je zvolený žiadny stĺpec, nie je možné vyhľadávať."),
                           QString::fromUtf8("Grid nie je viditeľný, vyhľadávanie sa neprevedie."),
                           QString::fromUtf8("Grid nie je viditeľný, vyhľadávanie sa neprevedie."),
                           QString::fromUtf8("Nie sú zobrazené žiadne údaje, nie je v čom vyhľadávať.")}));
}

// The search field is FindByField when set; a field the find window cannot search, or none, is named
// "Unknown type" and opens no window.
TEST_F(Hladanie, NeznamyTypPolaNeotvoriOkno)
{
    TZachyteneOznamy oznamy;
    grid.SetActiveTitleIndex(2);
    grid.Columns()[1].FindByField = QStringLiteral("NEEXISTUJE");
    grid.Find();
    t->Close();
    t->AddField(QStringLiteral("SUMA"), TFieldType::ftFloat);
    t->Open();
    t->Append();
    t->Post();
    grid.Columns()[1].FindByField = QStringLiteral("SUMA");
    grid.Find();
    EXPECT_EQ(oznamy.Texty, (QStringList{QStringLiteral("Unknown type"), QStringLiteral("Unknown type")}));
}

TEST_F(Hladanie, VBezObsluhyFindExternalNerobiNicAleKlavesuZje)
{
    TZachyteneOznamy oznamy;
    grid.SetActiveTitleIndex(2);
    grid.Columns()[1].FindExternal = true;
    EXPECT_TRUE(kluc(&grid, Qt::Key_V));
    EXPECT_TRUE(oznamy.Texty.isEmpty());
    EXPECT_TRUE(klavesyVlastnika.isEmpty());
    // Other keys reach the owner.
    kluc(&grid, Qt::Key_B);
    EXPECT_EQ(klavesyVlastnika, QList<int>{Qt::Key_B});
}

TEST_F(Hladanie, VSObsluhouZafarbiBunkuPocasHladania)
{
    grid.SetActiveTitleIndex(2);
    grid.Columns()[1].FindExternal = true;
    std::vector<bool> pocas;
    grid.OnFindExternal = [&] { pocas.push_back(grid.ColorSelectedRow); };
    kluc(&grid, Qt::Key_V);
    grid.Find();
    EXPECT_EQ(pocas, (std::vector<bool>{true, true}));
    EXPECT_FALSE(grid.ColorSelectedRow);
}

TEST_F(Hladanie, VBezAktivnehoStlpcaHlada)
{
    TZachyteneOznamy oznamy;
    kluc(&grid, Qt::Key_V);
    EXPECT_EQ(oznamy.Texty, QStringList{QString::fromUtf8("Nie je zvolený žiadny stĺpec, nie je možné vyhľadávať.")});
    // Without a current record V is an ordinary key.
    t->SetFilter([](int) { return false; });
    kluc(&grid, Qt::Key_V);
    EXPECT_EQ(oznamy.Texty.size(), 1);
    EXPECT_EQ(klavesyVlastnika, QList<int>{Qt::Key_V});
}
