/*
 * Builds the notice that a named command is not yet available, and shows it in an information box.
 */
#include "grid/nedostupne.h"
#include "grid/oznam.h"

QString TextNedostupne(const QString& iPrikaz)
{
    return QString::fromUtf8("Príkaz „%1“ zatiaľ nie je k dispozícii.").arg(iPrikaz);
}

void OznamNedostupne(QWidget* iRodic, const QString& iPrikaz)
{
    ZobrazOznam(iRodic, TextNedostupne(iPrikaz));
}
