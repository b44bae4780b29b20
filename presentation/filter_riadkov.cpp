// The row filter. Typing narrows the same table again and again, so the filter keeps the normalised
// display texts of the visible cells of the rows and answers a new text with a search through them;
// they are made again only when the table's rows, fields or display settings change. Rows the table
// gets afterwards, before the filter is applied again, are decided cell by cell.
#include "presentation/filter_riadkov.h"

#include "presentation/bunky_filtra.h"
#include "presentation/hladanie_textu.h"
#include "presentation/texty_riadkov.h"

#include <string>
#include <unordered_map>

QString TextPoctuFiltra(int iZobrazene, int iSpolu)
{
    return QStringLiteral("zobrazené %1 z %2").arg(iZobrazene).arg(iSpolu);
}

// The decision over one table for one normalised text.
class TViewerFilter::TRozhodnutie {
public:
    TRozhodnutie(std::string iHladany, const TMemTable& iTabulka, std::vector<int> iPolia,
                 std::vector<std::uint8_t> iZhody)
        : FHladany(std::move(iHladany)), FTabulka(iTabulka), FPolia(std::move(iPolia)), FZhody(std::move(iZhody)),
          FVerzia(iTabulka.RowSetVersion())
    {}

    // Rows are asked from the first on each time the table rebuilds its order: a new pass takes the
    // columns again (the table may have been redefined since) and forgets the decided values.
    bool prijme(int iRiadok, bool iNovyPriechod)
    {
        if (FVerzia == FTabulka.RowSetVersion() && std::size_t(iRiadok) < FZhody.size())
            return FZhody[std::size_t(iRiadok)];
        if (iNovyPriechod || !FPripravene) pripravStlpce();
        for (TStlpec& s : FStlpce)
            if (s.mozeObsahovat && !s.bunky.Pole().IsNullAt(iRiadok) && obsahuje(s, iRiadok)) return true;
        return false;
    }

private:
    struct TStlpec {
        TBunkyStlpca bunky;
        bool mozeObsahovat;
        std::unordered_map<std::int64_t, bool> rozhodnute; // value -> matches, for columns shown by value
    };

    void pripravStlpce()
    {
        FStlpce.clear();
        for (const TBunkyStlpca& b : StlpceFiltra(FTabulka, FPolia))
            FStlpce.push_back({b, b.MozeObsahovat(FHladany), {}});
        FPripravene = true;
    }

    bool obsahujeBunka(const TBunkyStlpca& iBunky, int iRiadok)
    {
        FBunka.clear();
        iBunky.Pripis(iRiadok, FBunka);
        return ObsahujeText(FBunka.text(), FHladany);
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
    const std::vector<std::uint8_t> FZhody; // decided with the row texts; valid while the version holds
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
