#include "presentation/signaly_ukoncenia.h"

#include "store/platforma_suborov.h"
#include "store/prilohy.h"

#include <QCoreApplication>
#include <QSocketNotifier>

void SledujSignalyUkoncenia()
{
    static QSocketNotifier* sledovanie = nullptr;
    if (sledovanie) return;
    const int rurka = PresmerujSignalyUkoncenia();
    if (rurka < 0) return;
    sledovanie = new QSocketNotifier(rurka, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(sledovanie, &QSocketNotifier::activated, sledovanie, [rurka] {
        const int signal = PrecitajSignal(rurka);
        if (signal == 0) return;
        // A file being written goes first: its writer stops at its next check and removes what it
        // began, and the signal comes again when the writing is over.
        if (ZapisPrebieha()) {
            PrerusZapis(signal);
            return;
        }
        ZmazDocasneSubory();
        UkonciSignalom(signal);
    });
}
