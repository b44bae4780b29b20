/*
 * Tests of reading documents into text and parts: each case builds its input with the ZIP, gzip,
 * PDF and CMS helpers, reads it under a TRozpocetDokumentu budget, and compares either the lines
 * of TextDokumentu or the fields of the TObsahDokumentu from CitajDokument. Limits are set on a
 * TLimityDokumentu before it goes into the budget, so one budget object carries both the limits
 * and what has been unpacked so far.
 */
#include "dokumenty/citanie_dokumentu.h"
#include "pomocky/komprimacia.h"
#include "tests/dokumenty/cms_pomocky.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <gtest/gtest.h>

namespace {

using komprimacia::gzip;

const QByteArray Docx = Zip({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                             {QStringLiteral("word/document.xml"),
                              "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>Text z Wordu</w:t></w:r></w:p>"
                              "</w:body></w:document>"}});

} // namespace

TEST(CitanieDokumentu, VnoreneKontajneryPoCestach)
{
    // zly.zip is named as an archive but holds plain text, so the expected lines show its error
    // message while c.txt beside it is still read.
    const QByteArray vnutorny =
        Zip({{QStringLiteral("c.txt"), "tretia úroveň"}, {QStringLiteral("zly.zip"), "nie zip"}});
    const QByteArray zip = Zip({{QStringLiteral("a.txt"), "prvý"},
                                {QStringLiteral("b/zmluva.docx"), Docx},
                                {QStringLiteral("b/vnutro.zip"), vnutorny},
                                {QStringLiteral("d.xml.gz"), gzip("<a><b>x</b></a>")}});
    TRozpocetDokumentu r;
    // The expected text puts an "== path" line before each file, joins nested paths with '/',
    // gives a container its own header before its entries, strips ".gz" for the unpacked name, and
    // indents XML two spaces per level.
    EXPECT_EQ(TextDokumentu(QStringLiteral("balik.zip"), zip, r).join(u'\n').toStdString(),
              (QStringList{QStringLiteral("== a.txt"), QStringLiteral("prvý"), QStringLiteral("== b/zmluva.docx"),
                           QStringLiteral("Text z Wordu"), QStringLiteral("== b/vnutro.zip"),
                           QStringLiteral("== b/vnutro.zip/c.txt"), QStringLiteral("tretia úroveň"),
                           QStringLiteral("== b/vnutro.zip/zly.zip"),
                           QStringLiteral("Súbor sa nepodarilo zobraziť: Súbor nie je archív ZIP."),
                           QStringLiteral("== d.xml.gz"), QStringLiteral("== d.xml.gz/d.xml"), QStringLiteral("<a>"),
                           QStringLiteral("  <b>x</b>"), QStringLiteral("</a>")})
                  .join(u'\n')
                  .toStdString());
}

TEST(CitanieDokumentu, HlbkaVnoreniaJeObmedzena)
{
    QByteArray zip = Zip({{QStringLiteral("dno.txt"), "dno"}});
    // Each pass wraps the previous archive, so dno.txt ends up inside z0.zip, z1.zip and z2.zip
    // within a.zip: deeper than the Hlbka of 2 set below.
    for (int i = 0; i < 3; ++i) zip = Zip({{QStringLiteral("z%1.zip").arg(i), zip}});
    TLimityDokumentu l;
    l.Hlbka = 2;
    TRozpocetDokumentu r(l);
    const QStringList text = TextDokumentu(QStringLiteral("a.zip"), zip, r);
    EXPECT_EQ(text.last(), QStringLiteral("Súbor sa nepodarilo zobraziť: súbor je vnorený príliš hlboko."));
    EXPECT_FALSE(text.contains(QStringLiteral("dno")));
}

TEST(CitanieDokumentu, AsicBezVlastnychCastiAP7mSObsahom)
{
    // The mimetype entry is stored (Deflate false), as an ASiC container expects; the test checks
    // that neither it nor META-INF counts as a file of the content.
    const QByteArray asic = Zip({{QStringLiteral("mimetype"), "application/vnd.etsi.asic-e+zip", false},
                                 {QStringLiteral("podanie.txt"), "podané"},
                                 {QStringLiteral("META-INF/signatures001.xml"), "<podpis/>"}});
    TRozpocetDokumentu r;
    const TObsahDokumentu a = CitajDokument(QStringLiteral("podanie.asice"), asic, r);
    ASSERT_EQ(a.Subory.size(), 1);
    EXPECT_EQ(a.Subory[0].Cesta, QStringLiteral("podanie.txt"));

    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Exekútor Test"));
    // The .p7m carries the PDF inside it, so reading it yields the PDF bytes under the name with
    // ".p7m" removed.
    const QByteArray p7m = podpisovatel.Podpis(Pdf({"Podpisany text"}));
    const TObsahDokumentu c = CitajDokument(QStringLiteral("rozhodnutie.pdf.p7m"), p7m, r);
    ASSERT_EQ(c.Subory.size(), 1);
    EXPECT_EQ(c.Subory[0].Cesta, QStringLiteral("rozhodnutie.pdf"));
    EXPECT_TRUE(c.Subory[0].Data.startsWith("%PDF"));
    // With no extension left, the content names one.
    const TObsahDokumentu bez = CitajDokument(QStringLiteral("podpis.p7m"), p7m, r);
    EXPECT_EQ(bez.Subory[0].Cesta, QStringLiteral("podpis.pdf"));
    // A detached signature holds no content: no files come out, only the Popis text.
    const TObsahDokumentu oddeleny = CitajDokument(QStringLiteral("a.p7s"), podpisovatel.Podpis("obsah", true), r);
    EXPECT_TRUE(oddeleny.Subory.isEmpty());
    EXPECT_EQ(oddeleny.Popis, QStringLiteral("Oddelený podpis: podpísaný súbor v ňom nie je."));
    // Bytes that are not a readable CMS structure throw EDokument instead of returning content.
    EXPECT_THROW(CitajDokument(QStringLiteral("zly.p7m"), "\x30\x82\x00\x10nie", r), EDokument);
}

TEST(CitanieDokumentu, ZipovaBombaVAsicSkonciSpravouPriSvojomSubore)
{
    TLimityDokumentu l;
    // 8 << 20 is 8 MiB, which the message reports as "8 MB".
    l.RozbaleneSpolu = 8 << 20;
    // 64 MiB of zeros deflate to a tiny entry; the assertion below keeps the archive under 200000
    // bytes, so only the unpacked size can trip the limit.
    const QByteArray bomba(64 << 20, '\0');
    const QByteArray asic = Zip(
        {{QStringLiteral("mimetype"), "application/vnd.etsi.asic-e+zip", false}, {QStringLiteral("bomba.bin"), bomba}});
    ASSERT_LT(asic.size(), 200000);
    TRozpocetDokumentu r(l);
    EXPECT_EQ(TextDokumentu(QStringLiteral("podanie.asice"), asic, r),
              (QStringList{QStringLiteral("== bomba.bin"),
                           QStringLiteral("Súbor sa nepodarilo zobraziť: Súbor bomba.bin by po rozbalení prekročil "
                                          "povolenú veľkosť (8 MB).")}));
    // The refused entry leaves nothing counted as unpacked in the budget.
    EXPECT_EQ(r.Rozbalene(), 0);
    // A gzip bomb stops at the budget too.
    TRozpocetDokumentu r2(l);
    // Unlike a ZIP entry, an over-limit gzip ends the whole read with EDokument.
    EXPECT_THROW(CitajDokument(QStringLiteral("a.gz"), gzip(bomba), r2), EDokument);
}

TEST(CitanieDokumentu, StaryOfficeANeznamyDruhPopisom)
{
    TRozpocetDokumentu r;
    // 2048 bytes are reported as "2,0 kB", with a decimal comma.
    EXPECT_EQ(CitajDokument(QStringLiteral("stary.doc"), QByteArray(2048, 'x'), r).Popis,
              QStringLiteral("Dokument programu Microsoft Word 97–2003 (.doc), 2,0 kB. Jeho obsah sa v prehliadači "
                             "nezobrazuje; otvorte ho v programe, ktorý ho pozná."));
    EXPECT_EQ(CitajDokument(QStringLiteral("x.bin"), "\x01\x02\x03\x04", r).Popis,
              QStringLiteral("Súbor x.bin (4 B): náhľad tohto druhu súboru nie je k dispozícii."));
}
