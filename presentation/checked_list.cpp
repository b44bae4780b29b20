// The two lists of checked keys: numbers and texts, in the order they were checked.
#include "presentation/checked_list.h"

#include <algorithm>
#include <stdexcept>

bool TCheckedList::GetChecked(qint64 iItem) const
{
    // A linear search; the lists hold keys the user checked one by one.
    return std::find(FItems.begin(), FItems.end(), iItem) != FItems.end();
}

void TCheckedList::SetChecked(qint64 iItem, bool iValue)
{
    const auto it = std::find(FItems.begin(), FItems.end(), iItem);
    // A new key goes to the end, which keeps the order of checking, and a key already present is
    // never added twice.
    if (iValue && it == FItems.end()) FItems.push_back(iItem);
    else if (!iValue && it != FItems.end()) FItems.erase(it);
}

void TCheckedList::Check(qint64 iItem)
{
    // Toggles the key: it is removed if checked, otherwise appended last.
    SetChecked(iItem, !GetChecked(iItem));
}

qint64 TCheckedList::Item(int i) const
{
    // Throws rather than reading outside the vector, naming the index in the message.
    if (i < 0 || i >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    return FItems[std::size_t(i)];
}

namespace {
auto najdi(const std::vector<QString>& iItems, const QString& iItem)
{
    // Comparison ignores letter case, so "Abc" and "abc" are one entry and the spelling checked
    // first is the one kept.
    return std::find_if(iItems.begin(), iItems.end(),
                        [&](const QString& s) { return s.compare(iItem, Qt::CaseInsensitive) == 0; });
}
} // namespace

bool TCheckedStringList::GetChecked(const QString& iItem) const
{
    return najdi(FItems, iItem) != FItems.end();
}

void TCheckedStringList::SetChecked(const QString& iItem, bool iValue)
{
    const auto it = najdi(FItems, iItem);
    if (iValue && it == FItems.end()) FItems.push_back(iItem);
    else if (!iValue && it != FItems.end()) FItems.erase(it);
}

void TCheckedStringList::Check(const QString& iItem)
{
    SetChecked(iItem, !GetChecked(iItem));
}
