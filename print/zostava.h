#pragma once
// A banded report as designed: page settings, bands and the objects on them. Templates and the table
// report both produce one; layout turns it and its data into pages.
#include "print/strana.h"

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <vector>

enum class TDruhPasu : std::uint8_t {
    NadpisZostavy,  // once, at the top of the first page
    HlavickaStrany, // at the top of every page
    HlavneData,     // once per row of its data set
    DetailData,     // per row of its data set, under each row of the band it belongs to
    Dcersky,        // right under each printing of the band it belongs to
    Pata,           // after the last row of the data band it belongs to
    PataStrany,     // at the bottom of every page
};

struct TObjektPasu {
    TDruhPrvku Druh = TDruhPrvku::Text;
    QRectF Miesto;         // mm; x from the left margin, y from the band's top
    QString Text;          // with [expressions] unless Doslovny
    bool Doslovny = false; // printed as written, brackets included
    TPismoTlace Pismo;
    Qt::Alignment Zarovnanie = Qt::AlignLeft | Qt::AlignTop;
    bool Zalamovat = true;
    std::uint8_t Ramcek = 0;
    double HrubkaCiary = 0.2;
    QColor Farba = Qt::black;
    QColor Vypln;
    bool Rastie = false;      // grows to the height of its text
    bool DoVyskyPasu = false; // takes the band's height when the band grows
    QString Format;           // of date and number values: "dd.mm.yyyy", ",0.00"
    bool SkryNulu = false;    // prints nothing when a date in it is empty or zero
};

struct TPas {
    TDruhPasu Druh = TDruhPasu::HlavneData;
    QString Meno;  // "md": what COUNT(md) and bands that belong to it name
    QString Data;  // data set of a data band
    QString Patri; // detail, child and footer bands: the band they belong to
    double Vyska = 0;
    bool Rastie = false;     // grows to its tallest growing object
    bool Rozdelit = false;   // may split across pages when it does not fit
    bool NovaStrana = false; // every row but the first starts a new page
    std::vector<TObjektPasu> Objekty;
};

struct TZostava {
    QString Nazov;
    QString Titulok;
    QPageSize Papier = QPageSize(QPageSize::A4);
    QPageLayout::Orientation Orientacia = QPageLayout::Portrait;
    QMarginsF Okraje{10, 10, 10, 10}; // mm: left, top, right, bottom
    std::vector<QString> Data;        // data set names the report expects
    std::vector<TPas> Pasy;

    QPageLayout Rozlozenie() const;
    double SirkaTlace() const; // usable width, mm
    const TPas* Pas(const QString& iMeno) const;
};
