#pragma once
// One embedded file of a transfer: the Base64 content of a payload element, inflated when it says
// "gzip", checked against its declared size and SHA-256.
#include "transfer/xml_citac.h"
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

struct TPrenosSubor {
    QByteArray Data;     // the final content (decoded, and inflated when compressed)
    QString NazovSuboru; // attribute "nazovSuboru"; may carry a path, may be empty
    QString Mime;        // attribute "mime"; may be empty
};

// What a payload element's start tag says about its content.
struct TObalSuboru {
    bool Gzip = false;
    qint64 Velkost = -1; // declared size of the final content; -1: unknown
    std::string Sha256;  // as written; empty: not checked
    QString NazovSuboru;
    QString Mime;
};

// Reads the attributes and steps to the end tag (iReader as for DekodujSubor); the Base64 text is then
// the reader's. Raises what the element's form breaks: child elements, an unknown compression.
TObalSuboru PrecitajObal(TPrenosXmlReader& iReader, const QString& iElement);

// A verified payload as a store keeps it: a compressed one stays compressed, to be inflated when used.
struct TOverenyObsah {
    QByteArray Ulozene; // the decoded bytes: the content itself, or its gzip stream
    bool Gzip = false;
    qint64 Velkost = 0; // bytes of the final content
};

// Decodes iBase64 as iObal describes and checks size and digest, streaming through the inflated bytes
// without keeping them. It touches nothing shared, so payloads may be verified on any thread; raises
// as DekodujSubor (iStrop bounds the final content as there).
TOverenyObsah OverObsah(std::string_view iBase64, const TObalSuboru& iObal, const QString& iElement,
                        qint64 iStrop = -1);

// The final content of a verified payload.
QByteArray RozbalenyObsah(const TOverenyObsah& iObsah);

// iReader has just returned xuZaciatok for the payload element; on return its end tag is consumed.
// iElement names the element in messages. iStrop is the most the decoded content may take (negative:
// no limit). Raises EPrenosCitac for a payload that breaks its own description, EZlibError for a
// stream the inflater rejects, ENedostatokPamate when the content would pass iStrop or memory runs out.
TPrenosSubor DekodujSubor(TPrenosXmlReader& iReader, const QString& iElement, qint64 iStrop = -1);
