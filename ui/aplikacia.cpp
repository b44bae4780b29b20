// The application object that catches what no handler caught.
#include "ui/aplikacia.h"

#include "grid/oznam.h"

#include <QWidget>

namespace {

// What a failure without a message of its own says.
const char* const NeznamaChyba = "Nastala neočakávaná chyba.";

} // namespace

void ZobrazNeosetrenuChybu(QWidget* iVlastnik, const QString& iSprava)
{
    // The box runs its own event loop: a fault that recurs at every paint must not stack boxes.
    static bool zobrazuje = false;
    if (zobrazuje) return;
    zobrazuje = true;
    struct TKoniec {
        ~TKoniec() { zobrazuje = false; }
    } koniec;
    QWidget* vlastnik = iVlastnik ? iVlastnik : QApplication::activeWindow();
    ZobrazSpravu(vlastnik, TDruhSpravy::Chyba, iSprava.isEmpty() ? QString::fromUtf8(NeznamaChyba) : iSprava);
}

bool TAplikacia::notify(QObject* iPrijemca, QEvent* iUdalost)
{
    // The owner of the box is looked for only after a failure: this runs for every event.
    const auto okno = [iPrijemca]() -> QWidget* {
        return iPrijemca && iPrijemca->isWidgetType() ? static_cast<QWidget*>(iPrijemca)->window() : nullptr;
    };
    try {
        return QApplication::notify(iPrijemca, iUdalost);
    } catch (const std::exception& e) {
        ZobrazNeosetrenuChybu(okno(), QString::fromUtf8(e.what()));
    } catch (...) {
        ZobrazNeosetrenuChybu(okno(), QString());
    }
    return false;
}
