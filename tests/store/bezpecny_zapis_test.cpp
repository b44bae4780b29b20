/*
 * Checks where UlozPrilohu refuses to write and what a successful write leaves behind. Any name
 * that reaches the transfer file held open by a TViewerData is refused: the path itself, a
 * symbolic link, a hard link and a path through "./". The same file is written normally once that
 * data is gone. On POSIX a new file takes its mode from the umask, an existing one keeps its mode,
 * and a read-only target is refused. Names up to 255 bytes are written, and TDocasnyVedla and
 * TextChybyZapisu are checked for the hidden temporary name and for a message that names the
 * target.
 */
#include "pomocky/vystupne_subory.h"
#include "store/bezpecny_zapis.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// Wraps the given bytes in a TViewerSubor, the form of content that UlozPrilohu writes.
TViewerSubor subor(const QByteArray& iData)
{
    TViewerSubor s;
    s.NastavData(iData);
    return s;
}

using namespace vystupne_subory;

// A minimal transfer that TViewerData can load; after the refused writes its bytes must still be
// exactly these.
const QByteArray Prenos = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">"
                          "<Spisy><Spis id=\"1\"><CisloText>EX 1/2024</CisloText></Spis></Spisy></PrenosSpisov>";

} // namespace

TEST(BezpecnyZapis, OtvorenyPrenosNieJeVystupomPodZiadnymMenom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prenos = dir.filePath(QStringLiteral("prenos.xml"));
    zapis(prenos, Prenos);
    const QString odkaz = dir.filePath(QStringLiteral("odkaz.pdf")), tvrdy = dir.filePath(QStringLiteral("tvrdy.pdf"));
    // A symbolic link and a hard link both reach the same file as the transfer, and each must be
    // refused like the path itself.
    ASSERT_TRUE(QFile::link(prenos, odkaz));
    fs::create_hard_link(prenos.toStdString(), tvrdy.toStdString());
    {
        TViewerData data;
        data.Nacitaj(prenos);
        for (const QString& ciel : {prenos, odkaz, tvrdy, dir.filePath(QStringLiteral("./prenos.xml"))}) {
            SCOPED_TRACE(ciel.toStdString());
            try {
                UlozPrilohu(subor("%PDF-1.7"), ciel);
                ADD_FAILURE() << "zapísané";
            } catch (const EFileError& e) {
                EXPECT_EQ(
                    e.Message(),
                    QStringLiteral("Súbor %1 sa nedá zapísať: je to otvorený súbor prenosu, ten sa nikdy neprepisuje")
                        .arg(QDir::toNativeSeparators(ciel)));
            }
        }
        EXPECT_EQ(obsah(prenos), Prenos);
        EXPECT_TRUE(QFileInfo(odkaz).isSymLink());
        // A refused write must leave no temporary file beside its target.
        EXPECT_TRUE(docasne(dir.path()).isEmpty());
    }
    // Closed, it is a file like any other.
    UlozPrilohu(subor("%PDF-1.7"), prenos);
    EXPECT_EQ(obsah(prenos), "%PDF-1.7");
}

#ifndef Q_OS_WIN
TEST(BezpecnyZapis, NovySuborMaRezimUmaskyNahradenySvojLenNaCitanieSaOdmietne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // With umask 027 a new file gets 0666 & ~027 = 0640; the previous umask is put back after the
    // loop.
    const mode_t predosla = ::umask(027);
    using P = fs::perms;
    // A mode of -1 means no file exists beforehand; an existing file keeps its mode, so 0664 stays
    // 0664 even though the umask would clear group write.
    const struct {
        const char* nazov;
        int povodny;
        P ocakavany;
    } pripady[] = {
        {"novy.pdf", -1, P::owner_read | P::owner_write | P::group_read},
        {"sukromny.pdf", 0600, P::owner_read | P::owner_write},
        {"zdielany.pdf", 0664, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const QString cesta = dir.filePath(QString::fromLatin1(p.nazov));
        if (p.povodny >= 0) {
            zapis(cesta, "starý");
            fs::permissions(cesta.toStdString(), P(p.povodny));
        }
        UlozPrilohu(subor("%PDF-1.7"), cesta);
        EXPECT_EQ(obsah(cesta), "%PDF-1.7");
        EXPECT_EQ(rezim(cesta), p.ocakavany);
    }
    ::umask(predosla);

    // Read-only for everyone: refused, also for a user who could write it anyway.
    const QString len = dir.filePath(QStringLiteral("len.pdf"));
    zapis(len, "starý");
    // Mode 0444: the write is refused even where the process could still write the file, for
    // example as its owner changing the mode.
    fs::permissions(len.toStdString(), P::owner_read | P::group_read | P::others_read);
    try {
        UlozPrilohu(subor("%PDF-1.7"), len);
        ADD_FAILURE() << "zapísané";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Súbor %1 sa nedá zapísať: súbor je len na čítanie").arg(len));
    }
    EXPECT_EQ(obsah(len), "starý");
    EXPECT_TRUE(docasne(dir.path()).isEmpty());
}
#endif

TEST(BezpecnyZapis, NazovDo255BajtovADocasnySuborSaVSpraveNevolaPodlaSeba)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 255 and 243 bytes, "€" being three: the temporary name beside it must still fit.
    for (const QString& nazov :
         {QString(83, QChar(0x20AC)) + QStringLiteral(".pdf"), QString(239, u'a') + QStringLiteral(".pdf")}) {
        // Each name must fit the 255 UTF-8 bytes a name may take, and it must still be written.
        ASSERT_LE(nazov.toUtf8().size(), 255);
        const QString cesta = dir.filePath(nazov);
        UlozPrilohu(subor("%PDF-1.7"), cesta);
        EXPECT_EQ(obsah(cesta), "%PDF-1.7");
    }
    const QString ciel = dir.filePath(QStringLiteral("vystup.csv"));
    // TDocasnyVedla makes a temporary path in the target's folder, hidden by a leading dot and
    // followed by the target's name.
    TDocasnyVedla docasny(ciel);
    EXPECT_TRUE(QFileInfo(docasny.Cesta()).fileName().startsWith(QStringLiteral(".vystup.csv.")));
    // The message names the target in native separators, never the temporary file it came from.
    EXPECT_EQ(
        TextChybyZapisu(docasny.Cesta(), QStringLiteral("na disku nie je dosť miesta")),
        QStringLiteral("Súbor %1 sa nedá zapísať: na disku nie je dosť miesta").arg(QDir::toNativeSeparators(ciel)));
}
