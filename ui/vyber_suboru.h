#pragma once
// TViewerVyberSuboru: the pop-up menu that offers a record's files when there is more than one. At most
// one exists: every new offer replaces the previous one, and it stays (menu closed) until the next offer
// or the end of the program. F3 on an entry shows its file in the preview of the window the offer came
// from; while that preview is open, it follows the highlighted entry.
#include "presentation/subory_zaznamu.h"

#include <QFontMetrics>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QStyle;
class QWidget;
class TSledovanieNahladu;

// Offers several files to choose from (the chooser menu).
using TVyberSuboru = std::function<void(const TSuboryZaznamu&)>;

// Opens the record's only file (with the wait cursor while the copy is written and handed over), or
// hands several to iVyber. False when the record has no file to offer.
bool OtvorSuborZaznamu(const TViewerData& iData, int iTab, qint64 iJedin, TOtvaracPriloh& iOtvarac,
                       const TVyberSuboru& iVyber);

class TViewerVyberSuboru : public QObject {
    Q_OBJECT
public:
    // iOkno: the window whose preview the entries are shown in; none: F3 does nothing.
    TViewerVyberSuboru(QObject* iVlastnik, const TSuboryZaznamu& iSubory, QWidget* iOkno = nullptr);
    ~TViewerVyberSuboru() override;

    // Pops the menu up with its corner at the mouse position.
    void Zobraz();
    QMenu& Ponuka() const { return *FPonuka; }
    const TSuboryZaznamu& Subory() const { return FSubory; }
    // The preview of the entry iPolozka (from 0), with the focus; the menu closes.
    void Nahlad(int iPolozka);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int polozka(const QAction* iAkcia) const;
    std::unique_ptr<QStyle> FStyl; // outlives the menu that uses it
    std::unique_ptr<QMenu> FPonuka;
    TSuboryZaznamu FSubory;
    int FVybrana = -1;                         // the highlighted entry
    TSledovanieNahladu* FSledovanie = nullptr; // a child
};

// The widest an entry of the chooser is drawn, in pixels of iPismo: about 80 average characters, at most
// a third of the screen's width. A longer text is cut in its middle (its size stays in view) and shown
// whole as the entry's tool tip.
int SirkaPolozkyVyberu(const QFontMetrics& iPismo);

// Frees the current chooser and offers iSubory in a new one, previewed in iOkno's preview.
void PonukniSubory(const TSuboryZaznamu& iSubory, QWidget* iOkno = nullptr);
// The current chooser, or nullptr.
TViewerVyberSuboru* AktualnyVyberSuboru();
// Frees the current chooser; the program does it before its application object goes.
void ZrusVyberSuboru();

// The record's only file opened, or its files offered in the chooser, with the windows' opener; an
// error while the copy is written or handed over is shown over iVlastnik. False when the record
// offers no file.
bool OtvorSuborZaznamuOkna(QWidget* iVlastnik, const TViewerData& iData, int iTab, qint64 iJedin);
