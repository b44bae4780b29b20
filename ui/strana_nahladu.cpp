/*
 * Draws one preview page: the page image scaled to the widget, the find's matches shaded over the
 * words they cover, and a selection dragged with the mouse. Word rectangles and the selection are
 * kept in points; naPixely multiplies them by FDpi/72 for painting, and mouse positions are
 * divided by the same factor. The word indices in FZhody point into FStrana.Slova, so they must
 * belong to the page last given to Nastav.
 */
#include "ui/strana_nahladu.h"

#include "dokumenty/slova_strany.h"

#include <QMouseEvent>
#include <QPainter>

TStranaNahladuWidget::TStranaNahladuWidget(QWidget* iRodic) : QWidget(iRodic)
{
    setObjectName(QStringLiteral("stranaNahladu"));
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::ClickFocus);
}

void TStranaNahladuWidget::Nastav(const TStranaNahladu& iStrana, double iDpi)
{
    FStrana = iStrana;
    FDpi = iDpi;
    FVyber = QRectF();
    FVybranyText.clear();
    // Without a stated size, the image size times 0.75 is used as the size in points. For example,
    // an 800x1000 image gives 600x750 points, which at 96 dpi (factor 4/3) makes an 800x1000
    // widget.
    const QSizeF velkost = iStrana.Velkost.isValid() ? iStrana.Velkost : QSizeF(iStrana.Obraz.size()) * 0.75;
    // The fixed size follows the zoom, so a surrounding scroll area gets the whole page.
    setFixedSize((velkost * bodNaPixel()).toSize());
    update();
}

void TStranaNahladuWidget::NastavZhody(QList<QList<int>> iZhody, int iAktualna)
{
    FZhody = std::move(iZhody);
    FAktualna = iAktualna;
    update();
}

QRect TStranaNahladuWidget::MiestoZhody(int iZhoda) const
{
    QRectF r;
    if (iZhoda >= 0 && iZhoda < FZhody.size())
        for (int i : FZhody[iZhoda]) r |= FStrana.Slova[i].Obdlznik;
    return naPixely(r).toAlignedRect();
}

void TStranaNahladuWidget::Vyber(const QRectF& iVyber)
{
    FVyber = iVyber;
    FVybranyText = TextVyberu(FStrana.Slova, iVyber);
    update();
}

void TStranaNahladuWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to rect(), which Nastav fixed from the page size, so the image and
    // the word rectangles line up.
    p.drawImage(rect(), FStrana.Obraz);
    // Matches are painted over the image, the current one in a stronger orange; the selection is
    // painted last, on top.
    for (int z = 0; z < FZhody.size(); ++z)
        for (int i : FZhody[z])
            p.fillRect(naPixely(FStrana.Slova[i].Obdlznik),
                       z == FAktualna ? QColor(255, 140, 0, 130) : QColor(255, 230, 0, 110));
    // Any word whose rectangle merely touches the selection counts, not only words lying wholly
    // inside it.
    if (!FVyber.isNull())
        for (const TSlovoStrany& s : FStrana.Slova)
            if (s.Obdlznik.intersects(FVyber)) p.fillRect(naPixely(s.Obdlznik), QColor(40, 100, 220, 90));
}

void TStranaNahladuWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    setFocus();
    FZaciatok = e->position();
    Vyber(QRectF());
}

void TStranaNahladuWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) return;
    const double k = bodNaPixel();
    // Both corners go from pixels to points; normalized keeps the size positive when the drag goes
    // up or left.
    Vyber(QRectF(FZaciatok / k, e->position() / k).normalized());
}

QRectF TStranaNahladuWidget::naPixely(const QRectF& iBody) const
{
    const double k = bodNaPixel();
    return QRectF(iBody.topLeft() * k, iBody.size() * k);
}
