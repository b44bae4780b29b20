#pragma once
// The report object one print works with: its design, its data and variables, and how it is shown.
// Every print makes its own and frees it when the preview closes.
#include "print/rozlozenie.h"
#include "print/zostava.h"

#include <QPageSize>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

struct TZostavaTlace {
    TZostava Navrh;
    TVstupZostavy Vstup;
    TDokumentTlace Priprav() const { return Rozloz(Navrh, Vstup); }
};

// The program's title and product notice, as the footers print them.
QString TextPatyZostavy();

// The paper of the default printer, A4 when there is none.
QPageSize PredvolenyPapier();
// Tests and the headless command fix the paper; none returns to the printer's.
void NastavPredvolenyPapier(std::optional<QPageSize> iPapier);

// The time a print is made at (the clock; tests fix it). None returns to the clock.
QDateTime CasTlace();
void NastavCasTlace(std::optional<QDateTime> iCas);

// A report with the settings every print starts from: the default paper and the time of printing.
std::unique_ptr<TZostavaTlace> NovaZostava();

// Shows the report (the modal preview, from which the user prints). Replaceable, so that tests and the
// headless command take the report without a window; the previous way is returned.
using TSpustenieZostavy = std::function<void(TZostavaTlace& iZostava, QWidget* iVlastnik)>;
void SpustiZostavu(TZostavaTlace& iZostava, QWidget* iVlastnik);
TSpustenieZostavy NastavSpustenieZostavy(TSpustenieZostavy iNove);
