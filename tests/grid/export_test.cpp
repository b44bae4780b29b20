// Export of a grid: each format read back by an independent reader holds the grid's visible columns
// in grid order under their titles and the rows of the current order as the grid shows them; the
// format's own promises (CSV quoting, typed spreadsheet cells, the document's layout); and a failure
// or a cancel leaves nothing behind.
#include "export/export_subor.h"
#include "export/exportuj.h"
#include "grid/db_grid_exports.h"
#include "tests/grid/grid_pomocky.h"
#include "tests/nastroje/citaj_export.h"
#include "transfer/chyby.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grid_pomocky;
using namespace citanie_exportu;

namespace {

// 40,000 characters exceed both the grid's 250-character display cut and a spreadsheet cell's
// limit of 32,767 characters.
const QString Dlhy = QString(40000, u'ž');
// The order is relied on: index 0 is the CSV checked for the whole memo, and indices 1 and 3 are
// the HTM and XML files given to xmllint.
const char* const Pripony[] = {"csv", "htm", "html", "xml", "docx", "xlsx"};

// Every kind of cell: texts that need quoting or escaping, a control character, a memo longer than a
// spreadsheet cell holds (its grid display cut), formatted numbers and dates, a code shown by its text, a Boolean, nulls.
std::unique_ptr<TMemTable> pestraTabulka()
{
    auto t = std::make_unique<TMemTable>(QStringLiteral("mtPestra"));
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 100);
    t->AddField(QStringLiteral("SUMA"), TFieldType::ftFloat).DisplayFormat = QStringLiteral(",0.00");
    t->AddField(QStringLiteral("DATUM"), TFieldType::ftDate).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    t->AddField(QStringLiteral("ZMENA"), TFieldType::ftDateTime).DisplayFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss");
    TField& stav = t->AddField(QStringLiteral("STAV"), TFieldType::ftInteger);
    // A null value gives an empty text, 1 gives Otvorený, and any other value gives Uzavretý.
    stav.OnGetText = [](const TField& f, int r, bool) {
        return f.IsNullAt(r)            ? QString()
               : f.AsLargeIntAt(r) == 1 ? QStringLiteral("Otvorený")
                                        : QStringLiteral("Uzavretý");
    };
    t->AddField(QStringLiteral("POCET"), TFieldType::ftInteger);
    // As a grid over a store table shows a memo: on one line, cut; its text is whole.
    t->AddField(QStringLiteral("POZNAMKA"), TFieldType::ftWideMemo).OnGetText = [](const TField& f, int r, bool d) {
        const QString text = f.AsStringAt(r);
        // With display false the full text is returned; the display text replaces each CRLF with a
        // blank and cuts at 250 characters. For example, Dlhy becomes 250 characters plus "...".
        if (!d) return text;
        const QString riadok = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return riadok.size() > 250 ? riadok.first(250) + QStringLiteral("...") : riadok;
    };
    t->AddField(QStringLiteral("AKTIVNY"), TFieldType::ftBoolean).DisplayValues = QStringLiteral("Áno;Nie");
    t->Open();
    struct R {
        qint64 j;
        QString nazov;
        double suma;
        QDate d;
        QDateTime z;
        int stav;
        int pocet;
        QString pozn;
        bool akt;
    };
    // Row 3 leaves every field but JEDIN null. Rows 2 and 4 carry dates on either side of the
    // spreadsheet's early-date handling checked in the Excel test.
    const R riadky[] = {
        {1,
         QStringLiteral("Novák, Ján"),
         1234.5,
         {2024, 1, 31},
         {{2024, 1, 31}, {15, 45, 0}},
         1,
         3,
         QStringLiteral("riadok\r\ndruhý"),
         true},
        {2,
         QStringLiteral("\"Ďurica\" & <syn>"),
         -0.25,
         {1900, 2, 28},
         {{1999, 12, 31}, {23, 59, 59}},
         2,
         42,
         Dlhy,
         false},
        {3, QString(), 0, {}, {}, 0, 0, QString(), false},
        {4,
         QStringLiteral("tab\tznak\x01 a CR\rkoniec"),
         1e9,
         {1899, 12, 1},
         {{2000, 2, 29}, {0, 0, 1}},
         1,
         -7,
         QStringLiteral(" ľščťžýáíéúäôň ĽŠČŤŽÝÁÍÉÚÄÔŇ _x0041_ "),
         true}, // blanks at the ends, a spreadsheet escape as text
        {5, QStringLiteral("vyfiltrovaný"), 5, {2020, 5, 5}, {}, 1, 1, QString(), true},
    };
    for (const R& r : riadky) {
        t->Append();
        t->Field(0).SetLargeInt(r.j);
        if (!r.nazov.isNull()) t->Field(1).SetString(r.nazov);
        // Row 3 sets none of the typed fields, and a null QString leaves NAZOV or POZNAMKA unset,
        // so those fields stay null.
        if (r.j != 3) {
            t->Field(2).SetFloat(r.suma);
            t->Field(3).SetDate(r.d);
            // Row 5 has an invalid change time, so ZMENA stays null for it.
            if (r.z.isValid()) t->Field(4).SetDateTime(r.z);
            t->Field(5).SetInteger(r.stav);
            t->Field(6).SetInteger(r.pocet);
            t->Field(8).SetBoolean(r.akt);
        }
        if (!r.pozn.isNull()) t->Field(7).SetString(r.pozn);
        t->Post();
    }
    // The current order: by SUMA descending, without row 5.
    t->SetSort(2, true);
    t->SetFilter([&f = t->Field(0)](int r) { return f.AsLargeIntAt(r) != 5; });
    // The current row is left on the second record, not the first, so the check that export keeps
    // the current row is not met by chance.
    t->First();
    t->Next();
    return t;
}

// A grid over it as a window sets one up: JEDIN hidden, titles of its own, POCET moved forward.
void nastavGrid(TDbGridVLM& g, TMemTable& t)
{
    ukaz(g, t);
    g.SetTitle(QStringLiteral("Pestrá <tabuľka> & spol."));
    g.Columns().BeginUpdate();
    g.Columns().Clear();
    // The titles include a comma, quotes, an ampersand and a euro sign. POCET moves to second
    // place, so the visible order begins POCET, NAZOV, SUMA.
    const char* const polia[][2] = {{"JEDIN", "Id"},        {"POCET", "Počet"},       {"NAZOV", "Názov, meno"},
                                    {"SUMA", "Suma \"€\""}, {"DATUM", "Dátum"},       {"ZMENA", "Zmena"},
                                    {"STAV", "Stav"},       {"POZNAMKA", "Poznámka"}, {"AKTIVNY", "Aktívny"}};
    for (const auto& p : polia) {
        TVLMColumn& c = g.Columns().Add();
        c.SetFieldName(QLatin1String(p[0]));
        c.SetTitleCaption(QString::fromUtf8(p[1]));
    }
    g.Columns()[0].SetVisible(false);
    // NAZOV is made wider than the other columns; the Excel width check compares it with SUMA.
    g.Columns()[2].SetWidth(150);
    g.Columns().EndUpdate();
}

// What the reader must find: the visible titles, then the rows as the grid shows them, each cell on
// one line; how a format may change a cell is given by iUprava.
std::vector<QStringList> ocakavane(TDbGridVLM& g, const std::function<QString(QString)>& iUprava)
{
    TMemTable& t = *g.DataSource();
    std::vector<QStringList> r(1);
    std::vector<int> polia;
    for (int i = 0; i < g.Columns().Count(); ++i)
        if (g.Columns()[i].Visible()) {
            r[0] << g.Columns()[i].Title().Caption;
            // The field index comes from the column's binding, not the column's position, because
            // the column order differs from the field order.
            polia.push_back(g.ColumnField(i)->Index());
        }
    // Position p follows the current sort and filter; RowAt converts it to the physical row that
    // the field accessors need.
    for (int p = 0; p < t.RecordCount(); ++p) {
        QStringList bunky;
        for (int f : polia) {
            // A memo is written whole, not as the grid's one cut line.
            const TField& pole = t.Field(f);
            const int r = t.RowAt(p);
            // The format's change is applied to the raw text first, then the result is flattened
            // to one line, the same way vRiadku flattens what the reader found.
            bunky << Riadkom(iUprava(pole.IsMemo() ? pole.AsStringAt(r) : pole.DisplayTextAt(r)));
        }
        r.push_back(bunky);
    }
    return r;
}

// Markup and CSV drop the control characters XML forbids; a spreadsheet cell ends at 32,767 characters.
QString upravaFormatu(const QString& iPripona, QString iText)
{
    // Only xlsx cuts at 32,767 characters, and it keeps U+0001; the other formats drop that
    // character, the only control character in the table besides TAB, CR and LF.
    if (iPripona == QLatin1String("xlsx")) return iText.left(32767);
    iText.remove(QChar(1));
    return iText;
}

// Flattening every cell makes line-break differences between a format and its reader irrelevant to
// the comparison.
std::vector<QStringList> vRiadku(std::vector<QStringList> iRiadky)
{
    for (QStringList& r : iRiadky)
        for (QString& b : r) b = Riadkom(b);
    return iRiadky;
}

QStringList obsahPriecinka(const QString& iCesta)
{
    return QDir(iCesta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

class Export : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each test gets its own temporary folder, which is removed together with the fixture.
    QString cesta(const QString& iNazov) const { return dir.filePath(iNazov); }
};

} // namespace

TEST_F(Export, KazdyFormatPrecitanyInymCitackomMaTitulkyABunkyGridu)
{
    auto t = pestraTabulka();
    TDbGridVLM g;
    nastavGrid(g, *t);
    const int aktualny = t->CurrentRow();
    QStringList subory;
    for (const char* p : Pripony) {
        subory << cesta(QStringLiteral("export.") + QLatin1String(p));
        // FormatPodlaPripony is dereferenced without a check; every extension in Pripony is
        // expected to map to a format.
        ASSERT_TRUE(Exportuj(ZdrojGridu(g), *FormatPodlaPripony(subory.back()), subory.back()));
        EXPECT_EQ(t->CurrentRow(), aktualny) << "the current row stays";
    }
    // All files are read in one call, and the results are keyed by path.
    const auto precitane = CitajVsetky(subory);
    for (const QString& subor : subory) {
        const QString pripona = QFileInfo(subor).suffix();
        SCOPED_TRACE(pripona.toStdString());
        const TPrecitane& c = precitane.at(subor);
        ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
        const auto oc = ocakavane(g, [&](QString s) { return upravaFormatu(pripona, s); });
        const auto riadky = vRiadku(c.Riadky());
        ASSERT_EQ(riadky.size(), oc.size());
        for (std::size_t i = 0; i < oc.size(); ++i) EXPECT_EQ(riadky[i], oc[i]) << "row " << i;
    }
    // The long cell is whole where the format allows it.
    const auto csv = precitane.at(subory[0]).Riadky();
    // Index 6 is POZNAMKA, the seventh visible column after POCET, NAZOV, SUMA, DATUM, ZMENA and
    // STAV.
    EXPECT_TRUE(std::any_of(csv.begin(), csv.end(), [](const QStringList& r) { return r.value(6) == Dlhy; }));
}

TEST_F(Export, MarkupJeDobreFormovanyATitulokGriduJeTitulkomStrany)
{
    auto t = pestraTabulka();
    TDbGridVLM g;
    nastavGrid(g, *t);
    for (const char* p : {"htm", "xml", "docx"}) {
        const QString subor = cesta(QStringLiteral("a.") + QLatin1String(p));
        ASSERT_TRUE(Exportuj(ZdrojGridu(g), *FormatPodlaPripony(subor), subor));
    }
    QProcess xmllint;
    // xmllint --noout prints nothing for well-formed files and exits non-zero otherwise; the docx
    // is left out because it is a package, not a plain XML file.
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), cesta(QStringLiteral("a.htm")), cesta(QStringLiteral("a.xml"))});
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    const auto c =
        CitajVsetky({cesta(QStringLiteral("a.htm")), cesta(QStringLiteral("a.xml")), cesta(QStringLiteral("a.docx"))});
    const QJsonObject html = c.at(cesta(QStringLiteral("a.htm"))).Json;
    EXPECT_EQ(html[QStringLiteral("title")].toString(), g.Title());
    const QJsonObject xml = c.at(cesta(QStringLiteral("a.xml"))).Json;
    EXPECT_EQ(xml[QStringLiteral("title")].toString(), g.Title());
    EXPECT_EQ(xml[QStringLiteral("root")].toString(), QStringLiteral("Export"));
    // Element and field names are the bound fields in column order. JEDIN is absent because its
    // column is hidden.
    const QStringList polia{"POCET", "NAZOV", "SUMA", "DATUM", "ZMENA", "STAV", "POZNAMKA", "AKTIVNY"};
    EXPECT_EQ(xml[QStringLiteral("elements")].toVariant().toStringList(), polia)
        << "one element per column, named after its field";
    EXPECT_EQ(xml[QStringLiteral("fields")].toVariant().toStringList(), polia);
    const QJsonObject docx = c.at(cesta(QStringLiteral("a.docx"))).Json;
    EXPECT_EQ(docx[QStringLiteral("title")].toString(), g.Title());
    // A grid without a Title of its own exports under the name its window gives it.
    g.SetTitle(QString());
    g.TitulokExportu = QStringLiteral("Dokumenty");
    EXPECT_EQ(ZdrojGridu(g).Titulok, QStringLiteral("Dokumenty"));
    g.SetTitle(QStringLiteral("Vlastný"));
    EXPECT_EQ(ZdrojGridu(g).Titulok, QStringLiteral("Vlastný"));
}

TEST_F(Export, CsvUvodzovkyPodlaRfc4180BomACrLf)
{
    struct Pripad {
        const char* hodnota;
        const char* zapis;
    };
    // Only a comma, a quote, CR or LF causes quoting, and quotes are doubled. A semicolon, a tab
    // or blanks at the ends are written as they are.
    const Pripad pripady[] = {
        {"obyčajný text", "obyčajný text"},
        {"čiarka, v texte", "\"čiarka, v texte\""},
        {"úvodzovka \" v texte", "\"úvodzovka \"\" v texte\""},
        {"\"celé v úvodzovkách\"", "\"\"\"celé v úvodzovkách\"\"\""},
        {"CR\rLF\nCRLF\r\nkoniec", "\"CR\rLF\nCRLF\r\nkoniec\""},
        {"bodkočiarka; a tabulátor\t", "bodkočiarka; a tabulátor\t"},
        {" medzery ", " medzery "},
        {"", ""},
    };
    auto t = std::make_unique<TMemTable>();
    t->AddField(QStringLiteral("A"), TFieldType::ftWideString, 100);
    t->AddField(QStringLiteral("B"), TFieldType::ftInteger);
    t->Open();
    // A UTF-8 byte order mark comes first. The second title contains a comma and quotes, so it is
    // quoted with the quotes doubled; every line ends in CRLF.
    QByteArray ocakavany = "\xEF\xBB\xBF"
                           "A,\"B, \"\"druhý\"\"\"\r\n";
    for (const Pripad& p : pripady) {
        t->Append();
        t->Field(0).SetString(QString::fromUtf8(p.hodnota));
        t->Field(1).SetInteger(7);
        t->Post();
        ocakavany += QByteArray(p.zapis) + ",7\r\n";
    }
    // Each column is given as {field index, title, width}, and the export title is left empty.
    TExportZdroj z{t.get(), {{0, QStringLiteral("A"), 0}, {1, QStringLiteral("B, \"druhý\""), 0}}, {}};
    const QString subor = cesta(QStringLiteral("q.csv"));
    ASSERT_TRUE(Exportuj(z, TFormatExportu::Csv, subor));
    QFile f(subor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ocakavany);
    // Python's csv reader agrees, quoted line breaks included.
    const auto r = Citaj(subor).Riadky();
    // One more row than the cases, for the header.
    ASSERT_EQ(r.size(), std::size(pripady) + 1);
    for (std::size_t i = 0; i < std::size(pripady); ++i) EXPECT_EQ(r[i + 1][0], QString::fromUtf8(pripady[i].hodnota));
}

TEST_F(Export, PrazdnyGridZapiseLenTitulky)
{
    // An empty table shown with the grid's default columns, whose titles are the field names.
    auto t = tabulka({});
    TDbGridVLM g;
    ukaz(g, *t);
    QStringList subory;
    for (const char* p : Pripony) {
        subory << cesta(QStringLiteral("prazdny.") + QLatin1String(p));
        ASSERT_TRUE(Exportuj(ZdrojGridu(g), *FormatPodlaPripony(subory.back()), subory.back()));
    }
    for (const auto& [subor, c] : CitajVsetky(subory)) {
        SCOPED_TRACE(subor.toStdString());
        ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
        const auto r = c.Riadky();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0], (QStringList{"JEDIN", "PRIEZVISKO", "MENO", "DATUM"}));
    }
}

TEST_F(Export, ExcelMaTypoveBunkyTucnyZmrazenyTitulokASirky)
{
    auto t = pestraTabulka();
    TDbGridVLM g;
    nastavGrid(g, *t);
    const QString subor = cesta(QStringLiteral("typy.xlsx"));
    ASSERT_TRUE(Exportuj(ZdrojGridu(g), TFormatExportu::Excel, subor));
    const TPrecitane precitany = Citaj(subor);
    const QJsonObject x = precitany.Json;
    EXPECT_TRUE(x[QStringLiteral("header_bold")].toBool());
    EXPECT_TRUE(x[QStringLiteral("frozen")].toBool());
    // The rows by their POCET: -7 has every kind of column, 42 a date in the spreadsheet's first months.
    const auto riadky = precitany.Riadky();
    // Finds the data row whose first cell (POCET) has the given text and returns that row's cell
    // kinds; "kinds" uses the same row index as Riadky, with the header at 0.
    auto druhy = [&](const char* iPocet) {
        for (std::size_t i = 1; i < riadky.size(); ++i)
            if (riadky[i][0] == QLatin1String(iPocet))
                return x[QStringLiteral("kinds")].toArray()[qsizetype(i)].toVariant().toStringList();
        return QStringList();
    };
    // Kinds are listed per visible column. ",0.00" becomes the format "#,##0.00", and "hh:nn:ss"
    // becomes "hh:mm:ss"; DATUM 1899-12-01 is written as text.
    EXPECT_EQ(druhy("-7"), (QStringList{"n:0", "s", "n:#,##0.00", "s", "n:dd.mm.yyyy hh:mm:ss", "s", "s", "s"}))
        << "a date before 1900 is text; codes, Booleans and texts are texts";
    // Columns 2 and 3 are SUMA and DATUM; row 42's date 1900-02-28 is still written as a typed
    // date.
    EXPECT_EQ(druhy("42").mid(2, 2), (QStringList{"n:#,##0.00", "n:dd.mm.yyyy"}));
    // Widths follow the grid's: the wider NAZOV column is wider in the sheet.
    const QJsonArray sirky = x[QStringLiteral("widths")].toArray();
    EXPECT_GT(sirky[1].toDouble(), sirky[2].toDouble());
}

TEST_F(Export, ExcelIdentifikatorNadPresnostDoubleJeText)
{
    auto t = std::make_unique<TMemTable>();
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->Open();
    // 9007199254740992 is 2^53. The next value, 2^53+1, cannot be held by a double, so that row's
    // cell must be text to stay exact.
    for (qint64 v : {qint64(9007199254740992), qint64(9007199254740993), qint64(-5)}) {
        t->Append();
        t->Field(0).SetLargeInt(v);
        t->Post();
    }
    const QString subor = cesta(QStringLiteral("id.xlsx"));
    ASSERT_TRUE(Exportuj({t.get(), {{0, QStringLiteral("JEDIN"), 0}}, {}}, TFormatExportu::Excel, subor));
    const TPrecitane c = Citaj(subor);
    EXPECT_EQ(c.Riadky(), (std::vector<QStringList>{{"JEDIN"}, {"9007199254740992"}, {"9007199254740993"}, {"-5"}}));
    EXPECT_EQ(c.Json[QStringLiteral("kinds")].toArray()[2].toArray()[0].toString(), QStringLiteral("s"));
}

TEST_F(Export, WordNaSirkuLenPriSirokychStlpcochTitulokSaOpakujeTucne)
{
    auto t = styriOsoby();
    struct Pripad {
        int sirka;
        bool naSirku;
    };
    // Four columns of width 100 stay in portrait; four of width 400 switch to landscape.
    const Pripad pripady[] = {{100, false}, {400, true}};
    QStringList subory;
    for (const Pripad p : pripady) {
        TExportZdroj z{t.get(), {}, QStringLiteral("Osoby")};
        for (int i = 0; i < 4; ++i) z.Stlpce.push_back({i, t->Field(i).FieldName(), p.sirka});
        subory << cesta(QStringLiteral("w%1.docx").arg(p.sirka));
        ASSERT_TRUE(Exportuj(z, TFormatExportu::Word, subory.back()));
    }
    const auto precitane = CitajVsetky(subory);
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        const TPrecitane& c = precitane.at(subory[qsizetype(i)]);
        ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
        EXPECT_EQ(c.Json[QStringLiteral("landscape")].toBool(), pripady[i].naSirku) << pripady[i].sirka;
        EXPECT_TRUE(c.Json[QStringLiteral("header_repeats")].toBool());
        EXPECT_TRUE(c.Json[QStringLiteral("header_bold")].toBool());
        // A header row plus the four persons.
        EXPECT_EQ(c.Riadky().size(), 5u);
    }
}

// A transfer value with bytes that are no UTF-8 (letters of Windows-1250, a sequence cut at the end)
// is written with U+FFFD for each such byte, so that each file stays valid in its format and a reader
// finds every row.
TEST_F(Export, NeplatneUtf8JeVKazdomFormateNahradouAVsetkyRiadkySuCele)
{
    auto t = std::make_unique<TMemTable>();
    t->AddField(QStringLiteral("NAZOV"), TFieldType::ftWideString, 100);
    t->AddField(QStringLiteral("POZNAMKA"), TFieldType::ftWideMemo);
    t->Open();
    const QString n(QChar(0xFFFD));
    struct R {
        std::string nazov, poznamka;
        QString nazovPrecitany, poznamkaPrecitana;
    };
    // Each byte that cannot be read as UTF-8 becomes one U+FFFD, as the expected texts count: the
    // cut sequence at the end of the second memo gives two, and the first bytes of the third memo
    // give three.
    const R riadky[] = {
        {"Nov\xE1k", "ok", "Nov" + n + "k", "ok"},
        {"Kov\xE1\xE8 J\xE1n", "koniec \xE2\x82", "Kov" + n + n + " J" + n + "n", "koniec " + n + n},
        {"\xFF<&>\xC3", "\xED\xA0\x80 ž", n + "<&>" + n, n + n + n + " ž"},
    };
    std::vector<QStringList> ocakavane{{QStringLiteral("Názov"), QStringLiteral("Poznámka")}};
    // Twelve rows cycle through the three patterns (i % 3), so each pattern is tested at several
    // row positions.
    for (int i = 0; i < 12; ++i) {
        const R& r = riadky[std::size_t(i % 3)];
        t->Append();
        t->Field(0).SetUtf8(r.nazov);
        t->Field(1).SetUtf8(r.poznamka);
        t->Post();
        ocakavane.push_back({r.nazovPrecitany, r.poznamkaPrecitana});
    }
    const TExportZdroj z{
        t.get(), {{0, QStringLiteral("Názov"), 100}, {1, QStringLiteral("Poznámka"), 100}}, QStringLiteral("Osoby")};
    QStringList subory;
    for (const char* p : Pripony) {
        subory << cesta(QStringLiteral("neplatne.") + QLatin1String(p));
        ASSERT_TRUE(Exportuj(z, *FormatPodlaPripony(subory.back()), subory.back()));
    }
    for (const auto& [subor, c] : CitajVsetky(subory)) {
        SCOPED_TRACE(subor.toStdString());
        ASSERT_TRUE(c.Chyba.isEmpty()) << c.Chyba.toStdString();
        EXPECT_EQ(c.Riadky(), ocakavane);
    }
    QProcess xmllint;
    // Indices 1 and 3 of Pripony are htm and xml.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), subory[1], subory[3]});
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

// CSV: a text that a spreadsheet would run as a formula keeps an apostrophe before it, a number or date of
// a typed column never; the workbook needs none, its texts are inline strings.
TEST_F(Export, CsvVzorecJeTextCisloNieExcelMaTexty)
{
    auto t = std::make_unique<TMemTable>();
    t->AddField(QStringLiteral("TEXT"), TFieldType::ftWideString, 100);
    t->AddField(QStringLiteral("SUMA"), TFieldType::ftFloat).DisplayFormat = QStringLiteral(",0.00");
    t->AddField(QStringLiteral("POCET"), TFieldType::ftInteger);
    t->Open();
    struct R {
        const char* text;
        double suma;
        int pocet;
        const char* csv;
    };
    // A leading =, +, -, @, TAB or CR earns an apostrophe; an = later in the text, as in "a=1+1",
    // does not.
    const R riadky[] = {
        {"=HYPERLINK(\"http://priklad.sk\",\"klik\")", -5, -3, "'=HYPERLINK(\"http://priklad.sk\",\"klik\")"},
        {"+421 900 000 000", 1, 1, "'+421 900 000 000"},
        {"-2", 2, 2, "'-2"},
        {"@SUM(A1)", 3, 3, "'@SUM(A1)"},
        {"\t=1+1", 4, 4, "'\t=1+1"},
        {"\r=1+1", 5, 5, "'\r=1+1"},
        {"a=1+1", 6, 6, "a=1+1"},
    };
    for (const R& r : riadky) {
        t->Append();
        t->Field(0).SetString(QString::fromUtf8(r.text));
        t->Field(1).SetFloat(r.suma);
        t->Field(2).SetInteger(r.pocet);
        t->Post();
    }
    const TExportZdroj z{
        t.get(), {{0, QStringLiteral("Text"), 0}, {1, QStringLiteral("Suma"), 0}, {2, QStringLiteral("Počet"), 0}}, {}};
    const QString csv = cesta(QStringLiteral("v.csv")), xlsx = cesta(QStringLiteral("v.xlsx"));
    ASSERT_TRUE(Exportuj(z, TFormatExportu::Csv, csv));
    ASSERT_TRUE(Exportuj(z, TFormatExportu::Excel, xlsx));
    const auto precitane = CitajVsetky({csv, xlsx});
    const auto r = precitane.at(csv).Riadky();
    ASSERT_EQ(r.size(), std::size(riadky) + 1);
    for (std::size_t i = 0; i < std::size(riadky); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i + 1][0], QString::fromUtf8(riadky[i].csv));
        // Without any sort, row i here is also physical row i, so DisplayTextAt gives the CSV's
        // expected number and date texts.
        EXPECT_EQ(r[i + 1][1], t->Field(1).DisplayTextAt(int(i)));
        EXPECT_EQ(r[i + 1][2], t->Field(2).DisplayTextAt(int(i)));
    }
    // The default locale's text of -5.00 must not carry the apostrophe, even though it begins with
    // '-'.
    EXPECT_EQ(r[1][1], QLocale().toString(-5.0, 'f', 2)) << "a negative number stays a number";
    const TPrecitane& x = precitane.at(xlsx);
    const auto rx = x.Riadky();
    ASSERT_EQ(rx.size(), std::size(riadky) + 1);
    for (std::size_t i = 0; i < std::size(riadky); ++i) {
        EXPECT_EQ(rx[i + 1][0], QString::fromUtf8(riadky[i].text)) << i;
        EXPECT_EQ(x.Json[QStringLiteral("kinds")].toArray()[qsizetype(i + 1)].toArray()[0].toString(),
                  QStringLiteral("s"))
            << i;
    }
}

namespace {

// The faults the checker of the standard's element order finds in the files, one per line.
QString poradieProtiNorme(const QStringList& iSubory)
{
    QProcess p;
    // The checker script is found under KALDEN_TEST_TOOLS; standard output and standard error are
    // joined so that any fault or crash shows up in the comparison with an empty string.
    p.start(QStringLiteral("python3"), QStringList{QStringLiteral(KALDEN_TEST_TOOLS "/poradie_ooxml.py")} + iSubory);
    // A run longer than 120 seconds returns a non-empty text, so the test fails rather than hangs.
    if (!p.waitForFinished(120000)) return QStringLiteral("the checker did not finish");
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

// Word and Excel check a package's parts against the schemas' sequences and offer a repair otherwise.
TEST_F(Export, WordAExcelPisuPrvkyVPoradiNormyAVlastnostiBalika)
{
    auto t = pestraTabulka();
    TDbGridVLM g;
    nastavGrid(g, *t);
    auto osoby = styriOsoby();
    // Four columns of width 400 give the landscape layout, and the empty title covers the case
    // without a page title.
    TExportZdroj siroky{osoby.get(), {}, {}}; // landscape, no title
    for (int i = 0; i < 4; ++i) siroky.Stlpce.push_back({i, osoby->Field(i).FieldName(), 400});
    QStringList subory;
    for (const char* p : {"docx", "xlsx"}) {
        subory << cesta(QStringLiteral("pestry.") + QLatin1String(p));
        ASSERT_TRUE(Exportuj(ZdrojGridu(g), *FormatPodlaPripony(subory.back()), subory.back()));
        subory << cesta(QStringLiteral("siroky.") + QLatin1String(p));
        ASSERT_TRUE(Exportuj(siroky, *FormatPodlaPripony(subory.back()), subory.back()));
    }
    EXPECT_EQ(poradieProtiNorme(subory), QString());

    const auto c = CitajVsetky(subory);
    for (const QString& s : subory) {
        SCOPED_TRACE(s.toStdString());
        const QJsonObject j = c.at(s).Json;
        EXPECT_EQ(j[QStringLiteral("core_title")].toString(),
                  s.contains(QLatin1String("pestry")) ? g.Title() : QString());
        EXPECT_EQ(j[QStringLiteral("application")].toString(), QStringLiteral("Prehliadač spisu - Kalden"));
        EXPECT_TRUE(QDateTime::fromString(j[QStringLiteral("created")].toString(), Qt::ISODate).isValid());
    }
}

TEST_F(Export, ExcelHarokMenoPodlaTitulkuGridu)
{
    struct Pripad {
        const char* titulok;
        const char* harok;
    };
    const Pripad pripady[] = {
        {"Dokumenty", "Dokumenty"},
        {"Spis EX 1/2016: [dlžník] *?\\", "Spis EX 1_2016_ _dlžník_ ___"},
        {"Prehľad úkonov spisu a všetkých jeho dokumentov", "Prehľad úkonov spisu a všetkých"}, // 31 characters
        {"'v apostrofoch'", "v apostrofoch"},
        {"", "Sheet1"},
        {" \t ", "Sheet1"},
    };
    auto t = styriOsoby();
    QStringList subory;
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        subory << cesta(QStringLiteral("h%1.xlsx").arg(i));
        ASSERT_TRUE(Exportuj({t.get(), {{0, QStringLiteral("A"), 0}}, QString::fromUtf8(pripady[i].titulok)},
                             TFormatExportu::Excel, subory.back()));
    }
    const auto c = CitajVsetky(subory);
    for (std::size_t i = 0; i < std::size(pripady); ++i)
        EXPECT_EQ(c.at(subory[qsizetype(i)]).Json[QStringLiteral("sheet")].toString(),
                  QString::fromUtf8(pripady[i].harok))
            << pripady[i].titulok;
}

namespace {

// A writer that writes part of its file and then fails, as a full disk would make it.
class TPadajuci : public TZapisovacExportu {
public:
    // Zaciatok writes bytes and passes them to the file with Posli(true); the first Riadok then
    // throws, so the failure comes after part of the file exists.
    explicit TPadajuci(const QString& iCesta) : FSubor(iCesta) {}
    void Zaciatok() override
    {
        FSubor.Buffer().append("začiatok");
        FSubor.Posli(true);
    }
    void Riadok(int) override { throw EFileError(QStringLiteral("Disk je plný.")); }
    void Koniec() override { FSubor.Zavri(); }

private:
    TVystupnySubor FSubor;
};

} // namespace

TEST_F(Export, ZlyhanieAleboZrusenieNenechaSuborANepokaziExistujuci)
{
    auto t = styriOsoby();
    const TExportZdroj z{t.get(), {{1, QStringLiteral("Priezvisko"), 0}}, {}};
    const QString existujuci = cesta(QStringLiteral("stary.csv"));
    {
        QFile f(existujuci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("povodny obsah");
    }
    // Replaces the writer factory passed to Exportuj, so the failing writer runs inside the real
    // export.
    const auto padajuci = [](TFormatExportu, const TExportZdroj&,
                             const QString& c) -> std::unique_ptr<TZapisovacExportu> {
        return std::make_unique<TPadajuci>(c);
    };
    struct Pripad {
        const char* co;
        QString ciel;
        bool zrus;
        TTvorbaZapisovaca tvorba;
    };
    const Pripad pripady[] = {
        {"failing writer, new file", cesta(QStringLiteral("novy.csv")), false, padajuci},
        {"failing writer over an existing file", existujuci, false, padajuci},
        {"cancel over an existing file", existujuci, true, VytvorZapisovac},
        {"cancel, new xlsx", cesta(QStringLiteral("novy.xlsx")), true, VytvorZapisovac},
        {"folder that cannot be written", existujuci + QStringLiteral("/pod/x.csv"), false, VytvorZapisovac},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        int hlasenia = 0;
        // In a cancel case, the second progress report sets pokracovat to false; in the other
        // cases the reports are ignored.
        const TPriebehExportu priebeh = [&](int, int, int, const QString&, bool& pokracovat) {
            if (p.zrus && ++hlasenia == 2) pokracovat = false;
        };
        const auto format = *FormatPodlaPripony(p.ciel);
        if (p.zrus) {
            // A cancel makes Exportuj return false; every other case here must throw EKalden.
            EXPECT_FALSE(Exportuj(z, format, p.ciel, priebeh, {}, p.tvorba));
        } else {
            EXPECT_THROW(Exportuj(z, format, p.ciel, priebeh, {}, p.tvorba), EKalden);
        }
        // After each case only stary.csv remains, with its original bytes: no new, partial or
        // temporary file is left, and the existing one is not replaced.
        EXPECT_EQ(obsahPriecinka(dir.path()), QStringList{QStringLiteral("stary.csv")});
        QFile f(existujuci);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("povodny obsah"));
    }
}
