/*
 * Keeps one process-wide replacement for preview runs, read and swapped through a function-local
 * static pointer.
 */
#include "ui/beh_nahladu.h"

namespace {

TBehNahladu*& nahradnyBeh()
{
    static TBehNahladu* b = nullptr;
    return b;
}

} // namespace

TBehNahladu* NahradnyBehNahladu()
{
    return nahradnyBeh();
}

TBehNahladu* NastavBehNahladu(TBehNahladu* iBeh)
{
    return std::exchange(nahradnyBeh(), iBeh);
}
