#include "app/platforma.h"
#include "app/prikazovy_riadok.h"
#include "app/volby.h"
#include "dokumenty/davkovy_proces.h"
#include "dokumenty/proces_nahladu.h"
#include "presentation/sum_platformy.h"
#include "store/prilohy.h"
#include "transfer/chyby.h"
#include "ui/aplikacia.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The off-screen platform's one screen: 1280 × 800, a small laptop's, so that a picture shows what
// fits on one.
const char* const ObrazovkaBezDispleja =
    R"({"screens": [{"name": "kalden", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96,)"
    R"( "logicalBaseDpi": 96, "dpr": 1}]})";

// The window needs a GUI application; the headless commands must run where there is no display.
std::unique_ptr<QCoreApplication> vytvorAplikaciu(int& argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);
    QString chyba;
    const auto volby = CitajVolby(argumenty, chyba);
    // Only the window may talk about its platform; a command's standard error is its own.
    if (!volby || !volby->Prikaz.isEmpty()) PotlacSumPlatformy();
    if (!PrikazSOknom(argumenty)) return std::make_unique<QCoreApplication>(argc, argv);
    // The snapshot and the PDF draw without showing anything anywhere. The platform reads its screen
    // while the application is made; the file may go afterwards.
    QTemporaryFile obrazovka;
    const bool bezDispleja =
        argumenty.contains(QLatin1String("--snapshot")) || argumenty.contains(QLatin1String("--pdf"));
    if (bezDispleja && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (obrazovka.open() && obrazovka.write(ObrazovkaBezDispleja) > 0 && obrazovka.flush())
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(obrazovka.fileName()));
        else qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    auto aplikacia = std::make_unique<TAplikacia>(argc, argv);
    // Before a load takes the memory. A picture or a PDF that could not be drawn ends here; the
    // window tries its luck.
    if (!PripravVlaknaKreslenia() && bezDispleja) throw std::bad_alloc();
    return aplikacia;
}

} // namespace

int main(int argc, char** argv)
{
    PripravPamat(argv);
    // The document worker: no window, no transfer, one request on its standard input.
    if (argc == 2 && std::strcmp(argv[1], VolbaWorkera) == 0) {
        QCoreApplication worker(argc, argv);
        return SpustiWorkerNahladu();
    }
    // The same for many requests one after another (the index of the documents).
    if (argc == 2 && std::strcmp(argv[1], VolbaDavkovehoWorkera) == 0) {
        QCoreApplication worker(argc, argv);
        return SpustiDavkovyWorker();
    }
    std::unique_ptr<QCoreApplication> app;
    try {
        app = vytvorAplikaciu(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs(NedostatokPamate, stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalden"));
    int stav;
    try {
        stav = SpustiPrikaz(QCoreApplication::arguments());
    } catch (const std::bad_alloc&) {
        // A load turns this into its own message; anything after it ends here rather than in an abort.
        std::fputs(NedostatokPamate, stderr);
        std::fputs("\n", stderr);
        stav = 1;
    } catch (const ENedostatokPamate& e) {
        // Inflating a file kept compressed, when it is written out.
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
        stav = 1;
    }
    ZmazDocasneSubory();
    return stav;
}
