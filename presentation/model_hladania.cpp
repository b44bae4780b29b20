#include "presentation/model_hladania.h"

#include "presentation/hladanie_v_prenose.h"

namespace {

const char* const Titulky[TModelHladania::PocetStlpcov] = {"Tabuľka", "Záznam", "Stĺpec", "Hodnota", "Ďalšie zhody"};

} // namespace

void TModelHladania::Nastav(const THladanieVPrenose* iHladanie)
{
    beginResetModel();
    FHladanie = iHladanie;
    FPocet = 0;
    endResetModel();
    Pribudli();
}

void TModelHladania::Pribudli()
{
    const int pocet = FHladanie ? int(FHladanie->Vysledky().size()) : 0;
    if (pocet <= FPocet) return;
    beginInsertRows({}, FPocet, pocet - 1);
    FPocet = pocet;
    endInsertRows();
}

const TVysledokHladania* TModelHladania::Vysledok(int iRiadok) const
{
    if (!FHladanie || iRiadok < 0 || iRiadok >= FPocet) return nullptr;
    return &FHladanie->Vysledky()[std::size_t(iRiadok)];
}

int TModelHladania::rowCount(const QModelIndex& iRodic) const
{
    return iRodic.isValid() ? 0 : FPocet;
}

int TModelHladania::columnCount(const QModelIndex& iRodic) const
{
    return iRodic.isValid() ? 0 : PocetStlpcov;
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

QVariant TModelHladania::data(const QModelIndex& iIndex, int iRola) const
{
    if (!iIndex.isValid()) return {};
    if (iRola == Qt::DisplayRole) return Text(iIndex.row(), iIndex.column());
    if (iRola == Qt::TextAlignmentRole && iIndex.column() == Dalsie)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (iRola == Qt::ToolTipRole && iIndex.column() == Dalsie) {
        const TVysledokHladania* v = Vysledok(iIndex.row());
        if (v && v->Dalsie > 0) return QStringLiteral("Text je v zázname ešte v ďalších stĺpcoch: %1").arg(v->Dalsie);
    }
    return {};
}

QVariant TModelHladania::headerData(int iSekcia, Qt::Orientation iSmer, int iRola) const
{
    if (iRola != Qt::DisplayRole) return {};
    if (iSmer == Qt::Vertical) return iSekcia + 1;
    return iSekcia >= 0 && iSekcia < PocetStlpcov ? QString::fromUtf8(Titulky[iSekcia]) : QVariant();
}
