#pragma once
// TMemTable: the in-memory table that every view, grid, filter, export and print works on.
//
// Storage is by column, typed, with a null mark per cell. A column that never receives a value costs
// nothing: a column's storage only grows up to the highest row written. Text is kept as UTF-8 in one
// arena per column and turned into QString only when read. Rows are appended; a physical row number is
// the bookmark. An optional sort index and filter predicate give the current order, in which the
// cursor moves.
#include "dataset/mapa_jedin.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

enum class TFieldType : std::uint8_t {
    ftLargeint, // 64-bit signed integer
    ftInteger,  // 32-bit signed integer
    ftBoolean,
    ftFloat, // double
    ftDate,
    ftTime,
    ftDateTime,
    ftWideString, // text of a declared size (not enforced: nothing read is ever cut)
    ftWideMemo    // unlimited text
};

enum class TDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert };

class TMemTable;
class TField;

// Display text of one cell: (field, physical row, true for display / false for editing).
using TGetTextHandler = std::function<QString(const TField&, int, bool)>;

class TField {
public:
    const QString& FieldName() const { return FName; }
    TFieldType DataType() const { return FType; }
    int Size() const { return FSize; }
    int Index() const { return FIndex; } // position in the table's field list
    TMemTable& DataSet() const { return *FTable; }
    bool IsTextType() const { return FType == TFieldType::ftWideString || FType == TFieldType::ftWideMemo; }
    bool IsMemo() const { return FType == TFieldType::ftWideMemo; }

    // Display settings.
    int Tag = 0;
    bool Visible = true;   // false: grids leave the field out (identifiers a row carries for commands)
    QString DisplayFormat; // ",0.00", "dd.mm.yyyy", "hh:nn:ss", "dd.mm.yyyy hh:nn:ss"
    QString DisplayValues; // Booleans: "Áno;Nie"
    TGetTextHandler OnGetText;

    // Cell access by physical row (bookmark).
    bool IsNullAt(int row) const;
    QVariant ValueAt(int row) const;    // null QVariant for a null cell
    qint64 AsLargeIntAt(int row) const; // 0 for null; Booleans 0/1; doubles truncated; dates raw
    double AsFloatAt(int row) const;
    bool AsBooleanAt(int row) const;
    QDate AsDateAt(int row) const;
    QTime AsTimeAt(int row) const;
    QDateTime AsDateTimeAt(int row) const;
    QString AsStringAt(int row) const;        // plain text of the value (no display settings)
    std::string_view AsUtf8At(int row) const; // text fields only; empty for null
    QString DisplayTextAt(int row) const;     // OnGetText(…, true) or the display settings
    QString EditTextAt(int row) const;        // OnGetText(…, false) or the plain text

    // The same at the table's current row.
    bool IsNull() const;
    QVariant Value() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QString AsString() const;
    QString DisplayText() const;

    // Writes go to the current row; the table must be in edit or insert state.
    void Clear();
    void SetValue(const QVariant& v); // converts to the field's type; EConvertError when it cannot
    void SetLargeInt(qint64 v);
    void SetInteger(qint32 v);
    void SetBoolean(bool v);
    void SetFloat(double v);
    void SetDate(const QDate& v);
    void SetTime(const QTime& v);
    void SetDateTime(const QDateTime& v);
    void SetString(const QString& v); // text fields; other types convert as SetValue
    void SetUtf8(std::string_view v); // text fields, no conversion

    // Raw typed storage for hot paths (dates as Julian day, times as ms of day,
    // date-times as Julian day * 86400000 + ms of day).
    void SetRawAt(int row, qint64 v);
    void SetFloatAt(int row, double v);
    void SetUtf8At(int row, std::string_view v);
    void ClearAt(int row);

    std::size_t MemoryUsage() const; // bytes the cells hold (0 for a never-written field)

    // Whole-column reads for passes over every row of an integer field (64-bit, 32-bit, dates and
    // times): the rows covered, the presence bits (bit r % 64 of word r / 64) and the cells, which hold
    // a value only where their bit is set. Rows beyond Rows are null. Other kinds give no cells.
    struct TRawInts {
        int Rows = 0;
        const std::uint64_t* Present = nullptr;
        const qint64* Int64 = nullptr; // 64-bit integers, dates and times
        const qint32* Int32 = nullptr; // 32-bit integers
    };
    TRawInts RawInts() const;
    // The same for a floating-point field; other kinds give no cells.
    struct TRawFloats {
        int Rows = 0;
        const std::uint64_t* Present = nullptr;
        const double* Values = nullptr;
    };
    TRawFloats RawFloats() const;

private:
    friend class TMemTable;
    TField(TMemTable* t, QString name, TFieldType type, int size, int index);
    void storeValue(int row, const QVariant& v);
    void rawWritten(int row);
    struct Storage;
    TMemTable* FTable;
    QString FName;
    TFieldType FType;
    int FSize;
    int FIndex;
    std::unique_ptr<Storage> FData;

public:
    ~TField();
};

// Options of TMemTable::Locate. Declared outside the class: a default argument inside the class
// cannot use the member initialisers of a class nested in it.
struct TLocateOptions {
    bool partialKey = false;
    bool caseInsensitive = false;
};

class TMemTable {
public:
    explicit TMemTable(QString name = {});
    ~TMemTable();
    TMemTable(const TMemTable&) = delete;
    TMemTable& operator=(const TMemTable&) = delete;

    const QString& Name() const { return FName; }

    // Structure: add fields before Open; Open makes the table usable; Close empties it and ends use.
    TField& AddField(const QString& name, TFieldType type, int size = 0); // a present name returns it
    void Open();
    void Close();
    void ClearFields(); // closes the table and drops every field, its sort and filter
    bool Active() const { return FState != TDataSetState::dsInactive; }
    TDataSetState State() const { return FState; }

    int FieldCount() const { return int(FFields.size()); }
    TField& Field(int i) const { return *FFields[i]; }
    TField* FindField(QStringView name) const;   // ignores letter case; nullptr when absent
    TField& FieldByName(QStringView name) const; // EKalden "Pole … sa nenašlo." when absent

    // Rows.
    int PhysicalCount() const { return FRows; }
    // Changes whenever rows are appended or emptied or fields added or dropped, and is never the same
    // for two tables; writing a value into an existing row leaves it. Caches of whole rows key on it.
    std::uint64_t RowSetVersion() const { return FRowSetVersion; }
    void EmptyTable(); // removes every row; fields, settings and order stay
    void Append();     // new row at the end, current, state insert
    void Edit();       // current row, state edit
    void Post();       // back to browse; tells observers
    int AppendRaw();   // hot path: a new row without cursor or state change; its number

    // Current order: the physical rows, or the sort index, without the rows the filter rejects.
    void SetSort(int fieldIndex, bool descending); // stable; -1 switches sorting off
    int SortField() const { return FSortField; }
    bool SortDescending() const { return FSortDesc; }
    void SetFilter(std::function<bool(int row)> predicate); // empty function switches it off
    bool Filtered() const { return bool(FFilter); }
    // No sort and no filter: positions of the current order are the physical rows.
    bool PhysicalOrder() const { return FSortField < 0 && !FFilter; }
    void Refresh(); // rebuild the current order after values changed

    // Cursor in the current order.
    int RecordCount() const; // rows in the current order
    int RecNo() const;       // 1-based position, 0 when there is no current row
    void SetRecNo(int recNo);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int CurrentRow() const;        // physical row of the cursor, -1 when none
    int RowAt(int position) const; // physical row at 0-based position of the current order

    // Bookmarks are physical row numbers.
    int GetBookmark() const { return CurrentRow(); }
    bool GotoBookmark(int row); // false when the row is not in the current order

    // Locate in the current order from its start; moves the cursor when found.
    using LocateOptions = TLocateOptions;
    bool Locate(QStringView fieldName, const QVariant& value, LocateOptions options = {});

    // The unique-key hash index on the field "JEDIN": first occurrence wins. Built on first use; once
    // the table stops changing, any number of threads may look up at once.
    int FindKey(qint64 jedin) const; // physical row, -1 when absent
    int KeyCount() const;            // distinct keys: equal to the row count when every row has its own

    // Bulk work: observers hear once, when the counter returns to zero.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisabled > 0; }

    enum class TChange { Reset, RowChanged, CurrentMoved };
    using TObserver = std::function<void(TChange, int row)>;
    int AddObserver(TObserver observer); // returns a handle
    void RemoveObserver(int handle);

private:
    friend class TField;
    void notify(TChange change, int row);
    void invalidateOrder();
    void ensureOrder() const;
    void touched(int row, const TField& f);
    int appendRow();
    int editRow() const;           // the current row when editing; throws otherwise
    int positionOf(int row) const; // position in the current order, -1 when not in it
    void moveTo(int row);
    void checkBrowseMode();
    void extendKeyIndex() const;

    QString FName;
    std::vector<std::unique_ptr<TField>> FFields;
    TDataSetState FState = TDataSetState::dsInactive;
    int FRows = 0;
    mutable int FCursor = -1; // physical row of the cursor; -1 with an empty order
    bool FEof = true;
    bool FBof = true;
    int FSortField = -1;
    bool FSortDesc = false;
    std::function<bool(int)> FFilter;
    mutable std::vector<int> FOrder;     // physical rows in the current order (when sorted or filtered)
    mutable std::vector<int> FPositions; // physical row -> position in FOrder, -1 when left out
    mutable bool FOrderValid = true;
    int FJedinField = -1;
    mutable TMapaJedin FKeys{0}; // key -> first row holding it
    mutable int FKeyRows = 0;    // rows covered by the index
    mutable bool FKeyDirty = false;
    // Set when the index covers every row as it is; writers clear it, readers bring it up to date
    // under FKeyLock.
    mutable std::atomic<bool> FKeyReady{false};
    mutable std::mutex FKeyLock;
    int FDisabled = 0;
    bool FPendingReset = false;
    bool FPendingMove = false;
    int FNotifying = 0; // observers removed meanwhile are only marked
    std::vector<std::pair<int, TObserver>> FObservers;
    int FNextObserver = 1;
    std::uint64_t FRowSetVersion;
    void rowSetChanged();
};

// Keeps a table's bound controls from hearing of each change while it lives: they hear once, when it
// ends, also when the work in between fails.
class TBezOvladania {
public:
    explicit TBezOvladania(TMemTable& iTabulka) : FTabulka(iTabulka) { FTabulka.DisableControls(); }
    ~TBezOvladania() { FTabulka.EnableControls(); }
    TBezOvladania(const TBezOvladania&) = delete;
    TBezOvladania& operator=(const TBezOvladania&) = delete;

private:
    TMemTable& FTabulka;
};
