#include "presentation/bunky_filtra.h"

#include "dataset/raw_values.h"
#include "presentation/normalizacia_textu.h"

#include <array>
#include <bit>
#include <cstring>
#include <charconv>

namespace {

using TDruh = TBunkyStlpca::TDruh;

TDruh druhPola(const TField& f, bool iZobrazenie)
{
    if (iZobrazenie) return TDruh::Zobrazenie;
    if (f.IsTextType()) return TDruh::Text;
    const bool cele = f.DataType() == TFieldType::ftLargeint || f.DataType() == TFieldType::ftInteger;
    if (cele && f.DisplayFormat.isEmpty()) return TDruh::Cislo;
    struct TFormat { TFieldType typ; const char16_t* format; TDruh druh; };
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
    if (iHodnota < 0 || iHodnota >= (iSirka == 4 ? 10000 : 100)) {
        for (int i = iSirka - 1; i >= 0; --i, iHodnota /= 10) o[i] = char('0' + iHodnota % 10);
        return o + iSirka;
    }
    if (iSirka == 4) {
        std::memcpy(o, &DveCislice[std::size_t(2 * (iHodnota / 100))], 2);
        o += 2;
        iHodnota %= 100;
    }
    std::memcpy(o, &DveCislice[std::size_t(2 * iHodnota)], 2);
    return o + 2;
}

// "dd.mm.yyyy"; false for a year four digits cannot hold, which the display text then shows. The
// Gregorian date comes from plain arithmetic, several times faster than QDate: days since 1 March of
// the year 0 to century, year and day of year, then month and day, each step a multiplication and a
// shift where a division would be (Neri and Schneider's Euclidean affine functions).
bool zapisDatum(char*& o, qint64 iJulianskyDen)
{
    constexpr qint64 JulianskyDen1_3_0000 = 1721120;  // 1 March of the year 0, proleptic Gregorian
    const qint64 z = iJulianskyDen - JulianskyDen1_3_0000;
    if (z < 0 || z > 3652424) return false;  // before the year 0 or after 9999
    const std::uint32_t n1 = 4 * std::uint32_t(z) + 3;
    const std::uint32_t storocie = n1 / 146097;
    const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;  // from the day of the century
    const std::uint64_t p2 = std::uint64_t(2939745) * n2;
    const std::uint32_t denRoka = std::uint32_t(p2) / 2939745 / 4;  // from 1 March
    const std::uint32_t n3 = 2141 * denRoka + 197913;
    const bool zaciatokRoka = denRoka >= 306;  // January and February count to the next year
    const int rok = int(100 * storocie + std::uint32_t(p2 >> 32)) + zaciatokRoka;
    const int mesiac = int(n3 >> 16) - (zaciatokRoka ? 12 : 0);
    const int den = int((n3 & 0xFFFF) / 2141) + 1;
    if (rok < 1 || rok > 9999) return false;
    o = cislice(o, den, 2);
    *o++ = '.';
    o = cislice(o, mesiac, 2);
    *o++ = '.';
    o = cislice(o, rok, 4);
    return true;
}

// "hh:nn:ss"
void zapisCas(char*& o, qint64 iMs)
{
    const int s = int(iMs / 1000);
    o = cislice(o, s / 3600, 2);
    *o++ = ':';
    o = cislice(o, s / 60 % 60, 2);
    *o++ = ':';
    o = cislice(o, s % 60, 2);
}

} // namespace

TBunkyStlpca::TBunkyStlpca(const TField& iPole)
    : FPole(&iPole), FDruh(druhPola(iPole, bool(iPole.OnGetText))), FPodlaHodnoty(podlaHodnoty(iPole, bool(iPole.OnGetText)))
{
}

TBunkyStlpca::TBunkyStlpca(const TField& iPole, TGetTextHandler iZobrazenie)
    : FPole(&iPole), FZobrazenie(std::move(iZobrazenie)), FDruh(druhPola(iPole, bool(FZobrazenie || iPole.OnGetText))),
      FPodlaHodnoty(podlaHodnoty(iPole, bool(FZobrazenie || iPole.OnGetText)))
{
}

QString TBunkyStlpca::Text(int iRiadok) const
{
    return FZobrazenie ? FZobrazenie(*FPole, iRiadok, true) : FPole->DisplayTextAt(iRiadok);
}

std::int64_t TBunkyStlpca::Kluc(int iRiadok) const
{
    if (FPole->DataType() == TFieldType::ftFloat) return std::bit_cast<std::int64_t>(FPole->AsFloatAt(iRiadok));
    return FPole->AsLargeIntAt(iRiadok);
}

bool TBunkyStlpca::MozeObsahovat(std::string_view iHladany) const
{
    switch (FDruh) {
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
        ioCiel.Koniec(NormalizujUtf8(text, ioCiel.Miesto(MiestoNormalizovaneho(text.size()))));
        return;
    }
    // Numbers, dates and times are ASCII digits and separators: already in normalised form.
    char* const zaciatok = ioCiel.Miesto(32);
    char* o = zaciatok;
    switch (FDruh) {
    case TDruh::Cislo: o = std::to_chars(zaciatok, zaciatok + 32, FPole->AsLargeIntAt(iRiadok)).ptr; break;
    case TDruh::Datum:
        if (!zapisDatum(o, FPole->AsLargeIntAt(iRiadok))) o = nullptr;
        break;
    case TDruh::Cas: zapisCas(o, FPole->AsLargeIntAt(iRiadok)); break;
    case TDruh::DatumCas: {
        const qint64 raw = FPole->AsLargeIntAt(iRiadok);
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
    ioCiel.Koniec(NormalizujUtf16(text, ioCiel.Miesto(std::size_t(text.size()) * 3)));
}

std::vector<TBunkyStlpca> StlpceFiltra(const TMemTable& iTabulka, const std::vector<int>& iPolia)
{
    std::vector<TBunkyStlpca> s;
    for (int i : iPolia)
        if (i >= 0 && i < iTabulka.FieldCount()) s.emplace_back(iTabulka.Field(i));
    return s;
}
