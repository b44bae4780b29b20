#pragma once
// Buffered writer of the generated XML: everything goes through one large buffer that is handed to
// fwrite in big blocks, so a transfer of any size streams out without ever being held in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class XmlOutput {
public:
    explicit XmlOutput(const std::string& path); // throws std::runtime_error when it cannot open
    ~XmlOutput();
    XmlOutput(const XmlOutput&) = delete;
    XmlOutput& operator=(const XmlOutput&) = delete;

    void raw(std::string_view s);
    void raw(char c);
    void text(std::string_view s);      // character data: &, < and > escaped
    void attribute(std::string_view s); // attribute value: also the double quote
    void newline(int depth);            // a line break and two blanks per level
    void decimal(std::int64_t v);

    // <name>text</name> on its own line at the given depth.
    void valueElement(int depth, std::string_view name, std::string_view text);

    // Room for at least n bytes at the end of the buffer; commit says how many were used.
    char* reserve(std::size_t n);
    void commit(std::size_t n) { used_ += n; }

    std::uint64_t bytesWritten() const { return flushed_ + used_; }
    void finish(); // flushes and closes; throws std::runtime_error on a write error

private:
    void flush();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t flushed_ = 0;
};
