// The preview window over documents made in the test: each kind shown from the worker's answers (here
// answered in this process, when and in the order the test says), stale answers dropped, the page
// memory's bound, find and copy, "Otvoriť" through the replaced opener, one window per main window.
#include "ui/okno_nahladu.h"
#include "ui/text_html_nahladu.h"

#include "store/viewer_subor.h"
#include "tests/dokumenty/cms_pomocky.h"
#include "tests/dokumenty/dokumenty_pomocky.h"
#include "tests/dokumenty/spustac_v_procese.h"
#include "tests/ui/okna_seamy.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>

namespace {

// Requests wait here until the test answers them (in this process, as the worker would).
class TRucnyBeh : public TBehNahladu {
public:
    TRucnyBeh() : FPredosly(NastavBehNahladu(this)) {}
    ~TRucnyBeh() override { NastavBehNahladu(FPredosly); }
    void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) override
    {
        Cakajuce.append({iPoziadavka, std::move(iHotovo)});
        ++Poslanych;
    }
    // Answers the iI-th waiting request; an answer may send the next one.
    void Odpovedz(qsizetype iI = 0)
    {
        auto c = Cakajuce.takeAt(iI);
        c.second(VybavPoziadavku(c.first), {});
    }
    void OdpovedzVsetky()
    {
        while (!Cakajuce.isEmpty()) Odpovedz();
    }
    QList<std::pair<QByteArray, THotovo>> Cakajuce;
    int Poslanych = 0;

private:
    TBehNahladu* FPredosly;
};

QByteArray png(int iSirka, int iVyska)
{
    QImage i(iSirka, iVyska, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, "PNG");
    return b;
}

struct TSubor {
    TViewerSubor Subor;
    TCielNahladu Ciel;
    TSubor(const QString& iNazov, const QByteArray& iData)
    {
        Subor.NazovSuboru = iNazov;
        Subor.NastavData(iData);
        Ciel.Subor = &Subor;
        Ciel.Nazov = iNazov;
    }
};

template <class T> T* prvok(const QWidget& iOkno, const char* iMeno)
{
    return iOkno.findChild<T*>(QLatin1String(iMeno));
}

// Which page is shown: its first word.
QString prveSlovo(const TfrmNahladSuboru& iOkno)
{
    const QList<TSlovoStrany>& s = iOkno.StranaWidget().Strana().Slova;
    return s.isEmpty() ? QString() : s.first().Text;
}

QByteArray strany(int iPocet)
{
    QList<QByteArray> s;
    for (int i = 1; i <= iPocet; ++i) s.append("Strana" + QByteArray::number(i) + " text");
    return Pdf(s);
}

} // namespace

TEST(OknoNahladu, KazdyDruhSaZobraziZOdpovedeWorkera)
{
    TRucnyBeh beh;
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("JUDr. Mária Exekútorová"));
    const QByteArray rozhodnutie = Pdf({"Uznesenie o vykonani", "Strana dva"});
    const struct {
        const char* Nazov;
        QByteArray Data;
        const char* Stred; // what shows: the page, the text (and inner files) or the message
        int Stran;
        QString Text;       // the text box's beginning, or the message
        QStringList Subory; // inner files listed
        int Podpisov;
        bool Otvorit;
    } pripady[] = {
        {"rozhodnutie.pdf", rozhodnutie, "saStrana", 2, {}, {}, 0, false},
        {"foto.png", png(40, 30), "saStrana", 1, {}, {}, 0, false},
        {"sken.tif", Tiff({QSize(20, 10), QSize(10, 20), QSize(8, 8)}), "saStrana", 3, {}, {}, 0, false},
        {"poznamka.txt",
         "riadok jeden\nriadok dva",
         "spText",
         0,
         QStringLiteral("riadok jeden\nriadok dva"),
         {},
         0,
         false},
        {"balik.zip",
         Zip({{QStringLiteral("a.txt"), "prvý"}, {QStringLiteral("b/c.pdf"), rozhodnutie}}),
         "spText",
         0,
         {},
         {QStringLiteral("a.txt"), QStringLiteral("b/c.pdf")},
         0,
         false},
        {"podpisane.pdf.p7m", podpisovatel.Podpis(rozhodnutie), "saStrana", 2, {}, {}, 1, false},
        {"stary.doc",
         QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'),
         "spText",
         0,
         {},
         {},
         0,
         true},
        {"zly.pdf",
         "%PDF-1.4\n1 0 obj << /Type /Catalog",
         "lbSprava",
         0,
         QStringLiteral("Súbor sa nepodarilo zobraziť: Súbor nie je čitateľný dokument PDF."),
         {},
         0,
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazov);
        TSubor s(QString::fromUtf8(p.Nazov), p.Data);
        TfrmNahladSuboru okno;
        okno.show();
        okno.Zobraz(s.Ciel);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Náhľad súboru – ") + s.Ciel.Nazov);
        EXPECT_EQ(okno.Sprava(), QStringLiteral("Načítavam…"));
        EXPECT_TRUE(okno.Caka());
        beh.OdpovedzVsetky();
        EXPECT_FALSE(okno.Caka());
        const auto* stred = okno.findChild<QStackedWidget*>();
        ASSERT_NE(stred, nullptr);
        EXPECT_EQ(stred->currentWidget()->objectName(), QLatin1String(p.Stred));
        if (p.Stran > 0) {
            EXPECT_TRUE(okno.Sprava().isEmpty());
            EXPECT_EQ(prvok<QLabel>(okno, "lbStran")->text(), QStringLiteral("z %1").arg(p.Stran));
            EXPECT_FALSE(okno.StranaWidget().Strana().Obraz.isNull());
            // The last page (frame) comes as well.
            okno.ChodNaStranu(p.Stran - 1);
            beh.OdpovedzVsetky();
            EXPECT_EQ(okno.Strana(), p.Stran - 1);
            // A small picture whole at its own size, not blown up to the window.
            if (QLatin1String(p.Nazov) == QLatin1String("foto.png")) {
                EXPECT_EQ(okno.StranaWidget().size(), QSize(40, 30));
            }
            EXPECT_TRUE(okno.Sprava().isEmpty()) << qPrintable(okno.Sprava());
        }
        if (QLatin1String(p.Stred) == QLatin1String("lbSprava")) {
            EXPECT_EQ(okno.Sprava(), p.Text);
        } else if (!p.Text.isEmpty()) {
            EXPECT_EQ(prvok<QPlainTextEdit>(okno, "meText")->toPlainText(), p.Text);
        }
        QStringList subory;
        const auto* zoznam = prvok<QListWidget>(okno, "lbSubory");
        for (int i = 0; i < zoznam->count(); ++i) subory << zoznam->item(i)->data(Qt::UserRole).toString();
        if (QLatin1String(p.Stred) == QLatin1String("spText")) {
            EXPECT_EQ(subory, p.Subory);
        }
        const auto* podpisy = prvok<QTableWidget>(okno, "grPodpisy");
        EXPECT_EQ(podpisy->isVisible(), p.Podpisov > 0);
        if (p.Podpisov > 0) {
            ASSERT_EQ(podpisy->rowCount(), p.Podpisov);
            EXPECT_EQ(podpisy->item(0, 0)->text(), QStringLiteral("JUDr. Mária Exekútorová"));
            EXPECT_EQ(podpisy->item(0, 3)->text(), QStringLiteral("zhoduje sa"));
            for (int r = 0; r < podpisy->rowCount(); ++r)
                for (int c = 0; c < 4; ++c) EXPECT_FALSE(podpisy->item(r, c)->text().contains(QStringLiteral("platn")));
        }
        EXPECT_EQ(prvok<QPushButton>(okno, "btnOtvorit")->isVisible(), p.Otvorit);
    }
}

TEST(OknoNahladu, VnutornySuborVTomIstomOkneASpat)
{
    TRucnyBeh beh;
    const QByteArray vnoreny = Zip({{QStringLiteral("e.txt"), "vnorený text"}});
    const TTestovaciPodpisovatel podpisovatel(QStringLiteral("Exekútor"));
    TSubor s(QStringLiteral("balik.zip"),
             Zip({{QStringLiteral("a.txt"), "prvý"},
                  {QStringLiteral("b/d.zip"), vnoreny},
                  {QStringLiteral("c.pdf"), Pdf({"Vnutorne PDF"})},
                  {QStringLiteral("d.pdf.p7m"), podpisovatel.Podpis(Pdf({"Podpisane PDF"}))}}));
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(s.Ciel);
    beh.OdpovedzVsetky();
    // Two levels down, by the list as a user chooses.
    auto* zoznam = prvok<QListWidget>(okno, "lbSubory");
    ASSERT_EQ(zoznam->count(), 4);
    emit zoznam->itemActivated(zoznam->item(1));
    beh.OdpovedzVsetky();
    EXPECT_EQ(okno.Ciel().Cesta, QStringList{QStringLiteral("b/d.zip")});
    EXPECT_TRUE(prvok<QWidget>(okno, "btnSpat")->isVisible());
    EXPECT_EQ(prvok<QLabel>(okno, "lbCesta")->text(), QStringLiteral("balik.zip › b/d.zip"));
    okno.OtvorVnutorny(QStringLiteral("e.txt"));
    beh.OdpovedzVsetky();
    EXPECT_EQ(prvok<QPlainTextEdit>(okno, "meText")->toPlainText(), QStringLiteral("vnorený text"));
    okno.Spat();
    okno.Spat();
    beh.OdpovedzVsetky();
    EXPECT_TRUE(okno.Ciel().Cesta.isEmpty());
    EXPECT_FALSE(prvok<QWidget>(okno, "btnSpat")->isVisible());
    EXPECT_EQ(prvok<QListWidget>(okno, "lbSubory")->count(), 4);
    // A PDF inside is paged like one outside.
    okno.OtvorVnutorny(QStringLiteral("c.pdf"));
    beh.OdpovedzVsetky();
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Vnutorne"));
    // A signed file inside: entered through its envelope, under its signatures; back goes to the zip.
    okno.Spat();
    beh.OdpovedzVsetky();
    okno.OtvorVnutorny(QStringLiteral("d.pdf.p7m"));
    beh.OdpovedzVsetky();
    EXPECT_EQ(okno.Ciel().Cesta, (QStringList{QStringLiteral("d.pdf.p7m"), QStringLiteral("d.pdf")}));
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Podpisane"));
    EXPECT_EQ(prvok<QTableWidget>(okno, "grPodpisy")->rowCount(), 1);
    EXPECT_TRUE(prvok<QWidget>(okno, "btnSpat")->isVisible());
    okno.Spat();
    beh.OdpovedzVsetky();
    EXPECT_TRUE(okno.Ciel().Cesta.isEmpty());
    EXPECT_FALSE(prvok<QTableWidget>(okno, "grPodpisy")->isVisible());
    // An inner file the container does not hold: the message, and the window goes on.
    okno.OtvorVnutorny(QStringLiteral("nie.txt"));
    beh.OdpovedzVsetky();
    EXPECT_EQ(okno.Sprava(), QStringLiteral("Súbor sa nepodarilo zobraziť: V súbore balik.zip nie je súbor nie.txt."));
}

TEST(OknoNahladu, ZastaraneOdpovedeSaZahodiaJednaVLete)
{
    TRucnyBeh beh;
    TSubor a(QStringLiteral("a.pdf"), strany(5));
    TSubor b(QStringLiteral("b.txt"), "text b");
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(a.Ciel);
    beh.OdpovedzVsetky();
    ASSERT_EQ(prveSlovo(okno), QStringLiteral("Strana1"));
    // Walking pages while the worker works: one request in flight, only the last one waits.
    const int pred = beh.Poslanych;
    okno.ChodNaStranu(1);
    okno.ChodNaStranu(2);
    okno.ChodNaStranu(3);
    EXPECT_EQ(beh.Cakajuce.size(), 1);
    EXPECT_EQ(beh.Poslanych, pred + 1);
    beh.Odpovedz(); // page 2's picture: stale, not shown; page 4's request goes now
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana1"));
    EXPECT_TRUE(okno.Caka());
    ASSERT_EQ(beh.Cakajuce.size(), 1);
    beh.Odpovedz();
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana4"));
    EXPECT_EQ(beh.Poslanych, pred + 2);
    EXPECT_FALSE(okno.Caka());

    // Another file while a page is on its way: the page's late answer shows nothing.
    okno.ChodNaStranu(4);
    okno.Zobraz(b.Ciel);
    EXPECT_EQ(okno.Sprava(), QStringLiteral("Načítavam…"));
    beh.Odpovedz();
    EXPECT_EQ(okno.Sprava(), QStringLiteral("Načítavam…"));
    beh.OdpovedzVsetky();
    EXPECT_EQ(prvok<QPlainTextEdit>(okno, "meText")->toPlainText(), QStringLiteral("text b"));

    // The window gone before its answer: the answer goes nowhere.
    auto* docasne = new TfrmNahladSuboru;
    docasne->Zobraz(a.Ciel);
    delete docasne;
    beh.OdpovedzVsetky();
}

TEST(OknoNahladu, NajviacTriDekodovaneStranyAZnovuBezWorkera)
{
    TRucnyBeh beh;
    TSubor a(QStringLiteral("a.pdf"), strany(6));
    TfrmNahladSuboru okno;
    okno.show();
    okno.NastavZvacsenie(4); // 100 %: one zoom for every page
    okno.Zobraz(a.Ciel);
    beh.OdpovedzVsetky();
    for (int i = 1; i < 6; ++i) {
        okna::Klaves(okno.findChild<QWidget*>(QStringLiteral("saStrana")), Qt::Key_PageDown);
        beh.OdpovedzVsetky();
        EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana%1").arg(i + 1));
        EXPECT_LE(okno.PocetPamatanychStran(), 3);
    }
    EXPECT_EQ(okno.PocetPamatanychStran(), 3);
    // The two pages before are still decoded: back to them without asking; further back asks again.
    const int pred = beh.Poslanych;
    okno.ChodNaStranu(4);
    okno.ChodNaStranu(3);
    EXPECT_EQ(beh.Poslanych, pred);
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana4"));
    okno.ChodNaStranu(0);
    EXPECT_EQ(beh.Poslanych, pred + 1);
    beh.OdpovedzVsetky();
    EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana1"));
    EXPECT_EQ(okno.PocetPamatanychStran(), 3);
    // Another zoom is a new picture: at 200 % twice the pixels of 100 %.
    const int sirka = okno.StranaWidget().Strana().Obraz.width();
    okno.NastavZvacsenie(7);
    beh.OdpovedzVsetky();
    EXPECT_EQ(okno.Dpi(), 192);
    EXPECT_NEAR(okno.StranaWidget().Strana().Obraz.width(), 2 * sirka, 1);
    EXPECT_EQ(okno.StranaWidget().width(), okno.StranaWidget().Strana().Obraz.width());
}

TEST(OknoNahladu, HladanieZvyrazniZhodyAKopirujeVyber)
{
    TRucnyBeh beh;
    TSubor a(QStringLiteral("a.pdf"), Pdf({"Uvod bez toho", "Exekucia a exekucia", "Nic", "Koniec exekucie"}));
    a.Ciel.Hladane = QStringLiteral("exekúci");
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(a.Ciel);
    beh.OdpovedzVsetky();
    auto* zhody = prvok<QLabel>(okno, "lbZhody");
    EXPECT_EQ(prvok<QLineEdit>(okno, "edHladaj")->text(), QStringLiteral("exekúci"));
    EXPECT_EQ(zhody->text(), QStringLiteral("3 zhôd"));
    EXPECT_TRUE(okno.StranaWidget().Zhody().isEmpty());
    // Next: page 2's first match, then its second, then page 4, then round to page 2.
    const struct {
        int Strana;
        QString Text;
        QList<int> Slova;
    } kroky[] = {{1, QStringLiteral("1 z 3"), {0}},
                 {1, QStringLiteral("2 z 3"), {2}},
                 {3, QStringLiteral("3 z 3"), {1}},
                 {1, QStringLiteral("1 z 3"), {0}}};
    for (const auto& k : kroky) {
        okna::Klaves(prvok<QLineEdit>(okno, "edHladaj"), Qt::Key_F3);
        beh.OdpovedzVsetky();
        EXPECT_EQ(okno.Strana(), k.Strana);
        EXPECT_EQ(zhody->text(), k.Text);
        EXPECT_EQ(okno.StranaWidget().Zhody().size(), k.Strana == 1 ? 2 : 1);
    }
    // Back from page 2's first match: page 4's last.
    okna::Klaves(okno.findChild<QWidget*>(QStringLiteral("saStrana")), Qt::Key_F3, Qt::ShiftModifier);
    beh.OdpovedzVsetky();
    EXPECT_EQ(okno.Strana(), 3);
    EXPECT_EQ(zhody->text(), QStringLiteral("3 z 3"));
    // The highlight stands over the word's pixels.
    const QRect miesto = okno.StranaWidget().MiestoZhody(0);
    const QRectF slovo = okno.StranaWidget().Strana().Slova[1].Obdlznik;
    EXPECT_NEAR(miesto.left(), slovo.left() * okno.Dpi() / 72, 2);
    okno.Hladaj(QStringLiteral("nenajde sa"));
    EXPECT_EQ(zhody->text(), QStringLiteral("Nenájdené"));
    EXPECT_TRUE(okno.StranaWidget().Zhody().isEmpty());

    // A rectangle over the page's line selects its words; Ctrl+C puts them on the clipboard.
    QGuiApplication::clipboard()->clear();
    okno.VyberNaStrane(QRectF(0, 0, 595, 100));
    EXPECT_EQ(okno.VybranyText(), QStringLiteral("Koniec exekucie"));
    okna::Klaves(okno.findChild<QWidget*>(QStringLiteral("saStrana")), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Koniec exekucie"));
}

TEST(OknoNahladu, HladanieVTexte)
{
    TRucnyBeh beh;
    TSubor s(QStringLiteral("a.txt"), "jeden dva\nJEDEN tri\nštyri");
    s.Ciel.Hladane = QStringLiteral("jeden");
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(s.Ciel);
    beh.OdpovedzVsetky();
    auto* text = prvok<QPlainTextEdit>(okno, "meText");
    EXPECT_EQ(text->extraSelections().size(), 2);
    EXPECT_EQ(prvok<QLabel>(okno, "lbZhody")->text(), QStringLiteral("2 zhôd"));
    EXPECT_EQ(text->textCursor().selectionStart(), 0);
    // F3: the second, then round to the first.
    okna::Klaves(text, Qt::Key_F3);
    EXPECT_EQ(text->textCursor().selectionStart(), 10);
    okna::Klaves(text, Qt::Key_F3);
    EXPECT_EQ(text->textCursor().selectionStart(), 0);
    okno.Hladaj(QStringLiteral("päť"));
    EXPECT_TRUE(text->extraSelections().isEmpty());
    EXPECT_EQ(prvok<QLabel>(okno, "lbZhody")->text(), QStringLiteral("Nenájdené"));
}

TEST(OknoNahladu, HtmlAkoFormatovanyTextBezOdkazovNaNieco)
{
    TRucnyBeh beh;
    // A picture that exists on the disk: were anything ever loaded for the document, it would be.
    QTemporaryDir dir;
    const QString obrazok = dir.filePath(QStringLiteral("x.png"));
    {
        QFile f(obrazok);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(8, 8));
    }
    const QByteArray url = QUrl::fromLocalFile(obrazok).toEncoded();
    TSubor s(QStringLiteral("vypis.html"),
             "<html><head><title>T</title><style>b{color:red}</style><script>alert(1)</script></head><body>"
             "<h1>V\xc3\xbdpis</h1><p>Suma <b>120 EUR</b> <a href=\"http://example.invalid/\">odkaz</a>"
             "<img src=\""
                 + url
                 + "\"><img src=\"http://example.invalid/y.png\"></p>"
                   "<table><tr><th>Meno</th><td>Jana</td></tr><tr><th>Mesto</th><td>jana</td></tr></table>"
                   "</body></html>");
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(s.Ciel);
    beh.OdpovedzVsetky();
    auto* html = prvok<QTextBrowser>(okno, "meHtml");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(okno.findChild<QStackedWidget*>()->currentWidget()->objectName(), QLatin1String("spText"));
    EXPECT_TRUE(html->isVisible());
    EXPECT_FALSE(prvok<QPlainTextEdit>(okno, "meText")->isVisible());
    const QTextDocument* d = html->document();
    EXPECT_FALSE(d->toPlainText().contains(QStringLiteral("alert")));
    // Bold, a table, and nothing that refers outside: no picture, no link.
    bool tucne = false;
    const QTextTable* tabulka = nullptr;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (!tabulka) tabulka = QTextCursor(b).currentTable();
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment k = f.fragment();
            if (k.text() == QStringLiteral("120 EUR")) tucne = k.charFormat().fontWeight() == QFont::Bold;
            EXPECT_FALSE(k.charFormat().isImageFormat()) << qPrintable(k.text());
            EXPECT_FALSE(k.charFormat().isAnchor()) << qPrintable(k.text());
        }
    }
    EXPECT_TRUE(tucne);
    ASSERT_NE(tabulka, nullptr);
    EXPECT_EQ(tabulka->rows(), 2);
    EXPECT_EQ(tabulka->columns(), 2);
    EXPECT_EQ(tabulka->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Jana"));
    // Find works in it as in a text: both matches, F3 to the second and round.
    okno.Hladaj(QStringLiteral("jana"));
    EXPECT_EQ(html->extraSelections().size(), 2);
    EXPECT_EQ(prvok<QLabel>(okno, "lbZhody")->text(), QStringLiteral("2 zhôd"));
    const int prva = html->textCursor().selectionStart();
    okna::Klaves(html, Qt::Key_F3);
    EXPECT_GT(html->textCursor().selectionStart(), prva);
    okna::Klaves(html, Qt::Key_F3);
    EXPECT_EQ(html->textCursor().selectionStart(), prva);
    // The next file, a plain text, in the plain box again.
    TSubor t(QStringLiteral("a.txt"), "obyčajný text");
    okno.Zobraz(t.Ciel);
    beh.OdpovedzVsetky();
    EXPECT_FALSE(html->isVisible());
    EXPECT_EQ(prvok<QPlainTextEdit>(okno, "meText")->toPlainText(), QStringLiteral("obyčajný text"));
    EXPECT_TRUE(prvok<QPlainTextEdit>(okno, "meText")->isVisible());
}

TEST(OknoNahladu, TextHtmlNicNenacitaAniBezCistenia)
{
    // HTML given straight to the box, past the cleaning: a picture on the disk and a style sheet are named,
    // and still nothing is read. A plain QTextBrowser reads the same picture (the test can tell).
    QTemporaryDir dir;
    const QString obrazok = dir.filePath(QStringLiteral("x.png"));
    {
        QFile f(obrazok);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(8, 8));
    }
    const QUrl url = QUrl::fromLocalFile(obrazok);
    const QString html = QStringLiteral("<p>a<img src=\"%1\"><img src=\"x.png\"></p>").arg(url.toString());
    QTextBrowser obycajny;
    obycajny.setSearchPaths({dir.path()});
    obycajny.setHtml(html);
    ASSERT_TRUE(obycajny.document()->resource(QTextDocument::ImageResource, url).isValid());
    ASSERT_TRUE(obycajny.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("x.png"))).isValid());
    TTextHtmlNahladu box(nullptr);
    box.setSearchPaths({dir.path()});
    box.setHtml(html);
    box.resize(300, 200);
    box.show();
    QApplication::processEvents();
    for (const QUrl& u : {url, QUrl(QStringLiteral("x.png"))}) {
        EXPECT_FALSE(box.document()->resource(QTextDocument::ImageResource, u).isValid()) << qPrintable(u.toString());
        EXPECT_FALSE(box.loadResource(QTextDocument::ImageResource, u).isValid()) << qPrintable(u.toString());
        EXPECT_FALSE(box.document()->resource(QTextDocument::StyleSheetResource, u).isValid());
    }
}

TEST(OknoNahladu, OtvoritOdovzdaSuborOtvaracovi)
{
    TRucnyBeh beh;
    okna::TFalosnyOtvarac otvarac;
    TOtvaracPriloh* predosly = NastavOtvaracPriloh(&otvarac);
    TSubor s(QStringLiteral("stary.doc"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    TfrmNahladSuboru okno;
    okno.show();
    okno.Zobraz(s.Ciel);
    beh.OdpovedzVsetky();
    EXPECT_FALSE(prvok<QPlainTextEdit>(okno, "meText")->toPlainText().isEmpty());
    prvok<QPushButton>(okno, "btnOtvorit")->click();
    NastavOtvaracPriloh(predosly);
    ASSERT_EQ(otvarac.Otvorene.size(), 1u);
    EXPECT_TRUE(otvarac.Otvorene[0].endsWith(QStringLiteral("/stary.doc"))) << qPrintable(otvarac.Otvorene[0]);
}

TEST(OknoNahladu, JednoOknoNaHlavneOknoEscZavrie)
{
    TRucnyBeh beh;
    TSubor a(QStringLiteral("a.txt"), "a");
    TSubor b(QStringLiteral("b.txt"), "b");
    QWidget hlavne;
    QDialog detail(&hlavne);
    QWidget ine;
    hlavne.show();
    EXPECT_FALSE(NahladOtvoreny(&hlavne));
    UkazNahlad(&hlavne, a.Ciel);
    TfrmNahladSuboru* okno = NahladOkna(&hlavne);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(NahladOtvoreny(&detail));
    // From the detail window of the same main window: the same preview, now on b.
    UkazNahlad(&detail, b.Ciel, false);
    EXPECT_EQ(NahladOkna(&detail), okno);
    EXPECT_EQ(okno->Ciel().Nazov, QStringLiteral("b.txt"));
    // Another main window has its own.
    EXPECT_FALSE(NahladOtvoreny(&ine));
    // Over a modal window the preview takes input as that window's own, and returns when it closes.
    detail.setWindowModality(Qt::ApplicationModal);
    detail.show();
    UkazNahlad(&detail, a.Ciel);
    EXPECT_EQ(NahladOkna(&hlavne), okno);
    EXPECT_EQ(okno->parentWidget(), &detail);
    EXPECT_TRUE(okno->isVisible());
    detail.hide();
    EXPECT_EQ(okno->parentWidget(), &hlavne);
    EXPECT_TRUE(NahladOtvoreny(&hlavne));
    beh.OdpovedzVsetky();
    okna::Klaves(okno->findChild<QWidget*>(QStringLiteral("meText")), Qt::Key_Escape);
    EXPECT_FALSE(NahladOtvoreny(&hlavne));
    EXPECT_EQ(NahladOkna(&hlavne), okno); // kept for the next time
}

TEST(OknoNahladuVlak, PredvolenyBehCakaNaWorkeraMimoOknovehoVlakna)
{
    // The worker's work in this process, but on the runner's thread.
    std::atomic<QThread*> vlakno{nullptr};
    NastavVyrobcuSpustacovDavky(TSpustacVProcese::Vyrobca(
        [&vlakno](const QString&, const std::atomic<bool>&) { vlakno = QThread::currentThread(); }));
    TSubor a(QStringLiteral("a.pdf"), strany(2));
    {
        TfrmNahladSuboru okno;
        okno.show();
        okno.Zobraz(a.Ciel);
        for (int i = 0; i < 1000 && okno.Caka(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_FALSE(okno.Caka());
        EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana1"));
        EXPECT_NE(vlakno.load(), nullptr);
        EXPECT_NE(vlakno.load(), QThread::currentThread());
    }
    NastavVyrobcuSpustacovDavky({});
}

namespace {

// What the window's workers did, seen from the test's thread.
struct TStopaWorkerov {
    std::atomic<int> Spusteni{0};
    std::atomic<qint64> Pid{0};
};

// The real worker (this executable in its many-request mode), watched; a request for a file named
// "padni…" kills it on the way, as a decoder's crash would.
class TSledovanyWorker : public TSpustacDavky {
public:
    explicit TSledovanyWorker(std::shared_ptr<TStopaWorkerov> iStopa)
        : FStopa(std::move(iStopa)),
          FProces(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(VolbaDavkovehoWorkera)})
    {}
    void Priprav() override
    {
        FProces.Priprav();
        zapis();
    }
    QByteArray Spusti(const QByteArray& iVstup, const std::atomic<bool>& iStop) override
    {
        FProces.Priprav();
        zapis();
        QDataStream i(iVstup);
        i.setVersion(QDataStream::Qt_6_4);
        quint32 znacka = 0;
        qint32 operacia = 0;
        QString nazov;
        i >> znacka >> operacia >> nazov;
        if (nazov.startsWith(QLatin1String("padni"))) ::kill(pid_t(FProces.Pid()), SIGKILL);
        try {
            QByteArray o = FProces.Spusti(iVstup, iStop);
            zapis();
            return o;
        } catch (...) {
            zapis();
            throw;
        }
    }
    static TVyrobcaSpustacovDavky Vyrobca(std::shared_ptr<TStopaWorkerov> iStopa)
    {
        return [iStopa] { return std::make_unique<TSledovanyWorker>(iStopa); };
    }

private:
    void zapis()
    {
        FStopa->Spusteni += FProces.Spusteni() - FVidene;
        FVidene = FProces.Spusteni();
        FStopa->Pid = FProces.Pid();
    }
    std::shared_ptr<TStopaWorkerov> FStopa;
    TDavkovyProces FProces;
    int FVidene = 0;
};

bool procesBezi(qint64 iPid)
{
    return iPid > 0 && (::kill(pid_t(iPid), 0) == 0 || errno != ESRCH);
}

// Waits (bounded) until iHotovo or about ten seconds went by, taking the answers meanwhile.
template <class F> bool pockaj(F iHotovo)
{
    for (int i = 0; i < 1000 && !iHotovo(); ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    return iHotovo();
}

} // namespace

// One worker process serves the window from its creation on: file after file, page after page; a
// request that kills it gets the window's message and the next one is answered by a new process.
TEST(OknoNahladuVlak, JedenWorkerPreVsetkyPoziadavkyAjPoPade)
{
    auto stopa = std::make_shared<TStopaWorkerov>();
    NastavVyrobcuSpustacovDavky(TSledovanyWorker::Vyrobca(stopa));
    TSubor pdf(QStringLiteral("a.pdf"), strany(3));
    TSubor obrazok(QStringLiteral("b.png"), png(40, 30));
    TSubor padni(QStringLiteral("padni.pdf"), strany(1));
    {
        TfrmNahladSuboru okno;
        okno.show();
        // Started before anything is asked.
        EXPECT_TRUE(pockaj([&] { return stopa->Spusteni == 1; }));
        const qint64 prvy = stopa->Pid;
        okno.Zobraz(pdf.Ciel);
        ASSERT_TRUE(pockaj([&] { return !okno.Caka(); }));
        okno.ChodNaStranu(2);
        ASSERT_TRUE(pockaj([&] { return !okno.Caka(); }));
        EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana3"));
        okno.Zobraz(obrazok.Ciel);
        ASSERT_TRUE(pockaj([&] { return !okno.Caka(); }));
        EXPECT_EQ(okno.Sprava(), QString());
        EXPECT_EQ(okno.StranaWidget().Strana().Obraz.size(), QSize(40, 30));
        EXPECT_EQ(stopa->Spusteni, 1);
        EXPECT_EQ(stopa->Pid, prvy);

        okno.Zobraz(padni.Ciel);
        ASSERT_TRUE(pockaj([&] { return !okno.Caka(); }));
        EXPECT_EQ(okno.Sprava(), QStringLiteral("Súbor sa nepodarilo zobraziť: spracovanie zlyhalo alebo prekročilo "
                                                "svoje limity pamäte či času."));
        EXPECT_FALSE(procesBezi(prvy));
        okno.Zobraz(pdf.Ciel);
        ASSERT_TRUE(pockaj([&] { return !okno.Caka(); }));
        EXPECT_EQ(prveSlovo(okno), QStringLiteral("Strana1"));
        EXPECT_EQ(stopa->Spusteni, 2);
    }
    NastavVyrobcuSpustacovDavky({});
}

// The worker goes when the window lets go of its file (a new load) and when the window goes; neither
// waits for an answer. After the first the next file starts a new one.
TEST(OknoNahladuVlak, WorkerKonciSNovymNacitanimAjSOknom)
{
    auto stopa = std::make_shared<TStopaWorkerov>();
    NastavVyrobcuSpustacovDavky(TSledovanyWorker::Vyrobca(stopa));
    TSubor pdf(QStringLiteral("a.pdf"), strany(1));
    auto* okno = new TfrmNahladSuboru;
    okno->show();
    okno->Zobraz(pdf.Ciel);
    ASSERT_TRUE(pockaj([&] { return !okno->Caka(); }));
    const qint64 prvy = stopa->Pid;
    ASSERT_TRUE(procesBezi(prvy));
    okno->Zobraz(TCielNahladu());
    EXPECT_TRUE(pockaj([&] { return !procesBezi(prvy); }));

    okno->Zobraz(pdf.Ciel);
    ASSERT_TRUE(pockaj([&] { return !okno->Caka(); }));
    EXPECT_EQ(prveSlovo(*okno), QStringLiteral("Strana1"));
    const qint64 druhy = stopa->Pid;
    EXPECT_NE(druhy, prvy);
    ASSERT_TRUE(procesBezi(druhy));
    // Gone with a request in flight.
    okno->Zobraz(pdf.Ciel);
    delete okno;
    EXPECT_FALSE(procesBezi(druhy));
    NastavVyrobcuSpustacovDavky({});
}
