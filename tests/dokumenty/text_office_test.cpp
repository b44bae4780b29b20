/*
 * Checks the text pulled from Office packages built in memory by Zip. Each paragraph, spreadsheet
 * row or sheet name becomes one list item, with tabs between cells. Word, Excel and OpenDocument
 * content each have a case, plus the errors for a missing or broken part. One TRozpocetDokumentu
 * serves two reads in the OpenDocument case.
 */
#include "dokumenty/text_office.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <gtest/gtest.h>

TEST(TextOffice, DocxOdsekyTabulatoryZlomyARiadkyTabulky)
{
    // Runs in a paragraph are joined, keeping the leading space that xml:space preserves; w:tab
    // and w:br become a tab and a newline. The paragraph holding only deleted text still gives an
    // empty line. In the table, a cell's paragraphs are joined by a space, and the empty last cell
    // leaves no trailing tab.
    const QByteArray dokument = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Uznesenie</w:t></w:r><w:r><w:t xml:space="preserve"> o exekúcii</w:t></w:r></w:p>
<w:p><w:r><w:t>Suma:</w:t><w:tab/><w:t>120 €</w:t><w:br/><w:t>druhý riadok</w:t></w:r></w:p>
<w:p><w:del><w:r><w:delText>zmazané</w:delText></w:r></w:del></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Meno</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Suma</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>Novák</w:t></w:r></w:p><w:p><w:r><w:t>Ján</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>Koniec</w:t></w:r></w:p></w:body></w:document>)";
    TRozpocetDokumentu r;
    const QStringList text = TextDocx(Zip({{QStringLiteral("word/document.xml"), dokument}}), r);
    EXPECT_EQ(text, (QStringList{QStringLiteral("Uznesenie o exekúcii"), QStringLiteral("Suma:\t120 €\ndruhý riadok"),
                                 QString(), QStringLiteral("Meno\tSuma"), QStringLiteral("Novák Ján"),
                                 QStringLiteral("Koniec")}));
}

TEST(TextOffice, XlsxHarkyVPoradiZosituZdielaneAVlozeneTexty)
{
    // The workbook lists the sheet on rId2 first, so sheet1 comes out before sheet2 even though
    // the relationships list them the other way round; one target is relative to xl/ and one is
    // absolute.
    const QByteArray zosit = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>
<sheet name="Pohľadávky" sheetId="1" r:id="rId2"/><sheet name="Prázdny" sheetId="2" r:id="rId1"/></sheets></workbook>)";
    const QByteArray vztahy = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="worksheets/sheet2.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet1.xml"/></Relationships>)";
    // A rich shared string is its runs concatenated without the phonetic rPh text, so index 1
    // gives Istina.
    const QByteArray zdielane = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>Dlžník</t></si><si><r><t>Ist</t></r><r><t>ina</t></r><rPh><t>fonetika</t></rPh></si></sst>)";
    // A1 and C1 are two columns apart, giving two tabs with nothing between them. The boolean 1
    // shows as PRAVDA and the number as written. Row 3 points past the two shared strings and
    // yields no line.
    const QByteArray harok1 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>Kováč</t></is></c><c r="B2" t="b"><v>1</v></c><c r="C2"><v>1250.5</v></c></row>
<row r="3"><c r="A3" t="s"><v>99</v></c></row></sheetData></worksheet>)";
    const QByteArray harok2 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";
    TRozpocetDokumentu r;
    const QStringList text = TextXlsx(Zip({{QStringLiteral("xl/workbook.xml"), zosit},
                                           {QStringLiteral("xl/_rels/workbook.xml.rels"), vztahy},
                                           {QStringLiteral("xl/sharedStrings.xml"), zdielane},
                                           {QStringLiteral("xl/worksheets/sheet1.xml"), harok1},
                                           {QStringLiteral("xl/worksheets/sheet2.xml"), harok2}}),
                                      r);
    EXPECT_EQ(text, (QStringList{QStringLiteral("Pohľadávky"), QStringLiteral("Dlžník\t\tIstina"),
                                 QStringLiteral("Kováč\tPRAVDA\t1250.5"), QStringLiteral("Prázdny")}));
}

TEST(TextOffice, OdtAOdsZContentXml)
{
    // Text under automatic-styles is not body text. A text:s with c=3 gives three spaces, and the
    // cell repeated twice writes b twice.
    const QByteArray odt = R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0">
<office:automatic-styles><text:p>štýl nie</text:p></office:automatic-styles>
<office:body><office:text><text:h>Výzva</text:h><text:p>Zaplaťte<text:s text:c="3"/>do<text:tab/>15 dní<text:line-break/>od doručenia.</text:p>
<table:table table:name="T1"><table:table-row><table:table-cell><text:p>a</text:p></table:table-cell>
<table:table-cell table:number-columns-repeated="2"><text:p>b</text:p></table:table-cell></table:table-row></table:table>
</office:text></office:body></office:document-content>)";
    // Trailing empty cells and the repeated empty rows add no lines; only the two leading empty
    // cells before the last text show, as tabs.
    const QByteArray ods = R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0">
<office:body><office:spreadsheet><table:table table:name="Hárok1">
<table:table-row><table:table-cell><text:p>Spis</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
<table:table-row><table:table-cell table:number-columns-repeated="2"/><table:table-cell><text:p>posledná</text:p></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document-content>)";
    TRozpocetDokumentu r;
    EXPECT_EQ(TextOdf(Zip({{QStringLiteral("content.xml"), odt}}), r),
              (QStringList{QStringLiteral("Výzva"), QStringLiteral("Zaplaťte   do\t15 dní\nod doručenia."),
                           QStringLiteral("T1"), QStringLiteral("a\tb\tb")}));
    // A million repeated empty rows and a sheet's width of empty cells cost nothing.
    EXPECT_EQ(TextOdf(Zip({{QStringLiteral("content.xml"), ods}}), r),
              (QStringList{QStringLiteral("Hárok1"), QStringLiteral("Spis"), QStringLiteral("\t\tposledná")}));
}

TEST(TextOffice, ChybajucaAleboPoskodenaCastJeChybou)
{
    // A missing part names its path in the message; a part that is not well-formed XML also throws
    // EDokument.
    TRozpocetDokumentu r;
    try {
        TextDocx(Zip({{QStringLiteral("word/iny.xml"), "<a/>"}}), r);
        FAIL();
    } catch (const EDokument& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("V dokumente chýba časť word/document.xml."));
    }
    EXPECT_THROW(TextDocx(Zip({{QStringLiteral("word/document.xml"), "<w:document><w:p>"}}), r), EDokument);
}
