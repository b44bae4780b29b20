// The file information text on small hand-written transfers, and the program's identity texts.
#include "presentation/informacie.h"

#include "kalden_build.h"
#include "pomocky/straz_lokality.h"
#include "presentation/popisy.h"
#include "store/viewer_data.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every test transfer is wrapped between Hlava and Koniec: the XML declaration, then a root with
// the transfer namespace and schema version 1.0.
const char* const Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";
const char* const Koniec = "</PrenosSpisov>";

// A name that is no file: the information then has no size line.
const QString Nazov = QStringLiteral("/neexistuje/prenos.xml");

// Count lines stand two blanks in, their counts right-aligned so that the last digit is the 69th
// character of the line, unless the caption is too long for that.
const qsizetype DlzkaRiadkuPoctu = 69;

// The count on the line the caption opens, -1 when no count line names it.
int pocet(const QStringList& iRiadky, const QString& iPopis)
{
    // The two blanks and the trailing space stop a match on a caption that merely begins like
    // another one. A line whose remainder is not a bare number, such as the embedded-files line
    // with its size in parentheses, is passed over.
    const QString zaciatok = QStringLiteral("  ") + iPopis + u' ';
    for (const QString& r : iRiadky) {
        if (!r.startsWith(zaciatok)) continue;
        bool cislo = false;
        const int n = r.mid(zaciatok.size()).trimmed().toInt(&cislo);
        if (cislo) return n;
    }
    return -1;
}

// Table index by its model name, for looking up a table's caption.
int tab(const char* iNazov)
{
    return TViewerData::IndexTabulky(QLatin1String(iNazov));
}

class Informacie : public ::testing::Test {
protected:
    // Set before data and kept for the whole test. The size test switches it with Nastav to
    // compare the decimal separators.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // Loads the transfer from memory; returns the error message, or empty after a successful load.
    QString nacitaj(const QByteArray& iXml)
    {
        QByteArray xml = iXml;
        QBuffer b(&xml);
        b.open(QIODevice::ReadOnly);
        // Only EKalden is turned into a message; any other exception escapes and fails the test.
        // The store keeps what it read before a failure, which
        // PoNeuspesnomNacitaniUkazujeCoSaPrecitalo relies on.
        try {
            data.Nacitaj(b, Nazov);
        } catch (const EKalden& e) {
            return e.Message();
        }
        return {};
    }

    TViewerData data;
};

} // namespace

TEST_F(Informacie, RiadokPoRiadku)
{
    // 1536 bytes of 'a', base64-encoded into the second document. Together with the first
    // document's few bytes, they round to the "1,5 kB" expected on the embedded-files line.
    const QByteArray velky = QByteArray(1536, 'a').toBase64();
    ASSERT_EQ(
        nacitaj(QByteArray(Hlava)
                + "<Hlavicka><Program>Kalden</Program><Exekutor><Mesto>Žilina</Mesto></Exekutor>"
                  "<Vnoreny><A>1</A></Vnoreny></Hlavicka>"
                  "<Spisy><Spis id=\"1\"><CisloText>EX 1/2024</CisloText>"
                  "<Dokument id=\"2\"><Dokument velkost=\"4\" nazovSuboru=\"a.txt\">QWhv\nag==</Dokument></Dokument>"
                  "<Dokument id=\"3\"><Dokument>"
                + velky
                + "</Dokument></Dokument>"
                  "<Ukony><Ukon id=\"7\"><Typ>D</Typ></Ukon></Ukony></Spis></Spisy>"
                + Koniec),
        QString());
    // Nazov names no file, so no size line follows the path. Exekutor/Mesto becomes a single
    // header line under its flattened caption, while Vnoreny gives no line and no warning. Count
    // lines appear only for tables with records, plus the three fixed lines that are always shown.
    const QStringList ocakavane{
        QStringLiteral("Súbor: ") + Nazov,
        QStringLiteral("Verzia schémy XML: 1.0   (prehliadač pozná verzie do 1.0)"),
        QString(),
        QStringLiteral("Hlavička exportu:"),
        QStringLiteral("  Program: Kalden"),
        QStringLiteral("  ") + PopisNazvu(QStringLiteral("ExekutorMesto")) + QStringLiteral(": Žilina"),
        QString(),
        QStringLiteral("Počty záznamov v súbore:"),
        QStringLiteral("  Spisy                                                             1"),
        QStringLiteral("  Dokumenty                                                         2"),
        QStringLiteral("  Prehľad úkonov                                                    1"),
        QStringLiteral("  Súvisiace spisy (len identifikácia)                               0"),
        QStringLiteral("  Vložené súbory (dokumenty, prílohy, XML)                          2  (1,5 kB)"),
        QString(),
        QStringLiteral("Súbor bol načítaný bez upozornení."),
    };
    EXPECT_EQ(RiadkyInformacii(data), ocakavane);
}

TEST_F(Informacie, PrazdnyPrenosMaLenPevnePocty)
{
    ASSERT_EQ(nacitaj(QByteArray(Hlava) + Koniec), QString());
    // With no records, only the three fixed count lines remain, and "Hlavička exportu:" stands
    // with nothing under it but the blank line.
    const QStringList r = RiadkyInformacii(data);
    const qsizetype i = r.indexOf(QStringLiteral("Počty záznamov v súbore:"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(
        r.mid(i - 2),
        (QStringList{QStringLiteral("Hlavička exportu:"), QString(), QStringLiteral("Počty záznamov v súbore:"),
                     QStringLiteral("  Prehľad úkonov                                                    0"),
                     QStringLiteral("  Súvisiace spisy (len identifikácia)                               0"),
                     QStringLiteral("  Vložené súbory (dokumenty, prílohy, XML)                          0  (0 B)"),
                     QString(), QStringLiteral("Súbor bol načítaný bez upozornení.")}));
}

// Three warnings come from three sources: Novinka at the root, Spis/Neznamy (met in two cases but
// reported once), and the malformed date in Dokument/Datum. The warnings close the text.
TEST_F(Informacie, TriUpozornenia)
{
    // The unknown element of both cases is one warning.
    ASSERT_EQ(nacitaj(QByteArray(Hlava)
                      + "<Novinka/><Spisy>"
                        "<Spis id=\"1\"><Neznamy>x</Neznamy><Dokument id=\"2\"><Datum>xx</Datum></Dokument></Spis>"
                        "<Spis id=\"3\"><Neznamy>y</Neznamy></Spis></Spisy><SuvisiaceSpisy><SuvisiaciSpis id=\"9\"/>"
                        "</SuvisiaceSpisy>"
                      + Koniec),
              QString());
    const QStringList r = RiadkyInformacii(data);
    ASSERT_GE(r.size(), 5);
    EXPECT_EQ(
        r.mid(r.size() - 5),
        (QStringList{
            QString(), QStringLiteral("Upozornenia pri načítaní (3):"),
            QStringLiteral("  - Neznámy element Novinka bol preskočený."),
            QStringLiteral(
                "  - Neznámy element Spis/Neznamy bol preskočený (súbor je pravdepodobne z novšej verzie programu)."),
            QStringLiteral("  - Hodnota \"xx\" v elemente Dokument/Datum nemá správny formát a nezobrazí sa.")}));
    // Both cases are counted, and the related case is counted under its fixed line.
    EXPECT_EQ(pocet(r, PopisTabulky(tab("SPISY"))), 2);
    EXPECT_EQ(pocet(r, QStringLiteral("Súvisiace spisy (len identifikácia)")), 1);
}

TEST_F(Informacie, PoNeuspesnomNacitaniUkazujeCoSaPrecitalo)
{
    // Input cut off inside a document raises the "incomplete" message, but the case and the
    // document read so far stay in the store.
    EXPECT_EQ(
        nacitaj(QByteArray(Hlava) + "<Novinka/><Spisy><Spis id=\"1\"><CisloText>x</CisloText><Dokument id=\"2\">"),
        QStringLiteral("Súbor XML je neúplný."));
    const QStringList r = RiadkyInformacii(data);
    EXPECT_EQ(r.first(), QStringLiteral("Súbor: ") + Nazov);
    EXPECT_EQ(pocet(r, PopisTabulky(tab("SPISY"))), 1);
    EXPECT_EQ(pocet(r, PopisTabulky(tab("DOKUMENTY"))), 1);
    EXPECT_EQ(r.mid(r.size() - 2), (QStringList{QStringLiteral("Upozornenia pri načítaní (1):"),
                                                QStringLiteral("  - Neznámy element Novinka bol preskočený.")}));
    // The failure is told before the warnings read up to it; never as a load without warnings.
    EXPECT_EQ(r.mid(r.size() - 5, 3), (QStringList{QString(), QStringLiteral("Súbor sa nepodarilo načítať:"),
                                                   QStringLiteral("  Súbor XML je neúplný.")}));
}

TEST_F(Informacie, NeuspesneNacitanieNieJeBezUpozorneni)
{
    // Four failing loads share one store, so each failure replaces the previous one. Every failure
    // must be stored as ChybaNacitania with the exact exception text and close the information,
    // with no "no warnings" line.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chybajuci = dir.filePath(QStringLiteral("nie-je.xml"));
    const QString prazdny = dir.filePath(QStringLiteral("prazdny.xml"));
    // Opening a temporary QFile for writing creates the empty file; the file closes when the
    // temporary dies at the end of the statement.
    QFile(prazdny).open(QIODevice::WriteOnly);
    const struct {
        const char* nazov;
        QString subor;
        QByteArray xml;
    } pripady[] = {
        {"chýbajúci súbor", chybajuci, {}},
        {"prázdny súbor", prazdny, {}},
        {"odrezaný súbor", {}, QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText>x</CisloText>"},
        {"iný koreňový element", {}, "<?xml version=\"1.0\"?><Iny/>"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        QString sprava;
        // Cases without a path load from memory through nacitaj; the others go through the path
        // overload of Nacitaj.
        if (p.subor.isEmpty()) {
            sprava = nacitaj(p.xml);
        } else {
            try {
                data.Nacitaj(p.subor);
            } catch (const EKalden& e) {
                sprava = e.Message();
            }
        }
        ASSERT_FALSE(sprava.isEmpty());
        EXPECT_EQ(data.ChybaNacitania(), sprava);
        const QStringList r = RiadkyInformacii(data);
        ASSERT_GE(r.size(), 3);
        EXPECT_EQ(r.mid(r.size() - 3), (QStringList{QString(), QStringLiteral("Súbor sa nepodarilo načítať:"),
                                                    QStringLiteral("  ") + sprava}));
        EXPECT_FALSE(r.contains(QStringLiteral("Súbor bol načítaný bez upozornení.")));
    }
    // The next good load forgets the failure.
    ASSERT_EQ(nacitaj(QByteArray(Hlava) + Koniec), QString());
    EXPECT_EQ(data.ChybaNacitania(), QString());
    EXPECT_EQ(RiadkyInformacii(data).back(), QStringLiteral("Súbor bol načítaný bez upozornení."));
}

// One record of every model table, each child nested in its parent, so that every caption is listed.
TEST_F(Informacie, KazdaTabulkaMaRiadokSoSvojimPopisom)
{
    // Builds one record of table t with id t+1, so ids stay distinct, and nests inside it one
    // record of each table whose Nadradena is t. std::function lets the lambda call itself.
    std::function<QByteArray(int)> zaznam = [&](int t) {
        QByteArray x = "<" + QByteArray(PrenosTabulky[t].Element) + " id=\"" + QByteArray::number(t + 1) + "\">";
        for (int u = 0; u < PocetPrenosTabuliek; ++u)
            if (PrenosTabulky[u].Nadradena == t) x += zaznam(u);
        return x + "</" + PrenosTabulky[t].Element + ">";
    };
    QByteArray xml = Hlava;
    // Each of the four group elements holds the top-level tables (Nadradena < 0) of that group.
    for (int g = 0; g < 4; ++g) {
        xml += "<" + QByteArray(PrenosSkupiny[g]) + ">";
        for (int t = 0; t < PocetPrenosTabuliek; ++t)
            if (PrenosTabulky[t].Nadradena < 0 && PrenosTabulky[t].Skupina == g) xml += zaznam(t);
        xml += "</" + QByteArray(PrenosSkupiny[g]) + ">";
    }
    ASSERT_EQ(nacitaj(xml + Koniec), QString());
    ASSERT_EQ(data.Upozornenia(), QStringList());
    const QStringList r = RiadkyInformacii(data);
    // indexOf gives -1 when the heading is missing, which becomes 0 after the +1, so the ASSERT_GT
    // below catches it.
    const qsizetype i = r.indexOf(QStringLiteral("Počty záznamov v súbore:")) + 1;
    ASSERT_GT(i, 0);
    ASSERT_GE(r.size(), i + PocetPrenosTabuliek);
    // Count lines follow the heading in model-table order, one per table index, so line i+t
    // belongs to table t.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        SCOPED_TRACE(PrenosTabulky[t].Tabulka);
        const QString& riadok = r[i + t];
        const QString popis = PopisTabulky(t);
        ASSERT_FALSE(popis.isEmpty());
        EXPECT_TRUE(riadok.startsWith(QStringLiteral("  ") + popis + u' '));
        EXPECT_TRUE(riadok.endsWith(QStringLiteral(" 1")));
        // Two blanks, the caption and at least seven more characters must fit in 69. A 5-character
        // caption gives 14, so the line is padded to 69. A 61-character caption gives 70, so six
        // blanks and the count follow it directly.
        if (2 + popis.size() + 7 <= DlzkaRiadkuPoctu) {
            EXPECT_EQ(riadok.size(), DlzkaRiadkuPoctu);
        } else {
            // A caption longer than the column pushes the count instead of being cut.
            EXPECT_EQ(riadok, QStringLiteral("  ") + popis + QStringLiteral("      1"));
        }
    }
    // The acts overview line follows every model table; it is 0 because no Ukony element was
    // written.
    EXPECT_EQ(r[i + PocetPrenosTabuliek],
              QStringLiteral("  Prehľad úkonov                                                    0"));
}

TEST_F(Informacie, VelkostSuboruPodlaLokality)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("prenos.xml"));
    QByteArray xml = QByteArray(Hlava) + Koniec;
    // The comment pads the file to exactly 1536 bytes; the 7 is the four characters of "<!--" plus
    // the three of "-->".
    xml += "<!--" + QByteArray(1536 - int(xml.size()) - 7, 'x') + "-->";
    ASSERT_EQ(xml.size(), 1536);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    // The file now exists, so a size line appears as the second line, pushing the schema version
    // to the third.
    data.Nacitaj(cesta);
    struct Pripad {
        QLocale locale;
        QString text;
    };
    const Pripad pripady[] = {
        {QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("Veľkosť súboru: 1,5 kB")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Veľkosť súboru: 1.5 kB")}};
    // The same 1536 bytes read as 1,5 kB under the Slovak locale and 1.5 kB under the US one.
    for (const Pripad& p : pripady) {
        lokalita.Nastav(p.locale);
        const QStringList r = RiadkyInformacii(data);
        ASSERT_GE(r.size(), 3);
        EXPECT_EQ(r[0], QStringLiteral("Súbor: ") + cesta);
        EXPECT_EQ(r[1], p.text);
        EXPECT_TRUE(r[2].startsWith(QStringLiteral("Verzia schémy XML: ")));
    }
}

TEST(IdentitaProgramu, VerziaATitulok)
{
    // The version of the build, always four numbers.
    const QString verzia = VerziaProgramu();
    EXPECT_EQ(verzia, QStringLiteral(KALDEN_VERSION_TEXT));
    // The title takes the third and fourth parts of the dot-separated version; each part must be
    // an integer.
    const QStringList casti = verzia.split(u'.');
    ASSERT_EQ(casti.size(), 4);
    for (const QString& c : casti) {
        bool cislo = false;
        c.toInt(&cislo);
        EXPECT_TRUE(cislo) << verzia.toStdString();
    }
    // The title shows the release and build numbers and the years from 2026 to the build's.
    const int rok = RokZostavenia();
    // A build in the first year shows that year alone; a later build shows the span from it to the
    // build year.
    const QString roky = rok <= 2026 ? QStringLiteral("2026") : QStringLiteral("2026-") + QString::number(rok);
    EXPECT_EQ(TitulokProgramu(), PoznamkaProduktu(roky) + QStringLiteral(" - Prehliadač exekučných spisov verzia ")
                                     + casti[2] + u'.' + casti[3]);
    EXPECT_TRUE(PoznamkaProduktu(roky).contains(roky));
}

// The about text's product notice uses the current calendar year, not the build year. Its last
// line lists the supported format versions taken from PrenosVerzie, which must be exactly one
// here.
TEST(IdentitaProgramu, OPrograme)
{
    QStringList verzie;
    for (const TPrenosVerzia& v : PrenosVerzie) verzie << QLatin1String(v.Verzia);
    EXPECT_EQ(
        RiadkyOPrograme(),
        (QStringList{
            QStringLiteral("Prehliadač spisu - Kalden"), QStringLiteral("Verzia programu: ") + VerziaProgramu(),
            PoznamkaProduktu(QString::number(QDate::currentDate().year())), QString(),
            QStringLiteral("Program zobrazuje spis exportovaný z programu Kalden (Služby - Prenos spisu - Export)."),
            QStringLiteral("Údaje sa iba zobrazujú: súbor sa nemení a nedá sa z neho nič vymazať ani zapísať."),
            QStringLiteral("Dokumenty a prílohy sa otvárajú z dočasnej kópie, ktorá je len na čítanie a po"),
            QStringLiteral("ukončení programu sa vymaže."), QString(),
            QStringLiteral("Podporované verzie formátu súboru: 1.0")}));
    EXPECT_EQ(verzie, QStringList{QStringLiteral("1.0")});
}
