#pragma once
// The plan of a transfer, fixed before anything is written: how many records every table gets and how
// child records spread over their parents. References are drawn from these counts, so a reference can
// point forward to a record written later and still always name one that the file holds.
#include "options.h"
#include "payload.h"
#include "transfer/prenos_model.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TransferPlan {
public:
    static constexpr std::int64_t kIdBlock = 1'000'000'000;
    // Every table has its own block of identifiers; acts take the block after the last table.
    static std::int64_t idOf(int table, std::int64_t ordinal)
    {
        return std::int64_t(table + 1) * kIdBlock + ordinal + 1;
    }
    static std::int64_t actIdOf(std::int64_t n) { return std::int64_t(PocetPrenosTabuliek + 1) * kIdBlock + n + 1; }

    std::int64_t count(int table) const { return counts_[std::size_t(table)]; }
    // Records of `table` under the parent record with the given ordinal (the same answer every time).
    std::int64_t childCount(int table, std::int64_t parentOrdinal) const;
    const std::vector<int>& childrenOf(int table) const { return children_[std::size_t(table)]; }
    std::vector<int> topLevel(TPrenosSkupina group) const;
    std::int64_t totalRecords() const;
    // Cases that the transfer names as related only; they take identifiers after the written cases.
    std::int64_t relatedCaseId(std::int64_t n) const;

    std::uint64_t seed = 0;
    Shape shape = Shape::Standard;
    bool full = false;
    bool sample = false;
    double fillRate = 0.6;       // chance that an optional column gets a value
    double payloadChance = 0.7;  // chance that a binary column gets a file
    double emptyRate = 0;        // sparse: chance that an optional value is left out or written empty
    double danglingRate = 0;     // sparse: chance that a reference names a record the file lacks
    std::size_t payloadSize = 0; // mean size of a file; 0: documents of their natural size
    int zlibLevel = 6;
    std::int64_t relatedCases = 0;
    std::vector<PayloadSpec> heavyPayloads; // payload-heavy: the files, in the order their cells are written

private:
    friend TransferPlan makePlan(const GeneratorOptions& options);
    struct Fanout {
        double mean = 0;             // children per parent record on average
        std::int64_t evenTotal = -1; // >= 0: exactly this many, spread evenly over the parents
    };
    std::array<Fanout, PocetPrenosTabuliek> fanouts_{};
    std::array<std::int64_t, PocetPrenosTabuliek> counts_{};
    std::array<std::vector<int>, PocetPrenosTabuliek> children_{};
};

TransferPlan makePlan(const GeneratorOptions& options);

// Model index of the table with this database name; -1 when the model has none.
int tableIndex(std::string_view name);
// Model index of the column of `table` with this database name; -1 when there is none.
int columnIndex(int table, std::string_view name);
