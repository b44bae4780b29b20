/*
 * Builds the shared image lists from SVG resources and hands out their pictures by index. The
 * constructor renders every listed icon twice, once at its list's side and once at double that
 * side, and stores both under its index. The accessors look an index up without changing the
 * lists. dmViewer makes the single instance on first call and registers its release with Qt's post
 * routines.
 */
#include "vzhlad/dm_viewer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace {

struct Polozka {
    int index;
    const char* subor; // in the compiled-in resources
};

// Index 29 has no entry here, so il32(29) and Ikona32(29) come back empty.
const Polozka Zoznam32[] = {
    {3, "tlac"},    {8, "kopirovat"}, {9, "zoznam"},   {10, "upozornenie"}, {12, "info"},
    {15, "ulozit"}, {16, "hladaj"},   {28, "detail"},  {30, "otvor"},       {31, "dokument"},
    {32, "nahlad"}, {41, "koniec"},   {59, "povinny"}, {60, "opravneny"},
};

// The small list reuses the large pictures' indices, except where its own sort marks sit.
const Polozka Zoznam16[] = {
    {3, "tlac"},      {8, "kopirovat"}, {9, "zoznam"},  {10, "upozornenie"},       {12, "info"},
    {15, "ulozit"},   {16, "hladaj"},   {28, "detail"}, {29, "zoradit_vzostupne"}, {30, "zoradit_zostupne"},
    {31, "dokument"}, {32, "nahlad"},   {41, "koniec"}, {59, "povinny"},           {60, "opravneny"},
};

// The image starts fully transparent, so the SVG's empty areas stay see-through, and the drawing
// is scaled to fill the iStrana-pixel square.
QPixmap vykresli(QSvgRenderer& iKresba, int iStrana)
{
    QImage obraz(iStrana, iStrana, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    iKresba.render(&p, QRectF(0, 0, iStrana, iStrana));
    // Painting is ended before the image is converted into a pixmap.
    p.end();
    return QPixmap::fromImage(obraz);
}

// A function-local static delays creation until the first call and lets the post routine reach the
// same pointer.
std::unique_ptr<TdmViewer>& instancia()
{
    static std::unique_ptr<TdmViewer> dm;
    return dm;
}

} // namespace

TdmViewer::TdmViewer()
{
    for (const Polozka& p : Zoznam32) pridaj(F32, p.index, QLatin1String(p.subor), 32);
    for (const Polozka& p : Zoznam16) pridaj(F16, p.index, QLatin1String(p.subor), 16);
}

void TdmViewer::pridaj(Zoznam& iZoznam, int index, const QString& iSubor, int iStrana)
{
    QSvgRenderer kresba(QStringLiteral(":/icons/%1.svg").arg(iSubor));
    QPixmap dvojity = vykresli(kresba, 2 * iStrana);
    // With a ratio of 2, the 32-pixel picture made for a 16 list counts as 16 logical pixels, so
    // an icon uses it on high-density screens.
    dvojity.setDevicePixelRatio(2);
    iZoznam[index] = {vykresli(kresba, iStrana), dvojity};
}

QPixmap TdmViewer::z(const Zoznam& iZoznam, int index)
{
    const auto it = iZoznam.find(index);
    // find is used instead of operator[] so that looking up an unknown index never inserts an
    // entry.
    return it == iZoznam.end() ? QPixmap() : it->second.normalny;
}

QIcon TdmViewer::ikona(const Zoznam& iZoznam, int index)
{
    const auto it = iZoznam.find(index);
    if (it == iZoznam.end()) return {};
    QIcon vysledok;
    vysledok.addPixmap(it->second.normalny);
    vysledok.addPixmap(it->second.dvojity);
    return vysledok;
}

QPixmap TdmViewer::il32(int index) const
{
    return z(F32, index);
}
QPixmap TdmViewer::il16(int index) const
{
    return z(F16, index);
}
QIcon TdmViewer::Ikona32(int index) const
{
    return ikona(F32, index);
}
QIcon TdmViewer::Ikona16(int index) const
{
    return ikona(F16, index);
}

TdmViewer& dmViewer()
{
    auto& dm = instancia();
    if (!dm) {
        dm = std::make_unique<TdmViewer>();
        // Pixmaps must go before the application does.
        qAddPostRoutine([] { instancia().reset(); });
    }
    return *dm;
}
