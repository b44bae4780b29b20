#include "dokumenty/worker_nahladu.h"

#include <QObject>
#include <QThread>

TWorkerNahladu::TWorkerNahladu(TVyrobcaSpustacovDavky iVyrobca)
    : FVyrobca(std::move(iVyrobca)), FPrijemca(std::make_unique<QObject>())
{
    FVlakno.reset(QThread::create([this] { beh(); }));
    pridaj({TUloha::Start, {}, {}});
    FVlakno->start();
}

TWorkerNahladu::~TWorkerNahladu()
{
    {
        const std::lock_guard<std::mutex> z(FZamok);
        FKoniec = true;
    }
    // A request in flight sees the stop within a poll step and kills the process.
    FStop = true;
    FZmena.notify_all();
    FVlakno->wait();
    // Nothing posts any more: answers still queued for the receiver go with it.
    FPrijemca.reset();
}

void TWorkerNahladu::pridaj(TUloha iUloha)
{
    {
        const std::lock_guard<std::mutex> z(FZamok);
        FUlohy.push_back(std::move(iUloha));
    }
    FZmena.notify_all();
}

void TWorkerNahladu::Spusti(const QByteArray& iPoziadavka, THotovo iHotovo)
{
    pridaj({TUloha::Ziadost, iPoziadavka, std::move(iHotovo)});
}

void TWorkerNahladu::Ukonci()
{
    // The stop ends the request in flight; the task behind it ends an idle process and clears the stop
    // for the requests queued after it.
    FStop = true;
    pridaj({TUloha::Koniec, {}, {}});
}

void TWorkerNahladu::beh()
{
    // The process belongs to this thread: made, used and ended here.
    std::unique_ptr<TSpustacDavky> spustac;
    for (;;) {
        TUloha u;
        {
            std::unique_lock<std::mutex> z(FZamok);
            FZmena.wait(z, [this] { return FKoniec || !FUlohy.empty(); });
            if (FKoniec) break;
            u = std::move(FUlohy.front());
            FUlohy.pop_front();
        }
        if (u.Druh == TUloha::Koniec) {
            spustac.reset();
            FStop = false;
            continue;
        }
        QByteArray odpoved;
        QString chyba;
        try {
            if (!spustac) spustac = FVyrobca();
            if (u.Druh == TUloha::Start) {
                spustac->Priprav();
                continue;
            }
            odpoved = spustac->Spusti(u.Poziadavka, FStop);
        } catch (const EKalden& e) {
            chyba = e.Message();
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        // A start made ahead that failed says nothing: the first request tries again and tells why.
        if (u.Druh == TUloha::Start) continue;
        QMetaObject::invokeMethod(
            FPrijemca.get(),
            [hotovo = std::move(u.Hotovo), odpoved = std::move(odpoved), chyba = std::move(chyba)] {
                hotovo(odpoved, chyba);
            },
            Qt::QueuedConnection);
    }
}
