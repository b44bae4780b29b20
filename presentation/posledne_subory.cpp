/*
 * Keeps the recent-files list in memory and writes the whole list back to the settings after each
 * change. Pridaj brings a path to one absolute, cleaned form, removes entries equal to it (without
 * regard to case on Windows) and prepends it. Odober compares iCesta exactly as given.
 */
#include "presentation/posledne_subory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

const char* const Kluc = "PosledneSubory";

QSettings nastavenia()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
}

// One path written one way: absolute, with the platform's own separators cleaned.
QString tvar(const QString& iCesta)
{
    return QDir::cleanPath(QFileInfo(iCesta).absoluteFilePath());
}

// Windows names files without regard to letter case.
Qt::CaseSensitivity velkostPismen()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

void odstran(QStringList& ioSubory, const QString& iCesta)
{
    ioSubory.erase(std::remove_if(ioSubory.begin(), ioSubory.end(),
                                  [&](const QString& s) { return s.compare(iCesta, velkostPismen()) == 0; }),
                   ioSubory.end());
}

} // namespace

TPosledneSubory::TPosledneSubory()
{
    // Stored paths are taken as written: they are neither brought to tvar's form nor deduplicated.
    for (const QString& s : nastavenia().value(QLatin1String(Kluc)).toStringList())
        if (!s.trimmed().isEmpty() && FSubory.size() < MaxSuborov) FSubory << s;
}

void TPosledneSubory::Pridaj(const QString& iCesta)
{
    const QString cesta = tvar(iCesta);
    odstran(FSubory, cesta);
    FSubory.prepend(cesta);
    while (FSubory.size() > MaxSuborov) FSubory.removeLast();
    uloz();
}

void TPosledneSubory::Odober(const QString& iCesta)
{
    odstran(FSubory, iCesta);
    uloz();
}

void TPosledneSubory::uloz() const
{
    QSettings s = nastavenia();
    s.setValue(QLatin1String(Kluc), FSubory);
}

QString TPosledneSubory::Popis(int iPoradie, const QString& iCesta)
{
    QString nazov = QFileInfo(iCesta).fileName();
    // "&" in a file name is a character, not an access key.
    nazov.replace(u'&', QLatin1String("&&"));
    // Popis(0, "/d/a&b.xml") gives "&1 a&&b.xml", whose access key is 1.
    return QStringLiteral("&%1 %2").arg(iPoradie + 1).arg(nazov);
}

QString TPosledneSubory::TextChybajuceho(const QString& iCesta)
{
    // The path is shown with the platform's own separators.
    return QStringLiteral("Súbor %1 sa nenašiel. Zo zoznamu posledných súborov bol odstránený.")
        .arg(QDir::toNativeSeparators(iCesta));
}
