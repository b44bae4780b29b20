#pragma once
// The Qt parts a grid is made of: the title row (horizontal header), the indicator column (vertical
// header) and the cell painter. Each hands painting and presses to the grid, which decides.
#include <QHeaderView>
#include <QStyledItemDelegate>

class TDbGridMorva;

class TTitulkyGridu : public QHeaderView {
    Q_OBJECT
public:
    explicit TTitulkyGridu(TDbGridMorva* iGrid, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TDbGridMorva* FGrid;
};

class TIndikatorGridu : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int Sirka = 12;
    explicit TIndikatorGridu(TDbGridMorva* iGrid, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TDbGridMorva* FGrid;
};

class TKresliarBuniek : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TKresliarBuniek(TDbGridMorva* iGrid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A cell whose text is cut shows it whole as its tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    TDbGridMorva* FGrid;
};
