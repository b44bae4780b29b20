/*
 * Tests TViewerData::Nacitaj, which reads a transfer XML file into per-table records, ordered
 * header pairs, embedded files and a list of warnings, or throws when the structure is unusable.
 * The fixture writes each test's bytes to a file in a temporary folder and loads it into one
 * shared TViewerData. It turns a thrown EKalden into its message, so a test compares against an
 * empty text for success. Several tests load more than once into the same object, which checks
 * that each load starts from nothing, even after one that failed.
 */
#include "store/rozpocet_pamate.h"
#include "store/viewer_data.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An XML declaration and an opening root element with the namespace and schema version 1.0 that
// the loader accepts. Tests append the body and usually, but not always, the closing root tag.
const char* const Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";

class Nacitanie : public ::testing::Test {
protected:
    // With the default name every call writes the same path, so each load in a looping test
    // replaces the previous file. The path is returned for Nacitaj.
    QString zapis(const QByteArray& obsah, const QString& nazov = QStringLiteral("prenos.xml"))
    {
        const QString cesta = dir.filePath(nazov);
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return cesta;
    }

    // Loads the text and returns the error message, or an empty text after a successful load.
    QString nacitaj(const QByteArray& obsah)
    {
        try {
            // Each reported percentage is appended. priebeh is never cleared between loads, so
            // tests look only at its last element or its order.
            data.Nacitaj(zapis(obsah), [this](int p) { priebeh.push_back(p); });
        } catch (const EKalden& e) {
            return e.Message();
        }
        return {};
    }

    // Maps a table name to the index that Pocet, Hodnota, Popis and Tabulka take. It is static, so
    // it does not depend on what was loaded.
    int tab(const char* nazov) { return TViewerData::IndexTabulky(QLatin1String(nazov)); }

    // The folder and every file zapis wrote in it go away with the fixture.
    QTemporaryDir dir;
    TViewerData data;
    std::vector<int> priebeh;
};

} // namespace

TEST_F(Nacitanie, PrazdnyKorenDavaPrazdnyObchodBezUpozorneni)
{
    EXPECT_EQ(nacitaj(QByteArray(Hlava) + "</PrenosSpisov>"), QString());
    EXPECT_EQ(data.Verzia(), QStringLiteral("1.0"));
    EXPECT_TRUE(data.Upozornenia().isEmpty());
    // Every one of the PocetPrenosTabuliek tables must be empty, not only those the file could
    // have named.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) EXPECT_EQ(data.Pocet(t), 0);
    EXPECT_EQ(priebeh.back(), 100);
}

// Element names map to upper-case field names with underscores, e.g. CisloText to CISLO_TEXT. A
// nested record takes the id of its enclosing record as its parent field, e.g. Dokument 9 inside
// Spis 5 gets SPIS = 5.
TEST_F(Nacitanie, ZaznamyHodnotyARodicia)
{
    const QByteArray xml =
        QByteArray(Hlava)
        + "<Spisy><Spis id=\"5\"><CisloText>EX 12/2024</CisloText>"
          "<Dokument id=\"9\"><Predmet>Upovedomenie</Predmet><Datum>2024-03-05</Datum><Pc>3</Pc></Dokument>"
          "<Vybaveny>TRUE</Vybaveny><ZalohaNaVykonEk> 1234.5 </ZalohaNaVykonEk><Poznamka>  a\r\nb  </Poznamka>"
          "</Spis><Spis><CisloText>bez id</CisloText><Dokument id=\"10\"/></Spis></Spisy></PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    const int spisy = tab("SPISY"), dok = tab("DOKUMENTY");
    ASSERT_EQ(data.Pocet(spisy), 2);
    EXPECT_EQ(data.Hodnota(spisy, 5, "CISLO_TEXT").toString(), QStringLiteral("EX 12/2024"));
    // Values after a child record still belong to the same record.
    EXPECT_EQ(data.Hodnota(spisy, 5, "VYBAVENY").toBool(), true);
    // The spaces around " 1234.5 " are ignored when the number is converted.
    EXPECT_DOUBLE_EQ(data.Hodnota(spisy, 5, "ZALOHA_NA_VYKON_EK").toDouble(), 1234.5);
    // Text keeps its leading and trailing spaces, but CR LF is stored as a single LF.
    EXPECT_EQ(data.Hodnota(spisy, 5, "POZNAMKA").toString(), QStringLiteral("  a\nb  "));
    // A field whose element is absent from the record reads as a null QVariant.
    EXPECT_TRUE(data.Hodnota(spisy, 5, "DATUM_UKONCENIA").isNull());
    EXPECT_EQ(data.Hodnota(dok, 9, "SPIS").toLongLong(), 5);
    EXPECT_EQ(data.Hodnota(dok, 9, "DATUM").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(data.Hodnota(dok, 9, "PC").toLongLong(), 3);
    // A record without "id" is stored with JEDIN 0 and its children get no parent link.
    EXPECT_EQ(data.Hodnota(spisy, 0, "CISLO_TEXT").toString(), QStringLiteral("bez id"));
    // Dokument 10 sits inside the Spis without an id, so its SPIS field stays null rather than 0.
    EXPECT_TRUE(data.Hodnota(dok, 10, "SPIS").isNull());
    EXPECT_TRUE(data.Upozornenia().isEmpty());
}

// Warnings come out in file order. An unknown top-level element gets the short text, and an
// unknown element inside a record or container adds the newer-version note. An empty date or an
// unparsable number or date ("12a", 2024-02-30) is reported with its value and left null, and
// loading goes on: the Stat in Ciselniky still arrives.
TEST_F(Nacitanie, Upozornenia)
{
    const QByteArray xml =
        QByteArray(Hlava)
        + "<Novinka/>"
          "<Spisy><Spis id=\"1\"><Neznamy>x</Neznamy><Datum2/><PodanieDatum/><Vybaveny/><Cislo>12a</Cislo></Spis>"
          "<Spis id=\"2\"><Neznamy>y</Neznamy><PodanieDatum>2024-02-30</PodanieDatum></Spis>"
          "<Zahada id=\"3\"><a/></Zahada></Spisy>"
          "<Ciselniky><Stat id=\"1\"><Cislo>703</Cislo></Stat></Ciselniky>"
          "</PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    const QStringList ocakavane = {
        QStringLiteral("Neznámy element Novinka bol preskočený."),
        QStringLiteral(
            "Neznámy element Spis/Neznamy bol preskočený (súbor je pravdepodobne z novšej verzie programu)."),
        QStringLiteral("Neznámy element Spis/Datum2 bol preskočený (súbor je pravdepodobne z novšej verzie programu)."),
        QStringLiteral("Hodnota \"\" v elemente Spis/PodanieDatum nemá správny formát a nezobrazí sa."),
        QStringLiteral("Hodnota \"12a\" v elemente Spis/Cislo nemá správny formát a nezobrazí sa."),
        QStringLiteral("Hodnota \"2024-02-30\" v elemente Spis/PodanieDatum nemá správny formát a nezobrazí sa."),
        QStringLiteral(
            "Neznámy element Spisy/Zahada bol preskočený (súbor je pravdepodobne z novšej verzie programu)."),
    };
    EXPECT_EQ(data.Upozornenia(), ocakavane);
    // An empty Boolean element stores "no"; a failed conversion leaves the field empty.
    EXPECT_EQ(data.Hodnota(tab("SPISY"), 1, "VYBAVENY"), QVariant(false));
    EXPECT_TRUE(data.Hodnota(tab("SPISY"), 1, "CISLO").isNull());
    // Unknown content in Spisy must not stop the later Ciselniky container from being read.
    EXPECT_EQ(data.Pocet(tab("STATY")), 1);
}

// Each of these aborts the load with an EKalden message: no or wrong root, another namespace, a
// newer schema version, a file that ends inside a record or an unknown element, a child element
// inside a value element, or an undefined entity. In Ukon and SuvisiaciSpis the message names the
// upper-case field (DATUM, ROK) rather than the element.
TEST_F(Nacitanie, ChybyStrukturyKoncaNacitanie)
{
    const QString neuplny = QStringLiteral("Súbor XML je neúplný.");
    const struct {
        QByteArray xml;
        QString sprava;
    } pripady[] = {
        {"<Iny/>",
         QStringLiteral("Súbor nie je XML prenosu spisu z programu Kalden (chýba koreňový element PrenosSpisov).")},
        {"", QStringLiteral("Súbor nie je XML prenosu spisu z programu Kalden (chýba koreňový element PrenosSpisov).")},
        {"<PrenosSpisov xmlns=\"urn:iny\" verzia=\"1.0\"/>",
         QStringLiteral("Súbor nie je XML prenosu spisu (iný menný priestor).")},
        {"<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"2.1\"/>",
         QStringLiteral("Súbor bol vytvorený novšou verziou programu (verzia schémy 2.1, program pozná najviac 1.0). "
                        "Treba si nainštalovať novšiu verziu programu.")},
        {QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText>x</CisloText>", neuplny},
        {QByteArray(Hlava) + "<Novinka><a>", neuplny},
        {QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText><b/></CisloText></Spis></Spisy></PrenosSpisov>",
         QStringLiteral("Element Spis/CisloText má obsahovať len hodnotu.")},
        {QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><Ukony><Ukon><Datum><x/></Datum></Ukon></Ukony></Spis></Spisy>",
         QStringLiteral("Element Ukon/DATUM má obsahovať len hodnotu.")},
        {QByteArray(Hlava) + "<SuvisiaceSpisy><SuvisiaciSpis><Rok><x/></Rok></SuvisiaciSpis></SuvisiaceSpisy>",
         QStringLiteral("Element SuvisiaciSpis/ROK má obsahovať len hodnotu.")},
        {QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText>&bad;</CisloText></Spis></Spisy>",
         QStringLiteral("Neznáma entita v XML: &bad;")},
    };
    // The XML is printed on failure, because the messages alone do not tell the cases apart.
    for (const auto& p : pripady) EXPECT_EQ(nacitaj(p.xml), p.sprava) << p.xml.constData();
}

// A file that stops right after a complete record, without the closing Spisy and root tags, does
// not throw. The truncation only produces a warning, which the test further below checks.
TEST_F(Nacitanie, KoniecPoUplnomZaznameBezZatvaracichZnaciek)
{
    EXPECT_EQ(nacitaj(QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText>x</CisloText></Spis>"), QString());
    EXPECT_EQ(data.Pocet(tab("SPISY")), 1);
}

// Header entries are kept in order. The nested Vnoreny gives nothing, while Exekutor is flattened
// into ExekutorNazov and ExekutorIco. The lowercase program replaces the value of Program in
// place, and the empty Prazdny adds no entry. Unknown elements in SuvisiaciSpis, SuvisiaceSpisy
// and the header produce no warning; in Ukon and Ukony they do.
TEST_F(Nacitanie, HlavickaSuvisiaceAUkony)
{
    const QByteArray xml =
        QByteArray(Hlava)
        + "<Spisy><Spis id=\"1\"><CisloText>A</CisloText></Spis></Spisy>"
          "<Hlavicka><Vytvorene>2026-03-05T14:07:09</Vytvorene><Program>Kalden</Program><Vnoreny><a>1</a></Vnoreny>"
          "<Exekutor><Nazov>JUDr. Ján Novák</Nazov><Ico>12345678</Ico></Exekutor><program>Kalden "
          "2</program><Prazdny></Prazdny></Hlavicka>"
          "<Spisy><Spis id=\"2\"><CisloText>B</CisloText>"
          "<Ukony><Ukon id=\"70\"><Typ>D</Typ><Datum>2024-01-02</Datum><Predmet>Výzva</Predmet><Pozitiv>1</Pozitiv>"
          "<Adresat>44</Adresat><Iny/><DatumDorucenia>zlý</DatumDorucenia></Ukon><Cudzi/></Ukony></Spis></Spisy>"
          "<SuvisiaceSpisy><SuvisiaciSpis id=\"8\"><CisloText>EX "
          "1/2020</CisloText><Rok>2020</Rok><Urad>B</Urad><X/></SuvisiaciSpis><Iny/></SuvisiaceSpisy>"
          "</PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    EXPECT_EQ(data.Pocet(tab("SPISY")), 2); // both containers are read
    const THlavicka ocakavana = {{"Vytvorene", "2026-03-05T14:07:09"},
                                 {"Program", "Kalden 2"},
                                 {"ExekutorNazov", "JUDr. Ján Novák"},
                                 {"ExekutorIco", "12345678"}};
    EXPECT_EQ(data.Hlavicka(), ocakavana);
    // Ukony holds the acts with their own column names: the enclosing Spis id goes to
    // SPIS_VLASTNY, and Adresat goes to ADRESAR_JEDIN.
    TMemTable& u = data.Ukony();
    ASSERT_EQ(u.RecordCount(), 1);
    EXPECT_EQ(u.FieldByName(u"JEDIN").AsLargeIntAt(0), 70);
    EXPECT_EQ(u.FieldByName(u"SPIS_VLASTNY").AsLargeIntAt(0), 2);
    EXPECT_EQ(u.FieldByName(u"TYP").AsStringAt(0), QStringLiteral("D"));
    EXPECT_EQ(u.FieldByName(u"DATUM").AsDateAt(0), QDate(2024, 1, 2));
    EXPECT_EQ(u.FieldByName(u"PREDMET").AsStringAt(0), QStringLiteral("Výzva"));
    EXPECT_TRUE(u.FieldByName(u"POZITIV").AsBooleanAt(0));
    EXPECT_EQ(u.FieldByName(u"ADRESAR_JEDIN").AsLargeIntAt(0), 44);
    EXPECT_TRUE(u.FieldByName(u"DATUM_DORUCENIA").IsNullAt(0));
    // Warnings for acts use the shorter format text, without "nezobrazí sa".
    EXPECT_EQ(data.Upozornenia(),
              (QStringList{QStringLiteral("Neznámy element Ukon/Iny bol preskočený."),
                           QStringLiteral("Hodnota \"zlý\" v elemente Ukon/DATUM_DORUCENIA nemá správny formát."),
                           QStringLiteral("Neznámy element Ukony/Cudzi bol preskočený.")}));
    TMemTable& s = data.Suvisiace();
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.FieldByName(u"ROK").AsLargeIntAt(0), 2020);
    // Id 8 is not in SPISY, so the description of SPISY 8 comes from the related-file record with
    // that id. ADRESAR has no such fallback and gives an empty text.
    EXPECT_EQ(data.Popis(tab("SPISY"), 8), QStringLiteral("EX 1/2020"));
    EXPECT_EQ(data.Popis(tab("SPISY"), 2), QStringLiteral("B"));
    EXPECT_EQ(data.Popis(tab("ADRESAR"), 8), QString());
}

// An embedded file gets its name trimmed, its content base64-decoded and the table and id of its
// record. Files are numbered from 1, and Subor returns nullptr for 0 or above the count. The
// record's OBSAH field holds that number, here 1, instead of the bytes.
TEST_F(Nacitanie, NazovSuboruZoZaznamuADruheNacitaniePoChybe)
{
    const QByteArray xml =
        QByteArray(Hlava)
        + "<Spisy><Spis id=\"1\"><FormXml id=\"2\"><FormXmlPrilohy id=\"3\"><NazovSuboru> podanie.xml </NazovSuboru>"
          "<Obsah velkost=\"3\">YWJj</Obsah></FormXmlPrilohy></FormXml></Spis></Spisy></PrenosSpisov>";
    // This first load fails inside an Obsah element. Record 77, read before the failure, must not
    // survive into the next load.
    ASSERT_EQ(nacitaj(QByteArray(Hlava) + "<Spisy><Spis id=\"77\"><CisloText>prvý</CisloText><Obsah>"),
              QStringLiteral("Súbor XML je neúplný."));
    ASSERT_EQ(nacitaj(xml), QString());
    EXPECT_FALSE(data.Najdi(tab("SPISY"), 77));
    ASSERT_EQ(data.PocetSuborov(), 1);
    const TViewerSubor* s = data.Subor(1);
    EXPECT_EQ(s->Data(), QByteArray("abc"));
    EXPECT_EQ(s->NazovSuboru, QStringLiteral("podanie.xml"));
    EXPECT_EQ(s->Tab, tab("FORM_XML_PRILOHY"));
    EXPECT_EQ(s->Jedin, 3);
    EXPECT_EQ(data.Subor(0), nullptr);
    EXPECT_EQ(data.Subor(2), nullptr);
    EXPECT_EQ(data.Hodnota(tab("FORM_XML_PRILOHY"), 3, "OBSAH").toInt(), 1);
}

// 20,000 records make the loader report progress several times. The values never decrease and end
// at exactly 100.
TEST_F(Nacitanie, PriebehRastieAKonciStovkou)
{
    QByteArray xml = QByteArray(Hlava) + "<Ciselniky>";
    for (int i = 0; i < 20000; ++i)
        xml += "<Stat id=\"" + QByteArray::number(i + 1) + "\"><Nazov>Slovensko</Nazov></Stat>";
    xml += "</Ciselniky></PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    ASSERT_GE(priebeh.size(), 3u);
    EXPECT_TRUE(std::is_sorted(priebeh.begin(), priebeh.end()));
    EXPECT_EQ(priebeh.back(), 100);
    EXPECT_EQ(data.Pocet(tab("STATY")), 20000);
    EXPECT_EQ(data.Popis(tab("STATY"), 20000), QStringLiteral("Slovensko"));
}

TEST_F(Nacitanie, NeexistujuciSuborJeChybaSuboru)
{
    // This overload is called without a progress callback.
    EXPECT_THROW(data.Nacitaj(dir.filePath(QStringLiteral("nie.xml"))), EFileError);
    // The requested path is recorded even though opening it failed.
    EXPECT_EQ(data.SuborXml(), dir.filePath(QStringLiteral("nie.xml")));
}

TEST_F(Nacitanie, ZahltenieUpozorneniamiAHlavickouOstavaOhranicene)
{
    // A damaged file can name a new unknown element every few bytes: the warnings stop growing at a
    // limit and say how many more there were; a header of many entries is read in linear time.
    QByteArray xml = QByteArray(Hlava) + "<Hlavicka>";
    for (int i = 0; i < 30000; ++i) xml += "<P" + QByteArray::number(i) + ">x</P" + QByteArray::number(i) + ">";
    // An empty p5 removes the entry P5, matched without regard to case. P7 keeps its place and
    // takes the new value, so 30,000 entries become 29,999 and P7 moves to index 6.
    xml += "<p5></p5><P7>nova</P7></Hlavicka>";
    for (int i = 0; i < 10005; ++i) xml += "<N" + QByteArray::number(i) + "/>";
    xml += "</PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    const THlavicka h = data.Hlavicka();
    ASSERT_EQ(h.size(), 29999);
    EXPECT_EQ(h[6], qMakePair(QStringLiteral("P7"), QStringLiteral("nova"))); // P5 is gone
    EXPECT_EQ(data.HodnotaHlavicky(QStringLiteral("p5")), QString());
    ASSERT_EQ(data.Upozornenia().size(), 10001);
    EXPECT_EQ(data.Upozornenia().last(), QStringLiteral("Ďalšie upozornenia (5) sa pre ich množstvo nezaznamenali."));
}

// A missing path and a folder each throw EFileError with their own message, which names the path
// as given.
TEST_F(Nacitanie, SpravaOSuboreKtorySaNedaOtvorit)
{
    const struct {
        QString cesta;
        QString sprava;
    } pripady[] = {
        {dir.filePath(QStringLiteral("nie.xml")),
         QStringLiteral("Súbor %1 neexistuje.").arg(dir.filePath(QStringLiteral("nie.xml")))},
        {dir.path(), QStringLiteral("%1 je priečinok, nie súbor.").arg(dir.path())},
    };
    for (const auto& p : pripady) {
        try {
            data.Nacitaj(p.cesta);
            ADD_FAILURE() << p.cesta.toStdString();
        } catch (const EFileError& e) {
            EXPECT_EQ(e.Message(), p.sprava);
        }
    }
}

// The id attribute accepts leading spaces and a sign. Trailing characters, an empty value or a
// lone sign give 0. A value just past the qint64 maximum also gives 0 instead of being clamped,
// while the exact minimum is kept.
TEST_F(Nacitanie, IdentifikatorZAtributuId)
{
    const struct {
        const char* id;
        qint64 jedin;
    } pripady[] = {
        {"42", 42},
        {" 7", 7},
        {"+8", 8},
        {"-5", -5},
        {"12a", 0},
        {"", 0},
        {"-", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", 0},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
    };
    for (const auto& p : pripady) {
        const QByteArray xml = QByteArray(Hlava) + "<Ciselniky><Stat id=\"" + p.id + "\"/></Ciselniky></PrenosSpisov>";
        ASSERT_EQ(nacitaj(xml), QString());
        // Field 0 of the STATY table is read as the record id.
        EXPECT_EQ(data.Tabulka(tab("STATY")).Field(0).AsLargeIntAt(0), p.jedin) << p.id;
    }
}

// A file cut short loads what was read, with the truncation warning first. When the header's
// PocetSpisov differs from the number of Spis records loaded, a count warning follows. Spaces
// around the count are trimmed, and a count that is not a number is ignored without a warning.
TEST_F(Nacitanie, NeuplnySuborAIneCisloVHlavickeSuUpozornenia)
{
    const QString neuplny =
        QStringLiteral("Súbor je neúplný: končí skôr, než sa uzavrie koreňový element PrenosSpisov. "
                       "Zobrazuje sa len to, čo sa z neho podarilo načítať.");
    auto pocet = [](int hlavicka, int nacitane) {
        return QStringLiteral("Počet spisov podľa hlavičky je %1, v súbore sa ich načítalo %2.")
            .arg(hlavicka)
            .arg(nacitane);
    };
    const QByteArray tri = "<Hlavicka><PocetSpisov>3</PocetSpisov></Hlavicka>";
    const QByteArray spis = "<Spis id=\"1\"><CisloText>EX 1/2024</CisloText></Spis>";
    const struct {
        const char* nazov;
        QByteArray xml;
        int spisov;
        QStringList upozornenia;
    } pripady[] = {
        {"odrezaný po prvom spise", QByteArray(Hlava) + tri + "<Spisy>" + spis, 1, {neuplny, pocet(3, 1)}},
        {"odrezaný v hlavičke",
         QByteArray(Hlava) + "<Hlavicka><PocetSpisov>2</PocetSpisov>",
         0,
         {neuplny, pocet(2, 0)}},
        {"úplný, hlavička uvádza viac",
         QByteArray(Hlava) + tri + "<Spisy>" + spis + "</Spisy></PrenosSpisov>",
         1,
         {pocet(3, 1)}},
        {"úplný a súhlasí",
         QByteArray(Hlava) + "<Hlavicka><PocetSpisov> 1 </PocetSpisov></Hlavicka><Spisy>" + spis
             + "</Spisy></PrenosSpisov>",
         1,
         {}},
        {"počet nie je číslo",
         QByteArray(Hlava) + "<Hlavicka><PocetSpisov>tri</PocetSpisov></Hlavicka></PrenosSpisov>",
         0,
         {}},
        {"odrezaný bez hlavičky", QByteArray(Hlava) + "<Spisy>" + spis + "</Spisy>", 1, {neuplny}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        ASSERT_EQ(nacitaj(p.xml), QString());
        EXPECT_EQ(data.Pocet(tab("SPISY")), p.spisov);
        EXPECT_EQ(data.Upozornenia(), p.upozornenia);
    }
}

TEST_F(Nacitanie, RozpocetPamateVlozenychSuborovKonciNacitanieAUvolniHo)
{
    // Two files of 3,000 bytes each; the budget comes from the environment, as the user sets it.
    const QByteArray obsah(3000, 'a');
    // Each Dokument with a nazovSuboru attribute becomes an embedded file of 3,000 decoded bytes,
    // inside its own Dokument record.
    const QByteArray xml =
        QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><Dokument id=\"2\"><Dokument nazovSuboru=\"a.bin\">"
        + obsah.toBase64() + "</Dokument></Dokument><Dokument id=\"3\"><Dokument nazovSuboru=\"b.bin\">"
        + obsah.toBase64() + "</Dokument></Dokument></Spis></Spisy></PrenosSpisov>";
    const struct {
        const char* rozpocet;
        QString sprava;
    } pripady[] = {
        {"5000", QStringLiteral("Nedostatok pamäte pri rozbaľovaní súboru b.bin (3000 bajtov).")},
        {"2k", QStringLiteral("Nedostatok pamäte pri rozbaľovaní súboru a.bin (3000 bajtov).")},
        {"6000", QString()},
        {"veľa", QString()}, // not a size: the default share of memory
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.rozpocet);
        qputenv(PremennaRozpoctu, p.rozpocet);
        const QString sprava = nacitaj(xml);
        // The variable is removed right after each load, so a budget never carries over into the
        // next case or test.
        qunsetenv(PremennaRozpoctu);
        EXPECT_EQ(sprava, p.sprava);
        // A load that ran out keeps nothing it had read.
        EXPECT_EQ(data.Pocet(tab("SPISY")), p.sprava.isEmpty() ? 1 : 0);
        EXPECT_EQ(data.PocetSuborov(), p.sprava.isEmpty() ? 2 : 0);
    }
}

// Element names and values of 100,000 characters are cut in warnings to their first 200 characters
// followed by an ellipsis. A header entry with such a name is skipped with a warning, leaving the
// header empty.
TEST_F(Nacitanie, DlheNazvyAHodnotySuVUpozorneniachSkratene)
{
    const QByteArray dlhy(100000, 'x');
    const QString zaciatok = QString(200, u'x') + QStringLiteral("…");
    const QByteArray xml = QByteArray(Hlava) + "<" + dlhy + "/><Hlavicka><" + dlhy + ">1</" + dlhy
                           + "></Hlavicka>"
                             "<Spisy><Spis id=\"1\"><PodanieDatum>"
                           + dlhy + "</PodanieDatum></Spis></Spisy></PrenosSpisov>";
    ASSERT_EQ(nacitaj(xml), QString());
    EXPECT_EQ(
        data.Upozornenia(),
        (QStringList{QStringLiteral("Neznámy element ") + zaciatok + QStringLiteral(" bol preskočený."),
                     QStringLiteral("Neznámy element Hlavicka/") + zaciatok
                         + QStringLiteral(" bol preskočený (súbor je pravdepodobne z novšej verzie programu)."),
                     QStringLiteral("Hodnota \"") + zaciatok
                         + QStringLiteral("\" v elemente Spis/PodanieDatum nemá správny formát a nezobrazí sa.")}));
    EXPECT_TRUE(data.Hlavicka().isEmpty());
}
