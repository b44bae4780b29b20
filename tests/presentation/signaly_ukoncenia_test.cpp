// A kill or a log-out removes the temporary copies of opened attachments before the program ends, as a
// normal end does; the program still ends by the signal.
#include "presentation/signaly_ukoncenia.h"

#include "store/prilohy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>

#ifndef Q_OS_WIN
#include <csignal>

namespace {

// Every file opens.
class TFalosnyOtvarac : public TOtvaracPriloh {
public:
    bool Otvor(const QString&) override { return true; }
    void VyberAplikaciu(const QString&) override {}
    bool PotvrdSpustitelny(const QString&) override { return true; }
};

} // namespace

// Run by the test below as a process of its own: opens an attachment, says where the copies are, and
// waits for the signal (at most a minute).
TEST(SignalyUkonceniaPomocnik, DISABLED_OtvorACakaj)
{
    SledujSignalyUkoncenia();
    TFalosnyOtvarac otvarac;
    TViewerSubor pdf;
    pdf.NastavData("%PDF-1.7");
    OtvorPrilohu(pdf, QStringLiteral("zmluva"), otvarac);
    std::printf("KOPIE %s\n", DocasnyPriecinok().toLocal8Bit().constData());
    std::fflush(stdout);
    QTimer::singleShot(60000, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(SignalyUkoncenia, KopieZmiznuAjPriUkonceniSignalom)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert(QStringLiteral("TMPDIR"), temp.path());
        prostredie.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess p;
        p.setProcessEnvironment(prostredie);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=SignalyUkonceniaPomocnik.*")});
        ASSERT_TRUE(p.waitForStarted());
        QString kopie;
        // A guard against a hang, not a measure of speed.
        const QDeadlineTimer limit(60000);
        while (kopie.isEmpty() && !limit.hasExpired() && p.state() == QProcess::Running) {
            if (!p.canReadLine()) {
                p.waitForReadyRead(100);
                continue;
            }
            const QString riadok = QString::fromLocal8Bit(p.readLine()).trimmed();
            if (riadok.startsWith(QLatin1String("KOPIE "))) kopie = riadok.mid(6);
        }
        ASSERT_FALSE(kopie.isEmpty());
        ASSERT_TRUE(QFileInfo(kopie + "/1/zmluva.pdf").isFile());
        ASSERT_EQ(::kill(pid_t(p.processId()), signal), 0);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        EXPECT_FALSE(QFileInfo::exists(kopie));
        EXPECT_TRUE(QFileInfo(QFileInfo(kopie).path()).isDir()); // the user's folder stays
    }
}
#endif
