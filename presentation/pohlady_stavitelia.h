#pragma once
// The tab views, each defined in one place beside its builder: the table of its fields, and the builder
// that walks the store for one case and appends the view's rows, each row's cells in the order of the
// fields.
#include "presentation/pohlady.h"
#include "presentation/pohlady_citanie.h"

class TViewerData;

namespace kalden::pohlady {

struct TPlnenie {
    const TViewerData& Data;
    qint64 Spis; // the case's JEDIN; 0 for the views that do not depend on one
    TRiadkyPohladu& Riadky;
};

// Calls iRiadok(jedin, row) for each record of the list; row is where Hodnota reads the record.
template <class F> void PreZaznamy(const TZaznamy& iZaznamy, F&& iRiadok)
{
    for (std::size_t i = 0; i < iZaznamy.size(); ++i) iRiadok(iZaznamy.Jediny[i], iZaznamy.Riadky[i]);
}

// The same for each record of iZdroj whose link column holds the case, in table order.
template <class F> void PreZaznamySpisu(const TZdroj& iZdroj, const char* iLink, qint64 iSpis, F&& iRiadok)
{
    PreZaznamy(Zaznamy(iZdroj, iLink, iSpis), iRiadok);
}

// SPISY.CISLO_TEXT of the case, read once per fill.
THodnota CisloSpisu(const TPlnenie& iPlnenie);

extern const TPohlad PohladSpisov;            // 0
extern const TPohlad PohladSuvisiacich;       // 1
extern const TPohlad PohladDokumentov;        // 2
extern const TPohlad PohladPokladne;          // 3
extern const TPohlad PohladDoslejPosty;       // 4
extern const TPohlad PohladUpvsPrijatych;     // 5
extern const TPohlad PohladOdoslanejPosty;    // 6
extern const TPohlad PohladUpvsOdoslanych;    // 7
extern const TPohlad PohladEmailovPrijatych;  // 8
extern const TPohlad PohladEmailovOdoslanych; // 9
extern const TPohlad PohladSms;               // 10
extern const TPohlad PohladDennika;           // 11
extern const TPohlad PohladUkonov;            // 12
extern const TPohlad PohladNastenky;          // 13
extern const TPohlad PohladNavstev;           // 14
extern const TPohlad PohladPovinnych;         // 15
extern const TPohlad PohladOpravnenych;       // 16
extern const TPohlad PohladTitulov;           // 17
extern const TPohlad PohladRozhodnuti;        // 18
extern const TPohlad PohladKalendara;         // 19
extern const TPohlad PohladCiest;             // 20
extern const TPohlad PohladMajetku;           // 21
extern const TPohlad PohladPriloh;            // 22

} // namespace kalden::pohlady
