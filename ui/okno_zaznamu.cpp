/*
 * Builds and drives the record detail dialog: a grid of a record's items above a lower band that
 * shows the current item's whole value beside a grid of related records. TDetailZaznamu owns both
 * tables; the window binds the two grids to them and observes the items table so the value box
 * follows the current row. The destructor removes that observer and detaches both grids. Zobraz
 * (record mode) or ZobrazRiadok (row mode) must run first, because until FData is set every
 * command does nothing or reports a missing file. The free functions create the window on the
 * stack for one modal showing, and a static function object can replace the save dialog.
 */
#include "ui/okno_zaznamu.h"

#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "grid/oznam.h"
#include "grid/velkost_okna.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/popisy.h"
#include "presentation/subory_zaznamu.h"
#include "store/pocty_vazieb.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"
#include "ui/okno_zoznamu.h"
#include "ui/otvarac_priloh.h"
#include "ui/skrateny_napis.h"
#include "ui/sledovanie_nahladu.h"
#include "ui/spolocne_okna.h"
#include "ui/sucty_gridu.h"
#include "ui/tlac_okien.h"
#include "ui/vyber_suboru.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Messages for ZobrazOznam. NieJeVSubore is used by ZobrazZaznam, ZiadnySubor by OtvorSubor and
// Nahlad, and the other two by UlozSubor. NadpisHodnoty is the value group's caption when there is
// no current item.
const QString NieJeVSubore = QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).");
const QString ZiadnySubor = QStringLiteral("Záznam nemá uložený žiadny súbor.");
const QString ViacSuborov =
    QStringLiteral("Záznam má viac súborov - vyberte v zozname položku so súborom a uložte ju.");
const QString NieJeSubor = QStringLiteral("Vybraná položka nie je súbor.");
const QString NadpisHodnoty = QStringLiteral(" Hodnota: ");
// With the window's designed width of 1000, the value box starts at 540 pixels. rozsirVazbu also
// never narrows the group below this width.
constexpr int SirkaSuvisiacich = 460; // the related-records group, designed

// One column for vytvorGrid. Pole is a Latin-1 field name and Titulok a UTF-8 caption with
// diacritics. Prisposobit goes to AutoSizeAlignment, and an empty Zarovnanie keeps the column's
// own alignment.
struct TStlpecOkna {
    const char* Pole;
    const char* Titulok;
    int Sirka;
    bool Prisposobit;
    Qt::Alignment Zarovnanie;
};

// Adds all columns between BeginUpdate and EndUpdate and binds the table last. iKluc goes to
// NastavGridOkna with false. The grid is a child of iRodic, while the table stays with its owner.
TDbGridVLM* vytvorGrid(QWidget* iRodic, const char* iMeno, const char* iKluc, TMemTable& iTabulka,
                       std::initializer_list<TStlpecOkna> iStlpce)
{
    auto* grid = new TDbGridVLM(iRodic);
    grid->setObjectName(QString::fromLatin1(iMeno));
    NastavGridOkna(*grid, QString::fromLatin1(iKluc), false);
    TVLMColumns& stlpce = grid->Columns();
    stlpce.BeginUpdate();
    for (const TStlpecOkna& s : iStlpce) {
        TVLMColumn& c = stlpce.Add();
        c.SetFieldName(QString::fromLatin1(s.Pole));
        c.SetTitleCaption(QString::fromUtf8(s.Titulok));
        c.SetTitleAlignment(Qt::AlignHCenter);
        c.SetWidth(s.Sirka);
        if (s.Zarovnanie) c.SetAlignment(s.Zarovnanie);
        c.AutoSizeAlignment = s.Prisposobit;
    }
    stlpce.EndUpdate();
    grid->SetDataSource(&iTabulka);
    return grid;
}

// The value of a field at the table's current row, or nothing for a null.
std::optional<qint64> hodnota(const TMemTable& iTabulka, const char* iPole)
{
    // An inactive table, or one with no current row, gives the same empty result as a null field.
    if (!iTabulka.Active() || iTabulka.CurrentRow() < 0) return std::nullopt;
    const TField& f = iTabulka.FieldByName(QString::fromLatin1(iPole));
    if (f.IsNull()) return std::nullopt;
    return f.AsLargeInt();
}

// A function-local static created on first use. It stays empty until NastavDialogUlozenia sets it,
// and while empty DialogUlozenia shows its own QFileDialog.
TDialogUlozenia& dialogUlozenia()
{
    static TDialogUlozenia f;
    return f;
}

} // namespace

TfrmViewerZaznam::TfrmViewerZaznam(QWidget* iVlastnik) : QDialog(iVlastnik), FDetail(std::make_unique<TDetailZaznamu>())
{
    auto* vrstva = ZacniOkno(*this, "frmViewerZaznam", QStringLiteral("Detail záznamu"), 1000, 640);
    vrstva->addWidget(VytvorPanelNastrojov(*this, {{"btnOtvorSubor", "Otvoriť dokument alebo prílohu záznamu", 31},
                                                   {"btnNahlad", "Náhľad súboru (F3)", 32},
                                                   {"btnUlozSubor", "Uložiť kópiu súboru na disk", 15},
                                                   {nullptr, nullptr, 0},
                                                   {"btnTlac", "Tlač údajov záznamu", 3},
                                                   {nullptr, nullptr, 0},
                                                   {"btnZavriet", "Zavrieť (Esc)", 41}}));
    // vytvorHlavicku makes the header band the parent of FNadpis, so its parentWidget() is the
    // band to put in the layout.
    vytvorHlavicku(this);
    vrstva->addWidget(FNadpis->parentWidget());

    auto* delic = new QSplitter(Qt::Vertical, this);
    delic->setObjectName(QStringLiteral("splHodnota"));
    delic->setChildrenCollapsible(false);
    FPolia = vytvorGrid(delic, "grPolia", "PORADIE", FDetail->Polia(),
                        {{"POLOZKA", "Položka", 300, false, {}}, {"HODNOTA", "Hodnota", 640, true, {}}});
    delic->addWidget(FPolia);
    vytvorDolnyPas(delic);
    delic->setStretchFactor(0, 1);
    // Splits the designed height of 640 into 428 for the items grid and 212 for the lower band.
    // Stretch factor 1 on the grid makes it take any change in height.
    delic->setSizes({640 - 212, 212});
    vrstva->addWidget(delic, 1);

    // Only a move of the current row refreshes the value box. The returned token is kept so the
    // destructor can remove the observer.
    FPozorovatel = FDetail->Polia().AddObserver([this](auto zmena, int) {
        if (zmena == decltype(zmena)::CurrentMoved) ZobrazHodnotu();
    });
    // Enter and double-click both open the current item (its file or the record it refers to). The
    // related grid below opens the list of the current relation the same way.
    PriEnteri(*FPolia, [this] { SpustiPrikaz(this, [this] { OtvorPolozku(); }); });
    FPolia->OnDblClick = [this] { SpustiPrikaz(this, [this] { OtvorPolozku(); }); };
    PriEnteri(*FSuvisiace, [this] { SpustiPrikaz(this, [this] { OtvorSuvisiace(); }); });
    FSuvisiace->OnDblClick = [this] { SpustiPrikaz(this, [this] { OtvorSuvisiace(); }); };

    // Connects the toolbar action named meno to a member function, run through SpustiPrikaz like
    // the grid handlers.
    auto spoj = [this](const char* meno, void (TfrmViewerZaznam::*prikaz)()) {
        connect(AkciaOkna(*this, meno), &QAction::triggered, this,
                [this, prikaz] { SpustiPrikaz(this, [this, prikaz] { (this->*prikaz)(); }); });
    };
    spoj("btnOtvorSubor", &TfrmViewerZaznam::OtvorSubor);
    spoj("btnUlozSubor", &TfrmViewerZaznam::UlozSubor);
    spoj("btnNahlad", &TfrmViewerZaznam::Nahlad);
    QAction* nahlad = AkciaOkna(*this, "btnNahlad");
    nahlad->setShortcut(QKeySequence(Qt::Key_F3));
    // Puts "Náhľad súboru" and a separator ahead of the menu's first entry, and the entry triggers
    // the toolbar action. With an empty menu, prvy is null and Qt appends both instead.
    if (QMenu* menu = FPolia->ContextMenu()) {
        QAction* prvy = menu->actions().value(0);
        auto* a = new QAction(QStringLiteral("Náhľad súboru"), menu);
        connect(a, &QAction::triggered, nahlad, &QAction::trigger);
        menu->insertAction(prvy, a);
        menu->insertSeparator(prvy);
    }
    // While the preview is open it shows each file item the user moves to; other items leave it be.
    FSledovanieNahladu = new TSledovanieNahladu(this, [this] { return cielPolozky(); });
    FSledovanieNahladu->Sleduj(*FPolia);
    spoj("btnTlac", &TfrmViewerZaznam::Tlac);
    connect(AkciaOkna(*this, "btnZavriet"), &QAction::triggered, this, &QDialog::close);
    connect(FPrazdne, &QCheckBox::toggled, this,
            [this](bool zapnute) { SpustiPrikaz(this, [this, zapnute] { prepniPrazdne(zapnute); }); });
    connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        SpustiPrikaz(this, [this, &text] {
            // The value box is refreshed after filtering so that it matches whichever row is
            // current once the filter is applied.
            NastavFilter(*FPolia, text, FFilterInfo);
            ZobrazHodnotu();
        });
    });
    new TKlavesyOkna(*this, FFilter, FPolia);
    // As in the main window, the keys go to the grid first: Enter opens the current item at once.
    FPolia->setFocus();
    // Focus goes to the grid rather than to the search box, which comes first in the header.
    ObmedzNaObrazovku(*this);
}

TfrmViewerZaznam::~TfrmViewerZaznam()
{
    // The observer goes first so that no row move during teardown calls ZobrazHodnotu on a window
    // being destroyed.
    FDetail->Polia().RemoveObserver(FPozorovatel);
    // The grids outlive this body (children of the window); the lists do not.
    FPolia->SetDataSource(nullptr);
    FSuvisiace->SetDataSource(nullptr);
}

// Builds a header 46 pixels high. On the left, a bold 16-pixel heading sits over the subtitle and
// takes the spare width. On the right, the filter count sits above the search box and the
// empty-items check box.
void TfrmViewerZaznam::vytvorHlavicku(QWidget* iRodic)
{
    auto* pas = new QWidget(iRodic);
    pas->setFixedHeight(46);
    auto* vrstva = new QHBoxLayout(pas);
    vrstva->setContentsMargins(6, 2, 6, 2);
    auto* lavy = new QVBoxLayout;
    lavy->setSpacing(0);
    // Headings as long as a record's description: cut to the window, whole in the tool tip.
    FNadpis = new TSkratenyNapis(pas);
    FNadpis->setObjectName(QStringLiteral("lNadpis"));
    QFont tucne = FNadpis->font();
    tucne.setBold(true);
    tucne.setPixelSize(16);
    FNadpis->setFont(tucne);
    FPodnadpis = new TSkratenyNapis(pas);
    FPodnadpis->setObjectName(QStringLiteral("lPodnadpis"));
    lavy->addWidget(FNadpis);
    lavy->addWidget(FPodnadpis);
    vrstva->addLayout(lavy, 1);

    auto* pravy = new QVBoxLayout;
    pravy->setSpacing(0);
    FFilterInfo = new QLabel(pas);
    FFilterInfo->setObjectName(QStringLiteral("lFilterInfo"));
    FFilterInfo->setTextFormat(Qt::PlainText);
    FFilterInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pravy->addWidget(FFilterInfo);
    auto* riadok = new QHBoxLayout;
    riadok->addWidget(new QLabel(QStringLiteral("Hľadať:"), pas));
    FFilter = new QLineEdit(pas);
    FFilter->setObjectName(QStringLiteral("eFilter"));
    FFilter->setFixedWidth(280);
    FFilter->setToolTip(
        QStringLiteral("Zobrazí len položky, ktoré obsahujú zadaný text v názve alebo hodnote. Esc filter zruši."));
    riadok->addWidget(FFilter);
    FPrazdne = new QCheckBox(QStringLiteral("Zobraziť aj nevyplnené položky"), pas);
    FPrazdne->setObjectName(QStringLiteral("cbPrazdne"));
    riadok->addWidget(FPrazdne);
    pravy->addLayout(riadok);
    vrstva->addLayout(pravy);
}

// Builds a horizontal splitter with the read-only value box on the left and the related-records
// group on the right. In that group, a TSuctyGridu under the grid follows FSuvisiace.
void TfrmViewerZaznam::vytvorDolnyPas(QWidget* iRodic)
{
    FDelicDolny = new QSplitter(Qt::Horizontal, iRodic);
    FDelicDolny->setObjectName(QStringLiteral("splSuvisiace"));
    FDelicDolny->setChildrenCollapsible(false);
    FSkupinaHodnoty = new QGroupBox(NadpisHodnoty, FDelicDolny);
    FSkupinaHodnoty->setObjectName(QStringLiteral("gbHodnota"));
    auto* hodnota = new QVBoxLayout(FSkupinaHodnoty);
    hodnota->setContentsMargins(2, 2, 2, 2);
    FHodnota = VytvorTextNaCitanie(FSkupinaHodnoty, "meHodnota");
    hodnota->addWidget(FHodnota);

    FSkupinaSuvisiacich = new QGroupBox(QStringLiteral(" Súvisiace záznamy: "), FDelicDolny);
    FSkupinaSuvisiacich->setObjectName(QStringLiteral("gbSuvisiace"));
    auto* suvisiace = new QVBoxLayout(FSkupinaSuvisiacich);
    suvisiace->setContentsMargins(2, 2, 2, 2);
    FSuvisiace = vytvorGrid(FSkupinaSuvisiacich, "grSuvisiace", "TAB", FDetail->Suvisiace(),
                            {{"TABULKA", "Druh záznamov", 220, true, {}},
                             {"VAZBA", "Väzba", 150, false, {}},
                             {"POCET", "Počet", 45, false, Qt::AlignRight | Qt::AlignVCenter}});
    FSuvisiace->setToolTip(QStringLiteral("Dvojklikom zobrazíte zoznam záznamov"));
    suvisiace->addWidget(FSuvisiace);
    auto* sucty = new TSuctyGridu(FSkupinaSuvisiacich);
    suvisiace->addWidget(sucty);
    sucty->Sleduj(FSuvisiace);
    FDelicDolny->addWidget(FSkupinaHodnoty);
    FDelicDolny->addWidget(FSkupinaSuvisiacich);
    FDelicDolny->setStretchFactor(0, 1);
    // With the designed width this gives 540 and 460. The value side has stretch factor 1, so it
    // takes window resizes.
    FDelicDolny->setSizes({1000 - SirkaSuvisiacich, SirkaSuvisiacich});
}

// The kind of relation is what tells two rows of one table apart ("odkaz cez: Zamestnávateľ", "odkaz
// cez: Zamestnanec"): its column is as wide as its longest text, and the group widens with it so the
// other columns keep their widths, as long as the value box keeps at least half of the window.
void TfrmViewerZaznam::rozsirVazbu()
{
    const TMemTable& s = FDetail->Suvisiace();
    const TField& vazba = s.FieldByName(u"VAZBA");
    int stlpec = -1;
    // Finds the VAZBA column by field name; if several match, the last one wins, and with none the
    // widths stay as they are.
    for (int i = 0; i < FSuvisiace->Columns().Count(); ++i)
        if (FSuvisiace->Columns()[i].FieldName() == QLatin1String("VAZBA")) stlpec = i;
    if (stlpec < 0) return;
    const QFontMetrics pismo(FSuvisiace->font()); // the column has no font of its own
    int najsirsi = 0;
    // Measures the text of every record, reached through RowAt, so the widest relation sets the
    // width whatever the current row or scroll position.
    for (int i = 0; i < s.RecordCount(); ++i)
        najsirsi = std::max(najsirsi, pismo.horizontalAdvance(vazba.AsStringAt(s.RowAt(i))));
    // The cell's text keeps 2 pixels from each edge; a little air beyond that.
    const int pridat = najsirsi + 4 + pismo.averageCharWidth() - FSuvisiace->ColumnWidth(stlpec);
    if (pridat <= 0) return;
    FSuvisiace->Columns()[stlpec].SetWidth(FSuvisiace->ColumnWidth(stlpec) + pridat);
    // Set before the window is laid out, as the designed split is: the splitter shares the window's
    // width in this proportion.
    const int suvisiace = std::min(SirkaSuvisiacich + pridat, std::max(SirkaSuvisiacich, width() / 2));
    // For example, with a width of 1000 and pridat 61: min(521, max(460, 500)) = 500, so each side
    // gets 500. With pridat 20 the group gets 480 and the value box 520.
    FDelicDolny->setSizes({width() - suvisiace, suvisiace});
}

int TfrmViewerZaznam::Tab() const
{
    return FDetail->Tab();
}
qint64 TfrmViewerZaznam::Jedin() const
{
    return FDetail->Jedin();
}

// FData is set first because every later command reads it. Prazdne is copied from the check box
// before FDetail fills, so the items honour its current state.
void TfrmViewerZaznam::Zobraz(const TViewerData& iData, int iTab, qint64 iJedin)
{
    FData = &iData;
    const QString popis = iData.Popis(iTab, iJedin);
    setWindowTitle(PopisTabulky(iTab) + QStringLiteral(" - ") + popis);
    FNadpis->NastavText(PopisTabulky(iTab));
    FPodnadpis->NastavText(popis);
    FDetail->Prazdne = FPrazdne->isChecked();
    FDetail->Zobraz(iData, iTab, iJedin);
    FSkupinaSuvisiacich->setTitle(NadpisSuvisiacich(FDetail->Suvisiace().RecordCount()));
    // Must follow setWindowTitle, since the export titles copy the window title.
    nastavTitulkyExportu();
    rozsirVazbu();
    ZobrazHodnotu();
    // Both file actions are enabled only when the record has at least one file.
    const bool subory = !SuboryZaznamu(iData, iTab, iJedin).empty();
    AkciaOkna(*this, "btnOtvorSubor")->setEnabled(subory);
    AkciaOkna(*this, "btnNahlad")->setEnabled(subory);
    // Once the window is painted, the counts of every record of the table are indexed, so that the
    // next detail of this table does not walk the referring tables again.
    if (iTab >= 0 && iTab < PocetPrenosTabuliek && !iData.PoctyVazieb().MaIndex(iTab))
        QTimer::singleShot(
            0, this, [this, iTab] { SpustiPrikaz(this, [this, iTab] { FData->PoctyVazieb().PripravIndex(iTab); }); });
}

void TfrmViewerZaznam::nastavTitulkyExportu()
{
    // The window's caption names the record (or the row), as the print of its items is titled.
    FPolia->TitulokExportu = windowTitle();
    FSuvisiace->TitulokExportu = QStringLiteral("Súvisiace záznamy - ") + windowTitle();
}

// Row mode sets no subtitle, hides the related group and its splitter handle, and disables the
// file actions. Export titles again follow setWindowTitle.
void TfrmViewerZaznam::ZobrazRiadok(const TViewerData& iData, const TMemTable& iTabulka, int iRiadok,
                                    const QString& iNadpis)
{
    FData = &iData;
    setWindowTitle(iNadpis);
    FNadpis->NastavText(iNadpis);
    FPodnadpis->NastavText({});
    nastavTitulkyExportu();
    FDetail->Prazdne = FPrazdne->isChecked();
    FDetail->ZobrazRiadok(iData, iTabulka, iRiadok);
    ZobrazHodnotu();
    FSkupinaSuvisiacich->hide();
    FDelicDolny->handle(1)->hide();
    AkciaOkna(*this, "btnOtvorSubor")->setEnabled(false);
    AkciaOkna(*this, "btnNahlad")->setEnabled(false);
}

// Refills the items the way they were first filled (the row's columns or the record's fields),
// then reapplies the current filter to the new rows before refreshing the value.
void TfrmViewerZaznam::prepniPrazdne(bool iPrazdne)
{
    FDetail->Prazdne = iPrazdne;
    if (FDetail->Riadok()) FDetail->NaplnPoliaRiadku();
    else FDetail->NaplnPolia();
    ObnovFilter(*FPolia, FFilterInfo);
    ZobrazHodnotu();
}

void TfrmViewerZaznam::ZobrazHodnotu()
{
    const TMemTable& polia = FDetail->Polia();
    if (!polia.Active() || polia.CurrentRow() < 0) {
        FHodnota->clear();
        // No item: the caption must not name the last one any more.
        FSkupinaHodnoty->setTitle(NadpisHodnoty);
        return;
    }
    // The caption becomes " item: ", framed with spaces like NadpisHodnoty.
    FHodnota->setPlainText(TextHodnoty(polia.FieldByName(u"HODNOTA").AsString()));
    FSkupinaHodnoty->setTitle(u' ' + polia.FieldByName(u"POLOZKA").AsString() + QStringLiteral(": "));
}

void TfrmViewerZaznam::OtvorPolozku()
{
    if (!FData) return;
    const TMemTable& polia = FDetail->Polia();
    if (!polia.Active() || polia.CurrentRow() < 0) return;
    // A non-null SUBOR marks a file item. It returns whether or not a file is opened, so a file
    // item never falls through to a reference.
    if (hodnota(polia, "SUBOR")) {
        // A text shown as the value, or an empty file, is nothing to hand to an application.
        if (const TViewerSubor* s = FDetail->OtvaranySubor(polia.CurrentRow()))
            OtvorPrilohu(*s, FPodnadpis->text(), OtvaracPriloh());
        return;
    }
    // A reference without ODKAZ_JEDIN passes 0, and ZobrazZaznam then does nothing.
    if (const auto tab = hodnota(polia, "ODKAZ_TAB"))
        ZobrazZaznam(this, *FData, int(*tab), hodnota(polia, "ODKAZ_JEDIN").value_or(0));
}

// Opens the list of table TAB filtered on field POLE equal to this record's Jedin(), titled "table
// - subtitle (relation)".
void TfrmViewerZaznam::OtvorSuvisiace()
{
    if (!FData) return;
    const TMemTable& s = FDetail->Suvisiace();
    if (!s.Active() || s.CurrentRow() < 0) return;
    const QString tabulka = s.FieldByName(u"TABULKA").AsString();
    const QString vazba = s.FieldByName(u"VAZBA").AsString();
    ZobrazZoznam(this, *FData, int(s.FieldByName(u"TAB").AsLargeInt()), s.FieldByName(u"POLE").AsString(), Jedin(),
                 QStringLiteral("%1 - %2 (%3)").arg(tabulka, FPodnadpis->text(), vazba));
}

void TfrmViewerZaznam::OtvorSubor()
{
    // Shows ZiadnySubor without data, with a negative Tab(), or when OtvorSuborZaznamuOkna reports
    // failure.
    if (!FData || Tab() < 0 || !OtvorSuborZaznamuOkna(this, *FData, Tab(), Jedin())) ZobrazOznam(this, ZiadnySubor);
}

std::optional<TCielNahladu> TfrmViewerZaznam::cielPolozky() const
{
    const TMemTable& polia = FDetail->Polia();
    // Only a file item of a shown window qualifies; FDetail->OtvaranySubor then decides whether
    // there is a file to show.
    if (!FData || !polia.Active() || polia.CurrentRow() < 0 || !hodnota(polia, "SUBOR")) return std::nullopt;
    // Named as OtvorPolozku names its copy; a text shown as the value is not previewed.
    if (const TViewerSubor* s = FDetail->OtvaranySubor(polia.CurrentRow())) return CielNahladu(*s, FPodnadpis->text());
    return std::nullopt;
}

void TfrmViewerZaznam::Nahlad()
{
    if (!FData) return;
    std::optional<TCielNahladu> ciel = cielPolozky();
    // The item's own file takes precedence, and the record's target is used only when the item
    // gives none. Ukaz goes through the tracker, so the preview keeps following row moves.
    if (!ciel && Tab() >= 0) ciel = CielZaznamu(*FData, Tab(), Jedin());
    if (ciel) FSledovanieNahladu->Ukaz(*ciel);
    else ZobrazOznam(this, ZiadnySubor);
}

void TfrmViewerZaznam::UlozSubor()
{
    if (!FData) return;
    const TViewerSubor* subor = nullptr;
    // The SUBOR value is the file's number in FData.
    if (const auto cislo = hodnota(FDetail->Polia(), "SUBOR")) subor = FData->Subor(int(*cislo));
    // Falls back to the record's files only when the item gave none. Exactly one file is taken,
    // more than one asks the user to pick an item, and none leads to NieJeSubor.
    if (!subor && Tab() >= 0) {
        const TSuboryZaznamu subory = SuboryZaznamu(*FData, Tab(), Jedin());
        if (subory.size() > 1) {
            ZobrazOznam(this, ViacSuborov);
            return;
        }
        if (subory.size() == 1) subor = subory.front().Subor;
    }
    if (!subor) {
        ZobrazOznam(this, NieJeSubor);
        return;
    }
    const QString nazov = NazovPrilohy(*subor, FPodnadpis->text());
    // The suggested name's suffix is passed as the default, so a name typed without one keeps the
    // file's type. An empty path means cancelled, and nothing is saved.
    const QString cesta = DialogUlozenia(this, nazov, QFileInfo(nazov).suffix());
    if (!cesta.isEmpty()) UlozPrilohu(*subor, cesta);
}

void TfrmViewerZaznam::Tlac()
{
    // Row mode has no subtitle: the title is the heading alone, without a dangling " -".
    const QString titulok =
        FPodnadpis->text().isEmpty() ? FNadpis->text() : FNadpis->text() + QStringLiteral(" - ") + FPodnadpis->text();
    if (FData) TlacTabulkyOkna(this, *FData, *FPolia, titulok, {});
}

void ZobrazZaznam(QWidget* iVlastnik, const TViewerData& iData, int iTab, qint64 iJedin)
{
    // Nothing is built for a negative table or an id of 0. A record the data cannot find only gets
    // a message.
    if (iTab < 0 || iJedin == 0) return;
    if (!iData.Najdi(iTab, iJedin)) {
        ZobrazOznam(iVlastnik, NieJeVSubore);
        return;
    }
    TfrmViewerZaznam okno(iVlastnik);
    okno.Zobraz(iData, iTab, iJedin);
    ZobrazModalne(okno);
}

void ZobrazDetailRiadku(QWidget* iVlastnik, const TViewerData& iData, const TMemTable& iTabulka, int iRiadok,
                        const QString& iNadpis)
{
    TfrmViewerZaznam okno(iVlastnik);
    okno.ZobrazRiadok(iData, iTabulka, iRiadok, iNadpis);
    ZobrazModalne(okno);
}

void ZobrazDetailRiadku(QWidget* iVlastnik, const TViewerData& iData, const TMemTable& iTabulka, const QString& iNadpis)
{
    // Uses the table's current row as the physical row.
    ZobrazDetailRiadku(iVlastnik, iData, iTabulka, iTabulka.CurrentRow(), iNadpis);
}

QString DialogUlozenia(QWidget* iVlastnik, const QString& iNazov, const QString& iPripona)
{
    // A function set by NastavDialogUlozenia answers in place of the file dialog.
    if (dialogUlozenia()) return dialogUlozenia()(iVlastnik, iNazov, iPripona);
    QFileDialog dialog(iVlastnik, QStringLiteral("Uloženie kópie súboru"));
    dialog.setObjectName(QStringLiteral("dlgUloz"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Turning the option off makes Qt ask before overwriting an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDefaultSuffix(iPripona);
    dialog.selectFile(iNazov);
    // A cancelled dialog or an empty selection returns an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

TDialogUlozenia NastavDialogUlozenia(TDialogUlozenia iNovy)
{
    // Stores the new function and returns the one it replaces, so a caller can restore it later.
    // An empty one brings back the file dialog.
    return std::exchange(dialogUlozenia(), std::move(iNovy));
}
