/*
 * Runs poppler's pdfinfo and pdftotext on a written PDF and parses their standard output, so tests
 * can compare the page count, the paper size and each page's text. Both helpers go through spusti,
 * which wraps beh_programu::spusti and copies out the exit status and both output streams as text.
 */
#pragma once
// Reading printed PDF files back with poppler's tools.
#include "pomocky/beh_programu.h"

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
    beh_programu::TVolbyBehu volby;
    volby.LimitMs = 120000;
    const beh_programu::TBeh b = beh_programu::spusti(iProgram, iArgumenty, volby);
    return {b.Stav, b.VystupText(), b.ChybyText()};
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
    // pdftotext ends every page with a form feed, so the piece after the last one is empty and
    // dropped, leaving one entry per page; empty output gives an empty list.
    if (!strany.isEmpty() && strany.last().trimmed().isEmpty()) strany.removeLast();
    return strany;
}
