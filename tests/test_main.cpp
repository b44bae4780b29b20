// Shared main of the test executables: a Qt application on the offscreen platform, so that widget
// code runs without a display, a fixed locale so no test depends on the machine's, and settings in a
// temporary folder.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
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
    // What the code under test stores goes to a folder of this run, never to the user's settings.
    QTemporaryDir nastavenia;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nastavenia.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nastavenia.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
