// The acts of a case ("Ukony") and the cases the transfer names as related ("SuvisiaceSpisy").
#include "transfer_writer.h"

#include "slovak_words.h"
#include "text_utils.h"
#include "xml_output.h"

#include <algorithm>
#include <span>

namespace {
// Mixed into the seed with the plan's seed and the case's ordinal, so every case's acts come from
// their own stream. writeRelatedCases mixes in a further constant and the related-case index.
constexpr std::uint64_t kActSalt = 0xAC75;
// At most this many of a case's documents become acts. There are fewer when the document table
// ends sooner.
constexpr std::int64_t kDocumentActsPerCase = 12;
// Caps acts per source table for tables in the case group. Tables outside it give at most one act
// per case.
constexpr std::int64_t kActsPerSourceTable = 2;

// A null subject means the act takes the topic of its source record. Only the "U" entry has one.
// Code "B" appears for two tables.
struct ActSource {
    const char* code;
    const char* table;
    const char* subject;
};
// Act types and the tables their source records lie in, with the subject an act of the type is given.
const ActSource kActSources[] = {{"U", "UKONY", nullptr},
                                 {"CR", "CRE", "Zápis do centrálneho registra exekúcií"},
                                 {"CL", "CRE_LUST", "Lustrácia v centrálnom registri exekúcií"},
                                 {"S", "SOC_POIST", "Žiadosť o súčinnosť - Sociálna poisťovňa"},
                                 {"B", "SCB_REQUESTS", "Súčinnosť bánk - požiadavka"},
                                 {"B", "SCB", "Súčinnosť bánk"},
                                 {"K", "KATASTER", "Lustrácia v katastri nehnuteľností"},
                                 {"Z", "SOC_POIST_PRIKAZY", "Exekučný príkaz - Sociálna poisťovňa"},
                                 {"R", "REGOB_EXEKUCIE", "Register obyvateľov - exekúcia"},
                                 {"RO", "RFO_EXEKUCIE", "Register fyzických osôb - exekúcia"},
                                 {"P", "IRIS_EXEKUCIE", "Evidencia vozidiel - exekúcia"},
                                 {"PB", "IRIS_VPO_BLOKACIE", "Blokácia vozidla"},
                                 {"PO", "IRIS_VPO_ODBLOKOVANIE", "Odblokovanie vozidla"},
                                 {"PP", "IRIS_VPO_POTVRDENIE", "Potvrdenie blokácie"},
                                 {"V", "ZVJS", "Lustrácia v evidencii väzňov"},
                                 {"OR", "ORSR", "Výpis z obchodného registra"},
                                 {"ZR", "ZRSR", "Výpis zo živnostenského registra"},
                                 {"VL", "MINV_EVO", "Lustrácia v evidencii vozidiel"},
                                 {"VB", "MINV_EVO_BLOKOVANIE", "Blokovanie vozidla"},
                                 {"VO", "MINV_EVO_ODBLOKOVANIE", "Odblokovanie vozidla"}};

// source and document are record ids, and 0 means none, so that element is left out. The related
// act has both at 0.
struct Act {
    std::string type, subject;
    std::int64_t source = 0, document = 0;
    std::int64_t caseId = 0;
    std::string caseNumber;
    bool related = false;
};
} // namespace

// All random values come from one stream in a fixed order, so reordering the draws changes every
// later value. Acts are collected first and written afterwards.
void TransferWriter::writeActs(const CaseContext& kase, int depth)
{
    // These are computed once, on the first call.
    static const int spisy = tableIndex("SPISY"), dokumenty = tableIndex("DOKUMENTY"), adresar = tableIndex("ADRESAR");
    Rng rng(mixSeed({plan_.seed, kActSalt, std::uint64_t(kase.ordinal)}));
    const std::int64_t caseId = TransferPlan::idOf(spisy, kase.ordinal);
    std::vector<Act> acts;

    // Every document of the case is an act; its subject is the document's.
    const std::int64_t docsTo =
        std::min(next_[std::size_t(dokumenty)], kase.start[std::size_t(dokumenty)] + kDocumentActsPerCase);
    // A document act uses the document's id as both source and document. With start 40 and next_
    // 45 the case gets five acts; with next_ 100 it gets twelve.
    for (std::int64_t d = kase.start[std::size_t(dokumenty)]; d < docsTo; ++d) {
        RecordContext document(plan_, dokumenty, d, -1, &kase);
        const std::int64_t id = TransferPlan::idOf(dokumenty, d);
        acts.push_back({"D", document.topic(), id, id, caseId, kase.number, false});
    }
    // Inquiries and registers: records of the case itself, or of the address book for its parties.
    for (const ActSource& s : kActSources) {
        const int table = tableIndex(s.table);
        std::int64_t from = 0, to = 0;
        // Case-group tables give the case's own records, up to two and limited by next_. Other
        // tables have a 30% chance of one record picked from the whole table. For an empty table
        // no chance is drawn at all, which shifts the stream.
        if (PrenosTabulky[table].Skupina == psSpisy) {
            from = kase.start[std::size_t(table)];
            to = std::min(next_[std::size_t(table)], from + kActsPerSourceTable);
        } else if (plan_.count(table) > 0 && rng.chance(0.3)) {
            from = std::int64_t(rng.below(std::uint64_t(plan_.count(table))));
            to = from + 1;
        }
        for (std::int64_t r = from; r < to; ++r) {
            const std::string subject =
                s.subject ? std::string(s.subject) : RecordContext(plan_, table, r, -1, &kase).topic();
            acts.push_back({s.code, subject, TransferPlan::idOf(table, r), 0, caseId, kase.number, false});
        }
    }
    // Now and then an act that was done in a related case.
    if (plan_.relatedCases > 0 && rng.chance(0.3)) {
        const auto k = std::int64_t(rng.below(std::uint64_t(plan_.relatedCases)));
        // The case number uses the same formula as writeRelatedCases, so it matches that case's
        // CisloText. With 500 cases and k 2 it is "EX 1503/2019".
        acts.push_back({"U", rng.pick(words::documentSubjects), 0, 0, plan_.relatedCaseId(k),
                        "EX " + std::to_string(plan_.count(spisy) + 1001 + k) + "/2019", true});
    }
    // A case with no acts writes no empty <Ukony> and makes none of the draws below.
    if (acts.empty()) return;

    // Without a debtor or an address book, Adresat and AdresatNazov are left out of every act.
    const bool hasParty = kase.povinny >= 0 && plan_.count(adresar) > 0;
    const std::string addressee = hasParty ? subjectOfRecord(plan_, adresar, kase.povinny).fullName() : std::string();
    // The case opens on January 1 of its year, moved on by a draw between 0 and 200 days.
    const std::int64_t opened = daysFromCivil(kase.rok, 1, 1) + rng.between(0, 200);
    out_.newline(depth);
    out_.raw("<Ukony>");
    for (const Act& a : acts) {
        // Every act's date, and each date derived from it below, is clamped to kLastDay.
        const std::int64_t day = std::min(kLastDay, opened + rng.between(0, 600));
        const bool track = rng.chance(0.6), reply = rng.chance(0.2);
        out_.newline(depth + 1);
        out_.raw("<Ukon id=\"");
        // Ids come from a counter shared across all cases, so they run in the order the acts are
        // written.
        out_.decimal(TransferPlan::actIdOf(stats_.acts++));
        out_.raw("\">");
        // Every value of an act is optional: a sparse transfer leaves any of them empty.
        const auto value = [&](const char* name, const std::string& text) {
            if (!leftEmpty(rng, depth + 2, name)) out_.valueElement(depth + 2, name, text);
        };
        const auto bit = [&](const char* name, bool v) { value(name, v ? "1" : "0"); };
        const auto id = [&](const char* name, std::int64_t v) {
            // When dangling yields a value, it replaces the real document id.
            value(name, std::to_string(dangling(rng, dokumenty).value_or(v)));
        };
        value("Typ", a.type);
        value("TypId", std::to_string(rng.between(1, 40)));
        value("Datum", isoDate(day));
        value("Predmet", a.subject);
        if (hasParty) {
            value("Adresat", std::to_string(TransferPlan::idOf(adresar, kase.povinny)));
            value("AdresatNazov", addressee);
        }
        bit("SledovatDorucenie", track);
        if (track) value("DatumDorucenia", isoDate(std::min(kLastDay, day + rng.between(2, 15))));
        bit("SledovatOdpoved", reply);
        if (reply) value("DatumOdpovede", isoDate(std::min(kLastDay, day + rng.between(10, 40))));
        // A returned mail appears only on tracked acts, with a 10% chance, exactly 20 days after
        // the act.
        if (track && rng.chance(0.1)) value("ZasielkaVratena", isoDate(std::min(kLastDay, day + 20)));
        bit("Pozitiv", rng.chance(0.3));
        bit("Archiv", rng.chance(0.1));
        // Zero ids are skipped, so related acts carry no ZdrojId or ZdrojDokument.
        if (a.source) id("ZdrojId", a.source);
        if (a.document) id("ZdrojDokument", a.document);
        value("Spis", std::to_string(a.caseId));
        value("SpisCisloText", a.caseNumber);
        bit("Suvisiaci", a.related);
        out_.newline(depth + 1);
        out_.raw("</Ukon>");
    }
    out_.newline(depth);
    out_.raw("</Ukony>");
}

// Writes one SuvisiaciSpis for each related case, with ids from relatedCaseId. Each gets its own
// stream seeded by k, so one case's values never depend on another's.
void TransferWriter::writeRelatedCases()
{
    static const int spisy = tableIndex("SPISY");
    out_.newline(1);
    out_.raw("<SuvisiaceSpisy>");
    for (std::int64_t k = 0; k < plan_.relatedCases; ++k) {
        Rng rng(mixSeed({plan_.seed, kActSalt, 0x5F5F, std::uint64_t(k)}));
        // Numbers start at 1001 past the count of own cases.
        const std::int64_t cislo = plan_.count(spisy) + 1001 + k;
        out_.newline(2);
        out_.raw("<SuvisiaciSpis id=\"");
        out_.decimal(plan_.relatedCaseId(k));
        out_.raw("\">");
        const auto value = [&](const char* name, const std::string& text) {
            if (!leftEmpty(rng, 3, name)) out_.valueElement(3, name, text);
        };
        value("CisloText", "EX " + std::to_string(cislo) + "/2019");
        value("Cislo", std::to_string(cislo));
        value("Rok", "2019");
        std::string office = std::string("EÚ ") + rng.pick(words::towns).name;
        // Shortens the office name to 20 characters.
        clipChars(office, 20);
        value("Urad", office);
        value("Uid", std::to_string(70000 + k));
        out_.newline(2);
        out_.raw("</SuvisiaciSpis>");
        // Counts every related case written, whichever values were left empty.
        ++stats_.relatedCases;
    }
    out_.newline(1);
    out_.raw("</SuvisiaceSpisy>");
}
