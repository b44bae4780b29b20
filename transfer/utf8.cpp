#include "transfer/utf8.h"

void PripojKodovyBod(std::string& ioCiel, char32_t iKod)
{
    if (iKod < 0x80) {
        ioCiel.push_back(char(iKod));
    } else if (iKod < 0x800) {
        ioCiel.push_back(char(0xC0 | (iKod >> 6)));
        ioCiel.push_back(char(0x80 | (iKod & 0x3F)));
    } else if (iKod < 0x10000) {
        ioCiel.push_back(char(0xE0 | (iKod >> 12)));
        ioCiel.push_back(char(0x80 | ((iKod >> 6) & 0x3F)));
        ioCiel.push_back(char(0x80 | (iKod & 0x3F)));
    } else {
        ioCiel.push_back(char(0xF0 | (iKod >> 18)));
        ioCiel.push_back(char(0x80 | ((iKod >> 12) & 0x3F)));
        ioCiel.push_back(char(0x80 | ((iKod >> 6) & 0x3F)));
        ioCiel.push_back(char(0x80 | (iKod & 0x3F)));
    }
}

std::pair<char32_t, std::size_t> KodovyBodUtf8(std::string_view iText, std::size_t iOd)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(iText[iOd + k]); };
    const unsigned char c = b(0);
    const std::size_t dlzka = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (dlzka == 0 || iOd + dlzka > iText.size()) return {0, 0};
    char32_t kod = c & (0x7F >> dlzka);
    for (std::size_t k = 1; k < dlzka; ++k) {
        if ((b(k) & 0xC0) != 0x80) return {0, 0};
        kod = (kod << 6) | (b(k) & 0x3F);
    }
    return {kod, dlzka};
}
