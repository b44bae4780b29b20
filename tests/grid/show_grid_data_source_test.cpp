// The data-source window: a second grid over the very table of the grid it was opened from, with every
// field as a column; its title clicks mark columns but never re-sort the shared rows.
#include "grid/show_grid_data_source.h"

#include "dataset/mem_table.h"
#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TMemTable> tabulka()
{
    auto t = std::make_unique<TMemTable>(QStringLiteral("mtZdroj"));
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 30);
    t->AddField(QStringLiteral("POZNAMKA"), TFieldType::ftWideString, 30);
    t->Open();
    const std::pair<qint64, const char*> riadky[] = {{7, "Zeler"}, {3, "Ananás"}, {5, "Mrkva"}};
    for (const auto& [jedin, nazov] : riadky) {
        t->Append();
        t->Field(0).SetLargeInt(jedin);
        t->Field(1).SetString(QString::fromUtf8(nazov));
        t->Post();
    }
    t->First();
    return t;
}

QStringList nazvy(TMemTable& t)
{
    QStringList r;
    for (int p = 0; p < t.RecordCount(); ++p) r << t.Field(1).DisplayTextAt(t.RowAt(p));
    return r;
}

void klikTitulok(TDbGridVLM& g, int iDatovyStlpec)
{
    QHeaderView* h = g.horizontalHeader();
    const QPoint p(h->sectionViewportPosition(iDatovyStlpec) + h->sectionSize(iDatovyStlpec) / 2, h->height() / 2);
    QWidget* w = h->viewport();
    QMouseEvent stlacenie(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the click has taken effect when the helper returns.
    QApplication::sendEvent(w, &stlacenie);
    QMouseEvent pustenie(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pustenie);
}

// Runs iPocasZobrazenia once the modal window is up, then closes whatever modal window is open.
void pocasModalneho(std::function<void()> iPocasZobrazenia)
{
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop inside
    // Execute. Closing the modal widget afterwards ends that loop, so Execute returns.
    QTimer::singleShot(0, [iPocasZobrazenia] {
        iPocasZobrazenia();
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

class DatovyZdroj : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPredosly = NastavZobrazenieSpravy([this](QWidget*, TDruhSpravy, const QString& t) { Oznamy << t; });
    }
    void TearDown() override { NastavZobrazenieSpravy(FPredosly); }
    QStringList Oznamy;

private:
    TZobrazenieSpravy FPredosly;
};

TEST_F(DatovyZdroj, OknoAMriezkaSuNastavene)
{
    TfrmShowGridDataSource okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zobrazenie záznamov dátového zdroja"));
    EXPECT_EQ(okno.size(), QSize(455, 420));
    TDbGridVLM& g = *okno.grid;
    EXPECT_EQ(g.Options(), TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize
                               | TGridOption::dgColLines | TGridOption::dgRowLines | TGridOption::dgTabs
                               | TGridOption::dgRowSelect | TGridOption::dgConfirmDelete | TGridOption::dgCancelOnExit);
    EXPECT_TRUE(g.ReadOnly());
    EXPECT_EQ(g.KeyField(), QStringLiteral("jedin"));
    EXPECT_EQ(g.KeyFieldType(), TMoKeyFieldType::sktInteger);
    EXPECT_TRUE(g.CheckEnabled());
    EXPECT_EQ(g.CheckedColor(), farby::clYellow);
    EXPECT_FALSE(g.CheckedSignum());
    EXPECT_TRUE(g.ClickTitleEnabled);
    EXPECT_FALSE(g.OznacNaCerveno());
    EXPECT_FALSE(g.ColorSelectedRow);
    EXPECT_EQ(g.LockedCols(), 0);
    EXPECT_EQ(g.TitleFont().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(g.TitleFont().pixelSize(), 11);
    // OnDisplayGrid is set, so a title click in this grid raises no missing-handler message.
    EXPECT_TRUE(bool(g.OnDisplayGrid));
    // With no data source yet, there are no columns.
    EXPECT_EQ(g.Columns().Count(), 0);
}

TEST_F(DatovyZdroj, ExecuteUkazeVsetkyPoliaTejIstejTabulkyModalne)
{
    auto t = tabulka();
    TfrmShowGridDataSource okno;
    bool bolModalny = false;
    QStringList titulky;
    int poradieRiadku = 0;
    QStringList poKliknutiach;
    TOrderOption poradieStlpca = TOrderOption::None;
    // The checks run inside the modal loop and only store values; the assertions follow after
    // Execute returns.
    pocasModalneho([&] {
        bolModalny = QApplication::activeModalWidget() == &okno;
        TDbGridVLM& g = *okno.grid;
        for (int i = 0; i < g.Columns().Count(); ++i) titulky << g.Columns()[i].Title().Caption;

        // Moving in the second grid moves the shared table's current row.
        g.setCurrentIndex(g.model()->index(2, 1));
        // RecNo counts from 1: model row 2 is the third record, hence 3.
        poradieRiadku = t->RecNo();

        // The first click makes the column active, the second orders it: marked, but not re-sorted.
        klikTitulok(g, 1);
        klikTitulok(g, 1);
        poradieStlpca = g.Columns()[1].Order;
        poKliknutiach = nazvy(*t);
    });
    // Blocks until the timer callback closes the window.
    okno.Execute(t.get());

    EXPECT_TRUE(bolModalny);
    // The grid works over the caller's table pointer itself, which is why moving its row moved t.
    EXPECT_EQ(okno.grid->DataSource(), t.get());
    EXPECT_FALSE(okno.grid->AutoAlignColumnsToGridWidth);
    EXPECT_EQ(titulky, (QStringList{"JEDIN", "NAZOV", "POZNAMKA"}));
    EXPECT_EQ(poradieRiadku, 3);
    EXPECT_EQ(poradieStlpca, TOrderOption::Ascending);
    // Still in insertion order, so the ordering click did not rearrange the shared table.
    EXPECT_EQ(poKliknutiach, (QStringList{"Zeler", "Ananás", "Mrkva"}));
    // On failure the recorded messages are printed, joined by |.
    EXPECT_TRUE(Oznamy.isEmpty()) << Oznamy.join(u'|').toStdString();
}

TEST_F(DatovyZdroj, ShowGridDataSourceOknoPoZatvoreniUvolni)
{
    auto t = tabulka();
    const auto pocetOkien = [] {
        int pocet = 0;
        // qobject_cast yields null for any other top-level widget, so each widget adds 0 or 1.
        for (QWidget* w : QApplication::topLevelWidgets()) pocet += qobject_cast<TfrmShowGridDataSource*>(w) != nullptr;
        return pocet;
    };
    int pocasZobrazenia = 0;
    TMemTable* zdroj = nullptr;
    pocasModalneho([&] {
        pocasZobrazenia = pocetOkien();
        // If the active modal widget is not the data-source window, zdroj stays null and the check
        // on it fails.
        if (auto* okno = qobject_cast<TfrmShowGridDataSource*>(QApplication::activeModalWidget()))
            zdroj = okno->grid->DataSource();
    });
    ShowGridDataSource(t.get());
    EXPECT_EQ(pocasZobrazenia, 1);
    EXPECT_EQ(zdroj, t.get());
    EXPECT_EQ(pocetOkien(), 0);
}

} // namespace
