#pragma once
// Reads an exported file back with the independent reader (Python's zipfile, csv, html.parser and
// xml.etree): its rows as texts and what else the format carries, as a JSON object.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <map>
#include <vector>

namespace citanie_exportu {

struct TPrecitane {
    QJsonObject Json;
    QString Chyba; // the reader's standard error when it failed
    std::vector<QStringList> Riadky() const
    {
        std::vector<QStringList> r;
        for (const QJsonValue& riadok : Json.value(QStringLiteral("rows")).toArray()) {
            QStringList bunky;
            for (const QJsonValue& b : riadok.toArray()) bunky << b.toString();
            r.push_back(bunky);
        }
        return r;
    }
};

// Several files in one run of the reader (it takes a while to start), by file name. Spreadsheet
// numbers are shown with the separators of the default locale.
inline std::map<QString, TPrecitane> CitajVsetky(const QStringList& iSubory)
{
    const QLocale l;
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral(KALDEN_TEST_TOOLS "/citaj_export.py")} + iSubory
                                           + QStringList{QStringLiteral("--decimal"), l.decimalPoint(),
                                                         QStringLiteral("--group"), l.groupSeparator()});
    std::map<QString, TPrecitane> v;
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        const QString chyba = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        for (const QString& s : iSubory) v[s].Chyba = chyba;
        return v;
    }
    const QJsonObject vsetko = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QString& s : iSubory) v[s].Json = vsetko.value(s).toObject();
    return v;
}

inline TPrecitane Citaj(const QString& iSubor)
{
    return CitajVsetky({iSubor})[iSubor];
}

// A cell as one line, as the headless command prints it: every CR LF, CR, LF and TAB one blank.
inline QString Riadkom(QString iText)
{
    iText.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : iText)
        if (c == u'\r' || c == u'\n' || c == u'\t') c = u' ';
    return iText;
}

} // namespace citanie_exportu
