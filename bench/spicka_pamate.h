#pragma once
// Peak memory of one piece of work, for the benchmarks (Linux). The kernel's own peak (VmHWM) cannot
// be reset where /proc/self/clear_refs is refused, and the load before the work would hide it anyway,
// so resident memory is sampled on a thread every millisecond while the work runs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

// Resident memory in kB; -1 where it cannot be read.
inline long RezidentnaPamat()
{
    std::ifstream s("/proc/self/statm");
    long velkost = 0, rezidentna = -1;
    s >> velkost >> rezidentna;
    return rezidentna < 0 ? -1 : rezidentna * (sysconf(_SC_PAGESIZE) / 1024);
}

// The highest resident memory seen while it lives, and what was resident when it began.
class TSpickaPamate {
public:
    TSpickaPamate()
    {
        malloc_trim(0); // what earlier work freed would otherwise be reused unseen
        FPred = RezidentnaPamat();
        FSpicka = FPred;
        FVlakno = std::thread([this] { sleduj(); });
    }
    ~TSpickaPamate()
    {
        FKoniec = true;
        FVlakno.join();
    }
    TSpickaPamate(const TSpickaPamate&) = delete;
    TSpickaPamate& operator=(const TSpickaPamate&) = delete;

    long Pred() const { return FPred; }
    long Spicka() const { return std::max(FSpicka.load(), RezidentnaPamat()); }
    long NadZaciatkom() const { return Spicka() - FPred; }

private:
    void sleduj()
    {
        while (!FKoniec) {
            FSpicka = std::max(FSpicka.load(), RezidentnaPamat());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    long FPred = 0;
    std::atomic<bool> FKoniec{false};
    std::atomic<long> FSpicka{0};
    std::thread FVlakno;
};
