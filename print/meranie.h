#pragma once
// Text measuring and line breaking for layout and painting. Both work on one reference resolution
// with unhinted fonts, so the lines measured are the lines painted on any device.
#include "print/strana.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

inline constexpr double BodovNaMm = 1200 / 25.4; // reference dots per millimetre

// The font a report font stands for (Arial is Liberation Sans where that is installed).
QFont FontTlace(const TPismoTlace& iPismo);
// Qt's notice that a font lacks a script's tables, given for each font tried before the one that has
// them: dropped once a report font has been made, since the fallback draws the text.
bool JeOznamZaloznehoPisma(const QString& iSprava);
// A value as the report prints it: each character of a script that Qt shapes only with a font's tables
// for it (Devanagari, Thaana, Khmer …), when no installed font has them, as a white square, the missing-
// glyph box; Qt itself would draw such text as filled bars.
QString TextPreTlac(const QString& iText);
QPaintDevice& ReferencneZariadenie();

struct TRiadokTextu {
    int Zaciatok = 0;
    int Dlzka = 0;
    double Vrch = 0;  // mm from the text's top
    double Vyska = 0; // mm
};

class TMeranie {
public:
    // Height of the text in mm laid in iSirka mm (lines broken at words, or anywhere in a word longer
    // than the line, when iZalamovat; only at line breaks otherwise).
    double Vyska(const QString& iText, const TPismoTlace& iPismo, double iSirka, bool iZalamovat);
    std::vector<TRiadokTextu> Riadky(const QString& iText, const TPismoTlace& iPismo, double iSirka, bool iZalamovat);
    double VyskaRiadku(const TPismoTlace& iPismo);
    // Whether the text is one line that fits iSirka mm as it is (the common case, measured cheaply).
    bool JedenRiadok(const QString& iText, const TPismoTlace& iPismo, double iSirka);
    double SirkaBodov(const QString& iText, const TPismoTlace& iPismo)
    {
        return font(iPismo).Metriky.horizontalAdvance(iText);
    }
    const QFont& Font(const TPismoTlace& iPismo) { return font(iPismo).Font; }
    double Uplnok(const TPismoTlace& iPismo) { return font(iPismo).Uplnok; } // ascent, mm

private:
    struct TFont {
        TPismoTlace Pismo;
        QFont Font;
        QFontMetricsF Metriky;
        double Vyska;
        double Uplnok;
    };
    const TFont& font(const TPismoTlace& iPismo);
    std::vector<std::unique_ptr<TFont>> FFonty;
};

// Line breaks (CR LF, LF or CR) become one separator each that the text layout breaks at; lengths stay.
QString TextNaRozlozenie(const QString& iText);
