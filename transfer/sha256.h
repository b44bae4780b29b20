#pragma once
// SHA-256 of a payload's final content, as the transfer writes it: 64 lower-case hexadecimal digits.
#include <QByteArray>
#include <QByteArrayView>

QByteArray Sha256Hex(QByteArrayView iData);
