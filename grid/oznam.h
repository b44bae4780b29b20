#pragma once
// The grids' information boxes: centred, one OK button. The box is shown through a replaceable hook,
// so that code which reports something can be driven without a modal dialog waiting for a user.
#include <QString>
#include <functional>

class QWidget;

using TOznamHook = std::function<void(QWidget* iRodic, const QString& iText)>;

// Shows an information box over iRodic (the screen's centre when none).
void ZobrazOznam(QWidget* iRodic, const QString& iText);
// Replaces the way boxes are shown; an empty hook restores the real box. Returns the previous hook.
TOznamHook NastavOznamHook(TOznamHook iHook);
