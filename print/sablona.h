#pragma once
// Report templates: our own small XML format, compiled into the program as the resources
// "FR3_" + name in upper case.
#include "print/zostava.h"

#include <QByteArray>

struct TZostavaTlace;

// Reads a template; EKalden with the reason when it is not one.
TZostava CitajSablonu(const QByteArray& iXml);

// Loads the program's template iNazov into the report, which takes the template's page settings.
// EKalden "Zostava <name>.fr3 nie je súčasťou programu." when the program has no such template.
void NacitajZostavu(TZostavaTlace& iZostava, const QString& iNazov);
QString TextChybajucejZostavy(const QString& iNazov);
