/*
 * Gathers the files that a record's binary columns refer to, for the file chooser.
 * PridajSuboryZaznamu walks one table's columns in model order. It keeps each non-null value that
 * names a stored file whose size is above zero and that is not text. SuboryZaznamu runs it for the
 * record itself, then for each child row found through the child table's link column.
 */
#include "presentation/subory_zaznamu.h"

#include "presentation/popisy.h"
#include "store/viewer_data.h"

namespace {

constexpr qsizetype MaxDlzkaZakladu = 80;

// The record's description cut to the base name's length.
QString zakladZPopisu(const TViewerData& iData, int iTab, qint64 iJedin)
{
    return iData.Popis(iTab, iJedin).left(MaxDlzkaZakladu);
}

} // namespace

void PridajSuboryZaznamu(const TViewerData& iData, int iTab, qint64 iJedin, const QString& iPrefix,
                         const QString& iZaklad, TSuboryZaznamu& ioZoznam)
{
    const TPrenosTabulka& t = PrenosTabulky[iTab];
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
        if (PrenosStlpce[c].Typ != ptBinarny) continue;
        const QString stlpec = QLatin1String(PrenosStlpce[c].Stlpec);
        const QVariant hodnota = iData.Hodnota(iTab, iJedin, stlpec);
        if (hodnota.isNull()) continue;
        TViewerSubor* subor = iData.Subor(hodnota.toInt());
        // A value that names no stored file is skipped as well.
        if (!subor || subor->Velkost() == 0 || subor->JeText()) continue;

        TViewerSuborZaznamu z;
        z.Subor = subor;
        z.Popis = iPrefix + PopisStlpca(iTab, stlpec);
        if (!subor->NazovSuboru.isEmpty()) z.Popis += QStringLiteral(": ") + subor->NazovSuboru;
        z.Popis += QStringLiteral(" (") + TextVelkosti(subor->Velkost()) + u')';
        z.Zaklad = iZaklad;
        if (z.Zaklad.isEmpty()) z.Zaklad = zakladZPopisu(iData, iTab, iJedin);
        // A record without a description is named by its table and id.
        if (z.Zaklad.isEmpty() || z.Zaklad.startsWith(u'#'))
            z.Zaklad = PopisTabulky(iTab) + u' ' + QString::number(iJedin);
        ioZoznam.push_back(std::move(z));
    }
}

TSuboryZaznamu SuboryZaznamu(const TViewerData& iData, int iTab, qint64 iJedin)
{
    TSuboryZaznamu zoznam;
    if (iTab < 0) return zoznam;
    PridajSuboryZaznamu(iData, iTab, iJedin, {}, {}, zoznam);

    QString zaklad = zakladZPopisu(iData, iTab, iJedin);
    // A description starting with '#' is dropped, so each child then falls back to its own
    // description.
    if (zaklad.startsWith(u'#')) zaklad.clear();
    // Only tables after iTab in model order are examined as children, and only those marked as
    // having files.
    for (int c = iTab + 1; c < PocetPrenosTabuliek; ++c) {
        const TPrenosTabulka& t = PrenosTabulky[c];
        if (t.Nadradena != iTab || !t.MaSubory) continue;
        // The child ids first: adding a child's files moves its table.
        const TMemTable& deti = iData.Tabulka(c);
        const TField* odkaz = deti.FindField(QString::fromLatin1(t.StlpecNadradenej));
        if (!odkaz) continue;
        const TField& jedin = deti.FieldByName(u"JEDIN");
        std::vector<qint64> idDeti;
        for (int p = 0, n = deti.RecordCount(); p < n; ++p) {
            const int r = deti.RowAt(p);
            // Rows are read in the child table's current order, and rows whose link is null are
            // skipped.
            if (!odkaz->IsNullAt(r) && odkaz->AsLargeIntAt(r) == iJedin) idDeti.push_back(jedin.AsLargeIntAt(r));
        }
        // Each child entry's text starts with the child table's caption followed by " - ".
        const QString prefix = PopisTabulky(c) + QStringLiteral(" - ");
        for (qint64 id : idDeti) PridajSuboryZaznamu(iData, c, id, prefix, zaklad, zoznam);
    }
    return zoznam;
}
