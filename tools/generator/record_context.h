#pragma once
// What the values of one record are made from: its own random stream, the subject it is about, the
// case it belongs to, one date it is anchored at, and the files it carries. Subjects and case numbers
// come from seeds alone, so a reference elsewhere in the file names the same person or case.
#include "plan.h"
#include "rng.h"
#include "subject.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CaseContext {
    std::int64_t ordinal = -1;
    std::int64_t povinny = -1, opravneny = -1; // ADRESAR ordinals; -1 without subjects
    std::int64_t cislo = 0, rok = 0;
    std::string number;                                    // CISLO_TEXT
    std::array<std::int64_t, PocetPrenosTabuliek> start{}; // first ordinal of every table inside the case
};

struct CaseNumber {
    std::int64_t cislo, rok;
    std::string text;
};
CaseNumber caseNumberOf(const TransferPlan& plan, std::int64_t caseOrdinal);
CaseContext makeCase(const TransferPlan& plan, std::int64_t caseOrdinal);

// The subject behind a record of any table (for ADRESAR: the address-book entry itself).
Subject subjectOfRecord(const TransferPlan& plan, int table, std::int64_t ordinal);

class RecordContext {
public:
    RecordContext(const TransferPlan& plan, int table, std::int64_t ordinal, std::int64_t subjectOrdinal,
                  const CaseContext* kase);

    const Subject& subject(); // the record's subject: a person or a company
    const Subject& person();  // a person: the subject itself, or a contact person of a company
    const Subject& company(); // a company: the subject itself, or one the person deals with
    const std::string& topic();
    std::int64_t day() const { return day_; } // the day the record is anchored at (days since 1970)

    struct File {
        int column;
        std::string name, mime;
    };

    const TransferPlan& plan;
    const int table;
    const std::int64_t ordinal;
    const std::int64_t id;
    const std::int64_t subjectOrdinal; // the ADRESAR entry of an address-book record; -1 elsewhere
    const CaseContext* const kase;
    Rng rng;
    std::vector<File> files;

private:
    std::optional<Subject> subject_, person_, company_;
    std::optional<std::string> topic_;
    std::int64_t day_ = 0;
};

// Days since 1970-01-01 and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d);
std::string isoDate(std::int64_t days);
// The latest day a generated date takes: the transfer is written in early March 2026.
constexpr std::int64_t kLastDay = 20512; // 2026-02-28
