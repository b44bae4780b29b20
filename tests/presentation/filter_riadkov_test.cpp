// The row filter: normalisation, the count text, the row decision over display texts (codes, dates,
// hidden and null columns), refills, and the cell readers that skip the display text agreeing with it.
#include "presentation/filter_riadkov.h"

#include "presentation/bunky_filtra.h"

#include "pomocky/straz_lokality.h"
#include "store/struktura_tabuliek.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

// Readable texts in failure messages.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class Filter : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
};

// Rows of the table's current order, by their NAZOV.
QStringList zobrazene(TMemTable& t)
{
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) r << t.FieldByName(u"NAZOV").AsString();
    return r;
}

void pridaj(TMemTable& t, const QString& nazov)
{
    t.Append();
    t.FieldByName(u"NAZOV").SetString(nazov);
    t.Post();
}

} // namespace

TEST_F(Filter, NormalizujTextMalePismenaBezDiakritiky)
{
    struct Pripad {
        const char* text;
        const char* normalizovany;
    };
    const Pripad pripady[] = {
        {"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ", "aacdeeillnoorrstuuyz"},
        {"áäčďéěíĺľňóôŕřšťúůýž", "aacdeeillnoorrstuuyz"},
        {"Číslo SPISU 12/2024", "cislo spisu 12/2024"},
        // Letters outside the table are only lower-cased.
        {"Öl Ñandú Łódź", "öl ñandu łodź"},
        {"ΑΒΓ Жук", "αβγ жук"},
        {"", ""},
        {"😀 Ý", "😀 y"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(NormalizujText(QString::fromUtf8(p.text)), QString::fromUtf8(p.normalizovany)) << p.text;
}

TEST_F(Filter, OrezTextAPocet)
{
    EXPECT_EQ(OrezText(QStringLiteral(" \t\r\n a b \x01")), QStringLiteral("a b"));
    EXPECT_EQ(OrezText(QStringLiteral("   ")), QString());
    EXPECT_EQ(TextPoctuFiltra(3, 12), QStringLiteral("zobrazené 3 z 12"));
    EXPECT_EQ(TextPoctuFiltra(12345, 100000), QStringLiteral("zobrazené 12345 z 100000"));
}

// Twelve rows of names, a code, a date and a hidden column; the visible columns are NAZOV, STAV, DATUM.
class FilterTabulky : public Filter {
protected:
    void SetUp() override
    {
        Filter::SetUp();
        t.AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
        t.AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 50);
        TField& stav = t.AddField(QStringLiteral("STAV"), TFieldType::ftLargeint);
        t.AddField(QStringLiteral("DATUM"), TFieldType::ftDate);
        t.AddField(QStringLiteral("SKRYTE"), TFieldType::ftWideString, 50);
        NastavZobrazenie(t);
        // A code list as grids show it: the text for display, the number otherwise.
        stav.OnGetText = [this](const TField& f, int r, bool zobrazenie) {
            if (f.IsNullAt(r)) return QString();
            return zobrazenie ? kody.value(f.AsLargeIntAt(r), f.AsStringAt(r)) : f.AsStringAt(r);
        };
        t.Open();
        const char* const mena[] = {"Číslo spisu", "čislo", "cislo", "Ölfarbe", "olej",   "Peter",
                                    "Zuzana",      "Ivan",  "Jana",  "Mária",   "Štefan", "Ľuboš"};
        for (int i = 0; i < 12; ++i) {
            t.Append();
            t.Field(0).SetLargeInt(100 + i);
            t.Field(1).SetString(QString::fromUtf8(mena[i]));
            if (i >= 9) t.Field(2).SetLargeInt(i == 9 ? 3 : 7); // 7 has no text
            if (i == 5) t.Field(3).SetDate(QDate(2024, 12, 5));
            t.Field(4).SetString(QStringLiteral("skryté číslo"));
            t.Post();
        }
    }

    QString nastav(const QString& text) { return filter.Nastav(text, &t, viditelne); }

    TMemTable t;
    QHash<qint64, QString> kody{{3, QStringLiteral("odoslaný")}, {4, QStringLiteral("čaká na odoslanie")}};
    std::vector<int> viditelne{1, 2, 3};
    TViewerFilter filter;
};

TEST_F(FilterTabulky, TextBezOhladuNaVelkostADiakritiku)
{
    EXPECT_EQ(nastav(QStringLiteral("cislo")), QStringLiteral("zobrazené 3 z 12"));
    EXPECT_EQ(zobrazene(t),
              (QStringList{QStringLiteral("Číslo spisu"), QStringLiteral("čislo"), QStringLiteral("cislo")}));
    EXPECT_EQ(filter.Text(), QStringLiteral("cislo"));

    EXPECT_EQ(nastav(QStringLiteral("  ČÍS ")), QStringLiteral("zobrazené 3 z 12"));
    EXPECT_EQ(filter.Text(), QStringLiteral("cis"));

    // A German ö is no o with a diacritic of the table.
    nastav(QStringLiteral("ol"));
    EXPECT_EQ(zobrazene(t), QStringList{QStringLiteral("olej")});
    nastav(QStringLiteral("ÖL"));
    EXPECT_EQ(zobrazene(t), QStringList{QStringLiteral("Ölfarbe")});
}

TEST_F(FilterTabulky, ZiadnaZhodaPrazdnyTextAMedzery)
{
    EXPECT_EQ(nastav(QStringLiteral("xyz")), QStringLiteral("zobrazené 0 z 12"));
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());

    // Blanks only remove the filter and leave the label empty.
    EXPECT_EQ(nastav(QStringLiteral(" \t ")), QString());
    EXPECT_FALSE(t.Filtered());
    EXPECT_EQ(t.RecordCount(), 12);
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_TRUE(filter.Prijme(4));
}

TEST_F(FilterTabulky, SkryteAPrazdnePoliaNikdyNezhoduju)
{
    // Only the hidden column holds "skryté".
    EXPECT_EQ(nastav(QStringLiteral("skryt")), QStringLiteral("zobrazené 0 z 12"));
    // The JEDIN column is hidden too, so its numbers do not match.
    EXPECT_EQ(nastav(QStringLiteral("105")), QStringLiteral("zobrazené 0 z 12"));
    // A null code shows nothing even when its handler would show something for it.
    kody.insert(0, QStringLiteral("nula"));
    EXPECT_EQ(nastav(QStringLiteral("nula")), QStringLiteral("zobrazené 0 z 12"));
}

TEST_F(FilterTabulky, KodZhodujeSvojTextNieCislo)
{
    EXPECT_EQ(nastav(QStringLiteral("odoslany")), QStringLiteral("zobrazené 1 z 12"));
    EXPECT_EQ(zobrazene(t), QStringList{QStringLiteral("Mária")});
    // 3 is shown as its text; 7 has none and shows as stored.
    nastav(QStringLiteral("3"));
    EXPECT_EQ(zobrazene(t), QStringList());
    nastav(QStringLiteral("7"));
    EXPECT_EQ(zobrazene(t), (QStringList{QStringLiteral("Štefan"), QStringLiteral("Ľuboš")}));
}

TEST_F(FilterTabulky, DatumAkoSaZobrazuje)
{
    EXPECT_EQ(nastav(QStringLiteral("05.12.2024")), QStringLiteral("zobrazené 1 z 12"));
    EXPECT_EQ(zobrazene(t), QStringList{QStringLiteral("Peter")});
    EXPECT_EQ(nastav(QStringLiteral("2024-12-05")), QStringLiteral("zobrazené 0 z 12"));
    EXPECT_EQ(nastav(QStringLiteral("12.20")), QStringLiteral("zobrazené 1 z 12"));
}

TEST_F(FilterTabulky, ObnovPoNovomNaplneni)
{
    // Mária through the text of her code, "odoslaný".
    nastav(QStringLiteral("an"));
    EXPECT_EQ(zobrazene(t), (QStringList{QStringLiteral("Zuzana"), QStringLiteral("Ivan"), QStringLiteral("Jana"),
                                         QStringLiteral("Mária"), QStringLiteral("Štefan")}));
    t.EmptyTable();
    for (const char* m : {"Anna", "Boris", "Dana", "Emil"}) pridaj(t, QString::fromUtf8(m));
    EXPECT_EQ(filter.Obnov(&t, viditelne), QStringLiteral("zobrazené 2 z 4"));
    EXPECT_EQ(zobrazene(t), (QStringList{QStringLiteral("Anna"), QStringLiteral("Dana")}));
}

TEST_F(FilterTabulky, KodySaPoZmeneTextovRozhodujuZnova)
{
    // Values of a coded column are decided once per pass; a later pass must see the new texts.
    nastav(QStringLiteral("vybavene"));
    EXPECT_EQ(t.RecordCount(), 0);
    kody.insert(7, QStringLiteral("vybavené"));
    filter.Obnov(&t, viditelne);
    EXPECT_EQ(zobrazene(t), (QStringList{QStringLiteral("Štefan"), QStringLiteral("Ľuboš")}));
}

TEST_F(FilterTabulky, RozhodnutieZostavaSTabulkouAjPoZanikuFiltra)
{
    {
        TViewerFilter docasny;
        EXPECT_EQ(docasny.Nastav(QStringLiteral("cislo"), &t, viditelne), QStringLiteral("zobrazené 3 z 12"));
    }
    // Sorting rebuilds the order and asks the decision again.
    t.SetSort(1, true);
    QStringList po = zobrazene(t);
    po.sort();
    EXPECT_EQ(po, (QStringList{QStringLiteral("cislo"), QStringLiteral("Číslo spisu"), QStringLiteral("čislo")}));
    pridaj(t, QStringLiteral("ČÍSLO 2"));
    EXPECT_EQ(t.RecordCount(), 4);
}

TEST_F(FilterTabulky, ZatvorenaAleboZiadnaTabulkaLenUloziText)
{
    EXPECT_EQ(filter.Nastav(QStringLiteral("Peter"), nullptr, viditelne), QString());
    EXPECT_EQ(filter.Text(), QStringLiteral("peter"));
    TMemTable zatvorena;
    zatvorena.AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 10);
    EXPECT_EQ(filter.Nastav(QStringLiteral("Ivan"), &zatvorena, {0}), QString());
    EXPECT_FALSE(zatvorena.Filtered());
    // The stored text applies once the table is given.
    EXPECT_EQ(filter.Obnov(&t, viditelne), QStringLiteral("zobrazené 1 z 12"));
}

TEST_F(FilterTabulky, OvladanieSaZapneAjPriChybe)
{
    t.Field(2).OnGetText = [](const TField&, int, bool) -> QString { throw std::runtime_error("zlyhanie"); };
    EXPECT_THROW(nastav(QStringLiteral("odoslany")), std::runtime_error);
    EXPECT_FALSE(t.ControlsDisabled());
}

// The readers that skip building a display text must decide as the display text would.
TEST_F(Filter, RychleCitanieBunkySaZhodujeSoZobrazenim)
{
    TMemTable t;
    const TFieldType typy[] = {TFieldType::ftWideString, TFieldType::ftWideMemo, TFieldType::ftLargeint,
                               TFieldType::ftInteger,    TFieldType::ftDate,     TFieldType::ftTime,
                               TFieldType::ftDateTime,   TFieldType::ftFloat,    TFieldType::ftBoolean};
    for (TFieldType typ : typy) t.AddField(QStringLiteral("P%1").arg(t.FieldCount()), typ, 40);
    NastavZobrazenie(t);
    t.Open();
    const QStringList texty{QStringLiteral("Ťažký ŽIVOT"), QStringLiteral("Μύθος ΣΟΦΊΑ"),
                            QStringLiteral("ǅ ẞ İstanbul"), QStringLiteral("a\tb\r\nc"), QStringLiteral("😀x")};
    const qint64 cisla[] = {0, -42, 2024, 9223372036854775807LL, 305};
    const QDate datumy[] = {QDate(2024, 3, 5), QDate(1, 1, 1), QDate(9999, 12, 31), QDate(12345, 6, 7),
                            QDate(-44, 3, 15)};
    for (int i = 0; i < 5; ++i) {
        t.Append();
        t.Field(0).SetString(texty[i]);
        t.Field(1).SetString(texty[4 - i]);
        t.Field(2).SetLargeInt(cisla[i]);
        t.Field(3).SetInteger(qint32(cisla[i] % 100000));
        t.Field(4).SetDate(datumy[i]);
        t.Field(5).SetTime(QTime(i * 5, i * 7, i * 11));
        t.Field(6).SetDateTime(QDateTime(datumy[4 - i], QTime(23 - i, 59, i)));
        t.Field(7).SetFloat(cisla[i] / 7.0);
        t.Field(8).SetBoolean(i % 2);
        t.Post();
    }
    const char* const hladane[] = {
        "ťaž", "ZIVOT", "σοφ",     "ǆ",   "ss",      "i̇st", "istanbul", "b\r", "😀",   "-4", "2024", "0",
        "5",   "05.03", "12.9999", "15:", "23:59:0", "44",  "001",      "áno", "nie", ",",  "x"};
    std::vector<int> vsetky;
    for (int i = 0; i < t.FieldCount(); ++i) vsetky.push_back(i);
    for (const char* h : hladane) {
        TViewerFilter filter;
        const QString text = QString::fromUtf8(h);
        filter.Nastav(text, &t, vsetky);
        const QString n = NormalizujText(OrezText(text));
        auto over = [&](const char* cesta) {
            for (int r = 0; r < t.PhysicalCount(); ++r) {
                bool ocakavane = false;
                for (int f = 0; f < t.FieldCount(); ++f)
                    ocakavane |= NormalizujText(t.Field(f).DisplayTextAt(r)).contains(n);
                EXPECT_EQ(filter.Prijme(r), ocakavane) << h << " row " << r << " " << cesta;
            }
        };
        over("row texts");
        // A row added since makes the filter decide cell by cell.
        t.AppendRaw();
        over("cells");
    }
}

TEST_F(FilterTabulky, TextyRiadkovSaPouzijuZnovaKymSaTabulkaNezmeni)
{
    int volani = 0;
    TField& stav = t.Field(2);
    const TGetTextHandler kod = stav.OnGetText;
    stav.OnGetText = [&](const TField& f, int r, bool z) {
        ++volani;
        return kod(f, r, z);
    };
    EXPECT_EQ(nastav(QStringLiteral("odo")), QStringLiteral("zobrazené 1 z 12"));
    // Two values: each shown once.
    EXPECT_EQ(volani, 2);
    EXPECT_EQ(nastav(QStringLiteral("odoslan")), QStringLiteral("zobrazené 1 z 12"));
    EXPECT_EQ(nastav(QStringLiteral("c")), QStringLiteral("zobrazené 3 z 12"));
    EXPECT_EQ(volani, 2);

    // New display settings, new rows and refills are seen.
    t.Field(3).DisplayFormat = QStringLiteral("yyyy-mm-dd");
    EXPECT_EQ(nastav(QStringLiteral("2024-12")), QStringLiteral("zobrazené 1 z 12"));
    pridaj(t, QStringLiteral("Odo"));
    EXPECT_EQ(nastav(QStringLiteral("odo")), QStringLiteral("zobrazené 2 z 13"));
    // Rows rewritten in place are seen after Obnov.
    t.SetFilter({});
    t.First();
    t.Edit();
    t.Field(1).SetString(QStringLiteral("Odolný"));
    t.Post();
    EXPECT_EQ(filter.Obnov(&t, viditelne), QStringLiteral("zobrazené 3 z 13"));
}

// Row texts are built a batch of rows at a time, column after column: over several batches, with
// texts shorter and longer than a copied block, a code column whose values are remembered, one with
// more values than are remembered and a field that never got a value, the first text typed, a later
// one and the rows decided cell by cell all agree with the display texts.
TEST_F(Filter, TextyPoDavkachRozhodujuAkoZobrazenie)
{
    TMemTable t;
    t.AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 100);
    TField& kod = t.AddField(QStringLiteral("KOD"), TFieldType::ftLargeint);
    TField& poradie = t.AddField(QStringLiteral("PORADIE"), TFieldType::ftLargeint);
    t.AddField(QStringLiteral("DATUM"), TFieldType::ftDate);
    t.AddField(QStringLiteral("SUMA"), TFieldType::ftFloat);
    t.AddField(QStringLiteral("PRAZDNE"), TFieldType::ftWideString, 10);
    t.AddField(QStringLiteral("MEMO"), TFieldType::ftWideMemo);
    NastavZobrazenie(t);
    const QStringList texty{QStringLiteral("krátky"), QStringLiteral("presne16bajtov!!"),
                            QStringLiteral("presne16bajtovXY-"),
                            QStringLiteral("Dlhý text kódu, ktorý presahuje šestnásť bajtov"), QStringLiteral("Ľ")};
    kod.OnGetText = [&](const TField& f, int r, bool) {
        return f.IsNullAt(r) ? QString() : texty[int(f.AsLargeIntAt(r) % 5)];
    };
    poradie.OnGetText = [](const TField& f, int r, bool) {
        return f.IsNullAt(r) ? QString() : QStringLiteral("č. %1").arg(f.AsLargeIntAt(r));
    };
    t.Open();
    const char* const mena[] = {
        "Kováč", "NOVÁK", "Šťastný Ján", "ab", "", "Ölfarbe", "Dlhé meno s diakritikou ôäčďľ a ešte niečo", "x"};
    const int riadkov = 4600; // more values of PORADIE than a column remembers
    for (int i = 0; i < riadkov; ++i) {
        const int r = t.AppendRaw();
        if (i % 9 != 4) t.Field(0).SetUtf8At(r, mena[i % 8]);
        if (i % 5) kod.SetRawAt(r, i % 13);
        poradie.SetRawAt(r, i);
        if (i % 3 == 0) t.Field(3).SetRawAt(r, QDate(2024, 1 + i % 12, 1 + i % 28).toJulianDay());
        if (i % 4 == 1) t.Field(4).SetFloatAt(r, i / 8.0);
        if (i % 50 == 7) t.Field(6).SetUtf8At(r, "poznámka\r\nna dva riadky");
    }
    std::vector<int> viditelne{0, 1, 2, 3, 4, 5, 6};
    auto ocakavane = [&](const QString& n, int r) {
        for (int f : viditelne)
            if (!t.Field(f).IsNullAt(r) && NormalizujText(t.Field(f).DisplayTextAt(r)).contains(n)) return true;
        return false;
    };
    const char* const hladane[] = {"kovac", "nov",     "n",     "16bajtov!", "bajtovxy-", "presahuje sestnast",
                                   "l",     "c. 4599", "c. 12", ".2024",     "05.",       ",5",
                                   "a ese", "na dva",  "zzz"};
    TViewerFilter dalsi;
    dalsi.Nastav(QStringLiteral("iný text"), &t, viditelne);
    for (const char* h : hladane) {
        const QString text = QString::fromUtf8(h);
        const QString n = NormalizujText(OrezText(text));
        TViewerFilter prvy;
        prvy.Nastav(text, &t, viditelne);
        dalsi.Nastav(text, &t, viditelne);
        int zhod = 0;
        for (int r = 0; r < riadkov; ++r) {
            const bool o = ocakavane(n, r);
            zhod += o;
            ASSERT_EQ(prvy.Prijme(r), o) << h << " row " << r << " first text";
            ASSERT_EQ(dalsi.Prijme(r), o) << h << " row " << r << " next text";
        }
        EXPECT_EQ(t.RecordCount(), zhod) << h;
    }
    t.SetFilter({});
    t.AppendRaw(); // rows added since are decided cell by cell
    t.Field(0).SetUtf8At(riadkov, "Kováčová");
    TViewerFilter bunky;
    bunky.Nastav(QStringLiteral("kovac"), &t, viditelne);
    t.AppendRaw();
    t.Field(1).SetRawAt(riadkov + 1, 3);
    for (int r = 0; r < t.PhysicalCount(); ++r) EXPECT_EQ(bunky.Prijme(r), ocakavane(QStringLiteral("kovac"), r)) << r;
    EXPECT_TRUE(bunky.Prijme(riadkov));
}

// Dates and date-times are written from plain arithmetic: every day of the years 1 to 9999, and the
// days just outside, read as the display text shows them.
TEST_F(Filter, DatumyKazdehoDnaAkoZobrazenie)
{
    TMemTable t;
    TField& datum = t.AddField(QStringLiteral("DATUM"), TFieldType::ftDate);
    TField& cas = t.AddField(QStringLiteral("CAS"), TFieldType::ftDateTime);
    NastavZobrazenie(t);
    t.Open();
    const qint64 prvy = QDate(1, 1, 1).toJulianDay() - 3, posledny = QDate(9999, 12, 31).toJulianDay() + 3;
    for (qint64 d = prvy; d <= posledny; ++d) {
        const int r = t.AppendRaw();
        datum.SetRawAt(r, d);
        if (d % 997 == 0) cas.SetRawAt(r, d * 86400000LL + (d % 86400) * 1000); // Julian day and ms of the day
    }
    auto cislice = [](char* o, int iHodnota, int iSirka) {
        for (int i = iSirka - 1; i >= 0; --i, iHodnota /= 10) o[i] = char('0' + iHodnota % 10);
    };
    const TBunkyStlpca dni(datum);
    TBlokTextu text;
    for (int r = 0; r < t.PhysicalCount(); ++r) {
        int rok, mesiac, den;
        QDate::fromJulianDay(prvy + r).getDate(&rok, &mesiac, &den);
        text.clear();
        dni.Pripis(r, text);
        if (rok < 1 || rok > 9999) {
            ASSERT_EQ(QString::fromStdString(std::string(text.text())), NormalizujText(datum.DisplayTextAt(r)))
                << prvy + r;
            continue;
        }
        char ocakavane[10] = {0, 0, '.', 0, 0, '.'};
        cislice(ocakavane, den, 2);
        cislice(ocakavane + 3, mesiac, 2);
        cislice(ocakavane + 6, rok, 4);
        ASSERT_EQ(text.text(), std::string_view(ocakavane, 10)) << "day " << prvy + r;
    }
    // A sample checked against the display text itself.
    const TBunkyStlpca casy(cas);
    for (int r = 0; r < t.PhysicalCount(); r += 997) {
        text.clear();
        dni.Pripis(r, text);
        EXPECT_EQ(QString::fromStdString(std::string(text.text())), NormalizujText(datum.DisplayTextAt(r))) << r;
        if (cas.IsNullAt(r)) continue;
        text.clear();
        casy.Pripis(r, text);
        EXPECT_EQ(QString::fromStdString(std::string(text.text())), NormalizujText(cas.DisplayTextAt(r))) << r;
    }
}
