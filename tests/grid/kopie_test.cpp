// The three clipboard copies: their exact texts (memos, CR LF inside a cell, hidden columns, the key
// field without an active column), the clipboard itself, and the cases in which they do nothing or fail.
#include "grid_pomocky.h"
#include "transfer/chyby.h"

#include <QClipboard>
#include <QMenu>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// JEDIN, MENO, POZN (memo), DATUM; the name of the first row holds line breaks of each kind and a TAB.
std::unique_ptr<TMemTable> tabulkaKopii()
{
    // Fields are reached below by index in this order: 0 JEDIN, 1 MENO, 2 POZN, 3 DATUM.
    auto t = std::make_unique<TMemTable>(QStringLiteral("mtKopie"));
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->AddField(QStringLiteral("MENO"), TFieldType::ftWideString, 30);
    t->AddField(QStringLiteral("POZN"), TFieldType::ftWideMemo);
    // The expected texts never spell out a date: they take it from the table through d1 and d3, so
    // they hold whatever this format renders.
    t->AddField(QStringLiteral("DATUM"), TFieldType::ftDate).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    t->Open();
    struct R {
        qint64 j;
        const char* meno;
        const char* pozn;
        QDate d;
    };
    // A null pointer or an invalid date leaves that cell unset, so row 2 has no memo and no date,
    // and row 3 has no name.
    const R riadky[] = {{1, "a\r\nb\rc\nd\te", "x", QDate(2024, 3, 1)},
                        {2, "Ďurica", nullptr, {}},
                        {3, nullptr, "y\r\nz", QDate(2023, 1, 2)}};
    for (const R& r : riadky) {
        t->Append();
        t->Field(0).SetLargeInt(r.j);
        if (r.meno) t->Field(1).SetString(QString::fromUtf8(r.meno));
        if (r.pozn) t->Field(2).SetString(QString::fromUtf8(r.pozn));
        if (r.d.isValid()) t->Field(3).SetDate(r.d);
        t->Post();
    }
    // The cursor starts on the first row, which is the row RowText copies when a case moves
    // nothing.
    t->First();
    return t;
}

// Returns the first context-menu action whose text equals iText exactly, or nullptr. Callers
// trigger the result at once, so the text must match the menu entry letter for letter.
QAction* polozka(TDbGridVLM& g, const char* iText)
{
    for (QAction* a : g.ContextMenu()->actions())
        if (a->text() == QString::fromUtf8(iText)) return a;
    return nullptr;
}

class Kopie : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Members are set up before SetUp runs, so t already holds its three rows here. t is
        // declared before grid, so the grid is destroyed before the table it shows.
        ukaz(grid, *t);
        // Formatted dates of physical rows 0 and 2, in the display format set on DATUM.
        d1 = t->Field(3).AsStringAt(0);
        d3 = t->Field(3).AsStringAt(2);
    }
    QString text(const char* s) const
    {
        // For example, "1\ta b c d e\t(BLOB)\t<d1>" gets row 1's formatted date in place of <d1>.
        return QString::fromUtf8(s).replace(QStringLiteral("<d1>"), d1).replace(QStringLiteral("<d3>"), d3);
    }
    std::unique_ptr<TMemTable> t = tabulkaKopii();
    TDbGridVLM grid;
    QString d1, d3;
};

} // namespace

TEST_F(Kopie, TextyKopii)
{
    // One case: a description for the failure message, an optional change to the grid or table,
    // the copy method to call, and its expected text with the <d1> and <d3> placeholders.
    struct TPripad {
        const char* co;
        std::function<void(TDbGridVLM&, TMemTable&)> priprav;
        QString (TDbGridVLM::*kopia)() const;
        const char* text;
    };
    // Title indexes are one above column indexes: 1 is JEDIN, 2 MENO, 3 POZN, 4 DATUM. A name that
    // carries CR LF, CR, LF or TAB becomes "a b c d e", so one cell can never split a row or a
    // line.
    const TPripad pripady[] = {
        {"row: CR LF made a blank, so are a lone CR, LF and TAB; memo as (BLOB)",
         {},
         &TDbGridVLM::RowText,
         "1\ta b c d e\t(BLOB)\t<d1>"},
        {"row: a hidden last column leaves its TAB",
         [](TDbGridVLM& g, TMemTable&) { g.Columns()[3].SetVisible(false); }, &TDbGridVLM::RowText,
         "1\ta b c d e\t(BLOB)\t"},
        {"row: a hidden first column leaves nothing",
         [](TDbGridVLM& g, TMemTable&) { g.Columns()[0].SetVisible(false); }, &TDbGridVLM::RowText,
         "a b c d e\t(BLOB)\t<d1>"},
        {"row: empty cells stay empty, a null memo is (BLOB) too", [](TDbGridVLM&, TMemTable& t) { t.Next(); },
         &TDbGridVLM::RowText, "2\tĎurica\t(BLOB)\t"},
        {"grid: every row in the current order, CR LF after each",
         [](TDbGridVLM&, TMemTable& t) { t.SetSort(0, true); }, &TDbGridVLM::GridText,
         "3\t\t(BLOB)\t<d3>\r\n2\tĎurica\t(BLOB)\t\r\n1\ta b c d e\t(BLOB)\t<d1>\r\n"},
        {"grid: only the rows the filter lets through",
         [](TDbGridVLM&, TMemTable& t) { t.SetFilter([](int r) { return r != 1; }); }, &TDbGridVLM::GridText,
         "1\ta b c d e\t(BLOB)\t<d1>\r\n3\t\t(BLOB)\t<d3>\r\n"},
        {"column: the active one, a line per row", [](TDbGridVLM& g, TMemTable&) { g.SetActiveTitleIndex(2); },
         &TDbGridVLM::ColumnText, "a b c d e\r\nĎurica\r\n\r\n"},
        {"column: an active memo column", [](TDbGridVLM& g, TMemTable&) { g.SetActiveTitleIndex(3); },
         &TDbGridVLM::ColumnText, "(BLOB)\r\n(BLOB)\r\n(BLOB)\r\n"},
        {"column: an active hidden column is still copied",
         [](TDbGridVLM& g, TMemTable&) {
             // Title index 1 is column 0, which is then hidden, yet its values are still copied.
             g.SetActiveTitleIndex(1);
             g.Columns()[0].SetVisible(false);
         },
         &TDbGridVLM::ColumnText, "1\r\n2\r\n3\r\n"},
        {"column: no active column gives the key field", {}, &TDbGridVLM::ColumnText, "1\r\n2\r\n3\r\n"},
        {"column: bytes that are no UTF-8 as U+FFFD, a sequence cut at a cell's end within its cell",
         [](TDbGridVLM& g, TMemTable& t) {
             // Each row's bytes are set on their own. Row 1 begins with a byte that could only
             // continue row 0's cut sequence, and the expected text shows the cells decoded apart.
             t.Field(1).SetUtf8At(0, "Kov\xE1 \xE2\x82");
             t.Field(1).SetUtf8At(1, "\xACx");
             t.Field(1).SetUtf8At(2, "\xC3");
             g.SetActiveTitleIndex(2);
         },
         &TDbGridVLM::ColumnText, "Kov\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\r\n\xEF\xBF\xBDx\r\n\xEF\xBF\xBD\r\n"},
        {"column: no active column and no key field gives nothing",
         [](TDbGridVLM& g, TMemTable&) { g.SetKeyField(QString()); }, &TDbGridVLM::ColumnText, ""},
        {"column: a key field the table lacks gives nothing",
         [](TDbGridVLM& g, TMemTable&) { g.SetKeyField(QStringLiteral("ID")); }, &TDbGridVLM::ColumnText, ""},
    };
    // Each case gets a fresh table and grid, so a sort, filter, hidden column or key field from
    // one case never reaches the next. The fixture's table only supplies d1 and d3 through text().
    for (const TPripad& p : pripady) {
        auto tab = tabulkaKopii();
        TDbGridVLM g;
        ukaz(g, *tab);
        if (p.priprav) p.priprav(g, *tab);
        // The copy method is called through the member pointer. p.co names the failing case.
        EXPECT_EQ((g.*p.kopia)(), text(p.text)) << p.co;
    }
}

TEST_F(Kopie, PrikazyDajuTextDoSchrankyAKurzorOstava)
{
    QClipboard* schranka = QGuiApplication::clipboard();
    // The cursor moves to the second record (CurrentRow 1). This checks that no command moves it,
    // the whole-grid walk included.
    t->Next();
    struct TPripad {
        const char* prikaz;
        QString (TDbGridVLM::*text)() const;
    };
    const TPripad pripady[] = {{"Kopírovať riadok do schránky", &TDbGridVLM::RowText},
                               {"Kopírovať aktívny stĺpec do schránky", &TDbGridVLM::ColumnText},
                               {"Kopírovať celý grid do schránky", &TDbGridVLM::GridText}};
    for (const TPripad& p : pripady) {
        // Each command starts from a known clipboard, so a command that writes nothing fails the
        // comparison.
        schranka->setText(QStringLiteral("predtým"));
        polozka(grid, p.prikaz)->trigger();
        // The expected text comes from the method itself, called after the trigger, so the menu
        // entry and the method must agree.
        EXPECT_EQ(schranka->text(), (grid.*p.text)()) << p.prikaz;
        EXPECT_EQ(t->CurrentRow(), 1) << p.prikaz;
    }
    // The clipboard now holds the last command's text: every row in physical order, each ending in
    // CR LF.
    EXPECT_EQ(schranka->text(), text("1\ta b c d e\t(BLOB)\t<d1>\r\n2\tĎurica\t(BLOB)\t\r\n3\t\t(BLOB)\t<d3>\r\n"));
    // Ctrl+C and Ctrl+Shift+C are the row and the whole grid.
    EXPECT_EQ(polozka(grid, "Kopírovať riadok do schránky")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // No override cursor is left set after the three commands.
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(Kopie, BezZaznamuSaNekopirujeNic)
{
    QClipboard* schranka = QGuiApplication::clipboard();
    schranka->setText(QStringLiteral("predtým"));
    // The filter lets no row through, so none of the three commands may touch the clipboard.
    t->SetFilter([](int) { return false; });
    for (const char* p :
         {"Kopírovať riadok do schránky", "Kopírovať aktívny stĺpec do schránky", "Kopírovať celý grid do schránky"})
        polozka(grid, p)->trigger();
    EXPECT_EQ(schranka->text(), QStringLiteral("predtým"));
    // A grid without a data source yields an empty text and leaves the clipboard as it was.
    TDbGridVLM bezTabulky;
    EXPECT_EQ(bezTabulky.GridText(), QString());
    bezTabulky.CopyGridToClipboard();
    EXPECT_EQ(schranka->text(), QStringLiteral("predtým"));
}

// A column naming a field the table lacks: the table's own error is shown, the clipboard and the
// cursor stay, and the grid goes on working.
TEST_F(Kopie, StlpecBezPolaHlasiChybuTabulky)
{
    // The table's own message for an unknown field, kept so it can be compared with what the grid
    // shows.
    QString chyba;
    try {
        t->FieldByName(u"STARE");
    } catch (const EKalden& e) {
        chyba = e.Message();
    }
    // An empty message would make the comparison below pass for nothing.
    ASSERT_FALSE(chyba.isEmpty());
    // The new fifth column is column 4, so its title index is 5.
    grid.Columns().Add().SetFieldName(QStringLiteral("STARE"));
    QClipboard* schranka = QGuiApplication::clipboard();
    schranka->setText(QStringLiteral("predtým"));
    // Collects, in order, the messages shown while it lives.
    TZachyteneOznamy oznamy;
    polozka(grid, "Kopírovať celý grid do schránky")->trigger();
    grid.SetActiveTitleIndex(5);
    polozka(grid, "Kopírovať aktívny stĺpec do schránky")->trigger();
    // Each failed command shows the table's message exactly once.
    EXPECT_EQ(oznamy.Texty, (QStringList{chyba, chyba}));
    EXPECT_EQ(schranka->text(), QStringLiteral("predtým"));
    EXPECT_FALSE(QApplication::overrideCursor());
    // Title index 1 is JEDIN, so after the failures the grid still copies a valid column.
    grid.SetActiveTitleIndex(1);
    polozka(grid, "Kopírovať aktívny stĺpec do schránky")->trigger();
    EXPECT_EQ(schranka->text(), QStringLiteral("1\r\n2\r\n3\r\n"));
}
