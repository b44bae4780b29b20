// The record detail lists: item texts (codes, references, decimals, files), empty items, the parent
// row, row mode, and the related-records counts; on the small transfer and the generator's full one.
#include "presentation/detail_zaznamu.h"

#include "pomocky/straz_lokality.h"
#include "presentation/popisy.h"
#include "presentation/vazba_tabulky.h"
#include "store/pocty_vazieb.h"
#include "store/zobrazenie_poli.h"
#include "tests/ui/maly_prenos.h"

#include <QVariant>
#include <vector>

using namespace maly_prenos;

namespace {

// One expected item of the detail list as the test compares it: its label, the text shown, the
// table index and id the item leads to, and the file index. The defaulted == lets whole vectors be
// compared with EXPECT_EQ.
struct Polozka {
    QString polozka;
    QString hodnota;
    QVariant odkazTab; // null when the item cannot be followed
    QVariant odkazJedin;
    QVariant subor;
    bool operator==(const Polozka&) const = default;
};

// Used by gtest to print a failing item; a null QVariant prints as empty text between the
// separators.
void PrintTo(const Polozka& p, std::ostream* os)
{
    *os << "{" << p.polozka.toStdString() << " | " << p.hodnota.toStdString() << " | "
        << p.odkazTab.toString().toStdString() << " | " << p.odkazJedin.toString().toStdString() << " | "
        << p.subor.toString().toStdString() << "}";
}

// Gives expected link and file values as qint64 variants, the same type hodnota() builds from a
// field, so the two can be compared.
QVariant cislo(qint64 v)
{
    return QVariant(v);
}

// A null link or file field stays a null QVariant, so an item that cannot be followed compares
// equal to {} in the expectations.
QVariant hodnota(const TField& f)
{
    return f.IsNull() ? QVariant() : QVariant(f.AsLargeInt());
}

// Walks the detail table from its first row to Eof, leaving its cursor at the end; the vector
// keeps the table's row order.
std::vector<Polozka> polozky(TMemTable& t)
{
    std::vector<Polozka> r;
    for (t.First(); !t.Eof(); t.Next())
        r.push_back({t.FieldByName(u"POLOZKA").AsString(), t.FieldByName(u"HODNOTA").AsString(),
                     hodnota(t.FieldByName(u"ODKAZ_TAB")), hodnota(t.FieldByName(u"ODKAZ_JEDIN")),
                     hodnota(t.FieldByName(u"SUBOR"))});
    return r;
}

// One row of the related-records list. suvisiace() fills it by position: 0 the table label, 1 the
// relation text, 2 the count, 3 the table index and 4 the field name.
struct Suvisiaci {
    QString tabulka;
    QString vazba;
    int pocet;
    int tab;
    QString pole;
    bool operator==(const Suvisiaci&) const = default;
};

void PrintTo(const Suvisiaci& s, std::ostream* os)
{
    *os << "{" << s.tabulka.toStdString() << " | " << s.vazba.toStdString() << " | " << s.pocet << " | " << s.tab
        << " | " << s.pole.toStdString() << "}";
}

// Reads columns by index, so a change in the column order of Suvisiace() changes what each member
// holds. The count and the table index are narrowed to int.
std::vector<Suvisiaci> suvisiace(TMemTable& t)
{
    std::vector<Suvisiaci> r;
    for (t.First(); !t.Eof(); t.Next())
        r.push_back({t.Field(0).AsString(), t.Field(1).AsString(), int(t.Field(2).AsLargeInt()),
                     int(t.Field(3).AsLargeInt()), t.Field(4).AsString()});
    return r;
}

// Builds the expected label with the same PopisStlpca the detail uses, so the expectations do not
// depend on the label texts themselves.
QString stlpec(const char* iTab, const char* iStlpec)
{
    return PopisStlpca(tab(iTab), QLatin1String(iStlpec));
}

// Reads the file column of a stored record; its value is the file index that the SUBOR item of the
// detail must hold.
int suborPola(const TViewerData& d, const char* iTab, qint64 iJedin, const char* iStlpec)
{
    return d.Hodnota(tab(iTab), iJedin, QLatin1String(iStlpec)).toInt();
}

// MalyPrenos supplies data, the small transfer, and tab(); each test starts with a fresh detail.
class Detail : public MalyPrenos {
protected:
    TDetailZaznamu detail;
};

} // namespace

TEST_F(Detail, PolozkyZaznamuAkoIchPouzivatelVidi)
{
    // After Zobraz the cursor is expected on the first item.
    detail.Zobraz(data, tab("SPISY"), 100);
    EXPECT_EQ(detail.Polia().RecNo(), 1);
    // The amount shows with the current locale's group separator between thousands and a comma
    // with two decimals.
    const QString suma = QStringLiteral("1") + QLocale().groupSeparator() + QStringLiteral("234,50");
    // With Prazdne off only filled columns appear, in column order. A link holds the target
    // table's index and the target id; plain values leave both null.
    const std::vector<Polozka> ocakavane{
        {stlpec("SPISY", "OPRAVNENY"), QStringLiteral("Firma & syn s.r.o."), cislo(tab("ADRESAR")), cislo(10), {}},
        // A reference to a record the file does not hold cannot be followed.
        {stlpec("SPISY", "POVINNY"), QStringLiteral("#999 (záznam nie je v súbore)"), {}, {}, {}},
        {stlpec("SPISY", "ZAEVIDOVAL"), QStringLiteral("Ján Novák"), cislo(tab("UZIVATELIA")), cislo(1), {}},
        {stlpec("SPISY", "CISLO_TEXT"), QStringLiteral("EX 1/2024"), {}, {}, {}},
        {stlpec("SPISY", "ZALOHA_NA_VYKON_EK"), suma, {}, {}, {}},
        {stlpec("SPISY", "PROVIZIA_EXEKUTORA"), QStringLiteral("zmluvná odmena exekútora"), {}, {}, {}},
        {stlpec("SPISY", "POZNAMKA"), QStringLiteral("riadok 1\nriadok 2"), {}, {}, {}},
    };
    EXPECT_EQ(polozky(detail.Polia()), ocakavane);
}

TEST_F(Detail, NevyplnenePolozkyAIdentifikator)
{
    detail.Zobraz(data, tab("ADRESAR"), 11);
    // Blanks count as empty; a code the list lacks shows the stored number.
    EXPECT_EQ(polozky(detail.Polia()),
              (std::vector<Polozka>{{stlpec("ADRESAR", "PRAVNA_FORMA"), QStringLiteral("9"), {}, {}, {}}}));

    // NaplnPolia refills the items of the record already shown, so Zobraz is not called again.
    detail.Prazdne = true;
    detail.NaplnPolia();
    const std::vector<Polozka> vsetky = polozky(detail.Polia());
    const TPrenosTabulka& t = PrenosTabulky[tab("ADRESAR")];
    // One item per column of the table, plus a last item holding the record's id.
    ASSERT_EQ(int(vsetky.size()), t.PocetStlpcov + 1);
    // Column items follow the transfer's column order, which starts at PrvyStlpec in PrenosStlpce.
    for (int i = 0; i < t.PocetStlpcov; ++i)
        EXPECT_EQ(vsetky[std::size_t(i)].polozka,
                  PopisStlpca(tab("ADRESAR"), QLatin1String(PrenosStlpce[t.PrvyStlpec + i].Stlpec)));
    // A value of blanks keeps its blanks here, although it counted as empty in the filtered list
    // above.
    EXPECT_EQ(vsetky[std::size_t(IndexStlpca(tab("ADRESAR"), "POZNAMKA") - t.PrvyStlpec)].hodnota,
              QStringLiteral("   "));
    // A null column gives an empty QString as its value.
    EXPECT_EQ(vsetky[std::size_t(IndexStlpca(tab("ADRESAR"), "MENO") - t.PrvyStlpec)].hodnota, QString());
    EXPECT_EQ(vsetky.back(),
              (Polozka{QStringLiteral("Identifikátor záznamu v súbore"), QStringLiteral("11"), {}, {}, {}}));
    // PORADIE numbers the items as added.
    TMemTable& p = detail.Polia();
    int n = 0;
    // PORADIE runs 1, 2, 3… in row order, with no gaps.
    for (p.First(); !p.Eof(); p.Next()) EXPECT_EQ(p.FieldByName(u"PORADIE").AsLargeInt(), ++n);
}

TEST_F(Detail, NadradenyZaznamASubory)
{
    // The parent record comes first. It is labelled by its table and shows its reference text "EX
    // 1/2024", and it links to SPISY id 100.
    detail.Zobraz(data, tab("DOKUMENTY"), 200);
    // The file index must be positive, or the SUBOR expectation below would test nothing.
    const int subor = suborPola(data, "DOKUMENTY", 200, "DOKUMENT");
    ASSERT_GT(subor, 0);
    const std::vector<Polozka> ocakavane{
        {PopisTabulky(tab("SPISY")) + QStringLiteral(" (nadradený záznam)"),
         QStringLiteral("EX 1/2024"),
         cislo(tab("SPISY")),
         cislo(100),
         {}},
        {stlpec("DOKUMENTY", "PREDMET"), QStringLiteral("Upovedomenie"), {}, {}, {}},
        {stlpec("DOKUMENTY", "URAD"), QStringLiteral("Firma & syn s.r.o."), cislo(tab("ADRESAR")), cislo(10), {}},
        {stlpec("DOKUMENTY", "DOKUMENT"),
         QStringLiteral("a&b.pdf (2,0 kB) - otvoríte dvojklikom"),
         {},
         {},
         cislo(subor)},
    };
    EXPECT_EQ(polozky(detail.Polia()), ocakavane);

    // A short text file is its text, and its item's file (to save; a double click does not open it).
    detail.Zobraz(data, tab("DOKUMENTY"), 201);
    const std::vector<Polozka> text = polozky(detail.Polia());
    // Three items, the file item last.
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[2], (Polozka{stlpec("DOKUMENTY", "DOKUMENT"),
                                QStringLiteral("Áno\nriadok"),
                                {},
                                {},
                                cislo(suborPola(data, "DOKUMENTY", 201, "DOKUMENT"))}));
    // SuborPolozky offers the text file for saving, while OtvaranySubor gives none, so a double
    // click does not open it.
    EXPECT_NE(detail.SuborPolozky(detail.Polia().RowAt(2)), nullptr);
    EXPECT_EQ(detail.OtvaranySubor(detail.Polia().RowAt(2)), nullptr);

    // An empty file is offered neither by its text nor as a file.
    detail.Zobraz(data, tab("DOKUMENTY"), 202);
    const std::vector<Polozka> prazdny = polozky(detail.Polia());
    ASSERT_EQ(prazdny.size(), 3u);
    // An empty file shows only its size, and its item holds no file index.
    EXPECT_EQ(prazdny[2], (Polozka{stlpec("DOKUMENTY", "DOKUMENT"), QStringLiteral("súbor (0 B)"), {}, {}, {}}));

    // A file that opens: its hint is for the screen; the field's text, which print and export take,
    // is without it.
    detail.Zobraz(data, tab("DOKUMENTY"), 200);
    TMemTable& polia = detail.Polia();
    // The last row holds the file item.
    polia.Last();
    EXPECT_EQ(polia.FieldByName(u"HODNOTA").DisplayText(), QStringLiteral("a&b.pdf (2,0 kB) - otvoríte dvojklikom"));
    const TField& hodnota = polia.FieldByName(u"HODNOTA");
    // Called with false, not for display, OnGetText returns the text without the hint; that is
    // what print and export read, while DisplayText adds it.
    EXPECT_EQ(hodnota.OnGetText(hodnota, polia.CurrentRow(), false), QStringLiteral("a&b.pdf (2,0 kB)"));
    EXPECT_NE(detail.OtvaranySubor(polia.CurrentRow()), nullptr);

    detail.Zobraz(data, tab("DOKUMENTY"), 201);

    // The grid shows the value on one line; the text box with proper line breaks.
    TMemTable& p = detail.Polia();
    p.Last();
    EXPECT_EQ(p.FieldByName(u"HODNOTA").DisplayText(), QStringLiteral("Áno riadok"));
    // TextHodnoty turns each bare \n into \r\n and leaves an existing \r\n and a lone \r
    // unchanged: "a\r\nb\nc\rd" becomes "a\r\nb\r\nc\rd".
    EXPECT_EQ(TextHodnoty(p.FieldByName(u"HODNOTA").AsString()), QStringLiteral("Áno\r\nriadok"));
    EXPECT_EQ(TextHodnoty(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\r\nb\r\nc\rd"));
}

TEST_F(Detail, SuvisiaceZaznamy)
{
    struct Pripad {
        const char* tabulka;
        qint64 jedin;
        std::vector<Suvisiaci> ocakavane;
    };
    // Child tables are listed as "podriadené záznamy" with the child's link field. Tables that
    // refer to the record through a column show "odkaz cez:" plus that column's label. SPISY 101
    // has no related records.
    const Pripad pripady[] = {
        {"SPISY",
         100,
         {{PopisTabulky(tab("DOKUMENTY")), QStringLiteral("podriadené záznamy"), 4, tab("DOKUMENTY"),
           QStringLiteral("SPIS")},
          {PopisTabulky(tab("SMS")), QStringLiteral("podriadené záznamy"), 3, tab("SMS"), QStringLiteral("SPISY")}}},
        {"ADRESAR",
         10,
         {{PopisTabulky(tab("SPISY")), QStringLiteral("odkaz cez: ") + stlpec("SPISY", "OPRAVNENY"), 2, tab("SPISY"),
           QStringLiteral("OPRAVNENY")},
          {PopisTabulky(tab("DOKUMENTY")), QStringLiteral("odkaz cez: ") + stlpec("DOKUMENTY", "URAD"), 1,
           tab("DOKUMENTY"), QStringLiteral("URAD")},
          {PopisTabulky(tab("SMS")), QStringLiteral("odkaz cez: ") + stlpec("SMS", "ADRESAR"), 1, tab("SMS"),
           QStringLiteral("ADRESAR")}}},
        {"DOKUMENTY",
         200,
         {{PopisTabulky(tab("DOKUMENTY_SIGNED")), QStringLiteral("podriadené záznamy"), 3, tab("DOKUMENTY_SIGNED"),
           QStringLiteral("DOKUMENTY")}}},
        {"SPISY", 101, {}},
    };
    for (const Pripad& p : pripady) {
        detail.Zobraz(data, tab(p.tabulka), p.jedin);
        // The message names the failing case.
        EXPECT_EQ(suvisiace(detail.Suvisiace()), p.ocakavane) << p.tabulka << " " << p.jedin;
    }
    // The heading carries the count, with a space at each end.
    EXPECT_EQ(NadpisSuvisiacich(0), QStringLiteral(" Súvisiace záznamy (0): "));
    EXPECT_EQ(NadpisSuvisiacich(3), QStringLiteral(" Súvisiace záznamy (3): "));
}

TEST_F(Detail, ZaznamKtoryVSuboreNieJe)
{
    // Even with Prazdne on, an id the transfer does not hold gives no items and no related
    // records.
    detail.Prazdne = true;
    detail.Zobraz(data, tab("SPISY"), 150);
    EXPECT_EQ(detail.Polia().RecordCount(), 0);
    EXPECT_EQ(detail.Suvisiace().RecordCount(), 0);
}

TEST_F(Detail, RiadokTabulky)
{
    TMemTable riadok;
    // JEDIN, DETAIL_TABULKA and DETAIL_JEDIN never appear among the items below, unlike the other
    // text columns.
    for (const char* n : {"JEDIN", "DETAIL_TABULKA", "DETAIL_JEDIN", "NAZOV_SUBJEKTU", "PRAZDNE", "MEDZERY"})
        riadok.AddField(QLatin1String(n), TFieldType::ftWideString, 50);
    // With the ",0.00" format, 2.5 is expected to show as "2,50".
    riadok.AddField(QStringLiteral("SUMA"), TFieldType::ftFloat).DisplayFormat = QStringLiteral(",0.00");
    riadok.Open();
    // Two rows are added; after Last() the detail is expected to show the second one.
    for (int r = 0; r < 2; ++r) {
        riadok.Append();
        riadok.Field(0).SetString(QStringLiteral("1"));
        riadok.Field(1).SetString(QStringLiteral("SPISY"));
        riadok.Field(2).SetString(QStringLiteral("100"));
        riadok.Field(3).SetString(r ? QStringLiteral("Druhý") : QStringLiteral("Prvý"));
        riadok.Field(5).SetString(QStringLiteral("  "));
        riadok.Field(6).SetFloat(2.5);
        riadok.Post();
    }
    riadok.Last();
    // Row mode never fills the related list, even after a record was shown.
    detail.Zobraz(data, tab("SPISY"), 100);
    detail.ZobrazRiadok(data, riadok);
    // In row mode the table is -1 and the id 0, as no stored record is shown.
    EXPECT_EQ(detail.Tab(), -1);
    EXPECT_EQ(detail.Jedin(), 0);
    EXPECT_EQ(detail.Suvisiace().RecordCount(), 0);
    EXPECT_EQ(polozky(detail.Polia()),
              (std::vector<Polozka>{{PopisNazvu(QStringLiteral("NAZOV_SUBJEKTU")), QStringLiteral("Druhý"), {}, {}, {}},
                                    {PopisNazvu(QStringLiteral("SUMA")), QStringLiteral("2,50"), {}, {}, {}}}));
    detail.Prazdne = true;
    detail.NaplnPoliaRiadku();
    const std::vector<Polozka> vsetky = polozky(detail.Polia());
    // Four items: PRAZDNE, MEDZERY and the two filled columns. PRAZDNE is empty text and MEDZERY
    // keeps its two blanks.
    ASSERT_EQ(vsetky.size(), 4u);
    EXPECT_EQ(vsetky[1], (Polozka{PopisNazvu(QStringLiteral("PRAZDNE")), QString(), {}, {}, {}}));
    EXPECT_EQ(vsetky[2].hodnota, QStringLiteral("  "));
}

// Every table of the generator's full transfer: the first record's items lead where they say, its
// file items name files, and each related count agrees with the rows a list window would show.
TEST(DetailPlnehoPrenosu, PolozkyASuvisiaceKazdejTabulky)
{
    // Without the generator's output the test stops here and names the generator in its message.
    ASSERT_NE(plnyPrenos(), nullptr) << "kalden-gen did not write the full transfer: " KALDEN_GENERATOR;
    const TViewerData& data = *plnyPrenos();
    TStrazLokality lokalita(TStrazLokality::Slovenska());
    TDetailZaznamu detail;
    TMemTable zoznam;
    int odkazov = 0;
    int suvisiacich = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        ASSERT_GT(data.Pocet(t), 0) << PrenosTabulky[t].Tabulka;
        // The id of the first stored row, read by physical position from field 0.
        const qint64 jedin = data.Tabulka(t).Field(0).AsLargeIntAt(0);
        detail.Zobraz(data, t, jedin);
        TMemTable& p = detail.Polia();
        EXPECT_GT(p.RecordCount(), 0) << PrenosTabulky[t].Tabulka;
        for (p.First(); !p.Eof(); p.Next()) {
            const TField& ot = p.FieldByName(u"ODKAZ_TAB");
            if (!ot.IsNull()) {
                ++odkazov;
                // Every link must name a record the transfer holds.
                EXPECT_TRUE(data.Najdi(int(ot.AsLargeInt()), p.FieldByName(u"ODKAZ_JEDIN").AsLargeInt()));
            }
            const TField& s = p.FieldByName(u"SUBOR");
            if (!s.IsNull()) {
                const TViewerSubor* subor = data.Subor(int(s.AsLargeInt()));
                ASSERT_NE(subor, nullptr);
                EXPECT_GT(subor->Velkost(), 0);
                // A text file's item shows its whole text; any other file shows its open hint.
                if (subor->JeText()) EXPECT_EQ(p.FieldByName(u"HODNOTA").AsString(), subor->AkoText());
                else
                    EXPECT_TRUE(
                        p.FieldByName(u"HODNOTA").AsString().endsWith(QStringLiteral(" - otvoríte dvojklikom")));
            }
        }
        TMemTable& s = detail.Suvisiace();
        for (s.First(); !s.Eof(); s.Next()) {
            ++suvisiacich;
            // Fills a list as a list window would, restricted to rows whose related field holds
            // this record's id. Its row count must equal the count in the detail.
            NaplnTabulku(data, int(s.Field(3).AsLargeInt()), zoznam, s.Field(4).AsString(), jedin);
            EXPECT_EQ(zoznam.RecordCount(), s.Field(2).AsLargeInt())
                << PrenosTabulky[t].Tabulka << " " << s.Field(1).AsString().toStdString();
        }
    }
    // Both totals guard against a loop that passes while checking almost nothing.
    EXPECT_GT(odkazov, 100);
    EXPECT_GT(suvisiacich, 100);
}

// The index of related counts gives, for every record of every table, what a pass over the columns
// counts; an id nothing refers to counts 0 everywhere; a new load drops the index.
TEST(PoctyVazieb, IndexAkoPrechod)
{
    ASSERT_NE(plnyPrenos(), nullptr) << "kalden-gen did not write the full transfer: " KALDEN_GENERATOR;
    const TViewerData& data = *plnyPrenos();
    TPoctyVazieb& pocty = data.PoctyVazieb();
    // Dropping any index makes the first counts come from a pass over the columns.
    pocty.ZahodIndexy();
    int nenulovych = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TMemTable& tabulka = data.Tabulka(t);
        std::vector<std::vector<int>> prechod;
        std::vector<qint64> idcka;
        for (int r = 0; r < tabulka.PhysicalCount(); ++r)
            idcka.push_back(tabulka.FieldByName(u"JEDIN").AsLargeIntAt(r));
        // An id no row uses, so every count for it must be 0.
        idcka.push_back(-987654321);
        for (qint64 j : idcka) prechod.push_back(pocty.Pocty(t, j));
        // Pocty without an index must not build one as a side effect.
        ASSERT_FALSE(pocty.MaIndex(t));
        pocty.PripravIndex(t);
        ASSERT_TRUE(pocty.MaIndex(t));
        // Once the index exists, each id must give the same counts as the pass did.
        for (std::size_t i = 0; i < idcka.size(); ++i) {
            EXPECT_EQ(pocty.Pocty(t, idcka[i]), prechod[i]) << PrenosTabulky[t].Tabulka << " " << idcka[i];
            for (int n : prechod[i]) nenulovych += n > 0;
        }
        // The unused id gives one zero per relation listed by TPoctyVazieb::Vazby(t).
        EXPECT_EQ(prechod.back(), std::vector<int>(TPoctyVazieb::Vazby(t).size(), 0));
    }
    EXPECT_GT(nenulovych, 1000);
}

TEST_F(Detail, NoveNacitanieZahodiIndex)
{
    // An index is built and then the same XML of the small transfer is loaded again.
    data.PoctyVazieb().PripravIndex(tab("ADRESAR"));
    QByteArray x = xml();
    QBuffer b(&x);
    b.open(QIODevice::ReadOnly);
    data.Nacitaj(b, QStringLiteral("maly.xml"));
    // Nacitaj drops the index, and the counts stay right: 3 for ADRESAR 10, as in
    // SuvisiaceZaznamy.
    EXPECT_FALSE(data.PoctyVazieb().MaIndex(tab("ADRESAR")));
    detail.Zobraz(data, tab("ADRESAR"), 10);
    EXPECT_EQ(detail.Suvisiace().RecordCount(), 3);
}
