/*
 * Turns one column of one record into its value text. scalarValue lets a code list entry win first
 * and otherwise picks a generator by the column's Typ. Integers, decimals and date offsets come
 * from ordered rule tables that are searched front to back with matchesName, where the first hit
 * wins. Per-record facts come from RecordContext: rng for every draw, day as the anchor of dates,
 * kase for numbering inside a case, and person or subject for birth dates and company-only blanks.
 * A false return leaves the column empty.
 */
#include "column_values.h"

#include "code_list_rows.h"
#include "name_match.h"
#include "record_context.h"
#include "text_kinds.h"
#include "text_utils.h"
#include "text_values.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// ---- whole numbers ----
struct IntRule {
    // Table the rule is limited to; nullptr lets the rule apply to the column in any table.
    const char* table;
    const char* column;
    // Range handed unchanged to rng.between for the drawn value.
    std::int64_t lo, hi;
};
// Columns bound to code lists take the codes those lists hold (with an occasional unknown one).
const IntRule kIntRules[] = {{"SMS", "STAV", -2, 4},
                             {"ARDACO_OUTBOX", "STAV", -2, 4},
                             {"EMAIL_OUTBOX", "STAV", -2, 4},
                             {"ADRESAR_NAVSTEVY", "TYP", 1, 2},
                             {"SPISY_POV", "VZTAH", 1, 1},
                             {"SPISY_OPR", "VZTAH", 2, 2},
                             {"SPISY", "AKTUALIZACIA", 0, 3},
                             {"SPISY", "PROVIZIA_EXEKUTORA", 0, 1},
                             {"SPISY", "TYP_POHLADAVKY", 1, 4},
                             {"SPISY", "ZNIZIT_ISTINU", 0, 3},
                             {"SPISY", "STAV_UOZE", 0, 2},
                             {"ADRESAR_KONTAKTY", "TYP", 1, 14},
                             {"KATASTER_LV", "TYP", 1, 5},
                             {"OPERACIE", "TYP", 1, 2},
                             {"SCB_REQUESTS", "TYP", 1, 12},
                             {nullptr, "MESSAGE_TYPE_ID", 1, 21},
                             {nullptr, "APPROVAL_STATUS", 1, 3},
                             {nullptr, "TAKEOVER_STATUS", 1, 4},
                             {nullptr, "PRAVNA_FORMA", 0, 3},
                             {nullptr, "VZTAH", 1, 11},
                             {nullptr, "ROK", 2016, 2025},
                             {nullptr, "STAV", 0, 4},
                             {nullptr, "TYP", 1, 5},
                             {nullptr, "DRUH", 1, 3},
                             {nullptr, "KATEGORIA*", 1, 5},
                             {nullptr, "HLAVA", 1, 3},
                             {nullptr, "PRIORITA", 1, 3},
                             {nullptr, "VERZIA", 1, 3},
                             {nullptr, "LEHOTA*", 7, 30},
                             {nullptr, "FILES_COUNT", 0, 5},
                             {nullptr, "FILES_SIZE", 2000, 4000000},
                             {nullptr, "VELKOST", 1000, 2000000},
                             {nullptr, "SPRAVA_DLZKA", 20, 160},
                             {nullptr, "AREA", 50, 20000},
                             {nullptr, "RELEVANCIA", 1, 100},
                             {nullptr, "KONKURZ", 0, 4},
                             {nullptr, "ZDROJ", 1, 5},
                             {nullptr, "POCET*", 0, 10},
                             {nullptr, "PARSOVANE", 0, 1},
                             {nullptr, "STRATA_CAS*", 0, 240},
                             {nullptr, "VZDIALENOST", 5, 400},
                             {nullptr, "P1", 1, 999},
                             {nullptr, "P2", 1, 9999},
                             {nullptr, "DOKLAD_CISLO", 1, 9999},
                             {nullptr, "CISLO_BALICKA", 1, 999},
                             {nullptr, "CISLO*", 1, 9999},
                             {nullptr, "*SADZBA*", 10, 23},
                             {nullptr, "ID", 1, 9999999},
                             {nullptr, "*_ID", 1, 9999999},
                             {nullptr, "ID_*", 1, 99999},
                             {nullptr, "*_CODE", 1, 999},
                             {nullptr, "*PERCENTO*", 0, 100},
                             {nullptr, "*UID*", 1000, 999999},
                             {nullptr, "*_DNI", 1, 60}};

// Returns the first rule whose table is null or equal and whose pattern matches, so order decides:
// table-bound STAV rows precede the generic STAV, and DOKLAD_CISLO and CISLO_BALICKA precede
// CISLO*. Returns nullptr when nothing matches, and the caller then draws 0..100.
const IntRule* intRule(const char* table, std::string_view column)
{
    for (const IntRule& r : kIntRules)
        if ((!r.table || std::strcmp(r.table, table) == 0) && matchesName(r.column, column)) return &r;
    return nullptr;
}

// ---- decimals ----
struct DecimalRule {
    const char* column;
    double lo, hi;
};
// First match wins, so SADZBA_DPH is pinned to 20 before any pattern row can claim it, and the
// closing "*" row gives all other decimal columns 1..3000.
const DecimalRule kDecimalRules[] = {{"SADZBA_DPH", 20, 20}, {"*PERCENTO*", 0, 30},  {"KURZ", 1, 30},
                                     {"SPOTREBA", 4, 9},     {"CENA_PHM", 1.3, 1.9}, {"*UROK*", 0, 900},
                                     {"POPLATOK*", 2, 60},   {"CENA*", 0.5, 12},     {"*ISTINA*", 50, 20000},
                                     {"SUMA*", 10, 5000},    {"*", 1, 3000}};
// For ptRealne columns; FARBA is later printed with scale 0, so it comes out as a whole number in
// 0..16777215.
const DecimalRule kRealRules[] = {{"FARBA", 0, 16777215}, {"UROK", 0.5, 20},    {"INTEREST_RATE", 0.5, 20},
                                  {"*PERC*", 0, 100},     {"*SADZBA", 0.5, 20}, {"HMOTNOST", 0.02, 2.5},
                                  {"FLOOR_NO", 0, 12},    {"*", 0, 1000}};

// The "*" row is compared literally rather than through matchesName, so it matches any column; the
// return after the loop also yields the last row, which in both tables is that "*" row.
template <std::size_t N> const DecimalRule& decimalRule(const DecimalRule (&rules)[N], std::string_view column)
{
    for (const DecimalRule& r : rules)
        if (r.column == std::string_view("*") || matchesName(r.column, column)) return r;
    return rules[N - 1];
}

// A number with exactly `scale` decimals, from whole units of 10^-scale (no floating-point printing).
std::string fixedPoint(Rng& rng, double lo, double hi, int scale)
{
    std::int64_t unit = 1;
    for (int i = 0; i < scale; ++i) unit *= 10;
    // Bounds are scaled to whole units of 10^-scale and truncated, so the draw and the printing
    // work on integers only: unit is 100 at scale 2.
    const std::int64_t v = rng.between(std::int64_t(lo * double(unit)), std::int64_t(hi * double(unit)));
    // Integer part, then the remainder left-padded with zeros to exactly scale digits: v = 1305 at
    // scale 2 gives "13" and frac "5", so the result is "13.05"; v = 2000 gives "20.00".
    std::string s = std::to_string(v / unit);
    if (scale > 0) {
        std::string frac = std::to_string(v % unit);
        s += "." + std::string(std::size_t(scale) - frac.size(), '0') + frac;
    }
    return s;
}

// ---- dates ----
bool isBirthColumn(std::string_view name)
{
    // Exact names only. Callers use the list both to take the person's birth date and to leave
    // these columns empty for companies.
    static const char* const names[] = {"DATUM_NARODENIA", "BIRTH_DATE",           "DN",
                                        "UPADCA_NARODENY", "PERSON_DATE_OF_BIRTH", "DATE_OF_BIRTH"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

std::string timeOfDay(Rng& rng)
{
    // Hours are drawn from 7..17, minutes and seconds from 0..59, and zero-padded to hh:mm:ss.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(rng.between(7, 17)), int(rng.between(0, 59)),
                  int(rng.between(0, 59)));
    return buf;
}

struct DateOffset {
    const char* column;
    std::int64_t lo, hi;
};
// Where a date lies against the record's day: beginnings before it, ends and outcomes after it.
const DateOffset kDateOffsets[] = {{"*_DO", 60, 400},         {"*_DO2", 60, 400},    {"*UKONC*", 60, 400},
                                   {"*ROZHODNUTIE", 30, 200}, {"*VRATENA", 20, 60},  {"*_OD", -60, -1},
                                   {"*_OD2", -60, -1},        {"PODANIE*", -60, -1}, {"NAVRH*", -90, -30},
                                   {"ZAEVIDOVANE", -30, -1},  {"*", -20, 90}};

std::string dateOf(RecordContext& rc, std::string_view name)
{
    // Birth columns skip the offset table and take the date carried by the record's person.
    if (isBirthColumn(name)) return rc.person().birthDate();
    // The first matching offset is added to the record's day and the result is clamped at
    // kLastDay. A column matched by "*_OD" lands 1 to 60 days before the day, and one matched by
    // "*_DO" lands 60 to 400 days after it unless clamped.
    for (const DateOffset& d : kDateOffsets)
        if (d.column == std::string_view("*") || matchesName(d.column, name))
            return isoDate(std::min(kLastDay, rc.day() + rc.rng.between(d.lo, d.hi)));
    return isoDate(rc.day());
}

// Birth and death dates of the address book belong to people, and few of them have died.
bool datedForSubject(RecordContext& rc, std::string_view name)
{
    // The index is looked up on the first call only and then kept in the static.
    static const int adresar = tableIndex("ADRESAR");
    if (rc.table != adresar) return true;
    // Companies never get a death date, and people get one on about 3% of records.
    if (name == "DATUM_UMRTIA") return !rc.subject().company && rc.rng.chance(0.03);
    return !(isBirthColumn(name) && rc.subject().company);
}

std::string wholeNumber(RecordContext& rc, const TPrenosStlpec& column)
{
    const std::string_view name = column.Stlpec;
    // The table name lets intRule apply table-bound rules. Counting inside a case is 1-based: if
    // the case's first row of this table is at ordinal 40, then ordinal 42 gives "3".
    const char* table = PrenosTabulky[rc.table].Tabulka;
    // Numbers that count within a case: documents, instalments, incoming post.
    if (rc.kase && (name == "PC" || (name == "CISLO" && rc.table != tableIndex("SPISY"))))
        return std::to_string(rc.ordinal - rc.kase->start[std::size_t(rc.table)] + 1);
    // A case record takes CISLO and ROK from the case itself instead of the generic rules; ROK
    // would otherwise be drawn from 2016..2025.
    if (rc.kase && rc.table == tableIndex("SPISY")) {
        if (name == "CISLO") return std::to_string(rc.kase->cislo);
        if (name == "ROK") return std::to_string(rc.kase->rok);
    }
    // Derived from the ordinal without a draw: ordinal 0 gives UID "1001", and PORADIE below gives
    // "1".
    if (name == "UID") return std::to_string(rc.ordinal + 1001);
    // In ADRESAR the legal form follows the subject: companies get "2", and people get "0" about
    // 80% of the time and "1" otherwise.
    if (name == "PRAVNA_FORMA" && rc.table == tableIndex("ADRESAR"))
        return rc.subject().company ? "2" : rc.rng.chance(0.8) ? "0" : "1";
    if (name == "PORADIE") return std::to_string(rc.ordinal + 1);
    if (const IntRule* r = intRule(table, name)) return std::to_string(rc.rng.between(r->lo, r->hi));
    return std::to_string(rc.rng.between(0, 100));
}

std::string booleanText(RecordContext& rc, std::string_view name)
{
    // A fair coin, except that ZOBRAZIT, PLATNY and PLATNA are true about 95% of the time. About
    // 15% of values are spelled "true"/"false" and the rest "1"/"0".
    bool v = rc.rng.chance(0.5);
    if (name == "ZOBRAZIT" || name == "PLATNY" || name == "PLATNA") v = rc.rng.chance(0.95);
    if (rc.rng.chance(0.15)) return v ? "true" : "false";
    return v ? "1" : "0";
}
} // namespace

bool scalarValue(RecordContext& rc, int column, std::string& out)
{
    const TPrenosStlpec& c = PrenosStlpce[column];
    // A code list entry takes precedence over every type below, so a column bound to a list never
    // reaches its type's generator.
    if (codeListValue(rc, column, out)) return true;
    switch (c.Typ) {
    case ptBool: out = booleanText(rc, c.Stlpec); return true;
    case ptCele: out = wholeNumber(rc, c); return true;
    case ptDesatinne: {
        const DecimalRule& r = decimalRule(kDecimalRules, c.Stlpec);
        // Printed with the column's declared scale, or with 2 decimals when none is declared.
        out = fixedPoint(rc.rng, r.lo, r.hi, c.Skala > 0 ? c.Skala : 2);
        return true;
    }
    case ptRealne: {
        const DecimalRule& r = decimalRule(kRealRules, c.Stlpec);
        out = fixedPoint(rc.rng, r.lo, r.hi, std::string_view(c.Stlpec) == "FARBA" ? 0 : 2);
        return true;
    }
    case ptDatum:
        // Only plain date columns can be blanked by datedForSubject; ptDatumCas below always gets
        // a value.
        if (!datedForSubject(rc, c.Stlpec)) return false;
        out = dateOf(rc, c.Stlpec);
        return true;
    case ptDatumCas: out = dateOf(rc, c.Stlpec) + "T" + timeOfDay(rc.rng); return true;
    case ptCas: out = timeOfDay(rc.rng); return true;
    case ptText: {
        const TextColumn kind = textColumn(column);
        // The text kind decides whether this record has the text at all, for example when it
        // belongs only to a person or only to a company.
        if (!textApplies(rc, kind.kind)) return false;
        out = textValue(rc, c, kind.kind);
        // Search-form columns hold the same text with diacritics folded and in upper case. Every
        // text is then clipped to Dlzka when the column declares a length.
        if (kind.searchForm) out = upperAscii(foldDiacritics(out));
        if (c.Dlzka > 0) clipChars(out, std::size_t(c.Dlzka));
        return true;
    }
    case ptId:
    case ptBinarny: return false; // references and files are the writer's
    }
    // A Typ not handled above leaves the column empty.
    return false;
}
