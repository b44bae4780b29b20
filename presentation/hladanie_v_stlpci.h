// The find window's search: the first row of a table's current order whose field begins with a typed
// text (letter case ignored), or whose date equals a chosen date. A number field matches when its
// decimal digits, as written without grouping, begin with the text: typing 12 finds 12, 120 and 1234.
#pragma once
#include "dataset/mem_table.h"

#include <QDate>
#include <QString>

// Physical row of the first match in the current order, -1 when no row matches or the text is empty.
int NajdiZaciatok(const TMemTable& iTabulka, const TField& iPole, const QString& iText);
int NajdiDatum(const TMemTable& iTabulka, const TField& iPole, const QDate& iDatum);
