#pragma once
// The floors the case benchmark measures against: the same amount of data moved the plainest way,
// with no lookup, no description and no display setting.
#include "dataset/mem_table.h"
#include "presentation/pohlady.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TViewerData;

// Copies as many cells into view tables as the views hold: every view table is defined as its view
// defines it and gets its view's number of rows; each field takes a store field of the same kind from
// the table the view shows (another table when that one has no field of the kind), read at
// consecutive rows.
class TPodlahaPohladov {
public:
    struct TPohlad {
        int Cislo;  // view number
        int Riadky; // rows the view got
    };
    TPodlahaPohladov(const TViewerData& iData, const std::vector<TPohlad>& iPohlady);

    // Fills one table per view; returns the cells written.
    std::int64_t Napln(std::vector<std::unique_ptr<TMemTable>>& ioTabulky) const;
    // The same for the iPoradie-th view alone.
    std::int64_t Napln(std::size_t iPoradie, TMemTable& ioTabulka) const;
    // Fields of the views that no store field of their kind could feed (none expected).
    const QStringList& Nekryte() const { return FNekryte; }

private:
    struct TZdroj {
        const TField* Pole;
        int Riadkov; // rows of its table
    };
    struct TPohladPodlahy {
        int Cislo;
        int Riadky;
        std::span<const TStlpecPohladu> Stlpce;
        QByteArray Tabulka;         // DETAIL_TABULKA
        std::vector<TZdroj> Zdroje; // per field of the view table, JEDIN and DETAIL_JEDIN included
    };
    std::vector<TPohladPodlahy> FPohlady;
    QStringList FNekryte;
};

// A plain copy of every column of iZdroj into iCiel: the same fields and types, every row, each cell
// by its storage's kind.
void KopirujStlpce(const TMemTable& iZdroj, TMemTable& iCiel);
