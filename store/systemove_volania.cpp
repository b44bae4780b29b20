/*
 * Wraps the operating-system calls for path kinds, opening a regular file for reading, private
 * folders, process liveness and termination signals, in a Windows form and a POSIX form. On POSIX,
 * checks go through an opened handle rather than the path wherever a swap in between matters. The
 * signal part is a self-pipe: PresmerujSignalyUkoncenia installs handlers once, and each handler
 * writes the signal number as one byte. The caller reads those bytes with PrecitajSignal, and
 * UkonciSignalom then ends the process as that signal would. On Windows no handlers exist and the
 * read end is -1.
 */
#include "store/systemove_volania.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(_WIN32)

TDruhCesty DruhCesty(const QString& iCesta)
{
    const QFileInfo f(iCesta);
    if (!f.exists()) return TDruhCesty::Nic;
    if (f.isDir()) return TDruhCesty::Priecinok;
    return f.isFile() ? TDruhCesty::Subor : TDruhCesty::Iny;
}

bool OtvorBeznySubor(QFile& ioSubor, TDruhCesty& oDruh, QString& oChyba)
{
    oDruh = DruhCesty(ioSubor.fileName());
    // A folder or other non-file fails at once with oChyba untouched. A missing path goes on to
    // the open so that oChyba gets the system's reason.
    if (oDruh != TDruhCesty::Subor && oDruh != TDruhCesty::Nic) return false;
    oDruh = TDruhCesty::Subor;
    if (ioSubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return true;
    oChyba = ioSubor.errorString();
    return false;
}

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

bool ProcesBezi(qint64 iProces)
{
    if (iProces <= 0) return true;
    const HANDLE proces = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(iProces));
    // ERROR_INVALID_PARAMETER means the id is unknown, so the process is gone; any other failure,
    // such as no access, counts as running.
    if (!proces) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD kod = 0;
    // A failed exit-code query also counts as running.
    const bool bezi = !GetExitCodeProcess(proces, &kod) || kod == STILL_ACTIVE;
    CloseHandle(proces);
    return bezi;
}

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
    // Example: signal 15 gives exit status 143.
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

// The pipe's write end for priSignale; set once, before any handler is installed.
int zapisRurky = -1;

void priSignale(int iSignal)
{
    // Only what is safe in a handler: one byte into the pipe; the event loop does the rest.
    const int chyba = errno;
    const unsigned char c = static_cast<unsigned char>(iSignal);
    [[maybe_unused]] const ssize_t n = ::write(zapisRurky, &c, 1);
    errno = chyba;
}

bool nastavPriznaky(int iPopisovac)
{
    const int subor = ::fcntl(iPopisovac, F_GETFL);
    const int popisovac = ::fcntl(iPopisovac, F_GETFD);
    // Both ends are made non-blocking: a full pipe makes the handler's write fail instead of
    // hanging, and reading an empty pipe returns at once. Close-on-exec keeps the ends out of
    // child processes.
    return subor != -1 && popisovac != -1 && ::fcntl(iPopisovac, F_SETFL, subor | O_NONBLOCK) != -1
        && ::fcntl(iPopisovac, F_SETFD, popisovac | FD_CLOEXEC) != -1;
}

} // namespace

TDruhCesty DruhCesty(const QString& iCesta)
{
    struct stat s {};
    // stat follows links, and any failure, including no access, reads as Nic.
    if (::stat(QFile::encodeName(iCesta).constData(), &s) != 0) return TDruhCesty::Nic;
    return druh(s.st_mode);
}

bool OtvorBeznySubor(QFile& ioSubor, TDruhCesty& oDruh, QString& oChyba)
{
    oDruh = TDruhCesty::Subor;
    // Non-blocking, so that a FIFO without a writer does not hold the open; the kind is checked on the
    // handle itself before a byte is read.
    const int fd = ::open(QFile::encodeName(ioSubor.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // The error text is taken before DruhCesty, whose stat call may change errno.
        oChyba = textChyby(errno);
        // A socket cannot be opened at all: say what it is all the same.
        const TDruhCesty d = DruhCesty(ioSubor.fileName());
        // oDruh stays Subor for a missing path or a regular file, so only the system's reason
        // explains those.
        if (d != TDruhCesty::Nic && d != TDruhCesty::Subor) oDruh = d;
        return false;
    }
    struct stat s {};
    bool otvoreny = false;
    if (::fstat(fd, &s) != 0) {
        oChyba = textChyby(errno);
    } else if (!S_ISREG(s.st_mode)) {
        // Not a regular file: the call fails with oChyba empty and oDruh telling the kind.
        oDruh = druh(s.st_mode);
    } else {
        const int priznaky = ::fcntl(fd, F_GETFL);
        // Blocking mode is restored for the actual reads of a regular file.
        if (priznaky == -1 || ::fcntl(fd, F_SETFL, priznaky & ~O_NONBLOCK) == -1) oChyba = textChyby(errno);
        else otvoreny = ioSubor.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (!otvoreny && oChyba.isEmpty()) oChyba = ioSubor.errorString();
    }
    if (!otvoreny) ::close(fd);
    return otvoreny;
}

QString PripravSukromnyPriecinok(const QString& iCesta)
{
    const QByteArray cesta = QFile::encodeName(iCesta);
    // mkdir with 0700 cannot give more access than that. An existing entry of any kind goes on to
    // the checks below.
    if (::mkdir(cesta.constData(), 0700) != 0 && errno != EEXIST) return textChyby(errno);
    // Checked and closed to others through the opened folder itself: a link put in its place is never
    // followed, and nothing can be swapped in between the check and the change.
    const int fd = ::open(cesta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // O_NOFOLLOW makes a link at the last component fail with ELOOP, and ENOTDIR covers a plain
    // file.
    if (fd < 0) return errno == ELOOP || errno == ENOTDIR ? QStringLiteral("nie je to priečinok") : textChyby(errno);
    struct stat s {};
    QString dovod;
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

bool ProcesBezi(qint64 iProces)
{
    // An id that does not fit pid_t cannot be asked about, so it counts as running, like a
    // non-positive one.
    if (iProces <= 0 || pid_t(iProces) != iProces) return true;
    // Another user's process cannot be signalled, but it runs.
    return ::kill(pid_t(iProces), 0) == 0 || errno != ESRCH;
}

int PresmerujSignalyUkoncenia()
{
    // The static initializer runs once per process. Later calls get the same read end, or -1 again
    // after a failure.
    static const int citanie = [] {
        int rurka[2];
        if (::pipe(rurka) != 0) return -1;
        if (!nastavPriznaky(rurka[0]) || !nastavPriznaky(rurka[1])) {
            ::close(rurka[0]);
            ::close(rurka[1]);
            return -1;
        }
        // Set before any handler is installed, so a signal arriving in between already has a pipe
        // to write to.
        zapisRurky = rurka[1];
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction predosla {};
            // A signal the program was started to ignore (nohup) stays ignored.
            if (::sigaction(s, nullptr, &predosla) == 0 && predosla.sa_handler == SIG_IGN) continue;
            struct sigaction a {};
            a.sa_handler = priSignale;
            sigemptyset(&a.sa_mask);
            // SA_RESTART makes most interrupted system calls continue instead of failing with
            // EINTR.
            a.sa_flags = SA_RESTART;
            ::sigaction(s, &a, nullptr);
        }
        return rurka[0];
    }();
    return citanie;
}

int PrecitajSignal(int iRurka)
{
    unsigned char c = 0;
    // The pipe is non-blocking, so an empty one makes read fail and the result is 0. Each call
    // takes one waiting signal.
    return iRurka >= 0 && ::read(iRurka, &c, 1) == 1 ? int(c) : 0;
}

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
