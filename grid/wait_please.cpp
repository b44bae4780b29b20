/*
 * Shows a wait dialog with a busy bar and a turning ring of dots, kept in one program-wide
 * pointer. ShowWaitWindow creates the dialog on its first call and stamps the start time on each
 * call; HideWaitWindow destroys it and zeroes the time. With a zero delay the dialog shows at
 * once, otherwise a timer shows it after the delay and shows it again every 500 ms. Closing and
 * Escape are swallowed, so only HideWaitWindow ends the wait.
 */
#include "grid/wait_please.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <memory>

namespace {

// A small turning ring of dots: shows that the program is alive even when the busy bar's style does
// not animate.
class TUkazovatelCinnosti : public QWidget {
public:
    explicit TUkazovatelCinnosti(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(36, 36);
        FKrok.setInterval(100);
        QObject::connect(&FKrok, &QTimer::timeout, this, [this] {
            // The phase steps through 0 to 7, one dot every 100 ms.
            FFaza = (FFaza + 1) % Bodky;
            update();
        });
    }

protected:
    // Turns only while it can be seen.
    void showEvent(QShowEvent*) override { FKrok.start(); }
    void hideEvent(QHideEvent*) override { FKrok.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(width() / 2.0, height() / 2.0);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < Bodky; ++i) {
            // The dot at the phase is darkest; the ones behind it fade out.
            const int vek = (FFaza - i + Bodky) % Bodky;
            QColor farba(0x2F, 0x7B, 0xC4);
            // Opacity runs from 1.0 at age 0 down to 1 - 0.8 * 7 / 7 = 0.2 at age 7.
            farba.setAlphaF(1.0 - 0.8 * vek / (Bodky - 1));
            p.setBrush(farba);
            p.save();
            p.rotate(360.0 * i / Bodky);
            // Each dot has radius 3 and sits 12 pixels from the centre, turned i * 45 degrees.
            p.drawEllipse(QPointF(0, -12), 3, 3);
            p.restore();
        }
    }

private:
    static constexpr int Bodky = 8;
    QTimer FKrok;
    int FFaza = 0;
};

std::unique_ptr<TfrmWaitPlease> oknoCakania;
qint64 zaciatokCakania = 0;

} // namespace

TfrmWaitPlease::TfrmWaitPlease(int iShowDelay, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Čakajte prosím, pracujem..."));
    setFixedSize(491, 60);

    // A busy bar: the wait has no measurable progress, only a sign that work goes on.
    auto* animacia = new QProgressBar(this);
    // A range of 0 to 0 makes the bar show endless activity instead of a percentage.
    animacia->setRange(0, 0);
    animacia->setTextVisible(false);
    animacia->setGeometry(108, 20, 272, 20);
    auto* ukazovatel = new TUkazovatelCinnosti(this);
    ukazovatel->move(418, 12);

    // The dialog is centred on the screen's available area, when it has a screen.
    if (QScreen* obrazovka = screen()) {
        const QRect plocha = obrazovka->availableGeometry();
        move(plocha.center() - rect().center());
    }

    Timer1.setInterval(500);
    // After the first shot the interval goes back to 500 ms and the timer keeps running, so the
    // dialog is shown again if something hid it.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        show();
        QCoreApplication::processEvents();
        Timer1.setInterval(500);
    });
    if (iShowDelay == 0) {
        show();
    } else {
        Timer1.setInterval(iShowDelay);
        Timer1.start();
    }
    // Events are pumped so the dialog can paint before the caller's work blocks the loop.
    QCoreApplication::processEvents();
}

void TfrmWaitPlease::closeEvent(QCloseEvent* e)
{
    // Only HideWaitWindow ends the wait.
    e->ignore();
}

void TfrmWaitPlease::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape is accepted here, so QDialog never gets it to reject the dialog.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ShowWaitWindow(int iShowDelay)
{
    if (!oknoCakania) {
        // The static runs once per program and registers HideWaitWindow to run at application
        // shutdown, so the dialog is destroyed while Qt still exists.
        static const bool upratanie = (qAddPostRoutine(HideWaitWindow), true);
        Q_UNUSED(upratanie);
        oknoCakania = std::make_unique<TfrmWaitPlease>(iShowDelay);
    }
    QCoreApplication::processEvents();
    // Each call restamps the time, even when the window already exists.
    zaciatokCakania = QDateTime::currentMSecsSinceEpoch();
}

void HideWaitWindow()
{
    oknoCakania.reset();
    zaciatokCakania = 0;
}

bool IsWaitWindowShown()
{
    return oknoCakania != nullptr;
}

TfrmWaitPlease* WaitWindow()
{
    return oknoCakania.get();
}

qint64 WaitWindowStartTick()
{
    return zaciatokCakania;
}
