#pragma once
// What the tests of written files read of them: the bytes, the mode, the hidden temporary files left
// beside them; and a file written as a fixture.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>

namespace vystupne_subory {

inline QByteArray obsah(const QString& iCesta)
{
    QFile f(iCesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nečitateľný)");
}

inline void zapis(const QString& iCesta, const QByteArray& iData)
{
    QFile f(iCesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(iData);
}

// The mode of the path itself (a link's own, not its target's).
inline std::filesystem::perms rezim(const QString& iCesta)
{
    return std::filesystem::symlink_status(iCesta.toStdString()).permissions() & std::filesystem::perms::mask;
}

// The hidden temporary files ("….part") in a folder.
inline QStringList docasne(const QString& iPriecinok)
{
    return QDir(iPriecinok)
        .entryList(QDir::Hidden | QDir::Files | QDir::System | QDir::NoDotAndDotDot)
        .filter(QStringLiteral(".part"));
}

} // namespace vystupne_subory
