#pragma once
// Search in the whole transfer: a text is looked for in every shown column of every table, in the
// texts the all-data tab displays (code texts, descriptions of referenced records, file names,
// formatted numbers and dates), ignoring letter case and diacritics as the row filter does.
//
// The search works in steps, so that a window can run it between its events and show what it found so
// far: each step reads a batch of rows of one table, every column at a time, and adds a result per
// record that matched. Results come in model order: tables by their index (the acts overview last),
// rows in the table's order. Stopping is not calling the next step; a new text is a new search.
#include "dataset/mem_table.h"
#include "presentation/bunky_filtra.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTextyHladania;
class TTextyStlpca;
class TViewerData;

// One record that holds the text: the first column where it stands and how many more do.
struct TVysledokHladania {
    int Tab = 0;    // model table (0 to 220), or TabulkaUkonov for the acts overview
    int Riadok = 0; // physical row of the store table
    int Pole = 0;   // field of the first column holding the text
    int Dalsie = 0; // further columns of the same record holding it
};

class THladanieVPrenose {
public:
    // Results kept for the window; those past it are only counted.
    static constexpr int MaxZobrazenych = 10000;

    // iText is trimmed and normalised; a text of blanks searches nothing and is done at once. The store
    // must stay loaded and unchanged for the life of the search. With iTexty the texts read are kept
    // there for the next searches, and those already kept are scanned instead of read again.
    THladanieVPrenose(const TViewerData& iData, const QString& iText, int iMaxVysledkov = MaxZobrazenych,
                      TTextyHladania* iTexty = nullptr);
    ~THladanieVPrenose();
    THladanieVPrenose(const THladanieVPrenose&) = delete;
    THladanieVPrenose& operator=(const THladanieVPrenose&) = delete;

    // Searches on for about iCas (at least one batch of rows), or until the first results are found;
    // false once the whole transfer is read.
    bool Pokracuj(std::chrono::milliseconds iCas);
    // Searches to the end.
    void Dokonci();
    bool Hotovo() const;

    const std::vector<TVysledokHladania>& Vysledky() const { return FVysledky; }
    // Records and cells found so far, also beyond the kept results.
    qint64 PocetZaznamov() const { return FPocetZaznamov; }
    qint64 PocetZhod() const { return FPocetZhod; }
    bool Orezane() const { return FPocetZaznamov > qint64(FVysledky.size()); }

    // Display texts of a result, as the all-data tab shows them.
    const TViewerData& Data() const { return *FData; }
    QString Tabulka(const TVysledokHladania& iVysledok) const;      // database name, "ukony" for the acts
    QString PopisTabulky(const TVysledokHladania& iVysledok) const; // the table's caption
    qint64 Jedin(const TVysledokHladania& iVysledok) const;
    QString PopisZaznamu(const TVysledokHladania& iVysledok) const; // the record's one-line description
    QString Stlpec(const TVysledokHladania& iVysledok) const;       // the column's database name
    QString PopisStlpca(const TVysledokHladania& iVysledok) const;  // its caption
    QString Hodnota(const TVysledokHladania& iVysledok) const;      // the cell's display text

private:
    struct TStlpec;
    void zacniTabulku();
    void citajDavku();
    const TMemTable& tabulka(int iPoradie) const;
    static int tabPoradia(int iPoradie);

    const TViewerData* FData;
    TTextyHladania* FTexty;
    std::string FHladany; // normalised UTF-8; empty: nothing to search
    int FMaxVysledkov;
    int FPoradie = 0;     // of the table being read: 0 to 220 the model's, 221 the acts overview
    int FPozicia = 0;     // next row position in it
    bool FZacata = false; // its columns are set up
    std::vector<std::unique_ptr<TStlpec>> FStlpce;
    std::vector<TVysledokHladania> FVysledky;
    qint64 FPocetZaznamov = 0;
    qint64 FPocetZhod = 0;
};

// The search window's status line: what was found so far and, once done or stopped, in what time;
// a note when more records were found than are listed.
QString TextStavuHladania(const THladanieVPrenose& iHladanie, qint64 iMs, bool iZastavene);

// Prepares the kept texts of every column a search reads, table after table, until the memory limit;
// returns soon after iStop turns true. The store must not change meanwhile; a search may run beside it.
void PripravTextyHladania(const TViewerData& iData, TTextyHladania& ioTexty, const std::atomic<bool>& iStop);
// The same on ioTexty's worker thread, at low priority, right after a load: the first search then scans
// kept texts as the later ones do. A load or the end of the window stops it (ioTexty.Vycisti, Zastav).
void PripravVPozadi(const TViewerData& iData, TTextyHladania& ioTexty);

// The display handler the all-data tab gives the field of the store table iTab (a model table, or
// TabulkaUkonov); empty when the field shows through its own display settings.
TGetTextHandler ZobrazenieVoVsetkom(const TViewerData& iData, int iTab, const TField& iPole);
