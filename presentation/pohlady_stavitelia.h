#pragma once
// The builders of the tab views: each walks the store for one case and appends the view's rows, in
// the field order of its specification (the table of views holds the specifications).
#include "presentation/pohlady_citanie.h"

class TViewerData;

namespace kalden::pohlady {

struct TPlnenie {
    const TViewerData& Data;
    qint64 Spis;               // the case's JEDIN; 0 for the views that do not depend on one
    TRiadkyPohladu& Riadky;
};

// Calls iRiadok(jedin, row) for each record of the list; row is where Hodnota reads the record.
template <class F>
void PreZaznamy(const TZaznamy& iZaznamy, F&& iRiadok)
{
    for (std::size_t i = 0; i < iZaznamy.size(); ++i) iRiadok(iZaznamy.Jediny[i], iZaznamy.Riadky[i]);
}

// The same for each record of iZdroj whose link column holds the case, in table order.
template <class F>
void PreZaznamySpisu(const TZdroj& iZdroj, const char* iLink, qint64 iSpis, F&& iRiadok)
{
    PreZaznamy(Zaznamy(iZdroj, iLink, iSpis), iRiadok);
}

// SPISY.CISLO_TEXT of the case, read once per fill.
THodnota CisloSpisu(const TPlnenie& iPlnenie);

void PohladSpisov(TPlnenie& p);             // 0
void PohladSuvisiacich(TPlnenie& p);        // 1
void PohladDokumentov(TPlnenie& p);         // 2
void PohladPokladne(TPlnenie& p);           // 3
void PohladDoslejPosty(TPlnenie& p);        // 4
void PohladUpvsPrijatych(TPlnenie& p);      // 5
void PohladOdoslanejPosty(TPlnenie& p);     // 6
void PohladUpvsOdoslanych(TPlnenie& p);     // 7
void PohladEmailovPrijatych(TPlnenie& p);   // 8
void PohladEmailovOdoslanych(TPlnenie& p);  // 9
void PohladSms(TPlnenie& p);                // 10
void PohladDennika(TPlnenie& p);            // 11
void PohladUkonov(TPlnenie& p);             // 12
void PohladNastenky(TPlnenie& p);           // 13
void PohladNavstev(TPlnenie& p);            // 14
void PohladPovinnych(TPlnenie& p);          // 15
void PohladOpravnenych(TPlnenie& p);        // 16
void PohladTitulov(TPlnenie& p);            // 17
void PohladRozhodnuti(TPlnenie& p);         // 18
void PohladKalendara(TPlnenie& p);          // 19
void PohladCiest(TPlnenie& p);              // 20
void PohladMajetku(TPlnenie& p);            // 21
void PohladPriloh(TPlnenie& p);             // 22

} // namespace kalden::pohlady
