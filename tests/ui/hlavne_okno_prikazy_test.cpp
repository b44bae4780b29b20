// The main window's record commands as a user gives them: Enter and double clicks on the tabs' rows,
// the tool bar's detail, document, creditor, debtor, information and about, the grids' context
// entries, and every message of their failures.
#include "ui/hlavne_okno.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "pomocky/straz_lokality.h"
#include "presentation/detail_zaznamu.h"
#include "ui/okno_informacii.h"
#include "ui/okno_zaznamu.h"
#include "ui/viacriadkove_zalozky.h"
#include "ui/vyber_suboru.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

using namespace maly_prenos;

namespace {

QStringList polozky(const TfrmViewerZaznam& o)
{
    QStringList r;
    TMemTable& p = o.Detail().Polia();
    for (int i = 0; i < p.RecordCount(); ++i)
        r << okna::Bunka(p.FieldByName(u"POLOZKA").AsStringAt(p.RowAt(i))) + u'\t'
                 + okna::Bunka(p.FieldByName(u"HODNOTA").AsStringAt(p.RowAt(i)));
    return r;
}

class PrikazyOkna : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        subor = okna_prenos::Zapis(dir, data);
        okno = std::make_unique<TfrmViewerSpisy>();
        okno->resize(1280, 720);
        okno->show();
        okno->OtvorSubor(subor, false);
        ASSERT_EQ(okno->Spis(), 100);
        // What each window shown shows: a detail's record and items, or another window's caption.
        seamy.PriOkne = [this](QDialog& d) {
            if (auto* z = qobject_cast<TfrmViewerZaznam*>(&d))
                okna.push_back({z->Tab(), z->Jedin(), d.windowTitle(), polozky(*z)});
            else okna.push_back({-1, 0, d.windowTitle(), {}});
        };
    }
    void TearDown() override
    {
        okno.reset();
        ZrusVyberSuboru();
    }
    TDbGridVLM* grid(const char* meno) const { return okno->findChild<TDbGridVLM*>(QString::fromLatin1(meno)); }
    TDbGridVLM* strana(const char* iPopis, const char* iGrid)
    {
        EXPECT_TRUE(okno->VyberZalozku(QString::fromUtf8(iPopis)));
        QApplication::processEvents();
        return grid(iGrid);
    }
    // Moves the grid's table to the row whose iPole holds iHodnota.
    static void naRiadok(TDbGridVLM& g, const char* iPole, qint64 iHodnota)
    {
        ASSERT_TRUE(g.DataSource()->Locate(QString::fromLatin1(iPole), iHodnota)) << iPole << "=" << iHodnota;
    }
    void spusti(const char* meno) { okno->findChild<QAction*>(QString::fromLatin1(meno))->trigger(); }

    struct TOkno {
        int Tab;
        qint64 Jedin;
        QString Titulok;
        QStringList Polozky;
    };
    QTemporaryDir dir;
    TViewerData data;
    QString subor;
    okna::TSeamy seamy;
    std::vector<TOkno> okna;
    std::unique_ptr<TfrmViewerSpisy> okno;
};

// Enter on every row of "Dokumenty" opens that record's detail, item for item as --detail prints it.
TEST_F(PrikazyOkna, EnterNaDokumenteOtvoriDetail)
{
    TDbGridVLM* g = strana("Dokumenty", "gr3");
    for (qint64 j : {200, 201, 202, 203}) {
        SCOPED_TRACE(j);
        okna.clear();
        naRiadok(*g, "DETAIL_JEDIN", j);
        okna::Klaves(g, Qt::Key_Return);
        ASSERT_EQ(okna.size(), 1u);
        EXPECT_EQ(okna[0].Tab, tab("DOKUMENTY"));
        EXPECT_EQ(okna[0].Jedin, j);
        QStringList cli =
            okna::Program({QStringLiteral("--detail"), QStringLiteral("DOKUMENTY"), QString::number(j), subor});
        cli = cli.mid(0, cli.indexOf(QStringLiteral("--")));
        EXPECT_EQ(okna[0].Polozky, cli);
    }
    EXPECT_TRUE(seamy.Spravy.empty());
}

// A double click on "Dokumenty" and "Prílohy" opens the document: one file reaches the opener, several
// the chooser, none the message; elsewhere it opens the detail.
TEST_F(PrikazyOkna, DvojklikOtvoriDokument)
{
    TDbGridVLM* g = strana("Dokumenty", "gr3");
    struct Pripad {
        qint64 Jedin;
        std::size_t Otvorene;
        int Ponuka;
        bool Sprava;
    };
    const Pripad pripady[] = {{203, 1, 0, false}, {200, 1, 3, false}, {201, 1, 0, true}, {202, 1, 0, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Jedin);
        seamy.Spravy.clear();
        ZrusVyberSuboru();
        naRiadok(*g, "DETAIL_JEDIN", p.Jedin);
        g->OnDblClick();
        EXPECT_EQ(seamy.Otvarac.Otvorene.size(), p.Otvorene);
        EXPECT_EQ(AktualnyVyberSuboru() ? int(AktualnyVyberSuboru()->Ponuka().actions().size()) : 0, p.Ponuka);
        EXPECT_EQ(seamy.TextySprav(), p.Sprava ? QStringList{QStringLiteral(
                                          "K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha.")}
                                               : QStringList{});
    }
    EXPECT_TRUE(okna.empty());
    // The same from the tool bar and the menu; on the SMS tab a double click is the detail.
    naRiadok(*g, "DETAIL_JEDIN", 203);
    spusti("btnDokument");
    spusti("miDokument");
    EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 3u);
    TDbGridVLM* sms = strana("SMS správy", "grSMS");
    naRiadok(*sms, "DETAIL_JEDIN", 300);
    sms->OnDblClick();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].Tab, tab("SMS"));
}

// The context menu's entries, the tool bar and the menu run the same detail on the grid in use.
TEST_F(PrikazyOkna, KontextovaPonukaANastroje)
{
    TDbGridVLM* g = strana("SMS správy", "grSMS");
    naRiadok(*g, "DETAIL_JEDIN", 301);
    g->setFocus();
    const QList<QAction*> ponuka = g->ContextMenu()->actions();
    ASSERT_GE(ponuka.size(), 5);
    EXPECT_EQ(ponuka[0]->text(), QStringLiteral("Detail záznamu"));
    EXPECT_EQ(g->ContextMenu()->defaultAction(), ponuka[0]);
    EXPECT_EQ(ponuka[1]->text(), QStringLiteral("Otvoriť dokument / prílohu"));
    EXPECT_EQ(ponuka[2]->text(), QStringLiteral("Náhľad súboru"));
    EXPECT_EQ(ponuka[3]->text(), QStringLiteral("Tlač zobrazenej tabuľky"));
    EXPECT_TRUE(ponuka[4]->isSeparator());
    for (QAction* a : ponuka) EXPECT_FALSE(a->isVisible() && a->text().contains(QStringLiteral("SQL")));
    ponuka[0]->trigger();
    spusti("btnDetail");
    spusti("miDetail");
    ASSERT_EQ(okna.size(), 3u);
    for (const TOkno& o : okna) EXPECT_EQ(o.Jedin, 301);
    ponuka[1]->trigger();
    EXPECT_EQ(seamy.TextySprav(),
              QStringList{QStringLiteral("K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha.")});
}

// Acts without a record of their own and the acts overview open as rows; a table of the all-data tab
// opens its record; group nodes and the related cases open nothing.
TEST_F(PrikazyOkna, UkonyVsetkyUdajeASuvisiaceSpisy)
{
    TDbGridVLM* ukony = strana("Úkony", "grUkony");
    ASSERT_EQ(ukony->DataSource()->RecordCount(), 1);
    okna::Klaves(ukony, Qt::Key_Return);
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].Tab, -1);
    EXPECT_EQ(okna[0].Titulok, QStringLiteral("Úkon Výzva"));

    TDbGridVLM* vsetko = strana("Všetky údaje", "grVsetko");
    auto* strom = okno->findChild<QTreeWidget*>(QStringLiteral("tvTabulky"));
    auto uzol = [&](int znacka) {
        for (QTreeWidgetItemIterator it(strom); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == znacka) return *it;
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    strom->setCurrentItem(uzol(tab("ADRESAR")));
    naRiadok(*vsetko, "JEDIN", 11);
    okna::Klaves(vsetko, Qt::Key_Return);
    ASSERT_EQ(okna.size(), 2u);
    EXPECT_EQ(okna[1].Tab, tab("ADRESAR"));
    EXPECT_EQ(okna[1].Jedin, 11);
    strom->setCurrentItem(uzol(-2));
    okna::Klaves(vsetko, Qt::Key_Return);
    ASSERT_EQ(okna.size(), 3u);
    EXPECT_EQ(okna[2].Titulok, QStringLiteral("Úkon Výzva"));
    strom->setCurrentItem(strom->topLevelItem(0));
    vsetko->OnDblClick();
    okna::Klaves(vsetko, Qt::Key_Return);

    okno->VyberZalozku(QStringLiteral("Spisy"));
    TDbGridVLM* suvisiace = grid("grSuvisiaceSpisy");
    suvisiace->OnDblClick();
    okna::Klaves(suvisiace, Qt::Key_Return);
    EXPECT_EQ(okna.size(), 3u);
    EXPECT_TRUE(seamy.Spravy.empty());
}

// The creditor and the debtor of the shown case: a subject in the file, one the export does not carry,
// and a case without one.
TEST_F(PrikazyOkna, DetailOpravnenehoAPovinneho)
{
    spusti("btnDetailOpravneny");
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(okna[0].Tab, tab("ADRESAR"));
    EXPECT_EQ(okna[0].Jedin, 10);
    spusti("btnDetailPovinny");
    EXPECT_EQ(seamy.TextySprav(), QStringList{QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).")});
    okno->ZobrazSpis(101);
    seamy.Spravy.clear();
    spusti("btnDetailPovinny");
    EXPECT_EQ(seamy.TextySprav(), QStringList{QStringLiteral("Spis nemá vyplnený tento subjekt.")});
    EXPECT_EQ(okna.size(), 1u);
}

// The information window copies exactly what --info prints, each line ended by CR LF; the about window
// has no copy button.
TEST_F(PrikazyOkna, InformacieAOPrograme)
{
    QString kopia;
    seamy.PriOkne = [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmViewerInfo"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Informácie o súbore"));
        EXPECT_EQ(d.size(), QSize(760, 520));
        auto* kopiruj = d.findChild<QPushButton*>(QStringLiteral("btnKopiruj"));
        ASSERT_TRUE(kopiruj && kopiruj->isVisible());
        EXPECT_EQ(kopiruj->text(), QStringLiteral("Kopírovať do schránky"));
        kopiruj->click();
        kopia = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("btnZavriet"))->isDefault());
        okna::Klaves(d.findChild<QPlainTextEdit*>(QStringLiteral("meInfo")), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    spusti("btnInfo");
    const QStringList info = okna::Program({QStringLiteral("--info"), subor});
    EXPECT_EQ(kopia, info.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    seamy.PriOkne = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("O programe"));
        // 620 wide as designed, or as wide as its longest line: nothing of it is cut or needs scrolling.
        EXPECT_EQ(d.height(), 360);
        EXPECT_GE(d.width(), 620);
        EXPECT_EQ(d.findChild<QPlainTextEdit*>(QStringLiteral("meInfo"))->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("btnKopiruj"))->isVisible());
        EXPECT_TRUE(d.findChild<QPlainTextEdit*>(QStringLiteral("meInfo"))
                        ->toPlainText()
                        .startsWith(QStringLiteral("Prehliadač spisu - Kalden\n")));
    };
    spusti("miOPrograme");
    seamy.PriOkne = nullptr;
    spusti("miInfo");
    EXPECT_EQ(seamy.PocetOkien, 3);
}

} // namespace
