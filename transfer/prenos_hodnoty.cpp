// Value texts in their invariant XML forms. One set of rules, written once over the character type:
// the UTF-8 fast path runs it on bytes while the text is ASCII (a byte is then a character), and
// everything else runs it on UTF-16, where character positions are those the source system counts.
#include "transfer/prenos_hodnoty.h"
#include "transfer/chyby.h"
#include "transfer/kalendar.h"
#include "transfer/prenos_model.h"
#include "transfer/utf8.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <type_traits>

namespace {

enum class TVysledok { Ok, Format, Rozsah };

const char* const ChybaCele = "'%1' nie je platné celé číslo.";
const char* const ChybaDesatinne = "'%1' nie je platné desatinné číslo.";
const char* const ChybaDatum = "'%1' nie je platný dátum.";
const char* const ChybaCas = "'%1' nie je platný čas.";
const char* const ChybaDatumCas = "'%1' nie je platný dátum a čas.";
const char* const ChybaRozsah = "'%1' je mimo povoleného rozsahu.";

template <class C> using TText = std::basic_string_view<C>;

template <class C> unsigned kod(C c)
{
    return static_cast<std::make_unsigned_t<C>>(c);
}

TText<char16_t> pohlad(const QString& s)
{
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())};
}

QString naQString(TText<char> s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QString naQString(TText<char16_t> s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Spaces and control characters at both ends go; everything else, non-ASCII blanks included, stays.
template <class C> TText<C> orez(TText<C> s)
{
    while (!s.empty() && kod(s.front()) <= 0x20) s.remove_prefix(1);
    while (!s.empty() && kod(s.back()) <= 0x20) s.remove_suffix(1);
    return s;
}

// The characters from 1-based position iOd, at most iDlzka of them; empty past the end.
template <class C> TText<C> usek(TText<C> s, size_t iOd, size_t iDlzka)
{
    return iOd - 1 >= s.size() ? TText<C>() : s.substr(iOd - 1, iDlzka);
}

// Decimal integer: leading blanks, an optional sign,
// at least one digit, nothing after the digits, within 64 bits.
template <class C> bool celeCislo(TText<C> s, qint64& oHodnota)
{
    size_t i = 0;
    while (i < s.size() && s[i] == C(' ')) ++i;
    bool zaporne = false;
    if (i < s.size() && (s[i] == C('+') || s[i] == C('-'))) zaporne = s[i++] == C('-');
    if (i == s.size()) return false;
    constexpr quint64 desatina = quint64(std::numeric_limits<qint64>::max()) / 10;
    const unsigned poslednaCifra = zaporne ? 8 : 7; // of 9223372036854775807 / ...808
    quint64 v = 0;
    for (; i < s.size(); ++i) {
        const unsigned cifra = kod(s[i]) - unsigned('0');
        if (cifra > 9 || v > desatina || (v == desatina && cifra > poslednaCifra)) return false;
        v = v * 10 + cifra;
    }
    oHodnota = zaporne ? qint64(0 - v) : qint64(v);
    return true;
}

template <class C> bool jePravda(TText<C> s)
{
    if (s.size() == 1) return s[0] == C('1');
    if (s.size() != 4) return false;
    const char* vzor = "true";
    for (size_t i = 0; i < 4; ++i)
        if ((kod(s[i]) | 0x20u) != unsigned(vzor[i])) return false;
    return true;
}

// Order of magnitude of a decimal number text, to tell an overflow from an underflow.
long long radCisla(TText<char> s)
{
    size_t i = (s[0] == '-') ? 1 : 0;
    long long rad = 0;
    bool cifra = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (cifra || s[i] != '0') {
            cifra = true;
            ++rad;
        }
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            if (!cifra) {
                if (s[i] == '0') --rad;
                else cifra = true;
            }
    if (i < s.size()) { // exponent: from_chars has already checked its form
        ++i;
        const bool zaporny = s[i] == '-';
        if (s[i] == '-' || s[i] == '+') ++i;
        long long e = 0;
        for (; i < s.size(); ++i) e = std::min(e * 10 + (s[i] - '0'), 1000000LL);
        rad += zaporny ? -e : e;
    }
    return rad;
}

// Plain decimals of at most 15 significant digits and a few decimals: the digits and the power of ten
// are both exact doubles, so one multiplication or division rounds correctly, as a full parse would.
bool jednoducheDesatinne(TText<char> s, double& oHodnota)
{
    static const double mocniny[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t i = 0;
    const bool zaporne = !s.empty() && s[0] == '-';
    if (zaporne) ++i;
    quint64 cislice = 0;
    int pocet = 0, desatinnych = 0;
    bool bodka = false, cifra = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !bodka) {
            bodka = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        cifra = true;
        if (cislice == 0 && c == '0') {
            desatinnych += bodka;
            continue;
        }
        if (++pocet > 15) return false;
        cislice = cislice * 10 + unsigned(c - '0');
        desatinnych += bodka;
    }
    if (!cifra || desatinnych > 22) return false;
    const double v = double(cislice) / mocniny[desatinnych];
    oHodnota = zaporne ? -v : v;
    return true;
}

// "." as the decimal separator, no group separators, an optional exponent; no inf, nan or hex.
bool desatinneCislo(TText<char> s, double& oHodnota)
{
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) return false;
    }
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
    if (jednoducheDesatinne(s, oHodnota)) return true;
    const auto [koniec, chyba] = std::from_chars(s.data(), s.data() + s.size(), oHodnota);
    if (koniec != s.data() + s.size()) return false;
    if (chyba == std::errc::result_out_of_range) {
        if (radCisla(s) > 0) return false;
        oHodnota = s[0] == '-' ? -0.0 : 0.0;
        return true;
    }
    return chyba == std::errc();
}

template <class C> TVysledok citajDatum(TText<C> s, qint32& oJulianskyDen)
{
    qint64 r = 0, m = 0, d = 0;
    if (!celeCislo(usek(s, 1, 4), r) || !celeCislo(usek(s, 6, 2), m) || !celeCislo(usek(s, 9, 2), d))
        return TVysledok::Format;
    if (r < 0 || m < 0 || d < 0) return TVysledok::Rozsah;
    if (r < 1 || r > 9999 || m < 1 || m > 12 || d < 1 || d > DniMesiaca(r, m)) return TVysledok::Format;
    oJulianskyDen = qint32(JulianskyDen(r, m, d));
    return TVysledok::Ok;
}

template <class C> TVysledok citajCas(TText<C> s, qint32& oMs)
{
    qint64 h = 0, m = 0, sek = 0;
    if (!celeCislo(usek(s, 1, 2), h) || !celeCislo(usek(s, 4, 2), m)) return TVysledok::Format;
    if (!celeCislo(usek(s, 7, 2), sek)) sek = 0; // seconds are optional
    if (h < 0 || m < 0 || sek < 0) return TVysledok::Rozsah;
    if (h > 23 || m > 59 || sek > 59) return TVysledok::Format;
    oMs = qint32(((h * 60 + m) * 60 + sek) * 1000);
    return TVysledok::Ok;
}

// The time starts at position 12 and counts only when the text is longer than 15 characters;
// fractions of a second and a zone after it are ignored.
template <class C> TVysledok citajDatumCas(TText<C> s, qint64& oHodnota)
{
    qint32 den = 0, ms = 0;
    TVysledok v = citajDatum(s, den);
    if (v == TVysledok::Ok && s.size() > 15) v = citajCas(s.substr(11), ms);
    oHodnota = den * MsZaDen + ms;
    return v;
}

template <class C> [[noreturn]] void chyba(TVysledok iVysledok, const char* iSprava, TText<C> iText)
{
    if (iVysledok == TVysledok::Rozsah) throw ERangeError(QString::fromUtf8(ChybaRozsah).arg(naQString(iText)));
    throw EConvertError(QString::fromUtf8(iSprava).arg(naQString(iText)));
}

// Runs a date or time reader on the trimmed UTF-8 text, on UTF-16 when it is not plain ASCII.
template <class T, class Citac> T podlaZnakov(std::string_view iText, const char* iSprava, Citac citac)
{
    const TText<char> s = orez(iText);
    T hodnota{};
    TVysledok v;
    if (JeAscii(s)) {
        v = citac(s, hodnota);
    } else {
        const QString q = naQString(s);
        v = citac(pohlad(q), hodnota);
    }
    if (v != TVysledok::Ok) chyba(v, iSprava, s);
    return hodnota;
}

const auto CitacDatumu = [](auto s, qint32& o) { return citajDatum(s, o); };
const auto CitacCasu = [](auto s, qint32& o) { return citajCas(s, o); };
const auto CitacDatumuCasu = [](auto s, qint64& o) { return citajDatumCas(s, o); };

} // namespace

qint64 TextNaCele(std::string_view iText)
{
    const TText<char> s = orez(iText);
    qint64 v = 0;
    if (!celeCislo(s, v)) chyba(TVysledok::Format, ChybaCele, s);
    return v;
}

bool TextNaBool(std::string_view iText)
{
    return jePravda(orez(iText));
}

double TextNaDesatinne(std::string_view iText)
{
    const TText<char> s = orez(iText);
    double v = 0;
    if (!desatinneCislo(s, v)) chyba(TVysledok::Format, ChybaDesatinne, s);
    return v;
}

qint32 TextNaDatum(std::string_view iText)
{
    return podlaZnakov<qint32>(iText, ChybaDatum, CitacDatumu);
}

qint32 TextNaCas(std::string_view iText)
{
    return podlaZnakov<qint32>(iText, ChybaCas, CitacCasu);
}

qint64 TextNaDatumCas(std::string_view iText)
{
    return podlaZnakov<qint64>(iText, ChybaDatumCas, CitacDatumuCasu);
}

QVariant HodnotaZTextu(TPrenosTypStlpca iTyp, const QString& iText)
{
    if (iTyp == ptText) return iText;
    const TText<char16_t> s = orez(pohlad(iText));
    switch (iTyp) {
    case ptBool: return jePravda(s);
    case ptId:
    case ptCele: {
        qint64 v = 0;
        if (!celeCislo(s, v)) chyba(TVysledok::Format, ChybaCele, s);
        return v;
    }
    case ptDesatinne:
    case ptRealne: {
        double v = 0;
        QVarLengthArray<char, 64> ascii;
        for (char16_t c : s) ascii.append(kod(c) < 0x80 ? char(c) : '\x7f'); // non-ASCII never converts
        if (!desatinneCislo(TText<char>(ascii.data(), size_t(ascii.size())), v))
            chyba(TVysledok::Format, ChybaDesatinne, s);
        return v;
    }
    case ptDatum: {
        qint32 den = 0;
        if (const TVysledok v = citajDatum(s, den); v != TVysledok::Ok) chyba(v, ChybaDatum, s);
        return QDate::fromJulianDay(den);
    }
    case ptCas: {
        qint32 ms = 0;
        if (const TVysledok v = citajCas(s, ms); v != TVysledok::Ok) chyba(v, ChybaCas, s);
        return QTime::fromMSecsSinceStartOfDay(ms);
    }
    case ptDatumCas: {
        qint64 hodnota = 0;
        if (const TVysledok v = citajDatumCas(s, hodnota); v != TVysledok::Ok) chyba(v, ChybaDatumCas, s);
        return QDateTime(QDate::fromJulianDay(hodnota / MsZaDen),
                         QTime::fromMSecsSinceStartOfDay(int(hodnota % MsZaDen)));
    }
    default: // ptBinarny carries a payload, not a value text
        return {};
    }
}
