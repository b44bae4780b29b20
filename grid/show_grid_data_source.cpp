/*
 * Shows a table's records in a modal dialog with a read-only sorting grid that has titles, an
 * indicator column and row checks keyed by the integer field jedin. Execute binds the grid to the
 * given table and runs the dialog. ShowGridDataSource creates the dialog on the stack and waits
 * until it closes.
 */
#include "grid/show_grid_data_source.h"

#include "grid/db_grid_vlm.h"

#include <QVBoxLayout>

namespace {

QFont tahoma()
{
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(11);
    return pismo;
}

} // namespace

TfrmShowGridDataSource::TfrmShowGridDataSource(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zobrazenie záznamov dátového zdroja"));
    setFont(tahoma());

    grid = new TDbGridVLM(this);
    grid->SetOptions(TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize
                     | TGridOption::dgColLines | TGridOption::dgRowLines | TGridOption::dgTabs
                     | TGridOption::dgRowSelect | TGridOption::dgConfirmDelete | TGridOption::dgCancelOnExit);
    grid->SetReadOnly(true);
    grid->SetKeyField(QStringLiteral("jedin"));
    grid->SetKeyFieldType(TMoKeyFieldType::sktInteger);
    // SetCheckEnabled only shows a message when no key field is set, so SetKeyField must come
    // before it.
    grid->SetCheckEnabled(true);
    grid->SetCheckedColor(farby::clYellow);
    grid->SetCheckedSignum(false);
    grid->ClickTitleEnabled = true;
    // Yellow fill alone marks a checked row, because the tick picture is switched off.
    grid->SetOznacNaCerveno(false);
    grid->ColorSelectedRow = false;
    grid->SetLockedCols(0);
    grid->SetTitleFont(tahoma());
    grid->SetLockedFont(tahoma());
    // Title clicks mark the column and its order, but the rows are the first grid's: never re-sorted here.
    grid->OnDisplayGrid = [] {};

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(grid);
    resize(455, 420);
}

int TfrmShowGridDataSource::Execute(TMemTable* iDataSource)
{
    // Set before the table is bound, so binding sees the setting off.
    grid->AutoAlignColumnsToGridWidth = false;
    grid->SetDataSource(iDataSource);
    return exec();
}

void ShowGridDataSource(TMemTable* iDataSource, QWidget* iParent)
{
    // The dialog lives only for this call, and the exec result is dropped.
    TfrmShowGridDataSource okno(iParent);
    okno.Execute(iDataSource);
}
