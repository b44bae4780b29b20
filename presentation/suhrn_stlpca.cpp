#include "presentation/suhrn_stlpca.h"

#include "dataset/field_display.h"
#include "transfer/prenos_model.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <bit>
#include <limits>

namespace {

// Names of the transfer's id columns, and of the acts overview's.
const QSet<QString>& menaIdentifikatorov()
{
    static const QSet<QString> mena = [] {
        QSet<QString> m{QStringLiteral("JEDIN"), QStringLiteral("SPIS_VLASTNY")};
        for (int s = 0; s < PocetPrenosStlpcov; ++s)
            if (PrenosStlpce[s].Typ == ptId) m.insert(QLatin1String(PrenosStlpce[s].Stlpec));
        return m;
    }();
    return mena;
}

bool jeIdentifikator(const QString& iNazov)
{
    const QString n = iNazov.toUpper();
    return menaIdentifikatorov().contains(n) || n.endsWith(QLatin1String("_JEDIN")) || n.endsWith(QLatin1String("_ID"));
}

bool jeCele(const TField& iPole)
{
    return iPole.DataType() == TFieldType::ftLargeint || iPole.DataType() == TFieldType::ftInteger;
}

// Sum, extremes and count in locals, so that the loop keeps them in registers.
struct TSucty {
    double Sucet = 0;
    double Min = std::numeric_limits<double>::infinity();
    double Max = -std::numeric_limits<double>::infinity();
    qint64 Pocet = 0;

    void pridaj(double v)
    {
        Sucet += v;
        Min = std::min(Min, v);
        Max = std::max(Max, v);
        ++Pocet;
    }
    // A word's values: the sum in their order, the extremes (whose order does not matter) in two
    // lanes, so that no chain of dependent steps is longer than the sum's.
    void pridaj(const double* iHodnoty, int n)
    {
        double sucet = Sucet, min0 = Min, max0 = Max, min1 = Min, max1 = Max;
        int i = 0;
        for (; i + 2 <= n; i += 2) {
            const double a = iHodnoty[i], b = iHodnoty[i + 1];
            sucet += a;
            sucet += b;
            min0 = std::min(min0, a);
            max0 = std::max(max0, a);
            min1 = std::min(min1, b);
            max1 = std::max(max1, b);
        }
        if (i < n) {
            sucet += iHodnoty[i];
            min0 = std::min(min0, iHodnoty[i]);
            max0 = std::max(max0, iHodnoty[i]);
        }
        Sucet = sucet;
        Min = std::min(min0, min1);
        Max = std::max(max0, max1);
        Pocet += n;
    }
    TSuhrnStlpca suhrn() const
    {
        if (Pocet == 0) return {};
        return {Pocet, Sucet, Min, Max};
    }
};

// Every present cell of the column: in physical order when the table shows its rows so (then a
// whole word of presence bits is read at once and its values gathered, then added in a loop of their
// own), otherwise position by position.
template <class THodnota>
TSuhrnStlpca spocitaj(const TMemTable& iTabulka, int iRiadkov, const std::uint64_t* iJe, const THodnota* iHodnoty)
{
    TSucty s;
    if (iTabulka.PhysicalOrder()) {
        double hodnoty[64];
        for (int w = 0; w * 64 < iRiadkov; ++w) {
            int n = 0;
            for (std::uint64_t bity = iJe[w]; bity; bity &= bity - 1)
                hodnoty[n++] = double(iHodnoty[w * 64 + std::countr_zero(bity)]);
            s.pridaj(hodnoty, n);
        }
        return s.suhrn();
    }
    const int pocet = iTabulka.RecordCount();
    for (int p = 0; p < pocet; ++p)
        if (const int r = iTabulka.RowAt(p); r < iRiadkov && (iJe[r >> 6] >> (r & 63) & 1))
            s.pridaj(double(iHodnoty[r]));
    return s.suhrn();
}

} // namespace

bool SucetnyStlpec(const TField& iPole)
{
    if (iPole.OnGetText) return false;
    if (iPole.DataType() == TFieldType::ftFloat) return !jeIdentifikator(iPole.FieldName());
    return jeCele(iPole) && !jeIdentifikator(iPole.FieldName());
}

TSuhrnStlpca SuhrnStlpca(const TField& iPole)
{
    const TMemTable& t = iPole.DataSet();
    if (const TField::TRawInts i = iPole.RawInts(); i.Int64) return spocitaj(t, i.Rows, i.Present, i.Int64);
    else if (i.Int32) return spocitaj(t, i.Rows, i.Present, i.Int32);
    if (const TField::TRawFloats f = iPole.RawFloats(); f.Values) return spocitaj(t, f.Rows, f.Present, f.Values);
    return {};
}

QString TextSuhrnu(const TField& iPole, const TSuhrnStlpca& iSuhrn)
{
    using namespace kalden::dataset;
    const QLocale jazyk;
    TNumberFormat format; // integers as the grid shows them: digits only
    if (!iPole.DisplayFormat.isEmpty()) format = compileNumberFormat(iPole.DisplayFormat);
    TNumberFormat priemer = format;
    if (jeCele(iPole) && iPole.DisplayFormat.isEmpty()) priemer.maxDecimals = 2;
    auto cislo = [&](const TNumberFormat& f, double v) { return formatNumber(f, v, jazyk); };
    if (iSuhrn.Pocet == 0) return QStringLiteral("Počet: 0");
    return QStringLiteral("Počet: %1   Súčet: %2   Min.: %3   Max.: %4   Priemer: %5")
        .arg(jazyk.toString(iSuhrn.Pocet), cislo(format, iSuhrn.Sucet), cislo(format, iSuhrn.Min),
             cislo(format, iSuhrn.Max), cislo(priemer, iSuhrn.Priemer()));
}

QString TextSuctovStlpca(const TField* iPole)
{
    if (!iPole || !iPole->DataSet().Active() || !SucetnyStlpec(*iPole)) return {};
    return TextSuhrnu(*iPole, SuhrnStlpca(*iPole));
}
