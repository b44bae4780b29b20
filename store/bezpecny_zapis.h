#pragma once
// How every output file is written (exports, PDF, saved copies, extracted files, pictures): never into
// the open transfer, never over a read-only file, beside the target under a temporary name and renamed
// into place only when complete, a new file with the user's umask and a replaced one with its mode; a
// signal that ends the program while writing removes the temporary file first.
#include "store/platforma_suborov.h"
#include "transfer/chyby.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <utility>

// A write stopped by a signal that ends the program.
class EPrerusenie : public EKalden {
    using EKalden::EKalden;
};

// Marks the transfer open as iDeskriptor as one that no output may be, while this object lives.
class TChranenySubor {
public:
    TChranenySubor() = default;
    explicit TChranenySubor(int iDeskriptor);
    ~TChranenySubor();
    TChranenySubor(TChranenySubor&& ioIny) noexcept;
    TChranenySubor& operator=(TChranenySubor&& ioIny) noexcept;

private:
    std::optional<TIdentitaSuboru> FIdentita;
};

// Refuses a target that is an open transfer (under any of its names, through links) or a read-only
// file: EFileError naming iCiel with the reason.
void SkontrolujCiel(const QString& iCiel);
// EPrerusenie when a signal that ends the program came while an output is being written.
void SkontrolujPrerusenie();

// A temporary file beside the chosen name, renamed over it only once the file is complete, so a
// failure, a cancel or a signal never leaves half a file nor damages an existing one. A link at the
// chosen name is replaced, never written through.
class TDocasnyVedla {
public:
    // Checks the target (SkontrolujCiel) and reserves a new, empty file in its folder; EFileError when
    // the folder cannot take it.
    explicit TDocasnyVedla(const QString& iCiel);
    ~TDocasnyVedla(); // removes the temporary file unless it was put in place
    TDocasnyVedla(const TDocasnyVedla&) = delete;
    TDocasnyVedla& operator=(const TDocasnyVedla&) = delete;

    const QString& Cesta() const { return FCesta; }
    const QString& Ciel() const { return FCiel; }
    // Gives the temporary file the mode of the file it replaces (a new one keeps the umask's), renames
    // it to the chosen name; EFileError on failure.
    void Umiestni();

private:
    TStrazPrerusenia FStraz; // first in, last out: the temporary file is gone before a signal is let through
    QString FCiel, FCesta;
    bool FUmiestneny = false;
};

// Writes iData as the file iCiel through a temporary file beside it (TDocasnyVedla); EFileError.
void ZapisSubor(const QString& iCiel, const QByteArray& iData);

// Writes iData as a new file iCesta, never replacing anything there (a link included). False when the
// name is taken; EFileError when it cannot be written, and then nothing is left under the name.
bool ZapisNovySubor(const QString& iCesta, const QByteArray& iData);

// Closes iSubor, opened for writing, and raises EFileError naming iCiel when its data did not reach
// the disk (a failed write, flush or close).
void ZavriZapisany(QFile& iSubor, const QString& iCiel);

// The message of a file that could not be written; a temporary file is named by the chosen name.
QString TextChybyZapisu(const QString& iCesta, const QString& iPricina);
