#pragma once
// TDbGridVLM: the grid every window uses. Sorting by title click (the owner re-sorts in OnDisplayGrid),
// sort marks, row colours and the blue frame of the current row, keys for checking, searching and
// moving the active column, width alignment of chosen columns, and the common context menu.
#include "grid/db_grid_morva.h"

#include <QMenu>
#include <QPixmap>
#include <memory>

class TViewerFilter;

// The two sort-mark pictures the host hands the grids; marks are drawn only while both are set.
extern const QPixmap* SortAscendingBitmap;
extern const QPixmap* SortDescendingBitmap;

class TDbGridVLM : public TDbGridMorva {
    Q_OBJECT
public:
    explicit TDbGridVLM(QWidget* parent = nullptr);
    ~TDbGridVLM() override;

    QString Title() const { return FTitle; }
    void SetTitle(const QString& v);
    bool ColoringRows = true;
    bool OznacNaCerveno() const { return FOznacNaCerveno; }
    void SetOznacNaCerveno(bool v);
    bool ColorSelectedRow = false;
    bool AutoAlignColumnsToGridWidth = true;
    bool HighlightRow = true;

    std::function<void()> OnDisplayGrid;
    std::function<void()> OnFoundRecord;
    std::function<void()> OnFindExternal;
    // Raised inside the grid's key handling, before the base keys; may change or consume (set 0) the key.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;

    void DisplayGrid();
    void AlignColumnsToGridWidth();
    void ClickTitle(int iIndex) override;
    // Then re-displays, the order of columns having changed.
    void ColumnMoved(int iFrom, int iTo) override;
    QString GetOrderStringFromColumn(int iColumnNumber, TOrderOption iDefaultDirection);
    QString GetOrderStringFromColumns(TOrderOption iDefaultDirection, int iMaxColumns);
    void Find();
    void ExportGrid();
    void ShowDataSourceGrid();
    int GetColumnIndex(const QString& iFieldName) const;
    void SetColumnVisible(const QString& iFieldName, bool iValue);
    void ChangeTitleCaption(const QString& iFieldName, const QString& iNewCaption);
    void SaveBookmarkPosition();
    void RestoreBookmarkPosition();
    int RowCount();
    // Reads 1 (the first data column) once the active column lies beyond the collection.
    int ActiveTitleIndex() const override;

    // The common context menu (always present); owners may put their own entries before the grid's.
    QMenu* ContextMenu() const { return FMenu.get(); }

    // The grid's row filter, nullptr until RowFilter() first makes it; it lives and ends with the grid.
    TViewerFilter* ExistingRowFilter() const { return FRowFilter.get(); }
    TViewerFilter& RowFilter();

protected:
    void paintTitle(QPainter* p, const QRect& r, int iDataColumn) const override;
    void paintCell(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    void columnsChanged() override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool autoAlign() const;
    bool handleOwnKey(int iKey, Qt::KeyboardModifiers iShift, bool iKeypad);
    void findExternal();
    void checkAll();
    void makeContextMenu();
    void copyCommand(const QString& iPrikaz);
    QString FTitle;
    bool FOznacNaCerveno = false;
    bool FAligning = false;
    int FSavedBookmark = -1;
    std::unique_ptr<QMenu> FMenu;
    std::unique_ptr<TViewerFilter> FRowFilter;
};
