#pragma once
// Where an export is written: a temporary file beside the chosen name, renamed over it only once the
// file is complete, so a failure or a cancel never leaves half a file nor damages an existing one.
#include <QString>
#include <cstdio>
#include <string>

class TDocasnyVedla {
public:
    // Reserves a new, empty file in iCiel's folder; EFileError when the folder cannot take it.
    explicit TDocasnyVedla(const QString& iCiel);
    ~TDocasnyVedla();   // removes the temporary file unless it was put in place
    TDocasnyVedla(const TDocasnyVedla&) = delete;
    TDocasnyVedla& operator=(const TDocasnyVedla&) = delete;

    const QString& Cesta() const { return FCesta; }
    // Renames the temporary file to the chosen name, replacing a file of that name; EFileError on failure.
    void Umiestni();

private:
    QString FCiel, FCesta;
    bool FUmiestneny = false;
};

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
    void Zavri();   // writes the rest and closes; EFileError when the data did not reach the disk

private:
    [[noreturn]] void chyba() const;
    QString FCesta;
    std::FILE* FSubor = nullptr;
    std::string FBuffer;
};

// The message of a file that could not be written.
QString TextChybyZapisu(const QString& iCesta, const QString& iPricina);
