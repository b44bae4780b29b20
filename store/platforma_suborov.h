#pragma once
// What outputs and opening need of the operating system beyond Qt: which file a name is, whether a
// file is read-only, signals that end the program while a file is written or that the window's event
// loop reads, what kind of thing a path names, opening a file for reading without waiting on anything
// that is not a file, a folder only this user may enter, whether a process runs, and a thread that
// works only when nothing else wants the processor. The only place with calls of one platform for
// files, so that the rest stays portable.
#include <QString>

#include <cstdint>
#include <optional>

class QFile;

// Which file a name or an open file is: equal for every name of one file (hard links, links followed).
struct TIdentitaSuboru {
    std::uint64_t Zariadenie = 0;
    std::uint64_t Uzol = 0;
    bool operator==(const TIdentitaSuboru&) const = default;
};

// iNasledovat: a link at the name is followed, else the link itself is meant. None when nothing is there.
std::optional<TIdentitaSuboru> IdentitaSuboru(const QString& iCesta, bool iNasledovat);
// Of a file open as iDeskriptor (QFile::handle()).
std::optional<TIdentitaSuboru> IdentitaOtvorenehoSuboru(int iDeskriptor);

// Whether the file at iCesta (not followed when it is a link) is marked read-only: nobody may write it,
// or this user may not. The mark counts also for a user with the rights to write anyway.
bool JeLenNaCitanie(const QString& iCesta);

// While one exists, the signals that end the program (terminate, interrupt, hang-up) only mark that they
// came, and one of a file-size limit leaves the failed write to report it: the writer stops at its next
// check and removes its temporary file. When the last guard ends, a signal that came ends the program
// as it would have at once. Signals the program does not take by default (ignored, or handled by someone
// else) are left alone.
class TStrazPrerusenia {
public:
    TStrazPrerusenia();
    ~TStrazPrerusenia();
    TStrazPrerusenia(const TStrazPrerusenia&) = delete;
    TStrazPrerusenia& operator=(const TStrazPrerusenia&) = delete;
};

// Whether a signal that ends the program came while a guard exists.
bool PrisloPrerusenie();

// Marks a signal that ends the program as come, as if it had come while writing: the writers stop at
// their next check, and the end of the last guard raises it again.
void PrerusZapis(int iSignal);
// Whether an output is being written (a guard exists).
bool ZapisPrebieha();

// Opening the transfer, the private folder of attachment copies, and the window's signals.
// What a path names (a link followed).
enum class TDruhCesty { Nic, Subor, Priecinok, Rura, Zariadenie, Soket, Iny };

TDruhCesty DruhCesty(const QString& iCesta);

// Opens ioSubor (its file name set) read-only and unbuffered when it is a regular file. The kind is
// read from the opened handle, so nothing can be swapped in between, and opening never waits (a FIFO
// without a writer) nor reads a device. False on failure: oDruh then tells what the path names when
// that is why; otherwise it is TDruhCesty::Subor and oChyba holds the system's reason.
bool OtvorBeznySubor(QFile& ioSubor, TDruhCesty& oDruh, QString& oChyba);

// Makes iCesta a folder only this user may enter (mode 0700 where there are modes), or accepts the one
// that is there when it is a folder, not a link, owned by this user and closed to everyone else. Its
// parent must exist. Returns why it cannot be used, empty when it can.
QString PripravSukromnyPriecinok(const QString& iCesta);

// The running user's number as text ("1000"); empty where users have no numbers.
QString CisloPouzivatela();

// Whether the process iProces still runs; true when that cannot be told.
bool ProcesBezi(qint64 iProces);

// The calling thread runs from now on only when the processor has nothing else to do (idle priority,
// where the platform has one).
void ZnizPriorituVlakna();

// From now on SIGTERM, SIGHUP and SIGINT only write their number into a pipe; returns its read end
// (-1 where there are no such signals or the pipe could not be made). Once per process.
int PresmerujSignalyUkoncenia();
// The number of a signal waiting in that pipe, 0 when none waits.
int PrecitajSignal(int iRurka);
// Ends the process as iSignal would have without the handler.
[[noreturn]] void UkonciSignalom(int iSignal);
