#pragma once
// One embedded file of the loaded transfer, owned by the store. Files are numbered from 1 in reading
// order; a binary field of a record holds that number.
#include "transfer/prenos_subor.h"

#include <QByteArray>
#include <QString>

class TViewerSubor {
public:
    TViewerSubor();

    QString NazovSuboru; // file name, possibly with a path; may be empty
    QString Mime;        // MIME type; may be empty
    int Tab = -1;        // model table index of the record that holds the file
    int Stlpec = -1;     // model column index of the binary column
    qint64 Jedin = 0;    // JEDIN of that record

    // The content. A file the transfer carried compressed is kept so and inflated here, each time it
    // is asked for but for the last few, which are remembered.
    QByteArray Data() const;
    qint64 Velkost() const { return FObsah.Velkost; }
    void NastavData(QByteArray iData);
    void NastavObsah(TOverenyObsah iObsah);
    // Bytes the store holds for it.
    qint64 UlozenychBajtov() const { return FObsah.Ulozene.size(); }

    // Short plain text (1 to 1024 bytes, no recognised file type, no control bytes but TAB..CR),
    // which grids show as its text rather than as a name and size.
    bool JeText() const;
    // The content as text: UTF-8 when it is structurally UTF-8, else Windows-1250.
    QString AkoText() const;

private:
    TOverenyObsah FObsah;
    quint64 FCislo; // names the file in the cache of inflated contents
};
