// An HTML document of a record through the program: --text gives the converter's text as before, and the
// preview window (--snapshot … --preview) shows it as formatted text, not as the plain text box.
#include "dokumenty/texty_dokumentov.h"
#include "tests/dokumenty/prenos_s_dokumentmi.h"
#include "tests/pomocky/beh_programu.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tallest band of pixel rows holding text (dark pixels) in the content's left part, below the tool
// bar: the height of the largest letters shown.
int najvyssiRiadok(const QImage& iObraz)
{
    int najvyssi = 0, teraz = 0;
    for (int y = 40; y < iObraz.height(); ++y) {
        bool tmavy = false;
        for (int x = 5; x < std::min(600, iObraz.width()) && !tmavy; ++x) tmavy = qGray(iObraz.pixel(x, y)) < 128;
        teraz = tmavy ? teraz + 1 : 0;
        najvyssi = std::max(najvyssi, teraz);
    }
    return najvyssi;
}

} // namespace

TEST(NahladHtml, TextAkoPredtymANahladFormatovany)
{
    // The same words as an HTML extract of large bold headings and as the plain text --text gives of it
    // (of a size the transfer stores as a file).
    const QByteArray html =
        QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>V\xc3\xbdpis</title>"
                   "<script>document.write('x')</script></head><body>"
                   "<h1>V\xc3\xbdpis z obchodn\xc3\xa9ho registra</h1><h1>Odd\xc3\xbdl Sro</h1>"
                   "<h1>Vlo\xc5\xbeka 12345/B</h1><table><tr><th>Obchodn\xc3\xa9 meno</th>"
                   "<td>Firma s.r.o.</td></tr></table>")
        + QByteArray("<p>Predmet podnikania: kúpa tovaru na účely jeho predaja, <b>sprostredkovanie</b>.</p>")
              .repeated(30)
        + "</body></html>";
    const QStringList text = TextHtml(html);
    QTemporaryDir dir;
    const QString prenos = dir.filePath(QStringLiteral("html.xml"));
    ASSERT_TRUE(ZapisPrenosSDokumentmi(prenos, {{"vypis.html", html}, {"vypis.txt", text.join(u'\n').toUtf8()}}));

    const auto v =
        beh_programu::spusti(QStringLiteral(KALDEN_VIEWER),
                             {QStringLiteral("--text"), QStringLiteral("DOKUMENTY"), QStringLiteral("2"), prenos});
    ASSERT_EQ(v.Stav, 0) << v.Chyby.constData();
    EXPECT_EQ(v.VystupText(), text.join(u'\n') + u'\n');
    EXPECT_EQ(text.first(), QStringLiteral("Výpis z obchodného registra"));

    int vyska[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QString png = dir.filePath(QStringLiteral("n%1.png").arg(i));
        const auto s = beh_programu::spusti(QStringLiteral(KALDEN_VIEWER),
                                            {QStringLiteral("--snapshot"), png, QStringLiteral("--preview"),
                                             QStringLiteral("DOKUMENTY"), QString::number(2 + i), prenos});
        ASSERT_EQ(s.Stav, 0) << s.Chyby.constData();
        const QImage obraz(png);
        ASSERT_FALSE(obraz.isNull());
        vyska[i] = najvyssiRiadok(obraz);
    }
    // The headings in large letters, against the plain box's one size.
    EXPECT_GT(vyska[0], vyska[1] * 3 / 2) << vyska[0] << " vs " << vyska[1];
}
