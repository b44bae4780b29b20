#include "dokumenty/zvacsenie_strany.h"

#include <algorithm>
#include <cmath>

double DpiStrany(TSposobZvacsenia iSposob, int iPercent, const QSizeF& iVelkost, const QSize& iPlocha)
{
    double dpi = DpiObrazovky;
    if (iSposob == TSposobZvacsenia::Percenta) {
        dpi = DpiObrazovky * iPercent / 100.0;
    } else if (iVelkost.width() > 0 && iVelkost.height() > 0 && iPlocha.width() > 0 && iPlocha.height() > 0) {
        const double naSirku = iPlocha.width() * 72.0 / iVelkost.width();
        dpi = iSposob == TSposobZvacsenia::NaSirku ? naSirku
                                                   : std::min(naSirku, iPlocha.height() * 72.0 / iVelkost.height());
        // Rounding up could make the page a pixel wider than the area and bring in a scroll bar.
        dpi = std::floor(dpi);
    }
    return std::clamp(std::round(dpi), NajmensieDpi, NajvacsieDpi);
}
