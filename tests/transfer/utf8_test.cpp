// UTF-8 on bytes: the strict test and trimming agree with the way through QString, the lenient
// decoder and the encoder are each other's inverse, and the structural and ASCII tests.
#include "pomocky/utf8_texty.h"
#include "transfer/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(Utf8, PlatneUtf8AsQStringTakesItUnchanged)
{
    for (const char* t : PlatneTexty) {
        EXPECT_TRUE(JePlatneUtf8(t)) << t;
        EXPECT_EQ(utf8(QString::fromUtf8(t)), std::string(t)) << t;
    }
    EXPECT_FALSE(JePlatneUtf8(ZnackaNaZaciatku));
    EXPECT_NE(utf8(QString::fromUtf8(ZnackaNaZaciatku)), std::string(ZnackaNaZaciatku));
    for (const char* t : NeplatneTexty) {
        for (const std::string s : {std::string(t), "Novák " + std::string(t), std::string(t) + "Novák Ján Kováč"}) {
            EXPECT_FALSE(JePlatneUtf8(s)) << s;
            // The fast path is safe only where QString would change nothing.
            EXPECT_NE(utf8(zoUtf8(s)), s) << s;
        }
    }
}

TEST(Utf8, OrezaneUtf8AsQStringTrimmed)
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
        if (n == 2)
            ASSERT_TRUE(JeDvojbajtovyZnak(reinterpret_cast<const unsigned char*>(bajty + 1),
                                          reinterpret_cast<const unsigned char*>(bajty + 1 + n)));
        if (n == 2) ASSERT_EQ(DvojbajtovyZnak(reinterpret_cast<const unsigned char*>(bajty + 1)), c);
        if (c < 0xD800 || c > 0xDFFF) ASSERT_EQ(PocetZnakovUtf8(text), 2u);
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
