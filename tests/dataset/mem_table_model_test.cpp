// The item model over a memory table: rows in the table's current order, cells read only when asked,
// and the table's notices passed on as resets, changed rows and a moved cursor.
#include "dataset/mem_table_model.h"

#include <QModelIndex>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Tests TMemTableModel over a five-row table with three fields: a key, a name whose OnGetText hook
// counts its calls and upper-cases the text, and a date with a display format. SetColumns maps
// columns to fields, here name, date, key and -1 for a column with no field. Rows follow the
// table's sort and filter, and PhysicalRow and ModelRow translate between the two numberings.
// Other tests check alignment by field type, that cell text is computed only when data() asks for
// it, and which table changes the model emits as resets, dataChanged and currentMoved.
class Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
        t.AddField(QStringLiteral("MENO"), TFieldType::ftWideString, 20).OnGetText = [this](const TField& f, int row,
                                                                                            bool) {
            ++citania;
            return f.AsStringAt(row).toUpper();
        };
        t.AddField(QStringLiteral("DATUM"), TFieldType::ftDate).DisplayFormat = QStringLiteral("dd.mm.yyyy");
        t.Open();
        const char* mena[] = {"eva", "adam", "cyril", "boris", "dana"};
        for (int i = 0; i < 5; ++i) {
            t.Append();
            t.Field(0).SetLargeInt(10 * (i + 1));
            t.Field(1).SetString(QString::fromLatin1(mena[i]));
            t.Field(2).SetDate(QDate(2024, 1, i + 1));
            t.Post();
        }
        t.First();
        m.SetTable(&t);
        m.SetColumns({1, 2, 0, -1});
        // Reset after setup, so the counter reflects only the reads a test makes.
        citania = 0;
    }
    QString text(int r, int c) const { return m.data(m.index(r, c), Qt::DisplayRole).toString(); }
    TMemTable t{QStringLiteral("mtTest")};
    TMemTableModel m;
    int citania = 0;
};

} // namespace

TEST_F(Model, RowsInTheTablesOrderAndCellsAsTheirFieldShowsThem)
{
    t.SetSort(1, false);
    // Drops the row with key 30, physical row 2 (cyril), leaving four rows sorted by name.
    t.SetFilter([this](int row) { return t.Field(0).AsLargeIntAt(row) != 30; });
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.columnCount(), 4);
    const QStringList mena{text(0, 0), text(1, 0), text(2, 0), text(3, 0)};
    EXPECT_EQ(mena, (QStringList{"ADAM", "BORIS", "DANA", "EVA"}));
    EXPECT_EQ(text(0, 1), QStringLiteral("02.01.2024"));
    EXPECT_EQ(m.data(m.index(0, 2), Qt::EditRole).toLongLong(), 20);
    // Column 3 is mapped to -1, so it has no display value.
    EXPECT_FALSE(m.data(m.index(0, 3), Qt::DisplayRole).isValid());
    // Model row 1 is boris, physical row 3, and physical row 0 (eva) sorts last, at model row 3.
    EXPECT_EQ(m.PhysicalRow(1), 3);
    EXPECT_EQ(m.ModelRow(3), 1);
    EXPECT_EQ(m.ModelRow(2), -1); // filtered out
    EXPECT_EQ(m.ModelRow(0), 3);
    EXPECT_EQ(m.ColumnField(2), 0);
    EXPECT_EQ(m.ColumnField(7), -1);
}

TEST_F(Model, AlignmentByType)
{
    const auto zarovnanie = [this](int c) {
        return m.data(m.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_EQ(zarovnanie(0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(zarovnanie(1), Qt::AlignLeft | Qt::AlignVCenter); // a date
    // Column 2 shows the integer key.
    EXPECT_EQ(zarovnanie(2), Qt::AlignRight | Qt::AlignVCenter);
}

// Only numbers lean right; dates and times read from the left like the texts beside them.
TEST(ModelZarovnanie, EveryFieldType)
{
    const struct {
        TFieldType Typ;
        Qt::Alignment Zarovnanie;
    } pripady[] = {
        {TFieldType::ftLargeint, Qt::AlignRight}, {TFieldType::ftInteger, Qt::AlignRight},
        {TFieldType::ftFloat, Qt::AlignRight},    {TFieldType::ftBoolean, Qt::AlignLeft},
        {TFieldType::ftDate, Qt::AlignLeft},      {TFieldType::ftTime, Qt::AlignLeft},
        {TFieldType::ftDateTime, Qt::AlignLeft},  {TFieldType::ftWideString, Qt::AlignLeft},
    };
    TMemTable t{QStringLiteral("mtTypy")};
    std::vector<int> stlpce;
    for (const auto& p : pripady) {
        // Each column maps to the field of the same index, so case i checks field i.
        stlpce.push_back(int(stlpce.size()));
        t.AddField(QStringLiteral("P%1").arg(stlpce.size()), p.Typ, p.Typ == TFieldType::ftWideString ? 10 : 0);
    }
    t.Open();
    t.Append();
    t.Post();
    TMemTableModel m;
    m.SetTable(&t);
    m.SetColumns(stlpce);
    for (std::size_t i = 0; i < std::size(pripady); ++i)
        EXPECT_EQ(m.data(m.index(0, int(i)), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  pripady[i].Zarovnanie | Qt::AlignVCenter)
            << i;
}

TEST_F(Model, CellsAreReadOnlyWhenAskedFor)
{
    // Descending by date puts dana, dated the fifth, first.
    t.SetSort(2, true);
    EXPECT_EQ(m.rowCount(), 5);
    // rowCount alone must not run the OnGetText hook.
    EXPECT_EQ(citania, 0);
    EXPECT_EQ(text(0, 0), QStringLiteral("DANA"));
    EXPECT_EQ(citania, 1);
}

TEST_F(Model, TheTablesNotices)
{
    int resety = 0;
    std::vector<std::pair<QModelIndex, QModelIndex>> zmeny;
    std::vector<int> posuny;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resety; });
    QObject::connect(&m, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b) { zmeny.emplace_back(a, b); });
    QObject::connect(&m, &TMemTableModel::currentMoved, [&](int r) { posuny.push_back(r); });
    t.SetSort(1, false); // adam boris cyril dana eva
    EXPECT_EQ(resety, 1);
    ASSERT_TRUE(t.GotoBookmark(2)); // cyril
    ASSERT_EQ(posuny.size(), 1u);
    EXPECT_EQ(posuny[0], 2);
    t.Edit();
    t.Field(1).SetString(QStringLiteral("cyro"));
    t.Post();
    ASSERT_EQ(zmeny.size(), 1u);
    // Model row 2 after the name sort; the change reaches column 3, the last column, so the whole
    // row is reported.
    EXPECT_EQ(zmeny[0].first.row(), 2);
    EXPECT_EQ(zmeny[0].second.column(), 3);
    // Bulk work is heard once, at its end.
    t.DisableControls();
    t.Next();
    t.Next();
    EXPECT_EQ(posuny.size(), 1u);
    t.EnableControls();
    ASSERT_EQ(posuny.size(), 2u);
    // After two Next calls from cyril at model row 2, the single deferred notice reports row 4.
    EXPECT_EQ(posuny[1], 4);
    t.Close();
    EXPECT_EQ(m.rowCount(), 0);
    // Once detached, the model must not react when the table opens again.
    m.SetTable(nullptr);
    const int pred = resety;
    t.Open();
    EXPECT_EQ(resety, pred);
}
