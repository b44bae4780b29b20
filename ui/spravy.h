#pragma once
// The windows' message boxes (one OK button, centred over their owner). Tests put their own function
// in place so that no modal box ever waits for a click.
#include <QString>
#include <functional>

class QWidget;

enum class TDruhSpravy { Informacia, Upozornenie, Chyba };
using TZobrazenieSpravy = std::function<void(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)>;

void ZobrazSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText);
// Replaces how messages are shown; returns the previous way. An empty function restores the boxes.
TZobrazenieSpravy NastavZobrazenieSpravy(TZobrazenieSpravy iNove);
