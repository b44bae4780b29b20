#include "transfer/skratenie.h"

namespace {

// A character takes at most four bytes, so this many bytes hold more characters than are kept; a
// sequence cut at their end decodes behind those that are kept.
constexpr std::size_t NajviacBajtov = std::size_t(NajviacZnakovVSprave) * 4 + 4;

} // namespace

QString SkratenyText(const QString& iText)
{
    if (iText.size() <= NajviacZnakovVSprave) return iText;
    qsizetype n = NajviacZnakovVSprave;
    if (iText[n - 1].isHighSurrogate()) --n; // a pair stays whole or goes whole
    return iText.first(n) + QStringLiteral("…");
}

QString SkratenyText(std::string_view iUtf8)
{
    const std::string_view cast = iUtf8.substr(0, NajviacBajtov);
    const QString text = QString::fromUtf8(cast.data(), qsizetype(cast.size()));
    return SkratenyText(text);
}
