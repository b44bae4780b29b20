// Shared main of the test executables: a Qt application on the offscreen platform, so that widget
// code runs without a display, and a fixed locale so no test depends on the machine's.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLocale>
#ifdef KALDEN_APLIKACIA
#include "ui/aplikacia.h"
#elif defined(KALDEN_GUI_TESTS)
#include <QApplication>
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KALDEN_APLIKACIA
    // The windows' tests run under the program's own application object.
    TAplikacia app(argc, argv);
#elif defined(KALDEN_GUI_TESTS)
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
