#pragma once
// The normalised display texts of the visible cells of a table's rows, kept by the row filter so that
// each text typed after the first is one search through them. Each non-null cell is followed by a
// zero byte, so that no match runs from one cell into the next. A column shown by its values alone
// (codes, references, Booleans, amounts) keeps each value's text once and, per row, which value it
// holds: a text is looked for in its few values, not in every row.
#include "dataset/mapa_jedin.h"
#include "presentation/bunky_filtra.h"
#include "presentation/filter_riadkov.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TViewerFilter::TTextyRiadkov {
public:
    TTextyRiadkov(const TMemTable& iTabulka, const std::vector<int>& iPolia);

    // Whether the texts are still those of the table's rows, of these fields and their display settings.
    bool plati(const TMemTable& iTabulka, const std::vector<int>& iPolia) const;

    // Per physical row: whether its texts hold iHladany (normalised, without a zero byte). The first
    // text builds the texts and is decided on the way, a batch of rows at a time while they are at hand.
    std::vector<std::uint8_t> zhody(std::string_view iHladany);

private:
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
    static std::vector<TNastaveniePola> nastavenia(const TMemTable& iTabulka, const std::vector<int>& iPolia);

    struct TStlpec {
        TBunkyStlpca bunky;
        // The last value seen at each of a few places picked by the value's low bits, before the map:
        // a column of codes has a handful of values, and one compare finds them.
        std::array<std::pair<std::int64_t, int>, 64> nedavne;
        TMapaJedin zapamatane;                                      // value -> its entry in texty
        std::vector<std::pair<std::uint32_t, std::uint32_t>> texty; // start and length in hodnoty
        TBlokTextu hodnoty;                                         // the texts of the values remembered
        std::vector<std::uint16_t> hodnotyRiadkov; // per row its value's entry; BezHodnoty when its text is
                                                   // among the row texts or it has none
    };
    static constexpr std::uint16_t BezHodnoty = 0xFFFF;
    struct TDavka;

    void postav(std::string_view iHladany, std::vector<std::uint8_t>& ioZhody);
    std::size_t citajStlpec(TStlpec& ioStlpec, int iOd, int iPo, TDavka& ioDavka, std::size_t iStlpec);
    int zapamatanaHodnota(TStlpec& ioStlpec, int iRiadok);
    void zapisRiadky(int iOd, int iPo, const TDavka& iDavka, std::size_t iBajtov);
    void oznacZhody(std::string_view iHladany, std::size_t iOd, std::size_t iPo,
                    std::vector<std::uint8_t>& ioZhody) const;
    void oznacHodnoty(std::string_view iHladany, std::vector<std::uint8_t>& ioZhody) const;

    const TMemTable* FTabulka;
    std::uint64_t FVerzia;
    std::vector<int> FPolia;
    std::vector<TNastaveniePola> FNastavenia;
    std::vector<TStlpec> FStlpce;
    bool FPostavene = false;
    TBlokTextu FText;
    std::vector<std::size_t> FKonce; // end of each row's texts in FText
};
