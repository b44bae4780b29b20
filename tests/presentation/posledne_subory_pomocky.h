#pragma once
// The fixture of the last-transfers tests (here and in tests/ui): an empty list before and after each
// test, a folder for the files it names, the Slovak locale.
#include "pomocky/straz_lokality.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void vymazZoznam()
{
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Kalden")).remove(QStringLiteral("PosledneSubory"));
}

class PosledneSubory : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        vymazZoznam();
    }
    void TearDown() override { vymazZoznam(); }
    QString cesta(const QString& iNazov) const { return QDir::cleanPath(dir.filePath(iNazov)); }

    QTemporaryDir dir;
};
