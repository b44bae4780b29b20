// The filter of a grid: owned by the grid, one per grid, applied over the visible columns, its count
// in the info label, applied again after the table is refilled.
#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "presentation/filter_riadkov.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Lets gtest print QString values in failure messages as quoted text instead of raw bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// 12 rows: three of them name "Číslo" in the visible column; "cislo" hides in the hidden one.
void naplnTabulku(TMemTable& t, int iPosun = 0)
{
    // Emptied first, so a refill replaces the rows and the count stays at 12.
    t.EmptyTable();
    for (int i = 0; i < 12; ++i) {
        t.Append();
        // iPosun shifts JEDIN only: with 50 the keys run 150 to 161, so the first "Číslo" row (i =
        // 1) gets 151.
        t.Field(0).SetLargeInt(100 + i + iPosun);
        // i % 4 == 1 picks rows 1, 5 and 9 as the three "Číslo" rows; every other row reads "text
        // i".
        t.Field(1).SetString(i % 4 == 1 ? QString::fromUtf8("Číslo %1").arg(i) : QStringLiteral("text %1").arg(i));
        t.Field(2).SetString(QStringLiteral("cislo skryte"));
        t.Post();
    }
    t.First();
}

class FilterNaGride : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
        t.AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 40);
        t.AddField(QStringLiteral("SKRYTE"), TFieldType::ftWideString, 40);
        t.Open();
        naplnTabulku(t);
        grid.AutoAlignColumnsToGridWidth = false;
        grid.SetDataSource(&t);
        // With SKRYTE hidden, its "cislo skryte" must not count as a match.
        grid.SetColumnVisible(QStringLiteral("SKRYTE"), false);
    }
    TMemTable t{QStringLiteral("mtTest")};
    TDbGridVLM grid;
    QLabel info;
};

} // namespace

TEST_F(FilterNaGride, PocetVInfoARiadkyGridu)
{
    struct TPripad {
        const char* text;
        const char* info;
        int riadky;
    };
    // All cases run in order on one grid, each replacing the filter before it. "cislo" and "ČÍS"
    // both find the "Číslo" rows, so matching ignores case and accents.
    const TPripad pripady[] = {
        {"cislo", "zobrazené 3 z 12", 3},
        {"ČÍS", "zobrazené 3 z 12", 3},
        {"skryte", "zobrazené 0 z 12", 0}, // only a hidden column holds it
        {"   ", "", 12},                   // blanks only remove the filter
        {"text 1", "zobrazené 2 z 12", 2}, // text 10, text 11 (row 1 is a Číslo)
        {"", "", 12},
    };
    for (const TPripad& p : pripady) {
        // Reset before each case, so a label left over from the previous case cannot pass.
        info.setText(QStringLiteral("staré"));
        NastavFilter(grid, QString::fromUtf8(p.text), &info);
        EXPECT_EQ(info.text(), QString::fromUtf8(p.info)) << p.text;
        EXPECT_EQ(grid.Model().rowCount(), p.riadky) << p.text;
        // The cursor lands on the first visible record (RecNo 1), or on no record (0) when nothing
        // matches.
        EXPECT_EQ(t.RecNo(), p.riadky > 0 ? 1 : 0) << p.text;
    }
}

TEST_F(FilterNaGride, JedenFilterNaGrid)
{
    EXPECT_EQ(FilterGridu(grid), nullptr);
    NastavFilter(grid, QStringLiteral("cislo"), nullptr);
    // A second NastavFilter keeps the same filter object and only replaces its text.
    const TViewerFilter* prvy = FilterGridu(grid);
    NastavFilter(grid, QStringLiteral("text"), nullptr);
    ASSERT_NE(prvy, nullptr);
    EXPECT_EQ(FilterGridu(grid), prvy);
    EXPECT_EQ(FilterGridu(grid)->Text(), QStringLiteral("text"));
}

TEST_F(FilterNaGride, ObnovFilterPoZnovunaplneni)
{
    NastavFilter(grid, QStringLiteral("čísl"), &info);
    // The refill happens while the table's filter is still on, so only three rows show even before
    // ObnovFilter.
    naplnTabulku(t, 50);
    EXPECT_EQ(grid.Model().rowCount(), 3);
    ObnovFilter(grid, &info);
    EXPECT_EQ(info.text(), QString::fromUtf8("zobrazené 3 z 12"));
    EXPECT_EQ(grid.Model().rowCount(), 3);
    // The cursor is on the first matching row of the refill: i = 1 gives 100 + 1 + 50 = 151.
    EXPECT_EQ(t.Field(0).AsLargeInt(), 151);
}

TEST_F(FilterNaGride, ObnovFilterBezFiltraNerobiNic)
{
    info.setText(QStringLiteral("nezmenené"));
    // With no filter set, ObnovFilter leaves the label alone and creates no filter.
    ObnovFilter(grid, &info);
    EXPECT_EQ(info.text(), QStringLiteral("nezmenené"));
    EXPECT_EQ(FilterGridu(grid), nullptr);
    EXPECT_FALSE(t.Filtered());
}

TEST_F(FilterNaGride, ZatvorenaTabulkaLenUloziText)
{
    t.Close();
    info.setText(QStringLiteral("staré"));
    // On a closed table the text is only stored, trimmed and lowercased (" Text " becomes "text").
    // The label is cleared and the table stays unfiltered.
    NastavFilter(grid, QStringLiteral(" Text "), &info);
    EXPECT_EQ(info.text(), QString());
    ASSERT_NE(FilterGridu(grid), nullptr);
    EXPECT_EQ(FilterGridu(grid)->Text(), QStringLiteral("text"));
    EXPECT_FALSE(t.Filtered());
}

TEST_F(FilterNaGride, PoradieStlpcovAVidtelnostUrcujuPolia)
{
    // Field indexes of the visible columns in display order. Hidden SKRYTE (2) is left out; after
    // the move, JEDIN and NAZOV swap, and once shown SKRYTE is appended as 2.
    EXPECT_EQ(PoliaViditelnychStlpcov(grid), (std::vector<int>{0, 1}));
    grid.Columns().Move(0, 1);
    grid.SetColumnVisible(QStringLiteral("SKRYTE"), true);
    EXPECT_EQ(PoliaViditelnychStlpcov(grid), (std::vector<int>{1, 0, 2}));
}
