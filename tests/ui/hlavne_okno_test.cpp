// The main window on the offscreen platform: opening, failing, switching cases, filters, keys, sorting
// and the all-data tab, as a user drives them.
#include "ui/hlavne_okno.h"

#include "dataset/mem_table.h"
#include "dataset/mem_table_model.h"
#include "grid/db_grid_exports.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "okno_prenos.h"
#include "pomocky/pocitadlo_priebehu.h"
#include "presentation/informacie.h"
#include "presentation/pohlady.h"
#include "presentation/popisy.h"
#include "presentation/zalozky_okna.h"
#include "store/viewer_data.h"
#include "ui/spolocne_okna.h"
#include "ui/viacriadkove_zalozky.h"
#include "vzhlad/vlm_column.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <algorithm>
#include <map>
#include <set>

namespace {

// One message caught by the hook that SetUp installs, with its kind and text, kept in the order
// shown. Tests count `spravy` to see how many messages a step raised.
struct TSprava {
    TDruhSpravy Druh;
    QString Text;
};

// The small transfer with 20,000 more documents in its first case: some 200 read blocks.
QByteArray velkyPrenos()
{
    // Each appended element is 14 + 5 + 11 + 600 + 21 = 651 bytes, since ids 10000 to 29999 all
    // have five digits. The 20,000 of them add about 13 MB to the base transfer.
    QByteArray dokumenty;
    const QByteArray predmet(600, 'p');
    for (int i = 0; i < 20000; ++i)
        dokumenty +=
            "<Dokument id=\"" + QByteArray::number(10000 + i) + "\"><Predmet>" + predmet + "</Predmet></Dokument>";
    QByteArray x = okno_prenos::xml();
    // The documents go just before the boundary between case 100 and case 101, so they all belong
    // to case 100. If the base XML lacks that exact text, `x` comes back unchanged and small.
    x.replace("</Spis><Spis id=\"101\">", dokumenty + "</Spis><Spis id=\"101\">");
    return x;
}

// Each test gets a fresh temporary directory, a message hook that records instead of showing, and
// a shown 1280x720 window with no file opened yet.
class HlavneOkno : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The hook captures `this`. The previous handler is kept in `predosle` and put back in
        // TearDown, so no later test pushes into this fixture's vector after it is gone.
        predosle = NastavZobrazenieSpravy([this](QWidget*, TDruhSpravy d, const QString& t) {
            spravy.push_back({d, t});
        });
        okno = std::make_unique<TfrmViewerSpisy>();
        okno->resize(1280, 720);
        okno->show();
        // Lets the queued events of `show()` run before a test reads labels, focus or geometry.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed while the recording hook is still installed, so anything it
        // reports while closing lands in `spravy`, not in a real message box.
        okno.reset();
        NastavZobrazenieSpravy(predosle);
    }

    // Writes the bytes to a file of that name in the temporary directory and returns its path. A
    // failed open is recorded as a test failure, but the path is still returned. The QFile closes
    // at the end of this scope, so the data is flushed before the caller reads it.
    QString subor(const QString& meno, const QByteArray& obsah)
    {
        const QString cesta = dir.filePath(meno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    // Searches the whole window tree by object name. When nothing is found it records a failure
    // that names the widget, and it returns null.
    template <class T> T* najdi(const char* meno) const
    {
        T* w = okno->findChild<T*>(QString::fromLatin1(meno));
        EXPECT_TRUE(w) << meno;
        return w;
    }
    QString text(const char* stitok) const { return najdi<QLabel>(stitok)->text(); }
    bool povolene(const char* akcia) const { return najdi<QAction>(akcia)->isEnabled(); }
    // The page widget's index in the window's tab widget, or -1 if the named widget is not a page
    // there.
    int strana(const char* meno) const { return okno->Zalozky().indexOf(najdi<QWidget>(meno)); }
    QString popis(const char* meno) const { return okno->Zalozky().tabText(strana(meno)); }
    // The page's filter edit is taken to be the first QLineEdit found under the page widget.
    QLineEdit* filter(const char* meno) const { return najdi<QWidget>(meno)->findChild<QLineEdit*>(); }
    QLabel* infoFiltra(const char* meno) const
    {
        // The info label is the filter row's last label.
        const auto stitky = filter(meno)->parentWidget()->findChildren<QLabel*>();
        return stitky.back();
    }
    void klaves(QWidget* w, int k)
    {
        // Keys go to the focused widget of the active window, as a user's would.
        okno->activateWindow();
        w->setFocus();
        QApplication::processEvents();
        // Inside this void helper, ASSERT_EQ leaves only `klaves`, not the calling test. The key
        // is then simply not sent, and the test goes on.
        ASSERT_EQ(QApplication::focusWidget(), w);
        // A press followed by its release, both sent straight to the widget, so it sees a whole
        // keystroke without going through the event queue.
        QKeyEvent stlac(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &stlac);
        QKeyEvent pusti(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &pusti);
    }
    // Always writes the base transfer as okno.xml, overwriting any earlier copy, and opens it not
    // quietly, so any failure reaches the message hook.
    void otvor() { okno->OtvorSubor(subor(QStringLiteral("okno.xml"), okno_prenos::xml()), false); }

    QTemporaryDir dir;
    std::vector<TSprava> spravy;
    TZobrazenieSpravy predosle;
    std::unique_ptr<TfrmViewerSpisy> okno;
};

// Before any file is opened, only the open, quit and about commands are usable. All record and
// search commands are disabled.
TEST_F(HlavneOkno, PrazdneOknoPoVytvoreni)
{
    EXPECT_EQ(okno->windowTitle(), TitulokProgramu());
    EXPECT_EQ(text("lSpis"), QStringLiteral("Spis nie je otvorený"));
    EXPECT_EQ(text("lOpravneny"),
              QStringLiteral("Súbor prenosu spisu (XML) otvoríte tlačidlom Otvoriť alebo klávesmi Ctrl+O."));
    for (const char* a : {"btnDetail", "btnDokument", "btnTlac", "btnInfo", "btnDetailOpravneny", "btnDetailPovinny",
                          "btnHladaj", "miDetail", "miDokument", "miHladaj", "miInfo"})
        EXPECT_FALSE(povolene(a)) << a;
    for (const char* a : {"btnOtvor", "miOtvor", "btnKoniec", "miKoniec", "miOPrograme"}) EXPECT_TRUE(povolene(a)) << a;
    // The window builds all 23 pages up front, and the first page is current.
    EXPECT_EQ(okno->Zalozky().count(), 23);
    EXPECT_EQ(okno->Zalozky().currentIndex(), 0);
    EXPECT_TRUE(spravy.empty());
}

TEST_F(HlavneOkno, OtvorenieSuboruZobraziPrvySpis)
{
    otvor();
    EXPECT_TRUE(spravy.empty());
    // The title adds " - " and the bare file name, without its directory.
    EXPECT_EQ(okno->windowTitle(), TitulokProgramu() + QStringLiteral(" - okno.xml"));
    EXPECT_EQ(okno->Spis(), 100);
    EXPECT_EQ(text("lSpis"), QStringLiteral("EX 1/2024"));
    EXPECT_EQ(text("lOpravneny"), QStringLiteral("Oprávnený: Banka a.s."));
    EXPECT_EQ(text("lPovinny"), QStringLiteral("Povinný: Peter Čierny"));
    EXPECT_EQ(text("lStav"), QStringLiteral("Stav: Vymáhanie, spis je ukončený 31.01.2025"));
    EXPECT_EQ(text("lExport"),
              QStringLiteral("Export zo dňa 07.03.2025 14:05, exportoval: JUDr. Ján Novák, IČO 12345678"));
    EXPECT_EQ(text("sbPanel2"), QStringLiteral("Verzia schémy 1.0"));
    EXPECT_EQ(text("sbPanel3"), QStringLiteral("Len na čítanie - zmeny nie sú možné"));
    EXPECT_EQ(popis("tsDokumenty"), QStringLiteral("Dokumenty (3)"));
    EXPECT_EQ(popis("tsSMS"), QStringLiteral("SMS správy")); // no rows, no count
    // The case list holds both cases of the base transfer, 100 and 101.
    EXPECT_EQ(najdi<TDbGridVLM>("gr1")->DataSource()->RecordCount(), 2);
    EXPECT_EQ(najdi<TDbGridVLM>("grSuvisiaceSpisy")->DataSource()->RecordCount(), 1);
    for (const char* a : {"btnDetail", "btnTlac", "btnHladaj", "btnInfo", "miInfo", "miDokument"})
        EXPECT_TRUE(povolene(a)) << a;
}

// A party named with 190 characters: the heading is cut to the window and whole in its tool tip; the
// window does not ask for more than the screen's width.
TEST_F(HlavneOkno, DlheMenoVHlavicke)
{
    // The phrase repeated four times is longer than needed, and `left(190)` cuts it to exactly 190
    // characters.
    const QString meno =
        QStringLiteral("Veľmi dlhý názov obchodnej spoločnosti s ručením obmedzeným ").repeated(4).left(190);
    QByteArray xml = okno_prenos::xml();
    // Swaps the creditor's full name in the base XML. The test relies on that exact element being
    // present there.
    xml.replace("<NazovUplny>Banka a.s.</NazovUplny>", "<NazovUplny>" + meno.toUtf8() + "</NazovUplny>");
    okno->OtvorSubor(subor(QStringLiteral("dlhe.xml"), xml), false);
    QApplication::processEvents();
    // `text()` still returns the whole string, so the shortening to fit is not done by changing
    // the label's text.
    EXPECT_EQ(text("lOpravneny"), QStringLiteral("Oprávnený: ") + meno);
    EXPECT_EQ(najdi<QLabel>("lOpravneny")->toolTip(), QStringLiteral("Oprávnený: ") + meno);
    EXPECT_EQ(najdi<QLabel>("lPovinny")->toolTip(), QString()); // it fits
    const int plocha = okno->screen()->availableGeometry().width();
    // Neither the window's nor its central widget's minimum size hint asks for more than the
    // screen's available width, so the long name cannot force the window wider.
    EXPECT_LE(okno->minimumSizeHint().width(), plocha);
    EXPECT_LE(okno->centralWidget()->minimumSizeHint().width(), plocha);
    EXPECT_EQ(okno->width(), 1280);
    for (const char* stitok : {"lOpravneny", "lExport"}) {
        const QLabel* l = najdi<QLabel>(stitok);
        // Maps each label's right edge into window coordinates and checks that it does not pass
        // the window's 1280 pixels.
        EXPECT_LE(l->mapTo(okno.get(), QPoint(l->width(), 0)).x(), okno->width()) << stitok;
    }
}

TEST_F(HlavneOkno, NeuspesneNacitanieNechaOknoPrazdne)
{
    otvor();
    // The file is well-formed XML, but its root element is not a transfer, so loading fails after
    // a good file was shown.
    okno->OtvorSubor(subor(QStringLiteral("zly.xml"), "<?xml version=\"1.0\"?><Iny/>"), false);
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].Druh, TDruhSpravy::Chyba);
    EXPECT_TRUE(spravy[0].Text.startsWith(QStringLiteral("Súbor sa nepodarilo načítať:\n\n")))
        << spravy[0].Text.toStdString();
    // The message has something after its fixed prefix: the reason for the failure.
    EXPECT_GT(spravy[0].Text.size(), QStringLiteral("Súbor sa nepodarilo načítať:\n\n").size());
    EXPECT_EQ(okno->Spis(), 0);
    EXPECT_EQ(okno->windowTitle(), TitulokProgramu());
    EXPECT_EQ(text("lSpis"), QStringLiteral("Spis nie je otvorený"));
    EXPECT_EQ(popis("tsDokumenty"), QStringLiteral("Dokumenty"));
    // The failure also drops the old file's grids and tree, not just its header.
    EXPECT_FALSE(najdi<TDbGridVLM>("gr3")->DataSource()->Active());
    EXPECT_EQ(najdi<QTreeWidget>("tvTabulky")->topLevelItemCount(), 0);
    EXPECT_FALSE(povolene("btnDetail"));
    // What was read of the failed file can still be looked at.
    EXPECT_TRUE(povolene("btnInfo"));
    EXPECT_TRUE(povolene("miInfo"));
    // In quiet mode the failure goes to the caller, and nothing is shown.
    EXPECT_THROW(okno->OtvorSubor(dir.filePath(QStringLiteral("zly.xml")), true), std::exception);
    EXPECT_EQ(spravy.size(), 1u);
}

#ifndef Q_OS_WIN
// A FIFO would hold the window in the open until something writes into it: it is refused, from the
// open command and from the command line alike, with a message that says what it is; the
// information about the file says the same.
TEST_F(HlavneOkno, CoNieJeSuborOdmietneSoSpravou)
{
    const QString rura = dir.filePath(QStringLiteral("rura.xml"));
    // Creates a named pipe with owner read and write rights. Plain reading of it would block until
    // a writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rura).constData(), 0600), 0);
    const QString dovod = rura + QStringLiteral(" je pomenovaná rúra (FIFO), nie súbor.");
    okno->OtvorSubor(rura, false);
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].Druh, TDruhSpravy::Chyba);
    EXPECT_EQ(spravy[0].Text, QStringLiteral("Súbor sa nepodarilo načítať:\n\n") + dovod);
    EXPECT_TRUE(povolene("btnInfo"));
    // The information lines end with the failure heading and the reason indented by two spaces.
    const QStringList info = RiadkyInformacii(okno->Data());
    EXPECT_EQ(info.mid(info.size() - 2),
              (QStringList{QStringLiteral("Súbor sa nepodarilo načítať:"), QStringLiteral("  ") + dovod}));
    // No size line is given for something that is not a regular file.
    EXPECT_FALSE(info.join(u'\n').contains(QStringLiteral("Veľkosť súboru")));

    // The start-up path is opened after `show()`, through the event loop, so events are pumped up
    // to five times until the second message arrives.
    okno.reset();
    auto druhe = std::make_unique<TfrmViewerSpisy>();
    druhe->NastavSuborPriStarte(rura);
    druhe->show();
    for (int i = 0; i < 5 && spravy.size() < 2; ++i) QApplication::processEvents();
    ASSERT_EQ(spravy.size(), 2u);
    // Both routes, the open command and the start-up path, must produce the same text.
    EXPECT_EQ(spravy[1].Text, spravy[0].Text);
    EXPECT_EQ(druhe->Spis(), 0);
}
#endif

TEST_F(HlavneOkno, UpozorneniaPriNacitani)
{
    QByteArray x = okno_prenos::xml();
    // An unknown element before the closing `Spisy` yields one load warning. The load still
    // succeeds and shows case 100.
    x.replace("</Spisy>", "<Neznamy/></Spisy>");
    okno->OtvorSubor(subor(QStringLiteral("upozornenia.xml"), x), false);
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].Druh, TDruhSpravy::Upozornenie);
    // The expected text comes from the same function the window uses, given a count of 1.
    EXPECT_EQ(spravy[0].Text, TextUpozorneniNacitania(1));
    EXPECT_EQ(text("sbPanel3"), QStringLiteral("Upozornenia pri načítaní: 1"));
    EXPECT_EQ(okno->Spis(), 100);
}

TEST_F(HlavneOkno, PrepnutieSpisuPrenapniZalozky)
{
    otvor();
    TMemTable* spisy = najdi<TDbGridVLM>("gr1")->DataSource();
    // `SetRecNo` counts from 1, so 2 selects the second case, 101.
    spisy->SetRecNo(2);
    QApplication::processEvents();
    EXPECT_EQ(okno->Spis(), 101);
    EXPECT_EQ(text("lSpis"), QStringLiteral("EX 2/2024"));
    // Case 101 has no debtor, so the label shows only its prefix.
    EXPECT_EQ(text("lPovinny"), QStringLiteral("Povinný: "));
    EXPECT_EQ(popis("tsDokumenty"), QStringLiteral("Dokumenty (1)"));
    EXPECT_EQ(najdi<TDbGridVLM>("gr3")->DataSource()->RecordCount(), 1);
    EXPECT_EQ(najdi<TDbGridVLM>("grSuvisiaceSpisy")->DataSource()->RecordCount(), 1);
    // Going back to case 100 brings back its own count of three documents.
    spisy->SetRecNo(1);
    EXPECT_EQ(okno->Spis(), 100);
    EXPECT_EQ(popis("tsDokumenty"), QStringLiteral("Dokumenty (3)"));
}

// Moving down the case list to a case whose e-mail link names no message shows that case; nothing fails.
TEST_F(HlavneOkno, SpisSPrazdnymOdkazomSaZobrazi)
{
    QByteArray x = okno_prenos::xml();
    // The e-mail link has an empty `EmailMessages` element, so it names no message. The
    // received-post record beside it makes that page count 1. Both go into the case that holds
    // document 203, which the test expects to be 101.
    x.replace("<Dokument id=\"203\">",
              "<EmailMessagesSpisy id=\"300\"><EmailMessages></EmailMessages></EmailMessagesSpisy>"
              "<SpisDoslaPosta id=\"301\"><Posta/><Cislo>7</Cislo></SpisDoslaPosta><Dokument id=\"203\">");
    okno->OtvorSubor(subor(QStringLiteral("prazdny-odkaz.xml"), x), false);
    // Drops anything raised by the load, so only messages caused by moving down the list are
    // checked.
    spravy.clear();
    klaves(najdi<TDbGridVLM>("gr1"), Qt::Key_Down);
    EXPECT_EQ(okno->Spis(), 101);
    // The streamed text is evaluated only when the check fails, and then `spravy` holds at least
    // one message.
    EXPECT_TRUE(spravy.empty()) << spravy[0].Text.toStdString();
    EXPECT_EQ(popis("tsEmailPrijate"), QStringLiteral("e-mail - prijaté"));
    EXPECT_EQ(popis("tsDoslaPosta"), QStringLiteral("Došlá pošta (1)"));
}

TEST_F(HlavneOkno, FilterPrezijePrepnutieSpisuANovySubor)
{
    otvor();
    // Typing into the edit filters the page's grid at once, with no confirming key.
    filter("tsDokumenty")->setText(QStringLiteral("VYZVA"));
    TMemTable* dokumenty = najdi<TDbGridVLM>("gr3")->DataSource();
    EXPECT_EQ(dokumenty->RecordCount(), 1);
    EXPECT_EQ(infoFiltra("tsDokumenty")->text(), QStringLiteral("zobrazené 1 z 3"));
    // Switching case applies the same filter to the new case's rows, so both counts change.
    najdi<TDbGridVLM>("gr1")->DataSource()->SetRecNo(2);
    EXPECT_EQ(infoFiltra("tsDokumenty")->text(), QStringLiteral("zobrazené 1 z 1"));
    // Reopening keeps the filter text and applies it to the freshly loaded rows.
    otvor();
    EXPECT_EQ(filter("tsDokumenty")->text(), QStringLiteral("VYZVA"));
    EXPECT_EQ(infoFiltra("tsDokumenty")->text(), QStringLiteral("zobrazené 1 z 3"));
    EXPECT_EQ(dokumenty->RecordCount(), 1);
    // A filter of only spaces counts as empty: the info label clears and all three rows come back.
    filter("tsDokumenty")->setText(QStringLiteral("   "));
    EXPECT_EQ(infoFiltra("tsDokumenty")->text(), QString());
    EXPECT_EQ(dokumenty->RecordCount(), 3);
}

// The all-data page's count goes with its grid: a new file, or one that fails, leaves no count of the
// old rows; choosing a table again counts anew.
TEST_F(HlavneOkno, FilterVsetkychUdajovPoNovomSubore)
{
    QTreeWidget* strom = najdi<QTreeWidget>("tvTabulky");
    QLabel* info = najdi<QLabel>("lFilterInfoVsetko");
    auto vyberDokumenty = [&] {
        // Top-level node 3 is "Spisy", and its first child is the case node. Its children carry
        // table indexes in UserRole, which is how the documents table is found.
        QTreeWidgetItem* spisy = strom->topLevelItem(3)->child(0);
        for (int i = 0; i < spisy->childCount(); ++i)
            if (spisy->child(i)->data(0, Qt::UserRole).toInt()
                == TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY")))
                strom->setCurrentItem(spisy->child(i));
    };
    const QByteArray zly = "<?xml version=\"1.0\"?><Iny/>";
    // Runs once with a valid next file and once with a failing one. Both must clear the all-data
    // count while keeping the filter text.
    for (const QByteArray& dalsi : {okno_prenos::xml(), zly}) {
        otvor();
        najdi<QLineEdit>("eFilterVsetko")->setText(QStringLiteral("výzva"));
        filter("tsDokumenty")->setText(QStringLiteral("výzva"));
        vyberDokumenty();
        // The documents table over the whole file has four rows, and two of them match "výzva".
        ASSERT_EQ(info->text(), QStringLiteral("zobrazené 2 z 4"));
        okno->OtvorSubor(subor(QStringLiteral("dalsi.xml"), dalsi), false);
        EXPECT_EQ(info->text(), QString());
        EXPECT_EQ(najdi<QLineEdit>("eFilterVsetko")->text(), QStringLiteral("výzva"));
        // After the failed file the page filter has no rows to count, so its info is empty. After
        // the valid file it counts 1 of 3 again.
        EXPECT_EQ(infoFiltra("tsDokumenty")->text(), dalsi == zly ? QString() : QStringLiteral("zobrazené 1 z 3"));
    }
    spravy.clear();
    // After the failed round, reopening and choosing the table again counts anew with the filter
    // text that was kept.
    otvor();
    vyberDokumenty();
    EXPECT_EQ(info->text(), QStringLiteral("zobrazené 2 z 4"));
}

// Dates read from the left unless the page's column says centre or right.
TEST_F(HlavneOkno, ZarovnanieDatumovPodlaStlpca)
{
    otvor();
    // An empty optional means the column sets no alignment of its own and leaves it to the field's
    // type.
    const std::optional<Qt::Alignment> podlaTypu;
    const struct {
        const char* Grid;
        const char* Pole;
        std::optional<Qt::Alignment> Zarovnanie;
    } pripady[] = {
        {"gr3", "DATUM", podlaTypu},            // no letter
        {"gr3", "IS_SIGNED", Qt::AlignHCenter}, // c
        {"gr4", "DATUM", Qt::AlignHCenter},     // c
        {"grOdoslanaPosta", "DATUM_ODOSLANIA", podlaTypu},
        {"grOdoslanaPosta", "DATUM_DORUCENIA", Qt::AlignRight}, // r
        {"grUkony", "DATUM", podlaTypu},
    };
    for (const auto& p : pripady) {
        TDbGridVLM* grid = najdi<TDbGridVLM>(p.Grid);
        const int d = grid->GetColumnIndex(QString::fromLatin1(p.Pole));
        ASSERT_GE(d, 0) << p.Grid << " " << p.Pole;
        // Only the horizontal bits are compared below, so any vertical flags the column adds do
        // not matter.
        const std::optional<Qt::Alignment> a = grid->Columns()[d].Alignment();
        EXPECT_EQ(a.has_value(), p.Zarovnanie.has_value()) << p.Grid << " " << p.Pole;
        if (a && p.Zarovnanie) {
            EXPECT_EQ(*a & Qt::AlignHorizontal_Mask, *p.Zarovnanie) << p.Grid << " " << p.Pole;
        }
    }
    // A date column that says nothing shows its cells from the left.
    TDbGridVLM* dokumenty = najdi<TDbGridVLM>("gr3");
    const int datum = dokumenty->GetColumnIndex(QStringLiteral("DATUM"));
    // Asks the grid's model for the first row's date cell, which is what the view actually paints.
    const auto zarovnanie = dokumenty->Model().index(0, datum).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    EXPECT_EQ(zarovnanie & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// At start and after every load the case list has the focus: the first Down moves to the second case.
TEST_F(HlavneOkno, FokusNaZozname)
{
    // The window is started with a file, as from the command line. The loop waits up to five
    // passes for the deferred load.
    okno.reset();
    auto druhe = std::make_unique<TfrmViewerSpisy>();
    druhe->NastavSuborPriStarte(subor(QStringLiteral("start.xml"), okno_prenos::xml()));
    druhe->show();
    // Makes the second window the active one, so its focus widget is the one that receives the
    // key.
    QApplication::setActiveWindow(druhe.get());
    for (int i = 0; i < 5 && druhe->Spis() == 0; ++i) QApplication::processEvents();
    ASSERT_EQ(druhe->Spis(), 100);
    TDbGridVLM* spisy = druhe->findChild<TDbGridVLM*>(QStringLiteral("gr1"));
    // The first pass checks focus right after start-up, and the second after a reload from the
    // menu.
    for (int opakovanie = 0; opakovanie < 2; ++opakovanie) {
        ASSERT_EQ(druhe->focusWidget(), spisy) << opakovanie;
        QKeyEvent dole(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(druhe->focusWidget(), &dole);
        EXPECT_EQ(druhe->Spis(), 101) << opakovanie;
        // A load from the menu, after the focus went elsewhere.
        druhe->findChild<TDbGridVLM*>(QStringLiteral("grSuvisiaceSpisy"))->setFocus();
        druhe->OtvorSubor(dir.filePath(QStringLiteral("start.xml")), false);
        EXPECT_EQ(druhe->Spis(), 100);
    }
}

TEST_F(HlavneOkno, EscVycistiFilterPotomZatvoriOkno)
{
    otvor();
    okno->Zalozky().setCurrentIndex(strana("tsDokumenty"));
    QLineEdit* edit = filter("tsDokumenty");
    edit->setText(QStringLiteral("vyzva"));
    // The first Escape only empties the filter, which brings back all three rows while the window
    // stays open.
    klaves(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(najdi<TDbGridVLM>("gr3")->DataSource()->RecordCount(), 3);
    klaves(edit, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(HlavneOkno, DoleZFiltraDoGridu)
{
    otvor();
    okno->Zalozky().setCurrentIndex(strana("tsDokumenty"));
    // Down in a page's filter edit moves the focus to that page's grid.
    klaves(filter("tsDokumenty"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), najdi<TDbGridVLM>("gr3"));
}

// A row that names a record opens it (its document on a double click, here none); the related cases,
// which name none, stay silent.
TEST_F(HlavneOkno, EnterADvojklikNaRiadku)
{
    otvor();
    int okien = 0;
    // The hook counts every window shown and returns 0 as its result. It is restored at the end.
    const TZobrazenieOkna predosleOkna = NastavZobrazenieOkna([&](QDialog&) { return ++okien, 0; });
    okno->Zalozky().setCurrentIndex(strana("tsDokumenty"));
    TDbGridVLM* dokumenty = najdi<TDbGridVLM>("gr3");
    // The double click tries the row's document, of which there is none, so a message appears.
    // Enter opens the detail, which is the one window counted.
    dokumenty->OnDblClick();
    klaves(dokumenty, Qt::Key_Return);
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].Text,
              QStringLiteral("K vybranému záznamu nie je v súbore uložený žiadny dokument ani príloha."));
    EXPECT_EQ(okien, 1);
    TDbGridVLM* suvisiace = najdi<TDbGridVLM>("grSuvisiaceSpisy");
    suvisiace->OnDblClick();
    klaves(suvisiace, Qt::Key_Return);
    // The related-cases grid neither shows a message nor opens a window.
    EXPECT_EQ(spravy.size(), 1u);
    EXPECT_EQ(okien, 1);
    NastavZobrazenieOkna(predosleOkna);
}

TEST_F(HlavneOkno, KlikNaTitulokCykliZoradenie)
{
    otvor();
    okno->Zalozky().setCurrentIndex(strana("tsDokumenty"));
    QApplication::processEvents();
    TDbGridVLM* grid = najdi<TDbGridVLM>("gr3");
    TMemTable* t = grid->DataSource();
    const int datum = grid->GetColumnIndex(QStringLiteral("DATUM"));
    ASSERT_GE(datum, 0);
    // Presses and releases the left button at the centre of the DATUM header section, in viewport
    // coordinates with the matching global point.
    auto klik = [&] {
        QHeaderView* h = grid->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(datum) + h->sectionSize(datum) / 2, h->height() / 2);
        QMouseEvent stlac(QEvent::MouseButtonPress, p, h->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &stlac);
        QMouseEvent pusti(QEvent::MouseButtonRelease, p, h->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &pusti);
    };
    auto predmety = [&] {
        QStringList p;
        for (t->First(); !t->Eof(); t->Next()) p << t->FieldByName(u"PREDMET").AsString();
        return p;
    };
    const QStringList naplnene = predmety();
    klik(); // only makes the column active
    // The active title index is counted one higher than the column index.
    EXPECT_EQ(grid->ActiveTitleIndex(), datum + 1);
    EXPECT_EQ(grid->Columns()[datum].Order, TOrderOption::None);
    EXPECT_EQ(predmety(), naplnene);
    klik();
    // Each click after the first moves the order on: none, then ascending, then descending, then
    // none.
    EXPECT_EQ(grid->Columns()[datum].Order, TOrderOption::Ascending);
    EXPECT_EQ(predmety(), (QStringList{QStringLiteral("Číslo účtu"), QStringLiteral("Upovedomenie o začatí"),
                                       QStringLiteral("Výzva na úhradu")}));
    klik();
    EXPECT_EQ(grid->Columns()[datum].Order, TOrderOption::Descending);
    EXPECT_EQ(predmety(), (QStringList{QStringLiteral("Výzva na úhradu"), QStringLiteral("Upovedomenie o začatí"),
                                       QStringLiteral("Číslo účtu")}));
    // The order holds for the next case's rows too.
    najdi<TDbGridVLM>("gr1")->DataSource()->SetRecNo(2);
    // The sort field stays on DATUM for the next case's rows.
    EXPECT_EQ(t->SortField(), t->FieldByName(u"DATUM").Index());
    // Back on case 100 before the last click, so the three subjects compare with the loaded order.
    najdi<TDbGridVLM>("gr1")->DataSource()->SetRecNo(1);
    klik();
    EXPECT_EQ(grid->Columns()[datum].Order, TOrderOption::None);
    // Clearing the order brings back the rows' load order, not the last sorted one.
    EXPECT_EQ(predmety(), naplnene);
}

TEST_F(HlavneOkno, StromAVsetkyUdaje)
{
    otvor();
    QTreeWidget* strom = najdi<QTreeWidget>("tvTabulky");
    // Four groups, each already expanded after the load.
    ASSERT_EQ(strom->topLevelItemCount(), 4);
    EXPECT_EQ(strom->topLevelItem(0)->text(0), QStringLiteral("Číselníky"));
    EXPECT_EQ(strom->topLevelItem(3)->text(0), QStringLiteral("Spisy"));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(strom->topLevelItem(i)->isExpanded());
    QTreeWidgetItem* spisy = strom->topLevelItem(3)->child(0);
    ASSERT_TRUE(spisy);
    QTreeWidgetItem* dokumenty = nullptr;
    for (int i = 0; i < spisy->childCount(); ++i)
        if (spisy->child(i)->data(0, Qt::UserRole).toInt() == TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY")))
            dokumenty = spisy->child(i);
    ASSERT_TRUE(dokumenty);
    TDbGridVLM* grid = najdi<TDbGridVLM>("grVsetko");
    najdi<QLineEdit>("eFilterVsetko")->setText(QStringLiteral("výzva"));
    strom->setCurrentItem(dokumenty);
    ASSERT_TRUE(grid->DataSource()->Active());
    // The filter typed before choosing the table applies at once: four physical rows, two shown.
    EXPECT_EQ(grid->DataSource()->PhysicalCount(), 4);
    EXPECT_EQ(grid->DataSource()->RecordCount(), 2);
    EXPECT_EQ(najdi<QLabel>("lFilterInfoVsetko")->text(), QStringLiteral("zobrazené 2 z 4"));
    const int jedin = grid->GetColumnIndex(QStringLiteral("JEDIN"));
    ASSERT_GE(jedin, 0);
    // JEDIN is a column of the grid but is not shown.
    EXPECT_FALSE(grid->Columns()[jedin].Visible());
    // Choosing a group node rather than a table deactivates the grid and empties its model.
    strom->setCurrentItem(strom->topLevelItem(0));
    EXPECT_FALSE(grid->DataSource()->Active());
    EXPECT_EQ(grid->Model().rowCount(), 0);
}

// The acts overview shows its subject and case columns as the records they name, as the headless table
// does (and as the search reads them); every page's grid exports under the page's or the table's name.
TEST_F(HlavneOkno, PrehladUkonovMenujeZaznamyAExportyMajuTitulok)
{
    QByteArray x = okno_prenos::xml();
    // Adds one act to case 100, addressed to subject 11.
    x.replace("</Spis><Spis id=\"101\">",
              "<Ukony><Ukon id=\"7\"><Typ>D</Typ><Predmet>Výzva</Predmet><Adresat>11</Adresat>"
              "<Spis>100</Spis></Ukon></Ukony></Spis><Spis id=\"101\">");
    okno->OtvorSubor(subor(QStringLiteral("ukony.xml"), x), false);
    EXPECT_EQ(ZdrojGridu(*najdi<TDbGridVLM>("gr3")).Titulok, QStringLiteral("Dokumenty"));
    EXPECT_EQ(ZdrojGridu(*najdi<TDbGridVLM>("grUkony")).Titulok, QStringLiteral("Úkony"));

    QTreeWidget* strom = najdi<QTreeWidget>("tvTabulky");
    TDbGridVLM* grid = najdi<TDbGridVLM>("grVsetko");
    std::map<int, QTreeWidgetItem*> uzly;
    // Maps each node's UserRole value to its node. If two nodes share a value, the later one in
    // tree order wins.
    for (QTreeWidgetItemIterator it(strom); *it; ++it) uzly[(*it)->data(0, Qt::UserRole).toInt()] = *it;
    ASSERT_TRUE(uzly.count(TabulkaUkonov));
    strom->setCurrentItem(uzly[TabulkaUkonov]);
    ASSERT_EQ(grid->DataSource()->RecordCount(), 1);
    const TMemTable& t = *grid->DataSource();
    // The subject column shows the name of subject 11, not its number.
    EXPECT_EQ(t.FieldByName(u"ADRESAR_JEDIN").DisplayTextAt(t.RowAt(0)), QStringLiteral("Peter Čierny"));
    EXPECT_TRUE(t.FieldByName(u"SPIS_JEDIN").DisplayTextAt(t.RowAt(0)).startsWith(QStringLiteral("EX 1/2024")));
    EXPECT_EQ(ZdrojGridu(*grid).Titulok, QStringLiteral("Úkony"));

    const int dokumenty = TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY"));
    ASSERT_TRUE(uzly.count(dokumenty));
    strom->setCurrentItem(uzly[dokumenty]);
    // A plain table exports under its table description.
    EXPECT_EQ(ZdrojGridu(*grid).Titulok, PopisTabulky(dokumenty));
}

// Pending events run at every percent of a load: none of them may close the window, start a second
// load or reach a record command meanwhile, and every position reported is painted.
TEST_F(HlavneOkno, PocasNacitaniaOknoNeprijmaPrikazy)
{
    // Opens the small file first, so okno.xml exists for the nested open attempted during the big
    // load.
    otvor();
    bool pocasNacitania = false;
    // A zero-delay timer fires from the event processing inside the big load. It tries to close
    // the window and start a second load, then checks that the commands are disabled.
    QTimer::singleShot(0, okno.get(), [&] {
        pocasNacitania = okno->Nacitava();
        okno->close();
        okno->OtvorSubor(dir.filePath(QStringLiteral("okno.xml")), false);
        for (const char* a : {"btnOtvor", "miOtvor", "btnKoniec", "miKoniec", "btnDetail", "btnInfo", "miHladaj"})
            EXPECT_FALSE(povolene(a)) << a;
    });
    std::set<int> namalovane;
    {
        // The counter is given the set and lives only around the load, so the set is read after
        // the scope closes.
        TPocitadloPriebehu pocitadlo(namalovane);
        okno->OtvorSubor(subor(QStringLiteral("velky.xml"), velkyPrenos()), false);
    }
    EXPECT_TRUE(pocasNacitania);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->Nacitava());
    EXPECT_EQ(okno->Spis(), 100);
    EXPECT_TRUE(povolene("btnOtvor"));
    EXPECT_TRUE(povolene("btnDetail"));
    EXPECT_TRUE(spravy.empty());
    // The loader reports each whole percent it passes; a file of many blocks passes nearly all of them.
    EXPECT_GE(namalovane.size(), 90u);
    EXPECT_TRUE(namalovane.count(100));
}

TEST_F(HlavneOkno, StartSNeexistujucimSuborom)
{
    okno.reset();
    auto druhe = std::make_unique<TfrmViewerSpisy>();
    // No file exists at this path. Two event passes let the deferred start run.
    druhe->NastavSuborPriStarte(dir.filePath(QStringLiteral("nie-je.xml")));
    druhe->show();
    QApplication::processEvents();
    QApplication::processEvents();
    // A missing start-up file is passed over silently: no message, no case, and no file name kept.
    EXPECT_TRUE(spravy.empty());
    EXPECT_EQ(druhe->Spis(), 0);
    EXPECT_TRUE(druhe->Data().SuborXml().isEmpty());
}

TEST_F(HlavneOkno, StartSoSuborom)
{
    okno.reset();
    auto druhe = std::make_unique<TfrmViewerSpisy>();
    druhe->NastavSuborPriStarte(subor(QStringLiteral("start.xml"), okno_prenos::xml()));
    druhe->show();
    for (int i = 0; i < 5 && druhe->Spis() == 0; ++i) QApplication::processEvents();
    EXPECT_EQ(druhe->Spis(), 100);
}

// Every view against the grid of its page, on an opened case: the page the view names holds the grid,
// the grid's table has the view's fields with their types, and the grid shows the captioned fields in
// the view's order with their captions, alignment and share of spare width.
TEST_F(HlavneOkno, KazdyPohladAStlpceJehoGridu)
{
    otvor();
    // Maps each view column's type letter to the field type expected. `at` throws on any other
    // letter, which the test reports as an error.
    const std::map<char, TFieldType> typy = {{'I', TFieldType::ftLargeint},  {'F', TFieldType::ftFloat},
                                             {'D', TFieldType::ftDate},      {'T', TFieldType::ftDateTime},
                                             {'B', TFieldType::ftBoolean},   {'M', TFieldType::ftWideMemo},
                                             {'S', TFieldType::ftWideString}};
    // Goes through every view in `Pohlady`, each with its grid as found by `GridPohladu`.
    for (int v = 0; v < PocetPohladov; ++v) {
        const TPohlad& pohlad = *Pohlady[v];
        SCOPED_TRACE(testing::Message() << "view " << v << " " << pohlad.Zalozka);
        TDbGridVLM* grid = okno->GridPohladu(v);
        ASSERT_TRUE(grid);
        EXPECT_TRUE(najdi<QWidget>(pohlad.Zalozka)->isAncestorOf(grid));
        const auto zalozka = std::find_if(std::begin(ZalozkyOkna), std::end(ZalozkyOkna), [&](const TZalozkaOkna& z) {
            return QLatin1String(z.Meno) == QLatin1String(pohlad.Zalozka);
        });
        ASSERT_NE(zalozka, std::end(ZalozkyOkna));
        EXPECT_EQ(zalozka->Tag, pohlad.Tag);
        // View 1 is the related-cases grid inside another page, so its index is held by
        // `SuvisiaceSpisy` rather than by its page.
        EXPECT_EQ(v == 1 ? SuvisiaceSpisy.Pohlad : zalozka->Pohlad, v);

        const TMemTable& t = *grid->DataSource();
        // Every view's table has three leading fields, so view column i is field 3 + i.
        ASSERT_EQ(t.FieldCount(), 3 + int(pohlad.Stlpce.size()));
        std::vector<const TStlpecPohladu*> stlpce;
        for (std::size_t i = 0; i < pohlad.Stlpce.size(); ++i) {
            const TStlpecPohladu& s = pohlad.Stlpce[i];
            const TField& f = t.Field(3 + int(i));
            EXPECT_EQ(f.FieldName(), QLatin1String(s.Pole));
            EXPECT_EQ(f.DataType(), typy.at(s.Typ)) << s.Pole;
            EXPECT_TRUE(f.Visible) << s.Pole;
            // Only columns with a caption become grid columns, and they keep the view's order.
            if (s.Titulok) stlpce.push_back(&s);
        }

        const TVLMColumns& c = grid->Columns();
        ASSERT_EQ(c.Count(), int(stlpce.size()));
        for (int i = 0; i < c.Count(); ++i) {
            const TStlpecPohladu& s = *stlpce[std::size_t(i)];
            EXPECT_EQ(c[i].FieldName(), QLatin1String(s.Pole));
            EXPECT_EQ(c[i].Title().Caption, QString::fromUtf8(s.Titulok));
            EXPECT_EQ(grid->ColumnField(i), t.FindField(QString::fromLatin1(s.Pole))) << s.Pole;
            // Stred maps to centre and Vpravo to right. Any other value leaves the alignment
            // unset.
            const std::optional<Qt::Alignment> zarovnanie =
                s.Zarovnanie == TZarovnanie::Stred    ? std::optional<Qt::Alignment>(Qt::AlignHCenter)
                : s.Zarovnanie == TZarovnanie::Vpravo ? std::optional<Qt::Alignment>(Qt::AlignRight)
                                                      : std::nullopt;
            EXPECT_EQ(c[i].Alignment(), zarovnanie) << s.Pole;
            // The share of spare width must match the view column's `Prisposobit` setting.
            EXPECT_EQ(c[i].AutoSizeAlignment, s.Prisposobit) << s.Pole;
        }
    }
}

} // namespace
