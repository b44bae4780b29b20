/*
 * Parses INI text once into sections kept in the order they first appear. Each section holds its
 * entries in text order plus a hash from the upper-cased key to its first entry. The constructor
 * splits the lines, and `pridajRiadok` carries the current section index from one line to the
 * next. Lookups upper-case the query and go through the two hashes.
 */
#include "presentation/ini_text.h"

namespace {

// White space and control characters are cut from the ends of lines, as the texts are edited by hand.
bool jeOrezavany(QChar c)
{
    // The test `<= 0x20` covers ASCII controls and the space; `isSpace` and `Other_Control` add
    // the rest, such as a non-breaking space.
    return c.unicode() <= 0x20 || c.isSpace() || c.category() == QChar::Other_Control;
}

QStringView orezVpravo(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && jeOrezavany(s[n - 1])) --n;
    return s.first(n);
}

QStringView orezVlavo(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && jeOrezavany(s[i])) ++i;
    return s.sliced(i);
}

QStringView orez(QStringView s)
{
    return orezVlavo(orezVpravo(s));
}

// Lookups ignore letter case: names and keys are hashed upper-cased.
QString kluc(QStringView s)
{
    return s.toString().toUpper();
}

// The shared empty list that `polozky` returns by reference for a missing section.
const std::vector<TIniPolozka> ziadnePolozky;

} // namespace

TIniText::TIniText(const QByteArray& iText)
{
    QString text = QString::fromUtf8(iText);
    // The byte-order mark is removed after decoding.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QStringView cely(text);
    int sekcia = -1;
    qsizetype zaciatok = 0;
    // The loop runs up to `i == size` so a last line without a newline is still added. CR and LF
    // each end a line, so CRLF yields an extra empty line, which is then skipped.
    for (qsizetype i = 0; i <= cely.size(); ++i) {
        if (i < cely.size() && cely[i] != u'\n' && cely[i] != u'\r') continue;
        sekcia = pridajRiadok(cely.sliced(zaciatok, i - zaciatok), sekcia);
        zaciatok = i + 1;
    }
}

int TIniText::pridajRiadok(QStringView iRiadok, int iSekcia)
{
    const QStringView riadok = orez(iRiadok);
    // Lines are trimmed first, so a comment may be indented.
    if (riadok.isEmpty() || riadok.front() == u';') return iSekcia;
    // The whole trimmed line must be bracketed, and the name inside is trimmed again; "[]" opens a
    // section with an empty name.
    if (riadok.size() >= 2 && riadok.front() == u'[' && riadok.back() == u']')
        return sekcia(orez(riadok.sliced(1, riadok.size() - 2)));
    const qsizetype rovnitko = riadok.indexOf(u'=');
    if (iSekcia < 0 || rovnitko < 0) return iSekcia; // before the first section, or no entry at all
    TSekcia& s = FSekcie[iSekcia];
    // The line is already trimmed at both ends, so only the inner sides are trimmed: "a = b" gives
    // key "a" and value "b".
    TIniPolozka polozka{orezVpravo(riadok.first(rovnitko)).toString(),
                        orezVlavo(riadok.sliced(rovnitko + 1)).toString()};
    const QString k = kluc(polozka.Kluc);
    if (!s.Index.contains(k)) s.Index.insert(k, int(s.Polozky.size())); // the first of equal keys wins
    s.Polozky.push_back(std::move(polozka));
    return iSekcia;
}

// A section written twice continues the first one.
int TIniText::sekcia(QStringView iNazov)
{
    const QString k = kluc(iNazov);
    const auto it = FIndexSekcii.constFind(k);
    if (it != FIndexSekcii.cend()) return *it;
    // The name is kept as first written, while the index uses the upper-cased form.
    FSekcie.push_back(TSekcia{iNazov.toString(), {}, {}});
    const int index = int(FSekcie.size()) - 1;
    FIndexSekcii.insert(k, index);
    return index;
}

const TIniText::TSekcia* TIniText::najdiSekciu(const QString& iNazov) const
{
    // The upper-casing matches `kluc`, so lookups meet the stored keys.
    const auto it = FIndexSekcii.constFind(iNazov.toUpper());
    return it == FIndexSekcii.cend() ? nullptr : &FSekcie[*it];
}

QString TIniText::hodnota(const QString& iSekcia, const QString& iKluc) const
{
    const TSekcia* s = najdiSekciu(iSekcia);
    if (!s) return {};
    const auto it = s->Index.constFind(iKluc.toUpper());
    // The first entry of a key answers, so a later repeat never overrides it, even when the first
    // value is empty.
    return it == s->Index.cend() ? QString() : s->Polozky[*it].Hodnota;
}

bool TIniText::maSekciu(const QString& iSekcia) const
{
    return najdiSekciu(iSekcia) != nullptr;
}

const std::vector<TIniPolozka>& TIniText::polozky(const QString& iSekcia) const
{
    const TSekcia* s = najdiSekciu(iSekcia);
    return s ? s->Polozky : ziadnePolozky;
}

QStringList TIniText::sekcie() const
{
    QStringList nazvy;
    nazvy.reserve(qsizetype(FSekcie.size()));
    for (const TSekcia& s : FSekcie) nazvy.append(s.Nazov);
    return nazvy;
}
