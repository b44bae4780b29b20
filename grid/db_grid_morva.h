#pragma once
// TDbGridMorva: the base grid. A QTableView over one memory table (through the shared item model of
// dataset/) with an active title column, locked columns, checked rows kept by record key and shown in
// the indicator column (the vertical header), and events for the keys Space, Enter, Ins, Del and Esc.
//
// Grid coordinates follow the grid's own convention: grid column 0 is the indicator column, data column
// d is grid column d + 1 (ActiveTitleIndex counts that way; 0 means no active column).
#include "dataset/mem_table.h"
#include "grid/grid_typy.h"
#include "grid/vlm_column.h"

#include <QFont>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class TMemTableModel;

// Keys in the order they were checked, without duplicates.
class TCheckedList {
public:
    bool GetChecked(qint64 iItem) const;
    void SetChecked(qint64 iItem, bool iValue);
    void Check(qint64 iItem);          // toggles
    int Count() const { return int(FItems.size()); }
    qint64 Item(int i) const;          // std::out_of_range outside the list
    void Clear() { FItems.clear(); }
private:
    std::vector<qint64> FItems;
};

// The same for texts, compared without regard to letter case.
class TCheckedStringList {
public:
    bool GetChecked(const QString& iItem) const;
    void SetChecked(const QString& iItem, bool iValue);
    void Check(const QString& iItem);
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }
private:
    std::vector<QString> FItems;
};

class TDbGridMorva : public QTableView {
    Q_OBJECT
public:
    explicit TDbGridMorva(QWidget* parent = nullptr);
    ~TDbGridMorva() override;

    // The data source: the table shown, nullptr for none. The grid never owns it.
    void SetDataSource(TMemTable* iTabulka);
    TMemTable* DataSource() const { return FTabulka; }
    TMemTableModel& Model() const { return *FModel; }
    TVLMColumns& Columns() { return FColumns; }
    const TVLMColumns& Columns() const { return FColumns; }
    // The field a data column shows, nullptr when it names none of the table.
    TField* ColumnField(int iDataColumn) const;

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions v);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor& v);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& v);
    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& v);
    bool Ctl3D = true;
    int IndicatorOffset() const;       // 1 with dgIndicator, else 0

    int ActiveTitleIndex() const;
    void SetActiveTitleIndex(int v);
    TMoActiveTitleBevel ActiveTitleBevel() const { return FActiveTitleBevel; }
    void SetActiveTitleBevel(TMoActiveTitleBevel v);
    QColor ActiveTitleColor() const { return FActiveTitleColor; }
    void SetActiveTitleColor(const QColor& v);
    bool ActiveColumnBold() const { return FActiveColumnBold; }
    void SetActiveColumnBold(bool v);
    int ActiveFieldIndex() const;
    QString ActiveFieldName() const;

    int LockedCols() const { return FLockedCols; }
    void SetLockedCols(int v);
    QFont LockedFont() const { return FLockedFont; }
    void SetLockedFont(const QFont& v);
    QColor LockedColor() const { return FLockedColor; }
    void SetLockedColor(const QColor& v);
    void ApplyLockedCols();

    bool ClickTitleEnabled = false;
    bool EnterIsTab = false;
    QString KeyField() const { return FKeyField; }
    void SetKeyField(const QString& v) { FKeyField = v; }
    TMoKeyFieldType KeyFieldType() const { return FKeyFieldType; }
    void SetKeyFieldType(TMoKeyFieldType v);
    bool CheckEnabled() const { return FCheckEnabled; }
    void SetCheckEnabled(bool v);
    QColor CheckedColor() const { return FCheckedColor; }
    void SetCheckedColor(const QColor& v);
    bool CheckedSignum() const { return FCheckedSignum; }
    void SetCheckedSignum(bool v);
    int CheckedCount() const;

    virtual void ClickTitle(int iIndex);
    void CheckRow();
    void UnCheckAll();
    void UnCheckVisible();
    bool IsChecked(qint64 iKey) const { return FChecked.GetChecked(iKey); }
    bool IsCheckedString(const QString& iKey) const { return FCheckedTexts.GetChecked(iKey); }
    bool IsCheckedRow() const;
    bool IsCheckedPhysicalRow(int iRiadok) const;   // the mark of a physical row of the table
    qint64 GetCheckedItem(int iIndex) const;
    TField* FindKeyField() const;
    qint64 GetKeyValue() const;
    QString GetKeyString() const;

    // Events; unassigned when empty.
    std::function<void(int aCol, int aRow, bool& canSelect)> OnSelectCell;
    std::function<void(const QString& aFieldName)> OnClickSpace;
    std::function<void()> OnClickEnter;
    std::function<void()> OnClickIns;
    std::function<void()> OnClickDel;
    std::function<void()> OnClickEsc;
    std::function<void(int& aNewTitleIndex)> OnChangeTitle;
    std::function<void(const QString& aFieldName, int aTitleIndex)> OnClickTitle;
    std::function<void()> OnCheckRow;
    std::function<void()> OnDblClick;

protected:
    // The grid column under a point of the viewport or header, -1 for none; whether x (in the header's
    // coordinates) lies on a column border's hot zone.
    bool IsOnColumnBorder(int iX) const;
    virtual void columnsChanged();      // the collection changed: the view's sections follow it

    TMemTable* FTabulka = nullptr;
    std::unique_ptr<TMemTableModel> FModel;
    TVLMColumns FColumns;

private:
    TGridOptions FOptions;
    bool FReadOnly = false;
    QColor FColor;
    QColor FFixedColor;
    QFont FTitleFont;
    int FActiveTitleIndex = 0;
    TMoActiveTitleBevel FActiveTitleBevel = TMoActiveTitleBevel::stbLowered;
    QColor FActiveTitleColor;
    bool FActiveColumnBold = false;
    int FLockedCols = 0;
    QFont FLockedFont;
    QColor FLockedColor;
    QString FKeyField;
    TMoKeyFieldType FKeyFieldType = TMoKeyFieldType::sktInteger;
    bool FCheckEnabled = false;
    QColor FCheckedColor;
    bool FCheckedSignum = false;
    TCheckedList FChecked;
    TCheckedStringList FCheckedTexts;
    int FObserver = 0;
};
