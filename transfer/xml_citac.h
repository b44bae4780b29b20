#pragma once
// TPrenosXmlReader: the transfer's own streaming XML reader. It turns a byte stream into a flat
// sequence of events (start, end, end of input), keeps the attributes of the element that just started
// and the character data read since the previous markup, and nothing else: no tree, no stack, no
// namespaces, no validation. It works on UTF-8 bytes internally (a UTF-16 byte-order mark makes it
// transcode each block), so that names and texts reach callers without per-character work.
#include "transfer/chyby.h"
#include <QIODevice>
#include <memory>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

enum TPrenosXmlUdalost { xuZaciatok, xuKoniec, xuKoniecDokumentu };

class QStringDecoder;

class TPrenosXmlReader {
public:
    // Reading starts at the stream's current position. The stream is not owned.
    explicit TPrenosXmlReader(QIODevice* iStream);
    ~TPrenosXmlReader();
    TPrenosXmlReader(const TPrenosXmlReader&) = delete;
    TPrenosXmlReader& operator=(const TPrenosXmlReader&) = delete;

    TPrenosXmlUdalost Dalsi();

    // Attribute of the last start tag by local name, ignoring letter case; empty when absent or empty.
    QString Atribut(QStringView iNazov) const;
    std::string_view AtributUtf8(std::string_view iNazov) const;

    // Character data collected by the last Dalsi.
    QString Text() const { return QString::fromUtf8(FText.data(), qsizetype(FText.size())); }
    std::string_view TextUtf8() const { return FText; }

    // Local name of the element of the last start or end event.
    QString Nazov() const { return QString::fromUtf8(FNazov.data(), qsizetype(FNazov.size())); }
    std::string_view NazovUtf8() const { return FNazov; }

    // Bytes of the underlying stream consumed so far (read ahead in blocks), for progress reports.
    qint64 PoziciaVstupu() const { return FStream->pos(); }

private:
    struct TAtribut { std::string Nazov; std::string Hodnota; };

    bool refill();
    bool citaj(char& c);
    bool nahliadni(char& c);
    char povinne();                      // a required read
    void citajNazov(char prvy, std::string& nazov, char& ukoncovac);
    void citajEntitu(std::string& ciel);
    void citajAtributy(char c);
    void preskocSpecialny();
    void preskocPo(std::string_view ukoncovac, bool zbieraj);
    void ulozAtribut(const std::string& plnyNazov, std::string&& hodnota);

    QIODevice* FStream;
    enum class TKodovanie { Utf8, Utf16LE, Utf16BE } FKodovanie = TKodovanie::Utf8;
    bool FZaciatok = true;               // the byte-order mark is looked for once
    std::vector<char> FSurove;           // raw bytes of the current block
    std::string FBuf;                    // UTF-8 characters of the current block
    const char* FPos = nullptr;
    const char* FEnd = nullptr;
    std::unique_ptr<QStringDecoder> FDekoder;  // UTF-16 input only
    std::string FText;
    std::vector<TAtribut> FAtributy;
    std::string FNazov;
    std::string FPomocny;
    bool FCakaKoniec = false;
};
