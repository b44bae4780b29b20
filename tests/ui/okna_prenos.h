#pragma once
// The small transfer of the record lists, with every document created (so that the "Dokumenty" tab
// lists them), written to a file that the windows and the headless program both read.
#include "maly_prenos.h"

#include <QFile>

namespace okna_prenos {

inline QByteArray xml()
{
    QByteArray x = maly_prenos::xml();
    for (const char* id : {"200", "201", "202", "203"}) {
        const QByteArray znacka = QByteArray("<Dokument id=\"") + id + "\">";
        x.replace(znacka, znacka + "<Vytvoril>1</Vytvoril>");
    }
    return x;
}

// Writes the transfer into iDir and loads it into iData; returns its path.
inline QString Zapis(const QTemporaryDir& iDir, TViewerData& iData)
{
    const QString cesta = iDir.filePath(QStringLiteral("okna.xml"));
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly)) f.write(xml());
    f.close();
    iData.Nacitaj(cesta);
    return cesta;
}

} // namespace okna_prenos
