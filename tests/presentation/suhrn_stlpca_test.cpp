// Column totals: which columns take them, the figures over the rows the filter leaves, and their text
// in the column's own format.
#include "presentation/suhrn_stlpca.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

class SuctyStlpca : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous default locale is saved before the switch, so TearDown can restore it for
        // the other tests. The Slovak locale gives the decimal comma and the non-breaking group
        // separator expected below.
        predosly = QLocale();
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        // JEDIN is added first and becomes field 0, which the row loop fills. Only the wide string
        // gets a size (20); every other type gets 0.
        for (const auto& [nazov, typ] :
             std::initializer_list<std::pair<const char*, TFieldType>>{{"JEDIN", TFieldType::ftLargeint},
                                                                       {"SUMA", TFieldType::ftFloat},
                                                                       {"POCET", TFieldType::ftInteger},
                                                                       {"STAV", TFieldType::ftInteger},
                                                                       {"ADRESAR", TFieldType::ftLargeint},
                                                                       {"TYP_ID", TFieldType::ftLargeint},
                                                                       {"DETAIL_JEDIN", TFieldType::ftLargeint},
                                                                       {"UHRADENE", TFieldType::ftBoolean},
                                                                       {"POZNAMKA", TFieldType::ftWideString},
                                                                       {"DATUM", TFieldType::ftDate}})
            t.AddField(QLatin1String(nazov), typ, typ == TFieldType::ftWideString ? 20 : 0);
        t.FieldByName(u"SUMA").DisplayFormat = QStringLiteral(",0.00");
        // The handler shows the fixed text "odoslaný" for STAV, which makes STAV a code-text
        // column that takes no totals.
        t.FieldByName(u"STAV").OnGetText = [](const TField&, int, bool) { return QStringLiteral("odoslaný"); };
        t.Open();
        // SUMA: 1234.5, null, 10, 1000, -0.5; POCET: 3, 7, null, 2, 4
        const double sumy[] = {1234.5, 0, 10, 1000, -0.5};
        // The 0 at index 1 of sumy and at index 2 of pocty are never written because of the ifs
        // below, so those two cells stay null.
        const int pocty[] = {3, 7, 0, 2, 4};
        for (int i = 0; i < 5; ++i) {
            const int r = t.AppendRaw();
            // Field 0 gets the ids 100 to 104.
            t.Field(0).SetRawAt(r, 100 + i);
            if (i != 1) t.FieldByName(u"SUMA").SetFloatAt(r, sumy[i]);
            if (i != 2) t.FieldByName(u"POCET").SetRawAt(r, pocty[i]);
            t.FieldByName(u"STAV").SetRawAt(r, 3);
            // ADRESAR holds 10 in every row.
            t.FieldByName(u"ADRESAR").SetRawAt(r, 10);
        }
        t.First();
    }
    void TearDown() override { QLocale::setDefault(predosly); }

    QLocale predosly;
    TMemTable t;
};

TEST_F(SuctyStlpca, LenCislaKtoreNieSuIdentifikatormiAniKodmi)
{
    const std::pair<const char*, bool> pripady[] = {
        {"SUMA", true},          {"POCET", true},     {"JEDIN", false},
        {"DETAIL_JEDIN", false}, {"ADRESAR", false}, // an id column of the transfer
        {"TYP_ID", false},       {"STAV", false},    // shown as a code text
        {"UHRADENE", false},     {"POZNAMKA", false}, {"DATUM", false},
    };
    for (const auto& [nazov, ano] : pripady) {
        EXPECT_EQ(SucetnyStlpec(t.FieldByName(QString::fromLatin1(nazov))), ano) << nazov;
        // The total text is empty exactly for the columns SucetnyStlpec rejects; the column name
        // is streamed on failure.
        EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(QString::fromLatin1(nazov))).isEmpty(), !ano) << nazov;
    }
    EXPECT_EQ(TextSuctovStlpca(nullptr), QString());
}

TEST_F(SuctyStlpca, SuctyVStlpcovomFormateNadRiadkamiFiltra)
{
    // Unfiltered SUMA has 4 non-null values: 1234.5, 10, 1000 and -0.5. Their sum is 2244, min
    // -0.5, max 1234.5 and average 2244 / 4 = 561.
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"SUMA")),
              u8("Počet: 4   Súčet: 2\u00a0244,00   Min.: -0,50   Max.: 1\u00a0234,50   Priemer: 561,00"));
    // Integers as the grid shows them, the average with up to two decimals.
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"POCET")), u8("Počet: 4   Súčet: 16   Min.: 2   Max.: 7   Priemer: 4"));

    // The filter leaves rows 0, 3 and 4 (POCET 3, 2, 4; SUMA 1234.5, 1000, -0.5).
    t.SetFilter([](int r) { return r == 0 || r >= 3; });
    // Rows 0, 3 and 4 give POCET 3 + 2 + 4 = 9, and 9 / 3 = 3.
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"POCET")), u8("Počet: 3   Súčet: 9   Min.: 2   Max.: 4   Priemer: 3"));
    // 1234.5 + 1000 - 0.5 = 2234, and 2234 / 3 = 744.666…, shown rounded as 744,67.
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"SUMA")),
              u8("Počet: 3   Súčet: 2\u00a0234,00   Min.: -0,50   Max.: 1\u00a0234,50   Priemer: 744,67"));
    t.SetFilter([](int r) { return r == 3; });
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"POCET")), u8("Počet: 1   Súčet: 2   Min.: 2   Max.: 2   Priemer: 2"));
    t.SetFilter([](int r) { return r == 1 || r == 2; });
    // Row 1's SUMA is null and row 2's is 10, so only one value is counted.
    const TSuhrnStlpca s = SuhrnStlpca(t.FieldByName(u"SUMA"));
    EXPECT_EQ(s.Pocet, 1);
    EXPECT_EQ(s.Sucet, 10.0);
    t.SetFilter([](int) { return false; });
    // When the filter keeps no row, the text holds only the count and no other figures.
    EXPECT_EQ(TextSuctovStlpca(&t.FieldByName(u"SUMA")), u8("Počet: 0"));

    // Unfiltered with an odd count of values: the extremes from either lane of the pairs.
    t.SetFilter({});
    // Clearing row 3 drops 1000 and leaves 1234.5, 10 and -0.5: count 3, sum 1244.
    t.FieldByName(u"SUMA").ClearAt(3);
    const TSuhrnStlpca neparny = SuhrnStlpca(t.FieldByName(u"SUMA"));
    EXPECT_EQ(neparny.Pocet, 3);
    EXPECT_EQ(neparny.Sucet, 1244.0);
    EXPECT_EQ(neparny.Min, -0.5);
    EXPECT_EQ(neparny.Max, 1234.5);
}

} // namespace
