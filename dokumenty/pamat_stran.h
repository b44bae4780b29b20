#pragma once
// The preview's decoded pages: a few kept so that paging back and forth does not ask the worker again,
// never more than the bound (a page of a scan at screen size is megabytes).
#include "dokumenty/slova_strany.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>

// One rendered page: its picture, its size in points, and its words (none for a picture).
struct TStranaNahladu {
    QImage Obraz;
    QSizeF Velkost;
    QList<TSlovoStrany> Slova;
};

class TPamatStran {
public:
    explicit TPamatStran(int iNajviac = 3) : FNajviac(iNajviac) {}
    // The page iStrana of the file at iCesta drawn at iDpi, or nullptr. A page found becomes the newest.
    const TStranaNahladu* Najdi(const QStringList& iCesta, int iStrana, double iDpi);
    // Keeps the page; the one used longest ago goes when the bound is passed.
    void Pridaj(const QStringList& iCesta, int iStrana, double iDpi, TStranaNahladu iStranaNahladu);
    void Vyprazdni() { FStrany.clear(); }
    int Pocet() const { return int(FStrany.size()); }

private:
    struct TPolozka {
        QStringList Cesta;
        int Strana;
        double Dpi;
        TStranaNahladu Obsah;
    };
    int FNajviac;
    QList<TPolozka> FStrany; // the newest last
};
