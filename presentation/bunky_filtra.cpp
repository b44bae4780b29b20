/*
 * Turns the cells of one column into the normalised text the row filter searches, deciding once
 * per column, when the reader is built, how each cell is read. druhPola picks a kind from the
 * field's type, its display format and whether a display handler exists. Pripis then copies plain
 * texts through NormalizujUtf8 and writes integers, dates and times directly as ASCII digits into
 * the block. Any other kind, or a date whose year does not fit, falls back to the display text
 * normalised from UTF-16. Kluc and PodlaHodnoty let a caller remember results per value, and
 * StlpceFiltra builds the readers for a list of field indexes.
 */
#include "presentation/bunky_filtra.h"

#include "dataset/raw_values.h"
#include "presentation/normalizacia_textu.h"
#include "transfer/kalendar.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace {

using TDruh = TBunkyStlpca::TDruh;

TDruh druhPola(const TField& f, bool iZobrazenie)
{
    // A display handler always wins: its text may differ from the stored value, so only the
    // display text can be matched.
    if (iZobrazenie) return TDruh::Zobrazenie;
    if (f.IsTextType()) return TDruh::Text;
    const bool cele = f.DataType() == TFieldType::ftLargeint || f.DataType() == TFieldType::ftInteger;
    // An integer with no display format prints as its plain digits, which std::to_chars in Pripis
    // reproduces.
    if (cele && f.DisplayFormat.isEmpty()) return TDruh::Cislo;
    struct TFormat {
        TFieldType typ;
        const char16_t* format;
        TDruh druh;
    };
    // Dates and times are read directly only under exactly the formats zapisDatum and zapisCas
    // produce; any other format, for example "d.m.yyyy", goes through the display text.
    static const TFormat Formaty[] = {
        {TFieldType::ftDate, u"dd.mm.yyyy", TDruh::Datum},
        {TFieldType::ftTime, u"hh:nn:ss", TDruh::Cas},
        {TFieldType::ftDateTime, u"dd.mm.yyyy hh:nn:ss", TDruh::DatumCas},
    };
    for (const TFormat& t : Formaty)
        if (f.DataType() == t.typ && f.DisplayFormat == QStringView(t.format)) return t.druh;
    return TDruh::Zobrazenie;
}

bool podlaHodnoty(const TField& f, bool iZobrazenie)
{
    // Integers are keyed by value only through a handler, since without one they are written
    // directly and cheaply; Booleans and floats only without one, since their text then comes from
    // the field's settings alone; every other type never.
    switch (f.DataType()) {
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger: return iZobrazenie;
    case TFieldType::ftBoolean:
    case TFieldType::ftFloat: return !iZobrazenie;
    default: return false;
    }
}

bool lenZnaky(std::string_view iText, std::string_view iPovolene)
{
    // An empty iText gives true, so an empty search text never excludes a column.
    return iText.find_first_not_of(iPovolene) == std::string_view::npos;
}

// "00" to "99", two digits at a time.
constexpr auto DveCislice = [] {
    std::array<char, 200> c{};
    for (int i = 0; i < 100; ++i) {
        c[std::size_t(2 * i)] = char('0' + i / 10);
        c[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return c;
}();

// A number of two or four digits, with leading zeros; digit by digit from the right (the lowest
// iSirka digits) for a value that does not fit.
char* cislice(char* o, int iHodnota, int iSirka)
{
    // A value out of range keeps only its lowest digits: 12345 at width 4 gives "2345".
    if (iHodnota < 0 || iHodnota >= (iSirka == 4 ? 10000 : 100)) {
        for (int i = iSirka - 1; i >= 0; --i, iHodnota /= 10) o[i] = char('0' + iHodnota % 10);
        return o + iSirka;
    }
    // At width 4 the value goes as two pairs from the table: 1987 gives "19", then 87 gives "87".
    if (iSirka == 4) {
        std::memcpy(o, &DveCislice[std::size_t(2 * (iHodnota / 100))], 2);
        o += 2;
        iHodnota %= 100;
    }
    std::memcpy(o, &DveCislice[std::size_t(2 * iHodnota)], 2);
    return o + 2;
}

// "dd.mm.yyyy"; false for a year four digits cannot hold, which the display text then shows.
bool zapisDatum(char*& o, qint64 iJulianskyDen)
{
    TDatumKalendara d;
    if (!DatumJulianskehoDna(iJulianskyDen, d)) return false;
    o = cislice(o, d.Den, 2);
    *o++ = '.';
    o = cislice(o, d.Mesiac, 2);
    *o++ = '.';
    o = cislice(o, d.Rok, 4);
    return true;
}

// "hh:nn:ss"
void zapisCas(char*& o, qint64 iMs)
{
    // Milliseconds are truncated to whole seconds and hours are not wrapped at 24: 90000000 ms is
    // 90000 s, which gives 25, 0 and 0, so "25:00:00".
    const int s = int(iMs / 1000);
    o = cislice(o, s / 3600, 2);
    *o++ = ':';
    o = cislice(o, s / 60 % 60, 2);
    *o++ = ':';
    o = cislice(o, s % 60, 2);
}

} // namespace

TBunkyStlpca::TBunkyStlpca(const TField& iPole)
    : FPole(&iPole), FDruh(druhPola(iPole, bool(iPole.OnGetText))),
      FPodlaHodnoty(podlaHodnoty(iPole, bool(iPole.OnGetText)))
{}

TBunkyStlpca::TBunkyStlpca(const TField& iPole, TGetTextHandler iZobrazenie)
    : FPole(&iPole), FZobrazenie(std::move(iZobrazenie)), FDruh(druhPola(iPole, bool(FZobrazenie || iPole.OnGetText))),
      FPodlaHodnoty(podlaHodnoty(iPole, bool(FZobrazenie || iPole.OnGetText)))
{}

QString TBunkyStlpca::Text(int iRiadok) const
{
    return FZobrazenie ? FZobrazenie(*FPole, iRiadok, true) : FPole->DisplayTextAt(iRiadok);
}

std::int64_t TBunkyStlpca::Kluc(int iRiadok) const
{
    // Floats are keyed by their bit pattern, so 0.0 and -0.0 get different keys; every other type
    // is keyed by its integer value.
    if (FPole->DataType() == TFieldType::ftFloat) return std::bit_cast<std::int64_t>(FPole->AsFloatAt(iRiadok));
    return FPole->AsLargeIntAt(iRiadok);
}

bool TBunkyStlpca::MozeObsahovat(std::string_view iHladany) const
{
    switch (FDruh) {
    // A search for "12a" in a plain integer column is ruled out without reading a single cell.
    case TDruh::Cislo: return lenZnaky(iHladany, "0123456789-");
    case TDruh::Datum:
    case TDruh::Cas:
    case TDruh::DatumCas: return lenZnaky(iHladany, "0123456789.: -");
    default: return true;
    }
}

void TBunkyStlpca::Pripis(int iRiadok, TBlokTextu& ioCiel) const
{
    if (FDruh == TDruh::Text) {
        const std::string_view text = FPole->AsUtf8At(iRiadok);
        // Room is reserved for the longest normalised form of the stored bytes, and Koniec then
        // ends the block where normalisation stopped.
        ioCiel.Koniec(NormalizujUtf8(text, ioCiel.Miesto(MiestoNormalizovaneho(text.size()))));
        return;
    }
    // Numbers, dates and times are ASCII digits and separators: already in normalised form.
    char* const zaciatok = ioCiel.Miesto(32);
    char* o = zaciatok;
    switch (FDruh) {
    case TDruh::Cislo: o = std::to_chars(zaciatok, zaciatok + 32, FPole->AsLargeIntAt(iRiadok)).ptr; break;
    case TDruh::Datum:
        // A null o marks a cell with no direct text, sending it to the display-text fallback
        // below.
        if (!zapisDatum(o, FPole->AsLargeIntAt(iRiadok))) o = nullptr;
        break;
    case TDruh::Cas: zapisCas(o, FPole->AsLargeIntAt(iRiadok)); break;
    case TDruh::DatumCas: {
        const qint64 raw = FPole->AsLargeIntAt(iRiadok);
        // The raw date-time value is split into its day number and the milliseconds of that day.
        if (zapisDatum(o, kalden::dataset::dayOfRawDateTime(raw))) {
            *o++ = ' ';
            zapisCas(o, kalden::dataset::msOfRawDateTime(raw));
        } else {
            o = nullptr;
        }
        break;
    }
    default: o = nullptr; break;
    }
    if (o) {
        ioCiel.Koniec(o);
        return;
    }
    const QString text = Text(iRiadok);
    // The fallback reserves three bytes per UTF-16 unit of the display text; the 32 bytes taken
    // above stay unused, since Koniec was not called for them.
    ioCiel.Koniec(NormalizujUtf16(text, ioCiel.Miesto(std::size_t(text.size()) * 3)));
}

std::vector<TBunkyStlpca> StlpceFiltra(const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TBunkyStlpca> s;
    // Indexes outside the table are skipped, so the result can be shorter than iPolia and its
    // positions need not match.
    for (int i : iPolia)
        if (i >= 0 && i < iTabulka.FieldCount()) s.emplace_back(iTabulka.Field(i));
    return s;
}
