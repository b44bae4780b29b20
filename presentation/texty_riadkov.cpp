#include "presentation/texty_riadkov.h"

#include "presentation/hladanie_textu.h"
#include "presentation/normalizacia_textu.h"

#include <algorithm>
#include <cstring>

namespace {

// Written cells are copied sixteen bytes at a time where they are not longer: the texts they are
// copied from keep this much room after their end.
constexpr std::size_t Presah = 16;

} // namespace

// A batch of rows: first, column after column, its cells are located (and those that are not plain
// texts written), then row after row the texts are written out. Read row by row, a table of a few
// dozen columns is a few hundred streams of memory at once (present marks, offsets, lengths), more
// than the processor can fetch ahead.
struct TViewerFilter::TTextyRiadkov::TDavka {
    static constexpr int Riadkov = 256;
    // A cell among the row texts: a stored text still to be normalised, or a text written already, or
    // none (Null, or a remembered value).
    struct TBunka {
        static constexpr std::uint32_t Null = ~std::uint32_t(0);
        const char* text;
        std::uint32_t dlzka; // Null for no value
        bool normalizovat;
    };
    struct TStlpec {
        TBlokTextu texty; // the cells written for the batch
        std::vector<TBunka> bunky = std::vector<TBunka>(Riadkov);
    };
    explicit TDavka(std::size_t iStlpcov) : Stlpce(iStlpcov) {}

    std::vector<TStlpec> Stlpce;
    std::vector<std::size_t> Miesta = std::vector<std::size_t>(Riadkov); // of the column being read
};

std::vector<TViewerFilter::TTextyRiadkov::TNastaveniePola> TViewerFilter::TTextyRiadkov::nastavenia(
    const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TNastaveniePola> n;
    for (int i : iPolia) {
        if (i < 0 || i >= iTabulka.FieldCount()) continue;
        const TField& f = iTabulka.Field(i);
        n.push_back({&f, f.DataType(), f.Tag, f.DisplayFormat, f.DisplayValues, bool(f.OnGetText)});
    }
    return n;
}

TViewerFilter::TTextyRiadkov::TTextyRiadkov(const TMemTable& iTabulka, const std::vector<int>& iPolia)
    : FTabulka(&iTabulka), FVerzia(iTabulka.RowSetVersion()), FPolia(iPolia), FNastavenia(nastavenia(iTabulka, iPolia))
{
    for (const TBunkyStlpca& b : StlpceFiltra(iTabulka, iPolia))
        // A field that never got a value shows nothing in any row.
        if (b.Pole().MemoryUsage() > 0) {
            FStlpce.push_back({b, {}, TMapaJedin(8), {}, {}, {}});
            FStlpce.back().nedavne.fill({0, -1});
        }
}

bool TViewerFilter::TTextyRiadkov::plati(const TMemTable& iTabulka, const std::vector<int>& iPolia) const
{
    return FTabulka == &iTabulka && FVerzia == iTabulka.RowSetVersion() && FPolia == iPolia
           && FNastavenia == nastavenia(iTabulka, iPolia);
}

std::vector<std::uint8_t> TViewerFilter::TTextyRiadkov::zhody(std::string_view iHladany)
{
    std::vector<std::uint8_t> z(std::size_t(FTabulka->PhysicalCount()), 0);
    if (FPostavene) {
        oznacZhody(iHladany, 0, z.size(), z);
    } else {
        postav(iHladany, z);
        FPostavene = true;
    }
    oznacHodnoty(iHladany, z);
    return z;
}

void TViewerFilter::TTextyRiadkov::postav(std::string_view iHladany, std::vector<std::uint8_t>& ioZhody)
{
    const int riadkov = int(ioZhody.size());
    FKonce.resize(std::size_t(riadkov));
    for (TStlpec& c : FStlpce)
        if (c.bunky.PodlaHodnoty()) c.hodnotyRiadkov.assign(std::size_t(riadkov), BezHodnoty);
    TDavka davka(FStlpce.size());
    for (int od = 0; od < riadkov; od += TDavka::Riadkov) {
        const int po = std::min(riadkov, od + TDavka::Riadkov);
        std::size_t bajtov = 0;
        for (std::size_t c = 0; c < FStlpce.size(); ++c) bajtov += citajStlpec(FStlpce[c], od, po, davka, c);
        zapisRiadky(od, po, davka, bajtov);
        oznacZhody(iHladany, std::size_t(od), std::size_t(po), ioZhody);
        // The first batch tells about how large all the texts will be.
        if (od == 0 && po < riadkov) FText.Vyhrad(FText.size() / std::size_t(po) * std::size_t(riadkov) * 9 / 8);
    }
}

// The cells of one column over rows [iOd, iPo); returns at most how many bytes the rows will take.
std::size_t TViewerFilter::TTextyRiadkov::citajStlpec(TStlpec& c, int iOd, int iPo, TDavka& ioDavka,
                                                      std::size_t iStlpec)
{
    using TBunka = TDavka::TBunka;
    TDavka::TStlpec& d = ioDavka.Stlpce[iStlpec];
    d.texty.clear();
    std::size_t bajtov = 0;
    if (c.bunky.JeText()) {
        for (int r = iOd; r < iPo; ++r) {
            const std::string_view text = c.bunky.Pole().AsUtf8At(r);
            d.bunky[std::size_t(r - iOd)] = {text.data(), text.empty() ? TBunka::Null : std::uint32_t(text.size()),
                                             true};
            if (!text.empty()) bajtov += MiestoNormalizovaneho(text.size()) + 1;
        }
        return bajtov;
    }
    for (int r = iOd; r < iPo; ++r) {
        TBunka& b = d.bunky[std::size_t(r - iOd)];
        b.dlzka = TBunka::Null;
        if (c.bunky.Pole().IsNullAt(r)) continue;
        // A remembered value is looked for among the values, not written with the row.
        if (const int z = c.bunky.PodlaHodnoty() ? zapamatanaHodnota(c, r) : -1; z >= 0) {
            c.hodnotyRiadkov[std::size_t(r)] = std::uint16_t(z);
            continue;
        }
        // Offsets while the batch's texts may still move.
        ioDavka.Miesta[std::size_t(r - iOd)] = d.texty.size();
        c.bunky.Pripis(r, d.texty);
        b = {nullptr, std::uint32_t(d.texty.size() - ioDavka.Miesta[std::size_t(r - iOd)]), false};
        bajtov += b.dlzka + 1;
    }
    d.texty.Miesto(Presah);
    for (int i = 0; i < iPo - iOd; ++i) {
        TBunka& b = d.bunky[std::size_t(i)];
        if (b.dlzka != TBunka::Null) b.text = d.texty.data() + ioDavka.Miesta[std::size_t(i)];
    }
    return bajtov;
}

// The entry of the value at iRiadok among the remembered ones, written there when new; -1 when the
// column remembers no more values.
int TViewerFilter::TTextyRiadkov::zapamatanaHodnota(TStlpec& c, int iRiadok)
{
    const std::int64_t kluc = c.bunky.Kluc(iRiadok);
    auto& nedavna = c.nedavne[std::size_t(kluc) % c.nedavne.size()];
    if (nedavna.second >= 0 && nedavna.first == kluc) return nedavna.second;
    int z = c.zapamatane.Najdi(kluc);
    if (z < 0) {
        if (c.texty.size() >= MaxZapamatanych) return -1;
        const std::size_t od = c.hodnoty.size();
        c.bunky.Pripis(iRiadok, c.hodnoty);
        c.texty.emplace_back(std::uint32_t(od), std::uint32_t(c.hodnoty.size() - od));
        z = c.zapamatane.Vloz(kluc, int(c.texty.size() - 1)).first;
    }
    nedavna = {kluc, z};
    return z;
}

// The rows [iOd, iPo) from the batch's cells; iBajtov: at most how many bytes they take.
void TViewerFilter::TTextyRiadkov::zapisRiadky(int iOd, int iPo, const TDavka& iDavka, std::size_t iBajtov)
{
    char* o = FText.Miesto(iBajtov + Presah);
    for (int r = iOd; r < iPo; ++r) {
        for (const TDavka::TStlpec& s : iDavka.Stlpce) {
            const TDavka::TBunka& b = s.bunky[std::size_t(r - iOd)];
            if (b.dlzka == TDavka::TBunka::Null) continue;
            if (b.normalizovat) {
                o = NormalizujUtf8({b.text, b.dlzka}, o);
            } else {
                if (b.dlzka <= Presah) std::memcpy(o, b.text, Presah);
                else std::memcpy(o, b.text, b.dlzka);
                o += b.dlzka;
            }
            *o++ = '\0';
        }
        FText.Koniec(o);
        FKonce[std::size_t(r)] = FText.size();
    }
}

// Marks the rows of [iOd, iPo) whose texts hold iHladany; a row is done at its first match.
void TViewerFilter::TTextyRiadkov::oznacZhody(std::string_view iHladany, std::size_t iOd, std::size_t iPo,
                                              std::vector<std::uint8_t>& ioZhody) const
{
    if (iOd >= iPo) return;
    const char* od = FText.data() + (iOd == 0 ? 0 : FKonce[iOd - 1]);
    const char* const koniec = FText.data() + FKonce[iPo - 1];
    std::size_t r = iOd;
    while (r < iPo) {
        const char* const najdene = NajdiText(od, koniec, iHladany);
        if (najdene == koniec) break;
        const auto p = std::size_t(najdene - FText.data());
        while (FKonce[r] <= p) ++r;
        ioZhody[r] = 1;
        od = FText.data() + FKonce[r];
        ++r;
    }
}

// Marks the rows that hold a value whose text holds iHladany: each value is looked at once.
void TViewerFilter::TTextyRiadkov::oznacHodnoty(std::string_view iHladany, std::vector<std::uint8_t>& ioZhody) const
{
    std::vector<std::uint8_t> zhodaHodnoty;
    for (const TStlpec& c : FStlpce) {
        if (c.hodnotyRiadkov.empty()) continue;
        zhodaHodnoty.assign(c.texty.size(), 0);
        bool niektora = false;
        for (std::size_t i = 0; i < c.texty.size(); ++i) {
            zhodaHodnoty[i] = ObsahujeText({c.hodnoty.data() + c.texty[i].first, c.texty[i].second}, iHladany);
            niektora = niektora || zhodaHodnoty[i];
        }
        if (!niektora) continue;
        for (std::size_t r = 0; r < ioZhody.size(); ++r) {
            const std::uint16_t h = c.hodnotyRiadkov[r];
            if (h != BezHodnoty && zhodaHodnoty[h]) ioZhody[r] = 1;
        }
    }
}
