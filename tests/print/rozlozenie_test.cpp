// The layout engine on small designed reports: values inserted as data, bands that split or move,
// a new page per master row, the page count inside a growing text, counts and line numbers.
#include "tlac_pomocky.h"

#include "dataset/mem_table.h"
#include "print/rozlozenie.h"

namespace {

// One text object placed at r, in millimetres within its band, with Rastie set as given.
TObjektPasu text(const QRectF& r, const QString& t, bool rastie = false)
{
    TObjektPasu o;
    o.Miesto = r;
    o.Text = t;
    o.Rastie = rastie;
    return o;
}

// A memory table with the single wide-memo field TEXT and one posted row per given string, in the
// given order.
struct TData {
    TMemTable t{QStringLiteral("mt")};
    explicit TData(const QStringList& iRiadky)
    {
        t.AddField(QStringLiteral("TEXT"), TFieldType::ftWideMemo);
        t.Open();
        for (const QString& r : iRiadky) {
            t.Append();
            t.Field(0).SetString(r);
            t.Post();
        }
    }
};

// A5-sized paper keeps the cases small: 148 x 210 mm, margins 10.
TZostava zostava(std::vector<TPas> iPasy)
{
    // With its 10 mm margins the body spans 10 to 200 mm down the page, the bounds the split test
    // checks.
    TZostava z;
    z.Papier = QPageSize(QPageSize::A5);
    z.Pasy = std::move(iPasy);
    return z;
}

// Every band made here reads the data set named Data, the name the tests register their table
// under.
TPas pas(TDruhPasu d, double vyska, std::vector<TObjektPasu> objekty, const QString& meno = {})
{
    TPas p;
    p.Druh = d;
    p.Vyska = vyska;
    p.Meno = meno;
    p.Data = QStringLiteral("Data");
    p.Objekty = std::move(objekty);
    return p;
}

using Rozlozenie = TlacTest;

TEST_F(Rozlozenie, HodnotaSaVkladaAkoDataANikdyNevyhodnocuje)
{
    TData data({QStringLiteral("[PAGE#] 'a' \"b\" [Meno]")});
    TVstupZostavy v;
    v.Data = {{QStringLiteral("Data"), &data.t}};
    v.Premenne = {{QStringLiteral("Urad"), QStringLiteral("Meno"), QStringLiteral("[TOTALPAGES] [Data.TEXT]")}};
    const TZostava z =
        zostava({pas(TDruhPasu::HlavneData, 5,
                     {text({0, 0, 100, 5}, QStringLiteral("[Data.TEXT]|[Meno]|[Urad.Meno]|[neznáme]|[PAGE#]"))})});
    const TDokumentTlace d = Rozloz(z, v);
    // The row text and the variable both hold bracketed names and are printed as they are; in the
    // template [Meno] and [Urad.Meno] both give the variable, an unknown name stays as written and
    // [PAGE#] becomes 1.
    EXPECT_EQ(texty(d, 0),
              QStringList{QStringLiteral(
                  "[PAGE#] 'a' \"b\" [Meno]|[TOTALPAGES] [Data.TEXT]|[TOTALPAGES] [Data.TEXT]|[neznáme]|1")});
}

TEST_F(Rozlozenie, PasyRastuPresuvajuSaAleboDelia)
{
    // Forty lines of text: taller than the page's 190 mm body.
    QStringList riadky;
    for (int i = 1; i <= 60; ++i) riadky << QStringLiteral("riadok %1").arg(i);
    const QString dlhy = riadky.join(u'\n');
    struct TPripad {
        bool Rozdelit;
        QStringList Riadky;
        int Stran;
        int KusovPrveho;
    };
    const TPripad pripady[] = {
        // A short row first, then the tall one: whole pages move; a band taller than a page splits anyway.
        {false, {QStringLiteral("krátky"), dlhy}, 3, 1},
        // A band that may split starts right under the short row.
        {true, {QStringLiteral("krátky"), dlhy}, 2, 2},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Rozdelit);
        TData data(p.Riadky);
        TVstupZostavy v;
        v.Data = {{QStringLiteral("Data"), &data.t}};
        TPas riadok = pas(TDruhPasu::HlavneData, 5, {text({0, 0, 100, 5}, QStringLiteral("[Data.TEXT]"), true)});
        riadok.Rastie = true;
        riadok.Objekty[0].Ramcek = RamVsetky;
        riadok.Rozdelit = p.Rozdelit;
        const TDokumentTlace d = Rozloz(zostava({riadok}), v);
        // Without splitting, the tall band moves to page 2 and still spills onto page 3, leaving
        // only the short row on page 1; with splitting it starts on page 1, giving two pieces
        // there and two pages in all.
        EXPECT_EQ(int(d.Strany.size()), p.Stran);
        EXPECT_EQ(d.Texty(0).size(), std::size_t(p.KusovPrveho));
        QStringList kusy;
        for (int s = 0; s < int(d.Strany.size()); ++s)
            for (const TPrvokStrany* e : d.Texty(s)) {
                // Every piece lies inside the body, 10 to 200 mm, allowing rounding of 1e-9.
                EXPECT_GE(e->Miesto.top(), 10 - 1e-9);
                EXPECT_LE(e->Miesto.bottom(), 200 + 1e-9);
                if (e->Text != QStringLiteral("krátky")) kusy << e->Text;
            }
        // Rejoined with newlines, the pieces must give back all 60 lines, none lost or repeated.
        EXPECT_EQ(kusy.join(u'\n'), dlhy);
    }
}

TEST_F(Rozlozenie, NovaStranaNaRiadokPocetStranVRastucomTexteAPocty)
{
    TData data({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TVstupZostavy v;
    v.Data = {{QStringLiteral("Data"), &data.t}};
    TPas hlavny =
        pas(TDruhPasu::HlavneData, 5,
            {text({0, 0, 60, 5}, QStringLiteral("[LINE#]. [Data.TEXT] z [TOTALPAGES]"), true)}, QStringLiteral("md"));
    hlavny.Rastie = true;
    // NovaStrana puts each of the three master rows on its own page, so [TOTALPAGES] inside the
    // growing text resolves to 3.
    hlavny.NovaStrana = true;
    TPas pata = pas(TDruhPasu::Pata, 5, {text({0, 0, 60, 5}, QStringLiteral("Spolu [COUNT(md)]"))});
    // The footer belongs to the master band md, so it prints once, after the last row, with its
    // count of 3.
    pata.Patri = QStringLiteral("md");
    TPas pataStrany = pas(TDruhPasu::PataStrany, 5, {text({0, 0, 60, 5}, QStringLiteral("[Page#]/[TotalPages#]"))});
    const TDokumentTlace d = Rozloz(zostava({hlavny, pata, pataStrany}), v);
    ASSERT_EQ(d.Strany.size(), 3u);
    EXPECT_EQ(texty(d, 0), (QStringList{QStringLiteral("1. a z 3"), QStringLiteral("1/3")}));
    // Page 3 holds the row, then the master footer, then the page footer; page 1 has only the row
    // and the page footer.
    EXPECT_EQ(texty(d, 2), (QStringList{QStringLiteral("3. c z 3"), QStringLiteral("Spolu 3"), QStringLiteral("3/3")}));
    // The page footer sits at the body's bottom: 210 mm of paper less the 10 mm margin less its
    // own 5 mm height gives 195.
    EXPECT_NEAR(d.Texty(2)[2]->Miesto.top(), 210 - 10 - 5, 1e-9);
}

} // namespace
