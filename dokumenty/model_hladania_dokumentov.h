#pragma once
// The search window's list of document hits: one row per part of a document that holds the text (a
// page of a PDF, an inner file), its texts made when a row is painted. Rows are added as the search
// finds them, never moved, so the user's place stays while the index grows.
#include "presentation/model_pribudajucich_riadkov.h"

class THladanieVDokumentoch;
struct TZhodaDokumentu;

class TModelHladaniaDokumentov : public TModelPribudajucichRiadkov {
public:
    enum TStlpec { Tabulka, Zaznam, Subor, Strana, Ukazka, PocetStlpcov };

    explicit TModelHladaniaDokumentov(QObject* iRodic = nullptr);

    // Shows the hits of iHladanie (none for nullptr), from none.
    void Nastav(const THladanieVDokumentoch* iHladanie);
    // Adds the rows found since the last call.
    void Pribudli();
    const TZhodaDokumentu* Zhoda(int iRiadok) const;

    // The snippet with its match between "»" and "«".
    QString Text(int iRiadok, int iStlpec) const override;

protected:
    QVariant InaRola(const QModelIndex& iIndex, int iRola) const override;

private:
    const THladanieVDokumentoch* FHladanie = nullptr;
};
