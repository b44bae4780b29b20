// The application object that catches what no handler caught.
#include "ui/aplikacia.h"

#include "grid/oznam.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

// What a failure without a message of its own says.
const char* const NeznamaChyba = "Nastala neočakávaná chyba.";

} // namespace

void ZobrazNeosetrenuChybu(QWidget* iVlastnik, const QString& iSprava)
{
    // The box runs its own event loop: a fault that recurs at every paint must not stack boxes.
    static bool zobrazuje = false;
    if (zobrazuje) return;
    zobrazuje = true;
    struct TKoniec {
        ~TKoniec() { zobrazuje = false; }
    } koniec;
    QWidget* vlastnik = iVlastnik ? iVlastnik : QApplication::activeWindow();
    ZobrazSpravu(vlastnik, TDruhSpravy::Chyba, iSprava.isEmpty() ? QString::fromUtf8(NeznamaChyba) : iSprava);
}

bool TAplikacia::notify(QObject* iPrijemca, QEvent* iUdalost)
{
    // The owner of the box is looked for only after a failure: this runs for every event.
    const auto okno = [iPrijemca]() -> QWidget* {
        return iPrijemca && iPrijemca->isWidgetType() ? static_cast<QWidget*>(iPrijemca)->window() : nullptr;
    };
    try {
        return QApplication::notify(iPrijemca, iUdalost);
    } catch (const std::exception& e) {
        ZobrazNeosetrenuChybu(okno(), QString::fromUtf8(e.what()));
    } catch (...) {
        ZobrazNeosetrenuChybu(okno(), QString());
    }
    return false;
}

bool PripravVlaknaKreslenia()
{
    QThreadPool* vlakna = QThreadPool::globalInstance();
    const int chcenych = std::max(1, vlakna->maxThreadCount());
    QSemaphore bezi, pusti, skoncili;
    int spustenych = 0;
    for (; spustenych < chcenych; ++spustenych) {
        // Only a thread the system lets start now is asked of the pool (its stack is then reused);
        // one that failed to start would take the work given to it along.
        try {
            std::thread([] {}).join();
        } catch (const std::system_error&) {
            break;
        }
        if (spustenych == 0) vlakna->setExpiryTimeout(-1);
        // Each waits until all have started, so that every one is a thread of its own.
        vlakna->start([&] {
            bezi.release();
            pusti.acquire();
            skoncili.release();
        });
        bezi.acquire();
    }
    pusti.release(spustenych);
    skoncili.acquire(spustenych);
    if (spustenych > 0) vlakna->setMaxThreadCount(spustenych);
    return spustenych > 0;
}
