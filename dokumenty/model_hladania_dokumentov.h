#pragma once
// The search window's list of document hits: one row per part of a document that holds the text (a
// page of a PDF, an inner file), its texts made when a row is painted. Rows are added as the search
// finds them, never moved, so the user's place stays while the index grows.
#include <QAbstractTableModel>

class THladanieVDokumentoch;
struct TZhodaDokumentu;

class TModelHladaniaDokumentov : public QAbstractTableModel {
public:
    enum TStlpec { Tabulka, Zaznam, Subor, Strana, Ukazka, PocetStlpcov };

    explicit TModelHladaniaDokumentov(QObject* iRodic = nullptr) : QAbstractTableModel(iRodic) {}

    // Shows the hits of iHladanie (none for nullptr), from none.
    void Nastav(const THladanieVDokumentoch* iHladanie);
    // Adds the rows found since the last call.
    void Pribudli();
    const TZhodaDokumentu* Zhoda(int iRiadok) const;

    int rowCount(const QModelIndex& iRodic = {}) const override;
    int columnCount(const QModelIndex& iRodic = {}) const override;
    QVariant data(const QModelIndex& iIndex, int iRola = Qt::DisplayRole) const override;
    QVariant headerData(int iSekcia, Qt::Orientation iSmer, int iRola = Qt::DisplayRole) const override;

    // The text of a cell as the list shows it (the snippet with its match between "»" and "«").
    QString Text(int iRiadok, int iStlpec) const;

private:
    const THladanieVDokumentoch* FHladanie = nullptr;
    int FPocet = 0;
};
