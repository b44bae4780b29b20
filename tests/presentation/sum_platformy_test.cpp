// Which of Qt's messages a headless command drops: the platform's notices about a missing runtime
// folder and about what the off-screen platform cannot do to a window; every other warning stays.
#include "presentation/sum_platformy.h"

#include <gtest/gtest.h>

TEST(SumPlatformy, LenOznamyPlatformy)
{
    struct Pripad {
        const char* Sprava;
        bool Sum;
    };
    const Pripad pripady[] = {
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
        {"This plugin does not support propagateSizeHints()", true},
        {"This plugin does not support raise()", true},
        {"QStandardPaths: wrong permissions on runtime directory /tmp/runtime-root, 0777 instead of 0700", false},
        {"QPainter::begin: Paint device returned engine == 0, type: 3", false},
        {"QFont::setPixelSize: Pixel size <= 0 (0)", false},
        {"Súbor sa nepodarilo načítať:", false},
        {"", false},
        {"XDG_RUNTIME_DIR not set", false},
    };
    for (const Pripad& p : pripady) EXPECT_EQ(JeSumPlatformy(QString::fromUtf8(p.Sprava)), p.Sum) << p.Sprava;
}
