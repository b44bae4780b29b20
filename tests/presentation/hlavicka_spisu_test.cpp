// The header strip, status bar, tab captions and all-data tree as the main window shows them.
#include "presentation/hlavicka_spisu.h"

#include "presentation/popisy.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"
#include "tests/ui/okno_prenos.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// One row of the export-line table: the creation time as the file stores it, the exporter's name,
// the ICO and the line expected back, all as UTF-8 bytes.
struct TPripadExportu {
    const char* Vytvorene;
    const char* Nazov;
    const char* Ico;
    const char* Riadok;
};

// The cases show how the line is assembled. The date part becomes day.month.year and the first
// five characters after 'T' are kept, so a bare date leaves a trailing space and "T1" keeps just
// "1". An empty time drops the "Export zo dňa" part, but the name part still opens with its comma.
// An ICO is added only after a name.
TEST(RiadokExportu, TvaryHlavicky)
{
    const TPripadExportu pripady[] = {
        {"2025-03-07T14:05:09", "", "", "Export zo dňa 07.03.2025 14:05"},
        {"2025-03-07T14:05:09", "JUDr. Novák", "123",
         "Export zo dňa 07.03.2025 14:05, exportoval: JUDr. Novák, IČO 123"},
        {"", "JUDr. Novák", "", ", exportoval: JUDr. Novák"},
        {"", "", "123", ""}, // an ICO alone belongs to no executor
        {"2025-03-07", "", "", "Export zo dňa 07.03.2025 "},
        {"2025-03-07T1", "", "", "Export zo dňa 07.03.2025 1"},
    };
    // The failure message names the time and exporter, so a failing row can be found among the
    // cases.
    for (const auto& p : pripady)
        EXPECT_EQ(RiadokExportu(QString::fromUtf8(p.Vytvorene), QString::fromUtf8(p.Nazov), QString::fromUtf8(p.Ico)),
                  QString::fromUtf8(p.Riadok))
            << p.Vytvorene << " " << p.Nazov;
}

TEST(PopisZalozky, PocetLenPriRiadkoch)
{
    // A positive count is added in parentheses after the caption.
    EXPECT_EQ(PopisZalozky(QStringLiteral("Dokumenty"), 12), QStringLiteral("Dokumenty (12)"));
    // A zero count leaves the caption bare, with no "(0)".
    EXPECT_EQ(PopisZalozky(QStringLiteral("Dokumenty"), 0), QStringLiteral("Dokumenty"));
}

// Loads a transfer from memory under a fixed path. ZobrazenySpis expects that path as the first
// status-bar panel.
class HlavickaOkna : public ::testing::Test {
protected:
    void nacitaj(const QByteArray& iXml)
    {
        // QBuffer needs a non-const array, so the argument is copied. The buffer must be open
        // before Nacitaj reads it.
        QByteArray x = iXml;
        QBuffer b(&x);
        b.open(QIODevice::ReadOnly);
        data.Nacitaj(b, QStringLiteral("/cesta/okno.xml"));
    }
    TViewerData data;
};

TEST_F(HlavickaOkna, ZobrazenySpis)
{
    nacitaj(okno_prenos::xml());
    // The second argument picks the case shown. Here it is 100; 101 is the second case of the same
    // transfer, and 0 is the "nothing open" state tested below.
    const THlavickaSpisu h = HlavickaSpisu(data, 100);
    EXPECT_EQ(h.Spis, QStringLiteral("EX 1/2024"));
    EXPECT_EQ(h.Opravneny, QStringLiteral("Oprávnený: Banka a.s."));
    EXPECT_EQ(h.Povinny, QStringLiteral("Povinný: Peter Čierny"));
    // One label joins the state's name with the end of the case and its date.
    EXPECT_EQ(h.Stav, QStringLiteral("Stav: Vymáhanie, spis je ukončený 31.01.2025"));
    EXPECT_EQ(h.Export, QStringLiteral("Export zo dňa 07.03.2025 14:05, exportoval: JUDr. Ján Novák, IČO 12345678"));
    // The three panels hold the loaded path, the schema version, and a read-only note that the
    // next test shows is replaced by a warning count.
    EXPECT_EQ(h.Panely[0], QStringLiteral("/cesta/okno.xml"));
    EXPECT_EQ(h.Panely[1], QStringLiteral("Verzia schémy 1.0"));
    EXPECT_EQ(h.Panely[2], QStringLiteral("Len na čítanie - zmeny nie sú možné"));

    // A case without a debtor, state or end: the labels keep their prefixes.
    const THlavickaSpisu druhy = HlavickaSpisu(data, 101);
    EXPECT_EQ(druhy.Povinny, QStringLiteral("Povinný: "));
    EXPECT_EQ(druhy.Stav, QStringLiteral("Stav: "));
}

TEST_F(HlavickaOkna, ZiadnySpisAUpozornenia)
{
    QByteArray x = okno_prenos::xml(nullptr);
    // An unknown element inside Spisy is skipped with exactly one load warning.
    x.replace("</Spisy>", "<Neznamy/></Spisy>");
    nacitaj(x);
    ASSERT_EQ(data.Upozornenia().size(), 1);
    // With case 0, only Spis and Opravneny carry text, as a hint to open a file. Every other label
    // and panel is empty, even though the store holds a warning.
    const THlavickaSpisu prazdna = HlavickaSpisu(data, 0);
    EXPECT_EQ(prazdna.Spis, QStringLiteral("Spis nie je otvorený"));
    EXPECT_EQ(prazdna.Opravneny,
              QStringLiteral("Súbor prenosu spisu (XML) otvoríte tlačidlom Otvoriť alebo klávesmi Ctrl+O."));
    for (const QString& t :
         {prazdna.Povinny, prazdna.Stav, prazdna.Export, prazdna.Panely[0], prazdna.Panely[1], prazdna.Panely[2]})
        EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    const THlavickaSpisu h = HlavickaSpisu(data, 100);
    EXPECT_EQ(h.Panely[2], QStringLiteral("Upozornenia pri načítaní: 1"));
    // This transfer gives an export line without a date part, so it starts at the comma.
    EXPECT_EQ(h.Export, QStringLiteral(", exportoval: JUDr. Ján Novák, IČO 12345678"));
}

TEST_F(HlavickaOkna, StromTabuliek)
{
    nacitaj(okno_prenos::xml());
    // The first four nodes are the groups, with Znacka and Rodic both -1. Each table node's Znacka
    // is its table index and its Rodic is an index into uzly.
    const std::vector<TUzolStromu> uzly = UzlyStromuTabuliek(data);
    ASSERT_GE(uzly.size(), 4u);
    const char* const skupiny[] = {"Číselníky", "Subjekty (adresár)", "Spoločné záznamy", "Spisy"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(uzly[std::size_t(i)].Text, QString::fromUtf8(skupiny[i]));
        EXPECT_EQ(uzly[std::size_t(i)].Znacka, -1);
        EXPECT_EQ(uzly[std::size_t(i)].Rodic, -1);
    }
    // Returns the node of a table index, or null when that table has no node.
    auto uzol = [&](int iTab) -> const TUzolStromu* {
        for (const TUzolStromu& u : uzly)
            if (u.Znacka == iTab) return &u;
        return nullptr;
    };
    const int spisy = TViewerData::IndexTabulky(QStringLiteral("SPISY"));
    const int dokumenty = TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY"));
    const int stavy = TViewerData::IndexTabulky(QStringLiteral("STAVY_EK"));
    ASSERT_TRUE(uzol(spisy) && uzol(dokumenty) && uzol(stavy));
    // A table node's caption is the table's description plus its record count. This transfer has
    // two cases.
    EXPECT_EQ(uzol(spisy)->Text, PopisTabulky(spisy) + QStringLiteral(" (2)"));
    // Rodic 3 is the fourth group node, "Spisy". The code-list table hangs under node 0.
    EXPECT_EQ(uzol(spisy)->Rodic, 3);
    EXPECT_EQ(uzol(stavy)->Rodic, 0);
    // A child table hangs under its parent's node.
    EXPECT_EQ(uzly[std::size_t(uzol(dokumenty)->Rodic)].Znacka, spisy);
    EXPECT_EQ(uzol(dokumenty)->Text, PopisTabulky(dokumenty) + QStringLiteral(" (4)"));
    // Tables without records have no node; no acts, no overview.
    EXPECT_EQ(uzol(TViewerData::IndexTabulky(QStringLiteral("SMS"))), nullptr);
    EXPECT_EQ(uzol(TabulkaUkonov), nullptr);
}

TEST_F(HlavickaOkna, PrehladUkonovPodSpismi)
{
    // The act is spliced into case 100 just before case 101 opens, giving the transfer exactly one
    // act.
    QByteArray x = okno_prenos::xml();
    x.replace("</Spis><Spis id=\"101\">",
              "<Ukony><Ukon id=\"7\"><Typ>D</Typ><Predmet>Výzva</Predmet></Ukon></Ukony></Spis><Spis id=\"101\">");
    nacitaj(x);
    const std::vector<TUzolStromu> uzly = UzlyStromuTabuliek(data);
    ASSERT_FALSE(uzly.empty());
    // The acts overview node is last, after every table node, and it also counts its records.
    EXPECT_EQ(uzly.back().Text, QStringLiteral("Prehľad úkonov (1)"));
    EXPECT_EQ(uzly.back().Znacka, TabulkaUkonov);
    // The overview hangs directly under the "Spisy" group node, not under a case table.
    EXPECT_EQ(uzly.back().Rodic, 3);
}

} // namespace
