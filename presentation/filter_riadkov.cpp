// The row filter. Typing narrows the same table again and again, so the filter keeps the normalised
// display texts of the visible cells of every row in one block and answers a new text with one search
// through it; the block is made again only when the table's rows, fields or display settings change.
// Rows the table gets afterwards, before the filter is applied again, are decided cell by cell.
#include "presentation/filter_riadkov.h"

#include "presentation/bunky_filtra.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

QString TextPoctuFiltra(int iZobrazene, int iSpolu)
{
    return QStringLiteral("zobrazené %1 z %2").arg(iZobrazene).arg(iSpolu);
}

namespace {

// What decides a field's display text apart from its values.
struct TNastaveniePola {
    const TField* pole;
    TFieldType typ;
    int tag;
    QString format;
    QString hodnoty;
    bool handler;
    bool operator==(const TNastaveniePola&) const = default;
};

std::vector<TNastaveniePola> nastavenia(const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TNastaveniePola> n;
    for (int i : iPolia) {
        if (i < 0 || i >= iTabulka.FieldCount()) continue;
        const TField& f = iTabulka.Field(i);
        n.push_back({&f, f.DataType(), f.Tag, f.DisplayFormat, f.DisplayValues, bool(f.OnGetText)});
    }
    return n;
}

// Values remembered per column: enough for code lists, Booleans and the subjects a table refers to;
// a column of distinct values (a link to the parent) stops remembering rather than grow a map.
constexpr std::size_t MaxZapamatanych = 4096;

// Rows read before the texts' size is estimated and reserved at once.
constexpr int VzorkaRiadkov = 512;

std::vector<TBunkyStlpca> stlpce(const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TBunkyStlpca> s;
    for (int i : iPolia)
        if (i >= 0 && i < iTabulka.FieldCount()) s.emplace_back(iTabulka.Field(i));
    return s;
}

} // namespace

// The normalised texts of the visible cells of all rows: each non-null cell followed by a zero byte,
// so that no match runs from one cell into the next.
class TViewerFilter::TTextyRiadkov {
public:
    TTextyRiadkov(const TMemTable& iTabulka, const std::vector<int>& iPolia)
        : FTabulka(&iTabulka), FVerzia(iTabulka.RowSetVersion()), FPolia(iPolia), FNastavenia(nastavenia(iTabulka, iPolia))
    {
        const std::vector<TBunkyStlpca> s = stlpce(iTabulka, iPolia);
        // A value shown once is copied, not built again: codes, references, Booleans, amounts.
        std::vector<TZapamatane> hotove(s.size());
        const int riadkov = iTabulka.PhysicalCount();
        FKonce.reserve(std::size_t(riadkov));
        for (int r = 0; r < riadkov; ++r) {
            if (r == VzorkaRiadkov) FText.reserve(FText.size() / VzorkaRiadkov * std::size_t(riadkov) * 9 / 8);
            for (std::size_t c = 0; c < s.size(); ++c) {
                if (s[c].Pole().IsNullAt(r)) continue;
                if (s[c].PodlaHodnoty()) pripisPodlaHodnoty(s[c], r, hotove[c]);
                else s[c].Pripis(r, FText);
                FText.push_back('\0');
            }
            FKonce.push_back(FText.size());
        }
    }

    bool plati(const TMemTable& iTabulka, const std::vector<int>& iPolia) const
    {
        return FTabulka == &iTabulka && FVerzia == iTabulka.RowSetVersion() && FPolia == iPolia &&
               FNastavenia == nastavenia(iTabulka, iPolia);
    }

    // One search through all rows; a row is done at its first match.
    std::vector<std::uint8_t> zhody(const std::string& iHladany) const
    {
        std::vector<std::uint8_t> z(FKonce.size(), 0);
        const std::boyer_moore_horspool_searcher hladac(iHladany.begin(), iHladany.end());
        auto od = FText.begin();
        std::size_t r = 0;
        while (r < FKonce.size()) {
            const auto najdene = hladac(od, FText.end()).first;
            if (najdene == FText.end()) break;
            const std::size_t p = std::size_t(najdene - FText.begin());
            while (FKonce[r] <= p) ++r;
            z[r] = 1;
            od = FText.begin() + std::ptrdiff_t(FKonce[r]);
            ++r;
        }
        return z;
    }

private:
    using TZapamatane = std::unordered_map<std::int64_t, std::pair<std::size_t, std::size_t>>;

    // A value's text is copied from where it was first written.
    void pripisPodlaHodnoty(const TBunkyStlpca& iBunky, int iRiadok, TZapamatane& ioZapamatane)
    {
        const std::int64_t kluc = iBunky.Kluc(iRiadok);
        if (const auto z = ioZapamatane.find(kluc); z != ioZapamatane.end()) {
            const auto [od, dlzka] = z->second;
            FText.reserve(FText.size() + dlzka + 1);  // the copy's source must not move
            FText.append(FText.data() + od, dlzka);
            return;
        }
        const std::size_t od = FText.size();
        iBunky.Pripis(iRiadok, FText);
        if (ioZapamatane.size() < MaxZapamatanych) ioZapamatane.emplace(kluc, std::pair(od, FText.size() - od));
    }

    const TMemTable* FTabulka;
    std::uint64_t FVerzia;
    std::vector<int> FPolia;
    std::vector<TNastaveniePola> FNastavenia;
    std::string FText;
    std::vector<std::size_t> FKonce;  // end of each row's texts in FText
};

// The decision over one table for one normalised text.
class TViewerFilter::TRozhodnutie {
public:
    TRozhodnutie(std::string iHladany, const TMemTable& iTabulka, std::vector<int> iPolia, std::vector<std::uint8_t> iZhody)
        : FHladany(std::move(iHladany)), FTabulka(iTabulka), FPolia(std::move(iPolia)), FZhody(std::move(iZhody)),
          FVerzia(iTabulka.RowSetVersion())
    {
    }

    // Rows are asked from the first on each time the table rebuilds its order: a new pass takes the
    // columns again (the table may have been redefined since) and forgets the decided values.
    bool prijme(int iRiadok, bool iNovyPriechod)
    {
        if (FVerzia == FTabulka.RowSetVersion() && std::size_t(iRiadok) < FZhody.size()) return FZhody[std::size_t(iRiadok)];
        if (iNovyPriechod || !FPripravene) pripravStlpce();
        for (TStlpec& s : FStlpce)
            if (s.mozeObsahovat && !s.bunky.Pole().IsNullAt(iRiadok) && obsahuje(s, iRiadok)) return true;
        return false;
    }

private:
    struct TStlpec {
        TBunkyStlpca bunky;
        bool mozeObsahovat;
        std::unordered_map<std::int64_t, bool> rozhodnute;  // value -> matches, for columns shown by value
    };

    void pripravStlpce()
    {
        FStlpce.clear();
        for (const TBunkyStlpca& b : stlpce(FTabulka, FPolia)) FStlpce.push_back({b, b.MozeObsahovat(FHladany), {}});
        FPripravene = true;
    }

    bool obsahujeBunka(const TBunkyStlpca& iBunky, int iRiadok)
    {
        FBunka.clear();
        iBunky.Pripis(iRiadok, FBunka);
        return FBunka.find(FHladany) != std::string::npos;
    }

    bool obsahuje(TStlpec& s, int iRiadok)
    {
        if (!s.bunky.PodlaHodnoty()) return obsahujeBunka(s.bunky, iRiadok);
        const std::int64_t kluc = s.bunky.Kluc(iRiadok);
        if (const auto z = s.rozhodnute.find(kluc); z != s.rozhodnute.end()) return z->second;
        const bool obsahuje = obsahujeBunka(s.bunky, iRiadok);
        if (s.rozhodnute.size() < MaxZapamatanych) s.rozhodnute.emplace(kluc, obsahuje);
        return obsahuje;
    }

    const std::string FHladany;
    const TMemTable& FTabulka;
    const std::vector<int> FPolia;
    const std::vector<std::uint8_t> FZhody;  // decided with the row texts; valid while the version holds
    const std::uint64_t FVerzia;
    bool FPripravene = false;
    std::vector<TStlpec> FStlpce;
    std::string FBunka;
};

TViewerFilter::TViewerFilter() = default;
TViewerFilter::~TViewerFilter() = default;

QString TViewerFilter::Nastav(const QString& iText, TMemTable* iTabulka, std::vector<int> iPolia)
{
    FText = NormalizujText(OrezText(iText));
    if (!iTabulka || !iTabulka->Active()) return {};
    TBezOvladania bezOvladania(*iTabulka);
    if (FText.isEmpty()) {
        FRozhodnutie.reset();
        if (iTabulka->Filtered()) iTabulka->SetFilter({});
        iTabulka->First();
        return {};
    }
    const QByteArray utf8 = FText.toUtf8();
    std::string hladany(utf8.constData(), std::size_t(utf8.size()));
    std::vector<std::uint8_t> zhody;
    // A zero byte would find the cell ends of the row texts.
    if (hladany.find('\0') == std::string::npos) {
        if (!FTexty || !FTexty->plati(*iTabulka, iPolia)) {
            FTexty.reset();
            FTexty = std::make_unique<TTextyRiadkov>(*iTabulka, iPolia);
        }
        zhody = FTexty->zhody(hladany);
    }
    // Filtering off leaves every row in the order, so the rows are the physical ones.
    const int spolu = iTabulka->PhysicalCount();
    FRozhodnutie = std::make_shared<TRozhodnutie>(std::move(hladany), *iTabulka, std::move(iPolia), std::move(zhody));
    iTabulka->SetFilter([r = FRozhodnutie](int iRiadok) { return r->prijme(iRiadok, iRiadok == 0); });
    const int zobrazene = iTabulka->RecordCount();
    iTabulka->First();
    return TextPoctuFiltra(zobrazene, spolu);
}

QString TViewerFilter::Obnov(TMemTable* iTabulka, std::vector<int> iPolia)
{
    // The table was refilled: its rows may have been rewritten in place.
    FTexty.reset();
    return Nastav(FText, iTabulka, std::move(iPolia));
}

bool TViewerFilter::Prijme(int iRiadok) const
{
    return !FRozhodnutie || FRozhodnutie->prijme(iRiadok, true);
}
