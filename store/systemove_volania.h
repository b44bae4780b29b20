#pragma once
// The few things the program asks of the operating system that Qt does not wrap: what kind of thing a
// path names, opening a file for reading without waiting on anything that is not a file, a folder only
// this user may enter, whether a process still runs, and termination signals turned into something the
// event loop can read. Everything else stays portable; on Windows these take the plain forms.
#include <QString>

class QFile;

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

// From now on SIGTERM, SIGHUP and SIGINT only write their number into a pipe; returns its read end
// (-1 where there are no such signals or the pipe could not be made). Once per process.
int PresmerujSignalyUkoncenia();
// The number of a signal waiting in that pipe, 0 when none waits.
int PrecitajSignal(int iRurka);
// Ends the process as iSignal would have without the handler.
[[noreturn]] void UkonciSignalom(int iSignal);
