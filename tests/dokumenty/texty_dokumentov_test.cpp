/*
 * Checks the text taken from plain text, XML and HTML files, each decoded by the encoding it
 * states or the one its bytes fit.
 */
#include "dokumenty/texty_dokumentov.h"

#include <gtest/gtest.h>

TEST(TextyDokumentov, TxtPoRiadkochVKazdomKodovani)
{
    // CRLF, a lone CR and LF each end a line, and the final line end adds no empty item. The
    // second input is not valid UTF-8, yet it must give the expected letters.
    EXPECT_EQ(TextTxt("prvý\r\ndruhý\rtretí\n"),
              (QStringList{QStringLiteral("prvý"), QStringLiteral("druhý"), QStringLiteral("tretí")}));
    EXPECT_EQ(TextTxt("\x8a"
                      "ekov\xe1 kni\x9enica"),
              QStringList{QStringLiteral("Šeková knižnica")});
}

TEST(TextyDokumentov, XmlOdsadeneVKodovaniZDeklaracie)
{
    // The declared encoding is used, the elements are reindented by two spaces, and the empty
    // element stays self-closing.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                           "<spis><ziadatel meno=\"\x8e"
                           "ofia\">Ko\x9a"
                           "ice</ziadatel><prazdny/>"
                           "<zmes>text <b>tu\xe8ne</b> koniec</zmes></spis>";
    const QString text = TextXml(xml);
    EXPECT_TRUE(text.contains(QStringLiteral("<spis>\n  <ziadatel meno=\"Žofia\">Košice</ziadatel>\n  <prazdny/>")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("text ")) && text.contains(QStringLiteral("tu\u010Dne")))
        << qPrintable(text);
    // Not well-formed: shown as it stands, decoded.
    EXPECT_EQ(TextXml("<a><b></a>"), QStringLiteral("<a><b></a>"));
    // UTF-16 with its mark, the declaration's "UTF-16" agreeing.
    QByteArray utf16("\xFF\xFE", 2);
    // Each UTF-16 unit is written low byte first, after the FF FE mark.
    for (const QChar c : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>č</a>"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_TRUE(TextXml(utf16).contains(QStringLiteral("<a>č</a>"))) << qPrintable(TextXml(utf16));
}

TEST(TextyDokumentov, HtmlAkoTextBezSkriptovStylovAHlavicky)
{
    // The last paragraph's byte sits outside the raw string and must be read by the meta charset,
    // not as UTF-8. Head, style, script, comment and image give nothing; list items get a bullet,
    // table rows give tab-joined cells, and blocks are set apart by empty items.
    const QByteArray html = R"(<!DOCTYPE html><html><head><meta charset="iso-8859-2"><title>T</title>
<style>p { color: red }</style><script>alert("x")</script></head>
<body><h1>V&#253;zva</h1><p>Dl&#382;n&#xe1;   suma:
 <b>120&nbsp;&euro;</b> &amp; trovy &#269;&#x161;</p><!-- poznámka --><img src="http://example.invalid/x.png">
<ul><li>prv&#225;</li><li>druh&#225;</li></ul><table><tr><td>a</td><td>b</td></tr><tr><th>c</th><td>d</td></tr></table>
<p>)"
                            "\xa9"
                            R"(tvrtok</p></body></html>)";
    EXPECT_EQ(TextHtml(html),
              (QStringList{QStringLiteral("Výzva"), QString(), QStringLiteral("Dlžná suma: 120 € & trovy čš"),
                           QString(), QStringLiteral("• prvá"), QStringLiteral("• druhá"), QString(),
                           QStringLiteral("a\tb"), QStringLiteral("c\td"), QString(), QStringLiteral("Štvrtok")}));
}
