#pragma once
// Commands whose windows are not built yet tell the user so instead of doing nothing.
#include <QString>

class QWidget;

// "Príkaz „…“ zatiaľ nie je k dispozícii."
QString TextNedostupne(const QString& iPrikaz);
void OznamNedostupne(QWidget* iRodic, const QString& iPrikaz);
