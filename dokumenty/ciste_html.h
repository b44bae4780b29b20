#pragma once
// An HTML document rewritten for showing as formatted text: only headings, paragraphs, line breaks,
// bold, italic, underline, lists, tables, preformatted text, quotes and rules are kept, with no
// attribute but a cell's colspan and rowspan. Everything else goes (scripts, styles, frames, objects,
// images, links, forms, comments, every other attribute), so the result cannot even name anything
// outside itself. Its text is escaped, its elements are all closed.
#include <QByteArrayView>
#include <QString>

// The document's charset honoured as TextHtml honours it.
QString CisteHtml(QByteArrayView iData);
