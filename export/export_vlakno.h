#pragma once
// A thread of an export's own that does one task at a time beside the caller: the caller hands over
// the next task once the one before has finished, so the two work in turn on alternate data. An
// exception of a task comes out of the caller's next Spusti or Pockaj.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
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
    void cakaj(std::unique_lock<std::mutex>& z);
    void beh();

    std::mutex FZamok;
    std::condition_variable FZmena;
    std::function<void()> FUloha;
    std::exception_ptr FChyba;
    bool FKoniec = false;
    std::thread FVlakno;
};
