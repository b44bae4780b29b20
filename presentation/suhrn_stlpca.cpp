#include "presentation/suhrn_stlpca.h"

#include "dataset/field_display.h"
#include "transfer/prenos_model.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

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

template <class THodnota>
void pripocitaj(TSuhrnStlpca& ioSuhrn, THodnota iHodnota)
{
    const double v = double(iHodnota);
    if (ioSuhrn.Pocet == 0) ioSuhrn.Min = ioSuhrn.Max = v;
    else {
        ioSuhrn.Min = std::min(ioSuhrn.Min, v);
        ioSuhrn.Max = std::max(ioSuhrn.Max, v);
    }
    ioSuhrn.Sucet += v;
    ++ioSuhrn.Pocet;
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
    TSuhrnStlpca s;
    const TMemTable& t = iPole.DataSet();
    const int pocet = t.RecordCount();
    if (jeCele(iPole)) {
        // Integers straight from their storage: a present bit and a value per row.
        const TField::TRawInts raw = iPole.RawInts();
        for (int p = 0; p < pocet; ++p) {
            const int r = t.RowAt(p);
            if (r >= raw.Rows || !(raw.Present[r >> 6] >> (r & 63) & 1)) continue;
            if (raw.Int64) pripocitaj(s, raw.Int64[r]);
            else pripocitaj(s, raw.Int32[r]);
        }
        return s;
    }
    for (int p = 0; p < pocet; ++p) {
        const int r = t.RowAt(p);
        if (!iPole.IsNullAt(r)) pripocitaj(s, iPole.AsFloatAt(r));
    }
    return s;
}

QString TextSuhrnu(const TField& iPole, const TSuhrnStlpca& iSuhrn)
{
    using namespace kalden::dataset;
    const QLocale jazyk;
    TNumberFormat format;  // integers as the grid shows them: digits only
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
