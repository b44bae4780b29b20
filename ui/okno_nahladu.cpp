/*
 * Implements the preview window and the free functions that find, show, move and release the one
 * preview under each main window. A target goes from UkazNahlad or Zobraz into zobrazUroven, which
 * resets the view and sends a content request. posli and spusti pass requests through the queue
 * Rad to a runner; prisla takes each answer by its number, starts the next queued request and
 * shows only a current answer. ukazObsah then lays out signatures, pages, text or inner files, and
 * may step into an envelope's single file by itself, calling page and find methods that share the
 * TStav state F. eventFilter follows a modal window the preview was moved under, and handles the
 * window's keys.
 */
#include "ui/okno_nahladu.h"

#include "ui/okno_nahladu_stav.h"

#include "dokumenty/pamat_stran.h"
#include "dokumenty/rad_nahladu.h"
#include "grid/velkost_okna.h"
#include "store/prilohy.h"
#include "ui/otvarac_priloh.h"
#include "ui/spolocne_okna.h"
#include "ui/text_html_nahladu.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The main window a window belongs to: the outermost of its owners.
QWidget* hlavneOkno(QWidget* iOkno)
{
    // Each step jumps from a window to the window of its parent, so a dialog inside a dialog still
    // ends at the top window; a null iOkno gives null.
    QWidget* w = iOkno ? iOkno->window() : nullptr;
    while (w && w->parentWidget()) w = w->parentWidget()->window();
    return w;
}

// Prefix for every error message prisla shows in place of the content.
const QString ChybaZobrazenia = QStringLiteral("Súbor sa nepodarilo zobraziť: ");

} // namespace

// Builds a toolbar (path, pages, find, Otvoriť), a signatures table and a stack Stred of three
// pages: the message label, the scrolled page widget and the text/HTML/inner-files splitter.
TfrmNahladSuboru::TfrmNahladSuboru(QWidget* iVlastnik) : QWidget(iVlastnik, Qt::Window), F(std::make_unique<TStav>())
{
    // The worker starts with the window: its start then overlaps the first file's way here.
    if (!NahradnyBehNahladu()) F->Beh = std::make_unique<TBehVoWorkeri>();
    auto* vrstva = ZacniOkno(*this, "frmNahladSuboru", QStringLiteral("Náhľad súboru"), 900, 1000);

    auto* panel = new QWidget(this);
    auto* riadok = new QHBoxLayout(panel);
    riadok->setContentsMargins(6, 4, 6, 4);
    // Returns an auto-raised tool button with an object name, text and tooltip.
    auto tlacidlo = [&](QWidget* iRodic, const char* iMeno, const QString& iText, const QString& iHint) {
        auto* t = new QToolButton(iRodic);
        t->setObjectName(QLatin1String(iMeno));
        t->setText(iText);
        t->setToolTip(iHint);
        t->setAutoRaise(true);
        return t;
    };

    F->PanelCesty = new QWidget(panel);
    auto* cesta = new QHBoxLayout(F->PanelCesty);
    cesta->setContentsMargins(0, 0, 0, 0);
    auto* spat = new QPushButton(QStringLiteral("Späť"), F->PanelCesty);
    spat->setObjectName(QStringLiteral("btnSpat"));
    spat->setAutoDefault(false);
    F->Cesta = new QLabel(F->PanelCesty);
    F->Cesta->setObjectName(QStringLiteral("lbCesta"));
    cesta->addWidget(spat);
    cesta->addWidget(F->Cesta);
    riadok->addWidget(F->PanelCesty);

    F->PanelStran = new QWidget(panel);
    auto* strany = new QHBoxLayout(F->PanelStran);
    strany->setContentsMargins(0, 0, 0, 0);
    auto* prva = tlacidlo(F->PanelStran, "btnPrva", QStringLiteral("|◀"), QStringLiteral("Prvá strana"));
    auto* predosla = tlacidlo(F->PanelStran, "btnPredosla", QStringLiteral("◀"), QStringLiteral("Predošlá strana"));
    F->CisloStrany = new QSpinBox(F->PanelStran);
    F->CisloStrany->setObjectName(QStringLiteral("sbStrana"));
    // With keyboard tracking off, valueChanged fires only when typing is committed, so typing "12"
    // never jumps to page 1 first.
    F->CisloStrany->setKeyboardTracking(false);
    F->PocetStran = new QLabel(F->PanelStran);
    F->PocetStran->setObjectName(QStringLiteral("lbStran"));
    auto* dalsia = tlacidlo(F->PanelStran, "btnDalsia", QStringLiteral("▶"), QStringLiteral("Ďalšia strana"));
    auto* posledna = tlacidlo(F->PanelStran, "btnPosledna", QStringLiteral("▶|"), QStringLiteral("Posledná strana"));
    F->Zvacsenie = new QComboBox(F->PanelStran);
    F->Zvacsenie->setObjectName(QStringLiteral("cbZvacsenie"));
    // The combo's index is the index into VolbyZvacsenia, which dpiPre and resizeEvent rely on (0
    // and 1 are the two fits).
    for (const TVolbaZvacsenia& v : VolbyZvacsenia) F->Zvacsenie->addItem(QString::fromUtf8(v.Text));
    for (QWidget* w : std::initializer_list<QWidget*>{prva, predosla, F->CisloStrany, F->PocetStran, dalsia, posledna})
        strany->addWidget(w);
    strany->addSpacing(12);
    strany->addWidget(F->Zvacsenie);
    riadok->addWidget(F->PanelStran);

    F->PanelHladania = new QWidget(panel);
    auto* hladanie = new QHBoxLayout(F->PanelHladania);
    hladanie->setContentsMargins(0, 0, 0, 0);
    F->Hladaj = new QLineEdit(F->PanelHladania);
    F->Hladaj->setObjectName(QStringLiteral("edHladaj"));
    F->Hladaj->setPlaceholderText(QStringLiteral("Hľadať v dokumente"));
    F->Hladaj->setClearButtonEnabled(true);
    F->Hladaj->setMinimumWidth(160);
    F->Zhody = new QLabel(F->PanelHladania);
    F->Zhody->setObjectName(QStringLiteral("lbZhody"));
    hladanie->addWidget(F->Hladaj);
    hladanie->addWidget(F->Zhody);
    riadok->addWidget(F->PanelHladania);
    riadok->addStretch(1);
    F->Otvorit = new QPushButton(QStringLiteral("Otvoriť"), panel);
    F->Otvorit->setObjectName(QStringLiteral("btnOtvorit"));
    F->Otvorit->setAutoDefault(false);
    riadok->addWidget(F->Otvorit);
    vrstva->addWidget(panel);

    F->Podpisy = new QTableWidget(0, 4, this);
    F->Podpisy->setObjectName(QStringLiteral("grPodpisy"));
    F->Podpisy->setHorizontalHeaderLabels({QStringLiteral("Podpisovateľ"), QStringLiteral("Čas podpisu"),
                                           QStringLiteral("Čo sa kontrolovalo"), QStringLiteral("Výsledok")});
    F->Podpisy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    F->Podpisy->setSelectionBehavior(QAbstractItemView::SelectRows);
    F->Podpisy->verticalHeader()->hide();
    F->Podpisy->horizontalHeader()->setStretchLastSection(true);
    F->Podpisy->setWordWrap(true);
    // Capped height keeps a long signature list from pushing the page or text out of the window.
    F->Podpisy->setMaximumHeight(150);
    vrstva->addWidget(F->Podpisy);

    F->Stred = new QStackedWidget(this);
    F->SpravaText = new QLabel(F->Stred);
    F->SpravaText->setObjectName(QStringLiteral("lbSprava"));
    F->SpravaText->setAlignment(Qt::AlignCenter);
    F->SpravaText->setWordWrap(true);
    F->SpravaText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    F->Stred->addWidget(F->SpravaText);
    F->Posuv = new QScrollArea(F->Stred);
    F->Posuv->setObjectName(QStringLiteral("saStrana"));
    F->Posuv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    F->Posuv->setBackgroundRole(QPalette::Dark);
    F->StranaW = new TStranaNahladuWidget(F->Posuv);
    F->Posuv->setWidget(F->StranaW);
    F->Stred->addWidget(F->Posuv);
    F->TextASubory = new QSplitter(Qt::Vertical, F->Stred);
    F->TextASubory->setObjectName(QStringLiteral("spText"));
    F->Text = VytvorTextNaCitanie(F->TextASubory, "meText");
    F->Html = new TTextHtmlNahladu(F->TextASubory);
    F->Subory = new QListWidget(F->TextASubory);
    F->Subory->setObjectName(QStringLiteral("lbSubory"));
    F->TextASubory->addWidget(F->Text);
    F->TextASubory->addWidget(F->Html);
    F->TextASubory->addWidget(F->Subory);
    // Text and HTML share the space equally; the inner files list gets a third as much.
    F->TextASubory->setStretchFactor(0, 3);
    F->TextASubory->setStretchFactor(1, 3);
    F->TextASubory->setStretchFactor(2, 1);
    F->Stred->addWidget(F->TextASubory);
    vrstva->addWidget(F->Stred, 1);

    connect(spat, &QPushButton::clicked, this, [this] { Spat(); });
    connect(prva, &QToolButton::clicked, this, [this] { ChodNaStranu(0); });
    connect(predosla, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Strana - 1); });
    connect(dalsia, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Strana + 1); });
    connect(posledna, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Obsah.Stran - 1); });
    connect(F->CisloStrany, &QSpinBox::valueChanged, this, [this](int i) {
        // Page numbers shown are 1-based: spin value 3 means page index 2; an equal value does
        // nothing, so no request is repeated.
        if (i - 1 != F->Strana) ChodNaStranu(i - 1);
    });
    connect(F->Zvacsenie, &QComboBox::currentIndexChanged, this, [this] { ziadajStranu(); });
    connect(F->Hladaj, &QLineEdit::textChanged, this, [this] { Hladaj(F->Hladaj->text()); });
    connect(F->Hladaj, &QLineEdit::returnPressed, this, [this] { DalsiaZhoda(true); });
    // Opening runs through SpustiPrikaz, which receives the window as well as the action.
    connect(F->Otvorit, &QPushButton::clicked, this, [this] { SpustiPrikaz(this, [this] { Otvor(); }); });
    connect(F->Subory, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        // The item's UserRole holds the bare inner path, set in ukazObsah, not the label with its
        // error text.
        if (i) OtvorVnutorny(i->data(Qt::UserRole).toString());
    });

    // Installed on the application, so key presses meant for any widget of this window pass
    // through eventFilter first.
    qApp->installEventFilter(this);
    new TKlavesyOkna(*this, nullptr, nullptr);
    // An empty message shows the blank label page until the first target arrives.
    ukazSpravu(QString());
    ObmedzNaObrazovku(*this);
}

TfrmNahladSuboru::~TfrmNahladSuboru() = default;

void TfrmNahladSuboru::Zobraz(const TCielNahladu& iCiel)
{
    // Every path entry counts as chosen by the user (false), and no envelope signatures are
    // carried in from above.
    zobrazUroven(iCiel, QList<bool>(iCiel.Cesta.size(), false), {});
}

void TfrmNahladSuboru::zobrazUroven(const TCielNahladu& iCiel, const QList<bool>& iSamo,
                                    const QList<TPodpis>& iPodpisyNad)
{
    F->Samo = iSamo;
    F->PodpisyNad = iPodpisyNad;
    // Decoded pages belong to one file; another file empties the cache.
    if (iCiel.Subor != F->Ciel.Subor) F->Pamat.Vyprazdni();
    // An unknown page size makes dpiPre fit an A4 page until the first page of this level arrives.
    if (iCiel.Subor != F->Ciel.Subor || iCiel.Cesta != F->Ciel.Cesta) F->VelkostStrany = QSizeF();
    F->Ciel = iCiel;
    setWindowTitle(QStringLiteral("Náhľad súboru – ") + iCiel.Nazov);
    F->MaObsah = false;
    F->Obsah = TObsahDokumentu();
    // Only the lower bound is applied here; ukazObsah clamps to the page count once it is known.
    F->Strana = std::max(0, iCiel.Strana);
    F->AktualnaZhoda = -1;
    F->ZhodyStran.clear();
    F->Podpisy->hide();
    F->PanelStran->hide();
    F->PanelHladania->hide();
    F->Otvorit->hide();
    // The Back panel appears only when some entry was chosen by the user; entries entered by
    // themselves (Samo true) give nothing to go back to.
    F->PanelCesty->setVisible(iSamo.contains(false));
    // Example: name "x.zip" with path ["a.p7m", "a.pdf"] reads "x.zip › a.p7m › a.pdf".
    F->Cesta->setText((QStringList{iCiel.Nazov} + iCiel.Cesta).join(QStringLiteral(" › ")));
    {
        // Blocked so textChanged does not run Hladaj on the empty content; matches are computed
        // once ukazObsah has the content.
        const QSignalBlocker b(F->Hladaj);
        F->Hladaj->setText(iCiel.Hladane);
    }
    ukazSpravu(QStringLiteral("Načítavam…"));
    // Per its declaration, what was asked before and not yet answered is dropped, so a late answer
    // for the previous target is not shown.
    F->Rad.Zabudni();
    if (!iCiel.Subor) {
        // Nothing to show (the store is going): the worker goes too, not waited for.
        if (F->Beh) F->Beh->Ukonci();
        return;
    }
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opObsah;
    p.Nazov = iCiel.Nazov;
    p.Cesta = iCiel.Cesta;
    // The content answer arrives in prisla, which passes it to ukazObsah.
    posli(std::move(p));
}

const TCielNahladu& TfrmNahladSuboru::Ciel() const
{
    return F->Ciel;
}

bool TfrmNahladSuboru::Caka() const
{
    return F->Rad.Caka();
}

QString TfrmNahladSuboru::Sprava() const
{
    return F->Sprava;
}

int TfrmNahladSuboru::Strana() const
{
    return F->Strana;
}

double TfrmNahladSuboru::Dpi() const
{
    return F->Dpi;
}

int TfrmNahladSuboru::PocetPamatanychStran() const
{
    return F->Pamat.Pocet();
}

const TStranaNahladuWidget& TfrmNahladSuboru::StranaWidget() const
{
    return *F->StranaW;
}

void TfrmNahladSuboru::posli(TPoziadavkaNahladu iPoziadavka)
{
    // Pridaj hands back an item only when it may start now; otherwise it waits, and prisla starts
    // it later as the next one.
    if (auto p = F->Rad.Pridaj(std::move(iPoziadavka))) spusti(std::move(*p));
}

void TfrmNahladSuboru::spusti(TRadNahladu::TPolozka iPolozka)
{
    const quint64 cislo = iPolozka.Cislo;
    // Recorded first, so the prisla called from the catch below can still find what was asked.
    F->Odoslane.insert(cislo, iPolozka.Poziadavka);
    // The bytes are taken only when the request goes: a request overtaken while waiting never copies them.
    try {
        iPolozka.Poziadavka.Data = F->Ciel.Subor ? F->Ciel.Subor->Data() : QByteArray();
    } catch (const EKalden& e) {
        // A failing read is reported like a failed answer, which also lets the queue move on to
        // its next request.
        prisla(cislo, {}, e.Message());
        return;
    }
    // The answer may come after the window is destroyed; the pointer then reads null and the
    // answer is dropped.
    QPointer<TfrmNahladSuboru> okno(this);
    TBehNahladu* beh = NahradnyBehNahladu();
    if (!beh) {
        // Made here when a replacement runner existed while the constructor ran and is gone now.
        if (!F->Beh) F->Beh = std::make_unique<TBehVoWorkeri>();
        beh = F->Beh.get();
    }
    beh->Spusti(ZapisPoziadavku(iPolozka.Poziadavka), [okno, cislo](const QByteArray& iOdpoved, const QString& iChyba) {
        if (okno) okno->prisla(cislo, iOdpoved, iChyba);
    });
}

void TfrmNahladSuboru::prisla(quint64 iCislo, const QByteArray& iOdpoved, const QString& iChyba)
{
    // take removes the entry, so each number is used once.
    const TPoziadavkaNahladu poziadavka = F->Odoslane.take(iCislo);
    std::optional<TRadNahladu::TPolozka> dalsia;
    // The next queued request is started before this answer is shown, so the runner works while
    // the GUI lays out the result.
    const bool aktualna = F->Rad.Prisla(iCislo, dalsia);
    if (dalsia) spusti(std::move(*dalsia));
    // Stale answers still released the queue above, but change nothing on screen.
    if (!aktualna) return;
    try {
        // A runner's error takes the same path as a decoding failure: the message shown in place
        // of the content.
        if (!iChyba.isEmpty()) throw EDokument(iChyba);
        TOdpovedNahladu o = CitajOdpoved(iOdpoved);
        // The request's own operation, kept in Odoslane, tells whether the bytes hold a document's
        // content or one rendered page.
        if (poziadavka.Operacia == TPoziadavkaNahladu::opObsah) ukazObsah(std::move(o.Obsah));
        else ukazStranu(poziadavka, {std::move(o.Obraz), o.Velkost, std::move(o.Slova)});
    } catch (const EKalden& e) {
        ukazSpravu(ChybaZobrazenia + e.Message());
    } catch (const std::exception& e) {
        ukazSpravu(ChybaZobrazenia + QString::fromUtf8(e.what()));
    }
}

void TfrmNahladSuboru::ukazSpravu(const QString& iSprava)
{
    F->Sprava = iSprava;
    F->SpravaText->setText(iSprava);
    F->Stred->setCurrentWidget(F->SpravaText);
}

void TfrmNahladSuboru::ukazObsah(TObsahDokumentu iObsah)
{
    F->Obsah = std::move(iObsah);
    F->MaObsah = true;
    const TObsahDokumentu& o = F->Obsah;
    // A signed envelope (.p7m) or a .gz around one file: that file is what a user wants to read, under
    // the envelope's signatures.
    if ((o.Druh == TDruhDokumentu::Cms || o.Druh == TDruhDokumentu::Gzip) && o.Text.isEmpty() && o.Subory.size() == 1
        && o.Subory[0].Chyba.isEmpty()) {
        // Example: "a.pdf.p7m" with one entry "a.pdf" becomes path ["a.pdf"] with Samo [true], and
        // its signatures are shown at the inner level.
        TCielNahladu c = F->Ciel;
        c.Cesta.append(o.Subory[0].Cesta);
        // This sends a new content request, so the envelope itself is never laid out.
        zobrazUroven(c, F->Samo + QList<bool>{true}, F->PodpisyNad + o.Podpisy);
        return;
    }
    // Signatures of the enclosing envelopes come first, then the file's own.
    const QList<TPodpis> podpisy = F->PodpisyNad + o.Podpisy;
    F->Podpisy->setVisible(!podpisy.isEmpty());
    F->Podpisy->setRowCount(int(podpisy.size()));
    for (int r = 0; r < podpisy.size(); ++r) {
        const TPodpis& p = podpisy[r];
        // An invalid signing time leaves the cell empty rather than showing a made-up date.
        const QString cas = p.CasPodpisu.isValid()
                                ? QLocale().toString(p.CasPodpisu.toLocalTime(), QStringLiteral("d.M.yyyy HH:mm:ss"))
                                : QString();
        const QString bunky[] = {p.Podpisovatel, cas, p.Kontrola, p.Vysledok};
        // The table takes ownership of each new item; setRowCount above dropped the items of the
        // previous file.
        for (int s = 0; s < 4; ++s) F->Podpisy->setItem(r, s, new QTableWidgetItem(bunky[s]));
    }
    // Sized after all rows are filled, so widths fit the longest value.
    F->Podpisy->resizeColumnsToContents();
    F->Podpisy->resizeRowsToContents();

    // A PDF or picture with at least one page; the clamp below relies on Stran being above 0.
    if (JeStrankovany(o)) {
        F->PanelStran->show();
        F->PanelHladania->setVisible(o.Druh == TDruhDokumentu::Pdf);
        // Example: page 7 asked for a 3-page PDF becomes index 2, shown as 3 of 3.
        F->Strana = std::clamp(F->Strana, 0, o.Stran - 1);
        {
            const QSignalBlocker b(F->CisloStrany);
            F->CisloStrany->setRange(1, o.Stran);
            F->CisloStrany->setValue(F->Strana + 1);
        }
        F->PocetStran->setText(QStringLiteral("z %1").arg(o.Stran));
        {
            // A picture opens whole (never above its own size), a page across the window's width.
            const QSignalBlocker b(F->Zvacsenie);
            // A PDF keeps the zoom already chosen; only the first paged document sets width fit,
            // and a picture always resets to the whole page.
            if (F->Zvacsenie->currentIndex() < 0 || o.Druh == TDruhDokumentu::Obrazok)
                F->Zvacsenie->setCurrentIndex(o.Druh == TDruhDokumentu::Obrazok ? 1 : 0);
        }
        // Match counts are needed before the page arrives, because zvyrazniZhody sums them when
        // the page is shown.
        prepocitajZhody();
        // Signals were blocked above, so this is the single page request for the new content.
        ziadajStranu();
        return;
    }
    QStringList text = o.Text;
    // A file without text falls back to its description, which is then shown and searchable.
    if (text.isEmpty() && !o.Popis.isEmpty()) text.append(o.Popis);
    // Otvoriť appears only for a file with neither text nor inner files, a description alone still
    // counting as no text.
    F->Otvorit->setVisible(o.Text.isEmpty() && o.Subory.isEmpty());
    // An HTML document as formatted text (cleaned by the worker); its plain text stays for the rest.
    const bool html = !o.Html.isEmpty();
    // HTML and plain text never show together; the plain box is emptied so find in DalsiaZhoda
    // works on the visible one.
    if (html) F->Html->setHtml(o.Html);
    else F->Html->clear();
    F->Text->setPlainText(html ? QString() : text.join(u'\n'));
    F->Html->setVisible(html);
    // The plain box hides only when a file list has no text beside it; with neither, an empty box
    // stays rather than a blank area.
    F->Text->setVisible(!html && (!text.isEmpty() || o.Subory.isEmpty()));
    F->Subory->clear();
    for (const TVnutornySubor& s : o.Subory) {
        auto* polozka =
            new QListWidgetItem(s.Chyba.isEmpty() ? s.Cesta : s.Cesta + QStringLiteral(" – ") + s.Chyba, F->Subory);
        // UserRole keeps the bare path that itemActivated passes to OtvorVnutorny.
        polozka->setData(Qt::UserRole, s.Cesta);
    }
    F->Subory->setVisible(!o.Subory.isEmpty());
    // Selecting the first row lets the keyboard activate an entry at once.
    if (!o.Subory.isEmpty()) F->Subory->setCurrentRow(0);
    F->PanelHladania->setVisible(!text.isEmpty());
    F->Sprava.clear();
    F->Stred->setCurrentWidget(F->TextASubory);
    // Applies the target's search text to the text just set.
    zvyrazniVTexte();
}

void TfrmNahladSuboru::OtvorVnutorny(const QString& iCesta)
{
    TCielNahladu c = F->Ciel;
    c.Cesta.append(iCesta);
    c.Strana = 0;
    // Marked as chosen (false) so Spat stops here, and envelope signatures from above are not
    // carried into an inner file chosen by the user.
    zobrazUroven(c, F->Samo + QList<bool>{false}, {});
}

void TfrmNahladSuboru::Spat()
{
    // Up past the levels entered by themselves (an envelope's file), to the container a user chose from.
    TCielNahladu c = F->Ciel;
    QList<bool> samo = F->Samo;
    while (!c.Cesta.isEmpty()) {
        c.Cesta.removeLast();
        // Example: path ["b.p7m", "b.pdf"] with Samo [false, true] removes "b.pdf", then "b.p7m",
        // and stops with an empty path.
        if (!samo.takeLast()) break;
    }
    // At the top level there is nothing to go up to.
    if (c.Cesta == F->Ciel.Cesta) return;
    c.Strana = 0;
    // Zobraz counts every remaining entry as chosen and drops the envelope signatures gathered for
    // the level left.
    Zobraz(c);
}

void TfrmNahladSuboru::Otvor()
{
    if (!F->Ciel.Subor) return;
    // The stored file itself is handed over, whatever inner path is shown.
    OtvorPrilohu(*F->Ciel.Subor, F->Ciel.Zaklad.isEmpty() ? F->Ciel.Nazov : F->Ciel.Zaklad, OtvaracPriloh());
}

void TfrmNahladSuboru::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A fit follows the window's size.
    if (F->MaObsah && JeStrankovany(F->Obsah) && F->Zvacsenie->currentIndex() <= 1) ziadajStranu();
}

bool TfrmNahladSuboru::eventFilter(QObject* o, QEvent* e)
{
    // The parent is the modal window SledujModalne watches: a parent that itself has a parent is
    // not the main window.
    if (e->type() == QEvent::Hide && o == parent() && parentWidget() && parentWidget()->parentWidget()) {
        // The modal window that held it closes: back to the main window, where it was.
        o->removeEventFilter(this);
        const QRect miesto = geometry();
        const bool videne = isVisible();
        // setParent hides the widget, so visibility and position are saved before it and restored
        // after.
        setParent(hlavneOkno(parentWidget()), windowFlags());
        setGeometry(miesto);
        if (videne) show();
        // The hide is not consumed; the modal window closes as usual.
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // A key reaches the filter once, on its way to the focused widget of this window.
    if (!w || w->window() != this || w != QApplication::focusWidget()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool strany = F->MaObsah && JeStrankovany(F->Obsah) && F->Stred->currentWidget() == F->Posuv;
    // Widgets where Ctrl+C belongs to the widget's own text, not the page's selection.
    const bool vPoliTextu = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                            || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
                            || qobject_cast<QComboBox*>(w);
    if (k->matches(QKeySequence::Find) && F->PanelHladania->isVisible()) {
        F->Hladaj->setFocus();
        F->Hladaj->selectAll();
        return true;
    }
    // Only Shift may accompany F3: plain F3 goes forward, Shift+F3 back.
    if (k->key() == Qt::Key_F3 && (k->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        DalsiaZhoda(!(k->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (strany && k->matches(QKeySequence::Copy) && !vPoliTextu) {
        Kopiruj();
        return true;
    }
    // Line edits and spin boxes give PgUp/PgDn to the pages; multi-line text boxes keep them for
    // scrolling.
    if (strany && k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)
        && !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w)) {
        ChodNaStranu(F->Strana + (k->key() == Qt::Key_PageUp ? -1 : 1));
        return true;
    }
    return false;
}

TfrmNahladSuboru* NahladOkna(QWidget* iOkno)
{
    // Searched below the main window, not only among its children: over a modal window the preview is
    // that window's own for a while (UkazNahlad).
    QWidget* hlavne = hlavneOkno(iOkno);
    // findChild searches recursively, so a preview moved under a modal window of this main window
    // is still found.
    return hlavne ? hlavne->findChild<TfrmNahladSuboru*>() : nullptr;
}

void UkazNahlad(QWidget* iOkno, const TCielNahladu& iCiel, bool iAktivuj)
{
    TfrmNahladSuboru* okno = NahladOkna(iOkno);
    // Made as a child of the main window, so it closes with it and findChild above finds it next
    // time.
    if (!okno) okno = new TfrmNahladSuboru(hlavneOkno(iOkno));
    // A modal window (the record detail) takes input from every window but its own: while it is open the
    // preview becomes its child, and goes back to the main window when it closes.
    QWidget* modalne = QApplication::activeModalWidget();
    // Moved only under a modal window of the same main window, and only once for that window.
    if (modalne && modalne != okno->parentWidget() && hlavneOkno(modalne) == hlavneOkno(iOkno)) {
        const QRect miesto = okno->geometry();
        const bool videne = okno->isVisible();
        // setParent hides the window; its position and visibility are restored after.
        okno->setParent(modalne, okno->windowFlags());
        okno->setGeometry(miesto);
        if (videne) okno->show();
        // The modal window's Hide sends the preview back to the main window in eventFilter.
        okno->SledujModalne(modalne);
    }
    okno->Zobraz(iCiel);
    if (!okno->isVisible()) {
        // The attribute applies only to this show; it is reset so a later show by the user
        // activates the window.
        okno->setAttribute(Qt::WA_ShowWithoutActivating, !iAktivuj);
        okno->show();
        okno->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (iAktivuj) {
        okno->raise();
        okno->activateWindow();
    }
}

void ZabudniNahlad(QWidget* iOkno)
{
    if (TfrmNahladSuboru* okno = NahladOkna(iOkno)) {
        // Hidden first, so the blank state set next is never seen.
        okno->close();
        // An empty target drops the pointer into the store, ends the worker and, for a new file,
        // empties the page cache.
        okno->Zobraz(TCielNahladu());
    }
}

void TfrmNahladSuboru::SledujModalne(QWidget* iModalne)
{
    // Only Hide events of this window are acted on, in eventFilter's first branch.
    iModalne->installEventFilter(this);
}

bool NahladOtvoreny(QWidget* iOkno)
{
    const TfrmNahladSuboru* okno = NahladOkna(iOkno);
    // False when no preview was ever made, or it was made and then closed.
    return okno && okno->isVisible();
}
