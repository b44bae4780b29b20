// The one place that asks the system for huge pages; elsewhere plain heap memory.
#include "dataset/velka_pamat.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
// The huge page size is 2 MiB, and requests of 1 MiB or more take the huge-page path.
constexpr std::size_t VelkaStranka = std::size_t(2) << 20;
constexpr std::size_t HranicaVelkej = std::size_t(1) << 20;

// Rounds up to whole pages because aligned_alloc needs a size that is a multiple of the alignment;
// 3 MiB becomes 4 MiB.
std::size_t zaokruhli(std::size_t n) { return (n + VelkaStranka - 1) / VelkaStranka * VelkaStranka; }
} // namespace

void* AlokujPamat(std::size_t iBajty)
{
#if defined(__linux__)
    if (iBajty >= HranicaVelkej) {
        if (void* p = std::aligned_alloc(VelkaStranka, zaokruhli(iBajty))) {
            madvise(p, zaokruhli(iBajty), MADV_HUGEPAGE);
            return p;
        }
        throw std::bad_alloc();
    }
#endif
    // A request of 0 bytes asks for 1, so the result is never null.
    if (void* p = std::malloc(iBajty ? iBajty : 1)) return p;
    throw std::bad_alloc();
}

void UvolniPamat(void* iPamat, std::size_t) noexcept
{
    // Both paths release with free, so the size is not needed.
    std::free(iPamat);
}
