// DefinujPohlad: a view table's fields from its compact specification, with the view display settings.
#include "presentation/pohlady.h"

namespace {

struct TTypPohladu {
    QLatin1StringView Pismeno;
    TFieldType Typ;
    const char* Format;  // display format, or display values of a Boolean
};

// Any other letter (S is used) gives a string of DlzkaTextuPohladu characters.
constexpr TTypPohladu TypyPoli[] = {
    {QLatin1StringView("I"), TFieldType::ftLargeint, ""},
    {QLatin1StringView("F"), TFieldType::ftFloat, ",0.00"},
    {QLatin1StringView("D"), TFieldType::ftDate, "dd.mm.yyyy"},
    {QLatin1StringView("T"), TFieldType::ftDateTime, "dd.mm.yyyy hh:nn"},
    {QLatin1StringView("B"), TFieldType::ftBoolean, "Áno;Nie"},
    {QLatin1StringView("M"), TFieldType::ftWideMemo, ""},  // memos show their whole text
};

void pridajPole(TMemTable& iTabulka, QStringView iPolozka)
{
    const qsizetype dvojbodka = iPolozka.indexOf(u':');
    const QStringView nazov = dvojbodka < 0 ? iPolozka : iPolozka.left(dvojbodka);
    const QStringView pismeno = dvojbodka < 0 ? QStringView() : iPolozka.mid(dvojbodka + 1);
    for (const TTypPohladu& t : TypyPoli) {
        if (pismeno != t.Pismeno) continue;
        TField& pole = iTabulka.AddField(nazov.toString(), t.Typ);
        if (t.Typ == TFieldType::ftBoolean) pole.DisplayValues = QString::fromUtf8(t.Format);
        else pole.DisplayFormat = QString::fromUtf8(t.Format);
        return;
    }
    iTabulka.AddField(nazov.toString(), TFieldType::ftWideString, DlzkaTextuPohladu);
}

} // namespace

void DefinujPohlad(TMemTable& iTabulka, const QString& iSpecifikacia)
{
    iTabulka.ClearFields();
    const QString specifikacia = QLatin1String(PevnePolaPohladu) + iSpecifikacia;
    for (QStringView polozka : QStringView(specifikacia).split(u';', Qt::SkipEmptyParts))
        pridajPole(iTabulka, polozka);
    iTabulka.Open();
    for (const char* pevne : {"JEDIN", "DETAIL_TABULKA", "DETAIL_JEDIN"})
        iTabulka.FieldByName(QString::fromLatin1(pevne)).Visible = false;
}
