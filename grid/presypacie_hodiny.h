#pragma once
// The wait cursor for the life of the object: long work shows it, and the pointer comes back also when
// the work fails.
#include <QApplication>

class TPresypacieHodiny {
public:
    TPresypacieHodiny() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TPresypacieHodiny() { QApplication::restoreOverrideCursor(); }
    TPresypacieHodiny(const TPresypacieHodiny&) = delete;
    TPresypacieHodiny& operator=(const TPresypacieHodiny&) = delete;
};
