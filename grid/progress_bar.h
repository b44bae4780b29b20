#pragma once
// TfrmProgressBar: a progress window for long operations that report a position. It stays on top,
// cannot be closed by the user, and repaints and lets pending events run at every position set.
#include <QDialog>

class QProgressBar;

class TfrmProgressBar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgressBar(QWidget* parent = nullptr);
    void SetMin(int iMin);
    void SetMax(int iMax);
    void SetPosition(int iPos);
    void StepIt(int iIndex);
    QProgressBar* Bar() const { return FBar; }
    // Where the window goes on a screen of the given size: centred across, a tenth down.
    static QPoint Umiestnenie(const QSize& iObrazovka, const QSize& iOkno);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override; // Esc would close a dialog

private:
    QProgressBar* FBar;
};
