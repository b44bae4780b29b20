#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray nacitajFixture(const QString& nazov)
{
    QFile f(QStringLiteral(KALDEN_TEST_DATA "/") + nazov);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
