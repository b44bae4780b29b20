/*
 * Builds and drives the list dialog for the records of one table whose field iPole equals
 * iHodnota, shown in a grid over a TMemTable that the window owns. Zobraz fills the table through
 * NaplnTabulku, then sets the columns. Every command reads the JEDIN of the current row: Detail
 * opens the record window, and the other commands open, preview or print files and the list. A
 * preview tracker follows row moves and shows each record's first file. ZobrazZoznam creates the
 * window on the stack for one modal showing.
 */
#include "ui/okno_zoznamu.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "grid/oznam.h"
#include "grid/velkost_okna.h"
#include "presentation/vazba_tabulky.h"
#include "ui/okno_zaznamu.h"
#include "ui/sledovanie_nahladu.h"
#include "ui/spolocne_okna.h"
#include "ui/stlpce_gridu.h"
#include "ui/sucty_gridu.h"
#include "ui/tlac_okien.h"
#include "ui/vyber_suboru.h"
#include "ui/zoradenie_gridu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

TfrmViewerZoznam::TfrmViewerZoznam(QWidget* iVlastnik)
    : QDialog(iVlastnik), FTabulka(std::make_unique<TMemTable>(QStringLiteral("mt")))
{
    auto* vrstva = ZacniOkno(*this, "frmViewerZoznam", QStringLiteral("Zoznam záznamov"), 1100, 560);
    ObmedzNaObrazovku(*this);
    vrstva->addWidget(VytvorPanelNastrojov(*this, {{"btnDetail", "Detail záznamu (Enter)", 28},
                                                   {"btnOtvorSubor", "Otvoriť dokument alebo prílohu záznamu", 31},
                                                   {"btnNahlad", "Náhľad súboru (F3)", 32},
                                                   {nullptr, nullptr, 0},
                                                   {"btnTlac", "Tlač zoznamu", 3},
                                                   {"btnHladaj", "Hľadať v zozname", 16},
                                                   {nullptr, nullptr, 0},
                                                   {"btnZavriet", "Zavrieť (Esc)", 41}}));
    auto* riadok = new QWidget(this);
    riadok->setFixedHeight(28);
    auto* filter = new QHBoxLayout(riadok);
    filter->setContentsMargins(4, 2, 4, 2);
    filter->addWidget(new QLabel(QStringLiteral("Hľadať:"), riadok));
    FFilter = new QLineEdit(riadok);
    FFilter->setObjectName(QStringLiteral("eFilter"));
    FFilter->setFixedWidth(260);
    FFilter->setToolTip(
        QStringLiteral("Zobrazí len riadky, ktoré obsahujú zadaný text v ktoromkoľvek stĺpci (bez ohľadu "
                       "na veľké písmená a diakritiku). Esc filter zruši."));
    FFilterInfo = new QLabel(riadok);
    FFilterInfo->setObjectName(QStringLiteral("lFilterInfo"));
    FFilterInfo->setTextFormat(Qt::PlainText);
    filter->addWidget(FFilter);
    filter->addWidget(FFilterInfo, 1);
    vrstva->addWidget(riadok);

    FGrid = new TDbGridVLM(this);
    FGrid->setObjectName(QStringLiteral("gr"));
    // JEDIN is the key passed to NastavGridOkna, and the same field gives AktualnyZaznam its id.
    NastavGridOkna(*FGrid, QStringLiteral("JEDIN"), true);
    FGrid->SetDataSource(FTabulka.get());
    // Each time the grid displays, ZoradTabulkuGridu is applied to its table.
    FGrid->OnDisplayGrid = [this] { ZoradTabulkuGridu(*FGrid); };
    PriEnteri(*FGrid, [this] { SpustiPrikaz(this, [this] { Detail(); }); });
    FGrid->OnDblClick = [this] { SpustiPrikaz(this, [this] { Detail(); }); };
    vrstva->addWidget(FGrid, 1);
    auto* sucty = new TSuctyGridu(this);
    vrstva->addWidget(sucty);
    sucty->Sleduj(FGrid);

    auto spoj = [this](const char* meno, void (TfrmViewerZoznam::*prikaz)()) {
        connect(AkciaOkna(*this, meno), &QAction::triggered, this,
                [this, prikaz] { SpustiPrikaz(this, [this, prikaz] { (this->*prikaz)(); }); });
    };
    spoj("btnDetail", &TfrmViewerZoznam::Detail);
    spoj("btnOtvorSubor", &TfrmViewerZoznam::OtvorSubor);
    spoj("btnNahlad", &TfrmViewerZoznam::Nahlad);
    QAction* nahlad = AkciaOkna(*this, "btnNahlad");
    nahlad->setShortcut(QKeySequence(Qt::Key_F3));
    // Adds the preview entry ahead of the first menu item with a separator, as in the record
    // window. The entry triggers the F3 action.
    if (QMenu* menu = FGrid->ContextMenu()) {
        QAction* prvy = menu->actions().value(0);
        auto* a = new QAction(QStringLiteral("Náhľad súboru"), menu);
        connect(a, &QAction::triggered, nahlad, &QAction::trigger);
        menu->insertAction(prvy, a);
        menu->insertSeparator(prvy);
    }
    // While the preview is open it shows the first file of each record the user moves to.
    FSledovanieNahladu = new TSledovanieNahladu(this, [this]() -> std::optional<TCielNahladu> {
        const auto jedin = AktualnyZaznam();
        // Without a current row or loaded data there is nothing to preview.
        if (!jedin || !FData) return std::nullopt;
        return CielZaznamu(*FData, FTab, *jedin);
    });
    FSledovanieNahladu->Sleduj(*FGrid);
    spoj("btnTlac", &TfrmViewerZoznam::Tlac);
    spoj("btnHladaj", &TfrmViewerZoznam::Hladaj);
    connect(AkciaOkna(*this, "btnZavriet"), &QAction::triggered, this, &QDialog::close);
    connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        SpustiPrikaz(this, [this, &text] { NastavFilter(*FGrid, text, FFilterInfo); });
    });
    new TKlavesyOkna(*this, FFilter, FGrid);
}

TfrmViewerZoznam::~TfrmViewerZoznam()
{
    // The table is a member and is destroyed before QWidget deletes the child grid, so the grid
    // must let go of it here.
    FGrid->SetDataSource(nullptr);
}

void TfrmViewerZoznam::Zobraz(const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota,
                              const QString& iNadpis)
{
    // FData and FTab are stored before filling, because the commands and the preview tracker read
    // them.
    FData = &iData;
    FTab = iTab;
    setWindowTitle(iNadpis);
    FGrid->TitulokExportu = iNadpis;
    NaplnTabulku(iData, iTab, *FTabulka, iPole, iHodnota);
    // Columns are set after the table is filled.
    NastavStlpce(iData, *FGrid, iTab);
}

std::optional<qint64> TfrmViewerZoznam::AktualnyZaznam() const
{
    // No id when the table is inactive or has no current row; otherwise it is JEDIN of that row.
    if (!FTabulka->Active() || FTabulka->CurrentRow() < 0) return std::nullopt;
    return FTabulka->FieldByName(u"JEDIN").AsLargeInt();
}

void TfrmViewerZoznam::Detail()
{
    if (const auto jedin = AktualnyZaznam(); jedin && FData) ZobrazZaznam(this, *FData, FTab, *jedin);
}

void TfrmViewerZoznam::OtvorSubor()
{
    const auto jedin = AktualnyZaznam();
    // The message covers no current row, no data and a failed open alike.
    if (!jedin || !FData || !OtvorSuborZaznamuOkna(this, *FData, FTab, *jedin))
        ZobrazOznam(this, QStringLiteral("Záznam nemá uložený žiadny súbor."));
}

void TfrmViewerZoznam::Nahlad()
{
    const auto jedin = AktualnyZaznam();
    // The target is looked up only for a current row with data loaded; otherwise the user gets the
    // no-file message.
    const auto ciel = jedin && FData ? CielZaznamu(*FData, FTab, *jedin) : std::nullopt;
    if (ciel) FSledovanieNahladu->Ukaz(*ciel);
    else ZobrazOznam(this, QStringLiteral("Záznam nemá uložený žiadny súbor."));
}

void TfrmViewerZoznam::Tlac()
{
    if (FData) TlacTabulkyOkna(this, *FData, *FGrid, windowTitle(), {});
}

void TfrmViewerZoznam::Hladaj()
{
    // Search is offered only over an active table.
    if (FTabulka->Active()) FGrid->Find();
}

void ZobrazZoznam(QWidget* iVlastnik, const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota,
                  const QString& iNadpis)
{
    // Stack-allocated, so the window is freed as soon as the modal showing ends.
    TfrmViewerZoznam okno(iVlastnik);
    okno.Zobraz(iData, iTab, iPole, iHodnota, iNadpis);
    ZobrazModalne(okno);
}
