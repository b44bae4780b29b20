#pragma once
// A worker process that answers many requests, one after another, for work over thousands of files
// where a process per file would cost more than the reading itself. Each request and each answer
// travels as its length (eight bytes, little-endian) and its bytes; the worker ends at the end of its
// input. The one-request mode (--nahlad-worker) stays as it is for the preview.
#include "dokumenty/proces_nahladu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QProcess;

// Answers one thread's requests. Raises EDokument when there is no answer: the worker died, ran out of
// time, or iStop turned true (then at once).
class TSpustacDavky {
public:
    virtual ~TSpustacDavky() = default;
    virtual QByteArray Spusti(const QByteArray& iVstup, const std::atomic<bool>& iStop) = 0;
    // Gets ready for the first request ahead of it (starts the process); raises EDokument as Spusti.
    virtual void Priprav() {}
};

// A real worker: iProgram with iArgumenty, started on the first request and again after it died, at the
// lowest priority unless iNaPopredi (someone waits for its answers), its address space bounded by
// iLimity.Pamat and each answer by iLimity.CasMs. Its processor time is not bounded: it adds up over all
// the requests. Used on the thread that made it.
class TDavkovyProces : public TSpustacDavky {
public:
    TDavkovyProces(QString iProgram, QStringList iArgumenty, TLimityProcesu iLimity = {}, bool iNaPopredi = false);
    ~TDavkovyProces() override; // ends the worker
    QByteArray Spusti(const QByteArray& iVstup, const std::atomic<bool>& iStop) override;
    void Priprav() override;
    // Restarts so far, and the running worker's process id or 0 (a test asks).
    int Spusteni() const { return FSpusteni; }
    qint64 Pid() const;

private:
    void spusti();
    [[noreturn]] void skonci(const QString& iDovod);

    QString FProgram;
    QStringList FArgumenty;
    TLimityProcesu FLimity;
    bool FNaPopredi;
    std::unique_ptr<QProcess> FProces;
    int FSpusteni = 0;
};

// Makes a runner for each indexing thread; by default this program's own file in its many-request mode.
using TVyrobcaSpustacovDavky = std::function<std::unique_ptr<TSpustacDavky>()>;
TVyrobcaSpustacovDavky VyrobcaSpustacovDavky();
// The same for the preview window, whose user waits for each answer: the default at normal priority.
TVyrobcaSpustacovDavky VyrobcaSpustacovNahladu();
// Replaces both (tests: an in-process runner); an empty one brings the defaults back.
void NastavVyrobcuSpustacovDavky(TVyrobcaSpustacovDavky iVyrobca);

// The argument that starts the many-request mode.
inline constexpr const char* VolbaDavkovehoWorkera = "--nahlad-worker-davka";
// The many-request mode: requests from standard input until it ends, each answered on standard output.
// Returns the exit status.
int SpustiDavkovyWorker();
// For a program other than the viewer that starts windows which start workers as this program's own file
// (the tests, the benchmarks): runs the worker mode argv asks for and gives its exit status; -1 when
// argv asks for none.
int SpustiWorkeraPodlaArgumentov(int argc, char** argv);
