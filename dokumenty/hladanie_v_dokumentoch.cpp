/*
 * Searches the document index for a normalised text in steps bounded by time, so a caller can do
 * other work between them. Pokracuj goes through the index's stored parts from FPozicia,
 * CastiDavky at a time. It counts every part that contains the text and keeps at most
 * FMaxVysledkov matches. When the stored parts run out, it reads again the documents the index did
 * not store, through a runner made when first needed. Dokonci finishes the search and orders the
 * matches. The other methods turn a match into what is shown: table, record, file path, page and a
 * snippet around it.
 */
#include "dokumenty/hladanie_v_dokumentoch.h"

#include "presentation/normalizacia_textu.h"
#include "presentation/popisy.h"
#include "store/viewer_data.h"
#include "transfer/prenos_model.h"

#include <algorithm>
#include <functional>

namespace {

// Parts taken from the index at a time: between them the time is looked at.
constexpr std::size_t CastiDavky = 256;
// Characters of the snippet on either side of the match.
constexpr qsizetype Okolie = 40;

// Every run of blanks, tabs and line breaks as one blank (also at either end).
QString zlucMedzery(QStringView iText)
{
    // Example: "  a \n\t b " becomes " a b ".
    QString v;
    v.reserve(iText.size());
    for (const QChar c : iText) {
        if (!c.isSpace()) v += c;
        else if (v.isEmpty() || !v.endsWith(u' ')) v += u' ';
    }
    return v;
}

std::string normalizovany(const QString& iText)
{
    std::string n;
    PripisNormalizovany(QStringView(OrezText(iText)), n);
    return n;
}

} // namespace

// The text searched for is trimmed and normalised, and the searcher is built over those bytes, so
// the search compares normalised bytes.
THladanieVDokumentoch::THladanieVDokumentoch(const TIndexDokumentov& iIndex, const QString& iText, int iMaxVysledkov)
    : FIndex(&iIndex), FHladany(normalizovany(iText)), FHladac(FHladany.begin(), FHladany.end()),
      FMaxVysledkov(iMaxVysledkov)
{}

THladanieVDokumentoch::~THladanieVDokumentoch() = default;

// Only the first occurrence in a part counts. A part containing the text three times adds one to
// FPocetZhod and gives one result. Its Pozicia is a byte offset into the normalised string.
void THladanieVDokumentoch::hladajVCasti(const std::shared_ptr<const TCastIndexu>& iCast)
{
    const std::string& t = iCast->Normalizovany;
    const auto najdene = std::search(t.begin(), t.end(), FHladac);
    if (najdene == t.end()) return;
    ++FPocetZhod;
    if (int(FVysledky.size()) < FMaxVysledkov) FVysledky.push_back({iCast, std::size_t(najdene - t.begin())});
}

// Returns true when time ran out with documents left. The position moves on before a document is
// read, so one that fails is not tried again.
bool THladanieVDokumentoch::hladajNeulozene(const std::chrono::steady_clock::time_point& iKoniec)
{
    const std::vector<int> neulozene = FIndex->Neulozene(FPoziciaNeulozenych);
    for (const int d : neulozene) {
        if (std::chrono::steady_clock::now() >= iKoniec) return true;
        ++FPoziciaNeulozenych;
        try {
            if (!FSpustac) FSpustac = FIndex->NovySpustac();
            for (const auto& c : FIndex->CitajZnova(d, *FSpustac, FStop)) hladajVCasti(c);
        } catch (const EKalden&) {
            // The index read it once; a document that fails now has nothing to find.
        }
    }
    return false;
}

// Returns false when there is nothing more to do for now: no text, a dropped index, or all
// unstored documents read. A batch always runs to its end, even past the deadline. When no results
// were held on entry, the loop stops after the first batch that finds some, so the first matches
// appear quickly.
bool THladanieVDokumentoch::Pokracuj(std::chrono::milliseconds iCas)
{
    if (FHladany.empty() || FIndex->Zahodeny()) return false;
    const auto koniec = std::chrono::steady_clock::now() + iCas;
    const bool prve = FVysledky.empty();
    do {
        FDavka.clear();
        FIndex->Casti(FPozicia, CastiDavky, FDavka);
        if (FDavka.empty()) return hladajNeulozene(koniec);
        FPozicia += FDavka.size();
        for (const auto& c : FDavka) hladajVCasti(c);
    } while (std::chrono::steady_clock::now() < koniec && !(prve && !FVysledky.empty()));
    return true;
}

void THladanieVDokumentoch::Dokonci()
{
    // FIndex points to a const index, so Cakaj needs the cast. Pokracuj is then repeated until it
    // reports that nothing is left.
    const_cast<TIndexDokumentov*>(FIndex)->Cakaj();
    while (Pokracuj(std::chrono::milliseconds(1000))) {}
    // Results come in the order they were found, so they are sorted by document and part.
    std::sort(FVysledky.begin(), FVysledky.end(), [](const TZhodaDokumentu& a, const TZhodaDokumentu& b) {
        return std::pair(a.Cast->Dokument, a.Cast->Poradie) < std::pair(b.Cast->Dokument, b.Cast->Poradie);
    });
}

bool THladanieVDokumentoch::Hotovo() const
{
    if (FHladany.empty() || FIndex->Zahodeny()) return true;
    // Done only when the index is no longer running, every stored part has been searched, and no
    // unstored document lies past the position reached.
    return !FIndex->Bezi() && FPozicia >= FIndex->PocetCasti() && FIndex->Neulozene(FPoziciaNeulozenych).empty();
}

const TDokumentIndexu& THladanieVDokumentoch::Dokument(const TZhodaDokumentu& iZhoda) const
{
    return FIndex->Dokument(iZhoda.Cast->Dokument);
}

QString THladanieVDokumentoch::Tabulka(const TZhodaDokumentu& iZhoda) const
{
    return QString::fromLatin1(PrenosTabulky[Dokument(iZhoda).Tab].Tabulka);
}

QString THladanieVDokumentoch::PopisTabulky(const TZhodaDokumentu& iZhoda) const
{
    return ::PopisTabulky(Dokument(iZhoda).Tab);
}

QString THladanieVDokumentoch::PopisZaznamu(const TZhodaDokumentu& iZhoda) const
{
    const TDokumentIndexu& d = Dokument(iZhoda);
    return FIndex->Data()->Popis(d.Tab, d.Jedin);
}

QString THladanieVDokumentoch::NazovSuboru(const TZhodaDokumentu& iZhoda) const
{
    // A file inside a container shows its path, joined with "/". Otherwise the document's own name
    // is shown.
    return iZhoda.Cast->Cesta.isEmpty() ? Dokument(iZhoda).Nazov : iZhoda.Cast->Cesta.join(u'/');
}

QString THladanieVDokumentoch::Strana(const TZhodaDokumentu& iZhoda) const
{
    // Pages are stored from 0 and shown from 1. A negative page means there is no page, which
    // gives an empty string.
    return iZhoda.Cast->Strana < 0 ? QString() : QString::number(iZhoda.Cast->Strana + 1);
}

// The match offsets are in normalised bytes, so each character (a surrogate pair taken as one) is
// normalised and its bytes are added up. If the first three characters give one byte each and the
// fourth gives two, a 2-byte match at byte 3 runs from character 3 to character 4.
TUkazka THladanieVDokumentoch::Ukazka(const TZhodaDokumentu& iZhoda) const
{
    // Where the match stands in the text as written: each character's normalised bytes counted up to it.
    const QString text = QString::fromStdString(iZhoda.Cast->Text);
    const std::size_t od = iZhoda.Pozicia, po = iZhoda.Pozicia + FHladany.size();
    qsizetype zaciatok = -1, koniec = text.size();
    std::size_t bajty = 0;
    std::string n;
    for (qsizetype i = 0; i < text.size();) {
        if (zaciatok < 0 && bajty >= od) zaciatok = i;
        if (bajty >= po) {
            koniec = i;
            break;
        }
        const qsizetype d = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        n.clear();
        PripisNormalizovany(QStringView(text).mid(i, d), n);
        bajty += n.size();
        i += d;
    }
    // If the byte count never reaches the offset, the match is placed, empty, at the end of the
    // text.
    if (zaciatok < 0) zaciatok = text.size();

    // Up to 160 characters before the match are taken and their blanks collapsed, and the last 40
    // are kept behind an ellipsis. The ellipsis also marks text cut at 160 that came out shorter
    // after collapsing. A leading blank is dropped only at the very start of the text.
    const qsizetype odPred = std::max<qsizetype>(0, zaciatok - 4 * Okolie);
    QString pred = zlucMedzery(QStringView(text).mid(odPred, zaciatok - odPred));
    if (pred.size() > Okolie) pred = u'…' + pred.right(Okolie);
    else if (odPred > 0) pred.prepend(u'…');
    else if (pred.startsWith(u' ')) pred.remove(0, 1);
    const QString zhoda = zlucMedzery(QStringView(text).mid(zaciatok, koniec - zaciatok));
    const qsizetype doPo = std::min(text.size(), koniec + 4 * Okolie);
    // The same rules as before the match, mirrored after it.
    QString za = zlucMedzery(QStringView(text).mid(koniec, doPo - koniec));
    if (za.size() > Okolie) za = za.left(Okolie) + u'…';
    else if (doPo < text.size()) za += u'…';
    else if (za.endsWith(u' ')) za.chop(1);
    // Zaciatok and Dlzka are positions within the snippet, not within the text.
    return {pred + zhoda + za, pred.size(), zhoda.size()};
}

QString TextUkazky(const TUkazka& iUkazka)
{
    // Example: the snippet "…abcxyz" with Zaciatok 4 and Dlzka 2 becomes "…abc»xy«z".
    return iUkazka.Text.left(iUkazka.Zaciatok) + u'»' + iUkazka.Text.mid(iUkazka.Zaciatok, iUkazka.Dlzka) + u'«'
           + iUkazka.Text.mid(iUkazka.Zaciatok + iUkazka.Dlzka);
}

QString TextStavuDokumentov(const THladanieVDokumentoch& iHladanie)
{
    const TIndexDokumentov& index = iHladanie.Index();
    if (index.Zahodeny()) return QStringLiteral("V dokumentoch sa nehľadá: na ich index nestačila pamäť.");
    const QString najdene = QStringLiteral("V dokumentoch: %1").arg(CisloPoTisicoch(iHladanie.PocetZhod()));
    const int vsetkych = index.PocetDokumentov();
    // A negative count means the index has not yet counted its documents.
    if (vsetkych < 0) return najdene + QStringLiteral(" (zisťujem dokumenty…)");
    if (index.Spracovanych() >= vsetkych) return najdene + QStringLiteral(" (prehľadané všetky dokumenty)");
    return najdene
           + QStringLiteral(" (indexované %1 z %2 dokumentov)")
                 .arg(CisloPoTisicoch(index.Spracovanych()), CisloPoTisicoch(vsetkych));
}
