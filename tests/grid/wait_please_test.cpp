// The program-wide wait window: shown at once or after its delay, never twice, gone after the hide.
#include "grid/wait_please.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class WaitPlease : public ::testing::Test {
protected:
    void TearDown() override { HideWaitWindow(); }

    static int pocetOkien()
    {
        int pocet = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) pocet += qobject_cast<TfrmWaitPlease*>(w) != nullptr;
        return pocet;
    }
};

TEST_F(WaitPlease, BezOneskoreniaJeHnedVidno)
{
    EXPECT_FALSE(IsWaitWindowShown());
    ShowWaitWindow(0);
    ASSERT_TRUE(IsWaitWindowShown());
    TfrmWaitPlease* okno = WaitWindow();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Čakajte prosím, pracujem..."));
    EXPECT_EQ(okno->size(), QSize(491, 60));
    EXPECT_NE(WaitWindowStartTick(), 0);

    HideWaitWindow();
    EXPECT_FALSE(IsWaitWindowShown());
    EXPECT_EQ(WaitWindow(), nullptr);
    EXPECT_EQ(WaitWindowStartTick(), 0);
    EXPECT_EQ(pocetOkien(), 0);
}

TEST_F(WaitPlease, SOneskorenimCakaAPoSkrytiSaNeukaze)
{
    ShowWaitWindow(60000);
    ASSERT_TRUE(IsWaitWindowShown());
    TfrmWaitPlease* okno = WaitWindow();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(okno->Timer1.isActive());
    EXPECT_EQ(okno->Timer1.interval(), 60000);

    HideWaitWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWaitWindowShown());
    EXPECT_EQ(pocetOkien(), 0);
}

TEST_F(WaitPlease, PoOneskoreniSaUkazeATikaKazduPolSekundu)
{
    ShowWaitWindow(1);
    TfrmWaitPlease* okno = WaitWindow();
    ASSERT_NE(okno, nullptr);
    // Waits for the first tick as long as a slow machine may need; only the outcome is checked.
    QElapsedTimer hodiny;
    hodiny.start();
    while (!okno->isVisible() && hodiny.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->Timer1.isActive());
    EXPECT_EQ(okno->Timer1.interval(), 500);
}

TEST_F(WaitPlease, DruheOknoNevznikne)
{
    ShowWaitWindow(0);
    TfrmWaitPlease* prve = WaitWindow();
    ShowWaitWindow(0);
    ShowWaitWindow(5000);
    EXPECT_EQ(WaitWindow(), prve);
    EXPECT_EQ(pocetOkien(), 1);
    // The delay of the later requests changes nothing: the window stays shown.
    EXPECT_TRUE(prve->isVisible());
}

} // namespace
