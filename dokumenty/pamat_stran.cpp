/*
 * Keeps rendered pages in a list ordered oldest first. Najdi moves a hit to the end and Pridaj
 * drops from the front, so the front is always the page used longest ago.
 */
#include "dokumenty/pamat_stran.h"

const TStranaNahladu* TPamatStran::Najdi(const QStringList& iCesta, int iStrana, double iDpi)
{
    for (qsizetype i = 0; i < FStrany.size(); ++i)
        if (FStrany[i].Strana == iStrana && FStrany[i].Dpi == iDpi && FStrany[i].Cesta == iCesta) {
            FStrany.move(i, FStrany.size() - 1);
            // The pointer points into the list and holds only until the next Pridaj or Vyprazdni.
            return &FStrany.last().Obsah;
        }
    return nullptr;
}

void TPamatStran::Pridaj(const QStringList& iCesta, int iStrana, double iDpi, TStranaNahladu iStranaNahladu)
{
    for (qsizetype i = 0; i < FStrany.size(); ++i)
        if (FStrany[i].Strana == iStrana && FStrany[i].Dpi == iDpi && FStrany[i].Cesta == iCesta) FStrany.remove(i--);
    // The oldest go before the new one is added: never more than the bound at once.
    while (!FStrany.isEmpty() && FStrany.size() >= FNajviac) FStrany.removeFirst();
    if (FNajviac > 0) FStrany.append({iCesta, iStrana, iDpi, std::move(iStranaNahladu)});
}
