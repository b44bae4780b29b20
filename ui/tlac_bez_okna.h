#pragma once
// Printing without a display: the window's print commands, run on a window that is never shown, write
// their report as a PDF file instead of opening the preview. A QApplication must exist.
#include <QString>
#include <optional>

struct TTlacBezOkna {
    QString Pdf;                // the PDF (or, for the preview's picture, the PNG) to write
    QString Subor;              // the transfer
    QString Zostava;            // "SpisPrehlad", "Ukony", "DennikUloh"; empty with a view
    int Pohlad = -1;            // the table report of the grid that shows view N (0 to 22)
    std::optional<qint64> Spis; // JEDIN of the case; none: the first
};

inline constexpr const char* ZostavyProgramu[] = {"SpisPrehlad", "Ukony", "DennikUloh"};

// Exit status as the headless commands: 0 written; 1 the file did not load or the PDF could not be
// written; 2 an unknown case or report, or nothing to print. oChyba holds the message.
int UlozPdfTlace(const TTlacBezOkna& iTlac, QString& oChyba);
// The preview of the report, off screen, as a PNG picture at iTlac.Pdf; the same exit statuses.
int UlozSnimkuNahladu(const TTlacBezOkna& iTlac, QString& oChyba);
