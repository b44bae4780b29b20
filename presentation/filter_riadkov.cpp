// The row filter. Typing narrows the same table again and again, so the filter keeps the normalised
// display texts of the visible cells of every row in one block and answers a new text with one search
// through it; the block is made again only when the table's rows, fields or display settings change.
// Rows the table gets afterwards, before the filter is applied again, are decided cell by cell.
#include "presentation/filter_riadkov.h"

#include "presentation/bunky_filtra.h"
#include "presentation/hladanie_textu.h"
#include "presentation/mapa_jedin.h"

#include <algorithm>
#include <cstring>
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

std::vector<TBunkyStlpca> stlpce(const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TBunkyStlpca> s;
    for (int i : iPolia)
        if (i >= 0 && i < iTabulka.FieldCount()) s.emplace_back(iTabulka.Field(i));
    return s;
}

bool obsahujeText(std::string_view iText, std::string_view iHladany)
{
    return NajdiText(iText.data(), iText.data() + iText.size(), iHladany) != iText.data() + iText.size();
}

} // namespace

// The normalised texts of the visible cells of all rows: each non-null cell followed by a zero byte,
// so that no match runs from one cell into the next.
//
// They are built a batch of rows at a time: first column after column the batch's cells are located
// (and those that are not plain texts written), then row after row the texts are written out. Read
// row by row, a table of a few dozen columns is a few hundred streams of memory at once (present
// marks, offsets, lengths), more than the processor can fetch ahead.
class TViewerFilter::TTextyRiadkov {
public:
    // Builds the texts and decides iHladany on the way, each batch while its texts are still at hand.
    TTextyRiadkov(const TMemTable& iTabulka, const std::vector<int>& iPolia, const std::string& iHladany)
        : FTabulka(&iTabulka), FVerzia(iTabulka.RowSetVersion()), FPolia(iPolia), FNastavenia(nastavenia(iTabulka, iPolia))
    {
        for (const TBunkyStlpca& b : stlpce(iTabulka, iPolia))
            // A field that never got a value shows nothing in any row.
            if (b.Pole().MemoryUsage() > 0) FStlpce.push_back({b, TMapaJedin(8), {}, {}});
        const int riadkov = iTabulka.PhysicalCount();
        FKonce.resize(std::size_t(riadkov));
        FPrveZhody.assign(std::size_t(riadkov), 0);
        TDavka davka(FStlpce.size());
        for (int od = 0; od < riadkov; od += RiadkovDavky) {
            const int po = std::min(riadkov, od + RiadkovDavky);
            std::size_t bajtov = 0;
            for (std::size_t c = 0; c < FStlpce.size(); ++c) bajtov += citajStlpec(FStlpce[c], od, po, davka.Stlpce[c]);
            zapisRiadky(od, po, davka, bajtov);
            oznacZhody(iHladany, std::size_t(od), std::size_t(po), FPrveZhody);
            // The first batch tells how large all the texts will be.
            if (od == 0 && po < riadkov) FText.Vyhrad(FText.size() / std::size_t(po) * std::size_t(riadkov) * 9 / 8);
        }
    }

    bool plati(const TMemTable& iTabulka, const std::vector<int>& iPolia) const
    {
        return FTabulka == &iTabulka && FVerzia == iTabulka.RowSetVersion() && FPolia == iPolia &&
               FNastavenia == nastavenia(iTabulka, iPolia);
    }

    // The decisions for the text the texts were built with.
    std::vector<std::uint8_t> vezmiPrveZhody() { return std::move(FPrveZhody); }

    // One search through all rows; a row is done at its first match.
    std::vector<std::uint8_t> zhody(const std::string& iHladany) const
    {
        std::vector<std::uint8_t> z(FKonce.size(), 0);
        oznacZhody(iHladany, 0, FKonce.size(), z);
        return z;
    }

private:
    static constexpr int RiadkovDavky = 256;
    // Written texts are copied sixteen bytes at a time where they are not longer: the texts they are
    // copied from keep this much room after their end.
    static constexpr std::size_t Presah = 16;

    struct TStlpec {
        TBunkyStlpca bunky;
        TMapaJedin zapamatane;                                      // value -> its entry in texty
        std::vector<std::pair<std::uint32_t, std::uint32_t>> texty; // start and length in hodnoty
        TBlokTextu hodnoty;                                         // the texts of the values remembered
    };
    // A cell of a batch: a stored text still to be normalised, or a text written already, or Null.
    struct TBunka {
        static constexpr std::uint32_t Null = ~std::uint32_t(0);
        const char* text;
        std::uint32_t dlzka;  // Null for no value
        bool normalizovat;
    };
    struct TStlpecDavky {
        TBlokTextu texty;     // the cells written for the batch
        std::vector<TBunka> bunky = std::vector<TBunka>(RiadkovDavky);
    };
    struct TDavka {
        explicit TDavka(std::size_t iStlpcov) : Stlpce(iStlpcov) {}
        std::vector<TStlpecDavky> Stlpce;
    };

    // The cells of one column over rows [iOd, iPo); returns at most how many bytes the rows will take.
    std::size_t citajStlpec(TStlpec& c, int iOd, int iPo, TStlpecDavky& d)
    {
        d.texty.clear();
        std::size_t bajtov = 0;
        // Where a written cell lies: its column's texts or remembered values, which may still move
        // while the column is read, so offsets until then.
        constexpr std::size_t ZHodnot = std::size_t(1) << 63;
        std::vector<std::size_t>& miesta = FMiesta;
        miesta.assign(std::size_t(iPo - iOd), 0);
        for (int r = iOd; r < iPo; ++r) {
            TBunka& b = d.bunky[std::size_t(r - iOd)];
            if (c.bunky.JeText()) {
                const std::string_view text = c.bunky.Pole().AsUtf8At(r);
                b = {text.data(), text.empty() ? TBunka::Null : std::uint32_t(text.size()), true};
                if (!text.empty()) bajtov += MiestoNormalizovaneho(text.size()) + 1;
                continue;
            }
            if (c.bunky.Pole().IsNullAt(r)) {
                b.dlzka = TBunka::Null;
                continue;
            }
            if (const int z = c.bunky.PodlaHodnoty() ? zapamatanaHodnota(c, r) : -1; z >= 0) {
                miesta[std::size_t(r - iOd)] = c.texty[std::size_t(z)].first | ZHodnot;
                b = {nullptr, c.texty[std::size_t(z)].second, false};
            } else {
                const std::size_t od = d.texty.size();
                c.bunky.Pripis(r, d.texty);
                miesta[std::size_t(r - iOd)] = od;
                b = {nullptr, std::uint32_t(d.texty.size() - od), false};
            }
            bajtov += b.dlzka + 1;
        }
        if (c.bunky.JeText()) return bajtov;
        d.texty.Miesto(Presah);
        c.hodnoty.Miesto(Presah);
        for (std::size_t i = 0; i < miesta.size(); ++i) {
            TBunka& b = d.bunky[i];
            if (b.dlzka == TBunka::Null) continue;
            b.text = miesta[i] & ZHodnot ? c.hodnoty.data() + (miesta[i] & ~ZHodnot) : d.texty.data() + miesta[i];
        }
        return bajtov;
    }

    // The entry of the value at iRiadok among the remembered ones, written there when new; -1 when
    // the column remembers no more values.
    int zapamatanaHodnota(TStlpec& c, int iRiadok)
    {
        const std::int64_t kluc = c.bunky.Kluc(iRiadok);
        if (const int z = c.zapamatane.Najdi(kluc); z >= 0) return z;
        if (c.texty.size() >= MaxZapamatanych) return -1;
        const std::size_t od = c.hodnoty.size();
        c.bunky.Pripis(iRiadok, c.hodnoty);
        c.texty.emplace_back(std::uint32_t(od), std::uint32_t(c.hodnoty.size() - od));
        return c.zapamatane.Vloz(kluc, int(c.texty.size() - 1)).first;
    }

    // The rows [iOd, iPo) from the batch's cells; iBajtov: at most how many bytes they take.
    void zapisRiadky(int iOd, int iPo, const TDavka& iDavka, std::size_t iBajtov)
    {
        char* o = FText.Miesto(iBajtov + Presah);
        for (int r = iOd; r < iPo; ++r) {
            for (const TStlpecDavky& s : iDavka.Stlpce) {
                const TBunka& b = s.bunky[std::size_t(r - iOd)];
                if (b.dlzka == TBunka::Null) continue;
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

    // Marks in z the rows of [iOd, iPo) whose texts hold iHladany.
    void oznacZhody(std::string_view iHladany, std::size_t iOd, std::size_t iPo, std::vector<std::uint8_t>& z) const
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
            z[r] = 1;
            od = FText.data() + FKonce[r];
            ++r;
        }
    }

    const TMemTable* FTabulka;
    std::uint64_t FVerzia;
    std::vector<int> FPolia;
    std::vector<TNastaveniePola> FNastavenia;
    std::vector<TStlpec> FStlpce;
    std::vector<std::size_t> FMiesta;  // a column's written cells while it is read
    TBlokTextu FText;
    std::vector<std::size_t> FKonce;  // end of each row's texts in FText
    std::vector<std::uint8_t> FPrveZhody;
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
        return obsahujeText(FBunka.text(), FHladany);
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
    TBlokTextu FBunka;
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
            FTexty = std::make_unique<TTextyRiadkov>(*iTabulka, iPolia, hladany);
            zhody = FTexty->vezmiPrveZhody();
        } else {
            zhody = FTexty->zhody(hladany);
        }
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
