#pragma once
// The options of the headless command line, parsed once.
#include <QString>
#include <QStringList>
#include <optional>

struct TVolby {
    QString Prikaz;             // "--model", "--info", "--view", ... or empty for the window
    QString Subor;              // the transfer file
    int Pohlad = -1;            // --view N
    std::optional<qint64> Spis; // --case ID
    QString Tabulka;            // --table, --detail, --files, --extract
    QString KdeStlpec;          // --where COLUMN=ID
    qint64 KdeJedin = 0;
    qint64 Jedin = 0;     // --detail, --files, --extract
    bool Prazdne = false; // --empty
    QString Priecinok;    // --extract DIR
    QString Locale;       // --locale NAME
    QString Obrazok;      // --snapshot PNG
    QString Zalozka;      // --tab CAPTION
    QString Okno;         // with --snapshot: "--detail", "--list" or "--window" (then Tabulka, Jedin, KdeStlpec)
    QString DruhOkna;     // --window KIND ("info")
    QString Pdf;          // --pdf OUT
    QString Zostava;      // --report NAME (with --pdf)
    QString Export;       // --export OUT (with --view or --table)
    QString Hladany;      // --search TEXT
    int Poradie = 1;      // --text, --signatures: the record's Nth file
};

// Parses the arguments (without the program name). On a usage error returns the message in oChyba.
std::optional<TVolby> CitajVolby(const QStringList& iArgumenty, QString& oChyba);

extern const char* const PouzitieProgramu;

// Whether the arguments ask for the window (no command, or the snapshot, which draws it off screen):
// decided before any Qt application exists, since that choice picks the application's kind.
bool PrikazSOknom(const QStringList& iArgumenty); // without the program name
