/*
 * Tests the PDF reader on files built by Pdf(). Page text must equal pdftotext's output once
 * whitespace is removed. Rendering must give the expected pixel size at a given dpi and respect
 * the pixel budget. Damaged input of every kind must raise one fixed message. Reading on several
 * threads must return the same text in the same order as reading on one. A table checks how many
 * threads VlakienPdf picks.
 */
#include "dokumenty/pdf_dokument.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Text extractors differ in spacing, so texts are compared with every whitespace run removed:
// "Strana dva: 120,50 EUR" becomes "Stranadva:120,50EUR".
QString bezMedzier(QString iText)
{
    iText.remove(QRegularExpression(QStringLiteral("\\s+")));
    return iText;
}

} // namespace

TEST(PdfDokument, TextStranRovnakyAkoPdftotext)
{
    const QByteArray pdf = Pdf({"Uznesenie o vykonani exekucie", "Strana dva: 120,50 EUR", "Koniec (3)"});
    TRozpocetDokumentu r;
    const TObsahDokumentu o = CitajPdf(pdf, r);
    EXPECT_EQ(o.Stran, 3);
    ASSERT_EQ(o.Text.size(), 3);
    // pdftotext, run on the same bytes, separates pages by form feeds.
    QTemporaryDir d;
    QFile f(d.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    QProcess p;
    // "-" as the output file makes pdftotext write to standard output, which is read after it
    // exits. The 30 s wait stops a hung tool from stalling the test.
    p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Form feeds separate the pages. The last page may be followed by a form feed, which leaves an
    // extra piece, so the check asks for at least three pieces rather than exactly three.
    const QStringList strany = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    ASSERT_GE(strany.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bezMedzier(o.Text[i]), bezMedzier(strany[i])) << i;
    EXPECT_EQ(bezMedzier(o.Text[1]), QStringLiteral("Stranadva:120,50EUR"));
}

TEST(PdfDokument, StranaVykreslenaVRozliseniAVRozpocte)
{
    const QByteArray pdf = Pdf({"Obraz"});
    TRozpocetDokumentu r;
    const QImage s = StranaPdf(pdf, 0, 72, r);
    // A 595 × 842 point page at 72 dpi renders at one pixel per point.
    EXPECT_EQ(s.size(), QSize(595, 842));
    TLimityDokumentu l;
    // At 300 dpi the same page would need about 2479 × 3508 pixels, roughly 8.7 million, far above
    // the one-million-pixel limit set here, so rendering throws.
    l.PixelovObrazka = 1000 * 1000;
    EXPECT_THROW(StranaPdf(pdf, 0, 300, TRozpocetDokumentu(l)), EDokument);
    // Page index 1 is past the only page of this document.
    EXPECT_THROW(StranaPdf(pdf, 1, 72, r), EDokument);
}

TEST(PdfDokument, PoskodenyPdfJeChybou)
{
    const QByteArray pdf = Pdf({"text"});
    const QByteArray dlhy = Pdf({"1", "2", "3", "4", "5", "6", "7", "8"});
    // A header with nothing behind it, a truncated file, empty bytes and non-PDF text. The 40-byte
    // prefix of an eight-page file is also a truncated case.
    const QByteArray pripady[] = {"%PDF-1.4\nnic", pdf.left(40), QByteArray(), "nie je PDF", dlhy.left(40)};
    // Each case runs with one thread and with four, and both must raise the same message.
    for (int vlakien : {1, 4}) {
        TLimityDokumentu l;
        l.Vlakien = vlakien;
        for (const QByteArray& p : pripady) {
            try {
                CitajPdf(p, TRozpocetDokumentu(l));
                ADD_FAILURE() << p.constData();
            } catch (const EDokument& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Súbor nie je čitateľný dokument PDF.")) << p.constData();
            }
        }
    }
}

// Pages read on several threads, each with its own document: the same text in the same order as on
// one, for any split of the pages.
TEST(PdfDokumentVlakna, TextNaViacerychVlaknachRovnakyAkoNaJednom)
{
    // Page counts of 4, 5 and 11 split evenly and unevenly over 2, 3 and 4 threads. A thread count
    // of 0 leaves the choice to the machine, so that path is compared too.
    for (int stran : {4, 5, 11}) {
        QList<QByteArray> strany;
        for (int i = 1; i <= stran; ++i)
            strany.append("Strana " + QByteArray::number(i) + " z " + QByteArray::number(stran));
        const QByteArray pdf = Pdf(strany);
        TLimityDokumentu l;
        l.Vlakien = 1;
        const TObsahDokumentu jedno = CitajPdf(pdf, TRozpocetDokumentu(l));
        ASSERT_EQ(jedno.Text.size(), stran);
        for (int i = 0; i < stran; ++i)
            EXPECT_EQ(bezMedzier(jedno.Text[i]), bezMedzier(QString::fromLatin1(strany[i]))) << stran << " " << i;
        for (int vlakien : {0, 2, 3, 4}) {
            l.Vlakien = vlakien;
            const TObsahDokumentu viac = CitajPdf(pdf, TRozpocetDokumentu(l));
            EXPECT_EQ(viac.Stran, stran);
            EXPECT_EQ(viac.Text, jedno.Text) << stran << " strán, " << vlakien << " vlákien";
        }
    }
}

TEST(PdfDokument, PocetVlakienPodlaStranAPovolenych)
{
    // This is the expected result for rows that leave the count to the machine: its ideal thread
    // count kept between 1 and 4.
    const int jadra = std::clamp(QThread::idealThreadCount(), 1, 4);
    const struct {
        int Povolenych, Stran, Vlakien;
    } pripady[] = {
        {1, 100, 1},                                 // the index asks for one
        {4, 3, 1},       {0, 3, 1},                  // a short document on the caller's thread
        {4, 4, 2},       {3, 5, 2},                  // at least two pages a thread
        {8, 100, 4},                                 // capped
        {0, 100, jadra}, {0, 4, std::min(jadra, 2)}, // the machine's cores
    };
    for (const auto& p : pripady)
        EXPECT_EQ(VlakienPdf(p.Povolenych, p.Stran), p.Vlakien) << p.Povolenych << " " << p.Stran;
}
