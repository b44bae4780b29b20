#pragma once
// TPrenosXmlReader: the transfer's own streaming XML reader. It turns a byte stream into a flat
// sequence of events (start, end, end of input), keeps the attributes of the element that just started
// and the character data read since the previous markup, and nothing else: no tree, no stack, no
// namespaces, no validation. It works on UTF-8 bytes internally (a UTF-16 byte-order mark makes it
// transcode each block), so that names and texts reach callers without per-character work. It may read
// ahead on a second thread (CitajVopred); callers see the same events, texts and errors either way.
#include "transfer/chyby.h"
#include <QIODevice>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TPrenosXmlUdalost { xuZaciatok, xuKoniec, xuKoniecDokumentu };

class QStringDecoder;
class TCitanieVopred;

class TPrenosXmlReader {
public:
    // Reading starts at the stream's current position. The stream is not owned.
    explicit TPrenosXmlReader(QIODevice* iStream);
    ~TPrenosXmlReader();
    TPrenosXmlReader(const TPrenosXmlReader&) = delete;
    TPrenosXmlReader& operator=(const TPrenosXmlReader&) = delete;

    // From now on a second thread reads and tokenises the stream ahead into a bounded queue, while the
    // caller works on the events already read; the stream is the thread's until the reader is destroyed
    // (which stops and joins it). Every event, text, position and error comes as without it, in order:
    // a failure of the stream or of its form is raised at the same event. Call before the first Dalsi.
    void CitajVopred();

    TPrenosXmlUdalost Dalsi()
    {
        if (FVopred) return dalsiVopred();
        return dalsiZoStreamu();
    }

    // Attribute of the start tag just returned by local name, ignoring letter case; empty when absent or
    // empty (and after any other event).
    QString Atribut(QStringView iNazov) const;
    std::string_view AtributUtf8(std::string_view iNazov) const;

    // Character data collected by the last Dalsi.
    QString Text() const { return QString::fromUtf8(FTextV.data(), qsizetype(FTextV.size())); }
    std::string_view TextUtf8() const { return FTextV; }
    // Hands the collected text over into ioText (its old content is dropped, its room may be reused
    // for the next text): a long payload moves to another thread without a copy. Text is empty after.
    void VymenText(std::string& ioText);

    // Local name of the element of the last start or end event.
    QString Nazov() const { return QString::fromUtf8(FNazovV.data(), qsizetype(FNazovV.size())); }
    std::string_view NazovUtf8() const { return FNazovV; }
    // Hands the name over into ioNazov (its old content is dropped), without a copy when the reader had
    // gathered it in a buffer of its own: a long name moves to another thread. The reader goes on naming
    // the element from ioNazov's characters until it reads another name, so they must stay until then.
    void VymenNazov(std::string& ioNazov);

    // Calls iKazdy(folded local name, value) for each attribute of the start tag just returned, in no set
    // order: for a reader that keeps them all (reading ahead). Not while reading ahead itself.
    template <typename F> void KazdyAtribut(F&& iKazdy) const
    {
        for (size_t i = 0; i < FPocetAtributov; ++i)
            iKazdy(std::string_view(FAtributy[i].Nazov), std::string_view(FAtributy[i].Hodnota));
    }

    // Bytes of the underlying stream consumed so far (read ahead in blocks), for progress reports; when
    // reading ahead, as far as the stream had been read when the current event was.
    qint64 PoziciaVstupu() const;

private:
    TPrenosXmlUdalost dalsiZoStreamu();
    TPrenosXmlUdalost dalsiVopred();
    std::string_view atributVopred(const std::string& iKluc) const;
    void vymenTextVopred(std::string& ioText);

    struct TAtribut {
        std::string Nazov;
        std::string Hodnota;
    }; // Nazov: the folded local name

    bool refill();
    bool citaj(char& c);
    bool nahliadni(char& c);
    char povinne(); // a required read
    std::string_view citajNazov(std::string& zaloha, char& ukoncovac, bool& dvojbodka);
    std::string_view citajLokalnyNazov(char& ukoncovac);
    bool vBloku(std::string_view v) const { return !v.empty() && v.data() >= FBlokZac && v.data() < FEnd; }
    void ukonciText(const char* koniec);
    void citajEntitu(std::string& ciel);
    void citajAtributy(char c);
    void preskocSpecialny();
    void preskocPo(std::string_view ukoncovac, bool zbieraj);
    void ulozAtribut(std::string_view plnyNazov, std::string_view hodnota);
    bool nacitajBlok();

    static constexpr qint64 BlokVstupu = 65536;
    QIODevice* FStream;
    enum class TKodovanie { Utf8, Utf16LE, Utf16BE } FKodovanie = TKodovanie::Utf8;
    bool FZaciatok = true;     // the byte-order mark is looked for once
    std::vector<char> FSurove; // raw bytes of the current block
    std::string FBuf;          // UTF-8 characters of the current block
    const char* FBlokZac = nullptr;
    const char* FPos = nullptr;
    const char* FEnd = nullptr;
    // Names and texts are views into the current block while they fit in it; a refill first copies
    // whatever still points into the block into its own string.
    const char* FUsek = nullptr; // start of character data not yet copied, while collecting
    bool FZbieram = false;
    std::string_view FTextV;
    std::string_view FNazovV;
    std::unique_ptr<QStringDecoder> FDekoder; // UTF-16 input only
    std::string FText;
    std::vector<TAtribut> FAtributy; // the first FPocetAtributov slots are in use
    size_t FPocetAtributov = 0;
    static constexpr size_t MaloAtributov = 16;
    std::unordered_map<std::string, size_t> FIndexAtributov; // only beyond MaloAtributov
    size_t najdiAtribut(const std::string& kluc) const;
    std::string FNazov;
    std::string FPomocny; // attribute name
    std::string FHodnota; // attribute value
    std::string FKluc;    // folded attribute name
    bool FCakaKoniec = false;
    std::unique_ptr<TCitanieVopred> FVopred; // reading ahead: the thread, its own reader and the events it read
};
