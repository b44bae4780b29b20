/*
 * Runs tasks on one worker thread through the single slot FUloha: Spusti waits until the slot is
 * empty, then fills it, and beh runs the task unlocked and empties it. A task's first exception is
 * kept for the caller's next wait.
 */
#include "export/export_vlakno.h"

#include <utility>

TVlaknoExportu::TVlaknoExportu() : FVlakno([this] { beh(); })
{}

TVlaknoExportu::~TVlaknoExportu()
{
    {
        const std::lock_guard z(FZamok);
        FKoniec = true;
    }
    FZmena.notify_all();
    FVlakno.join();
}

void TVlaknoExportu::cakaj(std::unique_lock<std::mutex>& z)
{
    FZmena.wait(z, [this] { return !FUloha; });
    if (FChyba) std::rethrow_exception(std::exchange(FChyba, nullptr));
}

void TVlaknoExportu::Spusti(std::function<void()> iUloha)
{
    std::unique_lock z(FZamok);
    cakaj(z);
    FUloha = std::move(iUloha);
    z.unlock();
    FZmena.notify_all();
}

void TVlaknoExportu::Pockaj()
{
    std::unique_lock z(FZamok);
    cakaj(z);
}

void TVlaknoExportu::beh()
{
    std::unique_lock z(FZamok);
    for (;;) {
        FZmena.wait(z, [this] { return FUloha || FKoniec; });
        // The task is checked before FKoniec, so one handed over before destruction still runs.
        if (!FUloha) return;
        z.unlock();
        std::exception_ptr e;
        try {
            FUloha();
        } catch (...) {
            e = std::current_exception();
        }
        z.lock();
        if (e && !FChyba) FChyba = e;
        FUloha = nullptr;
        FZmena.notify_all();
    }
}
