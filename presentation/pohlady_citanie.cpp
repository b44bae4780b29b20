// Reading the store for a view: records by JEDIN, children grouped in one pass, descriptions and
// code texts resolved once per fill.
#include "presentation/pohlady_citanie.h"
#include "presentation/pohlady.h"

#include "dataset/cell_value.h"
#include "presentation/ponuky.h"
#include "store/viewer_data.h"

namespace kalden::pohlady {

// --- TZdroj ------------------------------------------------------------------------------------

TZdroj::TZdroj(const TViewerData& iData, const char* iTabulka)
    : FTabulka(iData.Tabulka(QLatin1String(iTabulka))),
      FJedin(FTabulka.FieldByName(u"JEDIN")),
      FJedinecne(FTabulka.KeyCount() == FTabulka.PhysicalCount())
{
}

const TField* TZdroj::Pole(const char* iStlpec) const
{
    // Views name only model columns: a name the table lacks is a fault of the view, not of the file.
    return &FTabulka.FieldByName(QString::fromLatin1(iStlpec));
}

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
    QHash<qint64, int> skupiny;
    FSkupinaRodica.reserve(iRodicia.size());
    for (qint64 rodic : iRodicia) {
        auto it = skupiny.constFind(rodic);
        if (it == skupiny.cend()) it = skupiny.insert(rodic, int(skupiny.size()));
        FSkupinaRodica.push_back(*it);
    }
    const TField& link = *iDeti.Pole(iStlpec);
    std::vector<std::pair<int, int>> najdene;  // (group, row) in table order
    if (!skupiny.isEmpty()) {
        const int pocet = iDeti.Tabulka().PhysicalCount();
        for (int r = 0; r < pocet; ++r) {
            if (link.IsNullAt(r)) continue;
            const auto it = skupiny.constFind(link.AsLargeIntAt(r));
            if (it != skupiny.cend()) najdene.emplace_back(*it, r);
        }
    }
    // Counting sort by group keeps table order inside each group.
    FZaciatky.assign(std::size_t(skupiny.size()) + 1, 0);
    for (const auto& [skupina, riadok] : najdene) ++FZaciatky[std::size_t(skupina) + 1];
    for (std::size_t g = 1; g < FZaciatky.size(); ++g) FZaciatky[g] += FZaciatky[g - 1];
    FRiadky.resize(najdene.size());
    std::vector<int> dalsi(FZaciatky.begin(), FZaciatky.end() - 1);
    for (const auto& [skupina, riadok] : najdene) FRiadky[std::size_t(dalsi[std::size_t(skupina)]++)] = riadok;
}

std::span<const int> TDeti::Riadky(std::size_t iPoradie) const
{
    const std::size_t g = std::size_t(FSkupinaRodica[iPoradie]);
    return std::span<const int>(FRiadky).subspan(std::size_t(FZaciatky[g]), std::size_t(FZaciatky[g + 1] - FZaciatky[g]));
}

// --- TPopisy -----------------------------------------------------------------------------------

TPopisy::TPopisy(const TViewerData& iData, const char* iTabulka)
    : FTabulka(iData.Tabulka(QLatin1String(iTabulka))),
      FSuvisiace(iData.Suvisiace()),
      FSpisy(qstrcmp(iTabulka, "SPISY") == 0)
{
    for (const int p : iData.KandidatiPopisu(TViewerData::IndexTabulky(QLatin1String(iTabulka))))
        FKandidati.push_back(&FTabulka.Field(p));
}

QString TPopisy::zaznamu(int iRiadok, qint64 iJedin) const
{
    if (iRiadok >= 0) {
        for (const TField* f : FKandidati) {
            if (f->IsNullAt(iRiadok)) continue;
            const QString text = f->AsStringAt(iRiadok).trimmed();
            if (!text.isEmpty()) return text;
        }
        return QStringLiteral("#") + QString::number(iJedin);
    }
    // A case that the transfer only names as related is described by its case number.
    if (FSpisy) {
        const int r = FSuvisiace.FindKey(iJedin);
        if (r >= 0) return FSuvisiace.FieldByName(u"CISLO_TEXT").AsStringAt(r);
    }
    return {};
}

const QByteArray& TPopisy::Popis(qint64 iJedin)
{
    auto it = FPamat.constFind(iJedin);
    if (it == FPamat.cend()) it = FPamat.insert(iJedin, zaznamu(FTabulka.FindKey(iJedin), iJedin).toUtf8());
    return *it;
}

THodnota TPopisy::operator()(const THodnota& iJedin)
{
    if (iJedin.JeNull()) return {};
    return THodnota(Popis(iJedin.Cislo()));
}

// --- TKody -------------------------------------------------------------------------------------

TKody::TKody(const char* iZaradenie)
    : FZaradenie(QLatin1String(iZaradenie)), FZoznam(PonukyProgramu().zoznam(FZaradenie))
{
}

THodnota TKody::operator()(const THodnota& iHodnota) const
{
    if (iHodnota.JeNull()) return {};
    const TField* f = iHodnota.Pole;
    if (f && (f->DataType() == TFieldType::ftLargeint || f->DataType() == TFieldType::ftInteger)) {
        const qint64 kod = f->AsLargeIntAt(iHodnota.Riadok);
        const QString text = FZoznam ? FZoznam->text(kod) : QString();
        return text.isEmpty() ? QString::number(kod) : text;
    }
    return THodnota(TextKoduAleboHodnota(FZaradenie, iHodnota.Variant()));
}

// --- value rules -------------------------------------------------------------------------------

THodnota Prva(const THodnota& iA, const THodnota& iB)
{
    for (const THodnota* h : {&iA, &iB})
        if (!h->JeNull() && !h->Text().trimmed().isEmpty()) return *h;
    return {};
}

bool Pravda(const THodnota& iHodnota)
{
    if (iHodnota.JeNull()) return false;
    if (const TField* f = iHodnota.Pole; f && !f->IsTextType()) return f->AsBooleanAt(iHodnota.Riadok);
    return kalden::dataset::cellValue(TFieldType::ftBoolean, iHodnota.Variant(), QString(), QString()).integer != 0;
}

THodnota AnoNie(const THodnota& iHodnota)
{
    return Pravda(iHodnota) ? "Áno" : "Nie";
}

qint64 CisloZTextu(const THodnota& iHodnota)
{
    if (const TField* f = iHodnota.Pole; f && f->DataType() == TFieldType::ftLargeint)
        return f->AsLargeIntAt(iHodnota.Riadok);
    bool ok = false;
    const qint64 cislo = iHodnota.Text().toLongLong(&ok);
    return ok ? cislo : 0;
}

qint64 CisloHodnoty(const THodnota& iHodnota)
{
    if (iHodnota.JeNull()) throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (Int64)"));
    return iHodnota.Cislo();
}

} // namespace kalden::pohlady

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
