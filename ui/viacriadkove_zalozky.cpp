#include "ui/viacriadkove_zalozky.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tabs look like tabs: a raised face for the current one, flat for the others.
const char* const StylZalozky =
    "QToolButton { border: 1px solid #a0a0a0; border-bottom: none; border-top-left-radius: 3px;"
    " border-top-right-radius: 3px; padding: 2px 8px; background: #e8e8e8; }"
    "QToolButton:checked { background: #ffffff; font-weight: bold; }"
    "QToolButton:hover:!checked { background: #f4f4f4; }";

// A tab as wide as its caption in bold: the current tab's caption is bold, and a tab keeps its width
// when it becomes the current one, so the rows do not jump and the caption is never cut.
class TTlacidloZalozky : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override
    {
        QSize s = QToolButton::sizeHint();
        QFont tucne = font();
        tucne.setBold(true);
        QFont obycajne = font();
        obycajne.setBold(false);
        const int navyse =
            QFontMetrics(tucne).horizontalAdvance(text()) - QFontMetrics(obycajne).horizontalAdvance(text());
        if (!font().bold()) s.rwidth() += std::max(navyse, 0);
        return s;
    }
};

// -1 back, 1 on, 0 for any other key.
int smerKlavesu(const QKeyEvent& iKlaves)
{
    const Qt::KeyboardModifiers m = iKlaves.modifiers() & ~Qt::KeypadModifier;
    if (!(m & Qt::ControlModifier) || (m & (Qt::AltModifier | Qt::MetaModifier))) return 0;
    const bool shift = m & Qt::ShiftModifier;
    switch (iKlaves.key()) {
    case Qt::Key_Tab: return shift ? -1 : 1;
    case Qt::Key_Backtab: return -1;
    case Qt::Key_PageDown: return shift ? 0 : 1;
    case Qt::Key_PageUp: return shift ? 0 : -1;
    default: return 0;
    }
}

} // namespace

TViacriadkoveZalozky::TViacriadkoveZalozky(QWidget* parent)
    : QWidget(parent), FPasy(new QWidget(this)), FStrany(new QStackedWidget(this)), FSkupina(new QButtonGroup(this))
{
    auto* vrstva = new QVBoxLayout(this);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(0);
    vrstva->addWidget(FPasy);
    vrstva->addWidget(FStrany, 1);
    FStrany->setFrameShape(QFrame::StyledPanel);
    FPasy->setStyleSheet(QString::fromLatin1(StylZalozky));
    FSkupina->setExclusive(true);
    connect(FSkupina, &QButtonGroup::idClicked, this, &TViacriadkoveZalozky::setCurrentIndex);
    qApp->installEventFilter(this);
}

TViacriadkoveZalozky::~TViacriadkoveZalozky()
{
    qApp->removeEventFilter(this);
}

void TViacriadkoveZalozky::selectNextPage(bool iDopredu)
{
    if (count() == 0) return;
    const int i = std::max(currentIndex(), 0);
    setCurrentIndex((i + (iDopredu ? 1 : count() - 1)) % count());
}

bool TViacriadkoveZalozky::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !isVisible()) return QWidget::eventFilter(o, e);
    // A key passes here once for every widget it is offered to; only its first stop counts: the focused
    // widget of this window, or the window itself when nothing in it has the focus.
    auto* w = qobject_cast<QWidget*>(o);
    QWidget* fokus = QApplication::focusWidget();
    if (!w || w->window() != window() || (fokus ? w != fokus : w != window())) return QWidget::eventFilter(o, e);
    const int smer = smerKlavesu(*static_cast<QKeyEvent*>(e));
    if (smer == 0) return QWidget::eventFilter(o, e);
    selectNextPage(smer > 0);
    return true;
}

int TViacriadkoveZalozky::addTab(QWidget* iStrana, const QString& iPopis)
{
    auto* tlacidlo = new TTlacidloZalozky(FPasy);
    tlacidlo->setCheckable(true);
    tlacidlo->setAutoRaise(false);
    tlacidlo->setText(iPopis);
    tlacidlo->setFocusPolicy(Qt::NoFocus);
    const int index = int(FTlacidla.size());
    FSkupina->addButton(tlacidlo, index);
    FTlacidla.push_back(tlacidlo);
    FStrany->addWidget(iStrana);
    if (index == 0) tlacidlo->setChecked(true);
    rozlozZalozky();
    return index;
}

QWidget* TViacriadkoveZalozky::widget(int i) const
{
    return FStrany->widget(i);
}
int TViacriadkoveZalozky::indexOf(const QWidget* iStrana) const
{
    return FStrany->indexOf(const_cast<QWidget*>(iStrana));
}
QString TViacriadkoveZalozky::tabText(int i) const
{
    return i >= 0 && i < count() ? FTlacidla[std::size_t(i)]->text() : QString();
}
int TViacriadkoveZalozky::currentIndex() const
{
    return FStrany->currentIndex();
}
QWidget* TViacriadkoveZalozky::currentWidget() const
{
    return FStrany->currentWidget();
}
int TViacriadkoveZalozky::rowCount() const
{
    return FRiadky;
}

void TViacriadkoveZalozky::setTabText(int i, const QString& iPopis)
{
    if (i < 0 || i >= count() || FTlacidla[std::size_t(i)]->text() == iPopis) return;
    FTlacidla[std::size_t(i)]->setText(iPopis);
    rozlozZalozky();
}

void TViacriadkoveZalozky::setTabTexts(const QStringList& iPopisy)
{
    bool zmena = false;
    for (int i = 0; i < count() && i < iPopisy.size(); ++i) {
        if (FTlacidla[std::size_t(i)]->text() == iPopisy[i]) continue;
        FTlacidla[std::size_t(i)]->setText(iPopisy[i]);
        zmena = true;
    }
    if (zmena) rozlozZalozky();
}

void TViacriadkoveZalozky::setCurrentIndex(int i)
{
    if (i < 0 || i >= count()) return;
    FTlacidla[std::size_t(i)]->setChecked(true);
    if (FStrany->currentIndex() == i) return;
    FStrany->setCurrentIndex(i);
    emit currentChanged(i);
}

void TViacriadkoveZalozky::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    rozlozZalozky();
}

// Tabs left to right, a new row whenever the next one would not fit.
void TViacriadkoveZalozky::rozlozZalozky()
{
    const int sirka = std::max(width(), 1);
    int x = 0, y = 0, vyska = 0;
    FRiadky = FTlacidla.empty() ? 0 : 1;
    for (QAbstractButton* t : FTlacidla) {
        const QSize s = t->sizeHint();
        vyska = std::max(vyska, s.height());
        if (x > 0 && x + s.width() > sirka) {
            x = 0;
            y += vyska;
            ++FRiadky;
        }
        t->setGeometry(x, y, s.width(), s.height());
        x += s.width();
    }
    FPasy->setFixedHeight(y + vyska);
}
