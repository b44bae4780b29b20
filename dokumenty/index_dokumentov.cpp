/*
 * Builds the text index of a loaded store's embedded files. A controller thread lists the
 * documents the records offer, then reader threads each take the next document from a shared
 * atomic counter, have a runner read it, and add its parts under the lock, or mark it not kept
 * once the byte limit would be passed. The accessors hand out kept parts and not-kept documents by
 * position under the same lock, so a search can read them while they grow. Spusti first stops and
 * empties the last run through Vycisti.
 */
#include "dokumenty/index_dokumentov.h"

#include "presentation/normalizacia_textu.h"
#include "presentation/subory_zaznamu.h"
#include "store/platforma_suborov.h"
#include "store/viewer_data.h"

#include <QThread>

#include <algorithm>
#include <new>

namespace {

// What a kept part costs beyond its texts' bytes.
constexpr std::size_t RezijaCasti = sizeof(TCastIndexu) + 64;

// An estimate of a part's memory (both UTF-8 strings plus a fixed overhead), which pridaj sums
// against FLimit.
std::size_t velkost(const TCastIndexu& iCast)
{
    return iCast.Normalizovany.size() + iCast.Text.size() + RezijaCasti;
}

// Parts are numbered from 0 in the order the reply lists them; Normalizovany starts empty, so what
// PripisNormalizovany appends is the whole normalised part.
std::vector<std::shared_ptr<const TCastIndexu>> castiOdpovede(int iDokument, const QList<TCastTextu>& iCasti)
{
    std::vector<std::shared_ptr<const TCastIndexu>> casti;
    casti.reserve(std::size_t(iCasti.size()));
    int poradie = 0;
    for (const TCastTextu& c : iCasti) {
        auto cast = std::make_shared<TCastIndexu>();
        cast->Dokument = iDokument;
        cast->Poradie = poradie++;
        cast->Cesta = c.Cesta;
        cast->Strana = c.Strana;
        PripisNormalizovany(QStringView(c.Text), cast->Normalizovany);
        cast->Text = c.Text.toStdString();
        casti.push_back(std::move(cast));
    }
    return casti;
}

// The embedded files the records offer, in the store's reading order, named as the record offers them.
std::vector<TDokumentIndexu> zoznamDokumentov(const TViewerData& iData, const std::atomic<bool>& iStop)
{
    std::vector<TDokumentIndexu> dokumenty;
    TSuboryZaznamu zaznamu;
    // No file with Tab -1 reaches the comparison (files with Tab below 0 are skipped), so the
    // first file always gets its record's offer made.
    int tab = -1;
    qint64 jedin = 0;
    // The store numbers files from 1; a stop ends the listing with the documents found so far.
    for (int c = 1; c <= iData.PocetSuborov() && !iStop; ++c) {
        const TViewerSubor* s = iData.Subor(c);
        if (!s || s->Tab < 0 || s->Velkost() == 0) continue;
        // A record's files are next to each other: its offer is made once for them all.
        if (s->Tab != tab || s->Jedin != jedin) {
            tab = s->Tab;
            jedin = s->Jedin;
            zaznamu.clear();
            PridajSuboryZaznamu(iData, tab, jedin, {}, {}, zaznamu);
        }
        for (const TViewerSuborZaznamu& z : zaznamu)
            if (z.Subor == s) dokumenty.push_back({s, tab, jedin, NazovPrilohy(*s, z.Zaklad)});
    }
    return dokumenty;
}

} // namespace

TIndexDokumentov::TIndexDokumentov(std::size_t iLimit) : FLimit(iLimit)
{}

TIndexDokumentov::~TIndexDokumentov()
{
    Zastav();
}

void TIndexDokumentov::Spusti(const TViewerData& iData, int iVlakien, TVyrobcaSpustacovDavky iVyrobca)
{
    // The previous run is stopped and joined before FData and FVyrobca change, since its threads
    // read both.
    Vycisti();
    FData = &iData;
    FVyrobca = iVyrobca ? std::move(iVyrobca) : VyrobcaSpustacovDavky();
    // For example, 8 cores give 7 readers; on one core idealThreadCount() - 1 is 0 and the max
    // keeps 1.
    if (iVlakien <= 0) iVlakien = std::max(1, QThread::idealThreadCount() - 1);
    FRiadic.reset(QThread::create([this, iVlakien] { riad(iVlakien); }));
    FRiadic->start();
}

void TIndexDokumentov::Zastav()
{
    if (!FRiadic) return;
    FStop = true;
    // FStop stays set until Vycisti, so the readers leave their loop and the runners get it as
    // their stop flag.
    FRiadic->wait();
}

void TIndexDokumentov::Vycisti()
{
    Zastav();
    FRiadic.reset();
    const std::lock_guard<std::mutex> z(FZamok);
    FDokumenty.clear();
    FStavy.clear();
    FChyby.clear();
    FCasti.clear();
    FNeulozene.clear();
    FPocet = -1;
    FDalsi = 0;
    FSpracovanych = 0;
    FBajty = 0;
    FStop = false;
    FZahodeny = false;
    FData = nullptr;
}

void TIndexDokumentov::Cakaj()
{
    if (FRiadic) FRiadic->wait();
}

bool TIndexDokumentov::Bezi() const
{
    return FRiadic && FRiadic->isRunning();
}

TIndexDokumentov::TStav TIndexDokumentov::Stav(int iDokument) const
{
    const std::lock_guard<std::mutex> z(FZamok);
    // An index out of range, for example while FStavy is still empty during the listing, reads as
    // Caka.
    return iDokument >= 0 && std::size_t(iDokument) < FStavy.size() ? FStavy[std::size_t(iDokument)] : TStav::Caka;
}

QString TIndexDokumentov::Chyba(int iDokument) const
{
    const std::lock_guard<std::mutex> z(FZamok);
    return iDokument >= 0 && std::size_t(iDokument) < FChyby.size() ? FChyby[std::size_t(iDokument)] : QString();
}

void TIndexDokumentov::Casti(std::size_t iOd, std::size_t iNajviac,
                             std::vector<std::shared_ptr<const TCastIndexu>>& oCasti) const
{
    const std::lock_guard<std::mutex> z(FZamok);
    // With 10 parts, iOd 4 and iNajviac 100, po is min(10, 4 + 10) = 10, so parts 4 to 9 are
    // copied; an iOd of 10 or more copies none.
    const std::size_t po = std::min(FCasti.size(), iOd + std::min(iNajviac, FCasti.size()));
    for (std::size_t i = iOd; i < po; ++i) oCasti.push_back(FCasti[i]);
}

std::size_t TIndexDokumentov::PocetCasti() const
{
    const std::lock_guard<std::mutex> z(FZamok);
    return FCasti.size();
}

std::vector<int> TIndexDokumentov::Neulozene(std::size_t iOd) const
{
    const std::lock_guard<std::mutex> z(FZamok);
    if (iOd >= FNeulozene.size()) return {};
    return std::vector<int>(FNeulozene.begin() + std::ptrdiff_t(iOd), FNeulozene.end());
}

std::unique_ptr<TSpustacDavky> TIndexDokumentov::NovySpustac() const
{
    return (FVyrobca ? FVyrobca : VyrobcaSpustacovDavky())();
}

std::vector<std::shared_ptr<const TCastIndexu>> TIndexDokumentov::CitajZnova(int iDokument, TSpustacDavky& iSpustac,
                                                                             const std::atomic<bool>& iStop) const
{
    // iDokument must be below PocetDokumentov, because Dokument does no range check.
    const TDokumentIndexu& d = Dokument(iDokument);
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opCasti;
    p.Nazov = d.Nazov;
    p.Data = d.Subor->Data();
    // The index already reads on all cores but the window's: a document takes no more than its thread.
    p.Vlakien = 1;
    const QByteArray odpoved = iSpustac.Spusti(ZapisPoziadavku(p), iStop);
    return castiOdpovede(iDokument, CitajOdpoved(odpoved).Casti);
}

void TIndexDokumentov::riad(int iVlakien)
{
    ZnizPriorituVlakna();
    try {
        std::vector<TDokumentIndexu> dokumenty = zoznamDokumentov(*FData, FStop);
        {
            const std::lock_guard<std::mutex> z(FZamok);
            FStavy.assign(dokumenty.size(), TStav::Caka);
            FChyby.assign(dokumenty.size(), QString());
        }
        // FDokumenty is filled outside the lock; the release store of FPocet makes it visible to a
        // thread that reads the count with acquire.
        FDokumenty = std::move(dokumenty);
        FPocet.store(int(FDokumenty.size()), std::memory_order_release);
    } catch (const std::bad_alloc&) {
        zahodPoNedostatkuPamate();
        return;
    }
    // A stop during the listing starts no readers.
    if (FStop) return;
    std::vector<std::unique_ptr<QThread>> citatelia;
    for (int i = 0; i < iVlakien; ++i) {
        citatelia.emplace_back(QThread::create([this] { pracuj(); }));
        citatelia.back()->start();
    }
    // riad ends only after every reader, so waiting on FRiadic in Zastav or Cakaj waits for the
    // readers too.
    for (auto& c : citatelia) c->wait();
}

void TIndexDokumentov::pracuj()
{
    ZnizPriorituVlakna();
    std::unique_ptr<TSpustacDavky> spustac;
    try {
        spustac = FVyrobca();
        const int pocet = FPocet.load(std::memory_order_acquire);
        // FDalsi++ gives each document index to one reader only; once it reaches pocet, every
        // reader leaves.
        for (int d = FDalsi++; d < pocet && !FStop; d = FDalsi++) {
            try {
                auto casti = CitajZnova(d, *spustac, FStop);
                // A stop during the read drops its parts and leaves the document uncounted.
                if (FStop) break;
                pridaj(d, std::move(casti));
            } catch (const EKalden& e) {
                if (FStop) break;
                // A reader's error or a worker that died on it: either way the document is not tried again.
                oznac(d, TStav::Chyba, e.Message());
            }
            ++FSpracovanych;
        }
    } catch (const std::bad_alloc&) {
        zahodPoNedostatkuPamate();
    } catch (...) {
        // Nothing may leave the thread; the documents left wait for the next load.
    }
    // The worker goes with its runner, here on the thread that started it.
    spustac.reset();
}

void TIndexDokumentov::pridaj(int iDokument, std::vector<std::shared_ptr<const TCastIndexu>> iCasti)
{
    std::size_t bajty = 0;
    for (const auto& c : iCasti) bajty += velkost(*c);
    const std::lock_guard<std::mutex> z(FZamok);
    // After memory ran out, parts still arriving are dropped and the document's state stays as it
    // was.
    if (FZahodeny) return;
    // With a 256 MiB limit and 250 MiB already kept, an 8 MiB document is not kept, while a later
    // 2 MiB one still fits.
    if (FBajty + bajty > FLimit) {
        // Past the limit a document is read again by each search that gets to it.
        FNeulozene.push_back(iDokument);
        FStavy[std::size_t(iDokument)] = TStav::NaPoziadanie;
        return;
    }
    FBajty += bajty;
    FCasti.insert(FCasti.end(), std::make_move_iterator(iCasti.begin()), std::make_move_iterator(iCasti.end()));
    FStavy[std::size_t(iDokument)] = TStav::Ulozeny;
}

void TIndexDokumentov::oznac(int iDokument, TStav iStav, const QString& iChyba)
{
    const std::lock_guard<std::mutex> z(FZamok);
    FStavy[std::size_t(iDokument)] = iStav;
    FChyby[std::size_t(iDokument)] = iChyba;
}

void TIndexDokumentov::zahodPoNedostatkuPamate()
{
    // Memory is short: the index goes and the indexing ends; the store and the window stay.
    FZahodeny = true;
    FStop = true;
    // The parts are swapped out under the lock and freed when casti goes out of scope, after the
    // lock is released; swapping with an empty vector also frees FNeulozene's capacity.
    std::vector<std::shared_ptr<const TCastIndexu>> casti;
    {
        const std::lock_guard<std::mutex> z(FZamok);
        casti.swap(FCasti);
        std::vector<int>().swap(FNeulozene);
        FBajty = 0;
    }
}

QString CisloPoTisicoch(qint64 iCislo)
{
    QString cislice = QString::number(iCislo < 0 ? -iCislo : iCislo);
    // Blanks go in every three digits from the right: 1234567 becomes "1234 567", then "1 234
    // 567".
    for (qsizetype i = cislice.size() - 3; i > 0; i -= 3) cislice.insert(i, u' ');
    return iCislo < 0 ? u'-' + cislice : cislice;
}

QString TextPriebehuIndexu(int iHotovych, int iVsetkych)
{
    return QStringLiteral("Indexujem dokumenty: %1 z %2").arg(CisloPoTisicoch(iHotovych), CisloPoTisicoch(iVsetkych));
}
