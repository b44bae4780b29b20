#pragma once
// TDbGridVLM: the grid every window uses. Sorting by title click (the owner re-sorts in OnDisplayGrid),
// sort marks, row colours and the blue frame of the current row, keys for checking, searching and
// moving the active column, width alignment of chosen columns, and the common context menu.
#include "grid/db_grid_morva.h"

#include <QMenu>
#include <QPixmap>
#include <QVariant>
#include <memory>
#include <unordered_map>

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
    // What an export of the grid is titled when the grid has no Title: the window's name for the rows
    // it shows (a tab, a table, a list); unlike Title it never becomes the hint.
    QString TitulokExportu;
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

    // The three copies, tab-separated on the clipboard; each does nothing without a current record.
    void CopyRowToClipboard();
    void CopyColumnToClipboard();
    void CopyGridToClipboard();
    // Their texts: the current row; one line per record of the active (else the key) column; every row.
    QString RowText() const;
    QString ColumnText() const;
    QString GridText() const;

    // The column order in the user's settings, under the top-level window's object name (FormName);
    // restored when the grid is first shown.
    QString FormName() const;
    void SaveColumnsPosition();
    void LoadColumnsPosition();
    void DeleteColumnsPosition();
    // Shows a query's text; the grids show memory tables only, so it does nothing.
    void ShowQueryText();

    // Keys of checked and visible rows for the owner's filters. Fills append and never clear.
    QString VisibleRows(const QString& iAddBeforeKeyField);
    QString CheckedArray(const QString& iAddBeforeKeyField, const QString& iKeyFromColumnName, bool iOnlyVisible);
    QString CheckedArrayButOnlyFields();
    void FillCheckedToIntArr(TIntArr& iIntArr, bool iOnlyVisible);
    void FillCheckedToInt64Arr(TInt64Arr& iInt64Arr, bool iOnlyVisible);
    void FillCheckedToVarArr(TVarArr& iArr, bool iOnlyVisible, bool iAddDuplicates, bool iAddNulls);
    void FillCheckedFromColumnToStrArr(TStrArr& iStrArr, const QString& iColumnName);
    void FillCheckedFromColumnToInt64Arr(TInt64Arr& iArr, const QString& iColumnName);
    void FillVisibleToIntArr(TIntArr& iIntArr, bool iOnlyChecked);
    void FillVisibleToInt64Arr(TInt64Arr& iInt64Arr, bool iOnlyChecked);
    void FillVisibleToVarArr(TVarArr& iArr, bool iOnlyChecked, bool iAddDuplicates, bool iAddNulls);
    void FillVisibleFromColumnToIntArr(TIntArr& iIntArr, const QString& iColumnName);
    void FillVisibleFromColumnToStrArr(TStrArr& iStrArr, const QString& iColumnName);
    QVariant GetValueFromItem(int iIdx, const QString& iColumnName);

    // The common context menu (always present); owners may put their own entries before the grid's.
    QMenu* ContextMenu() const { return FPonuka.get(); }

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
    bool zarovnavatSamo() const;
    bool spracujVlastnyKlaves(int iKey, Qt::KeyboardModifiers iShift, bool iKeypad);
    void hladajUVlastnika();
    void oznacVsetky();
    void vytvorMiestnuPonuku();
    void vykonajPrikaz(void (TDbGridVLM::*iPrikaz)());
    QString textRiadku(int iRiadok, const std::vector<const TField*>& iPolia) const;
    std::vector<const TField*> poliaRiadku() const;
    void doSchranky(const QString& iText);
    QString menoHodnotyRozlozenia(int i) const;
    QStringList oznaceneLiteraly(const QString& iValueColumn, bool iOnlyVisible);
    void vytvorPamatHodnot(const QString& iColumnName);
    void zahodPamatHodnot();
    int riadokKluca(qint64 iKey, const QString& iColumnName) const;
    template <class F> void preOznaceneKluce(bool iOnlyVisible, F iPridaj);
    template <class F> void preViditelneRiadky(bool iOnlyChecked, F iPridaj);
    QString FTitle;
    bool FOznacNaCerveno = false;
    bool FZarovnava = false;
    int FUlozenaZalozka = -1;
    bool FRozlozenieObnovene = false;
    // While a fill reads one column for many marks: the row of each key (the first in the current
    // order), so the column is read without a walk per mark.
    std::unordered_map<qint64, int> FPamatHodnot;
    QString FStlpecPamateHodnot;
    std::unique_ptr<QMenu> FPonuka;
    std::unique_ptr<TViewerFilter> FRowFilter;
};
