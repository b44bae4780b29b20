#pragma once
// The text forms: plain text, XML (indented, its declared encoding honoured) and HTML (its text, with
// nothing it refers to loaded). Encodings as dokumenty/kodovanie_textu.h detects them.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The lines of a plain text.
QStringList TextTxt(QByteArrayView iData);
// The document indented by two spaces a level, in the encoding its byte-order mark or declaration
// names (UTF-8 when neither does and its bytes are UTF-8); XML that is not well-formed as it stands.
QString TextXml(QByteArrayView iData);
// The text a browser would show: paragraphs, line breaks, list items, table cells by tabs; scripts,
// styles and the head left out; character references decoded. The charset of a meta element counts.
QStringList TextHtml(QByteArrayView iData);
// An HTML document's characters: the charset of a meta element honoured, else as DekodujText detects.
QString DekodujHtml(QByteArrayView iData);
// iText with its character references (&amp; &#269; &#x161; …) replaced by their characters.
QString DekodujOdkazy(QStringView iText);
// Where the tag opened by the "<" at iZaciatok ends: its first ">" outside quoted values; the end of
// iHtml when there is none.
qsizetype KoniecZnacky(QStringView iHtml, qsizetype iZaciatok);
