/*
 * Builds the parts the record windows share and keeps two process-wide hooks: an application event
 * filter that handles Esc, Down and Enter for one window, and a replaceable function ZobrazModalne
 * calls in place of exec, set and restored through NastavZobrazenieOkna.
 */
#include "ui/spolocne_okna.h"

#include "grid/db_grid_vlm.h"
#include "ui/aplikacia.h"
#include "vzhlad/dm_viewer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool jeEnter(int iKlaves)
{
    return iKlaves == Qt::Key_Return || iKlaves == Qt::Key_Enter;
}

// One function for the whole process, empty until NastavZobrazenieOkna sets it.
TZobrazenieOkna& zobrazenie()
{
    static TZobrazenieOkna f;
    return f;
}

} // namespace

QVBoxLayout* ZacniOkno(QWidget& iOkno, const char* iMeno, const QString& iTitulok, int iSirka, int iVyska)
{
    iOkno.setObjectName(QLatin1String(iMeno));
    iOkno.setWindowTitle(iTitulok);
    iOkno.resize(iSirka, iVyska);
    // Parented to the window, the layout becomes the window's own and is freed with it.
    auto* vrstva = new QVBoxLayout(&iOkno);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(0);
    return vrstva;
}

QPlainTextEdit* VytvorTextNaCitanie(QWidget* iRodic, const char* iMeno)
{
    auto* text = new QPlainTextEdit(iRodic);
    text->setObjectName(QLatin1String(iMeno));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont pismo(QStringLiteral("Monospace"));
    // The TypeWriter hint lets Qt fall back on any fixed-width font when none is named
    // "Monospace".
    pismo.setStyleHint(QFont::TypeWriter);
    pismo.setPixelSize(12);
    text->setFont(pismo);
    return text;
}

void NastavGridOkna(TDbGridVLM& iGrid, const QString& iKluc, bool iTriedenie)
{
    iGrid.SetReadOnly(true);
    iGrid.SetOptions(TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize
                     | TGridOption::dgColLines | TGridOption::dgRowLines | TGridOption::dgRowSelect
                     | TGridOption::dgTabs);
    iGrid.SetKeyField(iKluc);
    iGrid.SetKeyFieldType(TMoKeyFieldType::sktInteger);
    iGrid.ClickTitleEnabled = iTriedenie;
    iGrid.SetCheckEnabled(false);
    iGrid.SetLockedCols(0);
}

QToolBar* VytvorPanelNastrojov(QWidget& iOkno, std::initializer_list<TTlacidloOkna> iTlacidla)
{
    auto* panel = new QToolBar(&iOkno);
    panel->setObjectName(QStringLiteral("tbNastroje"));
    panel->setIconSize(QSize(32, 32));
    for (const TTlacidloOkna& t : iTlacidla) {
        if (!t.Meno) {
            panel->addSeparator();
            continue;
        }
        // The actions belong to the window, not the tool bar, which is why AkciaOkna finds them
        // through iOkno by object name.
        auto* a = new QAction(dmViewer().Ikona32(t.Ikona), QString::fromUtf8(t.Hint), &iOkno);
        a->setObjectName(QString::fromLatin1(t.Meno));
        a->setToolTip(QString::fromUtf8(t.Hint));
        panel->addAction(a);
    }
    // Only the buttons that addAction created above get the fixed height; an action added later
    // would not.
    for (QToolButton* b : panel->findChildren<QToolButton*>()) b->setFixedHeight(38);
    return panel;
}

QAction* AkciaOkna(const QWidget& iOkno, const char* iMeno)
{
    return iOkno.findChild<QAction*>(QString::fromLatin1(iMeno));
}

void PriEnteri(TDbGridVLM& iGrid, std::function<void()> iAkcia)
{
    iGrid.OnKeyDown = [akcia = std::move(iAkcia)](int& kluc, Qt::KeyboardModifiers shift) {
        // Qt::KeypadModifier is not in the mask, so Enter on the keypad acts like Return.
        if (!jeEnter(kluc) || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) return;
        // A zeroed key is what marks it consumed, so the grid does not act on it too.
        kluc = 0;
        akcia();
    };
}

bool SpustiPrikaz(QWidget* iVlastnik, const std::function<void()>& iPrikaz)
{
    return VykonajSOsetrenim(iVlastnik, iPrikaz);
}

TKlavesyOkna::TKlavesyOkna(QWidget& iOkno, QLineEdit* iFilter, QWidget* iGrid)
    : QObject(&iOkno), FOkno(iOkno), FFilter(iFilter), FGrid(iGrid)
{
    // On the whole application, the filter sees a key before any control of the window handles it;
    // the destructor removes it.
    qApp->installEventFilter(this);
}

TKlavesyOkna::~TKlavesyOkna()
{
    qApp->removeEventFilter(this);
}

bool TKlavesyOkna::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // A key reaches the filter once, on its way to the focused widget of this window.
    if (!w || w->window() != &FOkno || w != QApplication::focusWidget()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (FFilter && w == FFilter) {
        // Esc in an empty filter edit falls through and closes the window.
        if (k->key() == Qt::Key_Escape && !FFilter->text().isEmpty()) {
            FFilter->clear(); // the change applies the empty filter
            return true;
        }
        if (k->key() == Qt::Key_Down || jeEnter(k->key())) {
            // Down and Enter are consumed even when the grid cannot take the focus.
            if (FGrid && FGrid->isEnabled() && FGrid->isVisible()) FGrid->setFocus();
            return true;
        }
    }
    // Esc with any modifier passes on to the focused control.
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
        FOkno.close();
        return true;
    }
    return false;
}

int ZobrazModalne(QDialog& iOkno)
{
    // A replacement's return value stands in for exec's result.
    if (zobrazenie()) return zobrazenie()(iOkno);
    return iOkno.exec();
}

TZobrazenieOkna NastavZobrazenieOkna(TZobrazenieOkna iNove)
{
    return std::exchange(zobrazenie(), std::move(iNove));
}
