#pragma once
// The normalised display texts of the store's columns, kept between searches in the whole transfer.
// A search prepares them as it reads, a block of rows at a time, so it can stop anywhere and the next
// search goes on from there; a search over prepared rows only scans bytes. Every keystroke in the
// search window starts a new search, so from the second one on the window searches prepared texts.
//
// A column whose cells show the same text for the same value (code texts, referenced records, Booleans,
// amounts) keeps a number per row and each distinct text once, so a referenced record is described once,
// not in every row that refers to it; such a column whose values are mostly distinct, and every other
// column, keeps its texts one after another, each ended by a zero byte (an empty cell is the zero byte
// alone). Memory is bounded: past the limit a column is not prepared further and the search reads its
// cells itself.
#include "presentation/blok_textu.h"
#include "presentation/bunky_filtra.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMapaJedin;

class TTextyStlpca {
public:
    // Rows of the checkpoints kept in the texts: a range starting at a multiple of it is found at once.
    static constexpr int RiadkovBloku = 64;

    TTextyStlpca(const TBunkyStlpca& iBunky, std::size_t& ioBajty);
    ~TTextyStlpca();
    TTextyStlpca(const TTextyStlpca&) = delete;
    TTextyStlpca& operator=(const TTextyStlpca&) = delete;

    // The table's rows version the texts were prepared from.
    std::uint64_t Verzia() const { return FVerzia; }
    // Rows prepared, from the first physical row on.
    int Pripravene() const { return FPripravene; }
    // Prepares the rows up to iPo unless the texts of all columns already take iLimit bytes; whether
    // the rows up to iPo are prepared.
    bool Priprav(int iPo, std::size_t iLimit);

    // Appends the rows in [iOd, iPo) whose text holds the normalised iHladany, in order; the rows must
    // be prepared. A range starting at a multiple of RiadkovBloku is found fastest. ioZhody remembers,
    // for one search, which distinct texts hold it (start with it empty).
    void Najdi(int iOd, int iPo, std::string_view iHladany, std::vector<std::int8_t>& ioZhody,
               std::vector<int>& oRiadky) const;

private:
    void pripis(int iRiadok, TBlokTextu& ioCiel) const; // the cell's text, no zero byte in it
    void pripravText(int iPo);
    void pripravHodnoty(int iPo);
    void naText();
    void zahod(); // back to nothing prepared
    std::string_view hodnota(std::size_t iIndex) const;
    const char* miesto(int iRiadok) const; // where the prepared row's text starts
    void najdiVTexte(int iOd, int iPo, std::string_view iHladany, std::vector<int>& oRiadky) const;
    std::size_t bajty() const;

    TBunkyStlpca FBunky;
    std::uint64_t FVerzia;
    std::size_t& FBajty; // of all columns, kept up to date
    int FPripravene = 0;
    bool FPodlaHodnoty;
    // Texts one after another, and where each block of RiadkovBloku rows starts in them.
    TBlokTextu FTexty;
    std::vector<std::uint32_t> FBloky;
    // By value: the number of each row's text (0: no value) and the distinct texts one after another,
    // each ended by a zero byte, with where each starts.
    std::vector<std::uint32_t> FCisla;
    TBlokTextu FHodnoty;
    std::vector<std::uint32_t> FZaciatky;
    std::unique_ptr<TMapaJedin> FKluce; // value -> index in FZaciatky; dropped once every row is prepared
};

class TTextyHladania {
public:
    static constexpr std::size_t PredvolenyLimit = std::size_t(512) << 20;

    explicit TTextyHladania(std::size_t iLimit = PredvolenyLimit);
    ~TTextyHladania();
    TTextyHladania(const TTextyHladania&) = delete;
    TTextyHladania& operator=(const TTextyHladania&) = delete;

    // The texts of the column iBunky reads, made when it has none or its table's rows changed.
    TTextyStlpca& Stlpec(const TBunkyStlpca& iBunky);
    std::size_t Limit() const { return FLimit; }
    // Bytes the prepared texts take.
    std::size_t Bajty() const { return FBajty; }
    // Forgets everything: the store is about to change.
    void Vycisti();

private:
    std::size_t FLimit;
    std::size_t FBajty = 0;
    std::unordered_map<const TField*, std::unique_ptr<TTextyStlpca>> FStlpce;
};
