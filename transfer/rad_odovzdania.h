#pragma once
// TRadOdovzdania<T>: the one way our threads hand work to each other. A giver puts items in, a taker
// takes them out in the same order; the taker may give handled items back (emptied buffers to reuse,
// results) and the giver takes them from there. Every call is safe from any thread; items are whole
// batches, so one lock per hand-over costs nothing beside the work in them.
//
// - Bound: Vloz waits while the queue holds iKapacita items not yet taken, or items whose weights add
//   up to iKapacitaVahy (an empty queue takes any one item, however heavy).
// - End of data: Uzavri. The taker gets what is left, then none; or, when Uzavri was given an error,
//   that error raised in place of none (at every later Vezmi): what was made before a failure is
//   handled first.
// - Stop halfway: Zastav, from either side. The items not yet taken are dropped, every wait ends; from
//   then on Vloz gives false and Vezmi none, or, when Zastav was given an error (the first error given
//   wins), both raise it, as do VezmiVratenu and PockajNaVsetky when they have nothing else to give.
//   So a taker that fails stops the giver at its next hand-over, and the giver that goes away stops
//   the taker. Zastaveny tells a busy side without a lock that it may quit.
// - Return path: Vrat gives an item back; VezmiVratenu takes one (the last given back first), waiting
//   with iCakaj while items are out (put and not given back); PockajNaVsetky waits until none is out,
//   which counts only when the taker gives back everything it takes.
// The queue must outlive the threads that use it.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Batches a thread may have waiting: enough to ride over an uneven stretch, few enough to keep what is
// in flight small.
inline constexpr std::size_t DavokVRade = 8;

template <typename T> class TRadOdovzdania {
public:
    static constexpr std::size_t BezHranice = std::numeric_limits<std::size_t>::max();

    explicit TRadOdovzdania(std::size_t iKapacita, std::size_t iKapacitaVahy = BezHranice)
        : FKapacita(iKapacita > 0 ? iKapacita : 1), FKapacitaVahy(iKapacitaVahy)
    {}
    TRadOdovzdania(const TRadOdovzdania&) = delete;
    TRadOdovzdania& operator=(const TRadOdovzdania&) = delete;

    // Waits for room, then hands ioPolozka over (it is moved from only then); false once stopped.
    bool Vloz(T&& ioPolozka, std::size_t iVaha = 0)
    {
        {
            std::unique_lock zamok(FZamok);
            FMiesto.wait(zamok, [&] {
                return FZastaveny || FRad.empty() || (FRad.size() < FKapacita && FVaha < FKapacitaVahy);
            });
            if (FZastaveny) {
                if (FChyba) std::rethrow_exception(FChyba);
                return false;
            }
            FRad.emplace_back(std::move(ioPolozka), iVaha);
            FVaha += iVaha;
            ++FVonku;
        }
        FPripravene.notify_one();
        return true;
    }

    void Uzavri(std::exception_ptr iChyba = nullptr)
    {
        {
            std::lock_guard zamok(FZamok);
            FUzavrety = true;
            if (!FChyba) FChyba = std::move(iChyba);
        }
        FPripravene.notify_all();
    }

    // The oldest item, waiting for one; none at the end or once stopped.
    std::optional<T> Vezmi()
    {
        std::unique_lock zamok(FZamok);
        FPripravene.wait(zamok, [this] { return FZastaveny || FUzavrety || !FRad.empty(); });
        if (FRad.empty()) {
            if (FChyba) std::rethrow_exception(FChyba);
            return std::nullopt;
        }
        std::optional<T> polozka(std::move(FRad.front().first));
        FVaha -= FRad.front().second;
        FRad.pop_front();
        zamok.unlock();
        FMiesto.notify_all();
        return polozka;
    }

    void Zastav(std::exception_ptr iChyba = nullptr)
    {
        std::deque<std::pair<T, std::size_t>> zahodene;
        {
            std::lock_guard zamok(FZamok);
            if (!FChyba) FChyba = std::move(iChyba);
            FZastaveny = true;
            FZastavenyBezZamku.store(true, std::memory_order_relaxed);
            FVonku -= FRad.size();
            FVaha = 0;
            zahodene.swap(FRad);
        }
        FPripravene.notify_all();
        FMiesto.notify_all();
        FSpat.notify_all();
    }

    bool Zastaveny() const { return FZastavenyBezZamku.load(std::memory_order_relaxed); }

    void Vrat(T&& iPolozka)
    {
        {
            std::lock_guard zamok(FZamok);
            FVratene.push_back(std::move(iPolozka));
            if (FVonku > 0) --FVonku;
        }
        FSpat.notify_all();
    }

    // An item given back; with iCakaj it waits for one while items are out.
    std::optional<T> VezmiVratenu(bool iCakaj)
    {
        std::unique_lock zamok(FZamok);
        if (iCakaj) FSpat.wait(zamok, [this] { return !FVratene.empty() || FVonku == 0 || FZastaveny; });
        if (FVratene.empty()) {
            if (FZastaveny && FChyba) std::rethrow_exception(FChyba);
            return std::nullopt;
        }
        std::optional<T> polozka(std::move(FVratene.back()));
        FVratene.pop_back();
        return polozka;
    }

    void PockajNaVsetky()
    {
        std::unique_lock zamok(FZamok);
        FSpat.wait(zamok, [this] { return FVonku == 0 || FZastaveny; });
        if (FZastaveny && FChyba) std::rethrow_exception(FChyba);
    }

private:
    const std::size_t FKapacita;
    const std::size_t FKapacitaVahy;
    std::mutex FZamok;
    std::condition_variable FPripravene;        // an item to take, the end, or the stop
    std::condition_variable FMiesto;            // room, or the stop
    std::condition_variable FSpat;              // an item given back, none out, or the stop
    std::deque<std::pair<T, std::size_t>> FRad; // with each item's weight
    std::vector<T> FVratene;
    std::size_t FVaha = 0;
    std::size_t FVonku = 0; // put, not dropped and not given back
    bool FUzavrety = false;
    bool FZastaveny = false;
    std::atomic<bool> FZastavenyBezZamku{false};
    std::exception_ptr FChyba;
};
