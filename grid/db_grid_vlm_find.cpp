/*
 * Runs the grid's search window, which holds two stacked pages: a text box for ordinary columns
 * and a calendar date edit for date columns, and ShowDatePage picks between them. Showing the
 * window names the active column in the title, turns on the grid's selected-row colouring, resets
 * the text box and restores the saved position. Each edit of either input looks up the active
 * column's field in the grid's table and moves to the matching row, recording the outcome in
 * Nasiel. Enter on a found row hides the window, runs the grid's OnFoundRecord and accepts. done
 * or the destructor then undoes the colouring and saves the position, once, guarded by FOtvorene.
 */
#include "grid/db_grid_vlm_find.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "presentation/hladanie_v_stlpci.h"
#include "transfer/chyby.h"
#include "vzhlad/grid_typy.h"
#include "vzhlad/zvuk.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>

namespace {

constexpr int Sirka = 359;
constexpr int Vyska = 61;
// Evaluates to 22 px, so with e1 at its designed x of 68 it is 269 px wide.
constexpr int PravyOkrajE1 = Sirka - 68 - 269; // e1 keeps this distance from the right edge
constexpr int OdstupOdNapisu = 4;              // between a label and its input

QFont pismo(int iVyska)
{
    QFont f(QStringLiteral("Lucida Console"));
    f.setPixelSize(iVyska);
    return f;
}

// The window goes back where it was only when its title strip would lie on a screen.
bool naObrazovke(const QPoint& iPozicia, int iSirka)
{
    // The point tested is min(width/2, 40) px right of and 8 px below the top-left corner: for the
    // 359-px window that is (left+40, top+8). Only available geometry counts, so a point under a
    // taskbar fails.
    const QPoint titulok = iPozicia + QPoint(std::min(iSirka / 2, 40), 8);
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().contains(titulok)) return true;
    return false;
}

} // namespace

TfrmDBGridVLMFind::TfrmDBGridVLMFind(TDbGridVLM* iGrid)
    : QDialog(iGrid, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint),
      Grid(iGrid)
{
    setObjectName(QStringLiteral("frmDBGridVLMFind"));
    resize(Sirka, Vyska);
    // Equal minimum and maximum pin the height at 61, whatever resize asks for later.
    setMinimumHeight(Vyska);
    setMaximumHeight(Vyska);
    // Page 0 is the text page and page 1 the date page; both are made without a parent and
    // addWidget reparents them to the stack.
    FStrany = new QStackedWidget(this);
    FTsString = new QWidget;
    FTsString->setObjectName(QStringLiteral("tsString"));
    FTsDate = new QWidget;
    FTsDate->setObjectName(QStringLiteral("tsDate"));
    FStrany->addWidget(FTsString);
    FStrany->addWidget(FTsDate);

    // The inputs start where their labels end in the running font, never over them (the designed
    // places are for a narrower font).
    auto* l1 = new QLabel(QStringLiteral("Zadajte text:"), FTsString);
    l1->setObjectName(QStringLiteral("lText"));
    l1->move(4, 20);
    l1->adjustSize();
    FE1 = new QLineEdit(FTsString);
    FE1->setObjectName(QStringLiteral("e1"));
    // A label whose right edge is 60 gives max(68, 65) = 68; a right edge of 70 gives 75 and a
    // width of 359 - 75 - 22 = 262.
    const int x1 = std::max(68, l1->geometry().right() + 1 + OdstupOdNapisu);
    FE1->setGeometry(x1, 16, Sirka - x1 - PravyOkrajE1, 21);
    FE1->setFont(pismo(13));
    auto* l2 = new QLabel(QString::fromUtf8("Zadajte dátum:"), FTsDate);
    l2->setObjectName(QStringLiteral("lDatum"));
    l2->move(4, 20);
    l2->adjustSize();
    FE2 = new QDateEdit(QDate::currentDate(), FTsDate);
    FE2->setObjectName(QStringLiteral("e2"));
    // Same rule for the date edit, with 79 as the floor and a fixed width of 121.
    FE2->setGeometry(std::max(79, l2->geometry().right() + 1 + OdstupOdNapisu), 16, 121, 21);
    FE2->setFont(pismo(11));
    FE2->setCalendarPopup(true);
    setBackground(FE1, farby::clAqua);
    setBackground(FE2, farby::clAqua);
    // Routes the inputs' key presses through eventFilter, which takes Enter and Escape.
    FE1->installEventFilter(this);
    FE2->installEventFilter(this);
    connect(FE1, &QLineEdit::textChanged, this, &TfrmDBGridVLMFind::textChanged);
    connect(FE2, &QDateEdit::dateChanged, this, &TfrmDBGridVLMFind::dateChanged);
}

// Covers a window destroyed while still open without done, so the grid's colouring is still undone
// and the position saved.
TfrmDBGridVLMFind::~TfrmDBGridVLMFind()
{
    if (FOtvorene) closing();
}

void TfrmDBGridVLMFind::ShowDatePage(bool iDatum)
{
    FStrany->setCurrentWidget(iDatum ? FTsDate : FTsString);
}

QColor TfrmDBGridVLMFind::Background() const
{
    // The cast gives the conditional one pointer type, since QDateEdit* and QLineEdit* have none
    // in common.
    const QWidget* vstup = FStrany->currentWidget() == FTsDate ? static_cast<QWidget*>(FE2) : FE1;
    return vstup->palette().color(QPalette::Base);
}

void TfrmDBGridVLMFind::setBackground(QWidget* iVstup, const QColor& c)
{
    QPalette p = iVstup->palette();
    p.setColor(QPalette::Base, c);
    iVstup->setPalette(p);
}

void TfrmDBGridVLMFind::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FStrany->setGeometry(rect());
    // e1 follows the dialog's width, keeping the 22-px right margin and never narrower than 20 px.
    FE1->resize(std::max(20, width() - FE1->x() - PravyOkrajE1), FE1->height());
}

void TfrmDBGridVLMFind::showEvent(QShowEvent* e)
{
    const TVLMColumn* c = nullptr;
    const int aktivny = Grid->ActiveTitleIndex();
    // The active title index counts columns from 1: index 3 selects Columns()[2], and 0 or a value
    // past the count leaves no column and an empty name in the title.
    if (aktivny > 0 && aktivny <= Grid->Columns().Count()) c = &Grid->Columns()[aktivny - 1];
    // A column without its own words for the search is named by its title.
    const QString podla = !c ? QString() : !c->FindBy.isEmpty() ? c->FindBy : c->Title().Caption;
    setWindowTitle(QString::fromUtf8("Vyhľadávanie podľa ") + podla + QStringLiteral("..."));
    Grid->ColorSelectedRow = true;
    Grid->viewport()->update();
    FOtvorene = true;
    QDialog::showEvent(e);
    (FStrany->currentWidget() == FTsDate ? static_cast<QWidget*>(FE2) : FE1)->setFocus();
    // Clearing the box searches for the empty text: nothing found, the box cyan.
    FE1->blockSignals(true);
    FE1->clear();
    FE1->blockSignals(false);
    textChanged();
    readPosition();
}

const TField* TfrmDBGridVLMFind::searchField() const
{
    const int aktivny = Grid->ActiveTitleIndex();
    TMemTable* t = Grid->DataSource();
    // Without a table, an active table or an active column there is no field, and both handlers
    // then treat the search as not found.
    if (!t || !t->Active() || aktivny <= 0 || aktivny > Grid->Columns().Count()) return nullptr;
    const TVLMColumn& c = Grid->Columns()[aktivny - 1];
    return t->FindField(c.FindByField.isEmpty() ? c.FieldName() : c.FindByField);
}

void TfrmDBGridVLMFind::textChanged()
{
    if (!isVisible()) return;
    const QString text = FE1->text();
    const TField* pole = searchField();
    // A negative row means no match; an empty text or a missing field skips the lookup entirely.
    const int riadok = pole && !text.isEmpty() ? NajdiZaciatok(*Grid->DataSource(), *pole, text) : -1;
    if (riadok >= 0) {
        Grid->DataSource()->GotoBookmark(riadok);
        setBackground(FE1, farby::clAqua);
        Nasiel = true;
        return;
    }
    Nasiel = false;
    // Text of spaces alone finds nothing, yet stays cyan and silent.
    if (text.trimmed().isEmpty()) {
        setBackground(FE1, farby::clAqua);
    } else if (FE1->palette().color(QPalette::Base) != farby::clRed) {
        // Only the change from found to not found sounds.
        setBackground(FE1, farby::clRed);
        PrehrajZvuk();
    }
}

void TfrmDBGridVLMFind::dateChanged()
{
    if (!isVisible()) return;
    const TField* pole = searchField();
    // Every date is searched, there is no empty case, and a miss turns the box red without a
    // sound.
    const int riadok = pole ? NajdiDatum(*Grid->DataSource(), *pole, FE2->date()) : -1;
    Nasiel = riadok >= 0;
    if (Nasiel) Grid->DataSource()->GotoBookmark(riadok);
    setBackground(FE2, Nasiel ? farby::clAqua : farby::clRed);
}

bool TfrmDBGridVLMFind::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || (o != FE1 && o != FE2)) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Any modifier other than the keypad's lets the key through to the input, so keypad Enter
    // counts but Ctrl+Enter does not.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QDialog::eventFilter(o, e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter with no found row is swallowed and the window stays open.
        if (Nasiel) {
            // The window is hidden before the handler runs. An EKalden from it is shown as an
            // error, and the window is still accepted.
            hide();
            try {
                if (Grid->OnFoundRecord) Grid->OnFoundRecord();
            } catch (const EKalden& x) {
                ZobrazSpravu(Grid, TDruhSpravy::Chyba, x.Message());
            }
            accept();
        }
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfrmDBGridVLMFind::done(int r)
{
    // accept and reject both end here; clearing FOtvorene in closing keeps the later destructor
    // from repeating the work.
    if (FOtvorene) closing();
    QDialog::done(r);
}

void TfrmDBGridVLMFind::closing()
{
    FOtvorene = false;
    Grid->ColorSelectedRow = false;
    Grid->viewport()->update();
    writePosition();
}

// Values missing or unreadable keep the designed ones; the height is fixed whatever is stored.
void TfrmDBGridVLMFind::readPosition()
{
    // Same settings store and keys as writePosition.
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("TfrmDBGridVLMFind"));
    bool lOk = false, tOk = false, hOk = false;
    const int left = s.value(QStringLiteral("Left")).toInt(&lOk);
    const int top = s.value(QStringLiteral("Top")).toInt(&tOk);
    const int vyska = s.value(QStringLiteral("Height")).toInt(&hOk);
    // The stored height is forced back to 61 by the fixed minimum and maximum.
    if (hOk) resize(width(), vyska);
    // Both coordinates must read as numbers and pass the screen check; otherwise the window stays
    // where Qt placed it.
    if (lOk && tOk && naObrazovke(QPoint(left, top), width())) move(left, top);
}

void TfrmDBGridVLMFind::writePosition()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("TfrmDBGridVLMFind"));
    s.setValue(QStringLiteral("Left"), pos().x());
    s.setValue(QStringLiteral("Top"), pos().y());
    s.setValue(QStringLiteral("Height"), height());
}
