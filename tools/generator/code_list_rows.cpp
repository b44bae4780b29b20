/*
 * Supplies fixed values for the code-list columns of the generated transfer. codeListValue looks
 * up the record's table and column names in kFixedColumns. On a match it picks a list entry by the
 * record's ordinal, cycling through the list. Past the end of the list, the text NAZOV columns get
 * a round number appended, so repeated names differ. For a column not in the table it returns
 * false and leaves out untouched.
 */
#include "code_list_rows.h"

#include "record_context.h"

#include <cstring>
#include <span>
#include <string_view>

namespace {
// Table and column are compared by name with strcmp against PrenosTabulky and PrenosStlpce. values
// spans one of the arrays below.
struct FixedColumn {
    const char* table;
    const char* column;
    std::span<const char* const> values;
};

const char* const kStavyEk[] = {"Nový spis",           "Upovedomenie odoslané", "Vymáhanie",
                                "Splátkový kalendár",  "Pozastavené",           "Zastavené",
                                "Ukončené - vymožené", "Ukončené - zastavené"};
const char* const kSposobyUkoncenia[] = {"Vymoženie", "Zastavenie súdom", "Späťvzatie návrhu", "Zánik oprávneného",
                                         "Nemajetnosť povinného"};
const char* const kVykonyEk[] = {"Zrážky zo mzdy",       "Prikázanie pohľadávky",   "Predaj hnuteľných vecí",
                                 "Predaj nehnuteľnosti", "Predaj cenných papierov", "Predaj podniku"};
const char* const kUmiestnenia[] = {"Kancelária", "Archív", "Registratúra", "Trezor"};
const char* const kKategorie[] = {"Bankové pohľadávky", "Telekomunikácie",    "Energie", "Výživné",
                                  "Súdne poplatky",     "Zdravotné poistenie"};
// The entries match kKategorie position by position. Both columns index with the same ordinal, so
// a row gets a name and abbreviation from the same place; ordinal 1 gives "Telekomunikácie" and
// "TEL". The currency, state, mail-kind and cash-desk lists pair up the same way, and each list in
// a pair has the same length.
const char* const kKategorieSkratky[] = {"BANK", "TEL", "ENER", "VYZ", "SUD", "ZP"};
const char* const kKategorieMajetku[] = {"Motorové vozidlá", "Nehnuteľnosti", "Elektronika", "Nábytok",
                                         "Cenné papiere"};
const char* const kExTit[] = {"Platobný rozkaz",     "Rozsudok",           "Rozhodcovský rozsudok",
                              "Exekútorský zápis",   "Notárska zápisnica", "Európsky platobný rozkaz",
                              "Uznesenie o výživnom"};
const char* const kPrislusenstvo[] = {"Úrok z omeškania",          "Poplatok z omeškania", "Trovy konania",
                                      "Trovy právneho zastúpenia", "Zmluvná pokuta",       "Súdny poplatok"};
const char* const kMenySkratky[] = {"EUR", "CZK", "USD", "HUF", "PLN"};
const char* const kMenyNazvy[] = {"euro", "česká koruna", "americký dolár", "maďarský forint", "poľský zlotý"};
const char* const kStatyNazvy[] = {
    "Slovenská republika", "Česká republika", "Maďarsko", "Poľsko", "Rakúsko", "Ukrajina", "Nemecko"};
const char* const kStatyAlpha2[] = {"SK", "CZ", "HU", "PL", "AT", "UA", "DE"};
const char* const kStatyAlpha3[] = {"SVK", "CZE", "HUN", "POL", "AUT", "UKR", "DEU"};
// These codes are kept as text, so they go out exactly as written.
const char* const kStatyCisla[] = {"703", "203", "348", "616", "40", "804", "276"};
const char* const kDruhyZasielok[] = {"Doporučene", "Do vlastných rúk", "Obyčajne", "Doporučene s doručenkou",
                                      "Elektronicky cez ÚPVS"};
const char* const kDruhyZasielokSkratky[] = {"R", "DR", "OB", "RD", "UPVS"};
const char* const kDorucenkaPoznamka[] = {"Adresát neznámy", "Adresát sa odsťahoval", "Nevyzdvihnuté v odbernej lehote",
                                          "Prevzaté", "Odmietnuté"};
const char* const kOperacie[] = {"Úhrada od povinného", "Vyplatenie oprávnenému",
                                 "Záloha na trovy",     "Odmena exekútora",
                                 "Hotové výdavky",      "Poštovné",
                                 "Súdny poplatok",      "DPH"};
const char* const kDefPokladni[] = {"Príjmový pokladničný doklad", "Výdavkový pokladničný doklad", "Bankový výpis"};
const char* const kDruhDokladu[] = {"PPD", "VPD", "BV"};
const char* const kPrilohyTypy[] = {"Návrh na vykonanie exekúcie", "Exekučný titul", "Plnomocenstvo",   "Doručenka",
                                    "Vyjadrenie povinného",        "Výpis z účtu",   "Znalecký posudok"};
const char* const kAdresarTypy[] = {"Povinný",       "Oprávnený",       "Súd",  "Banka",
                                    "Zamestnávateľ", "Právny zástupca", "Úrad", "Poisťovňa"};
const char* const kSablony[] = {"Upovedomenie o začatí exekúcie",
                                "Exekučný príkaz - zrážky zo mzdy",
                                "Exekučný príkaz - účet v banke",
                                "Výzva na súpis majetku",
                                "Žiadosť o súčinnosť - Sociálna poisťovňa",
                                "Oznámenie o zastavení exekúcie",
                                "Správa oprávnenému",
                                "Vyúčtovanie trov exekúcie"};

// The first entry matching both the table and the column is used. Several entries for one table
// fill different columns of the same row.
const FixedColumn kFixedColumns[] = {{"STAVY_EK", "NAZOV", kStavyEk},
                                     {"SPOSOBY_UKONCENIA", "NAZOV", kSposobyUkoncenia},
                                     {"VYKONY_EK", "NAZOV", kVykonyEk},
                                     {"UMIESTNENIA_SPISOV", "NAZOV", kUmiestnenia},
                                     {"KATEGORIE", "NAZOV", kKategorie},
                                     {"KATEGORIE", "SKRATKA", kKategorieSkratky},
                                     {"KATEGORIE_MAJETKU", "NAZOV", kKategorieMajetku},
                                     {"EX_TIT", "NAZOV", kExTit},
                                     {"PRISLUSENSTVO_TYPY", "NAZOV", kPrislusenstvo},
                                     {"MENY", "SKRATKA", kMenySkratky},
                                     {"MENY", "NAZOV", kMenyNazvy},
                                     {"STATY", "NAZOV", kStatyNazvy},
                                     {"STATY", "ALPHA2", kStatyAlpha2},
                                     {"STATY", "ALPHA3", kStatyAlpha3},
                                     {"STATY", "CISLO", kStatyCisla},
                                     {"DRUHY_ZASIELOK", "NAZOV", kDruhyZasielok},
                                     {"DRUHY_ZASIELOK", "SKRATKA", kDruhyZasielokSkratky},
                                     {"DORUCENKA_POZNAMKA", "NAZOV", kDorucenkaPoznamka},
                                     {"OPERACIE", "NAZOV", kOperacie},
                                     {"DEF_POKLADNI", "NAZOV", kDefPokladni},
                                     {"DEF_POKLADNI", "DRUH_DOKLADU", kDruhDokladu},
                                     {"PRILOHY_TYPY", "NAZOV", kPrilohyTypy},
                                     {"ADRESAR_TYPY", "NAZOV", kAdresarTypy},
                                     {"SABLONY", "NAZOV", kSablony}};
} // namespace

bool codeListValue(const RecordContext& rc, int column, std::string& out)
{
    // rc.table indexes PrenosTabulky and column indexes PrenosStlpce, so both must be valid
    // indexes of those arrays.
    const char* table = PrenosTabulky[rc.table].Tabulka;
    const char* name = PrenosStlpce[column].Stlpec;
    for (const FixedColumn& f : kFixedColumns) {
        if (std::strcmp(f.table, table) != 0 || std::strcmp(f.column, name) != 0) continue;
        const auto n = std::int64_t(f.values.size());
        // The ordinal wraps around the list. Ordinal 9 with the eight kStavyEk entries takes index
        // 1, "Upovedomenie odoslané".
        out = f.values[std::size_t(rc.ordinal % n)];
        // The suffix is the round number, ordinal / n + 1. Ordinals 0 to 7 of kStavyEk get no
        // suffix, and ordinal 9 becomes "Upovedomenie odoslané 2". Other columns, such as SKRATKA,
        // simply repeat, while their paired NAZOV stays aligned by the modulo.
        if (rc.ordinal >= n && PrenosStlpce[column].Typ == ptText && std::strcmp(name, "NAZOV") == 0)
            out += " " + std::to_string(rc.ordinal / n + 1);
        return true;
    }
    return false;
}
