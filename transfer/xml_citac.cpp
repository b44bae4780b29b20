/*
 * A pull XML reader that reads its stream in blocks, skips a UTF-8 byte-order mark and converts
 * UTF-16 input to UTF-8, then reports start tags, end tags and the document end from
 * dalsiZoStreamu. Character data and names stay views into the current block where possible.
 * refill copies them into FText and FNazov before the block is overwritten, with FUsek and
 * FZbieram marking the text piece not yet collected. Attributes are kept under case-folded local
 * names in a reused vector, with a map once a tag has many. Entity and character references are
 * decoded, comments and processing instructions are dropped, CDATA content is kept as text, and a
 * DOCTYPE is refused.
 */
#include "transfer/xml_citac.h"
#include "transfer/utf8.h"

#include <QStringDecoder>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString NeocakavanyKoniec = QStringLiteral("Súbor XML je neúplný (neočakávaný koniec).");

constexpr bool jeBiely(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

// Name terminators; a byte of a multi-byte UTF-8 character is never one of them.
constexpr std::array<bool, 256> tabulkaUkoncovacov()
{
    std::array<bool, 256> t{};
    // The terminators are all ASCII, so a byte of a multi-byte UTF-8 character can never end a
    // name early.
    for (unsigned char c : {'\t', '\n', '\r', ' ', '/', '=', '>'}) t[c] = true;
    return t;
}
constexpr auto Ukoncovac = tabulkaUkoncovacov();

constexpr std::array<bool, 256> tabulkaZnakovTextu()
{
    std::array<bool, 256> t{};
    // '\r' stops the scan so that line ends can be normalised.
    for (unsigned char c : {'<', '&', '\r'}) t[c] = true;
    return t;
}
constexpr auto KoniecUseku = tabulkaZnakovTextu();

// Scanning is most of the reader's work: 16 bytes at a time where the processor has SSE2 (every x86-64
// does), byte by byte through the tables elsewhere and at the block's tail.
#if defined(__SSE2__)
inline const char* najdiPodlaMasky(const char* p, const char* koniec, auto maska)
{
    // Each matching byte sets one bit of the movemask result, and countr_zero gives the offset of
    // the first match. A tail shorter than 16 bytes is left to the caller's byte loop.
    while (koniec - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (const unsigned m = unsigned(_mm_movemask_epi8(maska(v)))) return p + std::countr_zero(m);
        p += 16;
    }
    return p;
}
#endif

// The next markup, reference or carriage return.
inline const char* koniecUseku(const char* p, const char* koniec)
{
#if defined(__SSE2__)
    p = najdiPodlaMasky(p, koniec, [](__m128i v) {
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))),
                            _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    });
#endif
    while (p != koniec && !KoniecUseku[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

// The next name terminator; dvojbodka is set when a ":" stands before it.
inline const char* koniecNazvu(const char* p, const char* koniec, bool& dvojbodka)
{
#if defined(__SSE2__)
    while (koniec - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i biele =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                         _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
        const __m128i ine =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('/')), _mm_cmpeq_epi8(v, _mm_set1_epi8('='))),
                         _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
        const unsigned koniecMaska = unsigned(_mm_movemask_epi8(_mm_or_si128(biele, ine)));
        const unsigned dvojbodky = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(':'))));
        if (koniecMaska) {
            const int k = std::countr_zero(koniecMaska);
            // Only colons before the terminator count. For k = 5 the mask is 0x1F, which covers
            // bytes 0–4.
            dvojbodka |= (dvojbodky & ((1u << k) - 1)) != 0;
            return p + k;
        }
        // No terminator in these 16 bytes, so every colon among them stands before it.
        dvojbodka |= dvojbodky != 0;
        p += 16;
    }
#endif
    for (; p != koniec && !Ukoncovac[static_cast<unsigned char>(*p)]; ++p) dvojbodka |= *p == ':';
    return p;
}

std::string_view lokalnyNazov(std::string_view nazov)
{
    // The local name starts after the first colon; a name without one is kept whole.
    const auto dvojbodka = nazov.find(':');
    return dvojbodka == std::string_view::npos ? nazov : nazov.substr(dvojbodka + 1);
}

bool jeAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Attribute names are compared without regard to letter case through a folded key.
void klucAtributu(std::string_view n, std::string& k)
{
    // Pure ASCII is lowercased in place. Anything else goes through QString's full case folding,
    // so "A" and "a" give the same key.
    if (jeAscii(n)) {
        k.assign(n);
        for (char& c : k)
            if (c >= 'A' && c <= 'Z') c = char(c + 32);
        return;
    }
    k = QString::fromUtf8(n.data(), qsizetype(n.size())).toCaseFolded().toStdString();
}

// Digits of a numeric character reference: an optional sign, then at least one digit of the base; anything else, or overflow, is a conversion error.
qint64 cisloReferencie(std::string_view cifry, int zaklad, std::string_view celeMeno)
{
    auto chyba = [&] {
        return EConvertError(QStringLiteral("'%1' nie je platné celé číslo.")
                                 .arg(QString::fromUtf8(celeMeno.data(), qsizetype(celeMeno.size()))));
    };
    bool zaporne = false;
    if (!cifry.empty() && (cifry[0] == '-' || cifry[0] == '+')) {
        zaporne = cifry[0] == '-';
        cifry.remove_prefix(1);
    }
    if (cifry.empty()) throw chyba();
    qint64 hodnota = 0;
    for (char c : cifry) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (zaklad == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (zaklad == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else throw chyba();
        // Checks for overflow before multiplying: hodnota * zaklad + d must stay within qint32. A
        // decimal "2147483648" fails at its last digit: 214748364 > (2147483647 − 8) / 10. A
        // hexadecimal value may go up to 0xFFFFFFFF; "FFFFFFFF" passes with 0xFFFFFFF ≤
        // (0xFFFFFFFF − 15) / 16.
        if (hodnota > (std::numeric_limits<qint32>::max() - d) / zaklad) {
            // References are 32-bit integers: decimal up to the signed maximum, hexadecimal all 32 bits.
            if (zaklad != 16 || hodnota > (qint64(0xFFFFFFFF) - d) / 16) throw chyba();
        }
        hodnota = hodnota * zaklad + d;
    }
    // A negative result is refused by the range check in citajEntitu.
    return zaporne ? -hodnota : hodnota;
}

} // namespace

// When the view covers the whole owned FText, that buffer is swapped to the caller without a copy.
// Otherwise the view into the block is copied. Either way the reader holds no text afterwards.
void TPrenosXmlReader::VymenText(std::string& ioText)
{
    if (FVopred) {
        vymenTextVopred(ioText);
        return;
    }
    if (!FText.empty() && FTextV.data() == FText.data() && FTextV.size() == FText.size()) {
        ioText.clear();
        FText.swap(ioText);
    } else {
        ioText.assign(FTextV);
        FText.clear();
    }
    FTextV = {};
}

void TPrenosXmlReader::VymenNazov(std::string& ioNazov)
{
    // The owned name is swapped out when the view covers all of it. The view is then pointed at
    // ioNazov, so the reader's current name stays readable only while ioNazov is left unchanged.
    if (!FNazov.empty() && FNazovV.data() == FNazov.data() && FNazovV.size() == FNazov.size()) {
        ioNazov.clear();
        FNazov.swap(ioNazov);
    } else {
        ioNazov.assign(FNazovV);
    }
    FNazovV = ioNazov;
}

// Must run before the block is overwritten. The text piece still being collected is appended to
// FText, and any text or name view for which vBloku holds is copied into its owned string. After
// the read, FUsek restarts at the new block.
bool TPrenosXmlReader::refill()
{
    const bool zbieram = FZbieram;
    if (zbieram && FUsek) FText.append(FUsek, FEnd);
    if (vBloku(FTextV)) {
        FText.assign(FTextV);
        FTextV = FText;
    }
    if (vBloku(FNazovV)) {
        FNazov.assign(FNazovV);
        FNazovV = FNazov;
    }
    const bool ok = nacitajBlok();
    FUsek = FPos;
    return ok;
}

bool TPrenosXmlReader::nacitajBlok()
{
    for (;;) {
        // Reads until a block yields bytes. A read of zero or less ends the input, with every
        // block pointer null.
        const qint64 n = FStream->read(FSurove.data(), BlokVstupu);
        if (n <= 0) {
            FBlokZac = FPos = FEnd = nullptr;
            return false;
        }
        const char* zac = FSurove.data();
        qint64 dlzka = n;
        // The byte-order mark is looked for only in the first block read. A UTF-8 mark is skipped;
        // a UTF-16 mark switches the encoding.
        if (FZaciatok) {
            FZaciatok = false;
            const auto* b = reinterpret_cast<const unsigned char*>(zac);
            if (dlzka >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
                zac += 3;
                dlzka -= 3;
            } else if (dlzka >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
                FKodovanie = TKodovanie::Utf16LE;
                zac += 2;
                dlzka -= 2;
            } else if (dlzka >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
                FKodovanie = TKodovanie::Utf16BE;
                zac += 2;
                dlzka -= 2;
            }
        }
        if (FKodovanie == TKodovanie::Utf8) {
            FBlokZac = FPos = zac;
            FEnd = zac + dlzka;
        } else {
            // UTF-16 input is turned into UTF-8 a block at a time; the decoder keeps a split unit.
            if (!FDekoder)
                FDekoder = std::make_unique<QStringDecoder>(
                    FKodovanie == TKodovanie::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            const QString znaky = FDekoder->decode(QByteArrayView(zac, qsizetype(dlzka)));
            // The block pointers then point into FBuf rather than into the raw buffer.
            FBuf = znaky.toStdString();
            FBlokZac = FPos = FBuf.data();
            FEnd = FBuf.data() + FBuf.size();
        }
        // A UTF-16 read can decode to no characters at all, for example a single byte, so reading
        // goes on.
        if (FPos != FEnd) return true;
    }
}

inline bool TPrenosXmlReader::citaj(char& c)
{
    // False only at the end of input; refill has already saved any view into the old block.
    if (FPos == FEnd && !refill()) return false;
    c = *FPos++;
    return true;
}

inline bool TPrenosXmlReader::nahliadni(char& c)
{
    if (FPos == FEnd && !refill()) return false;
    c = *FPos;
    return true;
}

inline char TPrenosXmlReader::povinne()
{
    char c;
    // The end of input inside markup is always an error.
    if (!citaj(c)) throw EPrenosCitac(NeocakavanyKoniec);
    return c;
}

// Reads a name whose first character was just consumed; hands back the terminator. The name stays a
// view into the block when it fits, else it is gathered in zaloha.
std::string_view TPrenosXmlReader::citajNazov(std::string& zaloha, char& ukoncovac, bool& dvojbodka)
{
    // The name's first character was already consumed, so the name starts at FPos − 1 and a colon
    // there counts too.
    dvojbodka = FPos[-1] == ':';
    const char* zac = FPos - 1;
    const char* p = koniecNazvu(FPos, FEnd, dvojbodka);
    // The fast path: the terminator lies in this block, so the name is a view and the terminator
    // is consumed.
    if (p != FEnd) {
        FPos = p + 1;
        ukoncovac = *p;
        return {zac, size_t(p - zac)};
    }
    zaloha.assign(zac, p);
    if (&zaloha == &FNazov) FNazovV = {}; // the name being read replaces it; nothing to keep
    FPos = p;
    for (;;) {
        // A name that crosses blocks is assembled piece by piece in zaloha; the end of input
        // inside a name is an error.
        if (!refill()) throw EPrenosCitac(NeocakavanyKoniec);
        p = koniecNazvu(FPos, FEnd, dvojbodka);
        zaloha.append(FPos, p);
        FPos = p;
        if (p != FEnd) {
            ukoncovac = *FPos++;
            return zaloha;
        }
    }
}

// An element's local name: most names have no prefix, which the scan has already told.
std::string_view TPrenosXmlReader::citajLokalnyNazov(char& ukoncovac)
{
    bool dvojbodka;
    const std::string_view n = citajNazov(FNazov, ukoncovac, dvojbodka);
    // The prefix is looked for only when the scan saw a colon.
    return dvojbodka ? lokalnyNazov(n) : n;
}

void TPrenosXmlReader::citajEntitu(std::string& ciel)
{
    // Reads the name up to ';', accepts the five predefined entities or a decimal or hexadecimal
    // character reference, checks the code point's range and appends it to ciel as UTF-8. For
    // example "&#x41;" appends "A".
    std::string meno;
    int znakov = 0;
    for (;;) {
        const char c = povinne();
        if (c == ';') break;
        meno.push_back(c);
        if (!JePokracovanie(static_cast<unsigned char>(c))) ++znakov;
        // Caps the name at 12 characters, so a '&' with no ';' cannot swallow the rest of the
        // file.
        if (znakov > 12) {
            // The 13th character may be a multi-byte one: take the rest of its bytes.
            while (FPos != FEnd || refill()) {
                if (!JePokracovanie(static_cast<unsigned char>(*FPos))) break;
                meno.push_back(*FPos++);
            }
            throw EPrenosCitac(QStringLiteral("Chybná entita v XML: &")
                               + QString::fromUtf8(meno.data(), qsizetype(meno.size())));
        }
    }
    static const std::array<std::pair<std::string_view, char>, 5> pomenovane{
        {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [m, z] : pomenovane)
        if (meno == m) {
            ciel.push_back(z);
            return;
        }
    qint64 kod;
    if (meno.starts_with("#x")) kod = cisloReferencie(std::string_view(meno).substr(2), 16, meno);
    else if (meno.starts_with('#')) kod = cisloReferencie(std::string_view(meno).substr(1), 10, meno);
    else
        throw EPrenosCitac(QStringLiteral("Neznáma entita v XML: &")
                           + QString::fromUtf8(meno.data(), qsizetype(meno.size())) + u';');
    // Negative values, values above U+10FFFF and surrogates raise ERangeError instead of being
    // encoded.
    if (kod < 0 || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
        throw ERangeError(QStringLiteral("Kódový bod %1 je mimo povoleného rozsahu.").arg(kod));
    PripojKodovyBod(ciel, char32_t(kod));
}

// Returns the entry's index, or FPocetAtributov when the key is absent.
size_t TPrenosXmlReader::najdiAtribut(const std::string& kluc) const
{
    // A tag has a handful of attributes; a hostile one with thousands is looked up through a map.
    if (FPocetAtributov > MaloAtributov) {
        const auto it = FIndexAtributov.find(kluc);
        return it == FIndexAtributov.end() ? FPocetAtributov : it->second;
    }
    for (size_t i = 0; i < FPocetAtributov; ++i)
        if (FAtributy[i].Nazov == kluc) return i;
    return FPocetAtributov;
}

void TPrenosXmlReader::ulozAtribut(std::string_view plnyNazov, std::string_view hodnota)
{
    // A repeated attribute overwrites the earlier value. The entries stay dense in
    // 0..FPocetAtributov−1, and the map is used only while there are more than MaloAtributov of
    // them.
    auto nastav = [this](const std::string& kluc, std::string_view h) {
        const size_t i = najdiAtribut(kluc);
        if (i < FPocetAtributov) {
            // An empty value removes the entry: it reads the same as a missing attribute.
            if (!h.empty()) {
                FAtributy[i].Hodnota.assign(h);
                return;
            }
            if (FPocetAtributov > MaloAtributov) FIndexAtributov.erase(kluc);
            if (i != --FPocetAtributov) {
                // The last entry moves into the gap, and the map is updated with its new index.
                std::swap(FAtributy[i], FAtributy[FPocetAtributov]);
                if (FPocetAtributov > MaloAtributov) FIndexAtributov[FAtributy[i].Nazov] = i;
            }
            // Falling back to the threshold drops the map; lookups return to the linear scan.
            if (FPocetAtributov == MaloAtributov) FIndexAtributov.clear();
            return;
        }
        if (h.empty()) return;
        // The vector never shrinks, so entries past the count keep their string capacity for the
        // next tag.
        if (FPocetAtributov == FAtributy.size()) FAtributy.emplace_back();
        TAtribut& a = FAtributy[FPocetAtributov++];
        a.Nazov.assign(kluc);
        a.Hodnota.assign(h);
        // The map is built in full the moment the count first passes the threshold, then kept up
        // entry by entry.
        if (FPocetAtributov == MaloAtributov + 1)
            for (size_t j = 0; j < FPocetAtributov; ++j) FIndexAtributov[FAtributy[j].Nazov] = j;
        else if (FPocetAtributov > MaloAtributov + 1) FIndexAtributov[a.Nazov] = FPocetAtributov - 1;
    };
    // The key is the folded local name, so "p:X" and "x" land on the same entry and the later one
    // wins.
    klucAtributu(lokalnyNazov(plnyNazov), FKluc);
    nastav(FKluc, hodnota);
    // Every namespace declaration is also stored under "xmlns": the last one in the tag wins, and
    // an empty one removes it.
    if (plnyNazov == "xmlns" || plnyNazov.starts_with("xmlns:")) {
        FKluc.assign("xmlns");
        nastav(FKluc, hodnota);
    }
}

void TPrenosXmlReader::citajAtributy(char c)
{
    // Starts from the terminator of the element name and clears the previous tag's attributes.
    FPocetAtributov = 0;
    if (!FIndexAtributov.empty()) FIndexAtributov.clear();
    for (;;) {
        if (jeBiely(c)) {
            c = povinne();
        } else if (c == '>') {
            return;
        } else if (c == '/') {
            povinne(); // taken to be the ">"
            FCakaKoniec = true;
            return;
        } else {
            char ukoncovac;
            bool dvojbodka;
            const std::string_view nazov = citajNazov(FPomocny, ukoncovac, dvojbodka);
            // The name is needed after further reads, which may refill the block.
            if (nazov.data() != FPomocny.data()) FPomocny.assign(nazov);
            while (ukoncovac != '=') ukoncovac = povinne();
            char uvodzovka = povinne();
            while (jeBiely(uvodzovka)) uvodzovka = povinne();
            FHodnota.clear();
            for (char z = povinne(); z != uvodzovka; z = povinne()) {
                if (z == '&') citajEntitu(FHodnota);
                else FHodnota.push_back(z);
            }
            ulozAtribut(FPomocny, FHodnota);
            c = povinne();
        }
    }
}

void TPrenosXmlReader::preskocPo(std::string_view ukoncovac, bool zbieraj)
{
    // The window holds the last ukoncovac.size() bytes. With zbieraj, each byte that leaves the
    // window goes to FText, so the terminator itself is never collected: "ab]]>" adds "ab".
    std::string okno;
    for (;;) {
        okno.push_back(povinne());
        if (okno.size() > ukoncovac.size()) {
            if (zbieraj) FText.push_back(okno.front());
            okno.erase(0, 1);
        }
        if (okno == ukoncovac) return;
    }
}

void TPrenosXmlReader::preskocSpecialny()
{
    // "<" was consumed and the next character only peeked, so this reads '?' or '!'.
    const char druh = povinne();
    if (druh == '?') {
        preskocPo("?>", false);
        return;
    }
    const char a = povinne();
    const char b = povinne();
    if (a == '-' && b == '-') {
        preskocPo("-->", false);
    } else if (a == '[' && b == 'C') {
        // The rest of "CDATA[" is skipped up to its "[" without being checked. The content up to
        // "]]>" then becomes text.
        preskocPo("[", false);
        preskocPo("]]>", true);
    } else {
        throw EPrenosCitac(QStringLiteral("XML s deklaráciou DOCTYPE nie je podporovaný."));
    }
}

// Ends the collection of character data at koniec: a single piece stays a view into the block.
void TPrenosXmlReader::ukonciText(const char* koniec)
{
    // A text made of a single piece stays a view into the block; otherwise the final piece joins
    // FText.
    if (FText.empty()) {
        FTextV = {FUsek, size_t(koniec - FUsek)};
    } else {
        FText.append(FUsek, koniec);
        FTextV = FText;
    }
    FZbieram = false;
}

TPrenosXmlUdalost TPrenosXmlReader::dalsiZoStreamu()
{
    // Returns the next start tag, end tag or document end, collecting the character data that
    // precedes it into FText/FTextV.
    FText.clear();
    FTextV = {};
    // A self-closing tag gives xuZaciatok first and this xuKoniec on the next call.
    if (FCakaKoniec) {
        FCakaKoniec = false;
        return xuKoniec;
    }
    FUsek = FPos;
    FZbieram = true;
    for (;;) {
        if (FPos == FEnd && !refill()) {
            FTextV = FText; // the refill took what was collected
            FZbieram = false;
            return xuKoniecDokumentu;
        }
        FPos = koniecUseku(FPos, FEnd);
        // Reaching the block's end calls refill at the top of the loop, which saves the piece
        // collected so far.
        if (FPos == FEnd) continue;

        const char c = *FPos++;
        if (c == '&') {
            // The piece before '&' is saved and collection paused, so a refill during citajEntitu
            // does not append it a second time.
            FText.append(FUsek, FPos - 1);
            FZbieram = false;
            citajEntitu(FText);
            FUsek = FPos;
            FZbieram = true;
        } else if (c == '\r') {
            FText.append(FUsek, FPos - 1);
            FZbieram = false;
            char dalsi;
            // CR LF and a lone CR both become a single LF.
            if (nahliadni(dalsi) && dalsi == '\n') ++FPos;
            FText.push_back('\n');
            FUsek = FPos;
            FZbieram = true;
        } else { // '<'
            ukonciText(FPos - 1);
            char dalsi;
            if (!nahliadni(dalsi)) throw EPrenosCitac(QStringLiteral("Súbor XML je neúplný."));
            if (dalsi == '?' || dalsi == '!') {
                // Comments and the like sit inside character data, which goes on after them.
                if (FTextV.data() != FText.data()) FText.assign(FTextV);
                FTextV = {};
                preskocSpecialny();
                FUsek = FPos;
                FZbieram = true;
            } else if (dalsi == '/') {
                ++FPos;
                // Consumes the name's first character, which citajNazov expects at FPos − 1.
                povinne();
                char ukoncovac;
                FNazovV = citajLokalnyNazov(ukoncovac);
                while (ukoncovac != '>') ukoncovac = povinne();
                return xuKoniec;
            } else {
                // Consumes the start tag's first name character, as for end tags.
                povinne();
                char ukoncovac;
                FNazovV = citajLokalnyNazov(ukoncovac);
                citajAtributy(ukoncovac);
                return xuZaciatok;
            }
        }
    }
}

std::string_view TPrenosXmlReader::AtributUtf8(std::string_view iNazov) const
{
    std::string kluc;
    // The requested name is folded as the stored keys are. A missing attribute gives an empty
    // view, the same as an empty value.
    klucAtributu(iNazov, kluc);
    if (FVopred) return atributVopred(kluc);
    const size_t i = najdiAtribut(kluc);
    return i < FPocetAtributov ? std::string_view(FAtributy[i].Hodnota) : std::string_view();
}

QString TPrenosXmlReader::Atribut(QStringView iNazov) const
{
    // The name goes to UTF-8 for the lookup, and the value comes back through QString::fromUtf8.
    const QByteArray nazov = iNazov.toUtf8();
    const auto h = AtributUtf8(std::string_view(nazov.constData(), size_t(nazov.size())));
    return QString::fromUtf8(h.data(), qsizetype(h.size()));
}
