/*
 * Shrinks a window, in each dimension that exceeds it, to the available area of its screen, or of
 * the primary screen when it has none.
 */
#include "grid/velkost_okna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ObmedzNaObrazovku(QWidget& iOkno)
{
    const QScreen* obrazovka = iOkno.screen() ? iOkno.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays as it is.
    if (!obrazovka) return;
    const QSize plocha = obrazovka->availableGeometry().size();
    if (iOkno.width() > plocha.width() || iOkno.height() > plocha.height())
        iOkno.resize(iOkno.size().boundedTo(plocha));
}
