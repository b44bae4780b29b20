// The search window as a user drives it: typing starts and restarts the search, stopping keeps what was
// found, the list equals the headless command's output, Enter and a double click open the record, and
// the main window's command, its availability and a new file's effect on the window; the documents'
// hits while the index grows.
#include "ui/okno_hladania_v_subore.h"

#include "dokumenty/hladanie_v_dokumentoch.h"
#include "dokumenty/index_dokumentov.h"
#include "dokumenty/model_hladania_dokumentov.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "pomocky/straz_lokality.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/model_hladania.h"
#include "presentation/popisy.h"
#include "tests/dokumenty/prenos_s_dokumentmi.h"
#include "tests/dokumenty/spustac_v_procese.h"
#include "ui/hlavne_okno.h"
#include "ui/okno_nahladu.h"
#include "ui/okno_zaznamu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QThread>

namespace {

// The list as the headless command prints it: table, record id, column name, the shown value.
QStringList zoznam(const TfrmHladanieVPrenose& iOkno)
{
    const TModelHladania& m = iOkno.Model();
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i) {
        const TVysledokHladania& v = *m.Vysledok(i);
        const THladanieVPrenose& h = *m.Hladanie();
        r << QStringList{h.Tabulka(v), QString::number(h.Jedin(v)), h.Stlpec(v),
                         okna::Bunka(m.Text(i, TModelHladania::Hodnota))}
                 .join(u'\t');
    }
    return r;
}

// Typed into the edit key by key, as a user types.
void pis(QLineEdit* iEdit, const QString& iText)
{
    iEdit->setFocus();
    for (const QChar c : iText) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(iEdit, &k);
    }
}

void dvojklik(QWidget* iPlocha, const QPoint& iKde)
{
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(t, iKde, iPlocha->mapToGlobal(iKde), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(iPlocha, &e);
    }
}

class OknoHladania : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        subor = okna_prenos::Zapis(dir, data);
        okno = std::make_unique<TfrmHladanieVPrenose>(data);
        okno->show();
    }
    QLineEdit* text() const { return okno->findChild<QLineEdit*>(QStringLiteral("eHladany")); }
    QString stav() const { return okno->findChild<QLabel*>(QStringLiteral("lStav"))->text(); }

    QTemporaryDir dir;
    QString subor;
    TViewerData data;
    okna::TSeamy seamy;
    std::unique_ptr<TfrmHladanieVPrenose> okno;
};

TEST_F(OknoHladania, ZoznamJeAkoVypisPrikazu)
{
    for (const char* t : {"firma", "ODOSLANY", "vyzva", "EX 2", "žiadny taký"}) {
        okno->Hladaj(QString::fromUtf8(t));
        okno->Dokonci();
        EXPECT_FALSE(okno->Bezi());
        EXPECT_EQ(okno->Model().rowCount() == 0, qstrcmp(t, "žiadny taký") == 0) << t;
        EXPECT_EQ(zoznam(*okno), okna::Program({QStringLiteral("--search"), QString::fromUtf8(t), subor})) << t;
        EXPECT_TRUE(stav().startsWith(QStringLiteral("Nájdené záznamy: %1 ").arg(okno->Model().rowCount()))) << t;
    }
    // The record's columns beyond the first are counted: the subject is the document's office and the
    // SMS's addressee, each record once.
    okno->Hladaj(QStringLiteral("firma"));
    okno->Dokonci();
    ASSERT_GE(okno->Model().rowCount(), 3);
    EXPECT_EQ(okno->Model().Text(0, TModelHladania::Tabulka),
              PopisTabulky(TViewerData::IndexTabulky(QStringLiteral("ADRESAR"))));
    EXPECT_EQ(okno->Model().Text(0, TModelHladania::Zaznam), QStringLiteral("Firma & syn s.r.o."));
}

TEST_F(OknoHladania, PisanieZacinaZnovaAZastavenieNechaNajdene)
{
    // Each keystroke starts anew from an empty list; the search then runs between the window's events.
    pis(text(), QStringLiteral("fir"));
    EXPECT_EQ(okno->Model().rowCount(), 0);
    EXPECT_TRUE(okno->Bezi());
    EXPECT_TRUE(okno->findChild<QPushButton*>(QStringLiteral("btnZastav"))->isEnabled());
    for (int i = 0; i < 1000 && okno->Bezi(); ++i) QApplication::processEvents();
    EXPECT_FALSE(okno->Bezi());
    const QStringList fir = zoznam(*okno);
    ASSERT_FALSE(fir.isEmpty());

    // Stopped before its first step: nothing listed, the status says so; the text stays.
    pis(text(), QStringLiteral("ma"));
    okno->findChild<QPushButton*>(QStringLiteral("btnZastav"))->click();
    EXPECT_FALSE(okno->Bezi());
    EXPECT_EQ(okno->Model().rowCount(), 0);
    EXPECT_TRUE(stav().startsWith(QStringLiteral("Hľadanie zastavené. Nájdené záznamy: 0"))) << stav().toStdString();
    EXPECT_FALSE(okno->findChild<QPushButton*>(QStringLiteral("btnZastav"))->isEnabled());

    // The same text again runs to the end; a text of blanks lists and says nothing.
    okno->Obnov();
    okno->Dokonci();
    EXPECT_EQ(zoznam(*okno), fir);
    text()->setText(QStringLiteral("   "));
    EXPECT_FALSE(okno->Bezi());
    EXPECT_EQ(okno->Model().rowCount(), 0);
    EXPECT_EQ(stav(), QString());

    // Closing stops it.
    okno->Hladaj(QStringLiteral("a"));
    EXPECT_TRUE(okno->Bezi());
    okno->close();
    EXPECT_FALSE(okno->Bezi());
}

TEST_F(OknoHladania, EnterADvojklikOtvoriaZaznam)
{
    std::vector<std::pair<int, qint64>> otvorene;
    QStringList nadpisy;
    seamy.PriOkne = [&](QDialog& d) {
        if (auto* z = qobject_cast<TfrmViewerZaznam*>(&d)) otvorene.push_back({z->Tab(), z->Jedin()});
        nadpisy << d.windowTitle();
    };
    okno->Hladaj(QStringLiteral("odoslaný"));
    okno->Dokonci();
    ASSERT_EQ(okno->Model().rowCount(), 1);
    okna::Klaves(okno->Vysledky(), Qt::Key_Return);
    const int sms = TViewerData::IndexTabulky(QStringLiteral("SMS"));
    ASSERT_EQ(otvorene.size(), 1u);
    EXPECT_EQ(otvorene[0], std::make_pair(sms, qint64(300)));

    // An act has no record: its row's columns are shown.
    okno->Hladaj(QStringLiteral("výzva"));
    okno->Dokonci();
    ASSERT_EQ(okno->Model().rowCount(), 1);
    QTableView* v = okno->Vysledky();
    const QRect bunka = v->visualRect(okno->Model().index(0, 1));
    dvojklik(v->viewport(), bunka.center());
    EXPECT_EQ(seamy.PocetOkien, 2);
    EXPECT_EQ(otvorene.size(), 2u);
    EXPECT_EQ(otvorene.back().second, 0); // row mode names no record
}

TEST(OknoHladaniaHlavneOkno, PrikazOknaANovySubor)
{
    const TStrazLokality lokalita(TStrazLokality::Slovenska());
    QTemporaryDir dir;
    TViewerData data;
    const QString subor = okna_prenos::Zapis(dir, data);
    okna::TSeamy seamy;
    TfrmViewerSpisy hlavne;
    hlavne.show();
    QAction* prikaz = hlavne.findChild<QAction*>(QStringLiteral("miHladajVsade"));
    ASSERT_TRUE(prikaz);
    EXPECT_EQ(prikaz->text(), QStringLiteral("Hľadať v celom súbore..."));
    EXPECT_EQ(prikaz->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    QAction* tlacidlo = hlavne.findChild<QAction*>(QStringLiteral("btnHladajVsade"));
    ASSERT_TRUE(tlacidlo);
    // Nothing to search before a file is open.
    EXPECT_FALSE(prikaz->isEnabled());
    EXPECT_FALSE(tlacidlo->isEnabled());

    hlavne.OtvorSubor(subor, false);
    EXPECT_TRUE(prikaz->isEnabled());
    tlacidlo->trigger();
    TfrmHladanieVPrenose* okno = hlavne.OknoHladania();
    ASSERT_TRUE(okno);
    EXPECT_TRUE(okno->isVisible());
    okno->Hladaj(QStringLiteral("firma"));
    okno->Dokonci();
    const int pred = okno->Model().rowCount();
    EXPECT_GT(pred, 0);

    // A new file: the results go before the store changes and the text is searched in the new file.
    hlavne.OtvorSubor(subor, false);
    EXPECT_TRUE(okno->isEnabled());
    okno->Dokonci();
    EXPECT_EQ(okno->Model().rowCount(), pred);
    // A file that fails to load leaves nothing to list.
    const QString zly = dir.filePath(QStringLiteral("zly.xml"));
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<nie");
    f.close();
    hlavne.OtvorSubor(zly, false);
    okno->Dokonci();
    EXPECT_EQ(okno->Model().rowCount(), 0);
    // The same window comes back for the command.
    prikaz->setEnabled(true);
    EXPECT_EQ(&hlavne.OtvorHladanie(), okno);
}

} // namespace

namespace {

// The preview's requests left unanswered: the test looks at what the window was asked to show.
class TTichyBehNahladu : public TBehNahladu {
public:
    void Spusti(const QByteArray&, THotovo) override {}
};

// Runs the window's events until iPodmienka holds (or a minute passes, and the test fails on it).
bool pockaj(const std::function<bool()>& iPodmienka)
{
    QElapsedTimer t;
    t.start();
    while (!iPodmienka() && t.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return iPodmienka();
}

} // namespace

// The documents' hits come in while the index grows, and Enter opens the preview on the hit's page
// with the text to highlight.
TEST(OknoHladaniaDokumentovVlak, ZhodyPribudajuPocasIndexovania)
{
    TViewerData data;
    NacitajPrenosSDokumentmi(data);
    std::atomic<bool> pusti{false};
    TIndexDokumentov index;
    // One reader, held before the long text until the test lets it go.
    index.Spusti(data, 1, TSpustacVProcese::Vyrobca([&](const QString& iNazov, const std::atomic<bool>& iStop) {
                     if (iNazov != QStringLiteral("vyzva.txt")) return;
                     while (!pusti && !iStop) QThread::msleep(1);
                 }));
    TfrmHladanieVPrenose okno(data);
    okno.NastavIndex(&index);
    okno.show();
    okno.Hladaj(QStringLiteral("exekúc"));
    const TModelHladaniaDokumentov& m = okno.ModelDokumentov();
    ASSERT_TRUE(pockaj([&] { return index.Spracovanych() == 2 && m.rowCount() == 1; }));
    EXPECT_EQ(okno.StavDokumentov(), QStringLiteral("V dokumentoch: 1 (indexované 2 z 4 dokumentov)"));
    EXPECT_EQ(m.Text(0, TModelHladaniaDokumentov::Subor), QStringLiteral("rozhodnutie.pdf"));
    EXPECT_EQ(m.Text(0, TModelHladaniaDokumentov::Strana), QStringLiteral("1"));
    EXPECT_EQ(m.Text(0, TModelHladaniaDokumentov::Ukazka), QStringLiteral("Uznesenie o vykonani »exekuc«ie"));

    pusti = true;
    ASSERT_TRUE(pockaj([&] { return m.rowCount() == 2 && !index.Bezi(); }));
    ASSERT_TRUE(
        pockaj([&] { return okno.StavDokumentov().endsWith(QStringLiteral("(prehľadané všetky dokumenty)")); }));
    EXPECT_EQ(okno.StavDokumentov(), QStringLiteral("V dokumentoch: 2 (prehľadané všetky dokumenty)"));
    EXPECT_EQ(m.Text(1, TModelHladaniaDokumentov::Subor), QStringLiteral("vyzva.txt"));
    EXPECT_EQ(m.Text(1, TModelHladaniaDokumentov::Strana), QString());

    std::vector<TMiestoVDokumente> otvorene;
    NastavOtvaracDokumentu([&](QWidget* iOkno, const TMiestoVDokumente& iMiesto) {
        EXPECT_EQ(iOkno, &okno);
        otvorene.push_back(iMiesto);
    });
    // The second page of the PDF, and a file inside a container.
    const struct {
        const char* Hladany;
        QStringList Cesta;
        int Strana;
    } pripady[] = {
        {"trovy", {}, 1},
        {"mzde", {QStringLiteral("b/d.zip"), QStringLiteral("e.txt")}, 0},
    };
    for (const auto& p : pripady) {
        okno.Hladaj(QString::fromUtf8(p.Hladany));
        okno.Dokonci();
        ASSERT_EQ(m.rowCount(), 1) << p.Hladany;
        okno.Dokumenty()->setCurrentIndex(m.index(0, 0));
        okna::Klaves(okno.Dokumenty(), Qt::Key_Return);
        ASSERT_FALSE(otvorene.empty()) << p.Hladany;
        const TMiestoVDokumente& miesto = otvorene.back();
        EXPECT_EQ(miesto.Subor, index.Dokument(m.Zhoda(0)->Cast->Dokument).Subor);
        EXPECT_EQ(miesto.Nazov, index.Dokument(m.Zhoda(0)->Cast->Dokument).Nazov);
        EXPECT_EQ(miesto.Cesta, p.Cesta) << p.Hladany;
        EXPECT_EQ(miesto.Strana, p.Strana) << p.Hladany;
        EXPECT_EQ(miesto.Hladane, QString::fromUtf8(p.Hladany));
    }
    EXPECT_EQ(otvorene.size(), 2u);
    NastavOtvaracDokumentu({});

    // Without a replacement the hit opens in the preview window, on its page, with the text to find.
    TTichyBehNahladu beh;
    TBehNahladu* predtym = NastavBehNahladu(&beh);
    okno.Hladaj(QStringLiteral("trovy"));
    okno.Dokonci();
    ASSERT_EQ(m.rowCount(), 1);
    okno.Dokumenty()->setCurrentIndex(m.index(0, 0));
    okna::Klaves(okno.Dokumenty(), Qt::Key_Return);
    TfrmNahladSuboru* nahlad = NahladOkna(&okno);
    ASSERT_TRUE(nahlad);
    EXPECT_TRUE(nahlad->isVisible());
    EXPECT_EQ(nahlad->Ciel().Subor, index.Dokument(0).Subor);
    EXPECT_EQ(nahlad->Ciel().Strana, 1);
    EXPECT_EQ(nahlad->Ciel().Hladane, QStringLiteral("trovy"));
    ZabudniNahlad(&okno);
    NastavBehNahladu(predtym);
}

// The main window indexes after a load and shows the progress in its status bar; a new load stops the
// readers inside their documents and indexes the new store.
TEST(OknoHladaniaDokumentovVlak, HlavneOknoIndexujeAZastaviPriNovomNacitani)
{
    QTemporaryDir dir;
    const QString subor = dir.filePath(QStringLiteral("dokumenty.xml"));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(XmlPrenosuSDokumentmi());
    f.close();
    std::atomic<bool> pusti{false};
    std::atomic<int> zastavene{0};
    NastavVyrobcuSpustacovDavky(TSpustacVProcese::Vyrobca([&](const QString&, const std::atomic<bool>& iStop) {
        while (!pusti && !iStop) QThread::msleep(1);
        if (iStop) {
            ++zastavene;
            throw EDokument(QStringLiteral("spracovanie bolo zastavené."));
        }
    }));
    okna::TSeamy seamy;
    {
        TfrmViewerSpisy hlavne;
        hlavne.show();
        hlavne.OtvorSubor(subor, false);
        auto* priebeh = hlavne.findChild<QLabel*>(QStringLiteral("sbIndexDokumentov"));
        ASSERT_TRUE(priebeh);
        ASSERT_TRUE(pockaj([&] { return priebeh->isVisible(); }));
        EXPECT_EQ(priebeh->text(), QStringLiteral("Indexujem dokumenty: 0 z 4"));
        // A document of this store in the preview, as the search window opens it.
        TTichyBehNahladu beh;
        TBehNahladu* predtym = NastavBehNahladu(&beh);
        TCielNahladu ciel;
        ciel.Subor = hlavne.IndexDokumentov().Dokument(0).Subor;
        ciel.Nazov = hlavne.IndexDokumentov().Dokument(0).Nazov;
        UkazNahlad(&hlavne, ciel);
        EXPECT_TRUE(NahladOtvoreny(&hlavne));

        hlavne.OtvorSubor(subor, false);
        // The preview let go of the file before the store was replaced.
        EXPECT_FALSE(NahladOtvoreny(&hlavne));
        NastavBehNahladu(predtym);
        EXPECT_GE(zastavene, 1);
        EXPECT_TRUE(hlavne.IndexDokumentov().Bezi());
        pusti = true;
        ASSERT_TRUE(pockaj([&] { return !hlavne.IndexDokumentov().Bezi() && !priebeh->isVisible(); }));
        EXPECT_EQ(hlavne.IndexDokumentov().Spracovanych(), 4);
        EXPECT_EQ(hlavne.IndexDokumentov().Data(), &hlavne.Data());
    }
    NastavVyrobcuSpustacovDavky({});
}
