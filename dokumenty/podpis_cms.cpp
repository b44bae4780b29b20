/*
 * Wraps one parsed CMS structure. The constructor tries DER, then PEM, then Base64-decoded DER,
 * keeps the first that parses and rejects encrypted types. The destructor frees the structure, and
 * the content accessors read its embedded octet string.
 */
#include "dokumenty/podpis_cms.h"

// Before cms.h, which declares its PEM reader only when the PEM header came first.
#include <openssl/pem.h>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>

#include <climits>

namespace {

CMS_ContentInfo* zDer(QByteArrayView iData)
{
    // OpenSSL takes the length as an int or long, so larger input is refused rather than cut
    // short.
    if (iData.size() > INT_MAX) return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(iData.data());
    return d2i_CMS_ContentInfo(nullptr, &p, long(iData.size()));
}

CMS_ContentInfo* zPem(QByteArrayView iData)
{
    if (iData.size() > INT_MAX) return nullptr;
    BIO* b = BIO_new_mem_buf(iData.data(), int(iData.size()));
    if (!b) return nullptr;
    CMS_ContentInfo* c = PEM_read_bio_CMS(b, nullptr, nullptr, nullptr);
    BIO_free(b);
    return c;
}

} // namespace

TCms::TCms(QByteArrayView iData)
{
    FCms = zDer(iData);
    if (!FCms) FCms = zPem(iData);
    if (!FCms) {
        const auto b = QByteArray::fromBase64Encoding(iData.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
        if (b) FCms = zDer(*b);
    }
    // Failed attempts leave entries on OpenSSL's error queue; clearing it keeps them from
    // surfacing in later OpenSSL calls.
    ERR_clear_error();
    if (!FCms) throw EDokument(QStringLiteral("Súbor nie je podpísaný súbor CMS (PKCS #7)."));
    const int druh = OBJ_obj2nid(CMS_get0_type(FCms));
    if (druh == NID_pkcs7_enveloped || druh == NID_pkcs7_encrypted || druh == NID_id_smime_ct_authEnvelopedData) {
        // A destructor does not run when a constructor throws, so the structure is freed here.
        CMS_ContentInfo_free(FCms);
        FCms = nullptr;
        throw EDokument(QStringLiteral("Súbor CMS je zašifrovaný."));
    }
}

TCms::~TCms()
{
    CMS_ContentInfo_free(FCms);
}

bool TCms::MaObsah() const
{
    ASN1_OCTET_STRING** obsah = CMS_get0_content(FCms);
    return obsah && *obsah;
}

QByteArray TCms::Obsah() const
{
    ASN1_OCTET_STRING** obsah = CMS_get0_content(FCms);
    if (!obsah || !*obsah) return {};
    return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(*obsah)), ASN1_STRING_length(*obsah));
}
