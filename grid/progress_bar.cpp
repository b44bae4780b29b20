#include "grid/progress_bar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TfrmProgressBar::TfrmProgressBar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Pracujem, čakajte prosím..."));
    setModal(false);
    QFont pismo(QStringLiteral("Microsoft Sans Serif"));
    pismo.setPixelSize(11);
    setFont(pismo);

    FBar = new QProgressBar(this);
    FBar->setRange(0, 100);
    FBar->setValue(0);
    FBar->setTextVisible(false);
    FBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The bar sits at 4,4 and is 518 x 32 in a 524 x 40 client area; the margins keep that when the
    // window is resized.
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(4, 4, 2, 4);
    rozlozenie->setSpacing(0);
    rozlozenie->addWidget(FBar);
    resize(524, 40);
}

void TfrmProgressBar::SetMin(int iMin)
{
    FBar->setMinimum(iMin);
}

void TfrmProgressBar::SetMax(int iMax)
{
    FBar->setMaximum(iMax);
}

void TfrmProgressBar::SetPosition(int iPos)
{
    // QProgressBar ignores a value outside its range; the bar is meant to stop at its ends instead.
    FBar->setValue(qBound(FBar->minimum(), iPos, FBar->maximum()));
    if (!isVisible()) show();
    FBar->repaint();
    QCoreApplication::processEvents();
}

void TfrmProgressBar::StepIt(int iIndex)
{
    SetPosition(FBar->value() + iIndex);
}

QPoint TfrmProgressBar::Umiestnenie(const QSize& iObrazovka, const QSize& iOkno)
{
    return {iObrazovka.width() / 2 - iOkno.width() / 2, iObrazovka.height() / 10};
}

void TfrmProgressBar::closeEvent(QCloseEvent* e)
{
    // The operation that owns the window decides when it goes.
    e->ignore();
}

void TfrmProgressBar::showEvent(QShowEvent* e)
{
    if (QScreen* obrazovka = screen()) {
        const QRect plocha = obrazovka->geometry();
        move(plocha.topLeft() + Umiestnenie(plocha.size(), frameGeometry().size()));
    }
    QDialog::showEvent(e);
}

void TfrmProgressBar::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
