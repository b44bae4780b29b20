#pragma once
// The program's message boxes: centred over their owner's window, one OK button. They are shown
// through a replaceable function, so that code which reports something can be driven (and tested)
// without a modal box waiting for a user.
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

enum class TDruhSpravy { Informacia, Upozornenie, Chyba };
using TZobrazenieSpravy = std::function<void(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)>;

void ZobrazSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText);
// The title of every box: the application's title, given once at start (the application's name until
// then). Each box carries it itself, so no window system adds a name of its own to it.
void NastavTitulokSprav(const QString& iTitulok);
QString TitulokSprav();
// The box ZobrazSpravu shows (with iOtazka the question's, Yes and No), ready but not yet shown.
std::unique_ptr<QMessageBox> VytvorSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText,
                                          bool iOtazka = false);
// Replaces how messages are shown; an empty function restores the boxes. Returns the previous one.
TZobrazenieSpravy NastavZobrazenieSpravy(TZobrazenieSpravy iNove);

// The grids' information box (the screen's centre when there is no owner).
inline void ZobrazOznam(QWidget* iRodic, const QString& iText)
{
    ZobrazSpravu(iRodic, TDruhSpravy::Informacia, iText);
}

// A question with the buttons Yes and No; true for Yes. Replaceable like the messages.
using TZobrazenieOtazky = std::function<bool(QWidget* iVlastnik, const QString& iText)>;
bool ZobrazOtazku(QWidget* iVlastnik, const QString& iText);
TZobrazenieOtazky NastavZobrazenieOtazky(TZobrazenieOtazky iNove);
