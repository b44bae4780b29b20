// The progress and wait windows stay open whatever the user does to close them; only their owner
// hides or frees them.
#include "grid/progress_bar.h"
#include "grid/wait_please.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Okno {
    const char* nazov;
    std::function<QWidget*()> ukaz; // shows the window and returns it
    std::function<void()> uprac;
};

void stlac(QWidget* w, int kluc)
{
    QKeyEvent stlacenie(QEvent::KeyPress, kluc, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &stlacenie);
    QKeyEvent pustenie(QEvent::KeyRelease, kluc, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &pustenie);
}

TEST(OknaPriebehu, PouzivatelIchNezatvori)
{
    std::unique_ptr<TfrmProgressBar> priebeh;
    const Okno okna[] = {
        {"priebeh",
         [&]() -> QWidget* {
             priebeh = std::make_unique<TfrmProgressBar>();
             priebeh->SetPosition(50);
             return priebeh.get();
         },
         [&] { priebeh.reset(); }},
        {"cakanie",
         []() -> QWidget* {
             ShowWaitWindow(0);
             return WaitWindow();
         },
         [] { HideWaitWindow(); }},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.nazov);
        QWidget* w = o.ukaz();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());

        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());

        stlac(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());

        // Alt+F4 and the title bar's close button reach the window as the window system's close
        // request to its native window, not as keys.
        ASSERT_NE(w->windowHandle(), nullptr);
        QCloseEvent zatvorenie;
        QCoreApplication::sendEvent(w->windowHandle(), &zatvorenie);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        o.uprac();
    }
}

} // namespace
