/*
 * Turns database and model names into captions using the captions text. A table is looked up by
 * its name in [Tabulky]. A column is looked up first as "TABLE.COLUMN" and then by its bare name
 * in [Stlpce]. Any other name is captioned word by word through [Skratky] and then [Slova].
 * TPravidlaPopisov only holds a reference to a TIniText; the free functions at the end wrap
 * TextPopisov(), which reads the resource once, so with an empty text every caption is made from
 * the name's words.
 */
#include "presentation/popisy.h"

#include "presentation/ini_text.h"
#include "transfer/prenos_model.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

namespace {

QString sekciaTabulky()
{
    return QStringLiteral("Tabulky");
}
QString sekciaStlpce()
{
    return QStringLiteral("Stlpce");
}
QString sekciaSkratky()
{
    return QStringLiteral("Skratky");
}
QString sekciaSlova()
{
    return QStringLiteral("Slova");
}

bool jeAsciiCislica(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool jeAsciiVelke(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// Only A to Z are lowered: an unknown word keeps any other character exactly as written.
QString asciiMalymi(const QString& iSlovo)
{
    QString vysledok = iSlovo;
    for (QChar& c : vysledok)
        if (jeAsciiVelke(c)) c = QChar(c.unicode() + ('a' - 'A'));
    return vysledok;
}

// "OvParovanie" -> "Ov_Parovanie": the element's capitals mark its words.
QString slovaElementu(const QString& iElement)
{
    QString vysledok;
    vysledok.reserve(iElement.size() * 2);
    for (qsizetype i = 0; i < iElement.size(); ++i) {
        // An underscore goes before every capital except the first character, so each capital
        // starts a word: "ABc" becomes "A_Bc".
        if (i > 0 && jeAsciiVelke(iElement[i])) vysledok.append(u'_');
        vysledok.append(iElement[i]);
    }
    return vysledok;
}

// Raises only the first character (a surrogate pair counts as one), so "eDesk" becomes "EDesk".
QString prvePismenoVelke(const QString& iText)
{
    if (iText.isEmpty()) return iText;
    const qsizetype dlzka = iText.front().isHighSurrogate() && iText.size() > 1 ? 2 : 1;
    return iText.first(dlzka).toUpper() + iText.sliced(dlzka);
}

bool jeTabulkaModelu(int iTab)
{
    return iTab >= 0 && iTab < PocetPrenosTabuliek;
}

QByteArray nacitajZdroj()
{
    QFile subor(QStringLiteral(":/popisy.ini"));
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

} // namespace

QString TPravidlaPopisov::slova(const QString& iSlovo) const
{
    for (const QString& sekcia : {sekciaSkratky(), sekciaSlova()}) {
        const QString hodnota = FText.hodnota(sekcia, iSlovo);
        if (!hodnota.isEmpty()) return hodnota;
    }
    // A word that neither section holds is tried again without its trailing ASCII digits: "UCET12"
    // becomes the caption of "UCET", a space and "12". A word made only of digits, or with no
    // trailing digits, falls through to lowering.
    qsizetype zaciatokCislic = iSlovo.size();
    while (zaciatokCislic > 0 && jeAsciiCislica(iSlovo[zaciatokCislic - 1])) --zaciatokCislic;
    if (zaciatokCislic > 0 && zaciatokCislic < iSlovo.size())
        return slova(iSlovo.first(zaciatokCislic)) + u' ' + iSlovo.sliced(zaciatokCislic);
    return asciiMalymi(iSlovo);
}

QString TPravidlaPopisov::nazvu(const QString& iNazov) const
{
    // The name is upper-cased by the locale's rules before splitting, and empty parts are skipped,
    // so "DATUM__ZAUCTOVANIA" and "_DATUM_ZAUCTOVANIA" give the same two words.
    const QStringList casti = QLocale().toUpper(iNazov).split(u'_', Qt::SkipEmptyParts);
    QStringList popisy;
    popisy.reserve(casti.size());
    for (const QString& cast : casti) popisy.append(slova(cast));
    return prvePismenoVelke(popisy.join(u' '));
}

QString TPravidlaPopisov::tabulky(int iTab) const
{
    if (!jeTabulkaModelu(iTab)) return {};
    const TPrenosTabulka& tabulka = PrenosTabulky[iTab];
    const QString popis = FText.hodnota(sekciaTabulky(), QString::fromLatin1(tabulka.Tabulka));
    if (!popis.isEmpty()) return popis;
    // A table the text lacks is captioned from its element name, which is split at its capitals
    // and then read as words.
    return nazvu(slovaElementu(QString::fromLatin1(tabulka.Element)));
}

QString TPravidlaPopisov::stlpca(int iTab, const QString& iStlpec) const
{
    // A negative or out-of-range iTab goes straight to the column's bare name.
    if (jeTabulkaModelu(iTab)) {
        const QString kluc = QString::fromLatin1(PrenosTabulky[iTab].Tabulka) + u'.' + iStlpec;
        const QString popis = FText.hodnota(sekciaStlpce(), kluc);
        if (!popis.isEmpty()) return popis;
    }
    const QString popis = FText.hodnota(sekciaStlpce(), iStlpec);
    return popis.isEmpty() ? nazvu(iStlpec) : popis;
}

const TIniText& TextPopisov()
{
    static const TIniText text(nacitajZdroj());
    return text;
}

QString PopisTabulky(int iTab)
{
    // Each call builds a TPravidlaPopisov that holds only a reference to the static text.
    return TPravidlaPopisov(TextPopisov()).tabulky(iTab);
}
QString PopisStlpca(int iTab, const QString& iStlpec)
{
    return TPravidlaPopisov(TextPopisov()).stlpca(iTab, iStlpec);
}
QString PopisNazvu(const QString& iNazov)
{
    return TPravidlaPopisov(TextPopisov()).nazvu(iNazov);
}
QString PopisSlova(const QString& iSlovo)
{
    return TPravidlaPopisov(TextPopisov()).slova(iSlovo);
}
