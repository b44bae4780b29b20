/*
 * Derives the values behind a record or case from the plan's seed alone, so the same seed, table
 * and ordinal always give the same case number, subject and date. Each kind of value mixes its own
 * salt into the seed, which keeps the case, subject, record and topic streams apart. makeCase
 * builds on caseNumberOf and draws two ADRESAR ordinals. RecordContext anchors a record's date to
 * its case and fills its subject, person, company and topic on first use.
 */
#include "record_context.h"

#include "slovak_words.h"
#include "transfer/kalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The salts only need to differ from each other; changing one changes every value drawn from that
// stream.
constexpr std::uint64_t kSubjectSalt = 0x5B1E;
constexpr std::uint64_t kCaseSalt = 0xCA5E;
constexpr std::uint64_t kRecordSalt = 0x7EC0;
constexpr std::uint64_t kTopicSalt = 0x70B1;

int adresarTable()
{
    static const int t = tableIndex("ADRESAR");
    return t;
}
} // namespace

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    return JulianskyDen(y, m, d) - JulianskyDenUnixu;
}

std::string isoDate(std::int64_t days)
{
    TDatumKalendara d;
    // An empty string when the day has no calendar date.
    if (!DatumJulianskehoDna(days + JulianskyDenUnixu, d)) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Rok, d.Mesiac, d.Den);
    return buf;
}

CaseNumber caseNumberOf(const TransferPlan& plan, std::int64_t caseOrdinal)
{
    Rng rng(mixSeed({plan.seed, kCaseSalt, std::uint64_t(caseOrdinal)}));
    CaseNumber n;
    n.rok = rng.between(2016, 2025);
    // The number follows the ordinal and only the year is drawn: ordinal 41 with year 2019 gives
    // "EX 42/2019".
    n.cislo = caseOrdinal + 1;
    n.text = "EX " + std::to_string(n.cislo) + "/" + std::to_string(n.rok);
    return n;
}

CaseContext makeCase(const TransferPlan& plan, std::int64_t caseOrdinal)
{
    CaseContext c;
    c.ordinal = caseOrdinal;
    const CaseNumber n = caseNumberOf(plan, caseOrdinal);
    c.cislo = n.cislo;
    c.rok = n.rok;
    c.number = n.text;
    const std::int64_t subjects = plan.count(adresarTable());
    if (subjects > 0) {
        // Debtor and creditor are different entries whenever the address book has two.
        Rng rng(mixSeed({plan.seed, kCaseSalt, std::uint64_t(caseOrdinal), 1}));
        c.povinny = std::int64_t(rng.below(std::uint64_t(subjects)));
        // Offsets of 1 to subjects-1 wrap around: with 5 subjects and debtor 3 the creditor is 4,
        // 0, 1 or 2, never 3.
        c.opravneny = subjects > 1 ? (c.povinny + 1 + std::int64_t(rng.below(std::uint64_t(subjects - 1)))) % subjects
                                   : c.povinny;
    }
    return c;
}

Subject subjectOfRecord(const TransferPlan& plan, int table, std::int64_t ordinal)
{
    const double companyShare = table == adresarTable() ? 0.35 : 0.2;
    return makeSubject(mixSeed({plan.seed, kSubjectSalt, std::uint64_t(table), std::uint64_t(ordinal)}), companyShare);
}

RecordContext::RecordContext(const TransferPlan& p, int t, std::int64_t o, std::int64_t subjectOrd,
                             const CaseContext* k)
    : plan(p), table(t), ordinal(o), id(TransferPlan::idOf(t, o)), subjectOrdinal(subjectOrd), kase(k),
      rng(mixSeed({p.seed, kRecordSalt, std::uint64_t(t), std::uint64_t(o)}))
{
    // A case record falls 0–200 days after January 1 of the case year plus up to 700 more, capped
    // at kLastDay. These are the first draws from rng, so changing them shifts every later draw
    // for the record.
    const std::int64_t first = daysFromCivil(2016, 1, 1);
    if (kase) {
        const std::int64_t opened = daysFromCivil(kase->rok, 1, 1) + rng.between(0, 200);
        day_ = std::min(kLastDay, opened + rng.between(0, 700));
    } else {
        day_ = rng.between(first, kLastDay);
    }
}

const Subject& RecordContext::subject()
{
    if (!subject_) {
        // Address-book records take their ADRESAR entry's subject, so they match the same entry
        // named elsewhere.
        subject_ = subjectOrdinal >= 0 ? subjectOfRecord(plan, adresarTable(), subjectOrdinal)
                                       : subjectOfRecord(plan, table, ordinal);
    }
    return *subject_;
}

const Subject& RecordContext::person()
{
    if (!subject().company) return subject();
    // The extra 1 keeps the contact person off the subject's stream; company() uses 2.
    if (!person_)
        person_ = makeSubject(mixSeed({plan.seed, kSubjectSalt, std::uint64_t(table), std::uint64_t(ordinal), 1}), 0.0);
    return *person_;
}

const Subject& RecordContext::company()
{
    if (subject().company) return subject();
    if (!company_)
        company_ =
            makeSubject(mixSeed({plan.seed, kSubjectSalt, std::uint64_t(table), std::uint64_t(ordinal), 2}), 1.0);
    return *company_;
}

const std::string& RecordContext::topic()
{
    if (!topic_) {
        static const char* const incoming[] = {"POSTA", "EMAIL_MESSAGES", "ARDACO_MESSAGES", "ARDACO_MESSAGES_OBJ",
                                               "EMAIL_MESSAGES_OBJ"};
        static const char* const tasks[] = {"DENNIK", "NASTENKA"};
        const char* name = PrenosTabulky[table].Tabulka;
        auto in = [name](const auto& list) {
            return std::any_of(std::begin(list), std::end(list),
                               [name](const char* n) { return std::strcmp(n, name) == 0; });
        };
        // A stream of its own, so that an act can name the subject of a document it points at.
        Rng own(mixSeed({plan.seed, kTopicSalt, std::uint64_t(table), std::uint64_t(ordinal)}));
        // Incoming-message tables draw from incoming subjects, DENNIK and NASTENKA from diary
        // tasks, the rest from document subjects; not touching rng keeps later values the same
        // whether topic() is called or not.
        topic_ = in(incoming) ? own.pick(words::incomingSubjects)
                 : in(tasks)  ? own.pick(words::diaryTasks)
                              : own.pick(words::documentSubjects);
    }
    return *topic_;
}
