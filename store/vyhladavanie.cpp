// Lookups on the loaded transfer: tables by name or index, records by JEDIN, values, descriptions, files.
#include "store/viewer_data.h"

#include <QHash>

int TViewerData::IndexTabulky(const QString& iTabulka)
{
    static const QHash<QString, int> indexy = [] {
        QHash<QString, int> h;
        for (int t = PocetPrenosTabuliek - 1; t >= 0; --t) h.insert(QLatin1String(PrenosTabulky[t].Tabulka), t);
        return h;
    }();
    return indexy.value(iTabulka, -1);
}

TMemTable& TViewerData::Tabulka(int iTab) const
{
    return *FTabulky.at(size_t(iTab));
}

TMemTable& TViewerData::Tabulka(const QString& iTabulka) const
{
    const int t = IndexTabulky(iTabulka);
    if (t < 0) throw EViewerData(QStringLiteral("Tabuľka ") + iTabulka + QStringLiteral(" nie je v modeli prenosu."));
    return *FTabulky[size_t(t)];
}

int TViewerData::Pocet(int iTab) const
{
    return Tabulka(iTab).RecordCount();
}

bool TViewerData::Najdi(int iTab, qint64 iJedin) const
{
    TMemTable& t = Tabulka(iTab);
    // Callers ask for the same record many times in a row (one call per shown field).
    const int aktualny = t.CurrentRow();
    if (aktualny >= 0 && t.Field(0).AsLargeIntAt(aktualny) == iJedin && !t.Field(0).IsNullAt(aktualny)) return true;
    const int riadok = t.FindKey(iJedin);
    return riadok >= 0 && t.GotoBookmark(riadok);
}

QVariant TViewerData::Hodnota(int iTab, qint64 iJedin, const QString& iStlpec) const
{
    if (iTab < 0 || !Najdi(iTab, iJedin)) return {};
    const TField* f = Tabulka(iTab).FindField(iStlpec);
    if (!f || f->IsNull()) return {};
    return f->Value();
}

static bool prazdnyIdentifikator(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().isEmpty();
}

QVariant TViewerData::Hodnota(const QString& iTabulka, const QVariant& iJedin, const QString& iStlpec) const
{
    if (prazdnyIdentifikator(iJedin)) return {};
    return Hodnota(IndexTabulky(iTabulka), iJedin.toLongLong(), iStlpec);
}

// The fields of a table that can describe its records, in the order they are tried. Store tables keep
// their fields for the store's life, so this is worked out once per table.
const std::vector<int>& TViewerData::KandidatiPopisu(int iTab) const
{
    static const char* const Kandidati[] = {"NAZOV_UPLNY", "CISLO_TEXT", "UZIVATEL", "NAZOV", "PREDMET",
                                            "POPIS",       "SKRATKA",    "MENO",     "TEXT",  "CISLO"};
    if (FKandidatiPopisu.empty()) FKandidatiPopisu.resize(PocetPrenosTabuliek);
    auto& k = FKandidatiPopisu[size_t(iTab)];
    if (!k) {
        k.emplace();
        const TMemTable& t = Tabulka(iTab);
        for (const char* n : Kandidati) {
            const TField* f = t.FindField(QString::fromLatin1(n));
            // Text fields describe; CISLO does whatever its type.
            if (f && (f->IsTextType() || qstrcmp(n, "CISLO") == 0)) k->push_back(f->Index());
        }
    }
    return *k;
}

QString TViewerData::Popis(int iTab, qint64 iJedin) const
{
    if (iTab < 0) return {};
    if (Najdi(iTab, iJedin)) {
        const TMemTable& t = Tabulka(iTab);
        const int r = t.CurrentRow();
        for (const int p : KandidatiPopisu(iTab)) {
            const TField& f = t.Field(p);
            if (f.IsNullAt(r)) continue;
            const QString text = f.AsStringAt(r).trimmed();
            if (!text.isEmpty()) return text;
        }
        return QStringLiteral("#") + QString::number(iJedin);
    }
    // A case that the transfer only names as related is described by its case number.
    if (iTab == IndexTabulky(QStringLiteral("SPISY"))) {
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
    if (iCislo < 1 || iCislo > int(FSubory.size())) return nullptr;
    return FSubory[size_t(iCislo - 1)].get();
}

TViewerSubor* TViewerData::SuborZPola(const TField* iField, int iRiadok) const
{
    if (!iField || iRiadok < 0 || iField->IsNullAt(iRiadok)) return nullptr;
    return Subor(int(iField->AsLargeIntAt(iRiadok)));
}

TViewerSubor* TViewerData::SuborZPola(const TField* iField) const
{
    return iField ? SuborZPola(iField, iField->DataSet().CurrentRow()) : nullptr;
}
