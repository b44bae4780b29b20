#pragma once
// What outputs need of the operating system beyond Qt: which file a name is, whether a file is
// read-only, and signals that end the program while a file is written. The only place with calls of
// one platform for files, so that the rest stays portable.
#include <QString>

#include <cstdint>
#include <optional>

// Which file a name or an open file is: equal for every name of one file (hard links, links followed).
struct TIdentitaSuboru {
    std::uint64_t Zariadenie = 0;
    std::uint64_t Uzol = 0;
    bool operator==(const TIdentitaSuboru&) const = default;
};

// iNasledovat: a link at the name is followed, else the link itself is meant. None when nothing is there.
std::optional<TIdentitaSuboru> IdentitaSuboru(const QString& iCesta, bool iNasledovat);
// Of a file open as iDeskriptor (QFile::handle()).
std::optional<TIdentitaSuboru> IdentitaOtvorenehoSuboru(int iDeskriptor);

// Whether the file at iCesta (not followed when it is a link) is marked read-only: nobody may write it,
// or this user may not. The mark counts also for a user with the rights to write anyway.
bool JeLenNaCitanie(const QString& iCesta);

// While one exists, the signals that end the program (terminate, interrupt, hang-up) only mark that they
// came, and one of a file-size limit leaves the failed write to report it: the writer stops at its next
// check and removes its temporary file. When the last guard ends, a signal that came ends the program
// as it would have at once. Signals the program does not take by default (ignored, or handled by someone
// else) are left alone.
class TStrazPrerusenia {
public:
    TStrazPrerusenia();
    ~TStrazPrerusenia();
    TStrazPrerusenia(const TStrazPrerusenia&) = delete;
    TStrazPrerusenia& operator=(const TStrazPrerusenia&) = delete;
};

// Whether a signal that ends the program came while a guard exists.
bool PrisloPrerusenie();
