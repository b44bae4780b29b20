#pragma once
// TfrmDBGridVLMFind: the small modal window of a grid's search in its active column. Every change of
// the typed text (or of the chosen date, for date columns) moves the grid's table to the first matching
// row at once; the box turns red when nothing matches (with a sound on the change from found to not
// found) and cyan otherwise; Enter accepts a found row, Esc cancels. The window's position is kept per
// user; its height is fixed.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TDbGridVLM;
class TField;

class TfrmDBGridVLMFind : public QDialog {
    Q_OBJECT
public:
    // The grid is the owner; it must outlive the window.
    explicit TfrmDBGridVLMFind(TDbGridVLM* iGrid);
    ~TfrmDBGridVLMFind() override;

    TDbGridVLM* Grid;
    bool Nasiel = false; // the last search found a row

    // Which page is shown: the date page for date fields, the text page otherwise.
    void ShowDatePage(bool iDatum);
    QLineEdit* e1() const { return FE1; }
    QDateEdit* e2() const { return FE2; }
    // The background of the page's input: aqua or red.
    QColor Background() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void done(int r) override;

private:
    void textChanged();
    void dateChanged();
    const TField* searchField() const;
    void setBackground(QWidget* iVstup, const QColor& c);
    void readPosition();
    void writePosition();
    void closing();

    QStackedWidget* FStrany;
    QWidget* FTsString;
    QWidget* FTsDate;
    QLineEdit* FE1;
    QDateEdit* FE2;
    bool FOtvorene = false;
};
