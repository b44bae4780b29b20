/*
 * Exactly one local URL is required; a path that does not exist still passes, since isDir is false
 * for it.
 */
#include "presentation/pretiahnutie_suboru.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QString SuborZPretiahnutia(const QMimeData* iData)
{
    if (!iData || !iData->hasUrls()) return {};
    const QList<QUrl> adresy = iData->urls();
    if (adresy.size() != 1 || !adresy.front().isLocalFile()) return {};
    const QString cesta = adresy.front().toLocalFile();
    return QFileInfo(cesta).isDir() ? QString() : cesta;
}
