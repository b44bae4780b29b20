/*
 * Holds program-wide overrides for the paper, the print time and the way a report is shown, each
 * falling back to the default printer, the clock or the modal preview while unset. NovaZostava
 * seeds a new report from the first two, and SpustiZostavu hands it to the third.
 */
#include "print/zostava_tlace.h"

#include "kalden_build.h"
#include "print/nahlad.h"

#include <QPrinterInfo>

namespace {

std::optional<QPageSize>& pevnyPapier()
{
    static std::optional<QPageSize> papier;
    return papier;
}

std::optional<QDateTime>& pevnyCas()
{
    static std::optional<QDateTime> cas;
    return cas;
}

TSpustenieZostavy& spustenie()
{
    static TSpustenieZostavy s;
    return s;
}

} // namespace

QString TextPatyZostavy()
{
    const int rok = KALDEN_BUILD_YEAR;
    // A build year of 2026 or earlier gives "2026"; 2028 gives "2026-2028".
    const QString roky = rok <= 2026 ? QStringLiteral("2026") : QStringLiteral("2026-%1").arg(rok);
    return QStringLiteral("Prehliadač spisu - Kalden, Kalden © %1 Velmora").arg(roky);
}

QPageSize PredvolenyPapier()
{
    if (pevnyPapier()) return *pevnyPapier();
    const QPrinterInfo tlaciaren = QPrinterInfo::defaultPrinter();
    // A printer whose default page size is invalid falls through to A4.
    if (!tlaciaren.isNull() && tlaciaren.defaultPageSize().isValid()) return tlaciaren.defaultPageSize();
    return QPageSize(QPageSize::A4);
}

void NastavPredvolenyPapier(std::optional<QPageSize> iPapier)
{
    pevnyPapier() = std::move(iPapier);
}

QDateTime CasTlace()
{
    return pevnyCas() ? *pevnyCas() : QDateTime::currentDateTime();
}

void NastavCasTlace(std::optional<QDateTime> iCas)
{
    pevnyCas() = std::move(iCas);
}

std::unique_ptr<TZostavaTlace> NovaZostava()
{
    auto z = std::make_unique<TZostavaTlace>();
    z->Navrh.Papier = PredvolenyPapier();
    z->Vstup.Teraz = CasTlace();
    return z;
}

void SpustiZostavu(TZostavaTlace& iZostava, QWidget* iVlastnik)
{
    // An empty function means nothing replaced the preview.
    if (spustenie()) spustenie()(iZostava, iVlastnik);
    else ZobrazNahlad(iZostava, iVlastnik);
}

TSpustenieZostavy NastavSpustenieZostavy(TSpustenieZostavy iNove)
{
    // The previous way is returned so a caller can restore it; passing an empty one brings back
    // the preview.
    return std::exchange(spustenie(), std::move(iNove));
}
