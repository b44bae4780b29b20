#include "app/platforma.h"
#include "app/prikazovy_riadok.h"
#include "store/prilohy.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    PripravPamat(argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalden"));
    const int stav = SpustiPrikaz(QCoreApplication::arguments());
    ZmazDocasneSubory();
    return stav;
}
