// Keys the main window sees before the focused control: Esc closes the window unless a filter edit
// with text takes it; in a filter edit Esc clears, Down and Enter go to the page's grid.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

bool TfrmViewerSpisy::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(o, e);
    auto* w = qobject_cast<QWidget*>(o);
    // Only keys meant for this window; a key reaches the filter once, on its way to the focused widget.
    if (!w || w->window() != this || w != QApplication::focusWidget()) return QMainWindow::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    if (FNacitava) return true;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (klavesFiltra(*edit, k->key())) return true;
        if (k->key() == Qt::Key_Escape && !edit->text().isEmpty()) return false;
    }
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

bool TfrmViewerSpisy::klavesFiltra(QLineEdit& iEdit, int iKlaves)
{
    if (iKlaves == Qt::Key_Escape && !iEdit.text().isEmpty()) {
        iEdit.clear(); // the change applies the empty filter
        return true;
    }
    if (iKlaves == Qt::Key_Down || iKlaves == Qt::Key_Return || iKlaves == Qt::Key_Enter) {
        // Only the page's own filter edits lead to a grid.
        if (!iEdit.property("filterZalozky").toBool()) return false;
        TDbGridVLM* grid = AktualnyGrid();
        if (grid && grid->isEnabled() && grid->isVisible()) grid->setFocus();
        return true;
    }
    return false;
}
