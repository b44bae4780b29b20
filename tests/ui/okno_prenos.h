#pragma once
// A small transfer for the window's tests: a state code, two subjects, two cases with documents (the
// first with three, the second with one; a document shows only once someone created it), an export
// header, and a related case.
#include <QByteArray>

namespace okno_prenos {

inline QByteArray xml(const char* iVytvorene = "2025-03-07T14:05:09")
{
    QByteArray hlavicka = "<Hlavicka>";
    if (iVytvorene) hlavicka += QByteArray("<Vytvorene>") + iVytvorene + "</Vytvorene>";
    hlavicka += "<Exekutor><Nazov>JUDr. Ján Novák</Nazov><Ico>12345678</Ico></Exekutor></Hlavicka>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
           + hlavicka
           + "<Ciselniky><StavEk id=\"5\"><Nazov>Vymáhanie</Nazov></StavEk></Ciselniky>"
             "<Adresar>"
             "<Subjekt id=\"10\"><NazovUplny>Banka a.s.</NazovUplny></Subjekt>"
             "<Subjekt id=\"11\"><NazovUplny>Peter Čierny</NazovUplny></Subjekt>"
             "</Adresar>"
             "<Spisy>"
             "<Spis id=\"100\"><CisloText>EX 1/2024</CisloText><Opravneny>10</Opravneny><Povinny>11</Povinny>"
             "<StavEk>5</StavEk><Vybaveny>1</Vybaveny><DatumUkoncenia>2025-01-31</DatumUkoncenia>"
             "<Dokument id=\"200\"><Vytvoril>1</Vytvoril><Predmet>Upovedomenie o "
             "začatí</Predmet><Datum>2024-02-01</Datum></Dokument>"
             "<Dokument id=\"201\"><Vytvoril>1</Vytvoril><Predmet>Výzva na "
             "úhradu</Predmet><Datum>2024-03-01</Datum></Dokument>"
             "<Dokument id=\"202\"><Vytvoril>1</Vytvoril><Predmet>Číslo "
             "účtu</Predmet><Datum>2024-01-15</Datum></Dokument>"
             "</Spis>"
             "<Spis id=\"101\"><CisloText>EX 2/2024</CisloText><Opravneny>11</Opravneny>"
             "<Dokument id=\"203\"><Vytvoril>1</Vytvoril><Predmet>Výzva pre druhý spis</Predmet></Dokument>"
             "</Spis>"
             "</Spisy>"
             "<SuvisiaceSpisy><SuvisiaciSpis id=\"150\"><CisloText>EX "
             "9/2020</CisloText></SuvisiaciSpis></SuvisiaceSpisy>"
             "</PrenosSpisov>";
}

} // namespace okno_prenos
