#pragma once
// A document's text as the search over documents keeps it: one part per file (the file itself and
// each inner file of a container, at every level within the depth bound) and, in a PDF, one part per
// page, so a hit can name the inner file and the page it stands on.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>

struct TCastTextu {
    QStringList Cesta; // inner files down to this one, outermost first; empty: the file itself
    int Strana = -1;   // a PDF's page from 0; -1 where the file has no pages
    QString Text;      // paragraphs joined by line breaks
};

// The parts with text in them, in the order TextDokumentu gives the same texts (without its lines of
// paths, descriptions and failures). An inner file that cannot be read gives no part. Raises EDokument when the file itself cannot be read.
QList<TCastTextu> CastiTextu(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet);

QDataStream& operator<<(QDataStream& o, const TCastTextu& iCast);
QDataStream& operator>>(QDataStream& i, TCastTextu& oCast);
