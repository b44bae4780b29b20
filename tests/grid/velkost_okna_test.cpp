// A window never larger than the screen it opens on; one that fits keeps its size.
#include "grid/velkost_okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(VelkostOkna, NanajvysObrazovka)
{
    const QSize plocha = QGuiApplication::primaryScreen()->availableGeometry().size();
    struct Pripad {
        QSize Navrh;
        QSize Vysledok;
    };
    const Pripad pripady[] = {
        {{1000, 640}, {1000, 640}},
        {plocha, plocha},
        {{plocha.width() + 462, 640}, {plocha.width(), 640}},
        {{700, plocha.height() + 1}, {700, plocha.height()}},
        {{3000, 3000}, plocha},
    };
    for (const Pripad& p : pripady) {
        QWidget okno;
        okno.resize(p.Navrh);
        ObmedzNaObrazovku(okno);
        EXPECT_EQ(okno.size(), p.Vysledok) << p.Navrh.width() << "x" << p.Navrh.height();
    }
}
