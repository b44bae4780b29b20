#include "ui/sucty_gridu.h"

#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "presentation/suhrn_stlpca.h"

TSuctyGridu::TSuctyGridu(QWidget* iRodic) : QLabel(iRodic)
{
    setObjectName(QStringLiteral("lSucty"));
    setTextFormat(Qt::PlainText);
}

TSuctyGridu::~TSuctyGridu()
{
    odpoj();
}

void TSuctyGridu::odpoj()
{
    for (const QMetaObject::Connection& c : FSpojenia) disconnect(c);
    FSpojenia.clear();
    if (FGrid) FGrid->OnActiveTitleChanged = nullptr;
    FGrid = nullptr;
}

void TSuctyGridu::Sleduj(TDbGridVLM* iGrid)
{
    if (iGrid == FGrid) {
        Obnov();
        return;
    }
    odpoj();
    FGrid = iGrid;
    if (FGrid) {
        // The rows the grid shows change with every reset of its model: a filter, a refill, a sort.
        const TMemTableModel* m = &FGrid->Model();
        auto obnov = [this] { Obnov(); };
        FSpojenia << connect(m, &QAbstractItemModel::modelReset, this, obnov)
                  << connect(m, &QAbstractItemModel::layoutChanged, this, obnov)
                  << connect(m, &QAbstractItemModel::rowsInserted, this, obnov)
                  << connect(m, &QAbstractItemModel::rowsRemoved, this, obnov)
                  << connect(m, &QAbstractItemModel::dataChanged, this, obnov);
        FGrid->OnActiveTitleChanged = obnov;
    }
    Obnov();
}

void TSuctyGridu::Obnov()
{
    const TField* pole = nullptr;
    if (FGrid && FGrid->DataSource() && FGrid->DataSource()->Active()) {
        // The stored index as it is: the grid's own reading of it may set it again, which calls back here.
        const int d = FGrid->TDbGridMorva::ActiveTitleIndex() - FGrid->IndicatorOffset();
        if (d >= 0 && d < FGrid->Columns().Count() && FGrid->Columns()[d].Visible()) pole = FGrid->ColumnField(d);
    }
    setText(TextSuctovStlpca(pole));
}
