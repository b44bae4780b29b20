/*
 * Lets an open dialog offer transfers by what they are as well as by their extension. A proxy over
 * the dialog's file model passes folders, *.xml files and whatever the injected test accepts, and
 * the dialog's filter choice switches that test on or off.
 */
#include "ui/filter_prenosov.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>

bool JePrenosPodlaTypu(const QString& iCesta)
{
    return QMimeDatabase().mimeTypeForFile(iCesta).inherits(QLatin1String(TypPrenosu));
}

TFilterPrenosov::TFilterPrenosov(TJePrenos iJePrenos, QObject* iRodic)
    : QSortFilterProxyModel(iRodic), FJePrenos(std::move(iJePrenos))
{}

void TFilterPrenosov::NastavLenPrenosy(bool iLenPrenosy)
{
    if (FLenPrenosy == iLenPrenosy) return;
    FLenPrenosy = iLenPrenosy;
    invalidateFilter();
}

bool TFilterPrenosov::filterAcceptsRow(int iRiadok, const QModelIndex& iRodic) const
{
    // When off, every row passes.
    if (!FLenPrenosy) return true;
    const QString cesta = sourceModel()->index(iRiadok, 0, iRodic).data(QFileSystemModel::FilePathRole).toString();
    const QFileInfo f(cesta);
    // Folders and rows without a path always pass, so the user can still move through directories.
    // The extension check runs before the content test, which has to read the file.
    if (cesta.isEmpty() || f.isDir()) return true;
    return f.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 || FJePrenos(cesta);
}

void NastavFilterPrenosov(QFileDialog& ioDialog, TFilterPrenosov::TJePrenos iJePrenos)
{
    ioDialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* filter = new TFilterPrenosov(std::move(iJePrenos), &ioDialog);
    ioDialog.setProxyModel(filter);
    // The first name filter stands for transfers; choosing any other filter turns the proxy's test
    // off.
    const QString prvy = ioDialog.nameFilters().value(0);
    const auto podlaFiltra = [&ioDialog, filter, prvy](const QString& iFilter) {
        filter->NastavLenPrenosy(iFilter == prvy);
        // The model's patterns are cleared after each choice because the dialog sets them on the
        // model whenever a filter is chosen.
        if (auto* model = qobject_cast<QFileSystemModel*>(filter->sourceModel())) model->setNameFilters({});
    };
    QObject::connect(&ioDialog, &QFileDialog::filterSelected, filter, podlaFiltra);
    // Applied once for the filter the dialog starts with, then on every change.
    podlaFiltra(ioDialog.selectedNameFilter());
}
