// Tab views: the view table's definition, the row helpers, every view over a small hand-written
// transfer with exact rows, failures that leave the table usable, and the generated full transfer.
#include "pomocky/straz_lokality.h"
#include "presentation/pohlady.h"
#include "presentation/pohlady_citanie.h"
#include "store/viewer_data.h"

#include <QBuffer>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// Tests the viewer's tab views over a loaded TViewerData. DefinujPohlad lays out a view table with
// three fixed hidden fields (JEDIN, DETAIL_TABULKA, DETAIL_JEDIN) ahead of the typed ones,
// PridajRiadok appends and posts one row, and NaplnPohlad fills the table of one view for one
// case. The Pohlad fixture loads the hand-written transfer once per suite, and riadok turns each
// row into NAME=text parts so a whole view compares as a string list. Tests that change data load
// their own TViewerData. PlnyPrenos runs the generator program and checks every view against plain
// store lookups.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A row as the grid shows it: every field with a display text, as NAME=text, in field order.
QString riadok(const TMemTable& t, int r)
{
    QStringList casti;
    for (int i = 0; i < t.FieldCount(); ++i) {
        // A Null cell and an empty text both give an empty display text and are left out. Row 201
        // of view 15, which has no subject, therefore shows only its three fixed fields.
        const QString text = t.Field(i).DisplayTextAt(r);
        if (!text.isEmpty()) casti << t.Field(i).FieldName() + u'=' + text;
    }
    return casti.join(QLatin1String(" | "));
}

QStringList riadky(const TMemTable& t)
{
    QStringList r;
    for (int i = 0; i < t.PhysicalCount(); ++i) r << riadok(t, i);
    return r;
}

QStringList nazvyPoli(const TMemTable& t)
{
    QStringList n;
    for (int i = 0; i < t.FieldCount(); ++i) n << t.Field(i).FieldName();
    return n;
}

// Field names of a view as its field records list them, after the fixed ones.
QStringList nazvyPohladu(int iPohlad)
{
    // The three fixed names come first, then each record's Pole read as Latin-1. KazdyPohlad and
    // the failure tests compare a filled table against this list, which shows that NaplnPohlad
    // defined exactly the view's columns.
    QStringList n{QStringLiteral("JEDIN"), QStringLiteral("DETAIL_TABULKA"), QStringLiteral("DETAIL_JEDIN")};
    for (const TStlpecPohladu& s : Pohlady[iPohlad]->Stlpce) n << QString::fromLatin1(s.Pole);
    return n;
}

// The buffer is opened read-only before Nacitaj reads from it. It lives only for this call, so the
// whole transfer is read here; the name passed alongside is always the same.
void nacitaj(TViewerData& iData, const QByteArray& iXml)
{
    QBuffer buffer;
    buffer.setData(iXml);
    buffer.open(QIODevice::ReadOnly);
    iData.Nacitaj(buffer, QStringLiteral("prenos.xml"));
}

// Wraps a body in the XML declaration and the root element with its namespace and version
// attribute, so a test only writes the part that varies.
QByteArray prenos(const char* iTelo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">")
           + iTelo + "</PrenosSpisov>";
}

// Case 5 has a record for every view; case 6 holds records that no view of case 5 may show.
const char* const Telo = R"(
<Ciselniky>
  <Uzivatel id="1"><Uzivatel>jnovak</Uzivatel></Uzivatel>
  <StavEk id="2"><Nazov>Prebieha</Nazov></StavEk>
  <TypExekucnehoTitulu id="3"><Nazov>Platobný rozkaz</Nazov></TypExekucnehoTitulu>
  <DruhZasielky id="4"><Nazov>Doporučene</Nazov></DruhZasielky>
  <DorucenkaPoznamka id="7"><Nazov>Adresát neznámy</Nazov></DorucenkaPoznamka>
  <TypPrilohy id="8"><Nazov>Zmluva</Nazov></TypPrilohy>
  <Sablona id="9"><Nazov>Upovedomenie</Nazov></Sablona>
  <ArdacoEdeskInfo id="10"><GeneralDataUri>ico://sk/12345678</GeneralDataUri><NazovUplny>Okresný súd Trnava</NazovUplny></ArdacoEdeskInfo>
  <ArdacoEdeskInfo id="11"><GeneralDataUri>ICO://SK/12345678</GeneralDataUri><NazovUplny>Druhá schránka</NazovUplny></ArdacoEdeskInfo>
  <ArdacoEdeskInfo id="12"><GeneralDataUri>rc://sk/99</GeneralDataUri></ArdacoEdeskInfo>
</Ciselniky>
<Adresar>
  <Subjekt id="20"><NazovUplny>Novák Ján</NazovUplny><Meno>Novák</Meno></Subjekt>
  <Subjekt id="21"><NazovUplny>Banka a.s.</NazovUplny></Subjekt>
  <Subjekt id="22"><Meno>Súd</Meno></Subjekt>
</Adresar>
<SpolocneZaznamy>
  <DoslaPosta id="30"><Datum>2024-03-01</Datum><Adresar>20</Adresar><NazovUplny>Iný názov</NazovUplny><Predmet>Žiadosť</Predmet></DoslaPosta>
  <DoslaPosta id="31"><Datum>2024-03-02</Datum><NazovUplny>Neznámy odosielateľ</NazovUplny><Predmet>List</Predmet></DoslaPosta>
  <ArdacoMessages id="40"><Uid>1</Uid><Created>2024-03-01T10:00:00</Created><Received>2024-03-01T10:05:30</Received>
    <SenderId>ICO://sk/12345678</SenderId><MessageSubject>Rozhodnutie vo veci</MessageSubject>
    <SenderReference>S-1</SenderReference><RecipientReference>R-1</RecipientReference><Zmena>2024-03-02T07:00:00</Zmena></ArdacoMessages>
  <ArdacoMessages id="41"><Uid>2</Uid><SenderId>rc://sk/99</SenderId><MessageTypeId>4</MessageTypeId></ArdacoMessages>
  <ArdacoMessages id="42"><Uid>3</Uid><SenderId>neznama@schranka</SenderId><MessageSubject>   </MessageSubject><MessageTypeId>99</MessageTypeId></ArdacoMessages>
  <EmailMessages id="50"><Uid>1</Uid><Received>2024-03-04T08:30:00</Received><Sender>a@b.sk</Sender><Cc>c@d.sk</Cc>
    <Recipient>urad@exekutor.sk</Recipient><MessageSubject>Výzva</MessageSubject></EmailMessages>
  <Obalka id="60"><CisloBalicka>7</CisloBalicka><Zauctovana>1</Zauctovana><DruhZasielky>4</DruhZasielky><Cena>2.5</Cena>
    <Adresar>20</Adresar><CiarovyKod>RR123</CiarovyKod><DatumOdoslania>2024-03-05</DatumOdoslania><DorucenkaPoznamka>7</DorucenkaPoznamka>
    <DatumDorucenia>2024-03-07</DatumDorucenia><PopisObalky>Upovedomenie</PopisObalky><Riadok1>Nepoužitá adresa</Riadok1>
    <ObalkaAdresat id="61"><NaVedomie>72</NaVedomie></ObalkaAdresat></Obalka>
  <Obalka id="62"><Riadok1> Ulica 1 </Riadok1><Riadok3>Trnava</Riadok3><ZasielkaVratena>2024-03-20</ZasielkaVratena>
    <ObalkaAdresat id="63"><NaVedomie>82</NaVedomie></ObalkaAdresat><ObalkaAdresat id="66"><NaVedomie>74</NaVedomie></ObalkaAdresat></Obalka>
  <Obalka id="64"><Riadok1>Iný spis</Riadok1><ObalkaAdresat id="67"><NaVedomie>82</NaVedomie></ObalkaAdresat></Obalka>
  <Obalka id="65"><Riadok1>Bez adresáta</Riadok1></Obalka>
  <Jazda id="90"><Ucel>Súpis</Ucel><Vodic>Kováč</Vodic><Datum>2024-03-07</Datum></Jazda>
  <Priloha id="95"><Adresar>20</Adresar><Datum>2024-03-08</Datum><Popis>Zmluva o úvere</Popis><PrilohyTypy>8</PrilohyTypy>
    <PrilohaSubor id="96"><Velkost>10</Velkost></PrilohaSubor><PrilohaSubor id="97"><Velkost>20</Velkost></PrilohaSubor></Priloha>
</SpolocneZaznamy>
<Spisy>
  <Spis id="5"><CisloText>EX 5/2024</CisloText><Aktualizacia>2</Aktualizacia><Opravneny>21</Opravneny><Povinny>20</Povinny>
    <StavEk>2</StavEk><Prideleny>1</Prideleny><Vybaveny>0</Vybaveny><PoznamkaShort>pozn</PoznamkaShort>
    <Dokument id="70"><Predmet>Upovedomenie</Predmet><Urad>22</Urad><Vytvoril>1</Vytvoril><Sablona>9</Sablona>
      <Datum>2024-03-05</Datum><Pc>1</Pc><Interny>0</Interny>
      <DokumentPodpisany id="71"><IsSigned>1</IsSigned></DokumentPodpisany>
      <DokumentAdresat id="72"><Hlavny>1</Hlavny><CiarovyKod>RR1</CiarovyKod></DokumentAdresat>
      <DokumentAdresat id="73"><Hlavny>1</Hlavny></DokumentAdresat>
      <DokumentAdresat id="74"><Hlavny>0</Hlavny><CiarovyKod>RR9</CiarovyKod></DokumentAdresat></Dokument>
    <Dokument id="75"><Predmet>Koncept</Predmet></Dokument>
    <Dokument id="76"><Predmet>Príkaz</Predmet><Vytvoril>1</Vytvoril><Pc>2</Pc><Interny>1</Interny>
      <DokumentPodpisany id="77"><IsSigned>0</IsSigned></DokumentPodpisany>
      <DokumentAdresat id="78"><Hlavny>1</Hlavny><CiarovyKod>RR7</CiarovyKod></DokumentAdresat>
      <DokumentAdresat id="79"><Hlavny>0</Hlavny><CiarovyKod>RR8</CiarovyKod></DokumentAdresat></Dokument>
    <PokladnicnyDoklad id="100"><Datum>2024-03-10</Datum><DatumZauctovania>2024-03-11</DatumZauctovania><DruhDokladu>PPD</DruhDokladu>
      <DokladCislo>12</DokladCislo><OperaciaText>Úhrada</OperaciaText><Popis>splátka</Popis><Prijem>234.5</Prijem>
      <Ostatne>3</Ostatne><Zobrazit>1</Zobrazit></PokladnicnyDoklad>
    <PokladnicnyDoklad id="101"><Popis>skrytý</Popis><Zobrazit>0</Zobrazit></PokladnicnyDoklad>
    <PokladnicnyDoklad id="102"><Vydaj>10</Vydaj></PokladnicnyDoklad>
    <SpisDoslaPosta id="110"><Posta>30</Posta><Cislo>1</Cislo></SpisDoslaPosta>
    <SpisDoslaPosta id="111"><Posta>31</Posta><Cislo>2</Cislo></SpisDoslaPosta>
    <ArdacoMessagesSpisy id="120"><ArdacoMessages>40</ArdacoMessages></ArdacoMessagesSpisy>
    <ArdacoMessagesSpisy id="121"><ArdacoMessages>41</ArdacoMessages></ArdacoMessagesSpisy>
    <ArdacoMessagesSpisy id="122"><ArdacoMessages>42</ArdacoMessages></ArdacoMessagesSpisy>
    <ArdacoOutbox id="130"><Created>2024-03-12T12:00:00</Created><Adresar>21</Adresar><MessageSubject>Podanie</MessageSubject>
      <SenderReference>SR</SenderReference><RecipientReference>RR</RecipientReference><Sent>2024-03-12T12:30:00</Sent>
      <DeliveryDate>2024-03-13T08:00:00</DeliveryDate><Stav>3</Stav>
      <ArdacoOutboxFiles id="131"/><ArdacoOutboxFiles id="132"/></ArdacoOutbox>
    <ArdacoOutbox id="133"/>
    <EmailMessagesSpisy id="140"><EmailMessages>50</EmailMessages></EmailMessagesSpisy>
    <EmailOutbox id="150"><Created>2024-03-14T09:00:00</Created><Adresar>20</Adresar><MessageSubject>Oznámenie</MessageSubject>
      <FilesCount>1</FilesCount><FilesSize>1536</FilesSize><Stav>3</Stav></EmailOutbox>
    <EmailOutbox id="151"><Stav>7</Stav></EmailOutbox>
    <SmsSprava id="160"><Adresar>20</Adresar><Datum>2024-03-15T16:45:00</Datum><Prijemca>+421900111222</Prijemca>
      <Sprava>Dobrý deň,&#13;&#10;splátka&#10;je xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy</Sprava>
      <SpravaDlzka>153</SpravaDlzka><Stav>1</Stav></SmsSprava>
    <DennikZaznam id="170"><Datum>2024-03-16</Datum><Predmet>Urgovať</Predmet><Vybavene>1</Vybavene>
      <VybaveneDatum>2024-03-17</VybaveneDatum><Poznamka>dlhá&#13;&#10;poznámka</Poznamka><Vybavuje>1</Vybavuje></DennikZaznam>
    <DennikZaznam id="172"><Predmet>Bez dátumu</Predmet></DennikZaznam>
    <NastenkaZaznam id="180"><Datum>2024-03-09T09:15:00</Datum><Povinny>20</Povinny><Predmet>Dražba</Predmet><Spracovana>1</Spracovana></NastenkaZaznam>
    <Navsteva id="190"><Typ>2</Typ><Adresar>20</Adresar><DatumOd>2024-03-19T10:00:00</DatumOd><DatumDo>2024-03-19T10:20:00</DatumDo>
      <Obsah>Telefonát o splátkach</Obsah><Uzivatel>1</Uzivatel><Pridane>2024-03-19T10:25:00</Pridane></Navsteva>
    <UcastnikPovinny id="200"><Adresar>20</Adresar></UcastnikPovinny>
    <UcastnikPovinny id="201"/>
    <UcastnikOpravneny id="205"><Adresar>21</Adresar></UcastnikOpravneny>
    <ExekucnyTitul id="210"><Vydal>x</Vydal><Cislo>5C 1/2023</Cislo><Datum>2023-01-10</Datum><Typ>3</Typ><Adresar>22</Adresar></ExekucnyTitul>
    <ExekucnyTitul id="211"><Cislo>2</Cislo><Typ>3</Typ></ExekucnyTitul>
    <RozhodnutieSudu id="220"><Nazov>Uznesenie</Nazov><Cislo>1</Cislo><Er>ER 5</Er><Adresar>22</Adresar>
      <DatumVydania>2024-01-02</DatumVydania><DatumPrijatia>2024-01-05</DatumPrijatia>
      <DatumPravoplatnosti>2024-02-01</DatumPravoplatnosti><DatumVykonatelnosti>2024-02-05</DatumVykonatelnosti></RozhodnutieSudu>
    <SplatkaKalendara id="230"><Cislo>1</Cislo><Povinny>20</Povinny><Datum>2024-04-01</Datum><Suma>50</Suma></SplatkaKalendara>
    <SpisJazda id="240"><Jazda>90</Jazda><Suma>12.5</Suma></SpisJazda>
    <PredajMajetku id="250"><Datum>2024-03-21</Datum><Nazov>Auto</Nazov><Predane>1</Predane><Vybavuje>1</Vybavuje><Vlastnik>20</Vlastnik></PredajMajetku>
    <SpisPriloha id="260"><Priloha>95</Priloha></SpisPriloha>
    <Scb id="310"><Adresar>20</Adresar></Scb>
    <Ukony>
      <Ukon id="300"><Typ>B</Typ><Datum>2024-03-18</Datum><Predmet>Lustrácia</Predmet><Adresat>20</Adresat>
        <AdresatNazov>Novák Ján</AdresatNazov><ZdrojId>310</ZdrojId><SpisCisloText>EX 5/2024</SpisCisloText>
        <Suvisiaci>0</Suvisiaci><Pozitiv>1</Pozitiv></Ukon>
      <Ukon id="301"><Typ> B </Typ><ZdrojId>310</ZdrojId></Ukon>
      <Ukon id="302"><Typ>b</Typ><ZdrojId>310</ZdrojId></Ukon>
      <Ukon id="303"><Typ>U</Typ><ZdrojId>999</ZdrojId><ZdrojDokument>70</ZdrojDokument></Ukon>
      <Ukon id="304"><Typ>U</Typ><ZdrojDokument>999</ZdrojDokument></Ukon>
    </Ukony></Spis>
  <Spis id="6"><CisloText>EX 6/2024</CisloText><Aktualizacia>0</Aktualizacia><Povinny>99</Povinny>
    <Dokument id="80"><Predmet>Iný</Predmet><Vytvoril>1</Vytvoril><DokumentAdresat id="82"><Hlavny>1</Hlavny></DokumentAdresat></Dokument>
    <SpisDoslaPosta id="112"><Posta>30</Posta></SpisDoslaPosta>
    <DennikZaznam id="171"><Predmet>Iný spis</Predmet></DennikZaznam>
    <Ukony><Ukon id="305"><Typ>U</Typ></Ukon></Ukony></Spis>
</Spisy>
<SuvisiaceSpisy><SuvisiaciSpis id="7"><CisloText>EX 7/2023</CisloText></SuvisiaciSpis></SuvisiaceSpisy>
)";

class Pohlad : public testing::Test {
protected:
    // Built from TStrazLokality::Slovenska() for each test and kept for its whole run; the
    // expected rows use a decimal comma (234,50) and dd.mm.yyyy dates.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // Loads the shared transfer once for the whole suite. Every test reads the same static data,
    // so none of them may change it.
    static void SetUpTestSuite()
    {
        data = std::make_unique<TViewerData>();
        nacitaj(*data, prenos(Telo));
    }
    // Releases the shared data when the suite ends, before static objects are torn down.
    static void TearDownTestSuite() { data.reset(); }

    QStringList pohlad(int iPohlad, qint64 iSpis) { return pohladZ(*data, iPohlad, iSpis); }
    // Fills the fixture's one table, so each call replaces the previous view's fields and rows. It
    // returns the rows in physical order as riadok renders them.
    QStringList pohladZ(TViewerData& iData, int iPohlad, qint64 iSpis)
    {
        NaplnPohlad(iPohlad, iData, iSpis, tabulka);
        return riadky(tabulka);
    }

    static std::unique_ptr<TViewerData> data;
    TMemTable tabulka{QStringLiteral("mtPohlad")};
};

std::unique_ptr<TViewerData> Pohlad::data;

// ---- definition and row helpers ----

TEST_F(Pohlad, DefinujPohladDefinujeTypovePoliaSoZobrazenimASkryjePevne)
{
    // The table starts with a stale field, an open state, a posted row and a filter that hides
    // every row. DefinujPohlad must drop all of these: afterwards the table is active, empty,
    // unfiltered, and STARE is gone.
    tabulka.AddField("STARE", TFieldType::ftWideString, 5);
    tabulka.Open();
    tabulka.Append();
    tabulka.Post();
    tabulka.SetFilter([](int) { return false; });

    // The definition is NAME:code pairs separated by semicolons. The unknown code X and the bare
    // BEZ both become a 1000-character wide string, as the table below requires.
    DefinujPohlad(tabulka, QStringLiteral("CISLO:I;SUMA:F;DATUM:D;CAS:T;ANO:B;TEXT:M;NAZOV:S;INE:X;BEZ"));
    EXPECT_TRUE(tabulka.Active());
    EXPECT_TRUE(tabulka.IsEmpty());
    EXPECT_FALSE(tabulka.Filtered());
    struct Ocakavane {
        const char* nazov;
        TFieldType typ;
        int velkost;
        const char* format;
        const char* hodnoty;
        bool viditelne;
    };
    // The fixed three always lead and stay hidden. F gets the ",0.00" format, D and T get date
    // formats, and B shows Áno;Nie through DisplayValues.
    const Ocakavane polia[] = {
        {"JEDIN", TFieldType::ftLargeint, 0, "", "", false},
        {"DETAIL_TABULKA", TFieldType::ftWideString, 1000, "", "", false},
        {"DETAIL_JEDIN", TFieldType::ftLargeint, 0, "", "", false},
        {"CISLO", TFieldType::ftLargeint, 0, "", "", true},
        {"SUMA", TFieldType::ftFloat, 0, ",0.00", "", true},
        {"DATUM", TFieldType::ftDate, 0, "dd.mm.yyyy", "", true},
        {"CAS", TFieldType::ftDateTime, 0, "dd.mm.yyyy hh:nn", "", true},
        {"ANO", TFieldType::ftBoolean, 0, "", "Áno;Nie", true},
        {"TEXT", TFieldType::ftWideMemo, 0, "", "", true},
        {"NAZOV", TFieldType::ftWideString, 1000, "", "", true},
        {"INE", TFieldType::ftWideString, 1000, "", "", true},
        {"BEZ", TFieldType::ftWideString, 1000, "", "", true},
    };
    ASSERT_EQ(tabulka.FieldCount(), int(std::size(polia)));
    for (int i = 0; i < tabulka.FieldCount(); ++i) {
        const TField& f = tabulka.Field(i);
        SCOPED_TRACE(polia[i].nazov);
        EXPECT_EQ(f.FieldName(), QLatin1String(polia[i].nazov));
        EXPECT_EQ(f.DataType(), polia[i].typ);
        // Only wide-string fields check velkost; for other types the table's 0 is not compared.
        if (f.DataType() == TFieldType::ftWideString) {
            EXPECT_EQ(f.Size(), polia[i].velkost);
        }
        EXPECT_EQ(f.DisplayFormat, QLatin1String(polia[i].format));
        EXPECT_EQ(f.DisplayValues, u8(polia[i].hodnoty));
        EXPECT_EQ(f.Visible, polia[i].viditelne);
    }
    EXPECT_EQ(tabulka.FindField(u"STARE"), nullptr);
}

TEST_F(Pohlad, DefinujPohladZoZaznamovPrevezmeIchVelkostAPoradie)
{
    // Only the last value of the first record, 12, is checked: it becomes KOD's size. NAZOV has no
    // size of its own and gets DlzkaTextuPohladu.
    const TStlpecPohladu stlpce[] = {
        {"KOD", 'S', "Kód", 40, TZarovnanie::Stred, false, 12},
        {"SUMA", 'F'},
        {"NAZOV", 'S', "Názov"},
    };
    // Fields follow the record array in order after the fixed three.
    DefinujPohlad(tabulka, stlpce);
    ASSERT_EQ(nazvyPoli(tabulka), (QStringList{"JEDIN", "DETAIL_TABULKA", "DETAIL_JEDIN", "KOD", "SUMA", "NAZOV"}));
    EXPECT_EQ(tabulka.FieldByName(u"KOD").Size(), 12);
    EXPECT_EQ(tabulka.FieldByName(u"NAZOV").Size(), DlzkaTextuPohladu);
    EXPECT_EQ(tabulka.FieldByName(u"SUMA").DataType(), TFieldType::ftFloat);
    EXPECT_EQ(tabulka.FieldByName(u"SUMA").DisplayFormat, QStringLiteral(",0.00"));
    EXPECT_FALSE(tabulka.FieldByName(u"DETAIL_JEDIN").Visible);
    EXPECT_TRUE(tabulka.FieldByName(u"NAZOV").Visible);
}

TEST_F(Pohlad, PridajRiadokVynechaNullAPrazdneOrezeDlheTextyAPrevadzaPodlaTypuPola)
{
    DefinujPohlad(tabulka, QStringLiteral("TEXT:S;POZNAMKA:M;CISLO:I;ANO:B;SUMA:F"));
    // The 1200 characters exceed the 1000-character S field, which keeps only the first 1000; the
    // M memo keeps all 1200.
    const QString dlhy = QString(1200, u'á');
    // Arguments are JEDIN 1, DETAIL_TABULKA "DOKUMENTY" and DETAIL_JEDIN 9, then names and values
    // paired by position. QVariant() leaves CISLO Null, and the text "2,5" reads as 2.5 in the
    // float field.
    PridajRiadok(tabulka, 1, QStringLiteral("DOKUMENTY"), 9,
                 {QStringLiteral("TEXT"), QStringLiteral("POZNAMKA"), QStringLiteral("CISLO"), QStringLiteral("ANO"),
                  QStringLiteral("SUMA")},
                 {dlhy, dlhy, QVariant(), QVariant(true), QVariant(QStringLiteral("2,5"))});
    EXPECT_EQ(tabulka.FieldByName(u"TEXT").AsStringAt(0), QString(1000, u'á'));
    EXPECT_EQ(tabulka.FieldByName(u"POZNAMKA").AsStringAt(0), dlhy);
    EXPECT_TRUE(tabulka.FieldByName(u"CISLO").IsNullAt(0));
    // section(u'|', 0, 2) keeps the first three parts, so the blank before the fourth separator
    // stays at the end of the expected text.
    EXPECT_EQ(riadok(tabulka, 0).section(u'|', 0, 2),
              QStringLiteral("JEDIN=1 | DETAIL_TABULKA=DOKUMENTY | DETAIL_JEDIN=9 "));
    EXPECT_TRUE(tabulka.FieldByName(u"ANO").AsBooleanAt(0));
    EXPECT_DOUBLE_EQ(tabulka.FieldByName(u"SUMA").AsFloatAt(0), 2.5);
    // The row is current and posted, as after an append and post.
    EXPECT_EQ(tabulka.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tabulka.CurrentRow(), 0);

    // A Boolean written into a string reads True or False; a text that is no number does not fit an integer.
    PridajRiadok(tabulka, 2, {}, 0, {QStringLiteral("TEXT")}, {QVariant(false)});
    // An empty table name is stored as Null in DETAIL_TABULKA, while the DETAIL_JEDIN value 0 is
    // stored as a value, not as Null.
    EXPECT_EQ(tabulka.FieldByName(u"TEXT").AsStringAt(1), QStringLiteral("False"));
    EXPECT_TRUE(tabulka.FieldByName(u"DETAIL_TABULKA").IsNullAt(1));
    EXPECT_EQ(tabulka.FieldByName(u"DETAIL_JEDIN").AsLargeIntAt(1), 0);
    EXPECT_FALSE(tabulka.FieldByName(u"DETAIL_JEDIN").IsNullAt(1));
    // A text that is no number throws EConvertError when written to an integer field; the test
    // does not check the table's state after the throw.
    EXPECT_THROW(PridajRiadok(tabulka, 3, {}, 0, {QStringLiteral("CISLO")}, {QStringLiteral("abc")}), EConvertError);
}

TEST_F(Pohlad, ZoznamJedinFiltrujePodlaOdkazuVPoradiTabulky)
{
    // Returns the ids of the records whose link field equals the value, in table order. An empty
    // field name returns every id of the table, so case 6's document 80 also appears.
    EXPECT_EQ(ZoznamJedin(*data, QStringLiteral("DOKUMENTY"), QStringLiteral("SPIS"), 5),
              (std::vector<qint64>{70, 75, 76}));
    EXPECT_EQ(ZoznamJedin(*data, QStringLiteral("DOKUMENTY"), QString(), 0), (std::vector<qint64>{70, 75, 76, 80}));
    // A record whose link is Null never matches, not even the value 0.
    EXPECT_EQ(ZoznamJedin(*data, QStringLiteral("SPISY_POV"), QStringLiteral("ADRESAR"), 0), std::vector<qint64>{});
    EXPECT_EQ(ZoznamJedin(*data, QStringLiteral("SPISY_POV"), QStringLiteral("ADRESAR"), 20), std::vector<qint64>{200});
    // An unknown table raises EViewerData, whose Slovak message names the table.
    try {
        ZoznamJedin(*data, QStringLiteral("NEEXISTUJE"), QString(), 0);
        ADD_FAILURE() << "no error for an unknown table";
    } catch (const EViewerData& e) {
        EXPECT_EQ(e.Message(), u8("Tabuľka NEEXISTUJE nie je v modeli prenosu."));
    }
}

TEST_F(Pohlad, ZdrojUkonuUprednostniDokumentPotomSkusaTypyUkonovPoPoradi)
{
    struct Pripad {
        const char* typ;
        qint64 zdroj, dokument;
        const char* tabulka; // nullptr: fails
        qint64 jedin;
    };
    // Document 70 exists and wins over the type, while 999 does not exist and falls back to the
    // source id. B is looked up in TypyUkonov entries in order: the SCB_REQUESTS entry lacks 310
    // and a later B entry's table, SCB, holds it. Lowercase b, and a table name used as a type,
    // match no entry.
    const Pripad pripady[] = {
        {"B", 310, 0, "SCB", 310},      // not in SCB_REQUESTS, so the second table of B
        {" B ", 310, 0, "SCB", 310},    // the code is trimmed
        {"b", 310, 0, nullptr, 0},      // letter case counts
        {"K", 70, 70, "DOKUMENTY", 70}, // the document wins whatever the type
        {"B", 310, 999, "SCB", 310},    // a missing document falls back to the source id
        {"U", 0, 999, nullptr, 0},      {"DOKUMENTY", 70, 0, nullptr, 0}, // a table name is no act type
    };
    for (const Pripad& p : pripady) {
        // Both outputs start with sentinel values. They are compared only when a source is found,
        // so what a failed lookup leaves in them is not pinned down.
        QString tabulka = QStringLiteral("nezmenené");
        qint64 jedin = -1;
        const bool najdeny = ZdrojUkonu(*data, QString::fromLatin1(p.typ), p.zdroj, p.dokument, tabulka, jedin);
        SCOPED_TRACE(p.typ);
        EXPECT_EQ(najdeny, p.tabulka != nullptr);
        if (p.tabulka) {
            EXPECT_EQ(tabulka, QLatin1String(p.tabulka));
            EXPECT_EQ(jedin, p.jedin);
        }
    }
    // Pins entry 4 to B and SCB_REQUESTS, so the first case above really goes through the fallback
    // to a later table of the same code.
    EXPECT_EQ(QLatin1String(TypyUkonov[4].Kod), QLatin1String("B"));
    EXPECT_EQ(QLatin1String(TypyUkonov[4].Tabulka), QLatin1String("SCB_REQUESTS"));
}

// ---- every view over the hand-written transfer ----

struct PripadPohladu {
    // Index into Pohlady; views 0 and 1 list cases and related cases rather than the contents of
    // one case.
    int pohlad;
    // Case id passed to NaplnPohlad; 0 for views 0 and 1, as PlnyPrenos also passes.
    qint64 spis;
    // Expected rows in riadok form, in the order the view fills them. In view 10, for example, the
    // first 100 characters are taken before line breaks become blanks: the CR LF of case 5's SMS
    // counts as two and ends up as one, so the row shows 99 characters of the message.
    std::vector<const char*> riadky;
};

// gtest prints a parameter through this in failure messages, instead of dumping its bytes.
void PrintTo(const PripadPohladu& p, std::ostream* os)
{
    *os << "view " << p.pohlad << " of case " << p.spis;
}

// Each case gets the suite's shared loaded data and a fresh table from the Pohlad fixture.
class KazdyPohlad : public Pohlad, public testing::WithParamInterface<PripadPohladu> {};

TEST_P(KazdyPohlad, Riadky)
{
    const PripadPohladu& p = GetParam();
    QStringList ocakavane;
    for (const char* r : p.riadky) ocakavane << u8(r);
    // Besides the rows, each fill must define exactly the view's fields, leave the cursor on the
    // first record (RecNo 1, or 0 when the view is empty) and enable controls again.
    EXPECT_EQ(pohlad(p.pohlad, p.spis), ocakavane);
    EXPECT_EQ(nazvyPoli(tabulka), nazvyPohladu(p.pohlad));
    EXPECT_EQ(tabulka.RecNo(), ocakavane.isEmpty() ? 0 : 1);
    EXPECT_FALSE(tabulka.ControlsDisabled());
}

// Cases worth tracing. In view 0, Aktualizacia 2 shows A, and for case 6 (value 0) it is left out.
// In view 2, document 75 is missing because it has no Vytvoril, and 70 shows no code because its
// last main addressee, 73, has none. In view 3, record 101 with Zobrazit 0 is hidden. In view 5,
// 40's sender matches codebook entries 10 and 11 only when letter case is ignored, and 10's name
// is shown. In view 6, envelope 62 reaches both cases through addressees 66 and 63, and 65, which
// has no addressee, appears in neither.
const PripadPohladu VsetkyPohlady[] = {
    {0,
     0,
     {"JEDIN=5 | DETAIL_TABULKA=SPISY | DETAIL_JEDIN=5 | SPIS=EX 5/2024 | AKTUALIZACIA=A | OPRAVNENY=Banka a.s. | "
      "POVINNY=Novák Ján | STAV_EK=Prebieha | UZIVATEL=jnovak | VYBAVENY=Nie | POZNAMKA_SHORT=pozn",
      "JEDIN=6 | DETAIL_TABULKA=SPISY | DETAIL_JEDIN=6 | SPIS=EX 6/2024"}},
    {1, 0, {"JEDIN=7 | DETAIL_JEDIN=0 | CISLO_TEXT=EX 7/2023"}},
    {2,
     5,
     {"JEDIN=70 | DETAIL_TABULKA=DOKUMENTY | DETAIL_JEDIN=70 | PC=1 | DATUM=05.03.2024 | NAZOV=Súd | "
      "PREDMET=Upovedomenie | IS_SIGNED=Áno | SABLONA=Upovedomenie | INTERNY=Nie",
      "JEDIN=76 | DETAIL_TABULKA=DOKUMENTY | DETAIL_JEDIN=76 | PC=2 | PREDMET=Príkaz | IS_SIGNED=Nie | "
      "CIAROVY_KOD=RR7 | INTERNY=Áno"}},
    {3,
     5,
     {"JEDIN=100 | DETAIL_TABULKA=POKLADNA | DETAIL_JEDIN=100 | DATUM=10.03.2024 | DATUM_ZAUCTOVANIA=11.03.2024 | "
      "POKLADNA=PPD | DOKLAD_CISLO=12 | OPERACIA=Úhrada | POPIS=splátka | PRIJEM=234,50 | SUMA_SPECIAL=3,00",
      "JEDIN=102 | DETAIL_TABULKA=POKLADNA | DETAIL_JEDIN=102 | VYDAJ=10,00"}},
    {3, 6, {}},
    {4,
     5,
     {"JEDIN=110 | DETAIL_TABULKA=POSTA | DETAIL_JEDIN=30 | CISLO=1 | DATUM=01.03.2024 | ODOSIELATEL=Novák Ján | "
      "PREDMET=Žiadosť",
      "JEDIN=111 | DETAIL_TABULKA=POSTA | DETAIL_JEDIN=31 | CISLO=2 | DATUM=02.03.2024 | "
      "ODOSIELATEL=Neznámy odosielateľ | PREDMET=List"}},
    {5,
     5,
     {"JEDIN=40 | DETAIL_TABULKA=ARDACO_MESSAGES | DETAIL_JEDIN=40 | CREATED=01.03.2024 10:00 | "
      "RECEIVED=01.03.2024 10:05 | SENDER=Okresný súd Trnava | MESSAGE_SUBJECT=Rozhodnutie vo veci | "
      "SENDER_REFERENCE=S-1 | RECIPIENT_REFERENCE=R-1 | ZMENA=02.03.2024 07:00",
      "JEDIN=41 | DETAIL_TABULKA=ARDACO_MESSAGES | DETAIL_JEDIN=41 | SENDER=rc://sk/99 | MESSAGE_SUBJECT=Oznámenie",
      "JEDIN=42 | DETAIL_TABULKA=ARDACO_MESSAGES | DETAIL_JEDIN=42 | SENDER=neznama@schranka | MESSAGE_SUBJECT=99"}},
    {6,
     5,
     {"JEDIN=60 | DETAIL_TABULKA=OBALKY | DETAIL_JEDIN=60 | CISLO_BALICKA=7 | DATUM_ODOSLANIA=05.03.2024 | "
      "CIAROVY_KOD=RR123 | ADRESAT=Novák Ján | POPIS_OBALKY=Upovedomenie | DRUH_ZASIELKY=Doporučene | "
      "DATUM_DORUCENIA=07.03.2024 | DORUCENKA_POZNAMKA=Adresát neznámy | CENA=2,50 | BOOKED=Áno",
      "JEDIN=62 | DETAIL_TABULKA=OBALKY | DETAIL_JEDIN=62 | ADRESAT=Ulica 1  Trnava | ZASIELKA_VRATENA=20.03.2024 | "
      "BOOKED=Nie"}},
    {6,
     6,
     {"JEDIN=62 | DETAIL_TABULKA=OBALKY | DETAIL_JEDIN=62 | ADRESAT=Ulica 1  Trnava | ZASIELKA_VRATENA=20.03.2024 | "
      "BOOKED=Nie",
      "JEDIN=64 | DETAIL_TABULKA=OBALKY | DETAIL_JEDIN=64 | ADRESAT=Iný spis | BOOKED=Nie"}},
    {7,
     5,
     {"JEDIN=130 | DETAIL_TABULKA=ARDACO_OUTBOX | DETAIL_JEDIN=130 | CREATED=12.03.2024 12:00 | ADRESAT=Banka a.s. | "
      "MESSAGE_SUBJECT=Podanie | SENDER_REFERENCE=SR | RECIPIENT_REFERENCE=RR | SENT=12.03.2024 12:30 | "
      "DELIVERY_DATE=13.03.2024 08:00 | POCET_PRILOH=2 | STAV=odoslané do ÚPVS",
      "JEDIN=133 | DETAIL_TABULKA=ARDACO_OUTBOX | DETAIL_JEDIN=133 | POCET_PRILOH=0"}},
    {8,
     5,
     {"JEDIN=50 | DETAIL_TABULKA=EMAIL_MESSAGES | DETAIL_JEDIN=50 | RECEIVED=04.03.2024 08:30 | "
      "MESSAGE_SUBJECT=Výzva | SENDER=a@b.sk | CC=c@d.sk | RECIPIENT=urad@exekutor.sk"}},
    {9,
     5,
     {"JEDIN=150 | DETAIL_TABULKA=EMAIL_OUTBOX | DETAIL_JEDIN=150 | CREATED=14.03.2024 09:00 | ADRESAT=Novák Ján | "
      "MESSAGE_SUBJECT=Oznámenie | POCET_PRILOH=1 | FILES_SIZE_KB=1,50 | FILES_SIZE_MB=0,00 | STAV=odoslaný",
      "JEDIN=151 | DETAIL_TABULKA=EMAIL_OUTBOX | DETAIL_JEDIN=151 | STAV=7"}},
    {10,
     5,
     {"JEDIN=160 | DETAIL_TABULKA=SMS | DETAIL_JEDIN=160 | DATUM=15.03.2024 16:45 | ADRESAT=Novák Ján | "
      "PRIJEMCA=+421900111222 | SPRAVA=Dobrý deň, splátka je "
      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx | SPRAVA_DLZKA=153 | "
      "STAV_TEXT=1"}},
    {11,
     5,
     {"JEDIN=170 | DETAIL_TABULKA=DENNIK | DETAIL_JEDIN=170 | DATUM=16.03.2024 | PREDMET=Urgovať | UZIVATEL=jnovak | "
      "VYBAVENE_DATUM=17.03.2024 | VYBAVENE=Áno | POZNAMKA=dlhá\r\npoznámka | CISLO_TEXT=EX 5/2024",
      "JEDIN=172 | DETAIL_TABULKA=DENNIK | DETAIL_JEDIN=172 | PREDMET=Bez dátumu | VYBAVENE=Nie | CISLO_TEXT=EX "
      "5/2024"}},
    {12,
     5,
     {"JEDIN=300 | DETAIL_TABULKA=SCB | DETAIL_JEDIN=310 | DATUM=18.03.2024 | SPIS=EX 5/2024 | TYP=B | "
      "PREDMET=Lustrácia | ADRESAR=Novák Ján | SUVISIACI=Nie | POZITIV=Áno | UKON_TYP=B | SRC_JEDIN=310 | "
      "ADRESAR_JEDIN=20",
      "JEDIN=301 | DETAIL_TABULKA=SCB | DETAIL_JEDIN=310 | TYP= B  | UKON_TYP= B  | SRC_JEDIN=310",
      "JEDIN=302 | DETAIL_JEDIN=0 | TYP=b | UKON_TYP=b | SRC_JEDIN=310",
      "JEDIN=303 | DETAIL_TABULKA=DOKUMENTY | DETAIL_JEDIN=70 | TYP=U | UKON_TYP=U | SRC_JEDIN=999 | SRC_DOKUMENT=70",
      "JEDIN=304 | DETAIL_JEDIN=0 | TYP=U | UKON_TYP=U | SRC_DOKUMENT=999"}},
    {13,
     5,
     {"JEDIN=180 | DETAIL_TABULKA=NASTENKA | DETAIL_JEDIN=180 | DATUM=09.03.2024 09:15 | CISLO_TEXT=EX 5/2024 | "
      "POVINNY_TEXT=Novák Ján | PREDMET=Dražba | SPRACOVANA=S"}},
    {14,
     5,
     {"JEDIN=190 | DETAIL_TABULKA=ADRESAR_NAVSTEVY | DETAIL_JEDIN=190 | DATUM_OD=19.03.2024 10:00 | "
      "DATUM_DO=19.03.2024 10:20 | TYP=telefonát | NAZOV_UPLNY=Novák Ján | OBSAH=Telefonát o splátkach | "
      "UZIVATEL=jnovak | PRIDANE=19.03.2024 10:25"}},
    {15,
     5,
     {"JEDIN=200 | DETAIL_TABULKA=ADRESAR | DETAIL_JEDIN=20 | NAZOV=Novák Ján",
      "JEDIN=201 | DETAIL_TABULKA=SPISY_POV | DETAIL_JEDIN=201"}},
    {16, 5, {"JEDIN=205 | DETAIL_TABULKA=ADRESAR | DETAIL_JEDIN=21 | NAZOV=Banka a.s."}},
    {17,
     5,
     {"JEDIN=210 | DETAIL_TABULKA=ROZSUDKY | DETAIL_JEDIN=210 | NAZOV=Platobný rozkaz | DATUM=10.01.2023 | VYDAL=Súd | "
      "CISLO=5C 1/2023",
      "JEDIN=211 | DETAIL_TABULKA=ROZSUDKY | DETAIL_JEDIN=211 | NAZOV=Platobný rozkaz | CISLO=2"}},
    {18,
     5,
     {"JEDIN=220 | DETAIL_TABULKA=ROZHODNUTIA_SUDOV | DETAIL_JEDIN=220 | DATUM_VYDANIA=02.01.2024 | NAZOV=Uznesenie | "
      "NAZOV_UPLNY=Súd | CISLO=1 | ER=ER 5 | DATUM_PRIJATIA=05.01.2024 | DATUM_PRAVOPLATNOSTI=01.02.2024 | "
      "DATUM_VYKONATELNOSTI=05.02.2024"}},
    {19,
     5,
     {"JEDIN=230 | DETAIL_TABULKA=KALENDAR | DETAIL_JEDIN=230 | CISLO=1 | DATUM=01.04.2024 | SUMA=50,00 | "
      "NAZOV=Novák Ján"}},
    {20,
     5,
     {"JEDIN=240 | DETAIL_TABULKA=JAZDY | DETAIL_JEDIN=90 | DATUM=07.03.2024 | UCEL=Súpis | VODIC=Kováč | "
      "VYDAVKY=12,50"}},
    {21,
     5,
     {"JEDIN=250 | DETAIL_TABULKA=PREDAJ | DETAIL_JEDIN=250 | DATUM=21.03.2024 | CISLO_TEXT=EX 5/2024 | NAZOV=Auto | "
      "VYBAVUJE=jnovak | PREDANE=True"}},
    {22,
     5,
     {"JEDIN=95 | DETAIL_TABULKA=PRILOHY | DETAIL_JEDIN=95 | DATUM=08.03.2024 | NAZOV_UPLNY=Novák Ján | "
      "POPIS=Zmluva o úvere | PRILOHY_TYPY=Zmluva | POCET_SUBOROV=2"}},
    {22, 6, {}},
};

// Names take the form pohlad<view>_spis<case>. Views listed twice (3, 6 and 22) differ by case, so
// each generated name is unique.
INSTANTIATE_TEST_SUITE_P(Prenos, KazdyPohlad, testing::ValuesIn(VsetkyPohlady),
                         [](const testing::TestParamInfo<PripadPohladu>& i) {
                             return "pohlad" + std::to_string(i.param.pohlad) + "_spis" + std::to_string(i.param.spis);
                         });

// ---- failures ----

TEST_F(Pohlad, ZlyhanyStavitelUvolniGridyANechaPrechadzatelnuTabulku)
{
    TViewerData d;
    // A transfer with a single empty case, 1.
    nacitaj(d, prenos("<Spisy><Spis id=\"1\"/></Spisy>"));
    // The file's values are typed by the model; a link table whose number is a text that is no number
    // fails the fill at its row, half written.
    TMemTable& linky = d.Tabulka(QStringLiteral("POSTA_SPISY"));
    // POSTA_SPISY is rebuilt with CISLO as a text field. One raw row then links post 2 to case 1
    // with CISLO "abc", which view 4's integer column cannot take.
    linky.ClearFields();
    for (const char* pole : {"JEDIN", "SPIS", "POSTA"}) linky.AddField(QLatin1String(pole), TFieldType::ftLargeint);
    TField& cislo = linky.AddField(QStringLiteral("CISLO"), TFieldType::ftWideString, 10);
    linky.Open();
    // AppendRaw adds the row directly, without the append and post states, so the wrong value
    // reaches the store unchecked.
    const int r = linky.AppendRaw();
    linky.Field(0).SetRawAt(r, 2);
    linky.Field(1).SetRawAt(r, 1);
    cislo.SetUtf8At(r, "abc");
    int resety = 0;
    // Counts Reset notifications, so the test can see that the table told its observers to reload
    // even though the fill failed.
    tabulka.AddObserver([&resety](TMemTable::TChange c, int) { resety += c == TMemTable::TChange::Reset; });
    // The conversion fails partway through the fill, as in the PridajRiadok test with "abc".
    EXPECT_THROW(NaplnPohlad(4, d, 1, tabulka), EConvertError);
    // After the throw the table is still browsable with controls enabled, and its fields are those
    // of view 4.
    EXPECT_FALSE(tabulka.ControlsDisabled());
    EXPECT_EQ(tabulka.State(), TDataSetState::dsBrowse);
    EXPECT_GT(resety, 0);
    EXPECT_EQ(nazvyPoli(tabulka), nazvyPohladu(4));
}

// A link whose id is empty stands for no record: a row that would be the linked record is left out, a
// row of the link itself is shown without one. A link to a record the file does not carry keeps its id.
TEST_F(Pohlad, OdkazSPrazdnymIdZnamenaZiadnyZaznam)
{
    TViewerData d;
    nacitaj(d, prenos("<Spisy><Spis id=\"1\">"
                      "<SpisDoslaPosta id=\"2\"><Posta></Posta><Cislo>3</Cislo></SpisDoslaPosta>"
                      "<ArdacoMessagesSpisy id=\"3\"><ArdacoMessages/></ArdacoMessagesSpisy>"
                      "<EmailMessagesSpisy id=\"4\"><EmailMessages></EmailMessages></EmailMessagesSpisy>"
                      "<EmailMessagesSpisy id=\"5\"><EmailMessages>999</EmailMessages></EmailMessagesSpisy>"
                      "<ExekucnyTitul id=\"8\"><Cislo>4</Cislo></ExekucnyTitul>"
                      "<SpisJazda id=\"6\"><Jazda/><Suma>5</Suma></SpisJazda>"
                      "<SpisPriloha id=\"7\"><Priloha></Priloha></SpisPriloha>"
                      "</Spis></Spisy>"));
    // In view 4, the link with an empty Posta is shown without a table and with DETAIL_JEDIN 0. In
    // view 5, the row would be the message itself, so it is left out. View 8 keeps the missing id
    // 999 with its table. View 20 shows the link's own Suma, and view 22 shows no row at all.
    const std::pair<int, QStringList> pripady[] = {
        {4, {QStringLiteral("JEDIN=2 | DETAIL_JEDIN=0 | CISLO=3")}},
        {5, {}},
        {8, {QStringLiteral("JEDIN=999 | DETAIL_TABULKA=EMAIL_MESSAGES | DETAIL_JEDIN=999")}},
        {17, {QStringLiteral("JEDIN=8 | DETAIL_TABULKA=ROZSUDKY | DETAIL_JEDIN=8 | CISLO=4")}},
        {20, {QStringLiteral("JEDIN=6 | DETAIL_JEDIN=0 | VYDAVKY=5,00")}},
        {22, {}},
    };
    for (const auto& [cislo, ocakavane] : pripady) {
        QStringList dostane;
        // The assignment sits inside ASSERT_NO_THROW, so a throwing view stops the test with its
        // number in the message.
        ASSERT_NO_THROW(dostane = pohladZ(d, cislo, 1)) << "view " << cislo;
        EXPECT_EQ(dostane, ocakavane) << "view " << cislo;
    }
}

TEST_F(Pohlad, NeznameCisloPohladuNechaTabulkuAkoJe)
{
    // View 16 is filled first so that the later calls have something to keep. For -1 and
    // PocetPohladov, one past the last view, the fields, the single row and the enabled controls
    // stay unchanged.
    NaplnPohlad(16, *data, 5, tabulka);
    for (int cislo : {-1, PocetPohladov}) {
        NaplnPohlad(cislo, *data, 5, tabulka);
        EXPECT_EQ(nazvyPoli(tabulka), nazvyPohladu(16));
        EXPECT_EQ(tabulka.RecordCount(), 1);
        EXPECT_FALSE(tabulka.ControlsDisabled());
    }
}

TEST_F(Pohlad, TextDlhsiAkoRetazcovePoleSaOrezeAMemoOstaneCele)
{
    TViewerData d;
    // The 1500 bytes go past the 1000-character string fields. PREDMET is cut in view 11 and in
    // view 12, while the memo POZNAMKA keeps all 1500.
    const QByteArray dlhy(1500, 'p');
    nacitaj(d, prenos(("<Spisy><Spis id=\"1\"><DennikZaznam id=\"2\"><Predmet>" + dlhy + "</Predmet><Poznamka>" + dlhy
                       + "</Poznamka></DennikZaznam><Ukony><Ukon id=\"3\"><Predmet>" + dlhy
                       + "</Predmet></Ukon></Ukony></Spis></Spisy>")
                          .constData()));
    NaplnPohlad(11, d, 1, tabulka);
    EXPECT_EQ(tabulka.FieldByName(u"PREDMET").AsStringAt(0), QString(1000, u'p'));
    EXPECT_EQ(tabulka.FieldByName(u"POZNAMKA").AsStringAt(0), QString::fromLatin1(dlhy));
    NaplnPohlad(12, d, 1, tabulka);
    EXPECT_EQ(tabulka.FieldByName(u"PREDMET").AsStringAt(0), QString(1000, u'p'));
}

TEST_F(Pohlad, ZaznamSOpakovanymJedinSaCitaTamKdeHoNajdeHladanieObchodu)
{
    TViewerData d;
    // The second document reuses the first one's id: its row shows the first record's values.
    nacitaj(
        d,
        prenos("<Spisy><Spis id=\"1\"><Dokument id=\"9\"><Predmet>prvý</Predmet><Vytvoril>1</Vytvoril>"
               "<DokumentAdresat "
               "id=\"3\"><Hlavny>1</Hlavny><CiarovyKod>K1</CiarovyKod></DokumentAdresat></Dokument></Spis>"
               "<Spis id=\"2\"><Dokument id=\"9\"><Predmet>druhý</Predmet><Vytvoril>1</Vytvoril>"
               "<DokumentAdresat "
               "id=\"3\"><Hlavny>1</Hlavny><CiarovyKod>K2</CiarovyKod></DokumentAdresat></Dokument></Spis></Spisy>"));
    // Both documents carry id 9. Case 2's row takes its values, "prvý" and K1, from case 1's
    // record, which is the one the store's lookup by that id returns.
    EXPECT_EQ(
        pohladZ(d, 2, 2),
        QStringList{
            u8("JEDIN=9 | DETAIL_TABULKA=DOKUMENTY | DETAIL_JEDIN=9 | PREDMET=prvý | IS_SIGNED=Nie | CIAROVY_KOD=K1")});
}

// Descriptions prepared for many rows at once, and those made one at a time, are the store's own,
// also where the stored text needs trimming, is no well-formed UTF-8 or begins with a byte-order mark.
TEST_F(Pohlad, PripravenePopisySuPopisyObchodu)
{
    TViewerData d;
    // Names in this data carry surrounding blanks of several kinds. One name is blank but has a
    // Meno, one starts with a byte-order mark, one holds malformed bytes, one subject has no name
    // at all, and the user names need trimming too.
    nacitaj(d,
            prenos("<Ciselniky><Uzivatel id=\"1\"><Uzivatel> jnovak </Uzivatel></Uzivatel>"
                   "<Uzivatel id=\"2\"><Uzivatel>\xC2\xA0Mária\xE2\x80\x83</Uzivatel></Uzivatel></Ciselniky><Adresar>"
                   "<Subjekt id=\"20\"><NazovUplny>  Novák  </NazovUplny></Subjekt>"
                   "<Subjekt id=\"21\"><NazovUplny>\xC2\xA0Ján\xE2\x80\x83</NazovUplny></Subjekt>"
                   "<Subjekt id=\"22\"><NazovUplny>   </NazovUplny><Meno>Súd</Meno></Subjekt>"
                   "<Subjekt id=\"23\"><NazovUplny>\xEF\xBB\xBF"
                   "Banka</NazovUplny></Subjekt>"
                   "<Subjekt id=\"24\"><NazovUplny>Ko\xFFv\xC3\xA1\xC3</NazovUplny></Subjekt>"
                   "<Subjekt id=\"25\"/>"
                   "<Subjekt id=\"26\"><NazovUplny>\xE3\x80\x80</NazovUplny><Meno> x\xEF\xBB\xBFy </Meno></Subjekt>"
                   "</Adresar>"));
    // Cells naming records, one of them Null, some named again and again.
    TMemTable zdroj;
    TField& odkaz = zdroj.AddField(QStringLiteral("ODKAZ"), TFieldType::ftLargeint);
    zdroj.Open();
    // Covers every subject, the missing id 99, a Null cell (0 is never written) and user ids 1, 2
    // and 3, some of them repeated. Both tables are described from this one column, so ids that a
    // table does not hold must give the store's answer for a missing record.
    const qint64 jediny[] = {20, 21, 22, 23, 24, 25, 26, 99, 0, 1, 2, 1, 2, 1, 2, 3, 1};
    for (qint64 j : jediny) {
        const int r = zdroj.AppendRaw();
        if (j) odkaz.SetRawAt(r, j);
    }
    for (const char* tabulka : {"ADRESAR", "UZIVATELIA"}) {
        kalden::pohlady::TPopisy pripravene(d, tabulka), jednotlive(d, tabulka);
        std::vector<int> riadky(std::size(jediny));
        for (int r = 0; r < int(riadky.size()); ++r) riadky[std::size_t(r)] = r;
        // Priprav describes all the given rows in one pass, while jednotlive is never prepared and
        // describes each cell when asked. Both must equal d.Popis for the same id.
        pripravene.Priprav(odkaz, riadky);
        const int t = TViewerData::IndexTabulky(QLatin1String(tabulka));
        for (int r = 0; r < zdroj.PhysicalCount(); ++r) {
            const QString ocakavane = odkaz.IsNullAt(r) ? QString() : d.Popis(t, odkaz.AsLargeIntAt(r));
            EXPECT_EQ(pripravene({&odkaz, r}).Text(), ocakavane) << tabulka << " row " << r;
            EXPECT_EQ(jednotlive({&odkaz, r}).Text(), ocakavane) << tabulka << " row " << r;
            // JeNull holds exactly when the expected text is empty, whether the cell is Null or
            // the record has no description.
            EXPECT_EQ(pripravene({&odkaz, r}).JeNull(), ocakavane.isEmpty()) << tabulka << " row " << r;
        }
    }
    // Ids kept as text: one that is no number fails where it is asked for, not when the cells are
    // prepared, and the cells after it are still described.
    TMemTable texty;
    TField& textovyOdkaz = texty.AddField(QStringLiteral("ODKAZ"), TFieldType::ftWideString, 20);
    texty.Open();
    for (const char* j : {"20", "21", "x", "23"}) textovyOdkaz.SetUtf8At(texty.AppendRaw(), j);
    kalden::pohlady::TPopisy subjekty(d, "ADRESAR");
    const std::vector<int> vsetky{0, 1, 2, 3};
    // Preparing does not throw on the text "x". Asking for row 2 throws, and row 3 after it is
    // still described.
    ASSERT_NO_THROW(subjekty.Priprav(textovyOdkaz, vsetky));
    EXPECT_EQ(subjekty({&textovyOdkaz, 1}).Text(), u8("Ján"));
    EXPECT_THROW(subjekty({&textovyOdkaz, 2}), EKalden);
    EXPECT_EQ(subjekty({&textovyOdkaz, 3}).Text(), u8("Banka"));

    // The store keeps the bytes as the file has them, so each way above was taken.
    const TMemTable& adresar = d.Tabulka(QStringLiteral("ADRESAR"));
    const TField& nazov = adresar.FieldByName(u"NAZOV_UPLNY");
    // The store keeps the file's malformed bytes and the byte-order mark as they are. Popis still
    // returns "Banka" for 23 and the trimmed "Ján" for 21.
    EXPECT_EQ(nazov.AsUtf8At(adresar.FindKey(24)), "Ko\xFFv\xC3\xA1\xC3");
    EXPECT_EQ(nazov.AsUtf8At(adresar.FindKey(23)), "\xEF\xBB\xBF"
                                                   "Banka");
    EXPECT_EQ(d.Popis(TViewerData::IndexTabulky(QStringLiteral("ADRESAR")), 23), u8("Banka"));
    EXPECT_EQ(d.Popis(TViewerData::IndexTabulky(QStringLiteral("ADRESAR")), 21), u8("Ján"));
}

// The start of an SMS as the view shows it: its first 100 characters as QString counts them, every
// line break one blank, also where the cut falls inside a CR LF or a character of two UTF-16 units,
// and for a text that is no well-formed UTF-8.
TEST_F(Pohlad, ZaciatokSmsJePrvychStoZnakovNaJednomRiadku)
{
    const std::string x98(98, 'x'), x99(99, 'x');
    // The cuts fall just before a CR LF, between its CR and LF, next to a line break doubled by an
    // extra LF, and after or through a four-byte UTF-8 character that takes two UTF-16 units.
    // Further messages have repeated CRs, malformed bytes, or start with a byte-order mark.
    const std::vector<std::string> spravy = {
        x98 + "a&#13;&#10;b",       x99 + "&#13;&#10;za",       x98 + "&#13;&#10;&#10;z",
        x99 + "\xF0\x9F\x98\x80yz", x98 + "\xF0\x9F\x98\x80yz", "Dobr\xC3\xBD de\xC5\x88&#13;&#13;&#10;&#10;" + x99,
        "ok\xFF&#10;" + x99,        "\xEF\xBB\xBFznačka"};
    QByteArray telo = "<Spisy><Spis id=\"1\">";
    for (std::size_t i = 0; i < spravy.size(); ++i)
        telo += "<SmsSprava id=\"" + QByteArray::number(qulonglong(i + 10)) + "\"><Sprava>"
                + QByteArray::fromStdString(spravy[i]) + "</Sprava></SmsSprava>";
    telo += "</Spis></Spisy>";
    TViewerData d;
    nacitaj(d, prenos(telo.constData()));
    NaplnPohlad(10, d, 1, tabulka);
    ASSERT_EQ(tabulka.PhysicalCount(), int(spravy.size()));
    const TMemTable& sms = d.Tabulka(QStringLiteral("SMS"));
    TMemTable ocakavana;
    TField& text = ocakavana.AddField(QStringLiteral("TEXT"), TFieldType::ftWideString, DlzkaTextuPohladu);
    ocakavana.Open();
    for (int r = 0; r < tabulka.PhysicalCount(); ++r) {
        // Finds the stored message by the row's JEDIN, so the check does not depend on the order
        // of the view's rows.
        QString zaciatok =
            sms.FieldByName(u"SPRAVA").AsStringAt(sms.FindKey(tabulka.Field(0).AsLargeIntAt(r))).left(100);
        // For x99 + CR LF + za, the first 100 units end with the CR, which neither replace
        // touches. The expected text therefore keeps that CR.
        zaciatok.replace(QLatin1String("\r\n"), QLatin1String(" "));
        zaciatok.replace(u'\n', u' ');
        ocakavana.Append();
        // The expected text passes through a wide-string field of DlzkaTextuPohladu and is
        // compared as UTF-8. This gives it the same field conversion as the view's SPRAVA.
        text.SetString(zaciatok);
        ocakavana.Post();
        EXPECT_EQ(tabulka.FieldByName(u"SPRAVA").AsUtf8At(r), text.AsUtf8At(r)) << "message " << r;
    }
}

// ---- the generated full transfer ----

class PlnyPrenos : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The guarded locale is alive only while the file is generated and loaded; each test holds
        // its own guard.
        TStrazLokality lokalita(TStrazLokality::Slovenska());
        adresar = std::make_unique<QTemporaryDir>();
        data = std::make_unique<TViewerData>();
        const QString cesta = adresar->filePath(QStringLiteral("plny.xml"));
        QProcess generator;
        // Runs the generator with --full, seed 1 and an output path in the temporary directory. It
        // waits at most 600000 ms, which is ten minutes.
        generator.start(QStringLiteral(KALDEN_GENERATOR), {QStringLiteral("--full"), QStringLiteral("--seed"),
                                                           QStringLiteral("1"), QStringLiteral("--output"), cesta});
        // A generator that times out or exits with a nonzero code, or a load that throws, leaves
        // its message in chyba. SetUp then fails every test with that message instead of running
        // them on empty data.
        if (!generator.waitForFinished(600000) || generator.exitCode() != 0) {
            chyba = QStringLiteral("kalden-gen did not run: ") + QString::fromUtf8(generator.readAllStandardError());
            return;
        }
        try {
            data->Nacitaj(cesta);
        } catch (const EKalden& e) {
            chyba = e.Message();
        }
    }
    static void TearDownTestSuite()
    {
        data.reset();
        adresar.reset();
    }
    void SetUp() override { ASSERT_EQ(chyba, QString()); }
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    // The cases in the order of the case list.
    static std::vector<qint64> spisy()
    {
        TMemTable t;
        // View 0 lists the cases; their ids are taken from JEDIN, field 0.
        NaplnPohlad(0, *data, 0, t);
        std::vector<qint64> s;
        for (int r = 0; r < t.PhysicalCount(); ++r) s.push_back(t.Field(0).AsLargeIntAt(r));
        return s;
    }

    static std::unique_ptr<QTemporaryDir> adresar;
    static std::unique_ptr<TViewerData> data;
    static QString chyba;
};

std::unique_ptr<QTemporaryDir> PlnyPrenos::adresar;
std::unique_ptr<TViewerData> PlnyPrenos::data;
QString PlnyPrenos::chyba;

TEST_F(PlnyPrenos, KazdyPohladKazdehoSpisuSaNaplniAJehoRiadkyMenujuExistujuceZaznamy)
{
    const std::vector<qint64> zoznam = spisy();
    ASSERT_FALSE(zoznam.empty());
    int riadkov = 0;
    for (qint64 spis : zoznam) {
        for (int v = 0; v < PocetPohladov; ++v) {
            TMemTable t;
            // Views 0 and 1 are filled with case 0, as in the hand-written cases, and each fill
            // gets a fresh table.
            ASSERT_NO_THROW(NaplnPohlad(v, *data, v < 2 ? 0 : spis, t)) << "view " << v;
            riadkov += t.PhysicalCount();
            for (int r = 0; r < t.PhysicalCount(); ++r) {
                const QString tabulka = t.Field(1).AsStringAt(r);
                const qint64 jedin = t.Field(2).AsLargeIntAt(r);
                // Rows with an empty DETAIL_TABULKA name no record and are skipped. Every other
                // row must name a record that Najdi finds.
                if (!tabulka.isEmpty()) {
                    EXPECT_TRUE(data->Najdi(TViewerData::IndexTabulky(tabulka), jedin))
                        << "view " << v << " row " << r << " names " << tabulka.toStdString() << " " << jedin;
                }
            }
        }
    }
    // Guards against a generated file that fills almost nothing.
    EXPECT_GT(riadkov, 100);
}

TEST_F(PlnyPrenos, PopisySuPopisyObchodu)
{
    const char* const tabulky[] = {"ADRESAR",        "UZIVATELIA",         "STAVY_EK",     "SABLONY", "EX_TIT",
                                   "DRUHY_ZASIELOK", "DORUCENKA_POZNAMKA", "PRILOHY_TYPY", "SPISY",   "DOKUMENTY",
                                   "KALENDAR"};
    for (const char* nazov : tabulky) {
        kalden::pohlady::TPopisy popisy(*data, nazov);
        const int t = TViewerData::IndexTabulky(QLatin1String(nazov));
        std::vector<qint64> jediny = ZoznamJedin(*data, QLatin1String(nazov), QString(), 0);
        // Besides every id of the table, -1 and the related-case ids are asked for. These are not
        // in the tables, so the description of a missing record is compared as well.
        jediny.push_back(-1);
        for (int r = 0; r < data->Suvisiace().PhysicalCount(); ++r)
            jediny.push_back(data->Suvisiace().Field(0).AsLargeIntAt(r));
        // popisy.Popis returns UTF-8 bytes, which are decoded before they are compared with the
        // store's QString.
        for (qint64 j : jediny) EXPECT_EQ(QString::fromUtf8(popisy.Popis(j)), data->Popis(t, j)) << nazov << " " << j;
    }
}

// The views that group child records, against the same rules evaluated with plain lookups.
TEST_F(PlnyPrenos, ZoskupeneDetiSuhlasiaSJednoduchymHladanim)
{
    const auto hodnota = [](const char* t, qint64 j, const char* c) {
        return data->Hodnota(QLatin1String(t), QVariant::fromValue(j), QLatin1String(c));
    };
    // An invalid value, a Null value and false all count as not true.
    const auto pravda = [](const QVariant& v) { return v.isValid() && !v.isNull() && v.toBool(); };
    int dokumenty = 0, obalky = 0;
    for (qint64 spis : spisy()) {
        TMemTable t;
        NaplnPohlad(2, *data, spis, t);
        QStringList ocakavane;
        for (qint64 d : ZoznamJedin(*data, QStringLiteral("DOKUMENTY"), QStringLiteral("SPIS"), spis)) {
            // Documents without VYTVORIL are left out, as document 75 is in the hand-written case.
            if (!hodnota("DOKUMENTY", d, "VYTVORIL").isValid()) continue;
            bool podpisany = false;
            for (qint64 s : ZoznamJedin(*data, QStringLiteral("DOKUMENTY_SIGNED"), QStringLiteral("DOKUMENTY"), d))
                podpisany = podpisany || pravda(hodnota("DOKUMENTY_SIGNED", s, "IS_SIGNED"));
            QString kod;
            // The code of the last main addressee wins. For the hand-written document 70, the main
            // addressees 72 (RR1) and then 73 (no code) leave the code empty, matching its row.
            for (qint64 a : ZoznamJedin(*data, QStringLiteral("NA_VEDOMIE"), QStringLiteral("DOKUMENT"), d))
                if (pravda(hodnota("NA_VEDOMIE", a, "HLAVNY")))
                    kod = hodnota("NA_VEDOMIE", a, "CIAROVY_KOD").toString();
            // The comparison relies on IS_SIGNED reading as Áno or Nie through AsStringAt.
            ocakavane << QString::number(d) + (podpisany ? u8(" Áno ") : QStringLiteral(" Nie ")) + kod;
        }
        QStringList dostane;
        for (int r = 0; r < t.PhysicalCount(); ++r)
            dostane << t.Field(0).AsStringAt(r) + u' ' + t.FieldByName(u"IS_SIGNED").AsStringAt(r) + u' '
                           + t.FieldByName(u"CIAROVY_KOD").AsStringAt(r);
        EXPECT_EQ(dostane, ocakavane) << "case " << spis;
        dokumenty += int(ocakavane.size());

        const auto dokumentySpisu = ZoznamJedin(*data, QStringLiteral("DOKUMENTY"), QStringLiteral("SPIS"), spis);
        std::vector<qint64> ocakavaneObalky;
        for (qint64 e : ZoznamJedin(*data, QStringLiteral("OBALKY"), QString(), 0))
            for (qint64 a : ZoznamJedin(*data, QStringLiteral("OBALKY2"), QStringLiteral("OBALKY"), e)) {
                const qint64 d =
                    hodnota("NA_VEDOMIE", hodnota("OBALKY2", a, "NA_VEDOMIE").toLongLong(), "DOKUMENT").toLongLong();
                if (std::find(dokumentySpisu.begin(), dokumentySpisu.end(), d) != dokumentySpisu.end()) {
                    ocakavaneObalky.push_back(e);
                    break;
                }
            }
        NaplnPohlad(6, *data, spis, t);
        std::vector<qint64> dostaneObalky;
        for (int r = 0; r < t.PhysicalCount(); ++r) dostaneObalky.push_back(t.Field(0).AsLargeIntAt(r));
        EXPECT_EQ(dostaneObalky, ocakavaneObalky) << "case " << spis;
        obalky += int(ocakavaneObalky.size());

        // Checks the file-count column: in view 7 it is the field before the last, and in view 22
        // the last field. Each must equal the number of child records linked to the row.
        for (const auto& [pohlad, deti, link] :
             {std::tuple{7, "ARDACO_OUTBOX_FILES", "ARDACO_OUTBOX"}, std::tuple{22, "PRILOHY_BIN", "PRILOHY"}}) {
            NaplnPohlad(pohlad, *data, spis, t);
            for (int r = 0; r < t.PhysicalCount(); ++r)
                EXPECT_EQ(
                    t.Field(t.FieldCount() - (pohlad == 7 ? 2 : 1)).AsLargeIntAt(r),
                    qint64(ZoznamJedin(*data, QLatin1String(deti), QLatin1String(link), t.Field(0).AsLargeIntAt(r))
                               .size()))
                    << "view " << pohlad << " case " << spis;
        }
    }
    // Both counts must be positive, so the generated file really exercises documents and
    // envelopes.
    EXPECT_GT(dokumenty, 0);
    EXPECT_GT(obalky, 0);
}

} // namespace
