// The row filter: the text normalisation, and the decision over the display texts of a row's cells.
//
// Cells are normalised into one reusable UTF-8 buffer and searched there. Plain texts, integers and
// the standard date and time formats are read straight from their storage; only cells with a display
// handler or another format build their display text. An integer column with a handler (codes,
// references, file numbers) shows the same text for the same value, so within one pass each value is
// decided once.
#include "presentation/filter_riadkov.h"

#include "dataset/raw_values.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Every character of the basic plane lower-cased and folded; built at the first use.
class TMapaZnakov {
public:
    TMapaZnakov() : FZnaky(std::make_unique<char16_t[]>(0x10000))
    {
        static const char16_t Z[] = u"áäčďéěíĺľňóôŕřšťúůýž";
        static const char16_t Na[] = u"aacdeeillnoorrstuuyz";
        for (char32_t c = 0; c < 0x10000; ++c) {
            const char32_t male = QChar::isSurrogate(c) ? c : QChar::toLower(c);
            FZnaky[c] = male < 0x10000 ? char16_t(male) : char16_t(c);
        }
        for (char32_t c = 0; c < 0x10000; ++c)
            for (std::size_t i = 0; Z[i]; ++i)
                if (FZnaky[c] == Z[i]) FZnaky[c] = Na[i];
    }
    char32_t operator()(char32_t c) const { return c < 0x10000 ? FZnaky[c] : QChar::toLower(c); }

private:
    std::unique_ptr<char16_t[]> FZnaky;
};

const TMapaZnakov& mapa()
{
    static const TMapaZnakov m;
    return m;
}

char* zapisUtf8(char* o, char32_t c)
{
    if (c < 0x80) {
        *o++ = char(c);
    } else if (c < 0x800) {
        *o++ = char(0xC0 | (c >> 6));
        *o++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *o++ = char(0xE0 | (c >> 12));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    } else {
        *o++ = char(0xF0 | (c >> 18));
        *o++ = char(0x80 | ((c >> 12) & 0x3F));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    }
    return o;
}

// Length of the well-formed UTF-8 sequence at p with its code point in c; 0 when it is not one.
int citajUtf8(const unsigned char* p, const unsigned char* koniec, char32_t& c)
{
    const unsigned char b = *p;
    const int n = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 && b < 0xE0 ? 2 : 0;
    if (n == 0 || koniec - p < n) return 0;
    c = b & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = c << 6 | (p[i] & 0x3F);
    }
    return n;
}

// A buffer that only grows, so that normalising a cell allocates nothing once it is big enough.
class TBuffer {
public:
    char* pre(std::size_t iBajtov)
    {
        if (iBajtov > FKapacita) {
            FKapacita = std::max(iBajtov, FKapacita * 2);
            FData = std::make_unique<char[]>(FKapacita);
        }
        return FData.get();
    }

private:
    std::unique_ptr<char[]> FData;
    std::size_t FKapacita = 0;
};

// Lower-casing a character of two bytes may give one of three, never more than half as long again.
std::string_view normalizujUtf8(std::string_view iText, TBuffer& ioBuffer)
{
    char* const zaciatok = ioBuffer.pre(iText.size() * 2);
    char* o = zaciatok;
    const TMapaZnakov& m = mapa();
    const auto* p = reinterpret_cast<const unsigned char*>(iText.data());
    const auto* const koniec = p + iText.size();
    while (p < koniec) {
        if (*p < 0x80) {
            *o++ = char(m(*p++));
            continue;
        }
        char32_t c;
        const int n = citajUtf8(p, koniec, c);
        if (n == 0) {
            *o++ = char(*p++);  // a stray byte stays as it is
            continue;
        }
        o = zapisUtf8(o, m(c));
        p += n;
    }
    return {zaciatok, std::size_t(o - zaciatok)};
}

std::string_view normalizujUtf8(QStringView iText, TBuffer& ioBuffer)
{
    char* const zaciatok = ioBuffer.pre(std::size_t(iText.size()) * 3);
    char* o = zaciatok;
    const TMapaZnakov& m = mapa();
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        o = zapisUtf8(o, m(c));
    }
    return {zaciatok, std::size_t(o - zaciatok)};
}

bool jeOrezavany(QChar c) { return c.unicode() <= 0x20; }

bool lenZnaky(const QString& iText, QStringView iPovolene)
{
    for (QChar c : iText)
        if (!iPovolene.contains(c)) return false;
    return true;
}

// Two digits, or four for a year, written from the right.
char* cislice(char* o, int iHodnota, int iSirka)
{
    for (int i = iSirka - 1; i >= 0; --i, iHodnota /= 10) o[i] = char('0' + iHodnota % 10);
    return o + iSirka;
}

// "dd.mm.yyyy" into o; false for a year the four digits cannot hold.
bool zapisDatum(char*& o, qint64 iJulianskyDen)
{
    const QDate d = kalden::dataset::dateFromRaw(iJulianskyDen);
    if (!d.isValid() || d.year() < 0 || d.year() > 9999) return false;
    o = cislice(o, d.day(), 2);
    *o++ = '.';
    o = cislice(o, d.month(), 2);
    *o++ = '.';
    o = cislice(o, d.year(), 4);
    return true;
}

// "hh:nn:ss" into o.
void zapisCas(char*& o, qint64 iMs)
{
    const int s = int(iMs / 1000);
    o = cislice(o, s / 3600, 2);
    *o++ = ':';
    o = cislice(o, s / 60 % 60, 2);
    *o++ = ':';
    o = cislice(o, s % 60, 2);
}

// How a column's cells are read for the filter.
enum class TDruh : std::uint8_t {
    Text,           // stored UTF-8 as shown
    Cislo,          // integer shown in plain decimal
    Datum,          // "dd.mm.yyyy"
    Cas,            // "hh:nn:ss"
    DatumCas,       // "dd.mm.yyyy hh:nn:ss"
    CisloSTextom,   // integer with a display handler: decided once per value in a pass
    Zobrazenie      // anything else: the field's display text
};

TDruh druhPola(const TField& f)
{
    const bool cele = f.DataType() == TFieldType::ftLargeint || f.DataType() == TFieldType::ftInteger;
    if (f.OnGetText) return cele ? TDruh::CisloSTextom : TDruh::Zobrazenie;
    if (f.IsTextType()) return TDruh::Text;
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

} // namespace

QString NormalizujText(const QString& iText)
{
    QString vysledok;
    vysledok.reserve(iText.size());
    const TMapaZnakov& m = mapa();
    for (qsizetype i = 0; i < iText.size(); ++i) {
        char32_t c = iText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), iText[++i].unicode());
        vysledok.append(QChar::fromUcs4(m(c)));
    }
    return vysledok;
}

QString OrezText(const QString& iText)
{
    qsizetype od = 0;
    qsizetype po = iText.size();
    while (od < po && jeOrezavany(iText[od])) ++od;
    while (po > od && jeOrezavany(iText[po - 1])) --po;
    return iText.mid(od, po - od);
}

QString TextPoctuFiltra(int iZobrazene, int iSpolu)
{
    return QStringLiteral("zobrazené %1 z %2").arg(iZobrazene).arg(iSpolu);
}

// The decision over one table for one normalised text.
class TViewerFilter::TRozhodnutie {
public:
    TRozhodnutie(const QString& iText, const TMemTable& iTabulka, std::vector<int> iPolia)
        : FTabulka(iTabulka), FPolia(std::move(iPolia))
    {
        const QByteArray t = iText.toUtf8();
        FHladany.assign(t.constData(), std::size_t(t.size()));
        FMozeBytCislo = lenZnaky(iText, u"0123456789-");
        FMozeBytDatum = lenZnaky(iText, u"0123456789.: -");  // "-" of years before Christ
    }

    // Rows are asked from the first on each time the table rebuilds its order: a new pass takes the
    // columns again (the table may have been redefined since) and forgets the decided values.
    bool prijme(int iRiadok, bool iNovyPriechod)
    {
        if (iNovyPriechod || !FPripravene) pripravStlpce();
        for (TStlpec& s : FStlpce)
            if (!s.pole->IsNullAt(iRiadok) && obsahuje(s, iRiadok)) return true;
        return false;
    }

private:
    struct TStlpec {
        const TField* pole;
        TDruh druh;
        std::unordered_map<qint64, bool> rozhodnute;  // CisloSTextom: value -> matches
    };

    void pripravStlpce()
    {
        FStlpce.clear();
        for (int i : FPolia)
            if (i >= 0 && i < FTabulka.FieldCount()) FStlpce.push_back({&FTabulka.Field(i), druhPola(FTabulka.Field(i)), {}});
        FPripravene = true;
    }

    bool najde(std::string_view iText) const { return iText.find(FHladany) != std::string_view::npos; }

    bool obsahujeZobrazenie(const TField& f, int iRiadok)
    {
        const QString text = f.DisplayTextAt(iRiadok);
        return najde(normalizujUtf8(QStringView(text), FBuffer));
    }

    bool obsahuje(TStlpec& s, int iRiadok)
    {
        const TField& f = *s.pole;
        char cas[32];
        char* o = cas;
        switch (s.druh) {
        case TDruh::Text: return najde(normalizujUtf8(f.AsUtf8At(iRiadok), FBuffer));
        case TDruh::Cislo: {
            if (!FMozeBytCislo) return false;
            o = std::to_chars(cas, cas + sizeof cas, f.AsLargeIntAt(iRiadok)).ptr;
            return najde({cas, std::size_t(o - cas)});
        }
        case TDruh::Datum:
            if (!FMozeBytDatum) return false;
            if (!zapisDatum(o, f.AsLargeIntAt(iRiadok))) return obsahujeZobrazenie(f, iRiadok);
            return najde({cas, std::size_t(o - cas)});
        case TDruh::Cas:
            if (!FMozeBytDatum) return false;
            zapisCas(o, f.AsLargeIntAt(iRiadok));
            return najde({cas, std::size_t(o - cas)});
        case TDruh::DatumCas: {
            if (!FMozeBytDatum) return false;
            const qint64 raw = f.AsLargeIntAt(iRiadok);
            if (!zapisDatum(o, kalden::dataset::dayOfRawDateTime(raw))) return obsahujeZobrazenie(f, iRiadok);
            *o++ = ' ';
            zapisCas(o, kalden::dataset::msOfRawDateTime(raw));
            return najde({cas, std::size_t(o - cas)});
        }
        case TDruh::CisloSTextom: {
            const auto [miesto, nove] = s.rozhodnute.try_emplace(f.AsLargeIntAt(iRiadok), false);
            if (nove) miesto->second = obsahujeZobrazenie(f, iRiadok);
            return miesto->second;
        }
        case TDruh::Zobrazenie: return obsahujeZobrazenie(f, iRiadok);
        }
        return false;
    }

    const TMemTable& FTabulka;
    const std::vector<int> FPolia;
    std::string FHladany;
    bool FMozeBytCislo = false;  // the text can occur in a plain integer
    bool FMozeBytDatum = false;  // the text can occur in a date or time
    bool FPripravene = false;
    std::vector<TStlpec> FStlpce;
    TBuffer FBuffer;
};

namespace {

// Bound controls stay off while the filter is applied, also when a step fails.
class TBezOvladania {
public:
    explicit TBezOvladania(TMemTable& iTabulka) : FTabulka(iTabulka) { FTabulka.DisableControls(); }
    ~TBezOvladania() { FTabulka.EnableControls(); }
    TBezOvladania(const TBezOvladania&) = delete;
    TBezOvladania& operator=(const TBezOvladania&) = delete;

private:
    TMemTable& FTabulka;
};

} // namespace

QString TViewerFilter::Nastav(const QString& iText, TMemTable* iTabulka, std::vector<int> iPolia)
{
    FText = NormalizujText(OrezText(iText));
    if (!iTabulka || !iTabulka->Active()) return {};
    TBezOvladania bezOvladania(*iTabulka);
    if (FText.isEmpty()) {
        FRozhodnutie.reset();
        if (iTabulka->Filtered()) iTabulka->SetFilter({});
        iTabulka->First();
        return {};
    }
    // Filtering off leaves every row in the order, so the rows are the physical ones.
    const int spolu = iTabulka->PhysicalCount();
    FRozhodnutie = std::make_shared<TRozhodnutie>(FText, *iTabulka, std::move(iPolia));
    iTabulka->SetFilter([r = FRozhodnutie](int iRiadok) { return r->prijme(iRiadok, iRiadok == 0); });
    const int zobrazene = iTabulka->RecordCount();
    iTabulka->First();
    return TextPoctuFiltra(zobrazene, spolu);
}

QString TViewerFilter::Obnov(TMemTable* iTabulka, std::vector<int> iPolia)
{
    return Nastav(FText, iTabulka, std::move(iPolia));
}

bool TViewerFilter::Prijme(int iRiadok) const
{
    return !FRozhodnutie || FRozhodnutie->prijme(iRiadok, true);
}
