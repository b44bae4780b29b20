#pragma once
// The preview's page: a rendered page or picture at a zoom, the find's matches over its words and a
// rectangle selection of them.
#include "dokumenty/pamat_stran.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// One page drawn at the chosen zoom, with the find's matches and the selection over its words.
class TStranaNahladuWidget : public QWidget {
public:
    explicit TStranaNahladuWidget(QWidget* iRodic);
    void Nastav(const TStranaNahladu& iStrana, double iDpi);
    void NastavZhody(QList<QList<int>> iZhody, int iAktualna);
    // Where the match iZhoda stands, in this widget's pixels.
    QRect MiestoZhody(int iZhoda) const;
    const TStranaNahladu& Strana() const { return FStrana; }
    const QList<QList<int>>& Zhody() const { return FZhody; }
    QString VybranyText() const { return FVybranyText; }
    // Selects what the rectangle iVyber (points) touches.
    void Vyber(const QRectF& iVyber);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    double bodNaPixel() const { return FDpi / 72.0; }
    QRectF naPixely(const QRectF& iBody) const;
    TStranaNahladu FStrana;
    double FDpi = 96;
    QList<QList<int>> FZhody;
    int FAktualna = -1;
    QPointF FZaciatok;
    QRectF FVyber;
    QString FVybranyText;
};
