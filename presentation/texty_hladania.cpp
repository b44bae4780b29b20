/*
 * Keeps each store column's display texts for searching, and runs a worker thread that prepares
 * them ahead. TTextyHladania owns one TTextyStlpca per field and replaces it when the table's rows
 * version changes. Every column adds its bytes to a shared atomic total, which Priprav compares
 * with the limit. A column that keeps values starts with a number per row into its distinct texts,
 * and may switch once to plain zero-ended texts with a checkpoint every RiadkovBloku rows. Najdi
 * scans whichever form the column holds.
 */
#include "presentation/texty_hladania.h"

#include "dataset/mapa_jedin.h"
#include "presentation/hladanie_textu.h"
#include "store/platforma_suborov.h"

#include <algorithm>
#include <cstring>

TTextyStlpca::TTextyStlpca(const TBunkyStlpca& iBunky, std::atomic<std::size_t>& ioBajty)
    : FBunky(iBunky), FVerzia(iBunky.Pole().DataSet().RowSetVersion()), FBajty(ioBajty)
{
    zahod();
}

TTextyStlpca::~TTextyStlpca()
{
    FBajty -= bajty();
}

std::size_t TTextyStlpca::bajty() const
{
    return FTexty.size() + FHodnoty.size() + (FBloky.size() + FCisla.size() + FZaciatky.size()) * sizeof(std::uint32_t);
}

std::string_view TTextyStlpca::hodnota(std::size_t iIndex) const
{
    const std::size_t od = FZaciatky[iIndex];
    // The last value ends where FHodnoty ends; the minus one drops the zero byte. With FHodnoty
    // "ab\0c\0" and starts {0, 3}, index 0 gives "ab" and index 1 gives "c".
    const std::size_t po = iIndex + 1 < FZaciatky.size() ? FZaciatky[iIndex + 1] : FHodnoty.size();
    return {FHodnoty.data() + od, po - od - 1};
}

bool TTextyStlpca::Priprav(int iPo, std::size_t iLimit)
{
    if (iPo <= FPripravene) return true;
    // The total of all columns is checked only before a batch, so one batch may take it past the
    // limit.
    if (FBajty >= iLimit) return false;
    // Only the growth from here goes into the shared total. It may shrink when naText drops the
    // values, but unsigned wraparound still leaves the total right.
    const std::size_t pred = bajty();
    try {
        if (FPodlaHodnoty) pripravHodnoty(iPo);
        else pripravText(iPo);
    } catch (...) {
        // Out of memory halfway: nothing half-prepared stays behind.
        FBajty -= pred;
        zahod();
        throw;
    }
    FBajty += bajty() - pred;
    return true;
}

void TTextyStlpca::Zahod()
{
    FBajty -= bajty();
    zahod();
}

void TTextyStlpca::zahod()
{
    FPripravene = 0;
    FPodlaHodnoty = FBunky.PodlaHodnoty();
    FTexty.clear();
    FBloky.clear();
    FCisla.clear();
    FHodnoty.clear();
    FZaciatky.clear();
    FKluce = FPodlaHodnoty ? std::make_unique<TMapaJedin>(64) : nullptr;
}

void TTextyStlpca::pripis(int iRiadok, TBlokTextu& ioCiel) const
{
    const std::size_t od = ioCiel.size();
    FBunky.Pripis(iRiadok, ioCiel);
    // A zero byte ends a cell: one inside a text (never in XML, but a file's text shows what it holds)
    // must not be taken for an end.
    char* const koniec = ioCiel.Miesto(0);
    // The appended bytes are the ioCiel.size() - od bytes just before the end pointer.
    std::replace(koniec - (ioCiel.size() - od), koniec, '\0', ' ');
}

void TTextyStlpca::pripravText(int iPo)
{
    const TField& pole = FBunky.Pole();
    for (int r = FPripravene; r < iPo; ++r) {
        // FBloky[k] holds the offset of row k * RiadkovBloku, so miesto needs to walk at most
        // RiadkovBloku - 1 cells.
        if (r % RiadkovBloku == 0) FBloky.push_back(std::uint32_t(FTexty.size()));
        if (!pole.IsNullAt(r)) pripis(r, FTexty);
        FTexty.Pridaj('\0');
    }
    FPripravene = iPo;
}

void TTextyStlpca::pripravHodnoty(int iPo)
{
    const TField& pole = FBunky.Pole();
    for (int r = FPripravene; r < iPo; ++r) {
        if (pole.IsNullAt(r)) {
            // Numbers are stored plus one, so 0 can mean no value.
            FCisla.push_back(0);
            continue;
        }
        const std::int64_t kluc = FBunky.Kluc(r);
        int cislo = FKluce->Najdi(kluc);
        if (cislo < 0) {
            // This switches once at least MaxZapamatanych texts are kept and they outnumber three
            // quarters of the rows read. At row 1000 with 800 distinct texts, 3200 > 3000
            // switches.
            if (FZaciatky.size() >= MaxZapamatanych && FZaciatky.size() * 4 > std::size_t(r) * 3) {
                // Mostly distinct values: numbering them saves nothing, the texts themselves from here.
                FPripravene = r;
                naText();
                pripravText(iPo);
                return;
            }
            cislo = int(FZaciatky.size());
            FZaciatky.push_back(std::uint32_t(FHodnoty.size()));
            pripis(r, FHodnoty);
            FHodnoty.Pridaj('\0');
            FKluce->Vloz(kluc, cislo);
        }
        FCisla.push_back(std::uint32_t(cislo) + 1);
    }
    FPripravene = iPo;
    // After the last physical row no new value can come, so the map is not needed any more.
    if (iPo == pole.DataSet().PhysicalCount()) FKluce.reset();
}

void TTextyStlpca::naText()
{
    for (int r = 0; r < FPripravene; ++r) {
        if (r % RiadkovBloku == 0) FBloky.push_back(std::uint32_t(FTexty.size()));
        if (const std::uint32_t c = FCisla[std::size_t(r)]) FTexty.Pridaj(hodnota(c - 1u));
        FTexty.Pridaj('\0');
    }
    FPodlaHodnoty = false;
    FCisla = {};
    FHodnoty = {};
    FZaciatky = {};
    FKluce.reset();
}

void TTextyStlpca::Najdi(int iOd, int iPo, std::string_view iHladany, std::vector<std::int8_t>& ioZhody,
                         std::vector<int>& oRiadky) const
{
    if (!FPodlaHodnoty) {
        najdiVTexte(iOd, iPo, iHladany, oRiadky);
        return;
    }
    // Each distinct text is looked at once per search; number 0 (no value) never matches.
    if (ioZhody.empty()) ioZhody.push_back(0);
    while (ioZhody.size() <= FZaciatky.size())
        ioZhody.push_back(ObsahujeText(hodnota(ioZhody.size() - 1), iHladany) ? 1 : 0);
    for (int r = iOd; r < iPo; ++r)
        if (ioZhody[FCisla[std::size_t(r)]]) oRiadky.push_back(r);
}

const char* TTextyStlpca::miesto(int iRiadok) const
{
    // A row past the prepared ones maps to the end of the texts, so iPo may equal FPripravene.
    if (iRiadok >= FPripravene) return FTexty.data() + FTexty.size();
    const char* m = FTexty.data() + FBloky[std::size_t(iRiadok / RiadkovBloku)];
    for (int r = iRiadok / RiadkovBloku * RiadkovBloku; r < iRiadok; ++r) m += std::strlen(m) + 1;
    return m;
}

void TTextyStlpca::najdiVTexte(int iOd, int iPo, std::string_view iHladany, std::vector<int>& oRiadky) const
{
    const char* q = miesto(iOd);
    const char* const koniec = miesto(iPo);
    // The row that starts at bunka, moved forward to each place found: by whole blocks, then by cells.
    int riadok = iOd;
    const char* bunka = q;
    while ((q = NajdiText(q, koniec, iHladany)) != koniec) {
        // This skips whole blocks whose start is not past the match before counting single cells,
        // and stays below iPo.
        for (int dalsi = (riadok / RiadkovBloku + 1) * RiadkovBloku; dalsi < iPo; dalsi += RiadkovBloku) {
            const char* b = FTexty.data() + FBloky[std::size_t(dalsi / RiadkovBloku)];
            if (b > q) break;
            riadok = dalsi;
            bunka = b;
        }
        // Each zero byte between bunka and the match ends one row.
        for (const char* z; (z = static_cast<const char*>(std::memchr(bunka, 0, std::size_t(q - bunka)))) != nullptr;) {
            bunka = z + 1;
            ++riadok;
        }
        oRiadky.push_back(riadok);
        // On past the end of this cell: a cell counts once.
        q = bunka = static_cast<const char*>(std::memchr(q, 0, std::size_t(koniec - q))) + 1;
        ++riadok;
    }
}

TTextyHladania::TTextyHladania(std::size_t iLimit) : FPovodnyLimit(iLimit), FLimit(iLimit)
{}

TTextyHladania::~TTextyHladania()
{
    Zastav();
}

TTextyStlpca& TTextyHladania::Stlpec(const TBunkyStlpca& iBunky)
{
    const std::lock_guard<std::mutex> zamok(FZamok);
    // Keyed by the field's address; a missing entry starts out empty.
    std::unique_ptr<TTextyStlpca>& s = FStlpce[&iBunky.Pole()];
    if (!s || s->Verzia() != iBunky.Pole().DataSet().RowSetVersion()) {
        // Destroying the stale column takes its bytes off the shared total.
        s.reset();
        s = std::make_unique<TTextyStlpca>(iBunky, FBajty);
    }
    return *s;
}

void TTextyHladania::Vycisti()
{
    // This runs before the lock: the worker may need FZamok in zahodPoNedostatkuPamate, and
    // joining it while holding the lock would never end.
    Zastav();
    const std::lock_guard<std::mutex> zamok(FZamok);
    FStlpce.clear();
    // Undoes the 0 set after memory ran out.
    FLimit = FPovodnyLimit;
}

void TTextyHladania::Spusti(TPraca iPraca, bool iNizkaPriorita)
{
    Zastav();
    // FBezi is set before the thread starts, so Bezi reports true at once.
    FStop = false;
    FBezi = true;
    FVlakno = std::thread([this, iNizkaPriorita, praca = std::move(iPraca)] {
        if (iNizkaPriorita) ZnizPriorituVlakna();
        try {
            praca(FStop);
        } catch (const std::bad_alloc&) {
            zahodPoNedostatkuPamate();
        } catch (...) {
            // The preparation ends; a search reads what is left itself and tells what fails there.
        }
        FBezi = false;
    });
}

void TTextyHladania::Zastav()
{
    if (!FVlakno.joinable()) return;
    FStop = true;
    FVlakno.join();
}

bool TTextyHladania::Bezi() const
{
    return FBezi;
}

void TTextyHladania::zahodPoNedostatkuPamate()
{
    // Memory is short: the kept texts go, and searches read the cells themselves from now on.
    FLimit = 0;
    const std::lock_guard<std::mutex> zamok(FZamok);
    for (auto& [pole, stlpec] : FStlpce) {
        // Each column's own lock is taken inside the map lock, so no search is scanning it while
        // its texts are dropped.
        const std::lock_guard<std::mutex> zamokStlpca(stlpec->Zamok());
        stlpec->Zahod();
    }
}
