// Display texts of store fields: files by text or by name and size, references by the described
// record, memos on one cut line, the binding rule that picks them, and the store tables' formats.
#include "pomocky/straz_lokality.h"
#include "store/struktura_tabuliek.h"
#include "store/viewer_data.h"
#include "store/zobrazenie_poli.h"

#include <QBuffer>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The literals are UTF-8 source bytes, so fromUtf8 is needed for the expected texts with
// diacritics to compare equal.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

int tab(const char* nazov)
{
    return TViewerData::IndexTabulky(QLatin1String(nazov));
}

const char* const Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";

// An attachment record of a case with the given content and, when not null, file name.
QByteArray priloha(int id, const QByteArray& obsah, const char* nazov)
{
    // velkost is the size of the unencoded content, and the base64 text follows it. A null name
    // leaves out the NazovSuboru element entirely instead of writing it empty.
    QByteArray xml = "<FormXmlPrilohy id=\"" + QByteArray::number(id) + "\">";
    if (nazov) xml += QByteArray("<NazovSuboru>") + nazov + "</NazovSuboru>";
    xml += "<Obsah velkost=\"" + QByteArray::number(obsah.size()) + "\">" + obsah.toBase64() + "</Obsah>";
    return xml + "</FormXmlPrilohy>";
}

class ZobrazeniePoli : public testing::Test {
protected:
    // Puts the Slovak locale in place for the fixture's lifetime, so the expected texts use a
    // decimal comma. Nastav switches it within a test.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // The transfer is read from memory under the name prenos.xml, and it must load without
    // warnings, so a malformed fixture shows up here rather than as a wrong display text.
    void nacitaj(const QByteArray& telo)
    {
        QByteArray xml = QByteArray(Hlava) + telo + "</PrenosSpisov>";
        QBuffer vstup(&xml);
        vstup.open(QIODevice::ReadOnly);
        data.Nacitaj(vstup, QStringLiteral("prenos.xml"));
        ASSERT_TRUE(data.Upozornenia().isEmpty()) << data.Upozornenia().join(u'\n').toStdString();
    }

    // The display and edit texts of a field of a store table at the record iJedin, after binding it.
    std::pair<QString, QString> texty(const char* iTabulka, const char* iPole, qint64 iJedin)
    {
        // The field is bound with PripojZobrazenie before it is read, because the store's tables
        // come without display handlers. The row is then found through the record key, not by
        // position.
        const int t = tab(iTabulka);
        TMemTable& tabulka = data.Tabulka(t);
        TField& pole = tabulka.FieldByName(QString::fromLatin1(iPole));
        PripojZobrazenie(data, pole, t);
        const int riadok = tabulka.FindKey(iJedin);
        EXPECT_GE(riadok, 0) << iTabulka << " " << iJedin;
        return {pole.DisplayTextAt(riadok), pole.EditTextAt(riadok)};
    }

    TViewerData data;
};

// ---- files ----

TEST_F(ZobrazeniePoli, BinarnySuborUkazeMenoAVelkostPodlaLokality)
{
    struct Pripad {
        int velkost;
        const char* nazov;
        const char* text;
    };
    // Limits at the unit boundaries: 1023 stays in bytes and 1024 becomes 1,0 kB. 1048575 / 1024 =
    // 1023.999 rounds to "1024,0 kB", and only 1048576 turns into 1,0 MB. Every content is made of
    // zero bytes, so every file counts as binary.
    const Pripad pripady[] = {
        {1023, "report.pdf", "report.pdf (1023 B)"},
        {1024, "report.pdf", "report.pdf (1,0 kB)"},
        {1048575, "report.pdf", "report.pdf (1024,0 kB)"},
        {1048576, "report.pdf", "report.pdf (1,0 MB)"},
        {2000, nullptr, "súbor (2,0 kB)"}, // a file without a name
        {5, "a.bin", "a.bin (5 B)"},       // short, but a zero byte makes it binary
    };
    QByteArray xml = "<Spisy><Spis id=\"1\"><FormXml id=\"2\">";
    int id = 100;
    // Ids start at 100 in case order, and the second loop restarts at 100, so each record meets
    // its own case. Id 101 is the 1024-byte report.pdf that is checked again under the American
    // locale.
    for (const Pripad& p : pripady) xml += priloha(id++, QByteArray(p.velkost, '\0'), p.nazov);
    nacitaj(xml + "</FormXml></Spis></Spisy>");
    id = 100;
    for (const Pripad& p : pripady) {
        const auto [zobrazeny, upravovany] = texty("FORM_XML_PRILOHY", "OBSAH", id++);
        EXPECT_EQ(zobrazeny, u8(p.text));
        EXPECT_EQ(upravovany, u8(p.text)) << "a binary file reads the same for editing";
    }
    lokalita.Nastav(TStrazLokality::Americka());
    EXPECT_EQ(texty("FORM_XML_PRILOHY", "OBSAH", 101).first, u8("report.pdf (1.0 kB)"));
}

TEST_F(ZobrazeniePoli, KratkyTextovySuborUkazeTextNaJednomRiadkuLenNaZobrazenie)
{
    // One text mixes CRLF, LF and CR breaks. Record 11 has a name but no content element.
    nacitaj("<Spisy><Spis id=\"1\"><FormXml id=\"2\">" + priloha(10, "prvý\r\ndruhý\ntretí\rštvrtý", "p.txt")
            + "<FormXmlPrilohy id=\"11\"><NazovSuboru>bez obsahu.txt</NazovSuboru></FormXmlPrilohy>"
              "</FormXml></Spis></Spisy>");
    const auto [zobrazeny, upravovany] = texty("FORM_XML_PRILOHY", "OBSAH", 10);
    // On display each break, of whichever kind, becomes a single blank. The edit text keeps the
    // stored text with its breaks unchanged.
    EXPECT_EQ(zobrazeny, u8("prvý druhý tretí štvrtý"));
    EXPECT_EQ(upravovany, u8("prvý\r\ndruhý\ntretí\rštvrtý"));
    // A record without a file shows nothing, for display and for editing.
    EXPECT_EQ(texty("FORM_XML_PRILOHY", "OBSAH", 11), std::make_pair(QString(), QString()));
}

// ---- references ----

TEST_F(ZobrazeniePoli, OdkazUkazePopisZaznamuAleboJehoIdentifikator)
{
    // Subject 7 has a name, while subject 8 exists without one. FormXml 21 points to 42, which is
    // not in the transfer, and 23 has no Adresar.
    nacitaj("<Adresar><Subjekt id=\"7\"><NazovUplny>Ján Novák</NazovUplny></Subjekt>"
            "<Subjekt id=\"8\"/></Adresar>"
            "<Spisy><Spis id=\"1\"><CisloText>EX 5/2024</CisloText>"
            "<FormXml id=\"20\"><Adresar>7</Adresar></FormXml>"
            "<FormXml id=\"21\"><Adresar>42</Adresar></FormXml>"
            "<FormXml id=\"22\"><Adresar>8</Adresar></FormXml>"
            "<FormXml id=\"23\"/>"
            "</Spis></Spisy>");
    struct Pripad {
        const char* tabulka;
        const char* pole;
        qint64 jedin;
        const char* zobrazeny;
        const char* upravovany;
    };
    // The display text is the record's description, or "#id" when nothing describes it. The edit
    // text is always the plain id, and a null gives empty texts for both.
    const Pripad pripady[] = {
        {"FORM_XML", "ADRESAR", 20, "Ján Novák", "7"}, {"FORM_XML", "ADRESAR", 21, "#42", "42"}, // not in the transfer
        {"FORM_XML", "ADRESAR", 22, "#8", "8"},      // there, but nothing describes it
        {"FORM_XML", "ADRESAR", 23, "", ""},         // null
        {"FORM_XML", "SPISY", 20, "EX 5/2024", "1"}, // a child table's link to its parent
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(texty(p.tabulka, p.pole, p.jedin), std::make_pair(u8(p.zobrazeny), u8(p.upravovany)))
            << p.tabulka << "." << p.pole << " " << p.jedin;
}

// The handler reads the referenced table from the tag of whatever field carries it.
TEST_F(ZobrazeniePoli, OdkazSaRiadiTagom)
{
    nacitaj(
        "<Adresar><Subjekt id=\"7\"><NazovUplny>Ján Novák</NazovUplny></Subjekt></Adresar>"
        "<SuvisiaceSpisy><SuvisiaciSpis id=\"9\"><CisloText>EX 1/2020</CisloText></SuvisiaciSpis></SuvisiaceSpisy>");
    // A standalone table outside the store, so the only link between the field and the referenced
    // table is its Tag.
    TMemTable t;
    TField& pole = t.AddField(QStringLiteral("ODKAZ"), TFieldType::ftLargeint);
    t.Open();
    for (const qint64 jedin : {7, 9}) {
        t.Append();
        pole.SetLargeInt(jedin);
        t.Post();
    }
    pole.OnGetText = TextOdkazuHandler(data);
    EXPECT_EQ(pole.DisplayTextAt(0), u8("7")) << "tag 0: no reference";
    // The tag is the referenced table's index plus one, so 0 means no reference and the plain
    // number is shown.
    pole.Tag = tab("ADRESAR") + 1;
    EXPECT_EQ(pole.DisplayTextAt(0), u8("Ján Novák"));
    // A case only named in the related-case list is described by its number text.
    pole.Tag = tab("SPISY") + 1;
    EXPECT_EQ(pole.DisplayTextAt(1), u8("EX 1/2020"));
    EXPECT_EQ(pole.EditTextAt(1), u8("9"));
    // An index past the last table is shown the same way as an unresolved reference, "#7", with no
    // lookup.
    pole.Tag = PocetPrenosTabuliek + 5; // no such table: no lookup, no failure
    EXPECT_EQ(pole.DisplayTextAt(0), u8("#7"));
}

// ---- memos ----

TEST(TextNaJedenRiadok, EveryLineBreakBecomesOneBlank)
{
    // CRLF, a lone LF and a lone CR each count as one break and each gives one blank. "\n\r" is
    // two breaks, LF then CR, and "\r\r\n" is CR followed by CRLF, so both give two blanks.
    const std::pair<const char*, const char*> pripady[] = {
        {"a\r\nb", "a b"},
        {"a\nb", "a b"},
        {"a\rb", "a b"},
        {"a\n\rb", "a  b"},
        {"a\r\r\nb", "a  b"},
        {"\r\n\r\n", "  "},
        {"bez zlomu", "bez zlomu"},
        {"", ""},
    };
    for (const auto& [vstup, vystup] : pripady) EXPECT_EQ(TextNaJedenRiadok(u8(vstup)), u8(vystup)) << vstup;
}

TEST(TextMemo, OneLineCutAfter250Characters)
{
    struct Pripad {
        QString text;
        QString zobrazeny;
    };
    const QString a250(250, u'a');
    const QString c300 = QString(300, QChar(0x010D));  // "č": two bytes each
    const QString euro = QString(1200, QChar(0x20AC)); // three bytes each, past the part that is decoded
    QString zlomy;
    for (int i = 0; i < 600; ++i) zlomy += QStringLiteral("\r\n"); // two units per shown blank
    // The cut counts characters, not bytes, and breaks are counted after they become blanks.
    // "a\r\n" + 250 a is 253 units, which becomes 252 characters, so it is cut to "a " + 248 a +
    // "...". 249 x + CRLF becomes exactly 250 characters, so it is not cut. 600 CRLFs become 600
    // blanks and are cut to 250, while 250 CRLFs give exactly 250 blanks with no "...".
    const Pripad pripady[] = {
        {a250, a250},
        {a250 + u'b', a250 + QStringLiteral("...")},
        {QStringLiteral("a\r\n") + a250, QStringLiteral("a ") + QString(248, u'a') + QStringLiteral("...")},
        {QString(249, u'x') + QStringLiteral("\r\n"), QString(249, u'x') + u' '},
        {c300, c300.first(250) + QStringLiteral("...")},
        {euro, euro.first(250) + QStringLiteral("...")},
        {zlomy, QString(250, u' ') + QStringLiteral("...")},
        {zlomy.first(500), QString(250, u' ')},
    };
    TMemTable t;
    TField& pole = t.AddField(QStringLiteral("POZNAMKA"), TFieldType::ftWideMemo);
    t.Open();
    for (const Pripad& p : pripady) {
        t.Append();
        pole.SetString(p.text);
        t.Post();
    }
    // A null row is appended after the cases, at index std::size(pripady), which is 8.
    t.Append();
    t.Post(); // a null memo
    pole.OnGetText = TextMemoHandler();
    for (int r = 0; r < int(std::size(pripady)); ++r) {
        EXPECT_EQ(pole.DisplayTextAt(r), pripady[r].zobrazeny) << r;
        // Editing always gets the full stored text, however long and with its breaks, so only the
        // display is cut.
        EXPECT_EQ(pole.EditTextAt(r), pripady[r].text) << r;
    }
    EXPECT_EQ(pole.DisplayTextAt(int(std::size(pripady))), QString());
}

// ---- the binding rule ----

TEST(ZobrazeniePola, FirstRuleThatApplies)
{
    struct Pripad {
        int tabulka;
        const char* pole;
        TDruhZobrazenia druh;
        const char* odkaz; // referenced table, nullptr for none
    };
    const Pripad pripady[] = {
        {tab("DOKUMENTY"), "DOKUMENT", TDruhZobrazenia::Subor, nullptr},
        {tab("FORM_XML_PRILOHY"), "OBSAH", TDruhZobrazenia::Subor, nullptr},
        {tab("SPISY"), "POZNAMKA", TDruhZobrazenia::Memo, nullptr},
        {tab("SPISY"), "POVINNY", TDruhZobrazenia::Odkaz, "ADRESAR"},
        {tab("DOKUMENTY"), "SPIS", TDruhZobrazenia::Odkaz, "SPISY"}, // link to the parent
        {tab("SPISY"), "CISLO_TEXT", TDruhZobrazenia::Bezne, nullptr},
        {tab("SPISY"), "VYBAVENY", TDruhZobrazenia::Bezne, nullptr},
        {tab("SPISY"), "JEDIN", TDruhZobrazenia::Bezne, nullptr},
        {TabulkaUkonov, "ADRESAR_JEDIN", TDruhZobrazenia::Odkaz, "ADRESAR"},
        {TabulkaUkonov, "PREDMET", TDruhZobrazenia::Memo, nullptr},
        {-1, "ADRESAR_JEDIN", TDruhZobrazenia::Bezne, nullptr}, // no model table: no references
        {-1, "PREDMET", TDruhZobrazenia::Memo, nullptr},
    };
    for (const Pripad& p : pripady) {
        // A negative index builds the acts table with VytvorTabulkuUkonov, and any other index
        // builds the model table. ZobrazeniePola still receives p.tabulka, so -1 also means that
        // no reference rule applies.
        const int zdroj = p.tabulka >= 0 ? p.tabulka : -1;
        auto tabulka = zdroj >= 0 ? VytvorTabulkuModelu(zdroj) : VytvorTabulkuUkonov();
        const TField& pole = tabulka->FieldByName(QString::fromLatin1(p.pole));
        const TZobrazeniePola z = ZobrazeniePola(p.tabulka, pole);
        const int odkaz = p.odkaz ? tab(p.odkaz) : -1;
        EXPECT_EQ(z.Druh, p.druh) << p.tabulka << " " << p.pole;
        EXPECT_EQ(z.JeSubor, p.druh == TDruhZobrazenia::Subor) << p.pole;
        EXPECT_EQ(z.Odkaz, odkaz) << p.pole;
        // Tag is the referenced index plus one for references and 0 otherwise, and only references
        // are aligned left.
        EXPECT_EQ(z.Tag, p.druh == TDruhZobrazenia::Odkaz ? odkaz + 1 : 0) << p.pole;
        EXPECT_EQ(z.ZarovnatVlavo, p.druh == TDruhZobrazenia::Odkaz) << p.pole;
    }
}

TEST(ZobrazeniePola, ViazanieNastaviObsluhuATagLenKdePlatiPravidlo)
{
    TViewerData data;
    auto spisy = VytvorTabulkuModelu(tab("SPISY"));
    TField& povinny = spisy->FieldByName(u"POVINNY");
    TField& cislo = spisy->FieldByName(u"CISLO_TEXT");
    TField& poznamka = spisy->FieldByName(u"POZNAMKA");
    // Binding gives the reference field both a handler and the tag of ADRESAR. The memo field gets
    // only a handler, with tag 0, and the plain text field gets neither.
    PripojZobrazenie(data, povinny, tab("SPISY"));
    PripojZobrazenie(data, cislo, tab("SPISY"));
    PripojZobrazenie(data, poznamka, tab("SPISY"));
    EXPECT_EQ(povinny.Tag, tab("ADRESAR") + 1);
    EXPECT_TRUE(bool(povinny.OnGetText));
    EXPECT_TRUE(bool(poznamka.OnGetText));
    EXPECT_EQ(poznamka.Tag, 0);
    EXPECT_FALSE(bool(cislo.OnGetText));
    EXPECT_EQ(cislo.Tag, 0);
    // A table index outside the model is no failure: nothing applies but the memo rule.
    EXPECT_EQ(ZobrazeniePola(PocetPrenosTabuliek, povinny).Druh, TDruhZobrazenia::Bezne);
}

// ---- display settings of store tables ----

TEST_F(ZobrazeniePoli, TabulkyObchoduUkazuLogickeHodnotyCislaDatumyACasy)
{
    // Vybaveny is 1 and KonkurzPov is 0, so both logical texts appear. The amount 1234.5 checks
    // grouping and the two decimal places.
    nacitaj("<Spisy><Spis id=\"1\"><Vybaveny>1</Vybaveny><ZalohaNaVykonEk>1234.5</ZalohaNaVykonEk>"
            "<KonkurzPov>0</KonkurzPov><PodanieDatum>2024-03-05</PodanieDatum>"
            "<FormXml id=\"2\"><Vytvoreny>2024-03-05T14:07:09</Vytvoreny></FormXml></Spis></Spisy>");
    const TMemTable& spisy = data.Tabulka(tab("SPISY"));
    // The group separator is read from the current QLocale set by the guard, so the expectation
    // follows whatever character that locale supplies.
    const QString skupina = QLocale().groupSeparator();
    EXPECT_EQ(spisy.FieldByName(u"VYBAVENY").DisplayTextAt(0), u8("Áno"));
    EXPECT_EQ(spisy.FieldByName(u"KONKURZ_POV").DisplayTextAt(0), u8("Nie"));
    // 1234.5 is shown with a group separator and two decimals: "1", the separator, then "234,50".
    EXPECT_EQ(spisy.FieldByName(u"ZALOHA_NA_VYKON_EK").DisplayTextAt(0), u8("1") + skupina + u8("234,50"));
    EXPECT_EQ(spisy.FieldByName(u"PODANIE_DATUM").DisplayTextAt(0), u8("05.03.2024"));
    // Dates show as day.month.year, and timestamps add hours, minutes and seconds after a blank.
    EXPECT_EQ(data.Tabulka(tab("FORM_XML")).FieldByName(u"VYTVORENY").DisplayTextAt(0), u8("05.03.2024 14:07:09"));
}

} // namespace
