#pragma once
// Search in what the documents say: a text is looked for in the parts the document index holds
// (normalised as the search in records normalises: case and diacritics ignored), then in the documents
// the index did not keep, read again. A hit is a part holding the text: its record, its file (and the
// inner file), its page, and a snippet around the first match.
//
// It works in steps over what the index holds by then, so a window can run it between its events and
// go on as the index grows: Pokracuj takes the parts indexed since the last step.
#include "dokumenty/index_dokumentov.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TZhodaDokumentu {
    std::shared_ptr<const TCastIndexu> Cast;
    std::size_t Pozicia = 0; // of the first match in Cast->Normalizovany
};

// Text around the match: the match from Zaciatok, Dlzka characters long.
struct TUkazka {
    QString Text;
    qsizetype Zaciatok = 0;
    qsizetype Dlzka = 0;
};

class THladanieVDokumentoch {
public:
    static constexpr int MaxZobrazenych = 10000;

    // iText is trimmed and normalised; a text of blanks searches nothing. The index must outlive it.
    THladanieVDokumentoch(const TIndexDokumentov& iIndex, const QString& iText, int iMaxVysledkov = MaxZobrazenych);
    ~THladanieVDokumentoch();
    THladanieVDokumentoch(const THladanieVDokumentoch&) = delete;
    THladanieVDokumentoch& operator=(const THladanieVDokumentoch&) = delete;

    // Searches on for about iCas in what the index holds now, or until the first hits are found (so a
    // window shows them at once); false once that is all searched (more may come while the index runs).
    bool Pokracuj(std::chrono::milliseconds iCas);
    // Waits for the index to finish and searches everything; the hits then in document order.
    void Dokonci();
    // Everything the index will ever hold is searched.
    bool Hotovo() const;

    const std::vector<TZhodaDokumentu>& Vysledky() const { return FVysledky; }
    qint64 PocetZhod() const { return FPocetZhod; }
    bool Orezane() const { return FPocetZhod > qint64(FVysledky.size()); }
    const TIndexDokumentov& Index() const { return *FIndex; }

    // What a hit shows.
    const TDokumentIndexu& Dokument(const TZhodaDokumentu& iZhoda) const;
    QString Tabulka(const TZhodaDokumentu& iZhoda) const; // the database name
    QString PopisTabulky(const TZhodaDokumentu& iZhoda) const;
    QString PopisZaznamu(const TZhodaDokumentu& iZhoda) const;
    // The file's name, or the inner file's path (joined by "/") for a file in a container.
    QString NazovSuboru(const TZhodaDokumentu& iZhoda) const;
    // The page from 1, empty where the file has no pages.
    QString Strana(const TZhodaDokumentu& iZhoda) const;
    TUkazka Ukazka(const TZhodaDokumentu& iZhoda) const;

private:
    void hladajVCasti(const std::shared_ptr<const TCastIndexu>& iCast);
    bool hladajNeulozene(const std::chrono::steady_clock::time_point& iKoniec);

    const TIndexDokumentov* FIndex;
    std::string FHladany;
    std::boyer_moore_horspool_searcher<std::string::const_iterator> FHladac; // of FHladany
    int FMaxVysledkov;
    std::size_t FPozicia = 0;                // next kept part
    std::size_t FPoziciaNeulozenych = 0;     // next document not kept
    std::unique_ptr<TSpustacDavky> FSpustac; // reads documents not kept
    std::atomic<bool> FStop{false};
    std::vector<std::shared_ptr<const TCastIndexu>> FDavka;
    std::vector<TZhodaDokumentu> FVysledky;
    qint64 FPocetZhod = 0;
};

// The snippet with its match between "»" and "«", as the command line prints it.
QString TextUkazky(const TUkazka& iUkazka);
// The search window's line about the documents: hits so far and how much is indexed.
QString TextStavuDokumentov(const THladanieVDokumentoch& iHladanie);
