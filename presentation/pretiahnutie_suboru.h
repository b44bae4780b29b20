#pragma once
// A transfer dropped onto the main window: what a drag carries that the window would open.
class QMimeData;
class QString;

// The path of the one local file the drag carries; empty when it carries none, several, a folder or
// only remote addresses (a drop opens one transfer, as "Otvoriť súbor" does).
QString SuborZPretiahnutia(const QMimeData* iData);
