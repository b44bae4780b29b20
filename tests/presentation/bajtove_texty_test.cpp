// Texts handled as UTF-8 bytes must give exactly what the way through QString gives: the filter's
// normalisation, and finding a text in a block of bytes.
#include "pomocky/utf8_texty.h"
#include "presentation/hladanie_textu.h"
#include "presentation/normalizacia_textu.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string normalizovanyZBajtov(std::string_view s)
{
    std::string n;
    PripisNormalizovany(s, n);
    return n;
}

} // namespace

TEST(BajtoveTexty, NormalizaciaBajtovAkoPoZnakoch)
{
    for (const char* t : PlatneTexty) {
        const std::string ocakavane = utf8(NormalizujText(QString::fromUtf8(t)));
        EXPECT_EQ(normalizovanyZBajtov(t), ocakavane) << t;
        // The same behind ASCII runs of every length, so each character meets every place in a word.
        for (int i = 1; i < 17; ++i) {
            const std::string pred(std::size_t(i), 'Q');
            EXPECT_EQ(normalizovanyZBajtov(pred + t), std::string(std::size_t(i), 'q') + ocakavane) << i << t;
        }
        std::string zQString;
        PripisNormalizovany(QStringView(QString::fromUtf8(t)), zQString);
        EXPECT_EQ(zQString, ocakavane) << t;
    }
}

// Every character of the basic plane and a range beyond it, between ASCII letters.
TEST(BajtoveTexty, NormalizaciaKazdehoZnaku)
{
    for (char32_t c = 1; c < 0x10000 + 0x600; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString text = QStringLiteral("Ab") + QString::fromUcs4(&c, 1) + QStringLiteral("Cd");
        ASSERT_EQ(normalizovanyZBajtov(utf8(text)), utf8(NormalizujText(text))) << std::uint32_t(c);
    }
}

// The filter reads stored bytes as they are: a mark at the start stays a character there.
TEST(BajtoveTexty, NormalizaciaNeplatnychBajtovIchNecha)
{
    EXPECT_EQ(normalizovanyZBajtov(ZnackaNaZaciatku), "\xEF\xBB\xBFnovak");
    EXPECT_EQ(normalizovanyZBajtov("\xFF"
                                   "AB\x80"
                                   "C"),
              "\xFF"
              "ab\x80"
              "c");
    EXPECT_EQ(normalizovanyZBajtov("ČAU\xC3"), "cau\xC3");
    EXPECT_EQ(normalizovanyZBajtov("\xE2\x82XYZ"), "\xE2\x82xyz");
}

// Written at a place with exactly the room promised, the text ends inside it.
TEST(BajtoveTexty, NormalizaciaSaZmestiDoSluboveho)
{
    for (const std::string& t : {std::string("ȺȺȺȺȺȺȺȺȺȺȺ"), std::string("aȺbȺcȺdȺeȺfȺgȺhȺ"),
                                 std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string("Ⱥ"), std::string("ȺȺ")}) {
        const std::size_t miesto = MiestoNormalizovaneho(t.size());
        std::vector<char> buffer(miesto + 16, '#');
        const char* const koniec = NormalizujUtf8(t, buffer.data());
        EXPECT_LE(std::size_t(koniec - buffer.data()), miesto) << t;
        EXPECT_EQ(std::string(static_cast<const char*>(buffer.data()), koniec),
                  utf8(NormalizujText(QString::fromUtf8(t.c_str()))))
            << t;
        for (std::size_t i = miesto; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '#') << t << " byte " << i;
    }
}

// Against std::string_view::find over every place in blocks of every length up to a few words:
// a small alphabet gives many near matches, and zero bytes stand where cells end.
TEST(BajtoveTexty, NajdiTextAkoFind)
{
    const char abeceda[] = {'k', 'o', 'v', '\0', 'x'};
    std::uint64_t stav = 12345;
    auto dalsi = [&stav] {
        stav = stav * 6364136223846793005ull + 1442695040888963407ull;
        return std::size_t(stav >> 33);
    };
    const std::vector<std::string> hladane = {"k", "o", "ko", "kov", "vk", "kkk", "kovo", "xxxxx", "ovk"};
    for (std::size_t dlzka = 0; dlzka < 70; ++dlzka) {
        for (int opakovanie = 0; opakovanie < 20; ++opakovanie) {
            std::string blok;
            for (std::size_t i = 0; i < dlzka; ++i) blok.push_back(abeceda[dalsi() % sizeof abeceda]);
            for (const std::string& h : hladane) {
                const std::size_t p = std::string_view(blok).find(h);
                const char* najdene = NajdiText(blok.data(), blok.data() + blok.size(), h);
                EXPECT_EQ(najdene, p == std::string::npos ? blok.data() + blok.size() : blok.data() + p)
                    << "block of " << dlzka << " looking for " << h;
            }
        }
    }
    const std::string blok = "abc";
    EXPECT_EQ(NajdiText(blok.data(), blok.data() + 3, ""), blok.data());
    EXPECT_EQ(NajdiText(blok.data(), blok.data() + 3, "abcd"), blok.data() + 3);
    EXPECT_EQ(NajdiText(blok.data(), blok.data() + 3, "bc"), blok.data() + 1);
}
