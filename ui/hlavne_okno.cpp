// The main window's composition: tool bar, menu, header strip, pages and status bar.
#include "ui/hlavne_okno.h"

#include "dokumenty/index_dokumentov.h"
#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "grid/velkost_okna.h"
#include "presentation/posledne_subory.h"
#include "presentation/texty_hladania.h"
#include "presentation/zalozky_okna.h"
#include "store/viewer_data.h"
#include "ui/hlavne_okno_strana.h"
#include "ui/priebeh_indexu.h"
#include "ui/skrateny_napis.h"
#include "ui/spolocne_okna.h"
#include "ui/sucty_gridu.h"
#include "ui/viacriadkove_zalozky.h"
#include "vzhlad/dm_viewer.h"
#include "vzhlad/navrhove_sirky.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const HintFiltra =
    "Zobrazí len riadky, ktoré obsahujú zadaný text v ktoromkoľvek stĺpci (bez ohľadu na veľké písmená a "
    "diakritiku). Esc filter zruší.";

// Maps only centre and right; every other value given here becomes right. vytvorGrid never passes
// Pola, which keeps the field's own alignment.
Qt::Alignment zarovnanie(TZarovnanie iZarovnanie)
{
    return iZarovnanie == TZarovnanie::Stred ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace

TfrmViewerSpisy::TfrmViewerSpisy(QWidget* parent)
    : QMainWindow(parent), FData(std::make_unique<TViewerData>()), FTextyHladania(std::make_unique<TTextyHladania>()),
      FIndexDokumentov(std::make_unique<TIndexDokumentov>())
{
    setObjectName(QStringLiteral("frmViewerSpisy"));
    // The window is sized first, then cut down to the screen, then centred in the primary screen's
    // free area. Without a primary screen it stays where the system puts it.
    resize(1280, 720);
    ObmedzNaObrazovku(*this);
    if (const QScreen* obrazovka = QApplication::primaryScreen())
        move(obrazovka->availableGeometry().center() - rect().center());
    // The commands exist before the tool bar and menu that show them.
    vytvorPrikazy();
    vytvorPanelNastrojov();
    vytvorPonuku();
    FPosledne = std::make_unique<TPosledneSubory>();
    naplnPosledne();
    setAcceptDrops(true);

    auto* stred = new QWidget(this);
    auto* vrstva = new QVBoxLayout(stred);
    vrstva->setContentsMargins(2, 0, 2, 0);
    vrstva->setSpacing(2);
    vrstva->addWidget(vytvorHlavicku());
    FZalozky = new TViacriadkoveZalozky(stred);
    vrstva->addWidget(FZalozky, 1);
    setCentralWidget(stred);
    // The pages must exist before the status bar follows the first page's grid and before the tab
    // captions are copied.
    vytvorStrany();
    connect(FZalozky, &TViacriadkoveZalozky::currentChanged, this, &TfrmViewerSpisy::zmenaStrany);

    // Fixed pixel widths of the three status panels, in their order.
    static const int sirkyPanelov[3] = {500, 160, 400};
    for (int i = 0; i < 3; ++i) {
        FPanely[i] = new QLabel(this);
        FPanely[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        FPanely[i]->setFixedWidth(sirkyPanelov[i]);
        FPanely[i]->setTextFormat(Qt::PlainText);
        statusBar()->addWidget(FPanely[i]);
    }
    // Totals of the active column of the page's grid.
    FSucty = new TSuctyGridu(this);
    statusBar()->addWidget(FSucty, 1);
    FPriebehIndexu = new TPriebehIndexu(*FIndexDokumentov, this);
    statusBar()->addPermanentWidget(FPriebehIndexu);
    FSucty->Sleduj(FStrany[0]->Grid);

    // The captions are copied once all pages are added, and VyberZalozku matches against them.
    for (int i = 0; i < FZalozky->count(); ++i) FPopisyZaloziek << FZalozky->tabText(i);
    // The grids draw their sort marks from the 16-pixel list's pictures 29 and 30.
    FZnackaVzostupne = std::make_unique<QPixmap>(dmViewer().il16(29));
    FZnackaZostupne = std::make_unique<QPixmap>(dmViewer().il16(30));
    // The grids read the sort marks through these globals while the window owns the pixmaps, so
    // the destructor clears the pointers before the pixmaps go.
    SortAscendingBitmap = FZnackaVzostupne.get();
    SortDescendingBitmap = FZnackaZostupne.get();
    // From here on, the window is asked about every event of the application; the destructor
    // removes it first.
    qApp->installEventFilter(this);
    FZalozky->setCurrentIndex(0);
    // Runs with the first tab current, so the window starts with nothing loaded.
    Vycisti();
    // The window opens with the case list in hand, so the arrows move through the cases at once.
    fokusNaZalozku();
}

TfrmViewerSpisy::~TfrmViewerSpisy()
{
    qApp->removeEventFilter(this);
    // The worker reads the store, which goes before the window's children do.
    FTextyHladania->Zastav();
    FIndexDokumentov->Zastav();
    // The case table's observer calls back into this window, so it is removed while the table
    // still exists.
    if (FPozorovatelSpisov && FStrany[0]->Tabulka) FStrany[0]->Tabulka->RemoveObserver(FPozorovatelSpisov);
    // The grids outlive this body (they are children of the window); the tables do not.
    for (auto& s : FStrany)
        if (s->Grid) s->Grid->SetDataSource(nullptr);
    if (FGridSuvisiace) FGridSuvisiace->SetDataSource(nullptr);
    // The globals stop pointing at the pixmaps this window is about to free.
    SortAscendingBitmap = nullptr;
    SortDescendingBitmap = nullptr;
}

QWidget* TfrmViewerSpisy::vytvorHlavicku()
{
    auto* hlavicka = new QWidget(this);
    // A 50-pixel strip: the bold case name, then two columns of two labels, each column taking an
    // equal share of the width.
    hlavicka->setFixedHeight(50);
    auto* vrstva = new QHBoxLayout(hlavicka);
    vrstva->setContentsMargins(6, 2, 6, 2);
    auto stitok = [&](const char* meno) {
        auto* l = new QLabel(hlavicka);
        l->setObjectName(QString::fromLatin1(meno));
        l->setTextFormat(Qt::PlainText); // "&" is a character, never an access key
        return l;
    };
    FSpisLabel = stitok("lSpis");
    QFont tucne = FSpisLabel->font();
    tucne.setBold(true);
    // A pixel size, not a point size, so the name keeps its height whatever the screen's scaling.
    tucne.setPixelSize(19);
    FSpisLabel->setFont(tucne);
    FSpisLabel->setMinimumWidth(220);
    vrstva->addWidget(FSpisLabel);
    auto stlpec = [&](QLabel* hore, QLabel* dole) {
        auto* v = new QVBoxLayout;
        v->setSpacing(0);
        v->addWidget(hore);
        v->addWidget(dole);
        vrstva->addLayout(v, 1);
    };
    // The parties' names and the export's author can be longer than the window: cut, whole in the tip.
    auto skrateny = [&](const char* meno) {
        auto* l = new TSkratenyNapis(hlavicka);
        l->setObjectName(QString::fromLatin1(meno));
        return l;
    };
    FOpravneny = skrateny("lOpravneny");
    FPovinny = skrateny("lPovinny");
    stlpec(FOpravneny, FPovinny);
    FStav = skrateny("lStav");
    FExport = skrateny("lExport");
    stlpec(FStav, FExport);
    return hlavicka;
}

void TfrmViewerSpisy::vytvorStrany()
{
    // The first pass makes every page's record, so FStrany[0] and FStrany.back() exist when the
    // case and all-data builders reach for them. Only the case list (tag 0) and the all-data page
    // get named tables.
    for (int i = 0; i < PocetZalozieOkna; ++i) {
        const TZalozkaOkna& z = ZalozkyOkna[i];
        auto strana = std::make_unique<TStrana>();
        strana->Tag = z.Tag;
        strana->Pohlad = z.Pohlad;
        strana->Rola = z.Rola;
        strana->Popis = QString::fromUtf8(z.Popis);
        strana->Tabulka = std::make_unique<TMemTable>(z.Tag == TagVsetkychUdajov ? QStringLiteral("mtVsetko")
                                                      : z.Tag == 0               ? QStringLiteral("mt1")
                                                                                 : QString());
        FStrany.push_back(std::move(strana));
    }
    for (std::size_t i = 0; i < FStrany.size(); ++i) {
        TStrana& s = *FStrany[i];
        const TZalozkaOkna& z = ZalozkyOkna[i];
        // Entry i of FStrany matches ZalozkyOkna[i]; the ordinary pages are a filter row over a
        // grid.
        if (s.Tag == 0) s.Strana = vytvorStranuSpisov();
        else if (s.Tag == TagVsetkychUdajov) s.Strana = vytvorStranuVsetko();
        else {
            s.Strana = new QWidget(this);
            auto* vrstva = new QVBoxLayout(s.Strana);
            vrstva->setContentsMargins(0, 0, 0, 0);
            vrstva->setSpacing(0);
            vrstva->addWidget(vytvorRiadokFiltra(s));
            s.Grid = vytvorGrid(z, *s.Tabulka);
            vrstva->addWidget(s.Grid, 1);
        }
        s.Strana->setObjectName(QString::fromLatin1(z.Meno));
        // Tabs are added in model order, so a tab's index equals its index in FStrany, which
        // GridZalozky relies on.
        FZalozky->addTab(s.Strana, s.Popis);
    }
}

QWidget* TfrmViewerSpisy::vytvorRiadokFiltra(TStrana& iStrana)
{
    auto* riadok = new QWidget(this);
    riadok->setFixedHeight(28);
    auto* vrstva = new QHBoxLayout(riadok);
    vrstva->setContentsMargins(4, 2, 4, 2);
    vrstva->addWidget(new QLabel(QStringLiteral("Hľadať:"), riadok));
    iStrana.Filter = new QLineEdit(riadok);
    iStrana.Filter->setFixedWidth(260);
    iStrana.Filter->setToolTip(QString::fromUtf8(HintFiltra));
    iStrana.Info = new QLabel(riadok);
    iStrana.Info->setTextFormat(Qt::PlainText);
    vrstva->addWidget(iStrana.Filter);
    vrstva->addWidget(iStrana.Info, 1);
    // Each page lives in its own unique_ptr, so this address stays valid when FStrany grows.
    TStrana* strana = &iStrana;
    connect(iStrana.Filter, &QLineEdit::textChanged, this, [this, strana](const QString& text) {
        // The grid is looked up at each change, so on the case page the related-cases grid is
        // filtered while it has the focus; the page's own grid is the fallback.
        if (TDbGridVLM* grid = GridZalozky(FZalozky ? FZalozky->indexOf(strana->Strana) : -1))
            NastavFilter(*grid, text, strana->Info);
        else if (strana->Grid) NastavFilter(*strana->Grid, text, strana->Info);
    });
    // The property marks the field as a page's filter for code that looks for it by name.
    iStrana.Filter->setProperty("filterZalozky", true);
    return riadok;
}

QWidget* TfrmViewerSpisy::vytvorStranuSpisov()
{
    TStrana& s = *FStrany[0];
    auto* strana = new QWidget(this);
    auto* vrstva = new QHBoxLayout(strana);
    vrstva->setContentsMargins(0, 0, 0, 0);
    // The case grid and, beside it, the related cases in a fixed 300-pixel box.
    s.Grid = vytvorGrid(ZalozkyOkna[0], *s.Tabulka);
    vrstva->addWidget(s.Grid, 1);
    auto* skupina = new QGroupBox(QStringLiteral("Súvisiace spisy povinného:"), strana);
    skupina->setFixedWidth(300);
    auto* vnutri = new QVBoxLayout(skupina);
    vnutri->setContentsMargins(2, 2, 2, 2);
    FSuvisiace = std::make_unique<TMemTable>(QStringLiteral("mtSuvisiaceSpisy"));
    FGridSuvisiace = vytvorGrid(SuvisiaceSpisy, *FSuvisiace);
    vnutri->addWidget(FGridSuvisiace);
    vrstva->addWidget(skupina);
    // Moving in the case list switches the window to the selected case.
    FPozorovatelSpisov = s.Tabulka->AddObserver([this](TMemTable::TChange zmena, int) { zmenaSpisu(zmena); });
    return strana;
}

QWidget* TfrmViewerSpisy::vytvorStranuVsetko()
{
    // The all-data page is taken to be the last one in the model.
    TStrana& s = *FStrany.back();
    auto* strana = new QWidget(this);
    auto* vrstva = new QHBoxLayout(strana);
    vrstva->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, strana);
    FStrom = new QTreeWidget(delic);
    FStrom->setObjectName(QStringLiteral("tvTabulky"));
    FStrom->setHeaderHidden(true);
    FStrom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* uzol) {
        // Each tree item carries its table index in UserRole. A cleared current item (null)
        // changes nothing.
        if (uzol) ZobrazTabulku(uzol->data(0, Qt::UserRole).toInt());
    });
    auto* prava = new QWidget(delic);
    auto* pravaVrstva = new QVBoxLayout(prava);
    pravaVrstva->setContentsMargins(0, 0, 0, 0);
    pravaVrstva->setSpacing(0);
    pravaVrstva->addWidget(vytvorRiadokFiltra(s));
    s.Filter->setObjectName(QStringLiteral("eFilterVsetko"));
    s.Info->setObjectName(QStringLiteral("lFilterInfoVsetko"));
    s.Grid = vytvorGrid(ZalozkyOkna[PocetZalozieOkna - 1], *s.Tabulka);
    pravaVrstva->addWidget(s.Grid, 1);
    delic->addWidget(FStrom);
    delic->addWidget(prava);
    // Starts at 320 and 900 pixels; when the window grows, only the grid side takes the extra
    // width.
    delic->setSizes({320, 900});
    delic->setStretchFactor(1, 1);
    vrstva->addWidget(delic);
    return strana;
}

TDbGridVLM* TfrmViewerSpisy::vytvorGrid(const TZalozkaOkna& iStrana, TMemTable& iTabulka)
{
    auto* grid = new TDbGridVLM(this);
    grid->setObjectName(QString::fromLatin1(iStrana.Grid));
    grid->TitulokExportu = QString::fromUtf8(iStrana.Popis);
    grid->SetReadOnly(true);
    grid->SetOptions(TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize
                     | TGridOption::dgColLines | TGridOption::dgRowLines | TGridOption::dgRowSelect
                     | TGridOption::dgTabs);
    // Rows are keyed by the integer JEDIN field.
    grid->SetKeyField(QStringLiteral("JEDIN"));
    grid->SetKeyFieldType(TMoKeyFieldType::sktInteger);
    grid->ClickTitleEnabled = true;
    grid->SetCheckEnabled(false);
    grid->SetLockedCols(0);
    TVLMColumns& stlpce = grid->Columns();
    stlpce.BeginUpdate();
    for (const TStlpecZalozky& s : StlpceZalozky(iStrana)) {
        TVLMColumn& c = stlpce.Add();
        c.SetFieldName(s.Pole);
        c.SetTitleCaption(s.Titulok);
        c.SetTitleAlignment(Qt::AlignHCenter);
        // The design width is converted for the grid's own font.
        c.SetWidth(SirkaNavrhu(s.Sirka, grid->font()));
        if (s.Zarovnanie != TZarovnanie::Pola) c.SetAlignment(zarovnanie(s.Zarovnanie));
        // Whether the column's alignment follows its content when it is sized, as the model says.
        c.AutoSizeAlignment = s.Prisposobit;
    }
    stlpce.EndUpdate();
    grid->SetDataSource(&iTabulka);
    grid->OnDisplayGrid = [this, grid] { zoradTabulku(*grid); };
    // Enter opens a row's record; a double click does too, or its document on the pages of files.
    const bool dokument = iStrana.Rola == TRolaStrany::Dokumenty;
    // Both Enter and the double click run their action through prikaz.
    PriEnteri(*grid, [this, grid] { prikaz([this, grid] { ZobrazDetail(*grid); }); });
    grid->OnDblClick = [this, grid, dokument] {
        prikaz([this, grid, dokument] { dokument ? OtvorDokument(*grid) : ZobrazDetail(*grid); });
    };
    pridajPrikazyZaznamu(*grid);
    return grid;
}

TDbGridVLM* TfrmViewerSpisy::GridZalozky(int iStrana) const
{
    // -1 means the current tab; an index outside the pages gives nullptr.
    if (iStrana < 0) iStrana = FZalozky->currentIndex();
    if (iStrana < 0 || iStrana >= int(FStrany.size())) return nullptr;
    const TStrana& s = *FStrany[std::size_t(iStrana)];
    // On the case page, the related-cases grid wins while it holds the focus, so commands act on
    // the grid the user is in.
    if (s.Tag == 0 && FGridSuvisiace && FGridSuvisiace->hasFocus()) return FGridSuvisiace;
    return s.Grid;
}

bool TfrmViewerSpisy::VyberZalozku(const QString& iPopis)
{
    // Matches a caption regardless of case; false leaves the current tab as it was.
    for (int i = 0; i < FPopisyZaloziek.size(); ++i)
        if (FPopisyZaloziek[i].compare(iPopis, Qt::CaseInsensitive) == 0) {
            FZalozky->setCurrentIndex(i);
            return true;
        }
    return false;
}

void TfrmViewerSpisy::zmenaStrany(int iStrana)
{
    TDbGridVLM* grid = GridZalozky(iStrana);
    if (FSucty) FSucty->Sleduj(grid);
    // The grid takes the focus only when it is enabled and can accept it.
    if (grid && grid->isEnabled() && grid->focusPolicy() != Qt::NoFocus) grid->setFocus();
}

void TfrmViewerSpisy::fokusNaZalozku()
{
    zmenaStrany(FZalozky->currentIndex());
}
