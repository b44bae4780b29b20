#pragma once
// How many rows of other tables hang on a record or refer to it: for a transfer table, the rows of each
// child table whose link column holds the record's id, then the rows of each id column (of any table,
// in model order) that refers to the table. The counts never change while a file is loaded, so the
// counts of all records of a table are kept in an index built once, lazily, in one pass over those
// columns; until then a request counts its one id by a pass over them.
#include <QString>
#include <memory>
#include <vector>

class TMapaJedin;
class TViewerData;

struct TVazbaZaznamu {
    int Tab = -1;            // the related table
    QString Stlpec;          // its column that holds the record's id
    bool Podriadena = false; // a child table through its link column; otherwise a reference
};

class TPoctyVazieb {
public:
    explicit TPoctyVazieb(const TViewerData& iData);
    ~TPoctyVazieb();
    TPoctyVazieb(const TPoctyVazieb&) = delete;
    TPoctyVazieb& operator=(const TPoctyVazieb&) = delete;

    // The relations of the transfer table iTab: child tables first, then references.
    static const std::vector<TVazbaZaznamu>& Vazby(int iTab);

    // The count of each relation of Vazby(iTab) for the record iJedin: from the index once it is
    // built, otherwise by a pass over the columns.
    std::vector<int> Pocty(int iTab, qint64 iJedin) const;
    // Builds the index of iTab unless it exists.
    void PripravIndex(int iTab);
    bool MaIndex(int iTab) const;
    // Drops every index, as a new load does (for measuring a first request again).
    void ZahodIndexy();

private:
    struct TIndex;
    const TViewerData& FData;
    std::vector<std::unique_ptr<TIndex>> FIndexy; // per table, built on demand
};
