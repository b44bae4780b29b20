// Lookups on the compiled-in model. The loader asks for a column or a child table by element name for
// every element of a transfer, so names are found through hash indexes built once, on first use,
// instead of scanning the tables.
#include "transfer/prenos_model.h"
#include "transfer/chyby.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// (owner, name) -> index, for one kind of name. The first entry added for a pair wins, so adding in
// model order gives what a forward scan of the model finds.
class TIndexMien {
public:
    explicit TIndexMien(size_t iPocet)
    {
        size_t kapacita = 16;
        while (kapacita < 2 * iPocet) kapacita *= 2;
        FSloty.resize(kapacita);
        FMaska = kapacita - 1;
    }

    void Pridaj(int iVlastnik, std::string_view iMeno, int iHodnota)
    {
        TSlot& slot = FSloty[hladaj(iVlastnik, iMeno)];
        if (slot.Meno) return;
        slot = {iMeno.data(), static_cast<std::uint32_t>(iMeno.size()), hash(iVlastnik, iMeno), iVlastnik, iHodnota};
    }

    int Najdi(int iVlastnik, std::string_view iMeno) const
    {
        const TSlot& slot = FSloty[hladaj(iVlastnik, iMeno)];
        return slot.Meno ? slot.Hodnota : -1;
    }

private:
    struct TSlot {
        const char* Meno = nullptr; // null: free
        std::uint32_t Dlzka = 0;
        std::uint32_t Hash = 0;
        int Vlastnik = -1;
        int Hodnota = -1;
    };

    static std::uint32_t hash(int iVlastnik, std::string_view iMeno)
    {
        std::uint32_t h = 2166136261u ^ (static_cast<std::uint32_t>(iVlastnik) * 0x9E3779B9u);
        for (const char c : iMeno) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 15);
    }

    // The slot that holds the pair, or the free slot where it belongs.
    size_t hladaj(int iVlastnik, std::string_view iMeno) const
    {
        const std::uint32_t h = hash(iVlastnik, iMeno);
        for (size_t i = h & FMaska;; i = (i + 1) & FMaska) {
            const TSlot& s = FSloty[i];
            if (!s.Meno) return i;
            if (s.Hash == h && s.Vlastnik == iVlastnik && s.Dlzka == iMeno.size()
                && std::memcmp(s.Meno, iMeno.data(), iMeno.size()) == 0)
                return i;
        }
    }

    std::vector<TSlot> FSloty;
    size_t FMaska = 0;
};

template <class Meno> TIndexMien indexStlpcov(Meno meno)
{
    TIndexMien index(PocetPrenosStlpcov);
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& tab = PrenosTabulky[t];
        for (int s = tab.PrvyStlpec; s < tab.PrvyStlpec + tab.PocetStlpcov; ++s)
            index.Pridaj(t, meno(PrenosStlpce[s]), s);
    }
    return index;
}

const TIndexMien& stlpceMenom()
{
    static const TIndexMien index = indexStlpcov([](const TPrenosStlpec& s) { return s.Stlpec; });
    return index;
}

const TIndexMien& stlpceElementom()
{
    static const TIndexMien index = indexStlpcov([](const TPrenosStlpec& s) { return s.Element; });
    return index;
}

// Child tables under their parent; only tables after the parent count.
const TIndexMien& podtabulky()
{
    static const TIndexMien index = [] {
        TIndexMien i(PocetPrenosTabuliek);
        for (int t = 0; t < PocetPrenosTabuliek; ++t)
            if (PrenosTabulky[t].Nadradena >= 0 && PrenosTabulky[t].Nadradena < t)
                i.Pridaj(PrenosTabulky[t].Nadradena, PrenosTabulky[t].Element, t);
        return i;
    }();
    return index;
}

// Top-level tables under their group.
const TIndexMien& tabulkySkupin()
{
    static const TIndexMien index = [] {
        TIndexMien i(PocetPrenosTabuliek);
        for (int t = 0; t < PocetPrenosTabuliek; ++t)
            if (PrenosTabulky[t].Nadradena == -1) i.Pridaj(PrenosTabulky[t].Skupina, PrenosTabulky[t].Element, t);
        return i;
    }();
    return index;
}

void overTabulku(int iTab)
{
    if (iTab < 0 || iTab >= PocetPrenosTabuliek)
        throw ERangeError(QStringLiteral("Index tabuľky %1 je mimo modelu prenosu.").arg(iTab));
}

bool jeNajnovsia(const QString& iVerzia)
{
    constexpr std::string_view najnovsia = NajnovsiaVerzia;
    if (iVerzia.size() != qsizetype(najnovsia.size())) return false;
    for (size_t i = 0; i < najnovsia.size(); ++i)
        if (iVerzia.at(qsizetype(i)).unicode() != char16_t(najnovsia[i])) return false;
    return true;
}

// Looks the element up in the current model's terms. The newest version needs no translation, which
// keeps the per-element path free of string conversions.
template <class Hladaj>
int podlaVerzie(const QString& iVerzia, const char* iKontext, std::string_view iElement, Hladaj hladaj)
{
    if (jeNajnovsia(iVerzia)) return hladaj(iElement);
    const QByteArray novy = NazovElementu(iVerzia, QString::fromLatin1(iKontext),
                                          QString::fromUtf8(iElement.data(), qsizetype(iElement.size())))
                                .toUtf8();
    return hladaj(std::string_view(novy.constData(), size_t(novy.size())));
}

const char* const NazvyTypov[] = {"ptId",    "ptBool", "ptCele",     "ptDesatinne", "ptRealne",
                                  "ptDatum", "ptCas",  "ptDatumCas", "ptText",      "ptBinarny"};
const char* const NazvySkupin[] = {"psCiselniky", "psAdresar", "psSpolocneZaznamy", "psSpisy"};

// Fields of the acts overview that point into the model.
struct TOdkazUkonu {
    const char* Pole;
    const char* Tabulka;
};
const TOdkazUkonu OdkazyUkonov[] = {{"ADRESAR_JEDIN", "ADRESAR"}, {"SPIS_JEDIN", "SPISY"}, {"SPIS_VLASTNY", "SPISY"}};

int indexTabulky(std::string_view iTabulka)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (iTabulka == PrenosTabulky[t].Tabulka) return t;
    return -1;
}

} // namespace

int IndexStlpca(int iTab, std::string_view iStlpec)
{
    overTabulku(iTab);
    return stlpceMenom().Najdi(iTab, iStlpec);
}

QString StlpecNadradenej(int iTab)
{
    overTabulku(iTab);
    const TPrenosTabulka& t = PrenosTabulky[iTab];
    return t.Nadradena >= 0 ? QString::fromLatin1(t.StlpecNadradenej) : QString();
}

int IndexStlpcaElementu(const QString& iVerzia, int iTab, std::string_view iElement)
{
    overTabulku(iTab);
    return podlaVerzie(iVerzia, PrenosTabulky[iTab].Element, iElement,
                       [iTab](std::string_view e) { return stlpceElementom().Najdi(iTab, e); });
}

int IndexPodtabulky(const QString& iVerzia, int iTab, std::string_view iElement)
{
    overTabulku(iTab);
    return podlaVerzie(iVerzia, PrenosTabulky[iTab].Element, iElement,
                       [iTab](std::string_view e) { return podtabulky().Najdi(iTab, e); });
}

int IndexTabulkySkupiny(const QString& iVerzia, TPrenosSkupina iSkupina, std::string_view iElement)
{
    if (iSkupina > psSpisy) return -1;
    return podlaVerzie(iVerzia, PrenosSkupiny[iSkupina], iElement,
                       [iSkupina](std::string_view e) { return tabulkySkupin().Najdi(iSkupina, e); });
}

int OdkazStlpca(int iTab, std::string_view iStlpec)
{
    if (iTab == TabulkaUkonov) {
        for (const TOdkazUkonu& o : OdkazyUkonov)
            if (iStlpec == o.Pole) return indexTabulky(o.Tabulka);
        return -1;
    }
    if (iTab < 0 || iStlpec == "JEDIN") return -1;
    overTabulku(iTab);
    const TPrenosTabulka& t = PrenosTabulky[iTab];
    if (t.Nadradena >= 0 && iStlpec == t.StlpecNadradenej) return t.Nadradena;
    const int s = IndexStlpca(iTab, iStlpec);
    if (s < 0 || PrenosStlpce[s].Typ != ptId) return -1;
    return PrenosStlpce[s].Odkaz >= 0 ? PrenosStlpce[s].Odkaz : -1;
}

const char* NazovTypu(TPrenosTypStlpca iTyp)
{
    return NazvyTypov[iTyp];
}

const char* NazovSkupiny(TPrenosSkupina iSkupina)
{
    return NazvySkupin[iSkupina];
}
