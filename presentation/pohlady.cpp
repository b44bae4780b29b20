// The table of views and NaplnPohlad, which fills one of them.
#include "presentation/pohlady.h"
#include "presentation/pohlady_stavitelia.h"

using namespace kalden::pohlady;

const TPohlad Pohlady[PocetPohladov] = {
    {"mt1", "tsSpisy", 0,
     "SPIS:S;AKTUALIZACIA:S;OPRAVNENY:S;POVINNY:S;STAV_EK:S;UZIVATEL:S;VYBAVENY:B;POZNAMKA_SHORT:S", PohladSpisov},
    {"mtSuvisiaceSpisy", "tsSpisy", 0, "CISLO_TEXT:S;NAZOV_UPLNY:S", PohladSuvisiacich},
    {"mt3", "tsDokumenty", 1, "PC:I;DATUM:D;NAZOV:S;PREDMET:S;IS_SIGNED:S;CIAROVY_KOD:S;SABLONA:S;INTERNY:B",
     PohladDokumentov},
    {"mt9", "tsPokladna", 2,
     "DATUM:D;DATUM_ZAUCTOVANIA:D;POKLADNA:S;DOKLAD_CISLO:S;OPERACIA:S;POPIS:S;SADZBA_DPH:F;PRIJEM_ZAKLAD:F;"
     "PRIJEM_DPH:F;PRIJEM:F;VYDAJ_ZAKLAD:F;VYDAJ_DPH:F;VYDAJ:F;SUMA_SPECIAL:F",
     PohladPokladne},
    {"mt4", "tsDoslaPosta", 3, "CISLO:I;DATUM:D;ODOSIELATEL:S;PREDMET:S", PohladDoslejPosty},
    {"mtUPVSPrijate", "tsUPVSPrijate", 4,
     "CREATED:T;RECEIVED:T;SENDER:S;MESSAGE_SUBJECT:S;SENDER_REFERENCE:S;RECIPIENT_REFERENCE:S;ZMENA:T",
     PohladUpvsPrijatych},
    {"mtOdoslanaPosta", "tsOdoslanaPosta", 5,
     "CISLO_BALICKA:S;DATUM_ODOSLANIA:D;CIAROVY_KOD:S;ADRESAT:S;POPIS_OBALKY:S;DRUH_ZASIELKY:S;DATUM_DORUCENIA:D;"
     "ZASIELKA_VRATENA:D;DORUCENKA_POZNAMKA:S;CENA:F;BOOKED:S",
     PohladOdoslanejPosty},
    {"mtUPVSOdoslane", "tsUPVSOdoslane", 6,
     "CREATED:T;ADRESAT:S;MESSAGE_SUBJECT:S;SENDER_REFERENCE:S;RECIPIENT_REFERENCE:S;SENT:T;DELIVERY_DATE:T;"
     "POCET_PRILOH:I;STAV:S",
     PohladUpvsOdoslanych},
    {"mtEmailPrijate", "tsEmailPrijate", 7, "RECEIVED:T;MESSAGE_SUBJECT:S;SENDER:S;CC:S;RECIPIENT:S",
     PohladEmailovPrijatych},
    {"mtEmailOdoslane", "tsEmailOdoslane", 8,
     "CREATED:T;ADRESAT:S;MESSAGE_SUBJECT:S;SENT:T;POCET_PRILOH:I;FILES_SIZE_KB:F;FILES_SIZE_MB:F;STAV:S",
     PohladEmailovOdoslanych},
    {"mtSMS", "tsSMS", 9, "DATUM:T;ADRESAT:S;PRIJEMCA:S;SPRAVA:S;SPRAVA_DLZKA:I;STAV_TEXT:S;ODOSLANE:T;ZMENENE:T",
     PohladSms},
    {"mt7", "tsDennikUloh", 10, "DATUM:D;PREDMET:S;UZIVATEL:S;VYBAVENE_DATUM:D;VYBAVENE:S;POZNAMKA:M;CISLO_TEXT:S",
     PohladDennika},
    {"mtUkony", "tsUkony", 11,
     "DATUM:D;SPIS:S;TYP:S;PREDMET:S;ADRESAR:S;DATUM_DORUCENIA:D;DATUM_ODPOVEDE:D;ZASIELKA_VRATENA:D;SUVISIACI:B;"
     "POZITIV:B;ARCHIV:B;UKON_TYP:S;SRC_JEDIN:I;SRC_DOKUMENT:I;ADRESAR_JEDIN:I",
     PohladUkonov},
    {"mtNastenka", "tsNastenka", 12, "DATUM:T;CISLO_TEXT:S;POVINNY_TEXT:S;PREDMET:S;SPRACOVANA:S", PohladNastenky},
    {"mtNavstevy", "tsNavstevy", 13, "DATUM_OD:T;DATUM_DO:T;TYP:S;NAZOV_UPLNY:S;OBSAH:S;UZIVATEL:S;PRIDANE:T",
     PohladNavstev},
    {"mt6_1", "tsPovinni", 14, "NAZOV:S", PohladPovinnych},
    {"mt6", "tsOpravneni", 15, "NAZOV:S", PohladOpravnenych},
    {"mt2", "tsExekucneTituly", 16, "NAZOV:S;DATUM:D;VYDAL:S;CISLO:S", PohladTitulov},
    {"mtRozhodnutiaSudov", "tsRozhodnutiaSudov", 17,
     "DATUM_VYDANIA:D;NAZOV:S;NAZOV_UPLNY:S;CISLO:S;ER:S;DATUM_PRIJATIA:D;DATUM_PRAVOPLATNOSTI:D;"
     "DATUM_VYKONATELNOSTI:D",
     PohladRozhodnuti},
    {"mt8", "tsSplatkovyKalendar", 18, "CISLO:I;DATUM:D;SUMA:F;NAZOV:S", PohladKalendara},
    {"mt5", "tsPracovneCesty", 19, "DATUM:D;UCEL:S;VODIC:S;VYDAVKY:F", PohladCiest},
    {"mt10", "tsMajetok", 20, "DATUM:D;CISLO_TEXT:S;NAZOV:S;VYBAVUJE:S;PREDANE:S", PohladMajetku},
    {"mt12", "tsPrilohy", 21, "DATUM:D;NAZOV_UPLNY:S;POPIS:S;PRILOHY_TYPY:S;POCET_SUBOROV:I", PohladPriloh},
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
        const TPohlad& pohlad = Pohlady[iPohlad];
        DefinujPohlad(iTabulka, QString::fromLatin1(pohlad.Specifikacia));
        TRiadkyPohladu riadky(iTabulka);
        TPlnenie plnenie{iData, iSpis, riadky};
        pohlad.Napln(plnenie);
    }
    iTabulka.First();
}
