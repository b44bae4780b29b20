// The record detail window as a user drives it: what it lists (held against the headless --detail),
// references followed into windows over it and back on Esc, related records into list windows (held
// against --table --where), opening and saving files (held against --extract), the empty-items switch,
// the filter and the value box, row mode, and every message it gives.
#include "ui/okno_zaznamu.h"

#include "dataset/mem_table.h"
#include "dlhe_texty.h"
#include "grid/db_grid_vlm.h"
#include "okna_prenos.h"
#include "okna_seamy.h"
#include "pomocky/straz_lokality.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/popisy.h"
#include "ui/okno_zoznamu.h"
#include "ui/vyber_suboru.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>

using namespace maly_prenos;

namespace {

// The window's lists as --detail prints them.
QStringList riadkyDetailu(const TfrmViewerZaznam& iOkno)
{
    QStringList r;
    TMemTable& polia = iOkno.Detail().Polia();
    for (int i = 0; i < polia.RecordCount(); ++i) {
        const int f = polia.RowAt(i);
        r << okna::Bunka(polia.FieldByName(u"POLOZKA").AsStringAt(f)) + u'\t'
                 + okna::Bunka(polia.FieldByName(u"HODNOTA").AsStringAt(f));
    }
    r << QStringLiteral("--");
    TMemTable& s = iOkno.Detail().Suvisiace();
    for (int i = 0; i < s.RecordCount(); ++i) {
        const int f = s.RowAt(i);
        r << QStringList{s.Field(0).AsStringAt(f), s.Field(1).AsStringAt(f), s.Field(2).DisplayTextAt(f)}.join(u'\t');
    }
    return r;
}

// The list window's grid as --table prints it: captions, then each row's display texts.
QStringList riadkyZoznamu(const TfrmViewerZoznam& iOkno)
{
    const TDbGridVLM& g = iOkno.Grid();
    QStringList r, hlavicka;
    for (int c = 0; c < g.Columns().Count(); ++c) hlavicka << g.Columns()[c].Title().Caption;
    r << hlavicka.join(u'\t');
    const TMemTable& t = *const_cast<TDbGridVLM&>(g).DataSource();
    for (int i = 0; i < t.RecordCount(); ++i) {
        QStringList bunky;
        for (int c = 0; c < g.Columns().Count(); ++c) bunky << okna::Bunka(g.ColumnField(c)->DisplayTextAt(t.RowAt(i)));
        r << bunky.join(u'\t');
    }
    return r;
}

class OknoZaznamu : public ::testing::Test {
protected:
    TStrazLokality lokalita{TStrazLokality::Slovenska()};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        subor = okna_prenos::Zapis(dir, data);
    }
    void TearDown() override { ZrusVyberSuboru(); }

    // Opens the record's window through the seam and hands it to iPri while it is shown.
    void otvor(const char* iTab, qint64 iJedin, const std::function<void(TfrmViewerZaznam&)>& iPri)
    {
        seamy.PriOkne = [&](QDialog& d) {
            auto* okno = qobject_cast<TfrmViewerZaznam*>(&d);
            ASSERT_TRUE(okno);
            iPri(*okno);
        };
        ZobrazZaznam(nullptr, data, tab(iTab), iJedin);
    }
    // Makes the item captioned iPolozka current.
    static void vyberPolozku(TfrmViewerZaznam& o, const QString& iPolozka)
    {
        ASSERT_TRUE(o.Detail().Polia().Locate(u"POLOZKA", iPolozka)) << iPolozka.toStdString();
    }
    template <class T> static T* najdi(const QWidget& o, const char* meno)
    {
        T* w = o.findChild<T*>(QString::fromLatin1(meno));
        EXPECT_TRUE(w) << meno;
        return w;
    }
    static void spusti(const QWidget& o, const char* akcia) { najdi<QAction>(o, akcia)->trigger(); }

    QTemporaryDir dir;
    TViewerData data;
    QString subor;
    okna::TSeamy seamy;
};

TEST_F(OknoZaznamu, PolozkyASuvisiaceAkoVPrikazovomRiadku)
{
    struct Pripad {
        const char* Tab;
        qint64 Jedin;
    };
    const Pripad pripady[] = {{"SPISY", 100},  {"DOKUMENTY", 200}, {"DOKUMENTY", 201},       {"ADRESAR", 10},
                              {"ADRESAR", 11}, {"SMS", 300},       {"DOKUMENTY_SIGNED", 210}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Tab) + " " + std::to_string(p.Jedin));
        QStringList okno;
        QString titulok, nadpis, skupina;
        otvor(p.Tab, p.Jedin, [&](TfrmViewerZaznam& o) {
            okno = riadkyDetailu(o);
            titulok = o.windowTitle();
            nadpis = najdi<QLabel>(o, "lNadpis")->text();
            skupina = najdi<QGroupBox>(o, "gbSuvisiace")->title();
            EXPECT_EQ(o.objectName(), QStringLiteral("frmViewerZaznam"));
            EXPECT_EQ(o.size(), QSize(1000, 640));
        });
        EXPECT_EQ(okno,
                  okna::Program({QStringLiteral("--detail"), QLatin1String(p.Tab), QString::number(p.Jedin), subor}));
        EXPECT_EQ(titulok, PopisTabulky(tab(p.Tab)) + QStringLiteral(" - ") + data.Popis(tab(p.Tab), p.Jedin));
        EXPECT_EQ(nadpis, PopisTabulky(tab(p.Tab)));
        EXPECT_EQ(
            skupina,
            QStringLiteral(" Súvisiace záznamy (%1): ").arg(okno.size() - okno.indexOf(QStringLiteral("--")) - 1));
    }
    EXPECT_EQ(seamy.PocetOkien, int(std::size(pripady)));
    EXPECT_TRUE(seamy.Spravy.empty());
}

// "Zobraziť aj nevyplnené položky" refills the items under the filter in force; --empty prints the same.
TEST_F(OknoZaznamu, NevyplnenePolozkyFilterAHodnota)
{
    otvor("SPISY", 100, [&](TfrmViewerZaznam& o) {
        QLineEdit* filter = najdi<QLineEdit>(o, "eFilter");
        QLabel* info = najdi<QLabel>(o, "lFilterInfo");
        const int vsetky = o.Detail().Polia().RecordCount();
        najdi<QCheckBox>(o, "cbPrazdne")->setChecked(true);
        QStringList polozky = riadkyDetailu(o);
        EXPECT_EQ(polozky, okna::Program({QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("100"),
                                          QStringLiteral("--empty"), subor}));
        EXPECT_GT(o.Detail().Polia().RecordCount(), vsetky);
        filter->setText(QStringLiteral("riadok 2"));
        EXPECT_EQ(o.Detail().Polia().RecordCount(), 1);
        EXPECT_EQ(info->text(), QStringLiteral("zobrazené 1 z %1").arg(o.Detail().Polia().PhysicalCount()));
        // The whole value, its line feeds as line breaks, under the item's caption.
        EXPECT_EQ(najdi<QPlainTextEdit>(o, "meHodnota")->toPlainText(), QStringLiteral("riadok 1\nriadok 2"));
        EXPECT_EQ(najdi<QGroupBox>(o, "gbHodnota")->title(),
                  u' ' + PopisStlpca(tab("SPISY"), QStringLiteral("POZNAMKA")) + QStringLiteral(": "));
        najdi<QCheckBox>(o, "cbPrazdne")->setChecked(false);
        EXPECT_EQ(o.Detail().Polia().RecordCount(), 1);
        EXPECT_EQ(info->text(), QStringLiteral("zobrazené 1 z %1").arg(vsetky));
        // Esc empties the filter first, then closes the window.
        okna::Klaves(filter, Qt::Key_Escape);
        EXPECT_EQ(filter->text(), QString());
        EXPECT_EQ(o.Detail().Polia().RecordCount(), vsetky);
        EXPECT_TRUE(o.isVisible());
        okna::Klaves(filter, Qt::Key_Escape);
        EXPECT_FALSE(o.isVisible());
    });
}

// A reference opens the referred record's window over this one; Esc there comes back here unchanged.
TEST_F(OknoZaznamu, OdkazOtvoriVnorenyDetailAEscSaVrati)
{
    otvor("SMS", 300, [&](TfrmViewerZaznam& sms) {
        const QStringList pred = riadkyDetailu(sms);
        vyberPolozku(sms, PopisStlpca(tab("SMS"), QStringLiteral("ADRESAR")));
        bool vnorene = false;
        seamy.PriOkne = [&](QDialog& d) {
            auto* subjekt = qobject_cast<TfrmViewerZaznam*>(&d);
            ASSERT_TRUE(subjekt);
            vnorene = true;
            EXPECT_EQ(subjekt->parentWidget(), &sms);
            EXPECT_EQ(subjekt->Tab(), tab("ADRESAR"));
            EXPECT_EQ(subjekt->Jedin(), 10);
            EXPECT_TRUE(subjekt->isVisible());
            okna::Klaves(najdi<TDbGridVLM>(*subjekt, "grPolia"), Qt::Key_Escape);
            EXPECT_FALSE(subjekt->isVisible());
        };
        okna::Klaves(najdi<TDbGridVLM>(sms, "grPolia"), Qt::Key_Return);
        EXPECT_TRUE(vnorene);
        EXPECT_TRUE(sms.isVisible());
        EXPECT_EQ(riadkyDetailu(sms), pred);
        // With a modifier Enter opens nothing.
        seamy.PriOkne = [&](QDialog&) { ADD_FAILURE() << "Shift+Enter opened a window"; };
        okna::Klaves(najdi<TDbGridVLM>(sms, "grPolia"), Qt::Key_Return, Qt::ShiftModifier);
    });
    EXPECT_EQ(seamy.PocetOkien, 2);
}

// A reference to a record the file lacks is shown but cannot be followed; one the window is asked to
// open says so.
TEST_F(OknoZaznamu, ZaznamKtoryVSuboreNieJe)
{
    otvor("SPISY", 100, [&](TfrmViewerZaznam& o) {
        vyberPolozku(o, PopisStlpca(tab("SPISY"), QStringLiteral("POVINNY")));
        EXPECT_EQ(o.Detail().Polia().FieldByName(u"HODNOTA").AsString(),
                  QStringLiteral("#999 (záznam nie je v súbore)"));
        o.OtvorPolozku();
    });
    EXPECT_EQ(seamy.PocetOkien, 1);
    ZobrazZaznam(nullptr, data, tab("ADRESAR"), 999);
    ZobrazZaznam(nullptr, data, -1, 10);
    ZobrazZaznam(nullptr, data, tab("ADRESAR"), 0);
    EXPECT_EQ(seamy.TextySprav(), QStringList{QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).")});
    EXPECT_EQ(seamy.PocetOkien, 1);
}

// Every related-records row lists exactly the rows that --table NAME --where COLUMN=ID prints.
TEST_F(OknoZaznamu, SuvisiaceZaznamyOtvoriaZoznam)
{
    for (const auto& [t, j] : {std::pair{"ADRESAR", 10}, std::pair{"DOKUMENTY", 200}, std::pair{"SPISY", 100}}) {
        SCOPED_TRACE(std::string(t) + " " + std::to_string(j));
        int zoznamov = 0;
        otvor(t, j, [&](TfrmViewerZaznam& o) {
            TMemTable& s = o.Detail().Suvisiace();
            ASSERT_GT(s.RecordCount(), 0);
            for (int i = 1; i <= s.RecordCount(); ++i) {
                s.SetRecNo(i);
                const QString nazov = QLatin1String(PrenosTabulky[s.FieldByName(u"TAB").AsLargeInt()].Tabulka);
                const QString pole = s.FieldByName(u"POLE").AsString();
                const QString titulok = s.FieldByName(u"TABULKA").AsString() + QStringLiteral(" - ")
                                        + najdi<QLabel>(o, "lPodnadpis")->text() + QStringLiteral(" (")
                                        + s.FieldByName(u"VAZBA").AsString() + u')';
                seamy.PriOkne = [&](QDialog& d) {
                    auto* zoznam = qobject_cast<TfrmViewerZoznam*>(&d);
                    ASSERT_TRUE(zoznam);
                    ++zoznamov;
                    EXPECT_EQ(zoznam->windowTitle(), titulok);
                    EXPECT_EQ(riadkyZoznamu(*zoznam),
                              okna::Program({QStringLiteral("--table"), nazov, QStringLiteral("--where"),
                                             pole + u'=' + QString::number(j), subor}))
                        << nazov.toStdString();
                };
                if (i % 2) okna::Klaves(najdi<TDbGridVLM>(o, "grSuvisiace"), Qt::Key_Return);
                else najdi<TDbGridVLM>(o, "grSuvisiace")->OnDblClick();
            }
            EXPECT_EQ(zoznamov, s.RecordCount());
        });
    }
}

// Save a copy: the item's file, or the record's only one; the bytes are those --extract writes.
TEST_F(OknoZaznamu, UlozenieKopieAkoExtract)
{
    const QString extrakt = dir.filePath(QStringLiteral("extrakt"));
    ASSERT_TRUE(QDir().mkpath(extrakt));
    const QStringList zapisane =
        okna::Program({QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("203"), extrakt, subor})
        + okna::Program(
            {QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("200"), extrakt, subor});
    auto obsah = [](const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    struct Pripad {
        qint64 Jedin;
        const char* Polozka; // the item made current, or none
        QString Nazov;       // the name the dialog starts with
        QString Extrakt;     // the file --extract wrote for it
    };
    const Pripad pripady[] = {
        {203, nullptr,
         NazovPrilohy(*data.Subor(data.Hodnota(tab("DOKUMENTY"), 203, QStringLiteral("DOKUMENT")).toInt()),
                      data.Popis(tab("DOKUMENTY"), 203)),
         zapisane.value(0)},
        {200, "Dokument", QStringLiteral("a&b.pdf"), extrakt + QStringLiteral("/a&b.pdf")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Jedin);
        seamy.CestaUlozenia = dir.filePath(QStringLiteral("ulozene-%1").arg(p.Jedin));
        otvor("DOKUMENTY", p.Jedin, [&](TfrmViewerZaznam& o) {
            if (p.Polozka) vyberPolozku(o, PopisStlpca(tab("DOKUMENTY"), QStringLiteral("DOKUMENT")));
            spusti(o, "btnUlozSubor");
        });
        EXPECT_EQ(seamy.DialogNazov, p.Nazov);
        EXPECT_EQ(seamy.DialogPripona, QFileInfo(p.Nazov).suffix());
        EXPECT_EQ(obsah(seamy.CestaUlozenia), obsah(p.Extrakt));
    }
    // A stored text file is a file too: its item saves its bytes.
    const TViewerSubor* text = data.Subor(data.Hodnota(tab("DOKUMENTY"), 201, QStringLiteral("DOKUMENT")).toInt());
    ASSERT_TRUE(text && text->JeText());
    seamy.CestaUlozenia = dir.filePath(QStringLiteral("ulozene-201"));
    otvor("DOKUMENTY", 201, [&](TfrmViewerZaznam& o) {
        vyberPolozku(o, PopisStlpca(tab("DOKUMENTY"), QStringLiteral("DOKUMENT")));
        spusti(o, "btnUlozSubor");
    });
    EXPECT_EQ(seamy.DialogNazov, QStringLiteral("poznamka.txt"));
    EXPECT_EQ(obsah(seamy.CestaUlozenia), text->Data());
    EXPECT_TRUE(seamy.Spravy.empty()) << seamy.TextySprav().join(u'|').toStdString();
    // A cancelled dialog writes nothing; a folder that is not there gives the error box and no file.
    seamy.CestaUlozenia.clear();
    otvor("DOKUMENTY", 203, [&](TfrmViewerZaznam& o) { spusti(o, "btnUlozSubor"); });
    seamy.CestaUlozenia = dir.filePath(QStringLiteral("nie-je/kopia.bin"));
    otvor("DOKUMENTY", 203, [&](TfrmViewerZaznam& o) {
        spusti(o, "btnUlozSubor");
        EXPECT_TRUE(o.isVisible());
    });
    ASSERT_EQ(seamy.Spravy.size(), 1u);
    EXPECT_EQ(seamy.Spravy[0].Druh, TDruhSpravy::Chyba);
    EXPECT_TRUE(seamy.Spravy[0].Text.contains(QStringLiteral("kopia.bin")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nie-je"))));
}

// Opening from the window: one file straight to the opener, several through the chooser (with "&"
// shown as itself), none with the window's message; Enter on a file item opens that file.
TEST_F(OknoZaznamu, OtvorenieSuborov)
{
    otvor("DOKUMENTY", 203, [&](TfrmViewerZaznam& o) {
        EXPECT_TRUE(najdi<QAction>(o, "btnOtvorSubor")->isEnabled());
        spusti(o, "btnOtvorSubor");
    });
    ASSERT_EQ(seamy.Otvarac.Otvorene.size(), 1u);
    otvor("DOKUMENTY", 200, [&](TfrmViewerZaznam& o) {
        spusti(o, "btnOtvorSubor");
        TViewerVyberSuboru* vyber = AktualnyVyberSuboru();
        ASSERT_TRUE(vyber);
        const QList<QAction*> polozky = vyber->Ponuka().actions();
        ASSERT_EQ(polozky.size(), 3);
        EXPECT_TRUE(polozky[0]->text().contains(QStringLiteral("a&&b.pdf"))) << polozky[0]->text().toStdString();
        EXPECT_TRUE(polozky[1]->text().startsWith(PopisTabulky(tab("DOKUMENTY_SIGNED")) + QStringLiteral(" - ")));
        polozky[2]->trigger();
        EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 2u);
        // A new offer replaces the chooser.
        spusti(o, "btnOtvorSubor");
        EXPECT_NE(AktualnyVyberSuboru(), nullptr);
        EXPECT_EQ(AktualnyVyberSuboru()->Ponuka().actions().size(), 3);
        vyberPolozku(o, PopisStlpca(tab("DOKUMENTY"), QStringLiteral("DOKUMENT")));
        okna::Klaves(najdi<TDbGridVLM>(o, "grPolia"), Qt::Key_Return);
        EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 3u);
        EXPECT_TRUE(seamy.Otvarac.Otvorene.back().endsWith(QStringLiteral("a&b.pdf")));
    });
    EXPECT_TRUE(seamy.Spravy.empty());
    // No file: open and save say so; a text file is shown as its text and offers nothing.
    for (const auto& [t, j] : {std::pair{"ADRESAR", 10}, std::pair{"DOKUMENTY", 201}, std::pair{"DOKUMENTY", 202}}) {
        seamy.Spravy.clear();
        otvor(t, j, [&](TfrmViewerZaznam& o) {
            // The button is disabled; its command says why when reached all the same.
            EXPECT_FALSE(najdi<QAction>(o, "btnOtvorSubor")->isEnabled());
            o.OtvorSubor();
            spusti(o, "btnUlozSubor");
        });
        EXPECT_EQ(seamy.TextySprav(), (QStringList{QStringLiteral("Záznam nemá uložený žiadny súbor."),
                                                   QStringLiteral("Vybraná položka nie je súbor.")}))
            << t << j;
    }
    // Enter on the item of a text file or of an empty file hands nothing to the opener.
    for (const qint64 j : {201, 202}) {
        otvor("DOKUMENTY", j, [&](TfrmViewerZaznam& o) {
            vyberPolozku(o, PopisStlpca(tab("DOKUMENTY"), QStringLiteral("DOKUMENT")));
            okna::Klaves(najdi<TDbGridVLM>(o, "grPolia"), Qt::Key_Return);
        });
        EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 3u) << j;
    }
    seamy.Spravy.clear();
    otvor("DOKUMENTY", 200, [&](TfrmViewerZaznam& o) { spusti(o, "btnUlozSubor"); });
    EXPECT_EQ(seamy.TextySprav(), QStringList{QStringLiteral(
                                      "Záznam má viac súborov - vyberte v zozname položku so súborom a uložte ju.")});
    EXPECT_EQ(seamy.Otvarac.Otvorene.size(), 3u);
}

// Row mode: the row's columns under their captions, no related records, nothing to open.
TEST_F(OknoZaznamu, RezimRiadku)
{
    TMemTable riadok;
    riadok.AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    riadok.AddField(QStringLiteral("DETAIL_TABULKA"), TFieldType::ftWideString, 50);
    riadok.AddField(QStringLiteral("PREDMET"), TFieldType::ftWideString, 50);
    riadok.AddField(QStringLiteral("ADRESAR"), TFieldType::ftWideString, 50);
    riadok.Open();
    riadok.Append();
    riadok.Field(0).SetLargeInt(7);
    riadok.Field(2).SetString(QStringLiteral("Výzva"));
    riadok.Field(3).SetString(QStringLiteral("   "));
    riadok.Post();
    seamy.PriOkne = [&](QDialog& d) {
        auto& o = *qobject_cast<TfrmViewerZaznam*>(&d);
        EXPECT_EQ(o.windowTitle(), QStringLiteral("Úkon Výzva"));
        EXPECT_EQ(najdi<QLabel>(o, "lPodnadpis")->text(), QString());
        EXPECT_FALSE(najdi<QGroupBox>(o, "gbSuvisiace")->isVisible());
        EXPECT_FALSE(najdi<QAction>(o, "btnOtvorSubor")->isEnabled());
        EXPECT_EQ(riadkyDetailu(o), (QStringList{PopisNazvu(QStringLiteral("PREDMET")) + QStringLiteral("\tVýzva"),
                                                 QStringLiteral("--")}));
        najdi<QCheckBox>(o, "cbPrazdne")->setChecked(true);
        EXPECT_EQ(o.Detail().Polia().RecordCount(), 2);
        o.OtvorSubor();
    };
    ZobrazDetailRiadku(nullptr, data, riadok, QStringLiteral("Úkon Výzva"));
    EXPECT_EQ(seamy.TextySprav(), QStringList{QStringLiteral("Záznam nemá uložený žiadny súbor.")});
}

// "Tlač" prints the record's items as the grid shows them, under the heading and the record's description.
TEST_F(OknoZaznamu, TlacUdajovZaznamu)
{
    QString titulok;
    otvor("DOKUMENTY", 200, [&](TfrmViewerZaznam& o) {
        titulok = najdi<QLabel>(o, "lNadpis")->text() + QStringLiteral(" - ") + najdi<QLabel>(o, "lPodnadpis")->text();
        spusti(o, "btnTlac");
    });
    ASSERT_EQ(seamy.Zostavy.size(), 1u);
    const QStringList texty = seamy.TextyZostavy(0);
    EXPECT_TRUE(texty.contains(titulok)) << texty.join(u'|').toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Upovedomenie"))) << texty.join(u'|').toStdString();
    // The hint for the screen stays off the paper.
    EXPECT_TRUE(texty.contains(QStringLiteral("a&b.pdf (2,0 kB)"))) << texty.join(u'|').toStdString();
    EXPECT_TRUE(texty.filter(QStringLiteral("otvoríte dvojklikom")).isEmpty()) << texty.join(u'|').toStdString();
    EXPECT_TRUE(seamy.Spravy.empty());

    // Row mode has no subtitle: its title is the heading alone.
    TMemTable riadok;
    riadok.AddField(QStringLiteral("PREDMET"), TFieldType::ftWideString, 50);
    riadok.Open();
    riadok.Append();
    riadok.Field(0).SetString(QStringLiteral("Výzva"));
    riadok.Post();
    seamy.PriOkne = [&](QDialog& d) { spusti(*qobject_cast<TfrmViewerZaznam*>(&d), "btnTlac"); };
    ZobrazDetailRiadku(nullptr, data, riadok, QStringLiteral("Úkon Výzva"));
    ASSERT_EQ(seamy.Zostavy.size(), 2u);
    const QStringList riadkove = seamy.TextyZostavy(1);
    EXPECT_TRUE(riadkove.contains(QStringLiteral("Úkon Výzva"))) << riadkove.join(u'|').toStdString();
    EXPECT_TRUE(riadkove.filter(QRegularExpression(QStringLiteral(" -$"))).isEmpty())
        << riadkove.join(u'|').toStdString();
}

// The window starts on its grid, as the main window does: the first Enter opens the current item.
TEST_F(OknoZaznamu, ZacinaNaGride)
{
    otvor("SMS", 300, [&](TfrmViewerZaznam& o) {
        EXPECT_EQ(o.focusWidget(), najdi<TDbGridVLM>(o, "grPolia"));
        EXPECT_NE(QApplication::focusWidget(), najdi<QLineEdit>(o, "eFilter"));
    });
}

// A filter that hides every item empties the value box and its caption: it names no item any more.
TEST_F(OknoZaznamu, PrazdnyFilterNepomenujePolozku)
{
    otvor("SPISY", 100, [&](TfrmViewerZaznam& o) {
        QGroupBox* skupina = najdi<QGroupBox>(o, "gbHodnota");
        ASSERT_NE(skupina->title(), QStringLiteral(" Hodnota: "));
        najdi<QLineEdit>(o, "eFilter")->setText(QStringLiteral("v žiadnej položke"));
        EXPECT_EQ(o.Detail().Polia().RecordCount(), 0);
        EXPECT_EQ(najdi<QPlainTextEdit>(o, "meHodnota")->toPlainText(), QString());
        EXPECT_EQ(skupina->title(), QStringLiteral(" Hodnota: "));
        najdi<QLineEdit>(o, "eFilter")->clear();
        EXPECT_EQ(skupina->title(),
                  u' ' + o.Detail().Polia().FieldByName(u"POLOZKA").AsString() + QStringLiteral(": "));
    });
}

// A description of 190 characters: the window keeps its designed size on a 1280-pixel screen and can be
// made smaller; the heading is cut to the window and whole in its tool tip, and what the window does
// with the description (titles, names) still uses it whole.
TEST(OknoZaznamuDlhe, DlhyPopisNerozsiriOkno)
{
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    QTemporaryDir dir;
    TViewerData data;
    dlhe_texty::Zapis(dir, data);
    const QString popis = data.Popis(tab("DOKUMENTY"), 201);
    ASSERT_TRUE(popis.contains(dlhe_texty::Predmet())) << popis.toStdString();
    okna::TSeamy seamy;
    seamy.PriOkne = [&](QDialog& d) {
        const QRect plocha = d.screen()->availableGeometry();
        ASSERT_EQ(plocha.width(), 1280);
        EXPECT_EQ(d.size(), QSize(1000, 640));
        EXPECT_LE(d.minimumSizeHint().width(), 800);
        auto* podnadpis = d.findChild<QLabel*>(QStringLiteral("lPodnadpis"));
        ASSERT_TRUE(podnadpis);
        EXPECT_EQ(podnadpis->text(), popis);
        EXPECT_EQ(podnadpis->toolTip(), popis);
        EXPECT_LE(podnadpis->mapTo(&d, QPoint(podnadpis->width(), 0)).x(), d.width());
        // The check box and the filter are in the window.
        for (const char* meno : {"cbPrazdne", "eFilter", "lFilterInfo"}) {
            auto* w = d.findChild<QWidget*>(QLatin1String(meno));
            EXPECT_LE(w->mapTo(&d, QPoint(w->width(), 0)).x(), d.width()) << meno;
        }
        EXPECT_EQ(d.windowTitle(), PopisTabulky(tab("DOKUMENTY")) + QStringLiteral(" - ") + popis);
    };
    ZobrazZaznam(nullptr, data, tab("DOKUMENTY"), 201);
    EXPECT_EQ(seamy.PocetOkien, 1);
}

// Every kind of relation is shown whole, so that two rows of one table (referring through two of its
// columns) can be told apart; the other columns keep their widths.
TEST(OknoZaznamuPlne, VazbaCelaVStlpci)
{
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
    const TViewerData* plny = plnyPrenos();
    ASSERT_TRUE(plny);
    okna::TSeamy seamy;
    int najsirsia = 0;
    seamy.PriOkne = [&](QDialog& d) {
        auto& o = *qobject_cast<TfrmViewerZaznam*>(&d);
        auto* grid = o.findChild<TDbGridVLM*>(QStringLiteral("grSuvisiace"));
        const int vazba = grid->GetColumnIndex(QStringLiteral("VAZBA"));
        const int tabulka = grid->GetColumnIndex(QStringLiteral("TABULKA"));
        const QFontMetrics pismo(grid->font());
        const TMemTable& s = o.Detail().Suvisiace();
        for (int i = 0; i < s.RecordCount(); ++i) {
            const QString text = s.FieldByName(u"VAZBA").AsStringAt(s.RowAt(i));
            najsirsia = std::max(najsirsia, pismo.horizontalAdvance(text));
            EXPECT_LE(pismo.horizontalAdvance(text) + 4, grid->ColumnWidth(vazba)) << text.toStdString();
        }
        EXPECT_GE(grid->ColumnWidth(tabulka), 150);
        EXPECT_EQ(grid->ColumnWidth(grid->GetColumnIndex(QStringLiteral("POCET"))), 45);
        EXPECT_GE(o.findChild<QGroupBox*>(QStringLiteral("gbHodnota"))->width(), o.width() / 2 - 20);
    };
    const TMemTable& adresar = plny->Tabulka(tab("ADRESAR"));
    for (int i = 0; i < std::min(adresar.RecordCount(), 5); ++i)
        ZobrazZaznam(nullptr, *plny, tab("ADRESAR"), adresar.FieldByName(u"JEDIN").AsLargeIntAt(adresar.RowAt(i)));
    EXPECT_GT(seamy.PocetOkien, 0);
    // The transfer holds a relation that the designed 150 pixels cut.
    EXPECT_GT(najsirsia + 4, 150);
}

} // namespace
