#pragma once
// What the record windows (detail, list, information) share: the grids' common settings, Enter in a
// grid, the keys the window sees before its focused control, commands that never let an error escape,
// and how a window is shown modally (replaceable, so tests drive the windows without a modal loop).
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;
class QVBoxLayout;
class QWidget;
class TDbGridVLM;

// The start of a record window: its object name, title and designed size, and the layout of its parts
// from top to bottom, without margins or spacing.
QVBoxLayout* ZacniOkno(QWidget& iOkno, const char* iMeno, const QString& iTitulok, int iSirka, int iVyska);

// A read-only text box named iMeno: fixed-width font, lines never wrapped, both scroll bars always shown.
QPlainTextEdit* VytvorTextNaCitanie(QWidget* iRodic, const char* iMeno);

// Read-only, whole-row selection, titles, indicator, resizable columns, lines, the integer key field
// iKluc, no check marks, no locked columns; sorting by title click only when iTriedenie.
void NastavGridOkna(TDbGridVLM& iGrid, const QString& iKluc, bool iTriedenie);

// A tool bar button: the action's object name, its hint and its 32-pixel icon; a null name is a
// separator.
struct TTlacidloOkna {
    const char* Meno;
    const char* Hint;
    int Ikona;
};
// A tool bar of 32-pixel icons whose buttons are actions of iOkno named as given.
QToolBar* VytvorPanelNastrojov(QWidget& iOkno, std::initializer_list<TTlacidloOkna> iTlacidla);
// The window's action of that name.
QAction* AkciaOkna(const QWidget& iOkno, const char* iMeno);

// Enter without Shift, Ctrl or Alt in the grid is consumed and runs iAkcia.
void PriEnteri(TDbGridVLM& iGrid, std::function<void()> iAkcia);

// Runs a command; an error it raises is shown in an error box over iVlastnik instead of leaving the
// slot. Returns false when it failed.
bool SpustiPrikaz(QWidget* iVlastnik, const std::function<void()>& iPrikaz);

// The keys a record window sees first: Esc without modifiers closes it unless its filter edit has the
// focus and a text (then Esc empties the edit); Down or Enter in the filter edit go to the grid.
class TKlavesyOkna : public QObject {
public:
    TKlavesyOkna(QWidget& iOkno, QLineEdit* iFilter, QWidget* iGrid);
    ~TKlavesyOkna() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& FOkno;
    QLineEdit* FFilter;
    QWidget* FGrid;
};

// Shows the window modally and returns its result.
int ZobrazModalne(QDialog& iOkno);
using TZobrazenieOkna = std::function<int(QDialog&)>;
// Replaces how windows are shown modally; an empty function restores exec(). Returns the previous one.
TZobrazenieOkna NastavZobrazenieOkna(TZobrazenieOkna iNove);
