/*
 * Answers where a child element of a record goes. For the newest schema version,
 * SmerElementuNajnovsej first scans a short window of the table's columns after the last hit. It
 * then asks one TSmerovac, a fixed open-addressing hash table built on the first call from every
 * table's column elements and child-table elements, whose answers are copied from the model's own
 * lookups. Other versions go to those lookups directly on every call. The key pairs the table
 * index with the name, so one name can route differently in different tables.
 */
#include "store/smerovanie.h"
#include "transfer/prenos_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

namespace {

// A cheap hash: the length, the first and the last eight bytes and the table. Element names of one
// table differ in those almost always; the full compare settles the rest.
std::uint64_t hashElementu(int iTab, std::string_view e)
{
    std::uint64_t a = 0, b = 0;
    const size_t n = e.size();
    // A name shorter than eight bytes fills only part of a. For 8 < n < 16, b takes the n - 8
    // bytes after the first eight (n = 12: four bytes from offset 8), and from 16 bytes on it
    // takes the last eight.
    std::memcpy(&a, e.data(), n < 8 ? n : 8);
    if (n > 8) std::memcpy(&b, e.data() + n - (n < 16 ? n - 8 : 8), n < 16 ? n - 8 : 8);
    std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ (std::uint64_t(n) << 48)
                      ^ std::uint64_t(iTab) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29);
}

class TSmerovac {
public:
    TSmerovac()
    {
        // The size must stay a power of two, because probes wrap with the mask size - 1.
        FSloty.resize(8192);
        const QString verzia = QLatin1String(NajnovsiaVerzia);
        for (int t = 0; t < PocetPrenosTabuliek; ++t) {
            const TPrenosTabulka& tab = PrenosTabulky[t];
            for (int c = tab.PrvyStlpec; c < tab.PrvyStlpec + tab.PocetStlpcov; ++c)
                pridaj(verzia, t, PrenosStlpce[c].Element);
            // A later table whose parent is t is added under t with its own element name, so it
            // routes as a child table of t.
            for (int u = t + 1; u < PocetPrenosTabuliek; ++u)
                if (PrenosTabulky[u].Nadradena == t) pridaj(verzia, t, PrenosTabulky[u].Element);
        }
    }

    const TSmer* najdi(int iTab, std::string_view e) const
    {
        const std::uint64_t h = hashElementu(iTab, e);
        for (size_t i = h & (FSloty.size() - 1);; i = (i + 1) & (FSloty.size() - 1)) {
            const TSlot& s = FSloty[i];
            // Slots are never removed, so an empty slot ends the probe chain: the name is unknown
            // for that table.
            if (!s.Meno) return nullptr;
            if (s.Hash == h && s.Tab == iTab && s.Meno->size() == e.size()
                && std::memcmp(s.Meno->data(), e.data(), e.size()) == 0)
                return &s.Smer;
        }
    }

private:
    struct TSlot {
        const std::string_view* Meno = nullptr;
        std::uint64_t Hash = 0;
        int Tab = -1;
        TSmer Smer;
    };

    // The answer for a name is the model's own, so the first-match rules hold as they are.
    void pridaj(const QString& iVerzia, int iTab, const char* iElement)
    {
        const std::string_view e(iElement);
        // A name already added for the table keeps its first answer, so columns, added before
        // child tables, win a clash.
        if (najdi(iTab, e)) return;
        // A deque keeps earlier entries in place on push_back, so the pointers held in the slots
        // stay valid.
        FMena.push_back(e);
        const std::uint64_t h = hashElementu(iTab, e);
        size_t i = h & (FSloty.size() - 1);
        while (FSloty[i].Meno) i = (i + 1) & (FSloty.size() - 1);
        const int c = IndexStlpcaElementu(iVerzia, iTab, e);
        // A column hit leaves the child table at -1; only a name that is no column is looked up as
        // a child table.
        FSloty[i] = {&FMena.back(), h, iTab, {c, c >= 0 ? -1 : IndexPodtabulky(iVerzia, iTab, e)}};
    }

    std::vector<TSlot> FSloty;
    std::deque<std::string_view> FMena;
};

const std::vector<std::string_view>& elementyStlpcov()
{
    // Built once, so the window scan compares stored lengths instead of measuring each C string
    // for every element.
    static const std::vector<std::string_view> elementy = [] {
        std::vector<std::string_view> e;
        for (const TPrenosStlpec& s : PrenosStlpce) e.emplace_back(s.Element);
        return e;
    }();
    return elementy;
}

} // namespace

TSmer SmerElementuNajnovsej(int iTab, std::string_view iElement, int& ioNavrh)
{
    static const TSmerovac smerovac;
    if (iTab < 0 || iTab >= PocetPrenosTabuliek) return {};
    const TPrenosTabulka& t = PrenosTabulky[iTab];
    // Columns without a value are simply missing, so look a few columns ahead as well.
    const auto& elementy = elementyStlpcov();
    // Example: a table with PrvyStlpec 40 and 30 columns and ioNavrh -1 scans columns 40 to 47.
    // With ioNavrh 65 it scans 65 to 69, never past the table's last column.
    const int koniec = std::min(t.PrvyStlpec + t.PocetStlpcov, std::max(ioNavrh, t.PrvyStlpec) + 8);
    for (int c = std::max(ioNavrh, t.PrvyStlpec); c < koniec; ++c)
        if (const std::string_view e = elementy[size_t(c)]; e.size() == iElement.size() && e[0] == iElement[0]
                                                            && std::memcmp(e.data(), iElement.data(), e.size()) == 0) {
            // The next element is expected in the following column.
            ioNavrh = c + 1;
            return {c, -1};
        }
    const TSmer* s = smerovac.najdi(iTab, iElement);
    if (!s) return {};
    // A child-table answer leaves ioNavrh as it was.
    if (s->Stlpec >= 0) ioNavrh = s->Stlpec + 1;
    return *s;
}

TSmer SmerElementu(const QString& iVerzia, int iTab, std::string_view iElement)
{
    if (iVerzia == QLatin1String(NajnovsiaVerzia)) {
        // Without a caller's hint, the window starts at the table's first column.
        int navrh = -1;
        return SmerElementuNajnovsej(iTab, iElement, navrh);
    }
    // Older versions get the model's lookups on every call, in the same column-first order as the
    // hash table.
    const int c = IndexStlpcaElementu(iVerzia, iTab, iElement);
    return {c, c >= 0 ? -1 : IndexPodtabulky(iVerzia, iTab, iElement)};
}
