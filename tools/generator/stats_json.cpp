/*
 * Turns the counters of a write into a one-line JSON object and writes that object to a file. The
 * file writer reuses the formatter, so the file and the returned string are always identical.
 */
#include "stats_json.h"

#include "transfer_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

std::string statsJson(const WriteStats& stats, std::uint64_t fileBytes)
{
    // Base64 text counts its line ends: that is what a reader has to scan of each payload.
    const std::pair<const char*, std::uint64_t> fields[] = {
        {"records", std::uint64_t(stats.records)},   {"values", std::uint64_t(stats.values)},
        {"payloads", std::uint64_t(stats.payloads)}, {"payload_decoded_bytes", stats.payloadBytes},
        {"payload_text_bytes", stats.base64Bytes},   {"file_bytes", fileBytes},
    };
    // The field names are fixed literals with no quotes or backslashes, so they are copied without
    // escaping. The size test is false only while the string holds just '{', so no separator
    // precedes the first field.
    std::string json = "{";
    for (const auto& [name, value] : fields) {
        if (json.size() > 1) json += ", ";
        json += '"';
        json += name;
        json += "\": ";
        json += std::to_string(value);
    }
    json += "}\n";
    return json;
}

void writeStatsJson(const std::string& path, const WriteStats& stats, std::uint64_t fileBytes)
{
    const std::string json = statsJson(stats, fileBytes);
    // The deleter closes the file on every exit, including the throw. A failed fflush counts like
    // a short write, so buffered bytes that never reached the file are still reported.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || std::fwrite(json.data(), 1, json.size(), file.get()) != json.size() || std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path);
}
