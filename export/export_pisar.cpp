#include "export/export_pisar.h"

#include <array>

namespace {

// What becomes of a byte in markup: copied, left out, a reference, or (0xEF) a look at the two after
// it, since U+FFFE and U+FFFF are EF BF BE and EF BF BF.
enum : unsigned char { Kopia, Vynechaj, Ef, Odkaz };
struct TOdkaz {
    char Text[8];
    std::size_t Dlzka;
};
constexpr TOdkaz Odkazy[] = {{"&amp;", 5}, {"&lt;", 4}, {"&gt;", 4}, {"&quot;", 6}, {"&#13;", 5}};

constexpr std::array<unsigned char, 256> znakyXml()
{
    std::array<unsigned char, 256> z{};
    for (int c = 0; c < 0x20; ++c) z[std::size_t(c)] = Vynechaj;
    z['\t'] = z['\n'] = Kopia;
    const char zoOdkazu[] = {'&', '<', '>', '"', '\r'};
    for (int i = 0; i < 5; ++i) z[std::size_t(zoOdkazu[i])] = (unsigned char)(Odkaz + i);
    z[0xef] = Ef;
    return z;
}
constexpr auto ZnakyXml = znakyXml();

// What a byte asks of a CSV value: quotes around it, or to be left out (the control characters the
// markup formats leave out).
enum : unsigned char { CsvUvodzovky = 1, CsvVynechaj = 2 };
constexpr std::array<unsigned char, 256> znakyCsv()
{
    std::array<unsigned char, 256> z{};
    for (int c = 0; c < 0x20; ++c) z[std::size_t(c)] = CsvVynechaj;
    z['\t'] = 0;
    z[','] = z['"'] = z['\r'] = z['\n'] = CsvUvodzovky;
    return z;
}
constexpr auto ZnakyCsv = znakyCsv();

// A text a spreadsheet would take for a formula, by its first character.
bool zaciatokVzorca(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Where to cut t at most iNajviac bytes in: not inside a character, when it can be helped.
std::size_t rez(std::string_view t, std::size_t iNajviac)
{
    if (iNajviac >= t.size()) return t.size();
    for (std::size_t k = iNajviac; k > 0 && k + 4 > iNajviac; --k)
        if ((static_cast<unsigned char>(t[k]) & 0xc0) != 0x80) return k;
    return std::max<std::size_t>(iNajviac, 1);
}

} // namespace

TPisar::TPisar(TOdber iOdber, std::size_t iBlok, bool iNaPozadi)
    : FOdber(std::move(iOdber)), FBlok(iBlok), FVelkost(iBlok + iBlok / 4 + TKus::Slovo), FBuffer(new char[FVelkost]),
      FP(FBuffer.get()), FKoniec(FBuffer.get() + FVelkost - TKus::Slovo)
{
    if (iNaPozadi) {
        FDruhy.reset(new char[FVelkost]);
        FVlakno = std::make_unique<TVlaknoExportu>();
    }
}

TPisar::TPisar(TVystupnySubor& ioSubor)
    : TPisar([&ioSubor](const char* d, std::size_t n) { ioSubor.Zapis(d, n); }, std::size_t(1) << 20, true)
{}

// The thread finishes the block it has before the blocks go.
TPisar::~TPisar() = default;

void TPisar::posli()
{
    if (FP == FBuffer.get()) return;
    const std::size_t n = std::size_t(FP - FBuffer.get());
    FP = FBuffer.get();
    if (!FVlakno) return FOdber(FBuffer.get(), n);
    FVlakno->Spusti([this, d = FBuffer.get(), n] { FOdber(d, n); });
    std::swap(FBuffer, FDruhy);
    FP = FBuffer.get();
    FKoniec = FBuffer.get() + FVelkost - TKus::Slovo;
}

void TPisar::Dopis()
{
    posli();
    if (FVlakno) FVlakno->Pockaj();
}

void TPisar::miesto(std::size_t n)
{
    if (n > volne()) posli();
}

void TPisar::textPo(std::string_view t)
{
    while (!t.empty()) {
        miesto(t.size());
        const std::size_t k = std::min(t.size(), volne());
        std::memcpy(FP, t.data(), k);
        FP += k;
        t.remove_prefix(k);
    }
}

char* TPisar::UnikniXml(char* p, std::string_view t)
{
    const auto* s = reinterpret_cast<const unsigned char*>(t.data());
    const auto* koniec = s + t.size();
    while (s < koniec) {
        const unsigned char c = *s++;
        const unsigned char z = ZnakyXml[c];
        if (z == Kopia) {
            *p++ = char(c);
        } else if (z >= Odkaz) {
            const TOdkaz& o = Odkazy[z - Odkaz];
            std::memcpy(p, o.Text, sizeof o.Text);
            p += o.Dlzka;
        } else if (z == Ef) {
            if (koniec - s >= 2 && s[0] == 0xbf && (s[1] == 0xbe || s[1] == 0xbf)) s += 2;
            else *p++ = char(c);
        }
    }
    return p;
}

void TPisar::xmlPo(std::string_view t)
{
    // A text longer than the block goes in parts, each cut between characters.
    while (!t.empty()) {
        miesto(t.size() * 6);
        const std::size_t k = rez(t, volne() / 6);
        FP = UnikniXml(FP, t.substr(0, k));
        t.remove_prefix(k);
    }
}

void TPisar::Csv(std::string_view t, bool iText)
{
    unsigned char znaky = 0;
    for (const char c : t) znaky |= ZnakyCsv[static_cast<unsigned char>(c)];
    std::size_t prvy = 0; // the first byte written
    if (znaky & CsvVynechaj)
        while (prvy < t.size() && ZnakyCsv[static_cast<unsigned char>(t[prvy])] == CsvVynechaj) ++prvy;
    // A leading apostrophe keeps such a text a text, as spreadsheets themselves mark it.
    const bool vzorec = iText && prvy < t.size() && zaciatokVzorca(t[prvy]);
    if (znaky == 0 && !vzorec) return Text(t);
    const bool uvodzovky = znaky & CsvUvodzovky;
    if (uvodzovky) Text("\"");
    if (vzorec) Text("'");
    std::size_t od = 0;
    if (znaky)
        for (std::size_t i = 0; i < t.size(); ++i) {
            const unsigned char z = ZnakyCsv[static_cast<unsigned char>(t[i])];
            if (z == CsvVynechaj) {
                Text(t.substr(od, i - od));
                od = i + 1;
            } else if (t[i] == '"') {
                Text(t.substr(od, i + 1 - od));
                od = i; // the quote again
            }
        }
    Text(t.substr(od));
    if (uvodzovky) Text("\"");
}
