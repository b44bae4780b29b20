#pragma once
// Documents are decoded in a worker process of the program itself (its hidden mode --nahlad-worker),
// never in the viewer's: a document that crashes its decoder, hangs, or takes too much memory or time
// costs a message, not the session. The worker gets the file's bytes on its standard input and answers
// on its standard output; it reads no file, writes none and opens no connection.
#include "dokumenty/casti_textu.h"
#include "dokumenty/obsah_dokumentu.h"
#include "dokumenty/slova_strany.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

// What the worker is asked: a file (its name decides the kind), a path of inner files down to the one
// meant (empty: the file itself), and what to give back.
struct TPoziadavkaNahladu {
    enum TOperacia { opObsah, opText, opStrana, opCasti };
    TOperacia Operacia = opObsah;
    QString Nazov;
    QByteArray Data;
    QStringList Cesta; // inner file names, outermost first
    int Strana = 0;    // for opStrana: from 0
    double Dpi = 96;
    int Vlakien = 0; // threads the reading may use (TLimityDokumentu::Vlakien); 0: all cores
};

// The worker's answer. opObsah: what CitajDokument gives, inner files without their bytes (ask for them
// by Cesta); opText: TextDokumentu's lines; opStrana: the page's picture, its size in points (a
// picture's pixels at 96 per inch) and, for a PDF, its words; opCasti: CastiTextu's parts.
struct TOdpovedNahladu {
    TObsahDokumentu Obsah;
    QStringList Text;
    QImage Obraz;
    QSizeF Velkost;
    QList<TSlovoStrany> Slova;
    QList<TCastTextu> Casti;
};

// The request as the worker reads it, and the answer as it writes it. CitajOdpoved raises EDokument
// for an answer the worker gave as an error, and for one that is not an answer.
QByteArray ZapisPoziadavku(const TPoziadavkaNahladu& iPoziadavka);
// The request as the worker reads it; raises EDokument for bytes that are not one.
TPoziadavkaNahladu CitajPoziadavku(const QByteArray& iPoziadavka);
TOdpovedNahladu CitajOdpoved(const QByteArray& iOdpoved);
// The worker's own work, in the calling process: the answer to one request as bytes (errors inside).
QByteArray VybavPoziadavku(const QByteArray& iPoziadavka);

// Bounds of one worker process.
struct TLimityProcesu {
    long long Pamat = 2LL << 30; // address space
    int CpuSekund = 60;
    int CasMs = 60000; // wall clock, enforced by the parent
};

// Runs a worker on one request's bytes and returns its standard output. Raises EDokument saying why
// there is no answer: a crash, a limit, the time.
class TSpustacProcesu {
public:
    virtual ~TSpustacProcesu() = default;
    virtual QByteArray Spusti(const QByteArray& iVstup) = 0;
};

// A real process: iProgram with iArgumenty, bounded by iLimity, standard error discarded.
class TProcesNahladu : public TSpustacProcesu {
public:
    TProcesNahladu(QString iProgram, QStringList iArgumenty, TLimityProcesu iLimity = {});
    QByteArray Spusti(const QByteArray& iVstup) override;

private:
    QString FProgram;
    QStringList FArgumenty;
    TLimityProcesu FLimity;
};

// The runner the program uses: this program's own file in its worker mode unless one was set.
TSpustacProcesu& SpustacNahladu();
void NastavSpustacNahladu(std::unique_ptr<TSpustacProcesu> iSpustac);
// The argument that starts the worker mode.
inline constexpr const char* VolbaWorkera = "--nahlad-worker";

// One request through the program's runner. Raises EDokument with the reason when there is no answer.
TOdpovedNahladu VykonajNahlad(const TPoziadavkaNahladu& iPoziadavka);
// The worker mode: one request from standard input, its answer on standard output. Returns the exit status.
int SpustiWorkerNahladu();
