#pragma once
// Starting the window: the program's title, the main window on the command line's file, and the
// off-screen snapshot of the window used for checks and documentation. A QApplication must exist.
#include <QString>
#include <optional>

inline constexpr const char* NazovAplikacie = "Prehliadač spisu - Kalden";

class QPixmap;
class TfrmViewerSpisy;

// Before the first window: the message boxes' title, Qt's own texts in Slovak, the end of the
// program with its last window.
void PripravAplikaciu();

// Opens iSubor in iOkno and shows the case iSpis (none: the first). Exit status as the headless
// commands: 0 done, 1 the file did not load, 2 no such case; oChyba holds the message.
int OtvorNaSpise(TfrmViewerSpisy& iOkno, const QString& iSubor, std::optional<qint64> iSpis, QString& oChyba);

// Shows the main window maximised, opens iSubor when it names an existing file, and runs the event
// loop until the window closes. Returns the loop's exit status.
int SpustiOkno(const QString& iSubor);

struct TSnimka {
    QString Obrazok;            // PNG to write
    QString Subor;              // the transfer
    QString Zalozka;            // designed caption of the page to show; empty: "Spisy"
    std::optional<qint64> Spis; // JEDIN of the case to show; none: the first
    // Another window instead of the main one: "--detail" (Tabulka, Jedin, Prazdne), "--list" (Tabulka,
    // Stlpec, Jedin), "--window" (Druh "info"), "--search" (Hladany, searched to its end) or "--files"
    // (Tabulka, Jedin: the chooser of the record's files).
    QString Okno;
    QString Tabulka;
    QString Stlpec;
    qint64 Jedin = 0;
    bool Prazdne = false;
    QString Druh;
    QString Hladany;
    int Poradie = 1; // "--preview" (Tabulka, Jedin): the record's Nth file, as the chooser lists them
};
// Loads the file into a 1280x720 window off screen, selects page and case and saves the window as a
// PNG. Exit status as the headless commands: 0 done, 1 the file did not load or the picture could not
// be written, 2 an unknown page or case; oChyba holds the message.
int UlozSnimku(const TSnimka& iSnimka, QString& oChyba);
// The same for the detail, list or information window over the loaded file, at its designed size; the
// preview window once the worker's first answers are shown.
int UlozSnimkuOkna(const TSnimka& iSnimka, QString& oChyba);
// Writes a window's picture as a PNG file the way every output is written; 0, or 1 with the message.
int UlozObrazok(const QPixmap& iObrazok, const QString& iCesta, QString& oChyba);
