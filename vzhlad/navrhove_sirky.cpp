// Designed column widths in the running font.
#include "vzhlad/navrhove_sirky.h"

#include <QFontMetrics>
#include <QLatin1String>
#include <cmath>

namespace {

// The characters designed columns were sized for: digits and Latin letters.
const QLatin1String Vzorka("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
// The sample's width in the design font, Tahoma 8 pt at 96 dpi (11 pixels): measured once with
// QFontMetrics::horizontalAdvance on Wine's metric-compatible Tahoma (Debian fonts-wine, tahoma.ttf), where
// "17.12.2025" takes 54 pixels, eight digits of 6 and two dots of 3, as in Tahoma itself.
constexpr double SirkaVzorkyNavrhu = 373;

} // namespace

double MierkaNavrhu(const QFont& iPismo)
{
    return QFontMetrics(iPismo).horizontalAdvance(Vzorka) / SirkaVzorkyNavrhu;
}

int SirkaNavrhu(int iNavrhova, const QFont& iPismo)
{
    return iNavrhova < 0 ? iNavrhova : int(std::lround(iNavrhova * MierkaNavrhu(iPismo)));
}
