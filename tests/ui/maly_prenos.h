#pragma once
// A small hand-written transfer shared by the tests of the record lists and the table binding: a
// user, two subjects (one without any description), three cases, documents with binary, text and
// empty files and signed children, SMS with codes, an act and a case known only as related.
#include "pomocky/straz_lokality.h"
#include "store/viewer_data.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace maly_prenos {

inline int tab(const char* iNazov)
{
    return TViewerData::IndexTabulky(QLatin1String(iNazov));
}

inline QByteArray b64(const QByteArray& iData)
{
    return iData.toBase64();
}

// 2048 zero bytes: no recognised type and no text.
inline QByteArray binarny(int iVelkost)
{
    return QByteArray(iVelkost, '\0');
}

inline QByteArray xml()
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
                      "<Ciselniky><Uzivatel id=\"1\"><Uzivatel>Ján Novák</Uzivatel></Uzivatel></Ciselniky>"
                      "<Adresar>"
                      "<Subjekt id=\"10\"><NazovUplny>Firma &amp; syn s.r.o.</NazovUplny><PravnaForma>2</PravnaForma>"
                      "<Psc>01001</Psc></Subjekt>"
                      "<Subjekt id=\"11\"><Poznamka>   </Poznamka><PravnaForma>9</PravnaForma></Subjekt>"
                      "</Adresar>"
                      "<Spisy>"
                      "<Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny><Povinny>999</Povinny>"
                      "<Zaevidoval>1</Zaevidoval><ZalohaNaVykonEk>1234.5</ZalohaNaVykonEk>"
                      "<ProviziaExekutora>1</ProviziaExekutora><Poznamka>riadok 1\nriadok 2</Poznamka>"
                      "<Dokument id=\"200\"><Predmet>Upovedomenie</Predmet><Urad>10</Urad>"
                      "<Dokument nazovSuboru=\"a&amp;b.pdf\">")
           + b64(binarny(2048))
           + QByteArray("</Dokument>"
                        "<DokumentPodpisany id=\"210\"><Content nazovSuboru=\"podpis.p7s\">")
           + b64(binarny(100))
           + QByteArray("</Content></DokumentPodpisany>"
                        "<DokumentPodpisany id=\"211\"><Content>")
           + b64(binarny(50))
           + QByteArray("</Content></DokumentPodpisany>"
                        "<DokumentPodpisany id=\"212\"><IsSigned>1</IsSigned></DokumentPodpisany>"
                        "</Dokument>"
                        "<Dokument id=\"201\"><Predmet>Poznámka</Predmet><Dokument nazovSuboru=\"poznamka.txt\">")
           + b64(QByteArray("Áno\nriadok"))
           + QByteArray("</Dokument></Dokument>"
                        "<Dokument id=\"202\"><Predmet>Prázdny</Predmet><Dokument></Dokument></Dokument>"
                        "<Dokument id=\"203\"><Dokument>")
           + b64(binarny(700))
           + QByteArray("</Dokument></Dokument>"
                        "<SmsSprava id=\"300\"><Adresar>10</Adresar><Stav>3</Stav></SmsSprava>"
                        "<SmsSprava id=\"301\"><Adresar>11</Adresar><Stav>1</Stav></SmsSprava>"
                        "<SmsSprava id=\"302\"><Stav>0</Stav></SmsSprava>"
                        "<Ukony><Ukon id=\"7\"><Typ>D</Typ><Predmet>Výzva</Predmet></Ukon></Ukony>"
                        "</Spis>"
                        "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><Opravneny>10</Opravneny></Spis>"
                        "<Spis id=\"102\"><CisloText>EX 3/2024</CisloText><Opravneny>11</Opravneny></Spis>"
                        "</Spisy>"
                        "<SuvisiaceSpisy><SuvisiaciSpis id=\"150\"><CisloText>EX "
                        "9/2020</CisloText></SuvisiaciSpis></SuvisiaceSpisy>"
                        "</PrenosSpisov>");
}

// Loads the transfer above; Slovak number formats.
class MalyPrenos : public ::testing::Test {
protected:
    void SetUp() override
    {
        QByteArray x = xml();
        QBuffer b(&x);
        b.open(QIODevice::ReadOnly);
        data.Nacitaj(b, QStringLiteral("maly.xml"));
        ASSERT_EQ(data.Upozornenia(), QStringList());
    }

    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    TViewerData data;
};

// The generator's full transfer (every table filled), written and loaded once for all tests; null
// when the generator could not write it (it is built as the target kalden-gen).
inline const TViewerData* plnyPrenos()
{
    static QTemporaryDir dir;
    static const std::unique_ptr<TViewerData> data = []() -> std::unique_ptr<TViewerData> {
        const QString cesta = dir.filePath(QStringLiteral("plny.xml"));
        const int stav = QProcess::execute(QStringLiteral(KALDEN_GENERATOR),
                                           {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("3"),
                                            QStringLiteral("--output"), cesta});
        if (stav != 0) return nullptr;
        auto d = std::make_unique<TViewerData>();
        d->Nacitaj(cesta);
        return d;
    }();
    return data.get();
}

} // namespace maly_prenos
