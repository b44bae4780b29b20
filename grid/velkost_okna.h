#pragma once
// How big a window may be on the screen it opens on.
class QWidget;

// Shrinks iOkno, where it is larger, to the available area of its screen (the primary one before it
// is shown): a designed size never puts a part of a window out of reach.
void ObmedzNaObrazovku(QWidget& iOkno);
