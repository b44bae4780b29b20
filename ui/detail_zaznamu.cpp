/*
 * Fills the two in-memory tables a record's detail shows. FPolia holds one row per item: its
 * label, its value and its order, plus, where the value leads further, the referred table and id
 * or the file number. FSuvisiace holds one row per table whose records point at the shown one,
 * with how many do. Zobraz fills both from a transfer table index and a record id. ZobrazRiadok
 * fills only the items, from the current row of any table, and empties the related list. Values
 * become text in TextPolozky, which tries the column's code list first and then the column's
 * transfer type; empty values are left out unless Prazdne is set.
 */
#include "ui/detail_zaznamu.h"

#include "dataset/field_display.h"
#include "presentation/filter_riadkov.h"
#include "presentation/ponuky.h"
#include "presentation/popisy.h"
#include "store/viewer_data.h"
#include "store/zobrazenie_poli.h"

#include <QLocale>
#include <utility>
#include <vector>

namespace {

QString nazovTabulky(int iTab) { return QLatin1String(PrenosTabulky[iTab].Tabulka); }

// Odkaz -2 shows the bare id with the note that the record is not transferred, and any other
// negative Odkaz shows just the number. Only a referred record that has a description gives the
// item its table and id, which makes it a link. For example, Odkaz 3 and id 17 with no description
// in table 3 gives "#17 (záznam nie je v súbore)" and no link.
QString textOdkazu(const TViewerData& iData, const TPrenosStlpec& iStlpec, qint64 iId, TTextPolozky& ioPolozka)
{
    if (iStlpec.Odkaz == -2) return QStringLiteral("#%1 (záznam sa neprenáša)").arg(iId);
    if (iStlpec.Odkaz < 0) return QString::number(iId);
    const QString popis = iData.Popis(iStlpec.Odkaz, iId);
    if (popis.isEmpty()) return QStringLiteral("#%1 (záznam nie je v súbore)").arg(iId);
    ioPolozka.Tab = iStlpec.Odkaz;
    ioPolozka.Jedin = iId;
    return popis;
}

// Thousands grouped and exactly iSkala decimals, in the user's separators.
QString textDesatinneho(double iHodnota, int iSkala)
{
    // For iSkala 2 the pattern is ",0.00"; for iSkala 0 it is ",0." with nothing after the point.
    const QString format = QStringLiteral(",0.") + QString(iSkala, u'0');
    return kalden::dataset::formatNumber(kalden::dataset::compileNumberFormat(format), iHodnota, QLocale());
}

// A short text file shows as its text; any other file by name and size, and the item opens it.
QString textSuboru(const TViewerData& iData, const TField& iPole, int iRiadok, TTextPolozky& ioPolozka)
{
    // The name-and-size text is built first, so it is what shows when the field leads to no file
    // record.
    const QString text = TextSuboru(iData, iPole, iRiadok, true);
    const TViewerSubor* subor = iData.SuborZPola(&iPole, iRiadok);
    if (!subor) return text;
    // A text file's contents replace the description, and the item gets no file number.
    if (subor->JeText()) return subor->AkoText();
    // The file number is the field's own integer value.
    ioPolozka.Subor = int(iPole.AsLargeIntAt(iRiadok));
    return text + QStringLiteral(" - otvoríte dvojklikom");
}

// A text column without a code list and without a display handler: its item is its stored text.
bool jeObycajnyText(const QString& iTabulka, const TPrenosStlpec& iStlpec, const TField& iPole)
{
    // Only such a column may go to the detail as raw UTF-8 instead of through TextPolozky.
    return iStlpec.Typ == ptText && iPole.IsTextType() && !iPole.OnGetText
           && ZaradenieStlpca(iTabulka, QLatin1String(iStlpec.Stlpec)).isEmpty();
}

// Whether nothing but blanks and control characters is left when the text is trimmed.
bool jePrazdnyPoOrezani(std::string_view iUtf8)
{
    // Works on bytes: every byte of a multibyte UTF-8 character is above 0x20, so only ASCII
    // blanks and control characters count as blank. An empty view counts as blank.
    for (const char c : iUtf8)
        if (static_cast<unsigned char>(c) > 0x20) return false;
    return true;
}

bool jeSkrytePoleRiadku(const QString& iNazov)
{
    // Key fields of a row are left out of its detail, matched without regard to case, so "jedin"
    // is hidden too.
    static const char* const Skryte[] = {"JEDIN", "DETAIL_TABULKA", "DETAIL_JEDIN"};
    for (const char* s : Skryte)
        if (iNazov.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Scans every physical row, so any filter on the table is ignored. A missing column gives 0, and
// null ids never match.
int pocetSId(const TMemTable& iTabulka, const QString& iStlpec, qint64 iJedin)
{
    const TField* pole = iTabulka.FindField(iStlpec);
    if (!pole) return 0;
    int pocet = 0;
    for (int r = 0, n = iTabulka.PhysicalCount(); r < n; ++r)
        if (!pole->IsNullAt(r) && pole->AsLargeIntAt(r) == iJedin) ++pocet;
    return pocet;
}

// For every table, the id columns of all tables that refer to it: pairs of table and model column,
// tables in index order and each table's columns in model order.
const std::vector<std::vector<std::pair<int, int>>>& odkazujuceStlpce()
{
    // Built once, on first use, from the transfer model. Only id columns whose Odkaz is a valid
    // table index are listed, each under the table it points to. For example, column 40 of table 5
    // with Odkaz 2 adds the pair (5, 40) to entry 2.
    static const auto stlpce = [] {
        std::vector<std::vector<std::pair<int, int>>> s(PocetPrenosTabuliek);
        for (int t = 0; t < PocetPrenosTabuliek; ++t)
            for (int c = PrenosTabulky[t].PrvyStlpec; c < PrenosTabulky[t].PrvyStlpec + PrenosTabulky[t].PocetStlpcov; ++c)
                if (PrenosStlpce[c].Typ == ptId && PrenosStlpce[c].Odkaz >= 0 && PrenosStlpce[c].Odkaz < PocetPrenosTabuliek)
                    s[std::size_t(PrenosStlpce[c].Odkaz)].emplace_back(t, c);
        return s;
    }();
    return stlpce;
}

} // namespace

// A null value gives an empty item with no link, and a negative iStlpec, a field with no transfer
// column, gives the field's own display text. A code list's text wins when it has one for the
// value; otherwise the column type decides: ids become links, decimals take the column's scale,
// and binary values become files.
TTextPolozky TextPolozky(const TViewerData& iData, int iTab, int iStlpec, const TField& iPole, int iRiadok)
{
    TTextPolozky p;
    if (iPole.IsNullAt(iRiadok)) return p;
    if (iStlpec < 0) {
        p.Text = iPole.DisplayTextAt(iRiadok);
        return p;
    }
    const TPrenosStlpec& s = PrenosStlpce[iStlpec];
    const QString zaradenie = ZaradenieStlpca(nazovTabulky(iTab), QLatin1String(s.Stlpec));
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

// Makes every line end CR LF. For example, "a\nb\r\nc" first becomes "a\r\nb\r\r\nc", and the
// second step folds the doubled CR back to "a\r\nb\r\nc".
QString TextHodnoty(const QString& iHodnota)
{
    QString text = iHodnota;
    text.replace(u'\n', QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\r\r"), QStringLiteral("\r"));
    return text;
}

TDetailZaznamu::TDetailZaznamu()
{
    // The methods below write these fields by index: 0 item, 1 value, 2 order, 3 referred table, 4
    // referred id, 5 file number. The order of these lines must not change.
    FPolia.AddField(QStringLiteral("POLOZKA"), TFieldType::ftWideString, 200);
    FPolia.AddField(QStringLiteral("HODNOTA"), TFieldType::ftWideMemo).OnGetText = TextMemoHandler();
    FPolia.AddField(QStringLiteral("PORADIE"), TFieldType::ftInteger);
    FPolia.AddField(QStringLiteral("ODKAZ_TAB"), TFieldType::ftInteger);
    FPolia.AddField(QStringLiteral("ODKAZ_JEDIN"), TFieldType::ftLargeint);
    FPolia.AddField(QStringLiteral("SUBOR"), TFieldType::ftInteger);
    FPolia.Open();
    // By index: 0 table description, 1 kind of link, 2 count, 3 table index, 4 name of the
    // referring column.
    FSuvisiace.AddField(QStringLiteral("TABULKA"), TFieldType::ftWideString, 200);
    FSuvisiace.AddField(QStringLiteral("VAZBA"), TFieldType::ftWideString, 200);
    FSuvisiace.AddField(QStringLiteral("POCET"), TFieldType::ftInteger);
    FSuvisiace.AddField(QStringLiteral("TAB"), TFieldType::ftInteger);
    FSuvisiace.AddField(QStringLiteral("POLE"), TFieldType::ftWideString, 100);
    FSuvisiace.Open();
}

// The data is kept by address, so iData must outlive the shown detail.
void TDetailZaznamu::Zobraz(const TViewerData& iData, int iTab, qint64 iJedin)
{
    FData = &iData;
    FTab = iTab;
    FJedin = iJedin;
    FRiadok = nullptr;
    NaplnPolia();
    NaplnSuvisiace();
}

// A row of an arbitrary table has no transfer index, so FTab is -1 and the related list is only
// emptied. The row's table is kept by address and read at its current row.
void TDetailZaznamu::ZobrazRiadok(const TViewerData& iData, TMemTable& iRiadok)
{
    FData = &iData;
    FTab = -1;
    FJedin = 0;
    FRiadok = &iRiadok;
    NaplnPoliaRiadku();
    FSuvisiace.EmptyTable();
}

// Appends and posts one whole row. An iTab below 0 leaves both link fields null, and an iSubor of
// 0 or less leaves the file field null.
void TDetailZaznamu::PridajPolozku(const QString& iPolozka, const QString& iHodnota, int iTab, qint64 iJedin, int iSubor)
{
    zacniPolozku(iPolozka, iTab, iJedin, iSubor);
    FPolia.Field(1).SetString(iHodnota);
    FPolia.Post();
}

// Like PridajPolozku without a link or file, but the value is stored from UTF-8 as it stands.
void TDetailZaznamu::PridajPolozkuUtf8(const QString& iPolozka, std::string_view iHodnota)
{
    zacniPolozku(iPolozka, -1, 0, 0);
    FPolia.Field(1).SetUtf8(iHodnota);
    FPolia.Post();
}

// Leaves the appended row unposted; the caller sets the value and posts. For example, with 3 rows
// already present, the new item gets order 4.
void TDetailZaznamu::zacniPolozku(const QString& iPolozka, int iTab, qint64 iJedin, int iSubor)
{
    // Numbered by rows added, not by rows a filter lets through.
    const int poradie = FPolia.PhysicalCount() + 1;
    FPolia.Append();
    FPolia.Field(0).SetString(iPolozka);
    FPolia.Field(2).SetInteger(poradie);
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
    // Najdi positions the table on the record, and the reads without a row number (IsNull,
    // AsLargeInt) depend on that position. When the record is not found, the detail stays empty.
    if (FData && FTab >= 0 && FData->Najdi(FTab, FJedin)) {
        const TMemTable& tabulka = FData->Tabulka(FTab);
        const TPrenosTabulka& t = PrenosTabulky[FTab];
        // The parent item comes first, and only for a table that has a parent in the model and
        // whose parent column holds a value.
        const TField* odkaz = t.Nadradena >= 0 ? tabulka.FindField(QString::fromLatin1(t.StlpecNadradenej)) : nullptr;
        if (odkaz && !odkaz->IsNull()) {
            const qint64 rodic = odkaz->AsLargeInt();
            PridajPolozku(PopisTabulky(t.Nadradena) + QStringLiteral(" (nadradený záznam)"), FData->Popis(t.Nadradena, rodic),
                          t.Nadradena, rodic, 0);
        }
        for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
            // Describing another record may have moved this table.
            FData->Najdi(FTab, FJedin);
            const QString nazov = QLatin1String(PrenosStlpce[c].Stlpec);
            const TField* pole = tabulka.FindField(nazov);
            // Columns missing from the stored table are skipped. Null ones are skipped too unless
            // Prazdne is set, in which case they still get an empty item.
            if (!pole || (pole->IsNull() && !Prazdne)) continue;
            if (jeObycajnyText(nazovTabulky(FTab), PrenosStlpce[c], *pole)) {
                // A plain text goes over as its UTF-8: a value of any size is never widened to UTF-16.
                const std::string_view text = pole->AsUtf8At(tabulka.CurrentRow());
                // With Prazdne off, a text of nothing but blanks is left out; with it on, the text
                // is shown as stored.
                if (jePrazdnyPoOrezani(text) && !Prazdne) continue;
                PridajPolozkuUtf8(PopisStlpca(FTab, nazov), text);
                continue;
            }
            const TTextPolozky p = TextPolozky(*FData, FTab, c, *pole, tabulka.CurrentRow());
            // Trimming is only for the emptiness test; the shown text keeps its spaces.
            if (OrezText(p.Text).isEmpty() && !Prazdne) continue;
            PridajPolozku(PopisStlpca(FTab, nazov), p.Text, p.Tab, p.Jedin, p.Subor);
        }
        // Only when empty values are shown does the record's own id appear, as the last item.
        if (Prazdne) PridajPolozku(QStringLiteral("Identifikátor záznamu v súbore"), QString::number(FJedin), -1, 0, 0);
    }
    FPolia.First();
}

void TDetailZaznamu::NaplnPoliaRiadku()
{
    TBezOvladania bezOvladania(FPolia);
    FPolia.EmptyTable();
    // With no row table, or no current row, the loop never runs and the detail ends empty.
    const int riadok = FRiadok ? FRiadok->CurrentRow() : -1;
    for (int i = 0; riadok >= 0 && i < FRiadok->FieldCount(); ++i) {
        const TField& pole = FRiadok->Field(i);
        if (jeSkrytePoleRiadku(pole.FieldName())) continue;
        // The field's own display text is used, since a row of this kind has no transfer column to
        // format it.
        const QString text = pole.DisplayTextAt(riadok);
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
    // Related records are looked for only for a table of the transfer model.
    if (FData && FTab >= 0 && FTab < PocetPrenosTabuliek) {
        // The model lists child tables after their parent.
        for (int t = FTab + 1; t < PocetPrenosTabuliek; ++t) {
            // Children are counted by their parent column; a table with no referring record is not
            // listed.
            if (PrenosTabulky[t].Nadradena != FTab) continue;
            const QString pole = QLatin1String(PrenosTabulky[t].StlpecNadradenej);
            if (const int n = pocetSId(FData->Tabulka(t), pole, FJedin); n > 0)
                pridaj(t, QStringLiteral("podriadené záznamy"), n, pole);
        }
        // Then every id column that points at this table. A table is listed once per referring
        // column that finds records.
        for (const auto& [t, c] : odkazujuceStlpce()[std::size_t(FTab)]) {
            const QString pole = QLatin1String(PrenosStlpce[c].Stlpec);
            if (const int n = pocetSId(FData->Tabulka(t), pole, FJedin); n > 0)
                pridaj(t, QStringLiteral("odkaz cez: ") + PopisStlpca(t, pole), n, pole);
        }
    }
    FSuvisiace.First();
}
