/*
 * Counts, for one record of a transfer table, the rows of related tables whose column holds the
 * record's id. vsetkyVazby derives each table's relations from the model once, and Vazby keeps
 * them in a static. Pocty reads a table's index once PripravIndex has built it; otherwise it scans
 * each related column, 64 rows at a time, over the present cells. ZahodIndexy drops every index,
 * so the next request scans again.
 */
#include "store/pocty_vazieb.h"

#include "dataset/mapa_jedin.h"
#include "store/viewer_data.h"

#include <bit>

namespace {

std::vector<std::vector<TVazbaZaznamu>> vsetkyVazby()
{
    // One list per table, so a table with no relations still has an empty one at its index.
    std::vector<std::vector<TVazbaZaznamu>> v(PocetPrenosTabuliek);
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        // The model lists child tables after their parent.
        for (int d = t + 1; d < PocetPrenosTabuliek; ++d)
            if (PrenosTabulky[d].Nadradena == t)
                v[std::size_t(t)].push_back({d, QLatin1String(PrenosTabulky[d].StlpecNadradenej), true});
    }
    // This second pass appends references after all child relations, so children come first in
    // each list; an id column of table 2 whose Odkaz is 0 adds {2, column, false} to v[0].
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        for (int c = PrenosTabulky[t].PrvyStlpec; c < PrenosTabulky[t].PrvyStlpec + PrenosTabulky[t].PocetStlpcov;
             ++c) {
            const int ciel = PrenosStlpce[c].Odkaz;
            if (PrenosStlpce[c].Typ == ptId && ciel >= 0 && ciel < PocetPrenosTabuliek)
                v[std::size_t(ciel)].push_back({t, QLatin1String(PrenosStlpce[c].Stlpec), false});
        }
    return v;
}

// The cells of a column that hold iJedin: 64 rows at a time, their equal cells as a mask kept where
// the presence bits are set.
template <class T> int pocetRovnych(const T* iBunky, const std::uint64_t* iPritomne, int iRiadkov, qint64 iJedin)
{
    int pocet = 0;
    // Whole words go through the bit mask; with 130 rows, 2 words cover rows 0–127 and rows 128
    // and 129 are checked one by one.
    const int slov = iRiadkov / 64;
    for (int w = 0; w < slov; ++w) {
        const T* b = iBunky + std::size_t(w) * 64;
        std::uint64_t rovne = 0;
        for (int i = 0; i < 64; ++i) rovne |= std::uint64_t(qint64(b[i]) == iJedin) << i;
        // The mask drops absent cells whose stored value happens to equal iJedin.
        pocet += std::popcount(rovne & iPritomne[w]);
    }
    for (int r = slov * 64; r < iRiadkov; ++r)
        pocet += (iPritomne[r >> 6] >> (r & 63) & 1u) && qint64(iBunky[r]) == iJedin;
    return pocet;
}

int pocetRovnych(const TField::TRawInts& iStlpec, qint64 iJedin)
{
    // A column with neither Int64 nor Int32 cells counts 0.
    if (iStlpec.Int64) return pocetRovnych(iStlpec.Int64, iStlpec.Present, iStlpec.Rows, iJedin);
    if (iStlpec.Int32) return pocetRovnych(iStlpec.Int32, iStlpec.Present, iStlpec.Rows, iJedin);
    return 0;
}

// Every present cell of the column, in row order.
template <class F> void prePritomne(const TField::TRawInts& iStlpec, F&& iRob)
{
    for (int w = 0; w * 64 < iStlpec.Rows; ++w) {
        // bity &= bity - 1 clears the lowest set bit, so each present row is visited once, in
        // ascending order.
        for (std::uint64_t bity = iStlpec.Present[w]; bity; bity &= bity - 1) {
            const int r = w * 64 + std::countr_zero(bity);
            // Presence bits past the last row of the final word are ignored.
            if (r >= iStlpec.Rows) break;
            iRob(iStlpec.Int64 ? iStlpec.Int64[r] : qint64(iStlpec.Int32[r]));
        }
    }
}

} // namespace

// Per table: every id that any of its relations holds, numbered, with the counts of all relations of
// that id in one row of a flat block.
struct TPoctyVazieb::TIndex {
    explicit TIndex(std::size_t iKlucov) : Cisla(iKlucov) {}
    TMapaJedin Cisla;
    // With 3 relations, the counts of id number 2 sit at indices 6 to 8.
    std::vector<int> Pocty; // id number * relations + relation
};

TPoctyVazieb::TPoctyVazieb(const TViewerData& iData) : FData(iData), FIndexy(PocetPrenosTabuliek)
{}

TPoctyVazieb::~TPoctyVazieb() = default;

const std::vector<TVazbaZaznamu>& TPoctyVazieb::Vazby(int iTab)
{
    static const std::vector<std::vector<TVazbaZaznamu>> vazby = vsetkyVazby();
    return vazby[std::size_t(iTab)];
}

void TPoctyVazieb::ZahodIndexy()
{
    for (auto& i : FIndexy) i.reset();
}

bool TPoctyVazieb::MaIndex(int iTab) const
{
    return FIndexy[std::size_t(iTab)] != nullptr;
}

std::vector<int> TPoctyVazieb::Pocty(int iTab, qint64 iJedin) const
{
    const std::vector<TVazbaZaznamu>& vazby = Vazby(iTab);
    std::vector<int> pocty(vazby.size(), 0);
    if (const TIndex* index = FIndexy[std::size_t(iTab)].get()) {
        // A negative number means no relation holds the id, and every count stays 0.
        const int cislo = index->Cisla.Najdi(iJedin);
        if (cislo >= 0)
            for (std::size_t v = 0; v < vazby.size(); ++v)
                pocty[v] = index->Pocty[std::size_t(cislo) * vazby.size() + v];
        return pocty;
    }
    for (std::size_t v = 0; v < vazby.size(); ++v)
        if (const TField* pole = FData.Tabulka(vazby[v].Tab).FindField(vazby[v].Stlpec))
            pocty[v] = pocetRovnych(pole->RawInts(), iJedin);
    return pocty;
}

void TPoctyVazieb::PripravIndex(int iTab)
{
    if (MaIndex(iTab)) return;
    const std::vector<TVazbaZaznamu>& vazby = Vazby(iTab);
    // The table's record count, at least 16, is passed as the map's size.
    auto index = std::make_unique<TIndex>(std::size_t(std::max(FData.Pocet(iTab), 16)));
    for (std::size_t v = 0; v < vazby.size(); ++v) {
        const TField* pole = FData.Tabulka(vazby[v].Tab).FindField(vazby[v].Stlpec);
        if (!pole) continue;
        prePritomne(pole->RawInts(), [&](qint64 jedin) {
            // The next unused number is offered; when the id is new, Pocty grows by a row of zeros
            // so that number indexes into it.
            const auto [cislo, nove] = index->Cisla.Vloz(jedin, int(index->Cisla.Pocet()));
            if (nove) index->Pocty.resize(index->Pocty.size() + vazby.size(), 0);
            ++index->Pocty[std::size_t(cislo) * vazby.size() + v];
        });
    }
    // The index is stored only when complete, so MaIndex never sees a partial one.
    FIndexy[std::size_t(iTab)] = std::move(index);
}
