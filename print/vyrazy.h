#pragma once
// Texts of a report with [expressions]: data fields (Master.CISLO_TEXT), report variables ([Meno],
// [Report.FooterString]), the system variables [PAGE#], [TOTALPAGES], [Page#], [TotalPages#], [DATE],
// [TIME], [LINE#], [COUNT(band)], and the rules TYPUKONU(value) and TRIM(value). A value is inserted as
// data and never read for expressions again. An expression the report cannot resolve prints as written.
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TMemTable;

struct TDataZostavy {
    QString Meno; // "Master"
    const TMemTable* Tabulka = nullptr;
};

struct TPremenna {
    QString Kategoria; // "Urad", "Report"
    QString Meno;
    QString Hodnota; // the text itself, never read as an expression
};

// What an expression may read while a text is being expanded.
struct TKontextVyrazu {
    const std::vector<TDataZostavy>* Data = nullptr;
    const std::vector<int>* Riadky = nullptr; // current physical row per data set, -1 none
    const std::vector<TPremenna>* Premenne = nullptr;
    int Strana = 1;
    int PocetStran = -1; // -1: not known yet (the first pass)
    QDateTime Teraz;
    int Riadok = 0;                           // LINE#
    std::function<int(const QString&)> Pocet; // COUNT(band)
};

struct TRozvinutyText {
    QString Text;
    std::vector<int> MiestaPoctuStran; // where the page count goes once known (first pass only)
    bool ZavisiOdStrany = false;       // uses the page number or the page count
    bool NulovyDatum = false;          // a date in it is empty or zero
};

TRozvinutyText RozvinText(const QString& iText, const TKontextVyrazu& iKontext, const QString& iFormat = {});
// Puts the page count where the first pass left room for it.
void DoplnPocetStran(QString& ioText, const std::vector<int>& iMiesta, int iPocet);

// The act type's text ("D" "Dokument", ...); any other code as it stands.
QString TextTypuUkonu(const QString& iKod);
