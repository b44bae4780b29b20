#pragma once
// A program run by a test and waited for: its exit status, standard output and standard error. A run
// that does not start, does not end in time or crashes has the status -1, so a hung program never holds
// up the test run.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace beh_programu {

struct TBeh {
    int Stav = -1;
    QByteArray Vystup, Chyby;
    QString VystupText() const { return QString::fromUtf8(Vystup); }
    QString ChybyText() const { return QString::fromUtf8(Chyby); }
};

struct TVolbyBehu {
    QProcessEnvironment Prostredie = QProcessEnvironment::systemEnvironment();
    // A shell command run before the program in the same shell (umask, ulimit), so that what it sets
    // holds for the program alone; empty: the program is started directly.
    QString Predtym;
    // Standard output into this file instead of the pipe.
    QString VystupDoSuboru;
    int LimitMs = 300000;
};

inline TBeh spusti(const QString& iProgram, const QStringList& iArgumenty, const TVolbyBehu& iVolby = {})
{
    QProcess p;
    p.setProcessEnvironment(iVolby.Prostredie);
    if (!iVolby.VystupDoSuboru.isEmpty()) p.setStandardOutputFile(iVolby.VystupDoSuboru);
    if (iVolby.Predtym.isEmpty()) {
        p.start(iProgram, iArgumenty);
    } else {
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), iVolby.Predtym + QStringLiteral(" && exec \"$0\" \"$@\""), iProgram}
                    + iArgumenty);
    }
    TBeh b;
    if (!p.waitForStarted() || !p.waitForFinished(iVolby.LimitMs)) return b;
    b.Stav = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    b.Vystup = p.readAllStandardOutput();
    b.Chyby = p.readAllStandardError();
    return b;
}

} // namespace beh_programu
