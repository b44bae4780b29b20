// Columns of a grid and their collection: every change of what a column shows is told to the grid.
#include "vzhlad/vlm_column.h"

#include <algorithm>

namespace {
// Stores a new value and says whether it differed, so unchanged settings cost the grid nothing.
template <typename T> bool zmen(T& iPole, const T& iHodnota)
{
    // Comparing first means setting an equal value never reaches the collection's callback.
    if (iPole == iHodnota) return false;
    iPole = iHodnota;
    return true;
}
} // namespace

void TVLMColumn::zmenene()
{
    // A column outside any collection changes quietly.
    if (FKolekcia) FKolekcia->Zmenene();
}

void TVLMColumn::SetFieldName(const QString& v)
{
    if (zmen(FFieldName, v)) zmenene();
}
void TVLMColumn::SetTitleCaption(const QString& v)
{
    if (zmen(FTitle.Caption, v)) zmenene();
}
void TVLMColumn::SetTitleAlignment(Qt::Alignment v)
{
    if (zmen(FTitle.Alignment, v)) zmenene();
}
void TVLMColumn::SetTitleColor(std::optional<QColor> v)
{
    if (zmen(FTitle.Color, v)) zmenene();
}
void TVLMColumn::SetTitleFont(std::optional<QFont> v)
{
    if (zmen(FTitle.Font, v)) zmenene();
}
void TVLMColumn::SetWidth(int v)
{
    if (zmen(FWidth, v)) zmenene();
}
void TVLMColumn::SetVisible(bool v)
{
    if (zmen(FVisible, v)) zmenene();
}
void TVLMColumn::SetAlignment(std::optional<Qt::Alignment> v)
{
    if (zmen(FAlignment, v)) zmenene();
}
void TVLMColumn::SetColor(std::optional<QColor> v)
{
    if (zmen(FColor, v)) zmenene();
}
void TVLMColumn::SetFont(std::optional<QFont> v)
{
    if (zmen(FFont, v)) zmenene();
}

int TVLMColumn::Index() const
{
    // Compares addresses across the collection, which is linear in the column count. The result is
    // -1 for a detached column or one not found.
    if (!FKolekcia) return -1;
    for (int i = 0; i < FKolekcia->Count(); ++i)
        if (&(*FKolekcia)[i] == this) return i;
    return -1;
}

void TVLMColumn::Assign(const TVLMColumn& iZ)
{
    // Self-assignment returns without a notification.
    if (&iZ == this) return;
    FFieldName = iZ.FFieldName;
    FTitle = iZ.FTitle;
    FWidth = iZ.FWidth;
    FVisible = iZ.FVisible;
    FAlignment = iZ.FAlignment;
    FColor = iZ.FColor;
    FFont = iZ.FFont;
    AutoSizeAlignment = iZ.AutoSizeAlignment;
    OrderBy = iZ.OrderBy;
    CollateBy = iZ.CollateBy;
    Order = iZ.Order;
    // Notifies once for all copied fields, even when none of them differed.
    zmenene();
}

TVLMColumn& TVLMColumns::Add()
{
    FStlpce.push_back(std::make_unique<TVLMColumn>(this));
    // A column added by the owner ends the default-columns state.
    FDefault = false;
    Zmenene();
    return *FStlpce.back();
}

void TVLMColumns::Clear()
{
    // The default state ends even for an empty collection, but a notification goes out only when
    // there were columns to remove.
    FDefault = false;
    if (FStlpce.empty()) return;
    FStlpce.clear();
    Zmenene();
}

void TVLMColumns::Move(int iZ, int iDo)
{
    const int pocet = Count();
    // Equal or out-of-range positions do nothing and send no notification.
    if (iZ == iDo || iZ < 0 || iZ >= pocet || iDo < 0 || iDo >= pocet) return;
    // Only the owning pointer moves, so each column object keeps its address. For example, Move(0,
    // 2) on A, B, C gives B, C, A.
    auto stlpec = std::move(FStlpce[std::size_t(iZ)]);
    FStlpce.erase(FStlpce.begin() + iZ);
    FStlpce.insert(FStlpce.begin() + iDo, std::move(stlpec));
    Zmenene();
}

void TVLMColumns::BeginUpdate()
{
    ++FUpdate;
}

void TVLMColumns::EndUpdate()
{
    // An extra EndUpdate without a matching BeginUpdate is ignored, and only the outermost one
    // delivers.
    if (FUpdate == 0 || --FUpdate > 0) return;
    // A single pending flag folds any number of changes made during the update into one call.
    if (FCaka) {
        FCaka = false;
        if (FZmenene) FZmenene();
    }
}

void TVLMColumns::Zmenene()
{
    if (FUpdate > 0) {
        FCaka = true;
        return;
    }
    if (FZmenene) FZmenene();
}
