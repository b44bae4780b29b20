// What observers hear, and that DisableControls holds it back into one notice.
#include "dataset/mem_table.h"

#include <gtest/gtest.h>

namespace {

using TChange = TMemTable::TChange;

// Tests the callbacks registered with AddObserver, each of which receives a TChange kind and a
// row. The table has three integer rows, and the observer is added only after they exist, so setup
// is not heard. Cursor moves report CurrentMoved, posted edits report RowChanged, and sort, append
// and emptying report Reset. DisableControls nests and holds notices back until the outermost
// EnableControls, which sends one combined notice, or none if nothing happened. RemoveObserver
// takes the handle returned by AddObserver and works even from inside a callback.
class ObserverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = &t.AddField("A", TFieldType::ftInteger);
        t.Open();
        for (int v : {3, 1, 2}) a->SetRawAt(t.AppendRaw(), v);
        handle = t.AddObserver([this](TChange c, int row) { heard.emplace_back(c, row); });
    }

    TMemTable t;
    TField* a = nullptr;
    int handle = 0;
    std::vector<std::pair<TChange, int>> heard;
};

TEST_F(ObserverTest, EachKindOfChangeIsTold)
{
    t.First(); // already there: nothing
    t.Next();
    t.Edit();
    a->SetInteger(9); // heard only when posted
    EXPECT_EQ(heard.size(), 1u);
    t.Post();
    t.SetSort(0, false);
    t.Append();
    t.Post();
    t.EmptyTable();
    // The Reset from the sort carries -1, and the append's Reset carries its new row 3.
    const std::vector<std::pair<TChange, int>> expected = {{TChange::CurrentMoved, 1},
                                                           {TChange::RowChanged, 1},
                                                           {TChange::Reset, -1},
                                                           {TChange::Reset, 3},
                                                           {TChange::Reset, -1}};
    EXPECT_EQ(heard, expected);
}

TEST_F(ObserverTest, BulkWorkIsToldOnceWhenTheOutermostEnableComes)
{
    t.DisableControls();
    t.DisableControls();
    for (int i = 0; i < 100; ++i) a->SetRawAt(t.AppendRaw(), i);
    t.Last();
    t.EnableControls();
    // The inner EnableControls only lowers the nesting count, so nothing is sent yet.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(t.ControlsDisabled());
    t.EnableControls();
    EXPECT_FALSE(t.ControlsDisabled());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, TChange::Reset);

    t.EnableControls(); // unbalanced: ignored
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ObserverTest, DisabledCursorMovesAloneAreToldAsOneMove)
{
    t.DisableControls();
    t.Next();
    t.Next();
    t.EnableControls();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(TChange::CurrentMoved, 2));

    heard.clear();
    t.DisableControls();
    t.EnableControls();
    EXPECT_TRUE(heard.empty());
}

TEST_F(ObserverTest, RemovedObserversHearNothingEvenWhenRemovedWhileBeingTold)
{
    int second = 0;
    int calls = 0;
    second = t.AddObserver([&](TChange, int) {
        ++calls;
        t.RemoveObserver(second);
    });
    // The second observer removes itself during its first call, so the second Refresh reaches only
    // the first observer.
    t.Refresh();
    t.Refresh();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard.size(), 2u);
    t.RemoveObserver(handle);
    t.Refresh();
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
