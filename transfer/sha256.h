#pragma once
// SHA-256 of a payload's final content, as the transfer writes it: 64 lower-case hexadecimal digits.
#include <QByteArray>
#include <QByteArrayView>

QByteArray Sha256Hex(QByteArrayView iData);

// The same over content that arrives in pieces (inflated a step at a time, never held whole).
class TSha256 {
public:
    TSha256();
    ~TSha256();
    TSha256(const TSha256&) = delete;
    TSha256& operator=(const TSha256&) = delete;
    void Pridaj(QByteArrayView iData);
    QByteArray Hex(); // once, after the last piece
private:
    struct evp_md_ctx_st* FCtx;
};
