// Writing view rows: store cells are copied in their stored form, computed values are converted by
// the field's type the way the memory table converts anything assigned to it.
#include "presentation/pohlady_zapis.h"
#include "presentation/pohlady.h"

#include "dataset/cell_value.h"
#include "dataset/field_display.h"
#include "transfer/chyby.h"

#include <QLocale>

namespace kalden::pohlady {

namespace {

bool jePrazdna(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// The text of a value: Booleans as True and False, numbers and dates with the user's separators.
QString textVariantu(const QVariant& v)
{
    using namespace kalden::dataset;
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return plainFloatText(v.toDouble(), QLocale());
    case QMetaType::QDate: return plainDateText(v.toDate(), QLocale());
    case QMetaType::QTime: return plainTimeText(v.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return plainDateTimeText(dt.date(), dt.time(), QLocale());
    }
    default: return v.toString();
    }
}

// A string field keeps at most its size in characters; bytes never outnumber characters from below,
// so only a long text is decoded to be counted.
void zapisText(TField& iPole, int iRiadok, std::string_view iUtf8)
{
    const int velkost = iPole.DataType() == TFieldType::ftWideString ? iPole.Size() : 0;
    if (velkost > 0 && iUtf8.size() > std::size_t(velkost)) {
        const QString text = QString::fromUtf8(iUtf8.data(), qsizetype(iUtf8.size()));
        if (text.size() > velkost) {
            const QByteArray kratsi = text.left(velkost).toUtf8();
            iPole.SetUtf8At(iRiadok, {kratsi.constData(), std::size_t(kratsi.size())});
            return;
        }
    }
    iPole.SetUtf8At(iRiadok, iUtf8);
}

void zapisText(TField& iPole, int iRiadok, const QString& iText)
{
    const QByteArray utf8 = iText.toUtf8();
    zapisText(iPole, iRiadok, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void zapisVariant(TField& iPole, int iRiadok, const QVariant& iHodnota)
{
    if (iPole.IsTextType()) {
        zapisText(iPole, iRiadok, textVariantu(iHodnota));
        return;
    }
    const auto c = kalden::dataset::cellValue(iPole.DataType(), iHodnota, iPole.FieldName(), iPole.DisplayValues);
    if (c.isNull) return;
    if (iPole.DataType() == TFieldType::ftFloat) iPole.SetFloatAt(iRiadok, c.real);
    else iPole.SetRawAt(iRiadok, c.integer);
}

// A store cell into a view cell: the same type copies the stored form, anything else converts.
void kopiruj(TField& iPole, int iRiadok, const TField& iZdroj, int iZdrojRiadok)
{
    const TFieldType ciel = iPole.DataType();
    const TFieldType zdroj = iZdroj.DataType();
    if (iPole.IsTextType()) {
        if (iZdroj.IsTextType()) zapisText(iPole, iRiadok, iZdroj.AsUtf8At(iZdrojRiadok));
        else zapisText(iPole, iRiadok, iZdroj.AsStringAt(iZdrojRiadok));
    } else if (ciel == TFieldType::ftFloat && zdroj == TFieldType::ftFloat) {
        iPole.SetFloatAt(iRiadok, iZdroj.AsFloatAt(iZdrojRiadok));
    } else if (ciel == zdroj || (ciel == TFieldType::ftLargeint && zdroj == TFieldType::ftInteger)) {
        iPole.SetRawAt(iRiadok, iZdroj.AsLargeIntAt(iZdrojRiadok));
    } else {
        zapisVariant(iPole, iRiadok, iZdroj.ValueAt(iZdrojRiadok));
    }
}

} // namespace

bool THodnota::JeNull() const
{
    if (Pole) return Pole->IsNullAt(Riadok);
    return Utf8.isEmpty() && (!Hodnota || jePrazdna(*Hodnota));
}

QVariant THodnota::Variant() const
{
    if (Pole) return Pole->ValueAt(Riadok);
    if (!Utf8.isEmpty()) return QString::fromUtf8(Utf8);
    return Hodnota ? *Hodnota : QVariant();
}

QString THodnota::Text() const
{
    if (Pole) return Pole->AsStringAt(Riadok);
    if (!Utf8.isEmpty()) return QString::fromUtf8(Utf8);
    return !Hodnota || jePrazdna(*Hodnota) ? QString() : textVariantu(*Hodnota);
}

qint64 THodnota::Cislo() const
{
    if (Pole) return Pole->AsLargeIntAt(Riadok);
    if (JeNull()) return 0;
    return kalden::dataset::cellValue(TFieldType::ftLargeint, Variant(), QString(), QString()).integer;
}

void ZapisHodnotu(TField& iPole, int iRiadok, const THodnota& iHodnota)
{
    if (iHodnota.JeNull()) return;
    if (iHodnota.Pole) kopiruj(iPole, iRiadok, *iHodnota.Pole, iHodnota.Riadok);
    else if (!iHodnota.Utf8.isEmpty() && iPole.IsTextType())
        zapisText(iPole, iRiadok, std::string_view(iHodnota.Utf8.constData(), std::size_t(iHodnota.Utf8.size())));
    else zapisVariant(iPole, iRiadok, iHodnota.Variant());
}

TRiadkyPohladu::TRiadkyPohladu(TMemTable& iTabulka) : FTabulka(iTabulka)
{}

void TRiadkyPohladu::Pridaj(qint64 iJedin, std::string_view iDetailTabulka, qint64 iDetailJedin,
                            std::initializer_list<THodnota> iHodnoty)
{
    // A builder that gives a row more or fewer cells than its view has fields is a fault of the
    // program; it is stopped in every build instead of writing cells into the wrong fields.
    if (int(iHodnoty.size()) != FTabulka.FieldCount() - 3)
        throw EKalden(QStringLiteral("Riadok pohľadu %1 má %2 hodnôt, pohľad má %3 polí.")
                          .arg(FTabulka.Name())
                          .arg(iHodnoty.size())
                          .arg(FTabulka.FieldCount() - 3));
    FTabulka.Append();
    const int r = FTabulka.CurrentRow();
    FTabulka.Field(0).SetRawAt(r, iJedin);
    if (!iDetailTabulka.empty()) FTabulka.Field(1).SetUtf8At(r, iDetailTabulka);
    FTabulka.Field(2).SetRawAt(r, iDetailJedin);
    int pole = 3;
    for (const THodnota& h : iHodnoty) ZapisHodnotu(FTabulka.Field(pole++), r, h);
    FTabulka.Post();
}

} // namespace kalden::pohlady

void PridajRiadok(TMemTable& iTabulka, qint64 iJedin, const QString& iDetailTabulka, qint64 iDetailJedin,
                  const QStringList& iStlpce, const QVariantList& iHodnoty)
{
    using namespace kalden::pohlady;
    iTabulka.Append();
    const int r = iTabulka.CurrentRow();
    ZapisHodnotu(iTabulka.FieldByName(u"JEDIN"), r, THodnota(QVariant::fromValue(iJedin)));
    ZapisHodnotu(iTabulka.FieldByName(u"DETAIL_TABULKA"), r, THodnota(iDetailTabulka));
    ZapisHodnotu(iTabulka.FieldByName(u"DETAIL_JEDIN"), r, THodnota(QVariant::fromValue(iDetailJedin)));
    for (qsizetype i = 0; i < iStlpce.size() && i < iHodnoty.size(); ++i)
        ZapisHodnotu(iTabulka.FieldByName(iStlpce[i]), r, THodnota(iHodnoty[i]));
    iTabulka.Post();
}
