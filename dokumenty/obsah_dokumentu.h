#pragma once
// What reading a document gives: its text (paragraphs, or one entry per page), the files a container
// holds, the pages there are to render, and the signatures it carries. Documents come from outside:
// every reader keeps to the bounds below and raises EDokument for what it cannot read.
#include "dokumenty/druh_dokumentu.h"
#include "transfer/chyby.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A document that cannot be read: malformed, over a bound, of a kind with no reader.
class EDokument : public EKalden {
    using EKalden::EKalden;
};

// How far reading may go. A container's inner files count against the same totals as its own bytes.
struct TLimityDokumentu {
    int Hlbka = 8;                                     // containers inside containers
    int PoloziekKontajnera = 10000;                    // entries of one container
    qint64 VelkostSuboru = qint64(256) << 20;          // bytes of one inner file
    qint64 RozbaleneSpolu = qint64(512) << 20;         // bytes inflated from one document, all levels
    qint64 PixelovObrazka = qint64(100) * 1000 * 1000; // pixels of one decoded image or page
    int Stran = 10000;                                 // pages of one document
    int Vlakien = 0; // threads one PDF's pages may be read on; 0: the machine's cores (capped)
};

// What one document may still take: the bounds and the bytes inflated so far at all its levels.
class TRozpocetDokumentu {
public:
    explicit TRozpocetDokumentu(TLimityDokumentu iLimity = {}) : FLimity(iLimity) {}
    const TLimityDokumentu& Limity() const { return FLimity; }
    // Takes iBajtov more inflated bytes for the file iNazov; raises EDokument past a bound.
    void Rozbal(qint64 iBajtov, const QString& iNazov);
    qint64 Rozbalene() const { return FRozbalene; }

private:
    TLimityDokumentu FLimity;
    qint64 FRozbalene = 0;
};

// One file inside a container; Cesta is its path there ("/"-separated).
struct TVnutornySubor {
    QString Cesta;
    QByteArray Data;
    QString Chyba; // why the file could not be taken out (then Data is empty)
};

// One signature and what was checked of it. Kontrola names what was compared; Vysledok says how it
// came out, never more than was checked.
struct TPodpis {
    QString Podpisovatel; // the signing certificate's subject
    QDateTime CasPodpisu; // invalid when the signature names no time
    QString Kontrola;
    QString Vysledok;
    bool Zhoda = false; // the checked part matched
};

struct TObsahDokumentu {
    TDruhDokumentu Druh = TDruhDokumentu::Neznamy;
    QStringList Text;             // paragraphs; a PDF one entry per page
    QList<TVnutornySubor> Subory; // a container's inner files, in their order
    int Stran = 0;                // pages there are to render (PDF, images with their frames)
    QList<TPodpis> Podpisy;
    QString Popis; // what the file is, where its text is not shown
    QString Html;  // an HTML document for showing as formatted text: cleaned (CisteHtml), empty otherwise
};
