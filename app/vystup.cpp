#include "app/vystup.h"

void Vypis(FILE* iKam, const QString& iText)
{
    const QByteArray b = iText.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), iKam);
}

void VypisRiadky(const QStringList& iRiadky)
{
    QString text;
    for (const QString& r : iRiadky) text += r + u'\n';
    Vypis(stdout, text);
}

QString Bunka(QString iText)
{
    iText.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : iText)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return iText;
}

void VypisRiadok(const QStringList& iBunky)
{
    QStringList b;
    b.reserve(iBunky.size());
    for (const QString& x : iBunky) b << Bunka(x);
    Vypis(stdout, b.join(u'\t') + u'\n');
}
