#include "ui/okno_zoznamu.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "grid/oznam.h"
#include "grid/velkost_okna.h"
#include "presentation/vazba_tabulky.h"
#include "ui/okno_zaznamu.h"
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
#include <QToolBar>
#include <QVBoxLayout>

TfrmViewerZoznam::TfrmViewerZoznam(QWidget* iVlastnik)
    : QDialog(iVlastnik), FTabulka(std::make_unique<TMemTable>(QStringLiteral("mt")))
{
    setObjectName(QStringLiteral("frmViewerZoznam"));
    setWindowTitle(QStringLiteral("Zoznam záznamov"));
    resize(1100, 560);
    ObmedzNaObrazovku(*this);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(0);
    vrstva->addWidget(VytvorPanelNastrojov(*this, {{"btnDetail", "Detail záznamu (Enter)", 28},
                                                   {"btnOtvorSubor", "Otvoriť dokument alebo prílohu záznamu", 31},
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
    NastavGridOkna(*FGrid, QStringLiteral("JEDIN"), true);
    FGrid->SetDataSource(FTabulka.get());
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
    FGrid->SetDataSource(nullptr);
}

void TfrmViewerZoznam::Zobraz(const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota,
                              const QString& iNadpis)
{
    FData = &iData;
    FTab = iTab;
    setWindowTitle(iNadpis);
    FGrid->TitulokExportu = iNadpis;
    NaplnTabulku(iData, iTab, *FTabulka, iPole, iHodnota);
    NastavStlpce(iData, *FGrid, iTab);
}

std::optional<qint64> TfrmViewerZoznam::AktualnyZaznam() const
{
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
    if (!jedin || !FData || !OtvorSuborZaznamuOkna(this, *FData, FTab, *jedin))
        ZobrazOznam(this, QStringLiteral("Záznam nemá uložený žiadny súbor."));
}

void TfrmViewerZoznam::Tlac()
{
    if (FData) TlacTabulkyOkna(this, *FData, *FGrid, windowTitle(), {});
}

void TfrmViewerZoznam::Hladaj()
{
    if (FTabulka->Active()) FGrid->Find();
}

void ZobrazZoznam(QWidget* iVlastnik, const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota,
                  const QString& iNadpis)
{
    TfrmViewerZoznam okno(iVlastnik);
    okno.Zobraz(iData, iTab, iPole, iHodnota, iNadpis);
    ZobrazModalne(okno);
}
