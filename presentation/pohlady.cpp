// The table of views and NaplnPohlad, which fills one of them.
#include "presentation/pohlady.h"
#include "presentation/pohlady_stavitelia.h"

using namespace kalden::pohlady;

const TPohlad* const Pohlady[PocetPohladov] = {
    &PohladSpisov,
    &PohladSuvisiacich,
    &PohladDokumentov,
    &PohladPokladne,
    &PohladDoslejPosty,
    &PohladUpvsPrijatych,
    &PohladOdoslanejPosty,
    &PohladUpvsOdoslanych,
    &PohladEmailovPrijatych,
    &PohladEmailovOdoslanych,
    &PohladSms,
    &PohladDennika,
    &PohladUkonov,
    &PohladNastenky,
    &PohladNavstev,
    &PohladPovinnych,
    &PohladOpravnenych,
    &PohladTitulov,
    &PohladRozhodnuti,
    &PohladKalendara,
    &PohladCiest,
    &PohladMajetku,
    &PohladPriloh,
};

namespace {

// Grid updates stay off while a view is rebuilt, and come back also when the builder fails.
class TBezAktualizacie {
public:
    explicit TBezAktualizacie(TMemTable& iTabulka) : FTabulka(iTabulka) { FTabulka.DisableControls(); }
    ~TBezAktualizacie()
    {
        // A row left half written by a failed builder is kept, so the table is browsable again.
        if (FTabulka.State() == TDataSetState::dsInsert) FTabulka.Post();
        FTabulka.EnableControls();
    }
    TBezAktualizacie(const TBezAktualizacie&) = delete;
    TBezAktualizacie& operator=(const TBezAktualizacie&) = delete;

private:
    TMemTable& FTabulka;
};

} // namespace

void NaplnPohlad(int iPohlad, TViewerData& iData, qint64 iSpis, TMemTable& iTabulka)
{
    TBezAktualizacie bez(iTabulka);
    if (iPohlad >= 0 && iPohlad < PocetPohladov) {
        const TPohlad& pohlad = *Pohlady[iPohlad];
        DefinujPohlad(iTabulka, pohlad.Stlpce);
        TRiadkyPohladu riadky(iTabulka);
        TPlnenie plnenie{iData, iSpis, riadky};
        pohlad.Napln(plnenie);
    }
    iTabulka.First();
}
