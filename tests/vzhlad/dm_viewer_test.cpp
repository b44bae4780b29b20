// The shared image lists: every picture the windows ask for is there, at its size, and the two sort
// marks differ.
#include "vzhlad/dm_viewer.h"

#include <QImage>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// True when some pixel is not fully transparent: a picture that failed to load or render is empty.
bool niecoNakreslene(const QPixmap& iObrazok)
{
    const QImage obraz = iObrazok.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (qAlpha(obraz.pixel(x, y)) != 0) return true;
    return false;
}

TEST(DmViewer, ObrazkyTlacidielMajuSvojuVelkost)
{
    struct Pripad {
        const char* zoznam;
        int strana;
        QPixmap (TdmViewer::*obrazok)(int) const;
        std::vector<int> indexy;
    };
    const Pripad pripady[] = {
        // The tool bars of the main, detail and list windows.
        {"il32", 32, &TdmViewer::il32, {30, 28, 31, 32, 3, 12, 60, 59, 16, 41, 15, 8, 9, 10}},
        {"il16", 16, &TdmViewer::il16, {29, 30, 3, 8, 9, 10, 12, 15, 16, 28, 31, 32, 41, 59, 60}},
    };
    for (const auto& p : pripady)
        for (int index : p.indexy) {
            SCOPED_TRACE(std::string(p.zoznam) + " " + std::to_string(index));
            const QPixmap obrazok = (dmViewer().*p.obrazok)(index);
            ASSERT_FALSE(obrazok.isNull());
            EXPECT_EQ(obrazok.size(), QSize(p.strana, p.strana));
            EXPECT_TRUE(niecoNakreslene(obrazok));
        }
}

// How much of the picture's top and bottom painted rows is covered: a mark pointing up is narrow at the
// top and wide at the bottom.
std::pair<int, int> pokrytieKrajov(const QPixmap& iObrazok)
{
    const QImage obraz = iObrazok.toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<int> riadky;
    for (int y = 0; y < obraz.height(); ++y) {
        int pokrytie = 0;
        for (int x = 0; x < obraz.width(); ++x) pokrytie += qAlpha(obraz.pixel(x, y));
        if (pokrytie > 0) riadky.push_back(pokrytie);
    }
    if (riadky.empty()) return {0, 0};
    return {riadky.front(), riadky.back()};
}

TEST(DmViewer, ZnackyZoradeniaUkazujuHoreADole)
{
    const auto [vzostupneHore, vzostupneDole] = pokrytieKrajov(dmViewer().il16(29));
    const auto [zostupneHore, zostupneDole] = pokrytieKrajov(dmViewer().il16(30));
    EXPECT_LT(vzostupneHore, vzostupneDole);
    EXPECT_GT(zostupneHore, zostupneDole);
    EXPECT_NE(dmViewer().il16(29).toImage(), dmViewer().il16(30).toImage());
}

TEST(DmViewer, NepouzityIndexDavaPrazdnyObrazok)
{
    for (int index : {-1, 0, 1, 29, 61, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(dmViewer().il32(index).isNull());
        EXPECT_TRUE(dmViewer().Ikona32(index).isNull());
    }
    for (int index : {-1, 0, 61}) EXPECT_TRUE(dmViewer().il16(index).isNull());
}

TEST(DmViewer, IkonaMaObeVelkostiAJeJednaInstancia)
{
    EXPECT_EQ(&dmViewer(), &dmViewer());
    const QIcon ikona = dmViewer().Ikona32(30);
    ASSERT_FALSE(ikona.isNull());
    EXPECT_EQ(ikona.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
    EXPECT_EQ(ikona.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    EXPECT_EQ(dmViewer().Ikona16(29).pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
}

} // namespace
