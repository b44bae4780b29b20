#pragma once
// Standard output and error of the headless commands: UTF-8, "\n" line ends, tab-separated cells.
// Control characters from a transfer never reach a terminal as they are: every C0 and C1 control
// character (and DEL) other than TAB, CR and LF is written as U+FFFD, so that a hostile value cannot
// retitle, clear or reprogram the user's terminal.
#include "dataset/mem_table.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

void Vypis(FILE* iKam, const QString& iText);
void VypisRiadky(const QStringList& iRiadky);
// A cell as one line: every CR LF, CR, LF and TAB becomes one blank; other control characters U+FFFD.
QString Bunka(QString iText);
// Cells joined by tabs and written as one line.
void VypisRiadok(const QStringList& iBunky);

// One output line written cell by cell, each as Bunka makes it. A cell held as UTF-8 is converted a
// piece at a time, so that a value of any size costs no copy of itself.
class TRiadokVystupu {
public:
    explicit TRiadokVystupu(FILE* iKam = stdout) : FKam(iKam) {}
    void Bunka(const QString& iText);
    void BunkaUtf8(std::string_view iText);
    void Koniec(); // the line end; the next cell starts a new line
private:
    void oddel();
    FILE* FKam;
    bool FPrva = true;
};

// A cell as the grid displays it; a plain text goes out from its UTF-8 without a copy of itself.
void VypisPole(TRiadokVystupu& ioRiadok, const TField& iPole, int iRiadok);
