#include "grid/text_kopie.h"

#include "transfer/utf8.h"

namespace {

// Makes every CR LF pair from iOd on one blank, in place.
void zlucKonceRiadkov(QString& ioText, qsizetype iOd)
{
    const qsizetype cr = ioText.indexOf(u'\r', iOd);
    if (cr < 0) return;
    QChar* d = ioText.data();
    qsizetype w = cr;
    for (qsizetype r = cr; r < ioText.size(); ++r, ++w) {
        if (d[r] == u'\r' && r + 1 < ioText.size() && d[r + 1] == u'\n') {
            d[w] = u' ';
            ++r;
        } else {
            d[w] = d[r];
        }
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
