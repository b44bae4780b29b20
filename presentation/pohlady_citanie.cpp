// Reading the store for a view: records by JEDIN, children grouped in one pass, descriptions and
// code texts resolved once per fill.
#include "presentation/pohlady_citanie.h"
#include "presentation/pohlady.h"

#include "dataset/cell_value.h"
#include "dataset/mapa_jedin.h"
#include "presentation/ponuky.h"
#include "presentation/pred_nacitanie.h"
#include "store/viewer_data.h"
#include "transfer/chyby.h"
#include "transfer/utf8.h"

namespace kalden::pohlady {

// --- TZdroj ------------------------------------------------------------------------------------

TZdroj::TZdroj(const TViewerData& iData, const char* iTabulka)
    : FTabulka(iData.Tabulka(QLatin1String(iTabulka))), FJedin(FTabulka.FieldByName(u"JEDIN")),
      FJedinecne(FTabulka.KeyCount() == FTabulka.PhysicalCount())
{}

// The result is the address of the reference FieldByName returns, so it is never null and callers
// such as TDeti and the builders dereference it without a check.
const TField* TZdroj::Pole(const char* iStlpec) const
{
    // Views name only model columns: a name the table lacks is a fault of the view, not of the file.
    return &FTabulka.FieldByName(QString::fromLatin1(iStlpec));
}

// One pass over every physical row. A Null filter cell never matches, even when iHodnota is 0, so
// an empty link is not counted as a link to "none".
std::vector<int> RiadkyZaznamov(const TMemTable& iTabulka, const TField* iFilter, qint64 iHodnota)
{
    std::vector<int> riadky;
    const int pocet = iTabulka.PhysicalCount();
    for (int r = 0; r < pocet; ++r) {
        if (iFilter && (iFilter->IsNullAt(r) || iFilter->AsLargeIntAt(r) != iHodnota)) continue;
        riadky.push_back(r);
    }
    return riadky;
}

// For each matching row the JEDIN is read at that physical row first, and only then is the row
// replaced by RiadokZaznamu. With rows 4 and 9 both holding JEDIN 17, Jediny gets 17 twice and
// both Riadky entries become 4.
TZaznamy Zaznamy(const TZdroj& iZdroj, const char* iStlpec, qint64 iHodnota)
{
    TZaznamy z;
    z.Riadky = RiadkyZaznamov(iZdroj.Tabulka(), iStlpec ? iZdroj.Pole(iStlpec) : nullptr, iHodnota);
    z.Jediny.reserve(z.Riadky.size());
    for (int& r : z.Riadky) {
        z.Jediny.push_back(iZdroj.Jedin(r));
        r = iZdroj.RiadokZaznamu(r);
    }
    return z;
}

// --- TDeti -------------------------------------------------------------------------------------

TDeti::TDeti(const TZdroj& iDeti, const char* iStlpec, const std::vector<qint64>& iRodicia)
{
    // A parent given twice shares its group.
    TMapaJedin skupiny(iRodicia.size());
    // Vloz returns the group already stored for a known parent, and otherwise the count at
    // insertion, so groups are numbered 0..k-1 in first-seen order: parents {5, 7, 5} give groups
    // {0, 1, 0} and Pocet 2.
    FSkupinaRodica.reserve(iRodicia.size());
    for (qint64 rodic : iRodicia) FSkupinaRodica.push_back(skupiny.Vloz(rodic, int(skupiny.Pocet())).first);
    const TField& link = *iDeti.Pole(iStlpec);
    std::vector<std::pair<int, int>> najdene; // (group, row) in table order
    // With no parents nothing can match, so the child table is not scanned at all.
    if (skupiny.Pocet() > 0) {
        const int pocet = iDeti.Tabulka().PhysicalCount();
        for (int r = 0; r < pocet; ++r) {
            // Null links are skipped, and Najdi gives -1 for a link that names none of the given
            // parents.
            if (link.IsNullAt(r)) continue;
            if (const int g = skupiny.Najdi(link.AsLargeIntAt(r)); g >= 0) najdene.emplace_back(g, r);
        }
    }
    // Counting sort by group keeps table order inside each group.
    FZaciatky.assign(skupiny.Pocet() + 1, 0);
    // Counts go one slot to the right, then prefix sums turn them into starts. Groups [1, 0, 1]
    // give counts [0, 1, 2], then starts [0, 1, 3].
    for (const auto& [skupina, riadok] : najdene) ++FZaciatky[std::size_t(skupina) + 1];
    for (std::size_t g = 1; g < FZaciatky.size(); ++g) FZaciatky[g] += FZaciatky[g - 1];
    FRiadky.resize(najdene.size());
    // One write cursor per group, starting at the group's start. Continuing the example, the rows
    // land at 1, 0 and 2, so group 1 keeps table order.
    std::vector<int> dalsi(FZaciatky.begin(), FZaciatky.end() - 1);
    for (const auto& [skupina, riadok] : najdene) FRiadky[std::size_t(dalsi[std::size_t(skupina)]++)] = riadok;
}

// iPoradie is a position in the parent list as given, duplicates included. A parent with no
// children gets an empty span.
std::span<const int> TDeti::Riadky(std::size_t iPoradie) const
{
    const std::size_t g = std::size_t(FSkupinaRodica[iPoradie]);
    return std::span<const int>(FRiadky).subspan(std::size_t(FZaciatky[g]),
                                                 std::size_t(FZaciatky[g + 1] - FZaciatky[g]));
}

// --- TPopisy -----------------------------------------------------------------------------------

TPopisy::TPopisy(const TViewerData& iData, const char* iTabulka)
    : FTabulka(iData.Tabulka(QLatin1String(iTabulka))), FSuvisiace(iData.Suvisiace()),
      FSpisy(qstrcmp(iTabulka, "SPISY") == 0)
{
    // The candidate indexes are resolved to field pointers once here, so no description looks up a
    // field by name.
    for (const int p : iData.KandidatiPopisu(TViewerData::IndexTabulky(QLatin1String(iTabulka))))
        FKandidati.push_back(&FTabulka.Field(p));
}

namespace {

// Qt's fromRawData does not copy: the array points at the store's bytes.
QByteArray vStore(std::string_view iText)
{
    return QByteArray::fromRawData(iText.data(), qsizetype(iText.size()));
}

// How many rows ahead a description's text is asked for.
constexpr std::size_t VopredRiadkov = 8;

} // namespace

// Walks the candidates in order, and the first one that is not blank wins. A valid UTF-8 text is
// trimmed and returned as a view into the store, while any other field goes through a trimmed
// QString copy. A negative row means the record is not in the table.
QByteArray TPopisy::zaznamu(int iRiadok, qint64 iJedin) const
{
    if (iRiadok >= 0) {
        for (const TField* f : FKandidati) {
            if (f->IsNullAt(iRiadok)) continue;
            // A text field whose bytes are not valid UTF-8 falls through to the QString path
            // below, as does any field that is not text.
            if (const std::string_view utf8 = f->AsUtf8At(iRiadok); f->IsTextType() && JePlatneUtf8(utf8)) {
                const std::string_view text = OrezaneUtf8(utf8);
                if (!text.empty()) return vStore(text);
                // A blank valid text moves on to the next candidate without being converted a
                // second time.
                continue;
            }
            const QString text = f->AsStringAt(iRiadok).trimmed();
            if (!text.isEmpty()) return text.toUtf8();
        }
        // Every candidate is Null or blank: the record is named by its id, e.g. "#42".
        return "#" + QByteArray::number(iJedin);
    }
    // A case that the transfer only names as related is described by its case number.
    if (FSpisy) {
        // If the case is not among the related ones either, the empty result below stands for
        // Null.
        const int r = FSuvisiace.FindKey(iJedin);
        if (r >= 0) return FSuvisiace.FieldByName(u"CISLO_TEXT").AsStringAt(r).toUtf8();
    }
    return {};
}

// FindKey gives -1 for an absent id, which sends zaznamu to its branch for records that are not in
// the table.
QByteArray TPopisy::Popis(qint64 iJedin) const
{
    return zaznamu(FTabulka.FindKey(iJedin), iJedin);
}

// The work runs in separate passes: read the ids, look them all up, locate the first candidates'
// texts, then write. Each pass issues independent memory accesses, so their waits overlap.
void TPopisy::Priprav(const TField& iPole, std::span<const int> iRiadky)
{
    // -2 stays apart from both FindKey's -1 for an absent record and the -1 used below for an id
    // waiting to be looked up.
    constexpr int BezJedin = -2;
    std::size_t n = iRiadky.size();
    std::vector<qint64> jediny(n, 0);
    std::vector<int> riadky(n, BezJedin);
    for (std::size_t i = 0; i < n; ++i) {
        if (iPole.IsNullAt(iRiadky[i])) continue;
        try {
            jediny[i] = iPole.AsLargeIntAt(iRiadky[i]);
        } catch (const EKalden&) {
            // An id that is no number fails the fill at its row, after the rows before it: the rows
            // from it on are described one by one, as they are written.
            n = i;
            // n shrinks, so the later passes cover only the rows before the failing one. The rows
            // from it on are never marked Hotove, so operator() describes them itself and raises
            // the error again at that row.
            break;
        }
        // The id has been read, but its record has not been looked up yet.
        riadky[i] = -1;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (riadky[i] == -1) riadky[i] = FTabulka.FindKey(jediny[i]);
    // Most records are described by their first candidate: its texts are located for all rows first.
    std::vector<std::string_view> prve(n);
    // Only a first candidate that is a text field is read ahead. Otherwise prve stays empty and
    // every cell takes the full rule in zaznamu.
    if (!FKandidati.empty() && FKandidati.front()->IsTextType())
        for (std::size_t i = 0; i < n; ++i)
            if (riadky[i] >= 0) prve[i] = FKandidati.front()->AsUtf8At(riadky[i]);

    // Each call adds its own set, and operator() searches the sets in the order they were made.
    TPripravene& p = FPripravene.emplace_back();
    p.Pole = &iPole;
    // The vectors are indexed by the cell's row in its own table, not by i, and are sized to that
    // table's physical row count.
    const std::size_t riadkov = std::size_t(iPole.DataSet().PhysicalCount());
    p.Zaciatky.resize(riadkov);
    p.Dlzky.resize(riadkov);
    p.Hotove.assign(riadkov, 0);
    // The description of the i-th cell, appended to the prepared texts.
    const auto pripis = [&](std::size_t i) {
        // A Null id appends nothing, so its cell gets a text of length 0.
        if (riadky[i] == BezJedin) return;
        // Fast path: a valid, non-blank first candidate is copied as it is. Anything else goes
        // through zaznamu, which checks the first candidate again.
        if (!prve[i].empty() && JePlatneUtf8(prve[i])) {
            if (const std::string_view text = OrezaneUtf8(prve[i]); !text.empty()) {
                p.Texty.append(text);
                return;
            }
        }
        const QByteArray popis = zaznamu(riadky[i], jediny[i]);
        p.Texty.append(popis.constData(), std::size_t(popis.size()));
    };
    // The records of a small table recur (templates, kinds of post): each is described once and its
    // text shared by the rows that name it.
    constexpr std::uint32_t Nepopisany = ~std::uint32_t(0);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> popisaneZaznamy;
    // Sharing is used only when the described table has no more records than the rows being
    // prepared. With 30 templates and 200 documents a 30-slot table is made; with 5000 addressees
    // and 200 documents there is none.
    if (std::size_t(FTabulka.PhysicalCount()) <= n)
        popisaneZaznamy.assign(std::size_t(FTabulka.PhysicalCount()), {0, Nepopisany});
    for (std::size_t i = 0; i < n; ++i) {
        if (i + VopredRiadkov < n) PredNacitaj(prve[i + VopredRiadkov].data());
        // A row of -1 (no record) is not prepared, and operator() falls back to Popis for it.
        if (iRiadky[i] < 0) continue;
        const auto r = std::size_t(iRiadky[i]);
        auto* popisany =
            riadky[i] >= 0 && !popisaneZaznamy.empty() ? &popisaneZaznamy[std::size_t(riadky[i])] : nullptr;
        // A length of Nepopisany marks a record not yet described. Offsets are kept instead of
        // pointers because Texty grows and may move.
        if (!popisany || popisany->second == Nepopisany) {
            const std::size_t od = p.Texty.size();
            pripis(i);
            p.Zaciatky[r] = std::uint32_t(od);
            p.Dlzky[r] = std::uint32_t(p.Texty.size() - od);
            if (popisany) *popisany = {p.Zaciatky[r], p.Dlzky[r]};
        } else {
            p.Zaciatky[r] = popisany->first;
            p.Dlzky[r] = popisany->second;
        }
        // The row is marked even when its text is empty, so it is answered from here and never
        // described again.
        p.Hotove[r] = 1;
    }
}

THodnota TPopisy::operator()(const THodnota& iJedin) const
{
    for (const TPripravene& p : FPripravene) {
        const auto r = std::size_t(iJedin.Riadok);
        // The first set whose field and row both match answers the cell, read in place from Texty.
        // The view stays valid for as long as this TPopisy does.
        if (p.Pole == iJedin.Pole && iJedin.Riadok >= 0 && r < p.Hotove.size() && p.Hotove[r])
            return THodnota(QByteArray::fromRawData(p.Texty.data() + p.Zaciatky[r], qsizetype(p.Dlzky[r])));
    }
    // A cell that was not prepared is described now, unless it is Null.
    if (iJedin.JeNull()) return {};
    return THodnota(Popis(iJedin.Cislo()));
}

// --- TKody -------------------------------------------------------------------------------------

TKody::TKody(const char* iZaradenie)
    : FZaradenie(QLatin1String(iZaradenie)), FZoznam(PonukyProgramu().zoznam(FZaradenie))
{}

THodnota TKody::operator()(const THodnota& iHodnota) const
{
    if (iHodnota.JeNull()) return {};
    const TField* f = iHodnota.Pole;
    if (f && (f->DataType() == TFieldType::ftLargeint || f->DataType() == TFieldType::ftInteger)) {
        const qint64 kod = f->AsLargeIntAt(iHodnota.Riadok);
        // For a new code, the value stored is the index its text is about to get. Codes 3, 5, 3
        // fill FTexty with two texts, and the second 3 reuses index 0.
        const auto [i, novy] = FKody.Vloz(kod, int(FTexty.size()));
        if (novy) {
            const QString text = FZoznam ? FZoznam->text(kod) : QString();
            FTexty.push_back((text.isEmpty() ? QString::number(kod) : text).toUtf8());
        }
        return THodnota(FTexty[std::size_t(i)]);
    }
    // Values not held in an integer field are not cached and are resolved on every call.
    return THodnota(TextKoduAleboHodnota(FZaradenie, iHodnota.Variant()));
}

// --- value rules -------------------------------------------------------------------------------

bool Vyplnena(const THodnota& iHodnota)
{
    if (iHodnota.JeNull()) return false;
    // A well-formed text is looked at as it is; anything else as the text it gives.
    std::string_view utf8;
    // Prefers the bytes the value already carries, such as a description, then the raw bytes of a
    // text field's cell. Valid UTF-8 is then checked by trimming alone, with no conversion.
    if (!iHodnota.Utf8.isEmpty()) utf8 = {iHodnota.Utf8.constData(), std::size_t(iHodnota.Utf8.size())};
    else if (iHodnota.Pole && iHodnota.Pole->IsTextType()) utf8 = iHodnota.Pole->AsUtf8At(iHodnota.Riadok);
    if (!utf8.empty() && JePlatneUtf8(utf8)) return !OrezaneUtf8(utf8).empty();
    return !iHodnota.Text().trimmed().isEmpty();
}

THodnota Prva(const THodnota& iA, const THodnota& iB)
{
    // When both values are filled, iA wins.
    for (const THodnota* h : {&iA, &iB})
        if (Vyplnena(*h)) return *h;
    return {};
}

bool Pravda(const THodnota& iHodnota)
{
    if (iHodnota.JeNull()) return false;
    // A field that is not text is read as a Boolean directly. Texts and values without a field go
    // through the store's Boolean conversion of the variant.
    if (const TField* f = iHodnota.Pole; f && !f->IsTextType()) return f->AsBooleanAt(iHodnota.Riadok);
    return kalden::dataset::cellValue(TFieldType::ftBoolean, iHodnota.Variant(), QString(), QString()).integer != 0;
}

THodnota AnoNie(const THodnota& iHodnota)
{
    return Pravda(iHodnota) ? "Áno" : "Nie";
}

qint64 CisloZTextu(const THodnota& iHodnota)
{
    // Only ftLargeint fields are read directly. Every other value is parsed from its text, so
    // "12a" or "" gives 0.
    if (const TField* f = iHodnota.Pole; f && f->DataType() == TFieldType::ftLargeint)
        return f->AsLargeIntAt(iHodnota.Riadok);
    bool ok = false;
    const qint64 cislo = iHodnota.Text().toLongLong(&ok);
    return ok ? cislo : 0;
}

qint64 IdOdkazu(const THodnota& iOdkaz)
{
    // Null gives 0 without parsing; a blank or non-numeric text also gives 0 through CisloZTextu.
    return iOdkaz.JeNull() ? 0 : CisloZTextu(iOdkaz);
}

} // namespace kalden::pohlady

// An empty iStlpec lists every record. The JEDIN is read at each matching row, so a repeated JEDIN
// appears once per row.
std::vector<qint64> ZoznamJedin(const TViewerData& iData, const QString& iTabulka, const QString& iStlpec,
                                qint64 iHodnota)
{
    const TMemTable& tabulka = iData.Tabulka(iTabulka);
    const TField* filter = iStlpec.isEmpty() ? nullptr : &tabulka.FieldByName(iStlpec);
    const TField& jedin = tabulka.FieldByName(u"JEDIN");
    std::vector<qint64> jediny;
    for (int r : kalden::pohlady::RiadkyZaznamov(tabulka, filter, iHodnota)) jediny.push_back(jedin.AsLargeIntAt(r));
    return jediny;
}
