#pragma once
// TSkratenyNapis: a one-line label that never asks for more width than its window has. A text wider
// than the label is drawn cut with "…" and shown whole as the tool tip; text() stays the whole text.
#include <QLabel>

class TSkratenyNapis : public QLabel {
public:
    explicit TSkratenyNapis(QWidget* iRodic = nullptr);

    // Sets the whole text (use this, not setText, so that the tool tip follows).
    void NastavText(const QString& iText);
    // The text as it is drawn at the present width.
    QString ZobrazenyText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void obnovTip();
};
