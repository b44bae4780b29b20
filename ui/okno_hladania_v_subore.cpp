#include "ui/okno_hladania_v_subore.h"

#include "grid/velkost_okna.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/model_hladania.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"
#include "ui/okno_zaznamu.h"
#include "ui/spolocne_okna.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One step of the search between two rounds of the window's events.
constexpr std::chrono::milliseconds Krok{15};

const int SirkyStlpcov[] = {170, 210, 150, 290, 90};

} // namespace

TfrmHladanieVPrenose::TfrmHladanieVPrenose(const TViewerData& iData, QWidget* iVlastnik)
    : QWidget(iVlastnik, Qt::Window), FData(iData), FTexty(std::make_unique<TTextyHladania>())
{
    setObjectName(QStringLiteral("frmHladanieVPrenose"));
    setWindowTitle(QStringLiteral("Hľadať v celom súbore"));
    resize(1000, 520);
    ObmedzNaObrazovku(*this);

    auto* vrstva = new QVBoxLayout(this);
    auto* riadok = new QHBoxLayout;
    riadok->addWidget(new QLabel(QStringLiteral("Hľadať:"), this));
    FText = new QLineEdit(this);
    FText->setObjectName(QStringLiteral("eHladany"));
    FText->setToolTip(QStringLiteral("Text sa hľadá vo všetkých stĺpcoch všetkých tabuliek súboru, ako ich ukazuje "
                                     "záložka všetkých údajov (bez ohľadu na veľké písmená a diakritiku)."));
    riadok->addWidget(FText, 1);
    FZastav = new QPushButton(QStringLiteral("Zastaviť"), this);
    FZastav->setObjectName(QStringLiteral("btnZastav"));
    FZastav->setEnabled(false);
    riadok->addWidget(FZastav);
    vrstva->addLayout(riadok);

    FModel = new TModelHladania(this);
    FVysledky = new QTableView(this);
    FVysledky->setObjectName(QStringLiteral("tvVysledky"));
    FVysledky->setModel(FModel);
    FVysledky->setSelectionBehavior(QAbstractItemView::SelectRows);
    FVysledky->setSelectionMode(QAbstractItemView::SingleSelection);
    FVysledky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FVysledky->setWordWrap(false);
    FVysledky->verticalHeader()->setDefaultSectionSize(FVysledky->fontMetrics().height() + 6);
    FVysledky->horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < TModelHladania::PocetStlpcov; ++i) FVysledky->setColumnWidth(i, SirkyStlpcov[i]);
    FVysledky->installEventFilter(this);
    vrstva->addWidget(FVysledky, 1);

    FStav = new QLabel(this);
    FStav->setObjectName(QStringLiteral("lStav"));
    FStav->setTextFormat(Qt::PlainText);
    vrstva->addWidget(FStav);

    FCasovac.setInterval(0);
    connect(&FCasovac, &QTimer::timeout, this, [this] { krok(); });
    connect(FText, &QLineEdit::textChanged, this, [this] { zacni(); });
    connect(FZastav, &QPushButton::clicked, this, [this] { Zastav(); });
    connect(FVysledky, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OtvorVysledok(i.row()); });
    new TKlavesyOkna(*this, FText, FVysledky);
}

TfrmHladanieVPrenose::~TfrmHladanieVPrenose()
{
    FCasovac.stop();
    FModel->Nastav(nullptr);
}

void TfrmHladanieVPrenose::Hladaj(const QString& iText)
{
    if (FText->text() == iText) zacni();
    else FText->setText(iText);
}

void TfrmHladanieVPrenose::zacni()
{
    FCasovac.stop();
    FModel->Nastav(nullptr);
    FHladanie =
        std::make_unique<THladanieVPrenose>(FData, FText->text(), THladanieVPrenose::MaxZobrazenych, FTexty.get());
    FModel->Nastav(FHladanie.get());
    FZastavene = false;
    FMs = 0;
    FCas.start();
    // A text of blanks searches nothing and says nothing.
    if (!FHladanie->Hotovo()) FCasovac.start();
    zobrazStav();
}

void TfrmHladanieVPrenose::krok()
{
    if (!FHladanie) return;
    const bool prazdny = FModel->rowCount() == 0;
    try {
        FHladanie->Pokracuj(Krok);
    } catch (const std::exception& e) {
        // Never past the event loop; the search ends where it failed.
        FCasovac.stop();
        FStav->setText(QString::fromUtf8(e.what()));
        return;
    }
    FModel->Pribudli();
    if (prazdny && FModel->rowCount() > 0 && !FVysledky->currentIndex().isValid())
        FVysledky->setCurrentIndex(FModel->index(0, 0));
    if (FHladanie->Hotovo()) {
        FCasovac.stop();
        FMs = FCas.elapsed();
    }
    zobrazStav();
}

void TfrmHladanieVPrenose::Zastav()
{
    if (!FCasovac.isActive()) return;
    FCasovac.stop();
    FMs = FCas.elapsed();
    FZastavene = true;
    zobrazStav();
}

void TfrmHladanieVPrenose::Vycisti()
{
    FCasovac.stop();
    FModel->Nastav(nullptr);
    FHladanie.reset();
    FTexty->Vycisti();
    zobrazStav();
}

void TfrmHladanieVPrenose::Obnov()
{
    zacni();
}

void TfrmHladanieVPrenose::Dokonci()
{
    while (FCasovac.isActive()) krok();
}

QString TfrmHladanieVPrenose::Stav() const
{
    return FStav->text();
}

void TfrmHladanieVPrenose::zobrazStav()
{
    FZastav->setEnabled(FCasovac.isActive());
    const bool nic =
        !FHladanie || (FHladanie->Hotovo() && FHladanie->Vysledky().empty() && FText->text().trimmed().isEmpty());
    if (nic) {
        FStav->clear();
        return;
    }
    FStav->setText(TextStavuHladania(*FHladanie, FCasovac.isActive() ? FCas.elapsed() : FMs, FZastavene));
}

void TfrmHladanieVPrenose::OtvorVysledok(int iRiadok)
{
    const TVysledokHladania* v = FModel->Vysledok(iRiadok);
    if (!v || !FHladanie) return;
    const TVysledokHladania vysledok = *v;
    SpustiPrikaz(this, [&] {
        if (vysledok.Tab != TabulkaUkonov) {
            ZobrazZaznam(this, FData, vysledok.Tab, FHladanie->Jedin(vysledok));
            return;
        }
        // Acts have no record of their own: their detail lists the row's columns.
        TMemTable& ukony = FData.Ukony();
        ukony.GotoBookmark(vysledok.Riadok);
        ZobrazDetailRiadku(this, FData, ukony, QStringLiteral("Úkon ") + FHladanie->PopisZaznamu(vysledok));
    });
}

void TfrmHladanieVPrenose::closeEvent(QCloseEvent* e)
{
    Zastav();
    QWidget::closeEvent(e);
}

bool TfrmHladanieVPrenose::eventFilter(QObject* o, QEvent* e)
{
    if (o == FVysledky && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OtvorVysledok(FVysledky->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
