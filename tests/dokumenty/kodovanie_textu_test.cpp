#include "dokumenty/kodovanie_textu.h"

#include <gtest/gtest.h>

namespace {
const QString Veta = QStringLiteral("Šťastný žiak Ľubo: Ťažké úlohy");
const QByteArray VetaCp1250("\x8a\x9d"
                            "astn\xfd \x9eiak \xbcubo: \x8d"
                            "a\x9ek\xe9 \xfalohy");
const QByteArray VetaIso("\xa9\xbb"
                         "astn\xfd \xbeiak \xa5ubo: \xab"
                         "a\xbek\xe9 \xfalohy");
} // namespace

TEST(KodovanieTextu, ZistiKodovanieZBajtov)
{
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (const QChar c : Veta) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const struct {
        const char* Popis;
        QByteArray Bajty;
        TKodovanie Kodovanie;
        bool JeVeta = true;
    } pripady[] = {
        {"UTF-8", Veta.toUtf8(), TKodovanie::Utf8},
        {"UTF-8 so značkou", "\xEF\xBB\xBF" + Veta.toUtf8(), TKodovanie::Utf8},
        {"UTF-16LE", utf16le, TKodovanie::Utf16LE},
        {"UTF-16BE", utf16be, TKodovanie::Utf16BE},
        {"Windows-1250", VetaCp1250, TKodovanie::Cp1250},
        {"ISO-8859-2", VetaIso, TKodovanie::Iso8859_2},
        {"ASCII", "obycajny text", TKodovanie::Utf8, false},
        // é and ú alone are the same in both: the office's own encoding is taken.
        {"bez rozlisujucich pismen", "\xe9\xfa", TKodovanie::Cp1250, false},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ZistiKodovanie(p.Bajty), p.Kodovanie) << p.Popis;
        if (p.JeVeta) {
            EXPECT_EQ(DekodujText(p.Bajty), Veta) << p.Popis;
        }
    }
}

TEST(KodovanieTextu, DeklaraciaPlatiAZnackaMaPrednost)
{
    EXPECT_EQ(DekodujText(VetaIso, u"ISO-8859-2"), Veta);
    EXPECT_EQ(DekodujText(VetaCp1250, u"windows-1250"), Veta);
    EXPECT_EQ(DekodujText(VetaIso, u"latin2"), Veta);
    // A declaration names 8 bits, the byte-order mark says UTF-8: the mark wins.
    EXPECT_EQ(DekodujText("\xEF\xBB\xBF" + Veta.toUtf8(), u"windows-1250"), Veta);
    // An unknown declaration leaves the decision to the bytes.
    EXPECT_EQ(DekodujText(VetaCp1250, u"x-neznáme"), Veta);
    EXPECT_EQ(KodovaniePodlaNazvu(u" UTF-8 "), TKodovanie::Utf8);
    EXPECT_EQ(KodovaniePodlaNazvu(u"CP1250"), TKodovanie::Cp1250);
    EXPECT_FALSE(KodovaniePodlaNazvu(u"koi8-r").has_value());
}

TEST(KodovanieTextu, ChybnyUtf8BajtJeNahradeny)
{
    // Well-formed but for one byte: not UTF-8 as a whole, so Windows-1250 reads every byte.
    EXPECT_EQ(DekodujText(QByteArray("a\xC3\xA1\xFF")), QStringLiteral("aĂˇ˙"));
    // Declared UTF-8: the bad byte becomes U+FFFD.
    EXPECT_EQ(DekodujText(QByteArray("a\xC3\xA1\xFF"), u"utf-8"), QStringLiteral("aá\uFFFD"));
}
