/*
 * Writes a file through one string buffer that callers fill: Posli writes it out once it holds a
 * megabyte, or at once when asked, Zapis sends bytes straight to the stream, and Zavri flushes and
 * closes. Every failure becomes an EFileError built from errno and the path.
 */
#include "export/export_subor.h"

#include "store/prilohy.h"
#include "transfer/chyby.h"

#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t VelkostBloku = std::size_t(1) << 20;

} // namespace

TVystupnySubor::TVystupnySubor(const QString& iCesta) : FCesta(iCesta)
{
#ifdef _WIN32
    FSubor = _wfopen(reinterpret_cast<const wchar_t*>(iCesta.utf16()), L"wb");
#else
    FSubor = std::fopen(QFile::encodeName(iCesta).constData(), "wb");
#endif
    if (!FSubor) chyba();
    FBuffer.reserve(VelkostBloku + VelkostBloku / 4);
}

TVystupnySubor::~TVystupnySubor()
{
    if (FSubor) std::fclose(FSubor);
}

void TVystupnySubor::chyba() const
{
    const int e = errno;
    throw EFileError(TextChybyZapisu(FCesta, DovodChybySuboru(e, QString::fromLocal8Bit(std::strerror(e)))));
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
    // Cleared before fclose, so the destructor does not close the stream a second time when chyba
    // throws.
    FSubor = nullptr;
    if (std::fclose(f) != 0) {
        errno = errno ? errno : EIO;
        chyba();
    }
}
