#include "export/export_bunky.h"

#include "dataset/field_display.h"
#include "export/export_pisar.h"
#include "transfer/utf8.h"

#include <algorithm>
#include <cmath>

namespace {

using kalden::dataset::compileNumberFormat;

// A spreadsheet number format from the field's display format: grouping and decimals kept.
std::string formatCisla(const TField& f)
{
    if (f.DisplayFormat.isEmpty()) return f.DataType() == TFieldType::ftFloat ? "General" : "0";
    const auto n = compileNumberFormat(f.DisplayFormat);
    std::string s = n.grouping ? "#,##" : "";
    s.append(std::size_t(std::max(1, n.minIntegerDigits)), '0');
    if (n.maxDecimals > 0) {
        s += '.';
        s.append(std::size_t(n.minDecimals), '0');
        s.append(std::size_t(n.maxDecimals - n.minDecimals), '#');
    }
    return s;
}

// Date formats of the program ("dd.mm.yyyy hh:nn:ss") in the spreadsheet's letters (minutes as "mm").
std::string formatDatumu(const TField& f)
{
    if (f.DisplayFormat.isEmpty()) {
        switch (f.DataType()) {
        case TFieldType::ftDate: return "dd.mm.yyyy";
        case TFieldType::ftTime: return "hh:mm:ss";
        default: return "dd.mm.yyyy hh:mm:ss";
        }
    }
    std::string s = f.DisplayFormat.toUtf8().toStdString();
    for (char& c : s)
        if (c == 'n' || c == 'N') c = 'm';
    return s;
}

TStlpecBuniek stlpec(const TMemTable& t, const TExportStlpec& s)
{
    TStlpecBuniek b;
    if (s.Pole < 0 || s.Pole >= t.FieldCount()) return b;
    const TField& f = t.Field(s.Pole);
    b.Pole = &f;
    b.PriamyText = f.IsTextType() && !f.OnGetText;
    b.Memo = f.IsMemo();
    // A handler shows a code's text or a record's description: the cell is that text.
    if (f.OnGetText) return b;
    switch (f.DataType()) {
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
        b.Druh = TDruhBunky::Cislo;
        b.FormatCisla = formatCisla(f);
        break;
    case TFieldType::ftDate:
        b.Druh = TDruhBunky::Datum;
        b.FormatCisla = formatDatumu(f);
        break;
    case TFieldType::ftTime:
        b.Druh = TDruhBunky::Cas;
        b.FormatCisla = formatDatumu(f);
        break;
    case TFieldType::ftDateTime:
        b.Druh = TDruhBunky::DatumCas;
        b.FormatCisla = formatDatumu(f);
        break;
    default: break;
    }
    return b;
}

// Days from 1899-12-30; the spreadsheet counts a 29 February 1900 that never was, so its first two
// months are one day earlier, and it holds nothing before 1900.
bool serialDatumu(const QDate& d, double& o)
{
    static const qint64 epocha = QDate(1899, 12, 30).toJulianDay();
    static const qint64 marec1900 = QDate(1900, 3, 1).toJulianDay();
    static const qint64 rok1900 = QDate(1900, 1, 1).toJulianDay();
    if (!d.isValid()) return false;
    const qint64 j = d.toJulianDay();
    if (j < rok1900 || d.year() > 9999) return false;
    o = double(j - epocha - (j < marec1900 ? 1 : 0));
    return true;
}

double podielDna(const QTime& t)
{
    return t.isValid() ? double(t.msecsSinceStartOfDay()) / 86400000.0 : 0.0;
}

} // namespace

TBunkyExportu::TBunkyExportu(const TExportZdroj& iZdroj)
{
    FStlpce.reserve(iZdroj.Stlpce.size());
    for (const TExportStlpec& s : iZdroj.Stlpce) FStlpce.push_back(stlpec(*iZdroj.Tabulka, s));
}

std::string_view TBunkyExportu::Text(int i, int iRiadok)
{
    const TStlpecBuniek& s = FStlpce[std::size_t(i)];
    if (!s.Pole) return {};
    // A transfer may hold bytes that are no UTF-8 (a letter of another code page): as U+FFFD, so that
    // every format stays valid.
    if (s.PriamyText) return PlatneUtf8(s.Pole->AsUtf8At(iRiadok), FText);
    if (!s.Pole->OnGetText && s.Pole->IsNullAt(iRiadok)) return {};
    // A memo is written whole, as the field's text: its display is one line cut for the grid.
    const QString text =
        s.Memo && s.Pole->OnGetText ? s.Pole->OnGetText(*s.Pole, iRiadok, false) : s.Pole->DisplayTextAt(iRiadok);
    const QByteArray b = text.toUtf8();
    FText.assign(b.constData(), std::size_t(b.size()));
    return FText;
}

bool TBunkyExportu::Prazdna(int i, int iRiadok) const
{
    const TStlpecBuniek& s = FStlpce[std::size_t(i)];
    return !s.Pole || (!s.Pole->OnGetText && s.Pole->IsNullAt(iRiadok));
}

bool TBunkyExportu::Hodnota(int i, int iRiadok, double& oHodnota) const
{
    const TStlpecBuniek& s = FStlpce[std::size_t(i)];
    const TField& f = *s.Pole;
    switch (s.Druh) {
    case TDruhBunky::Cislo:
        if (f.DataType() == TFieldType::ftFloat) {
            oHodnota = f.AsFloatAt(iRiadok);
            return std::isfinite(oHodnota);
        } else {
            const qint64 v = f.AsLargeIntAt(iRiadok);
            // A double holds integers exactly up to 2^53; a longer identifier stays text, not rounded.
            if (v > (qint64(1) << 53) || v < -(qint64(1) << 53)) return false;
            oHodnota = double(v);
            return true;
        }
    case TDruhBunky::Datum: return serialDatumu(f.AsDateAt(iRiadok), oHodnota);
    case TDruhBunky::Cas: oHodnota = podielDna(f.AsTimeAt(iRiadok)); return true;
    case TDruhBunky::DatumCas: {
        const QDateTime dt = f.AsDateTimeAt(iRiadok);
        if (!serialDatumu(dt.date(), oHodnota)) return false;
        oHodnota += podielDna(dt.time());
        return true;
    }
    default: return false;
    }
}

void PripisXml(std::string& ioCiel, std::string_view iText)
{
    const std::size_t n = ioCiel.size();
    ioCiel.resize(n + iText.size() * 6 + TKus::Slovo);
    const char* koniec = TPisar::UnikniXml(ioCiel.data() + n, iText);
    ioCiel.resize(std::size_t(koniec - ioCiel.data()));
}

std::string Utf8(const QString& iText)
{
    const QByteArray b = iText.toUtf8();
    return std::string(b.constData(), std::size_t(b.size()));
}
