#include "column_values.h"

#include "documents.h"
#include "name_match.h"
#include "record_context.h"
#include "slovak_words.h"
#include "text_kinds.h"
#include "text_utils.h"

#include <cstdio>
#include <cstring>
#include <span>

namespace {
// ---- code lists: fixed entries so that the lists read like the office's own ----
struct FixedColumn { const char* table; const char* column; std::span<const char* const> values; };

const char* const kStavyEk[] = {"Nový spis", "Upovedomenie odoslané", "Vymáhanie", "Splátkový kalendár",
                                "Pozastavené", "Zastavené", "Ukončené - vymožené", "Ukončené - zastavené"};
const char* const kSposobyUkoncenia[] = {"Vymoženie", "Zastavenie súdom", "Späťvzatie návrhu",
                                         "Zánik oprávneného", "Nemajetnosť povinného"};
const char* const kVykonyEk[] = {"Zrážky zo mzdy", "Prikázanie pohľadávky", "Predaj hnuteľných vecí",
                                 "Predaj nehnuteľnosti", "Predaj cenných papierov", "Predaj podniku"};
const char* const kUmiestnenia[] = {"Kancelária", "Archív", "Registratúra", "Trezor"};
const char* const kKategorie[] = {"Bankové pohľadávky", "Telekomunikácie", "Energie", "Výživné",
                                  "Súdne poplatky", "Zdravotné poistenie"};
const char* const kKategorieSkratky[] = {"BANK", "TEL", "ENER", "VYZ", "SUD", "ZP"};
const char* const kKategorieMajetku[] = {"Motorové vozidlá", "Nehnuteľnosti", "Elektronika", "Nábytok", "Cenné papiere"};
const char* const kExTit[] = {"Platobný rozkaz", "Rozsudok", "Rozhodcovský rozsudok", "Exekútorský zápis",
                              "Notárska zápisnica", "Európsky platobný rozkaz", "Uznesenie o výživnom"};
const char* const kPrislusenstvo[] = {"Úrok z omeškania", "Poplatok z omeškania", "Trovy konania",
                                      "Trovy právneho zastúpenia", "Zmluvná pokuta", "Súdny poplatok"};
const char* const kMenySkratky[] = {"EUR", "CZK", "USD", "HUF", "PLN"};
const char* const kMenyNazvy[] = {"euro", "česká koruna", "americký dolár", "maďarský forint", "poľský zlotý"};
const char* const kStatyNazvy[] = {"Slovenská republika", "Česká republika", "Maďarsko", "Poľsko", "Rakúsko",
                                   "Ukrajina", "Nemecko"};
const char* const kStatyAlpha2[] = {"SK", "CZ", "HU", "PL", "AT", "UA", "DE"};
const char* const kStatyAlpha3[] = {"SVK", "CZE", "HUN", "POL", "AUT", "UKR", "DEU"};
const char* const kStatyCisla[] = {"703", "203", "348", "616", "40", "804", "276"};
const char* const kDruhyZasielok[] = {"Doporučene", "Do vlastných rúk", "Obyčajne", "Doporučene s doručenkou",
                                      "Elektronicky cez ÚPVS"};
const char* const kDruhyZasielokSkratky[] = {"R", "DR", "OB", "RD", "UPVS"};
const char* const kDorucenkaPoznamka[] = {"Adresát neznámy", "Adresát sa odsťahoval",
                                          "Nevyzdvihnuté v odbernej lehote", "Prevzaté", "Odmietnuté"};
const char* const kOperacie[] = {"Úhrada od povinného", "Vyplatenie oprávnenému", "Záloha na trovy",
                                 "Odmena exekútora", "Hotové výdavky", "Poštovné", "Súdny poplatok", "DPH"};
const char* const kDefPokladni[] = {"Príjmový pokladničný doklad", "Výdavkový pokladničný doklad", "Bankový výpis"};
const char* const kDruhDokladu[] = {"PPD", "VPD", "BV"};
const char* const kPrilohyTypy[] = {"Návrh na vykonanie exekúcie", "Exekučný titul", "Plnomocenstvo", "Doručenka",
                                    "Vyjadrenie povinného", "Výpis z účtu", "Znalecký posudok"};
const char* const kAdresarTypy[] = {"Povinný", "Oprávnený", "Súd", "Banka", "Zamestnávateľ", "Právny zástupca",
                                    "Úrad", "Poisťovňa"};
const char* const kSablony[] = {"Upovedomenie o začatí exekúcie", "Exekučný príkaz - zrážky zo mzdy",
                                "Exekučný príkaz - účet v banke", "Výzva na súpis majetku",
                                "Žiadosť o súčinnosť - Sociálna poisťovňa", "Oznámenie o zastavení exekúcie",
                                "Správa oprávnenému", "Vyúčtovanie trov exekúcie"};

const FixedColumn kFixedColumns[] = {
    {"STAVY_EK", "NAZOV", kStavyEk}, {"SPOSOBY_UKONCENIA", "NAZOV", kSposobyUkoncenia},
    {"VYKONY_EK", "NAZOV", kVykonyEk}, {"UMIESTNENIA_SPISOV", "NAZOV", kUmiestnenia},
    {"KATEGORIE", "NAZOV", kKategorie}, {"KATEGORIE", "SKRATKA", kKategorieSkratky},
    {"KATEGORIE_MAJETKU", "NAZOV", kKategorieMajetku}, {"EX_TIT", "NAZOV", kExTit},
    {"PRISLUSENSTVO_TYPY", "NAZOV", kPrislusenstvo}, {"MENY", "SKRATKA", kMenySkratky}, {"MENY", "NAZOV", kMenyNazvy},
    {"STATY", "NAZOV", kStatyNazvy}, {"STATY", "ALPHA2", kStatyAlpha2}, {"STATY", "ALPHA3", kStatyAlpha3},
    {"STATY", "CISLO", kStatyCisla}, {"DRUHY_ZASIELOK", "NAZOV", kDruhyZasielok},
    {"DRUHY_ZASIELOK", "SKRATKA", kDruhyZasielokSkratky}, {"DORUCENKA_POZNAMKA", "NAZOV", kDorucenkaPoznamka},
    {"OPERACIE", "NAZOV", kOperacie}, {"DEF_POKLADNI", "NAZOV", kDefPokladni},
    {"DEF_POKLADNI", "DRUH_DOKLADU", kDruhDokladu}, {"PRILOHY_TYPY", "NAZOV", kPrilohyTypy},
    {"ADRESAR_TYPY", "NAZOV", kAdresarTypy}, {"SABLONY", "NAZOV", kSablony}};

// ---- whole numbers ----
struct IntRule { const char* table; const char* column; std::int64_t lo, hi; };
// Columns bound to code lists take the codes those lists hold (with an occasional unknown one).
const IntRule kIntRules[] = {
    {"SMS", "STAV", -2, 4}, {"ARDACO_OUTBOX", "STAV", -2, 4}, {"EMAIL_OUTBOX", "STAV", -2, 4},
    {"ADRESAR_NAVSTEVY", "TYP", 1, 2}, {"SPISY_POV", "VZTAH", 1, 1}, {"SPISY_OPR", "VZTAH", 2, 2},
    {"SPISY", "AKTUALIZACIA", 0, 3}, {"SPISY", "PROVIZIA_EXEKUTORA", 0, 1}, {"SPISY", "TYP_POHLADAVKY", 1, 4},
    {"SPISY", "ZNIZIT_ISTINU", 0, 3}, {"SPISY", "STAV_UOZE", 0, 2}, {"ADRESAR_KONTAKTY", "TYP", 1, 14},
    {"KATASTER_LV", "TYP", 1, 5}, {"OPERACIE", "TYP", 1, 2}, {"SCB_REQUESTS", "TYP", 1, 12},
    {nullptr, "MESSAGE_TYPE_ID", 1, 21}, {nullptr, "APPROVAL_STATUS", 1, 3}, {nullptr, "TAKEOVER_STATUS", 1, 4},
    {nullptr, "PRAVNA_FORMA", 0, 3}, {nullptr, "VZTAH", 1, 11}, {nullptr, "ROK", 2016, 2025},
    {nullptr, "STAV", 0, 4}, {nullptr, "TYP", 1, 5}, {nullptr, "DRUH", 1, 3}, {nullptr, "KATEGORIA*", 1, 5},
    {nullptr, "HLAVA", 1, 3}, {nullptr, "PRIORITA", 1, 3}, {nullptr, "VERZIA", 1, 3}, {nullptr, "LEHOTA*", 7, 30},
    {nullptr, "FILES_COUNT", 0, 5}, {nullptr, "FILES_SIZE", 2000, 4000000}, {nullptr, "VELKOST", 1000, 2000000},
    {nullptr, "SPRAVA_DLZKA", 20, 160}, {nullptr, "AREA", 50, 20000}, {nullptr, "RELEVANCIA", 1, 100},
    {nullptr, "KONKURZ", 0, 4}, {nullptr, "ZDROJ", 1, 5}, {nullptr, "POCET*", 0, 10}, {nullptr, "PARSOVANE", 0, 1},
    {nullptr, "STRATA_CAS*", 0, 240}, {nullptr, "VZDIALENOST", 5, 400}, {nullptr, "P1", 1, 999},
    {nullptr, "P2", 1, 9999}, {nullptr, "DOKLAD_CISLO", 1, 9999}, {nullptr, "CISLO_BALICKA", 1, 999},
    {nullptr, "CISLO*", 1, 9999}, {nullptr, "*SADZBA*", 10, 23}, {nullptr, "ID", 1, 9999999},
    {nullptr, "*_ID", 1, 9999999}, {nullptr, "ID_*", 1, 99999}, {nullptr, "*_CODE", 1, 999},
    {nullptr, "*PERCENTO*", 0, 100}, {nullptr, "*UID*", 1000, 999999}, {nullptr, "*_DNI", 1, 60}};

const IntRule* intRule(const char* table, std::string_view column) {
    for (const IntRule& r : kIntRules)
        if ((!r.table || std::strcmp(r.table, table) == 0) && matchesName(r.column, column)) return &r;
    return nullptr;
}

// ---- decimals ----
struct DecimalRule { const char* column; double lo, hi; };
const DecimalRule kDecimalRules[] = {
    {"SADZBA_DPH", 20, 20}, {"*PERCENTO*", 0, 30}, {"KURZ", 1, 30}, {"SPOTREBA", 4, 9}, {"CENA_PHM", 1.3, 1.9},
    {"*UROK*", 0, 900}, {"POPLATOK*", 2, 60}, {"CENA*", 0.5, 12}, {"*ISTINA*", 50, 20000},
    {"SUMA*", 10, 5000}, {"*", 1, 3000}};
const DecimalRule kRealRules[] = {
    {"FARBA", 0, 16777215}, {"UROK", 0.5, 20}, {"INTEREST_RATE", 0.5, 20}, {"*PERC*", 0, 100},
    {"*SADZBA", 0.5, 20}, {"HMOTNOST", 0.02, 2.5}, {"FLOOR_NO", 0, 12}, {"*", 0, 1000}};

template <std::size_t N>
const DecimalRule& decimalRule(const DecimalRule (&rules)[N], std::string_view column) {
    for (const DecimalRule& r : rules)
        if (r.column == std::string_view("*") || matchesName(r.column, column)) return r;
    return rules[N - 1];
}

// A number with exactly `scale` decimals, from whole units of 10^-scale (no floating-point printing).
std::string fixedPoint(Rng& rng, double lo, double hi, int scale) {
    std::int64_t unit = 1;
    for (int i = 0; i < scale; ++i) unit *= 10;
    const std::int64_t v = rng.between(std::int64_t(lo * double(unit)), std::int64_t(hi * double(unit)));
    std::string s = std::to_string(v / unit);
    if (scale > 0) {
        std::string frac = std::to_string(v % unit);
        s += "." + std::string(std::size_t(scale) - frac.size(), '0') + frac;
    }
    return s;
}

// ---- dates ----
bool isBirthColumn(std::string_view name) {
    static const char* const names[] = {"DATUM_NARODENIA", "BIRTH_DATE", "DN", "UPADCA_NARODENY",
                                        "PERSON_DATE_OF_BIRTH", "DATE_OF_BIRTH"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

std::string timeOfDay(Rng& rng) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(rng.between(7, 17)), int(rng.between(0, 59)),
                  int(rng.between(0, 59)));
    return buf;
}

struct DateOffset { const char* column; std::int64_t lo, hi; };
// Where a date lies against the record's day: beginnings before it, ends and outcomes after it.
const DateOffset kDateOffsets[] = {
    {"*_DO", 60, 400}, {"*_DO2", 60, 400}, {"*UKONC*", 60, 400}, {"*ROZHODNUTIE", 30, 200},
    {"*VRATENA", 20, 60}, {"*_OD", -60, -1}, {"*_OD2", -60, -1}, {"PODANIE*", -60, -1},
    {"NAVRH*", -90, -30}, {"ZAEVIDOVANE", -30, -1}, {"*", -20, 90}};

std::string dateOf(RecordContext& rc, std::string_view name) {
    if (isBirthColumn(name)) return rc.person().birthDate();
    for (const DateOffset& d : kDateOffsets)
        if (d.column == std::string_view("*") || matchesName(d.column, name))
            return isoDate(std::min(kLastDay, rc.day() + rc.rng.between(d.lo, d.hi)));
    return isoDate(rc.day());
}

// ---- texts ----
std::string hexDigits(Rng& rng, std::size_t n) {
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(hex[rng.below(16)]);
    return s;
}

std::string digitString(Rng& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(char('0' + rng.below(10)));
    return s;
}

std::string phrase(Rng& rng, int minWords, int maxWords) {
    std::string s;
    const auto n = rng.between(minWords, maxWords);
    for (std::int64_t i = 0; i < n; ++i) {
        if (!s.empty()) s += ' ';
        s += rng.pick(words::common);
    }
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

std::string guid(Rng& rng) {
    return hexDigits(rng, 8) + "-" + hexDigits(rng, 4) + "-4" + hexDigits(rng, 3) + "-a" + hexDigits(rng, 3) + "-" +
           hexDigits(rng, 12);
}

std::string courtFileNumber(Rng& rng, std::int64_t year) {
    static const char* const registers[] = {"C", "Cb", "Er", "Ek", "K", "Ro", "Up"};
    return std::to_string(rng.between(1, 40)) + rng.pick(std::span<const char* const>(registers)) + "/" +
           std::to_string(rng.between(1, 4999)) + "/" + std::to_string(year);
}

std::string fileNameFor(RecordContext& rc) {
    std::string slug;
    for (char c : lowerAscii(foldDiacritics(rc.topic()))) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug.push_back(c);
        else if (!slug.empty() && slug.back() != '_') slug.push_back('_');
        if (slug.size() >= 40) break;
    }
    return slug + "_" + std::to_string(rc.ordinal + 1) + ".pdf";
}

// The file a name or type column describes: the XML form's for XML_FORMULAR_*, else the record's first.
const RecordContext::File* fileFor(const RecordContext& rc, const TPrenosStlpec& column) {
    if (rc.files.empty()) return nullptr;
    if (std::string_view(column.Stlpec).starts_with("XML_FORMULAR_")) {
        for (const auto& f : rc.files)
            if (std::string_view(PrenosStlpce[f.column].Stlpec) == "XML_FORMULAR") return &f;
    }
    return &rc.files.front();
}

std::string textOf(RecordContext& rc, const TPrenosStlpec& column, TextKind kind) {
    Rng& rng = rc.rng;
    const std::int64_t year = rc.kase ? rc.kase->rok : rng.between(2016, 2025);
    switch (kind) {
    case TextKind::Phrase: return phrase(rng, 2, 5);
    case TextKind::Code: {
        static const char alnum[] = "ABCDEFGHJKLMNPRSTUVZ0123456789";
        const auto n = column.Dlzka > 0 ? std::min<std::int64_t>(column.Dlzka, rng.between(1, 6)) : 4;
        std::string s;
        for (std::int64_t i = 0; i < n; ++i) s.push_back(alnum[rng.below(sizeof alnum - 1)]);
        return s;
    }
    case TextKind::Note: {
        const std::size_t first = rng.below(words::noteSentences.size());
        std::string s = words::noteSentences[first];
        if (column.Dlzka == 0 && rng.chance(0.4)) {
            const std::size_t second = (first + 1 + rng.below(words::noteSentences.size() - 1)) % words::noteSentences.size();
            s += std::string(rng.chance(0.5) ? "\n" : " ") + words::noteSentences[second];
        }
        return s;
    }
    case TextKind::Topic: return rc.topic();
    case TextKind::GivenName: return rc.person().given;
    case TextKind::Surname: return rc.person().surname;
    case TextKind::FullName: return rc.subject().fullName();
    case TextKind::PersonName: return rc.person().fullName();
    case TextKind::SortName: return rc.subject().sortName();
    case TextKind::CompanyName: return rc.company().companyName;
    case TextKind::TitleBefore: return rc.person().titleBefore.empty() ? std::string("Ing.") : rc.person().titleBefore;
    case TextKind::TitleAfter: return rng.pick(words::titlesAfter);
    case TextKind::Street: return rc.subject().street;
    case TextKind::StreetLine: return rc.subject().streetLine();
    case TextKind::HouseNo:
        return std::string_view(column.Stlpec).find("SUPISNE") != std::string_view::npos ? rc.subject().supisne
                                                                                         : rc.subject().orientacne;
    case TextKind::Town: return rc.subject().town;
    case TextKind::Psc: {
        std::string psc = rc.subject().psc;
        if (column.Dlzka > 0 && column.Dlzka < 6) psc.erase(3, 1);  // "01001" where the column is short
        return psc;
    }
    case TextKind::PscTown: return rc.subject().pscTown();
    case TextKind::Country: return column.Dlzka > 0 && column.Dlzka < 19 ? "Slovensko" : "Slovenská republika";
    case TextKind::Language: return "sk";
    case TextKind::Ico: return rc.company().ico;
    case TextKind::Dic: return rc.company().dic;
    case TextKind::IcDph: return "SK" + rc.company().dic;
    case TextKind::RodneCislo: {
        std::string rc10 = rc.person().rodneCislo;
        if (column.Dlzka > 0 && column.Dlzka < 11) rc10.erase(6, 1);
        return rc10;
    }
    case TextKind::BirthText: {
        const Subject& p = rc.person();
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.birthDay, p.birthMonth, p.birthYear);
        return buf;
    }
    case TextKind::Email: return rc.table == tableIndex("UZIVATELIA") ? rc.person().email : rc.subject().email;
    case TextKind::Phone: return rc.person().phone;
    case TextKind::Iban: return rc.subject().iban;
    case TextKind::Swift: return rc.subject().swift;
    case TextKind::BankName: return rc.subject().bankName;
    case TextKind::BankCode: return rc.subject().bankCode;
    case TextKind::AccountPrefix: return rc.subject().accountPrefix.empty() ? std::string("000000") : rc.subject().accountPrefix;
    case TextKind::AccountNo: return rc.subject().accountNo;
    case TextKind::VarSymbol: return rc.kase ? std::to_string(rc.kase->cislo) + std::to_string(rc.kase->rok % 100) : digitString(rng, 8);
    case TextKind::ConstSymbol: return "0308";
    case TextKind::SpecSymbol: return digitString(rng, 6);
    case TextKind::CaseNumber:
        return rc.kase ? rc.kase->number
                       : caseNumberOf(rc.plan, std::int64_t(rng.below(std::uint64_t(std::max<std::int64_t>(1, rc.plan.count(tableIndex("SPISY"))))))).text;
    case TextKind::CourtFileNo: return courtFileNumber(rng, year);
    case TextKind::Ecli: return "ECLI:SK:OSZA:" + std::to_string(year) + ":" + digitString(rng, 10) + ".1";
    case TextKind::Court: return rng.pick(words::courts);
    case TextKind::Hash: return hexDigits(rng, column.Dlzka > 0 ? std::size_t(column.Dlzka) : 64);
    case TextKind::Guid: return guid(rng);
    case TextKind::Uri: {
        // Messages come from mailboxes the transfer describes and go to the office's own.
        static const int edesk = tableIndex("ARDACO_EDESK_INFO");
        const std::string_view name = column.Stlpec;
        if (name == "RECIPIENT_ID") return std::string("ico://sk/") + officeIco();
        if (name == "SENDER_ID" && rc.plan.count(edesk) > 0)
            return subjectOfRecord(rc.plan, edesk, std::int64_t(rng.below(std::uint64_t(rc.plan.count(edesk))))).uri();
        return rc.subject().uri();
    }
    case TextKind::Mime: {
        const RecordContext::File* f = fileFor(rc, column);
        return f ? f->mime : std::string("application/pdf");
    }
    case TextKind::FileName: {
        const RecordContext::File* f = fileFor(rc, column);
        return f ? f->name : fileNameFor(rc);
    }
    case TextKind::Currency: return rng.chance(0.9) ? "EUR" : "CZK";
    case TextKind::UserMark: return foldDiacritics(rc.person().given.substr(0, 2)).substr(0, 1) +
                                    foldDiacritics(rc.person().surname.substr(0, 2)).substr(0, 1);
    case TextKind::Login: return lowerAscii(foldDiacritics(rc.person().given.substr(0, 1) + rc.person().surname));
    case TextKind::Property: return rng.pick(words::properties);
    case TextKind::Decision: return rng.pick(words::courtDecisions);
    case TextKind::TripPurpose: return rng.pick(words::tripPurposes);
    case TextKind::Route: {
        const std::string from = rng.pick(words::towns).name;
        return from + " - " + rng.pick(words::towns).name + " - " + from;
    }
    case TextKind::Vehicle: return rng.pick(words::vehicles);
    case TextKind::Plate: {
        static const char* const districts[] = {"BA", "ZA", "KE", "PO", "BB", "NR", "TT", "TN", "MT", "LM"};
        static const char letters[] = "ABCDEFHJKLMNPRSTUVXYZ";
        return std::string(rng.pick(std::span<const char* const>(districts))) + digitString(rng, 3) +
               letters[rng.below(sizeof letters - 1)] + letters[rng.below(sizeof letters - 1)];
    }
    case TextKind::BarCode: return "RR" + digitString(rng, 9) + "SK";
    case TextKind::LedgerAccount: {
        static const char* const accounts[] = {"221000", "211000", "311100", "325000", "379000", "518000", "604000"};
        return rng.pick(std::span<const char* const>(accounts));
    }
    case TextKind::DocKind: return rng.pick(std::span<const char* const>(kDruhDokladu));
    case TextKind::ParamName: return rng.pick(words::parameterNames);
    case TextKind::MsgCode: return rng.chance(0.8) ? "0" : "E" + digitString(rng, 2);
    case TextKind::MsgText: return rng.pick(words::registerMessages);
    case TextKind::SmsText: return rng.pick(words::smsTexts);
    case TextKind::DiaryTask: return rng.pick(words::diaryTasks);
    case TextKind::IncomingSubject: return rng.pick(words::incomingSubjects);
    }
    return phrase(rng, 2, 4);
}

// Columns that some records must leave empty: the address book keeps company IDs for companies and
// birth data for people only.
bool appliesToSubject(RecordContext& rc, TextKind kind) {
    static const int adresar = tableIndex("ADRESAR");
    if (rc.table != adresar) return true;
    const bool company = rc.subject().company;
    switch (kind) {
    case TextKind::Ico: case TextKind::Dic: case TextKind::IcDph: case TextKind::CompanyName: return company;
    case TextKind::RodneCislo: case TextKind::BirthText: case TextKind::GivenName: case TextKind::Surname:
    case TextKind::TitleBefore: case TextKind::TitleAfter: return !company;
    default: return true;
    }
}

// Birth and death dates of the address book belong to people, and few of them have died.
bool datedForSubject(RecordContext& rc, std::string_view name) {
    static const int adresar = tableIndex("ADRESAR");
    if (rc.table != adresar) return true;
    if (name == "DATUM_UMRTIA") return !rc.subject().company && rc.rng.chance(0.03);
    return !(isBirthColumn(name) && rc.subject().company);
}

bool fixedValue(RecordContext& rc, int column, std::string& out) {
    const char* table = PrenosTabulky[rc.table].Tabulka;
    const char* name = PrenosStlpce[column].Stlpec;
    for (const FixedColumn& f : kFixedColumns) {
        if (std::strcmp(f.table, table) != 0 || std::strcmp(f.column, name) != 0) continue;
        const auto n = std::int64_t(f.values.size());
        out = f.values[std::size_t(rc.ordinal % n)];
        if (rc.ordinal >= n && PrenosStlpce[column].Typ == ptText && std::strcmp(name, "NAZOV") == 0)
            out += " " + std::to_string(rc.ordinal / n + 1);
        return true;
    }
    return false;
}

std::string wholeNumber(RecordContext& rc, const TPrenosStlpec& column) {
    const std::string_view name = column.Stlpec;
    const char* table = PrenosTabulky[rc.table].Tabulka;
    // Numbers that count within a case: documents, instalments, incoming post.
    if (rc.kase && (name == "PC" || (name == "CISLO" && rc.table != tableIndex("SPISY"))))
        return std::to_string(rc.ordinal - rc.kase->start[std::size_t(rc.table)] + 1);
    if (rc.kase && rc.table == tableIndex("SPISY")) {
        if (name == "CISLO") return std::to_string(rc.kase->cislo);
        if (name == "ROK") return std::to_string(rc.kase->rok);
    }
    if (name == "UID") return std::to_string(rc.ordinal + 1001);
    if (name == "PRAVNA_FORMA" && rc.table == tableIndex("ADRESAR")) return rc.subject().company ? "2" : rc.rng.chance(0.8) ? "0" : "1";
    if (name == "PORADIE") return std::to_string(rc.ordinal + 1);
    if (const IntRule* r = intRule(table, name)) return std::to_string(rc.rng.between(r->lo, r->hi));
    return std::to_string(rc.rng.between(0, 100));
}

std::string booleanText(RecordContext& rc, std::string_view name) {
    bool v = rc.rng.chance(0.5);
    if (name == "ZOBRAZIT" || name == "PLATNY" || name == "PLATNA") v = rc.rng.chance(0.95);
    if (rc.rng.chance(0.15)) return v ? "true" : "false";
    return v ? "1" : "0";
}
}  // namespace

bool scalarValue(RecordContext& rc, int column, std::string& out) {
    const TPrenosStlpec& c = PrenosStlpce[column];
    if (fixedValue(rc, column, out)) return true;
    switch (c.Typ) {
    case ptBool: out = booleanText(rc, c.Stlpec); return true;
    case ptCele: out = wholeNumber(rc, c); return true;
    case ptDesatinne: {
        const DecimalRule& r = decimalRule(kDecimalRules, c.Stlpec);
        out = fixedPoint(rc.rng, r.lo, r.hi, c.Skala > 0 ? c.Skala : 2);
        return true;
    }
    case ptRealne: {
        const DecimalRule& r = decimalRule(kRealRules, c.Stlpec);
        out = fixedPoint(rc.rng, r.lo, r.hi, std::string_view(c.Stlpec) == "FARBA" ? 0 : 2);
        return true;
    }
    case ptDatum:
        if (!datedForSubject(rc, c.Stlpec)) return false;
        out = dateOf(rc, c.Stlpec);
        return true;
    case ptDatumCas: out = dateOf(rc, c.Stlpec) + "T" + timeOfDay(rc.rng); return true;
    case ptCas: out = timeOfDay(rc.rng); return true;
    case ptText: {
        const TextColumn kind = textColumn(column);
        if (!appliesToSubject(rc, kind.kind)) return false;
        out = textOf(rc, c, kind.kind);
        if (kind.searchForm) out = upperAscii(foldDiacritics(out));
        if (c.Dlzka > 0) clipChars(out, std::size_t(c.Dlzka));
        return true;
    }
    case ptId:
    case ptBinarny: return false;  // references and files are the writer's
    }
    return false;
}
