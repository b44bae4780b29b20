#pragma once
// Embedded files are decoded and verified on worker threads while the reader goes on; the loader takes
// the results back in file order, so that what it keeps, and the first failure it meets, are those of
// a load on one thread.
#include "transfer/prenos_subor.h"
#include "transfer/rad_odovzdania.h"

#include <QByteArray>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The variable that sets how many threads verify files: 1 keeps the whole load on the reading thread.
inline constexpr const char* PremennaVlakien = "KALDEN_VLAKNA";

// Worker threads for a load: the variable's value when it is a positive number, else the machine's
// cores; 0 (load on one thread) when that comes to 1.
int PocetOverovacichVlakien();

class TOverovanieSuborov {
public:
    struct TUloha {
        std::string Base64;
        TObalSuboru Obal;
        QString Element;
        qint64 Strop = -1;
        std::size_t Bajtov = 0; // Base64 bytes, counted while in flight
        qint64 Rezerva = 0;     // what the loader set aside for the content while it is in flight
        TOverenyObsah Obsah;    // the verified content
        std::exception_ptr Chyba;
        bool Hotova = false; // the loader's: set once the job came back
    };

    explicit TOverovanieSuborov(int iVlakien);
    // Jobs not started are dropped, the running ones finished: nothing runs or stays after a failure.
    ~TOverovanieSuborov();
    TOverovanieSuborov(const TOverovanieSuborov&) = delete;
    TOverovanieSuborov& operator=(const TOverovanieSuborov&) = delete;

    // A job already done (a small file verified by the loader itself) only keeps its place in the order.
    void Pridaj(std::unique_ptr<TUloha> iUloha);
    // The oldest job once it is done (waiting for it when iCakaj), else none.
    std::unique_ptr<TUloha> VezmiNajstarsiu(bool iCakaj);
    // Jobs handed in and not yet taken back, and the Base64 bytes they hold.
    std::size_t VLete() const { return FVLete; }
    std::size_t BajtovVLete() const { return FBajtovVLete; }
    // Room for the next text the reader collects: a buffer a finished job gave back, or an empty one.
    std::string VolnyText();

private:
    void pracuj();
    void zastav();
    void spustVlakna();
    bool prevezmiVratenu(bool iCakaj);

    // Jobs go to the workers and come back done, in any order; the loader keeps the file order. The
    // loader bounds what is in flight itself (jobs done and not yet taken back count too), so the
    // queue needs no bound of its own.
    TRadOdovzdania<TUloha*> FRad{TRadOdovzdania<TUloha*>::BezHranice};
    // The rest is the loader's thread's only.
    std::deque<std::unique_ptr<TUloha>> FPoradie; // every job not yet taken back, in file order
    std::vector<std::string> FVolne;              // text buffers to reuse
    int FPocetVlakien;
    std::size_t FVLete = 0;
    std::size_t FBajtovVLete = 0;
    std::vector<std::thread> FVlakna;
};
