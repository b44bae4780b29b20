// The block writer of the exports: escaping for markup and quoting for CSV give the same bytes whatever
// the block size, a text longer than the block included, and every block arrives whole and in order.
#include "export/export_bunky.h"
#include "export/export_pisar.h"

#include "transfer/chyby.h"

#include <gtest/gtest.h>

namespace {

// What a writer with blocks of iBlok bytes sends for the text, written by iZapis; the same must come
// out when the blocks are sent on the writer's thread.
std::string zapisane(std::size_t iBlok, const std::function<void(TPisar&)>& iZapis)
{
    std::string vysledky[2];
    for (const bool naPozadi : {false, true}) {
        std::string& o = vysledky[naPozadi];
        TPisar p([&](const char* d, std::size_t n) { o.append(d, n); }, iBlok, naPozadi);
        iZapis(p);
        p.Dopis();
    }
    EXPECT_EQ(vysledky[1], vysledky[0]) << "sent on the thread";
    return vysledky[0];
}

std::string opakuj(std::string_view s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r.append(s);
    return r;
}

const std::size_t Bloky[] = {16, 100, std::size_t(1) << 20};

} // namespace

TEST(PisarExportu, XmlUnikZnakovAVynechanieZakazanych)
{
    struct Pripad {
        std::string text, xml;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"Novák, Ján", "Novák, Ján"},
        {"\"Ďurica\" & <syn>", "&quot;Ďurica&quot; &amp; &lt;syn&gt;"},
        {"a\r\nb\tc", "a&#13;\nb\tc"},
        {std::string("x\x01y\x1f\0z", 6), "xyz"},
        {"\xEF\xBF\xBE|\xEF\xBF\xBF|\xEF\xBF\xBD|\xEF\xAC\x80",
         "||\xEF\xBF\xBD|\xEF\xAC\x80"}, // U+FFFE, U+FFFF out; U+FFFD, U+FB00 kept
        {"koniec \xEF\xBF", "koniec \xEF\xBF"},
        {opakuj("ž&\xEF\xBF\xBE", 50), opakuj("ž&amp;", 50)}, // longer than the small blocks, cut between characters
    };
    for (const Pripad& p : pripady) {
        for (const std::size_t blok : Bloky) {
            SCOPED_TRACE(p.text.substr(0, 20) + " / block " + std::to_string(blok));
            EXPECT_EQ(zapisane(blok, [&](TPisar& w) { w.Xml(p.text); }), p.xml);
        }
        std::string s("<");
        PripisXml(s, p.text);
        EXPECT_EQ(s, "<" + p.xml);
    }
}

TEST(PisarExportu, CsvUvodzovkyLenKdeTrebaAKusyVPoradi)
{
    struct Pripad {
        std::string text, csv;
    };
    const Pripad pripady[] = {
        {"", ""},
        {"Ján Novák", "Ján Novák"},
        {"Novák, Ján", "\"Novák, Ján\""},
        {"povedal \"áno\"", "\"povedal \"\"áno\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {opakuj("x\"", 40), "\"" + opakuj("x\"\"", 40) + "\""},
    };
    for (const Pripad& p : pripady)
        for (const std::size_t blok : Bloky) {
            SCOPED_TRACE(p.text.substr(0, 20) + " / block " + std::to_string(blok));
            EXPECT_EQ(zapisane(blok, [&](TPisar& w) { w.Csv(p.text); }), p.csv);
        }
    // Pieces, texts and rows go out in their order, however the blocks fall.
    const TKus zaciatok("<r>"), dlhy(opakuj("0123456789", 5)), koniec("</r>\n");
    const std::string riadok = "<r>" + opakuj("0123456789", 5) + "a&amp;b</r>\n";
    for (const std::size_t blok : Bloky)
        EXPECT_EQ(zapisane(blok,
                           [&](TPisar& w) {
                               for (int i = 0; i < 30; ++i) {
                                   w.Kus(zaciatok);
                                   w.Kus(dlhy);
                                   w.Xml("a&b");
                                   w.Kus(koniec);
                                   w.Posli();
                               }
                           }),
                  opakuj(riadok, 30))
            << blok;
}

// A text a spreadsheet would take for a formula keeps an apostrophe before it (inside its quotes), a
// number never; control characters are left out as in the markup formats, before the first character
// is looked at.
TEST(PisarExportu, CsvVzorecAkoTextARiadiaceZnakyVynechane)
{
    struct Pripad {
        std::string text;
        bool jeText;
        std::string csv;
    };
    const Pripad pripady[] = {
        {"=HYPERLINK(\"http://x\",\"klik\")", true, "\"'=HYPERLINK(\"\"http://x\"\",\"\"klik\"\")\""},
        {"=1+1", true, "'=1+1"},
        {"+421 900 000", true, "'+421 900 000"},
        {"-5", true, "'-5"},
        {"-5", false, "-5"},
        {"-1 234,50", false, "\"-1 234,50\""},
        {"@SUM(A1)", true, "'@SUM(A1)"},
        {"\tx", true, "'\tx"},
        {"\r\n=1", true, "\"'\r\n=1\""},
        {std::string("\0=1", 3), true, "'=1"},
        {std::string("\x01\x1f-", 3), true, "'-"},
        {std::string("a\0b\x01"
                     "c\x1f\x7f",
                     7),
         true, "abc\x7f"},
        {std::string("\"a\0\"", 4), true, "\"\"\"a\"\"\""},
        {"a=b", true, "a=b"},
        {" =1", true, " =1"},
        {"Ján\tNovák", true, "Ján\tNovák"},
        {std::string("\0", 1), true, ""},
    };
    for (const Pripad& p : pripady)
        for (const std::size_t blok : Bloky) {
            SCOPED_TRACE(p.text.substr(0, 20) + " / block " + std::to_string(blok));
            EXPECT_EQ(zapisane(blok, [&](TPisar& w) { w.Csv(p.text, p.jeText); }), p.csv);
        }
}

TEST(PisarExportu, ChybaOdberuNaPozadiVyjdeZPisara)
{
    // A disk that fills on the second block: the failure comes out of the writer, whichever call
    // meets it first, and the writer still closes.
    for (const std::size_t blok : {std::size_t(16), std::size_t(1) << 20}) {
        int bloky = 0;
        TPisar p(
            [&](const char*, std::size_t) {
                if (++bloky == 2) throw EFileError(QStringLiteral("Disk je plný."));
            },
            blok, true);
        const auto pis = [&] {
            for (int i = 0; i < 1000; ++i) {
                p.Xml("riadok & dosť dlhý, aby zaplnil blok");
                p.Posli();
            }
            p.Dopis();
        };
        if (blok == 16) EXPECT_THROW(pis(), EFileError);
        else EXPECT_NO_THROW(pis()) << "one block only";
    }
}
