// A record's only file opened at once, several handed to the chooser. The chooser of a record's files
// with 61 entries, one of them named with 200 characters: entries cut to a sensible width (whole in their
// tool tips), one column on the screen, every entry reachable by the keys and in view when reached.
#include "ui/vyber_suboru.h"

#include "dlhe_texty.h"
#include "maly_prenos.h"
#include "okna_seamy.h"
#include "presentation/popisy.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

using namespace maly_prenos;

namespace {

// Records what the desktop was asked to do.
class FalosnyOtvarac : public TOtvaracPriloh {
public:
    bool Otvor(const QString& cesta) override
    {
        otvorene << cesta;
        return true;
    }
    void VyberAplikaciu(const QString&) override {}
    bool PotvrdSpustitelny(const QString&) override { return true; }
    QStringList otvorene;
};

class OtvorenieSuboru : public MalyPrenos {
protected:
    void TearDown() override { ZmazDocasneSubory(); }
};

TEST_F(OtvorenieSuboru, OtvorJedinyAleboPonukni)
{
    FalosnyOtvarac otvarac;
    int ponuknute = 0;
    std::size_t poloziek = 0;
    const TVyberSuboru vyber = [&](const TSuboryZaznamu& s) {
        ++ponuknute;
        poloziek = s.size();
    };

    EXPECT_FALSE(OtvorSuborZaznamu(data, tab("DOKUMENTY"), 201, otvarac, vyber));
    EXPECT_FALSE(OtvorSuborZaznamu(data, tab("DOKUMENTY"), 202, otvarac, vyber));
    EXPECT_TRUE(otvarac.otvorene.isEmpty());

    // The only file opens at once, as a copy named after the record.
    EXPECT_TRUE(OtvorSuborZaznamu(data, tab("DOKUMENTY"), 203, otvarac, vyber));
    ASSERT_EQ(otvarac.otvorene.size(), 1);
    EXPECT_EQ(ponuknute, 0);
    const QString cesta = otvarac.otvorene.first();
    EXPECT_TRUE(
        QFileInfo(cesta).fileName().startsWith(SanitizujNazov(PopisTabulky(tab("DOKUMENTY")) + QStringLiteral(" 203"))))
        << cesta.toStdString();
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), binarny(700));

    // Several go to the chooser and nothing opens yet.
    EXPECT_TRUE(OtvorSuborZaznamu(data, tab("DOKUMENTY"), 200, otvarac, vyber));
    EXPECT_EQ(ponuknute, 1);
    EXPECT_EQ(poloziek, 3u);
    EXPECT_EQ(otvarac.otvorene.size(), 1);
}

TEST(VyberSuboru, DlhyNazovAVelaPoloziek)
{
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    QTemporaryDir dir;
    TViewerData data;
    dlhe_texty::Zapis(dir, data);
    okna::TSeamy seamy;
    ASSERT_TRUE(OtvorSuborZaznamuOkna(nullptr, data, tab("DOKUMENTY"), 200));
    TViewerVyberSuboru* vyber = AktualnyVyberSuboru();
    ASSERT_TRUE(vyber);
    QMenu& ponuka = vyber->Ponuka();
    QApplication::processEvents();
    ASSERT_TRUE(ponuka.isVisible());
    const QList<QAction*> polozky = ponuka.actions();
    ASSERT_EQ(polozky.size(), dlhe_texty::PocetSuborov);
    const QRect plocha = ponuka.screen()->availableGeometry();
    ASSERT_EQ(plocha.size(), QSize(1280, 800));

    // Cut to a sensible width, the size kept in view; the whole text in the tool tip.
    EXPECT_TRUE(ponuka.toolTipsVisible());
    int dlha = -1;
    for (int i = 0; i < polozky.size(); ++i)
        if (vyber->Subory()[std::size_t(i)].Popis.contains(dlhe_texty::DlhyNazov())) dlha = i;
    ASSERT_GE(dlha, 0);
    const QString cely = vyber->Subory()[std::size_t(dlha)].Popis;
    EXPECT_EQ(polozky[dlha]->toolTip(), cely);
    EXPECT_TRUE(polozky[dlha]->text().contains(QStringLiteral("…"))) << polozky[dlha]->text().toStdString();
    EXPECT_TRUE(polozky[dlha]->text().endsWith(QStringLiteral(".pdf (30 B)"))) << polozky[dlha]->text().toStdString();
    EXPECT_LE(ponuka.width(), plocha.width() / 2);
    // Within the screen's width, at most its height.
    EXPECT_GE(ponuka.geometry().left(), plocha.left());
    EXPECT_LE(ponuka.geometry().right(), plocha.right());
    EXPECT_LE(ponuka.height(), plocha.height());

    // One column: every entry below the one before it, none beside.
    for (int i = 1; i < polozky.size(); ++i)
        EXPECT_EQ(ponuka.actionGeometry(polozky[i]).left(), ponuka.actionGeometry(polozky[0]).left()) << i;

    // Down from the first reaches every entry, each in view when it is reached.
    auto klaves = [&](int k) {
        QKeyEvent stlac(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&ponuka, &stlac);
        QApplication::processEvents();
    };
    ponuka.setActiveAction(polozky[0]);
    for (int i = 1; i < polozky.size(); ++i) {
        klaves(Qt::Key_Down);
        ASSERT_EQ(ponuka.activeAction(), polozky[i]) << i;
        EXPECT_TRUE(ponuka.rect().contains(ponuka.actionGeometry(polozky[i]))) << i;
    }
    // Enter opens the entry reached.
    klaves(Qt::Key_Return);
    ASSERT_EQ(seamy.Otvarac.Otvorene.size(), 1u);
    ZrusVyberSuboru();
}

} // namespace
