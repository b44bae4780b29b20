#include "ui/viacriadkove_zalozky.h"

#include <QButtonGroup>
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
}

int TViacriadkoveZalozky::addTab(QWidget* iStrana, const QString& iPopis)
{
    auto* tlacidlo = new QToolButton(FPasy);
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

QWidget* TViacriadkoveZalozky::widget(int i) const { return FStrany->widget(i); }
int TViacriadkoveZalozky::indexOf(const QWidget* iStrana) const { return FStrany->indexOf(const_cast<QWidget*>(iStrana)); }
QString TViacriadkoveZalozky::tabText(int i) const { return i >= 0 && i < count() ? FTlacidla[std::size_t(i)]->text() : QString(); }
int TViacriadkoveZalozky::currentIndex() const { return FStrany->currentIndex(); }
QWidget* TViacriadkoveZalozky::currentWidget() const { return FStrany->currentWidget(); }
int TViacriadkoveZalozky::rowCount() const { return FRiadky; }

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
