#include "store/platforma_suborov.h"

#include <QFile>

#include <csignal>
#include <mutex>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

volatile std::sig_atomic_t prijatySignal = 0;

#ifdef _WIN32

std::optional<TIdentitaSuboru> identitaHandle(HANDLE h)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) return std::nullopt;
    return TIdentitaSuboru{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

constexpr int SignalyPrerusenia[] = {SIGINT, SIGTERM};

#else

constexpr int SignalyPrerusenia[] = {SIGTERM, SIGINT, SIGHUP, SIGXFSZ};

#endif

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

bool JeLenNaCitanie(const QString& iCesta)
{
    const DWORD a = GetFileAttributesW(reinterpret_cast<const wchar_t*>(iCesta.utf16()));
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

#else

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

bool JeLenNaCitanie(const QString& iCesta)
{
    struct stat s;
    const QByteArray cesta = QFile::encodeName(iCesta);
    if (::lstat(cesta.constData(), &s) != 0 || S_ISLNK(s.st_mode)) return false;
    return (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(cesta.constData(), W_OK) != 0;
}

#endif

TStrazPrerusenia::TStrazPrerusenia()
{
    TStavStraze& s = stav();
    const std::lock_guard zamok(s.Zamok);
    if (s.Strazi++ > 0) return;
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
