/*
 * Turns a record's file into a preview target and follows a grid's current row: each row move
 * restarts a single-shot timer while the preview is open, and on timeout the selection's target is
 * shown without raising the preview, unless it is already shown. Ukaz, the explicit command,
 * cancels any pending timed show.
 */
#include "ui/sledovanie_nahladu.h"

#include "dataset/mem_table_model.h"
#include "grid/db_grid_morva.h"
#include "presentation/subory_zaznamu.h"
#include "store/prilohy.h"
#include "ui/spolocne_okna.h"

TCielNahladu CielNahladu(const TViewerSubor& iSubor, const QString& iZaklad)
{
    TCielNahladu c;
    c.Subor = &iSubor;
    c.Nazov = NazovPrilohy(iSubor, iZaklad);
    c.Zaklad = iZaklad;
    return c;
}

TCielNahladu CielNahladu(const TViewerSuborZaznamu& iSubor)
{
    return CielNahladu(*iSubor.Subor, iSubor.Zaklad);
}

std::optional<TCielNahladu> CielZaznamu(const TViewerData& iData, int iTab, qint64 iJedin)
{
    const TSuboryZaznamu subory = SuboryZaznamu(iData, iTab, iJedin);
    if (subory.empty()) return std::nullopt;
    return CielNahladu(subory.front());
}

TSledovanieNahladu::TSledovanieNahladu(QWidget* iOkno, TCiel iCiel, QObject* iRodic)
    : QObject(iRodic ? iRodic : iOkno), FOkno(iOkno), FCiel(std::move(iCiel))
{
    FCasovac.setSingleShot(true);
    FCasovac.setInterval(Cakanie);
    connect(&FCasovac, &QTimer::timeout, this, [this] { ukazVybrany(); });
}

void TSledovanieNahladu::Sleduj(TDbGridMorva& iGrid, std::function<bool()> iPlati)
{
    connect(&iGrid.Model(), &TMemTableModel::currentMoved, this, [this, plati = std::move(iPlati)] {
        if (!plati || plati()) Posun();
    });
}

void TSledovanieNahladu::Posun()
{
    // Each move restarts the 100 ms wait, so only the row where the moves pause is shown; with no
    // preview open a pending show is dropped.
    if (FOkno && NahladOtvoreny(FOkno)) FCasovac.start();
    else FCasovac.stop();
}

void TSledovanieNahladu::Ukaz(const TCielNahladu& iCiel)
{
    FCasovac.stop();
    if (FOkno) UkazNahlad(FOkno, iCiel, true);
}

void TSledovanieNahladu::ukazVybrany()
{
    if (!FOkno || !NahladOtvoreny(FOkno)) return;
    // The show runs from a timer slot, so an error from the target lookup or the preview is shown
    // over the window instead of leaving the slot.
    SpustiPrikaz(FOkno, [this] {
        const std::optional<TCielNahladu> ciel = FCiel();
        // A move back onto the file shown keeps where the user is in it (a page, an inner file).
        const auto* nahlad = NahladOkna(FOkno);
        if (!ciel || (nahlad && nahlad->Ciel().Subor == ciel->Subor)) return;
        UkazNahlad(FOkno, *ciel, false);
    });
}
