// The compiled-in transfer model: the catalogue's invariants, the lookups, versions and the listing.
#include "transfer/chyby.h"
#include "transfer/model_vypis.h"
#include "transfer/prenos_model.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The schema version every lookup here is asked in; the namespace checked below ends in the same
// "1.0".
const QString V10 = QStringLiteral("1.0");

// Index of the table with this database name by a linear scan, or -1, for tests that should not
// hard-code an index.
int tabulka(const char* iNazov)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (std::strcmp(PrenosTabulky[t].Tabulka, iNazov) == 0) return t;
    return -1;
}

// One past the table's last column: table t owns PrenosStlpce[PrvyStlpec, koniec(t)).
int koniec(int t)
{
    return PrenosTabulky[t].PrvyStlpec + PrenosTabulky[t].PocetStlpcov;
}

// The expected element name of a database column: underscores are dropped, each part's first
// character is upper-cased and the rest lower-cased, e.g. "SPIS_VLASTNY" → "SpisVlastny"; digits
// pass unchanged, so "REGISTER_10" → "Register10".
std::string camelCase(std::string_view iStlpec)
{
    std::string out;
    bool zaciatok = true;
    for (char c : iStlpec) {
        if (c == '_') {
            zaciatok = true;
            continue;
        }
        out += zaciatok ? char(std::toupper(c)) : char(std::tolower(c));
        zaciatok = false;
    }
    return out;
}

// The lookups as the model defines them, by plain forward scans.
int pomalyStlpecElementu(int iTab, std::string_view e)
{
    // Returns the first column in the table's range whose element equals e.
    for (int s = PrenosTabulky[iTab].PrvyStlpec; s < koniec(iTab); ++s)
        if (e == PrenosStlpce[s].Element) return s;
    return -1;
}
int pomalyStlpec(int iTab, std::string_view n)
{
    for (int s = PrenosTabulky[iTab].PrvyStlpec; s < koniec(iTab); ++s)
        if (n == PrenosStlpce[s].Stlpec) return s;
    return -1;
}
// Children always come after their parent, so only later tables are scanned, and only direct
// children match.
int pomalaPodtabulka(int iTab, std::string_view e)
{
    for (int t = iTab + 1; t < PocetPrenosTabuliek; ++t)
        if (PrenosTabulky[t].Nadradena == iTab && e == PrenosTabulky[t].Element) return t;
    return -1;
}
// Only top-level tables (Nadradena == -1) of the group can match.
int pomalaSkupina(TPrenosSkupina g, std::string_view e)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (PrenosTabulky[t].Nadradena == -1 && PrenosTabulky[t].Skupina == g && e == PrenosTabulky[t].Element)
            return t;
    return -1;
}

} // namespace

// ---- the catalogue ------------------------------------------------------------------------------

TEST(PrenosKatalog, RozsahyStlpcovNadvazujuAPokryvajuVsetkyStlpce)
{
    // Column ranges must follow each other in table order with no gap and no empty table, and
    // together they must cover every column. The fixed numbers pin the catalogue: table 220 ends
    // at column 2549 and table 102 starts at column 1084.
    int dalsi = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        EXPECT_EQ(PrenosTabulky[t].PrvyStlpec, dalsi) << PrenosTabulky[t].Tabulka;
        EXPECT_GT(PrenosTabulky[t].PocetStlpcov, 0) << PrenosTabulky[t].Tabulka;
        dalsi = koniec(t);
    }
    EXPECT_EQ(dalsi, PocetPrenosStlpcov);
    EXPECT_EQ(koniec(220) - 1, 2549);
    EXPECT_EQ(PrenosTabulky[102].PrvyStlpec, 1084);
}

TEST(PrenosKatalog, MenovaneTabulkySuNaSvojichIndexoch)
{
    struct {
        int Index;
        const char* Tabulka;
        const char* Element;
    } const pripady[] = {{0, "UZIVATELIA", "Uzivatel"},
                         {27, "ADRESAR", "Subjekt"},
                         {102, "SPISY", "Spis"},
                         {116, "DOKUMENTY", "Dokument"},
                         {220, "VYKAZ_EXEKUTORA_POLOZKY", "VykazExekutoraPolozky"}};
    for (const auto& p : pripady) {
        EXPECT_STREQ(PrenosTabulky[p.Index].Tabulka, p.Tabulka);
        EXPECT_STREQ(PrenosTabulky[p.Index].Element, p.Element);
    }
    const int dok = IndexStlpca(116, "DOKUMENT");
    ASSERT_GE(dok, 0);
    EXPECT_EQ(PrenosStlpce[dok].Typ, ptBinarny);
    EXPECT_TRUE(PrenosStlpce[dok].Zbalene);
    EXPECT_STREQ(PrenosTabulky[116].StlpecZbalenia, "DOKUMENT_PACKED");
    EXPECT_TRUE(PrenosTabulky[116].MaSubory);
}

// The four groups take consecutive index ranges: 0–26, 27–59, 60–101 and 102–220. Hlavnych counts
// top-level tables, so Adresar and Spisy each have one root (Subjekt at 27 and Spis at 102), and
// every other table in those ranges hangs under it.
TEST(PrenosKatalog, SkupinyZaberajuSvojeRozsahyIndexov)
{
    struct {
        TPrenosSkupina Skupina;
        int Od, Do, Hlavnych;
    } const skupiny[] = {
        {psCiselniky, 0, 26, 26}, {psAdresar, 27, 59, 1}, {psSpolocneZaznamy, 60, 101, 29}, {psSpisy, 102, 220, 1}};
    for (const auto& g : skupiny) {
        int hlavnych = 0;
        for (int t = g.Od; t <= g.Do; ++t) {
            EXPECT_EQ(PrenosTabulky[t].Skupina, g.Skupina) << t;
            hlavnych += PrenosTabulky[t].Nadradena == -1;
        }
        EXPECT_EQ(hlavnych, g.Hlavnych) << NazovSkupiny(g.Skupina);
    }
    EXPECT_STREQ(PrenosTabulky[27].Element, "Subjekt");
    EXPECT_EQ(PrenosTabulky[27].Nadradena, -1);
    EXPECT_EQ(PrenosTabulky[102].Nadradena, -1);
}

TEST(PrenosKatalog, DetiNasledujuRodicaVTejIstejSkupine)
{
    // Every child names its link column and sits after its parent in the same group, so one
    // forward pass always meets parents first. The link column is not in the child's own column
    // range: IndexStlpca must not find it.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& tab = PrenosTabulky[t];
        const bool maRodica = tab.Nadradena != -1;
        EXPECT_EQ(maRodica, std::strlen(tab.StlpecNadradenej) > 0) << tab.Tabulka;
        if (!maRodica) continue;
        EXPECT_GE(tab.Nadradena, 0);
        EXPECT_LT(tab.Nadradena, t) << tab.Tabulka;
        EXPECT_EQ(PrenosTabulky[tab.Nadradena].Skupina, tab.Skupina) << tab.Tabulka;
        EXPECT_EQ(IndexStlpca(t, tab.StlpecNadradenej), -1) << tab.Tabulka << " links through its own column";
    }
}

TEST(PrenosKatalog, StlpceDodrziavajuPravidlaMienATypov)
{
    // Per table: each element is the camelCase of its column and unique; only ptId columns carry a
    // link target, below the table count; only ptText carries a length of 1 to 1000; only
    // ptDesatinne carries a scale.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        std::set<std::string> elementy;
        for (int s = PrenosTabulky[t].PrvyStlpec; s < koniec(t); ++s) {
            const TPrenosStlpec& st = PrenosStlpce[s];
            EXPECT_EQ(st.Element, camelCase(st.Stlpec)) << st.Stlpec;
            EXPECT_TRUE(elementy.insert(st.Element).second) << PrenosTabulky[t].Tabulka << "." << st.Stlpec;
            if (st.Odkaz != -1) {
                EXPECT_EQ(st.Typ, ptId) << st.Stlpec;
                EXPECT_LT(st.Odkaz, PocetPrenosTabuliek);
            }
            if (st.Dlzka != 0) {
                EXPECT_EQ(st.Typ, ptText) << st.Stlpec;
                EXPECT_TRUE(st.Dlzka > 0 && st.Dlzka <= 1000) << st.Stlpec;
            }
            if (st.Skala != 0) {
                EXPECT_EQ(st.Typ, ptDesatinne) << st.Stlpec;
            }
        }
        // Child tables' elements go into the same set, so under one parent no column element and
        // child element share a name, and an element name picks out one of them.
        for (int k = t + 1; k < PocetPrenosTabuliek; ++k) {
            if (PrenosTabulky[k].Nadradena == t) {
                EXPECT_TRUE(elementy.insert(PrenosTabulky[k].Element).second)
                    << PrenosTabulky[k].Element << " repeats under " << PrenosTabulky[t].Tabulka;
            }
        }
    }
    EXPECT_STREQ(PrenosStlpce[IndexStlpca(102, "REGISTER_10")].Element, "Register10");
    EXPECT_EQ(camelCase("SPIS_VLASTNY"), "SpisVlastny");
}

TEST(PrenosKatalog, PrvkyNajvyssejUrovneSuVSkupineJedinecne)
{
    // Keyed by (group, element): the same element may appear at the top of two groups but never
    // twice within one.
    std::set<std::pair<int, std::string>> videne;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        if (PrenosTabulky[t].Nadradena == -1) {
            EXPECT_TRUE(videne.insert({PrenosTabulky[t].Skupina, PrenosTabulky[t].Element}).second)
                << PrenosTabulky[t].Element;
        }
    }
}

TEST(PrenosKatalog, PriznakSuborovOznaciTabulkySBinarnymiStlpcamiPodNimi)
{
    // Recomputes the file flag bottom-up. Going from the last table to the first finishes each
    // child before its parent, so a binary column anywhere below reaches every ancestor, e.g. a
    // grandchild marks its parent, which then marks the root.
    std::vector<bool> subory(PocetPrenosTabuliek, false);
    for (int t = PocetPrenosTabuliek - 1; t >= 0; --t) { // children come after parents
        for (int s = PrenosTabulky[t].PrvyStlpec; s < koniec(t); ++s)
            if (PrenosStlpce[s].Typ == ptBinarny) subory[t] = true;
        if (subory[t] && PrenosTabulky[t].Nadradena >= 0) subory[PrenosTabulky[t].Nadradena] = true;
    }
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        EXPECT_EQ(PrenosTabulky[t].MaSubory, subory[t]) << PrenosTabulky[t].Tabulka;
}

TEST(PrenosKatalog, VerzieAPremenovania)
{
    // The first version entry and its namespace; the first rename entry has every field empty.
    EXPECT_STREQ(PrenosVerzie[0].Verzia, "1.0");
    EXPECT_STREQ(PrenosVerzie[0].MennyPriestor, "urn:velmora:kalden:prenos-spisu:1.0");
    const TPrenosPremenovanie& p = PrenosPremenovania[0];
    EXPECT_STREQ(p.DoVerzie, "");
    EXPECT_STREQ(p.Kontext, "");
    EXPECT_STREQ(p.Povodny, "");
    EXPECT_STREQ(p.Novy, "");
    const QStringList skupiny = {"Ciselniky", "Adresar", "SpolocneZaznamy", "Spisy"};
    // PrenosSkupiny lists the four group names in this order.
    for (int g = 0; g < 4; ++g) EXPECT_EQ(QString::fromLatin1(PrenosSkupiny[g]), skupiny[g]);
}

// ---- lookups ------------------------------------------------------------------------------------

TEST(PrenosModel, HladaniaSaZhodujuSPrechodomModelu)
{
    // Every name the model knows, plus near misses, asked of every table.
    std::set<std::string> mena = {"", "JEDIN", "Jedin", "cislotext", "CISLO_TEXT ", "Spis", "Ciselniky"};
    // Every column's database and element name and every table's element go in, so each table is
    // asked both its own names and those of other tables.
    for (int s = 0; s < PocetPrenosStlpcov; ++s) {
        mena.insert(PrenosStlpce[s].Stlpec);
        mena.insert(PrenosStlpce[s].Element);
    }
    for (int t = 0; t < PocetPrenosTabuliek; ++t) mena.insert(PrenosTabulky[t].Element);
    // ASSERT stops at the first mismatch rather than reporting it once per table and name.
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        for (const std::string& m : mena) {
            ASSERT_EQ(IndexStlpcaElementu(V10, t, m), pomalyStlpecElementu(t, m)) << t << " " << m;
            ASSERT_EQ(IndexStlpca(t, m), pomalyStlpec(t, m)) << t << " " << m;
            ASSERT_EQ(IndexPodtabulky(V10, t, m), pomalaPodtabulka(t, m)) << t << " " << m;
        }
    for (TPrenosSkupina g : {psCiselniky, psAdresar, psSpolocneZaznamy, psSpisy})
        for (const std::string& m : mena) ASSERT_EQ(IndexTabulkySkupiny(V10, g, m), pomalaSkupina(g, m)) << m;
}

TEST(PrenosModel, HladaniaPodlaPrvku)
{
    // Element lookups are case-sensitive and match only element names, never database names or
    // child tables.
    const int cisloText = IndexStlpcaElementu(V10, 102, "CisloText");
    ASSERT_GE(cisloText, 0);
    EXPECT_STREQ(PrenosStlpce[cisloText].Stlpec, "CISLO_TEXT");
    EXPECT_EQ(IndexStlpcaElementu(V10, 102, "cislotext"), -1);
    EXPECT_EQ(IndexStlpcaElementu(V10, 102, "CISLO_TEXT"), -1); // the database name is not an element
    EXPECT_EQ(IndexStlpcaElementu(V10, 102, "Dokument"), -1);   // a child table is not a column

    // Group lookup reaches only top-level tables of that group.
    EXPECT_EQ(IndexTabulkySkupiny(V10, psSpisy, "Spis"), 102);
    EXPECT_EQ(IndexTabulkySkupiny(V10, psCiselniky, "Spis"), -1);
    EXPECT_EQ(IndexTabulkySkupiny(V10, psAdresar, "Subjekt"), 27);
    EXPECT_EQ(IndexTabulkySkupiny(V10, psSpisy, "Dokument"), -1); // child tables are not top-level

    // Only direct children are found: table 106 is found under table 105, but not under its
    // grandparent 102.
    EXPECT_EQ(IndexPodtabulky(V10, 102, "Dokument"), tabulka("DOKUMENTY"));
    EXPECT_EQ(IndexPodtabulky(V10, 102, "ArdacoMessagesDorucenky"), -1); // a grandchild
    EXPECT_EQ(IndexPodtabulky(V10, 105, "ArdacoMessagesDorucenky"), 106);
    EXPECT_EQ(IndexPodtabulky(V10, 102, "CisloText"), -1);
}

// Other version texts, even the empty one, reach the same tables and columns as "1.0".
// NazovElementu returns the element unchanged, even under an unknown context.
TEST(PrenosModel, IneZnameVerzieSaPrekladajuNaTieIsteMena)
{
    // No rename applies, so every version reaches the same tables and columns.
    for (const QString& v : {QStringLiteral("0.9"), QStringLiteral("1"), QString()}) {
        EXPECT_EQ(IndexStlpcaElementu(v, 102, "CisloText"), IndexStlpcaElementu(V10, 102, "CisloText"));
        EXPECT_EQ(IndexPodtabulky(v, 102, "Dokument"), 116);
        EXPECT_EQ(IndexTabulkySkupiny(v, psSpisy, "Spis"), 102);
        EXPECT_EQ(NazovElementu(v, QStringLiteral("Spis"), QStringLiteral("Dokument")), QStringLiteral("Dokument"));
        EXPECT_EQ(NazovElementu(v, QString(), QString()), QString());
    }
    EXPECT_EQ(NazovElementu(V10, QStringLiteral("x"), QStringLiteral("Čokoľvek")), QStringLiteral("Čokoľvek"));
}

TEST(PrenosModel, StlpecOdkazuNaRodica)
{
    // Gives a child's link column and an empty string for a top-level table. An index outside the
    // catalogue, here 221 or -1 for IndexStlpca, throws ERangeError.
    EXPECT_EQ(StlpecNadradenej(116), QStringLiteral("SPIS"));
    EXPECT_EQ(StlpecNadradenej(29), QStringLiteral("KONTAKT"));
    EXPECT_EQ(StlpecNadradenej(102), QString());
    EXPECT_THROW(StlpecNadradenej(221), ERangeError);
    EXPECT_THROW(IndexStlpca(-1, "X"), ERangeError);
}

TEST(PrenosModel, OdkazyPoli)
{
    // OdkazStlpca resolves a child's link column to the parent table even though that column is
    // not among the child's own columns. A ptId column without a target, a non-identifier, an
    // unknown column, and the table indexes -1 and -3 all give -1 without throwing.
    const int ukony = tabulka("UKONY");
    struct {
        int Tab;
        const char* Pole;
        int Odkaz;
    } const pripady[] = {
        {116, "SPIS", 102}, // link to the parent
        {116, "JEDIN", -1},
        {116, "URAD", 27},  // ptId with a target
        {116, "DATUM", -1}, // not an identifier
        {116, "NEEXISTUJE", -1},
        {14, "DPH_NASTAVENIA", -1}, // ptId without a target
        {9, "STAT", tabulka("STATY")},
        {29, "KONTAKT", 27}, // a link column named unlike its parent
        {ukony, "ZAEVIDOVAL", 0},
        {TabulkaUkonov, "ADRESAR_JEDIN", 27},
        {TabulkaUkonov, "SPIS_JEDIN", 102},
        {TabulkaUkonov, "SPIS_VLASTNY", 102},
        {TabulkaUkonov, "JEDIN", -1},
        {TabulkaUkonov, "ADRESAR", -1},
        {-1, "SPIS", -1},
        {-3, "ADRESAR_JEDIN", -1},
    };
    for (const auto& p : pripady) EXPECT_EQ(OdkazStlpca(p.Tab, p.Pole), p.Odkaz) << p.Tab << " " << p.Pole;
}

TEST(PrenosModel, MenaTypovASkupin)
{
    EXPECT_STREQ(NazovTypu(ptId), "ptId");
    EXPECT_STREQ(NazovTypu(ptDatumCas), "ptDatumCas");
    EXPECT_STREQ(NazovTypu(ptBinarny), "ptBinarny");
    EXPECT_STREQ(NazovSkupiny(psCiselniky), "psCiselniky");
    EXPECT_STREQ(NazovSkupiny(psSpolocneZaznamy), "psSpolocneZaznamy");
    EXPECT_STREQ(NazovSkupiny(psSpisy), "psSpisy");
}

// ---- versions -----------------------------------------------------------------------------------

TEST(PrenosVerzie, Porovnanie)
{
    // Compares the versions' dot-separated parts as numbers, with missing parts counting as 0:
    // "1.10" is above "1.9" and "1.0.0" equals "1". A part that does not convert counts as 0, so
    // "a.1" equals "0.1", while "-1" parses as a negative number and sorts below "0".
    struct {
        const char* A;
        const char* B;
        int Vysledok;
    } const pripady[] = {
        {"1", "1.0", 0},   {"1.0.0", "1", 0},  {"1.10", "1.9", 1}, {"1.9", "1.10", -1},
        {"2", "1.99", 1},  {"0.9", "1.0", -1}, {"", "0", 0},       {"a.1", "0.1", 0},
        {"1.x", "1.0", 0}, {"1.0.1", "1", 1},  {"", "1.0", -1},    {"-1", "0", -1},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PorovnajVerzie(QString::fromLatin1(p.A), QString::fromLatin1(p.B)), p.Vysledok) << p.A << " " << p.B;
}

TEST(PrenosVerzie, PrijmeLenZnamuVerziu)
{
    const QString ns = QStringLiteral("urn:velmora:kalden:prenos-spisu:1.0");
    const QString inyNs = QStringLiteral("Súbor nie je XML prenosu spisu (iný menný priestor).");
    struct {
        QString Ns, Verzia, Sprava;
    } const pripady[] = {
        {ns, "2.1",
         "Súbor bol vytvorený novšou verziou programu (verzia schémy 2.1, program pozná najviac 1.0). "
         "Treba si nainštalovať novšiu verziu programu."},
        {"urn:velmora:kalden:prenos-spisu:2.0", "2.0",
         "Súbor bol vytvorený novšou verziou programu (verzia schémy 2.0, program pozná najviac 1.0). "
         "Treba si nainštalovať novšiu verziu programu."},
        {ns, "0.9", "Nepodporovaná verzia súboru: 0.9 (menný priestor urn:velmora:kalden:prenos-spisu:1.0)."},
        {ns, "1", "Nepodporovaná verzia súboru: 1 (menný priestor urn:velmora:kalden:prenos-spisu:1.0)."},
        {ns, "", "Nepodporovaná verzia súboru:  (menný priestor urn:velmora:kalden:prenos-spisu:1.0)."},
        {"urn:velmora:kalden:prenos-spisu:0.9", "1.0",
         "Nepodporovaná verzia súboru: 1.0 (menný priestor urn:velmora:kalden:prenos-spisu:0.9)."},
        {"urn:iny:1.0", "1.0", inyNs},
        {"urn:iny:1.0", "2.1", inyNs},
        {"", "1.0", inyNs},
        {"URN:velmora:kalden:prenos-spisu:1.0", "1.0", inyNs},
    };
    // Only the exact namespace paired with exactly "1.0" is accepted, and it comes back as the
    // result. "1" is refused even though PorovnajVerzie finds it equal to "1.0", so acceptance
    // goes by text.
    EXPECT_EQ(OverVerziu(ns, V10), V10);
    // A foreign or differently cased namespace gets the "other namespace" message whatever its
    // version. A version above 1.0 gets the "newer program" message. Any other version, or a
    // namespace with a lower version, is unsupported.
    for (const auto& p : pripady) {
        try {
            OverVerziu(p.Ns, p.Verzia);
            ADD_FAILURE() << "accepted " << p.Ns.toStdString() << " " << p.Verzia.toStdString();
        } catch (const EPrenosCitac& e) {
            EXPECT_EQ(e.Message(), p.Sprava);
        }
    }
}

// ---- the listing --------------------------------------------------------------------------------

TEST(ModelVypis, VypiseKazduTabulkuAZaNouJejStlpce)
{
    // The listing gives one tab-separated "T" line per table, followed by one "C" line per column,
    // and ends with a newline. In the fixed samples a table line carries its parent index and link
    // column, first column, column count, packing column and file flag, and a column line carries
    // its type, scale, length and link target.
    QString text;
    QTextStream out(&text);
    VypisModel(out);
    out.flush();
    ASSERT_TRUE(text.endsWith('\n'));
    // chopped(1) drops the final newline so that split adds no empty last line.
    const QStringList riadky = text.chopped(1).split('\n');
    ASSERT_EQ(riadky.size(), PocetPrenosTabuliek + PocetPrenosStlpcov);
    EXPECT_EQ(riadky[0], "T\t0\tUZIVATELIA\tUzivatel\tpsCiselniky\t-1\t\t0\t5\t\t0");
    EXPECT_EQ(riadky[1], "C\t0\tUZIVATEL\tUzivatel\tptText\t0\t50\t-1\t0\t1");
    EXPECT_TRUE(riadky.contains("T\t116\tDOKUMENTY\tDokument\tpsSpisy\t102\tSPIS\t1412\t11\tDOKUMENT_PACKED\t1"));
    const int dok = IndexStlpca(116, "DOKUMENT");
    EXPECT_TRUE(riadky.contains(QStringLiteral("C\t%1\tDOKUMENT\tDokument\tptBinarny\t0\t0\t-1\t1\t0").arg(dok)));
    const int urad = IndexStlpca(116, "URAD");
    EXPECT_TRUE(riadky.contains(QStringLiteral("C\t%1\tURAD\tUrad\tptId\t0\t0\t27\t0\t0").arg(urad)));
    const int suma = IndexStlpca(8, "SUMA");
    EXPECT_TRUE(riadky.contains(QStringLiteral("C\t%1\tSUMA\tSuma\tptDesatinne\t2\t0\t-1\t0\t0").arg(suma)));
    // Each table line is followed by exactly its own columns.
    int riadok = 0;
    // Each table line must sit where the previous table's columns end: 1 + PocetStlpcov lines
    // after it.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        ASSERT_TRUE(riadky[riadok].startsWith(QStringLiteral("T\t%1\t").arg(t)));
        riadok += 1 + PrenosTabulky[t].PocetStlpcov;
    }
}
