#include "store/bezpecny_zapis.h"

#include "store/prilohy.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

// The common file systems' limit of one name, in bytes.
constexpr qsizetype MaxBajtovNazvu = 255;

// A new file with this mode and the umask is what any program of the user creates.
constexpr QFile::Permissions NovySubor = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                         | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
// While the file it replaces is written, nobody else reads the temporary file: its mode comes at the end.
constexpr QFile::Permissions LenVlastnik = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

struct TRegistre {
    std::mutex Zamok;
    std::vector<TIdentitaSuboru> Chranene; // one entry per holder: a transfer may be open twice
    QHash<QString, QString> Docasne;       // temporary file -> the chosen name, for messages
};

TRegistre& registre()
{
    static TRegistre r;
    return r;
}

std::filesystem::path cestaFs(const QString& iCesta)
{
    return std::filesystem::path(reinterpret_cast<const char16_t*>(iCesta.utf16()),
                                 reinterpret_cast<const char16_t*>(iCesta.utf16()) + iCesta.size());
}

bool jeChraneny(const std::optional<TIdentitaSuboru>& iIdentita)
{
    if (!iIdentita) return false;
    TRegistre& r = registre();
    const std::lock_guard zamok(r.Zamok);
    return std::find(r.Chranene.begin(), r.Chranene.end(), *iIdentita) != r.Chranene.end();
}

// The longest start of iText whose UTF-8 takes at most iBajtov bytes; characters stay whole.
QString zaciatokVBajtoch(const QString& iText, qsizetype iBajtov)
{
    qsizetype koniec = iText.size();
    while (koniec > 0 && iText.left(koniec).toUtf8().size() > iBajtov) {
        --koniec;
        if (koniec > 0 && iText.at(koniec).isLowSurrogate()) --koniec;
    }
    return iText.left(koniec);
}

QString dovod(int iChyba, const QString& iSystemovy)
{
    return DovodChybySuboru(iChyba, iSystemovy);
}

} // namespace

TChranenySubor::TChranenySubor(int iDeskriptor) : FIdentita(IdentitaOtvorenehoSuboru(iDeskriptor))
{
    if (!FIdentita) return;
    TRegistre& r = registre();
    const std::lock_guard zamok(r.Zamok);
    r.Chranene.push_back(*FIdentita);
}

TChranenySubor::~TChranenySubor()
{
    if (!FIdentita) return;
    TRegistre& r = registre();
    const std::lock_guard zamok(r.Zamok);
    const auto i = std::find(r.Chranene.begin(), r.Chranene.end(), *FIdentita);
    if (i != r.Chranene.end()) r.Chranene.erase(i);
}

TChranenySubor::TChranenySubor(TChranenySubor&& ioIny) noexcept
    : FIdentita(std::exchange(ioIny.FIdentita, std::nullopt))
{}

TChranenySubor& TChranenySubor::operator=(TChranenySubor&& ioIny) noexcept
{
    if (this != &ioIny) {
        TChranenySubor stary(std::move(*this));
        FIdentita = std::exchange(ioIny.FIdentita, std::nullopt);
    }
    return *this;
}

QString TextChybyZapisu(const QString& iCesta, const QString& iPricina)
{
    QString meno = iCesta;
    {
        TRegistre& r = registre();
        const std::lock_guard zamok(r.Zamok);
        meno = r.Docasne.value(iCesta, iCesta);
    }
    return QStringLiteral("Súbor %1 sa nedá zapísať: %2").arg(QDir::toNativeSeparators(meno), iPricina);
}

void SkontrolujCiel(const QString& iCiel)
{
    // The link itself as well as what it leads to: neither may be the transfer.
    if (jeChraneny(IdentitaSuboru(iCiel, true)) || jeChraneny(IdentitaSuboru(iCiel, false)))
        throw EFileError(
            TextChybyZapisu(iCiel, QStringLiteral("je to otvorený súbor prenosu, ten sa nikdy neprepisuje")));
    if (JeLenNaCitanie(iCiel)) throw EFileError(TextChybyZapisu(iCiel, QStringLiteral("súbor je len na čítanie")));
}

void SkontrolujPrerusenie()
{
    if (PrisloPrerusenie()) throw EPrerusenie(QStringLiteral("Zápis bol prerušený."));
}

TDocasnyVedla::TDocasnyVedla(const QString& iCiel) : FCiel(iCiel)
{
    if (iCiel.isEmpty()) throw EFileError(TextChybyZapisu(iCiel, QStringLiteral("chýba názov súboru")));
    SkontrolujCiel(iCiel);
    const QFileInfo ciel(iCiel);
    // ".NAME.xxxxxx.part" within the limit of one name however long NAME is.
    const QString pripona = QStringLiteral(".part");
    constexpr qsizetype Nahodnych = 6;
    const QString zaklad = zaciatokVBajtoch(ciel.fileName(), MaxBajtovNazvu - 2 - Nahodnych - pripona.size());
    // A file that is replaced must not be readable by others before it gets that file's mode.
    const bool nahradza = QFileInfo::exists(iCiel) && !ciel.isSymLink();
    static const char Znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int pokus = 0;; ++pokus) {
        QString nahodne;
        for (qsizetype i = 0; i < Nahodnych; ++i)
            nahodne += QLatin1Char(Znaky[QRandomGenerator::global()->bounded(62)]);
        const QString cesta = ciel.absolutePath() + QStringLiteral("/.") + zaklad + u'.' + nahodne + pripona;
        QFile f(cesta);
        errno = 0;
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, nahradza ? LenVlastnik : NovySubor)) {
            FCesta = cesta;
            break;
        }
        if (errno != int(std::errc::file_exists) || pokus >= 100)
            throw EFileError(TextChybyZapisu(iCiel, dovod(errno, f.errorString())));
    }
    TRegistre& r = registre();
    const std::lock_guard zamok(r.Zamok);
    r.Docasne.insert(FCesta, FCiel);
}

TDocasnyVedla::~TDocasnyVedla()
{
    if (!FUmiestneny) QFile::remove(FCesta);
    TRegistre& r = registre();
    const std::lock_guard zamok(r.Zamok);
    r.Docasne.remove(FCesta);
}

void TDocasnyVedla::Umiestni()
{
    SkontrolujPrerusenie();
    // Checked again: the target may have changed while the file was written.
    SkontrolujCiel(FCiel);
    // A file that is replaced keeps its mode; a link at the name is replaced by a new file.
    std::error_code e;
    const std::filesystem::file_status ciel = std::filesystem::symlink_status(cestaFs(FCiel), e);
    if (!e && std::filesystem::is_regular_file(ciel)) {
        std::filesystem::permissions(cestaFs(FCesta), ciel.permissions() & std::filesystem::perms::all, e);
        if (e) throw EFileError(TextChybyZapisu(FCiel, dovod(e.value(), QString::fromLocal8Bit(e.message().c_str()))));
    }
    // std::filesystem::rename replaces the target in one step, here and on Windows alike.
    std::filesystem::rename(cestaFs(FCesta), cestaFs(FCiel), e);
    if (e) throw EFileError(TextChybyZapisu(FCiel, dovod(e.value(), QString::fromLocal8Bit(e.message().c_str()))));
    FUmiestneny = true;
}

void ZavriZapisany(QFile& iSubor, const QString& iCiel)
{
    errno = 0;
    const bool zapisany = iSubor.error() == QFileDevice::NoError && iSubor.flush();
    const int chyba = errno;
    iSubor.close();
    // close() keeps an error of its own (a file system that reports late) in error().
    if (!zapisany || iSubor.error() != QFileDevice::NoError)
        throw EFileError(TextChybyZapisu(iCiel, dovod(chyba ? chyba : errno, iSubor.errorString())));
}

void ZapisSubor(const QString& iCiel, const QByteArray& iData)
{
    TDocasnyVedla docasny(iCiel);
    QFile subor(docasny.Cesta());
    errno = 0;
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Truncate) || subor.write(iData) != iData.size())
        throw EFileError(TextChybyZapisu(iCiel, dovod(errno, subor.errorString())));
    ZavriZapisany(subor, iCiel);
    docasny.Umiestni();
}

bool ZapisNovySubor(const QString& iCesta, const QByteArray& iData)
{
    const TStrazPrerusenia straz;
    QFile subor(iCesta);
    // NewOnly: an existing file is never replaced, not even one created meanwhile, and a link at the
    // name is neither followed nor written through.
    errno = 0;
    if (!subor.open(QIODevice::WriteOnly | QIODevice::NewOnly, NovySubor)) {
        const int chyba = errno;
        if (chyba == int(std::errc::file_exists) || CestaObsadena(iCesta)) return false;
        throw EFileError(TextChybyZapisu(iCesta, dovod(chyba, subor.errorString())));
    }
    try {
        errno = 0;
        if (subor.write(iData) != iData.size())
            throw EFileError(TextChybyZapisu(iCesta, dovod(errno, subor.errorString())));
        ZavriZapisany(subor, iCesta);
        SkontrolujPrerusenie();
    } catch (...) {
        subor.close();
        QFile::remove(iCesta);
        throw;
    }
    return true;
}
