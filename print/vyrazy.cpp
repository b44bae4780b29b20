/*
 * Expands [expressions] in report texts. RozvinText scans bracket pairs from left to right and
 * passes each inside to TVyhodnotenie, which tries, in turn, a function call, a system variable, a
 * data field Set.Field and a report variable. textPola formats field values with the object's
 * Format. Flags for page dependence and empty dates, and places for the page count, are collected
 * in the shared TRozvinutyText. On the first pass the page count is unknown, so RozvinText records
 * where it goes and DoplnPocetStran inserts it later.
 */
#include "print/vyrazy.h"

#include "dataset/field_display.h"
#include "dataset/mem_table.h"
#include "print/meranie.h"

#include <QLocale>

namespace {

struct TTypUkonuTlace {
    const char* Kod;
    const char* Text;
};
const TTypUkonuTlace TypyUkonovTlace[] = {
    {"D", "Dokument"},
    {"U", "Úradný záznam"},
    {"S", "Súčinnosť so Sociálnou poisťovňou"},
    {"K", "Súčinnosť s katastrom"},
    {"B", "Súčinnosť s bankami"},
    {"P", "Súčinnosť so DIPZSR"},
    {"PB", "Blokovanie mot. vozidla"},
    {"PO", "Odblokovanie mot. vozidla"},
    {"PP", "Potvrdenie pap. blokácie vozidla"},
    {"CR", "Súčinnosť s CRE"},
    {"R", "Súčinnosť s registrom obyvateľov"},
    {"OR", "Súčinnosť s ORSR"},
    {"Z", "Súčinnosť s ÚDZS"},
};

// A zero date of the original's calendar: day 0 is 30.12.1899.
const QDate NulovyDatum(1899, 12, 30);

bool datumovy(TFieldType t)
{
    return t == TFieldType::ftDate || t == TFieldType::ftDateTime;
}

QString textPola(const TField& f, int iRiadok, const QString& iFormat, TRozvinutyText& o)
{
    // A missing row (-1) or a null value prints empty; for a date field it also sets NulovyDatum.
    if (iRiadok < 0 || f.IsNullAt(iRiadok)) {
        if (datumovy(f.DataType())) o.NulovyDatum = true;
        return {};
    }
    using namespace kalden::dataset;
    const TFieldType t = f.DataType();
    if (datumovy(t) || t == TFieldType::ftTime) {
        const QDateTime dt =
            t == TFieldType::ftTime ? QDateTime(QDate(1899, 12, 30), f.AsTimeAt(iRiadok)) : f.AsDateTimeAt(iRiadok);
        if (datumovy(t) && dt.date() == NulovyDatum) o.NulovyDatum = true;
        // Without a Format, dates and times fall through to the field's display text.
        if (!iFormat.isEmpty()) return formatDateTime(compileDateFormat(iFormat), dt.date(), dt.time(), QLocale());
    } else if (!iFormat.isEmpty()
               && (t == TFieldType::ftFloat || t == TFieldType::ftInteger || t == TFieldType::ftLargeint)) {
        // Numbers are formatted only when a Format is given, and only for float, integer and
        // large-integer fields.
        return formatNumber(compileNumberFormat(iFormat), f.AsFloatAt(iRiadok), QLocale());
    }
    // A memo prints whole.
    return TextPreTlac(f.IsMemo() ? f.AsStringAt(iRiadok) : f.DisplayTextAt(iRiadok));
}

class TVyhodnotenie {
public:
    TVyhodnotenie(const TKontextVyrazu& k, const QString& f, TRozvinutyText& o) : K(k), Format(f), O(o) {}

    // False when the expression is not one the report knows.
    bool hodnota(QStringView v, QString& oText)
    {
        v = v.trimmed();
        // Any '(' after at least one character, with ')' at the end, makes a call:
        // "TRIM(Master.X)" gives name "TRIM" and argument "Master.X"; splitting at the first '('
        // keeps nested parentheses in the argument.
        const qsizetype zatvorka = v.indexOf(u'(');
        if (zatvorka > 0 && v.endsWith(u')'))
            return funkcia(v.left(zatvorka).trimmed(), v.mid(zatvorka + 1).chopped(1), oText);
        // System variables are tried before a variable of the same name could match.
        if (systemova(v, oText)) return true;
        const qsizetype bodka = v.indexOf(u'.');
        if (bodka > 0) {
            const QStringView mnozina = v.left(bodka).trimmed();
            QStringView pole = v.mid(bodka + 1).trimmed();
            // A quoted field name is unquoted: Master."A B" reads field A B.
            if (pole.size() >= 2 && pole.startsWith(u'"') && pole.endsWith(u'"')) pole = pole.mid(1).chopped(1);
            if (datovePole(mnozina, pole, oText)) return true;
            // A dotted name that is not a field falls back to a variable of that category, e.g.
            // [Urad.Meno].
            return premenna(mnozina, pole, oText);
        }
        return premenna({}, v, oText);
    }

private:
    bool systemova(QStringView v, QString& oText)
    {
        auto je = [&](const char* n) { return v.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (je("PAGE#")) {
            O.ZavisiOdStrany = true;
            oText = QString::number(K.Strana);
        } else if (je("TOTALPAGES") || je("TOTALPAGES#")) {
            O.ZavisiOdStrany = true;
            if (K.PocetStran < 0) {
                // Left empty until the first pass has counted the pages.
                O.MiestaPoctuStran.push_back(-1);
                oText.clear();
            } else {
                oText = QString::number(K.PocetStran);
            }
        } else if (je("DATE")) {
            oText = K.Teraz.date().toString(QStringLiteral("dd.MM.yyyy"));
        } else if (je("TIME")) {
            oText = K.Teraz.time().toString(QStringLiteral("HH:mm:ss"));
        } else if (je("LINE#")) {
            oText = QString::number(K.Riadok);
        } else {
            return false;
        }
        return true;
    }

    bool datovePole(QStringView iMnozina, QStringView iPole, QString& oText)
    {
        if (!K.Data) return false;
        for (std::size_t i = 0; i < K.Data->size(); ++i) {
            const TDataZostavy& d = (*K.Data)[i];
            // Set names match regardless of case, and the first set with the name decides: a
            // missing field fails here rather than trying a later set.
            if (!d.Tabulka || d.Meno.compare(iMnozina, Qt::CaseInsensitive) != 0) continue;
            const TField* f = d.Tabulka->FindField(iPole);
            if (!f) return false;
            // The row is taken by the set's position in K.Data; with no row list, or one too
            // short, it is -1 and the value prints empty.
            const int riadok = K.Riadky && i < K.Riadky->size() ? (*K.Riadky)[i] : -1;
            oText = textPola(*f, riadok, Format, O);
            return true;
        }
        return false;
    }

    bool premenna(QStringView iKategoria, QStringView iMeno, QString& oText)
    {
        if (!K.Premenne) return false;
        for (const TPremenna& p : *K.Premenne) {
            if (p.Meno.compare(iMeno, Qt::CaseInsensitive) != 0) continue;
            // Without a category, the first variable with the name matches; with one, both must
            // match regardless of case.
            if (!iKategoria.isEmpty() && p.Kategoria.compare(iKategoria, Qt::CaseInsensitive) != 0) continue;
            oText = p.Hodnota;
            return true;
        }
        return false;
    }

    bool funkcia(QStringView iMeno, QStringView iArgument, QString& oText)
    {
        auto je = [&](const char* n) { return iMeno.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (je("COUNT")) {
            if (!K.Pocet) return false;
            // The argument is not evaluated but passed as a band name to K.Pocet; without a
            // counter the expression stays unresolved.
            oText = QString::number(K.Pocet(iArgument.trimmed().toString()));
            return true;
        }
        QString argument;
        // TYPUKONU and TRIM evaluate their argument recursively, so it may be a field, a variable
        // or another call; an unresolved argument leaves the whole call unresolved.
        if (je("TYPUKONU")) {
            if (!hodnota(iArgument, argument)) return false;
            oText = TextTypuUkonu(argument);
            return true;
        }
        if (je("TRIM")) {
            if (!hodnota(iArgument, argument)) return false;
            oText = argument.trimmed();
            return true;
        }
        return false;
    }

    const TKontextVyrazu& K;
    const QString& Format;
    TRozvinutyText& O;
};

} // namespace

TRozvinutyText RozvinText(const QString& iText, const TKontextVyrazu& iKontext, const QString& iFormat)
{
    TRozvinutyText o;
    TVyhodnotenie vyhodnotenie(iKontext, iFormat, o);
    qsizetype i = 0;
    while (i < iText.size()) {
        // An unmatched '[' ends the scan, and the rest is copied as it is.
        const qsizetype zaciatok = iText.indexOf(u'[', i);
        if (zaciatok < 0) break;
        // Brackets do not nest: the first ']' closes, so "[a[b]" takes "a[b" as the expression.
        const qsizetype koniec = iText.indexOf(u']', zaciatok + 1);
        if (koniec < 0) break;
        o.Text += QStringView(iText).mid(i, zaciatok - i);
        // Counts the page-count places so far, so those this expression adds can be placed, or
        // dropped on failure.
        const std::size_t miest = o.MiestaPoctuStran.size();
        QString hodnota;
        if (vyhodnotenie.hodnota(QStringView(iText).mid(zaciatok + 1, koniec - zaciatok - 1), hodnota)) {
            // A place for the page count lies where the value goes.
            for (std::size_t m = miest; m < o.MiestaPoctuStran.size(); ++m) o.MiestaPoctuStran[m] = int(o.Text.size());
            // Example: on the first pass "Strana [Page#] z [TotalPages#]" on page 3 gives "Strana
            // 3 z " with one place at offset 11.
            o.Text += hodnota;
        } else {
            o.MiestaPoctuStran.resize(miest);
            // An unknown expression is copied with its brackets.
            o.Text += QStringView(iText).mid(zaciatok, koniec - zaciatok + 1);
        }
        i = koniec + 1;
    }
    o.Text += QStringView(iText).mid(i);
    return o;
}

void DoplnPocetStran(QString& ioText, const std::vector<int>& iMiesta, int iPocet)
{
    const QString pocet = QString::number(iPocet);
    // Inserts from the last place backwards so earlier offsets stay valid, as RozvinText records
    // them in ascending order; places {11} with count 5 give "Strana 3 z 5".
    for (auto m = iMiesta.rbegin(); m != iMiesta.rend(); ++m) ioText.insert(*m, pocet);
}

QString TextTypuUkonu(const QString& iKod)
{
    for (const TTypUkonuTlace& t : TypyUkonovTlace)
        if (iKod == QLatin1String(t.Kod)) return QString::fromUtf8(t.Text);
    // Matching is exact and case-sensitive, so "d" is returned unchanged.
    return iKod;
}
