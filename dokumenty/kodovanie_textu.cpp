/*
 * Turns document bytes into text. A byte-order mark, a declared name or a guess from the bytes
 * chooses the encoding. UTF-8 and UTF-16 go through Qt's decoders, and the single-byte encodings
 * map each byte to one character through a table or as its own value.
 */
#include "dokumenty/kodovanie_textu.h"
#include "transfer/kodovanie_1250.h"
#include "transfer/utf8.h"

#include <QStringDecoder>

#include <array>
#include <string_view>

namespace {

// ISO-8859-2 from A0 hex up to BF; below A0 it is Latin-1, from C0 up the same as Windows-1250.
constexpr std::array<char16_t, 32> Iso8859_2 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E,
    0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E,
    0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,
};

char16_t znak(unsigned char b, TKodovanie iKodovanie)
{
    if (b < 0x80) return b;
    switch (iKodovanie) {
    case TKodovanie::Cp1250: return Cp1250[b - 0x80];
    // Bytes 80–9F are taken as they are, A0–BF from the table above, and C0 up from the
    // Windows-1250 table at the same offset.
    case TKodovanie::Iso8859_2: return b < 0xA0 ? char16_t(b) : b < 0xC0 ? Iso8859_2[b - 0xA0] : Cp1250[b - 0x80];
    // Latin-1 maps a byte to the code point of the same value.
    default: return b;
    }
}

bool zacinaNa(QByteArrayView iData, std::string_view iZnacka)
{
    return iData.size() >= qsizetype(iZnacka.size()) && std::string_view(iData.data(), iZnacka.size()) == iZnacka;
}

std::optional<TKodovanie> podlaZnacky(QByteArrayView iData)
{
    if (zacinaNa(iData, "\xEF\xBB\xBF")) return TKodovanie::Utf8;
    if (zacinaNa(iData, "\xFF\xFE")) return TKodovanie::Utf16LE;
    if (zacinaNa(iData, "\xFE\xFF")) return TKodovanie::Utf16BE;
    return std::nullopt;
}

} // namespace

std::optional<TKodovanie> KodovaniePodlaNazvu(QStringView iNazov)
{
    // Case, surrounding blanks, "_" and "-" are dropped, so "ISO-8859-2" and "iso_8859_2" both
    // become "iso88592".
    const QString n = iNazov.trimmed().toString().toLower().remove(u'_').remove(u'-');
    if (n == u"utf8") return TKodovanie::Utf8;
    if (n == u"utf16" || n == u"utf16le" || n == u"ucs2") return TKodovanie::Utf16LE;
    if (n == u"utf16be") return TKodovanie::Utf16BE;
    if (n == u"windows1250" || n == u"cp1250" || n == u"xcp1250") return TKodovanie::Cp1250;
    if (n == u"iso88592" || n == u"latin2" || n == u"l2" || n == u"isoir101") return TKodovanie::Iso8859_2;
    if (n == u"iso88591" || n == u"latin1" || n == u"l1" || n == u"usascii" || n == u"ascii") return TKodovanie::Latin1;
    return std::nullopt;
}

TKodovanie ZistiKodovanie(QByteArrayView iData)
{
    if (auto z = podlaZnacky(iData)) return *z;
    const std::string_view bajty(iData.data(), std::size_t(iData.size()));
    if (DlzkaPlatnehoZaciatku(bajty) == bajty.size()) return TKodovanie::Utf8;
    bool iso = false;
    for (const char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        // The first byte in 80–9F settles Windows-1250, whatever follows.
        if (b >= 0x80 && b < 0xA0) return TKodovanie::Cp1250;
        // Š š Ť ť Ľ ľ Ž of ISO-8859-2; in Windows-1250 signs rare in letters (© « ® ą » Ą µ).
        if (b == 0xA9 || b == 0xB9 || b == 0xAB || b == 0xBB || b == 0xA5 || b == 0xB5 || b == 0xAE) iso = true;
    }
    return iso ? TKodovanie::Iso8859_2 : TKodovanie::Cp1250;
}

QString Dekoduj(QByteArrayView iData, TKodovanie iKodovanie)
{
    switch (iKodovanie) {
    case TKodovanie::Utf8:
        if (zacinaNa(iData, "\xEF\xBB\xBF")) iData = iData.sliced(3);
        return QString::fromUtf8(iData);
    case TKodovanie::Utf16LE:
    case TKodovanie::Utf16BE: {
        // QStringDecoder's default flags drop a leading UTF-16 mark.
        QStringDecoder d(iKodovanie == TKodovanie::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                         QStringConverter::Flag::Default);
        return d.decode(iData);
    }
    default: break;
    }
    // Each byte becomes exactly one UTF-16 unit, so the string is sized to the bytes and filled in
    // place.
    QString text(iData.size(), Qt::Uninitialized);
    QChar* ciel = text.data();
    for (const char c : iData) *ciel++ = QChar(znak(static_cast<unsigned char>(c), iKodovanie));
    return text;
}

QString DekodujText(QByteArrayView iData, QStringView iDeklarovane)
{
    // A mark overrides a declaration that names another encoding.
    if (auto z = podlaZnacky(iData)) return Dekoduj(iData, *z);
    if (auto d = KodovaniePodlaNazvu(iDeklarovane)) return Dekoduj(iData, *d);
    return Dekoduj(iData, ZistiKodovanie(iData));
}
