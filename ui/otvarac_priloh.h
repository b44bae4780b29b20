#pragma once
// How the desktop opens an attachment's temporary copy: the associated application first; when none
// takes it, a chooser (the desktop portal's "open with" dialog where there is one, else a dialog to
// pick a program); and for a file that runs code, the user's confirmation before anything is opened.
#include "store/prilohy.h"

class QWidget;

class TDesktopovyOtvarac : public TOtvaracPriloh {
public:
    explicit TDesktopovyOtvarac(QWidget* iVlastnik = nullptr) : FVlastnik(iVlastnik) {}
    bool Otvor(const QString& cesta) override;
    void VyberAplikaciu(const QString& cesta) override;
    bool PotvrdSpustitelny(const QString& cesta) override;

private:
    QWidget* vlastnik() const;
    QWidget* FVlastnik;
};

// The opener the windows use: the desktop's, unless replaced (tests put a fake in its place).
TOtvaracPriloh& OtvaracPriloh();
// Replaces it; nullptr restores the desktop's. Returns the previous replacement or nullptr.
TOtvaracPriloh* NastavOtvaracPriloh(TOtvaracPriloh* iOtvarac);
