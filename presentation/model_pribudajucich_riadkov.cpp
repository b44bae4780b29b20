/*
 * Keeps a row count that only grows through `Rastie` or drops to zero through `Vyprazdni`,
 * announcing each change with Qt's begin and end calls. `data` routes `DisplayRole` to the
 * subclass's `Text` and every other role to `InaRola`.
 */
#include "presentation/model_pribudajucich_riadkov.h"

TModelPribudajucichRiadkov::TModelPribudajucichRiadkov(QStringList iTitulky, QObject* iRodic)
    : QAbstractTableModel(iRodic), FTitulky(std::move(iTitulky))
{}

void TModelPribudajucichRiadkov::Vyprazdni()
{
    beginResetModel();
    FPocet = 0;
    endResetModel();
}

void TModelPribudajucichRiadkov::Rastie(int iPocet)
{
    // An equal or smaller count is ignored, so shrinking needs `Vyprazdni`. For example, 3 to 5
    // announces rows 3 and 4.
    if (iPocet <= FPocet) return;
    beginInsertRows({}, FPocet, iPocet - 1);
    FPocet = iPocet;
    endInsertRows();
}

int TModelPribudajucichRiadkov::rowCount(const QModelIndex& iRodic) const
{
    // The table is flat: a valid parent has no rows or columns.
    return iRodic.isValid() ? 0 : FPocet;
}

int TModelPribudajucichRiadkov::columnCount(const QModelIndex& iRodic) const
{
    return iRodic.isValid() ? 0 : int(FTitulky.size());
}

QVariant TModelPribudajucichRiadkov::data(const QModelIndex& iIndex, int iRola) const
{
    if (!iIndex.isValid()) return {};
    if (iRola == Qt::DisplayRole) return Text(iIndex.row(), iIndex.column());
    return InaRola(iIndex, iRola);
}

QVariant TModelPribudajucichRiadkov::InaRola(const QModelIndex&, int) const
{
    return {};
}

QVariant TModelPribudajucichRiadkov::headerData(int iSekcia, Qt::Orientation iSmer, int iRola) const
{
    if (iRola != Qt::DisplayRole) return {};
    // Row headers number the rows from 1.
    if (iSmer == Qt::Vertical) return iSekcia + 1;
    return iSekcia >= 0 && iSekcia < FTitulky.size() ? FTitulky[iSekcia] : QVariant();
}
