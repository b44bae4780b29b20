/*
 * Loads display lists from the ":/ponuky.ini" resource: one list per section, looked up by the
 * section's name in upper case. Each list maps upper-cased keys to texts, and also maps by number
 * the keys that print as integers. The "Stlpce" section maps "table.column" to the name of a list.
 * A value is looked up by number when it is an integer, else by its printed text. The free
 * functions all go through one program-wide instance that is built on first use.
 */
#include "presentation/ponuky.h"

#include "dataset/field_display.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <cmath>
#include <limits>
#include <optional>

namespace {

QString sekciaStlpce()
{
    return QStringLiteral("Stlpce");
}

// When the resource cannot be opened the text is empty, so no list exists and every lookup gives
// an empty text or 0.
QByteArray nacitajZdroj()
{
    QFile subor(QStringLiteral(":/ponuky.ini"));
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

// A key such as "3" or "-2" is also indexed by its number, so that integer cells skip building text.
// Only the form a number prints as ("03" or "+3" is not one) may be found that way.
std::optional<qint64> cisloKluca(const QString& iKluc)
{
    bool ok = false;
    const qint64 cislo = iKluc.toLongLong(&ok);
    // "-2" converts to -2 and prints back as "-2", so it is kept; "03" converts to 3 but prints as
    // "3", so it can only be found by its text.
    if (!ok || QString::number(cislo) != iKluc) return std::nullopt;
    return cislo;
}

// MaxDlzka is the length in characters of the longest text kept, and 0 for a list with no
// non-empty texts.
TZoznamPonuky zostavZoznam(const std::vector<TIniPolozka>& iPolozky)
{
    TZoznamPonuky zoznam;
    QSet<QString> videne;
    for (const TIniPolozka& p : iPolozky) {
        const QString kluc = p.Kluc.toUpper();
        if (videne.contains(kluc)) continue; // the first of equal keys wins, even when it is empty
        videne.insert(kluc);
        if (p.Hodnota.isEmpty()) continue; // an empty text counts as absent
        zoznam.PodlaKluca.insert(kluc, p.Hodnota);
        // The original key is used because upper-casing does not change digits or the minus sign.
        if (const auto cislo = cisloKluca(p.Kluc)) zoznam.PodlaCisla.insert(*cislo, p.Hodnota);
        zoznam.MaxDlzka = std::max(zoznam.MaxDlzka, int(p.Hodnota.size()));
    }
    return zoznam;
}

bool jeCeleCislo(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long: return true;
    default: return false;
    }
}

bool jeDesatinne(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool jePrazdna(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A value as the program writes it: numbers with the locale's separator, like the cells show them.
QString textHodnoty(const QVariant& v)
{
    if (jeDesatinne(v)) return kalden::dataset::plainFloatText(v.toDouble(), QLocale());
    return v.toString();
}

// A value taken as an integer code: numbers round to the nearest (halves to even), text must be a
// whole number; anything else has no code.
std::optional<qint64> akoKod(const QVariant& v)
{
    // A Boolean gives 1 for true and 0 for false.
    if (jeCeleCislo(v) || v.typeId() == QMetaType::Bool) return v.toLongLong();
    if (v.typeId() == QMetaType::ULongLong) {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(u);
    }
    if (jeDesatinne(v)) {
        const double d = std::nearbyint(v.toDouble());
        // The bound lies just below 2^63 (about 9.223e18), so the cast to qint64 stays in range;
        // NaN and infinities are turned away by isfinite.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return std::nullopt;
        return qint64(d);
    }
    bool ok = false;
    // Text is trimmed, so " 7 " gives 7; "7.5" or "abc" fails and has no code.
    const qint64 kod = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(kod) : std::nullopt;
}

} // namespace

QString TZoznamPonuky::text(const QString& iKluc) const
{
    return iKluc.isEmpty() ? QString() : PodlaKluca.value(iKluc.toUpper());
}

TPonuky::TPonuky(TIniText iText) : FText(std::move(iText))
{
    for (const QString& sekcia : FText.sekcie()) FZoznamy.insert(sekcia.toUpper(), zostavZoznam(FText.polozky(sekcia)));
}

QString TPonuky::zaradenieStlpca(const QString& iTabulka, const QString& iStlpec) const
{
    return FText.hodnota(sekciaStlpce(), iTabulka + u'.' + iStlpec);
}

const TZoznamPonuky* TPonuky::zoznam(const QString& iZaradenie) const
{
    if (iZaradenie.isEmpty()) return nullptr;
    const auto it = FZoznamy.constFind(iZaradenie.toUpper());
    return it == FZoznamy.cend() ? nullptr : &*it;
}

// An integer 3 finds the key "3" through the numeric index. Any other value is printed, trimmed
// and then upper-cased by TZoznamPonuky::text.
QString TPonuky::textPonuky(const QString& iZaradenie, const QVariant& iHodnota) const
{
    const TZoznamPonuky* z = zoznam(iZaradenie);
    if (!z || jePrazdna(iHodnota)) return {};
    if (jeCeleCislo(iHodnota)) return z->text(iHodnota.toLongLong());
    return z->text(textHodnoty(iHodnota).trimmed());
}

QString TPonuky::textKodu(const QString& iZaradenie, qint64 iKod) const
{
    const TZoznamPonuky* z = zoznam(iZaradenie);
    return z ? z->text(iKod) : QString();
}

// A Double 2.6 rounds to code 3; when the list has no text for 3, or no such list exists, the
// value's own text comes back instead. An empty value gives an invalid QVariant.
QVariant TPonuky::textKoduAleboHodnota(const QString& iZaradenie, const QVariant& iHodnota) const
{
    if (jePrazdna(iHodnota)) return {};
    const std::optional<qint64> kod = akoKod(iHodnota);
    const QString text = kod ? textKodu(iZaradenie, *kod) : QString();
    return text.isEmpty() ? textHodnoty(iHodnota) : text;
}

int TPonuky::maxDlzkaPonuky(const QString& iZaradenie) const
{
    const TZoznamPonuky* z = zoznam(iZaradenie);
    return z ? z->MaxDlzka : 0;
}

const TPonuky& PonukyProgramu()
{
    // A function-local static, so the resource is read and parsed once, on the first call of any
    // function below.
    static const TPonuky ponuky{TIniText(nacitajZdroj())};
    return ponuky;
}

QString ZaradenieStlpca(const QString& iTabulka, const QString& iStlpec)
{
    return PonukyProgramu().zaradenieStlpca(iTabulka, iStlpec);
}

QString TextPonuky(const QString& iZaradenie, const QVariant& iHodnota)
{
    return PonukyProgramu().textPonuky(iZaradenie, iHodnota);
}

QString TextKodu(const QString& iZaradenie, int iKod)
{
    return PonukyProgramu().textKodu(iZaradenie, iKod);
}

QVariant TextKoduAleboHodnota(const QString& iZaradenie, const QVariant& iHodnota)
{
    return PonukyProgramu().textKoduAleboHodnota(iZaradenie, iHodnota);
}

int MaxDlzkaPonuky(const QString& iZaradenie)
{
    return PonukyProgramu().maxDlzkaPonuky(iZaradenie);
}
