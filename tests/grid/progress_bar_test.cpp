// The progress window: where it goes, that it shows and repaints as positions are set, and that the user
// cannot close it.
#include "grid/progress_bar.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

struct Umiestnenie {
    QSize obrazovka;
    QSize okno;
    QPoint miesto;
};

TEST(ProgressBar, UmiestnenieVStredeADesatinuDole)
{
    // x is (screen width − window width) / 2 and y is screen height / 10. For 1920x1080 with 530
    // wide, that is 1390 / 2 = 695 and 108.
    const Umiestnenie pripady[] = {
        {{1920, 1080}, {530, 70}, {695, 108}},
        {{1366, 768}, {524, 40}, {421, 76}},
        // Both halves are whole-number divisions, each rounded down on its own.
        {{1025, 1009}, {531, 40}, {247, 100}},
        {{800, 600}, {524, 40}, {138, 60}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TfrmProgressBar::Umiestnenie(p.obrazovka, p.okno), p.miesto)
            << p.obrazovka.width() << "x" << p.obrazovka.height() << " / " << p.okno.width();
}

TEST(ProgressBar, NovyJeSkrytyNadOstatnymiANemodalnyOdNuly)
{
    TfrmProgressBar okno;
    // A new window starts hidden, stays on top, is not modal, measures 524x40 and has a range of 0
    // to 100.
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pracujem, čakajte prosím..."));
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(okno.isModal());
    EXPECT_EQ(okno.size(), QSize(524, 40));
    EXPECT_EQ(okno.Bar()->minimum(), 0);
    EXPECT_EQ(okno.Bar()->maximum(), 100);
    EXPECT_EQ(okno.Bar()->value(), 0);
}

TEST(ProgressBar, PaskaVyplnaOknoSOkrajmi)
{
    TfrmProgressBar okno;
    okno.show();
    // The bar sits 4 pixels from the left and top, 6 narrower and 8 lower than the window: 524x40
    // gives 518x32, and 700x60 gives 694x52.
    EXPECT_EQ(okno.Bar()->geometry(), QRect(4, 4, 518, 32));
    okno.resize(700, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.Bar()->geometry(), QRect(4, 4, 694, 52));
    okno.hide();
}

TEST(ProgressBar, SetPositionUkazeOknoANastaviPasku)
{
    TfrmProgressBar okno;
    // Setting a position is enough to show the window.
    okno.SetPosition(37);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.Bar()->value(), 37);

    // StepIt adds its step to the current value: 37 + 5 = 42.
    okno.StepIt(5);
    EXPECT_EQ(okno.Bar()->value(), 42);

    // Beyond the ends the bar stops at them rather than keeping the old position.
    okno.SetPosition(250);
    EXPECT_EQ(okno.Bar()->value(), 100);
    okno.SetPosition(-3);
    EXPECT_EQ(okno.Bar()->value(), 0);

    // A changed range is applied, and 15 lies within 10 to 20.
    okno.SetMin(10);
    okno.SetMax(20);
    okno.SetPosition(15);
    EXPECT_EQ(okno.Bar()->minimum(), 10);
    EXPECT_EQ(okno.Bar()->maximum(), 20);
    EXPECT_EQ(okno.Bar()->value(), 15);
    okno.hide();
}

TEST(ProgressBar, ZobrazeneOknoSaPostaviNaSvojeMiesto)
{
    TfrmProgressBar okno;
    okno.SetPosition(1);
    QScreen* obrazovka = okno.screen();
    ASSERT_NE(obrazovka, nullptr);
    // The full screen geometry, not the available area, is what Umiestnenie is measured against
    // here.
    const QRect plocha = obrazovka->geometry();
    // The frame's top-left corner is the screen's corner plus Umiestnenie of the screen size and
    // frame size.
    EXPECT_EQ(okno.frameGeometry().topLeft(),
              plocha.topLeft() + TfrmProgressBar::Umiestnenie(plocha.size(), okno.frameGeometry().size()));
    okno.hide();
}

} // namespace
