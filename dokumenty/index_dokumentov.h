#pragma once
// The text of every embedded file of the loaded transfer, for the search over what the documents say.
// Right after a load, worker threads below the window's priority (all cores but one, at least one)
// have each embedded file read by a worker process (never in this process), inner files of containers
// and the pages of PDFs as parts of their own, and keep the parts normalised as the search in records
// normalises (case and diacritics ignored), with their text as it stands for the snippets.
//
// Memory is bounded: a document whose parts would go past the limit is not kept, and a search reads it
// again itself. Memory that runs out while indexing drops the index (searches find nothing in the
// documents until the next load), never the loaded store. A worker that dies on a document costs that
// document (it is marked failed and not tried again) and is started anew for the next.
// A new load or the end of the window stops the indexing at once (Zastav, Vycisti): the worker
// processes are killed. The store must not change while it runs.
#include "dokumenty/davkovy_proces.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QThread;
class TViewerData;
class TViewerSubor;

// One file the index reads: an embedded file a record offers, named as the program names it.
struct TDokumentIndexu {
    const TViewerSubor* Subor = nullptr; // owned by the store
    int Tab = -1;                        // model table of the record holding it
    qint64 Jedin = 0;
    QString Nazov; // NazovPrilohy: its extension decides the kind
};

// One part of a document's text: the file itself or an inner file, a page of a PDF.
struct TCastIndexu {
    int Dokument = 0; // index in the list of documents
    int Poradie = 0;  // of the part within its document
    QStringList Cesta;
    int Strana = -1;           // from 0; -1: the file has no pages
    std::string Normalizovany; // UTF-8
    std::string Text;          // UTF-8, as the document has it
};

class TIndexDokumentov {
public:
    static constexpr std::size_t PredvolenyLimit = std::size_t(256) << 20;
    enum class TStav : std::uint8_t { Caka, Ulozeny, NaPoziadanie, Chyba };

    explicit TIndexDokumentov(std::size_t iLimit = PredvolenyLimit);
    ~TIndexDokumentov(); // stops
    TIndexDokumentov(const TIndexDokumentov&) = delete;
    TIndexDokumentov& operator=(const TIndexDokumentov&) = delete;

    // Forgets what there was and indexes iData's files on iVlakien threads (0: all cores but one, at
    // least one), each with a runner iVyrobca makes (empty: VyrobcaSpustacovDavky()).
    void Spusti(const TViewerData& iData, int iVlakien = 0, TVyrobcaSpustacovDavky iVyrobca = {});
    // Stops at once and waits for the threads; what was indexed stays.
    void Zastav();
    // Stops and forgets everything: the store is about to change.
    void Vycisti();
    // Waits until every document is read (or the indexing stopped).
    void Cakaj();
    bool Bezi() const;

    // The store indexed, nullptr before Spusti.
    const TViewerData* Data() const { return FData; }
    // Documents to read, -1 while they are being listed; those read (kept, not kept or failed).
    int PocetDokumentov() const { return FPocet.load(std::memory_order_acquire); }
    int Spracovanych() const { return FSpracovanych.load(std::memory_order_relaxed); }
    // Once PocetDokumentov is known.
    const TDokumentIndexu& Dokument(int iDokument) const { return FDokumenty[std::size_t(iDokument)]; }
    TStav Stav(int iDokument) const;
    QString Chyba(int iDokument) const; // why a failed document could not be read
    // Memory ran out: nothing is kept until the next Spusti.
    bool Zahodeny() const { return FZahodeny.load(std::memory_order_relaxed); }
    std::size_t Bajty() const { return FBajty.load(std::memory_order_relaxed); }
    std::size_t Limit() const { return FLimit; }

    // The kept parts from iOd on (in the order they were indexed) and the documents not kept from
    // iOdNeulozeneho on, appended to the outputs; what a search takes step by step.
    void Casti(std::size_t iOd, std::size_t iNajviac, std::vector<std::shared_ptr<const TCastIndexu>>& oCasti) const;
    std::size_t PocetCasti() const;
    std::vector<int> Neulozene(std::size_t iOd) const;
    // A document's parts read again through iSpustac (for a document not kept). Raises EDokument.
    std::vector<std::shared_ptr<const TCastIndexu>> CitajZnova(int iDokument, TSpustacDavky& iSpustac,
                                                               const std::atomic<bool>& iStop) const;
    // A runner like the indexing threads', for reading documents again.
    std::unique_ptr<TSpustacDavky> NovySpustac() const;

private:
    void riad(int iVlakien);
    void pracuj();
    void pridaj(int iDokument, std::vector<std::shared_ptr<const TCastIndexu>> iCasti);
    void oznac(int iDokument, TStav iStav, const QString& iChyba = {});
    void zahodPoNedostatkuPamate();

    const std::size_t FLimit;
    const TViewerData* FData = nullptr;
    TVyrobcaSpustacovDavky FVyrobca;
    std::vector<TDokumentIndexu> FDokumenty; // written by the listing before FPocet is set
    std::atomic<int> FPocet{-1};
    std::atomic<int> FDalsi{0};
    std::atomic<int> FSpracovanych{0};
    std::atomic<bool> FStop{false};
    std::atomic<bool> FZahodeny{false};
    std::atomic<std::size_t> FBajty{0};

    mutable std::mutex FZamok; // what follows
    std::vector<TStav> FStavy;
    std::vector<QString> FChyby;
    std::vector<std::shared_ptr<const TCastIndexu>> FCasti;
    std::vector<int> FNeulozene;

    std::unique_ptr<QThread> FRiadic; // lists the documents, then runs the readers and waits for them
};

// The status bar's progress: "Indexujem dokumenty: 412 z 2 047".
QString TextPriebehuIndexu(int iHotovych, int iVsetkych);
// A count with its thousands apart by a blank: "2 047".
QString CisloPoTisicoch(qint64 iCislo);
