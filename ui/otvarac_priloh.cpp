#include "ui/otvarac_priloh.h"

#include "ui/aplikacia.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#if defined(KALDEN_DBUS)
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#endif

namespace {

TOtvaracPriloh*& nahradny()
{
    static TOtvaracPriloh* o = nullptr;
    return o;
}

} // namespace

TOtvaracPriloh& OtvaracPriloh()
{
    static TDesktopovyOtvarac desktop;
    return nahradny() ? *nahradny() : desktop;
}

TOtvaracPriloh* NastavOtvaracPriloh(TOtvaracPriloh* iOtvarac)
{
    return std::exchange(nahradny(), iOtvarac);
}

QWidget* TDesktopovyOtvarac::vlastnik() const
{
    // Without a given owner the question stands over the window the user works in.
    return FVlastnik ? FVlastnik : QApplication::activeWindow();
}

TDesktopovyOtvarac::TDesktopovyOtvarac(QWidget* iVlastnik, const QString& iProgram)
    : FVlastnik(iVlastnik), FProgram(iProgram), FSledovanie(std::make_unique<QObject>())
{}

TDesktopovyOtvarac::~TDesktopovyOtvarac() = default;

QString TDesktopovyOtvarac::ProgramOtvarania()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's desktop services start it and forget it: "no method available" would leave the user with
    // nothing shown.
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return {};
#endif
}

bool TDesktopovyOtvarac::Otvor(const QString& cesta)
{
    if (FProgram.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
    auto proces = std::make_unique<QProcess>(QCoreApplication::instance());
    proces->setProgram(FProgram);
    proces->setArguments({cesta});
    proces->setWorkingDirectory(QFileInfo(cesta).absolutePath());
    // The opener may run the application in its place: its output goes nowhere rather than into a buffer.
    proces->setStandardOutputFile(QProcess::nullDevice());
    proces->setStandardErrorFile(QProcess::nullDevice());
    proces->start();
    if (!proces->waitForStarted()) return false;
    QProcess* p = proces.release();
    ++FBeziacich;
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    QObject::connect(p, &QProcess::finished, FSledovanie.get(), [this, cesta](int iKod, QProcess::ExitStatus iStav) {
        --FBeziacich;
        if (iStav != QProcess::NormalExit || iKod != 0) VykonajSOsetrenim(vlastnik(), [&] { VyberAplikaciu(cesta); });
    });
    // At the end of the program nobody waits for an answer; the application it started stays open.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, p, [p] {
        p->disconnect();
        p->kill();
        p->waitForFinished(1000);
    });
    return true;
}

void TDesktopovyOtvarac::VyberAplikaciu(const QString& cesta)
{
#if defined(KALDEN_DBUS)
    // The portal asks the user which application should open the file; its answer is its own business.
    QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"),
                          QStringLiteral("/org/freedesktop/portal/desktop"),
                          QStringLiteral("org.freedesktop.portal.OpenURI"));
    if (portal.isValid()) {
        const QDBusReply<QDBusObjectPath> r =
            portal.call(QStringLiteral("OpenURI"), QString(), QUrl::fromLocalFile(cesta).toString(),
                        QVariantMap{{QStringLiteral("ask"), true}});
        if (r.isValid()) return;
    }
#endif
    const QString program = QFileDialog::getOpenFileName(
        vlastnik(), QStringLiteral("Vyberte program, ktorým sa otvorí ") + QFileInfo(cesta).fileName());
    if (!program.isEmpty()) QProcess::startDetached(program, {cesta}, QFileInfo(cesta).absolutePath());
}

bool TDesktopovyOtvarac::PotvrdSpustitelny(const QString& cesta)
{
    const auto odpoved = QMessageBox::warning(
        vlastnik(), QStringLiteral("Otvoriť prílohu"),
        QStringLiteral("Súbor %1 je program alebo skript: jeho otvorením sa spustí. Otvárajte ho, len ak "
                       "dôverujete jeho pôvodu.\n\nNaozaj ho chcete otvoriť?")
            .arg(QFileInfo(cesta).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return odpoved == QMessageBox::Yes;
}
