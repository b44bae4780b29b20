#pragma once
// Texts of documents in the encodings the office's files come in: UTF-8, UTF-16 with its byte-order
// mark, Windows-1250 and ISO-8859-2 (and Latin-1 where a file declares it).
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class TKodovanie { Utf8, Utf16LE, Utf16BE, Cp1250, Iso8859_2, Latin1 };

// The encoding a declaration names ("utf-8", "windows-1250", "ISO-8859-2", "latin2", …), any case.
std::optional<TKodovanie> KodovaniePodlaNazvu(QStringView iNazov);
// The encoding of bytes with no declaration: a byte-order mark; else UTF-8 when the bytes are well-formed
// UTF-8; else Windows-1250, unless no byte falls in 80–9F hex (its letters Š, Ť, Ž lie there) and the
// bytes where ISO-8859-2 keeps those letters appear.
TKodovanie ZistiKodovanie(QByteArrayView iData);
// The text of bytes: a byte-order mark wins, then iDeklarovane when it names an encoding we know, then
// ZistiKodovanie. The mark is not part of the text; a malformed UTF byte becomes U+FFFD.
QString DekodujText(QByteArrayView iData, QStringView iDeklarovane = {});
// The bytes as text in one encoding, a leading byte-order mark of that encoding left out.
QString Dekoduj(QByteArrayView iData, TKodovanie iKodovanie);
