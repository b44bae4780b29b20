// DefinujPohlad: a view table's fields from the view's field records, with the view display settings.
#include "presentation/pohlady.h"

#include <QByteArray>

namespace {

struct TTypPohladu {
    char Pismeno;
    TFieldType Typ;
    const char* Format; // display format, or display values of a Boolean
};

// Any other letter (S is used) gives a string.
constexpr TTypPohladu TypyPoli[] = {
    {'I', TFieldType::ftLargeint, ""},       {'F', TFieldType::ftFloat, ",0.00"},
    {'D', TFieldType::ftDate, "dd.mm.yyyy"}, {'T', TFieldType::ftDateTime, "dd.mm.yyyy hh:nn"},
    {'B', TFieldType::ftBoolean, "Áno;Nie"}, {'M', TFieldType::ftWideMemo, ""}, // memos show their whole text
};

void pridajPole(TMemTable& iTabulka, const TStlpecPohladu& iStlpec)
{
    const QString nazov = QString::fromUtf8(iStlpec.Pole);
    for (const TTypPohladu& t : TypyPoli) {
        if (iStlpec.Typ != t.Pismeno) continue;
        TField& pole = iTabulka.AddField(nazov, t.Typ);
        if (t.Typ == TFieldType::ftBoolean) pole.DisplayValues = QString::fromUtf8(t.Format);
        else pole.DisplayFormat = QString::fromUtf8(t.Format);
        return;
    }
    iTabulka.AddField(nazov, TFieldType::ftWideString, iStlpec.Velkost > 0 ? iStlpec.Velkost : DlzkaTextuPohladu);
}

} // namespace

void DefinujPohlad(TMemTable& iTabulka, std::span<const TStlpecPohladu> iStlpce)
{
    iTabulka.ClearFields();
    for (const TStlpecPohladu& s : PevnePolaPohladu) pridajPole(iTabulka, s);
    for (const TStlpecPohladu& s : iStlpce) pridajPole(iTabulka, s);
    iTabulka.Open();
    for (const TStlpecPohladu& s : PevnePolaPohladu) iTabulka.FieldByName(QString::fromLatin1(s.Pole)).Visible = false;
}

void DefinujPohlad(TMemTable& iTabulka, const QString& iSpecifikacia)
{
    // The records point into these names for as long as the table is being defined.
    std::vector<QByteArray> nazvy;
    std::vector<TStlpecPohladu> stlpce;
    for (QStringView polozka : QStringView(iSpecifikacia).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype dvojbodka = polozka.indexOf(u':');
        nazvy.push_back((dvojbodka < 0 ? polozka : polozka.left(dvojbodka)).toUtf8());
        const QStringView pismeno = dvojbodka < 0 ? QStringView() : polozka.mid(dvojbodka + 1);
        stlpce.push_back(
            {nullptr, pismeno.size() == 1 && pismeno[0].unicode() < 0x80 ? char(pismeno[0].unicode()) : 'S'});
    }
    for (std::size_t i = 0; i < stlpce.size(); ++i) stlpce[i].Pole = nazvy[i].constData();
    DefinujPohlad(iTabulka, stlpce);
}
