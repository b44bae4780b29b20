#pragma once
// One embedded file of the loaded transfer, owned by the store. Files are numbered from 1 in reading
// order; a binary field of a record holds that number.
#include <QByteArray>
#include <QString>

class TViewerSubor {
public:
    QByteArray Data;       // content
    QString NazovSuboru;   // file name, possibly with a path; may be empty
    QString Mime;          // MIME type; may be empty
    int Tab = -1;          // model table index of the record that holds the file
    int Stlpec = -1;       // model column index of the binary column
    qint64 Jedin = 0;      // JEDIN of that record

    // Short plain text (1 to 1024 bytes, no recognised file type, no control bytes but TAB..CR),
    // which grids show as its text rather than as a name and size.
    bool JeText() const;
    // The content as text: UTF-8 when it is structurally UTF-8, else Windows-1250.
    QString AkoText() const;
};
