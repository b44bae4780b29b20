// The list window: its rows and columns, the detail of a listed record, files, sorting by the main
// window's rule, its filter and keys, and its messages on an empty list.
#include "ui/okno_zoznamu.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "pomocky/straz_lokality.h"
#include "ui/okno_zaznamu.h"
#include "ui/vyber_suboru.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

using namespace maly_prenos;

namespace {

class OknoZoznamu : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The transfer is written once per test into the temporary folder, so each test starts
        // from the same records and nothing it saves outlasts it.
        okna_prenos::Zapis(dir, data);
    }
    void TearDown() override { ZrusVyberSuboru(); }

    // Sets the seam before opening, so iPri runs while the list window is shown; every list opened
    // here is titled "Zoznam", which the tests check.
    void otvor(const char* iTab, const char* iPole, qint64 iHodnota, const std::function<void(TfrmViewerZoznam&)>& iPri)
    {
        // The lambda holds iPri by reference, so it must fire within this call, which it does
        // because ZobrazZoznam is called before otvor returns.
        seamy.PriOkne = [&](QDialog& d) {
            auto* okno = qobject_cast<TfrmViewerZoznam*>(&d);
            // A failed ASSERT here leaves only the lambda, so iPri is skipped but the test goes
            // on.
            ASSERT_TRUE(okno);
            iPri(*okno);
        };
        ZobrazZoznam(nullptr, data, tab(iTab), QLatin1String(iPole), iHodnota, QStringLiteral("Zoznam"));
    }
    static QAction* akcia(const QWidget& o, const char* meno)
    {
        return o.findChild<QAction*>(QString::fromLatin1(meno));
    }
    // Reads through RowAt, so the order and filter in force show in the result: after the filter
    // "prazdny" it returns only the one subject.
    static QStringList predmety(TMemTable& t)
    {
        QStringList p;
        for (int i = 0; i < t.RecordCount(); ++i) p << t.FieldByName(u"PREDMET").AsStringAt(t.RowAt(i));
        return p;
    }

    QTemporaryDir dir;
    TViewerData data;
    okna::TSeamy seamy;
};

// The documents of case 100: Enter, a double click and the button open the current one's detail;
// the button opens its file; title clicks sort as in the main window; the filter works on the list.
TEST_F(OknoZoznamu, DetailSuborZoradenieAFilter)
{
    otvor("DOKUMENTY", "SPIS", 100, [&](TfrmViewerZoznam& o) {
        EXPECT_EQ(o.objectName(), QStringLiteral("frmViewerZoznam"));
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Zoznam"));
        TDbGridVLM& g = o.Grid();
        TMemTable& t = *g.DataSource();
        ASSERT_EQ(t.RecordCount(), 4);
        EXPECT_EQ(predmety(t), (QStringList{QStringLiteral("Upovedomenie"), QStringLiteral("Poznámka"),
                                            QStringLiteral("Prázdny"), QString()}));
        std::vector<qint64> detaily;
        // Replacing the seam makes each detail window opened from the list record its Jedin
        // instead of running the list's callback.
        seamy.PriOkne = [&](QDialog& d) { detaily.push_back(qobject_cast<TfrmViewerZaznam*>(&d)->Jedin()); };
        // SetRecNo counts from 1: rows 2, 3 and 1 hold records 201, 202 and 200, which gives the
        // expected {201, 202, 200}.
        t.SetRecNo(2);
        okna::Klaves(&g, Qt::Key_Return);
        t.SetRecNo(3);
        g.OnDblClick();
        t.SetRecNo(1);
        akcia(o, "btnDetail")->trigger();
        EXPECT_EQ(detaily, (std::vector<qint64>{201, 202, 200}));
        // Row 4, whose subject is empty, is the record whose file goes to the opener.
        t.SetRecNo(4);
        akcia(o, "btnOtvorSubor")->trigger();
        EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 1u);

        const int predmet = g.GetColumnIndex(QStringLiteral("PREDMET"));
        ASSERT_GE(predmet, 0);
        // A title click leaves the column active with its new order and asks the owner to sort.
        g.SetActiveTitleIndex(predmet + 1);
        g.Columns()[predmet].Order = TOrderOption::Ascending;
        g.DisplayGrid();
        EXPECT_EQ(predmety(t), (QStringList{QString(), QStringLiteral("Poznámka"), QStringLiteral("Prázdny"),
                                            QStringLiteral("Upovedomenie")}));
        // Descending puts "Upovedomenie" first again.
        g.Columns()[predmet].Order = TOrderOption::Descending;
        g.DisplayGrid();
        EXPECT_EQ(predmety(t).front(), QStringLiteral("Upovedomenie"));
        // With no order the rows stay as last sorted ("Upovedomenie" still first), but the table
        // reports no sort field (-1).
        g.Columns()[predmet].Order = TOrderOption::None;
        g.DisplayGrid();
        EXPECT_EQ(predmety(t).front(), QStringLiteral("Upovedomenie"));
        EXPECT_EQ(t.SortField(), -1);

        QLineEdit* filter = o.findChild<QLineEdit*>(QStringLiteral("eFilter"));
        // "prazdny" without the accent still finds "Prázdny", leaving 1 of the 4 rows.
        filter->setText(QStringLiteral("prazdny"));
        EXPECT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("lFilterInfo"))->text(), QStringLiteral("zobrazené 1 z 4"));
        // Down in the filter hands focus to the grid.
        okna::Klaves(filter, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), &g);
        // The first Esc only empties the filter, bringing back all 4 rows; the window closes on
        // the grid's Esc.
        okna::Klaves(filter, Qt::Key_Escape);
        EXPECT_EQ(t.RecordCount(), 4);
        EXPECT_TRUE(o.isVisible());
        okna::Klaves(&g, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
    EXPECT_TRUE(seamy.Spravy.empty());
}

TEST_F(OknoZoznamu, PrazdnyZoznamAZaznamBezSuboru)
{
    // No SMS refers to 12345, so the list is empty: the detail button opens nothing and says
    // nothing, while the file button gives the first message.
    otvor("SMS", "ADRESAR", 12345, [&](TfrmViewerZoznam& o) {
        EXPECT_EQ(o.Grid().DataSource()->RecordCount(), 0);
        akcia(o, "btnDetail")->trigger();
        akcia(o, "btnOtvorSubor")->trigger();
    });
    otvor("SMS", "ADRESAR", 10, [&](TfrmViewerZoznam& o) {
        ASSERT_EQ(o.Grid().DataSource()->RecordCount(), 1);
        akcia(o, "btnOtvorSubor")->trigger();
    });
    // Two list windows and no detail window: the detail button on the empty list added none.
    EXPECT_EQ(seamy.PocetOkien, 2);
    EXPECT_EQ(seamy.TextySprav(), (QStringList{QStringLiteral("Záznam nemá uložený žiadny súbor."),
                                               QStringLiteral("Záznam nemá uložený žiadny súbor.")}));
}

// "Tlač" prints the list as shown under the window's title; an empty list and a failing report are told.
TEST_F(OknoZoznamu, TlacZoznamu)
{
    otvor("DOKUMENTY", "SPIS", 100, [&](TfrmViewerZoznam& o) {
        // The filter limits what is printed, so the report holds "Prázdny" but not "Upovedomenie".
        o.findChild<QLineEdit*>(QStringLiteral("eFilter"))->setText(QStringLiteral("prazdny"));
        akcia(o, "btnTlac")->trigger();
        ASSERT_EQ(seamy.Zostavy.size(), 1u);
        const QStringList texty = seamy.TextyZostavy(0);
        EXPECT_TRUE(texty.contains(QStringLiteral("Zoznam")));
        EXPECT_TRUE(texty.contains(QStringLiteral("Prázdny")));
        EXPECT_FALSE(texty.contains(QStringLiteral("Upovedomenie"))); // the filter hides it
        // From here printing fails; its text becomes the first message and the window stays open.
        seamy.ChybaTlace = "Tlačiareň nie je dostupná";
        akcia(o, "btnTlac")->trigger();
        EXPECT_TRUE(o.isVisible());
    });
    otvor("SMS", "ADRESAR", 12345, [&](TfrmViewerZoznam& o) { akcia(o, "btnTlac")->trigger(); });
    // Messages are kept in the order given: the print failure first, then the empty list's.
    EXPECT_EQ(seamy.TextySprav(), (QStringList{QStringLiteral("Tlačiareň nie je dostupná"),
                                               QStringLiteral("Nie je čo tlačiť - zoznam je prázdny.")}));
}

} // namespace
