/*
 * Writes export files in two layers. TVystupnySubor appends into one string buffer reserved at
 * 1.25 MiB and hands it to a stdio file once it reaches 1 MiB, when forced, or on close.
 * TDocasnyVedla reserves a hidden temporary file beside the target and renames it over the target
 * when told. Every failure becomes an EFileError whose message names the file with native
 * separators.
 */
#include "grid/export_subor.h"

#include "transfer/chyby.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::size_t VelkostBloku = std::size_t(1) << 20;

std::filesystem::path cestaFs(const QString& iCesta)
{
    // Built from the UTF-16 units directly, so non-ASCII names never pass through the local 8-bit
    // encoding.
    return std::filesystem::path(reinterpret_cast<const char16_t*>(iCesta.utf16()),
                                 reinterpret_cast<const char16_t*>(iCesta.utf16()) + iCesta.size());
}

} // namespace

QString TextChybyZapisu(const QString& iCesta, const QString& iPricina)
{
    return QStringLiteral("Súbor %1 sa nedá zapísať: %2").arg(QDir::toNativeSeparators(iCesta), iPricina);
}

TDocasnyVedla::TDocasnyVedla(const QString& iCiel) : FCiel(iCiel)
{
    const QFileInfo ciel(iCiel);
    // For /home/u/a.csv this is /home/u/.a.csv.XXXXXX.part, where QTemporaryFile fills the X's
    // with unique characters.
    QTemporaryFile f(ciel.absolutePath() + QStringLiteral("/.") + ciel.fileName() + QStringLiteral(".XXXXXX.part"));
    // The file must outlive f, which closes it at the end of the constructor; the destructor
    // removes it unless it was put in place.
    f.setAutoRemove(false);
    if (!f.open()) throw EFileError(TextChybyZapisu(iCiel, f.errorString()));
    FCesta = f.fileName();
}

TDocasnyVedla::~TDocasnyVedla()
{
    if (!FUmiestneny) QFile::remove(FCesta);
}

void TDocasnyVedla::Umiestni()
{
    // std::filesystem::rename replaces the target in one step, here and on Windows alike.
    std::error_code e;
    std::filesystem::rename(cestaFs(FCesta), cestaFs(FCiel), e);
    if (e) throw EFileError(TextChybyZapisu(FCiel, QString::fromLocal8Bit(e.message().c_str())));
    // The temporary file was made for the user alone; the export is an ordinary file of theirs.
    QFile::setPermissions(FCiel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Set only after the rename succeeded; the result of setPermissions is not checked.
    FUmiestneny = true;
}

TVystupnySubor::TVystupnySubor(const QString& iCesta) : FCesta(iCesta)
{
#ifdef _WIN32
    FSubor = _wfopen(reinterpret_cast<const wchar_t*>(iCesta.utf16()), L"wb");
#else
    FSubor = std::fopen(QFile::encodeName(iCesta).constData(), "wb");
#endif
    // Throwing here skips the destructor, which would find FSubor null anyway.
    if (!FSubor) chyba();
    FBuffer.reserve(VelkostBloku + VelkostBloku / 4);
}

TVystupnySubor::~TVystupnySubor()
{
    if (FSubor) std::fclose(FSubor);
}

void TVystupnySubor::chyba() const
{
    throw EFileError(TextChybyZapisu(FCesta, QString::fromLocal8Bit(std::strerror(errno))));
}

void TVystupnySubor::Zapis(const char* iData, std::size_t iDlzka)
{
    if (iDlzka && std::fwrite(iData, 1, iDlzka, FSubor) != iDlzka) chyba();
}

void TVystupnySubor::Posli(bool iVzdy)
{
    if (!iVzdy && FBuffer.size() < VelkostBloku) return;
    Zapis(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
}

void TVystupnySubor::Zavri()
{
    Posli(true);
    std::FILE* f = FSubor;
    // Nulled before fclose, so the destructor never closes the stream a second time, even when
    // chyba throws.
    FSubor = nullptr;
    if (std::fclose(f) != 0) {
        // EIO stands in when fclose fails without setting errno, so the message still has a cause.
        errno = errno ? errno : EIO;
        chyba();
    }
}
