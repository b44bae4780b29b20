/*
 * Shows a document search's hits as rows. Each Pribudli raises the row count to the hits found so
 * far, and each cell's text is asked of the search when the row is painted.
 */
#include "dokumenty/model_hladania_dokumentov.h"

#include "dokumenty/hladanie_v_dokumentoch.h"

TModelHladaniaDokumentov::TModelHladaniaDokumentov(QObject* iRodic)
    : TModelPribudajucichRiadkov({QStringLiteral("Tabuľka"), QStringLiteral("Záznam"), QStringLiteral("Súbor"),
                                  QStringLiteral("Strana"), QStringLiteral("Ukážka")},
                                 iRodic)
{}

void TModelHladaniaDokumentov::Nastav(const THladanieVDokumentoch* iHladanie)
{
    FHladanie = iHladanie;
    // The rows are emptied before the new search's hits are counted, so none of the old search's
    // rows stay.
    Vyprazdni();
    Pribudli();
}

void TModelHladaniaDokumentov::Pribudli()
{
    Rastie(FHladanie ? int(FHladanie->Vysledky().size()) : 0);
}

const TZhodaDokumentu* TModelHladaniaDokumentov::Zhoda(int iRiadok) const
{
    // Pocet, not the hits vector, bounds the rows, so a hit found after the last Pribudli has no
    // row yet.
    if (!FHladanie || iRiadok < 0 || iRiadok >= Pocet()) return nullptr;
    return &FHladanie->Vysledky()[std::size_t(iRiadok)];
}

QString TModelHladaniaDokumentov::Text(int iRiadok, int iStlpec) const
{
    const TZhodaDokumentu* z = Zhoda(iRiadok);
    if (!z) return {};
    switch (iStlpec) {
    case Tabulka: return FHladanie->PopisTabulky(*z);
    case Zaznam: return FHladanie->PopisZaznamu(*z);
    case Subor: return FHladanie->NazovSuboru(*z);
    case Strana: return FHladanie->Strana(*z);
    case Ukazka: return TextUkazky(FHladanie->Ukazka(*z));
    default: return {};
    }
}

QVariant TModelHladaniaDokumentov::InaRola(const QModelIndex& iIndex, int iRola) const
{
    if (iRola == Qt::TextAlignmentRole && iIndex.column() == Strana)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
