#include "app/vystup.h"

#include "transfer/utf8.h"

#include <QStringDecoder>

namespace {

constexpr QChar Nahrada(char16_t(0xFFFD));

// C0 and C1 control characters and DEL, without the three that have rules of their own.
bool jeRiadiaci(char16_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

void zapis(FILE* iKam, const QString& iText)
{
    const QByteArray b = iText.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), iKam);
}

// A cell's characters on their way out; a CR at the end of one piece and the LF that opens the next
// are still one pair.
struct TUpravaBunky {
    bool PoCR = false;
    void operator()(QString& ioText)
    {
        qsizetype k = 0;
        for (qsizetype i = 0; i < ioText.size(); ++i) {
            const char16_t c = ioText[i].unicode();
            const bool parLF = c == u'\n' && PoCR;
            PoCR = c == u'\r';
            if (parLF) continue;
            if (c == u'\r' || c == u'\n' || c == u'\t') ioText[k++] = u' ';
            else ioText[k++] = jeRiadiaci(c) ? Nahrada : QChar(c);
        }
        ioText.truncate(k);
    }
};

} // namespace

void Vypis(FILE* iKam, const QString& iText)
{
    QString text = iText;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (jeRiadiaci(text[i].unicode())) text[i] = Nahrada;
    zapis(iKam, text);
}

void VypisRiadky(const QStringList& iRiadky)
{
    for (const QString& r : iRiadky) Vypis(stdout, r + u'\n');
}

QString Bunka(QString iText)
{
    TUpravaBunky{}(iText);
    return iText;
}

void VypisRiadok(const QStringList& iBunky)
{
    TRiadokVystupu riadok;
    for (const QString& x : iBunky) riadok.Bunka(x);
    riadok.Koniec();
}

void TRiadokVystupu::oddel()
{
    if (!FPrva) std::fputc('\t', FKam);
    FPrva = false;
}

void TRiadokVystupu::Bunka(const QString& iText)
{
    oddel();
    zapis(FKam, ::Bunka(iText));
}

void TRiadokVystupu::BunkaUtf8(std::string_view iText)
{
    oddel();
    // Bytes that are no UTF-8 as U+FFFD, a sequence cut at the value's end too (the decoder would keep
    // that one back for more, and it would be lost).
    std::string oprava;
    iText = PlatneUtf8(iText, oprava);
    // Pieces of 1 MiB: the decoder keeps a character cut at a piece's end for the next one.
    constexpr std::size_t Kus = std::size_t(1) << 20;
    // A leading U+FEFF is a character of the value, as the whole value's conversion keeps it.
    QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    TUpravaBunky uprava;
    for (std::size_t i = 0; i < iText.size(); i += Kus) {
        const std::string_view kus = iText.substr(i, Kus);
        QString text = dekoder.decode(QByteArrayView(kus.data(), qsizetype(kus.size())));
        uprava(text);
        zapis(FKam, text);
    }
    QString zvysok = dekoder.decode(QByteArrayView());
    if (!zvysok.isEmpty()) {
        uprava(zvysok);
        zapis(FKam, zvysok);
    }
}

void TRiadokVystupu::Koniec()
{
    std::fputc('\n', FKam);
    FPrva = true;
}

void VypisPole(TRiadokVystupu& ioRiadok, const TField& iPole, int iRiadok)
{
    if (iPole.IsTextType() && !iPole.OnGetText) ioRiadok.BunkaUtf8(iPole.AsUtf8At(iRiadok));
    else ioRiadok.Bunka(iPole.DisplayTextAt(iRiadok));
}
