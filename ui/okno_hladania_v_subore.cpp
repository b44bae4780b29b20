/*
 * Runs the window that searches the whole transfer: a search over the records and, with an index
 * from the owner, a second over the documents. Each is stepped by its own timer in slices of Krok
 * between the window's events and shown through its own model. Every change of the text goes
 * through zacni, which replaces the record search and restarts the document search through
 * zacniDokumenty. Zastav, Vycisti, Dokonci and the destructor stop the timers. Before a search
 * object is replaced or freed, its model is handed nullptr, so no model is left pointing at a
 * destroyed search. Hits open through SpustiPrikaz: records in their detail, and document hits in
 * the preview or in the opener set by NastavOtvaracDokumentu.
 */
#include "ui/okno_hladania_v_subore.h"

#include "dokumenty/hladanie_v_dokumentoch.h"
#include "dokumenty/model_hladania_dokumentov.h"
#include "grid/velkost_okna.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/model_hladania.h"
#include "presentation/normalizacia_textu.h"
#include "presentation/texty_hladania.h"
#include "store/viewer_data.h"
#include "ui/okno_nahladu.h"
#include "ui/okno_zaznamu.h"
#include "ui/spolocne_okna.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One step of the search between two rounds of the window's events.
constexpr std::chrono::milliseconds Krok{15};

// One width per column of the record list, in column order; vytvor reads
// TModelHladania::PocetStlpcov of them, so the array must have at least that many entries.
const int SirkyStlpcov[] = {170, 210, 150, 290, 90};
// The same for the document list, read up to TModelHladaniaDokumentov::PocetStlpcov.
const int SirkyStlpcovDokumentov[] = {150, 190, 170, 50, 370};
// How often the document search looks for what the index added, once it has searched all it had.
constexpr int ObdobieIndexuMs = 200;

// A function-local static, so the opener lives as long as the program and is shared by every
// search window; it starts empty, which sends hits to the preview.
TOtvaracDokumentu& otvaracDokumentu()
{
    static TOtvaracDokumentu o;
    return o;
}

// The one place the search window opens the document preview.
void otvorVNahlade(QWidget* iOkno, const TMiestoVDokumente& iMiesto)
{
    TCielNahladu ciel;
    ciel.Subor = iMiesto.Subor;
    ciel.Nazov = iMiesto.Nazov;
    ciel.Cesta = iMiesto.Cesta;
    ciel.Strana = iMiesto.Strana;
    ciel.Hladane = iMiesto.Hladane;
    UkazNahlad(iOkno, ciel);
}

// Every list here is read-only, selects one whole row at a time and has rows as high as the font
// plus 6 pixels.
QTableView* zoznam(QWidget* iRodic, QAbstractItemModel* iModel, const char* iMeno)
{
    auto* t = new QTableView(iRodic);
    t->setObjectName(QString::fromLatin1(iMeno));
    t->setModel(iModel);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setStretchLastSection(false);
    return t;
}

} // namespace

// FVlastneTexty is declared before FTexty, so it is already built when FTexty takes its pointer
// here.
TfrmHladanieVPrenose::TfrmHladanieVPrenose(const TViewerData& iData, QWidget* iVlastnik)
    : QWidget(iVlastnik, Qt::Window), FData(iData), FVlastneTexty(std::make_unique<TTextyHladania>()),
      FTexty(FVlastneTexty.get())
{
    vytvor();
}

// FVlastneTexty stays empty; the texts belong to the caller.
TfrmHladanieVPrenose::TfrmHladanieVPrenose(const TViewerData& iData, TTextyHladania& iTexty, QWidget* iVlastnik)
    : QWidget(iVlastnik, Qt::Window), FData(iData), FTexty(&iTexty)
{
    vytvor();
}

void TfrmHladanieVPrenose::vytvor()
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
    FVysledky = zoznam(this, FModel, "tvVysledky");
    for (int i = 0; i < TModelHladania::PocetStlpcov; ++i) FVysledky->setColumnWidth(i, SirkyStlpcov[i]);
    // Filtered so that Enter opens the current result (see eventFilter).
    FVysledky->installEventFilter(this);

    // The documents' hits below the records': both in sight at once, each list with its own columns.
    FCastDokumentov = new QWidget(this);
    auto* vrstvaDokumentov = new QVBoxLayout(FCastDokumentov);
    vrstvaDokumentov->setContentsMargins(0, 0, 0, 0);
    FStavDokumentov = new QLabel(FCastDokumentov);
    FStavDokumentov->setObjectName(QStringLiteral("lStavDokumentov"));
    FStavDokumentov->setTextFormat(Qt::PlainText);
    vrstvaDokumentov->addWidget(FStavDokumentov);
    FModelDokumentov = new TModelHladaniaDokumentov(this);
    FDokumenty = zoznam(FCastDokumentov, FModelDokumentov, "tvDokumenty");
    for (int i = 0; i < TModelHladaniaDokumentov::PocetStlpcov; ++i)
        FDokumenty->setColumnWidth(i, SirkyStlpcovDokumentov[i]);
    FDokumenty->installEventFilter(this);
    vrstvaDokumentov->addWidget(FDokumenty, 1);
    // Hidden until NastavIndex gives the window an index.
    FCastDokumentov->hide();

    auto* rozdelenie = new QSplitter(Qt::Vertical, this);
    rozdelenie->setChildrenCollapsible(false);
    rozdelenie->addWidget(FVysledky);
    rozdelenie->addWidget(FCastDokumentov);
    vrstva->addWidget(rozdelenie, 1);

    FStav = new QLabel(this);
    FStav->setObjectName(QStringLiteral("lStav"));
    FStav->setTextFormat(Qt::PlainText);
    vrstva->addWidget(FStav);

    // With an interval of 0, a step runs on each turn of the event loop once pending events are
    // handled, so the window keeps responding.
    FCasovac.setInterval(0);
    connect(&FCasovac, &QTimer::timeout, this, [this] { krok(); });
    connect(&FCasovacDokumentov, &QTimer::timeout, this, [this] { krokDokumentov(); });
    // Every edit restarts the search from scratch.
    connect(FText, &QLineEdit::textChanged, this, [this] { zacni(); });
    connect(FZastav, &QPushButton::clicked, this, [this] { Zastav(); });
    connect(FVysledky, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OtvorVysledok(i.row()); });
    connect(FDokumenty, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { OtvorDokument(i.row()); });
    new TKlavesyOkna(*this, FText, FVysledky);
}

// The searches are members and are destroyed before QWidget's destructor deletes the child models,
// so the models are detached first and never point at a freed search.
TfrmHladanieVPrenose::~TfrmHladanieVPrenose()
{
    FCasovac.stop();
    FCasovacDokumentov.stop();
    FModel->Nastav(nullptr);
    FModelDokumentov->Nastav(nullptr);
}

void TfrmHladanieVPrenose::Hladaj(const QString& iText)
{
    // setText with the same text emits no textChanged, so the search is restarted directly.
    if (FText->text() == iText) zacni();
    else FText->setText(iText);
}

void TfrmHladanieVPrenose::zacni()
{
    FCasovac.stop();
    // Detached before FHladanie is replaced, so the model never holds the search being destroyed.
    FModel->Nastav(nullptr);
    FHladanie = std::make_unique<THladanieVPrenose>(FData, FText->text(), THladanieVPrenose::MaxZobrazenych, FTexty);
    FModel->Nastav(FHladanie.get());
    FZastavene = false;
    // FMs and FZastavene describe only the latest search; FCas times it from here.
    FMs = 0;
    FCas.start();
    // A text of blanks searches nothing and says nothing.
    if (!FHladanie->Hotovo()) FCasovac.start();
    zobrazStav();
    zacniDokumenty();
}

void TfrmHladanieVPrenose::krok()
{
    if (!FHladanie) return;
    // Noted before the step so that the first hit found is selected once, and only if the user has
    // not picked a row yet.
    const bool prazdny = FModel->rowCount() == 0;
    try {
        FHladanie->Pokracuj(Krok);
    } catch (const std::exception& e) {
        // Never past the event loop; the search ends where it failed.
        FCasovac.stop();
        FStav->setText(QString::fromUtf8(e.what()));
        return;
    }
    // The model learns of the rows the step added.
    FModel->Pribudli();
    if (prazdny && FModel->rowCount() > 0 && !FVysledky->currentIndex().isValid())
        FVysledky->setCurrentIndex(FModel->index(0, 0));
    if (FHladanie->Hotovo()) {
        FCasovac.stop();
        // The final time is kept in FMs, since FCas goes on running.
        FMs = FCas.elapsed();
    }
    zobrazStav();
}

void TfrmHladanieVPrenose::Zastav()
{
    FCasovacDokumentov.stop();
    zobrazStavDokumentov();
    // The document search is stopped even when the record search has already ended; the record
    // status changes only if that search was still running.
    if (!FCasovac.isActive()) return;
    FCasovac.stop();
    FMs = FCas.elapsed();
    FZastavene = true;
    zobrazStav();
}

void TfrmHladanieVPrenose::Vycisti()
{
    FCasovacDokumentov.stop();
    // Each model is detached before its search is reset, as in zacni.
    FModelDokumentov->Nastav(nullptr);
    FHladanieDokumentov.reset();
    zobrazStavDokumentov();
    FCasovac.stop();
    FModel->Nastav(nullptr);
    FHladanie.reset();
    // The kept texts are dropped too, since they belong to the store that is about to change.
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
    if (!FHladanieDokumentov || !FCasovacDokumentov.isActive()) return;
    // Everything the index will hold, in the documents' order.
    FCasovacDokumentov.stop();
    // The model holds no pointer to the document search while it runs to its end, and gets it back
    // afterwards.
    FModelDokumentov->Nastav(nullptr);
    FHladanieDokumentov->Dokonci();
    FModelDokumentov->Nastav(FHladanieDokumentov.get());
    zobrazStavDokumentov();
}

QString TfrmHladanieVPrenose::Stav() const
{
    return FStav->text();
}

void TfrmHladanieVPrenose::zobrazStav()
{
    FZastav->setEnabled(FCasovac.isActive());
    // Nothing is shown when there is no search, or when a finished search of a blank text found
    // nothing.
    const bool nic =
        !FHladanie || (FHladanie->Hotovo() && FHladanie->Vysledky().empty() && FText->text().trimmed().isEmpty());
    if (nic) {
        FStav->clear();
        return;
    }
    // While running, the live elapsed time is shown; after the end or a stop, the saved FMs.
    FStav->setText(TextStavuHladania(*FHladanie, FCasovac.isActive() ? FCas.elapsed() : FMs, FZastavene));
}

void TfrmHladanieVPrenose::OtvorVysledok(int iRiadok)
{
    const TVysledokHladania* v = FModel->Vysledok(iRiadok);
    if (!v || !FHladanie) return;
    // Copied, so the command works on its own value rather than on a pointer taken from the model.
    const TVysledokHladania vysledok = *v;
    SpustiPrikaz(this, [&] {
        // Only the acts table is shown as a list of the row's columns; every other table opens its
        // record by the JEDIN the search reports.
        if (vysledok.Tab != TabulkaUkonov) {
            ZobrazZaznam(this, FData, vysledok.Tab, FHladanie->Jedin(vysledok));
            return;
        }
        // Acts have no record of their own: their detail lists the row's columns.
        ZobrazDetailRiadku(this, FData, FData.Ukony(), vysledok.Riadok,
                           QStringLiteral("Úkon ") + FHladanie->PopisZaznamu(vysledok));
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
        // The keypad flag is masked out, so Enter from the keypad counts; Enter with Shift, Ctrl
        // or Alt goes on to the list.
        if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OtvorVysledok(FVysledky->currentIndex().row());
            // Consumed, so the list does not handle Enter as well.
            return true;
        }
    }
    if (o == FDokumenty && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            OtvorDokument(FDokumenty->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrmHladanieVPrenose::NastavIndex(TIndexDokumentov* iIndex)
{
    FCasovacDokumentov.stop();
    FModelDokumentov->Nastav(nullptr);
    FHladanieDokumentov.reset();
    FIndex = iIndex;
    // The document part is shown only while there is an index.
    FCastDokumentov->setVisible(FIndex != nullptr);
    zacniDokumenty();
}

void TfrmHladanieVPrenose::zacniDokumenty()
{
    FCasovacDokumentov.stop();
    FModelDokumentov->Nastav(nullptr);
    FHladanieDokumentov.reset();
    // The index is searched only when it was built over this window's store; otherwise the
    // document list stays empty.
    if (FIndex && FIndex->Data() == &FData) {
        FHladanieDokumentov = std::make_unique<THladanieVDokumentoch>(*FIndex, FText->text());
        FModelDokumentov->Nastav(FHladanieDokumentov.get());
        if (!FHladanieDokumentov->Hotovo()) FCasovacDokumentov.start(0);
    }
    zobrazStavDokumentov();
}

void TfrmHladanieVPrenose::krokDokumentov()
{
    if (!FHladanieDokumentov) return;
    bool viac = false;
    try {
        viac = FHladanieDokumentov->Pokracuj(Krok);
    } catch (const std::exception& e) {
        FCasovacDokumentov.stop();
        FStavDokumentov->setText(QString::fromUtf8(e.what()));
        return;
    }
    FModelDokumentov->Pribudli();
    if (FHladanieDokumentov->Hotovo()) FCasovacDokumentov.stop();
    else FCasovacDokumentov.setInterval(viac ? 0 : ObdobieIndexuMs);
    zobrazStavDokumentov();
}

QString TfrmHladanieVPrenose::StavDokumentov() const
{
    return FStavDokumentov->text();
}

void TfrmHladanieVPrenose::zobrazStavDokumentov()
{
    // With no search or a blank text, only the caption "V dokumentoch" is shown, and only when
    // there is an index.
    if (!FHladanieDokumentov || FText->text().trimmed().isEmpty()) {
        FStavDokumentov->setText(FIndex ? QStringLiteral("V dokumentoch") : QString());
        return;
    }
    FStavDokumentov->setText(TextStavuDokumentov(*FHladanieDokumentov));
}

void TfrmHladanieVPrenose::OtvorDokument(int iRiadok)
{
    const TZhodaDokumentu* z = FModelDokumentov->Zhoda(iRiadok);
    if (!z || !FHladanieDokumentov) return;
    const TDokumentIndexu& d = FHladanieDokumentov->Dokument(*z);
    TMiestoVDokumente miesto;
    miesto.Subor = d.Subor;
    miesto.Nazov = d.Nazov;
    miesto.Cesta = z->Cast->Cesta;
    // A negative page becomes 0, the first page.
    miesto.Strana = std::max(0, z->Cast->Strana);
    miesto.Hladane = OrezText(FText->text());
    SpustiPrikaz(this, [&] {
        // A custom opener, when one is set, takes the place of the preview.
        if (otvaracDokumentu()) otvaracDokumentu()(this, miesto);
        else otvorVNahlade(this, miesto);
    });
}

void NastavOtvaracDokumentu(TOtvaracDokumentu iOtvarac)
{
    // An empty function brings the preview back, because the opener is tested for emptiness before
    // use.
    otvaracDokumentu() = std::move(iOtvarac);
}
