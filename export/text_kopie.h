#pragma once
// The text the grid's copies put on the clipboard, built cell by cell into one string: a cell is its
// value as plain text with every CR LF pair made one blank (and any other CR, LF or TAB a blank), and a
// memo is "(BLOB)".
#include "dataset/mem_table.h"

#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

class TTextKopie {
public:
    void Bunka(const TField& iPole, int iRiadok);
    void Znak(char16_t c) { Text.append(QChar(c)); }
    void KoniecRiadku() { Text.append(u"\r\n"); }
    QString Text;

private:
    void pripisUtf8(std::string_view iText);
    QStringDecoder FDekoder{QStringDecoder::Utf8};
    std::string FOprava; // a cell whose bytes are no UTF-8, with U+FFFD for them
};
