// The grid's export command: the dialog's settings and name handling, and what follows each answer:
// the file written and opened, nothing on cancel, the error box and no file on a failure; all through
// the replaceable dialog, opener and progress window.
#include "grid/db_grid_exports.h"
#include "store/bezpecny_zapis.h"
#include "tests/grid/grid_pomocky.h"
#include "tests/nastroje/citaj_export.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// The command's surroundings, recorded: what the dialog was given, what was opened, what the progress
// window went through.
class TOkolie {
public:
    // Each setter's return value is kept and set again by the destructor, so the replacements last
    // only as long as this object. It must therefore be created before the command under test and
    // outlive it.
    explicit TOkolie(std::optional<TVolbaUlozenia> iOdpoved)
    {
        FDialog = NastavDialogUlozenia([this, iOdpoved](QWidget*, const TNastaveniaUlozenia& n) {
            Nastavenia = n;
            ++Dialogov;
            // The fixed answer is given on every call; std::nullopt is what the tests use for a
            // cancelled dialog.
            return iOdpoved;
        });
        FOtvarac = NastavOtvaracExportu([this](const QString& c) {
            Otvorene << c;
            // Every open is recorded and reported as successful, so no viewer is launched.
            return true;
        });
        // Each progress window created writes into this object through a reference, so it must not
        // outlive it.
        FPriebeh = NastavPriebehExportu([this] { return std::make_unique<TZaznam>(*this); });
    }
    ~TOkolie()
    {
        NastavDialogUlozenia(FDialog);
        NastavOtvaracExportu(FOtvarac);
        NastavPriebehExportu(FPriebeh);
    }
    TNastaveniaUlozenia Nastavenia;
    int Dialogov = 0;
    QStringList Otvorene;
    QString Titulok;
    QStringList Kroky; // "show 0/4", ..., "hide"
    bool Viditelny = false;

private:
    class TZaznam : public TPriebehOkna {
    public:
        explicit TZaznam(TOkolie& o) : O(o) {}
        void SetCaption(const QString& t) override { O.Titulok = t; }
        void SetMin(int) override {}
        // FMax stays 100 until SetMax is called; it forms the denominator of each recorded step.
        void SetMax(int m) override { FMax = m; }
        void SetPosition(int p) override
        {
            // Any position report marks the window as shown; only Hide clears the mark.
            O.Viditelny = true;
            O.Kroky << QStringLiteral("%1/%2").arg(p).arg(FMax);
        }
        void Hide() override
        {
            O.Viditelny = false;
            O.Kroky << QStringLiteral("hide");
        }

    private:
        TOkolie& O;
        int FMax = 100;
    };
    TDialogUlozenia FDialog;
    TOtvaracExportu FOtvarac;
    TTvorbaPriebehu FPriebeh;
};

QStringList subory(const QTemporaryDir& d)
{
    // Hidden files are listed too, so a leftover temporary file next to the target would show up
    // in the comparison.
    return QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ExportGridu, NastaveniaDialoguHovoriaOSuborochOfficeOpenXml)
{
    // The filter is caption|pattern pairs separated by '|'; a type's number is its 1-based place
    // in this list, so 2 is Excel.
    EXPECT_EQ(FilterExportu(),
              QString::fromUtf8("MS Word (*.docx)|*.docx|MS Excel (*.xlsx)|*.xlsx|HTML (*.htm;*.html)|*.htm;*.html|"
                                "CSV (*.csv;*.txt)|*.csv;*.txt|XML súbory (*.xml)|*.xml"));
    // Every part is zero-padded. For example, 9:03:07 on 5 Dec 2025 gives 20251205-090307.
    EXPECT_EQ(NavrhovanyNazovExportu(QDateTime(QDate(2024, 1, 31), QTime(15, 45, 0))),
              QStringLiteral("20240131-154500 - Export.xlsx"));
    EXPECT_EQ(NavrhovanyNazovExportu(QDateTime(QDate(2025, 12, 5), QTime(9, 3, 7))),
              QStringLiteral("20251205-090307 - Export.xlsx"));

    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    // The progress replacement must be in place before TDBGridExports is constructed, since
    // Titulok is checked without Execute ever being called.
    TOkolie o(std::nullopt);
    const QDateTime pred = QDateTime::currentDateTime();
    TDBGridExports e(&g);
    const TNastaveniaUlozenia& n = e.Nastavenia();
    EXPECT_EQ(n.PredvolenaPripona, QStringLiteral("xlsx"));
    EXPECT_EQ(n.Filter, FilterExportu());
    EXPECT_EQ(n.PociatocnyFilter, 2);
    EXPECT_TRUE(n.Nazov.endsWith(QStringLiteral(" - Export.xlsx")));
    // The first 15 characters are the yyyyMMdd-HHmmss stamp; up to 2 seconds between it and the
    // time taken before construction is accepted.
    const QDateTime navrh = QDateTime::fromString(n.Nazov.left(15), QStringLiteral("yyyyMMdd-HHmmss"));
    EXPECT_LE(qAbs(navrh.secsTo(pred)), 2);
    EXPECT_EQ(o.Titulok, QString::fromUtf8("Exportujem záznamy, čakajte prosím..."));
}

// Qt's dialog lists the files of every pattern of the chosen type (it reads patterns separated by
// blanks: "*.htm;*.html" would be one pattern that no file matches) and shows each type's caption as
// the filter text writes it.
TEST(ExportGridu, DialogUkazeSuboryKazdehoVzoru)
{
    QFileDialog d;
    TNastaveniaUlozenia n;
    n.PredvolenaPripona = QStringLiteral("xlsx");
    n.Nazov = QStringLiteral("20240131-154500 - Export.xlsx");
    n.Filter = FilterExportu();
    n.PociatocnyFilter = 2;
    PripravDialogExportu(d, n);
    // The combo and the model are found by lookup on the dialog's children; the assert stops the
    // test if either is missing.
    auto* typy = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* model = d.findChild<QFileSystemModel*>();
    ASSERT_TRUE(typy && model);
    QStringList popisy;
    for (int i = 0; i < typy->count(); ++i) popisy << typy->itemText(i);
    EXPECT_EQ(popisy, (QStringList{QStringLiteral("MS Word (*.docx)"), QStringLiteral("MS Excel (*.xlsx)"),
                                   QStringLiteral("HTML (*.htm;*.html)"), QStringLiteral("CSV (*.csv;*.txt)"),
                                   QString::fromUtf8("XML súbory (*.xml)")}));
    EXPECT_EQ(TypVDialogu(d), 2);
    struct Pripad {
        int Typ;
        QStringList Ukazane;
    };
    const Pripad pripady[] = {
        {1, {QStringLiteral("a.docx")}},
        {2, {QStringLiteral("b.xlsx")}},
        {3, {QStringLiteral("c.htm"), QStringLiteral("d.html")}},
        {4, {QStringLiteral("e.csv"), QStringLiteral("f.txt")}},
        {5, {QStringLiteral("g.xml")}},
    };
    const QStringList vsetky{QStringLiteral("a.docx"), QStringLiteral("b.xlsx"), QStringLiteral("c.htm"),
                             QStringLiteral("d.html"), QStringLiteral("e.csv"),  QStringLiteral("f.txt"),
                             QStringLiteral("g.xml"),  QStringLiteral("h.pdf")};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Typ);
        // nameFilters() is 0-based while the type numbers are 1-based, hence Typ - 1.
        d.selectNameFilter(d.nameFilters().value(p.Typ - 1));
        EXPECT_EQ(TypVDialogu(d), p.Typ);
        EXPECT_EQ(typy->currentText(), popisy.value(p.Typ - 1));
        QStringList ukazane;
        for (const QString& s : vsetky)
            if (QDir::match(model->nameFilters(), s)) ukazane << s;
        EXPECT_EQ(ukazane, p.Ukazane) << model->nameFilters().join(u'|').toStdString();
    }
}

TEST(ExportGridu, ZmenaTypuMeniPriponuMena)
{
    struct Pripad {
        const char* nazov;
        int filter;
        const char* vysledok;
    };
    const Pripad pripady[] = {
        {"20240131-154500 - Export.xlsx", 4, "20240131-154500 - Export.csv"},
        {"20240131-154500 - Export.xlsx", 1, "20240131-154500 - Export.docx"},
        {"20240131-154500 - Export.csv", 3, "20240131-154500 - Export.htm"},
        {"20240131-154500 - Export.htm", 5, "20240131-154500 - Export.xml"},
        {"zoznam dlžníkov.txt", 2, "zoznam dlžníkov.xlsx"},
        {"bez pripony", 4, "bez pripony.csv"},
        {"/home/user/spis 1.2/export.xls", 2, "export.xlsx"},
        {"", 4, ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(NazovPoZmeneTypu(QString::fromUtf8(p.nazov), p.filter), QString::fromUtf8(p.vysledok))
            << p.nazov << " " << p.filter;
}

TEST(ExportGridu, ZvolenySuborSaZapiseUkazePriebehAOtvori)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    // With the first column hidden, the file holds three columns, PRIEZVISKO, MENO and DATUM, as
    // the header check below expects.
    g.Columns()[0].SetVisible(false);
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("osoby.csv"));
    // Type 4 is CSV.
    TOkolie o(TVolbaUlozenia{cesta, 4});
    TDBGridExports e(&g);
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(o.Otvorene, QStringList{cesta});
    // Five positions, 0/4 through 4/4, are recorded for the four rows, and Hide is recorded twice;
    // the window ends hidden.
    EXPECT_EQ(o.Kroky, (QStringList{"0/4", "1/4", "2/4", "3/4", "4/4", "hide", "hide"}));
    EXPECT_FALSE(o.Viditelny);
    const auto r = citanie_exportu::Citaj(cesta).Riadky();
    // A header row plus the four persons.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], (QStringList{"PRIEZVISKO", "MENO", "DATUM"}));
    // A null date is read back as an empty cell.
    EXPECT_EQ(r[4], (QStringList{QString::fromUtf8("Čierny"), "Ivan", ""}));
}

TEST(ExportGridu, ZrusenieAZlyhanieNenechajuSuborANicNeotvoria)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    QTemporaryDir d;
    {
        // A cancelled dialog makes Execute return false before any progress window is shown or any
        // file is opened.
        TOkolie o(std::nullopt);
        TDBGridExports e(&g);
        EXPECT_FALSE(e.Execute());
        EXPECT_TRUE(o.Otvorene.isEmpty());
        EXPECT_TRUE(o.Kroky.isEmpty()) << "the progress window never showed";
    }
    // A folder that cannot be written: the menu command shows the error box, hides the progress, opens nothing.
    const QString zla = d.filePath(QStringLiteral("subor.txt"));
    {
        // A regular file standing where the path needs a folder, so the target under it cannot be
        // created.
        QFile f(zla);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TOkolie o(TVolbaUlozenia{zla + QStringLiteral("/export.xlsx"), 2});
    TZachyteneOznamy oznamy;
    // ExportGrid is the menu command, which shows the error box that TZachyteneOznamy collects;
    // Execute is not called directly here.
    g.ExportGrid();
    EXPECT_TRUE(o.Otvorene.isEmpty());
    EXPECT_FALSE(o.Viditelny);
    ASSERT_EQ(oznamy.Texty.size(), 1);
    EXPECT_TRUE(oznamy.Texty[0].startsWith(QStringLiteral("Export sa nepodaril:\n\n")))
        << oznamy.Texty[0].toStdString();
    EXPECT_TRUE(oznamy.Texty[0].contains(QStringLiteral("export.xlsx"))) << oznamy.Texty[0].toStdString();
    // Only the blocking file remains: the failed export leaves no partial or temporary file beside
    // it.
    EXPECT_EQ(subory(d), QStringList{QStringLiteral("subor.txt")});
}

TEST(ExportGridu, PolozkaKontextovejPonukySpustiPrikaz)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    TOkolie o(std::nullopt);
    QAction* polozka = nullptr;
    for (QAction* a : g.ContextMenu()->actions())
        if (a->text() == QString::fromUtf8("Exportovať do súboru")) polozka = a;
    ASSERT_NE(polozka, nullptr);
    polozka->trigger();
    // The item reaches the same dialog exactly once; the cancelled answer keeps anything from
    // being written.
    EXPECT_EQ(o.Dialogov, 1);
}

TEST(ExportGridu, OtvorenyPrenosAniSuborLenNaCitanieNeprepise)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    QTemporaryDir d;
    const QString prenos = d.filePath(QStringLiteral("prenos.xml")), len = d.filePath(QStringLiteral("len.csv"));
    for (const QString& c : {prenos, len}) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<povodny/>");
    }
    // len.csv is made read-only, which gives the second expected refusal.
    QFile::setPermissions(len, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile otvoreny(prenos);
    ASSERT_TRUE(otvoreny.open(QIODevice::ReadOnly));
    // prenos.xml is registered as protected through its open handle; the expected message below
    // names it as the open transfer file.
    const TChranenySubor chraneny(otvoreny.handle());
    const struct {
        QString cesta;
        int filter;
        const char* dovod;
    } pripady[] = {
        {prenos, 5, "je to otvorený súbor prenosu, ten sa nikdy neprepisuje"},
        {len, 4, "súbor je len na čítanie"},
    };
    for (const auto& p : pripady) {
        TOkolie o(TVolbaUlozenia{p.cesta, p.filter});
        TZachyteneOznamy oznamy;
        g.ExportGrid();
        EXPECT_TRUE(o.Otvorene.isEmpty());
        ASSERT_EQ(oznamy.Texty.size(), 1);
        // The message carries the path in native separators together with the reason for the
        // refusal.
        EXPECT_EQ(oznamy.Texty[0], QStringLiteral("Export sa nepodaril:\n\nSúbor %1 sa nedá zapísať: %2")
                                       .arg(QDir::toNativeSeparators(p.cesta), QString::fromUtf8(p.dovod)));
        QFile f(p.cesta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "<povodny/>");
    }
    // Both files still hold their original content and nothing was added; entryList sorts the
    // names.
    EXPECT_EQ(subory(d), (QStringList{QStringLiteral("len.csv"), QStringLiteral("prenos.xml")}));
}
