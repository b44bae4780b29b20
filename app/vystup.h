#pragma once
// Standard output and error of the headless commands: UTF-8, "\n" line ends, tab-separated cells.
#include <QString>
#include <QStringList>
#include <cstdio>

void Vypis(FILE* iKam, const QString& iText);
void VypisRiadky(const QStringList& iRiadky);
// A cell as one line: every CR LF, CR, LF and TAB becomes one blank.
QString Bunka(QString iText);
// Cells joined by tabs and written as one line.
void VypisRiadok(const QStringList& iBunky);
