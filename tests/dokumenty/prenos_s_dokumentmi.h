#pragma once
// A small transfer in memory whose records (DOKUMENTY 2, 3, …) each carry one embedded document: a
// PDF of two pages, a ZIP with a nested ZIP, a long text and a damaged PDF.
#include "store/viewer_data.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QBuffer>
#include <QFile>
#include <utility>

inline QByteArray DlhyText()
{
    QByteArray t = "Výzva na úhradu trov exekúcie.\n";
    while (t.size() < 1500) t += "Riadok výplne bez ničoho zvláštneho.\n";
    return t + "Koniec výzvy.";
}

inline const QList<std::pair<QByteArray, QByteArray>>& DokumentyPrenosu()
{
    static const QList<std::pair<QByteArray, QByteArray>> d = {
        {"rozhodnutie.pdf", Pdf({"Uznesenie o vykonani exekucie", "Zrazky zo mzdy povinneho: trovy 120,50 EUR"})},
        {"balik.zip", Zip({{QStringLiteral("a.txt"), "Oznámenie o ZRÁŽKACH zo mzdy\n\tďalší   riadok"},
                           {QStringLiteral("b/d.zip"), Zip({{QStringLiteral("e.txt"), "vnorený text o mzde"}})}})},
        {"vyzva.txt", DlhyText()},
        {"zly.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog"},
    };
    return d;
}

inline QByteArray XmlPrenosuSDokumentmi(const QList<std::pair<QByteArray, QByteArray>>& iDokumenty = DokumentyPrenosu())
{
    QByteArray zaznamy;
    int id = 2;
    for (const auto& [nazov, obsah] : iDokumenty)
        zaznamy += "<Dokument id=\"" + QByteArray::number(id++) + "\"><Dokument nazovSuboru=\"" + nazov + "\">"
                   + obsah.toBase64() + "</Dokument></Dokument>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\"><Spisy><Spis id=\"1\">"
           "<CisloText>EX 1/2026</CisloText>"
           + zaznamy + "</Spis></Spisy></PrenosSpisov>";
}

inline void NacitajPrenosSDokumentmi(TViewerData& ioData,
                                     const QList<std::pair<QByteArray, QByteArray>>& iDokumenty = DokumentyPrenosu())
{
    QByteArray x = XmlPrenosuSDokumentmi(iDokumenty);
    QBuffer b(&x);
    b.open(QIODevice::ReadOnly);
    ioData.Nacitaj(b, QStringLiteral("prenos.xml"));
}

// The same transfer written to iCesta, for the tests that run the program on it.
inline bool ZapisPrenosSDokumentmi(const QString& iCesta, const QList<std::pair<QByteArray, QByteArray>>& iDokumenty)
{
    QFile f(iCesta);
    return f.open(QIODevice::WriteOnly) && f.write(XmlPrenosuSDokumentmi(iDokumenty)) > 0;
}
