/*
 * Maps each column of every requested view to a field of the store that has the same kind of
 * storage, then fills that view's table with a set number of rows by repeating the source field's
 * rows. The constructor picks the fields once. It tries the view's own table by name first, then
 * falls back to other tables, and records the columns it cannot cover. Napln then fills tables in
 * the same order as the views were given. KopirujStlpce copies every field and physical row of one
 * table into another.
 */
#include "bench/podlahy.h"

#include "presentation/pohlady.h"
#include "store/viewer_data.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The table whose records each view shows (the acts view: the store's acts, named by an empty text).
const char* const ZdrojePohladov[PocetPohladov] = {"SPISY",
                                                   "",
                                                   "DOKUMENTY",
                                                   "POKLADNA",
                                                   "POSTA",
                                                   "ARDACO_MESSAGES",
                                                   "OBALKY",
                                                   "ARDACO_OUTBOX",
                                                   "EMAIL_MESSAGES",
                                                   "EMAIL_OUTBOX",
                                                   "SMS",
                                                   "DENNIK",
                                                   "",
                                                   "NASTENKA",
                                                   "ADRESAR_NAVSTEVY",
                                                   "SPISY_POV",
                                                   "SPISY_OPR",
                                                   "ROZSUDKY",
                                                   "ROZHODNUTIA_SUDOV",
                                                   "KALENDAR",
                                                   "JAZDY",
                                                   "PREDAJ",
                                                   "PRILOHY"};
// Where a field of a kind the view's table lacks is taken from.
const char* const NahradneZdroje[] = {"DOKUMENTY", "POKLADNA", "ARDACO_MESSAGES", "ADRESAR"};

// Both text types count as one kind, and both integer types count as one kind; any other type
// matches only itself.
enum class TDruh { Text, Realne, Cele, Iny };

TDruh druh(TFieldType iTyp)
{
    switch (iTyp) {
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return TDruh::Text;
    case TFieldType::ftFloat: return TDruh::Realne;
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger: return TDruh::Cele;
    default: return TDruh::Iny;
    }
}

bool rovnakyDruh(const TField& a, const TField& b)
{
    return druh(a.DataType()) == druh(b.DataType())
           && (druh(a.DataType()) != TDruh::Iny || a.DataType() == b.DataType());
}

// n cells of iDo from iZ, row i from source row i modulo its row count, each by its storage's kind.
void kopiruj(const TField& iZ, int iRiadkov, TField& iDo, int n)
{
    // The target is filled in blocks of iRiadkov rows, which must be positive. With iRiadkov 3 and
    // n 7, the blocks start at 0, 3 and 6 and copy 3, 3 and 1 rows, so target rows 0 to 6 take
    // source rows 0,1,2,0,1,2,0.
    for (int od = 0; od < n; od += iRiadkov) {
        const int po = std::min(n - od, iRiadkov);
        switch (druh(iZ.DataType())) {
        case TDruh::Text:
            for (int i = 0; i < po; ++i)
                if (!iZ.IsNullAt(i)) iDo.SetUtf8At(od + i, iZ.AsUtf8At(i));
            break;
        case TDruh::Realne:
            for (int i = 0; i < po; ++i)
                if (!iZ.IsNullAt(i)) iDo.SetFloatAt(od + i, iZ.AsFloatAt(i));
            break;
        default:
            for (int i = 0; i < po; ++i)
                if (!iZ.IsNullAt(i)) iDo.SetRawAt(od + i, iZ.AsLargeIntAt(i));
            break;
        }
    }
}

class TVyberZdrojov {
public:
    explicit TVyberZdrojov(const TViewerData& iData) : FData(iData) {}

    const TMemTable& tabulka(const char* iNazov) const
    {
        // An empty name selects the store's acts.
        return *iNazov ? FData.Tabulka(QLatin1String(iNazov)) : FData.Ukony();
    }

    // A field of iTabulka of the same kind as iPole: the one of its name, else the fullest one not
    // taken yet, else the fullest one; nullptr when the table has none of the kind.
    const TField* vyber(const TMemTable& iTabulka, const TField& iPole, std::vector<const TField*>& ioPouzite,
                        bool iMeno)
    {
        const TField* najlepsi = nullptr;
        // Candidates are ranked so that a field not yet used beats a used one, and among equals,
        // more non-null cells win. For example, a used field with 100 filled cells loses to an
        // unused field with 10. A name match returns at once, even for a used field.
        bool najlepsiPouzity = true;
        for (int i = 0; i < iTabulka.FieldCount(); ++i) {
            const TField& f = iTabulka.Field(i);
            // Fields with no non-null cell are never chosen.
            if (!rovnakyDruh(f, iPole) || plnych(f) == 0) continue;
            if (iMeno && f.FieldName().compare(iPole.FieldName(), Qt::CaseInsensitive) == 0) return &f;
            const bool pouzity = std::find(ioPouzite.begin(), ioPouzite.end(), &f) != ioPouzite.end();
            if (!najlepsi || (najlepsiPouzity && !pouzity)
                || (pouzity == najlepsiPouzity && plnych(f) > plnych(*najlepsi))) {
                najlepsi = &f;
                najlepsiPouzity = pouzity;
            }
        }
        return najlepsi;
    }

private:
    int plnych(const TField& iPole)
    {
        const auto z = FPlnych.find(&iPole);
        if (z != FPlnych.end()) return z->second;
        int n = 0;
        // This counts over all physical rows and caches the result by field address, so each field
        // is scanned once per selector.
        for (int r = 0; r < iPole.DataSet().PhysicalCount(); ++r) n += !iPole.IsNullAt(r);
        return FPlnych[&iPole] = n;
    }

    const TViewerData& FData;
    std::unordered_map<const TField*, int> FPlnych;
};

} // namespace

TPodlahaPohladov::TPodlahaPohladov(const TViewerData& iData, const std::vector<TPohlad>& iPohlady)
{
    TVyberZdrojov vyber(iData);
    for (const TPohlad& p : iPohlady) {
        TPohladPodlahy podlaha{p.Cislo, p.Riadky, Pohlady[p.Cislo]->Stlpce, {}, {}};
        const char* nazov = ZdrojePohladov[p.Cislo];
        const TMemTable& zdroj = vyber.tabulka(nazov);
        // The acts view has no table name, so its name column gets "UKONY".
        podlaha.Tabulka = *nazov ? QByteArray(nazov) : QByteArray("UKONY");
        TMemTable pohlad;
        // This table is only defined to learn the view's field names and types.
        DefinujPohlad(pohlad, podlaha.Stlpce);
        std::vector<const TField*> pouzite;
        for (int i = 0; i < pohlad.FieldCount(); ++i) {
            const TField& pole = pohlad.Field(i);
            if (i == 1) { // DETAIL_TABULKA: the table's name in every row
                // A null field with a row count of -1 marks the name column for Napln.
                podlaha.Zdroje.push_back({nullptr, -1});
                continue;
            }
            const TField* z = vyber.vyber(zdroj, pole, pouzite, true);
            const TMemTable* t = &zdroj;
            // The fallback tables are tried in order, without matching by name, until one has a
            // field of the kind; t keeps the table that the field came from.
            for (const char* nahradna : NahradneZdroje) {
                if (z) break;
                t = &vyber.tabulka(nahradna);
                z = vyber.vyber(*t, pole, pouzite, false);
            }
            // An uncovered column is recorded as "view number.field name" and keeps a null field,
            // so Napln leaves it empty.
            if (!z) FNekryte << QStringLiteral("%1.%2").arg(p.Cislo).arg(pole.FieldName());
            else pouzite.push_back(z);
            podlaha.Zdroje.push_back({z, z ? t->PhysicalCount() : 0});
        }
        FPohlady.push_back(std::move(podlaha));
    }
}

std::int64_t TPodlahaPohladov::Napln(std::vector<std::unique_ptr<TMemTable>>& ioTabulky) const
{
    std::int64_t bunky = 0;
    // ioTabulky must hold a table for each view, indexed in the order of the views passed to the
    // constructor.
    for (std::size_t k = 0; k < FPohlady.size(); ++k) bunky += Napln(k, *ioTabulky[k]);
    return bunky;
}

std::int64_t TPodlahaPohladov::Napln(std::size_t iPoradie, TMemTable& t) const
{
    const TPohladPodlahy& p = FPohlady[iPoradie];
    std::int64_t bunky = 0;
    t.DisableControls();
    DefinujPohlad(t, p.Stlpce);
    // The rows are appended first so that the cells set by index exist.
    for (int i = 0; i < p.Riadky; ++i) t.AppendRaw();
    for (int f = 0; f < t.FieldCount(); ++f) {
        const TZdroj& z = p.Zdroje[std::size_t(f)];
        if (z.Riadkov == -1) {
            const std::string_view nazov(p.Tabulka.constData(), std::size_t(p.Tabulka.size()));
            for (int i = 0; i < p.Riadky; ++i) t.Field(f).SetUtf8At(i, nazov);
        } else if (z.Pole && z.Riadkov > 0) {
            kopiruj(*z.Pole, z.Riadkov, t.Field(f), p.Riadky);
        } else {
            // Empty columns are not counted among the filled cells.
            continue;
        }
        // The result counts filled cells; for example, 1,000 rows with 12 filled columns gives
        // 12,000.
        bunky += p.Riadky;
    }
    t.First();
    t.EnableControls();
    return bunky;
}

void KopirujStlpce(const TMemTable& iZdroj, TMemTable& iCiel)
{
    iCiel.DisableControls();
    // The target's existing fields are dropped and replaced by copies with the source's names,
    // types and sizes.
    iCiel.ClearFields();
    for (int i = 0; i < iZdroj.FieldCount(); ++i) {
        const TField& z = iZdroj.Field(i);
        iCiel.AddField(z.FieldName(), z.DataType(), z.Size());
    }
    iCiel.Open();
    const int n = iZdroj.PhysicalCount();
    for (int i = 0; i < n; ++i) iCiel.AppendRaw();
    // The max keeps kopiruj's block size positive when the source has no rows; in that case
    // nothing is copied.
    for (int i = 0; i < iZdroj.FieldCount(); ++i) kopiruj(iZdroj.Field(i), std::max(n, 1), iCiel.Field(i), n);
    iCiel.First();
    iCiel.EnableControls();
}
