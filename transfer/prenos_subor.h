#pragma once
// One embedded file of a transfer: the Base64 content of a payload element, inflated when it says
// "gzip", checked against its declared size and SHA-256.
#include "transfer/xml_citac.h"
#include <QByteArray>
#include <QString>

struct TPrenosSubor {
    QByteArray Data;      // the final content (decoded, and inflated when compressed)
    QString NazovSuboru;  // attribute "nazovSuboru"; may carry a path, may be empty
    QString Mime;         // attribute "mime"; may be empty
};

// iReader has just returned xuZaciatok for the payload element; on return its end tag is consumed.
// iElement names the element in messages. iStrop is the most the decoded content may take (negative:
// no limit). Raises EPrenosCitac for a payload that breaks its own description, EZlibError for a
// stream the inflater rejects, ENedostatokPamate when the content would pass iStrop or memory runs out.
TPrenosSubor DekodujSubor(TPrenosXmlReader& iReader, const QString& iElement, qint64 iStrop = -1);
