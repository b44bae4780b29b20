/*
 * Plays the find window's sound through a replaceable hook. PrehrajZvuk calls the installed
 * function when one is set, and otherwise plays the file at CestaZvuku. NastavPrehravanieZvuku
 * swaps the hook and returns the previous one.
 */
#include "vzhlad/zvuk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#ifdef KALDEN_ZVUK
#include <QSoundEffect>
#include <QUrl>
#endif

namespace {

std::function<void()>& prehravanie()
{
    static std::function<void()> f;
    return f;
}

void prehrajSubor()
{
    const QString cesta = CestaZvuku();
    if (!QFileInfo::exists(cesta)) return;
#ifdef KALDEN_ZVUK
    // One player for the program's life: it must outlive the sound it plays.
    static QSoundEffect* zvuk = [] {
        // The application object is the parent, so Qt deletes the player along with it.
        auto* z = new QSoundEffect(QCoreApplication::instance());
        return z;
    }();
    // The source is set again only when the path differs, which avoids reloading the file on every
    // play.
    if (zvuk->source() != QUrl::fromLocalFile(cesta)) zvuk->setSource(QUrl::fromLocalFile(cesta));
    zvuk->play();
#endif
}

} // namespace

QString CestaZvuku()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sounds/Oops.Wav"));
}

void PrehrajZvuk()
{
    if (prehravanie()) prehravanie()();
    else prehrajSubor();
}

std::function<void()> NastavPrehravanieZvuku(std::function<void()> iNove)
{
    return std::exchange(prehravanie(), std::move(iNove));
}
