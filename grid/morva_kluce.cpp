// Keys of the base grid: Enter, Esc, Ins and Del reach the owner's events after the view moved; Space
// reaches OnClickSpace.
#include "grid/db_grid_morva.h"

#include <QKeyEvent>

namespace {
bool jeEnter(int iKey)
{
    return iKey == Qt::Key_Return || iKey == Qt::Key_Enter;
}
} // namespace

void TDbGridMorva::keyPressEvent(QKeyEvent* e)
{
    int kluc = e->key();
    // With EnterIsTab, Return and Enter go on as Tab and move to the next cell; OnClickEnter then
    // does not fire, because kluc is no longer an Enter key.
    if (EnterIsTab && jeEnter(kluc)) kluc = Qt::Key_Tab;
    // Only a Space with no modifier other than the keypad one goes to OnClickSpace. It gets the
    // current column's field name, or an empty string when there is no current cell or no field.
    if (kluc == Qt::Key_Space && OnClickSpace && !(e->modifiers() & ~Qt::KeypadModifier)) {
        const int d = currentIndex().isValid() ? currentIndex().column() : -1;
        const TField* f = ColumnField(d);
        OnClickSpace(f ? f->FieldName() : QString());
        e->accept();
        return;
    }
    if (kluc == e->key()) {
        QTableView::keyPressEvent(e);
    } else {
        // A changed key needs an event of its own, and its acceptance is copied back to e.
        QKeyEvent zmeneny(e->type(), kluc, e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
        QTableView::keyPressEvent(&zmeneny);
        e->setAccepted(zmeneny.isAccepted());
    }
    // The owner's events fire only after the view has handled the key, and only while the table is
    // active.
    if (!FTabulka || !FTabulka->Active()) return;
    const std::function<void()>* udalost = nullptr;
    if (jeEnter(kluc)) udalost = &OnClickEnter;
    else if (kluc == Qt::Key_Escape) udalost = &OnClickEsc;
    else if (kluc == Qt::Key_Insert) udalost = &OnClickIns;
    else if (kluc == Qt::Key_Delete) udalost = &OnClickDel;
    if (udalost && *udalost) {
        (*udalost)();
        e->accept();
    }
}
