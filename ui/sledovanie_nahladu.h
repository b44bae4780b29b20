#pragma once
// The preview command of the record windows and the preview following their selection: which file an
// offered entry or a record gives the preview, and TSledovanieNahladu, which shows the file of the
// current row while the preview is open, without taking the focus from the grid the user walks.
#include "ui/okno_nahladu.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class TDbGridMorva;
class TViewerData;
class TViewerSubor;
struct TViewerSuborZaznamu;

// A file named as its copy would be named when opened (iZaklad: the name it falls back on).
TCielNahladu CielNahladu(const TViewerSubor& iSubor, const QString& iZaklad);
TCielNahladu CielNahladu(const TViewerSuborZaznamu& iSubor);
// The first file the record offers, in the order the open command offers them; none when it has none.
std::optional<TCielNahladu> CielZaznamu(const TViewerData& iData, int iTab, qint64 iJedin);

class TSledovanieNahladu : public QObject {
public:
    // What the window's selection offers now; none leaves the preview as it is.
    using TCiel = std::function<std::optional<TCielNahladu>()>;
    // The wait after the last move before the file is shown: holding an arrow key queues nothing.
    static constexpr int Cakanie = 100; // ms

    // iOkno: the window whose preview it is (none: nothing is shown); the object is iOkno's child unless
    // iRodic is given.
    TSledovanieNahladu(QWidget* iOkno, TCiel iCiel, QObject* iRodic = nullptr);

    // Every move of the grid's current row counts as a move of the selection, when iPlati (if given)
    // holds at that moment.
    void Sleduj(TDbGridMorva& iGrid, std::function<bool()> iPlati = {});
    // The selection moved: while the preview is open, its file is shown once the moves stop.
    void Posun();
    // The command: iCiel shown now and the preview raised and given the focus.
    void Ukaz(const TCielNahladu& iCiel);

private:
    void ukazVybrany();
    QPointer<QWidget> FOkno;
    TCiel FCiel;
    QTimer FCasovac;
};
