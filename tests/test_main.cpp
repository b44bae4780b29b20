// Shared main of the test executables: a Qt application on the offscreen platform, so that widget
// code runs without a display, a fixed locale so no test depends on the machine's, and settings in a
// temporary folder.
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef KALDEN_APLIKACIA
#include "dokumenty/davkovy_proces.h"
#include "ui/aplikacia.h"
#elif defined(KALDEN_GUI_TESTS)
#include <QApplication>
#endif

int main(int argc, char** argv)
{
#ifdef KALDEN_APLIKACIA
    // A window under test starts the document workers as this program's file: the test executable
    // then serves as its own worker, never running the tests a second time.
    if (const int stav = SpustiWorkeraPodlaArgumentov(argc, argv); stav >= 0) return stav;
#endif
    // One screen of 1280 × 800 (the program's own for its pictures), so windows keep their designed
    // sizes and a test of what fits a screen has a real one; the program run by a test reads the same.
    QTemporaryDir obrazovka;
    QFile popis(obrazovka.filePath(QStringLiteral("obrazovka.json")));
    if (obrazovka.isValid() && popis.open(QIODevice::WriteOnly)
        && popis.write(
               R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96,)"
               R"( "logicalBaseDpi": 96, "dpr": 1}]})")
               > 0) {
        popis.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(popis.fileName()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
