#pragma once
// --export OUT with --view or --table: the rows the command would print, written as a file in the
// format of OUT's extension instead.
#include "dataset/mem_table.h"

#include <QString>
#include <QStringList>
#include <vector>

// Checked before any file is read: the message of an extension no writer takes, or empty.
QString ChybaPriponyExportu(const QString& iCesta);
// Writes the columns iPolia of iTabulka's current order under the titles iHlavicka, iSirky pixels wide
// (as a grid shows them; none where missing); the exit status.
int ExportujVystup(const QString& iCesta, const QString& iTitulok, const QStringList& iHlavicka,
                   const TMemTable& iTabulka, const std::vector<int>& iPolia, const std::vector<int>& iSirky = {});
