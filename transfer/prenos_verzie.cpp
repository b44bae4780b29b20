// Schema versions of a transfer: comparing them, accepting the file's version, and naming elements of
// older versions in the current model's terms.
#include "transfer/chyby.h"
#include "transfer/prenos_model.h"

#include <QStringList>

#include <algorithm>

namespace {

// A part that is not a whole number counts as 0, as does a missing one.
int zlozkaVerzie(const QStringList& iCasti, qsizetype i)
{
    // A part missing from the shorter version counts as 0, so "1.2" and "1.2.0" compare equal.
    if (i >= iCasti.size()) return 0;
    bool ok = false;
    const int v = iCasti[i].toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

// Compares part by part as integers over the longer list and returns -1, 0 or 1. For "1.10"
// against "1.9", the second parts give 10 > 9, so the result is 1, where a string comparison would
// say less. A non-numeric part such as "2a" counts as 0.
int PorovnajVerzie(const QString& iA, const QString& iB)
{
    const QStringList a = iA.split(QLatin1Char('.'));
    const QStringList b = iB.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int za = zlozkaVerzie(a, i);
        const int zb = zlozkaVerzie(b, i);
        if (za != zb) return za < zb ? -1 : 1;
    }
    return 0;
}

// Accepts only a version and namespace pair listed exactly in PrenosVerzie and returns the
// version. Any other pair raises one of three errors: a foreign namespace, an unsupported version,
// or a file newer than the program.
QString OverVerziu(const QString& iMennyPriestor, const QString& iVerzia)
{
    for (const TPrenosVerzia& v : PrenosVerzie)
        if (iVerzia == QLatin1String(v.Verzia) && iMennyPriestor == QLatin1String(v.MennyPriestor)) return iVerzia;
    if (!iMennyPriestor.startsWith(QLatin1String(PrefixMennehoPriestoru)))
        throw EPrenosCitac(QStringLiteral("Súbor nie je XML prenosu spisu (iný menný priestor)."));
    // A version not newer than NajnovsiaVerzia that is still unlisted, including the newest
    // version under a wrong namespace with the right prefix, is called unsupported. Only a newer
    // version asks for a program update.
    if (PorovnajVerzie(iVerzia, QLatin1String(NajnovsiaVerzia)) <= 0)
        throw EPrenosCitac(
            QStringLiteral("Nepodporovaná verzia súboru: %1 (menný priestor %2).").arg(iVerzia, iMennyPriestor));
    throw EPrenosCitac(QStringLiteral("Súbor bol vytvorený novšou verziou programu (verzia schémy %1, program "
                                      "pozná najviac %2). Treba si nainštalovať novšiu verziu programu.")
                           .arg(iVerzia, QLatin1String(NajnovsiaVerzia)));
}

// Maps an element name of an older file to its current name. The first rename whose element and
// context match applies, provided the file version is at most DoVerzie. Files of the newest
// version skip the table.
QString NazovElementu(const QString& iVerzia, const QString& iKontext, const QString& iElement)
{
    if (iVerzia == QLatin1String(NajnovsiaVerzia)) return iElement;
    for (const TPrenosPremenovanie& p : PrenosPremenovania)
        if (iElement == QLatin1String(p.Povodny) && iKontext == QLatin1String(p.Kontext)
            && PorovnajVerzie(iVerzia, QLatin1String(p.DoVerzie)) <= 0)
            return QString::fromLatin1(p.Novy);
    return iElement;
}
