#pragma once
// The result list of the search window: one row per record found, its texts read from the store when
// a row is painted. Rows are added as the search finds them, never moved, so the user's place stays.
#include "presentation/model_pribudajucich_riadkov.h"

class THladanieVPrenose;
struct TVysledokHladania;

class TModelHladania : public TModelPribudajucichRiadkov {
public:
    enum TStlpec { Tabulka, Zaznam, Stlpec, Hodnota, Dalsie, PocetStlpcov };

    explicit TModelHladania(QObject* iRodic = nullptr);

    // Shows the results of iHladanie (none for nullptr), from none.
    void Nastav(const THladanieVPrenose* iHladanie);
    // Adds the rows found since the last call.
    void Pribudli();
    const TVysledokHladania* Vysledok(int iRiadok) const;
    const THladanieVPrenose* Hladanie() const { return FHladanie; }

    QString Text(int iRiadok, int iStlpec) const override;

protected:
    QVariant InaRola(const QModelIndex& iIndex, int iRola) const override;

private:
    const THladanieVPrenose* FHladanie = nullptr;
};
