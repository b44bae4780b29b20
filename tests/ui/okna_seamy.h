#pragma once
// What the window tests stand in for: message boxes, modal windows, the desktop opener and the save
// dialog, each replaced for the life of one test; and the headless program's output to hold the
// windows against.
#include "grid/oznam.h"
#include "print/zostava_tlace.h"
#include "store/prilohy.h"
#include "ui/okno_zaznamu.h"
#include "ui/otvarac_priloh.h"
#include "ui/spolocne_okna.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace okna {

struct TSprava {
    TDruhSpravy Druh;
    QString Text;
};

// Records what would have been opened; every file opens.
class TFalosnyOtvarac : public TOtvaracPriloh {
public:
    bool Otvor(const QString& cesta) override
    {
        Otvorene.push_back(cesta);
        return true;
    }
    void VyberAplikaciu(const QString&) override {}
    bool PotvrdSpustitelny(const QString&) override { return true; }
    std::vector<QString> Otvorene;
};

// Every seam replaced while it lives. A modal window is shown (not modally), handed to PriOkne, and
// its result returned; without PriOkne it is only counted.
class TSeamy {
public:
    TSeamy()
    {
        FSpravy = NastavZobrazenieSpravy([this](QWidget*, TDruhSpravy d, const QString& t) {
            Spravy.push_back({d, t});
        });
        FOkna = NastavZobrazenieOkna([this](QDialog& d) {
            ++PocetOkien;
            d.show();
            QApplication::processEvents();
            if (PriOkne) {
                // A window opened from this one gets the next handler, if the test set one.
                auto tento = PriOkne;
                tento(d);
            }
            return d.result();
        });
        FOtvarac = NastavOtvaracPriloh(&Otvarac);
        FDialog = NastavDialogUlozenia([this](QWidget*, const QString& nazov, const QString& pripona) {
            DialogNazov = nazov;
            DialogPripona = pripona;
            return CestaUlozenia;
        });
        FZostavy = NastavSpustenieZostavy([this](TZostavaTlace& z, QWidget*) {
            if (ChybaTlace) throw std::runtime_error(ChybaTlace);
            Zostavy.push_back(z.Priprav());
        });
    }
    ~TSeamy()
    {
        NastavZobrazenieSpravy(FSpravy);
        NastavZobrazenieOkna(FOkna);
        NastavOtvaracPriloh(FOtvarac);
        NastavDialogUlozenia(FDialog);
        NastavSpustenieZostavy(FZostavy);
    }
    TSeamy(const TSeamy&) = delete;
    TSeamy& operator=(const TSeamy&) = delete;

    QStringList TextySprav() const
    {
        QStringList t;
        for (const TSprava& s : Spravy) t << s.Text;
        return t;
    }

    std::vector<TSprava> Spravy;
    std::function<void(QDialog&)> PriOkne;
    int PocetOkien = 0;
    TFalosnyOtvarac Otvarac;
    QString CestaUlozenia; // what the save dialog answers; empty: cancelled
    QString DialogNazov, DialogPripona;
    std::vector<TDokumentTlace> Zostavy; // what the preview would have shown
    const char* ChybaTlace = nullptr;    // when set, the preview fails with it

    // The texts of every page of the iZostava-th report shown.
    QStringList TextyZostavy(std::size_t iZostava) const
    {
        QStringList t;
        for (int s = 0; s < int(Zostavy.at(iZostava).Strany.size()); ++s)
            for (const TPrvokStrany* p : Zostavy.at(iZostava).Texty(s)) t << p->Text;
        return t;
    }

private:
    TZobrazenieSpravy FSpravy;
    TZobrazenieOkna FOkna;
    TOtvaracPriloh* FOtvarac;
    TDialogUlozenia FDialog;
    TSpustenieZostavy FZostavy;
};

// A key pressed on the focused widget of its active window, as a user's would be.
inline void Klaves(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    w->window()->activateWindow();
    w->setFocus();
    QApplication::processEvents();
    QKeyEvent stlac(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w, &stlac);
    QKeyEvent pusti(QEvent::KeyRelease, k, m);
    QApplication::sendEvent(w, &pusti);
}

// The program's standard output, line by line, in the Slovak number format.
inline QStringList Program(QStringList iArgumenty)
{
    iArgumenty << QStringLiteral("--locale") << QStringLiteral("sk_SK");
    QProcess p;
    p.start(QStringLiteral(KALDEN_VIEWER), iArgumenty);
    if (!p.waitForStarted() || !p.waitForFinished(120000)) return {QStringLiteral("<program did not run>")};
    QStringList riadky = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    if (!riadky.isEmpty() && riadky.back().isEmpty()) riadky.removeLast();
    return riadky;
}

// A cell as the command line writes it: line breaks and tabs as blanks.
inline QString Bunka(QString iText)
{
    iText.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : iText)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return iText;
}

} // namespace okna
