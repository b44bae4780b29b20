// The main window's commands: tool bar, menu, the print drop-down and the grids' record entries.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"
#include "grid/nedostupne.h"
#include "store/viewer_data.h"
#include "ui/filter_prenosov.h"
#include "ui/okno_informacii.h"
#include "ui/sledovanie_nahladu.h"
#include "vzhlad/dm_viewer.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// A command: the object name, the text (a hint on the tool bar, a caption in menus), the icon of the
// 32-pixel list or -1, and its shortcut.
struct TPrikaz {
    // A null Meno marks a separator in every table below: the loops skip such an entry or turn it
    // into a separator, and its other fields are never read.
    const char* Meno;
    const char* Text;
    int Ikona;
    // A default-constructed combination means no shortcut: the action is given none.
    QKeyCombination Skratka;
};

// The tool bar, in order. The shortcuts named in the hints are bound only on the menu entries of
// the same command (miOtvor, miNahlad, miHladaj, miHladajVsade); these entries carry none, so no
// key is bound twice.
const TPrikaz Nastroje[] = {
    {"btnOtvor", "Otvoriť súbor XML prenosu spisu (Ctrl+O)", 30, {}},
    {nullptr, nullptr, 0, {}},
    {"btnDetail", "Zobraziť všetky údaje vybraného záznamu (Enter)", 28, {}},
    {"btnDokument", "Otvoriť dokument alebo prílohu vybraného záznamu", 31, {}},
    {"btnNahlad", "Náhľad súboru vybraného záznamu (F3)", 32, {}},
    {nullptr, nullptr, 0, {}},
    {"btnTlac", "Tlač", 3, {}},
    {nullptr, nullptr, 0, {}},
    {"btnInfo", "Informácie o súbore a upozornenia pri načítaní", 12, {}},
    {nullptr, nullptr, 0, {}},
    {"btnDetailOpravneny", "Detail oprávneného", 60, {}},
    {"btnDetailPovinny", "Detail povinného", 59, {}},
    {nullptr, nullptr, 0, {}},
    {"btnHladaj", "Hľadať v tabuľke (Ctrl+F)", 16, {}},
    {"btnHladajVsade", "Hľadať v celom súbore (Ctrl+Shift+F)", 16, {}},
    {nullptr, nullptr, 0, {}},
    {"btnKoniec", "Koniec", 41, {}},
};

struct TPonuka {
    const char* Meno;
    const char* Popis;
    std::initializer_list<TPrikaz> Polozky;
};

// The menu bar, in order. naplnPosledne inserts the recent files before miKoniec, so that entry
// has to stay in mSubor, with the separator above it.
const TPonuka Ponuky[] = {
    {"mSubor",
     "Súbor",
     {{"miOtvor", "&Otvoriť súbor...", -1, Qt::CTRL | Qt::Key_O},
      {"miInfo", "&Informácie o súbore...", -1, {}},
      {nullptr, nullptr, 0, {}},
      {"miKoniec", "&Koniec", -1, Qt::ALT | Qt::Key_F4}}},
    {"mZaznam",
     "Záznam",
     {{"miDetail", "&Detail záznamu", -1, {}},
      {"miDokument", "Otvoriť &dokument / prílohu", -1, Qt::CTRL | Qt::Key_D},
      {"miNahlad", "&Náhľad súboru", -1, Qt::Key_F3},
      {"miHladaj", "&Hľadať v tabuľke", -1, Qt::CTRL | Qt::Key_F},
      {"miHladajVsade", "Hľadať v celom súbore...", -1, Qt::CTRL | Qt::SHIFT | Qt::Key_F}}},
    {"mTlac",
     "Tlač",
     {{"miTlacTabulky", "Tlač zobrazenej &tabuľky", -1, Qt::CTRL | Qt::Key_P},
      {"miPrehladSpisu", "&Prehľad spisu", -1, {}},
      {"miPrehladUkonov", "Prehľad &úkonov", -1, {}},
      {"miDennikUloh", "&Denník úloh", -1, {}}}},
    {"mPomoc", "Pomoc", {{"miOPrograme", "&O programe...", -1, {}}}},
};

// The drop-down of the print button: its entries and the menu items they stand for.
const TPrikaz PonukaTlace[] = {
    {"miTlacTabulky", "Tlač zobrazenej tabuľky", -1, {}},
    {nullptr, nullptr, 0, {}},
    {"miPrehladSpisu", "Prehľad spisu (SpisPrehlad.fr3)", -1, {}},
    {"miPrehladUkonov", "Prehľad úkonov (Ukony.fr3)", -1, {}},
    {"miDennikUloh", "Denník úloh (DennikUloh.fr3)", -1, {}},
};

// Commands that need a shown case; the menu "Tlač" goes with them as a whole.
const char* const PrikazySpisu[] = {"btnDetail",          "btnDokument",      "btnNahlad", "btnTlac",
                                    "btnDetailOpravneny", "btnDetailPovinny", "btnHladaj", "miDetail",
                                    "miDokument",         "miNahlad",         "miHladaj"};
const char* const PrikazyInformacii[] = {"btnInfo", "miInfo", "btnHladajVsade", "miHladajVsade"};

} // namespace

// Each action becomes a child of the window, so findChild finds it later by object name. This must
// run before vytvorPanelNastrojov, vytvorPonuku and pridajPrikazyZaznamu, which look the actions
// up, and before any grid is made, since it also creates FSledovanieNahladu.
void TfrmViewerSpisy::vytvorPrikazy()
{
    // Menu and tool bar text double as the tooltip; the returned pointer is not needed because the
    // window owns the action.
    auto akcia = [this](const TPrikaz& p) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(p.Meno));
        a->setText(QString::fromUtf8(p.Text));
        a->setToolTip(QString::fromUtf8(p.Text));
        if (p.Ikona >= 0) a->setIcon(dmViewer().Ikona32(p.Ikona));
        if (p.Skratka != QKeyCombination()) a->setShortcut(QKeySequence(p.Skratka));
        return a;
    };
    // A tool bar entry and a menu entry of one command are separate actions (btnX and miX), each
    // connected below to the same step.
    for (const TPrikaz& p : Nastroje)
        if (p.Meno) akcia(p);
    for (const TPonuka& m : Ponuky)
        for (const TPrikaz& p : m.Polozky)
            if (p.Meno) akcia(p);

    // The lookup is by object name, so it finds only actions the loops above created.
    auto spoj = [this](const char* meno, auto&& funkcia) {
        connect(findChild<QAction*>(QString::fromLatin1(meno)), &QAction::triggered, this, funkcia);
    };
    spoj("btnOtvor", [this] { otvorDialog(); });
    spoj("miOtvor", [this] { otvorDialog(); });
    spoj("btnKoniec", [this] { close(); });
    spoj("miKoniec", [this] { close(); });
    // With no grid, or a grid whose data source is missing or inactive, the search does nothing.
    auto hladaj = [this] {
        TDbGridVLM* grid = AktualnyGrid();
        if (grid && grid->DataSource() && grid->DataSource()->Active()) grid->Find();
    };
    spoj("btnHladaj", hladaj);
    spoj("miHladaj", hladaj);
    // Wrapped in prikaz so that an error raised while the search window is made or refreshed is
    // shown to the user.
    spoj("btnHladajVsade", [this] { prikaz([this] { OtvorHladanie(); }); });
    spoj("miHladajVsade", [this] { prikaz([this] { OtvorHladanie(); }); });
    // Binds a member taking a grid to the grid active at trigger time, not at connect time; with
    // no active grid nothing runs.
    auto naGride = [this](void (TfrmViewerSpisy::*iPrikaz)(TDbGridVLM&)) {
        return [this, iPrikaz] {
            if (TDbGridVLM* grid = AktualnyGrid()) prikaz([this, iPrikaz, grid] { (this->*iPrikaz)(*grid); });
        };
    };
    spoj("btnDetail", naGride(&TfrmViewerSpisy::ZobrazDetail));
    spoj("miDetail", naGride(&TfrmViewerSpisy::ZobrazDetail));
    spoj("btnDokument", naGride(&TfrmViewerSpisy::OtvorDokument));
    spoj("miDokument", naGride(&TfrmViewerSpisy::OtvorDokument));
    spoj("btnNahlad", naGride(&TfrmViewerSpisy::NahladDokumentu));
    spoj("miNahlad", naGride(&TfrmViewerSpisy::NahladDokumentu));
    // While the preview is open it shows the file of the row the user moves to in the grid in use.
    FSledovanieNahladu = new TSledovanieNahladu(this, [this]() -> std::optional<TCielNahladu> {
        // Returns nothing during a load, so the preview never reads a store that is being
        // replaced; it also returns nothing when the row yields no record or the record has no
        // file.
        TDbGridVLM* grid = FNacitava ? nullptr : AktualnyGrid();
        const auto z = grid ? ZaznamRiadku(*grid) : std::nullopt;
        if (!z) return std::nullopt;
        return CielZaznamu(*FData, TViewerData::IndexTabulky(z->Tabulka), z->Jedin);
    });
    auto informacie = [this] { prikaz([this] { ZobrazInformacie(this, *FData); }); };
    spoj("btnInfo", informacie);
    spoj("miInfo", informacie);
    spoj("miOPrograme", [this] { prikaz([this] { ZobrazOPrograme(this); }); });
    spoj("btnDetailOpravneny", [this] { prikaz([this] { DetailSubjektu(QStringLiteral("OPRAVNENY")); }); });
    spoj("btnDetailPovinny", [this] { prikaz([this] { DetailSubjektu(QStringLiteral("POVINNY")); }); });
    // Print commands go without prikaz: they show their own errors.
    spoj("btnTlac", [this] { TlacZobrazenejTabulky(); });
    spoj("miTlacTabulky", [this] { TlacZobrazenejTabulky(); });
    spoj("miPrehladSpisu", [this] { TlacPrehladuSpisu(); });
    spoj("miPrehladUkonov", [this] { TlacUkonov(); });
    spoj("miDennikUloh", [this] { TlacDennikaUloh(); });
    // vytvorPonuku later adds the Tlač menu's own action to this list.
    for (const char* m : PrikazySpisu) FPrikazySpisu.push_back(findChild<QAction*>(QString::fromLatin1(m)));
    for (const char* m : PrikazyInformacii) FPrikazyInformacii.push_back(findChild<QAction*>(QString::fromLatin1(m)));
}

void TfrmViewerSpisy::vytvorPanelNastrojov()
{
    auto* panel = addToolBar(QStringLiteral("Nástroje"));
    panel->setObjectName(QStringLiteral("tbNastroje"));
    panel->setIconSize(QSize(32, 32));
    panel->setMovable(false);
    // Walks the table again so that separators fall in the same places as the entries.
    for (const TPrikaz& p : Nastroje) {
        if (!p.Meno) {
            panel->addSeparator();
            continue;
        }
        QAction* a = findChild<QAction*>(QString::fromLatin1(p.Meno));
        // Every entry except btnTlac becomes a plain tool button.
        if (QLatin1String(p.Meno) != QLatin1String("btnTlac")) {
            panel->addAction(a);
            continue;
        }
        // A split button: a click prints the shown table, the arrow drops down the print menu.
        FPonukaTlace = new QMenu(this);
        FPonukaTlace->setObjectName(QStringLiteral("pmTlac"));
        for (const TPrikaz& t : PonukaTlace) {
            if (!t.Meno) {
                FPonukaTlace->addSeparator();
                continue;
            }
            QAction* polozka = FPonukaTlace->addAction(QString::fromUtf8(t.Text));
            QAction* ciel = findChild<QAction*>(QString::fromLatin1(t.Meno));
            // Each drop-down entry triggers the menu action of the same name, so it runs exactly
            // the step connected to that action.
            connect(polozka, &QAction::triggered, ciel, &QAction::trigger);
        }
        FTlac = new QToolButton(panel);
        FTlac->setObjectName(QStringLiteral("tbtnTlac"));
        FTlac->setDefaultAction(a);
        FTlac->setMenu(FPonukaTlace);
        FTlac->setPopupMode(QToolButton::MenuButtonPopup);
        FTlac->setIconSize(QSize(32, 32));
        panel->addWidget(FTlac);
    }
    // Gives every tool button, including the split print button, one height.
    for (QToolButton* t : panel->findChildren<QToolButton*>()) t->setFixedHeight(38);
}

void TfrmViewerSpisy::vytvorPonuku()
{
    for (const TPonuka& m : Ponuky) {
        QMenu* ponuka = menuBar()->addMenu(QString::fromUtf8(m.Popis));
        ponuka->setObjectName(QString::fromLatin1(m.Meno));
        for (const TPrikaz& p : m.Polozky) {
            if (!p.Meno) ponuka->addSeparator();
            else ponuka->addAction(findChild<QAction*>(QString::fromLatin1(p.Meno)));
        }
        // With the menu's own action in FPrikazySpisu, NastavPrikazy disables the whole Tlač menu
        // while no case is shown or a load runs.
        if (QLatin1String(m.Meno) == QLatin1String("mTlac")) FPrikazySpisu.push_back(ponuka->menuAction());
    }
}

// Every grid's context menu begins with the record commands; entries about SQL never show. The preview
// follows the grid's rows.
void TfrmViewerSpisy::pridajPrikazyZaznamu(TDbGridVLM& iGrid)
{
    // The preview follows only the grid in use: a new case refills every page's grid and moves their rows.
    FSledovanieNahladu->Sleduj(iGrid, [this, g = &iGrid] { return g == AktualnyGrid(); });
    // A grid without a context menu still gets the preview following its rows.
    QMenu* menu = iGrid.ContextMenu();
    if (!menu) return;
    // Entries whose text contains "SQL" are hidden rather than removed, so the grid's own
    // references to them stay valid.
    for (QAction* a : menu->actions())
        if (a->text().contains(QLatin1String("SQL"))) a->setVisible(false);
    // On an empty menu this is null, and insertAction then appends the new entries and the
    // separator.
    QAction* prvy = menu->actions().value(0);
    // The same steps as the tool bar's buttons, on the grid the user works in.
    static const char* const zaznam[] = {"btnDetail", "btnDokument", "btnNahlad", "btnTlac"};
    static const char* const popisy[] = {"Detail záznamu", "Otvoriť dokument / prílohu", "Náhľad súboru",
                                         "Tlač zobrazenej tabuľky"};
    // Inserting each entry before the same first action keeps them in array order at the top; the
    // first, the detail, becomes the menu's default.
    for (int i = 0; i < 4; ++i) {
        auto* a = new QAction(QString::fromUtf8(popisy[i]), menu);
        QAction* ciel = findChild<QAction*>(QString::fromLatin1(zaznam[i]));
        // Each entry triggers the tool bar action of the same name, so the step runs on
        // AktualnyGrid, which is the grid in use.
        connect(a, &QAction::triggered, ciel, &QAction::trigger);
        menu->insertAction(prvy, a);
        if (i == 0) menu->setDefaultAction(a);
    }
    // The separator divides the record commands from the grid's own entries.
    menu->insertSeparator(prvy);
}

// A command that cannot run reports this through the shared notice.
void TfrmViewerSpisy::nedostupne(const QString& iPrikaz)
{
    OznamNedostupne(this, iPrikaz);
}

void TfrmViewerSpisy::otvorDialog()
{
    // No dialog opens during a load: OtvorSubor would refuse the file anyway.
    if (FNacitava) return;
    QFileDialog dialog(this, QStringLiteral("Otvorenie súboru prenosu spisu"));
    dialog.setObjectName(QStringLiteral("dlgOtvor"));
    dialog.setNameFilters({QStringLiteral("XML prenosu spisu (*.xml)"), QStringLiteral("Všetky súbory (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    NastavFilterPrenosov(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled dialog leaves the shown file and case as they are.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Not silent: a failure or warnings are shown, and a successful load enters the file into the
    // recent list.
    OtvorSubor(dialog.selectedFiles().constFirst(), false);
}
