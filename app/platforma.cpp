#include "app/platforma.h"

#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

void PripravPamat(char** argv)
{
#if defined(__linux__)
    static const char* const Nastavenie = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    // Already asked for (by us or by the user's own setting): go on as we are.
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb")) return;
    if (std::getenv("KALDEN_BEZ_VELKYCH_STRANOK")) return;
    std::string hodnota = tunables && *tunables ? std::string(tunables) + ":" + Nastavenie : Nastavenie;
    setenv("GLIBC_TUNABLES", hodnota.c_str(), 1);
    execv("/proc/self/exe", argv);
    // The restart failed: run without huge pages.
#else
    (void)argv;
#endif
}
