#pragma once
// The one item model every grid uses over a memory table: rows are the table's current order (its
// sort and filter), columns are the grid's columns, each naming a field of the table. It reads cells
// on demand, so a grid over 200,000 rows costs only what it paints. The table's observers drive it:
// a reset of the table resets the model, a moved cursor is passed on as currentMoved.
#include "dataset/mem_table.h"

#include <QAbstractTableModel>
#include <vector>

class TMemTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TMemTableModel(QObject* parent = nullptr);
    ~TMemTableModel() override;

    void SetTable(TMemTable* iTabulka); // nullptr unbinds
    TMemTable* Table() const { return FTabulka; }
    // The field index each column shows (-1: a column naming no field shows nothing).
    void SetColumns(std::vector<int> iPolia);
    int ColumnField(int iColumn) const;
    int PhysicalRow(int iModelRow) const; // the table's row at that position of its current order
    int ModelRow(int iPhysicalRow) const; // -1 when the row is not in the current order

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the field's display text; EditRole: the raw value; TextAlignmentRole: by type.
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void currentMoved(int iModelRow); // -1 when the table has no current row

private:
    void zmena(TMemTable::TChange iZmena, int iRiadok);
    TMemTable* FTabulka = nullptr;
    int FObserver = 0;
    std::vector<int> FPolia;
};
