#pragma once
// TfrmShowGridDataSource: every field of a grid's table in a second grid, over the same table.
#include <QDialog>

class TDbGridVLM;
class TMemTable;

class TfrmShowGridDataSource : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShowGridDataSource(QWidget* parent = nullptr);
    TDbGridVLM* grid;
    int Execute(TMemTable* iDataSource);
};

void ShowGridDataSource(TMemTable* iDataSource, QWidget* iParent = nullptr);
