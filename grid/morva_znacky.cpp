// Checked rows: marks kept by record key, so they follow their records through sorting and filtering.
#include "grid/db_grid_morva.h"
#include "grid/oznam.h"

void TDbGridMorva::SetKeyFieldType(TMoKeyFieldType v)
{
    // The two key lists hold different kinds of key, so marks are cleared first. UnCheckAll does
    // nothing while checking is off.
    UnCheckAll();
    FKeyFieldType = v;
}

void TDbGridMorva::SetCheckEnabled(bool v)
{
    // Enabling without a key field only shows a message and leaves FCheckEnabled as it was.
    if (v && FKeyField.isEmpty()) {
        ZobrazOznam(nullptr, QString::fromUtf8("Položka \"KeyField\" musí být definována"));
        return;
    }
    FCheckEnabled = v;
    repaintGrid();
}

void TDbGridMorva::SetCheckedColor(const QColor& v)
{
    FCheckedColor = v;
    repaintGrid();
}

void TDbGridMorva::SetCheckedSignum(bool v)
{
    FCheckedSignum = v;
    repaintGrid();
}

int TDbGridMorva::CheckedCount() const
{
    return FKeyFieldType == TMoKeyFieldType::sktString ? FCheckedTexts.Count() : FChecked.Count();
}

// The key field is looked up once per name and field list, not for every painted cell.
TField* TDbGridMorva::FindKeyField() const
{
    if (!FTabulka || FKeyField.isEmpty()) return nullptr;
    // The cache is refreshed when the key name or the table's row-set version changes. It stores a
    // field index, not a pointer.
    if (FKeyCacheName != FKeyField || FKeyCacheVersion != FTabulka->RowSetVersion()) {
        const TField* f = FTabulka->FindField(FKeyField);
        FKeyCacheField = f ? f->Index() : -1;
        FKeyCacheName = FKeyField;
        FKeyCacheVersion = FTabulka->RowSetVersion();
    }
    // The cached index is checked against the current field count before use.
    return FKeyCacheField >= 0 && FKeyCacheField < FTabulka->FieldCount() ? &FTabulka->Field(FKeyCacheField) : nullptr;
}

qint64 TDbGridMorva::rowKey(int iRiadok) const
{
    const TField* f = FindKeyField();
    // The key is 0 without a key field or for a negative row; rowKeyText gives an empty string in
    // the same cases.
    return f && iRiadok >= 0 ? f->AsLargeIntAt(iRiadok) : 0;
}

QString TDbGridMorva::rowKeyText(int iRiadok) const
{
    const TField* f = FindKeyField();
    return f && iRiadok >= 0 ? f->AsStringAt(iRiadok) : QString();
}

qint64 TDbGridMorva::GetKeyValue() const
{
    return FTabulka ? rowKey(FTabulka->CurrentRow()) : 0;
}

QString TDbGridMorva::GetKeyString() const
{
    return FTabulka ? rowKeyText(FTabulka->CurrentRow()) : QString();
}

bool TDbGridMorva::IsCheckedPhysicalRow(int iRiadok) const
{
    if (FKeyFieldType == TMoKeyFieldType::sktString) return FCheckedTexts.GetChecked(rowKeyText(iRiadok));
    return FChecked.GetChecked(rowKey(iRiadok));
}

bool TDbGridMorva::IsCheckedRow() const
{
    return IsCheckedPhysicalRow(FTabulka ? FTabulka->CurrentRow() : -1);
}

qint64 TDbGridMorva::GetCheckedItem(int iIndex) const
{
    // In string mode this returns −1; the index is passed on unchecked.
    return FKeyFieldType == TMoKeyFieldType::sktString ? -1 : FChecked.Item(iIndex);
}

QString TDbGridMorva::GetCheckedText(int iIndex) const
{
    return FKeyFieldType == TMoKeyFieldType::sktString ? FCheckedTexts.Item(iIndex) : QString();
}

void TDbGridMorva::toggleRowMark(int iRiadok)
{
    // Uses the list matching the key type; CheckRow and oznacVsetky both go through here.
    if (FKeyFieldType == TMoKeyFieldType::sktString) FCheckedTexts.Check(rowKeyText(iRiadok));
    else FChecked.Check(rowKey(iRiadok));
}

void TDbGridMorva::CheckRow()
{
    if (!FCheckEnabled) return;
    // Without a table the row is −1, which gives key 0 or an empty key text.
    toggleRowMark(FTabulka ? FTabulka->CurrentRow() : -1);
    if (OnCheckRow) OnCheckRow();
    repaintGrid();
}

void TDbGridMorva::UnCheckAll()
{
    if (!FCheckEnabled) return;
    // Both lists are cleared, whatever the key type.
    FChecked.Clear();
    FCheckedTexts.Clear();
    repaintGrid();
}

// Only the rows the table now yields lose their marks; rows its filter hides keep theirs.
void TDbGridMorva::UnCheckVisible()
{
    if (!FCheckEnabled || !FTabulka) return;
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        // RowAt maps each position the table yields to the physical row whose key is read.
        const int r = FTabulka->RowAt(p);
        if (FKeyFieldType == TMoKeyFieldType::sktString) FCheckedTexts.SetChecked(rowKeyText(r), false);
        else FChecked.SetChecked(rowKey(r), false);
    }
    repaintGrid();
}
