#pragma once
// The benchmark's own transfer: one large case and a few small ones, and a large address book. The
// generator spreads records evenly over cases; the views are measured on one case that has as much as
// an office's biggest file, so this writer gives that case its own counts.
#include <QString>

struct TTvarPrenosu {
    int Subjekty = 200000; // ADRESAR: the largest table
    int Dokumenty = 20000; // of the large case
    int Posta = 5000;      // post items of the large case (POSTA_SPISY links to POSTA)
    int Ukony = 20000;     // acts of the large case
    int Ostatne = 1000;    // records of every other area of the large case
    int MaleSpisy = 4;     // further cases, each with a hundredth of the large one's records
};

// Writes the transfer to iCesta; deterministic. Throws std::runtime_error when it cannot write.
void ZapisPrenosPripadu(const QString& iCesta, const TTvarPrenosu& iTvar);

// The JEDIN of the large case.
qint64 JedinVelkehoSpisu();
