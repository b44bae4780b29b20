/*
 * Builds in memory the UTF-8 transfer XML that the print tests read, and can load it into a
 * TViewerData. xml assembles the document from fixed text around two variable parts: the header,
 * with or without the office, and extra acts appended after the first case's three. nacitaj passes
 * xml's output, without extra acts, through a QBuffer to TViewerData::Nacitaj.
 */
#pragma once
// A small transfer for the reports: an office in the header (or none), a user, two subjects, a case
// with three acts and three diary tasks, and a case with neither.
#include "store/viewer_data.h"

#include <QBuffer>
#include <QByteArray>

namespace prenos_tlace {

// iDalsichUkonov more acts of the first case make its acts report run over several pages.
inline QByteArray xml(bool iSUradom = true, int iDalsichUkonov = 0)
{
    QByteArray dalsie;
    // Extra acts take ids from 1000 up, clear of the fixed acts 7 to 9, and number their subjects
    // from 0; with 0 the loop adds nothing.
    for (int i = 0; i < iDalsichUkonov; ++i)
        dalsie += "<Ukon id=\"" + QByteArray::number(1000 + i)
                  + "\"><Typ>U</Typ><Datum>2024-08-01</Datum><Predmet>Záznam " + QByteArray::number(i)
                  + "</Predmet></Ukon>";
    // Without the office the header element is still written, only empty.
    const QByteArray hlavicka =
        iSUradom ? "<Hlavicka><Exekutor><Nazov>JUDr. Ján Novák</Nazov><Ico>12345678</Ico></Exekutor></Hlavicka>"
                 : "<Hlavicka></Hlavicka>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
           + hlavicka
           + "<Ciselniky><Uzivatel id=\"1\"><Uzivatel>Eva Malá</Uzivatel></Uzivatel></Ciselniky>"
             "<Adresar>"
             "<Subjekt id=\"10\"><NazovUplny>Banka a.s.</NazovUplny></Subjekt>"
             "<Subjekt id=\"11\"><NazovUplny>Peter Čierny</NazovUplny></Subjekt>"
             "</Adresar>"
             "<Spisy>"
             "<Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny><Povinny>11</Povinny>"
             "<DennikZaznam id=\"400\"><Datum>2025-01-10</Datum><Predmet>Zavolať banke</Predmet><Vybavene>1</Vybavene>"
             "<VybaveneDatum>2025-01-12</VybaveneDatum><Vybavuje>1</Vybavuje><Poznamka>  hotovo  "
             "</Poznamka></DennikZaznam>"
             "<DennikZaznam "
             "id=\"401\"><Datum>2025-02-01</Datum><Predmet>Obhliadka</Predmet><Vybavuje>1</Vybavuje></DennikZaznam>"
             "<DennikZaznam "
             "id=\"402\"><Datum>2025-02-03</Datum><Predmet>Výzva</Predmet><VybaveneDatum>1899-12-30</VybaveneDatum></"
             "DennikZaznam>"
             "<Ukony>"
             "<Ukon id=\"7\"><Typ>D</Typ><Datum>2024-05-02</Datum><Predmet>Upovedomenie</Predmet><AdresatNazov>Peter "
             "Čierny</AdresatNazov>"
             "<DatumDorucenia>2024-05-06</DatumDorucenia><DatumOdpovede>1899-12-30</DatumOdpovede><SpisCisloText>EX "
             "1/2024</SpisCisloText></Ukon>"
             "<Ukon "
             "id=\"8\"><Typ>K</Typ><Datum>2024-06-01</Datum><Predmet>Dopyt</Predmet><AdresatNazov>Kataster</"
             "AdresatNazov></Ukon>"
             "<Ukon id=\"9\"><Typ>XY</Typ><Datum>2024-07-01</Datum><Predmet>Iný</Predmet></Ukon>"
           + dalsie
           + "</Ukony>"
             "</Spis>"
             "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><Opravneny>11</Opravneny></Spis>"
             "</Spisy>"
             "</PrenosSpisov>";
}

// Loads the transfer a real file would give, with the office header unless iSUradom is false.
inline void nacitaj(TViewerData& oData, bool iSUradom = true)
{
    QByteArray x = xml(iSUradom);
    // The buffer reads x in place, so x must outlive the Nacitaj call, which it does here.
    QBuffer b(&x);
    b.open(QIODevice::ReadOnly);
    oData.Nacitaj(b, QStringLiteral("tlac.xml"));
}

} // namespace prenos_tlace
