#pragma once
// Record ids mapped to small numbers (a table's key index, a view's parents to their groups): open
// addressing in one flat array, so that a lookup is a probe or two into one block of memory instead of a
// walk to a node.
#include <QtGlobal>
#include <cstdint>
#include <utility>
#include <vector>

class TMapaJedin {
public:
    // Room for iKlucov keys; more may be inserted, each insert beyond that makes the probes longer.
    explicit TMapaJedin(std::size_t iKlucov);

    // The number of iKluc, which gets iNove when it has none yet; second: whether it was new.
    std::pair<int, bool> Vloz(qint64 iKluc, int iNove);
    // -1 when iKluc has none.
    int Najdi(qint64 iKluc) const;
    std::size_t Pocet() const { return FPocet; }

private:
    std::size_t slot(qint64 iKluc) const;
    void zvacsi();

    std::vector<std::pair<qint64, int>> FSloty; // number -1: free
    std::size_t FPocet = 0;
};
