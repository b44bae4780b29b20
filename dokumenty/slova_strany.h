#pragma once
// The words of a rendered page with their places, and what the preview does with them without a
// widget: the text a rectangle selects, and where a searched text stands on the page.
#include <QList>
#include <QRectF>
#include <QString>

// One word of a page: its text and its box in the page's points (1/72 inch, origin at the top left).
struct TSlovoStrany {
    QString Text;
    QRectF Obdlznik;
};

// The words whose boxes the rectangle iVyber (points) touches, in the page's reading order: joined by a
// space on one line and by a line break where the next word starts below the previous one.
QString TextVyberu(const QList<TSlovoStrany>& iSlova, const QRectF& iVyber);

// Every place where iHladane stands on the page: the indexes of the words each match spans, in reading
// order. Compared as the row filter compares (lower case, Slovak and Czech letters without their marks),
// blanks between words of iHladane matching the gap between two words; a match never overlaps the
// previous one. Empty iHladane: none.
QList<QList<int>> ZhodyNaStrane(const QList<TSlovoStrany>& iSlova, const QString& iHladane);

// How many times iHladane stands in a page's text, compared as ZhodyNaStrane compares, any run of
// blanks counted as one space.
int PocetZhod(const QString& iText, const QString& iHladane);
