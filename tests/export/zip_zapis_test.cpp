// The zip writer of the Office exports: an entry deflated in pieces (two at once for a large block,
// each starting from the text before it) reads back whole and with the right checksum in an
// independent reader (Python's zipfile), whatever sizes its blocks come in.
#include "export/zip_zapis.h"

#include "transfer/chyby.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

// Text that repeats itself at every distance a deflate window spans, so that a piece deflated
// without the text before it, or with the wrong text, would show.
std::string text(std::size_t iDlzka)
{
    std::mt19937 g(7);
    const char* const slova[] = {"<w:tc>", "<w:p/>", "</w:tc>", "Novák", "Ďurica", "Bratislava", "&amp;", "0421", "\n"};
    std::string t;
    while (t.size() < iDlzka) {
        if (t.size() > 70000 && g() % 4 == 0) {
            const std::size_t od = t.size() - 1 - g() % 32000, n = 1 + g() % 300;
            t.append(t.substr(od, n));
        } else {
            t.append(slova[g() % std::size(slova)]);
        }
    }
    t.resize(iDlzka);
    return t;
}

// An entry of the archive as Python's zipfile reads it (it checks the CRC), or the reader's error.
QByteArray precitaj(const QString& iZip, const QString& iNazov, QString& oChyba)
{
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                        QStringLiteral("import sys, zipfile\n"
                                                       "z = zipfile.ZipFile(sys.argv[1])\n"
                                                       "assert z.testzip() is None\n"
                                                       "sys.stdout.buffer.write(z.read(sys.argv[2]))\n"),
                                        iZip, iNazov});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        oChyba = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
    return p.readAllStandardOutput();
}

} // namespace

TEST(ZipZapis, PolozkaPoKusochPrecitanaCelaSoSpravnymSuctom)
{
    QTemporaryDir dir;
    const std::string t = text(3'700'000);
    struct Pripad {
        const char* co;
        std::vector<std::size_t> bloky;
    };
    const Pripad pripady[] = {
        {"large blocks: two pieces at once", {1 << 20, 1 << 20, 1 << 20}},
        {"small blocks: one piece each", {1, 10, 5000, 40000, 100000}},
        {"mixed", {200000, 3, 131072, 131071, 1 << 20, 65536}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const QString cesta = dir.filePath(QStringLiteral("a.zip"));
        std::size_t zapisane = 0;
        {
            TZipZapis z(cesta);
            z.ZacniPolozku("maly.xml");
            z.Zapis("<a/>");
            z.UkonciPolozku();
            z.ZacniPolozku("velky.xml");
            z.Zapis("<zaciatok/>"); // through the entry's buffer, before the blocks
            for (std::size_t i = 0; zapisane < t.size(); ++i) {
                const std::size_t n = std::min(p.bloky[i % p.bloky.size()], t.size() - zapisane);
                z.ZapisBlok(t.data() + zapisane, n);
                zapisane += n;
            }
            z.Zapis("<koniec/>");
            z.UkonciPolozku();
            z.Zavri();
        }
        QString chyba;
        EXPECT_EQ(precitaj(cesta, QStringLiteral("maly.xml"), chyba), QByteArray("<a/>"));
        const QByteArray velky = precitaj(cesta, QStringLiteral("velky.xml"), chyba);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        EXPECT_EQ(velky.size(), qsizetype(t.size() + 20));
        EXPECT_TRUE(velky == QByteArray::fromStdString("<zaciatok/>" + t + "<koniec/>"));
    }
}

// An entry whose text reaches the 32-bit limit is refused even when it deflates far below it (its
// size would be cut in the archive); the limit is lowered here so that no gigabytes are written.
TEST(ZipZapis, PolozkaNadHranicuVelkostiOdmietnuta)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("a.zip"));
    const std::uint64_t hranica = 100000;
    struct Pripad {
        const char* co;
        std::size_t dlzka;
        bool blokom;
        bool odmietnuta;
    };
    const Pripad pripady[] = {
        {"just below the limit", hranica - 1, false, false},
        {"at the limit, through the buffer", hranica, false, true},
        {"far above, in blocks", 3 * hranica, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        const std::string t(p.dlzka, 'a'); // deflates to a few hundred bytes
        QString chyba;
        try {
            TZipZapis z(cesta, hranica);
            z.ZacniPolozku("sheet.xml");
            if (p.blokom)
                for (std::size_t i = 0; i < t.size(); i += 7000)
                    z.ZapisBlok(t.data() + i, std::min<std::size_t>(7000, t.size() - i));
            else z.Zapis(t);
            z.UkonciPolozku();
            z.Zavri();
        } catch (const EFileError& e) {
            chyba = e.Message();
        }
        if (p.odmietnuta) {
            EXPECT_EQ(chyba, QStringLiteral("Súbor %1 sa nedá zapísať: obsah súboru by bol po rozbalení väčší ako 4 GB")
                                 .arg(QDir::toNativeSeparators(cesta)));
        } else {
            EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
            EXPECT_EQ(precitaj(cesta, QStringLiteral("sheet.xml"), chyba).size(), qsizetype(p.dlzka));
            EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        }
    }
}
