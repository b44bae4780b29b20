// The desktop's opener: the file goes to the program that opens files on this desktop (here a script
// standing in for xdg-open), and when that program fails, the chooser of an application is offered.
#include "ui/otvarac_priloh.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The desktop's opener with its chooser recorded instead of shown.
class TZaznamVyberu : public TDesktopovyOtvarac {
public:
    using TDesktopovyOtvarac::TDesktopovyOtvarac;
    void VyberAplikaciu(const QString& cesta) override { Vybery << cesta; }
    bool PotvrdSpustitelny(const QString&) override { return true; }
    QStringList Vybery;
};

} // namespace

#ifndef Q_OS_WIN
TEST(DesktopovyOtvarac, KedOtvaracZlyhaPonukneVyberAplikacie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zaznam = dir.filePath(QStringLiteral("zaznam"));
    const auto skript = [&](const char* iNazov, const QByteArray& iTelo) {
        const QString cesta = dir.filePath(QLatin1String(iNazov));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + iTelo);
        f.close();
        EXPECT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return cesta;
    };
    const struct {
        const char* nazov;
        QString program;
        bool vyber;
    } pripady[] = {
        {"otvorí", skript("otvori", "printf '%s\\n%s\\n' \"$1\" \"$(pwd)\" > '" + QFile::encodeName(zaznam) + "'\n"),
         false},
        {"žiadna aplikácia", skript("ziadna", "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"),
         true},
        {"aplikácia zlyhala", skript("zlyhala", "exit 4\n"), true},
        {"ukončený signálom", skript("signal", "kill -9 $$\n"), true},
        {"program chýba", dir.filePath(QStringLiteral("nie-je")), true},
    };
    TViewerSubor pdf;
    pdf.NastavData("%PDF-1.7");
    pdf.NazovSuboru = QStringLiteral("zmluva.pdf");
    QString otvorena;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        TZaznamVyberu otvarac(nullptr, p.program);
        const QString cesta = OtvorPrilohu(pdf, {}, otvarac);
        if (!p.vyber) otvorena = cesta;
        // A guard against a hang, not a measure of speed.
        const QDeadlineTimer limit(60000);
        while (otvarac.BeziaceOtvarania() > 0 && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(otvarac.BeziaceOtvarania(), 0);
        EXPECT_EQ(otvarac.Vybery, p.vyber ? QStringList{cesta} : QStringList());
    }
    // The opener got the copy's path, and ran in the copy's folder.
    QFile z(zaznam);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QStringList riadky = QString::fromLocal8Bit(z.readAll()).split(u'\n');
    ASSERT_GE(riadky.size(), 2);
    EXPECT_EQ(riadky[0], otvorena);
    EXPECT_EQ(riadky[1], QFileInfo(otvorena).absolutePath());
    ZmazDocasneSubory();
}
#endif
