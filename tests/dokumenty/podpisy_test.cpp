/*
 * Tests reading signatures from CMS files and from ASiC containers. TTestovaciPodpisovatel makes
 * CMS signatures, either with the content inside or detached. Containers are built with Zip(), and
 * xades() assembles a XAdES document as text in which only the signed file's digest is computed
 * from real bytes. Each test checks the signer's name, the signing time, the Kontrola text saying
 * what was and was not checked, and the Vysledok text. It then changes content to see the result
 * turn into a mismatch.
 */
#include "dokumenty/podpisy.h"
#include "tests/dokumenty/cms_pomocky.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// The Kontrola text expected for a plain CMS signature: the signature value over the content is
// checked, while certificate trust and revocation are not.
const QString KontrolaCms =
    QStringLiteral("hodnota podpisu nad obsahom; nekontrolované: dôveryhodnosť certifikátu, odvolanie");

// The digest form carried by XML signatures and manifests: SHA-256 of the bytes, Base64-encoded.
QByteArray sha256Base64(const QByteArray& iData)
{
    return QCryptographicHash::hash(iData, QCryptographicHash::Sha256).toBase64();
}

// Returns one XAdES signature whose first Reference names iSubor and carries the SHA-256 of
// iObsah. A test can therefore put other bytes or another name in the container to cause a
// mismatch or a missing file. KeyInfo holds the signer's certificate, which is where the signer's
// name can be read from.
QByteArray xades(const TTestovaciPodpisovatel& iPodpisovatel, const QByteArray& iSubor, const QByteArray& iObsah)
{
    return "<asic:XAdESSignatures xmlns:asic=\"http://uri.etsi.org/02918/v1.2.1#\" "
           "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\">"
           "<ds:Signature Id=\"S1\"><ds:SignedInfo>"
           "<ds:Reference URI=\""
           + iSubor + "\"><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue>"
           + sha256Base64(iObsah)
           + "</ds:DigestValue></ds:Reference>"
             "<ds:Reference Type=\"http://uri.etsi.org/01903#SignedProperties\" URI=\"#P1\">"
             "<ds:DigestMethod "
             "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue>AAAA</ds:DigestValue>"
             "</ds:Reference></ds:SignedInfo><ds:SignatureValue>AAAA</ds:SignatureValue>"
             "<ds:KeyInfo><ds:X509Data><ds:X509Certificate>"
           + iPodpisovatel.CertifikatDer().toBase64()
           + "</ds:X509Certificate></ds:X509Data></ds:KeyInfo>"
             "<ds:Object><xades:QualifyingProperties><xades:SignedProperties "
             "Id=\"P1\"><xades:SignedSignatureProperties>"
             "<xades:SigningTime>2026-12-01T09:30:00Z</xades:SigningTime><xades:SigningCertificate><xades:Cert>"
             "<xades:CertDigest><ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
             "<ds:DigestValue>AAAA</ds:DigestValue></xades:CertDigest></xades:Cert></xades:SigningCertificate>"
             "</xades:SignedSignatureProperties></xades:SignedProperties></xades:QualifyingProperties></ds:Object>"
             "</ds:Signature></asic:XAdESSignatures>";
}

const QByteArray MimeAsicE = "application/vnd.etsi.asic-e+zip";

} // namespace

TEST(Podpisy, CmsSObsahomMenoCasAZmenenyBajt)
{
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("JUDr. Exekútor Testovací"));
    const QByteArray obsah = "Podpisane rozhodnutie c. 123/2026";
    QByteArray p7m = podpisovatel.Podpis(obsah);
    // This time is taken just after signing, so the reported signing time must be no earlier than
    // five seconds before it.
    const QDateTime pred = QDateTime::currentDateTimeUtc().addSecs(-5);
    {
        const TCms cms(p7m);
        const QList<TPodpis> p = PodpisyCms(cms);
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].Podpisovatel, QStringLiteral("JUDr. Exekútor Testovací"));
        EXPECT_GE(p[0].CasPodpisu, pred);
        EXPECT_EQ(p[0].CasPodpisu.timeSpec(), Qt::UTC);
        EXPECT_EQ(p[0].Kontrola, KontrolaCms);
        EXPECT_EQ(p[0].Vysledok, QStringLiteral("zhoduje sa"));
        EXPECT_TRUE(p[0].Zhoda);
    }
    // One byte of the content changed inside the signed file.
    const qsizetype i = p7m.indexOf(obsah);
    ASSERT_GE(i, 0);
    p7m[i + 10] = 'X';
    // The changed file still parses and still yields one signer; only the comparison of the
    // content with its signed digest fails.
    const TCms zmeneny(p7m);
    const QList<TPodpis> p = PodpisyCms(zmeneny);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Vysledok, QStringLiteral("nezhoduje sa"));
    EXPECT_FALSE(p[0].Zhoda);
}

TEST(Podpisy, OddelenyCmsBezObsahuANadObsahom)
{
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Podpisovateľ"));
    const QByteArray obsah = "obsah podpisany oddelene";
    // Passing true makes the signature detached, so the content is not in the file.
    const TCms cms(podpisovatel.Podpis(obsah, true));
    // Without the content the result says it cannot be verified. Given the content through the
    // pointer, it matches. Content with only its last letter changed does not match.
    EXPECT_EQ(PodpisyCms(cms).value(0).Vysledok, QStringLiteral("nedá sa overiť: podpísaný obsah nie je v súbore"));
    EXPECT_EQ(PodpisyCms(cms, &obsah).value(0).Vysledok, QStringLiteral("zhoduje sa"));
    const QByteArray iny = "obsah podpisany oddelenE";
    EXPECT_EQ(PodpisyCms(cms, &iny).value(0).Vysledok, QStringLiteral("nezhoduje sa"));
}

TEST(Podpisy, AsicSCadesNadJedinymSuborom)
{
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Podpisovateľ S"));
    const QByteArray zmluva = "Zmluva o pôžičke";
    // ASiC-S: one data file next to a detached CMS signature. The signature is always made over
    // zmluva, so giving the file other bytes makes the two differ.
    const auto asic = [&](const QByteArray& iObsah) {
        return Zip({{QStringLiteral("mimetype"), "application/vnd.etsi.asic-s+zip", false},
                    {QStringLiteral("zmluva.txt"), iObsah},
                    {QStringLiteral("META-INF/signature.p7s"), podpisovatel.Podpis(zmluva, true)}});
    };
    TRozpocetDokumentu r;
    const QList<TPodpis> p = PodpisyAsic(asic(zmluva), r);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Podpisovatel, QStringLiteral("Podpisovateľ S"));
    EXPECT_EQ(p[0].Vysledok, QStringLiteral("zhoduje sa"));
    EXPECT_EQ(PodpisyAsic(asic("Zmluva o pôžičke!"), r).value(0).Vysledok, QStringLiteral("nezhoduje sa"));
}

TEST(Podpisy, AsicEXadesOdtlackySuborovBezHodnotyPodpisu)
{
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Ján Podpisový"));
    const QByteArray podanie = "%PDF-1.4 podanie";
    const auto asic = [&](const QByteArray& iObsah, const QByteArray& iNazov) {
        // The data file's name in the container is plain UTF-8, while the XAdES Reference gives it
        // percent-encoded. The matching first case shows the two are taken as the same name.
        return Zip({{QStringLiteral("mimetype"), MimeAsicE, false},
                    {QString::fromUtf8(iNazov), iObsah},
                    {QStringLiteral("META-INF/signatures0.xml"), xades(podpisovatel, "pod%C3%A1nie.pdf", podanie)}});
    };
    TRozpocetDokumentu r;
    const QList<TPodpis> p = PodpisyAsic(asic(podanie, "podánie.pdf"), r);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Podpisovatel, QStringLiteral("Ján Podpisový"));
    EXPECT_EQ(p[0].CasPodpisu, QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC));
    EXPECT_EQ(p[0].Kontrola, QStringLiteral("odtlačky podpísaných súborov; nekontrolované: hodnota podpisu, "
                                            "dôveryhodnosť certifikátu, odvolanie"));
    EXPECT_EQ(p[0].Vysledok, QStringLiteral("zhoduje sa"));
    // Changed content gives a mismatch that names the file. A file stored under another name gives
    // the missing-file result instead.
    EXPECT_EQ(PodpisyAsic(asic("%PDF-1.4 podanie.", "podánie.pdf"), r).value(0).Vysledok,
              QStringLiteral("nezhoduje sa: podánie.pdf"));
    EXPECT_EQ(PodpisyAsic(asic(podanie, "ine.pdf"), r).value(0).Vysledok, QStringLiteral("chýba súbor podánie.pdf"));
}

TEST(Podpisy, AsicECadesCezManifest)
{
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Manifestový"));
    const QByteArray subor = "obsah a.txt";
    // ASiC-E with CAdES: the detached signature covers the manifest, and the manifest holds the
    // SHA-256 of a.txt. A match therefore needs both the signature and the digest to hold.
    const QByteArray manifest =
        "<asic:ASiCManifest xmlns:asic=\"http://uri.etsi.org/02918/v1.2.1#\" "
        "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><asic:SigReference URI=\"META-INF/signature001.p7s\" "
        "MimeType=\"application/pkcs7-signature\"/><asic:DataObjectReference URI=\"a.txt\">"
        "<ds:DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><ds:DigestValue>"
        + sha256Base64(subor) + "</ds:DigestValue></asic:DataObjectReference></asic:ASiCManifest>";
    const auto asic = [&](const QByteArray& iSubor, const QByteArray& iManifest) {
        return Zip({{QStringLiteral("mimetype"), MimeAsicE, false},
                    {QStringLiteral("a.txt"), iSubor},
                    {QStringLiteral("META-INF/ASiCManifest001.xml"), iManifest},
                    {QStringLiteral("META-INF/signature001.p7s"), podpisovatel.Podpis(manifest, true)}});
    };
    TRozpocetDokumentu r;
    const QList<TPodpis> p = PodpisyAsic(asic(subor, manifest), r);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].Vysledok, QStringLiteral("zhoduje sa"));
    EXPECT_EQ(p[0].Kontrola, QStringLiteral("hodnota podpisu nad manifestom a odtlačky súborov v ňom; "
                                            "nekontrolované: dôveryhodnosť certifikátu, odvolanie"));
    // Only the data file changes here. The manifest's signature still holds, and the result names
    // a.txt.
    EXPECT_EQ(PodpisyAsic(asic("obsah b.txt", manifest), r).value(0).Vysledok, QStringLiteral("nezhoduje sa: a.txt"));
    QByteArray iny = manifest;
    // One space inside a tag changes the manifest's bytes but not the files it lists. The
    // signature was made over the original bytes, so the result is a plain mismatch with no file
    // name.
    iny.replace("a.txt\">", "a.txt\" >");
    EXPECT_EQ(PodpisyAsic(asic(subor, iny), r).value(0).Vysledok, QStringLiteral("nezhoduje sa"));
}
