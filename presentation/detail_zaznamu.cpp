/*
 * Fills the two lists of the record detail from the viewer's data. Zobraz sets record mode:
 * NaplnPolia walks the transfer table's model columns and turns each value into text through
 * TextPolozky (code list item, reference description, formatted decimal or file), storing where a
 * reference or file leads in ODKAZ_TAB, ODKAZ_JEDIN and SUBOR; NaplnSuvisiace then lists how many
 * records of other tables are linked to it. ZobrazRiadok instead lists the fields of one row by
 * their display text. SuborPolozky and the HODNOTA handler read SUBOR back so the window can open
 * or save an item's file.
 */
#include "presentation/detail_zaznamu.h"

#include "dataset/field_display.h"
#include "presentation/filter_riadkov.h"
#include "presentation/ponuky.h"
#include "presentation/popisy.h"
#include "store/pocty_vazieb.h"
#include "store/viewer_data.h"
#include "store/zobrazenie_poli.h"

#include <QLocale>
#include <utility>
#include <vector>

namespace {

QString nazovTabulky(int iTab)
{
    return QLatin1String(PrenosTabulky[iTab].Tabulka);
}

QString textOdkazu(const TViewerData& iData, const TPrenosStlpec& iStlpec, qint64 iId, TTextPolozky& ioPolozka)
{
    // Odkaz -2 marks a column whose target table is not transferred; any other negative value
    // means no target, so the id is shown bare.
    if (iStlpec.Odkaz == -2) return QStringLiteral("#%1 (záznam sa neprenáša)").arg(iId);
    if (iStlpec.Odkaz < 0) return QString::number(iId);
    const QString popis = iData.Popis(iStlpec.Odkaz, iId);
    if (popis.isEmpty()) return QStringLiteral("#%1 (záznam nie je v súbore)").arg(iId);
    // Only a reference whose description was found sets Tab and Jedin, so only such an item can be
    // followed.
    ioPolozka.Tab = iStlpec.Odkaz;
    ioPolozka.Jedin = iId;
    return popis;
}

// Thousands grouped and exactly iSkala decimals, in the user's separators.
QString textDesatinneho(double iHodnota, int iSkala)
{
    // A scale of 2 gives the format ",0.00"; the grouping and decimal signs are those of the
    // default QLocale.
    const QString format = QStringLiteral(",0.") + QString(iSkala, u'0');
    return kalden::dataset::formatNumber(kalden::dataset::compileNumberFormat(format), iHodnota, QLocale());
}

const QString NapovedaSuboru = QStringLiteral(" - otvoríte dvojklikom");

// Whether the item's file is one a double click opens: it has bytes and is no text shown as its text.
bool otvaraSa(const TViewerSubor& iSubor)
{
    return iSubor.Velkost() > 0 && !iSubor.JeText();
}

// A short text file shows as its text; an empty file by name and size only; any other file by name and
// size, and the item opens it. Each of them is the item's file, to be saved.
QString textSuboru(const TViewerData& iData, const TField& iPole, int iRiadok, TTextPolozky& ioPolozka)
{
    const QString text = TextSuboru(iData, iPole, iRiadok, true);
    const TViewerSubor* subor = iData.SuborZPola(&iPole, iRiadok);
    if (!subor || subor->Velkost() == 0) return text;
    // Subor is set before the text check, so a short text file shown as its text is still the
    // item's file, to be saved, though it is not opened.
    ioPolozka.Subor = int(iPole.AsLargeIntAt(iRiadok));
    if (subor->JeText()) return subor->AkoText();
    return text + NapovedaSuboru;
}

// A text column without a code list and without a display handler: its item is its stored text.
bool jeObycajnyText(const QString& iTabulka, const TPrenosStlpec& iStlpec, const TField& iPole)
{
    // All four must hold: a code list or a handler would replace the stored value with another
    // text.
    return iStlpec.Typ == ptText && iPole.IsTextType() && !iPole.OnGetText
           && ZaradenieStlpca(iTabulka, QLatin1String(iStlpec.Stlpec)).isEmpty();
}

// Whether nothing but blanks and control characters is left when the text is trimmed.
bool jePrazdnyPoOrezani(std::string_view iUtf8)
{
    // Every byte at or below 0x20 counts as blank; bytes of multibyte UTF-8 characters are all
    // 0x80 or above, so non-ASCII text is never blank.
    for (const char c : iUtf8)
        if (static_cast<unsigned char>(c) > 0x20) return false;
    return true;
}

bool jeSkrytePoleRiadku(const QString& iNazov)
{
    // The row's own id and detail-link columns are internal and are left out of row mode.
    static const char* const Skryte[] = {"JEDIN", "DETAIL_TABULKA", "DETAIL_JEDIN"};
    for (const char* s : Skryte)
        if (iNazov.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

TTextPolozky TextPolozky(const TViewerData& iData, int iTab, int iStlpec, const TField& iPole, int iRiadok)
{
    TTextPolozky p;
    // A null value gives an empty item that leads nowhere; a field that is no model column has no
    // code list or type, so it uses its display text.
    if (iPole.IsNullAt(iRiadok)) return p;
    if (iStlpec < 0) {
        p.Text = iPole.DisplayTextAt(iRiadok);
        return p;
    }
    const TPrenosStlpec& s = PrenosStlpce[iStlpec];
    const QString zaradenie = ZaradenieStlpca(nazovTabulky(iTab), QLatin1String(s.Stlpec));
    // A code list item takes precedence; a value with no item in the list falls through to the
    // text for its type.
    if (!zaradenie.isEmpty()) {
        p.Text = TextPonuky(zaradenie, iPole.ValueAt(iRiadok));
        if (!p.Text.isEmpty()) return p;
    }
    switch (s.Typ) {
    case ptId: p.Text = textOdkazu(iData, s, iPole.AsLargeIntAt(iRiadok), p); break;
    case ptDesatinne: p.Text = textDesatinneho(iPole.AsFloatAt(iRiadok), s.Skala); break;
    case ptBinarny: p.Text = textSuboru(iData, iPole, iRiadok, p); break;
    default: p.Text = iPole.DisplayTextAt(iRiadok); break;
    }
    return p;
}

QString NadpisSuvisiacich(int iPocet)
{
    return QStringLiteral(" Súvisiace záznamy (%1): ").arg(iPocet);
}

QString TextHodnoty(const QString& iHodnota)
{
    QString text = iHodnota;
    // "a\r\nb" first becomes "a\r\r\nb", and the second replace collapses it back to "a\r\nb", so
    // existing line breaks stay single.
    text.replace(u'\n', QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
    return text;
}

TDetailZaznamu::TDetailZaznamu()
{
    FPolia.AddField(QStringLiteral("POLOZKA"), TFieldType::ftWideString, 200);
    // On screen one line, cut; as the field's text (print, export) the value without the hint that
    // belongs to the screen.
    FPolia.AddField(QStringLiteral("HODNOTA"), TFieldType::ftWideMemo).OnGetText = [this](const TField& f, int r,
                                                                                          bool d) {
        // With d set, the screen's one-line, cut text is returned.
        if (d) return TextMemo(f, r, true);
        QString text = f.AsStringAt(r);
        const TViewerSubor* subor = SuborPolozky(r);
        // The hint is removed only for files that open, since textSuboru appends it only for them.
        if (subor && otvaraSa(*subor) && text.endsWith(NapovedaSuboru)) text.chop(NapovedaSuboru.size());
        return text;
    };
    FPolia.AddField(QStringLiteral("PORADIE"), TFieldType::ftInteger);
    FPolia.AddField(QStringLiteral("ODKAZ_TAB"), TFieldType::ftInteger);
    FPolia.AddField(QStringLiteral("ODKAZ_JEDIN"), TFieldType::ftLargeint);
    FPolia.AddField(QStringLiteral("SUBOR"), TFieldType::ftInteger);
    FPolia.Open();
    FSuvisiace.AddField(QStringLiteral("TABULKA"), TFieldType::ftWideString, 200);
    FSuvisiace.AddField(QStringLiteral("VAZBA"), TFieldType::ftWideString, 200);
    FSuvisiace.AddField(QStringLiteral("POCET"), TFieldType::ftInteger);
    FSuvisiace.AddField(QStringLiteral("TAB"), TFieldType::ftInteger);
    FSuvisiace.AddField(QStringLiteral("POLE"), TFieldType::ftWideString, 100);
    FSuvisiace.Open();
}

const TViewerSubor* TDetailZaznamu::SuborPolozky(int iRiadok) const
{
    const TField& cislo = FPolia.FieldByName(u"SUBOR");
    // A null SUBOR, or no data yet, means the item has no file.
    if (!FData || cislo.IsNullAt(iRiadok)) return nullptr;
    return FData->Subor(int(cislo.AsLargeIntAt(iRiadok)));
}

const TViewerSubor* TDetailZaznamu::OtvaranySubor(int iRiadok) const
{
    const TViewerSubor* subor = SuborPolozky(iRiadok);
    return subor && otvaraSa(*subor) ? subor : nullptr;
}

void TDetailZaznamu::Zobraz(const TViewerData& iData, int iTab, qint64 iJedin)
{
    FData = &iData;
    FTab = iTab;
    FJedin = iJedin;
    // Clearing FRiadok lets Riadok() tell a caller the detail is in record mode.
    FRiadok = nullptr;
    NaplnPolia();
    NaplnSuvisiace();
}

void TDetailZaznamu::ZobrazRiadok(const TViewerData& iData, TMemTable& iRiadok)
{
    FData = &iData;
    FTab = -1;
    FJedin = 0;
    FRiadok = &iRiadok;
    NaplnPoliaRiadku();
    // A row stands for no transfer record, so there are no related records to list.
    FSuvisiace.EmptyTable();
}

void TDetailZaznamu::PridajPolozku(const QString& iPolozka, const QString& iHodnota, int iTab, qint64 iJedin,
                                   int iSubor)
{
    zacniPolozku(iPolozka, iTab, iJedin, iSubor);
    // Field(1) is HODNOTA; the indexes follow the order of AddField in the constructor.
    FPolia.Field(1).SetString(iHodnota);
    FPolia.Post();
}

void TDetailZaznamu::PridajPolozkuUtf8(const QString& iPolozka, std::string_view iHodnota)
{
    zacniPolozku(iPolozka, -1, 0, 0);
    FPolia.Field(1).SetUtf8(iHodnota);
    FPolia.Post();
}

void TDetailZaznamu::zacniPolozku(const QString& iPolozka, int iTab, qint64 iJedin, int iSubor)
{
    // Numbered by rows added, not by rows a filter lets through.
    const int poradie = FPolia.PhysicalCount() + 1;
    FPolia.Append();
    FPolia.Field(0).SetString(iPolozka);
    FPolia.Field(2).SetInteger(poradie);
    // A negative iTab leaves both reference columns null, so the item leads nowhere; a SUBOR of 0
    // or less stays null, which SuborPolozky reads as no file.
    if (iTab >= 0) {
        FPolia.Field(3).SetInteger(iTab);
        FPolia.Field(4).SetLargeInt(iJedin);
    }
    if (iSubor > 0) FPolia.Field(5).SetInteger(iSubor);
}

void TDetailZaznamu::NaplnPolia()
{
    TBezOvladania bezOvladania(FPolia);
    FPolia.EmptyTable();
    // When the record is not found the list stays empty.
    if (FData && FTab >= 0 && FData->Najdi(FTab, FJedin)) {
        const TMemTable& tabulka = FData->Tabulka(FTab);
        const TPrenosTabulka& t = PrenosTabulky[FTab];
        const TField* odkaz = t.Nadradena >= 0 ? tabulka.FindField(QString::fromLatin1(t.StlpecNadradenej)) : nullptr;
        // The parent record comes first, and only when the table has a parent column and the
        // record's link in it is not null.
        if (odkaz && !odkaz->IsNull()) {
            const qint64 rodic = odkaz->AsLargeInt();
            PridajPolozku(PopisTabulky(t.Nadradena) + QStringLiteral(" (nadradený záznam)"),
                          FData->Popis(t.Nadradena, rodic), t.Nadradena, rodic, 0);
        }
        for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
            // Describing another record may have moved this table.
            FData->Najdi(FTab, FJedin);
            const QString nazov = QLatin1String(PrenosStlpce[c].Stlpec);
            const TField* pole = tabulka.FindField(nazov);
            // Missing fields are skipped, and null ones unless Prazdne asks for empty items.
            if (!pole || (pole->IsNull() && !Prazdne)) continue;
            if (jeObycajnyText(nazovTabulky(FTab), PrenosStlpce[c], *pole)) {
                // A plain text goes over as its UTF-8: a value of any size is never widened to UTF-16.
                const std::string_view text = pole->AsUtf8At(tabulka.CurrentRow());
                // Blank texts are skipped after the same test OrezText makes for other values,
                // without building a QString.
                if (jePrazdnyPoOrezani(text) && !Prazdne) continue;
                PridajPolozkuUtf8(PopisStlpca(FTab, nazov), text);
                continue;
            }
            const TTextPolozky p = TextPolozky(*FData, FTab, c, *pole, tabulka.CurrentRow());
            // A value that is empty after trimming is skipped unless Prazdne is set.
            if (OrezText(p.Text).isEmpty() && !Prazdne) continue;
            PridajPolozku(PopisStlpca(FTab, nazov), p.Text, p.Tab, p.Jedin, p.Subor);
        }
        // The record's id is listed last, and only when empty items are shown.
        if (Prazdne) PridajPolozku(QStringLiteral("Identifikátor záznamu v súbore"), QString::number(FJedin), -1, 0, 0);
    }
    // Leaves the cursor on the first item, also after an empty fill.
    FPolia.First();
}

void TDetailZaznamu::NaplnPoliaRiadku()
{
    TBezOvladania bezOvladania(FPolia);
    FPolia.EmptyTable();
    const int riadok = FRiadok ? FRiadok->CurrentRow() : -1;
    // With no row table riadok is -1 and the loop does not run, so the list stays empty.
    for (int i = 0; riadok >= 0 && i < FRiadok->FieldCount(); ++i) {
        const TField& pole = FRiadok->Field(i);
        if (jeSkrytePoleRiadku(pole.FieldName())) continue;
        const QString text = pole.DisplayTextAt(riadok);
        // A null or blank value is skipped unless Prazdne is set.
        if ((pole.IsNullAt(riadok) || OrezText(text).isEmpty()) && !Prazdne) continue;
        PridajPolozku(PopisNazvu(pole.FieldName()), text, -1, 0, 0);
    }
    FPolia.First();
}

void TDetailZaznamu::NaplnSuvisiace()
{
    TBezOvladania bezOvladania(FSuvisiace);
    FSuvisiace.EmptyTable();
    auto pridaj = [this](int iTab, const QString& iVazba, int iPocet, const QString& iPole) {
        FSuvisiace.Append();
        FSuvisiace.Field(0).SetString(PopisTabulky(iTab));
        FSuvisiace.Field(1).SetString(iVazba);
        FSuvisiace.Field(2).SetInteger(iPocet);
        FSuvisiace.Field(3).SetInteger(iTab);
        FSuvisiace.Field(4).SetString(iPole);
        FSuvisiace.Post();
    };
    // The table index is checked against the number of transfer tables before its links are looked
    // up.
    if (FData && FTab >= 0 && FTab < PocetPrenosTabuliek) {
        const std::vector<TVazbaZaznamu>& vazby = TPoctyVazieb::Vazby(FTab);
        const std::vector<int> pocty = FData->PoctyVazieb().Pocty(FTab, FJedin);
        for (std::size_t v = 0; v < vazby.size(); ++v) {
            // Links with no records are left out of the list.
            if (pocty[v] <= 0) continue;
            const TVazbaZaznamu& z = vazby[v];
            pridaj(z.Tab,
                   z.Podriadena ? QStringLiteral("podriadené záznamy")
                                : QStringLiteral("odkaz cez: ") + PopisStlpca(z.Tab, z.Stlpec),
                   pocty[v], z.Stlpec);
        }
    }
    FSuvisiace.First();
}
