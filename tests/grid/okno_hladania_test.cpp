// The find window: incremental search in the active column, its colours and sound, Enter and Esc, the
// date page, numbers typed as text, its stored position, and Find opening it modally.
#include "grid/db_grid_vlm_find.h"
#include "grid_pomocky.h"
#include "vzhlad/zvuk.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// Counts the sounds instead of playing them.
class TZvuky {
public:
    // The constructor installs a counting player and keeps the one NastavPrehravanieZvuku hands
    // back. The destructor puts that one back, so later code plays sounds again.
    TZvuky() : FPredosle(NastavPrehravanieZvuku([this] { ++Pocet; })) {}
    ~TZvuky() { NastavPrehravanieZvuku(FPredosle); }
    int Pocet = 0;

private:
    std::function<void()> FPredosle;
};

class OknoHladania : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removes any window position stored by an earlier test, so each test opens the window in
        // the same place.
        QSettings(QStringLiteral("Velmora"), QStringLiteral("TfrmDBGridVLMFind")).clear();
        ukaz(grid, *t);
        grid.OnDisplayGrid = [] {};
        grid.OnFoundRecord = [this] { ++najdene; };
        // Title index 2 is the surname column. FindBy on column 1 gives the word that ends the
        // window title.
        grid.SetActiveTitleIndex(2);
        grid.Columns()[1].FindBy = QStringLiteral("priezviska");
    }
    // The window as Find opens it, shown without waiting.
    std::unique_ptr<TfrmDBGridVLMFind> otvor(bool iDatum = false)
    {
        // The window gets the grid as parent. FindOtvaraOknoModalne counts these children to check
        // the window is gone.
        auto w = std::make_unique<TfrmDBGridVLMFind>(&grid);
        w->ShowDatePage(iDatum);
        w->show();
        return w;
    }
    QString priezvisko() const { return t->Field(1).AsString(); }
    // Key, surname, first name and date. Key 123 has no date, and two records share 15 Jan 2023.
    std::unique_ptr<TMemTable> t = tabulka({{10, "Adamová", "Eva", QDate(2024, 3, 1)},
                                            {20, "Novotná", "Jana", QDate(2023, 1, 15)},
                                            {30, "NOVÁK", "Ján", QDate(2024, 12, 24)},
                                            {40, "Novák", "Peter", QDate(2023, 1, 15)},
                                            {123, "Čierny", "Ivan", {}}});
    TDbGridVLM grid;
    TZvuky zvuky;
    int najdene = 0;
};

// Keys as a user types them into the box; "\b" is Backspace, "\x18" clears the box at once.
void pis(QLineEdit* e, const QString& iText)
{
    for (QChar c : iText) {
        // Clears the box at once, like selecting all and deleting, without sending a key.
        if (c == u'\x18') {
            e->clear();
            continue;
        }
        const bool spat = c == u'\b';
        // Backspace is sent with empty text. Every other character is a key press that carries
        // only its text.
        QKeyEvent k(QEvent::KeyPress, spat ? Qt::Key_Backspace : 0, Qt::NoModifier, spat ? QString() : QString(c));
        QApplication::sendEvent(e, &k);
    }
}

} // namespace

TEST_F(OknoHladania, PisanieHladaAMeniFarby)
{
    struct TKrok {
        const char* klavesy;
        const char* priezvisko; // where the grid stands afterwards
        QColor farba;
        int zvukov;
        bool nasiel;
    };
    // The keys build on each other. "nová" skips Novotná and finds NOVÁK, so letter case does not
    // count. "nováx" turns red and plays one sound; "nováxyz" plays none. "ada" finds Adamová. "č"
    // finds Čierny, but "c" does not, so accents count. A failed search leaves the grid where it
    // was.
    const TKrok kroky[] = {
        {"n", "Novotná", farby::clAqua, 0, true},
        {"o", "Novotná", farby::clAqua, 0, true},
        {"v", "Novotná", farby::clAqua, 0, true},
        {"á", "NOVÁK", farby::clAqua, 0, true},
        {"x", "NOVÁK", farby::clRed, 1, false},
        {"yz", "NOVÁK", farby::clRed, 1, false},
        {"\b\b\b", "NOVÁK", farby::clAqua, 1, true},
        {"\x18", "NOVÁK", farby::clAqua, 1, false},
        {"nová\b\b\b\b", "Novotná", farby::clAqua, 1, false},
        {"  ", "Novotná", farby::clAqua, 1, false},
        {"\b\bada", "Adamová", farby::clAqua, 1, true},
        {"q", "Adamová", farby::clRed, 2, false},
        {"\b\b\b\bč", "Čierny", farby::clAqua, 2, true},
        {"\bc", "Čierny", farby::clRed, 3, false},
    };
    auto w = otvor();
    EXPECT_EQ(w->Background(), farby::clAqua);
    EXPECT_FALSE(w->Nasiel);
    // Each step types its keys into the same open window, so the box keeps what earlier steps left
    // there.
    for (const TKrok& k : kroky) {
        pis(w->e1(), QString::fromUtf8(k.klavesy));
        EXPECT_EQ(priezvisko(), QString::fromUtf8(k.priezvisko)) << w->e1()->text().toStdString();
        EXPECT_EQ(w->Background(), k.farba) << w->e1()->text().toStdString();
        EXPECT_EQ(zvuky.Pocet, k.zvukov) << w->e1()->text().toStdString();
        EXPECT_EQ(w->Nasiel, k.nasiel) << w->e1()->text().toStdString();
    }
}

TEST_F(OknoHladania, TitulokAZelenaBunkaPocasOtvorenia)
{
    auto w = otvor();
    // The title ends with the column's FindBy word.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Vyhľadávanie podľa priezviska..."));
    // The grid colours its selected row only while the window is open.
    EXPECT_TRUE(grid.ColorSelectedRow);
    EXPECT_EQ(w->height(), 61);
    w->reject();
    EXPECT_FALSE(grid.ColorSelectedRow);
    // Without words of its own, the column is named by its title.
    grid.Columns()[1].FindBy.clear();
    grid.Columns()[1].SetTitleCaption(QStringLiteral("Priezvisko"));
    w = otvor();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Vyhľadávanie podľa Priezvisko..."));
}

// Each input starts after its label in the running font, never over it, also in a widened window.
TEST_F(OknoHladania, NapisyNezakryteVstupom)
{
    auto w = otvor();
    // Checked at the window's starting width and again when it is widened.
    for (int sirka : {359, 600}) {
        w->resize(sirka, w->height());
        QApplication::processEvents();
        // The text page and the date page, each found by object name, with the input it holds.
        const std::pair<const char*, QWidget*> strany[] = {{"tsString", w->e1()}, {"tsDate", w->e2()}};
        for (const auto& [strana, vstup] : strany) {
            const QLabel* napis = w->findChild<QWidget*>(QLatin1String(strana))->findChild<QLabel*>();
            ASSERT_TRUE(napis) << strana;
            // A label narrower than its size hint would clip its text.
            EXPECT_GE(napis->width(), napis->sizeHint().width()) << strana << " " << napis->text().toStdString();
            EXPECT_LT(napis->geometry().right(), vstup->geometry().left()) << strana;
            EXPECT_LE(vstup->geometry().right(), sirka) << strana;
        }
        EXPECT_GE(w->e1()->width(), 200);
    }
}

TEST_F(OknoHladania, EnterAEsc)
{
    struct TPripad {
        const char* text;
        int kluc;
        Qt::KeyboardModifiers shift;
        bool zatvorene;
        int vysledok;
        int najdenych;
    };
    // Enter closes the window only after a successful search and only without Shift. Keypad Enter
    // counts as Enter. Esc always closes, with Rejected and no found-record event.
    const TPripad pripady[] = {
        {"", Qt::Key_Return, Qt::NoModifier, false, 0, 0}, // nothing found: Enter does nothing
        {"zz", Qt::Key_Return, Qt::NoModifier, false, 0, 0},
        {"nov", Qt::Key_Return, Qt::ShiftModifier, false, 0, 0}, // only without Shift, Ctrl and Alt
        {"nov", Qt::Key_Return, Qt::NoModifier, true, QDialog::Accepted, 1},
        {"nová", Qt::Key_Enter, Qt::KeypadModifier, true, QDialog::Accepted, 1},
        {"nová", Qt::Key_Escape, Qt::NoModifier, true, QDialog::Rejected, 0},
        {"", Qt::Key_Escape, Qt::NoModifier, true, QDialog::Rejected, 0},
    };
    for (const TPripad& p : pripady) {
        // Each case starts on the first record with the counter reset.
        t->First();
        najdene = 0;
        auto w = otvor();
        pis(w->e1(), QString::fromUtf8(p.text));
        // The record as it stands after typing, before the key. The key itself must not move the
        // grid.
        const QString kde = priezvisko();
        kluc(w->e1(), p.kluc, p.shift);
        EXPECT_EQ(!w->isVisible(), p.zatvorene) << p.text << p.kluc;
        if (p.zatvorene) {
            EXPECT_EQ(w->result(), p.vysledok) << p.text;
        }
        EXPECT_EQ(najdene, p.najdenych) << p.text;
        // Esc leaves the grid on the last found record.
        EXPECT_EQ(priezvisko(), kde) << p.text;
    }
}

TEST_F(OknoHladania, StranaDatumu)
{
    // Title index 4 is the date column. otvor(true) shows the date page.
    grid.SetActiveTitleIndex(4);
    auto w = otvor(true);
    // Two records have this date. Novotná comes first in physical order, so she is found.
    w->e2()->setDate(QDate(2023, 1, 15));
    EXPECT_EQ(priezvisko(), QStringLiteral("Novotná"));
    EXPECT_EQ(w->Background(), farby::clAqua);
    EXPECT_TRUE(w->Nasiel);
    w->e2()->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(priezvisko(), QStringLiteral("Novotná"));
    EXPECT_EQ(w->Background(), farby::clRed);
    EXPECT_FALSE(w->Nasiel);
    w->e2()->setDate(QDate(2024, 12, 24));
    EXPECT_EQ(priezvisko(), QStringLiteral("NOVÁK"));
    EXPECT_EQ(w->Background(), farby::clAqua);
    // A failed date search turns the window red but plays no sound.
    EXPECT_EQ(zvuky.Pocet, 0);
    kluc(w->e2(), Qt::Key_Return);
    EXPECT_EQ(najdene, 1);
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// A number column matches the typed text against the beginning of its digits.
TEST_F(OknoHladania, CislaAkoText)
{
    // Title index 1 is the key column. "1" finds 10 before 123 in physical order, and "12" finds
    // 123. "x" and an empty box leave the grid on 40.
    grid.SetActiveTitleIndex(1);
    const std::pair<const char*, qint64> pripady[] = {{"1", 10}, {"12", 123}, {"2", 20},
                                                      {"4", 40}, {"x", 40},   {"", 40}};
    auto w = otvor();
    for (const auto& [text, jedin] : pripady) {
        w->e1()->setText(QString::fromUtf8(text));
        EXPECT_EQ(t->Field(0).AsLargeInt(), jedin) << text;
    }
}

TEST_F(OknoHladania, PoziciaSaPamata)
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("TfrmDBGridVLMFind"));
    const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint miesto = obrazovka.topLeft() + QPoint(100, 120);
    {
        auto w = otvor();
        w->move(miesto);
        // The stored height is 61 whatever is asked for, as the reopened window shows.
        w->resize(500, 61);
        w->reject();
    }
    s.sync();
    EXPECT_EQ(s.value(QStringLiteral("Left")), QVariant(miesto.x()));
    EXPECT_EQ(s.value(QStringLiteral("Top")), QVariant(miesto.y()));
    EXPECT_EQ(s.value(QStringLiteral("Height")), QVariant(61));
    // A stored height cannot change the fixed one.
    s.setValue(QStringLiteral("Height"), 200);
    s.sync();
    {
        auto w = otvor();
        EXPECT_EQ(w->pos(), miesto);
        EXPECT_EQ(w->height(), 61);
        w->reject();
    }
    // A position off every screen, or not a number, is not restored.
    const std::pair<QVariant, QVariant> mimo[] = {
        {-5000, -5000}, {obrazovka.right() + 10, 10}, {QStringLiteral("x"), 10}};
    for (const auto& [left, top] : mimo) {
        s.setValue(QStringLiteral("Left"), left);
        s.setValue(QStringLiteral("Top"), top);
        s.sync();
        auto w = otvor();
        EXPECT_TRUE(obrazovka.contains(w->pos())) << left.toString().toStdString();
    }
}

// Find opens the window modally, on the date page for a date column; it is gone afterwards.
TEST_F(OknoHladania, FindOtvaraOknoModalne)
{
    struct TPripad {
        int stlpec;
        bool datum;
    };
    // Title index 2 opens the text page, and 4 opens the date page.
    for (const TPripad p : {TPripad{2, false}, TPripad{4, true}}) {
        grid.SetActiveTitleIndex(p.stlpec);
        // Starts at the wrong value, so a timer that never runs fails the check.
        bool datumova = !p.datum;
        // Find blocks in its modal loop. This zero-delay timer runs inside that loop, where it
        // finds the modal window, searches and presses Enter.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TfrmDBGridVLMFind*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            datumova = w->e2()->isVisible();
            if (p.datum) w->e2()->setDate(QDate(2023, 1, 15));
            else pis(w->e1(), QStringLiteral("nov"));
            kluc(p.datum ? static_cast<QWidget*>(w->e2()) : w->e1(), Qt::Key_Return);
        });
        najdene = 0;
        t->First();
        grid.Find();
        EXPECT_EQ(datumova, p.datum);
        EXPECT_EQ(najdene, 1);
        EXPECT_EQ(priezvisko(), QStringLiteral("Novotná"));
        // No find window is left under the grid after Find returns.
        EXPECT_EQ(grid.findChildren<TfrmDBGridVLMFind*>().size(), 0);
    }
}
