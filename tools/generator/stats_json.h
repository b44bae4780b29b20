#pragma once
// The figures of a written transfer as a small JSON object, for the benchmark script that sizes its
// memory budget by them.
#include <cstdint>
#include <string>

struct WriteStats;

// {"records": N, "values": N, "payloads": N, "payload_decoded_bytes": N, "payload_text_bytes": N,
//  "file_bytes": N}
std::string statsJson(const WriteStats& stats, std::uint64_t fileBytes);

// Writes statsJson to path; throws std::runtime_error when the file cannot be written.
void writeStatsJson(const std::string& path, const WriteStats& stats, std::uint64_t fileBytes);
