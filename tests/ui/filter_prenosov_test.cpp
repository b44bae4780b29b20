// The open dialog's transfer filter: folders, *.xml and the files taken for transfers by their type pass;
// with "Všetky súbory" everything passes; in Qt's dialog a transfer of another name is listed.
#include "ui/filter_prenosov.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Five names. Only prenos.dat is taken for a transfer by jePrenos, and neither iny.txt nor
// zmluva.pdf is an XML name.
const QStringList Subory{"a.xml", "B.XML", "prenos.dat", "iny.txt", "zmluva.pdf"};

// Decides by path alone: a file is a transfer only if its path ends in "/prenos.dat".
bool jePrenos(const QString& iCesta)
{
    return iCesta.endsWith(QLatin1String("/prenos.dat"));
}

// Creates the five empty files and one folder in a temporary directory, six entries in all. The
// dialog test waits until it sees these six.
struct Priecinok {
    QTemporaryDir dir;
    Priecinok()
    {
        for (const QString& s : Subory) {
            QFile f(dir.filePath(s));
            f.open(QIODevice::WriteOnly);
        }
        QDir(dir.path()).mkdir(QStringLiteral("priecinok"));
    }
};

// Returns the sorted display texts of the rows under iRodic, so the model's own order does not
// matter. The sort is case-sensitive, so "B.XML" comes before "a.xml".
QStringList viditelne(const QAbstractItemModel& m, const QModelIndex& iRodic = {})
{
    QStringList r;
    for (int i = 0; i < m.rowCount(iRodic); ++i) r << m.index(i, 0, iRodic).data().toString();
    r.sort();
    return r;
}

} // namespace

TEST(FilterPrenosov, PustiPriecinkyXmlAPrenosyPodlaTypuAleboVsetko)
{
    Priecinok p;
    QStandardItemModel zdroj;
    for (const QString& s : Subory + QStringList{"priecinok"}) {
        auto* polozka = new QStandardItem(s);
        // Each item carries its full path under FilePathRole, the role the file system model uses
        // for paths.
        polozka->setData(p.dir.filePath(s), QFileSystemModel::FilePathRole);
        zdroj.appendRow(polozka);
    }
    TFilterPrenosov f(jePrenos);
    f.setSourceModel(&zdroj);
    // B.XML passes with a.xml, so the *.xml match ignores case. The folder passes as well.
    EXPECT_EQ(viditelne(f), (QStringList{"B.XML", "a.xml", "prenos.dat", "priecinok"}));
    // With the filter limited to transfers turned off, every row passes.
    f.NastavLenPrenosy(false);
    EXPECT_EQ(viditelne(f), (QStringList{"B.XML", "a.xml", "iny.txt", "prenos.dat", "priecinok", "zmluva.pdf"}));
}

TEST(FilterPrenosov, DialogOtvoreniaUkazePrenosInehoMena)
{
    Priecinok p;
    QFileDialog d;
    d.setNameFilters({QStringLiteral("XML prenosu spisu (*.xml)"), QStringLiteral("Všetky súbory (*.*)")});
    NastavFilterPrenosov(d, jePrenos);
    auto* zdroj = d.findChild<QFileSystemModel*>();
    ASSERT_NE(zdroj, nullptr);
    // The file model reads the folder on a thread of its own; other folders may come in first.
    d.setDirectory(p.dir.path());
    QElapsedTimer cas;
    cas.start();
    // Waits up to 10 seconds for the folder's six entries, handling events in steps of at most 50
    // ms.
    while (zdroj->rowCount(zdroj->index(p.dir.path())) < 6 && cas.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(zdroj->rowCount(zdroj->index(p.dir.path())), 6);
    auto* filter = qobject_cast<QSortFilterProxyModel*>(d.proxyModel());
    ASSERT_NE(filter, nullptr);
    const QModelIndex koren = filter->mapFromSource(zdroj->index(p.dir.path()));
    EXPECT_EQ(viditelne(*filter, koren), (QStringList{"B.XML", "a.xml", "prenos.dat", "priecinok"}));
    d.selectNameFilter(d.nameFilters().at(1));
    // The test emits the signal itself after choosing "Všetky súbory"; with that filter, all six
    // entries are expected to be listed.
    emit d.filterSelected(d.nameFilters().at(1));
    EXPECT_EQ(viditelne(*filter, filter->mapFromSource(zdroj->index(p.dir.path()))).size(), 6);
}
