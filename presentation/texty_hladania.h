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
//
// Right after a load a worker thread prepares the texts of every column (Spusti), so that the first
// search scans them as the later ones do. The search and the worker share them: a column is used under
// its lock (Zamok), and each prepares what the other has not yet (a search reads the cells of a column
// the worker holds); the store must not change while the worker runs (Zastav or Vycisti before a load).
#include "presentation/blok_textu.h"
#include "presentation/bunky_filtra.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

class TMapaJedin;

class TTextyStlpca {
public:
    // Rows of the checkpoints kept in the texts: a range starting at a multiple of it is found at once.
    static constexpr int RiadkovBloku = 64;

    TTextyStlpca(const TBunkyStlpca& iBunky, std::atomic<std::size_t>& ioBajty);
    ~TTextyStlpca();
    TTextyStlpca(const TTextyStlpca&) = delete;
    TTextyStlpca& operator=(const TTextyStlpca&) = delete;

    // Held by whoever prepares or scans the texts while another thread may do the same.
    std::mutex& Zamok() const { return FZamok; }
    // The cells the texts are made of.
    const TBunkyStlpca& Bunky() const { return FBunky; }
    // The table's rows version the texts were prepared from.
    std::uint64_t Verzia() const { return FVerzia; }
    // Rows prepared, from the first physical row on.
    int Pripravene() const { return FPripravene; }
    // Prepares the rows up to iPo unless the texts of all columns already take iLimit bytes; whether
    // the rows up to iPo are prepared.
    bool Priprav(int iPo, std::size_t iLimit);
    // Forgets every prepared row.
    void Zahod();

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
    std::atomic<std::size_t>& FBajty; // of all columns, kept up to date
    mutable std::mutex FZamok;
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
    ~TTextyHladania(); // stops the worker
    TTextyHladania(const TTextyHladania&) = delete;
    TTextyHladania& operator=(const TTextyHladania&) = delete;

    // The texts of the column iBunky reads, made when it has none or its table's rows changed.
    TTextyStlpca& Stlpec(const TBunkyStlpca& iBunky);
    // 0 after the memory ran out: nothing is kept any more until Vycisti.
    std::size_t Limit() const { return FLimit.load(std::memory_order_relaxed); }
    // Bytes the prepared texts take.
    std::size_t Bajty() const { return FBajty.load(std::memory_order_relaxed); }
    // Forgets everything: the store is about to change. Stops the worker first.
    void Vycisti();

    // Runs iPraca on a worker thread of its own (after stopping one that runs), at idle priority unless
    // iNizkaPriorita is false; iPraca ends soon after its argument turns true. Out of memory in it drops
    // the kept texts and keeps no more.
    using TPraca = std::function<void(const std::atomic<bool>& iStop)>;
    void Spusti(TPraca iPraca, bool iNizkaPriorita = true);
    // Stops the worker at once and waits for it; what it prepared stays.
    void Zastav();
    bool Bezi() const;

private:
    void zahodPoNedostatkuPamate();

    const std::size_t FPovodnyLimit;
    std::atomic<std::size_t> FLimit;
    std::atomic<std::size_t> FBajty{0};
    std::mutex FZamok; // FStlpce
    std::unordered_map<const TField*, std::unique_ptr<TTextyStlpca>> FStlpce;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FBezi{false};
    std::thread FVlakno;
};
