#pragma once
// The columns of a grid: which field each shows, how, and its sort and search settings.
#include "vzhlad/grid_typy.h"

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TVLMColumns;

struct TColumnTitle {
    QString Caption;
    Qt::Alignment Alignment = Qt::AlignLeft;
    std::optional<QColor> Color; // none: the grid's FixedColor
    std::optional<QFont> Font;   // none: the grid's TitleFont
};

class TVLMColumn {
public:
    explicit TVLMColumn(TVLMColumns* iKolekcia) : FKolekcia(iKolekcia) {}

    // What the view shows; each setter tells the grid.
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& v);
    const TColumnTitle& Title() const { return FTitle; }
    void SetTitleCaption(const QString& v);
    void SetTitleAlignment(Qt::Alignment v);
    void SetTitleColor(std::optional<QColor> v);
    void SetTitleFont(std::optional<QFont> v);
    int Width() const { return FWidth; } // pixels; -1 until set: the field's default width
    void SetWidth(int v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    // none: by the field's type (numbers and dates right, the rest left)
    std::optional<Qt::Alignment> Alignment() const { return FAlignment; }
    void SetAlignment(std::optional<Qt::Alignment> v);
    std::optional<QColor> Color() const { return FColor; }
    void SetColor(std::optional<QColor> v);
    std::optional<QFont> Font() const { return FFont; }
    void SetFont(std::optional<QFont> v);
    int Index() const; // position in the collection

    // Sort and search settings; changing them repaints nothing by itself.
    bool AutoSizeAlignment = true;
    bool FindExternal = false;
    QString OrderBy;
    TCollateOption CollateBy = TCollateOption::coNoCollate;
    TOrderOption Order = TOrderOption::None;
    QString FindBy;
    QString FindByField;
    TNullsPosition NullsPosition = TNullsPosition::npDefault;

    // Copies the shown settings and AutoSizeAlignment, OrderBy, CollateBy and Order.
    void Assign(const TVLMColumn& iZ);

private:
    void zmenene();
    TVLMColumns* FKolekcia;
    QString FFieldName;
    TColumnTitle FTitle;
    int FWidth = -1;
    bool FVisible = true;
    std::optional<Qt::Alignment> FAlignment;
    std::optional<QColor> FColor;
    std::optional<QFont> FFont;
};

// The grid's column collection. A grid given no column of its own makes default ones: one per visible
// field of its table, titled by the field name, made again whenever the table's fields change (Default()
// is then true; Add or Clear by the owner ends it).
class TVLMColumns {
public:
    explicit TVLMColumns(std::function<void()> iZmenene) : FZmenene(std::move(iZmenene)) {}
    int Count() const { return int(FStlpce.size()); }
    TVLMColumn& operator[](int i) const { return *FStlpce[std::size_t(i)]; }
    TVLMColumn& Add();
    void Clear();
    void Move(int iZ, int iDo);
    // Changes between the two are told to the grid once, at the end.
    void BeginUpdate();
    void EndUpdate();
    void Zmenene(); // a column changed: told now, or at the end of the update
    bool Default() const { return FDefault; }
    void SetDefault(bool v) { FDefault = v; }

private:
    std::vector<std::unique_ptr<TVLMColumn>> FStlpce;
    std::function<void()> FZmenene;
    int FUpdate = 0;
    bool FCaka = false;
    bool FDefault = false;
};
