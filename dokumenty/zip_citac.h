#pragma once
// A bounded reader of ZIP archives held in memory (the office packages, ASiC containers and plain
// archives documents come in): the central directory, then an entry at a time, stored or deflated.
// Everything an archive says about itself is checked against its bytes and the document's budget before
// memory is taken: entry count, offsets, sizes, the deflate ratio, the CRC of what was inflated.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

struct TZipPolozka {
    QString Nazov;
    int Metoda = 0; // 0 stored, 8 deflated
    bool Zasifrovana = false;
    quint32 Crc = 0;
    qint64 Komprimovana = 0;
    qint64 Velkost = 0; // as the directory declares it
    qint64 Posun = 0;   // of the local header
    bool JePriecinok() const { return Nazov.endsWith(u'/'); }
};

class TZipCitac {
public:
    // Reads the directory of the archive iData, which must outlive the reader. Raises EDokument for an
    // archive that is no ZIP, is damaged or has more entries than the budget allows.
    TZipCitac(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);

    const QList<TZipPolozka>& Polozky() const { return FPolozky; }
    // The index of the entry named exactly iNazov, -1 when there is none.
    int Najdi(QStringView iNazov) const;
    // The content of an entry, its bytes taken from the budget. Raises EDokument.
    QByteArray Citaj(int iIndex);
    // The content of the entry iNazov, or an empty array when there is none.
    QByteArray CitajAk(QStringView iNazov);

private:
    QByteArrayView FData;
    TRozpocetDokumentu& FRozpocet;
    QList<TZipPolozka> FPolozky;
};
