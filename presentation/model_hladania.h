#pragma once
// The result list of the search window: one row per record found, its texts read from the store when
// a row is painted. Rows are added as the search finds them, never moved, so the user's place stays.
#include <QAbstractTableModel>

class THladanieVPrenose;
struct TVysledokHladania;

class TModelHladania : public QAbstractTableModel {
public:
    enum TStlpec { Tabulka, Zaznam, Stlpec, Hodnota, Dalsie, PocetStlpcov };

    explicit TModelHladania(QObject* iRodic = nullptr) : QAbstractTableModel(iRodic) {}

    // Shows the results of iHladanie (none for nullptr), from none.
    void Nastav(const THladanieVPrenose* iHladanie);
    // Adds the rows found since the last call.
    void Pribudli();
    const TVysledokHladania* Vysledok(int iRiadok) const;
    const THladanieVPrenose* Hladanie() const { return FHladanie; }

    int rowCount(const QModelIndex& iRodic = {}) const override;
    int columnCount(const QModelIndex& iRodic = {}) const override;
    QVariant data(const QModelIndex& iIndex, int iRola = Qt::DisplayRole) const override;
    QVariant headerData(int iSekcia, Qt::Orientation iSmer, int iRola = Qt::DisplayRole) const override;

    // The text of a cell as the list shows it.
    QString Text(int iRiadok, int iStlpec) const;

private:
    const THladanieVPrenose* FHladanie = nullptr;
    int FPocet = 0;
};
