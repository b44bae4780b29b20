// The three built-in reports over the views of a small transfer: header lines, rows, rules for dates,
// types and notes, counts and page numbers, and what happens when there is nothing or no template.
#include "prenos_tlace.h"
#include "tlac_pomocky.h"

#include "dataset/mem_table.h"
#include "presentation/pohlady.h"
#include "print/sablona.h"
#include "print/tlac_zostavy.h"

namespace {

// Before each test, loads the small transfer into data and requires a load without warnings; ukony
// and dennik are in-memory tables that NaplnPohlad fills as the view a report prints.
class Zostavy : public TlacTest {
protected:
    void SetUp() override
    {
        TlacTest::SetUp();
        prenos_tlace::nacitaj(data);
        // An ASSERT in SetUp ends the test here, so no report check runs over a transfer that
        // loaded with warnings.
        ASSERT_EQ(data.Upozornenia(), QStringList());
    }
    TViewerData data;
    TMemTable ukony{QStringLiteral("mtUkony")};
    TMemTable dennik{QStringLiteral("mt7")};
};

// Each built-in template must bring its own A4 portrait page, its margins and its data band names,
// whatever the report held before.
TEST_F(Zostavy, SablonySuVProgrameSoSvojimiNastaveniami)
{
    struct TPripad {
        const char* Nazov;
        QStringList Data;
        QMarginsF Okraje;
    };
    const TPripad pripady[] = {
        {"SpisPrehlad", {QStringLiteral("Master"), QStringLiteral("Detail")}, {20, 10, 10, 20}},
        {"Ukony", {QStringLiteral("Master")}, {20, 10, 10, 10}},
        {"DennikUloh", {QStringLiteral("Master")}, {20, 10, 10, 20}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazov);
        TZostavaTlace z;
        // Setting Letter first shows that NacitajZostavu replaces the paper rather than leaving
        // the earlier one in place.
        z.Navrh.Papier = QPageSize(QPageSize::Letter);
        NacitajZostavu(z, QString::fromLatin1(p.Nazov));
        EXPECT_EQ(z.Navrh.Papier.id(), QPageSize::A4);
        EXPECT_EQ(z.Navrh.Orientacia, QPageLayout::Portrait);
        // QMarginsF is left, top, right, bottom, so {20, 10, 10, 20} means 20 on the left and 20
        // at the bottom.
        EXPECT_EQ(z.Navrh.Okraje, p.Okraje);
        EXPECT_EQ(QStringList(z.Navrh.Data.begin(), z.Navrh.Data.end()), p.Data);
    }
}

TEST_F(Zostavy, ChybajucaSablonaJeChybaSoZnamymTextom)
{
    TZostavaTlace z;
    try {
        NacitajZostavu(z, QStringLiteral("Neznama"));
        // Reaching FAIL means NacitajZostavu returned without throwing for an unknown name.
        FAIL() << "no error";
    } catch (const EKalden& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Zostava Neznama.fr3 nie je súčasťou programu."));
    }
    NaplnPohlad(12, data, 100, ukony);
    EXPECT_THROW(TlacZostavy(data, QStringLiteral("Neznama"), {QStringLiteral("Master")}, {&ukony}), EKalden);
    // Even when the template fails, the view's controls must be enabled again afterwards and
    // nothing must reach the launcher.
    EXPECT_FALSE(ukony.ControlsDisabled());
    EXPECT_TRUE(dokumenty.empty());
}

TEST_F(Zostavy, PrazdnyZoznamOznamiANicNetlaci)
{
    // Case 101 has no acts and no tasks, so both views come out empty.
    NaplnPohlad(12, data, 101, ukony);
    NaplnPohlad(11, data, 101, dennik);
    TlacZostavy(data, QStringLiteral("Ukony"), {QStringLiteral("Master")}, {&ukony});
    TlacZostavy(data, QStringLiteral("DennikUloh"), {QStringLiteral("Master")}, {&dennik});
    // Case id 0 prints nothing and shows no message: the three calls yield only the two messages
    // checked below.
    TlacPrehladuSpisu(data, 0, ukony);
    EXPECT_TRUE(dokumenty.empty());
    // QStringList(2, text) is two copies of the text, one from each empty list report.
    EXPECT_EQ(spravy, QStringList(2, QStringLiteral("Nie je čo tlačiť - zoznam je prázdny.")));
}

TEST_F(Zostavy, HlavickaPrehladuSpisuSUradomAjBezNeho)
{
    struct TPripad {
        bool SUradom;
        QString Urad;
    };
    const TPripad pripady[] = {
        // The transfer carries no address of the office: no lone "," stands for it.
        {true, QStringLiteral("EXEKÚTORSKÝ ÚRAD\nJUDr. Ján Novák - súdny exekútor\n")},
        {false, QStringLiteral("EXEKÚTORSKÝ ÚRAD\n - súdny exekútor\n")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.SUradom);
        // Each case loads its own data, because whether the office is present is decided when the
        // transfer is loaded.
        TViewerData d;
        prenos_tlace::nacitaj(d, p.SUradom);
        NaplnPohlad(12, d, 100, ukony);
        // Clearing keeps dokumenty[0] the document of this pass and not of the previous one.
        dokumenty.clear();
        TlacPrehladuSpisu(d, 100, ukony);
        ASSERT_EQ(dokumenty.size(), 1u);
        const QStringList t = texty(dokumenty[0], 0);
        // The office block is the first text on page 0; without the office its name part is empty,
        // which leaves " - súdny exekútor".
        EXPECT_EQ(t.value(0), p.Urad);
        for (const char* text :
             {"Spisová značka: EX 1/2024", "Oprávnený:", "Banka a.s.", "Zastúpený:", "Povinný:", "Peter Čierny",
              "Číslo\nlistu", "Došlo dňa\nOdoslané dňa", "Stručný obsah", "Počet\npríloh", "Poznámka"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
        const TPrvokStrany* znacka = najdi(dokumenty[0], 0, QStringLiteral("Spisová značka: EX 1/2024"));
        ASSERT_NE(znacka, nullptr);
        // Zarovnanie holds alignment flags, so the bit test allows other flags, such as vertical
        // ones, to be set beside AlignRight.
        EXPECT_TRUE(znacka->Zarovnanie & Qt::AlignRight);
        EXPECT_TRUE(dokumenty[0].Pisma[znacka->Pismo].Tucne);
    }
}

// AdresaUradu joins the street to the rest with ", " and the postcode to the city with a space,
// skipping blank parts; "Hlavná 1", "", "Bratislava" gives "Hlavná 1, Bratislava", and parts
// holding only spaces count as blank.
TEST(AdresaUradu, LenCastiKtoreSu)
{
    const struct {
        const char* adresa;
        const char* psc;
        const char* mesto;
        const char* riadok;
    } pripady[] = {
        {"Hlavná 1", "81101", "Bratislava", "Hlavná 1, 81101 Bratislava"},
        {"", "", "", ""},
        {" ", " ", " ", ""},
        {"Hlavná 1", "", "", "Hlavná 1"},
        {"", "81101", "Bratislava", "81101 Bratislava"},
        {"Hlavná 1", "", "Bratislava", "Hlavná 1, Bratislava"},
        {"", "81101", "", "81101"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.riadok);
        EXPECT_EQ(AdresaUradu(QString::fromUtf8(p.adresa), QString::fromUtf8(p.psc), QString::fromUtf8(p.mesto)),
                  QString::fromUtf8(p.riadok));
    }
}

TEST_F(Zostavy, PrehladSpisuCislujeUkonyAPrazdnySpisMaLenHlavicku)
{
    NaplnPohlad(12, data, 100, ukony);
    TlacPrehladuSpisu(data, 100, ukony);
    NaplnPohlad(12, data, 101, ukony);
    TlacPrehladuSpisu(data, 101, ukony);
    ASSERT_EQ(dokumenty.size(), 2u);
    const QStringList s = texty(dokumenty[0], 0);
    // A row starts at its number "1." and continues with the date, the subject and addressee on
    // two lines, and two empty cells.
    const qsizetype prvy = s.indexOf(QStringLiteral("1."));
    ASSERT_GE(prvy, 0);
    EXPECT_EQ(s.mid(prvy, 5), (QStringList{QStringLiteral("1."), QStringLiteral("02.05.2024"),
                                           QStringLiteral("Upovedomenie\nPeter Čierny"), QString(), QString()}));
    EXPECT_TRUE(s.contains(QStringLiteral("3.")));
    // The footer is the last text placed on the page.
    EXPECT_EQ(s.last(), TextPatyZostavy());

    const QStringList prazdny = texty(dokumenty[1], 0);
    // A case with no acts still yields exactly one page, holding the header and the column titles
    // but no numbered row.
    EXPECT_EQ(dokumenty[1].Strany.size(), 1u);
    EXPECT_TRUE(prazdny.contains(QStringLiteral("Stručný obsah")));
    EXPECT_TRUE(prazdny.contains(QStringLiteral("Spisová značka: EX 2/2024")));
    EXPECT_FALSE(prazdny.contains(QStringLiteral("1.")));
}

TEST_F(Zostavy, UkonyTypyTextomANuloveDatumyPrazdne)
{
    NaplnPohlad(12, data, 100, ukony);
    // The cursor is moved to the last row before printing; RecNo being 1 afterwards shows the
    // report leaves the set on its first row.
    ukony.Last();
    TlacZostavy(data, QStringLiteral("Ukony"), {QStringLiteral("Master")}, {&ukony});
    ASSERT_EQ(dokumenty.size(), 1u);
    EXPECT_EQ(ukony.RecNo(), 1) << "the data set stands on its first row afterwards";
    const QStringList t = texty(dokumenty[0], 0);
    const qsizetype prvy = t.indexOf(QStringLiteral("02.05.2024"));
    ASSERT_GE(prvy, 0);
    // Date, case, type, delivered, reply (a zero date), returned (none), subject - addressee.
    EXPECT_EQ(t.mid(prvy, 7), (QStringList{QStringLiteral("02.05.2024"), QStringLiteral("EX 1/2024"),
                                           QStringLiteral("Dokument"), QStringLiteral("06.05.2024"), QString(),
                                           QString(), QStringLiteral("Upovedomenie - Peter Čierny")}));
    EXPECT_TRUE(t.contains(QStringLiteral("Súčinnosť s katastrom")));
    // A type code with no text of its own is printed as the code itself.
    EXPECT_TRUE(t.contains(QStringLiteral("XY"))) << "an unknown type as it stands";
    EXPECT_TRUE(t.contains(QStringLiteral("Iný - "))) << "an act without addressee";
    EXPECT_TRUE(t.contains(QStringLiteral("Exekútorský úrad - JUDr. Ján Novák")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vytlačené: 07.03.2025")));
}

TEST_F(Zostavy, DennikPocitaUlohyASkryvaNevybaveneDatumy)
{
    NaplnPohlad(11, data, 100, dennik);
    TlacZostavy(data, QStringLiteral("DennikUloh"), {QStringLiteral("Master")}, {&dennik});
    ASSERT_EQ(dokumenty.size(), 1u);
    const TDokumentTlace& d = dokumenty[0];
    const QStringList t = texty(d, 0);
    // The task row is date, case, subject, who, completion date, note; the subject is third, so
    // the row starts two texts before it.
    const qsizetype prvy = t.indexOf(QStringLiteral("Zavolať banke"));
    ASSERT_GE(prvy, 1);
    EXPECT_EQ(t.mid(prvy - 2, 6),
              (QStringList{QStringLiteral("10.01.2025"), QStringLiteral("EX 1/2024"), QStringLiteral("Zavolať banke"),
                           QStringLiteral("Eva Malá"), QStringLiteral("12.01.2025"), QStringLiteral("hotovo")}));
    const TPrvokStrany* poznamka = najdi(d, 0, QStringLiteral("hotovo"));
    ASSERT_NE(poznamka, nullptr);
    // The note is printed in an italic font.
    EXPECT_TRUE(d.Pisma[poznamka->Pismo].Kurziva);
    // The unfinished task and the one finished on a zero date show no completion date.
    const qsizetype druhy = t.indexOf(QStringLiteral("Obhliadka"));
    const qsizetype treti = t.indexOf(QStringLiteral("Výzva"));
    ASSERT_GE(druhy, 0);
    ASSERT_GE(treti, 0);
    // Two texts after the subject is the completion date cell, which must be blank for an
    // unfinished task and for one finished on a zero date.
    EXPECT_EQ(t.value(druhy + 2), QString());
    EXPECT_EQ(t.value(treti + 2), QString());
    EXPECT_TRUE(t.contains(QStringLiteral("Počet úloh: 3")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vytlačené: 07.03.2025 14:05:09")));
    EXPECT_TRUE(t.contains(QStringLiteral("Strana: 1/1")));
}

TEST_F(Zostavy, CisloStranyZPoctuNaPrvejAPoslednejStrane)
{
    NaplnPohlad(12, data, 100, ukony);
    // Enough acts for several pages.
    for (int i = 0; i < 120; ++i)
        PridajRiadok(ukony, 1000 + i, {}, 0, {QStringLiteral("PREDMET"), QStringLiteral("TYP")},
                     {QStringLiteral("Úkon %1").arg(i), QStringLiteral("U")});
    ukony.First();
    TlacZostavy(data, QStringLiteral("Ukony"), {QStringLiteral("Master")}, {&ukony});
    ASSERT_EQ(dokumenty.size(), 1u);
    const TDokumentTlace& d = dokumenty[0];
    const int n = int(d.Strany.size());
    // At least three pages, so the first and last pages are checked against a total that differs
    // from either page number.
    ASSERT_GE(n, 3);
    for (int s : {0, n - 1}) {
        const TPrvokStrany* p = najdi(d, s, QStringLiteral("Strana: %1/%2").arg(s + 1).arg(n));
        ASSERT_NE(p, nullptr) << s;
        EXPECT_TRUE(p->Zarovnanie & Qt::AlignRight);
        // The right edge reaches the right margin: on A4, 210 wide with a right margin of 10, that
        // is 200, with 0.1 allowed for rounding.
        EXPECT_GE(p->Miesto.right(), 199.9);
        // The column titles repeat on the first and on the last page.
        EXPECT_NE(najdi(d, s, QStringLiteral("Predmet - adresát")), nullptr);
    }
    // The last added act has no addressee, so its text ends in " - ".
    EXPECT_TRUE(vsetkyTexty(d).contains(QStringLiteral("Úkon 119 - ")));
}

} // namespace
