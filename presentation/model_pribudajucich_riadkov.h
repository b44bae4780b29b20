#pragma once
// A table model whose rows only grow: a search's list of hits, rows added as they are found and never
// moved, so the user's place stays. Subclasses give the column titles and each cell's text; the rows'
// count, the titles and the row numbers are kept here.
#include <QAbstractTableModel>
#include <QStringList>

class TModelPribudajucichRiadkov : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& iRodic = {}) const override;
    int columnCount(const QModelIndex& iRodic = {}) const override;
    // DisplayRole: Text; the other roles: InaRola.
    QVariant data(const QModelIndex& iIndex, int iRola = Qt::DisplayRole) const override;
    QVariant headerData(int iSekcia, Qt::Orientation iSmer, int iRola = Qt::DisplayRole) const override;

    // The text of a cell as the list shows it.
    virtual QString Text(int iRiadok, int iStlpec) const = 0;

protected:
    TModelPribudajucichRiadkov(QStringList iTitulky, QObject* iRodic);
    // No rows (a new search, or none).
    void Vyprazdni();
    // iPocet rows from now on, when more than there are.
    void Rastie(int iPocet);
    int Pocet() const { return FPocet; }
    // Roles other than DisplayRole of a valid cell; none by default.
    virtual QVariant InaRola(const QModelIndex& iIndex, int iRola) const;

private:
    const QStringList FTitulky;
    int FPocet = 0;
};
