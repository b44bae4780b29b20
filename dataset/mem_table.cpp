// The table's structure, its rows and its editing state.
#include "dataset/field_storage.h"
#include "transfer/chyby.h"

#include <atomic>

namespace {
// Each table counts in a range of its own, so that a table made where another was freed never
// repeats a version; counting within it is a plain increment, cheap enough for every appended row.
std::atomic<std::uint64_t> DalsiaTabulka{1};
} // namespace

TMemTable::TMemTable(QString name) : FName(std::move(name)), FRowSetVersion(DalsiaTabulka++ << 40)
{}

void TMemTable::rowSetChanged()
{
    ++FRowSetVersion;
    FKeyReady.store(false, std::memory_order_relaxed);
}

TMemTable::~TMemTable() = default;

TField& TMemTable::AddField(const QString& name, TFieldType type, int size)
{
    if (TField* present = FindField(name)) return *present;
    const int index = FieldCount();
    // The constructor is private to the table, so make_unique cannot reach it.
    FFields.push_back(std::unique_ptr<TField>(new TField(this, name, type, size, index)));
    rowSetChanged();
    if (name.compare(QLatin1String("JEDIN"), Qt::CaseInsensitive) == 0) {
        FJedinField = index;
        FKeyDirty = true;
    }
    return *FFields.back();
}

TField* TMemTable::FindField(QStringView name) const
{
    for (const auto& f : FFields)
        if (f->FName.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TField& TMemTable::FieldByName(QStringView name) const
{
    if (TField* f = FindField(name)) return *f;
    throw EKalden(QString::fromUtf8("Pole ") + name.toString() + QString::fromUtf8(" sa nenašlo."));
}

void TMemTable::Open()
{
    if (Active()) return;
    FState = TDataSetState::dsBrowse;
    FCursor = RowAt(0);
    FBof = true;
    FEof = FCursor < 0;
    notify(TChange::Reset, -1);
}

void TMemTable::Close()
{
    EmptyTable();
    FState = TDataSetState::dsInactive;
}

void TMemTable::EmptyTable()
{
    for (const auto& f : FFields) f->FData->reset();
    FRows = 0;
    rowSetChanged();
    FCursor = -1;
    FEof = FBof = true;
    if (Active()) FState = TDataSetState::dsBrowse;
    std::vector<int>().swap(FOrder);
    std::vector<int>().swap(FPositions);
    FOrderValid = true;
    FKeys = TMapaJedin(0);
    FKeyRows = 0;
    FKeyDirty = false;
    notify(TChange::Reset, -1);
}

int TMemTable::appendRow()
{
    const int row = FRows++;
    rowSetChanged();
    invalidateOrder();
    return row;
}

int TMemTable::AppendRaw()
{
    const int row = appendRow();
    notify(TChange::Reset, row);
    return row;
}

void TMemTable::Append()
{
    checkBrowseMode();
    const int row = appendRow();
    FState = TDataSetState::dsInsert;
    FCursor = row;
    FEof = FBof = false;
}

void TMemTable::Edit()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) return;
    // Editing a table without rows starts a new row.
    if (CurrentRow() < 0) {
        Append();
        return;
    }
    FState = TDataSetState::dsEdit;
}

void TMemTable::Post()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
    const bool inserted = FState == TDataSetState::dsInsert;
    FState = TDataSetState::dsBrowse;
    // A row the filter rejects once its values are in leaves the order; the cursor goes to the first row.
    if (!PhysicalOrder() && positionOf(FCursor) < 0) FCursor = RowAt(0);
    // A new row changes the row count, which a row notice cannot tell.
    notify(inserted ? TChange::Reset : TChange::RowChanged, FCursor);
}

void TMemTable::checkBrowseMode()
{
    Post();
}

int TMemTable::editRow() const
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw EKalden(QStringLiteral("Dataset not in edit or insert mode"));
    return FCursor;
}

void TMemTable::touched(int row, const TField& f)
{
    if (f.FIndex == FSortField || FFilter) invalidateOrder();
    if (f.FIndex == FJedinField && row < FKeyRows) {
        FKeyDirty = true;
        FKeyReady.store(false, std::memory_order_relaxed);
    }
}
