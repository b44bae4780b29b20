#include "dokumenty/model_hladania_dokumentov.h"

#include "dokumenty/hladanie_v_dokumentoch.h"

namespace {

const char* const Titulky[TModelHladaniaDokumentov::PocetStlpcov] = {"Tabuľka", "Záznam", "Súbor", "Strana", "Ukážka"};

} // namespace

void TModelHladaniaDokumentov::Nastav(const THladanieVDokumentoch* iHladanie)
{
    beginResetModel();
    FHladanie = iHladanie;
    FPocet = 0;
    endResetModel();
    Pribudli();
}

void TModelHladaniaDokumentov::Pribudli()
{
    const int pocet = FHladanie ? int(FHladanie->Vysledky().size()) : 0;
    if (pocet <= FPocet) return;
    beginInsertRows({}, FPocet, pocet - 1);
    FPocet = pocet;
    endInsertRows();
}

const TZhodaDokumentu* TModelHladaniaDokumentov::Zhoda(int iRiadok) const
{
    if (!FHladanie || iRiadok < 0 || iRiadok >= FPocet) return nullptr;
    return &FHladanie->Vysledky()[std::size_t(iRiadok)];
}

int TModelHladaniaDokumentov::rowCount(const QModelIndex& iRodic) const
{
    return iRodic.isValid() ? 0 : FPocet;
}

int TModelHladaniaDokumentov::columnCount(const QModelIndex& iRodic) const
{
    return iRodic.isValid() ? 0 : PocetStlpcov;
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

QVariant TModelHladaniaDokumentov::data(const QModelIndex& iIndex, int iRola) const
{
    if (!iIndex.isValid()) return {};
    if (iRola == Qt::DisplayRole) return Text(iIndex.row(), iIndex.column());
    if (iRola == Qt::TextAlignmentRole && iIndex.column() == Strana)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModelHladaniaDokumentov::headerData(int iSekcia, Qt::Orientation iSmer, int iRola) const
{
    if (iRola != Qt::DisplayRole) return {};
    if (iSmer == Qt::Vertical) return iSekcia + 1;
    return iSekcia >= 0 && iSekcia < PocetStlpcov ? QString::fromUtf8(Titulky[iSekcia]) : QVariant();
}
