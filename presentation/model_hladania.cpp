/*
 * Shows a search's results as rows. `Nastav` points the model at a `THladanieVPrenose` and starts
 * from no rows, and `Pribudli` grows the row count to the search's current result count. Each
 * cell's text is asked of the search when painted, and the model keeps only the pointer.
 */
#include "presentation/model_hladania.h"

#include "presentation/hladanie_v_prenose.h"

TModelHladania::TModelHladania(QObject* iRodic)
    : TModelPribudajucichRiadkov({QStringLiteral("Tabuľka"), QStringLiteral("Záznam"), QStringLiteral("Stĺpec"),
                                  QStringLiteral("Hodnota"), QStringLiteral("Ďalšie zhody")},
                                 iRodic)
{}

void TModelHladania::Nastav(const THladanieVPrenose* iHladanie)
{
    FHladanie = iHladanie;
    // The reset comes before growing so no rows of a previous search remain.
    Vyprazdni();
    Pribudli();
}

void TModelHladania::Pribudli()
{
    Rastie(FHladanie ? int(FHladanie->Vysledky().size()) : 0);
}

const TVysledokHladania* TModelHladania::Vysledok(int iRiadok) const
{
    // Bounds come from the shown row count, not the results' size, so results not yet announced
    // are not read.
    if (!FHladanie || iRiadok < 0 || iRiadok >= Pocet()) return nullptr;
    return &FHladanie->Vysledky()[std::size_t(iRiadok)];
}

QString TModelHladania::Text(int iRiadok, int iStlpec) const
{
    const TVysledokHladania* v = Vysledok(iRiadok);
    if (!v) return {};
    switch (iStlpec) {
    case Tabulka: return FHladanie->PopisTabulky(*v);
    case Zaznam: return FHladanie->PopisZaznamu(*v);
    case Stlpec: return FHladanie->PopisStlpca(*v);
    case Hodnota: return FHladanie->Hodnota(*v);
    case Dalsie: return v->Dalsie > 0 ? QStringLiteral("+%1").arg(v->Dalsie) : QString();
    default: return {};
    }
}

QVariant TModelHladania::InaRola(const QModelIndex& iIndex, int iRola) const
{
    // Extra roles are given only for the column of further matches.
    if (iIndex.column() != Dalsie) return {};
    if (iRola == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (iRola == Qt::ToolTipRole) {
        const TVysledokHladania* v = Vysledok(iIndex.row());
        if (v && v->Dalsie > 0) return QStringLiteral("Text je v zázname ešte v ďalších stĺpcoch: %1").arg(v->Dalsie);
    }
    return {};
}
