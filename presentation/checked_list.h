#pragma once
// The grids' lists of checked keys: numbers and texts, in the order they were checked.
#include <QString>
#include <QtGlobal>
#include <vector>

// Keys in the order they were checked, without duplicates.
class TCheckedList {
public:
    bool GetChecked(qint64 iItem) const;
    void SetChecked(qint64 iItem, bool iValue);
    void Check(qint64 iItem); // toggles
    int Count() const { return int(FItems.size()); }
    qint64 Item(int i) const; // std::out_of_range outside the list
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
    const QString& Item(int i) const { return FItems.at(std::size_t(i)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<QString> FItems;
};
