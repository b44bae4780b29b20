/*
 * Checks TZipCitac, which reads entries of an in-memory archive against a TRozpocetDokumentu. The
 * cases cover listing, reading by index or by name, and the EDokument messages for broken,
 * encrypted, oversized and misdeclared archives. The budget counts decompressed bytes across all
 * entries of one reader.
 */
#include "dokumenty/zip_citac.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <gtest/gtest.h>

namespace {

// The message a read raises, empty when it reads.
QString chybaCitania(const QByteArray& iZip, TLimityDokumentu iLimity = {}, int iPolozka = 0)
{
    // Opening the archive and reading one entry are both inside the try, so an error from either
    // becomes the returned message.
    try {
        TRozpocetDokumentu r(iLimity);
        TZipCitac z(iZip, r);
        z.Citaj(iPolozka);
        return {};
    } catch (const EDokument& e) {
        return e.Message();
    }
}

} // namespace

TEST(ZipCitac, CitaUlozeneAStlaceneSuboryPodlaAdresara)
{
    const QByteArray velky(200000, 'x');
    const QByteArray zip = Zip({{QStringLiteral("a.txt"), "uložené", false},
                                {QStringLiteral("priečinok/"), {}, false},
                                {QStringLiteral("priečinok/b.txt"), velky, true}});
    TRozpocetDokumentu r;
    TZipCitac z(zip, r);
    ASSERT_EQ(z.Polozky().size(), 3);
    EXPECT_EQ(z.Polozky()[2].Nazov, QStringLiteral("priečinok/b.txt"));
    EXPECT_TRUE(z.Polozky()[1].JePriecinok());
    EXPECT_EQ(z.Citaj(0), QByteArray("uložené"));
    EXPECT_EQ(z.CitajAk(u"priečinok/b.txt"), velky);
    EXPECT_TRUE(z.CitajAk(u"nie je").isEmpty());
    // Only bytes actually read count, and the directory entry adds none: the stored text is 9
    // bytes in UTF-8, so with 200000 the total is 200009.
    EXPECT_EQ(r.Rozbalene(), qint64(QByteArray("uložené").size() + velky.size()));
}

TEST(ZipCitac, PoskodeneAKlamliveArchivyKonciaSpravou)
{
    // Four MiB of zeros deflate small, and the 1 MiB file limit shows as 1 MB in the message.
    const QByteArray nuly(4 << 20, '\0');
    TLimityDokumentu maly;
    maly.VelkostSuboru = 1 << 20;
    TLimityDokumentu malo;
    malo.PoloziekKontajnera = 2;
    const QByteArray dobry = Zip({{QStringLiteral("a.txt"), "obsah"}});
    // Each case holds its label, the archive bytes, the limits to read with and the exact message
    // expected. The false size of 1000 is caught once inflation passes it, and 3 GiB declared for
    // a five-byte text is refused from the ratio alone.
    const struct {
        const char* Popis;
        QByteArray Zip;
        TLimityDokumentu Limity;
        QString Sprava;
    } pripady[] = {
        {"nie je ZIP", "obycajny text, dost dlhy na koniec adresara", {}, QStringLiteral("Súbor nie je archív ZIP.")},
        {"odrezany koniec",
         dobry.left(dobry.size() - 10),
         {},
         QStringLiteral("Archív ZIP je poškodený (chýba koniec adresára).")},
        {"zly CRC",
         Zip({{QStringLiteral("a.txt"), "obsah", true, -1, false, true}}),
         {},
         QStringLiteral("Archív ZIP je poškodený (a.txt).")},
        {"zasifrovany",
         Zip({{QStringLiteral("tajne.txt"), "obsah", true, -1, true}}),
         {},
         QStringLiteral("Súbor tajne.txt v archíve je zašifrovaný.")},
        // Deflated zeros, honestly declared, but more than one file may take.
        {"bomba", Zip({{QStringLiteral("nuly.bin"), nuly}}), maly,
         QStringLiteral("Súbor nuly.bin by po rozbalení prekročil povolenú veľkosť (1 MB).")},
        // The same zeros declared small: inflation stops one byte past the declared size.
        {"klamliva velkost",
         Zip({{QStringLiteral("nuly.bin"), nuly, true, 1000}}),
         {},
         QStringLiteral("Archív ZIP je poškodený (nuly.bin).")},
        // A size the deflate ratio cannot give is refused before any memory is taken.
        {"nemozny pomer",
         Zip({{QStringLiteral("a.txt"), "obsah", true, qint64(3) << 30}}),
         {},
         QStringLiteral("Archív ZIP je poškodený (a.txt).")},
        {"vela poloziek", Zip({{QStringLiteral("1"), "1"}, {QStringLiteral("2"), "2"}, {QStringLiteral("3"), "3"}}),
         malo, QStringLiteral("Archív má viac ako 2 súborov.")},
    };
    // Each case reads entry 0 with its own limits and a fresh budget.
    for (const auto& p : pripady) EXPECT_EQ(chybaCitania(p.Zip, p.Limity), p.Sprava) << p.Popis;
    EXPECT_EQ(chybaCitania(dobry), QString());
}

TEST(ZipCitac, RozpocetPlatiPreVsetkySuborySpolu)
{
    // The combined limit is 150000: the first 100000-byte entry fits, but the second would bring
    // the total to 200000 and is refused, though each entry alone is under the limit.
    TLimityDokumentu l;
    l.RozbaleneSpolu = 150000;
    const QByteArray kus(100000, 'a');
    const QByteArray zip = Zip({{QStringLiteral("1.txt"), kus}, {QStringLiteral("2.txt"), kus}});
    TRozpocetDokumentu r(l);
    TZipCitac z(zip, r);
    EXPECT_EQ(z.Citaj(0), kus);
    EXPECT_THROW(z.Citaj(1), EDokument);
}
