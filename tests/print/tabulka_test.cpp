// The table report: columns and widths from the grid as shown, page orientation and scaling, the rows
// the filter lets through in the grid's order, whole memo texts, the footer's page numbers.
#include "tlac_pomocky.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "print/meranie.h"
#include "print/tlac_tabulky.h"
#include "store/viewer_data.h"

#include <QPageSize>

namespace {

// A table of the given columns (all texts), with a grid over it showing them at the given pixel widths.
struct TMriezka {
    TMemTable tabulka{QStringLiteral("mtTest")};
    std::unique_ptr<TDbGridVLM> grid = std::make_unique<TDbGridVLM>();

    // Adds one wide string field S0, S1 and so on, of size 100, per width, opens the table, then
    // replaces the grid's columns with one per field, titled Stĺpec i, at the given pixel width;
    // automatic fitting is off so those widths stay.
    explicit TMriezka(const std::vector<int>& iSirky)
    {
        for (std::size_t i = 0; i < iSirky.size(); ++i)
            tabulka.AddField(QStringLiteral("S%1").arg(i), TFieldType::ftWideString, 100);
        tabulka.Open();
        grid->SetDataSource(&tabulka);
        grid->AutoAlignColumnsToGridWidth = false;
        grid->Columns().BeginUpdate();
        grid->Columns().Clear();
        for (std::size_t i = 0; i < iSirky.size(); ++i) {
            TVLMColumn& c = grid->Columns().Add();
            c.SetFieldName(QStringLiteral("S%1").arg(i));
            c.SetTitleCaption(QStringLiteral("Stĺpec %1").arg(i));
            c.SetWidth(iSirky[i]);
        }
        grid->Columns().EndUpdate();
    }
    // Detaches the grid from the table while both still exist; the grid, declared later, is
    // destroyed first.
    ~TMriezka() { grid->SetDataSource(nullptr); }

    void riadok(const QStringList& iHodnoty)
    {
        tabulka.Append();
        // Fields are filled from the left; fields past the list's length are not set.
        for (int i = 0; i < iHodnoty.size(); ++i) tabulka.Field(i).SetString(iHodnoty[i]);
        tabulka.Post();
    }
};

class Tabulka : public TlacTest {
protected:
    TViewerData data; // the table report reads nothing from it
};

TEST_F(Tabulka, StlpceMajuAsponDvadsatPixelovVMilimetroch)
{
    TMriezka m({10, 20, 100});
    m.riadok({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const auto stlpce = TlacoveStlpce(*m.grid);
    ASSERT_EQ(stlpce.size(), 3u);
    // Pixel widths become millimetres at 0.2646 mm per pixel, with 20 px as the least: 10 and 20
    // px both give 20 × 0.2646 = 5.292 mm, and 100 px gives 26.46 mm.
    EXPECT_NEAR(stlpce[0].Sirka, 5.292, 1e-9);
    EXPECT_NEAR(stlpce[1].Sirka, 5.292, 1e-9);
    EXPECT_NEAR(stlpce[2].Sirka, 26.46, 1e-9);

    TlacTabulky(data, *m.grid, QStringLiteral("Dokumenty (1)"), QStringLiteral("EX 1/2024"));
    ASSERT_EQ(dokumenty.size(), 1u);
    const TPrvokStrany* hlavicka = najdi(dokumenty[0], 0, QStringLiteral("Stĺpec 0"));
    const TPrvokStrany* bunka = najdi(dokumenty[0], 0, QStringLiteral("a"));
    ASSERT_TRUE(hlavicka && bunka);
    // The printed heading and cell keep the column's width to within 0.005 mm.
    EXPECT_NEAR(hlavicka->Miesto.width(), 5.29, 0.005);
    EXPECT_NEAR(bunka->Miesto.width(), 5.29, 0.005);
    EXPECT_EQ(bunka->Miesto.left(), 10); // the left margin
    // The title line joins the second argument and the list's title with a dash.
    EXPECT_NE(najdi(dokumenty[0], 0, QStringLiteral("EX 1/2024 - Dokumenty (1)")), nullptr);
}

TEST_F(Tabulka, SirkaUrcujeOrientaciuAZmensenie)
{
    struct TPripad {
        double Sucet;
        QPageLayout::Orientation Orientacia;
        double Tlacena;
    };
    // A4 is 210 mm wide, leaving a 190 mm body upright and a 277 mm body across.
    const double naSirku = 297 - 20;
    const TPripad pripady[] = {
        {190, QPageLayout::Portrait, 190},
        {191, QPageLayout::Landscape, 191},
        {naSirku, QPageLayout::Landscape, naSirku},
        {400, QPageLayout::Landscape, naSirku},
    };
    // Up to 190 mm the table prints upright as it is; 191 and 277 mm turn the page and keep the
    // widths; 400 mm turns it and is scaled down to 277 mm.
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Sucet);
        // Three columns of 1:2:1 adding up to the sum.
        std::vector<TTlacStlpec> stlpce(3);
        for (int i = 0; i < 3; ++i) stlpce[std::size_t(i)].Titulok = QStringLiteral("T%1").arg(i);
        stlpce[0].Sirka = p.Sucet / 4;
        stlpce[1].Sirka = p.Sucet / 2;
        stlpce[2].Sirka = p.Sucet / 4;
        const TZostava z = ZostavaTabulky(stlpce, QStringLiteral("X"), QPageSize(QPageSize::A4), QDateTime());
        EXPECT_EQ(z.Orientacia, p.Orientacia);
        TVstupZostavy v;
        const TDokumentTlace d = Rozloz(z, v);
        const TPrvokStrany* prvy = najdi(d, 0, QStringLiteral("T0"));
        const TPrvokStrany* druhy = najdi(d, 0, QStringLiteral("T1"));
        const TPrvokStrany* posledny = najdi(d, 0, QStringLiteral("T2"));
        ASSERT_TRUE(prvy && druhy && posledny);
        // From the first column's left edge to the last one's right edge is the printed width;
        // scaling keeps the middle column twice as wide as the first.
        EXPECT_NEAR(posledny->Miesto.right() - prvy->Miesto.left(), p.Tlacena, 1e-9);
        EXPECT_NEAR(druhy->Miesto.width(), 2 * prvy->Miesto.width(), 1e-9);
        EXPECT_EQ(d.Papier().width(), p.Orientacia == QPageLayout::Portrait ? 210 : 297);
    }
}

TEST_F(Tabulka, TlaciLenZobrazeneRiadkyVPoradiGriduSTextamiKodov)
{
    TMriezka m({60, 60});
    for (const char* t : {"Cyril", "Adam", "Bohdan", "Dávid"}) m.riadok({QString::fromUtf8(t), QStringLiteral("1")});
    // A code column shows its text; the filter hides one row; the grid sorts descending.
    m.tabulka.Field(1).OnGetText = [](const TField&, int, bool) { return QStringLiteral("Vybavený"); };
    m.tabulka.SetFilter([&](int r) { return m.tabulka.Field(0).AsStringAt(r) != QLatin1String("Bohdan"); });
    m.tabulka.SetSort(0, true);
    // Puts the cursor on Adam, so the test can check that printing leaves it there.
    m.tabulka.Locate(u"S0", QStringLiteral("Adam"));
    const int naRiadku = m.tabulka.CurrentRow();

    TlacTabulky(data, *m.grid, QStringLiteral("Zoznam"), QString());
    ASSERT_EQ(dokumenty.size(), 1u);
    QStringList bunky = texty(dokumenty[0], 0);
    // Title, two headings, then the cells; the footer's two texts at the end.
    bunky = bunky.mid(3, bunky.size() - 5);
    // Bohdan is filtered out, the rest come in descending order, and every code cell shows its
    // OnGetText text.
    EXPECT_EQ(bunky, (QStringList{QStringLiteral("Dávid"), QStringLiteral("Vybavený"), QStringLiteral("Cyril"),
                                  QStringLiteral("Vybavený"), QStringLiteral("Adam"), QStringLiteral("Vybavený")}));
    // Printing walks the rows yet leaves the table's current row where it was.
    EXPECT_EQ(m.tabulka.CurrentRow(), naRiadku);
}

TEST_F(Tabulka, MemoSaTlaciCeleAjCezStrany)
{
    TMemTable t(QStringLiteral("mt"));
    t.AddField(QStringLiteral("POZNAMKA"), TFieldType::ftWideMemo);
    t.Open();
    QString dlhy;
    // 400 lines plus a last line without a newline, far more than one A4 page holds.
    for (int i = 1; i <= 400; ++i) dlhy += QStringLiteral("riadok %1 poznámky\n").arg(i);
    dlhy += QStringLiteral("koniec");
    t.Append();
    t.Field(0).SetString(dlhy);
    t.Post();
    TDbGridVLM grid;
    grid.SetDataSource(&t);
    TlacTabulky(data, grid, QStringLiteral("Poznámky"), QString());
    grid.SetDataSource(nullptr);
    ASSERT_EQ(dokumenty.size(), 1u);
    const TDokumentTlace& d = dokumenty[0];
    // More than two pages shows that the single memo cell was split across pages.
    ASSERT_GT(d.Strany.size(), 2u);
    // The pieces on the pages, put together, are the whole text; every piece lies inside its page.
    QString spolu;
    for (int s = 0; s < int(d.Strany.size()); ++s)
        for (const TPrvokStrany* p : d.Texty(s))
            if (p->Text.startsWith(QLatin1String("riadok")) || p->Text == QLatin1String("koniec")) {
                spolu += (spolu.isEmpty() ? QString() : QStringLiteral("\n")) + p->Text;
                // Each piece ends no lower than 282 mm: the 297 mm page less the 10 mm margin and
                // a further 5 mm.
                EXPECT_LE(p->Miesto.bottom(), 297 - 10 - 5 + 1e-6);
            }
    // Rejoined with newlines the pieces must equal the original, so no line is lost or printed
    // twice.
    EXPECT_EQ(spolu, dlhy);
}

TEST_F(Tabulka, ZmensenieNechaDatumuSirkuDatumuATitulkyZalomi)
{
    // Twelve wide text columns and a date between them: scaled to a landscape page, a plain scale would
    // leave the date some 10 mm and cut the titles of the narrow columns.
    TMemTable t(QStringLiteral("mt"));
    for (int i = 0; i < 12; ++i) t.AddField(QStringLiteral("S%1").arg(i), TFieldType::ftWideString, 100);
    t.AddField(QStringLiteral("DATUM"), TFieldType::ftDate).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    t.Open();
    t.Append();
    for (int i = 0; i < 12; ++i) t.Field(i).SetString(QStringLiteral("text"));
    t.Field(12).SetDate(QDate(2024, 12, 31));
    t.Post();
    TDbGridVLM grid;
    grid.SetDataSource(&t);
    grid.AutoAlignColumnsToGridWidth = false;
    grid.Columns().BeginUpdate();
    grid.Columns().Clear();
    for (int i = 0; i < 13; ++i) {
        TVLMColumn& c = grid.Columns().Add();
        c.SetFieldName(t.Field(i).FieldName());
        c.SetTitleCaption(i == 12 ? QStringLiteral("Dátum doručenia zásielky") : QStringLiteral("Stĺpec %1").arg(i));
        // At 0.2646 mm per pixel, twelve 150 px columns give 476.28 mm and the 72 px date 19.05
        // mm, 495.33 mm in all, far over the 277 mm landscape body; a plain scale of about 0.56
        // would shrink the date to about 10.65 mm.
        c.SetWidth(i == 12 ? 72 : 150);
    }
    grid.Columns().EndUpdate();
    TlacTabulky(data, grid, QStringLiteral("Zoznam"), QString());
    grid.SetDataSource(nullptr);
    ASSERT_EQ(dokumenty.size(), 1u);
    const TDokumentTlace& d = dokumenty[0];
    // The total width forces landscape A4.
    EXPECT_EQ(d.Papier().width(), 297);

    TMeranie meranie;
    const TPismoTlace bunka{QStringLiteral("Arial"), 8, false, false};
    const TPismoTlace hlavicka{QStringLiteral("Arial"), 8, true, false};
    const TPrvokStrany* datum = najdi(d, 0, QStringLiteral("31.12.2024"));
    const TPrvokStrany* text = najdi(d, 0, QStringLiteral("text"));
    ASSERT_TRUE(datum && text);
    // The date on one line, as high as any one-line cell, and the columns still fill the page.
    EXPECT_GE(datum->Miesto.width() - 2 * MedzeraX, meranie.SirkaBodov(datum->Text, bunka) / BodovNaMm);
    EXPECT_NEAR(datum->Miesto.height(), text->Miesto.height(), 1e-9);
    // The right edge lies at 287 mm: the 10 mm margin plus the full 277 mm body.
    EXPECT_NEAR(datum->Miesto.right() - 10, 277, 1e-6);
    // Every title whole: its wrapped lines fit its heading cell, and the headings share one height.
    double vyska = 0;
    for (int i = 0; i < 13; ++i) {
        const QString titulok =
            i == 12 ? QStringLiteral("Dátum doručenia zásielky") : QStringLiteral("Stĺpec %1").arg(i);
        SCOPED_TRACE(titulok.toStdString());
        const TPrvokStrany* h = najdi(d, 0, titulok);
        ASSERT_NE(h, nullptr);
        // Headings wrap their titles instead of cutting them.
        EXPECT_TRUE(h->Zalamovat);
        EXPECT_GE(h->Miesto.height() + 1e-6,
                  meranie.Vyska(titulok, hlavicka, h->Miesto.width() - 2 * MedzeraX, true) + 2 * MedzeraY);
        if (vyska == 0) vyska = h->Miesto.height();
        EXPECT_NEAR(h->Miesto.height(), vyska, 1e-9);
    }
    EXPECT_GT(vyska, 5.5);
}

TEST_F(Tabulka, ZlomRiadkuCrLfJeJedenZlom)
{
    // The same three lines broken by CR LF, LF and CR: each cell is three lines high, none has a blank
    // line; the text stays as it was.
    const QStringList zlomy{QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    TMriezka m({100});
    for (const QString& z : zlomy)
        m.riadok({QStringList{QStringLiteral("prvý"), QStringLiteral("druhý"), QStringLiteral("tretí")}.join(z)});
    m.riadok({QStringLiteral("jeden")});
    TlacTabulky(data, *m.grid, QStringLiteral("Zlomy"), QString());
    ASSERT_EQ(dokumenty.size(), 1u);
    const TPrvokStrany* jeden = najdi(dokumenty[0], 0, QStringLiteral("jeden"));
    ASSERT_NE(jeden, nullptr);
    double vyska = 0;
    for (const QString& z : zlomy) {
        // Traced by the break's length: 2 for CR LF, 1 for both LF and CR.
        SCOPED_TRACE(z.size());
        const TPrvokStrany* bunka =
            najdi(dokumenty[0], 0,
                  QStringList{QStringLiteral("prvý"), QStringLiteral("druhý"), QStringLiteral("tretí")}.join(z));
        ASSERT_NE(bunka, nullptr);
        if (vyska == 0) vyska = bunka->Miesto.height();
        EXPECT_NEAR(bunka->Miesto.height(), vyska, 1e-9);
        // More than twice a one-line cell, so each break counts once and adds no blank line.
        EXPECT_GT(bunka->Miesto.height(), 2 * jeden->Miesto.height());
        EXPECT_EQ(
            TMeranie().Riadky(bunka->Text, TPismoTlace{QStringLiteral("Arial"), 8, false, false}, 100, true).size(),
            3u);
    }
    // The CR of a pair is laid out as a character that takes no width.
    const QString rozlozeny = TextNaRozlozenie(QStringLiteral("a\r\nb"));
    // The length stays 4, so positions in the laid-out text line up with the stored value; only
    // the LF becomes a line separator.
    EXPECT_EQ(rozlozeny.size(), 4);
    EXPECT_EQ(rozlozeny.at(2), QChar::LineSeparator);
    EXPECT_EQ(rozlozeny.count(QChar::LineSeparator), 1);
    TMeranie meranie;
    const TPismoTlace pismo{QStringLiteral("Arial"), 8, false, false};
    EXPECT_EQ(meranie.SirkaBodov(rozlozeny.left(2), pismo), meranie.SirkaBodov(QStringLiteral("a"), pismo));
}

TEST_F(Tabulka, PataNesieCisloStranyZPoctuStranNaPrvejAjPoslednej)
{
    TMriezka m({100});
    // 150 one-line rows make at least three pages.
    for (int i = 0; i < 150; ++i) m.riadok({QStringLiteral("riadok %1").arg(i)});
    TlacTabulky(data, *m.grid, QStringLiteral("Dlhý zoznam"), QString());
    ASSERT_EQ(dokumenty.size(), 1u);
    const TDokumentTlace& d = dokumenty[0];
    const int n = int(d.Strany.size());
    ASSERT_GE(n, 3);
    // On the first and last page, "Strana s z n" with s counted from 1 and n the page total, right
    // aligned, and the column headings repeated.
    for (int s : {0, n - 1}) {
        const TPrvokStrany* strana = najdi(d, s, QStringLiteral("Strana %1 z %2").arg(s + 1).arg(n));
        ASSERT_NE(strana, nullptr) << s;
        EXPECT_TRUE(strana->Zarovnanie & Qt::AlignRight);
        EXPECT_NE(najdi(d, s, QStringLiteral("Stĺpec 0")), nullptr) << "headings on every page";
    }
    const QStringList vsetko = vsetkyTexty(d);
    EXPECT_EQ(vsetko.count(QStringLiteral("Dlhý zoznam")), 1) << "the title only on the first page";
    // Every page's footer carries the program's credit line once, so its count equals the page
    // count.
    EXPECT_EQ(vsetko.filter(QStringLiteral("Prehliadač spisu - Kalden, Kalden © ")).size(), n);
    // The first credit line ends with the expected printing time, three spaces after the credit.
    EXPECT_TRUE(vsetko.filter(QStringLiteral("Prehliadač spisu - Kalden"))
                    .first()
                    .endsWith(QLatin1String("   07.03.2025 14:05")));
}

TEST_F(Tabulka, PrazdnyZoznamLenOznami)
{
    TMriezka m({50});
    m.riadok({QStringLiteral("skrytý")});
    // A filter that hides every row leaves nothing to print.
    m.tabulka.SetFilter([](int) { return false; });
    TlacTabulky(data, *m.grid, QStringLiteral("Zoznam"), QString());
    // No document is made, and the single notice is the only user message.
    EXPECT_TRUE(dokumenty.empty());
    EXPECT_EQ(spravy, QStringList{QStringLiteral("Nie je čo tlačiť - zoznam je prázdny.")});
}

} // namespace
