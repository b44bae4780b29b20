// The cleaned HTML the preview shows: hostile documents lose everything that could run or name something
// outside them, the kept form stays well nested, and the worker carries it beside the unchanged text.
#include "dokumenty/ciste_html.h"
#include "dokumenty/proces_nahladu.h"
#include "dokumenty/texty_dokumentov.h"

#include <QDataStream>
#include <QIODevice>
#include <gtest/gtest.h>

// Tests CisteHtml, which turns raw HTML bytes into reduced markup for the preview. It runs a table
// of hostile and malformed inputs, a deep-nesting bound, and the preview worker's request and
// answer round trip. The cases show that the elements of the first case survive, while script,
// style, head, form, frame, object, comment and svg content and unlisted attributes are dropped.
// They also show that entity-encoded tags stay text and that unclosed elements get closed. The
// worker tests check that an HTML answer carries the CisteHtml output beside the TextHtml text,
// and that an answer stream ending before any HTML field still reads.
TEST(CisteHtml, NepriatelskyVstupBezVsetkehoMimoZoznamu)
{
    // The input is bytes, not text, because CisteHtml decodes them itself, as the meta charset
    // case shows.
    const struct {
        const char* Co;
        QByteArray Vstup;
        QString Vystup;
    } pripady[] = {
        {"kept elements",
         "<h1>T</h1><h6>t</h6><p>a<br/>b</p><p><i>i</i><em>e</em><u>u</u><strong>s</strong><b>b</b></p>"
         "<ol><li>1</li></ol><ul><li>2</li></ul><pre>  x\n y</pre><blockquote>q</blockquote><hr/>",
         QStringLiteral("<h1>T</h1><h6>t</h6><p>a<br>b</p><p><i>i</i><em>e</em><u>u</u><strong>s</strong><b>b</b></p>"
                        "<ol><li>1</li></ol><ul><li>2</li></ul><pre>  x\n y</pre><blockquote>q</blockquote><hr>")},
        {"script", R"h(<p>a<script>document.write("<b>x</b>")</script>b</p>)h", QStringLiteral("<p>ab</p>")},
        {"style and css url()",
         R"h(<style>body{background:url(http://example.invalid/a.png)}</style>)h"
         R"h(<p style="background:url('http://example.invalid/b.png')">t</p>)h",
         QStringLiteral("<p>t</p>")},
        {"img with http src", R"h(<p>x<img src="http://example.invalid/a.png" alt="y">z</p>)h",
         QStringLiteral("<p>xz</p>")},
        {"javascript: link and on* attributes",
         R"h(<a href="javascript:alert(1)" onclick="alert(2)">odkaz</a> <b onmouseover="alert(3)">t</b>)h",
         QStringLiteral("odkaz <b>t</b>")},
        {"cell attributes: simple spans only, the first of a repeat",
         R"h(<table border=1 background="http://example.invalid/c.png"><td style="background-image:url(http://example.invalid/d.png)")h"
         R"h( colspan="2" rowspan=3 width=5>c</td><td colspan="2;x" rowspan="99999" COLSPAN=4>d</td></table>)h",
         QStringLiteral(R"h(<table><tr><td colspan="2" rowspan="3">c</td><td>d</td></tr></table>)h")},
        {"nested tables", "<table><tr><td><table><tr><th>in</th></tr></table>out</td></tr></table>",
         QStringLiteral("<table><tr><td><table><tr><th>in</th></tr></table>out</td></tr></table>")},
        {"unclosed tags", "<ul><li>a<li>b</ul><p>c<p>d<b>e",
         QStringLiteral("<ul><li>a</li><li>b</li></ul><p>c</p><p>d<b>e</b></p>")},
        {"entity-encoded tags", "&lt;script&gt;alert(1)&lt;/script&gt; &amp;amp; &#60;img src=x&#62;",
         QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp;amp; &lt;img src=x&gt;")},
        {"head, frames, objects, forms, comments, svg",
         R"h(<head><meta http-equiv="refresh" content="0;url=http://example.invalid/">)h"
         R"h(<link rel="stylesheet" href="http://example.invalid/s.css"><title>T</title></head>)h"
         R"h(<iframe src="http://example.invalid/">rámec</iframe><object data="x.swf"><param name="a" value="b">)h"
         R"h(<object>vnútri</object>obj</object><form action="http://example.invalid/"><input name="q" value="v">)h"
         R"h(Meno<select><option>o</select><textarea>ta</textarea><button>Odoslať</button></form>)h"
         R"h(<!-- <img src="http://example.invalid/"> --><embed src="x"><svg><image href="http://example.invalid/"/></svg>)h",
         QStringLiteral("Meno")},
        {"a tag cut off by the end, a lone <", R"h(<p>a < b</p><img src="http://example.invalid/)h",
         QStringLiteral("<p>a &lt; b</p>")},
        {"upper case", "<SCRIPT>alert(1)</SCRIPT><B>y</B><P ONCLICK=x>z", QStringLiteral("<b>y</b><p>z</p>")},
        {"an end tag inside a cell closes nothing outside the table", "<b>x<table><tr><td>y</b>z</td></tr></table>",
         QStringLiteral("<b>x<table><tr><td>yz</td></tr></table></b>")},
        {"a quote never closed", "<b title='x>bold</b>", QStringLiteral("<b>bold</b>")},
        {"a head never closed", "<head><title>T</title><meta charset=utf-8><body><p>telo</p>",
         QStringLiteral("<p>telo</p>")},
        {"table parts outside a table", "<td>a</td><tr>b</tr>", QStringLiteral("ab")},
        {"the meta charset",
         "<meta charset=\"windows-1250\"><p>\x8e"
         "ofia</p>",
         QStringLiteral("<p>Žofia</p>")},
    };
    // Each case is compared as a whole string, so any extra kept attribute or stray tag fails it,
    // and the description is printed on failure.
    for (const auto& p : pripady) EXPECT_EQ(CisteHtml(p.Vstup), p.Vystup) << p.Co;
}

TEST(CisteHtml, HlbokeVnorenieOstaneOhraniceneAUzavrete)
{
    // Thousands of nested tables or quotes would only tie up the layout: the form stops at a depth, the
    // text stays, and every element opened is closed.
    for (const QByteArray& kus : {QByteArray("<table><tr><td>"), QByteArray("<blockquote>"), QByteArray("<b>")}) {
        // Each piece is repeated 5000 times before the inner text, far deeper than the 6 to 50
        // opened elements the checks below accept.
        const QString v = CisteHtml(kus.repeated(5000) + "stred");
        // The element name is the text between '<' and the first '>', for example 'table' from
        // '<table><tr><td>'.
        const QString prvok = QString::fromLatin1(kus.mid(1, kus.indexOf('>') - 1));
        // Counts exact opening tags without attributes, the form the cleaner writes for these
        // elements in the cases above.
        const qsizetype otvorenych = v.count(QString(u'<' + prvok + u'>'));
        EXPECT_GT(otvorenych, 5) << qPrintable(prvok);
        EXPECT_LE(otvorenych, 50) << qPrintable(prvok);
        // Equal counts of closing tags show that the cut still closes every element it opened.
        EXPECT_EQ(v.count(QString(QStringLiteral("</") + prvok + u'>')), otvorenych) << qPrintable(prvok);
        EXPECT_TRUE(v.contains(QStringLiteral("stred")));
    }
}

TEST(CisteHtml, WorkerPosielaFormatovanyTextVedlaNezmenenehoTextu)
{
    // A whole document with a head, a script, an encoded ý, UTF-8 bytes in a header cell and a
    // remote image.
    const QByteArray html = "<html><head><title>T</title><script>alert(1)</script></head><body><h1>V&#253;pis</h1>"
                            "<table><tr><th>Obchodn\xc3\xa9 meno</th><td>Firma <b>s.r.o.</b></td></tr></table>"
                            "<p>Text <img src=\"http://example.invalid/x.png\"></p></body></html>";
    TPoziadavkaNahladu p;
    p.Nazov = QStringLiteral("vypis.html");
    p.Data = html;
    // The request goes through ZapisPoziadavku, VybavPoziadavku and CitajOdpoved, so the HTML must
    // survive serialization in both directions.
    const TObsahDokumentu o = CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p))).Obsah;
    EXPECT_EQ(o.Druh, TDruhDokumentu::Html);
    EXPECT_EQ(o.Html, CisteHtml(html));
    // The header cell shows the UTF-8 name decoded, and the inner bold is kept.
    EXPECT_TRUE(o.Html.contains(QStringLiteral("<th>Obchodné meno</th><td>Firma <b>s.r.o.</b></td>")))
        << qPrintable(o.Html);
    EXPECT_EQ(o.Text, TextHtml(html));
    // --text's path is the converter's text, as it was.
    p.Operacia = TPoziadavkaNahladu::opText;
    EXPECT_EQ(CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p))).Text, TextHtml(html));
    // Other kinds carry none.
    p.Operacia = TPoziadavkaNahladu::opObsah;
    p.Nazov = QStringLiteral("poznamka.txt");
    p.Data = "<b>nie HTML</b>";
    // A .txt name makes the content non-HTML, so even data that looks like markup gives no Html.
    EXPECT_TRUE(CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p))).Obsah.Html.isEmpty());
}

TEST(CisteHtml, OdpovedObsahuBezHtmlSaStaleCita)
{
    // An answer as written before the formatted form was added: it ends after the signatures.
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly);
    // Fixing the stream version keeps the byte layout of Qt types such as QString and QStringList
    // fixed for this test.
    o.setVersion(QDataStream::Qt_6_4);
    // Writes the answer's leading fields in order. The stream ends with two zero integers and no
    // HTML string after them.
    o << quint32(0x4B4E4F31) << true << QString() << qint32(TPoziadavkaNahladu::opObsah);
    o << qint32(TDruhDokumentu::Html) << QStringList{QStringLiteral("riadok")} << qint32(0) << QString();
    o << qint32(0) << qint32(0);
    const TObsahDokumentu v = CitajOdpoved(b).Obsah;
    EXPECT_EQ(v.Text, QStringList{QStringLiteral("riadok")});
    // With the stream ending early, Html is left empty rather than the read failing.
    EXPECT_TRUE(v.Html.isEmpty());
}
