#pragma once
// The program's application object. An exception that escapes the handling of an event would end the
// program; here it is shown in the application's error box and the window goes on.
#include <QApplication>
#include <QString>
#include <exception>

class QWidget;

// Shows the message of a failure that reached no handler of its own, in the error box over iVlastnik
// (the active window when none is given). A failure raised while such a box is open is not shown again.
void ZobrazNeosetrenuChybu(QWidget* iVlastnik, const QString& iSprava);

// Runs iPraca; an exception it raises is shown by ZobrazNeosetrenuChybu. False when it failed.
template <class F> bool VykonajSOsetrenim(QWidget* iVlastnik, F&& iPraca)
{
    try {
        iPraca();
        return true;
    } catch (const std::exception& e) {
        ZobrazNeosetrenuChybu(iVlastnik, QString::fromUtf8(e.what()));
    } catch (...) {
        ZobrazNeosetrenuChybu(iVlastnik, QString());
    }
    return false;
}

// What a failure for want of memory says when nothing more specific can be said.
inline constexpr const char* NedostatokPamate = "Nedostatok pamäte.";

// Starts now, and keeps for good, the threads Qt's drawing hands parts of its work to, and lets the
// drawing have no others. Qt waits for such work without asking whether its thread ever started: one
// that cannot start later, with the memory taken by a load, would hold the drawing forever. False when
// not even one can start (then nothing was changed).
bool PripravVlaknaKreslenia();

class TAplikacia : public QApplication {
    Q_OBJECT
public:
    TAplikacia(int& argc, char** argv) : QApplication(argc, argv) {}
    // Every event is delivered through here: no exception leaves it.
    bool notify(QObject* iPrijemca, QEvent* iUdalost) override;
};
