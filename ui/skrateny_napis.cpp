#include "ui/skrateny_napis.h"

#include <QPainter>
#include <QStyle>

// Replaces QLabel's painting with text cut to the current width, and keeps the tool tip holding
// the whole text only while the drawn text is cut, refreshing it on each text change and resize.
TSkratenyNapis::TSkratenyNapis(QWidget* iRodic) : QLabel(iRodic)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // A long description must not widen the window: the label takes what the layout leaves it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TSkratenyNapis::NastavText(const QString& iText)
{
    setText(iText);
    obnovTip();
}

QString TSkratenyNapis::ZobrazenyText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize TSkratenyNapis::minimumSizeHint() const
{
    // Four ellipsis widths: the label can shrink far below its text, yet never to nothing.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, QLabel::minimumSizeHint().height()};
}

void TSkratenyNapis::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), ZobrazenyText(), foregroundRole());
}

void TSkratenyNapis::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    obnovTip();
}

void TSkratenyNapis::obnovTip()
{
    setToolTip(ZobrazenyText() == text() ? QString() : text());
}
