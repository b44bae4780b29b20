#pragma once
// How the row filter reads the cells of one column: as the normalised text the grid shows. Plain
// texts, integers and the standard date and time formats are read straight from their storage; cells
// with a display handler or another format go through their display text.
#include "dataset/mem_table.h"
#include "presentation/blok_textu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TBunkyStlpca {
public:
    explicit TBunkyStlpca(const TField& iPole);
    // The cells as iZobrazenie displays them, in place of the field's own get-text handler: for
    // readers of a table whose fields carry no handlers (the store's own tables).
    TBunkyStlpca(const TField& iPole, TGetTextHandler iZobrazenie);

    const TField& Pole() const { return *FPole; }

    // Appends the normalised display text of the (not null) cell at the physical row.
    void Pripis(int iRiadok, TBlokTextu& ioCiel) const;
    // A plain text column: its display text is the stored text, and an empty text is no value.
    bool JeText() const { return FDruh == TDruh::Text; }

    // Whether the column shows the same text for the same value, so that a value needs deciding only
    // once: Booleans and floating-point numbers by their settings, and integers through a display
    // handler (code texts, references, file names), whose texts depend on the value alone.
    bool PodlaHodnoty() const { return FPodlaHodnoty; }
    // The value as that key.
    std::int64_t Kluc(int iRiadok) const;

    // False when no cell of the column can contain the normalised text: plain integers hold only
    // digits and "-", the standard dates and times only digits, ".", ":", blanks and "-".
    bool MozeObsahovat(std::string_view iHladany) const;
    // Whether a cell can hold a letter: not the plain integers, dates and times above.
    bool MozeObsahovatPismena() const { return FDruh == TDruh::Text || FDruh == TDruh::Zobrazenie; }

    enum class TDruh : std::uint8_t { Text, Cislo, Datum, Cas, DatumCas, Zobrazenie };

    // The display text of the (not null) cell, not normalised.
    QString Text(int iRiadok) const;

private:
    const TField* FPole;
    TGetTextHandler FZobrazenie; // empty: the field's own display text
    TDruh FDruh;
    bool FPodlaHodnoty;
};

// The readers of the fields iPolia of iTabulka that exist, in that order.
std::vector<TBunkyStlpca> StlpceFiltra(const TMemTable& iTabulka, const std::vector<int>& iPolia);

// Values remembered per column: enough for code lists, Booleans and the subjects a table refers to;
// a column of distinct values (a link to the parent) stops remembering rather than grow a map.
inline constexpr std::size_t MaxZapamatanych = 4096;
