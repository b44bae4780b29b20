#pragma once
// Memory for big columns. A load fills hundreds of megabytes of column storage once; on systems that
// have them, huge pages cut the cost of touching that memory for the first time several times over.
#include <cstddef>
#include <new>

void* AlokujPamat(std::size_t iBajty);             // never null; throws std::bad_alloc
void UvolniPamat(void* iPamat, std::size_t iBajty) noexcept;

// A standard allocator over AlokujPamat, for std::vector columns.
template <class T>
struct TStlpcovyAlokator {
    using value_type = T;
    TStlpcovyAlokator() = default;
    template <class U> TStlpcovyAlokator(const TStlpcovyAlokator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AlokujPamat(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { UvolniPamat(p, n * sizeof(T)); }
    template <class U> bool operator==(const TStlpcovyAlokator<U>&) const noexcept { return true; }
};
