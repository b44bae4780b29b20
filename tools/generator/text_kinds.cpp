/*
 * Classifies every text column of the transfer model by the kind of value the generator should put
 * in it. textColumn fills a cache once, on its first call, by running resolve over all text
 * columns. resolve first tries a rule for the exact table and column, then the column-name rules,
 * then the name without a trailing _X (marked as a search form). Failing all of those, it falls
 * back to the column's declared length. Rules are searched in order and the first hit wins, so
 * moving an entry can change a column's kind.
 */
#include "text_kinds.h"

#include "name_match.h"

#include "transfer/prenos_model.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace {
using K = TextKind;
struct NameRule { const char* name; TextKind kind; };      // "X*" prefix, "*X" suffix, else exact
// Overrides for a column name that means something else in one particular table. They are checked
// before any name rule, so MENO is a sort name in ADRESAR but a given name everywhere else.
struct TableRule { const char* table; const char* column; TextKind kind; };

// Table and column match by exact, case-sensitive comparison. Several entries cover names that the
// name rules classify otherwise. PRIJEMCA is a phone number in SMS but a full name elsewhere.
// CISLO is a ledger account in UCTOVNY_ROZVRH but a court file number by name. ID has no name
// rule, so only the two tables listed here map it to a GUID.
const TableRule kTableRules[] = {
    {"ADRESAR", "MENO", K::SortName}, {"UZIVATELIA", "UZIVATEL", K::PersonName}, {"UZIVATELIA", "ZNACKA", K::UserMark},
    {"WEB_PRISTUPY", "MENO", K::Login}, {"SMS", "PRIJEMCA", K::Phone}, {"SMS", "SPRAVA", K::SmsText},
    {"ARDACO_MESSAGES_OBJ", "NAME", K::FileName}, {"PREDAJ", "NAZOV", K::Property},
    {"ROZHODNUTIA_SUDOV", "NAZOV", K::Decision}, {"JAZDY", "UCEL", K::TripPurpose},
    {"PPRIKAZY_POLOZKY", "UCEL", K::Topic}, {"DENNIK", "PREDMET", K::DiaryTask},
    {"NASTENKA", "PREDMET", K::DiaryTask}, {"POSTA", "PREDMET", K::IncomingSubject},
    {"EMAIL_MESSAGES", "MESSAGE_SUBJECT", K::IncomingSubject},
    {"ARDACO_MESSAGES", "MESSAGE_SUBJECT", K::IncomingSubject}, {"UCTOVNY_ROZVRH", "CISLO", K::LedgerAccount},
    {"RU_SUD", "NAZOV", K::Court}, {"REPLIK_SUD", "NAZOV", K::Court}, {"KONKURZY", "NAZOV", K::CompanyName},
    {"OV_OSOBY", "NAZOV", K::FullName}, {"SOC_POIST_ODVADZATELIA", "NAZOV", K::CompanyName},
    {"SOC_POIST_PLATBY_POLOZKY", "CISLO_UCTU", K::Iban}, {"ZVJS_DETAILY", "USTAV", K::Phrase},
    {"MINV_DSC_OVI", "ID", K::Guid}, {"ARDACO_MESSAGES_OBJ", "ID", K::Guid}, {"SPISY", "URAD", K::Code}};

// byName searches this list from top to bottom, so an entry placed earlier takes any column a
// later one would also match. Short names of two or three letters carry no '*', so they match only
// that exact name and not longer names that start with them.
const NameRule kNameRules[] = {
    // people
    {"MENO", K::GivenName}, {"FIRST_NAME", K::GivenName}, {"GIVEN_NAME", K::GivenName},
    {"PERSON_GIVEN_NAME", K::GivenName}, {"I_MENO", K::GivenName}, {"O_MENO", K::GivenName},
    {"UPADCA_MENO", K::GivenName}, {"MENO_RODNE", K::GivenName}, {"MENO_SOC_POIST", K::GivenName},
    {"MN", K::GivenName}, {"ME", K::GivenName}, {"MOS", K::GivenName},
    {"PRIEZVISKO", K::Surname}, {"FAMILY_NAME", K::Surname}, {"SURNAME", K::Surname},
    {"PERSON_FAMILY_NAME", K::Surname}, {"I_PRIEZVISKO", K::Surname}, {"O_PRIEZVISKO", K::Surname},
    {"UPADCA_PRIEZVISKO", K::Surname}, {"PRIEZVISKO_RODNE", K::Surname}, {"PRIEZVISKO_SOC_POIST", K::Surname},
    {"BIRTH_SURNAME", K::Surname}, {"I_RODNEPRIEZVISKO", K::Surname}, {"O_RODNEPRIEZVISKO", K::Surname},
    {"PRI", K::Surname}, {"RPRI", K::Surname}, {"PA", K::Surname}, {"PR", K::Surname}, {"RP", K::Surname},
    {"NAZOV_UPLNY", K::FullName}, {"NAZOV_DLHY", K::FullName}, {"NAME", K::FullName}, {"PART_NAME", K::FullName},
    {"NAZOV_SPOLOCNOSTI", K::CompanyName}, {"NZ", K::FullName}, {"NZ_SHORT", K::FullName}, {"PARTNER", K::FullName},
    {"NAZOV_PRIJEMCU", K::FullName}, {"ODOSIELATEL", K::FullName}, {"SPRAVCA", K::FullName},
    {"POVINNY", K::FullName}, {"NAZOV_UCTU", K::FullName}, {"VODIC", K::PersonName}, {"SPOLUCESTUJUCI", K::PersonName},
    {"NARIADIL", K::PersonName}, {"SCHVALIL", K::PersonName}, {"ZUCTOVAL", K::PersonName}, {"VYHOTOVIL", K::PersonName},
    {"VYSTAVIL", K::PersonName}, {"USER_NAME", K::PersonName}, {"CREATED_BY", K::PersonName}, {"JUDGE", K::PersonName},
    {"SUDCA", K::PersonName}, {"KTO", K::PersonName}, {"EXEKUTOR", K::PersonName}, {"CONTROLLER", K::FullName},
    {"PRIJEMCA", K::FullName}, {"PZ", K::FullName}, {"NAZOV_PRIZNANIE", K::Phrase},
    {"OBCHODNE_MENO", K::CompanyName}, {"OBCHODNE_MENO_SHORT", K::CompanyName},
    {"OBCHODNE_MENO_BLOB", K::CompanyName}, {"CORPORATE_NAME", K::CompanyName},
    {"CORPORATE_BODY_FULL_NAME", K::CompanyName}, {"ZLUCENIE", K::CompanyName},
    {"PRAVNY_NASTUPCA", K::CompanyName}, {"PRAVNY_NASTUPCA_SHORT", K::CompanyName},
    {"TITUL_PRED", K::TitleBefore}, {"TITUL_PRED_MENOM", K::TitleBefore}, {"UPADCA_TITUL", K::TitleBefore},
    {"O_TITUL", K::TitleBefore}, {"TITLE", K::TitleBefore}, {"PREFIX", K::TitleBefore},
    {"TITUL_ZA", K::TitleAfter}, {"TITUL_ZA_MENOM", K::TitleAfter}, {"POSTFIX", K::TitleAfter},
    // addresses
    {"ULICA", K::Street}, {"STREET", K::Street}, {"STREET_NAME", K::Street}, {"ADRESA_ULICA", K::Street},
    {"ADDRESS_STREET", K::Street}, {"O_ULICA", K::Street}, {"O_ULICA2", K::Street}, {"UL", K::Street},
    {"EXEKUTORULICA", K::Street}, {"ULICA_DORUCOVACIA", K::Street},
    {"ADRESA", K::StreetLine}, {"ADRESA1", K::StreetLine}, {"ADRESA1_DORUCOVACIA", K::StreetLine},
    {"ADRESA1_PRIJEMCU", K::StreetLine}, {"SIDLO_SHORT", K::StreetLine}, {"SIDLO", K::StreetLine},
    {"CONTROLLER_ADDRESS", K::StreetLine}, {"RIADOK2", K::StreetLine}, {"O_AKTUALNYTRVALYPOBYT", K::StreetLine},
    {"O_AKTUALNEPRECHODNEPOBYTY", K::StreetLine}, {"RIADOK1", K::FullName},
    {"ADRESA2", K::PscTown}, {"ADRESA2_DORUCOVACIA", K::PscTown}, {"ADRESA2_PRIJEMCU", K::PscTown},
    {"RIADOK3", K::PscTown},
    {"SUPISNE_CISLO", K::HouseNo}, {"SUPISNE_CISLO_DORUCOVACIE", K::HouseNo}, {"ORIENTACNE_CISLO", K::HouseNo},
    {"ORIENTACNE_CISLO_DORUCOVACIE", K::HouseNo}, {"BUILDING_NUMBER", K::HouseNo}, {"NUMBER", K::HouseNo},
    {"ADDRESS_HOUSE_NO", K::HouseNo}, {"CISLO_UI", K::HouseNo}, {"PROPERTY_REG_NUMBER", K::HouseNo},
    {"O_SUPISNECISLO", K::HouseNo}, {"O_SUPISNECISLO2", K::HouseNo}, {"O_ORIENTACNECISLO", K::HouseNo},
    {"O_ORIENTACNECISLO2", K::HouseNo}, {"OC", K::HouseNo}, {"O_CISLOBYTU", K::HouseNo}, {"O_CISLOBYTU2", K::HouseNo},
    {"MESTO", K::Town}, {"MESTO_DORUCOVACIE", K::Town}, {"OBEC", K::Town}, {"CITY", K::Town},
    {"MUNICIPALITY", K::Town}, {"ADRESA_MESTO", K::Town}, {"ADDRESS_MUNICIPALITY", K::Town}, {"O_OBEC", K::Town},
    {"O_OBEC2", K::Town}, {"EXEKUTOROBEC", K::Town}, {"MU", K::Town}, {"NOB", K::Town}, {"BYDLISKO", K::Town},
    {"MIESTO_VYSTAVENIA", K::Town}, {"O_OKRES", K::Town}, {"O_OKRES2", K::Town}, {"COUNTY", K::Town},
    {"O_CASTOBCE", K::Town}, {"O_CASTOBCE2", K::Town}, {"OB", K::Town}, {"O_MIESTOUMRTIA", K::Town},
    {"CADASTRAL_UNIT_NAME", K::Town}, {"CREATED_BY_PLACE", K::Town},
    {"PSC", K::Psc}, {"PSC_DORUCOVACIE", K::Psc}, {"ZIP", K::Psc}, {"POSTAL_CODE", K::Psc},
    {"ADDRESS_ZIP", K::Psc}, {"ADRESA_PSC", K::Psc}, {"EXEKUTORPSC", K::Psc}, {"ZO", K::Psc},
    {"STAT", K::Country}, {"KRAJINA", K::Country}, {"COUNTRY", K::Country}, {"ADRESA_STAT", K::Country},
    {"ADDRESS_STATE", K::Country}, {"O_STAT", K::Country}, {"O_STAT2", K::Country},
    {"STATNE_OBCIANSTVO", K::Country}, {"UPVS_PREFERED_LANGUAGE", K::Language},
    // identifiers of people and companies
    {"ICO", K::Ico}, {"IC", K::Ico}, {"DIC", K::Dic}, {"IC_DPH", K::IcDph}, {"RODNE_CISLO", K::RodneCislo},
    {"RC", K::RodneCislo}, {"I_RODNECISLO", K::RodneCislo}, {"O_RODNECISLO", K::RodneCislo},
    {"I_DATUMNARODENIA", K::BirthText}, {"O_DATUMNARODENIA", K::BirthText}, {"BIRTH_DATE", K::BirthText},
    {"EMAIL", K::Email}, {"EFA_EMAIL", K::Email}, {"ADDRESS_FROM", K::Email}, {"ADDRESS_TO", K::Email},
    {"ADDRESS_CC", K::Email}, {"ADDRESS_BCC", K::Email}, {"SENDER", K::Email}, {"RECIPIENT", K::Email},
    {"CC", K::Email}, {"TELEFON", K::Phone},
    // money
    {"IBAN", K::Iban}, {"IBAN_OLD", K::Iban}, {"SPOSOB_UCET_IBAN", K::Iban}, {"ACCOUNTNUMBER", K::Iban},
    {"UCET", K::Iban}, {"UCET_OLD", K::Iban}, {"SWIFT", K::Swift}, {"SWIFT_OLD", K::Swift},
    {"BANKA", K::BankName}, {"BANKA_OLD", K::BankName}, {"KOD_BANKY", K::BankCode}, {"KOD_BANKY_OLD", K::BankCode},
    {"KODBANKY", K::BankCode}, {"BANKCODE", K::BankCode}, {"PREDCISLIE", K::AccountPrefix},
    {"PREDCISLIE_OLD", K::AccountPrefix}, {"CISLO_UCTU", K::AccountNo}, {"CISLOUCTU", K::AccountNo},
    {"CISLO_OLD", K::AccountNo}, {"VARIABILNY_SYMBOL", K::VarSymbol}, {"VS", K::VarSymbol},
    {"VSYMBOL", K::VarSymbol}, {"KONSTANTNY_SYMBOL", K::ConstSymbol}, {"KS", K::ConstSymbol},
    {"SPECIFICKY_SYMBOL", K::SpecSymbol}, {"SS", K::SpecSymbol}, {"SSYMBOL", K::SpecSymbol},
    {"MENA", K::Currency}, {"MENA_*", K::Currency}, {"CURRENCY", K::Currency},
    {"UCTOVNY_UCET", K::LedgerAccount}, {"UCTOVNY_UCET2", K::LedgerAccount},
    {"UCTOVNY_UCET_NIZSEJ", K::LedgerAccount}, {"CISLO2", K::LedgerAccount}, {"DRUH_DOKLADU", K::DocKind},
    {"DOKLAD_TYP", K::DocKind},
    // cases, courts, references
    {"CISLO_TEXT", K::CaseNumber}, {"CISLO_TEXT2", K::CaseNumber}, {"SPIS_CISLO", K::CaseNumber},
    {"ARCHIVNE_CISLO_SPISU", K::CaseNumber}, {"POVODNE_CISLO_SPISU", K::CaseNumber},
    {"ORIGINAL_CASE_ID", K::CaseNumber}, {"CASE_ID", K::CaseNumber}, {"CISLO_EX", K::CaseNumber},
    {"ZMENA_CISLO_SPISU_SP", K::CaseNumber}, {"ZMENA_CISLO_VR", K::CaseNumber}, {"CISLO_OPRAVNENY", K::CaseNumber},
    {"SENDER_REFERENCE", K::CaseNumber}, {"RECIPIENT_REFERENCE", K::CaseNumber},
    {"ZNACKA_ODOSIELATELA", K::CaseNumber}, {"ZNACKA_PRIJIMATELA", K::CaseNumber},
    {"SUDZN", K::CourtFileNo}, {"SPISOVA_ZNACKA*", K::CourtFileNo}, {"CISLO_ZNACKY", K::CourtFileNo},
    {"ZNACKA_TEXT", K::CourtFileNo}, {"CISLO_ROZHODNUTIA", K::CourtFileNo}, {"ER", K::CourtFileNo},
    {"FILE_ID", K::CourtFileNo}, {"CISLO", K::CourtFileNo}, {"ECLI", K::Ecli},
    {"SUD", K::Court}, {"COURT", K::Court}, {"VYDAL", K::Court}, {"REGISTER", K::Court},
    // subjects and notes
    {"PREDMET", K::Topic}, {"PREDMET_X", K::Topic}, {"SUBJECT", K::Topic}, {"MESSAGE_SUBJECT", K::Topic},
    {"PREDMET_PODANIA", K::Topic}, {"POPIS", K::Topic}, {"DEBT_DESC", K::Topic}, {"POPIS_OBALKY", K::Topic},
    {"POPIS_ZASIELKY", K::Topic}, {"SPRAVA_PRE_PRIJIMATELA", K::Topic}, {"DESCRIPTION", K::Topic},
    {"POZNAMKA*", K::Note}, {"TEXT", K::Note}, {"TEXT_BLOB", K::Note}, {"OBSAH", K::Note}, {"OBSAH_BLOB", K::Note},
    {"NOTE", K::Note}, {"NOTEACCOUNT", K::Note}, {"ODPOVED*", K::Note}, {"ANSWER", K::Note}, {"QUESTION", K::Note},
    {"ADDITIONAL_INFORMATION", K::Note}, {"LEHOTA_POZNAMKA", K::Note}, {"UZIV_TEXT", K::Note},
    {"ISTINA_TEXT", K::Note}, {"NAROK_*", K::Note}, {"POPISNAROKU", K::Note}, {"POPIS_NAROKU", K::Note},
    {"CLAIM_ADD_INFO", K::Note}, {"EXEMPTION_REASON", K::Note}, {"DESCRIPTION_OF_COSTS", K::Note},
    {"DOVOD_*", K::Note}, {"ROZHODNUTIE", K::Note}, {"STAV_DETAIL", K::Note}, {"HTML_TEXT", K::Note},
    {"LEGAL_RIGHT_TEXT_FULL", K::Note}, {"DORUCENKA_POZNAMKA_TEXT", K::Note}, {"DESCRIBED_REVOKE_CAUSE", K::Note},
    {"FULL_DOCUMENT", K::Note}, {"NAZOV_BLOB", K::Note}, {"POPIS_OBALKY_BLOB", K::Note}, {"REGISTER_*", K::Note},
    {"UZNESENIE_ZMENA_EXEKUTORA", K::Note}, {"SPRAVA", K::Note}, {"ZAPIS_POPIS", K::Note},
    // messages and technical values
    {"HASH*", K::Hash}, {"*_HASH", K::Hash}, {"RESP_HASH", K::Hash}, {"GUID", K::Guid}, {"*_GUID", K::Guid},
    {"*MESSAGE_ID", K::Guid}, {"CORRELATION_ID", K::Guid}, {"REFERENCE_ID", K::Guid}, {"OBJECT_ID", K::Guid},
    {"*MSG_ID", K::Guid}, {"ID_SPRAVY", K::Guid}, {"IN_REPLY_TO", K::Guid}, {"TICKET", K::Guid},
    {"*_TICKET", K::Guid}, {"E2E_REFERENCE", K::Guid}, {"IDENTIFIER", K::Guid}, {"O_IDENTIFIKATOR", K::Guid},
    {"UIDL", K::Guid}, {"I_IDENTIFIKATORUODBERATELA", K::Guid}, {"OSO_ID", K::Guid},
    {"GENERAL_DATA_URI", K::Uri}, {"SENDER_ID", K::Uri}, {"RECIPIENT_ID", K::Uri}, {"POSP_ID", K::Uri},
    {"EFA_ENDPOINT", K::Uri}, {"LINK*", K::Uri}, {"MIME_TYPE", K::Mime}, {"XML_FORMULAR_MIME_TYPE", K::Mime},
    {"FILENAME", K::FileName}, {"NAZOV_SUBORU", K::FileName}, {"XML_FORMULAR_FILENAME", K::FileName},
    {"MSG_CO*", K::MsgCode}, {"MSG_KD", K::MsgCode}, {"MSG_STATUS", K::MsgCode}, {"STATUS_CODE", K::MsgCode},
    {"SEND_RESULT", K::MsgCode}, {"MSG_TE*", K::MsgText}, {"MSG_DESC", K::MsgText}, {"SEND_DESC", K::MsgText},
    {"STATUS_DESC", K::MsgText}, {"ERR_MSG", K::MsgText}, {"TEXT_CHYBY", K::MsgText}, {"RESULT_TEXT", K::MsgText},
    {"ZAPIS_INFO", K::MsgText}, {"LOG_BLOB", K::MsgText}, {"MSG_VALUE", K::MsgText},
    // things
    {"TRASA", K::Route}, {"VOZIDLO", K::Vehicle}, {"SPZ", K::Plate}, {"RCA_CP", K::Plate},
    {"CIAROVY_KOD", K::BarCode}, {"PODACIE_CISLO", K::BarCode}, {"PREMENNA", K::ParamName},
    {"UKONY_PREHLAD_TYP", K::Code}};

// Linear search over all name rules. On a miss, kind is left as it was and false is returned, so
// resolve can go on to its next step with the same result object.
bool byName(std::string_view name, TextKind& kind) {
    for (const NameRule& r : kNameRules)
        if (matchesName(r.name, name)) {
            kind = r.kind;
            return true;
        }
    return false;
}

// Finds the table whose contiguous column range holds the column. For example, a table with
// PrvyStlpec 40 and PocetStlpcov 5 holds columns 40 to 44. Returns the first such table, or -1
// when none does.
int tableOfColumn(int column) {
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& table = PrenosTabulky[t];
        if (column >= table.PrvyStlpec && column < table.PrvyStlpec + table.PocetStlpcov) return t;
    }
    return -1;
}

// Expects a column that lies inside some table's range, because the table index from tableOfColumn
// is used without a check. textColumn calls it only for text columns.
TextColumn resolve(int column) {
    const TPrenosStlpec& c = PrenosStlpce[column];
    const std::string_view name = c.Stlpec;
    const char* table = PrenosTabulky[tableOfColumn(column)].Tabulka;
    TextColumn result;
    // Table overrides are tried first and return at once, so no name rule can replace them.
    for (const TableRule& r : kTableRules)
        if (std::strcmp(r.table, table) == 0 && name == r.column) {
            result.kind = r.kind;
            return result;
        }
    if (byName(name, result.kind)) return result;
    // A column named like a known one plus _X is a search-form copy: PRIEZVISKO_X resolves as a
    // surname with searchForm set. The plain lookup runs first, so an explicitly listed name such
    // as PREDMET_X keeps its own rule and gets no searchForm flag. The length test keeps a bare
    // "_X" from being stripped to an empty name.
    if (name.size() > 2 && name.substr(name.size() - 2) == "_X" && byName(name.substr(0, name.size() - 2), result.kind)) {
        result.searchForm = true;
        return result;
    }
    // Unknown names: short columns hold codes, unlimited ones notes, the rest a few words.
    result.kind = c.Dlzka > 0 && c.Dlzka <= 12 ? K::Code : c.Dlzka == 0 ? K::Note : K::Phrase;
    // Example of the length rule when nothing else matched: a declared length of 10 gives Code, 0
    // gives Note and 40 gives Phrase.
    return result;
}
}  // namespace

// Returns the cached classification of one column. column must lie within 0 to PocetPrenosStlpcov
// - 1, because the index is not checked. A column that is not text comes back as a default
// TextColumn.
TextColumn textColumn(int column) {
    // The array has static storage, so entries the initializer never writes keep TextColumn's
    // default values.
    static std::array<TextColumn, PocetPrenosStlpcov> cache;
    static std::once_flag once;
    // call_once runs the whole classification exactly once, even when several threads make their
    // first call at the same moment. Every later call only reads the array, so the rule searches
    // run once per column rather than once per value.
    std::call_once(once, [] {
        // Only columns of type ptText are resolved, so the table lookup inside resolve is never
        // reached for other columns.
        for (int c = 0; c < PocetPrenosStlpcov; ++c)
            if (PrenosStlpce[c].Typ == ptText) cache[std::size_t(c)] = resolve(c);
    });
    return cache[std::size_t(column)];
}
