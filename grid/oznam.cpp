// Information boxes of the grids and the hook that can stand in for them.
#include "grid/oznam.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void skutocnyOznam(QWidget* iRodic, const QString& iText)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), iText, QMessageBox::Ok,
                    iRodic ? iRodic->window() : nullptr);
    box.exec();
}

TOznamHook& hook()
{
    static TOznamHook h;
    return h;
}

} // namespace

void ZobrazOznam(QWidget* iRodic, const QString& iText)
{
    if (hook()) hook()(iRodic, iText);
    else skutocnyOznam(iRodic, iText);
}

TOznamHook NastavOznamHook(TOznamHook iHook)
{
    TOznamHook predosly = std::move(hook());
    hook() = std::move(iHook);
    return predosly;
}
