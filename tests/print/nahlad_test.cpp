// The preview: it opens at 100 % on the first page, moves between pages, finds texts, and prints and
// exports through the replaceable dialogs without a modal window.
#include "pdf_pomocky.h"
#include "tlac_pomocky.h"

#include "dataset/mem_table.h"
#include "print/nahlad.h"
#include "print/rozlozenie.h"
#include "store/bezpecny_zapis.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace {

class Nahlad : public TlacTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, before the report and data are built.
        TlacTest::SetUp();
        // Three pages, one row each.
        TPas riadok;
        riadok.Druh = TDruhPasu::HlavneData;
        riadok.Data = QStringLiteral("Data");
        riadok.Vyska = 5;
        // NovaStrana starts each data row on a new page, so the three rows give three pages.
        riadok.NovaStrana = true;
        TObjektPasu t;
        t.Miesto = QRectF(0, 0, 100, 5);
        t.Text = QStringLiteral("[Data.TEXT]");
        riadok.Objekty.push_back(t);
        zostava.Navrh.Nazov = QStringLiteral("Skúška");
        zostava.Navrh.Pasy = {riadok};
        tabulka.AddField(QStringLiteral("TEXT"), TFieldType::ftWideString, 50);
        tabulka.Open();
        for (const char* s : {"prvá strana", "druhá strana", "tretia strana"}) {
            tabulka.Append();
            tabulka.Field(0).SetString(QString::fromUtf8(s));
            tabulka.Post();
        }
        // The report holds a pointer to tabulka, so both live as fixture members for the whole
        // test.
        zostava.Vstup.Data = {{QStringLiteral("Data"), &tabulka}};
    }

    TMemTable tabulka{QStringLiteral("mt")};
    TZostavaTlace zostava;
};

TEST_F(Nahlad, OtvaraSaNa100PercentachAListuje)
{
    // Priprav's result is handed to the preview together with the report it came from.
    TfrmNahlad n(zostava, zostava.Priprav());
    EXPECT_EQ(n.Nahlad().zoomMode(), QPrintPreviewWidget::CustomZoom);
    EXPECT_DOUBLE_EQ(n.Nahlad().zoomFactor(), 1.0);
    EXPECT_EQ(n.Nahlad().pageCount(), 3);
    EXPECT_EQ(n.Strana(), 1);
    struct TKrok {
        const char* Tlacidlo;
        int Strana;
    };
    // Next on the last page stays at 3 and Previous on the first stays at 1; paging does not wrap.
    const TKrok kroky[] = {{"btnDalsia", 2},   {"btnPosledna", 3}, {"btnDalsia", 3},
                           {"btnPredosla", 2}, {"btnPrva", 1},     {"btnPredosla", 1}};
    for (const TKrok& k : kroky) {
        n.findChild<QAction*>(QString::fromLatin1(k.Tlacidlo))->trigger();
        EXPECT_EQ(n.Strana(), k.Strana) << k.Tlacidlo;
    }
    for (const char* b : {"btnTlac", "btnPdf", "btnZvacsi", "btnZmensi", "btnCelaStrana", "btnSirkaStrany",
                          "btnNastavenie", "btnHladaj"})
        EXPECT_NE(n.findChild<QAction*>(QString::fromLatin1(b)), nullptr) << b;
    n.findChild<QAction*>(QStringLiteral("btnCelaStrana"))->trigger();
    // The whole-page action switches from the fixed 100 % zoom to fit-in-view.
    EXPECT_EQ(n.Nahlad().zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST_F(Nahlad, HladaTextNaDalsichStranachDookola)
{
    TfrmNahlad n(zostava, zostava.Priprav());
    struct TKrok {
        const char* Text;
        bool Najdene;
        int Strana;
    };
    // "STRANA" matches the lower-case "strana" on page 1. Repeating it moves on to pages 2, 3 and
    // back to 1. "tretia" jumps from 1 to 3, and a text found nowhere returns false and leaves
    // page 3 shown.
    const TKrok kroky[] = {{"STRANA", true, 1}, {"strana", true, 2}, {"strana", true, 3},
                           {"strana", true, 1}, {"tretia", true, 3}, {"štvrtá", false, 3}};
    for (const TKrok& k : kroky) {
        EXPECT_EQ(n.Najdi(QString::fromUtf8(k.Text)), k.Najdene) << k.Text;
        EXPECT_EQ(n.Strana(), k.Strana) << k.Text;
    }
}

TEST_F(Nahlad, TlacAExportIduCezVymenitelneDialogy)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("export.pdf"));
    const QString tlac = dir.filePath(QStringLiteral("tlac.pdf"));
    QString navrh;
    // Each setter returns the hook it replaced, which is put back after the preview is gone. This
    // chooser records the proposed name and answers with the temporary path.
    const auto vyber = TfrmNahlad::NastavVyberPdf([&](QWidget*, const QString& n) {
        navrh = n;
        return pdf;
    });
    // The print dialog hook turns the printer into PDF output into tlac and returns true as the
    // dialog's answer.
    const auto dialog = TfrmNahlad::NastavDialogTlace([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(tlac);
        return true;
    });
    {
        // The preview lives only in this block; the replaced hooks are restored after it closes.
        TfrmNahlad n(zostava, zostava.Priprav());
        n.findChild<QAction*>(QStringLiteral("btnPdf"))->trigger();
        n.findChild<QAction*>(QStringLiteral("btnTlac"))->trigger();
    }
    TfrmNahlad::NastavVyberPdf(vyber);
    TfrmNahlad::NastavDialogTlace(dialog);
    // The proposed PDF name is the report title with ".pdf".
    EXPECT_EQ(navrh, QStringLiteral("Skúška.pdf"));
    for (const QString& s : {pdf, tlac}) {
        EXPECT_EQ(pdfInfo(s).Strany, 3) << s.toStdString();
        // pdfText's entry 1 is the second page, which must hold the second row's text.
        EXPECT_TRUE(pdfText(s).value(1).contains(QStringLiteral("druhá strana"))) << s.toStdString();
    }
    // Neither action reported a message.
    EXPECT_TRUE(spravy.isEmpty());
}

// A title with the case number's "/" is proposed as a file name, not a path into a folder that is not
// there: to the print dialog (its printing to a file) as to the PDF export. The printed job keeps it.
TEST_F(Nahlad, NazovSpisuAkoNazovSuboru)
{
    QTemporaryDir dir;
    const QString tlac = dir.filePath(QStringLiteral("tlac.pdf"));
    zostava.Navrh.Nazov = QStringLiteral("EX 1/2016 - Prehľad spisu");
    QString dokument, navrh;
    const auto vyber = TfrmNahlad::NastavVyberPdf([&](QWidget*, const QString& n) {
        navrh = n;
        // This chooser returns an empty path; only the proposed name is recorded.
        return QString();
    });
    const auto dialog = TfrmNahlad::NastavDialogTlace([&](QPrinter& p, QWidget*) {
        dokument = p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(tlac);
        return true;
    });
    {
        TfrmNahlad n(zostava, zostava.Priprav());
        n.findChild<QAction*>(QStringLiteral("btnTlac"))->trigger();
        n.findChild<QAction*>(QStringLiteral("btnPdf"))->trigger();
    }
    TfrmNahlad::NastavVyberPdf(vyber);
    TfrmNahlad::NastavDialogTlace(dialog);
    // The "/" of the title becomes "_" in the printer's document name and in the proposed PDF
    // name.
    EXPECT_EQ(dokument, QStringLiteral("EX 1_2016 - Prehľad spisu"));
    EXPECT_EQ(navrh, QStringLiteral("EX 1_2016 - Prehľad spisu.pdf"));
    // pdfinfo still shows the title with its "/" in the printed file.
    EXPECT_TRUE(spusti(QStringLiteral("pdfinfo"), {tlac}).Vystup.contains(QStringLiteral("EX 1/2016 - Prehľad spisu")));
    EXPECT_TRUE(spravy.isEmpty());
}

TEST_F(Nahlad, ExportDoPdfATlacDoSuboruNeprepisuOtvorenyPrenos)
{
    QTemporaryDir dir;
    const QString prenos = dir.filePath(QStringLiteral("prenos.pdf"));
    {
        QFile f(prenos);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Gives the file known content, so the final check can show it was not overwritten.
        f.write("<prenos/>");
    }
    QFile otvoreny(prenos);
    ASSERT_TRUE(otvoreny.open(QIODevice::ReadOnly));
    // TChranenySubor is built on the handle of the file still open for reading.
    const TChranenySubor chraneny(otvoreny.handle());
    // The chooser and the print dialog both point at that same open file.
    const auto vyber = TfrmNahlad::NastavVyberPdf([&](QWidget*, const QString&) { return prenos; });
    // Printing into a file as well.
    const auto dialog = TfrmNahlad::NastavDialogTlace([&](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(prenos);
        return true;
    });
    {
        TfrmNahlad n(zostava, zostava.Priprav());
        n.findChild<QAction*>(QStringLiteral("btnPdf"))->trigger();
        n.findChild<QAction*>(QStringLiteral("btnTlac"))->trigger();
    }
    TfrmNahlad::NastavVyberPdf(vyber);
    TfrmNahlad::NastavDialogTlace(dialog);
    const QString sprava =
        QStringLiteral("Súbor %1 sa nedá zapísať: je to otvorený súbor prenosu, ten sa nikdy neprepisuje")
            .arg(QDir::toNativeSeparators(prenos));
    // The same message, with the path in native separators, comes once from the export and once
    // from the print.
    EXPECT_EQ(spravy, (QStringList{sprava, sprava}));
    QFile f(prenos);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<prenos/>");
    // Only the original file remains in the folder, hidden files included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("prenos.pdf")});
}

} // namespace
