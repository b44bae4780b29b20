#pragma once
// TDbGridMorva: the base grid. A QTableView over one memory table (through the shared item model of
// dataset/) with an active title column, locked columns, checked rows kept by record key and shown in
// the indicator column (the vertical header), and events for the keys Space, Enter, Ins, Del and Esc.
//
// Grid coordinates follow the grid's own convention: grid column 0 is the indicator column, data column
// d is grid column d + 1 (ActiveTitleIndex counts that way; 0 means no active column).
//
// The grid observes its table: the table must outlive the grid, or be unbound (SetDataSource(nullptr))
// before it is destroyed.
#include "dataset/mem_table.h"
#include "presentation/checked_list.h"
#include "vzhlad/grid_typy.h"
#include "vzhlad/vlm_column.h"

#include <QFont>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

class TMemTableModel;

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
    int IndicatorOffset() const; // 1 with dgIndicator, else 0

    virtual int ActiveTitleIndex() const;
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
    // Grid columns that do not scroll (the indicator column included).
    int FixedCols() const { return FFixedCols; }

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
    // Moves the column at grid column iFrom to iTo; the active index follows it.
    virtual void ColumnMoved(int iFrom, int iTo);
    void CheckRow();
    void UnCheckAll();
    void UnCheckVisible();
    bool IsChecked(qint64 iKey) const { return FChecked.GetChecked(iKey); }
    bool IsCheckedString(const QString& iKey) const { return FCheckedTexts.GetChecked(iKey); }
    bool IsCheckedRow() const;
    bool IsCheckedPhysicalRow(int iRiadok) const; // the mark of a physical row of the table
    qint64 GetCheckedItem(int iIndex) const;
    // The iIndex-th checked text with sktString, in checking order; empty with sktInteger.
    QString GetCheckedText(int iIndex) const;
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
    // After the active title column was set (by a click, a key or the program).
    std::function<void()> OnActiveTitleChanged;
    std::function<void()> OnCheckRow;
    std::function<void()> OnDblClick;

    // Typing does not jump to a matching row: letters are the grid's commands (V searches the active
    // column) and Space checks a row.
    void keyboardSearch(const QString&) override {}

    // The width a data column is shown with: its own, or the default one of its field and title.
    int ColumnWidth(int iDataColumn) const;
    // Whether the table is open and stands on a record.
    bool HasCurrentRecord() const;

protected:
    // Whether x (in the title row's coordinates) lies on a column border's hot zone.
    bool IsOnColumnBorder(int iX) const;
    virtual void columnsChanged(); // the collection changed: the view's sections follow it

    // Painting of the parts; derived grids add their own rules.
    virtual void paintTitle(QPainter* p, const QRect& r, int iDataColumn) const;
    virtual void paintCell(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const;
    void paintIndicator(QPainter* p, const QRect& r, int iModelRow) const;
    void paintCellText(QPainter* p, const QRect& r, const QModelIndex& i, const QFont& f, const QColor& c) const;
    QColor CellColor(int iDataColumn) const;
    QFont CellFont(int iDataColumn) const;

public:
    // The text of the cell at iIndex when its cell rectangle cuts it, else empty.
    QString CutCellText(const QModelIndex& iIndex, const QRect& iBunka) const;

protected:
    bool IsCurrentModelRow(int iModelRow) const;
    int FirstVisibleColumn() const;
    int LastVisibleColumn() const;
    // Marks by physical row, read and toggled without moving the cursor.
    void toggleRowMark(int iRiadok);
    void repaintGrid();

    void keyPressEvent(QKeyEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* e) override;

    TMemTable* FTabulka = nullptr;
    std::unique_ptr<TMemTableModel> FModel;
    TVLMColumns FColumns;
    // Buttons and modifiers of the last press on the title row.
    Qt::MouseButtons FLastPress;
    Qt::KeyboardModifiers FLastPressShift;

private:
    friend class TTitulkyGridu;
    friend class TIndikatorGridu;
    friend class TKresliarBuniek;
    friend class TZamknuteStlpce;
    void tableChanged(TMemTable::TChange iZmena);
    void tableMoved(int iModelRow);
    void modelWasReset();
    void sectionResized(int iSekcia, int iStara, int iNova);
    void sectionMoved(int iSekcia, int iZ, int iNa);
    void showCurrentRow(int iModelRow);
    void applySections();
    void makeDefaultColumns();
    int defaultWidth(int iDataColumn) const;
    void pressOnTitle(QMouseEvent* e, int iSekcia, int iX);
    void pressOnIndicator(int iModelRow);
    void applyLockedLooks(int iOd, int iDo, bool iZamknute);
    int rawActiveColumn() const;
    qint64 rowKey(int iRiadok) const;
    QString rowKeyText(int iRiadok) const;

    int FFixedCols = 1;
    bool FSync = false;     // the view and the table are being brought together
    bool FApplying = false; // sections are being set from the columns
    std::vector<QString> FDefaultFields;
    mutable QString FKeyCacheName; // KeyField the cached field was found for
    mutable std::uint64_t FKeyCacheVersion = 0;
    mutable int FKeyCacheField = -1;
    class TZamknuteStlpce* FZamknute = nullptr; // the view over the locked columns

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
