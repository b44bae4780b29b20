// The headless PDF commands end to end: the program writes the file, poppler reads it back.
#include "pdf_pomocky.h"
#include "prenos_tlace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a temporary folder holding a transfer file with the office header and 150 extra
// acts for case 100, plus a path for the PDF the program writes.
class Pdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prenos = dir.filePath(QStringLiteral("prenos.xml"));
        QFile f(prenos);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(prenos_tlace::xml(true, 150));
    }

    TBeh pdf(const QStringList& iVolby)
    {
        // The program is run with "--pdf <output>" first, then the test's options, and the
        // transfer file always last.
        return spusti(QStringLiteral(KALDEN_VIEWER),
                      QStringList{QStringLiteral("--pdf"), vystup} + iVolby + QStringList{prenos});
    }

    // dir must stay declared before vystup: members are built in declaration order, and vystup's
    // initializer already asks dir for a path.
    QTemporaryDir dir;
    QString prenos;
    QString vystup = dir.filePath(QStringLiteral("vystup.pdf"));
};

TEST_F(Pdf, ZostavyNaA4SNadpismiAPoctomStranVPate)
{
    struct TPripad {
        const char* Zostava;
        const char* Nadpis;
        const char* Strana;
        bool ViacStran;
    };
    // Only the acts grow with SetUp's 150 extras, so the diary report stays on one page while the
    // other two run over several; SpisPrehlad has no page pattern to check.
    const TPripad pripady[] = {
        {"SpisPrehlad", "Spisová značka: EX 1/2024", nullptr, true},
        {"Ukony", "Zoznam úkonov nad spisom", "Strana: %1/%2", true},
        {"DennikUloh", "Naplánované úlohy", "Strana: %1/%2", false},
    };
    // Each report of case 100 must print on A4 with one text page per PDF page, and every page
    // must carry its heading and the program's footer; where a pattern is given, page s of n shows
    // it with s and n filled in.
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Zostava);
        const TBeh b = pdf({QStringLiteral("--report"), QString::fromLatin1(p.Zostava), QStringLiteral("--case"),
                            QStringLiteral("100")});
        ASSERT_EQ(b.Stav, 0) << b.Chyby.toStdString();
        const TPdfInfo info = pdfInfo(vystup);
        EXPECT_TRUE(info.Velkost.endsWith(QLatin1String("(A4)"))) << info.Velkost.toStdString();
        const QStringList strany = pdfText(vystup);
        // The page counts of both tools must agree before pages are indexed by number.
        ASSERT_EQ(strany.size(), info.Strany);
        EXPECT_EQ(info.Strany > 1, p.ViacStran);
        for (int s = 0; s < info.Strany; ++s) {
            EXPECT_TRUE(strany[s].contains(QString::fromUtf8(p.Nadpis))) << s;
            EXPECT_TRUE(strany[s].contains(QStringLiteral("Prehliadač spisu - Kalden"))) << s;
            if (p.Strana) {
                EXPECT_TRUE(strany[s].contains(QString::fromUtf8(p.Strana).arg(s + 1).arg(info.Strany))) << s;
            }
        }
    }
}

TEST_F(Pdf, TabulkaPohladuSNadpisomPrikazuTlace)
{
    const TBeh b =
        pdf({QStringLiteral("--view"), QStringLiteral("12"), QStringLiteral("--case"), QStringLiteral("100")});
    ASSERT_EQ(b.Stav, 0) << b.Chyby.toStdString();
    const TPdfInfo info = pdfInfo(vystup);
    const QStringList strany = pdfText(vystup);
    ASSERT_GT(info.Strany, 1);
    ASSERT_EQ(strany.size(), info.Strany);
    // The title joins the case number and the list's name with its row count: the 3 acts in the
    // transfer plus the 150 from SetUp make 153.
    EXPECT_TRUE(strany[0].contains(QStringLiteral("EX 1/2024 - Úkony (153)"))) << strany[0].left(300).toStdString();
    for (int s = 0; s < info.Strany; ++s)
        EXPECT_TRUE(strany[s].contains(QStringLiteral("Strana %1 z %2").arg(s + 1).arg(info.Strany))) << s;
}

// Values the report's fonts cannot show: bytes that are no UTF-8 print as U+FFFD, a script the fonts
// lack (Devanagari) in a font that has it, a script no font can shape as missing-glyph boxes, never
// bars; all of it in the text layer. Qt's notices about the fonts it passed over do not reach standard
// error.
TEST_F(Pdf, ZnakyMimoPismaZostavyVTextovejVrstve)
{
    // Built without extra acts, so both reports stay short; the office header is kept.
    QByteArray xml = prenos_tlace::xml(true, 0);
    ASSERT_TRUE(xml.contains("<Predmet>Upovedomenie</Predmet>"));
    xml.replace("<Predmet>Upovedomenie</Predmet>",
                "<Predmet>Upovedomenie Kov\xe1\xe8 \xe0\xa4\x95\xe0\xa4\xae\xe0\xa4\xb2 "
                "\xe0\xa4\xa8\xe0\xa4\x97\xe0\xa4\xb0 Thaana \xde\x80\xde\x81\xde\x82</Predmet>");
    QFile f(prenos);
    // Overwrites the file SetUp wrote; Truncate drops the rest of its longer content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml);
    f.close();
    for (const char* zostava : {"SpisPrehlad", "Ukony"}) {
        SCOPED_TRACE(zostava);
        const TBeh b = pdf({QStringLiteral("--report"), QString::fromLatin1(zostava), QStringLiteral("--case"),
                            QStringLiteral("100")});
        ASSERT_EQ(b.Stav, 0) << b.Chyby.toStdString();
        EXPECT_FALSE(b.Chyby.contains(QLatin1String("OpenType"))) << b.Chyby.toStdString();
        // Pages are joined back with form feeds, so each value is searched for wherever it landed.
        const QString text = pdfText(vystup).join(u'\f');
        EXPECT_TRUE(text.contains(QStringLiteral("Upovedomenie Kov\uFFFD\uFFFD"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\u0915\u092E\u0932 \u0928\u0917\u0930"))) << text.toStdString();
        // No installed font has Thaana's shaping tables here (Noto's lacks them): the missing-glyph box
        // for each letter, where Qt alone draws bars that leave nothing in the text layer.
        EXPECT_TRUE(text.contains(QStringLiteral("Thaana \u0780\u0781\u0782"))
                    || text.contains(QStringLiteral("Thaana \u25A1\u25A1\u25A1")))
            << text.toStdString();
    }
}

TEST_F(Pdf, ChybyPouzitiaANicNaTlac)
{
    struct TPripad {
        QStringList Volby;
        int Stav;
        const char* Chyba;
    };
    // Each usage error must end with status 2, its message on standard error and no PDF left
    // behind; case 101 has no acts, and no case 555 is in the file.
    const TPripad pripady[] = {
        {{QStringLiteral("--report"), QStringLiteral("Iná")}, 2, "Neznáma zostava Iná"},
        {{QStringLiteral("--report"), QStringLiteral("Ukony"), QStringLiteral("--view"), QStringLiteral("2")},
         2,
         "práve jednu"},
        {{QStringLiteral("--view"), QStringLiteral("12"), QStringLiteral("--case"), QStringLiteral("101")},
         2,
         "Nie je čo tlačiť - zoznam je prázdny."},
        {{QStringLiteral("--report"), QStringLiteral("Ukony"), QStringLiteral("--case"), QStringLiteral("555")},
         2,
         "Spis 555 v súbore nie je."},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Chyba);
        // Removed first, so the check below sees only this run's output.
        QFile::remove(vystup);
        const TBeh b = pdf(p.Volby);
        EXPECT_EQ(b.Stav, p.Stav);
        EXPECT_TRUE(b.Chyby.contains(QString::fromUtf8(p.Chyba))) << b.Chyby.toStdString();
        EXPECT_FALSE(QFile::exists(vystup));
    }
}

} // namespace
