#include "export/text_kopie.h"

#include "transfer/utf8.h"

#include <algorithm>

namespace {

// Makes every CR LF pair from iOd on one blank, and every other CR, LF and TAB a blank too, in place: a
// pasted row stays one line with its cells in their columns.
void zlucKonceRiadkov(QString& ioText, qsizetype iOd)
{
    const auto zlom = std::find_if(ioText.cbegin() + iOd, ioText.cend(),
                                   [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t'; });
    if (zlom == ioText.cend()) return;
    const qsizetype prvy = zlom - ioText.cbegin();
    QChar* d = ioText.data();
    qsizetype w = prvy;
    for (qsizetype r = prvy; r < ioText.size(); ++r, ++w) {
        const QChar c = d[r];
        if (c == u'\r' && r + 1 < ioText.size() && d[r + 1] == u'\n') ++r;
        d[w] = c == u'\r' || c == u'\n' || c == u'\t' ? QChar(u' ') : c;
    }
    ioText.truncate(w);
}

} // namespace

void TTextKopie::Bunka(const TField& iPole, int iRiadok)
{
    if (iPole.IsMemo()) {
        Text.append(u"(BLOB)");
        return;
    }
    if (iPole.IsNullAt(iRiadok)) return;
    const qsizetype od = Text.size();
    if (iPole.IsTextType()) pripisUtf8(iPole.AsUtf8At(iRiadok));
    else Text.append(iPole.AsStringAt(iRiadok));
    zlucKonceRiadkov(Text, od);
}

// Straight from the column's UTF-8 into the string: no text of its own per cell. Bytes that are no UTF-8
// are repaired first: the decoder would keep a sequence cut at a cell's end for the next cell, or lose it.
void TTextKopie::pripisUtf8(std::string_view iText)
{
    iText = PlatneUtf8(iText, FOprava);
    const qsizetype od = Text.size();
    // UTF-16 never takes more units than UTF-8 takes bytes.
    Text.resize(od + qsizetype(iText.size()));
    QChar* koniec = FDekoder.appendToBuffer(Text.data() + od, QByteArrayView(iText.data(), qsizetype(iText.size())));
    Text.truncate(koniec - Text.constData());
}
