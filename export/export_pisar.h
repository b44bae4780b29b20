#pragma once
// Markup put together by a cursor in one block: the fixed pieces of a row (tags) are copied as whole
// words, texts are escaped byte by byte straight into the block, and only a full block goes on to its
// destination (a file, a zip entry). A cell thus costs a few instructions beyond its text, where
// appending to a string would check and grow it and call the library's copy for every piece.
#include "export/export_subor.h"
#include "export/export_vlakno.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A fixed piece of markup, kept with room behind it so that a short one is copied in one move.
class TKus {
public:
    // Most tags fit; copying 64 bytes for each was slower on the exports, 16 left too many tags out.
    static constexpr std::size_t Slovo = 32;
    TKus() : TKus(std::string_view()) {}
    explicit TKus(std::string_view iText) : FText(iText), FDlzka(iText.size())
    {
        FText.resize(std::max(FDlzka, Slovo));
    }
    const char* Data() const { return FText.data(); }
    std::size_t Dlzka() const { return FDlzka; }

private:
    std::string FText;
    std::size_t FDlzka;
};

class TPisar {
public:
    using TOdber = std::function<void(const char*, std::size_t)>;
    // iOdber takes each block as it is sent; iBlok is how much is gathered before sending. With
    // iNaPozadi a thread of the writer's own hands the blocks to iOdber while the next one is filled
    // (writing a file or deflating costs about as much as forming the markup); an exception of iOdber
    // then comes out of the next Posli or Dopis.
    explicit TPisar(TOdber iOdber, std::size_t iBlok = std::size_t(1) << 20, bool iNaPozadi = false);
    // Into a file, written on the writer's thread.
    explicit TPisar(TVystupnySubor& ioSubor);
    ~TPisar();
    TPisar(const TPisar&) = delete;
    TPisar& operator=(const TPisar&) = delete;

    void Kus(const TKus& k)
    {
        if (k.Dlzka() <= TKus::Slovo && volne() >= TKus::Slovo) {
            std::memcpy(FP, k.Data(), TKus::Slovo);
            FP += k.Dlzka();
        } else {
            Text(std::string_view(k.Data(), k.Dlzka()));
        }
    }
    void Text(std::string_view t)
    {
        if (t.size() > volne()) return textPo(t);
        std::memcpy(FP, t.data(), t.size());
        FP += t.size();
    }
    // Text in markup: &, <, >, " and CR as references (a parser would read a bare CR as LF); the
    // control characters XML 1.0 forbids and U+FFFE, U+FFFF left out.
    void Xml(std::string_view t)
    {
        // A byte becomes at most six ("&quot;").
        if (t.size() * 6 > volne()) return xmlPo(t);
        FP = UnikniXml(FP, t);
    }
    // Writes t escaped for XML at iCiel, which has room for six bytes per byte of t and a word more;
    // returns the end of what it wrote.
    static char* UnikniXml(char* iCiel, std::string_view t);
    // A CSV value: in quotes, its quotes doubled, when it holds a comma, quote, CR or LF; without the
    // control characters the markup formats leave out. A text (iText) that a spreadsheet would read as a
    // formula (it begins with =, +, -, @, TAB or CR) gets an apostrophe before it; numbers do not.
    void Csv(std::string_view t, bool iText = true);
    // Sends the block once it holds at least iBlok bytes; a writer calls it after each row.
    void Posli()
    {
        if (std::size_t(FP - FBuffer.get()) >= FBlok) posli();
    }
    // Sends whatever is gathered; once it returns, iOdber has taken all of it.
    void Dopis();

private:
    std::size_t volne() const { return std::size_t(FKoniec - FP); }
    void miesto(std::size_t n);
    void posli();
    void textPo(std::string_view t);
    void xmlPo(std::string_view t);

    TOdber FOdber;
    std::size_t FBlok, FVelkost;
    std::unique_ptr<char[]> FBuffer, FDruhy; // the second is being sent while the first fills
    std::unique_ptr<TVlaknoExportu> FVlakno; // sends the blocks, when they go on a thread
    char* FP;
    char* FKoniec; // where a write may end; a word of room lies behind it for the copy of a piece
};
