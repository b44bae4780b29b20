/*
 * These helpers cover the file-system and process details that differ between Windows and POSIX: a
 * file's identity, read-only state and kind, opening a regular file without blocking, a folder
 * only its owner may use, thread priority, and whether a process still runs. Interruption during
 * writes goes through TStrazPrerusenia guards, which share one counted state. The first guard
 * installs handlers that only record the signal in prijatySignal, writers poll PrisloPrerusenie,
 * and the last guard puts the default action back and raises the recorded signal. Apart from that,
 * PresmerujSignalyUkoncenia turns termination signals into bytes on a pipe that an event loop
 * reads with PrecitajSignal.
 */
#include "store/platforma_suborov.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// This holds the last signal recorded, or 0 if there is none. A handler may write only a volatile
// sig_atomic_t, and both handlers here as well as PrerusZapis set it.
volatile std::sig_atomic_t prijatySignal = 0;

#ifdef _WIN32

// The identity is the volume serial plus a 64-bit index built from its two halves: high 1 and low
// 2 give 0x100000002. An invalid handle or a failed query gives nullopt.
std::optional<TIdentitaSuboru> identitaHandle(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) return std::nullopt;
    return TIdentitaSuboru{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

constexpr int SignalyPrerusenia[] = {SIGINT, SIGTERM};

#else

// SIGXFSZ is caught only so that its default action, which ends the process, is replaced;
// zachytSignal then returns at once.
constexpr int SignalyPrerusenia[] = {SIGTERM, SIGINT, SIGHUP, SIGXFSZ};

#endif

// This gives 2 signals on Windows and 4 elsewhere, and it sizes Nastaveny, whose slots follow
// SignalyPrerusenia by index.
constexpr int PocetSignalov = int(sizeof SignalyPrerusenia / sizeof SignalyPrerusenia[0]);

extern "C" void zachytSignal(int iSignal)
{
    // A file-size limit needs nothing here: the write that passed it fails and is reported.
#ifndef _WIN32
    if (iSignal == SIGXFSZ) return;
#endif
    prijatySignal = iSignal;
#ifdef _WIN32
    // Windows resets the handler before calling it.
    std::signal(iSignal, zachytSignal);
#endif
}

// A single state is shared by all guards. Strazi counts the guards alive, so only the first
// installs handlers and only the last removes them. Nastaveny marks the signals whose handler this
// code installed, so no other handler is ever reset.
struct TStavStraze {
    std::mutex Zamok;
    int Strazi = 0;
    bool Nastaveny[PocetSignalov] = {};
};

TStavStraze& stav()
{
    static TStavStraze s;
    return s;
}

} // namespace

#ifdef _WIN32

std::optional<TIdentitaSuboru> IdentitaSuboru(const QString& iCesta, bool iNasledovat)
{
    // Backup semantics lets a folder be opened too, and without iNasledovat the reparse flag gives
    // the identity of the link itself. An access of 0 with every share mode asks only for metadata
    // and blocks no one else's open.
    const DWORD priznaky = FILE_FLAG_BACKUP_SEMANTICS | (iNasledovat ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    HANDLE h =
        CreateFileW(reinterpret_cast<const wchar_t*>(iCesta.utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, priznaky, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    const auto identita = identitaHandle(h);
    CloseHandle(h);
    return identita;
}

std::optional<TIdentitaSuboru> IdentitaOtvorenehoSuboru(int iDeskriptor)
{
    return identitaHandle(reinterpret_cast<HANDLE>(_get_osfhandle(iDeskriptor)));
}

// A path that cannot be queried counts as writable.
bool JeLenNaCitanie(const QString& iCesta)
{
    const DWORD a = GetFileAttributesW(reinterpret_cast<const wchar_t*>(iCesta.utf16()));
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

#else

// stat follows a link and lstat reports the link itself. The identity is the device together with
// the inode.
std::optional<TIdentitaSuboru> IdentitaSuboru(const QString& iCesta, bool iNasledovat)
{
    struct stat s;
    const QByteArray cesta = QFile::encodeName(iCesta);
    if ((iNasledovat ? ::stat(cesta.constData(), &s) : ::lstat(cesta.constData(), &s)) != 0) return std::nullopt;
    return TIdentitaSuboru{std::uint64_t(s.st_dev), std::uint64_t(s.st_ino)};
}

std::optional<TIdentitaSuboru> IdentitaOtvorenehoSuboru(int iDeskriptor)
{
    struct stat s;
    if (iDeskriptor < 0 || ::fstat(iDeskriptor, &s) != 0) return std::nullopt;
    return TIdentitaSuboru{std::uint64_t(s.st_dev), std::uint64_t(s.st_ino)};
}

// A link is never read-only. Otherwise the file counts as read-only when it has no write bit, or
// when this process may not write it: mode 0644 owned by another user fails access and gives true.
bool JeLenNaCitanie(const QString& iCesta)
{
    struct stat s;
    const QByteArray cesta = QFile::encodeName(iCesta);
    if (::lstat(cesta.constData(), &s) != 0 || S_ISLNK(s.st_mode)) return false;
    return (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(cesta.constData(), W_OK) != 0;
}

#endif

// A handler is installed only over the default action. On POSIX a failed query, another handler or
// an SA_SIGINFO handler leaves the signal alone, and SA_RESTART lets interrupted system calls go
// on.
TStrazPrerusenia::TStrazPrerusenia()
{
    TStavStraze& s = stav();
    const std::lock_guard zamok(s.Zamok);
    // Post-increment means that 0 becomes 1 and this guard installs, while 1 becomes 2 and it
    // returns at once.
    if (s.Strazi++ > 0) return;
    // Clearing here keeps a signal recorded before this write began from ending it.
    prijatySignal = 0;
    for (int i = 0; i < PocetSignalov; ++i) {
#ifdef _WIN32
        const auto predosly = std::signal(SignalyPrerusenia[i], zachytSignal);
        s.Nastaveny[i] = predosly == SIG_DFL;
        if (!s.Nastaveny[i]) std::signal(SignalyPrerusenia[i], predosly);
#else
        struct sigaction predosly {};
        if (::sigaction(SignalyPrerusenia[i], nullptr, &predosly) != 0 || predosly.sa_handler != SIG_DFL
            || (predosly.sa_flags & SA_SIGINFO)) {
            s.Nastaveny[i] = false;
            continue;
        }
        struct sigaction novy {};
        novy.sa_handler = zachytSignal;
        sigemptyset(&novy.sa_mask);
        novy.sa_flags = SA_RESTART;
        s.Nastaveny[i] = ::sigaction(SignalyPrerusenia[i], &novy, nullptr) == 0;
#endif
    }
}

// Resetting to SIG_DFL restores exactly what was there, since handlers were installed only over
// the default.
TStrazPrerusenia::~TStrazPrerusenia()
{
    TStavStraze& s = stav();
    int signal = 0;
    {
        const std::lock_guard zamok(s.Zamok);
        if (--s.Strazi > 0) return;
        for (int i = 0; i < PocetSignalov; ++i) {
            if (!s.Nastaveny[i]) continue;
            std::signal(SignalyPrerusenia[i], SIG_DFL);
            s.Nastaveny[i] = false;
        }
        // The signal is read and cleared under the lock, and it is raised after the lock is
        // released.
        signal = prijatySignal;
        prijatySignal = 0;
    }
    // The default action again: the program ends as the signal asked, its temporary files gone.
    if (signal != 0) std::raise(signal);
}

bool PrisloPrerusenie()
{
    return prijatySignal != 0;
}

// A writer's next PrisloPrerusenie check sees the value, and if a guard is alive, the last one to
// end raises it. With no guard alive, the next guard clears it.
void PrerusZapis(int iSignal)
{
    prijatySignal = iSignal;
}

bool ZapisPrebieha()
{
    TStavStraze& s = stav();
    const std::lock_guard zamok(s.Zamok);
    return s.Strazi > 0;
}

#if defined(_WIN32)

TDruhCesty DruhCesty(const QString& iCesta)
{
    const QFileInfo f(iCesta);
    if (!f.exists()) return TDruhCesty::Nic;
    if (f.isDir()) return TDruhCesty::Priecinok;
    return f.isFile() ? TDruhCesty::Subor : TDruhCesty::Iny;
}

// A missing path is still opened so that its error is reported. Any other kind is refused without
// error text.
bool OtvorBeznySubor(QFile& ioSubor, TDruhCesty& oDruh, QString& oChyba)
{
    oDruh = DruhCesty(ioSubor.fileName());
    if (oDruh != TDruhCesty::Subor && oDruh != TDruhCesty::Nic) return false;
    oDruh = TDruhCesty::Subor;
    if (ioSubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return true;
    oChyba = ioSubor.errorString();
    return false;
}

// An empty result means the folder exists, whether it was just made or was already there.
QString PripravSukromnyPriecinok(const QString& iCesta)
{
    // The user's own temporary folder is closed to other users already.
    if (QDir().mkdir(iCesta) || QFileInfo(iCesta).isDir()) return {};
    return QStringLiteral("nepodarilo sa ho vytvoriť");
}

QString CisloPouzivatela()
{
    return {};
}

void ZnizPriorituVlakna()
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
}

// Ids of 0 or less count as running. If OpenProcess fails for any reason other than an invalid
// parameter, such as denied access, the process counts as running, and so it does when its exit
// code cannot be read.
bool ProcesBezi(qint64 iProces)
{
    if (iProces <= 0) return true;
    const HANDLE proces = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(iProces));
    if (!proces) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD kod = 0;
    const bool bezi = !GetExitCodeProcess(proces, &kod) || kod == STILL_ACTIVE;
    CloseHandle(proces);
    return bezi;
}

// There is no pipe on Windows, so -1 is returned and PrecitajSignal always reads 0.
int PresmerujSignalyUkoncenia()
{
    return -1;
}

int PrecitajSignal(int)
{
    return 0;
}

void UkonciSignalom(int iSignal)
{
    std::_Exit(128 + iSignal);
}

#else

namespace {

TDruhCesty druh(mode_t iMod)
{
    if (S_ISREG(iMod)) return TDruhCesty::Subor;
    if (S_ISDIR(iMod)) return TDruhCesty::Priecinok;
    if (S_ISFIFO(iMod)) return TDruhCesty::Rura;
    if (S_ISCHR(iMod) || S_ISBLK(iMod)) return TDruhCesty::Zariadenie;
    if (S_ISSOCK(iMod)) return TDruhCesty::Soket;
    return TDruhCesty::Iny;
}

QString textChyby(int iChyba)
{
    return QString::fromLocal8Bit(std::strerror(iChyba));
}

// This is the pipe's write end, -1 until PresmerujSignalyUkoncenia has set it up.
int zapisRurky = -1;

// errno is saved because the write may change it under the interrupted code. The write end is
// non-blocking, so a full pipe drops the byte instead of stopping the handler.
void priSignale(int iSignal)
{
    // Only what is safe in a handler: one byte into the pipe; the event loop does the rest.
    const int chyba = errno;
    const unsigned char c = static_cast<unsigned char>(iSignal);
    [[maybe_unused]] const ssize_t n = ::write(zapisRurky, &c, 1);
    // A file being written stops at its writer's next check.
    prijatySignal = iSignal;
    errno = chyba;
}

// The flags are read and ORed, so existing ones are kept. Any failed fcntl gives false.
bool nastavPriznaky(int iPopisovac)
{
    const int subor = ::fcntl(iPopisovac, F_GETFL);
    const int popisovac = ::fcntl(iPopisovac, F_GETFD);
    return subor != -1 && popisovac != -1 && ::fcntl(iPopisovac, F_SETFL, subor | O_NONBLOCK) != -1
           && ::fcntl(iPopisovac, F_SETFD, popisovac | FD_CLOEXEC) != -1;
}

} // namespace

// stat follows links, so a link to a folder reports Priecinok, and any failure, a dangling link
// included, reports Nic.
TDruhCesty DruhCesty(const QString& iCesta)
{
    struct stat s {};
    if (::stat(QFile::encodeName(iCesta).constData(), &s) != 0) return TDruhCesty::Nic;
    return druh(s.st_mode);
}

// A non-regular file gets its kind in oDruh, no error text and false. A regular one has
// non-blocking mode turned off and is handed to QFile, which then owns and closes the descriptor.
bool OtvorBeznySubor(QFile& ioSubor, TDruhCesty& oDruh, QString& oChyba)
{
    oDruh = TDruhCesty::Subor;
    // Non-blocking, so that a FIFO without a writer does not hold the open; the kind is checked on the
    // handle itself before a byte is read.
    const int fd =
        ::open(QFile::encodeName(ioSubor.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        oChyba = textChyby(errno);
        // A socket cannot be opened at all: say what it is all the same.
        const TDruhCesty d = DruhCesty(ioSubor.fileName());
        // A path that vanished since the open, or one that is a regular file, keeps Subor.
        if (d != TDruhCesty::Nic && d != TDruhCesty::Subor) oDruh = d;
        return false;
    }
    struct stat s {};
    bool otvoreny = false;
    if (::fstat(fd, &s) != 0) {
        oChyba = textChyby(errno);
    } else if (!S_ISREG(s.st_mode)) {
        oDruh = druh(s.st_mode);
    } else {
        const int priznaky = ::fcntl(fd, F_GETFL);
        if (priznaky == -1 || ::fcntl(fd, F_SETFL, priznaky & ~O_NONBLOCK) == -1) oChyba = textChyby(errno);
        else otvoreny = ioSubor.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (!otvoreny && oChyba.isEmpty()) oChyba = ioSubor.errorString();
    }
    // The descriptor is closed here only when QFile did not take it.
    if (!otvoreny) ::close(fd);
    return otvoreny;
}

// EEXIST is accepted, so an existing path is then checked. The umask may narrow 0700 but never
// widens it.
QString PripravSukromnyPriecinok(const QString& iCesta)
{
    const QByteArray cesta = QFile::encodeName(iCesta);
    if (::mkdir(cesta.constData(), 0700) != 0 && errno != EEXIST) return textChyby(errno);
    // Checked and closed to others through the opened folder itself: a link put in its place is never
    // followed, and nothing can be swapped in between the check and the change.
    const int fd = ::open(cesta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes a link fail with ELOOP, and O_DIRECTORY makes a non-folder fail with
    // ENOTDIR.
    if (fd < 0) return errno == ELOOP || errno == ENOTDIR ? QStringLiteral("nie je to priečinok") : textChyby(errno);
    struct stat s {};
    QString dovod;
    // Any group or other bit forces 0700: 0755 & 077 gives 055, so fchmod runs. A folder owned by
    // another user is refused and left unchanged.
    if (::fstat(fd, &s) != 0) dovod = textChyby(errno);
    else if (!S_ISDIR(s.st_mode)) dovod = QStringLiteral("nie je to priečinok");
    else if (s.st_uid != ::geteuid()) dovod = QStringLiteral("patrí inému používateľovi");
    else if ((s.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) dovod = textChyby(errno);
    ::close(fd);
    return dovod;
}

QString CisloPouzivatela()
{
    return QString::number(::geteuid());
}

void ZnizPriorituVlakna()
{
#ifdef SCHED_IDLE
    // Linux: the idle class. Where there is none the thread keeps its priority.
    const sched_param parameter{};
    // SCHED_IDLE needs a priority of 0, hence the zeroed parameter. A failure is ignored.
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameter);
#endif
}

bool ProcesBezi(qint64 iProces)
{
    // An id that does not fit pid_t counts as running. Signal 0 only checks existence, and EPERM
    // means the process exists.
    if (iProces <= 0 || pid_t(iProces) != iProces) return true;
    // Another user's process cannot be signalled, but it runs.
    return ::kill(pid_t(iProces), 0) == 0 || errno != ESRCH;
}

int PresmerujSignalyUkoncenia()
{
    // The static lambda runs once per process, so every call gets the same read end, or -1 for
    // good if the setup failed.
    static const int citanie = [] {
        int rurka[2];
        if (::pipe(rurka) != 0) return -1;
        if (!nastavPriznaky(rurka[0]) || !nastavPriznaky(rurka[1])) {
            ::close(rurka[0]);
            ::close(rurka[1]);
            return -1;
        }
        zapisRurky = rurka[1];
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction predosla {};
            // A signal the program was started to ignore (nohup) stays ignored.
            if (::sigaction(s, nullptr, &predosla) == 0 && predosla.sa_handler == SIG_IGN) continue;
            struct sigaction a {};
            a.sa_handler = priSignale;
            sigemptyset(&a.sa_mask);
            a.sa_flags = SA_RESTART;
            ::sigaction(s, &a, nullptr);
        }
        // The caller watches this read end for bytes that priSignale writes.
        return rurka[0];
    }();
    return citanie;
}

int PrecitajSignal(int iRurka)
{
    unsigned char c = 0;
    // One byte is read per call. An empty pipe makes the non-blocking read fail, which gives 0,
    // and so does a negative descriptor.
    return iRurka >= 0 && ::read(iRurka, &c, 1) == 1 ? int(c) : 0;
}

// The default action is restored and the signal unblocked before it is raised, so the process ends
// by that signal. If raise returns, the exit code 128 plus the signal stands in.
void UkonciSignalom(int iSignal)
{
    struct sigaction a {};
    a.sa_handler = SIG_DFL;
    sigemptyset(&a.sa_mask);
    ::sigaction(iSignal, &a, nullptr);
    sigset_t maska;
    sigemptyset(&maska);
    sigaddset(&maska, iSignal);
    ::pthread_sigmask(SIG_UNBLOCK, &maska, nullptr);
    ::raise(iSignal);
    ::_exit(128 + iSignal);
}

#endif
