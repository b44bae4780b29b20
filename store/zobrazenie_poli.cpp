/*
 * Turns cell values of store fields into grid texts: embedded files, references and long texts
 * each get their own handler. ZobrazeniePola classifies a field, and PripojZobrazenie installs the
 * matching handler. For a reference it also sets the tag, which TextOdkazu reads back as the
 * referenced table plus one. The file and reference handlers capture the store by reference, so
 * they depend on it staying alive.
 */
#include "store/zobrazenie_poli.h"

#include "store/prilohy.h"
#include "store/viewer_data.h"

namespace {

// A memo is shown as at most this many characters, followed by "...".
constexpr qsizetype MaxDlzkaMema = 250;

// Enough of a memo's UTF-8 to decide its one-line display: a shown character takes at most three
// bytes (a CR LF pair two, a character outside the basic plane four for its two units), and a
// sequence cut at the end decodes behind the characters that are kept.
constexpr std::size_t MaxBajtovMema = (MaxDlzkaMema + 1) * 3 + 4;

QString textMema(const TField& iPole, int iRiadok, bool iZobrazenie)
{
    // Only the display path of a text field is shortened. It decodes at most MaxBajtovMema bytes,
    // (250 + 1) * 3 + 4 = 757, instead of the whole memo.
    if (!iZobrazenie || !iPole.IsTextType()) return iPole.AsStringAt(iRiadok);
    const std::string_view utf8 = iPole.AsUtf8At(iRiadok);
    const std::string_view cast = utf8.substr(0, std::min(utf8.size(), MaxBajtovMema));
    return QString::fromUtf8(cast.data(), qsizetype(cast.size()));
}

bool jeTabulkaModelu(int iTab)
{
    return iTab >= 0 && iTab < PocetPrenosTabuliek;
}

} // namespace

QString TextNaJedenRiadok(const QString& iText)
{
    // Text without CR or LF is returned without building a copy.
    if (!iText.contains(u'\r') && !iText.contains(u'\n')) return iText;
    QString vysledok;
    vysledok.reserve(iText.size());
    for (qsizetype i = 0; i < iText.size(); ++i) {
        const QChar c = iText[i];
        // A CR LF pair is consumed as one: "a\r\nb" becomes "a b", while "a\n\rb" becomes "a  b"
        // with two spaces.
        if (c == u'\r' && i + 1 < iText.size() && iText[i + 1] == u'\n') ++i;
        vysledok.append(c == u'\r' || c == u'\n' ? QChar(u' ') : c);
    }
    return vysledok;
}

QString TextSuboru(const TViewerData& iData, const TField& Sender, int iRiadok, bool DisplayText)
{
    const TViewerSubor* subor = iData.SuborZPola(&Sender, iRiadok);
    if (!subor) return {};
    // Short plain text is shown as itself, made one-line only for display. Other files show their
    // name, or "súbor" when the name is empty, followed by the size in parentheses.
    if (subor->JeText()) return DisplayText ? TextNaJedenRiadok(subor->AkoText()) : subor->AkoText();
    const QString nazov = subor->NazovSuboru.isEmpty() ? QStringLiteral("súbor") : subor->NazovSuboru;
    return nazov + QStringLiteral(" (") + TextVelkosti(subor->Velkost()) + u')';
}

QString TextOdkazu(const TViewerData& iData, const TField& Sender, int iRiadok, bool DisplayText)
{
    // The tag is the table index plus 1, so tag 0 gives -1 and only the identifier is shown.
    return TextOdkazu(iData, Sender.Tag - 1, Sender, iRiadok, DisplayText);
}

QString TextOdkazu(const TViewerData& iData, int iOdkaz, const TField& Sender, int iRiadok, bool DisplayText)
{
    if (Sender.IsNullAt(iRiadok)) return {};
    const QString identifikator = Sender.AsStringAt(iRiadok);
    // For editing, or when there is no referenced table, the raw identifier is returned.
    if (!DisplayText || iOdkaz < 0) return identifikator;
    const int tabulka = iOdkaz;
    // Only model tables are described. When the description is empty or the table is outside the
    // model, the result is "#" plus the identifier, e.g. "#42".
    const QString popis = jeTabulkaModelu(tabulka) ? iData.Popis(tabulka, Sender.AsLargeIntAt(iRiadok)) : QString();
    return popis.isEmpty() ? u'#' + identifikator : popis;
}

QString TextMemo(const TField& Sender, int iRiadok, bool DisplayText)
{
    const QString text = textMema(Sender, iRiadok, DisplayText);
    if (!DisplayText) return text;
    const QString riadok = TextNaJedenRiadok(text);
    // After joining lines, text over 250 characters is cut to 250 and "..." is appended, giving at
    // most 253 characters.
    return riadok.size() > MaxDlzkaMema ? riadok.first(MaxDlzkaMema) + QStringLiteral("...") : riadok;
}

TGetTextHandler TextSuboruHandler(const TViewerData& iData)
{
    return [&iData](const TField& f, int r, bool d) { return TextSuboru(iData, f, r, d); };
}

TGetTextHandler TextOdkazuHandler(const TViewerData& iData)
{
    return [&iData](const TField& f, int r, bool d) { return TextOdkazu(iData, f, r, d); };
}

TGetTextHandler TextMemoHandler()
{
    return [](const TField& f, int r, bool d) { return TextMemo(f, r, d); };
}

TZobrazeniePola ZobrazeniePola(int iTab, const TField& iField)
{
    const QByteArray nazov = iField.FieldName().toLatin1();
    const std::string_view stlpec(nazov.constData(), std::size_t(nazov.size()));
    TZobrazeniePola z;
    if (jeTabulkaModelu(iTab)) {
        // A binary column is looked for only in model tables.
        const int s = IndexStlpca(iTab, stlpec);
        z.JeSubor = s >= 0 && PrenosStlpce[s].Typ == ptBinarny;
    }
    // References are looked up for model tables and for TabulkaUkonov.
    if (jeTabulkaModelu(iTab) || iTab == TabulkaUkonov) z.Odkaz = OdkazStlpca(iTab, stlpec);
    // The checks run in order, so a binary column shows as a file even if it is also a memo or a
    // reference.
    if (z.JeSubor) z.Druh = TDruhZobrazenia::Subor;
    else if (iField.IsMemo()) z.Druh = TDruhZobrazenia::Memo;
    else if (z.Odkaz >= 0) {
        z.Druh = TDruhZobrazenia::Odkaz;
        // Odkaz 5 becomes Tag 6, which TextOdkazu turns back into 5; this keeps 0 free to mean no
        // reference.
        z.Tag = z.Odkaz + 1;
        z.ZarovnatVlavo = true;
    }
    return z;
}

TZobrazeniePola PripojZobrazenie(const TViewerData& iData, TField& iField, int iTab)
{
    const TZobrazeniePola z = ZobrazeniePola(iTab, iField);
    switch (z.Druh) {
    case TDruhZobrazenia::Subor: iField.OnGetText = TextSuboruHandler(iData); break;
    case TDruhZobrazenia::Memo: iField.OnGetText = TextMemoHandler(); break;
    case TDruhZobrazenia::Odkaz:
        iField.Tag = z.Tag;
        iField.OnGetText = TextOdkazuHandler(iData);
        break;
    // An ordinary field keeps its handler and tag as they are.
    case TDruhZobrazenia::Bezne: break;
    }
    return z;
}
