// The column order in the user's settings: the stored keys and values, the round trip, the restore on
// first show, a stored name that no longer exists, and discarding after a Yes.
#include "grid_pomocky.h"

#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

QStringList polia(const TDbGridVLM& g)
{
    QStringList r;
    for (int i = 0; i < g.Columns().Count(); ++i) r << g.Columns()[i].FieldName();
    return r;
}

// A question box that answers as told and remembers what it was asked.
class TOdpovede {
public:
    explicit TOdpovede(bool iAno)
        : FPredosla(NastavZobrazenieOtazky([this, iAno](QWidget*, const QString& t) {
              Otazky << t;
              return iAno;
          }))
    {}
    ~TOdpovede() { NastavZobrazenieOtazky(FPredosla); }
    QStringList Otazky;

private:
    TZobrazenieOtazky FPredosla;
};

// A window with one grid over its own table; settings are emptied first.
class Rozlozenie : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Kalden")).clear();
        okno.setObjectName(QStringLiteral("frmTest"));
        grid = new TDbGridVLM(&okno);
        grid->setObjectName(QStringLiteral("grOsoby"));
        grid->SetDataSource(t.get());
    }
    void TearDown() override { grid->SetDataSource(nullptr); }
    TZachyteneOznamy oznamy; // moving a column re-displays the grid, which has no owner to sort it
    std::unique_ptr<TMemTable> t = styriOsoby();
    QWidget okno;
    TDbGridVLM* grid = nullptr;
};

} // namespace

TEST_F(Rozlozenie, UlozeneHodnotyAKluce)
{
    grid->ColumnMoved(4, 1);
    grid->SaveColumnsPosition();
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
    EXPECT_EQ(s.childGroups(), QStringList{QStringLiteral("frmTest")});
    s.beginGroup(QStringLiteral("frmTest"));
    EXPECT_EQ(s.childKeys().size(), 4);
    const char* ocakavane[][2] = {{"grOsoby.Column[0].FieldName", "DATUM"},
                                  {"grOsoby.Column[1].FieldName", "JEDIN"},
                                  {"grOsoby.Column[2].FieldName", "PRIEZVISKO"},
                                  {"grOsoby.Column[3].FieldName", "MENO"}};
    for (const auto& [kluc, hodnota] : ocakavane)
        EXPECT_EQ(s.value(QLatin1String(kluc)).toString(), QLatin1String(hodnota)) << kluc;
}

TEST_F(Rozlozenie, ObnovaPoPresunePriPrvomUkazani)
{
    grid->ColumnMoved(4, 1);
    grid->ColumnMoved(3, 2);
    grid->SaveColumnsPosition();
    const QStringList ulozene = polia(*grid);
    EXPECT_EQ(ulozene, (QStringList{"DATUM", "PRIEZVISKO", "JEDIN", "MENO"}));
    grid->ColumnMoved(1, 4);
    grid->LoadColumnsPosition();
    EXPECT_EQ(polia(*grid), ulozene);

    // Another grid of the same name in a window of the same name starts in the saved order once shown.
    QWidget dalsie;
    dalsie.setObjectName(QStringLiteral("frmTest"));
    auto tab = styriOsoby();
    auto* g = new TDbGridVLM(&dalsie);
    g->setObjectName(QStringLiteral("grOsoby"));
    g->SetDataSource(tab.get());
    EXPECT_EQ(polia(*g), (QStringList{"JEDIN", "PRIEZVISKO", "MENO", "DATUM"}));
    dalsie.show();
    QApplication::processEvents();
    EXPECT_EQ(polia(*g), ulozene);
    // Only the first show restores: an order changed afterwards stays.
    g->ColumnMoved(1, 2);
    dalsie.hide();
    dalsie.show();
    EXPECT_EQ(polia(*g), (QStringList{"PRIEZVISKO", "DATUM", "JEDIN", "MENO"}));
    g->SetDataSource(nullptr);
}

TEST_F(Rozlozenie, OddeleneOknaAGridy)
{
    // Two grids in one window keep separate value names; the same grid name in two windows separate groups.
    auto* druhy = new TDbGridVLM(&okno);
    druhy->setObjectName(QStringLiteral("grDruhy"));
    auto tab = styriOsoby();
    druhy->SetDataSource(tab.get());
    QWidget ine;
    ine.setObjectName(QStringLiteral("frmIne"));
    auto tab2 = styriOsoby();
    auto* treti = new TDbGridVLM(&ine);
    treti->setObjectName(QStringLiteral("grOsoby"));
    treti->SetDataSource(tab2.get());

    grid->ColumnMoved(2, 1);
    druhy->ColumnMoved(3, 1);
    treti->ColumnMoved(4, 1);
    for (TDbGridVLM* g : {grid, druhy, treti}) g->SaveColumnsPosition();
    const QStringList a = polia(*grid), b = polia(*druhy), c = polia(*treti);
    for (TDbGridVLM* g : {grid, druhy, treti}) g->ColumnMoved(1, 4);
    for (TDbGridVLM* g : {grid, druhy, treti}) g->LoadColumnsPosition();
    EXPECT_EQ(polia(*grid), a);
    EXPECT_EQ(polia(*druhy), b);
    EXPECT_EQ(polia(*treti), c);
    EXPECT_EQ(a[0], QStringLiteral("PRIEZVISKO"));
    EXPECT_EQ(b[0], QStringLiteral("MENO"));
    EXPECT_EQ(c[0], QStringLiteral("DATUM"));
    druhy->SetDataSource(nullptr);
    treti->SetDataSource(nullptr);
}

TEST_F(Rozlozenie, ObnovaSaZastaviNaNeznamomPoli)
{
    struct TPripad {
        std::vector<const char*> ulozene;
        QStringList po;
        const char* co;
    };
    const TPripad pripady[] = {
        {{"MENO", "STARE", "JEDIN"}, {"MENO", "JEDIN", "PRIEZVISKO", "DATUM"}, "moves before the unknown name stay"},
        {{"STARE", "MENO"}, {"JEDIN", "PRIEZVISKO", "MENO", "DATUM"}, "an unknown first name moves nothing"},
        {{"datum", "meno"}, {"DATUM", "MENO", "JEDIN", "PRIEZVISKO"}, "names match without regard to case"},
        {{"", "MENO"}, {"JEDIN", "PRIEZVISKO", "MENO", "DATUM"}, "an empty name stops at once"},
        {{}, {"JEDIN", "PRIEZVISKO", "MENO", "DATUM"}, "nothing stored"},
    };
    for (const TPripad& p : pripady) {
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
        s.clear();
        for (std::size_t i = 0; i < p.ulozene.size(); ++i)
            s.setValue(QStringLiteral("frmTest/grOsoby.Column[%1].FieldName").arg(i), QString::fromUtf8(p.ulozene[i]));
        s.sync();
        auto tab = styriOsoby();
        TDbGridVLM* g = new TDbGridVLM(&okno);
        g->setObjectName(QStringLiteral("grOsoby"));
        g->SetDataSource(tab.get());
        g->LoadColumnsPosition();
        EXPECT_EQ(polia(*g), p.po) << p.co;
        delete g;
    }
}

// A column without a field is never pulled to the front by a discarded (empty) value.
TEST_F(Rozlozenie, VymazanieSaPytaAStlpecBezPolaOstava)
{
    grid->Columns().Add();
    grid->ColumnMoved(3, 1);
    grid->SaveColumnsPosition();
    const QString otazka = QString::fromUtf8(
        "Chcete vymazať uložené pozície stĺpcov a pri opätovnom otvorení okna sa obnovili pôvodné pozície?");
    {
        TOdpovede nie(false);
        grid->DeleteColumnsPosition();
        EXPECT_EQ(nie.Otazky, QStringList{otazka});
    }
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
    EXPECT_EQ(s.value(QStringLiteral("frmTest/grOsoby.Column[0].FieldName")).toString(), QStringLiteral("MENO"));
    {
        TOdpovede ano(true);
        grid->DeleteColumnsPosition();
        EXPECT_EQ(ano.Otazky, QStringList{otazka});
    }
    s.sync();
    for (int i = 0; i < 5; ++i) {
        const QString kluc = QStringLiteral("frmTest/grOsoby.Column[%1].FieldName").arg(i);
        EXPECT_TRUE(s.contains(kluc)) << i;
        EXPECT_EQ(s.value(kluc).toString(), QString()) << i;
    }
    const QStringList predtym = polia(*grid);
    grid->ColumnMoved(2, 3);
    const QStringList poPresune = polia(*grid);
    grid->LoadColumnsPosition();
    EXPECT_EQ(polia(*grid), poPresune);
    EXPECT_NE(poPresune, predtym);
}
