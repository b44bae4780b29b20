/*
 * Tests that DruhPodlaNazvu picks a document kind from the last extension of a name in any letter
 * case, and that DruhSuboru looks at the leading bytes only when the name has no extension it
 * knows.
 */
#include "dokumenty/citanie_dokumentu.h"
#include "dokumenty/druh_dokumentu.h"

#include <gtest/gtest.h>

TEST(DruhDokumentu, PodlaPriponyVKazdejVelkostiPismen)
{
    // Cases include double extensions (the last one decides, .p7m gives Cms and .gz gives Gzip), a
    // non-ASCII name, and a trailing dot, which counts as no extension.
    const struct {
        const char* Nazov;
        TDruhDokumentu Druh;
    } pripady[] = {
        {"rozhodnutie.PDF", TDruhDokumentu::Pdf},   {"sken.tiff", TDruhDokumentu::Obrazok},
        {"foto.JPG", TDruhDokumentu::Obrazok},      {"poznamka.txt", TDruhDokumentu::Text},
        {"sprava.xml", TDruhDokumentu::Xml},        {"stranka.htm", TDruhDokumentu::Html},
        {"list.eml", TDruhDokumentu::Eml},          {"zmluva.docx", TDruhDokumentu::Docx},
        {"tabulka.xlsx", TDruhDokumentu::Xlsx},     {"text.odt", TDruhDokumentu::Odt},
        {"hárok.ods", TDruhDokumentu::Ods},         {"balik.zip", TDruhDokumentu::Zip},
        {"podanie.asice", TDruhDokumentu::Asic},    {"podanie.asics", TDruhDokumentu::Asic},
        {"zmluva.pdf.p7m", TDruhDokumentu::Cms},    {"podpis.p7s", TDruhDokumentu::Cms},
        {"export.xml.gz", TDruhDokumentu::Gzip},    {"stary.doc", TDruhDokumentu::StaryOffice},
        {"stary.xls", TDruhDokumentu::StaryOffice}, {"program.exe", TDruhDokumentu::Neznamy},
        {"bez_pripony", TDruhDokumentu::Neznamy},   {"koniec.", TDruhDokumentu::Neznamy},
    };
    // The name is streamed with a failure, so it shows which case failed.
    for (const auto& p : pripady) EXPECT_EQ(DruhPodlaNazvu(QString::fromUtf8(p.Nazov)), p.Druh) << p.Nazov;
}

TEST(DruhDokumentu, BezPriponyRozhoduju_Bajty)
{
    // The "%PDF" start marks a PDF when the name gives no kind.
    EXPECT_EQ(DruhSuboru(QStringLiteral("subor"), QByteArray("%PDF-1.4\n")), TDruhDokumentu::Pdf);
    EXPECT_EQ(DruhSuboru(QStringLiteral("subor"), QByteArray("<?xml version=\"1.0\"?><a/>")), TDruhDokumentu::Xml);
    // The name's own extension wins over the bytes.
    EXPECT_EQ(DruhSuboru(QStringLiteral("subor.txt"), QByteArray("%PDF-1.4\n")), TDruhDokumentu::Text);
    // Bytes with no known start leave the kind unknown.
    EXPECT_EQ(DruhSuboru(QStringLiteral("subor"), QByteArray("nic zname")), TDruhDokumentu::Neznamy);
}
