/*
 * Sets POSIX resource limits and the scheduling of the calling process; elsewhere both functions
 * do nothing.
 */
#include "dokumenty/platforma_procesu.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sched.h>
#include <sys/resource.h>
#endif

void ObmedzTentoProces(long long iPamat, int iCpuSekund) noexcept
{
#if defined(__unix__) || defined(__APPLE__)
    // Zero or less leaves that limit as it was. The soft and hard address-space limits are equal.
    if (iPamat > 0) {
        const rlimit r{rlim_t(iPamat), rlim_t(iPamat)};
        setrlimit(RLIMIT_AS, &r);
    }
    if (iCpuSekund > 0) {
        // The soft limit sends SIGXCPU, the hard one a second later SIGKILL.
        const rlimit r{rlim_t(iCpuSekund), rlim_t(iCpuSekund + 1)};
        setrlimit(RLIMIT_CPU, &r);
    }
#else
    (void)iPamat;
    (void)iCpuSekund;
#endif
}

void ZnizPriorituTohtoProcesu() noexcept
{
#if defined(SCHED_IDLE)
    const sched_param parameter{};
    // Where SCHED_IDLE is missing, nice 19 is the lowest priority asked for.
    sched_setscheduler(0, SCHED_IDLE, &parameter);
#elif defined(__unix__) || defined(__APPLE__)
    setpriority(PRIO_PROCESS, 0, 19);
#endif
}
