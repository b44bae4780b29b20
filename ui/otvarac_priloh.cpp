#include "ui/otvarac_priloh.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#if defined(KALDEN_DBUS)
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusObjectPath>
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

bool TDesktopovyOtvarac::Otvor(const QString& cesta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
}

void TDesktopovyOtvarac::VyberAplikaciu(const QString& cesta)
{
#if defined(KALDEN_DBUS)
    // The portal asks the user which application should open the file; its answer is its own business.
    QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
                          QStringLiteral("org.freedesktop.portal.OpenURI"));
    if (portal.isValid()) {
        const QDBusReply<QDBusObjectPath> r = portal.call(QStringLiteral("OpenURI"), QString(),
                                                          QUrl::fromLocalFile(cesta).toString(),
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
