// The multi-row page control: paging through it from the keyboard, and tabs wide enough for the bold
// caption of the current one.
#include "ui/viacriadkove_zalozky.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Zalozky : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* vrstva = new QVBoxLayout(&okno);
        zalozky = new TViacriadkoveZalozky(&okno);
        vrstva->addWidget(zalozky);
        // A grid on the first page and an edit on the second: both take Tab and PgDn for themselves.
        model.setRowCount(50);
        model.setColumnCount(2);
        grid = new QTableView;
        grid->setModel(&model);
        grid->setTabKeyNavigation(true);
        edit = new QLineEdit;
        zalozky->addTab(grid, QStringLiteral("Spisy"));
        zalozky->addTab(edit, QStringLiteral("Dokumenty (12)"));
        for (const char* p : {"Došlá pošta", "Exekvovaný majetok (1)", "Všetky údaje"})
            zalozky->addTab(new QWidget, QString::fromUtf8(p));
        okno.resize(500, 300);
        okno.show();
        QApplication::setActiveWindow(&okno);
        QApplication::processEvents();
    }
    // Sends the key to the focused widget, as a user's keyboard does.
    void stlac(QWidget* iKomu, int iKlaves, Qt::KeyboardModifiers iModifikatory)
    {
        iKomu->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), iKomu);
        QKeyEvent k(QEvent::KeyPress, iKlaves, iModifikatory);
        QApplication::sendEvent(iKomu, &k);
    }

    QWidget okno;
    QStandardItemModel model;
    TViacriadkoveZalozky* zalozky = nullptr;
    QTableView* grid = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(Zalozky, CtrlTabACtrlPgDnListujuStrany)
{
    const struct {
        int Klaves;
        Qt::KeyboardModifiers Modifikatory;
        int Z, Na;
    } pripady[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 0, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 4, 0}, // round to the first
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, 4}, // round to the last
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 2, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 0, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 4, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, 4},
    };
    for (const auto& p : pripady) {
        zalozky->setCurrentIndex(p.Z);
        // The grid or the edit has the focus when its page is shown; on the others the window keeps it.
        QWidget* fokus = p.Z == 0 ? static_cast<QWidget*>(grid) : p.Z == 1 ? static_cast<QWidget*>(edit) : &okno;
        grid->setCurrentIndex(model.index(0, 0));
        stlac(fokus, p.Klaves, p.Modifikatory);
        EXPECT_EQ(zalozky->currentIndex(), p.Na) << p.Klaves << " from " << p.Z;
        EXPECT_EQ(grid->currentIndex().row(), 0) << "the grid never sees the key";
    }
    // Without Ctrl the keys stay the control's own.
    zalozky->setCurrentIndex(0);
    grid->setCurrentIndex(model.index(0, 0));
    stlac(grid, Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(zalozky->currentIndex(), 0);
    EXPECT_GT(grid->currentIndex().row(), 0);
    // A key meant for another window leaves the pages alone.
    QLineEdit ine;
    ine.show();
    QApplication::setActiveWindow(&ine);
    stlac(&ine, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(zalozky->currentIndex(), 0);
}

// The current tab's caption is bold, and the whole of it fits inside the tab's border and padding,
// whichever tab is the current one; the tabs keep their places when another becomes current.
TEST_F(Zalozky, TucnyPopisAktivnejZalozkyNieJeOrezany)
{
    const QList<QToolButton*> tlacidla = zalozky->findChildren<QToolButton*>();
    ASSERT_EQ(tlacidla.size(), zalozky->count());
    std::vector<QRect> miesta;
    for (QToolButton* t : tlacidla) miesta.push_back(t->geometry());
    for (int i = 0; i < zalozky->count(); ++i) {
        zalozky->setCurrentIndex(i);
        QApplication::processEvents();
        QToolButton* t = tlacidla[i];
        ASSERT_TRUE(t->isChecked());
        QFont tucne = t->font();
        tucne.setBold(true);
        // 1-pixel border and 8 pixels of padding at each side.
        EXPECT_GE(t->width() - 18, QFontMetrics(tucne).horizontalAdvance(t->text())) << t->text().toStdString();
        for (int j = 0; j < zalozky->count(); ++j) EXPECT_EQ(tlacidla[j]->geometry(), miesta[std::size_t(j)]) << j;
    }
}

} // namespace
