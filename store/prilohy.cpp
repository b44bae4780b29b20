#include "store/prilohy.h"
#include "store/bezpecny_zapis.h"
#include "store/platforma_suborov.h"
#include "transfer/chyby.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

constexpr qsizetype NajdlhsiNazov = 120;

struct TMimePripona {
    std::u16string_view Mime;
    const char* Pripona;
};

constexpr TMimePripona MimeTypy[] = {
    {u"application/pdf", ".pdf"},
    {u"application/xml", ".xml"},
    {u"text/xml", ".xml"},
    {u"text/html", ".html"},
    {u"text/plain", ".txt"},
    {u"application/msword", ".doc"},
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document", ".docx"},
    {u"application/vnd.ms-excel", ".xls"},
    {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", ".xlsx"},
    {u"image/png", ".png"},
    {u"image/jpeg", ".jpg"},
    {u"image/jpg", ".jpg"},
    {u"image/tiff", ".tif"},
    {u"application/vnd.etsi.asic-e+zip", ".asice"},
    {u"application/vnd.etsi.asic-s+zip", ".asics"},
    {u"application/pkcs7-mime", ".p7m"},
    {u"application/zip", ".zip"},
    {u"message/rfc822", ".eml"},
};

// Types that run code when the desktop opens them: programs, scripts, shortcuts, installers,
// disk images that mount and start things.
constexpr std::u16string_view SpustitelnePripony[] = {
    u".exe",         u".com",       u".bat",        u".cmd",  u".ps1",        u".psm1", u".psd1", u".vbs", u".vbe",
    u".vb",          u".js",        u".jse",        u".wsf",  u".wsh",        u".wsc",  u".ws",   u".msi", u".msp",
    u".mst",         u".msix",      u".msixbundle", u".appx", u".appxbundle", u".scr",  u".pif",  u".lnk", u".url",
    u".website",     u".reg",       u".hta",        u".cpl",  u".msc",        u".inf",  u".scf",  u".chm", u".gadget",
    u".application", u".appref-ms", u".jar",        u".jnlp", u".sh",         u".bash", u".csh",  u".ksh", u".zsh",
    u".command",     u".desktop",   u".appimage",   u".run",  u".py",         u".pyw",  u".pl",   u".rb",  u".php",
    u".app",         u".dmg",       u".pkg",        u".deb",  u".rpm",        u".apk",  u".xbap", u".iso", u".img",
    u".vhd",         u".vhdx",
};

// Characters that a file name may not keep, besides the control characters.
constexpr std::u16string_view ZakazaneZnaky = u"\"*/:<>?\\|";

constexpr QFile::Permissions LenVlastnik =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
constexpr QFile::Permissions LenNaCitanie = QFile::ReadOwner | QFile::ReadUser;

bool jeAsciiPismeno(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool jeAsciiCislica(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Trimming as names and MIME types have always been trimmed: blanks and control characters.
QString orezany(const QString& iText)
{
    const auto jeOkraj = [](QChar c) { return c.unicode() <= u' '; };
    const auto zaciatok = std::find_if_not(iText.begin(), iText.end(), jeOkraj);
    const auto koniec = std::find_if_not(iText.rbegin(), std::make_reverse_iterator(zaciatok), jeOkraj).base();
    return QString(zaciatok, koniec - zaciatok);
}

// From the last point of the last path component, point included; empty without one.
QString pripona(const QString& iNazov)
{
    const qsizetype bodka = iNazov.lastIndexOf(u'.');
    const qsizetype oddelovac = std::max(iNazov.lastIndexOf(u'/'), iNazov.lastIndexOf(u'\\'));
    return bodka < 0 || bodka < oddelovac ? QString() : iNazov.mid(bodka);
}

QString& cestaDocasnehoPriecinka()
{
    static QString cesta;
    return cesta;
}

[[noreturn]] void chybaPriecinka(const QString& iCesta)
{
    throw EFileError(QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť.").arg(QDir::toNativeSeparators(iCesta)));
}

[[noreturn]] void chybaPouzitia(const QString& iCesta, const QString& iDovod)
{
    throw EFileError(QStringLiteral("Priečinok %1 sa nedá použiť na dočasné kópie: %2.")
                         .arg(QDir::toNativeSeparators(iCesta), iDovod));
}

QString docasnyPriecinokSystemu()
{
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

// Where this user's copies may go, in order: the user's own folder in the temporary folder, else one
// in the session's runtime folder (private to the user by definition; small, so only second).
QStringList miestaKopii()
{
    const QString pouzivatel = CisloPouzivatela();
    QStringList miesta{docasnyPriecinokSystemu() + QStringLiteral("/KaldenViewer")
                       + (pouzivatel.isEmpty() ? QString() : u'-' + pouzivatel)};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        miesta << QDir::cleanPath(runtime) + QStringLiteral("/KaldenViewer");
    return miesta;
}

// A folder of one process's copies: "<process>_<yyyymmddhhnnss>"; the process number, or 0.
qint64 procesPriecinka(const QString& iNazov)
{
    static const QRegularExpression Tvar(QStringLiteral("^([0-9]{1,18})_[0-9]{14}$"));
    const QRegularExpressionMatch m = Tvar.match(iNazov);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// Named once per process, at the first opening; the process id and time keep instances apart.
QString pripravDocasnyPriecinok()
{
    QString& cesta = cestaDocasnehoPriecinka();
    if (cesta.isEmpty())
        cesta = PriecinokKopiiPouzivatela() + u'/' + QString::number(QCoreApplication::applicationPid()) + u'_'
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    if (!QFileInfo(cesta).isDir()) {
        // The user's folder is checked again: it may have been removed, or replaced, since.
        const QString rodic = QFileInfo(cesta).path();
        const QString dovod = PripravSukromnyPriecinok(rodic);
        if (!dovod.isEmpty()) chybaPouzitia(rodic, dovod);
        // Created owner-only from the start, so no other user ever sees the copies.
        if (!QDir().mkdir(cesta, LenVlastnik) && !QFileInfo(cesta).isDir()) chybaPriecinka(cesta);
        QFile::setPermissions(cesta, LenVlastnik);
    }
    return cesta;
}

// The first free number: every opening gets a folder of its own, so equal names never collide.
QString novyPodpriecinok(const QString& iPriecinok)
{
    const QDir priecinok(iPriecinok);
    for (int k = 1;; ++k) {
        const QString meno = QString::number(k);
        if (priecinok.exists(meno)) continue;
        if (priecinok.mkdir(meno, LenVlastnik)) return priecinok.filePath(meno);
        if (!priecinok.exists(meno)) chybaPriecinka(priecinok.filePath(meno));
    }
}

void zapisKopiu(const QString& iCesta, const QByteArray& iData)
{
    QFile subor(iCesta);
    errno = 0;
    const bool zapisane = subor.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
                          && subor.write(iData) == iData.size() && subor.flush();
    const QString dovod = DovodChybySuboru(errno, subor.errorString());
    subor.close();
    // Read-only and never executable, whatever the content.
    if (!zapisane || !subor.setPermissions(LenNaCitanie))
        throw EFileError(
            QStringLiteral("Súbor %1 sa nepodarilo zapísať: %2").arg(QDir::toNativeSeparators(iCesta), dovod));
}

} // namespace

QString TextVelkosti(qint64 iVelkost)
{
    struct TJednotka {
        qint64 Od;
        double Delitel;
        const char* Znacka;
    };
    static constexpr TJednotka Jednotky[] = {{1 << 20, 1 << 20, " MB"}, {1 << 10, 1 << 10, " kB"}};
    for (const TJednotka& j : Jednotky) {
        if (iVelkost < j.Od) continue;
        // Halves round away from zero (1280 B is 1,3 kB), as printf-style formatting of sizes always did here.
        const double zaokruhlene = std::round(double(iVelkost) * 10.0 / j.Delitel) / 10.0;
        QLocale jazyk;
        jazyk.setNumberOptions(jazyk.numberOptions() | QLocale::OmitGroupSeparator);
        return jazyk.toString(zaokruhlene, 'f', 1) + QLatin1String(j.Znacka);
    }
    return QString::number(iVelkost) + QStringLiteral(" B");
}

QString PriponaPodlaMime(const QString& iMime)
{
    const QString mime = orezany(iMime).toLower();
    for (const TMimePripona& m : MimeTypy)
        if (QStringView(mime) == QStringView(m.Mime)) return QString::fromLatin1(m.Pripona);
    return mime.endsWith(u"+xml") ? QStringLiteral(".xml") : QString();
}

bool JePouzitelnaPripona(const QString& iNazov)
{
    const QString p = pripona(iNazov);
    if (p.size() < 2 || p.size() > 6) return false;
    bool pismeno = false;
    for (const QChar c : QStringView(p).mid(1)) {
        if (jeAsciiPismeno(c)) pismeno = true;
        else if (!jeAsciiCislica(c)) return false;
    }
    return pismeno;
}

QString SanitizujNazov(const QString& iNazov)
{
    QString nazov = orezany(iNazov);
    for (QChar& c : nazov)
        if (c.unicode() < 32 || ZakazaneZnaky.find(c.unicode()) != std::u16string_view::npos) c = u'_';
    qsizetype dlzka = std::min(nazov.size(), NajdlhsiNazov);
    if (dlzka < nazov.size() && nazov.at(dlzka - 1).isHighSurrogate()) --dlzka; // never half a character
    nazov.truncate(dlzka);
    return nazov;
}

QString NazovPrilohy(const TViewerSubor& iSubor, const QString& iZaklad)
{
    // Only the last component counts: a name from the transfer never chooses a folder.
    QString cesta = iSubor.NazovSuboru;
    cesta.replace(u'/', u'\\');
    // A colon separates only as a drive's ("C:zmluva.pdf"); elsewhere it is a character the name loses to "_".
    const bool jednotka = cesta.size() >= 2 && cesta.at(1) == u':' && jeAsciiPismeno(cesta.at(0));
    const qsizetype oddelovac = std::max(cesta.lastIndexOf(u'\\'), jednotka ? qsizetype(1) : qsizetype(-1));
    QString nazov = SanitizujNazov(cesta.mid(oddelovac + 1));
    if (nazov.isEmpty()) nazov = SanitizujNazov(iZaklad);
    if (nazov.isEmpty()) nazov = QStringLiteral("subor");
    if (JePouzitelnaPripona(nazov)) return nazov;

    QString doplnok = PriponaPodlaMime(iSubor.Mime);
    if (doplnok.isEmpty()) doplnok = PriponaPodlaObsahu(iSubor.Data());
    if (doplnok.isEmpty()) doplnok = QStringLiteral(".bin");
    return nazov + doplnok;
}

bool JeSpustitelnySubor(const QString& iNazov)
{
    const QString p = pripona(iNazov).toLower();
    return std::any_of(std::begin(SpustitelnePripony), std::end(SpustitelnePripony),
                       [&p](std::u16string_view s) { return QStringView(p) == QStringView(s); });
}

QString OtvorPrilohu(const TViewerSubor& iSubor, const QString& iZaklad, TOtvaracPriloh& iOtvarac)
{
    const QString podpriecinok = novyPodpriecinok(pripravDocasnyPriecinok());
    const QString cesta = podpriecinok + u'/' + NazovVLimite(NazovPrilohy(iSubor, iZaklad));
    zapisKopiu(cesta, iSubor.Data());
    if (JeSpustitelnySubor(cesta) && !iOtvarac.PotvrdSpustitelny(cesta)) return cesta;
    if (!iOtvarac.Otvor(cesta)) iOtvarac.VyberAplikaciu(cesta);
    return cesta;
}

void UlozPrilohu(const TViewerSubor& iSubor, const QString& iCesta)
{
    ZapisSubor(iCesta, iSubor.Data());
}

namespace {

constexpr qsizetype MaxBajtovNazvu = 255;

qsizetype bajtovUtf8(char32_t iKod)
{
    return iKod < 0x80 ? 1 : iKod < 0x800 ? 2 : iKod < 0x10000 ? 3 : 4;
}

// The longest start of iText whose UTF-8 takes at most iBajtov bytes; characters stay whole.
QString zaciatokVBajtoch(const QString& iText, qsizetype iBajtov)
{
    qsizetype i = 0, bajtov = 0;
    while (i < iText.size()) {
        const bool par = iText[i].isHighSurrogate() && i + 1 < iText.size() && iText[i + 1].isLowSurrogate();
        const char32_t kod = par ? QChar::surrogateToUcs4(iText[i], iText[i + 1]) : iText[i].unicode();
        if (bajtov + bajtovUtf8(kod) > iBajtov) break;
        bajtov += bajtovUtf8(kod);
        i += par ? 2 : 1;
    }
    return iText.left(i);
}

} // namespace

QString NazovVLimite(const QString& iNazov, int iPoradie)
{
    const qsizetype bodka = iNazov.lastIndexOf(u'.');
    QString zaklad = bodka > 0 ? iNazov.left(bodka) : iNazov;
    QString pripona = bodka > 0 ? iNazov.mid(bodka) : QString();
    const QString poradie = iPoradie > 1 ? QStringLiteral(" (%1)").arg(iPoradie) : QString();
    qsizetype volne = MaxBajtovNazvu - (poradie + pripona).toUtf8().size();
    if (volne < 1) { // an "extension" too long to keep is part of the base
        zaklad = iNazov;
        pripona.clear();
        volne = MaxBajtovNazvu - poradie.toUtf8().size();
    }
    return zaciatokVBajtoch(zaklad, volne) + poradie + pripona;
}

QString DovodChybySuboru(int iChyba, const QString& iSystemovy)
{
    static const struct {
        std::errc chyba;
        const char* text;
    } Dovody[] = {
        {std::errc::file_exists, "súbor s týmto názvom už existuje"},
        {std::errc::permission_denied, "chýba oprávnenie na zápis"},
        {std::errc::operation_not_permitted, "chýba oprávnenie na zápis"},
        {std::errc::read_only_file_system, "chýba oprávnenie na zápis (disk je len na čítanie)"},
        {std::errc::no_space_on_device, "na disku nie je dosť miesta"},
        {std::errc::filename_too_long, "názov súboru je príliš dlhý"},
        {std::errc::file_too_large, "súbor by bol väčší, ako systém dovoľuje"},
    };
    for (const auto& d : Dovody)
        if (iChyba != 0 && iChyba == int(d.chyba)) return QString::fromUtf8(d.text);
    return iSystemovy;
}

bool CestaObsadena(const QString& iCesta)
{
    const QFileInfo f(iCesta);
    return f.exists() || f.isSymLink();
}

namespace {

// Removes a folder of copies with everything in it; failures are ignored.
void zmazPriecinokKopii(const QString& iCesta) noexcept
{
    try {
        if (iCesta.isEmpty() || !QFileInfo(iCesta).isDir()) return;
        // The copies are read-only; a file system that honours the mark would refuse to remove them.
        QDirIterator polozky(iCesta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        while (polozky.hasNext()) {
            const QString polozka = polozky.next();
            if (!polozky.fileInfo().isSymLink())
                QFile::setPermissions(polozka, QFile::permissions(polozka) | QFile::WriteOwner | QFile::WriteUser);
        }
        QDir(iCesta).removeRecursively();
    } catch (...) {
        // Clean-up never reports anything.
    }
}

} // namespace

void ZmazDocasneSubory() noexcept
{
    zmazPriecinokKopii(cestaDocasnehoPriecinka());
}

QString PriecinokKopiiPouzivatela()
{
    const QStringList miesta = miestaKopii();
    QString prvyDovod;
    for (const QString& miesto : miesta) {
        const QString dovod = PripravSukromnyPriecinok(miesto);
        if (dovod.isEmpty()) return miesto;
        if (prvyDovod.isEmpty()) prvyDovod = dovod;
    }
    chybaPouzitia(miesta.front(), prvyDovod);
}

void ZmazOpusteneKopie() noexcept
{
    try {
        const qint64 tento = QCoreApplication::applicationPid();
        for (const QString& miesto : miestaKopii()) {
            // Only a folder that is this user's and closed to others is looked into.
            if (!QFileInfo(miesto).isDir() || !PripravSukromnyPriecinok(miesto).isEmpty()) continue;
            const QFileInfoList priecinky =
                QDir(miesto).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QFileInfo& p : priecinky) {
                const qint64 proces = procesPriecinka(p.fileName());
                if (proces == 0 || proces == tento || p.isSymLink() || ProcesBezi(proces)) continue;
                zmazPriecinokKopii(p.absoluteFilePath());
            }
        }
    } catch (...) {
        // A sweep that fails leaves the folders for the next start.
    }
}

QString DocasnyPriecinok()
{
    return cestaDocasnehoPriecinka();
}
