#pragma once
// The preview's worker: one long-lived process in the many-request mode, waited for on a thread of its
// own (never on the caller's), so that walking from file to file costs no process start per request.
#include "dokumenty/davkovy_proces.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class QThread;

// Requests run one after another on the worker's thread; each answer (the worker's bytes, or why there
// is none) is delivered on the thread that made this object, through its event loop. The process is
// started at once (a start costs more than most answers), bounded as TDavkovyProces bounds it: its
// address space, and each answer by the wall clock (a processor-time bound would add up over all the
// requests). A worker that died or ran out of time costs its request; the next starts a new one.
class TWorkerNahladu {
public:
    using THotovo = std::function<void(const QByteArray& iOdpoved, const QString& iChyba)>;
    explicit TWorkerNahladu(TVyrobcaSpustacovDavky iVyrobca = VyrobcaSpustacovNahladu());
    // Kills the worker; a request in flight is dropped without its answer.
    ~TWorkerNahladu();
    TWorkerNahladu(const TWorkerNahladu&) = delete;
    TWorkerNahladu& operator=(const TWorkerNahladu&) = delete;

    void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo);
    // Kills the worker without waiting on it (the request in flight ends with a message); the next
    // request starts a new one.
    void Ukonci();

private:
    struct TUloha {
        enum TDruh { Start, Ziadost, Koniec };
        TDruh Druh = Start;
        QByteArray Poziadavka;
        THotovo Hotovo;
    };
    void pridaj(TUloha iUloha);
    void beh(); // the worker's thread

    TVyrobcaSpustacovDavky FVyrobca;
    std::mutex FZamok;
    std::condition_variable FZmena;
    std::deque<TUloha> FUlohy;
    bool FKoniec = false;
    std::atomic<bool> FStop{false};
    std::unique_ptr<QObject> FPrijemca; // on the caller's thread: answers go through it
    std::unique_ptr<QThread> FVlakno;
};
