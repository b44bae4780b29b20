#pragma once
// The file an export writer fills: the temporary one beside the chosen name (store/bezpecny_zapis.h).
#include "store/bezpecny_zapis.h"

#include <QString>
#include <cstdio>
#include <string>

// A file written through one large buffer; every failure is an EFileError naming the file.
class TVystupnySubor {
public:
    explicit TVystupnySubor(const QString& iCesta);
    ~TVystupnySubor();
    TVystupnySubor(const TVystupnySubor&) = delete;
    TVystupnySubor& operator=(const TVystupnySubor&) = delete;

    // Callers append to the buffer and call Posli when it has grown.
    std::string& Buffer() { return FBuffer; }
    void Posli(bool iVzdy = false);
    void Zapis(const char* iData, std::size_t iDlzka);
    void Zavri(); // writes the rest and closes; EFileError when the data did not reach the disk

private:
    [[noreturn]] void chyba() const;
    QString FCesta;
    std::FILE* FSubor = nullptr;
    std::string FBuffer;
};
