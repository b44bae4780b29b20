#pragma once
// A signing key and certificate made for a test, and CMS signatures with them (OpenSSL).
#include <QByteArray>
#include <QString>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

class TTestovaciPodpisovatel {
public:
    // An EC P-256 key and a self-signed certificate with the subject CN=iMeno.
    explicit TTestovaciPodpisovatel(const QString& iMeno)
    {
        FKluc = EVP_EC_gen("P-256");
        FCert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(FCert), 1);
        X509_gmtime_adj(X509_getm_notBefore(FCert), 0);
        X509_gmtime_adj(X509_getm_notAfter(FCert), 3600);
        X509_set_pubkey(FCert, FKluc);
        X509_NAME* meno = X509_get_subject_name(FCert);
        const QByteArray m = iMeno.toUtf8();
        X509_NAME_add_entry_by_txt(meno, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(m.constData()),
                                   int(m.size()), -1, 0);
        X509_set_issuer_name(FCert, meno);
        X509_sign(FCert, FKluc, EVP_sha256());
    }
    ~TTestovaciPodpisovatel()
    {
        X509_free(FCert);
        EVP_PKEY_free(FKluc);
    }
    TTestovaciPodpisovatel(const TTestovaciPodpisovatel&) = delete;
    TTestovaciPodpisovatel& operator=(const TTestovaciPodpisovatel&) = delete;

    // DER of a CMS signed-data over iObsah: the content inside (a .p7m) or detached (a .p7s).
    QByteArray Podpis(const QByteArray& iObsah, bool iOddeleny = false) const
    {
        BIO* vstup = BIO_new_mem_buf(iObsah.constData(), int(iObsah.size()));
        CMS_ContentInfo* cms = CMS_sign(FCert, FKluc, nullptr, vstup, CMS_BINARY | (iOddeleny ? CMS_DETACHED : 0));
        BIO_free(vstup);
        unsigned char* der = nullptr;
        const int n = i2d_CMS_ContentInfo(cms, &der);
        QByteArray v(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        CMS_ContentInfo_free(cms);
        return v;
    }
    QByteArray CertifikatDer() const
    {
        unsigned char* der = nullptr;
        const int n = i2d_X509(FCert, &der);
        QByteArray v(reinterpret_cast<const char*>(der), n);
        OPENSSL_free(der);
        return v;
    }

private:
    EVP_PKEY* FKluc = nullptr;
    X509* FCert = nullptr;
};
