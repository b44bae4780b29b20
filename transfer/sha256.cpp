#include "transfer/sha256.h"
#include "transfer/chyby.h"

#include <openssl/evp.h>

QByteArray Sha256Hex(QByteArrayView iData)
{
    // OpenSSL picks the CPU's SHA extensions where they exist.
    unsigned char odtlacok[EVP_MAX_MD_SIZE];
    unsigned int dlzka = 0;
    if (EVP_Digest(iData.data(), std::size_t(iData.size()), odtlacok, &dlzka, EVP_sha256(), nullptr) != 1)
        throw EKalden(QStringLiteral("SHA-256 sa nepodarilo vypočítať."));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(odtlacok), qsizetype(dlzka)).toHex();
}
