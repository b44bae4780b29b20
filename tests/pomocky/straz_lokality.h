#pragma once
// Sets the default locale for as long as it lives and puts the one before it back when it ends, so a
// test that needs another locale cannot leave it to the tests after it.
#include <QLocale>

class TStrazLokality {
public:
    explicit TStrazLokality(const QLocale& iLokalita) { QLocale::setDefault(iLokalita); }
    ~TStrazLokality() { QLocale::setDefault(FPredosla); }
    TStrazLokality(const TStrazLokality&) = delete;
    TStrazLokality& operator=(const TStrazLokality&) = delete;

    // Changes the locale again; the one before the guard still comes back at its end.
    void Nastav(const QLocale& iLokalita) { QLocale::setDefault(iLokalita); }

    static QLocale Slovenska() { return QLocale(QLocale::Slovak, QLocale::Slovakia); }
    static QLocale Americka() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale FPredosla;
};
