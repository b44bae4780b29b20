// Table binding: the copy of a transfer table (all rows, or the rows holding an id), the default
// widths, and the column decisions: captions, hidden JEDIN, display handlers, code lists, alignment.
#include "presentation/vazba_tabulky.h"

#include "pomocky/straz_lokality.h"
#include "presentation/filter_riadkov.h"
#include "presentation/ponuky.h"
#include "presentation/popisy.h"
#include "tests/ui/maly_prenos.h"

#include <QStringList>
#include <algorithm>

using namespace maly_prenos;

namespace {

// Walks the table with its cursor from First to Eof and collects each DisplayText. The cursor is
// left past the last row.
QStringList stlpecTabulky(TMemTable& t, const char* iPole)
{
    QStringList r;
    const TField& f = t.FieldByName(QString::fromLatin1(iPole));
    for (t.First(); !t.Eof(); t.Next()) r << f.DisplayText();
    return r;
}

// Finds the entry by the field's index. at() throws if the list is shorter, so this relies on one
// entry per field in field order, which StlpceTabulkyKodyAJedin checks.
const TStlpecTabulky& stlpec(const std::vector<TStlpecTabulky>& s, const TMemTable& t, const char* iPole)
{
    return s.at(std::size_t(t.FieldByName(QString::fromLatin1(iPole)).Index()));
}

class Vazba : public MalyPrenos {
protected:
    // One copy per test, refilled by each NaplnTabulku call in it.
    TMemTable kopia{QStringLiteral("mtTabulka")};
};

} // namespace

TEST_F(Vazba, NaplnTabulkuKopirujeStlpceARiadky)
{
    // Without a column and id, every row of SPISY is copied.
    NaplnTabulku(data, tab("SPISY"), kopia);
    const TMemTable& zdroj = data.Tabulka(tab("SPISY"));
    ASSERT_EQ(kopia.FieldCount(), zdroj.FieldCount());
    for (int i = 0; i < zdroj.FieldCount(); ++i) {
        EXPECT_EQ(kopia.Field(i).FieldName(), zdroj.Field(i).FieldName());
        EXPECT_EQ(kopia.Field(i).DataType(), zdroj.Field(i).DataType());
        EXPECT_EQ(kopia.Field(i).DisplayFormat, zdroj.Field(i).DisplayFormat);
    }
    EXPECT_TRUE(kopia.Active());
    // After the fill the copy is open with its cursor on the first record.
    EXPECT_EQ(kopia.RecNo(), 1);
    EXPECT_EQ(stlpecTabulky(kopia, "JEDIN"),
              (QStringList{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102")}));
    // The copied ",0.00"-style format shows 1234.5 as "1", the current locale's group separator
    // and "234,50". Null cells give empty texts.
    EXPECT_EQ(stlpecTabulky(kopia, "ZALOHA_NA_VYKON_EK"),
              (QStringList{QStringLiteral("1") + QLocale().groupSeparator() + QStringLiteral("234,50"), QString(),
                           QString()}));
    // A plain copy keeps the line break; after StlpceTabulky binds the memo, the same cell shows
    // "riadok 1 riadok 2".
    EXPECT_EQ(stlpecTabulky(kopia, "POZNAMKA").first(), QStringLiteral("riadok 1\nriadok 2"));
    // Id 101 is found at 1, the index of the second copied row.
    EXPECT_EQ(kopia.FindKey(101), 1);
}

TEST_F(Vazba, NaplnTabulkuLenRiadkySId)
{
    struct Pripad {
        const char* tabulka;
        const char* stlpec;
        qint64 jedin;
        QStringList riadky;
    };
    const Pripad pripady[] = {
        {"SPISY", "OPRAVNENY", 10, {QStringLiteral("100"), QStringLiteral("101")}},
        // A row whose column is null is dropped.
        {"SMS", "ADRESAR", 10, {QStringLiteral("300")}},
        {"SMS", "SPISY", 100, {QStringLiteral("300"), QStringLiteral("301"), QStringLiteral("302")}},
        {"DOKUMENTY", "SPIS", 101, {}},
    };
    // The same copy is refilled for each case, so each fill must replace the rows of the one
    // before.
    for (const Pripad& p : pripady) {
        NaplnTabulku(data, tab(p.tabulka), kopia, QLatin1String(p.stlpec), p.jedin);
        EXPECT_EQ(stlpecTabulky(kopia, "JEDIN"), p.riadky) << p.tabulka << "." << p.stlpec;
    }
    // A column name the table does not have throws EKalden instead of copying anything.
    EXPECT_THROW(NaplnTabulku(data, tab("SMS"), kopia, QStringLiteral("NEEXISTUJE"), 1), EKalden);
}

TEST_F(Vazba, NaplnTabulkuPrehladUkonovANovaStruktura)
{
    // A refill with another table drops the old fields, sort and filter.
    NaplnTabulku(data, tab("SPISY"), kopia);
    // Sort and filter are set here only to check that the refill below clears them. The filter on
    // CISLO_TEXT keeps 1 of 3 rows.
    kopia.SetSort(0, true);
    TViewerFilter filter;
    EXPECT_EQ(filter.Nastav(QStringLiteral("EX 3"), &kopia, {kopia.FieldByName(u"CISLO_TEXT").Index()}),
              QStringLiteral("zobrazené 1 z 3"));
    // TabulkaUkonov is a table index outside the tab() names, and the copy takes the field set of
    // data.Ukony().
    NaplnTabulku(data, TabulkaUkonov, kopia);
    EXPECT_EQ(kopia.FieldCount(), data.Ukony().FieldCount());
    EXPECT_EQ(kopia.FindField(u"CISLO_TEXT"), nullptr);
    EXPECT_FALSE(kopia.Filtered());
    EXPECT_EQ(kopia.SortField(), -1);
    EXPECT_EQ(stlpecTabulky(kopia, "PREDMET"), QStringList{QStringLiteral("Výzva")});
}

TEST(SirkaStlpca, PodlaTypu)
{
    struct Pripad {
        TFieldType typ;
        int velkost;
        bool odkaz;
        bool subor;
        int sirka;
    };
    // Wide strings grow with their size: 5 gives 50, 20 gives 90, and 53 and 100 both give the 220
    // cap. A link or a file column takes 200 whatever its type.
    const Pripad pripady[] = {
        {TFieldType::ftWideString, 5, false, false, 50},    {TFieldType::ftWideString, 20, false, false, 90},
        {TFieldType::ftWideString, 100, false, false, 220}, {TFieldType::ftWideString, 53, false, false, 220},
        {TFieldType::ftLargeint, 0, false, false, 70},      {TFieldType::ftInteger, 0, false, false, 70},
        {TFieldType::ftBoolean, 0, false, false, 45},       {TFieldType::ftFloat, 0, false, false, 85},
        {TFieldType::ftDate, 0, false, false, 72},          {TFieldType::ftTime, 0, false, false, 60},
        {TFieldType::ftDateTime, 0, false, false, 115},     {TFieldType::ftWideMemo, 0, false, false, 250},
        {TFieldType::ftLargeint, 0, true, false, 200},      {TFieldType::ftInteger, 0, false, true, 200},
    };
    for (const Pripad& p : pripady) {
        TMemTable t;
        const TField& f = t.AddField(QStringLiteral("P"), p.typ, p.velkost);
        // The type is streamed as an int and the size next to it, so a failure names the case.
        EXPECT_EQ(SirkaStlpca(f, p.odkaz, p.subor), p.sirka) << int(p.typ) << " " << p.velkost;
    }
}

TEST_F(Vazba, StlpceTabulkyKodyAJedin)
{
    NaplnTabulku(data, tab("ADRESAR"), kopia);
    const std::vector<TStlpecTabulky> s = StlpceTabulky(data, kopia, tab("ADRESAR"));
    ASSERT_EQ(int(s.size()), kopia.FieldCount());
    for (int i = 0; i < kopia.FieldCount(); ++i) {
        EXPECT_EQ(s[std::size_t(i)].Pole, i);
        EXPECT_EQ(s[std::size_t(i)].Titulok, PopisStlpca(tab("ADRESAR"), kopia.Field(i).FieldName()));
        // Only field 0, the JEDIN column, starts hidden.
        EXPECT_EQ(s[std::size_t(i)].Viditelny, i != 0);
    }
    // PRAVNA_FORMA gets the code list "pravna_forma", reads from the left and is sized by its
    // longest code text.
    const TStlpecTabulky& forma = stlpec(s, kopia, "PRAVNA_FORMA");
    EXPECT_EQ(forma.Zaradenie, QStringLiteral("pravna_forma"));
    EXPECT_TRUE(forma.ZarovnatVlavo);
    // "súkromná osoba - nepodnikateľ" is the longest text: 6 × 29 + 12.
    EXPECT_EQ(forma.Sirka, 186);
    // The first value shows as its code text, and the second row shows the plain 9.
    EXPECT_EQ(stlpecTabulky(kopia, "PRAVNA_FORMA"),
              (QStringList{QStringLiteral("právnická osoba"), QStringLiteral("9")}));

    // PSC has no code list, keeps right alignment and its width of 50 comes from SirkaStlpca
    // alone.
    const TStlpecTabulky& psc = stlpec(s, kopia, "PSC");
    EXPECT_EQ(psc.Zaradenie, QString());
    EXPECT_FALSE(psc.ZarovnatVlavo);
    EXPECT_EQ(psc.Sirka, 50);
    // The full name column is held at the 220 cap.
    EXPECT_EQ(stlpec(s, kopia, "NAZOV_UPLNY").Sirka, 220);
}

TEST_F(Vazba, StlpceTabulkyOdkazyMemaSuboryARodic)
{
    NaplnTabulku(data, tab("SPISY"), kopia);
    std::vector<TStlpecTabulky> s = StlpceTabulky(data, kopia, tab("SPISY"));
    const TStlpecTabulky& opravneny = stlpec(s, kopia, "OPRAVNENY");
    EXPECT_EQ(opravneny.Zobrazenie, TDruhZobrazenia::Odkaz);
    EXPECT_EQ(opravneny.Odkaz, tab("ADRESAR"));
    EXPECT_TRUE(opravneny.ZarovnatVlavo);
    EXPECT_EQ(opravneny.Sirka, 200);
    // The field's Tag is the linked table's index plus one.
    EXPECT_EQ(kopia.FieldByName(u"OPRAVNENY").Tag, tab("ADRESAR") + 1);
    // A link shows the linked record's name. An id that shows no name is printed as "#" and the
    // id, as 11 in the third row and 999 in POVINNY.
    EXPECT_EQ(stlpecTabulky(kopia, "OPRAVNENY"),
              (QStringList{QStringLiteral("Firma & syn s.r.o."), QStringLiteral("Firma & syn s.r.o."),
                           QStringLiteral("#11")}));
    EXPECT_EQ(stlpecTabulky(kopia, "POVINNY").first(), QStringLiteral("#999"));
    EXPECT_EQ(stlpec(s, kopia, "POZNAMKA").Zobrazenie, TDruhZobrazenia::Memo);
    EXPECT_EQ(stlpec(s, kopia, "POZNAMKA").Sirka, 250);
    EXPECT_EQ(stlpecTabulky(kopia, "POZNAMKA").first(), QStringLiteral("riadok 1 riadok 2"));
    // PROVIZIA_EXEKUTORA is bound to the code list "vyska_zoe".
    EXPECT_EQ(stlpec(s, kopia, "PROVIZIA_EXEKUTORA").Zaradenie, QStringLiteral("vyska_zoe"));

    NaplnTabulku(data, tab("DOKUMENTY"), kopia);
    s = StlpceTabulky(data, kopia, tab("DOKUMENTY"));
    const TStlpecTabulky& dokument = stlpec(s, kopia, "DOKUMENT");
    EXPECT_EQ(dokument.Zobrazenie, TDruhZobrazenia::Subor);
    EXPECT_EQ(dokument.Sirka, 200);
    // Its names read from the left, as its field's type (a number) would not have it.
    EXPECT_TRUE(dokument.ZarovnatVlavo);
    EXPECT_NE(kopia.FieldByName(u"DOKUMENT").DataType(), TFieldType::ftWideString);
    // File cells show the file name and size; cells without a file name show "súbor" and the size,
    // including 0 B.
    EXPECT_EQ(stlpecTabulky(kopia, "DOKUMENT"),
              (QStringList{QStringLiteral("a&b.pdf (2,0 kB)"), QStringLiteral("Áno riadok"),
                           QStringLiteral("súbor (0 B)"), QStringLiteral("súbor (700 B)")}));
    // The link column of a child table shows its parent.
    EXPECT_EQ(stlpec(s, kopia, "SPIS").Odkaz, tab("SPISY"));
    // The link column of a child table shows its parent's case number.
    EXPECT_EQ(stlpecTabulky(kopia, "SPIS").first(), QStringLiteral("EX 1/2024"));
}

TEST_F(Vazba, StlpceTabulkyMimoModelu)
{
    NaplnTabulku(data, tab("SPISY"), kopia);
    // With table index -1 no model knowledge applies. Captions come from PopisNazvu, links are not
    // resolved, OPRAVNENY stays a right-aligned number 70 wide showing the raw id 10, and code
    // lists are dropped. The memo binding and the hidden JEDIN remain.
    const std::vector<TStlpecTabulky> s = StlpceTabulky(data, kopia, -1);
    const TStlpecTabulky& opravneny = stlpec(s, kopia, "OPRAVNENY");
    EXPECT_EQ(opravneny.Titulok, PopisNazvu(QStringLiteral("OPRAVNENY")));
    EXPECT_EQ(opravneny.Zobrazenie, TDruhZobrazenia::Bezne);
    EXPECT_FALSE(opravneny.ZarovnatVlavo);
    EXPECT_EQ(opravneny.Sirka, 70);
    EXPECT_EQ(stlpecTabulky(kopia, "OPRAVNENY").first(), QStringLiteral("10"));
    EXPECT_EQ(stlpec(s, kopia, "PROVIZIA_EXEKUTORA").Zaradenie, QString());
    EXPECT_EQ(stlpec(s, kopia, "POZNAMKA").Zobrazenie, TDruhZobrazenia::Memo);
    EXPECT_FALSE(s[0].Viditelny);
}

TEST_F(Vazba, SirkaPodlaTitulku)
{
    NaplnTabulku(data, tab("ADRESAR"), kopia);
    // 10 pixels a character: a narrow column grows to its caption, never above 160 for it.
    const std::vector<TStlpecTabulky> s =
        StlpceTabulky(data, kopia, tab("ADRESAR"), [](const QString& t) { return int(t.size()) * 10; });
    for (const TStlpecTabulky& c : s) {
        const int zaklad = SirkaStlpca(kopia.Field(c.Pole), c.Odkaz >= 0, c.Zobrazenie == TDruhZobrazenia::Subor);
        // Caption width with a 12-pixel margin, capped at 160. A 10-character caption gives 112.
        const int titulok = std::min(int(c.Titulok.size()) * 10 + 12, 160);
        // Code texts are measured at 6 pixels a character plus 12, capped at 220, as the 186 of
        // PRAVNA_FORMA shows.
        const int kody = c.Zaradenie.isEmpty() ? 0 : std::min(6 * MaxDlzkaPonuky(c.Zaradenie) + 12, 220);
        EXPECT_EQ(c.Sirka, std::max({zaklad, titulok, kody})) << c.Titulok.toStdString();
    }
    const TStlpecTabulky& psc = stlpec(s, kopia, "PSC");
    EXPECT_EQ(psc.Sirka, std::max(50, std::min(int(psc.Titulok.size()) * 10 + 12, 160)));
}

// Every table of the generator's full transfer copies cell for cell and binds without failing; a
// filter pass over the bound copy decides every row as its display texts say.
TEST(VazbaPlnehoPrenosu, KazdaTabulkaAFilter)
{
    ASSERT_NE(plnyPrenos(), nullptr) << "kalden-gen did not write the full transfer: " KALDEN_GENERATOR;
    const TViewerData& data = *plnyPrenos();
    TStrazLokality lokalita(TStrazLokality::Slovenska());
    TMemTable kopia;
    int najvacsia = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TMemTable& zdroj = data.Tabulka(t);
        // Every table of the full transfer must have rows, so the cell loop below checks
        // something.
        ASSERT_GT(zdroj.PhysicalCount(), 0) << PrenosTabulky[t].Tabulka;
        NaplnTabulku(data, t, kopia);
        // The copy must hold every physical row and match the source's display text cell for cell.
        ASSERT_EQ(kopia.PhysicalCount(), zdroj.PhysicalCount());
        for (int r = 0; r < zdroj.PhysicalCount(); ++r)
            for (int f = 0; f < zdroj.FieldCount(); ++f)
                ASSERT_EQ(kopia.Field(f).DisplayTextAt(r), zdroj.Field(f).DisplayTextAt(r))
                    << PrenosTabulky[t].Tabulka << " " << r;
        EXPECT_EQ(int(StlpceTabulky(data, kopia, t).size()), zdroj.FieldCount());
        // The strict > keeps the earlier table when two have the same row count.
        if (zdroj.PhysicalCount() > data.Tabulka(najvacsia).PhysicalCount()) najvacsia = t;
    }

    NaplnTabulku(data, najvacsia, kopia);
    const std::vector<TStlpecTabulky> s = StlpceTabulky(data, kopia, najvacsia);
    std::vector<int> viditelne;
    // Only visible columns are searched, so the hidden JEDIN cannot make a row match.
    for (const TStlpecTabulky& c : s)
        if (c.Viditelny) viditelne.push_back(c.Pole);
    // The search texts cover diacritics in capitals, digits, a "#" from unresolved links and a
    // word fragment.
    for (const char* text : {"ova", "ÁNO", "2024", "#", "zmluv"}) {
        TViewerFilter filter;
        filter.Nastav(QString::fromUtf8(text), &kopia, viditelne);
        const QString n = NormalizujText(QString::fromUtf8(text));
        int zhod = 0;
        for (int r = 0; r < kopia.PhysicalCount(); ++r) {
            bool ocakavane = false;
            for (int f : viditelne)
                ocakavane |= !kopia.Field(f).IsNullAt(r) && NormalizujText(kopia.Field(f).DisplayTextAt(r)).contains(n);
            zhod += ocakavane;
            EXPECT_EQ(filter.Prijme(r), ocakavane) << text << " row " << r;
        }
        // The record count under the filter must equal the number of expected matches, so the
        // filter also governs the count.
        EXPECT_EQ(kopia.RecordCount(), zhod) << text;
    }
}
