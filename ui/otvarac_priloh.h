#pragma once
// How the desktop opens an attachment's temporary copy: the associated application first; when none
// takes it, a chooser (the desktop portal's "open with" dialog where there is one, else a dialog to
// pick a program); and for a file that runs code, the user's confirmation before anything is opened.
#include "store/prilohy.h"

#include <memory>

class QObject;
class QWidget;

class TDesktopovyOtvarac : public TOtvaracPriloh {
public:
    // iProgram: the desktop's opener, run with the file and watched until it ends (on Linux
    // "xdg-open", which starts the application and fails when none takes the file). Empty: Qt's desktop
    // services, which on the other systems tell at once whether an application took it.
    explicit TDesktopovyOtvarac(QWidget* iVlastnik = nullptr, const QString& iProgram = ProgramOtvarania());
    ~TDesktopovyOtvarac() override;
    // True when the file went to the desktop; an opener that ends in failure later leads to
    // VyberAplikaciu then.
    bool Otvor(const QString& cesta) override;
    void VyberAplikaciu(const QString& cesta) override;
    bool PotvrdSpustitelny(const QString& cesta) override;
    // How many openers started by Otvor still run.
    int BeziaceOtvarania() const { return FBeziacich; }

    // The desktop's opener found on this system, or empty where Qt's desktop services are used.
    static QString ProgramOtvarania();

private:
    QWidget* vlastnik() const;
    QWidget* FVlastnik;
    QString FProgram;
    int FBeziacich = 0;
    std::unique_ptr<QObject> FSledovanie; // what hears the openers end; gone with this object
};

// The opener the windows use: the desktop's, unless replaced (tests put a fake in its place).
TOtvaracPriloh& OtvaracPriloh();
// Replaces it; nullptr restores the desktop's. Returns the previous replacement or nullptr.
TOtvaracPriloh* NastavOtvaracPriloh(TOtvaracPriloh* iOtvarac);
