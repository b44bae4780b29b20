/*
 * Computes SHA-256 through OpenSSL's EVP interface, either in one call over a whole buffer or
 * piece by piece through a context that TSha256 creates in its constructor and frees in its
 * destructor. Both paths turn the digest into lower-case hexadecimal with QByteArray::toHex and
 * raise EKalden through chyba whenever OpenSSL reports a failure.
 */
#include "transfer/sha256.h"
#include "transfer/chyby.h"

#include <openssl/evp.h>

#include <new>

namespace {

[[noreturn]] void chyba()
{
    throw EKalden(QStringLiteral("SHA-256 sa nepodarilo vypočítať."));
}

QByteArray hex(const unsigned char* iOdtlacok, unsigned int iDlzka)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(iOdtlacok), qsizetype(iDlzka)).toHex();
}

} // namespace

QByteArray Sha256Hex(QByteArrayView iData)
{
    // OpenSSL picks the CPU's SHA extensions where they exist.
    unsigned char odtlacok[EVP_MAX_MD_SIZE];
    unsigned int dlzka = 0;
    if (EVP_Digest(iData.data(), std::size_t(iData.size()), odtlacok, &dlzka, EVP_sha256(), nullptr) != 1) chyba();
    return hex(odtlacok, dlzka);
}

TSha256::TSha256() : FCtx(EVP_MD_CTX_new())
{
    if (!FCtx) throw std::bad_alloc();
    if (EVP_DigestInit_ex(FCtx, EVP_sha256(), nullptr) != 1) {
        // A constructor that throws runs no destructor, so the context is freed here before
        // raising.
        EVP_MD_CTX_free(FCtx);
        chyba();
    }
}

TSha256::~TSha256()
{
    EVP_MD_CTX_free(FCtx);
}

void TSha256::Pridaj(QByteArrayView iData)
{
    // Empty pieces are skipped and never reach OpenSSL.
    if (!iData.isEmpty() && EVP_DigestUpdate(FCtx, iData.data(), std::size_t(iData.size())) != 1) chyba();
}

QByteArray TSha256::Hex()
{
    unsigned char odtlacok[EVP_MAX_MD_SIZE];
    unsigned int dlzka = 0;
    // Finalizes the context, so Hex gives a meaningful digest only once, after the last Pridaj.
    if (EVP_DigestFinal_ex(FCtx, odtlacok, &dlzka) != 1) chyba();
    return hex(odtlacok, dlzka);
}
