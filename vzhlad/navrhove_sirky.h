#pragma once
// Pixel widths designed for the original's font, in the font the program runs with.
#include <QFont>

// How much wider the running font's characters are than the design font's (Tahoma 8 pt at 96 dpi).
double MierkaNavrhu(const QFont& iPismo);
// A designed width in pixels, scaled so that what fitted in the design font fits in iPismo; a
// negative width (none given) stays as it is.
int SirkaNavrhu(int iNavrhova, const QFont& iPismo);
