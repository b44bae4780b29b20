#pragma once
// The small transfer of the record lists with texts longer than any window: document 201's subject has
// 190 characters, and document 200 offers 61 files (its own and its signed children's), one of them
// with a name of 200 characters.
#include "okna_prenos.h"

#include <QFile>
#include <QTemporaryDir>

namespace dlhe_texty {

inline QString Predmet()
{
    const QString veta = QStringLiteral("Výzva na dobrovoľné splnenie vymáhaného nároku spolu s trovami konania ");
    return veta.repeated(3).left(190);
}

inline QString DlhyNazov()
{
    return QStringLiteral("zmluva-o-postupeni-pohladavky-").repeated(7).left(196) + QStringLiteral(".pdf");
}

constexpr int PocetSuborov = 61; // document 200: its own file, 210, 211 and 58 more signed children
constexpr qint64 JedinDlhehoNazvu = 240;

inline QByteArray xml()
{
    QByteArray x = okna_prenos::xml();
    x.replace("<Predmet>Poznámka</Predmet>", "<Predmet>" + Predmet().toUtf8() + "</Predmet>");
    QByteArray deti;
    for (qint64 id = 220; id < 220 + PocetSuborov - 3; ++id) {
        const QByteArray nazov =
            id == JedinDlhehoNazvu ? DlhyNazov().toUtf8() : "podpis-" + QByteArray::number(id) + ".p7s";
        deti += "<DokumentPodpisany id=\"" + QByteArray::number(id) + "\"><Content nazovSuboru=\"" + nazov + "\">"
                + maly_prenos::b64(maly_prenos::binarny(30)) + "</Content></DokumentPodpisany>";
    }
    const QByteArray pred = "<DokumentPodpisany id=\"212\">";
    x.replace(pred, deti + pred);
    return x;
}

// Writes the transfer into iDir and loads it into iData; returns its path.
inline QString Zapis(const QTemporaryDir& iDir, TViewerData& iData)
{
    const QString cesta = iDir.filePath(QStringLiteral("dlhe.xml"));
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly)) f.write(xml());
    f.close();
    iData.Nacitaj(cesta);
    return cesta;
}

} // namespace dlhe_texty
