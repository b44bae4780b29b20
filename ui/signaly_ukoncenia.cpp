#include "ui/signaly_ukoncenia.h"

#include "store/prilohy.h"
#include "store/systemove_volania.h"

#include <QCoreApplication>
#include <QSocketNotifier>

// Turns termination signals into an event-loop notification: the signals are redirected to a pipe,
// and when it turns readable the temporary files are deleted before the process ends by that same
// signal.
void SledujSignalyUkoncenia()
{
    static QSocketNotifier* sledovanie = nullptr;
    // After a failed redirection the notifier stays null, so a later call tries again.
    if (sledovanie) return;
    const int rurka = PresmerujSignalyUkoncenia();
    if (rurka < 0) return;
    sledovanie = new QSocketNotifier(rurka, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(sledovanie, &QSocketNotifier::activated, sledovanie, [rurka] {
        const int signal = PrecitajSignal(rurka);
        if (signal == 0) return;
        ZmazDocasneSubory();
        UkonciSignalom(signal);
    });
}
