// Keys of the sorting grid: checking, searching and moving the active column come first, then the
// owner's OnKeyDown, then the base grid's keys.
#include "grid/db_grid_vlm.h"

#include <QKeyEvent>

namespace {
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
}

// Whether the key was consumed.
bool TDbGridVLM::spracujVlastnyKlaves(int iKey, Qt::KeyboardModifiers iShift, bool iKeypad)
{
    const bool bez = iShift == Qt::NoModifier;
    const int aktivny = ActiveTitleIndex();
    // Insert or Space marks the row and moves to the next record, but returns false. The key then
    // also reaches OnKeyDown and the base grid's OnClickIns or OnClickSpace.
    if ((iKey == Qt::Key_Insert || iKey == Qt::Key_Space) && bez && CheckEnabled()) {
        CheckRow();
        if (FTabulka && FTabulka->Active()) FTabulka->Next();
    } else if (iKey == Qt::Key_Plus && iKeypad && bez && CheckEnabled()) {
        oznacVsetky();
    } else if (iKey == Qt::Key_Minus && iKeypad && bez && CheckEnabled()) {
        UnCheckVisible();
        if (OnCheckRow) OnCheckRow();
    } else if (iKey == Qt::Key_Minus && iKeypad && iShift == Qt::ControlModifier && CheckEnabled()) {
        UnCheckAll();
        if (OnCheckRow) OnCheckRow();
    } else if (iKey == Qt::Key_V && bez && HasCurrentRecord()) {
        // V with an owner-searched active column goes straight to hladajUVlastnika, skipping
        // Find's checks.
        if (aktivny <= 0) Find();
        else if (FColumns[aktivny - 1].FindExternal) hladajUVlastnika();
        else Find();
        return true;
    } else if (iKey == Qt::Key_Left && iShift == Qt::ControlModifier && ClickTitleEnabled && aktivny > 0) {
        SetActiveTitleIndex(aktivny - 1);
        DisplayGrid();
        return true;
    } else if (iKey == Qt::Key_Right && iShift == Qt::ControlModifier && ClickTitleEnabled
               && aktivny < FColumns.Count()) {
        SetActiveTitleIndex(aktivny + 1);
        DisplayGrid();
        return true;
    } else if (iKey == Qt::Key_Left && iShift == CtrlShift && Options().testFlag(TGridOption::dgColumnResize)
               && aktivny > 1) {
        ColumnMoved(aktivny, aktivny - 1);
    } else if (iKey == Qt::Key_Right && iShift == CtrlShift && Options().testFlag(TGridOption::dgColumnResize)
               && aktivny > 0 && aktivny < FColumns.Count()) {
        ColumnMoved(aktivny, aktivny + 1);
    }
    return false;
}

void TDbGridVLM::keyPressEvent(QKeyEvent* e)
{
    const bool numerickaKlavesnica = e->modifiers().testFlag(Qt::KeypadModifier);
    // The keypad flag is removed, so modifier tests compare only the real modifier keys.
    const Qt::KeyboardModifiers shift = e->modifiers() & ~Qt::KeypadModifier;
    if (spracujVlastnyKlaves(e->key(), shift, numerickaKlavesnica)) {
        e->accept();
        return;
    }
    int kluc = e->key();
    if (OnKeyDown) OnKeyDown(kluc, shift);
    // A kluc of 0 after OnKeyDown ends handling with the event accepted. A different key is passed
    // on in a new event, which carries no text.
    if (kluc == 0) {
        e->accept();
        return;
    }
    if (kluc == e->key()) {
        TDbGridMorva::keyPressEvent(e);
        return;
    }
    QKeyEvent zmeneny(e->type(), kluc, e->modifiers(), QString(), e->isAutoRepeat(), ushort(e->count()));
    TDbGridMorva::keyPressEvent(&zmeneny);
    e->setAccepted(zmeneny.isAccepted());
}

// Marks every row the table yields, each through the same toggle a single mark takes.
void TDbGridVLM::oznacVsetky()
{
    if (!CheckEnabled() || KeyField().isEmpty() || !FTabulka) return;
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        const int r = FTabulka->RowAt(p);
        // Rows already marked are skipped, so the toggle only adds marks, and OnCheckRow fires
        // once for each newly marked row.
        if (IsCheckedPhysicalRow(r)) continue;
        toggleRowMark(r);
        if (OnCheckRow) OnCheckRow();
    }
    repaintGrid();
}
