// The main window's record commands: which record a grid's row stands for, its detail, its document,
// and the creditor's and debtor's records of the shown case.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "store/viewer_data.h"
#include "ui/hlavne_okno_strana.h"
#include "ui/okno_zaznamu.h"
#include "ui/spolocne_okna.h"
#include "ui/vyber_suboru.h"

#include <QTreeWidget>

std::optional<TfrmViewerSpisy::TZaznamRiadku> TfrmViewerSpisy::ZaznamRiadku(TDbGridVLM& iGrid) const
{
    const TMemTable* t = iGrid.DataSource();
    if (!t || !t->Active() || t->CurrentRow() < 0) return std::nullopt;
    TZaznamRiadku z;
    const QTreeWidgetItem* uzol = FStrom ? FStrom->currentItem() : nullptr;
    if (&iGrid == FStrany.back()->Grid && uzol) {
        // The tree marks a table by its index; groups and the acts overview name no record.
        const int znacka = uzol->data(0, Qt::UserRole).toInt();
        if (znacka < 0 || znacka >= PocetPrenosTabuliek) return std::nullopt;
        z.Tabulka = QLatin1String(PrenosTabulky[znacka].Tabulka);
        z.Jedin = t->FieldByName(u"JEDIN").AsLargeInt();
    } else if (const TField* tabulka = t->FindField(u"DETAIL_TABULKA")) {
        const TField* jedin = t->FindField(u"DETAIL_JEDIN");
        z.Tabulka = tabulka->AsString();
        z.Jedin = jedin && !jedin->IsNull() ? jedin->AsLargeInt() : 0;
    }
    if (z.Tabulka.isEmpty() || z.Jedin == 0) return std::nullopt;
    return z;
}

void TfrmViewerSpisy::ZobrazDetail(TDbGridVLM& iGrid)
{
    if (const auto z = ZaznamRiadku(iGrid)) {
        ZobrazZaznam(this, *FData, TViewerData::IndexTabulky(z->Tabulka), z->Jedin);
        return;
    }
    // Acts without a record of their own, and the acts overview, show as a plain list of their columns.
    const bool ukony = rolaGridu(iGrid) == TRolaStrany::Ukony;
    TMemTable* t = iGrid.DataSource();
    if (!ukony || !t || !t->Active() || t->CurrentRow() < 0) return;
    const TField* predmet = t->FindField(u"PREDMET");
    ZobrazDetailRiadku(this, *FData, *t, t->CurrentRow(),
                       QStringLiteral("Úkon ") + (predmet ? predmet->AsString() : QString()));
}

TRolaStrany TfrmViewerSpisy::rolaGridu(const TDbGridVLM& iGrid) const
{
    for (const auto& s : FStrany)
        if (s->Grid == &iGrid) return s->Rola;
    return TRolaStrany::Zaznamy;
}

void TfrmViewerSpisy::OtvorDokument(TDbGridVLM& iGrid)
{
    const auto z = ZaznamRiadku(iGrid);
    if (!z) return;
    if (!OtvorSuborZaznamuOkna(this, *FData, TViewerData::IndexTabulky(z->Tabulka), z->Jedin))
        ZobrazOznam(this, QStringLiteral("K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha."));
}

void TfrmViewerSpisy::DetailSubjektu(const QString& iStlpec)
{
    if (FSpis == 0) return;
    const QVariant subjekt = FData->Hodnota(QStringLiteral("SPISY"), FSpis, iStlpec);
    if (subjekt.isNull()) {
        ZobrazOznam(this, QStringLiteral("Spis nemá vyplnený tento subjekt."));
        return;
    }
    ZobrazZaznam(this, *FData, TViewerData::IndexTabulky(QStringLiteral("ADRESAR")), subjekt.toLongLong());
}

void TfrmViewerSpisy::prikaz(const std::function<void()>& iPrikaz)
{
    // No command runs on a store in the middle of a load.
    if (!FNacitava) SpustiPrikaz(this, iPrikaz);
}
