// kalden-gen: writes deterministic case-file transfers for tests, benchmarks and the bundled sample.
#include "options.h"
#include "plan.h"
#include "stats_json.h"
#include "transfer_writer.h"
#include "xml_output.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace {
// Prints the --verbose summary; every figure except the count of tables with records comes from
// the writer's stats and the byte count passed in.
void report(const TransferPlan& plan, const WriteStats& s, std::uint64_t bytes, double seconds)
{
    int tablesWithRecords = 0;
    // A table counts once however many records it has, because the comparison yields a bool that
    // adds 0 or 1.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) tablesWithRecords += plan.count(t) > 0;
    std::printf("file size        %llu bytes (%.1f MB)\n", static_cast<unsigned long long>(bytes),
                double(bytes) / 1048576.0);
    std::printf("records          %lld in %d of %d tables\n", static_cast<long long>(s.records), tablesWithRecords,
                PocetPrenosTabuliek);
    std::printf("values           %lld\n", static_cast<long long>(s.values));
    std::printf("acts             %lld\n", static_cast<long long>(s.acts));
    std::printf("related cases    %lld\n", static_cast<long long>(s.relatedCases));
    std::printf("payloads         %lld (%lld gzip), %.1f MB of content\n", static_cast<long long>(s.payloads),
                static_cast<long long>(s.gzipPayloads), double(s.payloadBytes) / 1048576.0);
    // The ratio line is printed only when gzip output exists, which also keeps the division from
    // dividing by zero; the Base64 share below is guarded the same way for an empty file.
    if (s.gzipPackedBytes)
        std::printf("gzip ratio       %.2f : 1\n", double(s.gzipContentBytes) / double(s.gzipPackedBytes));
    std::printf("base64 share     %.2f %%\n", bytes ? 100.0 * double(s.base64Bytes) / double(bytes) : 0.0);
    std::printf("time             %.2f s\n", seconds);
}
} // namespace

int main(int argc, char** argv)
{
    GeneratorOptions options;
    // Only UsageError is caught here and yields exit code 2 with the usage text; --help exits with
    // 0 before any file is opened.
    try {
        options = parseOptions(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "kalden-gen: %s\n%s", e.what(), usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    // Any other failure while planning or writing ends with exit code 1 and the message on stderr.
    try {
        const auto started = std::chrono::steady_clock::now();
        const TransferPlan plan = makePlan(options);
        XmlOutput out(options.output);
        TransferWriter writer(plan, out);
        writer.write();
        out.finish();
        // The measured time spans planning, writing and finish, but not option parsing.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
        if (options.verbose) report(plan, writer.stats(), out.bytesWritten(), elapsed.count());
        if (!options.stats.empty()) writeStatsJson(options.stats, writer.stats(), out.bytesWritten());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kalden-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
