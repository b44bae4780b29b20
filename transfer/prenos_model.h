#pragma once
// The compiled-in transfer model: every table and column a transfer can carry, and the operations on it.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string_view>

enum TPrenosTypStlpca : std::uint8_t {
    ptId,
    ptBool,
    ptCele,
    ptDesatinne,
    ptRealne,
    ptDatum,
    ptCas,
    ptDatumCas,
    ptText,
    ptBinarny
};

enum TPrenosSkupina : std::uint8_t { psCiselniky, psAdresar, psSpolocneZaznamy, psSpisy };

struct TPrenosStlpec {
    const char* Stlpec;  // database column name (ASCII)
    const char* Element; // XML element name (ASCII)
    TPrenosTypStlpca Typ;
    std::uint8_t Skala;
    std::int32_t Dlzka;
    std::int16_t Odkaz;
    bool Zbalene;
    bool Povinny;
};

struct TPrenosTabulka {
    const char* Tabulka;
    const char* Element;
    TPrenosSkupina Skupina;
    std::int16_t Nadradena;
    const char* StlpecNadradenej;
    std::int32_t PrvyStlpec;
    std::int32_t PocetStlpcov;
    const char* StlpecZbalenia;
    bool MaSubory;
};

struct TPrenosVerzia {
    const char* Verzia;
    const char* MennyPriestor;
};
struct TPrenosPremenovanie {
    const char* DoVerzie;
    const char* Kontext;
    const char* Povodny;
    const char* Novy;
};

inline constexpr int PocetPrenosTabuliek = 221;
inline constexpr int PocetPrenosStlpcov = 2550;
inline constexpr int PocetPrenosVerzii = 1;
inline constexpr int PocetPrenosPremenovani = 1;
inline constexpr const char* NajnovsiaVerzia = "1.0";
inline constexpr const char* PrefixMennehoPriestoru = "urn:velmora:kalden:prenos-spisu:";

extern const char* const PrenosSkupiny[4];
extern const TPrenosTabulka PrenosTabulky[PocetPrenosTabuliek];
extern const TPrenosStlpec PrenosStlpce[PocetPrenosStlpcov];
extern const TPrenosVerzia PrenosVerzie[PocetPrenosVerzii];
extern const TPrenosPremenovanie PrenosPremenovania[PocetPrenosPremenovani];

// The acts table is not a model table; references from its fields are asked with this index.
inline constexpr int TabulkaUkonov = -2;

// Lookups (exact, case-sensitive names). A table index outside 0..220 is a programming error.
int IndexStlpca(int iTab, std::string_view iStlpec);
QString StlpecNadradenej(int iTab);
int IndexStlpcaElementu(const QString& iVerzia, int iTab, std::string_view iElement);
int IndexPodtabulky(const QString& iVerzia, int iTab, std::string_view iElement);
int IndexTabulkySkupiny(const QString& iVerzia, TPrenosSkupina iSkupina, std::string_view iElement);
int OdkazStlpca(int iTab, std::string_view iStlpec);

// Value texts in their invariant XML forms. Throws EConvertError (malformed) or ERangeError.
// ptId/ptCele -> qint64, ptBool -> bool, ptDesatinne/ptRealne -> double, ptDatum -> QDate,
// ptCas -> QTime, ptDatumCas -> QDateTime (local, no zone), ptText -> QString. ptBinarny is not a value text.
QVariant HodnotaZTextu(TPrenosTypStlpca iTyp, const QString& iText);

int PorovnajVerzie(const QString& iA, const QString& iB);
QString OverVerziu(const QString& iMennyPriestor, const QString& iVerzia);
QString NazovElementu(const QString& iVerzia, const QString& iKontext, const QString& iElement);

const char* NazovTypu(TPrenosTypStlpca iTyp);      // "ptText"
const char* NazovSkupiny(TPrenosSkupina iSkupina); // "psSpisy"
