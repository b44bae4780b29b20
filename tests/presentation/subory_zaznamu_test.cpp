// The files a record offers: own files first, then direct children's, text and empty files left out,
// entry texts and base names.
#include "presentation/subory_zaznamu.h"

#include "pomocky/straz_lokality.h"
#include "presentation/popisy.h"
#include "tests/ui/maly_prenos.h"

#include <QFile>
#include <QFileInfo>

using namespace maly_prenos;

namespace {

// One offered entry reduced to comparable parts. The defaulted == compares the file pointer by
// address, so a match means the very file object held by data, not an equal copy.
struct Ponuka {
    QString popis;
    QString zaklad;
    const TViewerSubor* subor;
    bool operator==(const Ponuka&) const = default;
};

// Googletest finds this PrintTo overload by argument lookup and uses it when a comparison fails,
// so a failure shows the description, base name and pointer instead of raw bytes.
void PrintTo(const Ponuka& p, std::ostream* os)
{
    *os << "{" << p.popis.toStdString() << " | " << p.zaklad.toStdString() << " | " << p.subor << "}";
}

// Copies the entries in the order the range yields them, so comparing the vectors also checks the
// order of the offers.
std::vector<Ponuka> ponuky(const TSuboryZaznamu& s)
{
    std::vector<Ponuka> r;
    for (const TViewerSuborZaznamu& z : s) r.push_back({z.Popis, z.Zaklad, z.Subor});
    return r;
}

// ZmazDocasneSubory runs after every test of this fixture.
class Subory : public MalyPrenos {
protected:
    void TearDown() override { ZmazDocasneSubory(); }

    // Reads the cell of column iStlpec in the row whose id is iJedin, takes it as an int and
    // resolves it through data.Subor. The expected entries therefore point at the same objects the
    // function returns.
    const TViewerSubor* subor(const char* iTab, qint64 iJedin, const char* iStlpec)
    {
        return data.Subor(data.Hodnota(tab(iTab), iJedin, QLatin1String(iStlpec)).toInt());
    }
    // Expected texts are built from the column captions that PopisStlpca gives, rather than
    // repeating them as literals.
    QString popis(const char* iTab, const char* iStlpec) { return PopisStlpca(tab(iTab), QLatin1String(iStlpec)); }
};

} // namespace

// Record 200's own DOKUMENT comes first with no table prefix. Then come its signed children 210
// and 211 in id order, each prefixed by the child table's description and " - ". Entry 211 shows
// only its size. All three share the base name "Upovedomenie".
TEST_F(Subory, VlastnySuborPotomDetiVPoradi)
{
    const QString podpisane = PopisTabulky(tab("DOKUMENTY_SIGNED")) + QStringLiteral(" - ");
    const std::vector<Ponuka> ocakavane{
        {popis("DOKUMENTY", "DOKUMENT") + QStringLiteral(": a&b.pdf (2,0 kB)"), QStringLiteral("Upovedomenie"),
         subor("DOKUMENTY", 200, "DOKUMENT")},
        {podpisane + popis("DOKUMENTY_SIGNED", "CONTENT") + QStringLiteral(": podpis.p7s (100 B)"),
         QStringLiteral("Upovedomenie"), subor("DOKUMENTY_SIGNED", 210, "CONTENT")},
        {podpisane + popis("DOKUMENTY_SIGNED", "CONTENT") + QStringLiteral(" (50 B)"), QStringLiteral("Upovedomenie"),
         subor("DOKUMENTY_SIGNED", 211, "CONTENT")},
    };
    // Fails here if the fixture lookup found no file, rather than letting null pointers take part
    // in the comparison below.
    ASSERT_NE(ocakavane[0].subor, nullptr);
    EXPECT_EQ(ponuky(SuboryZaznamu(data, tab("DOKUMENTY"), 200)), ocakavane);
}

TEST_F(Subory, LenPriamiPotomkoviaBezTextovAPrazdnych)
{
    // The case's documents: 201 holds a text file, 202 an empty one; the signed grandchildren are not
    // visited. 203 has no description, so it is named by its table and id.
    const QString dokumenty = PopisTabulky(tab("DOKUMENTY")) + QStringLiteral(" - ");
    const std::vector<Ponuka> ocakavane{
        {dokumenty + popis("DOKUMENTY", "DOKUMENT") + QStringLiteral(": a&b.pdf (2,0 kB)"), QStringLiteral("EX 1/2024"),
         subor("DOKUMENTY", 200, "DOKUMENT")},
        {dokumenty + popis("DOKUMENTY", "DOKUMENT") + QStringLiteral(" (700 B)"), QStringLiteral("EX 1/2024"),
         subor("DOKUMENTY", 203, "DOKUMENT")},
    };
    // From case 100 only its direct DOKUMENTY children 200 and 203 are offered, each prefixed by
    // the DOKUMENTY description. Both take the case's "EX 1/2024" as base name.
    EXPECT_EQ(ponuky(SuboryZaznamu(data, tab("SPISY"), 100)), ocakavane);

    // Asked for 203 itself, the entry has no table prefix, and the base name is the table
    // description, a space and the id.
    EXPECT_EQ(ponuky(SuboryZaznamu(data, tab("DOKUMENTY"), 203)),
              (std::vector<Ponuka>{{popis("DOKUMENTY", "DOKUMENT") + QStringLiteral(" (700 B)"),
                                    PopisTabulky(tab("DOKUMENTY")) + QStringLiteral(" 203"),
                                    subor("DOKUMENTY", 203, "DOKUMENT")}}));
    // 201, 202 and 999 are each expected to offer nothing; the id is streamed so a failure names
    // the case.
    for (qint64 jedin : {201, 202, 999}) EXPECT_TRUE(SuboryZaznamu(data, tab("DOKUMENTY"), jedin).empty()) << jedin;
    // A negative table index offers nothing, and neither does TabulkaUkonov.
    EXPECT_TRUE(SuboryZaznamu(data, -1, 200).empty());
    EXPECT_TRUE(SuboryZaznamu(data, TabulkaUkonov, 7).empty());
}

// Every record of the generator's full transfer that has files offers only non-empty, non-text files,
// each entry naming its column and size, and never an empty base name.
TEST(SuboryPlnehoPrenosu, KazdyZaznam)
{
    // KALDEN_GENERATOR is pasted as a string literal next to the message, so it must expand to
    // one.
    ASSERT_NE(plnyPrenos(), nullptr) << "kalden-gen did not write the full transfer: " KALDEN_GENERATOR;
    const TViewerData& data = *plnyPrenos();
    // Kept alive across the loop, so the entries and the TextVelkosti texts they are checked
    // against are formatted under the same locale.
    TStrazLokality lokalita(TStrazLokality::Slovenska());
    int ponuk = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        // Only tables whose PrenosTabulky entry has MaSubory set are asked for files.
        if (!PrenosTabulky[t].MaSubory) continue;
        const TMemTable& tabulka = data.Tabulka(t);
        for (int r = 0; r < tabulka.PhysicalCount(); ++r) {
            // Every physical row is visited, and field 0 is read as that row's id.
            for (const TViewerSuborZaznamu& z : SuboryZaznamu(data, t, tabulka.Field(0).AsLargeIntAt(r))) {
                ++ponuk;
                ASSERT_NE(z.Subor, nullptr);
                EXPECT_FALSE(z.Subor->Data().isEmpty());
                EXPECT_FALSE(z.Subor->JeText());
                // The description must end in " (", the size text of the file's data, and ")". The
                // text is streamed on failure.
                EXPECT_TRUE(z.Popis.endsWith(QStringLiteral(" (") + TextVelkosti(z.Subor->Data().size()) + u')'))
                    << z.Popis.toStdString();
                EXPECT_FALSE(z.Zaklad.isEmpty());
                EXPECT_FALSE(z.Zaklad.startsWith(u'#'));
            }
        }
    }
    // More than 10 offers over the whole transfer keeps the loop from passing with nothing
    // checked.
    EXPECT_GT(ponuk, 10);
}
