#pragma once
// Inflating the gzip-compressed payloads. Only gzip framing (RFC 1952) is accepted: a zlib-framed or
// raw deflate stream is rejected like any other damaged one.
#include "transfer/chyby.h"
#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// The inflater rejected the stream; the message carries the compression library's own words.
class EZlibError : public EKalden {
    using EKalden::EKalden;
};

// Inflates one gzip member; anything after it is an error. iVelkost is the declared size of the result,
// negative when unknown. Memory grows as output arrives, never on the declared size's word alone, and
// never past a known size by more than one 1 MiB step: a stream that holds more stops there and the
// returned bytes (longer than iVelkost, cut short) let the caller's size check report how far it got.
// iStrop is the most the result may take (negative: no limit); a stream that would pass it, or memory
// that runs out, raises ENedostatokPamate with the size that could not be had.
QByteArray RozbalGzip(QByteArrayView iData, qint64 iVelkost, qint64 iStrop = -1);

// The same inflation with the output handed to iKus a piece at a time and never held whole: the same
// checks, errors and sizes in them. Returns the bytes produced, which like the length RozbalGzip
// returns may pass a known iVelkost by one step when the stream holds more.
qint64 RozbalGzipPrudom(QByteArrayView iData, qint64 iVelkost, qint64 iStrop,
                        const std::function<void(QByteArrayView)>& iKus);
