// The INI reading rules shared by the captions and code-value texts.
#include "presentation/ini_text.h"

#include <gtest/gtest.h>

namespace {

// Parameterised cases pin down how TIniText reads INI bytes. Each PripadIni holds a case name, the
// raw text, a section, a key and the value hodnota must return; the name labels a failure and also
// becomes the generated test's name. Two plain tests cover polozky, which lists a section's
// entries in text order with keys as written, and sekcie with maSekciu, which list sections by
// first appearance and match names regardless of case.
struct PripadIni {
    const char* nazov;
    QByteArray text;
    const char* sekcia;
    const char* kluc;
    QString ocakavane;
};

// Decodes the UTF-8 byte literals of the table, so section, key and expected value compare as
// QString.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class IniPravidla : public testing::TestWithParam<PripadIni> {};

TEST_P(IniPravidla, Hodnota)
{
    const PripadIni& p = GetParam();
    // An empty expected value stands for a missing key and an empty one alike: EmptyValueIsAbsent
    // and MissingSection both expect "" from hodnota.
    EXPECT_EQ(TIniText(p.text).hodnota(u8(p.sekcia), u8(p.kluc)), p.ocakavane) << p.nazov;
}

const PripadIni pripady[] = {
    {"BomSkipped", "\xEF\xBB\xBF[S]\r\nK=v\r\n", "S", "K", "v"},
    {"CrLfLineEnds", "[S]\r\nA=1\r\nK=v\r\n", "S", "A", "1"},
    {"CrOnlyLineEnds", "[S]\rK=v\r", "S", "K", "v"},
    {"LfOnlyLineEnds", "[S]\nK=v", "S", "K", "v"},
    {"LinesTrimmed", "  \t[S]\t  \n   K = v   \n", "S", "K", "v"},
    {"ControlCharsTrimmed", "\x01[S]\x02\n\x03K=v\x7F\n", "S", "K", "v"},
    {"SectionNameTrimmed", "[  Sekcia \t]\nK=v", "Sekcia", "K", "v"},
    {"KeyTrimmedRight", "[S]\nDLHY KLUC \t = v", "S", "DLHY KLUC", "v"},
    {"ValueTrimmedLeftInnerBlanksKept", "[S]\nK=   a  b", "S", "K", "a  b"},
    {"ValueSplitAtFirstEquals", "[S]\nK=a=b", "S", "K", "a=b"},
    {"SectionCaseIgnored", "[Sekcia]\nK=v", "SEKCIA", "K", "v"},
    {"KeyCaseIgnored", "[S]\nKluc=v", "S", "kLUC", "v"},
    {"KeyCaseIgnoredBeyondAscii",
     "[S]\n\xC4\x8D"
     "as=v",
     "S",
     "\xC4\x8C"
     "AS",
     "v"},
    {"ValueKeepsItsCase", "[S]\nK=eDesk", "S", "k", "eDesk"},
    {"CommentLine", "[S]\n;K=v", "S", "K", ""},
    {"IndentedCommentLine", "[S]\n   ;K=v", "S", "K", ""},
    {"SemicolonInsideValueIsText", "[S]\nK=a;b", "S", "K", "a;b"},
    {"EmptyValueIsAbsent", "[S]\nK=\n", "S", "K", ""},
    {"BlankValueIsAbsent", "[S]\nK=   \n", "S", "K", ""},
    {"LinesBeforeFirstSectionIgnored", "K=v\n[S]\nL=w", "S", "K", ""},
    {"LineWithoutEqualsIgnored", "[S]\nK\nK=v", "S", "K", "v"},
    {"FirstOfEqualKeysWins", "[S]\nK=a\nk=b", "S", "K", "a"},
    {"ReopenedSectionContinues", "[A]\nK=1\n[B]\nK=2\n[a]\nL=3", "A", "L", "3"},
    {"KeyOfOtherSectionNotSeen", "[A]\nK=1\n[B]\nL=2", "B", "K", ""},
    {"MissingSection", "[A]\nK=1", "B", "K", ""},
    {"EmptyText", "", "S", "K", ""},
    {"UnclosedBracketIsNoSection", "[S]\n[T\nK=v", "S", "K", "v"},
    {"Utf8Value",
     "[S]\nCAS=\xC4\x8D"
     "as",
     "S", "CAS",
     u8("\xC4\x8D"
        "as")},
};

// gtest accepts only letters, digits and underscores in parameter names, so each nazov is one such
// word and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Pripady, IniPravidla, testing::ValuesIn(pripady),
                         [](const testing::TestParamInfo<PripadIni>& i) { return std::string(i.param.nazov); });

TEST(IniText, PolozkyVPoradiTextuSKlucmiAkoSuZapisane)
{
    // Three entries are expected. The comment line is dropped, E= is kept with an empty value
    // although hodnota reports it absent, X of section T stays out, and the lowercase "s" still
    // finds S.
    const TIniText ini("[S]\r\nb=2\r\n; comment\r\nA = 1\r\nE=\r\n[T]\r\nX=9\r\n");
    const auto& polozky = ini.polozky(QStringLiteral("s"));
    ASSERT_EQ(polozky.size(), 3u);
    EXPECT_EQ(polozky[0].Kluc, "b");
    EXPECT_EQ(polozky[1].Kluc, "A");
    EXPECT_EQ(polozky[1].Hodnota, "1");
    EXPECT_EQ(polozky[2].Kluc, "E");
    EXPECT_TRUE(polozky[2].Hodnota.isEmpty());
    EXPECT_TRUE(ini.polozky(QStringLiteral("U")).empty());
}

TEST(IniText, SekcieVPoradiPrvehoVyskytu)
{
    // The name list has three entries: x=1 comes before any section, [PRVA] reopens Prva so the
    // first spelling stays, and [ Tretia ] is trimmed.
    const TIniText ini("x=1\n[Prva]\n[Druha]\n[PRVA]\n[ Tretia ]\n");
    EXPECT_EQ(ini.sekcie(), QStringList({"Prva", "Druha", "Tretia"}));
    EXPECT_TRUE(ini.maSekciu(QStringLiteral("druha")));
    EXPECT_FALSE(ini.maSekciu(QStringLiteral("Stvrta")));
}

} // namespace
