#pragma once
// A thread of an export's own that does one task at a time beside the caller: the caller hands over
// the next task once the one before has finished, so the two work in turn on alternate data. An
// exception of a task comes out of the caller's next Spusti or Pockaj.
#include "transfer/rad_odovzdania.h"

#include <exception>
#include <functional>
#include <thread>

class TVlaknoExportu {
public:
    TVlaknoExportu();
    ~TVlaknoExportu(); // lets the task at hand finish; its failure is dropped
    TVlaknoExportu(const TVlaknoExportu&) = delete;
    TVlaknoExportu& operator=(const TVlaknoExportu&) = delete;

    // Waits for the task before, then starts this one.
    void Spusti(std::function<void()> iUloha);
    // Waits for the task at hand.
    void Pockaj();

private:
    struct TUloha {
        std::function<void()> Beh;
        std::exception_ptr Chyba;
    };
    void beh();

    // The task goes to the thread and comes back done, with its failure.
    TRadOdovzdania<TUloha> FRad{1};
    bool FVonku = false; // the caller's: a task went and has not come back
    std::thread FVlakno;
};
