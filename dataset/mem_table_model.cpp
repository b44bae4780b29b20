// The item model over a memory table: cells are read when a view asks for them, never ahead.
#include "dataset/mem_table_model.h"

namespace {

// Numbers read best right-aligned; texts, Booleans, dates and times left, as a grid's column shows
// them unless it is told otherwise.
Qt::Alignment zarovnanieTypu(TFieldType iTyp)
{
    switch (iTyp) {
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TMemTableModel::TMemTableModel(QObject* parent) : QAbstractTableModel(parent)
{}

TMemTableModel::~TMemTableModel()
{
    // The observer's callback captures this, so it is removed before the model is destroyed;
    // otherwise a later change to the table would call into a dead object.
    if (FTabulka) FTabulka->RemoveObserver(FObserver);
}

void TMemTableModel::SetTable(TMemTable* iTabulka)
{
    // Binding the table that is already bound returns early, so views are not reset and the
    // observer handle is kept.
    if (iTabulka == FTabulka) return;
    beginResetModel();
    // Inside the reset pair the old table's observer is removed before the pointer changes, since
    // its callback also captures this.
    if (FTabulka) FTabulka->RemoveObserver(FObserver);
    FTabulka = iTabulka;
    FObserver = 0;
    if (FTabulka)
        FObserver = FTabulka->AddObserver([this](TMemTable::TChange iZmena, int iRiadok) { zmena(iZmena, iRiadok); });
    endResetModel();
}

void TMemTableModel::SetColumns(std::vector<int> iPolia)
{
    // Identical columns skip the reset, so views are not needlessly rebuilt.
    if (iPolia == FPolia) return;
    beginResetModel();
    FPolia = std::move(iPolia);
    endResetModel();
}

int TMemTableModel::ColumnField(int iColumn) const
{
    // A column outside the list gives -1, the same as a column naming no field, and data then
    // returns an empty QVariant for it.
    return iColumn >= 0 && iColumn < int(FPolia.size()) ? FPolia[std::size_t(iColumn)] : -1;
}

int TMemTableModel::PhysicalRow(int iModelRow) const
{
    return FTabulka ? FTabulka->RowAt(iModelRow) : -1;
}

int TMemTableModel::ModelRow(int iPhysicalRow) const
{
    if (!FTabulka || iPhysicalRow < 0 || iPhysicalRow >= FTabulka->PhysicalCount()) return -1;
    // The cursor's row is the one asked for almost always; its position is known without a search.
    if (iPhysicalRow == FTabulka->CurrentRow()) return FTabulka->RecNo() - 1;
    // In physical order a position and a row are the same index, so physical row 7 is model row 7.
    if (FTabulka->PhysicalOrder()) return iPhysicalRow;
    // Otherwise the current order is scanned position by position, so a row other than the
    // cursor's costs time that grows with RecordCount.
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p)
        if (FTabulka->RowAt(p) == iPhysicalRow) return p;
    return -1;
}

int TMemTableModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: only the invisible root has rows, and an inactive table shows none.
    if (parent.isValid() || !FTabulka || !FTabulka->Active()) return 0;
    return FTabulka->RecordCount();
}

int TMemTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FPolia.size());
}

QVariant TMemTableModel::data(const QModelIndex& index, int role) const
{
    if (!FTabulka || !index.isValid()) return {};
    const int pole = ColumnField(index.column());
    // A column naming no field (-1) or a field past the table's fields shows nothing in any role.
    if (pole < 0 || pole >= FTabulka->FieldCount()) return {};
    const TField& f = FTabulka->Field(pole);
    switch (role) {
    case Qt::DisplayRole: {
        const int riadok = PhysicalRow(index.row());
        return riadok < 0 ? QVariant() : QVariant(f.DisplayTextAt(riadok));
    }
    case Qt::EditRole: {
        const int riadok = PhysicalRow(index.row());
        return riadok < 0 ? QVariant() : f.ValueAt(riadok);
    }
    // Alignment depends only on the field's type, so no row is looked up for it.
    case Qt::TextAlignmentRole: return QVariant::fromValue(zarovnanieTypu(f.DataType()));
    default: return {};
    }
}

void TMemTableModel::zmena(TMemTable::TChange iZmena, int iRiadok)
{
    switch (iZmena) {
    case TMemTable::TChange::Reset:
        // An empty reset pair makes views query the row count and every cell again.
        beginResetModel();
        endResetModel();
        break;
    case TMemTable::TChange::RowChanged: {
        const int r = ModelRow(iRiadok);
        // The notice spans the row's columns from 0 to the last; with 5 columns and model row 3 it
        // covers index(3,0) to index(3,4). A row outside the current order (ModelRow -1) or a
        // model with no columns emits nothing.
        if (r >= 0 && !FPolia.empty()) emit dataChanged(index(r, 0), index(r, int(FPolia.size()) - 1));
        break;
    }
    // RecNo counts from 1 and model rows from 0, so RecNo 1 becomes row 0; an inactive table
    // reports -1.
    case TMemTable::TChange::CurrentMoved: emit currentMoved(FTabulka->Active() ? FTabulka->RecNo() - 1 : -1); break;
    }
}
