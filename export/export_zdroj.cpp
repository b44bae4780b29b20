/*
 * Holds the five export formats in the order of the enum, and finds a format by a file's extension
 * or by its enum value.
 */
#include "export/export_zdroj.h"

#include <QFileInfo>

const TPopisFormatu FormatyExportu[5] = {
    {TFormatExportu::Word, "docx", "MS Word (*.docx)|*.docx", {"docx", nullptr}},
    {TFormatExportu::Excel, "xlsx", "MS Excel (*.xlsx)|*.xlsx", {"xlsx", nullptr}},
    {TFormatExportu::Html, "htm", "HTML (*.htm;*.html)|*.htm;*.html", {"htm", "html"}},
    {TFormatExportu::Csv, "csv", "CSV (*.csv;*.txt)|*.csv;*.txt", {"csv", nullptr}},
    {TFormatExportu::Xml, "xml", "XML súbory (*.xml)|*.xml", {"xml", nullptr}},
};

std::optional<TFormatExportu> FormatPodlaPripony(const QString& iCesta)
{
    // suffix() is the text after the last dot, so "zoznam.tar.HTML" gives "HTML", which matches
    // Html.
    const QString pripona = QFileInfo(iCesta).suffix();
    for (const TPopisFormatu& f : FormatyExportu)
        for (const char* p : f.Pripony)
            if (p && pripona.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return f.Format;
    return std::nullopt;
}

const TPopisFormatu& PopisFormatu(TFormatExportu iFormat)
{
    // The enum's value indexes the table directly, since the entries are in the enum's order: Html
    // is 2.
    return FormatyExportu[int(iFormat)];
}
