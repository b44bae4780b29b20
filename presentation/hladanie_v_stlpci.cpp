#include "presentation/hladanie_v_stlpci.h"

#include <algorithm>
#include <charconv>

namespace {

bool ascii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}
char male(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Case-insensitive prefix test of UTF-8 cells. Cells are compared byte by byte while both sides are
// ASCII; a cell whose compared start holds anything else is decoded and compared as Qt compares texts
// without case (some letters fold to ASCII ones), so the result is always Qt's.
class TZaciatokTextu {
public:
    explicit TZaciatokTextu(const QString& iText) : FText(iText), FUtf8(iText.toUtf8())
    {
        FAscii = std::all_of(FUtf8.begin(), FUtf8.end(), ascii);
        for (char& c : FUtf8) c = male(c);
    }
    bool operator()(std::string_view iBunka) const
    {
        if (FAscii) {
            const std::size_t n = std::size_t(FUtf8.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (i >= iBunka.size()) return false;
                const char c = iBunka[i];
                if (!ascii(c)) return qtovo(iBunka);
                if (male(c) != FUtf8[qsizetype(i)]) return false;
            }
            return true;
        }
        return qtovo(iBunka);
    }

private:
    // A UTF-16 unit takes at most three UTF-8 bytes, so the start decoded is long enough.
    bool qtovo(std::string_view iBunka) const
    {
        const std::size_t dlzka = std::min(iBunka.size(), std::size_t(FText.size()) * 3 + 3);
        return QString::fromUtf8(iBunka.data(), qsizetype(dlzka)).startsWith(FText, Qt::CaseInsensitive);
    }
    QString FText;
    QByteArray FUtf8;
    bool FAscii = true;
};

template <class F> int prvy(const TMemTable& iTabulka, F iZhoda)
{
    const int pocet = iTabulka.RecordCount();
    for (int p = 0; p < pocet; ++p) {
        const int r = iTabulka.RowAt(p);
        if (iZhoda(r)) return r;
    }
    return -1;
}

bool celeCislo(TFieldType t)
{
    return t == TFieldType::ftInteger || t == TFieldType::ftLargeint;
}

} // namespace

int NajdiZaciatok(const TMemTable& iTabulka, const TField& iPole, const QString& iText)
{
    if (iText.isEmpty()) return -1;
    const TZaciatokTextu zaciatok(iText);
    if (iPole.IsTextType())
        return prvy(iTabulka, [&](int r) { return !iPole.IsNullAt(r) && zaciatok(iPole.AsUtf8At(r)); });
    if (celeCislo(iPole.DataType()))
        return prvy(iTabulka, [&](int r) {
            if (iPole.IsNullAt(r)) return false;
            char cislice[24];
            const auto v = std::to_chars(cislice, cislice + sizeof cislice, iPole.AsLargeIntAt(r));
            return zaciatok(std::string_view(cislice, std::size_t(v.ptr - cislice)));
        });
    return prvy(iTabulka, [&](int r) {
        return !iPole.IsNullAt(r) && iPole.AsStringAt(r).startsWith(iText, Qt::CaseInsensitive);
    });
}

int NajdiDatum(const TMemTable& iTabulka, const TField& iPole, const QDate& iDatum)
{
    return prvy(iTabulka, [&](int r) { return !iPole.IsNullAt(r) && iPole.AsDateAt(r) == iDatum; });
}
