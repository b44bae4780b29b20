#pragma once
// CMS (PKCS #7) signed files, .p7m and .p7s, through OpenSSL: the signed content when it travels inside.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

typedef struct CMS_ContentInfo_st CMS_ContentInfo;

class TCms {
public:
    // Reads DER, PEM, or Base64 of DER. Raises EDokument for anything else, and for encrypted data.
    explicit TCms(QByteArrayView iData);
    ~TCms();
    TCms(const TCms&) = delete;
    TCms& operator=(const TCms&) = delete;

    // Whether the signed content travels inside (a .p7m); a detached signature (.p7s) has none.
    bool MaObsah() const;
    QByteArray Obsah() const;
    CMS_ContentInfo* Cms() const { return FCms; }

private:
    CMS_ContentInfo* FCms = nullptr;
};
