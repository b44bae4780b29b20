#pragma once
// Command line of kalden-gen.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

enum class Shape { Standard, PayloadHeavy, RecordHeavy };

struct GeneratorOptions {
    std::string output;
    std::string stats; // where to write the figures of the written file, or empty
    std::uint64_t seed = 20260305;
    std::optional<std::int64_t> cases;     // SPISY records
    std::optional<std::int64_t> documents; // DOKUMENTY records per case
    std::optional<std::int64_t> subjects;  // ADRESAR records
    double payloadMb = 0;                  // total size of the embedded files; 0: small documents
    double sizeMb = 0;                     // shapes: size of the file; 0: the shape's default
    bool full = false;
    bool sparse = false; // optional values empty now and then, some references dangling
    bool sample = false;
    bool verbose = false;
    bool help = false;
    Shape shape = Shape::Standard;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line reason for anything it cannot accept.
GeneratorOptions parseOptions(int argc, const char* const* argv);
const char* usageText();
