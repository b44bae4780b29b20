// Keys of checked and visible rows, as arrays or as IN fragments for the owner's filters. Walks read
// the table by position and leave its cursor where it was.
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"

#include <unordered_set>

namespace {

// CheckedArray refuses more marks than this; its notice spells the same number, so the two change
// together.
constexpr int NajviacVZozname = 500;   // keys an IN list takes
// The limit of CheckedArrayButOnlyFields, also spelled in its notice.
constexpr int NajviacVZatvorke = 1400; // keys the bare parenthesised list takes

// An SQL string literal: single quotes, every quote inside doubled.
QString literal(const QString& iText)
{
    // For example, O'Neil becomes 'O''Neil'.
    QString t = iText;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

QString literalKluca(const TField& iKluc, int iRiadok)
{
    // Non-text keys are read as 64-bit integers and written in decimal.
    if (iKluc.IsTextType()) return literal(iKluc.AsStringAt(iRiadok));
    return QString::number(iKluc.AsLargeIntAt(iRiadok));
}

// Nulls only when asked for; duplicates only when asked for (null equals null).
void pridajVariant(TVarArr& ioArr, const QVariant& v, bool iAddDuplicates, bool iAddNulls)
{
    // Each add without duplicates scans the whole array, so n values take up to about n²/2
    // comparisons.
    if (v.isNull() && !iAddNulls) return;
    if (!iAddDuplicates)
        for (const QVariant& u : ioArr)
            if (u.isNull() ? v.isNull() : (!v.isNull() && u == v)) return;
    ioArr.push_back(v);
}

bool rovnakeMeno(const QString& a, const QString& b)
{
    // Field names are compared without regard to case.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Each mark's key in checking order; with iOnlyVisible only those the table now yields.
template <class F> void TDbGridVLM::preOznaceneKluce(bool iOnlyVisible, F iPridaj)
{
    if (!CheckEnabled() || CheckedCount() == 0) return;
    std::unordered_set<qint64> viditelne;
    if (iOnlyVisible) {
        // When only visible marks are asked for and there is no table, nothing is passed at all.
        if (!FTabulka) return;
        const TField& kluc = FTabulka->FieldByName(KeyField());
        const int pocet = FTabulka->RecordCount();
        // The visible keys go into a set first, so checking each mark against them takes constant
        // time.
        for (int p = 0; p < pocet; ++p) viditelne.insert(kluc.AsLargeIntAt(FTabulka->RowAt(p)));
    }
    for (int i = 0; i < CheckedCount(); ++i) {
        const qint64 k = GetCheckedItem(i);
        // Marks come in GetCheckedItem order, not in the table's order.
        if (!iOnlyVisible || viditelne.count(k)) iPridaj(k);
    }
}

// Every row the table yields, in its order; with iOnlyChecked only the checked ones.
template <class F> void TDbGridVLM::preViditelneRiadky(bool iOnlyChecked, F iPridaj)
{
    // A closed or missing table yields no rows.
    if (!FTabulka || !FTabulka->Active()) return;
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        const int r = FTabulka->RowAt(p);
        if (!iOnlyChecked || IsCheckedPhysicalRow(r)) iPridaj(r);
    }
}

QString TDbGridVLM::VisibleRows(const QString& iAddBeforeKeyField)
{
    // For example, prefix "t." and keys 1 and 2 give "t.ID IN (1,2)" when KeyField is ID; with no
    // rows the parentheses stay empty.
    if (KeyField().isEmpty() || !HasCurrentRecord()) return {};
    const TField& kluc = FTabulka->FieldByName(KeyField());
    QStringList kluce;
    preViditelneRiadky(false, [&](int r) { kluce << literalKluca(kluc, r); });
    return iAddBeforeKeyField + KeyField() + QStringLiteral(" IN (") + kluce.join(u',') + u')';
}

// The listed values: text keys as quoted texts, integer keys (or another column's values) in decimal.
QStringList TDbGridVLM::oznaceneLiteraly(const QString& iValueColumn, bool iOnlyVisible)
{
    QStringList r;
    // For text keys the visible path lists the checked rows in table order; the other path lists
    // the checked texts in checking order.
    if (KeyFieldType() == TMoKeyFieldType::sktString) {
        if (iOnlyVisible) {
            const TField& kluc = FTabulka->FieldByName(KeyField());
            preViditelneRiadky(true, [&](int riadok) { r << literal(kluc.AsStringAt(riadok)); });
        } else {
            for (int i = 0; i < CheckedCount(); ++i) r << literal(GetCheckedText(i));
        }
        return r;
    }
    // For integer keys the visible path reads the key field itself, in table order, and
    // iValueColumn plays no part.
    if (iOnlyVisible) {
        TInt64Arr kluce;
        FillVisibleToInt64Arr(kluce, true);
        for (qint64 k : kluce) r << QString::number(k);
        return r;
    }
    // The guard drops the cache when the function leaves, also by an exception.
    vytvorPamatHodnot(iValueColumn);
    struct TNaKonci {
        TDbGridVLM* g;
        ~TNaKonci() { g->zahodPamatHodnot(); }
    } naKonci{this};
    for (int i = 0; i < CheckedCount(); ++i) {
        const QVariant v = GetValueFromItem(i, iValueColumn);
        // A mark whose record is gone has no value to list.
        if (!v.isNull()) r << QString::number(v.toLongLong());
    }
    return r;
}

QString TDbGridVLM::CheckedArray(const QString& iAddBeforeKeyField, const QString& iKeyFromColumnName,
                                 bool iOnlyVisible)
{
    // With nothing checked the result is empty text, with no IN clause at all.
    if (!CheckEnabled() || CheckedCount() == 0) return {};
    // Every mark counts against the limit, even when only visible ones would be listed.
    if (CheckedCount() > NajviacVZozname) {
        ZobrazOznam(this,
                    QString::fromUtf8(
                        "Nie je možné označiť viac ako 500 záznamov!\nFiltrovanie označených nebolo akceptované."));
        return {};
    }
    // The values may come from another column, yet the clause always names KeyField. For example,
    // " t.ID IN (4,7)", with a leading space.
    const QString stlpec = iKeyFromColumnName.isEmpty() ? KeyField() : iKeyFromColumnName;
    return u' ' + iAddBeforeKeyField + KeyField() + QStringLiteral(" IN (")
           + oznaceneLiteraly(stlpec, iOnlyVisible).join(u',') + u')';
}

// Gives only the bracketed list, such as " ('a','b') ", with a space on each side, in checking
// order.
QString TDbGridVLM::CheckedArrayButOnlyFields()
{
    if (!CheckEnabled() || CheckedCount() == 0) return {};
    if (CheckedCount() > NajviacVZatvorke) {
        ZobrazOznam(this,
                    QString::fromUtf8(
                        "Nie je možné označiť viac ako 1400 záznamov!\nFiltrovanie označených nebolo akceptované."));
        return {};
    }
    QStringList kluce;
    for (int i = 0; i < CheckedCount(); ++i)
        kluce << (KeyFieldType() == TMoKeyFieldType::sktString ? literal(GetCheckedText(i))
                                                               : QString::number(GetCheckedItem(i)));
    return QStringLiteral(" (") + kluce.join(u',') + QStringLiteral(") ");
}

void TDbGridVLM::FillCheckedToIntArr(TIntArr& iIntArr, bool iOnlyVisible)
{
    // Each key is narrowed to qint32, so only keys within its range arrive unchanged.
    preOznaceneKluce(iOnlyVisible, [&](qint64 k) { iIntArr.push_back(qint32(k)); });
}

void TDbGridVLM::FillCheckedToInt64Arr(TInt64Arr& iInt64Arr, bool iOnlyVisible)
{
    preOznaceneKluce(iOnlyVisible, [&](qint64 k) { iInt64Arr.push_back(k); });
}

void TDbGridVLM::FillCheckedToVarArr(TVarArr& iArr, bool iOnlyVisible, bool iAddDuplicates, bool iAddNulls)
{
    // Keys from marks are never null, so iAddNulls changes nothing here.
    preOznaceneKluce(iOnlyVisible, [&](qint64 k) { pridajVariant(iArr, QVariant(k), iAddDuplicates, iAddNulls); });
}

void TDbGridVLM::FillVisibleToIntArr(TIntArr& iIntArr, bool iOnlyChecked)
{
    if (!FTabulka || !FTabulka->Active()) return;
    // An unknown or empty KeyField fails here with the table's own error.
    const TField& kluc = FTabulka->FieldByName(KeyField());
    preViditelneRiadky(iOnlyChecked, [&](int r) { iIntArr.push_back(qint32(kluc.AsLargeIntAt(r))); });
}

void TDbGridVLM::FillVisibleToInt64Arr(TInt64Arr& iInt64Arr, bool iOnlyChecked)
{
    if (!FTabulka || !FTabulka->Active()) return;
    const TField& kluc = FTabulka->FieldByName(KeyField());
    preViditelneRiadky(iOnlyChecked, [&](int r) { iInt64Arr.push_back(kluc.AsLargeIntAt(r)); });
}

void TDbGridVLM::FillVisibleToVarArr(TVarArr& iArr, bool iOnlyChecked, bool iAddDuplicates, bool iAddNulls)
{
    if (!FTabulka || !FTabulka->Active()) return;
    const TField& kluc = FTabulka->FieldByName(KeyField());
    // ValueAt passes nulls through as null variants, so iAddNulls decides whether they are kept.
    preViditelneRiadky(iOnlyChecked, [&](int r) { pridajVariant(iArr, kluc.ValueAt(r), iAddDuplicates, iAddNulls); });
}

void TDbGridVLM::FillVisibleFromColumnToIntArr(TIntArr& iIntArr, const QString& iColumnName)
{
    if (!FTabulka || !FTabulka->Active()) return;
    const TField& pole = FTabulka->FieldByName(iColumnName);
    // Every visible row of the named column is taken, checked or not.
    preViditelneRiadky(false, [&](int r) { iIntArr.push_back(qint32(pole.AsLargeIntAt(r))); });
}

void TDbGridVLM::FillVisibleFromColumnToStrArr(TStrArr& iStrArr, const QString& iColumnName)
{
    if (!FTabulka || !FTabulka->Active()) return;
    const TField& pole = FTabulka->FieldByName(iColumnName);
    preViditelneRiadky(false, [&](int r) { iStrArr.push_back(pole.AsStringAt(r)); });
}

// No cache for the key column itself (its value is the key) or a closed table.
void TDbGridVLM::vytvorPamatHodnot(const QString& iColumnName)
{
    // The old cache goes first, so a cache built for another column is never used.
    zahodPamatHodnot();
    if (rovnakeMeno(iColumnName, KeyField()) || !FTabulka || !FTabulka->Active()) return;
    const TField& kluc = FTabulka->FieldByName(KeyField());
    // The lookup's result goes unused: it makes an unknown column name fail here, before the cache
    // takes its name.
    FTabulka->FieldByName(iColumnName);
    FStlpecPamateHodnot = iColumnName;
    preViditelneRiadky(false, [&](int r) {
        // try_emplace keeps the first row for each key. For example, with key 7 at positions 2 and
        // 5 the cache maps 7 to the row at position 2, as the walk in riadokKluca would.
        if (!kluc.IsNullAt(r)) FPamatHodnot.try_emplace(kluc.AsLargeIntAt(r), r);
    });
}

void TDbGridVLM::zahodPamatHodnot()
{
    // An empty column name is what marks the cache as absent.
    FPamatHodnot.clear();
    FStlpecPamateHodnot.clear();
}

// The first row of the current order holding the key, -1 when none does.
int TDbGridVLM::riadokKluca(qint64 iKey, const QString& iColumnName) const
{
    // The cache maps key to row, so it serves only the column it was built for.
    if (!FStlpecPamateHodnot.isEmpty() && rovnakeMeno(FStlpecPamateHodnot, iColumnName)) {
        const auto it = FPamatHodnot.find(iKey);
        return it == FPamatHodnot.end() ? -1 : it->second;
    }
    // Without a cache each call walks the table from its first position.
    const TField& kluc = FTabulka->FieldByName(KeyField());
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        const int r = FTabulka->RowAt(p);
        if (!kluc.IsNullAt(r) && kluc.AsLargeIntAt(r) == iKey) return r;
    }
    return -1;
}

QVariant TDbGridVLM::GetValueFromItem(int iIdx, const QString& iColumnName)
{
    if (!FTabulka) return {};
    const qint64 k = GetCheckedItem(iIdx);
    // The key column returns the mark itself, even from a closed table.
    if (rovnakeMeno(iColumnName, KeyField())) return QVariant(k);
    if (!FTabulka->Active()) return {};
    const int r = riadokKluca(k, iColumnName);
    return r < 0 ? QVariant() : FTabulka->FieldByName(iColumnName).ValueAt(r);
}

void TDbGridVLM::FillCheckedFromColumnToStrArr(TStrArr& iStrArr, const QString& iColumnName)
{
    if (!CheckEnabled() || CheckedCount() == 0 || !FTabulka || !FTabulka->Active()) return;
    vytvorPamatHodnot(iColumnName);
    struct TNaKonci {
        TDbGridVLM* g;
        ~TNaKonci() { g->zahodPamatHodnot(); }
    } naKonci{this};
    // For the key column every mark is listed in decimal, even one whose record is not shown.
    const bool kluc = rovnakeMeno(iColumnName, KeyField());
    const TField& pole = FTabulka->FieldByName(iColumnName);
    for (int i = 0; i < CheckedCount(); ++i) {
        const qint64 k = GetCheckedItem(i);
        if (kluc) {
            iStrArr.push_back(QString::number(k));
            continue;
        }
        const int r = riadokKluca(k, iColumnName);
        // Marks with no visible record or a null value are left out.
        if (r >= 0 && !pole.IsNullAt(r)) iStrArr.push_back(pole.AsStringAt(r));
    }
}

void TDbGridVLM::FillCheckedFromColumnToInt64Arr(TInt64Arr& iArr, const QString& iColumnName)
{
    if (!CheckEnabled() || CheckedCount() == 0 || !FTabulka || !FTabulka->Active()) return;
    vytvorPamatHodnot(iColumnName);
    struct TNaKonci {
        TDbGridVLM* g;
        ~TNaKonci() { g->zahodPamatHodnot(); }
    } naKonci{this};
    for (int i = 0; i < CheckedCount(); ++i) {
        const QVariant v = GetValueFromItem(i, iColumnName);
        // Marks whose record is gone, and null values, add nothing.
        if (!v.isNull()) iArr.push_back(v.toLongLong());
    }
}
