/*
 * Works out the byte budget for embedded files. RozpocetPamate first reads a size from the
 * environment variable through citajVelkost. Only when that is unset or unreadable does it fall
 * back to half of what DostupnaPamat reports, which is the physical memory capped by the
 * platform's own limit on the process.
 */
#include "store/rozpocet_pamate.h"

#include <QByteArray>
#include <algorithm>
#include <limits>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// "512M", "2G", "1048576": bytes; -1 for anything else.
qint64 citajVelkost(QByteArray iText)
{
    iText = iText.trimmed();
    int posun = 0;
    if (!iText.isEmpty()) {
        switch (iText.back()) {
        case 'k':
        case 'K': posun = 10; break;
        case 'm':
        case 'M': posun = 20; break;
        case 'g':
        case 'G': posun = 30; break;
        default: break;
        }
        if (posun) iText.chop(1);
    }
    bool ok = false;
    const qint64 n = iText.toLongLong(&ok);
    // Rejects an empty or non-numeric text, a negative number and any value whose shift would
    // overflow. With G the largest accepted number is the maximum shifted right by 30. Example:
    // "512M" has posun 20 and gives 512 << 20 = 536870912.
    if (!ok || n < 0 || n > (std::numeric_limits<qint64>::max() >> posun)) return -1;
    return n << posun;
}

} // namespace

qint64 DostupnaPamat()
{
#if defined(_WIN32)
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    if (!GlobalMemoryStatusEx(&m)) return 0;
    return qint64(std::min<unsigned long long>(m.ullTotalPhys, m.ullTotalVirtual));
#else
    const long stranky = sysconf(_SC_PHYS_PAGES), strana = sysconf(_SC_PAGESIZE);
    qint64 pamat = stranky > 0 && strana > 0 ? qint64(stranky) * strana : 0;
    rlimit limit{};
    // An address-space limit below physical memory wins, and it also stands in when the page count
    // is unknown.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const qint64 adresy = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
        if (pamat == 0 || adresy < pamat) pamat = adresy;
    }
    return pamat;
#endif
}

qint64 RozpocetPamate()
{
    const qint64 nastaveny = citajVelkost(qgetenv(PremennaRozpoctu));
    if (nastaveny >= 0) return nastaveny;
    const qint64 pamat = DostupnaPamat();
    // A variable set to 0 is a valid budget of zero bytes, while -1 means no budget could be
    // found. Example: 16 GiB of memory gives 8 GiB.
    return pamat > 0 ? pamat / 2 : -1;
}
