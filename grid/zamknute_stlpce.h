#pragma once
// The locked columns of a grid: a second view over the same model and selection, laid over the grid's
// left edge, showing only the locked columns, so they stay while the rest scrolls sideways.
#include <QTableView>

class TDbGridMorva;

class TZamknuteStlpce : public QTableView {
    Q_OBJECT
public:
    explicit TZamknuteStlpce(TDbGridMorva* iGrid);
    // Follows the grid: which columns are locked, their widths, the rows in view and its own place.
    void obnov();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void sirkaZmenena(int iSekcia, int iStara, int iNova);
    TDbGridMorva* FGrid;
    bool FObnovujem = false;
};
