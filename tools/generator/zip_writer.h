#pragma once
// A ZIP archive written in one go: deflated (or stored) entries, UTF-8 names, one fixed time stamp so
// that one seed always gives the same bytes.
#include "documents.h"

#include <string>
#include <vector>

struct ZipEntry {
    std::string name;
    Bytes data;
    bool deflate = true;
};

void zipArchive(const std::vector<ZipEntry>& entries, Bytes& out);
