// Column totals under the grids: the list window's status line and the main window's status bar follow
// the active column, the filter, the page and the case.
#include "ui/sucty_gridu.h"

#include "grid/db_grid_vlm.h"
#include "maly_prenos.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "ui/hlavne_okno.h"
#include "ui/okno_zoznamu.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace maly_prenos;

namespace {

// Makes the grid's column over iPole the active one, as a title click does.
void aktivny(TDbGridVLM& iGrid, const char* iPole)
{
    for (int d = 0; d < iGrid.Columns().Count(); ++d)
        if (iGrid.Columns()[d].FieldName() == QLatin1String(iPole))
            iGrid.SetActiveTitleIndex(d + iGrid.IndicatorOffset());
}

TEST_F(MalyPrenos, SuctyVOkneZoznamuSleduluAktivnyStlpecAFilter)
{
    TfrmViewerZoznam okno;
    okno.Zobraz(data, tab("SPISY"), {}, 0, QStringLiteral("Spisy"));
    auto* grid = okno.findChild<TDbGridVLM*>(QStringLiteral("gr"));
    auto* sucty = okno.findChild<TSuctyGridu*>(QStringLiteral("lSucty"));
    ASSERT_TRUE(grid && sucty);
    aktivny(*grid, "ZALOHA_NA_VYKON_EK");
    EXPECT_EQ(
        sucty->text(),
        QString::fromUtf8(
            "Počet: 1   Súčet: 1\u00a0234,50   Min.: 1\u00a0234,50   Max.: 1\u00a0234,50   Priemer: 1\u00a0234,50"));
    // The filter keeps the cases without an advance.
    okno.findChild<QLineEdit*>(QStringLiteral("eFilter"))->setText(QStringLiteral("EX 2"));
    EXPECT_EQ(sucty->text(), QString::fromUtf8("Počet: 0"));
    okno.findChild<QLineEdit*>(QStringLiteral("eFilter"))->clear();
    EXPECT_TRUE(sucty->text().startsWith(QString::fromUtf8("Počet: 1 ")));
    // A text column, a reference and the hidden id take no totals.
    for (const char* pole : {"CISLO_TEXT", "OPRAVNENY", "JEDIN"}) {
        aktivny(*grid, pole);
        EXPECT_EQ(sucty->text(), QString()) << pole;
    }
}

TEST(SuctyHlavnehoOkna, StavovyRiadokSledujeZalozkuAStlpec)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QTemporaryDir dir;
    TViewerData data;
    const QString subor = okna_prenos::Zapis(dir, data);
    okna::TSeamy seamy;
    TfrmViewerSpisy okno;
    okno.show();
    okno.OtvorSubor(subor, false);
    auto* sucty = okno.findChild<TSuctyGridu*>(QStringLiteral("lSucty"));
    ASSERT_TRUE(sucty);
    ASSERT_TRUE(okno.VyberZalozku(QStringLiteral("Všetky údaje")));
    auto* vsetko = okno.findChild<TDbGridVLM*>(QStringLiteral("grVsetko"));
    EXPECT_EQ(sucty->Grid(), vsetko);
    auto* strom = okno.findChild<QTreeWidget*>(QStringLiteral("tvTabulky"));
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == tab("SPISY")) strom->setCurrentItem(*it);
    aktivny(*vsetko, "ZALOHA_NA_VYKON_EK");
    EXPECT_TRUE(sucty->text().startsWith(QString::fromUtf8("Počet: 1   Súčet: 1\u00a0234,50")))
        << sucty->text().toStdString();
    // Another table in the same grid: its column of that place says what it holds.
    for (QTreeWidgetItemIterator it(strom); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == tab("UZIVATELIA")) strom->setCurrentItem(*it);
    EXPECT_EQ(sucty->text(), QString());
    // Another page: its grid is followed.
    ASSERT_TRUE(okno.VyberZalozku(QStringLiteral("Spisy")));
    EXPECT_NE(sucty->Grid(), vsetko);
}

} // namespace
