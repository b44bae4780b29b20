/*
 * Builds the application a window-making benchmark runs in: the off-screen platform unless one is
 * given, the Slovak locale as default, and messages printed as output lines rather than shown.
 */
#include "bench/aplikacia_benchmarku.h"

#include "app/platforma.h"
#include "bench/bench_spolocne.h"
#include "grid/oznam.h"

#include <QLocale>

TAplikaciaBenchmarku::TAplikaciaBenchmarku(int& argc, char** argv)
{
    PripravPamat(argv);
    // Set before the QApplication exists, since it picks its platform when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    FAplikacia = std::make_unique<QApplication>(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    NastavZobrazenieSpravy(
        [](QWidget*, TDruhSpravy, const QString& t) { VypisRiadok(QStringLiteral("message: ") + t); });
}

TAplikaciaBenchmarku::~TAplikaciaBenchmarku() = default;
