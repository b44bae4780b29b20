// Lookups on the loaded transfer: tables by name or index, records by JEDIN, values, descriptions, files.
#include "store/viewer_data.h"

#include <QHash>

int TViewerData::IndexTabulky(const QString& iTabulka)
{
    // The map is built once, on the first call. It is filled from the last table to the first, so
    // if two tables share a name, the lower index overwrites the higher. A name not found gives
    // -1.
    static const QHash<QString, int> indexy = [] {
        QHash<QString, int> h;
        for (int t = PocetPrenosTabuliek - 1; t >= 0; --t) h.insert(QLatin1String(PrenosTabulky[t].Tabulka), t);
        return h;
    }();
    return indexy.value(iTabulka, -1);
}

const TMemTable& TViewerData::Tabulka(int iTab) const
{
    return *FTabulky.at(size_t(iTab));
}

const TMemTable& TViewerData::Tabulka(const QString& iTabulka) const
{
    const int t = IndexTabulky(iTabulka);
    // Unlike the index lookup, an unknown name here throws instead of returning -1.
    if (t < 0) throw EViewerData(QStringLiteral("Tabuľka ") + iTabulka + QStringLiteral(" nie je v modeli prenosu."));
    return *FTabulky[size_t(t)];
}

int TViewerData::Pocet(int iTab) const
{
    return Tabulka(iTab).RecordCount();
}

int TViewerData::Riadok(int iTab, qint64 iJedin) const
{
    // A negative table gives -1, which HodnotaRiadku and PopisRiadku treat as no row.
    if (iTab < 0) return -1;
    return Tabulka(iTab).FindKey(iJedin);
}

QVariant TViewerData::HodnotaRiadku(int iTab, int iRiadok, const QString& iStlpec) const
{
    if (iTab < 0 || iRiadok < 0) return {};
    const TField* f = Tabulka(iTab).FindField(iStlpec);
    // A column that does not exist and a null cell both give an invalid QVariant.
    if (!f || f->IsNullAt(iRiadok)) return {};
    return f->ValueAt(iRiadok);
}

QVariant TViewerData::Hodnota(int iTab, qint64 iJedin, const QString& iStlpec) const
{
    // A JEDIN with no row gives row -1, which comes out as an empty value.
    return HodnotaRiadku(iTab, Riadok(iTab, iJedin), iStlpec);
}

static bool prazdnyIdentifikator(const QVariant& v)
{
    // A null, invalid or empty identifier means no record, so no table is searched.
    return v.isNull() || !v.isValid() || v.toString().isEmpty();
}

QVariant TViewerData::Hodnota(const QString& iTabulka, const QVariant& iJedin, const QString& iStlpec) const
{
    if (prazdnyIdentifikator(iJedin)) return {};
    // An unknown table name gives index -1 and so an empty result; it does not throw as
    // Tabulka(QString) does. A non-numeric identifier converts to 0.
    return Hodnota(IndexTabulky(iTabulka), iJedin.toLongLong(), iStlpec);
}

// The fields of each table that can describe its records, in the order they are tried. Store tables
// keep their fields for the store's life, so this is worked out once, when they are made.
void TViewerData::zistiKandidatovPopisu()
{
    static const char* const Kandidati[] = {"NAZOV_UPLNY", "CISLO_TEXT", "UZIVATEL", "NAZOV", "PREDMET",
                                            "POPIS",       "SKRATKA",    "MENO",     "TEXT",  "CISLO"};
    // One list per model table, each holding field indexes in the order of Kandidati.
    FKandidatiPopisu.assign(size_t(PocetPrenosTabuliek), {});
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TMemTable& tabulka = Tabulka(t);
        for (const char* n : Kandidati) {
            const TField* f = tabulka.FindField(QString::fromLatin1(n));
            // Text fields describe; CISLO does whatever its type.
            if (f && (f->IsTextType() || qstrcmp(n, "CISLO") == 0)) FKandidatiPopisu[size_t(t)].push_back(f->Index());
        }
    }
}

const std::vector<int>& TViewerData::KandidatiPopisu(int iTab) const
{
    return FKandidatiPopisu.at(size_t(iTab));
}

QString TViewerData::PopisRiadku(int iTab, int iRiadok) const
{
    if (iTab < 0 || iRiadok < 0) return {};
    const TMemTable& t = Tabulka(iTab);
    // The first candidate whose value is not null and not blank after trimming wins. For example,
    // with NAZOV blank and POPIS "Zmluva", and nothing earlier set, the result is "Zmluva".
    for (const int p : KandidatiPopisu(iTab)) {
        const TField& f = t.Field(p);
        if (f.IsNullAt(iRiadok)) continue;
        const QString text = f.AsStringAt(iRiadok).trimmed();
        if (!text.isEmpty()) return text;
    }
    const TField* jedin = t.FindField(u"JEDIN");
    // With no usable candidate, the row is shown as "#" plus its JEDIN, or "#0" when the table has
    // no JEDIN field.
    return QStringLiteral("#") + QString::number(jedin ? jedin->AsLargeIntAt(iRiadok) : 0);
}

QString TViewerData::Popis(int iTab, qint64 iJedin) const
{
    if (iTab < 0) return {};
    if (const int r = Riadok(iTab, iJedin); r >= 0) return PopisRiadku(iTab, r);
    // A case that the transfer only names as related is described by its case number.
    if (iTab == IndexTabulky(QStringLiteral("SPISY"))) {
        // FSuvisiace is searched by the same JEDIN. Its CISLO_TEXT is returned even when that text
        // is empty.
        const int r = FSuvisiace->FindKey(iJedin);
        if (r >= 0) return FSuvisiace->FieldByName(u"CISLO_TEXT").AsStringAt(r);
    }
    return {};
}

QString TViewerData::Popis(const QString& iTabulka, const QVariant& iJedin) const
{
    if (prazdnyIdentifikator(iJedin)) return {};
    return Popis(IndexTabulky(iTabulka), iJedin.toLongLong());
}

TViewerSubor* TViewerData::Subor(int iCislo) const
{
    // Files are numbered from 1, so number 3 is FSubory[2]. Zero, negative numbers and numbers
    // past the count give nullptr.
    if (iCislo < 1 || iCislo > int(FSubory.size())) return nullptr;
    return FSubory[size_t(iCislo - 1)].get();
}

TViewerSubor* TViewerData::SuborZPola(const TField* iField, int iRiadok) const
{
    if (!iField || iRiadok < 0 || iField->IsNullAt(iRiadok)) return nullptr;
    // The cell holds the file number, narrowed to int before the range check.
    return Subor(int(iField->AsLargeIntAt(iRiadok)));
}
