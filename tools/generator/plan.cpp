/*
 * Turns the options into a TransferPlan: how many records each transfer table gets and how child
 * records spread over their parents. A profile gives each table a basis and an amount, and the
 * scale of cases, subjects and documents turns top-level amounts into counts and child amounts
 * into mean children per parent record. The two shapes adjust the scale and the plan's rates, and
 * payload-heavy also lists its files up front. Child counts come from childCount, seeded per table
 * and parent ordinal, so any later caller gets the same numbers; makePlan sums them in table
 * order, relying on each parent having a lower index than its children.
 */
#include "plan.h"

#include "rng.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Separate salts keep the child-count streams and the heavy-payload stream apart for the same
// seed.
constexpr std::uint64_t kChildSalt = 0xC41D;
constexpr std::uint64_t kHeavySalt = 0x4EA7;

// Basis says what an amount is multiplied by; PerParent amounts are means per parent record and
// are scaled only by the parent's count.
enum class Basis { Fixed, PerCase, PerSubject, PerParent, PerDocumentOption };
struct ProfileEntry {
    const char* table;
    Basis basis;
    double amount;
};

// The tables a plain transfer fills: every list and record that the case views show, with the
// proportions a bailiff's office has. The full profile adds every other table (defaults below).
const ProfileEntry kCoreProfile[] = {{"UZIVATELIA", Basis::Fixed, 6},
                                     {"STAVY_EK", Basis::Fixed, 8},
                                     {"SPOSOBY_UKONCENIA", Basis::Fixed, 5},
                                     {"VYKONY_EK", Basis::Fixed, 6},
                                     {"UMIESTNENIA_SPISOV", Basis::Fixed, 4},
                                     {"KATEGORIE", Basis::Fixed, 6},
                                     {"KATEGORIE_MAJETKU", Basis::Fixed, 5},
                                     {"EX_TIT", Basis::Fixed, 7},
                                     {"PRISLUSENSTVO_TYPY", Basis::Fixed, 6},
                                     {"MENY", Basis::Fixed, 5},
                                     {"STATY", Basis::Fixed, 7},
                                     {"DRUHY_ZASIELOK", Basis::Fixed, 5},
                                     {"DORUCENKA_POZNAMKA", Basis::Fixed, 5},
                                     {"OPERACIE", Basis::Fixed, 8},
                                     {"DEF_POKLADNI", Basis::Fixed, 3},
                                     {"PRILOHY_TYPY", Basis::Fixed, 7},
                                     {"ADRESAR_TYPY", Basis::Fixed, 8},
                                     {"SABLONY", Basis::Fixed, 8},
                                     {"BANKOVE_UCTY", Basis::Fixed, 2},
                                     {"ARDACO_EDESK_INFO", Basis::PerSubject, 0.1},
                                     {"ADRESAR", Basis::PerSubject, 1},
                                     {"ADRESAR3", Basis::PerParent, 0.7},
                                     {"ADRESAR2", Basis::PerParent, 1},
                                     {"ADRESAR_KONTAKTY", Basis::PerParent, 1.2},
                                     {"ADRESAR_UCTY", Basis::PerParent, 0.4},
                                     {"ADRESAR_DETAILY", Basis::PerParent, 0.3},
                                     {"POSTA", Basis::PerCase, 2},
                                     {"PRILOHY", Basis::PerCase, 1},
                                     {"PRILOHY_BIN", Basis::PerParent, 1},
                                     {"OBALKY", Basis::PerCase, 1.5},
                                     {"OBALKY2", Basis::PerParent, 1},
                                     {"JAZDY", Basis::PerCase, 0.3},
                                     {"JAZDY_TRASY", Basis::PerParent, 2},
                                     {"ARDACO_MESSAGES", Basis::PerCase, 1},
                                     {"ARDACO_MESSAGES_OBJ", Basis::PerParent, 1},
                                     {"EMAIL_MESSAGES", Basis::PerCase, 0.5},
                                     {"EMAIL_MESSAGES_OBJ", Basis::PerParent, 1},
                                     {"SPISY", Basis::PerCase, 1},
                                     {"DOKUMENTY", Basis::PerDocumentOption, 1},
                                     {"NA_VEDOMIE", Basis::PerParent, 1.2},
                                     {"DOKUMENTY_SIGNED", Basis::PerParent, 0.3},
                                     {"POKLADNA", Basis::PerParent, 3},
                                     {"POSTA_SPISY", Basis::PerParent, 2},
                                     {"DENNIK", Basis::PerParent, 2},
                                     {"NASTENKA", Basis::PerParent, 0.5},
                                     {"ADRESAR_NAVSTEVY", Basis::PerParent, 0.7},
                                     {"SPISY_POV", Basis::PerParent, 1.2},
                                     {"SPISY_OPR", Basis::PerParent, 1},
                                     {"ROZSUDKY", Basis::PerParent, 1},
                                     {"ROZSUDKY_DETAILY", Basis::PerParent, 0.5},
                                     {"ROZHODNUTIA_SUDOV", Basis::PerParent, 0.5},
                                     {"KALENDAR", Basis::PerParent, 1.5},
                                     {"JAZDY_SPISY", Basis::PerParent, 0.3},
                                     {"PREDAJ", Basis::PerParent, 0.5},
                                     {"PRILOHY_SPISY", Basis::PerParent, 1},
                                     {"SMS", Basis::PerParent, 0.7},
                                     {"EMAIL_OUTBOX", Basis::PerParent, 0.5},
                                     {"EMAIL_OUTBOX_FILES", Basis::PerParent, 1},
                                     {"ARDACO_OUTBOX", Basis::PerParent, 0.5},
                                     {"ARDACO_OUTBOX_FILES", Basis::PerParent, 1},
                                     {"ARDACO_MESSAGES_SPISY", Basis::PerParent, 1},
                                     {"EMAIL_MESSAGES_SPISY", Basis::PerParent, 0.5},
                                     {"ISTINY", Basis::PerParent, 1},
                                     {"ISTINY_PLATBY", Basis::PerParent, 1},
                                     {"UKONY", Basis::PerParent, 1},
                                     {"SPISY_DETAILY", Basis::PerParent, 1},
                                     {"SPISY_KATEGORIE", Basis::PerParent, 1},
                                     {"KATASTER", Basis::PerParent, 0.3},
                                     {"SOC_POIST", Basis::PerParent, 0.3}};

// Defaults of the full profile for the tables the core leaves out, by group.
ProfileEntry fullDefault(const TPrenosTabulka& t)
{
    // A top-level code list gets 3 records and a child code list 1 per parent record; a group not
    // listed gets none.
    const bool top = t.Nadradena < 0;
    switch (t.Skupina) {
    case psCiselniky: return {t.Tabulka, top ? Basis::Fixed : Basis::PerParent, top ? 3.0 : 1.0};
    case psAdresar: return {t.Tabulka, Basis::PerParent, 0.3};
    case psSpolocneZaznamy: return {t.Tabulka, top ? Basis::PerCase : Basis::PerParent, top ? 0.4 : 1.0};
    case psSpisy: return {t.Tabulka, Basis::PerParent, 0.5};
    }
    return {t.Tabulka, Basis::Fixed, 0};
}

struct Scale {
    double cases, subjects, documents;
};

// Records per table on average (top-level) or per parent record (children).
double amountOf(const ProfileEntry& e, const Scale& s)
{
    switch (e.basis) {
    case Basis::Fixed: return e.amount;
    case Basis::PerCase: return e.amount * s.cases;
    case Basis::PerSubject: return e.amount * s.subjects;
    // Left unscaled here; the parent's count multiplies it in expectedRecords and in the sums over
    // childCount.
    case Basis::PerParent: return e.amount;
    case Basis::PerDocumentOption: return e.amount * s.documents;
    }
    return 0;
}

std::vector<ProfileEntry> profileFor(bool full)
{
    std::vector<ProfileEntry> profile;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& table = PrenosTabulky[t];
        const auto it = std::find_if(std::begin(kCoreProfile), std::end(kCoreProfile),
                                     [&](const ProfileEntry& e) { return std::strcmp(e.table, table.Tabulka) == 0; });
        // A table named in the core profile always keeps its core entry; without a full plan every
        // other table gets zero records.
        if (it != std::end(kCoreProfile)) profile.push_back(*it);
        else if (full) profile.push_back(fullDefault(table));
        else profile.push_back({table.Tabulka, Basis::Fixed, 0});
    }
    return profile;
}

// Expected number of records of the whole plan for a scale (fractional, for solving the scale).
double expectedRecords(const std::vector<ProfileEntry>& profile, const Scale& s)
{
    std::vector<double> expected(PocetPrenosTabuliek, 0.0);
    double total = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const int parent = PrenosTabulky[t].Nadradena;
        const double amount = amountOf(profile[std::size_t(t)], s);
        // Children multiply by their parent's expected count, e.g. 5 cases and 1.2 per case give
        // 6, so parents must precede children in the table list.
        expected[std::size_t(t)] = parent < 0 ? amount : amount * expected[std::size_t(parent)];
        total += expected[std::size_t(t)];
    }
    return total;
}

std::size_t base64Length(std::size_t bytes)
{
    // Four characters per started group of three bytes, plus one line end per started 76-character
    // line: 100 bytes give 136 characters on 2 lines, so 138.
    const std::size_t chars = (bytes + 2) / 3 * 4;
    return chars + (chars + 75) / 76;
}

// Payload-heavy files: sizes from 1 KiB to 5 MiB leaning to the large end, seven in ten gzip-compressed
// (text, one in eight of them a PDF letter of that size), the rest random binary, until their Base64
// fills the requested size.
std::vector<PayloadSpec> heavyPayloads(std::uint64_t seed, double sizeMb)
{
    std::vector<PayloadSpec> list;
    Rng rng(mixSeed({seed, kHeavySalt}));
    // The budget is 0.998 of the size less 0.4 MB, never below 0.5 MB; for 1024 MB it is about
    // 1021.55 MB.
    const double budget = std::max(0.5, sizeMb * 0.998 - 0.4) * 1048576.0; // the records take the rest
    double used = 0;
    for (;;) {
        // Raising the uniform draw to the power 0.7 pushes it toward 1; 1024 · 5120^u then runs
        // from 1 KiB at u = 0 to 5 MiB at u = 1, and u = 0.5 gives about 73 KB.
        const double u = std::pow(rng.unit(), 0.7);
        const auto size = std::size_t(1024.0 * std::pow(5120.0, u));
        const bool gzip = rng.chance(0.7);
        // The PDF draw is taken only for gzip files, so the number of draws per file varies and
        // the whole list depends on this exact order.
        const bool pdf = gzip && rng.chance(0.125);
        // Deflate's ratio on the log text and on the PDFs' uncompressed page streams.
        const double ratio = pdf ? 8.7 : 4.2;
        // A compressed file is estimated at its size divided by the ratio, then converted to
        // Base64 length, plus a flat 400 bytes per file.
        const double estimate = double(base64Length(gzip ? std::size_t(double(size) / ratio) : size)) + 400.0;
        // The list stops at the first file that would overflow the budget, but always keeps at
        // least one.
        if (!list.empty() && used + estimate > budget) break;
        used += estimate;
        PayloadSpec spec;
        const std::string number = std::to_string(list.size() + 1);
        spec.kind = pdf ? ContentKind::Pdf : gzip ? ContentKind::Compressible : ContentKind::Random;
        // Files without gzip are split about evenly between an explicit "ziadna" and no attribute.
        spec.compression = gzip ? Compression::Gzip : (rng.chance(0.5) ? Compression::None : Compression::Absent);
        spec.size = size;
        spec.fileName = pdf    ? "rozhodnutie_" + number + ".pdf"
                        : gzip ? "dennik_platieb_" + number + ".txt"
                               : "sken_" + number + ".bin";
        spec.mime = pdf ? "application/pdf" : gzip ? "text/plain" : "application/octet-stream";
        if (pdf) {
            spec.document.title = "Rozhodnutie o vykonaní exekúcie";
            spec.document.caseNumber = "EX " + number + "/2026";
            spec.document.date = "2026-03-05";
        }
        // Each file gets its own seed, which alone later builds its content.
        spec.seed = rng.next();
        list.push_back(std::move(spec));
    }
    return list;
}

// Counts the ptBinarny columns in the table's own column range; makePlan uses it to count the
// cells that can hold a payload.
std::int64_t binaryColumns(int t)
{
    const TPrenosTabulka& table = PrenosTabulky[t];
    std::int64_t n = 0;
    for (int c = table.PrvyStlpec; c < table.PrvyStlpec + table.PocetStlpcov; ++c)
        n += PrenosStlpce[c].Typ == ptBinarny;
    return n;
}
} // namespace

int tableIndex(std::string_view name)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (name == PrenosTabulky[t].Tabulka) return t;
    return -1;
}

// Both lookups are linear and return -1 for an unknown name; columnIndex searches only the given
// table's columns.
int columnIndex(int table, std::string_view name)
{
    const TPrenosTabulka& t = PrenosTabulky[table];
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c)
        if (name == PrenosStlpce[c].Stlpec) return c;
    return -1;
}

std::int64_t TransferPlan::childCount(int table, std::int64_t parentOrdinal) const
{
    const Fanout& f = fanouts_[std::size_t(table)];
    std::int64_t k = 0;
    if (f.evenTotal >= 0) {
        const std::int64_t parents = count(PrenosTabulky[table].Nadradena);
        // Exact spread of evenTotal: floor((p + 1)T / P) - floor(pT / P) sums to T over all
        // parents, e.g. T = 7 over P = 3 gives 2, 2 and 3.
        k = (parentOrdinal + 1) * f.evenTotal / parents - parentOrdinal * f.evenTotal / parents;
    } else if (f.mean > 0) {
        // Uniform around the mean: floor(2 f u + v) has the expectation f for independent u, v.
        Rng rng(mixSeed({seed, kChildSalt, std::uint64_t(table), std::uint64_t(parentOrdinal)}));
        const double u = rng.unit();
        k = std::int64_t(std::floor(2.0 * f.mean * u + rng.unit()));
    }
    // Only the first parent is topped up, and only when its draw gave nothing.
    if (full && parentOrdinal == 0 && k == 0) k = 1; // the full shape leaves no table empty
    return k;
}

std::vector<int> TransferPlan::topLevel(TPrenosSkupina group) const
{
    std::vector<int> tables;
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (PrenosTabulky[t].Nadradena < 0 && PrenosTabulky[t].Skupina == group) tables.push_back(t);
    return tables;
}

std::int64_t TransferPlan::totalRecords() const
{
    std::int64_t n = 0;
    for (std::int64_t c : counts_) n += c;
    return n;
}

std::int64_t TransferPlan::relatedCaseId(std::int64_t n) const
{
    // The ordinal starts 1000 past the planned case count, so n = 0 with 5 cases asks idOf for
    // ordinal 1005.
    return idOf(tableIndex("SPISY"), count(tableIndex("SPISY")) + 1000 + n);
}

TransferPlan makePlan(const GeneratorOptions& o)
{
    TransferPlan plan;
    plan.seed = o.seed;
    plan.shape = o.shape;
    plan.sample = o.sample;
    // Record-heavy plans are always full; payload-heavy ones are full only with --full.
    plan.full = o.full || o.sample || o.shape == Shape::RecordHeavy;

    // Counts not given fall back to 5 cases, 40 subjects and 4 documents, or 3, 12 and 3 for the
    // sample.
    Scale scale{double(o.cases.value_or(o.sample ? 3 : 5)), double(o.subjects.value_or(o.sample ? 12 : 40)),
                double(o.documents.value_or(o.sample ? 3 : 4))};
    std::vector<ProfileEntry> profile = profileFor(plan.full);

    if (o.shape == Shape::RecordHeavy) {
        // Solve the case count for the record count that makes the file size asked for.
        const double target = 400000.0 * (o.sizeMb > 0 ? o.sizeMb : 300.0) / 300.0;
        // The target is 400000 records per 300 MB, in proportion, so --size-mb 600 aims at 800000;
        // subjects are held at twice the cases.
        auto records = [&](double cases) { return expectedRecords(profile, {cases, 2 * cases, scale.documents}); };
        // Every table's expectation is linear in the case count, so records(0) and the step
        // records(1) - records(0) solve it directly; the result is rounded to at least one case.
        const double fixed = records(0), perCase = records(1) - fixed;
        const double cases = std::max(1.0, std::round((target - fixed) / perCase));
        scale = {cases, 2 * cases, scale.documents};
        plan.fillRate = 0.85;
        plan.payloadChance = 0.01;
    }
    if (o.shape == Shape::PayloadHeavy) {
        plan.heavyPayloads = heavyPayloads(o.seed, o.sizeMb > 0 ? o.sizeMb : 1024.0);
        plan.payloadChance = 0;
        plan.zlibLevel = 1;
        plan.fillRate = 0.5;
        // One case per hundred files, at least five: 2300 files give 23 cases.
        scale.cases = std::max(5.0, std::round(double(plan.heavyPayloads.size()) / 100.0));
    }
    if (o.sample) plan.fillRate = 0.75;
    if (o.sparse) {
        plan.emptyRate = 0.25;
        plan.danglingRate = 0.1;
    }

    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const int parent = PrenosTabulky[t].Nadradena;
        if (parent >= 0) plan.children_[std::size_t(parent)].push_back(t);
        const double amount = amountOf(profile[std::size_t(t)], scale);
        // Children store only a mean; top-level tables get their count now, and a full plan gives
        // at least one record to any with a positive amount, e.g. 0.4 × 1 case rounds to 0 but
        // becomes 1.
        if (parent >= 0) plan.fanouts_[std::size_t(t)].mean = amount;
        else
            plan.counts_[std::size_t(t)] =
                std::max<std::int64_t>(plan.full && amount > 0 ? 1 : 0, std::llround(amount));
    }
    if (o.shape == Shape::PayloadHeavy) {
        // Every file has its cell: eight in ten are documents of the cases, the rest attachments.
        const auto files = std::int64_t(plan.heavyPayloads.size());
        // Integer division: 25 files give 20 documents and 5 attachments.
        const std::int64_t documents = files * 8 / 10;
        // evenTotal takes precedence over the random mean, spreading exactly this many DOKUMENTY
        // records over the records of its parent table.
        plan.fanouts_[std::size_t(tableIndex("DOKUMENTY"))].evenTotal = documents;
        plan.counts_[std::size_t(tableIndex("PRILOHY"))] = files - documents;
        plan.fanouts_[std::size_t(tableIndex("PRILOHY_BIN"))].evenTotal = files - documents;
    }
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const int parent = PrenosTabulky[t].Nadradena;
        if (parent < 0) continue;
        std::int64_t n = 0;
        // Sums childCount over the parent's final count, which is why parents must come first in
        // table order.
        for (std::int64_t p = 0; p < plan.count(parent); ++p) n += plan.childCount(t, p);
        plan.counts_[std::size_t(t)] = n;
    }

    if (o.payloadMb > 0) {
        double cells = 0;
        for (int t = 0; t < PocetPrenosTabuliek; ++t) cells += double(plan.count(t) * binaryColumns(t));
        // Cells are the binary columns of all records times payloadChance, at least 1; 10 MB over
        // 200 cells gives 52428 bytes each.
        cells = std::max(1.0, cells * plan.payloadChance);
        plan.payloadSize = std::size_t(o.payloadMb * 1048576.0 / cells);
    }
    // A third of the cases, at least one: 5 cases give 1, 9 give 3.
    plan.relatedCases = std::max<std::int64_t>(1, plan.count(tableIndex("SPISY")) / 3);
    return plan;
}
