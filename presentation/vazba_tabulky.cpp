#include "presentation/vazba_tabulky.h"

#include "presentation/ponuky.h"
#include "presentation/popisy.h"
#include "store/viewer_data.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxSirkaPonuky = 220;
constexpr int MaxSirkaTitulku = 160;

bool jeCele(TFieldType iTyp)
{
    return iTyp == TFieldType::ftLargeint || iTyp == TFieldType::ftInteger;
}

// Whether the cell holds the id: integers compare as numbers, anything else by its value's number.
bool drziId(const TField& iPole, int iRiadok, qint64 iJedin)
{
    if (iPole.IsNullAt(iRiadok)) return false;
    if (jeCele(iPole.DataType())) return iPole.AsLargeIntAt(iRiadok) == iJedin;
    bool cislo = false;
    const qint64 v = iPole.ValueAt(iRiadok).toLongLong(&cislo);
    return cislo && v == iJedin;
}

// The source's rows in its order; with a column, only those that hold the id.
std::vector<int> vybraneRiadky(const TMemTable& iZdroj, const QString& iStlpec, qint64 iJedin)
{
    const TField* pole = iStlpec.isEmpty() ? nullptr : &iZdroj.FieldByName(iStlpec);
    std::vector<int> riadky;
    riadky.reserve(std::size_t(iZdroj.RecordCount()));
    for (int p = 0, n = iZdroj.RecordCount(); p < n; ++p) {
        const int r = iZdroj.RowAt(p);
        if (!pole || drziId(*pole, r, iJedin)) riadky.push_back(r);
    }
    return riadky;
}

void kopirujNastavenia(const TField& iZ, TField& iDo)
{
    iDo.Tag = iZ.Tag;
    iDo.Visible = iZ.Visible;
    iDo.DisplayFormat = iZ.DisplayFormat;
    iDo.DisplayValues = iZ.DisplayValues;
    iDo.OnGetText = iZ.OnGetText;
}

// One column's cells, by the storage's own kind: no value goes through a text or a variant.
void kopirujStlpec(const TField& iZ, TField& iDo, const std::vector<int>& iRiadky)
{
    const int n = int(iRiadky.size());
    switch (iZ.DataType()) {
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo:
        for (int i = 0; i < n; ++i)
            if (!iZ.IsNullAt(iRiadky[std::size_t(i)])) iDo.SetUtf8At(i, iZ.AsUtf8At(iRiadky[std::size_t(i)]));
        break;
    case TFieldType::ftFloat:
        for (int i = 0; i < n; ++i)
            if (!iZ.IsNullAt(iRiadky[std::size_t(i)])) iDo.SetFloatAt(i, iZ.AsFloatAt(iRiadky[std::size_t(i)]));
        break;
    default: // integers, Booleans, dates and times in their raw form
        for (int i = 0; i < n; ++i)
            if (!iZ.IsNullAt(iRiadky[std::size_t(i)])) iDo.SetRawAt(i, iZ.AsLargeIntAt(iRiadky[std::size_t(i)]));
        break;
    }
}

} // namespace

void NaplnTabulku(const TViewerData& iData, int iTab, TMemTable& iCiel, const QString& iStlpec, qint64 iJedin)
{
    const TMemTable& zdroj = iTab == TabulkaUkonov ? iData.Ukony() : iData.Tabulka(iTab);
    // Rows that do not hold the id are never copied rather than deleted afterwards.
    const std::vector<int> riadky = vybraneRiadky(zdroj, iStlpec, iJedin);

    TBezOvladania bezOvladania(iCiel);
    iCiel.ClearFields();
    for (int i = 0; i < zdroj.FieldCount(); ++i) {
        const TField& z = zdroj.Field(i);
        kopirujNastavenia(z, iCiel.AddField(z.FieldName(), z.DataType(), z.Size()));
    }
    iCiel.Open();
    for (std::size_t i = 0; i < riadky.size(); ++i) iCiel.AppendRaw();
    for (int i = 0; i < zdroj.FieldCount(); ++i) kopirujStlpec(zdroj.Field(i), iCiel.Field(i), riadky);
    iCiel.First();
}

int SirkaStlpca(const TField& iPole, bool iOdkaz, bool iSubor)
{
    if (iOdkaz || iSubor) return 200;
    switch (iPole.DataType()) {
    case TFieldType::ftWideString: return std::clamp(iPole.Size() * 4 + 10, 50, 220);
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger: return 70;
    case TFieldType::ftBoolean: return 45;
    case TFieldType::ftFloat: return 85;
    case TFieldType::ftDate: return 72;
    case TFieldType::ftTime: return 60;
    case TFieldType::ftDateTime: return 115;
    case TFieldType::ftWideMemo: return 250;
    }
    return 250;
}

namespace {

TStlpecTabulky stlpec(const TViewerData& iData, TField& iPole, int iTab, const TSirkaTextu& iSirkaTitulku,
                      double iMierka)
{
    TStlpecTabulky s;
    s.Pole = iPole.Index();
    s.Titulok = iTab < 0 ? PopisNazvu(iPole.FieldName()) : PopisStlpca(iTab, iPole.FieldName());
    s.Viditelny = iPole.FieldName().compare(QLatin1String("JEDIN"), Qt::CaseInsensitive) != 0;

    const TZobrazeniePola z = PripojZobrazenie(iData, iPole, iTab);
    s.Zobrazenie = z.Druh;
    s.Odkaz = z.Odkaz;
    // A file column holds a number but shows a file's name and size: read from the left like any text
    // (aligned right, the names cut at the width stood out at the left among the others).
    s.ZarovnatVlavo = z.ZarovnatVlavo || z.JeSubor;
    int dlzkaPonuky = -1; // characters of the longest code text, when a list is attached
    if (z.Druh == TDruhZobrazenia::Bezne && iTab >= 0) {
        const QString tabulka = QLatin1String(PrenosTabulky[iTab].Tabulka);
        if (PripojTextPonuky(iPole, tabulka)) {
            s.Zaradenie = ZaradenieStlpca(tabulka, iPole.FieldName());
            s.ZarovnatVlavo = true;
            dlzkaPonuky = MaxDlzkaPonuky(s.Zaradenie);
        }
    }

    // Designed pixels, then in the running font; a title is measured in it already.
    int sirka = SirkaStlpca(iPole, z.Odkaz >= 0, z.JeSubor);
    if (dlzkaPonuky >= 0) sirka = std::max(sirka, std::min(6 * dlzkaPonuky + 12, MaxSirkaPonuky));
    s.Sirka = int(std::lround(sirka * iMierka));
    if (iSirkaTitulku)
        s.Sirka =
            std::max(s.Sirka, std::min(iSirkaTitulku(s.Titulok) + 12, int(std::lround(MaxSirkaTitulku * iMierka))));
    return s;
}

} // namespace

std::vector<TStlpecTabulky> StlpceTabulky(const TViewerData& iData, TMemTable& iTabulka, int iTab,
                                          const TSirkaTextu& iSirkaTitulku, double iMierka)
{
    std::vector<TStlpecTabulky> stlpce;
    stlpce.reserve(std::size_t(iTabulka.FieldCount()));
    for (int i = 0; i < iTabulka.FieldCount(); ++i)
        stlpce.push_back(stlpec(iData, iTabulka.Field(i), iTab, iSirkaTitulku, iMierka));
    return stlpce;
}
