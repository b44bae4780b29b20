// The preview from every place that offers a record's files: F3 shows the right file, moving the
// selection while the preview is open shows the next one without taking the focus (and only once the
// moves stop), a record without files gives the open command's message and no window.
#include "ui/sledovanie_nahladu.h"

#include "dataset/mem_table.h"
#include "dokumenty/proces_nahladu.h"
#include "grid/db_grid_vlm.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/popisy.h"
#include "store/viewer_subor.h"
#include "ui/hlavne_okno.h"
#include "ui/okno_nahladu.h"
#include "ui/okno_zaznamu.h"
#include "ui/okno_zoznamu.h"
#include "ui/vyber_suboru.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QThread>
#include <QTimer>

using namespace maly_prenos;

namespace {

// The worker answered in this process, on the GUI thread: no program starts and no thread runs.
class TNahladVProcese : public TBehNahladu, public TSpustacProcesu {
public:
    TNahladVProcese() : FPredosly(NastavBehNahladu(this)) {}
    ~TNahladVProcese() override { NastavBehNahladu(FPredosly); }
    void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) override
    {
        QTimer::singleShot(0, qApp, [odpoved = Spusti(iPoziadavka), iHotovo] { iHotovo(odpoved, {}); });
    }
    QByteArray Spusti(const QByteArray& iVstup) override { return VybavPoziadavku(iVstup); }

private:
    TBehNahladu* FPredosly;
};

// Lets the event loop run until iHotovo holds; a bound on waiting, not a measure of speed.
bool pockaj(const std::function<bool()>& iHotovo)
{
    QElapsedTimer t;
    t.start();
    while (!iHotovo() && t.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return iHotovo();
}

// A shown file as the test names it: its size and the name it is shown under (empty: not checked).
struct TSubor {
    qint64 Velkost;
    const char* Nazov;
};

// What a place is while it is open: the window whose F3 counts, the control the user walks, how the
// selection goes to a position (0: the one F3 is pressed on, 1: the one moved to), F3 itself, and the
// user's way back to the control after F3 (by default: its window activated, the control focused).
struct TMiesto {
    QWidget* Okno = nullptr;
    QWidget* Ovladac = nullptr;
    std::function<void(int)> Na;
    std::function<void()> F3;
    std::function<void()> Spat = [this] {
        Okno->activateWindow();
        Ovladac->setFocus();
    };
};

// The one enabled action of the window that F3 starts, triggered as the key would.
void f3(QWidget& iOkno)
{
    QAction* najdena = nullptr;
    for (QAction* a : iOkno.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(Qt::Key_F3)) {
            ASSERT_EQ(najdena, nullptr) << "F3 has two actions: " << a->objectName().toStdString();
            najdena = a;
        }
    ASSERT_TRUE(najdena) << iOkno.objectName().toStdString();
    EXPECT_TRUE(najdena->isEnabled());
    najdena->trigger();
}

class NahladZOkien : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NastavSpustacNahladu(std::make_unique<TNahladVProcese>());
        okno = std::make_unique<TfrmViewerSpisy>();
        okno->show();
        okno->OtvorSubor(okna_prenos::Zapis(dir, data), false);
        ASSERT_EQ(okno->Spis(), 100);
    }
    void TearDown() override
    {
        okno.reset();
        ZrusVyberSuboru();
        NastavSpustacNahladu(nullptr);
    }
    const TViewerData& d() const { return okno->Data(); }
    TDbGridVLM* grid(const QWidget& o, const char* meno) const
    {
        return o.findChild<TDbGridVLM*>(QString::fromLatin1(meno));
    }
    // The first file the record offers, for a preview to show before the place is walked.
    TCielNahladu subor(qint64 iDokument) const
    {
        const TSuboryZaznamu s = SuboryZaznamu(d(), tab("DOKUMENTY"), iDokument);
        return CielNahladu(s.front());
    }
    static void ocakavaj(const TSubor& iSubor, const TCielNahladu& iCiel)
    {
        ASSERT_TRUE(iCiel.Subor);
        EXPECT_EQ(iCiel.Subor->Velkost(), iSubor.Velkost);
        if (iSubor.Nazov) {
            EXPECT_EQ(iCiel.Nazov, QString::fromUtf8(iSubor.Nazov));
        }
    }
    TCielNahladu ukazany() const
    {
        const auto* n = NahladOkna(okno.get());
        return n ? n->Ciel() : TCielNahladu{};
    }

public:
    // The places. Each opens, calls iPri while it is open, and closes.
    using TOtvor = std::function<void(NahladZOkien&, const std::function<void(TMiesto&)>&)>;
    static void hlavne(NahladZOkien& t, const std::function<void(TMiesto&)>& iPri)
    {
        ASSERT_TRUE(t.okno->VyberZalozku(QStringLiteral("Dokumenty")));
        TDbGridVLM* g = t.grid(*t.okno, "gr3");
        const qint64 zaznamy[] = {200, 203};
        TMiesto m{t.okno.get(), g,
                  [g, zaznamy](int i) { g->DataSource()->Locate(QStringLiteral("DETAIL_JEDIN"), zaznamy[i]); },
                  [&t] { f3(*t.okno); }};
        iPri(m);
    }
    static void zoznam(NahladZOkien& t, const std::function<void(TMiesto&)>& iPri)
    {
        t.seamy.PriOkne = [&](QDialog& dlg) {
            auto& o = dynamic_cast<TfrmViewerZoznam&>(dlg);
            TDbGridVLM* g = &o.Grid();
            const qint64 zaznamy[] = {200, 203};
            TMiesto m{&o, g, [g, zaznamy](int i) { g->DataSource()->Locate(QStringLiteral("JEDIN"), zaznamy[i]); },
                      [&o] { f3(o); }};
            iPri(m);
        };
        ZobrazZoznam(t.okno.get(), t.d(), tab("DOKUMENTY"), QStringLiteral("SPIS"), 100, QStringLiteral("Zoznam"));
    }
    // The detail of document 200: F3 on its subject (not a file: the record's first file), the move to
    // its file item.
    static void detail(NahladZOkien& t, const std::function<void(TMiesto&)>& iPri)
    {
        t.seamy.PriOkne = [&](QDialog& dlg) {
            auto& o = dynamic_cast<TfrmViewerZaznam&>(dlg);
            TDbGridVLM* g = t.grid(o, "grPolia");
            const QString polozky[] = {PopisStlpca(tab("DOKUMENTY"), QStringLiteral("PREDMET")),
                                       PopisStlpca(tab("DOKUMENTY"), QStringLiteral("DOKUMENT"))};
            TMiesto m{&o, g,
                      [g, polozky](int i) {
                          ASSERT_TRUE(g->DataSource()->Locate(QStringLiteral("POLOZKA"), polozky[i])) << i;
                      },
                      [&o] { f3(o); }};
            iPri(m);
        };
        ZobrazZaznam(t.okno.get(), t.d(), tab("DOKUMENTY"), 200);
    }
    // The chooser of document 200's three files, offered from the main window: F3 on the last entry,
    // the move to the second.
    static void vyber(NahladZOkien& t, const std::function<void(TMiesto&)>& iPri)
    {
        ASSERT_TRUE(OtvorSuborZaznamuOkna(t.okno.get(), t.d(), tab("DOKUMENTY"), 200));
        TViewerVyberSuboru* v = AktualnyVyberSuboru();
        ASSERT_TRUE(v);
        QMenu* p = &v->Ponuka();
        TMiesto m{p, p, [p](int i) { p->setActiveAction(p->actions().at(i == 0 ? 2 : 1)); },
                  [p] {
                      QKeyEvent k(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                      QApplication::sendEvent(p, &k);
                  }};
        // The preview took the focus and closed the menu; the user offers the files again.
        m.Spat = [v] { v->Zobraz(); };
        iPri(m);
    }

protected:
    QTemporaryDir dir;
    TViewerData data; // the transfer as written; the windows show the main window's own store
    okna::TSeamy seamy;
    std::unique_ptr<TfrmViewerSpisy> okno;
};

struct TPripad {
    const char* Miesto;
    NahladZOkien::TOtvor Otvor;
    TSubor PoF3;     // what F3 at position 0 shows
    TSubor PoPosune; // what the move to position 1 shows
    qint64 Inak;     // the document whose first file the preview shows meanwhile, from elsewhere
};

const TSubor PdfDokumentu{2048, "a&b.pdf"};
const TSubor Dokument203{700, nullptr};
const TSubor Podpis{100, "podpis.p7s"};
const TSubor Podpis211{50, nullptr};

const TPripad Miesta[] = {
    {"hlavné okno", &NahladZOkien::hlavne, PdfDokumentu, Dokument203, 200},
    {"zoznam", &NahladZOkien::zoznam, PdfDokumentu, Dokument203, 200},
    {"detail", &NahladZOkien::detail, PdfDokumentu, PdfDokumentu, 203},
    {"výber súboru", &NahladZOkien::vyber, Podpis211, Podpis, 203},
};

TEST_F(NahladZOkien, F3UkazeSuborAPosunHoMeniBezFokusu)
{
    for (const TPripad& p : Miesta) {
        SCOPED_TRACE(p.Miesto);
        p.Otvor(*this, [&](TMiesto& m) {
            m.Na(0);
            m.F3();
            ASSERT_TRUE(NahladOtvoreny(okno.get()));
            ocakavaj(p.PoF3, ukazany());
            EXPECT_TRUE(pockaj([&] { return QApplication::activeWindow() == NahladOkna(okno.get()); }));

            // Meanwhile another file came to the preview from elsewhere. Back in the place, the user walks
            // on; the preview follows once the moves stop.
            UkazNahlad(okno.get(), subor(p.Inak), false);
            m.Spat();
            QApplication::processEvents();
            const TCielNahladu pred = ukazany();
            m.Na(0);
            m.Na(1);
            EXPECT_EQ(ukazany().Subor, pred.Subor) << "shown before the moves stopped";
            ASSERT_TRUE(pockaj([&] { return ukazany().Subor != pred.Subor; }));
            ocakavaj(p.PoPosune, ukazany());
            // A window that asks for the focus gets it on the next pass of the event loop.
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_TRUE(m.Ovladac->isVisible());
            if (m.Ovladac->isWindow()) {
                EXPECT_EQ(QApplication::activePopupWidget(), m.Ovladac);
            } else {
                EXPECT_EQ(QApplication::activeWindow(), m.Okno);
                EXPECT_EQ(QApplication::focusWidget(), m.Ovladac);
            }
        });
        if (auto* n = NahladOkna(okno.get())) n->close();
        ZrusVyberSuboru();
    }
    EXPECT_TRUE(seamy.Spravy.empty()) << seamy.TextySprav().join(u'|').toStdString();
}

// With the preview closed, moves show nothing; a record without files says what opening it says and
// makes no preview.
TEST_F(NahladZOkien, BezSuborovSpravaAZiadneOkno)
{
    const QString hlavne = QStringLiteral("K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha.");
    const QString zaznam = QStringLiteral("Záznam nemá uložený žiadny súbor.");

    ASSERT_TRUE(okno->VyberZalozku(QStringLiteral("Dokumenty")));
    TDbGridVLM* g = grid(*okno, "gr3");
    for (qint64 j : {200, 203, 201}) g->DataSource()->Locate(QStringLiteral("DETAIL_JEDIN"), j);
    QApplication::processEvents();
    f3(*okno);
    EXPECT_EQ(seamy.TextySprav(), QStringList{hlavne});

    seamy.PriOkne = [&](QDialog& dlg) {
        auto& o = dynamic_cast<TfrmViewerZoznam&>(dlg);
        o.Grid().DataSource()->Locate(QStringLiteral("JEDIN"), 202);
        f3(o);
    };
    ZobrazZoznam(okno.get(), d(), tab("DOKUMENTY"), QStringLiteral("SPIS"), 100, QStringLiteral("Zoznam"));
    // A text file is shown as the detail's value: the command is off, and says why when reached.
    seamy.PriOkne = [&](QDialog& dlg) {
        auto& o = dynamic_cast<TfrmViewerZaznam&>(dlg);
        EXPECT_FALSE(o.findChild<QAction*>(QStringLiteral("btnNahlad"))->isEnabled());
        o.Nahlad();
    };
    ZobrazZaznam(okno.get(), d(), tab("DOKUMENTY"), 201);
    EXPECT_EQ(seamy.TextySprav(), (QStringList{hlavne, zaznam, zaznam}));
    EXPECT_EQ(NahladOkna(okno.get()), nullptr);
}

// The main window's command sits in the Záznam menu with F3 and on the tool bar (the grids' context
// menus: hlavne_okno_prikazy_test); it is off while no case is shown.
TEST_F(NahladZOkien, PrikazHlavnehoOkna)
{
    auto* menu = okno->findChild<QAction*>(QStringLiteral("miNahlad"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(), QStringLiteral("&Náhľad súboru"));
    EXPECT_EQ(menu->shortcut(), QKeySequence(Qt::Key_F3));
    auto* tlacidlo = okno->findChild<QAction*>(QStringLiteral("btnNahlad"));
    ASSERT_TRUE(tlacidlo);
    EXPECT_FALSE(tlacidlo->icon().isNull());

    TfrmViewerSpisy prazdne;
    EXPECT_FALSE(prazdne.findChild<QAction*>(QStringLiteral("miNahlad"))->isEnabled());
    EXPECT_FALSE(prazdne.findChild<QAction*>(QStringLiteral("btnNahlad"))->isEnabled());
}

} // namespace
