// Search in the whole transfer over a small hand-written transfer: what is found in code texts,
// descriptions of referenced records, formatted dates, memos and the acts overview, with and without
// diacritics; the order of results; a search run step by step, stopped, restarted and cut at its limit.
#include "pomocky/straz_lokality.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"

#include <QBuffer>
#include <QLocale>
#include <QThread>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray prenos(const QByteArray& iTelo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">")
           + iTelo + "</PrenosSpisov>";
}

const char* const Telo = "<Ciselniky><Uzivatel id=\"1\"><Uzivatel>Ján Novák</Uzivatel></Uzivatel></Ciselniky>"
                         "<Adresar><Subjekt id=\"10\"><NazovUplny>Šťastný Peter</NazovUplny></Subjekt></Adresar>"
                         "<Spisy><Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny>"
                         "<SmsSprava id=\"300\"><Adresar>10</Adresar><Datum>2024-03-05T14:07:09</Datum><Stav>3</Stav>"
                         "<Sprava>Stav: odoslaný včas</Sprava></SmsSprava>"
                         "<SmsSprava id=\"301\"><Stav>0</Stav><Zaevidoval>1</Zaevidoval></SmsSprava>"
                         "<Ukony><Ukon id=\"7\"><Typ>D</Typ><Predmet>Výzva na úhradu</Predmet></Ukon></Ukony>"
                         "</Spis></Spisy>";

void nacitaj(TViewerData& ioData, const QByteArray& iXml)
{
    QByteArray x = iXml;
    QBuffer b(&x);
    b.open(QIODevice::ReadOnly);
    ioData.Nacitaj(b, QStringLiteral("prenos.xml"));
}

// The results as the headless command prints them, with the count of further columns.
QStringList riadky(const THladanieVPrenose& iHladanie)
{
    QStringList r;
    for (const TVysledokHladania& v : iHladanie.Vysledky())
        r << QStringList{iHladanie.Tabulka(v), QString::number(iHladanie.Jedin(v)), iHladanie.Stlpec(v),
                         iHladanie.Hodnota(v), QString::number(v.Dalsie)}
                 .join(u'\t');
    return r;
}

class HladanieVPrenose : public ::testing::Test {
protected:
    void SetUp() override
    {
        nacitaj(data, prenos(Telo));
        ASSERT_EQ(data.Upozornenia(), QStringList());
    }

    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    TViewerData data;
};

TEST_F(HladanieVPrenose, NajdeTextyAkoIchUkazujeTabulkaVsetkehoBezOhladuNaVelkostPismenADiakritiku)
{
    struct TPripad {
        const char* text;
        QStringList ocakavane;
    };
    const QStringList stastny = {u8("ADRESAR\t10\tNAZOV_UPLNY\tŠťastný Peter\t0"),
                                 u8("SPISY\t100\tOPRAVNENY\tŠťastný Peter\t0"),
                                 u8("SMS\t300\tADRESAR\tŠťastný Peter\t0")};
    const TPripad pripady[] = {
        // a description of a referenced record, in the referencing columns too
        {"šťastný", stastny},
        {"STASTNY", stastny},
        // a code text, not its stored number; two columns of one record make one result
        {"odoslaný", {u8("SMS\t300\tSTAV\todoslaný\t1")}},
        {"ODOSLANY", {u8("SMS\t300\tSTAV\todoslaný\t1")}},
        {"rozpracovany", {u8("SMS\t301\tSTAV\trozpracovaný\t0")}},
        // a date and time as displayed, not in the file's ISO form
        {"05.03.2024 14:07", {u8("SMS\t300\tDATUM\t05.03.2024 14:07:09\t0")}},
        {"2024-03-05", {}},
        // a user referred to by the record that registered it
        {"jan novak", {u8("UZIVATELIA\t1\tUZIVATEL\tJán Novák\t0"), u8("SMS\t301\tZAEVIDOVAL\tJán Novák\t0")}},
        // the acts overview comes after every transfer table
        {"  vyzva  ", {u8("ukony\t7\tPREDMET\tVýzva na úhradu\t0")}},
        // identifiers are hidden and never match
        {"300", {}},
        {"nič také", {}},
    };
    for (const TPripad& p : pripady) {
        THladanieVPrenose h(data, u8(p.text));
        h.Dokonci();
        EXPECT_TRUE(h.Hotovo());
        EXPECT_EQ(riadky(h), p.ocakavane) << p.text;
        EXPECT_EQ(h.PocetZaznamov(), p.ocakavane.size()) << p.text;
    }
}

TEST_F(HladanieVPrenose, PopisyVysledkuSuTitulkyZaznamuATabulky)
{
    THladanieVPrenose h(data, QStringLiteral("odoslan"));
    h.Dokonci();
    ASSERT_EQ(h.Vysledky().size(), 1u);
    const TVysledokHladania& v = h.Vysledky()[0];
    EXPECT_EQ(h.PocetZhod(), 2);
    EXPECT_FALSE(h.PopisTabulky(v).isEmpty());
    EXPECT_NE(h.PopisTabulky(v), QStringLiteral("SMS"));
    EXPECT_EQ(h.PopisStlpca(v), QStringLiteral("Stav"));
    EXPECT_EQ(h.PopisZaznamu(v), data.Popis(v.Tab, 300));

    THladanieVPrenose u(data, QStringLiteral("úhradu"));
    u.Dokonci();
    ASSERT_EQ(u.Vysledky().size(), 1u);
    EXPECT_EQ(u.PopisTabulky(u.Vysledky()[0]), u8("Prehľad úkonov"));
    EXPECT_EQ(u.PopisZaznamu(u.Vysledky()[0]), u8("Výzva na úhradu"));
}

TEST_F(HladanieVPrenose, TextZMedzierNehladaNic)
{
    for (const char* text : {"", "   ", "\t \n"}) {
        THladanieVPrenose h(data, QString::fromLatin1(text));
        EXPECT_TRUE(h.Hotovo());
        EXPECT_FALSE(h.Pokracuj(std::chrono::milliseconds(10)));
        EXPECT_TRUE(h.Vysledky().empty());
    }
}

// Enough rows that one table takes several steps.
class VelkeHladanie : public ::testing::Test {
protected:
    void SetUp() override
    {
        QByteArray telo = "<Spisy><Spis id=\"1\"><CisloText>EX 1</CisloText>";
        for (int i = 0; i < Pocet; ++i)
            telo += "<SmsSprava id=\"" + QByteArray::number(1000 + i) + "\"><Stav>" + (i % 3 == 0 ? "3" : "0")
                    + "</Stav><Prijemca>0900 " + QByteArray::number(i) + "</Prijemca></SmsSprava>";
        telo += "</Spis></Spisy>";
        nacitaj(data, prenos(telo));
    }
    static constexpr int Pocet = 30000;
    TViewerData data;
};

TEST_F(VelkeHladanie, PoKrokochDavaTakeIstePoradieAkoNaprazdnoAKoncom)
{
    THladanieVPrenose cele(data, QStringLiteral("odoslany"));
    cele.Dokonci();
    ASSERT_EQ(cele.PocetZaznamov(), Pocet / 3);
    const QStringList vsetky = riadky(cele);

    // A step reads one batch when given no time: results grow as a prefix of the whole list.
    THladanieVPrenose krokmi(data, QStringLiteral("odoslany"));
    int krokov = 0;
    qsizetype predtym = 0;
    bool pribudloPocasBehu = false;
    while (krokmi.Pokracuj(std::chrono::milliseconds(0))) {
        ++krokov;
        const QStringList teraz = riadky(krokmi);
        ASSERT_EQ(teraz, vsetky.first(teraz.size()));
        if (teraz.size() > predtym && teraz.size() < vsetky.size()) pribudloPocasBehu = true;
        predtym = teraz.size();
    }
    EXPECT_GT(krokov, 2);
    EXPECT_TRUE(pribudloPocasBehu);
    EXPECT_EQ(riadky(krokmi), vsetky);

    // Stopped halfway (never continued), then a new text searched from the start.
    {
        THladanieVPrenose zastavene(data, QStringLiteral("odoslany"));
        while (zastavene.Vysledky().empty()) zastavene.Pokracuj(std::chrono::milliseconds(0));
        EXPECT_FALSE(zastavene.Hotovo());
    }
    THladanieVPrenose nove(data, QStringLiteral("0900 29999"));
    nove.Dokonci();
    EXPECT_EQ(riadky(nove), QStringList{QStringLiteral("SMS\t30999\tPRIJEMCA\t0900 29999\t0")});
}

TEST_F(VelkeHladanie, SoZapamatanymiTextamiNajdeToIsteAkoBezNich)
{
    const auto vysledok = [](THladanieVPrenose& h) {
        h.Dokonci();
        return riadky(h) << QString::number(h.PocetZaznamov()) << QString::number(h.PocetZhod());
    };
    for (const char* text : {"odoslany", "0900 2", "0900 29999", "1000", "nikde"}) {
        SCOPED_TRACE(text);
        THladanieVPrenose bez(data, QLatin1String(text), 100000);
        const QStringList ocakavane = vysledok(bez);

        // The first search prepares the texts, the second scans them; one stopped halfway leaves them
        // half-prepared for the next; a small limit leaves most columns to be read cell by cell.
        TTextyHladania texty;
        THladanieVPrenose prve(data, QLatin1String(text), 100000, &texty);
        EXPECT_EQ(vysledok(prve), ocakavane);
        THladanieVPrenose druhe(data, QLatin1String(text), 100000, &texty);
        EXPECT_EQ(vysledok(druhe), ocakavane);

        TTextyHladania polovica;
        {
            THladanieVPrenose zastavene(data, QStringLiteral("x"), 100000, &polovica);
            for (int i = 0; i < 5; ++i) zastavene.Pokracuj(std::chrono::milliseconds(0));
        }
        THladanieVPrenose dalsie(data, QLatin1String(text), 100000, &polovica);
        EXPECT_EQ(vysledok(dalsie), ocakavane);

        TTextyHladania malo(20000);
        THladanieVPrenose obmedzene(data, QLatin1String(text), 100000, &malo);
        EXPECT_EQ(vysledok(obmedzene), ocakavane);
        EXPECT_LT(malo.Bajty(), 200000u);
    }
}

// What a search finds, for comparing searches over kept texts prepared in different ways.
QStringList vysledokHladania(const TViewerData& iData, const char* iText, TTextyHladania* iTexty)
{
    THladanieVPrenose h(iData, QLatin1String(iText), 100000, iTexty);
    // In steps, as the window searches while the texts are being prepared.
    while (h.Pokracuj(std::chrono::milliseconds(0))) {}
    return riadky(h) << QString::number(h.PocetZaznamov()) << QString::number(h.PocetZhod());
}

void pripravujVoVlakne(const TViewerData& iData, TTextyHladania& ioTexty)
{
    // The window's worker runs at idle priority; here it must not wait for a busy machine.
    ioTexty.Spusti([&](const std::atomic<bool>& iStop) { PripravTextyHladania(iData, ioTexty, iStop); }, false);
}

void pockajNaVlakno(const TTextyHladania& iTexty)
{
    while (iTexty.Bezi()) QThread::msleep(1);
}

// Texts prepared ahead (at once, or on a worker while searches run) give the same results as none; a
// search over texts prepared to the end prepares nothing more.
TEST_F(VelkeHladanie, TextyPripraveneVoVlakneNajduToIsteAkoZiadne)
{
    const char* const texty[] = {"odoslany", "0900 2", "1000", "nikde"};
    std::vector<QStringList> ocakavane;
    for (const char* text : texty) ocakavane.push_back(vysledokHladania(data, text, nullptr));

    TTextyHladania vopred;
    const std::atomic<bool> nezastavuj{false};
    PripravTextyHladania(data, vopred, nezastavuj);
    const std::size_t bajty = vopred.Bajty();
    EXPECT_GT(bajty, std::size_t(Pocet) * 8);
    for (std::size_t i = 0; i < std::size(texty); ++i) {
        EXPECT_EQ(vysledokHladania(data, texty[i], &vopred), ocakavane[i]) << texty[i];
        EXPECT_EQ(vopred.Bajty(), bajty) << texty[i];
    }

    for (std::size_t i = 0; i < std::size(texty); ++i) {
        TTextyHladania pocas;
        pripravujVoVlakne(data, pocas);
        EXPECT_EQ(vysledokHladania(data, texty[i], &pocas), ocakavane[i]) << texty[i];
        pockajNaVlakno(pocas);
        EXPECT_EQ(pocas.Bajty(), bajty) << texty[i];
        EXPECT_EQ(vysledokHladania(data, texty[i], &pocas), ocakavane[i]) << texty[i];
    }
}

// A load stops the worker first: nothing of the old store is kept or read while the new one loads, and
// the texts of the new store are prepared anew.
TEST_F(VelkeHladanie, NacitanieZastaviPripravuVoVlakne)
{
    TTextyHladania texty;
    const std::atomic<bool> zastav{true};
    PripravTextyHladania(data, texty, zastav);
    EXPECT_EQ(texty.Bajty(), 0u);

    pripravujVoVlakne(data, texty);
    texty.Vycisti();
    EXPECT_FALSE(texty.Bezi());
    EXPECT_EQ(texty.Bajty(), 0u);
    nacitaj(data, prenos(Telo));
    const QStringList ocakavane = vysledokHladania(data, "odoslany", nullptr);
    ASSERT_GT(ocakavane.size(), 2) << ocakavane.join(u'|').toStdString();
    pripravujVoVlakne(data, texty);
    EXPECT_EQ(vysledokHladania(data, "odoslany", &texty), ocakavane);
    texty.Zastav();
    EXPECT_FALSE(texty.Bezi());
}

// Memory that runs out while the worker prepares drops the kept texts, not the store: searches read
// the cells themselves until the next load.
TEST_F(VelkeHladanie, NedostatokPamateVoVlakneZahodiLenTexty)
{
    const QStringList ocakavane = vysledokHladania(data, "odoslany", nullptr);
    TTextyHladania texty;
    texty.Spusti(
        [&](const std::atomic<bool>& iStop) {
            PripravTextyHladania(data, texty, iStop);
            throw std::bad_alloc();
        },
        false);
    pockajNaVlakno(texty);
    EXPECT_EQ(texty.Bajty(), 0u);
    EXPECT_EQ(texty.Limit(), 0u);
    EXPECT_EQ(data.Pocet(TViewerData::IndexTabulky(QStringLiteral("SMS"))), Pocet);
    EXPECT_EQ(vysledokHladania(data, "odoslany", &texty), ocakavane);
    EXPECT_EQ(texty.Bajty(), 0u);
    texty.Vycisti();
    EXPECT_EQ(texty.Limit(), TTextyHladania::PredvolenyLimit);
}

TEST_F(VelkeHladanie, KrokKonciPriPrvychVysledkoch)
{
    // However long a step may run, it ends once the first results are there, so the window shows them
    // at once; the next step runs its full time.
    THladanieVPrenose h(data, QStringLiteral("0900"));
    EXPECT_TRUE(h.Pokracuj(std::chrono::minutes(1)));
    EXPECT_FALSE(h.Vysledky().empty());
    EXPECT_LT(h.PocetZaznamov(), Pocet);
    EXPECT_FALSE(h.Pokracuj(std::chrono::minutes(1)));
    EXPECT_EQ(h.PocetZaznamov(), Pocet);
}

TEST_F(VelkeHladanie, StavovyRiadok)
{
    const TStrazLokality lokalita(TStrazLokality::Slovenska());
    THladanieVPrenose h(data, QStringLiteral("0900"), 25);
    while (h.PocetZaznamov() <= 25) h.Pokracuj(std::chrono::milliseconds(0));
    ASSERT_FALSE(h.Hotovo());
    // One batch of the SMS table: 4096 rows, each a match.
    ASSERT_EQ(h.PocetZaznamov(), 4096);
    const QString nacitane = u8("4\u00a0096");
    EXPECT_EQ(TextStavuHladania(h, 300, false), u8("Hľadá sa... Nájdené záznamy: %1 (zhody: %1)").arg(nacitane));
    EXPECT_EQ(
        TextStavuHladania(h, 300, true),
        u8("Hľadanie zastavené. Nájdené záznamy: %1 (zhody: %1), čas 0,30 s; zobrazených je prvých 25").arg(nacitane));
    h.Dokonci();
    EXPECT_EQ(TextStavuHladania(h, 2504, false),
              u8("Nájdené záznamy: 30\u00a0000 (zhody: 30\u00a0000), čas 2,50 s; zobrazených je prvých 25"));
    THladanieVPrenose nic(data, QStringLiteral("nikde"));
    nic.Dokonci();
    EXPECT_EQ(TextStavuHladania(nic, 41, true), u8("Nájdené záznamy: 0 (zhody: 0), čas 0,04 s"));
}

TEST_F(VelkeHladanie, ZaHranicouLenPocita)
{
    THladanieVPrenose h(data, QStringLiteral("0900"), 25);
    h.Dokonci();
    EXPECT_EQ(h.Vysledky().size(), 25u);
    EXPECT_EQ(h.PocetZaznamov(), Pocet);
    EXPECT_EQ(h.PocetZhod(), Pocet);
    EXPECT_TRUE(h.Orezane());
    EXPECT_EQ(h.Jedin(h.Vysledky().back()), 1024);

    THladanieVPrenose okno(data, QStringLiteral("0900"));
    okno.Dokonci();
    EXPECT_EQ(okno.Vysledky().size(), std::size_t(THladanieVPrenose::MaxZobrazenych));
    EXPECT_TRUE(okno.Orezane());
}

} // namespace
