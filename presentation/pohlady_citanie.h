#pragma once
// Reading the store for a view: records by JEDIN, the children of records, descriptions and code
// texts. Each is prepared once per fill, so that no row of a view scans a table.
#include "dataset/mapa_jedin.h"
#include "presentation/pohlady_zapis.h"

#include <QHash>
#include <QSet>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TViewerData;
struct TZoznamPonuky;

namespace kalden::pohlady {

// One store table read by JEDIN. Values are read in place: Hodnota(X, j, C) is the cell of field C at
// Riadok(j), the first record holding j.
class TZdroj {
public:
    TZdroj(const TViewerData& iData, const char* iTabulka);              // EViewerData for a table not in the model
    int Riadok(qint64 iJedin) const { return FTabulka.FindKey(iJedin); } // -1 when absent
    // Where Hodnota reads the record found at iRiadok: that row itself, unless an earlier row holds the
    // same JEDIN (checked only when some JEDIN of the table repeats).
    int RiadokZaznamu(int iRiadok) const { return FJedinecne ? iRiadok : Riadok(Jedin(iRiadok)); }
    // No JEDIN of the table repeats.
    bool Jedinecne() const { return FJedinecne; }
    qint64 Jedin(int iRiadok) const { return FJedin.AsLargeIntAt(iRiadok); }
    const TField* Pole(const char* iStlpec) const; // raises when the table has no such field
    THodnota Hodnota(const TField* iPole, int iRiadok) const { return {iPole, iPole ? iRiadok : -1}; }
    const TMemTable& Tabulka() const { return FTabulka; }

private:
    const TMemTable& FTabulka;
    const TField& FJedin;
    bool FJedinecne;
};

// Rows of a table in table order; with a filter field, only rows whose filter is not Null and equals
// iHodnota (ZoznamJedin by rows).
std::vector<int> RiadkyZaznamov(const TMemTable& iTabulka, const TField* iFilter, qint64 iHodnota);

// ZoznamJedin over a store table, each record with the row Hodnota reads it at.
struct TZaznamy {
    std::vector<qint64> Jediny;
    std::vector<int> Riadky;
    std::size_t size() const { return Jediny.size(); }
};
TZaznamy Zaznamy(const TZdroj& iZdroj, const char* iStlpec, qint64 iHodnota); // iStlpec nullptr: all

// Records of a child table grouped by a link column, for the parents given: one pass over the link
// column instead of one per parent. Children keep table order.
class TDeti {
public:
    TDeti(const TZdroj& iDeti, const char* iStlpec, const std::vector<qint64>& iRodicia);
    // Rows of the children of the iPoradie-th parent given (ZoznamJedin of the child table by the link).
    std::span<const int> Riadky(std::size_t iPoradie) const;

private:
    std::vector<int> FSkupinaRodica; // parent's position -> group
    std::vector<int> FZaciatky;      // group g holds FRiadky[FZaciatky[g] .. FZaciatky[g + 1])
    std::vector<int> FRiadky;
};

// desc(T, v): the store's one-line description of the record of T whose JEDIN is v, Null when it is
// empty. Computed as the store computes it, with the candidate fields resolved once. Records are
// mostly described once per fill (each document names another subject), so nothing is remembered:
// a description whose text needs no change is read in place from the store.
//
// Each description of a large table waits on memory several times (the key's slot, the cell, its
// text). Priprav describes the cells of a view's rows ahead, lookup after lookup, so that these waits
// overlap instead of adding up row by row.
class TPopisy {
public:
    TPopisy(const TViewerData& iData, const char* iTabulka);
    // desc(T, iJedin); a cell given to Priprav is answered from what was prepared.
    THodnota operator()(const THodnota& iJedin) const;
    // UTF-8; empty for Null. May point into the store, so it is valid while the store is.
    QByteArray Popis(qint64 iJedin) const;
    // Describes ahead the cells of iPole at the rows given (a row -1 stands for no record).
    void Priprav(const TField& iPole, std::span<const int> iRiadky);

private:
    QByteArray zaznamu(int iRiadok, qint64 iJedin) const;
    const TMemTable& FTabulka;
    const TMemTable& FSuvisiace;
    bool FSpisy;
    std::vector<const TField*> FKandidati;
    // Prepared descriptions, copied one after another while each is at hand, so that the rows read
    // them in sequence; by the row of the cell that names the record.
    struct TPripravene {
        const TField* Pole;
        std::string Texty;
        std::vector<std::uint32_t> Zaciatky, Dlzky;
        std::vector<std::uint8_t> Hotove;
    };
    std::vector<TPripravene> FPripravene;
};

// code(list, v): the text of a code in a named list, or the value itself as text.
class TKody {
public:
    explicit TKody(const char* iZaradenie);
    THodnota operator()(const THodnota& iHodnota) const;

private:
    QString FZaradenie;
    const TZoznamPonuky* FZoznam;
    // The texts of the integer codes met so far, in UTF-8: a view repeats a handful of codes.
    mutable TMapaJedin FKody{8};
    mutable std::vector<QByteArray> FTexty;
};

// Not Null, and its text, trimmed, is not empty.
bool Vyplnena(const THodnota& iHodnota);
// first(a, b): the first value that is not Null and whose text, trimmed, is not empty; Null when none.
THodnota Prva(const THodnota& iA, const THodnota& iB);
// true(v): v is not Null and converts to the Boolean true.
bool Pravda(const THodnota& iHodnota);
// yes/no(v)
THodnota AnoNie(const THodnota& iHodnota);
// The value as text converted to a 64-bit integer, 0 when it is not a number.
qint64 CisloZTextu(const THodnota& iHodnota);
// The record a link names: its id, or 0 when the link is empty (Null, blank or no number), which
// stands for no record. Records are never numbered 0, as DETAIL_JEDIN's "none" shows.
qint64 IdOdkazu(const THodnota& iOdkaz);

} // namespace kalden::pohlady
