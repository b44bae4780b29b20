#pragma once
// Writes a planned transfer: the header, the four group containers with their records (child records
// nested in their parents, acts inside each case), and the related cases.
#include "options.h"
#include "payload.h"
#include "plan.h"
#include "record_context.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XmlOutput;

struct WriteStats {
    std::int64_t records = 0; // records of model tables
    std::int64_t values = 0;  // column elements, files included
    std::int64_t payloads = 0;
    std::int64_t gzipPayloads = 0;
    std::int64_t acts = 0;
    std::int64_t relatedCases = 0;
    std::uint64_t payloadBytes = 0; // final content of the files
    std::uint64_t base64Bytes = 0;
    std::uint64_t gzipContentBytes = 0; // final and compressed sizes of the gzip files
    std::uint64_t gzipPackedBytes = 0;
};

class TransferWriter {
public:
    TransferWriter(const TransferPlan& plan, XmlOutput& out);
    void write();
    const WriteStats& stats() const { return stats_; }

private:
    using Files = std::vector<std::pair<int, PayloadSpec>>; // column, file

    void writeHeader();
    void writeGroup(TPrenosSkupina group);
    void writeRecord(int table, int depth, std::int64_t subjectOrdinal, CaseContext* kase);
    void writeColumn(RecordContext& rc, int column, int depth, const Files& files);
    bool wanted(RecordContext& rc, int column);
    // Sparse transfers: true when an optional value is left out (or written as an empty element).
    bool leftEmpty(Rng& rng, int depth, std::string_view element);
    // Sparse transfers: now and then the id of a record of `table` that the file does not hold.
    std::optional<std::int64_t> dangling(Rng& rng, int table);
    std::int64_t referencedOrdinal(RecordContext& rc, int column, int target);

    // record_files.cpp: which binary columns of a record carry a file, and what file.
    Files planFiles(RecordContext& rc);
    bool takesFile(RecordContext& rc, int column);
    PayloadSpec documentFile(RecordContext& rc, int column, bool nameColumnOnly);

    // acts.cpp
    void writeActs(const CaseContext& kase, int depth);
    void writeRelatedCases();

    const TransferPlan& plan_;
    XmlOutput& out_;
    PayloadWriter payloads_;
    std::array<std::int64_t, PocetPrenosTabuliek> next_{}; // ordinal of the next record of each table
    std::size_t heavyNext_ = 0;
    WriteStats stats_;
    std::string value_;
};
