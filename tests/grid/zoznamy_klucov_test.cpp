// Keys of checked and visible rows: the IN fragments with their limits, the fills (appending, variant
// rules, only checked or only visible), values of another column, and text keys quoted.
#include "grid_pomocky.h"
#include "transfer/chyby.h"

#include <gtest/gtest.h>
#include <optional>

using namespace grid_pomocky;

namespace {

// One fixture row; an empty optional or a null kod leaves that field unassigned after Append, and
// the tests read such a field as null (record 5 has no CISLO).
struct TZaznam {
    std::optional<qint64> jedin;
    const char* kod;
    std::optional<int> cislo;
};

// JEDIN, KOD (text), CISLO (integer).
std::unique_ptr<TMemTable> tabulkaKlucov(const std::vector<TZaznam>& iRiadky)
{
    // Field indexes 0, 1 and 2 below follow this AddField order: JEDIN, KOD, CISLO.
    auto t = std::make_unique<TMemTable>(QStringLiteral("mtKluce"));
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->AddField(QStringLiteral("KOD"), TFieldType::ftWideString, 20);
    t->AddField(QStringLiteral("CISLO"), TFieldType::ftInteger);
    t->Open();
    for (const TZaznam& r : iRiadky) {
        t->Append();
        if (r.jedin) t->Field(0).SetLargeInt(*r.jedin);
        if (r.kod) t->Field(1).SetString(QString::fromUtf8(r.kod));
        if (r.cislo) t->Field(2).SetInteger(*r.cislo);
        t->Post();
    }
    // The table is returned on its first record, so a test starts from a known cursor.
    t->First();
    return t;
}

// Keys run 1..iPocet in record order with CISLO ten times the key, so the Limity lists end with
// ",499,500)" and the bracket list starts with " (1,2,3,".
std::vector<TZaznam> ocislovane(int iPocet)
{
    std::vector<TZaznam> r;
    for (int i = 1; i <= iPocet; ++i) r.push_back({i, "k", i * 10});
    return r;
}

// Members are built before SetUp, so the table exists when the grid is attached to it; TearDown
// detaches it before the members are destroyed.
class ZoznamyKlucov : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetKeyField(QStringLiteral("JEDIN"));
        grid.SetDataSource(t.get());
    }
    void TearDown() override { grid.SetDataSource(nullptr); }
    // Checks the records of these keys, in this order, as a user would: each made current and checked.
    void oznac(std::initializer_list<qint64> iKluce)
    {
        // The order of the keys here is the checking order that the checked lists and arrays
        // report.
        for (qint64 k : iKluce) {
            ASSERT_TRUE(t->Locate(u"JEDIN", k));
            grid.CheckRow();
        }
        t->First();
    }
    // Records 3 and 11 share CISLO 30, record 5 has none, and "c'3" carries an apostrophe for the
    // quoting test.
    std::unique_ptr<TMemTable> t =
        tabulkaKlucov({{3, "c'3", 30}, {5, "e", {}}, {7, "g", 70}, {9, "i", 90}, {11, "k", 30}});
    TDbGridVLM grid;
    // Captures the messages shown while the fixture lives; FragmentyOznacenych expects none.
    TZachyteneOznamy oznamy;
};

} // namespace

TEST_F(ZoznamyKlucov, FragmentyOznacenych)
{
    // 7, 3 and 9 are checked, then 9 is filtered out and the cursor goes to the last visible
    // record, 11.
    oznac({7, 3, 9});
    t->SetFilter([this](int r) { return t->Field(0).AsLargeIntAt(r) != 9; });
    t->Last();
    struct TPripad {
        const char* co;
        std::function<QString()> volanie;
        const char* text;
    };
    const TPripad pripady[] = {
        {"bare list", [this] { return grid.CheckedArrayButOnlyFields(); }, " (7,3,9) "},
        {"IN list in checking order, hidden marks too", [this] { return grid.CheckedArray({}, {}, false); },
         " JEDIN IN (7,3,9)"},
        {"prefix", [this] { return grid.CheckedArray(QStringLiteral("S."), {}, false); }, " S.JEDIN IN (7,3,9)"},
        {"only visible: record order, filtered marks left out", [this] { return grid.CheckedArray({}, {}, true); },
         " JEDIN IN (3,7)"},
        {"another column's values", [this] { return grid.CheckedArray({}, QStringLiteral("cislo"), false); },
         " JEDIN IN (70,30)"},
        {"visible rows", [this] { return grid.VisibleRows(QStringLiteral("S.")); }, "S.JEDIN IN (3,5,7,11)"},
    };
    // Hidden 9 stays in the plain lists in checking order; only-visible lists follow record order
    // (3,7). The CISLO list gives 70,30, with no 90 for the filtered 9, and the column name
    // matches in lower case. VisibleRows has no leading blank and includes unchecked 5.
    for (const TPripad& p : pripady) {
        EXPECT_EQ(p.volanie(), QString::fromUtf8(p.text)) << p.co;
        // Each call must put the cursor back on record 11.
        EXPECT_EQ(t->Field(0).AsLargeInt(), 11) << p.co; // the cursor stays
    }
    EXPECT_TRUE(oznamy.Texty.isEmpty());
}

TEST_F(ZoznamyKlucov, TextoveKluceVUvodzovkach)
{
    grid.SetKeyField(QStringLiteral("KOD"));
    grid.SetKeyFieldType(TMoKeyFieldType::sktString);
    // The apostrophe of "c'3" is doubled inside the quotes; with no filter all five rows are
    // visible.
    EXPECT_EQ(grid.VisibleRows({}), QString::fromUtf8("KOD IN ('c''3','e','g','i','k')"));
    ASSERT_TRUE(t->Locate(u"JEDIN", 3));
    grid.CheckRow();
    ASSERT_TRUE(t->Locate(u"JEDIN", 7));
    grid.CheckRow();
    EXPECT_EQ(grid.CheckedArrayButOnlyFields(), QString::fromUtf8(" ('c''3','g') "));
    EXPECT_EQ(grid.CheckedArray({}, {}, false), QString::fromUtf8(" KOD IN ('c''3','g')"));
    // With no filter, the only-visible list equals the full one.
    EXPECT_EQ(grid.CheckedArray({}, {}, true), QString::fromUtf8(" KOD IN ('c''3','g')"));
}

TEST_F(ZoznamyKlucov, Plnenia)
{
    // 9, 5 and 3 are checked, 5 is then hidden, and First plus Next leaves the cursor on 7, the
    // second visible record.
    oznac({9, 5, 3});
    t->SetFilter([this](int r) { return t->Field(0).AsLargeIntAt(r) != 5; });
    t->First();
    t->Next();
    const int riadok = t->CurrentRow();
    TIntArr i32{1, 2, 3, 4, 5};
    // Filling appends: the visible keys 3,7,9,11 follow the five values already there.
    grid.FillVisibleToIntArr(i32, false);
    EXPECT_EQ(i32, (TIntArr{1, 2, 3, 4, 5, 3, 7, 9, 11}));
    struct TPripad {
        const char* co;
        std::function<void(TInt64Arr&)> plnenie;
        TInt64Arr vysledok;
    };
    // Each case starts from {-1} to show appending. The CISLO case gives 90,30, since 5 has no
    // CISLO and is hidden, while the key-column case keeps hidden 5.
    const TPripad pripady[] = {
        {"checked, checking order", [this](TInt64Arr& a) { grid.FillCheckedToInt64Arr(a, false); }, {-1, 9, 5, 3}},
        {"checked, only visible", [this](TInt64Arr& a) { grid.FillCheckedToInt64Arr(a, true); }, {-1, 9, 3}},
        {"visible, only checked: record order",
         [this](TInt64Arr& a) { grid.FillVisibleToInt64Arr(a, true); },
         {-1, 3, 9}},
        {"a column of the checked, nulls left out",
         [this](TInt64Arr& a) { grid.FillCheckedFromColumnToInt64Arr(a, QStringLiteral("CISLO")); },
         {-1, 90, 30}},
        {"the key column of the checked",
         [this](TInt64Arr& a) { grid.FillCheckedFromColumnToInt64Arr(a, QStringLiteral("jedin")); },
         {-1, 9, 5, 3}},
    };
    for (const TPripad& p : pripady) {
        TInt64Arr a{-1};
        p.plnenie(a);
        EXPECT_EQ(a, p.vysledok) << p.co;
        EXPECT_EQ(t->CurrentRow(), riadok) << p.co;
    }
    // c32 then holds 9,3 and receives the visible CISLO values 30,70,90,30; the repeated 30 is
    // kept.
    TIntArr c32;
    grid.FillCheckedToIntArr(c32, true);
    EXPECT_EQ(c32, (TIntArr{9, 3}));
    grid.FillVisibleFromColumnToIntArr(c32, QStringLiteral("CISLO"));
    EXPECT_EQ(c32, (TIntArr{9, 3, 30, 70, 90, 30}));
    TStrArr texty{QStringLiteral("x")};
    grid.FillCheckedFromColumnToStrArr(texty, QStringLiteral("KOD"));
    grid.FillVisibleFromColumnToStrArr(texty, QStringLiteral("KOD"));
    // "i","c'3" come from the checked rows (hidden 5's "e" is absent), then the four visible ones;
    // arrays keep duplicates and the single apostrophe.
    EXPECT_EQ(texty, (TStrArr{"x", "i", "c'3", "c'3", "g", "i", "k"}));
    EXPECT_EQ(t->CurrentRow(), riadok);
}

TEST_F(ZoznamyKlucov, VariantyBezDuplicitANullov)
{
    // Keys 4, null, 4, null and 6; each fill starts from an array already holding 6.
    auto tab = tabulkaKlucov({{4, "a", 1}, {{}, "b", 2}, {4, "c", 3}, {{}, "d", 4}, {6, "e", 5}});
    grid.SetDataSource(tab.get());
    struct TPripad {
        bool duplicity, nully;
        TVarArr vysledok;
    };
    // Without duplicates, 6 is skipped as already present and the second 4 is dropped. Without
    // nulls, both nulls are dropped; with nulls but no duplicates, one null is kept.
    const TPripad pripady[] = {
        {false, false, {QVariant(qint64(6)), qint64(4)}},
        {true, false, {QVariant(qint64(6)), qint64(4), qint64(4), qint64(6)}},
        {false, true, {QVariant(qint64(6)), qint64(4), QVariant()}},
        {true, true, {QVariant(qint64(6)), qint64(4), QVariant(), qint64(4), QVariant(), qint64(6)}},
    };
    for (const TPripad& p : pripady) {
        TVarArr a{QVariant(qint64(6))};
        grid.FillVisibleToVarArr(a, false, p.duplicity, p.nully);
        ASSERT_EQ(a.size(), p.vysledok.size()) << p.duplicity << p.nully;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Null and non-null entries are compared first, then the values of the non-null ones.
            EXPECT_EQ(a[i].isNull(), p.vysledok[i].isNull()) << i;
            if (!a[i].isNull()) {
                EXPECT_EQ(a[i].toLongLong(), p.vysledok[i].toLongLong()) << i;
            }
        }
    }
    // A key already in the array is not added again.
    ASSERT_TRUE(tab->Locate(u"KOD", QStringLiteral("e")));
    // Checking record "e" (key 6): with duplicates refused, the 6 already in the array blocks it
    // (size stays 1); allowed, it is appended (size 2).
    grid.CheckRow();
    TVarArr a{QVariant(qint64(6))};
    grid.FillCheckedToVarArr(a, false, false, false);
    EXPECT_EQ(a.size(), 1u);
    grid.FillCheckedToVarArr(a, false, true, false);
    EXPECT_EQ(a.size(), 2u);
    // Puts the fixture's table back, so TearDown detaches the table it expects.
    grid.SetDataSource(t.get());
}

TEST_F(ZoznamyKlucov, HodnotaZPolozky)
{
    oznac({7, 5});
    // The index counts checked rows in checking order: 0 is 7, and 1 is 5, whose CISLO is null.
    EXPECT_EQ(grid.GetValueFromItem(0, QStringLiteral("JEDIN")), QVariant(qint64(7)));
    EXPECT_EQ(grid.GetValueFromItem(0, QStringLiteral("KOD")), QVariant(QStringLiteral("g")));
    EXPECT_TRUE(grid.GetValueFromItem(1, QStringLiteral("CISLO")).isNull());
    t->SetFilter([this](int r) { return t->Field(0).AsLargeIntAt(r) != 7; });
    // Once 7 is filtered out, item 0 gives null; the items do not shift to 5.
    EXPECT_TRUE(grid.GetValueFromItem(0, QStringLiteral("KOD")).isNull());
    // Only two rows are checked, so index 2 throws.
    EXPECT_THROW(grid.GetValueFromItem(2, QStringLiteral("KOD")), std::out_of_range);
    TDbGridVLM bezTabulky;
    EXPECT_TRUE(bezTabulky.GetValueFromItem(0, QStringLiteral("KOD")).isNull());
}

TEST_F(ZoznamyKlucov, BezOznacenychNicNeplnia)
{
    // Each array starts with one value; with nothing checked, every fill must leave it as it is.
    TIntArr i32{1};
    TInt64Arr i64{2};
    TVarArr v{3};
    TStrArr s{QStringLiteral("4")};
    grid.FillCheckedToIntArr(i32, true);
    grid.FillCheckedToInt64Arr(i64, false);
    grid.FillCheckedToVarArr(v, false, true, true);
    grid.FillCheckedFromColumnToStrArr(s, QStringLiteral("KOD"));
    grid.FillCheckedFromColumnToInt64Arr(i64, QStringLiteral("CISLO"));
    EXPECT_EQ(i32, TIntArr{1});
    EXPECT_EQ(i64, TInt64Arr{2});
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(s, TStrArr{QStringLiteral("4")});
    EXPECT_EQ(grid.CheckedArray({}, {}, false), QString());
    EXPECT_EQ(grid.CheckedArrayButOnlyFields(), QString());
    // Without a current record there are no visible rows; a key field the table lacks is the table's error.
    t->SetFilter([](int) { return false; });
    EXPECT_EQ(grid.VisibleRows({}), QString());
    t->SetFilter({});
    grid.SetKeyField(QStringLiteral("ID"));
    EXPECT_THROW(grid.VisibleRows({}), EKalden);
    EXPECT_THROW(grid.FillVisibleToIntArr(i32, false), EKalden);
    // The failing fill left the array at its earlier content.
    EXPECT_EQ(i32, TIntArr{1});
}

TEST_F(ZoznamyKlucov, Limity)
{
    struct TPripad {
        int oznacenych;
        bool zoznam;   // CheckedArray lists them
        bool zatvorka; // CheckedArrayButOnlyFields lists them
        QStringList spravy;
    };
    const QString viacAko500 =
        QString::fromUtf8("Nie je možné označiť viac ako 500 záznamov!\nFiltrovanie označených nebolo akceptované.");
    const QString viacAko1400 =
        QString::fromUtf8("Nie je možné označiť viac ako 1400 záznamov!\nFiltrovanie označených nebolo akceptované.");
    const TPripad pripady[] = {
        {500, true, true, {}},
        {501, false, true, {viacAko500}},
        {1400, false, true, {viacAko500}},
        {1401, false, false, {viacAko500, viacAko1400}},
    };
    for (const TPripad& p : pripady) {
        auto tab = tabulkaKlucov(ocislovane(p.oznacenych));
        TDbGridVLM g;
        g.SetKeyField(QStringLiteral("JEDIN"));
        g.SetDataSource(tab.get());
        // Keypad plus checks every row of the table.
        kluc(&g, Qt::Key_Plus, Qt::KeypadModifier);
        ASSERT_EQ(g.CheckedCount(), p.oznacenych);
        // Made after the checking, so it holds only the messages of the two calls below.
        // CheckedArray refuses above 500 checked rows with the 500 message;
        // CheckedArrayButOnlyFields refuses only above 1400 (1401 gives both messages).
        TZachyteneOznamy spravy;
        const QString zoznam = g.CheckedArray({}, {}, false);
        const QString zatvorka = g.CheckedArrayButOnlyFields();
        EXPECT_EQ(spravy.Texty, p.spravy) << p.oznacenych;
        EXPECT_EQ(zoznam.isEmpty(), !p.zoznam) << p.oznacenych;
        EXPECT_EQ(zatvorka.isEmpty(), !p.zatvorka) << p.oznacenych;
        if (p.zoznam) {
            EXPECT_TRUE(zoznam.endsWith(QStringLiteral(",499,500)"))) << p.oznacenych;
        }
        if (p.zatvorka) {
            EXPECT_TRUE(zatvorka.startsWith(QStringLiteral(" (1,2,3,"))) << p.oznacenych;
        }
        // The grid lets go of this table before both leave the loop body, as TearDown does for the
        // fixture.
        g.SetDataSource(nullptr);
    }
}
