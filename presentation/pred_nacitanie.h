#pragma once
// Asks the processor for memory that will be read soon, where the compiler can say so; a hint only.

inline void PredNacitaj(const void* iAdresa)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(iAdresa);
#else
    (void)iAdresa;
#endif
}
