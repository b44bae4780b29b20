/*
 * Turns the command line into GeneratorOptions, throwing UsageError with a one-line reason for any
 * value or combination it refuses. Each option that takes a value reads the next argument through
 * a shared helper, and a number parser then checks that the whole text is a number in range.
 * Options are read left to right and a repeated option overwrites the earlier one. The
 * cross-option checks run only after the last argument, so the order of options on the line does
 * not matter.
 */
#include "options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {
std::int64_t wholeNumber(std::string_view option, std::string_view text, std::int64_t minimum)
{
    std::int64_t v = 0;
    // from_chars must consume the whole text, so "12x", " 12" and "+12" are refused; a number too
    // large for int64 fails with an error code instead of wrapping.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < minimum)
        throw UsageError(std::string(option) + " expects a whole number of at least " + std::to_string(minimum)
                         + ", not \"" + std::string(text) + "\"");
    return v;
}

std::uint64_t seedValue(std::string_view text)
{
    std::uint64_t v = 0;
    // For the unsigned seed, from_chars accepts no sign at all, so "-1" is refused instead of
    // wrapping to the top of the range.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError("--seed expects a whole number from 0 to 18446744073709551615, not \"" + std::string(text)
                         + "\"");
    return v;
}

double megabytes(std::string_view option, std::string_view text)
{
    const std::string copy(text);
    char* end = nullptr;
    // strtod needs a NUL-terminated string, hence the copy; end must reach that NUL for the whole
    // text to count as the number.
    const double v = std::strtod(copy.c_str(), &end);
    // !(v >= 0) also refuses NaN, which compares false with everything; "inf" is caught by the
    // upper bound of 1e7.
    if (copy.empty() || *end != '\0' || !(v >= 0) || v > 1e7)
        throw UsageError(std::string(option) + " expects a size in megabytes, not \"" + copy + "\"");
    return v;
}

Shape shapeNamed(std::string_view text)
{
    if (text == "payload-heavy") return Shape::PayloadHeavy;
    if (text == "record-heavy") return Shape::RecordHeavy;
    throw UsageError("--shape expects payload-heavy or record-heavy, not \"" + std::string(text) + "\"");
}
} // namespace

const char* usageText()
{
    return "usage: kalden-gen --output FILE [--seed N] [--cases N] [--documents N] [--subjects N]\n"
           "                  [--payload-mb N] [--full] [--sample] [--sparse] [--verbose]\n"
           "                  [--shape payload-heavy|record-heavy] [--size-mb N] [--stats FILE]\n"
           "Writes a deterministic case-file transfer: the same options and seed give the same bytes.\n"
           "  --cases N       case files (default 5)\n"
           "  --documents N   documents per case (default 4)\n"
           "  --subjects N    address-book subjects (default 40)\n"
           "  --payload-mb N  total size of the embedded files (default: small documents)\n"
           "  --full          records in every one of the 221 tables\n"
           "  --sample        the small bundled sample transfer (implies --full)\n"
           "  --sparse        every optional value (acts included) now and then left out or\n"
           "                  written empty, and some references naming records the file lacks\n"
           "  --shape S       payload-heavy (about 1 GB of embedded files) or record-heavy\n"
           "                  (about 300 MB of records); --size-mb changes the size\n"
           "  --stats FILE    also writes the file's figures as a JSON object (records, values,\n"
           "                  payloads, payload_decoded_bytes, payload_text_bytes, file_bytes)\n";
}

GeneratorOptions parseOptions(int argc, const char* const* argv)
{
    GeneratorOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Advances i past the value it returns, so the loop skips that value; a value-taking
        // option given as the last argument throws.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--output") o.output = std::string(value());
        else if (arg == "--stats") o.stats = std::string(value());
        else if (arg == "--seed") o.seed = seedValue(value());
        else if (arg == "--cases") o.cases = wholeNumber(arg, value(), 1);
        else if (arg == "--documents") o.documents = wholeNumber(arg, value(), 0);
        else if (arg == "--subjects") o.subjects = wholeNumber(arg, value(), 1);
        else if (arg == "--payload-mb") o.payloadMb = megabytes(arg, value());
        else if (arg == "--size-mb") o.sizeMb = megabytes(arg, value());
        else if (arg == "--shape") o.shape = shapeNamed(value());
        else if (arg == "--full") o.full = true;
        else if (arg == "--sample") o.sample = true;
        else if (arg == "--sparse") o.sparse = true;
        else if (arg == "--verbose") o.verbose = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else throw UsageError("unknown option " + std::string(arg));
    }
    // --help lifts only the --output requirement; the two checks below still apply, so "--help
    // --sample --shape record-heavy" is refused.
    if (!o.help && o.output.empty()) throw UsageError("--output FILE is required");
    if (o.sample && o.shape != Shape::Standard) throw UsageError("--sample cannot be combined with --shape");
    // "--size-mb 0" passes with the standard shape, since 0 already means the shape's default.
    if (o.sizeMb > 0 && o.shape == Shape::Standard) throw UsageError("--size-mb applies to --shape only");
    return o;
}
