#pragma once
// A value converted to the storage form of a field type: what SetValue writes and what Locate
// compares against. Texts are read the way a user types them (the default locale first, then the
// invariant form); what does not convert raises EConvertError naming the text and the type.
#include "dataset/mem_table.h"
#include <QByteArray>

namespace kalden::dataset {

struct TCellValue {
    bool isNull = true;
    qint64 integer = 0; // integers, Booleans (0/1), raw dates and times
    double real = 0;    // Float
    QByteArray utf8;    // text
};

// fieldName names the field in range errors; booleanTexts are the field's "yes;no" display values.
TCellValue cellValue(TFieldType type, const QVariant& value, const QString& fieldName, const QString& booleanTexts);

// Text parsers (trimmed input; EConvertError when malformed).
qint64 integerFromText(const QString& text);
double floatFromText(const QString& text);
QDate dateFromText(const QString& text);
QTime timeFromText(const QString& text);
QDateTime dateTimeFromText(const QString& text);

} // namespace kalden::dataset
