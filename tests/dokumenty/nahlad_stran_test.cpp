#include "dokumenty/pamat_stran.h"
#include "dokumenty/proces_nahladu.h"
#include "dokumenty/rad_nahladu.h"
#include "dokumenty/slova_strany.h"
#include "dokumenty/zvacsenie_strany.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QBuffer>
#include <QDataStream>
#include <gtest/gtest.h>

namespace {

// Words on two lines: "Uznesenie o exekúcii" above "Exekucia trvá".
QList<TSlovoStrany> dveRiadky()
{
    return {{QStringLiteral("Uznesenie"), QRectF(72, 70, 70, 14)},
            {QStringLiteral("o"), QRectF(146, 70, 8, 14)},
            {QStringLiteral("exekúcii"), QRectF(158, 70, 56, 14)},
            {QStringLiteral("Exekucia"), QRectF(72, 90, 60, 14)},
            {QStringLiteral("trvá."), QRectF(136, 90, 30, 14)}};
}

TStranaNahladu strana(int iSirka)
{
    return {QImage(iSirka, 10, QImage::Format_RGB32), QSizeF(iSirka, 10), {}};
}

} // namespace

TEST(NahladStran, ZvacsenieDlaPlochyAPercent)
{
    const QSizeF a4(595, 842); // points
    struct {
        TSposobZvacsenia Sposob;
        int Percent;
        QSizeF Strana;
        QSize Plocha;
        double Dpi;
    } const pripady[] = {
        {TSposobZvacsenia::Percenta, 100, a4, QSize(800, 600), 96},
        {TSposobZvacsenia::Percenta, 50, a4, QSize(800, 600), 48},
        {TSposobZvacsenia::Percenta, 400, a4, QSize(800, 600), 384},
        {TSposobZvacsenia::NaSirku, 100, a4, QSize(595, 100), 72},  // width decides, height ignored
        {TSposobZvacsenia::NaStranu, 100, a4, QSize(595, 421), 36}, // height decides
        {TSposobZvacsenia::NaStranu, 100, a4, QSize(1190, 5000), 144},
        {TSposobZvacsenia::NaSirku, 100, a4, QSize(600, 100), 72}, // 72.6: never wider than the area
        {TSposobZvacsenia::NaSirku, 100, QSizeF(10, 10), QSize(2000, 2000), NajvacsieDpi},
        {TSposobZvacsenia::NaStranu, 100, QSizeF(20000, 20000), QSize(100, 100), NajmensieDpi},
        {TSposobZvacsenia::NaSirku, 100, QSizeF(), QSize(800, 600), DpiObrazovky}, // size not known yet
        {TSposobZvacsenia::NaStranu, 100, a4, QSize(0, 0), DpiObrazovky},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DpiStrany(p.Sposob, p.Percent, p.Strana, p.Plocha), p.Dpi)
            << int(p.Sposob) << " " << p.Percent << " " << p.Plocha.width() << "x" << p.Plocha.height();
}

TEST(NahladStran, PamatDrziNajviacTriStranyNajdavnejsiePouzitaOdide)
{
    TPamatStran pamat;
    const QStringList a{QStringLiteral("a.zip")}, b{QStringLiteral("a.zip"), QStringLiteral("b.pdf")};
    pamat.Pridaj(a, 0, 96, strana(1));
    pamat.Pridaj(a, 1, 96, strana(2));
    pamat.Pridaj(b, 0, 96, strana(3));
    ASSERT_NE(pamat.Najdi(a, 0, 96), nullptr); // now the newest
    EXPECT_EQ(pamat.Najdi(a, 0, 96)->Obraz.width(), 1);
    EXPECT_EQ(pamat.Najdi(a, 0, 120), nullptr); // another zoom is another picture
    pamat.Pridaj(a, 2, 96, strana(4));
    EXPECT_EQ(pamat.Pocet(), 3);
    EXPECT_EQ(pamat.Najdi(a, 1, 96), nullptr); // used longest ago
    EXPECT_NE(pamat.Najdi(a, 0, 96), nullptr);
    EXPECT_EQ(pamat.Najdi(b, 0, 96)->Obraz.width(), 3); // same page number of another file
    // The same page again replaces its picture rather than taking a second place.
    pamat.Pridaj(a, 2, 96, strana(5));
    EXPECT_EQ(pamat.Pocet(), 3);
    EXPECT_EQ(pamat.Najdi(a, 2, 96)->Obraz.width(), 5);
    for (int i = 10; i < 20; ++i) pamat.Pridaj(a, i, 96, strana(i));
    EXPECT_EQ(pamat.Pocet(), 3);
}

TEST(NahladStran, RadPosielaJednuAPoslednuZastaraneOdpovedeZahodi)
{
    auto poziadavka = [](int iStrana) {
        TPoziadavkaNahladu p;
        p.Strana = iStrana;
        return p;
    };
    TRadNahladu rad;
    EXPECT_FALSE(rad.Caka());
    const auto prva = rad.Pridaj(poziadavka(0));
    ASSERT_TRUE(prva);
    // Asked while the first is in flight: none sent, only the last one waits.
    EXPECT_FALSE(rad.Pridaj(poziadavka(1)));
    EXPECT_FALSE(rad.Pridaj(poziadavka(2)));
    EXPECT_TRUE(rad.Caka());
    std::optional<TRadNahladu::TPolozka> dalsia;
    EXPECT_FALSE(rad.Prisla(prva->Cislo, dalsia)); // stale: not shown
    ASSERT_TRUE(dalsia);
    EXPECT_EQ(dalsia->Poziadavka.Strana, 2);
    const quint64 posledna = dalsia->Cislo;
    EXPECT_TRUE(rad.Prisla(posledna, dalsia));
    EXPECT_FALSE(dalsia);
    EXPECT_FALSE(rad.Caka());
    // Nothing in flight: a request goes at once; forgotten, its answer is not shown.
    const auto tretia = rad.Pridaj(poziadavka(3));
    ASSERT_TRUE(tretia);
    rad.Zabudni();
    EXPECT_FALSE(rad.Prisla(tretia->Cislo, dalsia));
    EXPECT_FALSE(rad.Caka());
}

TEST(NahladStran, ZhodyVyberAPocetNaStrane)
{
    const QList<TSlovoStrany> slova = dveRiadky();
    const struct {
        const char* Hladane;
        QList<QList<int>> Zhody;
    } pripady[] = {
        {"exekuc", {{2}, {3}}},          // marks and case aside, each word its own match
        {"o  EXEKÚCII", {{1, 2}}},       // across a gap, blanks as one
        {"exekúcii exekucia", {{2, 3}}}, // across a line break
        {"nesenie o e", {{0, 1, 2}}},    // starts and ends inside words
        {"trvá.", {{4}}},
        {"x", {{2}, {3}}}, // a match per word, none overlapping
        {"nie je tam", {}},
        {"   ", {}},
    };
    for (const auto& p : pripady) EXPECT_EQ(ZhodyNaStrane(slova, QString::fromUtf8(p.Hladane)), p.Zhody) << p.Hladane;
    EXPECT_EQ(ZhodyNaStrane(slova, QStringLiteral("ee")), (QList<QList<int>>{}));
    EXPECT_EQ(
        PocetZhod(QStringLiteral("Uznesenie o\nexekúcii\n\nExekucia trvá."), QStringLiteral("exekucii  exekucia")), 1);
    EXPECT_EQ(PocetZhod(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(PocetZhod(QStringLiteral("abc"), QString()), 0);

    // A rectangle over the middle of both lines.
    EXPECT_EQ(TextVyberu(slova, QRectF(144, 75, 20, 20)), QStringLiteral("o exekúcii\ntrvá."));
    EXPECT_EQ(TextVyberu(slova, QRectF(0, 0, 600, 800)), QStringLiteral("Uznesenie o exekúcii\nExekucia trvá."));
    EXPECT_EQ(TextVyberu(slova, QRectF(0, 200, 600, 10)), QString());
}

TEST(NahladStran, StranaPdfPrinesieSlovaSMiestamiAVelkost)
{
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opStrana;
    p.Nazov = QStringLiteral("u.pdf");
    p.Data = Pdf({"Prva strana", "Uznesenie o vykonani"});
    p.Strana = 1;
    p.Dpi = 72;
    const TOdpovedNahladu o = CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p)));
    EXPECT_EQ(o.Obraz.size(), QSize(595, 842));
    EXPECT_EQ(o.Velkost, QSizeF(595, 842));
    ASSERT_EQ(o.Slova.size(), 3);
    EXPECT_EQ(o.Slova[0].Text, QStringLiteral("Uznesenie"));
    EXPECT_EQ(o.Slova[2].Text, QStringLiteral("vykonani"));
    // The line stands at 72 points from the left, its baseline 770 points from the bottom.
    EXPECT_NEAR(o.Slova[0].Obdlznik.left(), 72, 1);
    EXPECT_LT(o.Slova[0].Obdlznik.top(), 842 - 770);
    EXPECT_GT(o.Slova[0].Obdlznik.bottom(), 842 - 770 - 4);
    EXPECT_LT(o.Slova[0].Obdlznik.right(), o.Slova[1].Obdlznik.left());
    // The picture at 72 dpi has the words where their boxes say: dark pixels inside the first box.
    const QRect r = o.Slova[0].Obdlznik.toAlignedRect();
    int tmavych = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) tmavych += qGray(o.Obraz.pixel(x, y)) < 128;
    EXPECT_GT(tmavych, 20);

    // A picture: its size in points at 96 pixels per inch, no words.
    QImage obraz(192, 96, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "PNG");
    p.Nazov = QStringLiteral("sken.png");
    p.Data = png;
    p.Strana = 0;
    const TOdpovedNahladu s = CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p)));
    EXPECT_EQ(s.Obraz.size(), QSize(192, 96));
    EXPECT_EQ(s.Velkost, QSizeF(144, 72));
    EXPECT_TRUE(s.Slova.isEmpty());
}

TEST(NahladStran, OdpovedStranyBezSlovSaStaleCita)
{
    // An answer as written before the page's size and words were added: the picture alone.
    QImage obraz(4, 3, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly);
    o.setVersion(QDataStream::Qt_6_4);
    o << quint32(0x4B4E4F31) << true << QString() << qint32(TPoziadavkaNahladu::opStrana) << obraz;
    const TOdpovedNahladu v = CitajOdpoved(b);
    EXPECT_EQ(v.Obraz.size(), QSize(4, 3));
    EXPECT_TRUE(v.Slova.isEmpty());
    EXPECT_FALSE(v.Velkost.isValid());
}
