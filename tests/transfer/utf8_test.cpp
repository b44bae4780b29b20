// UTF-8 on bytes: the strict test and trimming agree with the way through QString, the lenient
// decoder and the encoder are each other's inverse, and the structural and ASCII tests.
#include "pomocky/utf8_texty.h"
#include "transfer/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

TEST(Utf8, PlatneUtf8AkoQStringHoNezmeni)
{
    for (const char* t : PlatneTexty) {
        EXPECT_TRUE(JePlatneUtf8(t)) << t;
        EXPECT_EQ(utf8(QString::fromUtf8(t)), std::string(t)) << t;
    }
    EXPECT_FALSE(JePlatneUtf8(ZnackaNaZaciatku));
    EXPECT_NE(utf8(QString::fromUtf8(ZnackaNaZaciatku)), std::string(ZnackaNaZaciatku));
    for (const char* t : NeplatneTexty) {
        for (const std::string& s : {std::string(t), "Novák " + std::string(t), std::string(t) + "Novák Ján Kováč"}) {
            EXPECT_FALSE(JePlatneUtf8(s)) << s;
            // The fast path is safe only where QString would change nothing.
            EXPECT_NE(utf8(zoUtf8(s)), s) << s;
        }
    }
}

// An invalid byte becomes U+FFFD (EF BF BD), one for each byte that begins no well-formed sequence, as
// QString reads it, so that an output shows what the window shows; well-formed text is given back as it
// is, without a copy.
TEST(Utf8, NeplatneBajtyAkoNahradaAkoVQString)
{
    const std::string n = "\xEF\xBF\xBD";
    struct TPripad {
        std::string text, opravene;
        std::size_t platnyZaciatok;
    };
    const TPripad pripady[] = {
        {"Kov\xE1\xE8 J\xE1n", "Kov" + n + n + " J" + n + "n", 3}, // Windows-1250 letters
        {"ok\xC3(", "ok" + n + "(", 2},
        {"\xE2\x82", n + n, 0},                         // cut at the end
        {"\xC0\x80\xED\xA0\x80", n + n + n + n + n, 0}, // overlong, surrogate
        {"\xF4\x90\x80\x80x\xF0\x9F\x98\x80", n + n + n + n + "x\xF0\x9F\x98\x80", 0},
        {"\xEF\xBB\xBFNov\xE1k", "\xEF\xBB\xBFNov" + n + "k", 6}, // a leading mark stays a character
        {"abcdefghijklmnop\xFF", "abcdefghijklmnop" + n, 16},
    };
    for (const TPripad& p : pripady) {
        std::string pomocny = "zvysok", pripojene = "a";
        EXPECT_EQ(std::string(PlatneUtf8(p.text, pomocny)), p.opravene) << p.text;
        PripojSNahradou(pripojene, p.text);
        EXPECT_EQ(pripojene, "a" + p.opravene) << p.text;
        EXPECT_EQ(DlzkaPlatnehoZaciatku(p.text), p.platnyZaciatok) << p.text;
    }
    for (const char* t : PlatneTexty) {
        std::string pomocny;
        EXPECT_EQ(PlatneUtf8(t, pomocny).data(), t) << t;
        EXPECT_EQ(DlzkaPlatnehoZaciatku(t), std::string_view(t).size()) << t;
    }
    for (const char* t : NeplatneTexty)
        for (const std::string& s : {std::string(t), "Novák " + std::string(t), std::string(t) + "Novák Ján Kováč"}) {
            std::string pomocny;
            EXPECT_EQ(std::string(PlatneUtf8(s, pomocny)), utf8(zoUtf8(s))) << s;
        }
    // Random bytes around the edges of the sequences, against QString.
    std::mt19937 g(21);
    const unsigned char bajty[] = {'a',  ' ',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2,
                                   0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0xBB, 0xBE};
    for (int i = 0; i < 20000; ++i) {
        std::string s = "x";
        for (std::size_t k = g() % 12; k > 0; --k) s.push_back(char(bajty[g() % std::size(bajty)]));
        std::string pomocny;
        ASSERT_EQ(std::string(PlatneUtf8(s, pomocny)), utf8(zoUtf8(s))) << s;
    }
}

TEST(Utf8, OrezaneUtf8AkoOrezanyQString)
{
    for (const char* t : PlatneTexty) EXPECT_EQ(std::string(OrezaneUtf8(t)), utf8(QString::fromUtf8(t).trimmed())) << t;
}

// Every code point written and read back, at the start and behind a byte, with the length the
// encoder wrote; the same bytes cut short are no sequence.
TEST(Utf8, KodovyBodTamASpat)
{
    for (char32_t c = 0x80; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 61)) {
        char bajty[5] = {'x'};
        const std::size_t n = std::size_t(ZapisKodovyBod(bajty + 1, c) - (bajty + 1));
        ASSERT_EQ(n, c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u) << std::uint32_t(c);
        const std::string_view text(bajty, n + 1);
        ASSERT_EQ(KodovyBodUtf8(text, 1), std::make_pair(c, n)) << std::uint32_t(c);
        ASSERT_EQ(KodovyBodUtf8(text.substr(0, n), 1).second, 0u) << std::uint32_t(c);
        std::string pripojene;
        PripojKodovyBod(pripojene, c);
        ASSERT_EQ(pripojene, text.substr(1)) << std::uint32_t(c);
        if (n == 2) {
            ASSERT_TRUE(JeDvojbajtovyZnak(reinterpret_cast<const unsigned char*>(bajty + 1),
                                          reinterpret_cast<const unsigned char*>(bajty + 1 + n)));
        }
        if (n == 2) {
            ASSERT_EQ(DvojbajtovyZnak(reinterpret_cast<const unsigned char*>(bajty + 1)), c);
        }
        if (c < 0xD800 || c > 0xDFFF) {
            ASSERT_EQ(PocetZnakovUtf8(text), 2u);
        }
    }
    EXPECT_EQ(KodovyBodUtf8("a", 0).second, 0u);        // ASCII is no multi-byte sequence
    EXPECT_EQ(KodovyBodUtf8("\x80\x80", 0).second, 0u); // nor is a continuation byte
    EXPECT_EQ(KodovyBodUtf8("\xC3(", 0).second, 0u);
}

TEST(Utf8, StrukturneAAscii)
{
    struct TPripad {
        const char* text;
        bool strukturne;
        bool ascii;
    };
    const TPripad pripady[] = {
        {"", true, true},
        {"ABCDEFGH", true, true},
        {"ABCDEFGHIJKLMNO\x7F", true, true},
        {"ABCDEFGHIJKLMNOÉ", true, false},
        {"ABCDEFGÉ", true, false},
        {"Kováč", true, false},
        {"\xC0\x80", true, false},     // overlong, but built as a sequence
        {"\xED\xA0\x80", true, false}, // an encoded surrogate likewise
        {"\xF7\xBF\xBF\xBF", true, false},
        {"\xF8\x88\x80\x80\x80", false, false},
        {"\xFF", false, false},
        {"a\x80", false, false},
        {"ok\xC3", false, false},
        {"\xE2\x28\xA1", false, false},
    };
    for (const TPripad& p : pripady) {
        EXPECT_EQ(JeStrukturneUtf8(p.text), p.strukturne) << p.text;
        EXPECT_EQ(JeAscii(p.text), p.ascii) << p.text;
    }
}
