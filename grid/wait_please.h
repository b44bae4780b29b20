#pragma once
// TfrmWaitPlease: a wait window for operations without a known length, shown only after a delay, and
// the program-wide operations that keep one such window.
#include <QDialog>
#include <QTimer>

class TfrmWaitPlease : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWaitPlease(int iShowDelay, QWidget* parent = nullptr);
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

void ShowWaitWindow(int iShowDelay);
void HideWaitWindow();
bool IsWaitWindowShown();
TfrmWaitPlease* WaitWindow(); // the one shown, nullptr when none
// When the wait was last asked for, in milliseconds since the epoch; 0 when no wait window exists.
qint64 WaitWindowStartTick();
