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
    // Huge pages for the heap; buffers up to 32 MiB (every decoded payload of a typical transfer) from
    // the heap rather than fresh mappings, and freed memory kept for the next payload instead of being
    // handed back and faulted in again. One arena for every thread: the load fills the tables on a
    // thread of its own, and a thread's own arena grows by small mappings faulted in page by page.
    static const char* const Nastavenie = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:"
                                          "glibc.malloc.trim_threshold=1073741824:glibc.malloc.arena_max=1";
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
