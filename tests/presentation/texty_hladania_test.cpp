// Texts kept between searches: the rows found in prepared texts are those whose displayed text holds
// the searched one, for plain texts, values shown by a handler and a column whose distinct values
// outgrow the numbering; preparation stops at the memory limit and forgets nothing half-done.
#include "pomocky/straz_lokality.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/texty_hladania.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class TextyHladania : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.AddField(QStringLiteral("MENO"), TFieldType::ftWideString, 40);
        t.AddField(QStringLiteral("STAV"), TFieldType::ftInteger).OnGetText = [](const TField& f, int r, bool) {
            return f.AsLargeIntAt(r) == 3 ? u8("Odoslaný") : u8("Čaká");
        };
        // More distinct amounts than a column keeps numbered: it turns to texts halfway.
        t.AddField(QStringLiteral("SUMA"), TFieldType::ftFloat).DisplayFormat = QStringLiteral(",0.00");
        t.Open();
        const char* mena[] = {"Kováčová Jana", "NOVÁK", "", "Šťastná Ľubica", "Horváth"};
        for (int i = 0; i < Pocet; ++i) {
            const int r = t.AppendRaw();
            if (i % 7 != 6) t.Field(0).SetUtf8At(r, mena[i % 5]);
            if (i % 11 != 0) t.Field(1).SetRawAt(r, i % 4 == 0 ? 3 : 1);
            if (i % 13 != 0) t.Field(2).SetFloatAt(r, double(i) + 0.25);
        }
    }

    // The rows whose shown text holds iText, read cell by cell.
    std::vector<int> podlaBuniek(int iStlpec, const std::string& iText) const
    {
        const TBunkyStlpca bunky(t.Field(iStlpec));
        std::vector<int> r;
        for (int i = 0; i < Pocet; ++i) {
            if (t.Field(iStlpec).IsNullAt(i)) continue;
            std::string n;
            PripisNormalizovany(QStringView(bunky.Text(i)), n);
            if (n.find(iText) != std::string::npos) r.push_back(i);
        }
        return r;
    }

    static constexpr int Pocet = 6000;
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    TMemTable t;
};

TEST_F(TextyHladania, NajdeToIsteAkoCitanieBuniekPoDavkachAjNaraz)
{
    const std::pair<int, const char*> pripady[] = {
        {0, "kovacova"}, {0, "a"},    {0, "stastna lu"}, {0, "nikde"}, // plain texts, diacritics, none
        {1, "odoslany"}, {1, "caka"},                                  // code texts by value
        {2, "234,25"},   {2, ",25"},  {2, "99"},                       // amounts in their format
    };
    for (const int davka : {64, 4096, Pocet}) {
        TTextyHladania texty;
        for (const auto& [stlpec, text] : pripady) {
            SCOPED_TRACE(std::string(text) + " in batches of " + std::to_string(davka));
            TTextyStlpca& s = texty.Stlpec(TBunkyStlpca(t.Field(stlpec)));
            std::vector<std::int8_t> zhody;
            std::vector<int> riadky;
            for (int od = 0; od < Pocet; od += davka) {
                const int po = std::min(Pocet, od + davka);
                ASSERT_TRUE(s.Priprav(po, texty.Limit()));
                s.Najdi(od, po, text, zhody, riadky);
            }
            EXPECT_EQ(riadky, podlaBuniek(stlpec, text));
            // Once prepared, any range is found again, also one that starts inside a block.
            std::vector<int> znova;
            s.Najdi(100, Pocet - 1, text, zhody, znova);
            std::vector<int> ocakavane;
            for (const int r : riadky)
                if (r >= 100 && r < Pocet - 1) ocakavane.push_back(r);
            EXPECT_EQ(znova, ocakavane);
        }
        EXPECT_GT(texty.Bajty(), 0u);
        texty.Vycisti();
        EXPECT_EQ(texty.Bajty(), 0u);
    }
}

TEST_F(TextyHladania, PoHraniciPamateNepripravujeDalej)
{
    TTextyHladania nic(0);
    EXPECT_FALSE(nic.Stlpec(TBunkyStlpca(t.Field(0))).Priprav(64, nic.Limit()));
    EXPECT_EQ(nic.Bajty(), 0u);

    // The limit is checked before each step: the step that crosses it ends, the next is refused,
    // and rows already prepared stay usable.
    TTextyHladania malo(500);
    TTextyStlpca& s = malo.Stlpec(TBunkyStlpca(t.Field(0)));
    EXPECT_TRUE(s.Priprav(128, malo.Limit()));
    EXPECT_GE(malo.Bajty(), 500u);
    EXPECT_FALSE(s.Priprav(256, malo.Limit()));
    EXPECT_TRUE(s.Priprav(100, malo.Limit()));
    EXPECT_EQ(s.Pripravene(), 128);

    // New rows in the table make its kept texts stale: the column starts again.
    const int r = t.AppendRaw();
    t.Field(0).SetUtf8At(r, "nový");
    TTextyStlpca& nova = malo.Stlpec(TBunkyStlpca(t.Field(0)));
    EXPECT_EQ(nova.Pripravene(), 0);
    EXPECT_EQ(malo.Bajty(), 0u);
}

TEST(TextyHladaniaBunky, NulovyBajtVTexteNeposunieRiadky)
{
    TMemTable t;
    t.AddField(QStringLiteral("TEXT"), TFieldType::ftWideMemo);
    t.Open();
    for (const std::string_view text :
         {std::string_view("x\0ova", 5), std::string_view("nic"), std::string_view("ova")})
        t.Field(0).SetUtf8At(t.AppendRaw(), text);
    TTextyHladania texty;
    TTextyStlpca& s = texty.Stlpec(TBunkyStlpca(t.Field(0)));
    ASSERT_TRUE(s.Priprav(3, texty.Limit()));
    for (const auto& [text, riadky] : std::initializer_list<std::pair<const char*, std::vector<int>>>{
             {"ova", {0, 2}}, {"nic", {1}}, {"x ova", {0}}}) {
        std::vector<std::int8_t> zhody;
        std::vector<int> najdene;
        s.Najdi(0, 3, text, zhody, najdene);
        EXPECT_EQ(najdene, riadky) << text;
    }
}

} // namespace
