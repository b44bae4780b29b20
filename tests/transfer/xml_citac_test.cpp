/*
 * Tests the transfer XML reader. Each test feeds bytes through a QBuffer into TPrenosXmlReader and
 * pulls events with Dalsi (an element start, an element end, the end of the document), reading the
 * name, the text and the attributes after each event. The helper prehraj turns all events into one
 * compact string, so expected results fit in short literals, and chyba turns the first exception
 * into a string. Most cases run twice: once read directly, and once with CitajVopred called before
 * the first Dalsi; both runs must give the same result. Later tests push names, texts and
 * attribute counts past the size of a read block, compare full event traces of both modes, and
 * check that reading ahead stops when the reader is destroyed.
 */
#include "transfer/xml_citac.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Reads the whole input and writes its events as one line: "<a x=1>" for starts (with the asked
// attributes), "</a:text>" for ends, "$" for the end of the document. vopred: read ahead on a thread.
QString prehraj(const QByteArray& vstup, const QStringList& atributy = {}, bool vopred = false)
{
    QBuffer b;
    b.setData(vstup);
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    if (vopred) r.CitajVopred();
    QString out;
    // The limit of 1000 events stops a reader that never reports the end of the document from
    // looping forever. The "..." suffix then makes such a result differ from every expected
    // string.
    for (int i = 0; i < 1000; ++i) {
        switch (r.Dalsi()) {
        case xuZaciatok:
            out += u'<' + r.Nazov();
            // Only attributes with a non-empty value are printed, so an empty attribute and an
            // absent one look the same. The case x="" therefore expects a bare "<a>".
            for (const auto& a : atributy)
                if (!r.Atribut(a).isEmpty()) out += u' ' + a + u'=' + r.Atribut(a);
            out += u'>';
            break;
        case xuKoniec: out += QStringLiteral("</") + r.Nazov() + u':' + r.Text() + u'>'; break;
        // The end-of-document Text holds what follows the root element. For example, "<a>x</a>
        // tail" ends in "$  tail".
        case xuKoniecDokumentu: return out + u'$' + r.Text();
        }
    }
    return out + QStringLiteral("...");
}

// Returns the message of an EPrenosCitac, or the class name of the two conversion errors, or "bez
// chyby" when the input reads to its end. Any other exception leaves the helper and fails the
// test.
QString chyba(const QByteArray& vstup, bool vopred = false)
{
    try {
        prehraj(vstup, {}, vopred);
    } catch (const EPrenosCitac& e) {
        return QStringLiteral("EPrenosCitac: ") + e.Message();
    } catch (const EConvertError&) {
        return QStringLiteral("EConvertError");
    } catch (const ERangeError&) {
        return QStringLiteral("ERangeError");
    }
    return QStringLiteral("bez chyby");
}

} // namespace

// The expected strings fix several rules. Everything up to the first colon is dropped from a name,
// so "<a:b:c>" gives "b:c" and "<:a/>" gives "a". CR LF and a lone CR both become LF. CDATA is
// kept literally, without decoding references. Comments and processing instructions disappear
// between text parts. A leading UTF-8 mark is skipped.
TEST(XmlCitac, UdalostiATexty)
{
    const struct {
        const char* vstup;
        const char* ocakavane;
    } pripady[] = {
        {"<a/>", "<a></a:>$"},
        {"<p:Spis></p:Spis>", "<Spis></Spis:>$"},
        {"<a>x&amp;y&#65;&#x42;</a>", "<a></a:x&yAB>$"},
        {"<a>1\r\n2\r3</a>", "<a></a:1\n2\n3>$"},
        {"<a><![CDATA[<b>&amp;</b>]]></a>", "<a></a:<b>&amp;</b>>$"},
        {"<a><![CDATA[x]]]></a>", "<a></a:x]>$"},
        {"<a>x<!-- note --><?pi ?>y</a>", "<a></a:xy>$"},
        {"<?xml version=\"1.0\"?><a>&lt;&gt;&quot;&apos;</a>", "<a></a:<>\"'>$"},
        {"<a>&#x1F600;</a>", "<a></a:\xF0\x9F\x98\x80>$"},
        {"<a>b > c</a>", "<a></a:b > c>$"},
        {"<a>x</a>  tail", "<a></a:x>$  tail"},
        {"<a >t</a >", "<a></a:t>$"},
        {"<a><b/>x</a>", "<a><b></b:></a:x>$"},
        {"\xEF\xBB\xBF<a>x</a>", "<a></a:x>$"},
        {"<predponaDlhsiaAkoSestnast:Nazov/>", "<Nazov></Nazov:>$"},
        {"<a:b:c></a:b:c >", "<b:c></b:c:>$"},
        {"<:a/>", "<a></a:>$"},
        {"<VelmiDlhyNazovElementuBezPredpony>t</VelmiDlhyNazovElementuBezPredpony>",
         "<VelmiDlhyNazovElementuBezPredpony></VelmiDlhyNazovElementuBezPredpony:t>$"},
    };
    // Every case must give the same string whether or not the reader reads ahead.
    for (const auto& p : pripady)
        for (bool vopred : {false, true})
            EXPECT_EQ(prehraj(p.vstup, {}, vopred), QString::fromUtf8(p.ocakavane)) << p.vstup << vopred;
}

TEST(XmlCitac, Atributy)
{
    // The reader is asked for these four names only. The cases show three rules. Attribute names
    // match without case and without a prefix. A later attribute of the same local name replaces
    // an earlier one, and an empty value removes it. A declaration xmlns:k is reported under
    // xmlns.
    const QStringList mena{"x", "id", "xmlns", "verzia"};
    const struct {
        const char* vstup;
        const char* ocakavane;
    } pripady[] = {
        {"<a x='1'/>", "<a x=1></a:>$"},
        {"<a x = \"1\" />", "<a x=1></a:>$"},
        {"<a X=\"1\"></a>", "<a x=1></a:>$"},
        {"<a p:id=\"7\"/>", "<a id=7></a:>$"},
        {"<a x=\"\"/>", "<a></a:>$"},
        {"<a x=\"1\" x=\"\"/>", "<a></a:>$"},
        {"<a x=\"1\" p:x=\"2\"/>", "<a x=2></a:>$"},
        {"<a x=\"a&amp;b\"/>", "<a x=a&b></a:>$"},
        {"<a x=\"1\n\t2\"/>", "<a x=1\n\t2></a:>$"},
        {"<r xmlns=\"urn:a\" verzia=\"1.0\"/>", "<r xmlns=urn:a verzia=1.0></r:>$"},
        {"<r xmlns:k=\"urn:b\"/>", "<r xmlns=urn:b></r:>$"},
    };
    for (const auto& p : pripady)
        for (bool vopred : {false, true})
            EXPECT_EQ(prehraj(p.vstup, mena, vopred), QString::fromUtf8(p.ocakavane)) << p.vstup << vopred;
}

TEST(XmlCitac, Chyby)
{
    // This message is expected whenever the input ends inside a tag, a reference, a comment or
    // CDATA. Input cut after "<" gets a shorter message, and open text at the end raises nothing.
    // An entity name of 13 letters is rejected as malformed, while one of 12 letters is looked up
    // and reported as unknown. Entity names are matched with case, so &AMP; is unknown. A numeric
    // reference with bad digits or too many digits raises EConvertError. One above U+10FFFF, in
    // the surrogate range or negative raises ERangeError.
    const QString neuplny = QStringLiteral("EPrenosCitac: Súbor XML je neúplný (neočakávaný koniec).");
    const struct {
        const char* vstup;
        QString ocakavane;
    } pripady[] = {
        {"<!DOCTYPE a>", QStringLiteral("EPrenosCitac: XML s deklaráciou DOCTYPE nie je podporovaný.")},
        {"<!ELEMENT a>", QStringLiteral("EPrenosCitac: XML s deklaráciou DOCTYPE nie je podporovaný.")},
        {"<a>&abcdefghijklm;</a>", QStringLiteral("EPrenosCitac: Chybná entita v XML: &abcdefghijklm")},
        {"<a>&abcdefghijkl;</a>", QStringLiteral("EPrenosCitac: Neznáma entita v XML: &abcdefghijkl;")},
        {"<a>&AMP;</a>", QStringLiteral("EPrenosCitac: Neznáma entita v XML: &AMP;")},
        {"<a>x<", QStringLiteral("EPrenosCitac: Súbor XML je neúplný.")},
        {"<a x=", neuplny},
        {"<a", neuplny},
        {"<a>&am", neuplny},
        {"<!-- x", neuplny},
        {"<a><![CDATA[x]]", neuplny},
        {"<a>&#12x;</a>", QStringLiteral("EConvertError")},
        {"<a>&#;</a>", QStringLiteral("EConvertError")},
        {"<a>&#99999999999;</a>", QStringLiteral("EConvertError")},
        {"<a>&#x110000;</a>", QStringLiteral("ERangeError")},
        {"<a>&#xD800;</a>", QStringLiteral("ERangeError")},
        {"<a>&#-5;</a>", QStringLiteral("ERangeError")},
        {"<a>text bez konca", QStringLiteral("bez chyby")},
    };
    for (const auto& p : pripady)
        for (bool vopred : {false, true}) EXPECT_EQ(chyba(p.vstup, vopred), p.ocakavane) << p.vstup << vopred;
}

TEST(XmlCitac, Utf16SDeklaraciouUtf8)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"Žilina\">čšť</a>");
    for (bool le : {true, false}) {
        // The UTF-16 bytes are built by hand, in little or big endian after the matching byte
        // order mark, while the declaration inside names UTF-8. The expected output shows that the
        // mark decides how the input is decoded.
        QByteArray b = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar c : xml) {
            // Each UTF-16 unit is split into its low and high byte. For example, Ž is U+017D, so
            // lo is 0x7D and hi is 0x01, and little endian writes 7D 01.
            const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
            b.append(le ? lo : hi).append(le ? hi : lo);
        }
        for (bool vopred : {false, true}) EXPECT_EQ(prehraj(b, {"n"}, vopred), QStringLiteral("<a n=Žilina></a:čšť>$"));
    }
}

TEST(XmlCitac, VymenaNazvuOdovzdaNazovANazyvaZNeho)
{
    // The name handed over is the element's local name; the reader then names the element (the end of
    // an empty one) from the buffer it was handed into, without a copy where it had gathered the name
    // itself (one longer than a read block), and stops doing so at the next name.
    const std::string dlhy(70000, 'n');
    struct TPripad {
        std::string nazov, lokalny;
        bool bezKopie;
    };
    // Only the 70000-byte name without a prefix is expected to be handed over in the reader's own
    // storage. A short name and a prefixed long name arrive as copies.
    const TPripad pripady[] = {
        {"kratky", "kratky", false},
        {dlhy, dlhy, true},
        {"p:" + dlhy, dlhy, false},
    };
    for (const TPripad& p : pripady) {
        const QByteArray xml = QByteArray::fromStdString("<k><" + p.nazov + "/><dalsi/></k>");
        QBuffer b;
        b.setData(xml);
        b.open(QIODevice::ReadOnly);
        TPrenosXmlReader r(&b);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        // The pointer is taken before the swap, so the test can tell whether the string it gets
        // back uses the same storage.
        const char* predtym = r.NazovUtf8().data();
        std::string odovzdany = "stary obsah";
        r.VymenNazov(odovzdany);
        EXPECT_EQ(odovzdany, p.lokalny) << p.nazov.size();
        EXPECT_EQ(odovzdany.data() == predtym, p.bezKopie) << p.nazov.size();
        EXPECT_EQ(r.NazovUtf8().data(), odovzdany.data());
        ASSERT_EQ(r.Dalsi(), xuKoniec);
        // The end event of the empty element still reads its name from the string handed over, not
        // from a fresh copy.
        EXPECT_EQ(r.NazovUtf8().data(), odovzdany.data());
        EXPECT_EQ(r.NazovUtf8(), p.lokalny);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        // The next start names its element from the reader's own storage again, and the string
        // handed over keeps its content.
        EXPECT_EQ(r.NazovUtf8(), "dalsi");
        EXPECT_EQ(odovzdany, p.lokalny); // the reader did not write into it
    }
}

TEST(XmlCitac, VelkyTextCezViacBlokov)
{
    // A long text crosses many read blocks, with references and line ends at block edges.
    QByteArray telo;
    // Each repetition is 11 input bytes and decodes to "ABCD&\n", which is 6 bytes. This gives the
    // expected length of 40000 * 6.
    for (int i = 0; i < 40000; ++i) telo += "ABCD&amp;\r\n";
    QBuffer b;
    b.setData("<p:a p:x=\"1\">" + telo + "</p:a>");
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    ASSERT_EQ(r.Dalsi(), xuZaciatok);
    // Asking for "X" finds p:x, because the prefix is dropped and the name is matched without
    // case.
    EXPECT_EQ(r.Atribut(u"X"), QStringLiteral("1"));
    ASSERT_EQ(r.Dalsi(), xuKoniec);
    EXPECT_EQ(r.TextUtf8().size(), size_t(40000 * 6));
    EXPECT_EQ(r.TextUtf8().substr(0, 12), "ABCD&\nABCD&\n");
    EXPECT_EQ(r.Dalsi(), xuKoniecDokumentu);
}

TEST(XmlCitac, HraniceBlokovVoVsetkychMiestach)
{
    // Element names, attributes, texts and references fall on every position of a block edge.
    QByteArray xml = "<koren>";
    const int pocet = 30000;
    for (int i = 0; i < pocet; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The i % 7 leading spaces and the growing width of the numbers change each record's
        // length. This moves names, attribute values, references and CR LF to ever different
        // offsets from the block edges. Only the last digit of the number goes into the element
        // name.
        xml += "<p:Zaznam" + n.right(1) + " id=\"" + n + "\" x='a&amp;" + n + "'>" + QByteArray(i % 7, ' ') + "t" + n
               + "\r\n&lt;" + "</p:Zaznam" + n.right(1) + "><!--" + n + "-->";
    }
    xml += "</koren>";
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    ASSERT_EQ(r.Dalsi(), xuZaciatok);
    for (int i = 0; i < pocet; ++i) {
        const QString n = QString::number(i);
        ASSERT_EQ(r.Dalsi(), xuZaciatok);
        ASSERT_EQ(r.Nazov(), QStringLiteral("Zaznam") + n.right(1));
        ASSERT_EQ(r.Atribut(u"id"), n);
        ASSERT_EQ(r.Atribut(u"x"), QStringLiteral("a&") + n);
        ASSERT_EQ(r.Dalsi(), xuKoniec);
        ASSERT_EQ(r.Nazov(), QStringLiteral("Zaznam") + n.right(1));
        // The text keeps its leading spaces, turns CR LF into "\n" and &lt; into "<". The comment
        // after the end tag adds nothing to the next record.
        ASSERT_EQ(r.Text(), QString(i % 7, u' ') + u't' + n + QStringLiteral("\n<"));
    }
    ASSERT_EQ(r.Dalsi(), xuKoniec);
    EXPECT_EQ(r.Nazov(), QStringLiteral("koren"));
    EXPECT_EQ(r.Dalsi(), xuKoniecDokumentu);
}

TEST(XmlCitac, MnohoAtributovNaJednejZnacke)
{
    // Thousands of attributes on one tag stay cheap; later ones overwrite and empty ones remove.
    QByteArray xml = "<a";
    for (int i = 0; i < 50000; ++i) xml += " p:a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    // The last three attributes check three rules. A7 replaces p:a7 despite the case, a8=""
    // removes a8, and A49999="" removes the final numbered attribute.
    xml += " A7=\"sedem\" a8=\"\" A49999=\"\"/>";
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    ASSERT_EQ(r.Dalsi(), xuZaciatok);
    EXPECT_EQ(r.Atribut(u"a0"), QStringLiteral("0"));
    EXPECT_EQ(r.Atribut(u"a7"), QStringLiteral("sedem"));
    EXPECT_EQ(r.Atribut(u"a8"), QString());
    EXPECT_EQ(r.Atribut(u"a49999"), QString());
    EXPECT_EQ(r.Atribut(u"A49998"), QStringLiteral("49998"));
    EXPECT_EQ(r.Dalsi(), xuKoniec);
}

namespace {

// Every event of the input with everything a caller may ask after it: kind, name, text (long ones
// taken with VymenText), the position read so far, a few attributes; then the error, if any, and
// what further calls give once the input ended.
QStringList stopa(const QByteArray& vstup, bool vopred)
{
    // Records one line per event: the kind as a number, the name, the text, PoziciaVstupu and
    // three attributes. Because the position is included, the read-ahead reader must report the
    // same input position at each event as the direct one.
    QBuffer b;
    b.setData(vstup);
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    if (vopred) r.CitajVopred();
    QStringList riadky;
    try {
        // The loop ends only at the third end-of-document event, so the trace also shows what
        // Dalsi and the getters return when called again after the input has ended.
        for (int koniec = 0; koniec < 3;) {
            const TPrenosXmlUdalost u = r.Dalsi();
            QString text;
            // A text over 70000 bytes is taken out with VymenText. The trace then records its
            // length, its first 20 bytes and the size left in the reader, not the whole text.
            if (r.TextUtf8().size() > 70000) {
                std::string vymeneny = "stary";
                r.VymenText(vymeneny);
                text = QStringLiteral("dlhý %1 %2 %3")
                           .arg(vymeneny.size())
                           .arg(QString::fromUtf8(vymeneny.substr(0, 20)))
                           .arg(r.TextUtf8().size());
            } else {
                text = r.Text();
            }
            riadky << QStringLiteral("%1 %2 [%3] %4 id=%5 x=%6 xmlns=%7")
                          .arg(int(u))
                          .arg(r.Nazov(), text)
                          .arg(r.PoziciaVstupu())
                          .arg(r.Atribut(u"id"), r.Atribut(u"X"), r.Atribut(u"xmlns"));
            if (u == xuKoniecDokumentu) ++koniec;
        }
    } catch (const EKalden& e) {
        riadky << QStringLiteral("chyba ") + e.Message();
    }
    return riadky;
}

} // namespace

TEST(XmlCitac, CitanieVopredDavaTieIsteUdalosti)
{
    // Many batches of events, long texts of their own, block edges everywhere, failures after them.
    QByteArray zaznamy;
    for (int i = 0; i < 12000; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Every thousandth record, starting from record 3, gets 100000 + i bytes of B in its text.
        // Odd records add an empty element named by the last two digits.
        zaznamy += "<p:Zaznam" + n.right(1) + " id=\"" + n + "\" x='a&amp;" + n + "'>" + QByteArray(i % 7, ' ') + "t"
                   + n + "\r\n&lt;" + (i % 1000 == 3 ? QByteArray(100000 + i, 'B') : QByteArray()) + "</p:Zaznam"
                   + n.right(1) + "><!--" + n + "-->" + (i % 2 ? "<prazdny" + n.right(2) + "/>" : QByteArray());
    }
    QByteArray atributy = "<a";
    for (int i = 0; i < 3000; ++i) atributy += " p:a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    atributy += " id=\"7\" X=\"\"/>";
    // A UTF-16 little-endian input with 20000 ž characters between two elements.
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c :
         QStringLiteral("<koren xmlns=\"urn:č\">") + QString(20000, u'ž') + QStringLiteral("<a id=\"1\">š</a></koren>"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const QByteArray cele = "<koren xmlns=\"urn:a\">" + zaznamy + "</koren>";
    // A 600003-byte prefixed name. It is used for empty elements, for an element with text, and
    // for an unfinished tag at the end.
    const QByteArray dlhyNazov = "p:N" + QByteArray(600000, 'n');
    const struct {
        const char* nazov;
        QByteArray vstup;
    } pripady[] = {
        {"celý", cele + "  chvost"},
        {"neznáma entita na konci", "<koren>" + zaznamy + "&zle;</koren>"},
        {"zlý odkaz v strede", "<koren>" + zaznamy.left(zaznamy.size() / 2) + "<a>&#12x;</a>" + zaznamy},
        {"odrezaný", cele.left(cele.size() / 3)},
        {"odrezaný v dlhom texte", cele.left(cele.indexOf("BBBB") + 50000)},
        {"veľa atribútov", "<koren>" + atributy + zaznamy.left(5000) + "</koren>"},
        {"UTF-16", utf16},
        {"dlhé názvy", "<koren><" + dlhyNazov + " id=\"5\"/><" + dlhyNazov + ">t</" + dlhyNazov + "><b/>"
                           + zaznamy.left(20000) + "<" + dlhyNazov + "/><" + dlhyNazov + "/></koren>"},
        {"dlhý názov na konci", "<koren>" + zaznamy.left(9000) + "<" + dlhyNazov + ">"},
        {"prázdny", QByteArray()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const QStringList priamo = stopa(p.vstup, false);
        const QStringList vopred = stopa(p.vstup, true);
        // The traces must have the same length. Only the first differing line is printed, cut to
        // 300 characters.
        EXPECT_EQ(vopred.size(), priamo.size());
        for (qsizetype i = 0; i < std::min(vopred.size(), priamo.size()); ++i)
            if (vopred[i] != priamo[i]) {
                ADD_FAILURE() << "event " << i << ": " << vopred[i].left(300).toStdString() << " / "
                              << priamo[i].left(300).toStdString();
                break;
            }
    }
    // pripady[2] holds a bad reference in the middle, so its trace must end in an error line.
    EXPECT_TRUE(stopa(pripady[2].vstup, false).constLast().startsWith(QStringLiteral("chyba")));
    // Record 3 has 3 spaces, "t3", "\n<" and 100003 B's, which is 100010 bytes. Its first 20 bytes
    // are three spaces, t3, a newline, "<" and 13 B's. After the swap, the reader is expected to
    // hold 0 bytes.
    EXPECT_TRUE(
        stopa(pripady[0].vstup, false).join(u'\n').contains(QStringLiteral("dlhý 100010    t3\n<BBBBBBBBBBBBB 0")));
}

TEST(XmlCitac, CitanieVopredSaZastaviUprostred)
{
    // A caller that stops early (a failure of its own) leaves nothing running: the reader waits for
    // room in its queue and is stopped by the destructor.
    QByteArray xml = "<koren>";
    // About 44 MB of records, far more than the reader is expected to read ahead before the test
    // stops.
    for (int i = 0; i < 200000; ++i) xml += "<z id=\"" + QByteArray::number(i) + "\">" + QByteArray(200, 'x') + "</z>";
    QBuffer b;
    b.setData(xml + "</koren>");
    b.open(QIODevice::ReadOnly);
    {
        TPrenosXmlReader r(&b);
        r.CitajVopred();
        for (int i = 0; i < 10; ++i) ASSERT_NE(r.Dalsi(), xuKoniecDokumentu);
        // The tenth event is the start of z with id 4. The events before it are the root start
        // and, for ids 0 to 3, one start and one end each.
        EXPECT_EQ(r.Atribut(u"id"), QStringLiteral("4"));
    }
    // The buffer position is checked after the reader is destroyed. It must stay below the input
    // size, so reading ahead stopped before the end.
    EXPECT_LT(b.pos(), xml.size()); // it read ahead, within its bounds, not to the end
}
