/*
 * Sends output through one 4 MiB buffer that is emptied with fwrite whenever a request does not
 * fit in what is left. Callers either pass finished text through raw, text, attribute and the
 * value helpers, or take room with reserve, fill it in place and then report the bytes used with
 * commit. Escaping copies each run of ordinary characters in one piece. Only finish reports a
 * failed final flush or close, because the destructor closes the file without checking.
 */
#include "xml_output.h"

#include <stdexcept>

namespace {
constexpr std::size_t kBufferSize = std::size_t(4) << 20;
}

XmlOutput::XmlOutput(const std::string& path) : path_(path), buffer_(kBufferSize)
{
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot create " + path);
}

XmlOutput::~XmlOutput()
{
    if (file_) std::fclose(file_);
}

void XmlOutput::flush()
{
    if (used_ == 0) return;
    if (std::fwrite(buffer_.data(), 1, used_, file_) != used_) throw std::runtime_error("write error on " + path_);
    flushed_ += used_;
    used_ = 0;
}

char* XmlOutput::reserve(std::size_t n)
{
    // When a request does not fit, the buffer is flushed first, and it grows only when one request
    // is larger than the whole buffer. For example, a 5 MiB request on the 4 MiB buffer resizes it
    // to 5 MiB.
    if (buffer_.size() - used_ < n) {
        flush();
        if (buffer_.size() < n) buffer_.resize(n);
    }
    return buffer_.data() + used_;
}

void XmlOutput::raw(std::string_view s)
{
    // Blocks larger than half the buffer (over 2 MiB at the start) are written directly. Pending
    // bytes are flushed first so that the order of the output is kept.
    if (s.size() > buffer_.size() / 2) {
        // Large blocks go straight to the file instead of being copied through the buffer.
        flush();
        if (std::fwrite(s.data(), 1, s.size(), file_) != s.size()) throw std::runtime_error("write error on " + path_);
        flushed_ += s.size();
        return;
    }
    char* p = reserve(s.size());
    s.copy(p, s.size());
    used_ += s.size();
}

void XmlOutput::raw(char c)
{
    *reserve(1) = c;
    ++used_;
}

namespace {
// The replacement of one character, or empty when it stands for itself.
std::string_view escapeOf(char c, bool inAttribute)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return inAttribute ? std::string_view("&quot;") : std::string_view();
    case '\r': return "&#13;"; // a raw carriage return would be folded into the line feed
    default: return {};
    }
}

void writeEscaped(XmlOutput& out, std::string_view s, bool inAttribute)
{
    // start is the first character not yet written. For "a<b", the code writes "a", then "&lt;",
    // then "b".
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::string_view replacement = escapeOf(s[i], inAttribute);
        if (replacement.empty()) continue;
        out.raw(s.substr(start, i - start));
        out.raw(replacement);
        start = i + 1;
    }
    out.raw(s.substr(start));
}
} // namespace

void XmlOutput::text(std::string_view s)
{
    writeEscaped(*this, s, false);
}
void XmlOutput::attribute(std::string_view s)
{
    writeEscaped(*this, s, true);
}

void XmlOutput::newline(int depth)
{
    // A line feed followed by two blanks per level, so depth 2 takes 5 bytes.
    const std::size_t n = 1 + 2 * std::size_t(depth);
    char* p = reserve(n);
    p[0] = '\n';
    for (std::size_t i = 1; i < n; ++i) p[i] = ' ';
    used_ += n;
}

void XmlOutput::decimal(std::int64_t v)
{
    char digits[24];
    // 24 bytes hold any 64-bit value: at most 19 digits, a minus sign and the terminating zero.
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(v));
    raw(std::string_view(digits, std::size_t(n)));
}

void XmlOutput::valueElement(int depth, std::string_view name, std::string_view value)
{
    newline(depth);
    raw('<');
    raw(name);
    raw('>');
    text(value);
    raw("</");
    raw(name);
    raw('>');
}

void XmlOutput::finish()
{
    flush();
    const bool failed = std::fflush(file_) != 0;
    const bool closeFailed = std::fclose(file_) != 0;
    // Clearing the handle stops the destructor from closing the file a second time.
    file_ = nullptr;
    if (failed || closeFailed) throw std::runtime_error("write error on " + path_);
}
