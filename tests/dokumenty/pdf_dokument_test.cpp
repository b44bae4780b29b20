#include "dokumenty/pdf_dokument.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    p.start(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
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
    EXPECT_EQ(s.size(), QSize(595, 842));
    TLimityDokumentu l;
    l.PixelovObrazka = 1000 * 1000;
    EXPECT_THROW(StranaPdf(pdf, 0, 300, TRozpocetDokumentu(l)), EDokument);
    EXPECT_THROW(StranaPdf(pdf, 1, 72, r), EDokument);
}

TEST(PdfDokument, PoskodenyPdfJeChybou)
{
    TRozpocetDokumentu r;
    const QByteArray pdf = Pdf({"text"});
    const QByteArray pripady[] = {"%PDF-1.4\nnic", pdf.left(40), QByteArray(), "nie je PDF"};
    for (const QByteArray& p : pripady) {
        try {
            CitajPdf(p, r);
            ADD_FAILURE() << p.constData();
        } catch (const EDokument& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Súbor nie je čitateľný dokument PDF.")) << p.constData();
        }
    }
}
