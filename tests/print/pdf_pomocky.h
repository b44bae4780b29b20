#pragma once
// Reading printed PDF files back with poppler's tools.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct TBeh {
    int Stav = -1;
    QString Vystup;
    QString Chyby;
};

inline TBeh spusti(const QString& iProgram, const QStringList& iArgumenty)
{
    QProcess p;
    p.start(iProgram, iArgumenty);
    TBeh b;
    if (!p.waitForFinished(120000)) return b;
    b.Stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    b.Vystup = QString::fromUtf8(p.readAllStandardOutput());
    b.Chyby = QString::fromUtf8(p.readAllStandardError());
    return b;
}

// "Pages" and "Page size" of pdfinfo.
struct TPdfInfo {
    int Strany = 0;
    QString Velkost;
};

inline TPdfInfo pdfInfo(const QString& iPdf)
{
    TPdfInfo i;
    const TBeh b = spusti(QStringLiteral("pdfinfo"), {iPdf});
    const QRegularExpressionMatch strany =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(b.Vystup);
    if (strany.hasMatch()) i.Strany = strany.captured(1).toInt();
    const QRegularExpressionMatch velkost =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption).match(b.Vystup);
    if (velkost.hasMatch()) i.Velkost = velkost.captured(1).trimmed();
    return i;
}

// The text of each page (pdftotext separates pages by form feeds).
inline QStringList pdfText(const QString& iPdf)
{
    QStringList strany =
        spusti(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), iPdf, QStringLiteral("-")}).Vystup.split(u'\f');
    if (!strany.isEmpty() && strany.last().trimmed().isEmpty()) strany.removeLast();
    return strany;
}
