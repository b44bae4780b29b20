/*
 * Holds the main window's page table and turns each page's column string into column settings.
 * Each ZalozkyOkna entry gives a page's name, caption, tag, grid and column string, and its role
 * falls back to TRolaStrany::Zaznamy when none is given. StlpceZalozky splits a column string into
 * one TStlpecZalozky per column for a caller to lay out the grid. SuvisiaceSpisy is a separate
 * entry for the related-cases grid, reusing the "Spisy" page's name and tag with its own grid and
 * columns.
 */
#include "ui/zalozky_okna.h"

#include <QStringList>

// Tags 0 to 21 follow the array's order, and the last page takes TagVsetkychUdajov with an empty
// column string, which StlpceZalozky turns into no columns. Together these make the
// PocetZalozieOkna entries.
const TZalozkaOkna ZalozkyOkna[PocetZalozieOkna] = {
    {"tsSpisy", "Spisy", 0, "gr1",
     "SPIS|Spis|80;AKTUALIZACIA|A|14;OPRAVNENY|Oprávnený|260|A;POVINNY|Povinný|260|A;STAV_EK|Stav EK|120;UZIVATEL|Pridelený|120"},
    {"tsDokumenty", "Dokumenty", 1, "gr3",
     "PC|PČ.|25;DATUM|Dátum|def;NAZOV|Adresát|341|A;PREDMET|Predmet|307|A;IS_SIGNED|Podpísaný|56|c;"
     "CIAROVY_KOD|Čiarový kód|99|c;SABLONA|Šablóna|200", TRolaStrany::Dokumenty},
    {"tsPokladna", "Vyúčtovanie Ex", 2, "gr9",
     "DATUM|Dátum|70|c;DATUM_ZAUCTOVANIA|Dátum zauč.|70|c;POKLADNA|#|47|c;DOKLAD_CISLO|Doklad č.|55;"
     "OPERACIA|Operácia|68|A;POPIS|Popis|65|A;SADZBA_DPH|DPH %|40|c;PRIJEM_ZAKLAD|Príjem základ|70;"
     "PRIJEM_DPH|Príjem DPH|70;PRIJEM|Príjem|70;VYDAJ_ZAKLAD|Výdaj základ|70;VYDAJ_DPH|Výdaj DPH|70;"
     "VYDAJ|Výdaj|70;SUMA_SPECIAL|Ostatné|70"},
    {"tsDoslaPosta", "Došlá pošta", 3, "gr4",
     "CISLO|Číslo|33;DATUM|Dátum|80|c;ODOSIELATEL|Odosielateľ|337|A;PREDMET|Predmet|286|A"},
    {"tsUPVSPrijate", "ÚPVS - prijaté", 4, "grUPVSPrijate",
     "CREATED|Prijaté do ÚPVS|105|c;RECEIVED|Prijaté do programu|105|c;SENDER|Odosielateľ|200|A;"
     "MESSAGE_SUBJECT|Predmet správy|200|A;SENDER_REFERENCE|Značka odosielateľa|100|A;"
     "RECIPIENT_REFERENCE|Značka príjemcu|100|A;ZMENA|Zmena|105|c"},
    {"tsOdoslanaPosta", "Odoslaná pošta", 5, "grOdoslanaPosta",
     "CISLO_BALICKA|Č. balíčka|54;DATUM_ODOSLANIA|Dátum|63;CIAROVY_KOD|Čiarový kód|83|c;ADRESAT|Adresát|176|A;"
     "POPIS_OBALKY|Popis obálky|155|A;DRUH_ZASIELKY|Druh zásielky|120|A;DATUM_DORUCENIA|Doručené|63|r;"
     "ZASIELKA_VRATENA|Vrátené|63|r;DORUCENKA_POZNAMKA|Poznámka z doručenky|120|A;CENA|Cena|37;BOOKED|Zaúčt.|36"},
    {"tsUPVSOdoslane", "ÚPVS - odoslané", 6, "grUPVSOdoslane",
     "CREATED|Vytvorené|110|c;ADRESAT|Adresát podania|255|A;MESSAGE_SUBJECT|Predmet správy|161|A;"
     "SENDER_REFERENCE|Značka odos.|102|A;RECIPIENT_REFERENCE|Značka príjemcu|115|A;SENT|Odoslané|110|c;"
     "DELIVERY_DATE|Doručené|110|c;POCET_PRILOH|Príloh|36|c;STAV|Stav žiadosti|136|c"},
    {"tsEmailPrijate", "e-mail - prijaté", 7, "grEmailPrijate",
     "RECEIVED|Prijaté|117|c;MESSAGE_SUBJECT|Predmet|200|A;SENDER|Odosielateľ|150|A;CC|Kópia|150|A;"
     "RECIPIENT|Adresát|150|A"},
    {"tsEmailOdoslane", "e-mail - odoslané", 8, "grEmailOdoslane",
     "CREATED|Vytvorené|110|c;ADRESAT|Adresát správy|255|A;MESSAGE_SUBJECT|Predmet správy|161|A;"
     "SENT|Odoslané|110|c;POCET_PRILOH|Príloh|36|c;FILES_SIZE_KB|Veľ. kB|45;FILES_SIZE_MB|Veľ. MB|45;"
     "STAV|Stav správy|136|c"},
    {"tsSMS", "SMS správy", 9, "grSMS",
     "DATUM|Vytvorené|110;ADRESAT|Adresát|243|A;PRIJEMCA|Mobilné číslo|146;SPRAVA|Správa|103|A;"
     "SPRAVA_DLZKA|Dĺžka|38|c;STAV_TEXT|Stav|123|c;ODOSLANE|Odoslané|def|c;ZMENENE|Zmena|110|c"},
    {"tsDennikUloh", "Denník", 10, "gr7",
     "DATUM|Dátum|67|c;PREDMET|Predmet|359|A;UZIVATEL|Vybavuje|244|A;VYBAVENE_DATUM|Vybavené|67|c"},
    {"tsUkony", "Úkony", 11, "grUkony",
     "DATUM|Dátum|def;SPIS|Spis č.|69;TYP| |18|c;PREDMET|Predmet|257|A;ADRESAR|Kontakt|272|A;"
     "DATUM_DORUCENIA|Doručené|def|c;DATUM_ODPOVEDE|Odpoveď|def|c;ZASIELKA_VRATENA|Vrátená|def|c", TRolaStrany::Ukony},
    {"tsNastenka", "Nástenka", 12, "grNastenka",
     "DATUM|Dátum, čas|111;CISLO_TEXT|Spis číslo|def;POVINNY_TEXT|Povinný|332|A;PREDMET|Predmet|335|A;"
     "SPRACOVANA|S|17"},
    {"tsNavstevy", "Návštevy a telefonáty", 13, "grNavstevy",
     "DATUM_OD|Dátum, čas od|110|c;DATUM_DO|Dátum, čas do|110|c;TYP|Typ|87|c;NAZOV_UPLNY|Kontakt|167|A;"
     "OBSAH|Obsah|137|A;UZIVATEL|Vybavoval|116;PRIDANE|Zaevidované|110|c"},
    {"tsPovinni", "Povinní", 14, "gr6_1", "NAZOV|Povinný|731|A"},
    {"tsOpravneni", "Oprávnení", 15, "gr6", "NAZOV|Oprávnený|731|A"},
    {"tsExekucneTituly", "Exekučné tituly", 16, "gr2",
     "NAZOV|Typ|129|A;DATUM|Dátum|def;VYDAL|Vydal|364|A;CISLO|Číslo|170"},
    {"tsRozhodnutiaSudov", "Súdne rozhodnutia", 17, "grRozhodnutiaSudov",
     "DATUM_VYDANIA|Dátum|def;NAZOV|Názov rozhodnutia|121|A;NAZOV_UPLNY|Rozhodnutie vydal|164|A;"
     "CISLO|Číslo rozhodnutia|100|A;ER|Číslo ER rozhodnutia|100|A;DATUM_PRIJATIA|Prijaté|def;"
     "DATUM_PRAVOPLATNOSTI|Právoplatné|def;DATUM_VYKONATELNOSTI|Vykonateľné|def"},
    {"tsSplatkovyKalendar", "Splátkový kalendár", 18, "gr8",
     "CISLO|Predpis č.|57;DATUM|Splatný dňa|65|c;SUMA|Splátka|92;NAZOV|Povinný|513|A"},
    {"tsPracovneCesty", "Pracovné cesty", 19, "gr5",
     "DATUM|Dátum|def;UCEL|Účel|342|A;VODIC|Vodič|234|A;VYDAVKY|Výdavky|88"},
    {"tsMajetok", "Exekvovaný majetok", 20, "gr10",
     "DATUM|Predaj od|70|c;CISLO_TEXT|Spis|75;NAZOV|Popis majetku v EK|452|A;VYBAVUJE|Vybavuje|207|A"},
    {"tsPrilohy", "Prílohy", 21, "gr12",
     "DATUM|Dátum|66|c;NAZOV_UPLNY|Odosielateľ/Adresát|300|A;POPIS|Popis prílohy|300|A;"
     "PRILOHY_TYPY|Typ prílohy|200|A;POCET_SUBOROV|Súborov|50", TRolaStrany::Dokumenty},
    {"tsVsetko", "Všetky údaje", TagVsetkychUdajov, "grVsetko", "", TRolaStrany::Ukony},
};

// The same name and tag as the first page tie this grid to that page, while its own grid name and
// columns keep it apart from the page's main grid.
const TZalozkaOkna SuvisiaceSpisy = {"tsSpisy", "Spisy", 0, "grSuvisiaceSpisy",
                                     "CISLO_TEXT|Spis č.|76;NAZOV_UPLNY|Oprávnený|30|A"};

// Splits at ';' into columns and each column at '|' into field, caption, width and flags, in that
// order.
std::vector<TStlpecZalozky> StlpceZalozky(const char* iSpecifikacia)
{
    std::vector<TStlpecZalozky> stlpce;
    // Captions carry diacritics, so the literal is read as UTF-8.
    const QString spec = QString::fromUtf8(iSpecifikacia);
    // SkipEmptyParts means an empty string or a trailing ';' adds no column, so the all-data page
    // gets an empty vector.
    for (const QString& polozka : spec.split(u';', Qt::SkipEmptyParts)) {
        // QStringList::value gives an empty string for a part that is missing, so a column with
        // only a field and caption still parses.
        const QStringList casti = polozka.split(u'|');
        TStlpecZalozky s;
        s.Pole = casti.value(0);
        s.Titulok = casti.value(1);
        // "def" keeps the default of -1. Any other text goes through toInt, so a missing or
        // non-numeric width becomes 0. For example, "SPIS|Spis|80" gives 80, and "DATUM|Dátum|def"
        // gives -1.
        s.Sirka = casti.value(2) == QLatin1String("def") ? -1 : casti.value(2).toInt();
        // Each flag character is read in turn. For example, "IS_SIGNED|Podpísaný|56|c" sets
        // Zarovnanie to 'c' and leaves Prisposobit false, and "NAZOV|Povinný|731|A" sets only
        // Prisposobit. With two alignment letters, the last one wins.
        for (const QChar c : casti.value(3)) {
            if (c == u'A') s.Prisposobit = true;
            else s.Zarovnanie = char(c.unicode());
        }
        stlpce.push_back(s);
    }
    return stlpce;
}
