#pragma once
// The preview's zoom: how many dots per inch a page is drawn at so that it fits the visible area's
// width, the whole page fits it, or it stands at a percentage of its natural size (100 % at the
// screen's 96 dots per inch). A picture counts as a page of its pixels at 96 dots per inch.
#include <QSize>
#include <QSizeF>

enum class TSposobZvacsenia { NaSirku, NaStranu, Percenta };

inline constexpr double DpiObrazovky = 96;
inline constexpr double NajmensieDpi = 12;
inline constexpr double NajvacsieDpi = 600;

// The dots per inch for a page of iVelkost points (1/72 inch) in an area of iPlocha pixels, rounded to a
// whole number within [NajmensieDpi, NajvacsieDpi]; for Percenta iPercent of DpiObrazovky. A page or an
// area with no size: DpiObrazovky.
double DpiStrany(TSposobZvacsenia iSposob, int iPercent, const QSizeF& iVelkost, const QSize& iPlocha);
