/*
 * Reports each signature of a CMS file or an ASiC container: the signer named by its certificate,
 * the signing time, what was checked and whether it matched. PodpisyCms walks the signer infos,
 * and overSigner recomputes the content digest and verifies the signature. PodpisyAsic opens the
 * ZIP and sends XAdES files through podpisyXades. It checks CAdES files either through an ASiC
 * manifest (the signature over the manifest, then porovnajOdkazy over the listed files) or over
 * the container's only data file.
 */
#include "dokumenty/podpisy.h"
#include "dokumenty/zip_citac.h"

#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include <climits>
#include <ctime>

namespace {

// Each Kontrola text names the checks that were made and those that were not, so a match is never
// shown without its limits.
const QString Nekontrolovane = QStringLiteral("nekontrolované: dôveryhodnosť certifikátu, odvolanie");
const QString KontrolaCms = QStringLiteral("hodnota podpisu nad obsahom; ") + Nekontrolovane;
const QString KontrolaManifestu =
    QStringLiteral("hodnota podpisu nad manifestom a odtlačky súborov v ňom; ") + Nekontrolovane;
const QString KontrolaXades = QStringLiteral(
    "odtlačky podpísaných súborov; nekontrolované: hodnota podpisu, dôveryhodnosť certifikátu, odvolanie");
const QString Zhoda = QStringLiteral("zhoduje sa");
const QString Nezhoda = QStringLiteral("nezhoduje sa");

// The certificate's common name, or its whole subject when it has none.
QString menoCertifikatu(X509* iCert)
{
    if (!iCert) return QStringLiteral("neznámy podpisovateľ");
    X509_NAME* meno = X509_get_subject_name(iCert);
    const int i = X509_NAME_get_index_by_NID(meno, NID_commonName, -1);
    if (i >= 0) {
        unsigned char* utf8 = nullptr;
        // ASN1_STRING_to_UTF8 converts the entry's string type, whatever it is, to UTF-8 and
        // returns the length. A negative value falls through to the whole subject.
        const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(meno, i)));
        if (n >= 0) {
            const QString v = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
            OPENSSL_free(utf8);
            return v;
        }
    }
    BIO* b = BIO_new(BIO_s_mem());
    // RFC 2253 order and escaping, with ESC_MSB cleared so bytes above 127 stay raw UTF-8 for
    // fromUtf8 instead of being escaped.
    X509_NAME_print_ex(b, meno, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long n = BIO_get_mem_data(b, &data);
    const QString v = QString::fromUtf8(data, qsizetype(n));
    BIO_free(b);
    return v;
}

QDateTime casZAsn1(const ASN1_TIME* iCas)
{
    std::tm t{};
    if (!iCas || ASN1_TIME_to_tm(iCas, &t) != 1) return {};
    // struct tm counts years from 1900 and months from 0, hence the offsets. The time is read as
    // UTC, and an unreadable time gives a null QDateTime.
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC);
}

QDateTime casPodpisu(CMS_SignerInfo* iSi)
{
    // Only the first signingTime attribute and its first value are read. Any type but UTCTime or
    // GeneralizedTime gives a null time.
    const int i = CMS_signed_get_attr_by_NID(iSi, NID_pkcs9_signingTime, -1);
    if (i < 0) return {};
    ASN1_TYPE* t = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(iSi, i), 0);
    if (!t) return {};
    if (t->type == V_ASN1_UTCTIME || t->type == V_ASN1_GENERALIZEDTIME) return casZAsn1(t->value.asn1_string);
    return {};
}

QByteArray odtlacok(const EVP_MD* iMd, QByteArrayView iData)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // An unknown algorithm or a failed digest gives an empty array, which overSigner treats as a
    // mismatch.
    if (!iMd || EVP_Digest(iData.data(), size_t(iData.size()), md, &n, iMd, nullptr) != 1) return {};
    return QByteArray(reinterpret_cast<const char*>(md), int(n));
}

// Whether one signer's signature holds over iObsah: the message digest among the signed attributes
// against the content, and the signature value over those attributes. Without signed attributes the
// signature is over the content itself, which only the whole-message check can test.
bool overSigner(CMS_ContentInfo* iCms, CMS_SignerInfo* iSi, const QByteArray& iObsah, bool iJediny)
{
    // Without signed attributes, the whole-message CMS_verify is the only test. It checks every
    // signer at once, so it is used only with a single signer. NO_SIGNER_CERT_VERIFY skips the
    // certificate chain, and BINARY keeps the content's bytes untranslated.
    if (CMS_signed_get_attr_count(iSi) <= 0) {
        if (!iJediny || iObsah.size() > INT_MAX) return false;
        BIO* obsah = BIO_new_mem_buf(iObsah.constData(), int(iObsah.size()));
        const bool ok = CMS_verify(iCms, nullptr, nullptr, obsah, nullptr,
                                   CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY | CMS_NO_ATTR_VERIFY)
                        == 1;
        BIO_free(obsah);
        return ok;
    }
    // With signed attributes: recompute the content's digest with the signer's own digest
    // algorithm, compare it with the messageDigest attribute, then verify the signature over the
    // attributes.
    X509_ALGOR* dig = nullptr;
    CMS_SignerInfo_get0_algs(iSi, nullptr, nullptr, &dig, nullptr);
    if (!dig) return false;
    const ASN1_OBJECT* algoritmus = nullptr;
    X509_ALGOR_get0(&algoritmus, nullptr, nullptr, dig);
    const QByteArray vypocitany = odtlacok(EVP_get_digestbyobj(algoritmus), iObsah);
    // With -3, OpenSSL returns nothing unless the attribute occurs once and with exactly one
    // value.
    const auto* uvedeny = static_cast<ASN1_OCTET_STRING*>(
        CMS_signed_get0_data_by_OBJ(iSi, OBJ_nid2obj(NID_pkcs9_messageDigest), -3, V_ASN1_OCTET_STRING));
    if (vypocitany.isEmpty() || !uvedeny
        || QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(uvedeny)), ASN1_STRING_length(uvedeny))
               != vypocitany)
        return false;
    // The signature value is checked with the certificate that PodpisyCms attached to this signer;
    // trust in that certificate is not checked.
    return CMS_SignerInfo_verify(iSi) == 1;
}

const EVP_MD* algoritmusXml(QStringView iUri)
{
    // Matched by the ending of the algorithm URI only. An unknown one gives nullptr, which
    // porovnajOdkazy reports as unverifiable.
    if (iUri.endsWith(u"#sha256")) return EVP_sha256();
    if (iUri.endsWith(u"#sha512")) return EVP_sha512();
    if (iUri.endsWith(u"#sha384")) return EVP_sha384();
    if (iUri.endsWith(u"#sha224")) return EVP_sha224();
    if (iUri.endsWith(u"#sha1")) return EVP_sha1();
    return nullptr;
}

struct TOdkaz {
    QString Uri;
    QString Algoritmus;
    QByteArray Odtlacok;
};

// The result of comparing referenced files' digests with the files in the container.
QString porovnajOdkazy(const QList<TOdkaz>& iOdkazy, TZipCitac& ioZip, bool& oZhoda)
{
    // Stops at the first missing file, unknown algorithm or differing digest, and reports only
    // that one. oZhoda becomes true only after every reference matched and there was at least one.
    oZhoda = false;
    int porovnane = 0;
    for (const TOdkaz& o : iOdkazy) {
        // References are percent-encoded URIs: a%20b.txt names the entry "a b.txt".
        const QString nazov = QUrl::fromPercentEncoding(o.Uri.toUtf8());
        const int i = ioZip.Najdi(nazov);
        if (i < 0) return QStringLiteral("chýba súbor %1").arg(nazov);
        const EVP_MD* md = algoritmusXml(o.Algoritmus);
        if (!md) return QStringLiteral("nedá sa overiť: neznámy algoritmus odtlačku %1").arg(o.Algoritmus);
        if (odtlacok(md, ioZip.Citaj(i)) != o.Odtlacok) return Nezhoda + QStringLiteral(": ") + nazov;
        ++porovnane;
    }
    if (porovnane == 0) return QStringLiteral("nedá sa overiť: podpis neoznačuje žiadny súbor");
    oZhoda = true;
    return Zhoda;
}

X509* certifikatZBase64(const QString& iText)
{
    const QByteArray der = QByteArray::fromBase64(iText.toLatin1());
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    return d2i_X509(nullptr, &p, long(der.size()));
}

// Each ds:Signature of an XAdES signature file.
QList<TPodpis> podpisyXades(const QByteArray& iXml, const QString& iNazov, TZipCitac& ioZip)
{
    // Streams the XML once, matching elements by local name. text is cleared at each start tag, so
    // at an end tag it holds only the characters since the innermost start.
    QList<TPodpis> v;
    QXmlStreamReader xml(iXml);
    QList<TOdkaz> odkazy;
    TOdkaz odkaz;
    QString certifikat, cas;
    int hlbkaPodpisu = 0, vOdkaze = 0;
    QString text;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const auto n = xml.name();
            text.clear();
            if (n == u"Signature") {
                // hlbkaPodpisu counts nested Signature elements, so an inner one neither resets
                // the outer one's state nor closes it early.
                if (hlbkaPodpisu++ == 0) odkazy.clear(), certifikat.clear(), cas.clear();
            } else if (n == u"Reference" && hlbkaPodpisu > 0) {
                const auto a = xml.attributes();
                // vOdkaze counts open Reference elements; DigestMethod and DigestValue are taken
                // only inside one.
                ++vOdkaze;
                odkaz = {a.value(QLatin1String("URI")).toString(), {}, {}};
                // Signed properties and other parts of the signature itself are not files.
                if (odkaz.Uri.startsWith(u'#') || a.value(QLatin1String("Type")).endsWith(u"SignedProperties"))
                    odkaz.Uri.clear();
            } else if (n == u"DigestMethod" && vOdkaze) {
                odkaz.Algoritmus = xml.attributes().value(QLatin1String("Algorithm")).toString();
            }
        } else if (t == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (t == QXmlStreamReader::EndElement) {
            const auto n = xml.name();
            if (n == u"DigestValue" && vOdkaze) {
                odkaz.Odtlacok = QByteArray::fromBase64(text.trimmed().toLatin1());
            } else if (n == u"Reference" && vOdkaze) {
                --vOdkaze;
                if (!odkaz.Uri.isEmpty()) odkazy.append(odkaz);
            } else if (n == u"X509Certificate" && certifikat.isEmpty()) {
                certifikat = text;
            } else if (n == u"SigningTime") {
                cas = text.trimmed();
            } else if (n == u"Signature" && --hlbkaPodpisu == 0) {
                TPodpis p;
                X509* c = certifikatZBase64(certifikat);
                p.Podpisovatel = menoCertifikatu(c);
                X509_free(c);
                p.CasPodpisu = QDateTime::fromString(cas, Qt::ISODate);
                p.Kontrola = KontrolaXades;
                p.Vysledok = porovnajOdkazy(odkazy, ioZip, p.Zhoda);
                v.append(p);
            }
        }
    }
    // A parse error discards the signatures already collected from this file and names the line.
    if (xml.hasError())
        throw EDokument(QStringLiteral("Podpis %1 je poškodený (riadok %2: %3).")
                            .arg(iNazov)
                            .arg(xml.lineNumber())
                            .arg(xml.errorString()));
    return v;
}

// The ASiC manifest that names iPodpis as its signature, with the files it lists; empty when none does.
bool manifestPodpisu(TZipCitac& ioZip, const QString& iPodpis, QByteArray& oManifest, QList<TOdkaz>& oOdkazy)
{
    // Tries each META-INF/ASiCManifest*.xml in order. The first that parses and whose SigReference
    // URI equals the signature's full entry name, such as META-INF/signature001.p7s, is used.
    for (int i = 0; i < ioZip.Polozky().size(); ++i) {
        const QString& n = ioZip.Polozky()[i].Nazov;
        if (!n.startsWith(u"META-INF/ASiCManifest") || !n.endsWith(u".xml")) continue;
        const QByteArray m = ioZip.Citaj(i);
        QXmlStreamReader xml(m);
        QList<TOdkaz> odkazy;
        TOdkaz odkaz;
        QString podpis, text;
        bool vOdkaze = false;
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement) {
                text.clear();
                if (xml.name() == u"SigReference") podpis = xml.attributes().value(QLatin1String("URI")).toString();
                else if (xml.name() == u"DataObjectReference") {
                    vOdkaze = true;
                    odkaz = {xml.attributes().value(QLatin1String("URI")).toString(), {}, {}};
                } else if (xml.name() == u"DigestMethod" && vOdkaze) {
                    odkaz.Algoritmus = xml.attributes().value(QLatin1String("Algorithm")).toString();
                }
            } else if (t == QXmlStreamReader::Characters) {
                text += xml.text();
            } else if (t == QXmlStreamReader::EndElement) {
                if (xml.name() == u"DigestValue" && vOdkaze)
                    odkaz.Odtlacok = QByteArray::fromBase64(text.trimmed().toLatin1());
                else if (xml.name() == u"DataObjectReference") {
                    vOdkaze = false;
                    odkazy.append(odkaz);
                }
            }
        }
        // A manifest that fails to parse is passed over even if it names this signature.
        if (!xml.hasError() && podpis == iPodpis) {
            oManifest = m;
            oOdkazy = odkazy;
            return true;
        }
    }
    return false;
}

} // namespace

QList<TPodpis> PodpisyCms(const TCms& iCms, const QByteArray* iObsah)
{
    CMS_ContentInfo* cms = iCms.Cms();
    QList<TPodpis> v;
    STACK_OF(CMS_SignerInfo)* signery = CMS_get0_SignerInfos(cms);
    if (!signery) return v;
    // The signers' certificates from the file's own set: none is trusted, they only name the signer.
    CMS_set1_signers_certs(cms, nullptr, 0);
    ERR_clear_error();
    // iObsah, when given, replaces any embedded content. maObsah tells an empty content from a
    // missing one.
    const QByteArray obsah = iObsah ? *iObsah : iCms.Obsah();
    const bool maObsah = iObsah || iCms.MaObsah();
    const int pocet = sk_CMS_SignerInfo_num(signery);
    for (int i = 0; i < pocet; ++i) {
        CMS_SignerInfo* si = sk_CMS_SignerInfo_value(signery, i);
        X509* signer = nullptr;
        CMS_SignerInfo_get0_algs(si, nullptr, &signer, nullptr, nullptr);
        TPodpis p;
        p.Podpisovatel = menoCertifikatu(signer);
        p.CasPodpisu = casPodpisu(si);
        p.Kontrola = KontrolaCms;
        if (!maObsah) {
            p.Vysledok = QStringLiteral("nedá sa overiť: podpísaný obsah nie je v súbore");
        } else {
            // pocet == 1 allows the whole-message check for a signer without signed attributes.
            p.Zhoda = overSigner(cms, si, obsah, pocet == 1);
            p.Vysledok = p.Zhoda ? Zhoda : Nezhoda;
        }
        // Each signer's failures are cleared so they do not carry over to the next signer or to
        // the caller.
        ERR_clear_error();
        v.append(p);
    }
    return v;
}

QList<TPodpis> PodpisyAsic(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet)
{
    TZipCitac zip(iData, ioRozpocet);
    QList<TPodpis> v;
    QList<int> udaje; // the container's data files, for ASiC-S
    // udaje gathers the data files: entries that are not mimetype, not under META-INF and not
    // folders.
    for (int i = 0; i < zip.Polozky().size(); ++i) {
        const QString& n = zip.Polozky()[i].Nazov;
        if (n != u"mimetype" && !n.startsWith(u"META-INF/") && !zip.Polozky()[i].JePriecinok()) udaje.append(i);
    }
    for (int i = 0; i < zip.Polozky().size(); ++i) {
        const QString n = zip.Polozky()[i].Nazov;
        if (!n.startsWith(u"META-INF/")) continue;
        // mid(9) strips the nine characters of "META-INF/".
        const QString subor = n.mid(9);
        if (subor.startsWith(u"signatures") && subor.endsWith(u".xml")) {
            v += podpisyXades(zip.Citaj(i), n, zip);
        } else if (subor.startsWith(u"signature") && subor.endsWith(u".p7s")) {
            // A .p7s that is not CMS raises EDokument here, which ends the whole scan.
            const TCms cms(zip.Citaj(i));
            QByteArray manifest;
            QList<TOdkaz> odkazy;
            if (manifestPodpisu(zip, n, manifest, odkazy)) {
                // CAdES of ASiC-E: the signature holds over the manifest, the manifest over the files.
                QList<TPodpis> p = PodpisyCms(cms, &manifest);
                for (TPodpis& jeden : p) {
                    jeden.Kontrola = KontrolaManifestu;
                    // When the signature over the manifest fails, its Nezhoda stands and the files
                    // are not compared. Otherwise porovnajOdkazy sets both the text and Zhoda.
                    if (!jeden.Zhoda) continue;
                    jeden.Vysledok = porovnajOdkazy(odkazy, zip, jeden.Zhoda);
                }
                v += p;
            } else if (udaje.size() == 1) {
                const QByteArray obsah = zip.Citaj(udaje.first());
                v += PodpisyCms(cms, &obsah);
            } else {
                // Otherwise the signers are still listed, with their result text replaced.
                QList<TPodpis> p = PodpisyCms(cms, nullptr);
                for (TPodpis& jeden : p)
                    jeden.Vysledok =
                        QStringLiteral("nedá sa overiť: kontajner nemá manifest ani jediný podpísaný súbor");
                v += p;
            }
        }
    }
    return v;
}
