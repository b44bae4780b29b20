/*
 * TfrmNahlad shows a laid-out document in a preview dialog, with a toolbar for printing, PDF
 * export, zoom, paging, page setup and text search. The preview widget asks for pages through
 * paintRequested; prekresli answers by drawing every page onto the widget's printer, and
 * previewChanged refreshes the page counter. The dialog keeps its own copy of the document. Page
 * setup changes the design of the referenced TZostavaTlace, prepares the report again and swaps
 * the new document in. The print dialog and the PDF file chooser can be replaced process-wide; the
 * system dialogs are used while none is set.
 */
#include "print/nahlad.h"

#include "grid/oznam.h"
#include "grid/presypacie_hodiny.h"
#include "grid/velkost_okna.h"
#include "print/kreslenie.h"
#include "print/zostava_tlace.h"
#include "store/bezpecny_zapis.h"
#include "transfer/chyby.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The process-wide replacement for the print dialog. It stays empty until NastavDialogTlace sets
// it.
TfrmNahlad::TDialogTlace& dialogTlace()
{
    static TfrmNahlad::TDialogTlace d;
    return d;
}

TfrmNahlad::TVyberPdf& vyberPdf()
{
    static TfrmNahlad::TVyberPdf v;
    return v;
}

// Returns true only when the user accepts. The dialog writes the chosen settings into iTlaciaren.
bool systemovyDialogTlace(QPrinter& iTlaciaren, QWidget* iVlastnik)
{
    QPrintDialog dialog(&iTlaciaren, iVlastnik);
    return dialog.exec() == QDialog::Accepted;
}

// Returns an empty string when the user cancels, and ExportujPdf then exports nothing.
QString systemovyVyberPdf(QWidget* iVlastnik, const QString& iNavrh)
{
    return QFileDialog::getSaveFileName(iVlastnik, QStringLiteral("Export do PDF"), iNavrh,
                                        QStringLiteral("PDF (*.pdf)"));
}

// A report's title as a file name: the case number's "/" and the other characters no file name may
// hold become "_".
QString nazovSuboru(QString iNazov)
{
    // For example, the title "A/B" becomes "A_B".
    for (QChar& c : iNazov)
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
    return iNazov;
}

// Item positions already include the report's margins, so the printer's own margins are set to
// zero.
QPageLayout bezOkrajov(const QPageLayout& iRozlozenie)
{
    QPageLayout l = iRozlozenie;
    l.setMinimumMargins(QMarginsF());
    l.setMargins(QMarginsF());
    return l;
}

} // namespace

TfrmNahlad::TDialogTlace TfrmNahlad::NastavDialogTlace(TDialogTlace iNovy)
{
    // Returns the previously set function so that a caller can restore it. Passing an empty
    // function brings back the system dialog.
    return std::exchange(dialogTlace(), std::move(iNovy));
}

TfrmNahlad::TVyberPdf TfrmNahlad::NastavVyberPdf(TVyberPdf iNovy)
{
    return std::exchange(vyberPdf(), std::move(iNovy));
}

// The high-resolution printer is set to the document's paper with no margins, so the preview shows
// exactly what printing draws.
TfrmNahlad::TfrmNahlad(TZostavaTlace& iZostava, TDokumentTlace iDokument, QWidget* parent)
    : QDialog(parent), FZostava(iZostava), FDokument(std::move(iDokument)), FTlaciaren(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmNahlad"));
    setWindowTitle(QStringLiteral("Ukážka tlače - ") + FDokument.Nazov);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 760);
    ObmedzNaObrazovku(*this);
    FTlaciaren.setFullPage(true);
    FTlaciaren.setPageLayout(bezOkrajov(FDokument.Rozlozenie));
    FTlaciaren.setDocName(FDokument.Nazov);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSpacing(0);
    FNahlad = new QPrintPreviewWidget(&FTlaciaren, this);
    FNahlad->setObjectName(QStringLiteral("pvNahlad"));
    // The toolbar joins the layout before the preview, so it sits above it.
    vytvorPanel();
    rozlozenie->addWidget(FNahlad, 1);
    FStav = new QLabel(this);
    FStav->setObjectName(QStringLiteral("lStav"));
    FStav->setContentsMargins(6, 2, 6, 2);
    rozlozenie->addWidget(FStav);
    // paintRequested is connected before updatePreview so that the first preview already has its
    // pages.
    connect(FNahlad, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* t) { prekresli(t); });
    connect(FNahlad, &QPrintPreviewWidget::previewChanged, this, [this] { obnovStrany(); });
    FNahlad->setZoomMode(QPrintPreviewWidget::CustomZoom);
    FNahlad->setZoomFactor(1.0);
    FNahlad->updatePreview();
    obnovStrany();
}

TfrmNahlad::~TfrmNahlad() = default;

void TfrmNahlad::vytvorPanel()
{
    auto* panel = new QToolBar(this);
    panel->setObjectName(QStringLiteral("tbNahlad"));
    layout()->addWidget(panel);
    // Adds a named toolbar action. Its handler shows an EKalden as an error message instead of
    // letting it leave the slot; other exceptions are not caught.
    auto prikaz = [&](const char* meno, const QString& text, auto&& funkcia) {
        QAction* a = panel->addAction(text);
        a->setObjectName(QString::fromLatin1(meno));
        connect(a, &QAction::triggered, this, [this, funkcia] {
            // Nothing may leave a slot: a failure is shown as the program shows errors.
            try {
                funkcia();
            } catch (const EKalden& e) {
                ZobrazSpravu(this, TDruhSpravy::Chyba, e.Message());
            }
        });
        return a;
    };
    prikaz("btnTlac", QStringLiteral("Tlačiť..."), [this] { Tlac(); })->setShortcut(QKeySequence::Print);
    prikaz("btnPdf", QStringLiteral("Export do PDF..."), [this] { ExportujPdf(); });
    panel->addSeparator();
    prikaz("btnZvacsi", QStringLiteral("Zväčšiť"), [this] { FNahlad->zoomIn(); })->setShortcut(QKeySequence::ZoomIn);
    prikaz("btnZmensi", QStringLiteral("Zmenšiť"), [this] { FNahlad->zoomOut(); })->setShortcut(QKeySequence::ZoomOut);
    prikaz("btnCelaStrana", QStringLiteral("Celá strana"), [this] { FNahlad->fitInView(); });
    prikaz("btnSirkaStrany", QStringLiteral("Šírka strany"), [this] { FNahlad->fitToWidth(); });
    prikaz("btn100", QStringLiteral("100 %"), [this] {
        FNahlad->setZoomMode(QPrintPreviewWidget::CustomZoom);
        FNahlad->setZoomFactor(1.0);
    });
    panel->addSeparator();
    prikaz("btnPrva", QStringLiteral("|<"), [this] { ChodNaStranu(1); })->setToolTip(QStringLiteral("Prvá strana"));
    prikaz("btnPredosla", QStringLiteral("<"), [this] {
        ChodNaStranu(Strana() - 1);
    })->setToolTip(QStringLiteral("Predošlá strana"));
    FStrana = new QSpinBox(panel);
    FStrana->setObjectName(QStringLiteral("eStrana"));
    FStrana->setMinimum(1);
    panel->addWidget(FStrana);
    FPocet = new QLabel(panel);
    FPocet->setObjectName(QStringLiteral("lPocetStran"));
    panel->addWidget(FPocet);
    // Only a value different from the current page moves the preview, so setting the spin box from
    // previewChanged or ChodNaStranu does not loop.
    connect(FStrana, &QSpinBox::valueChanged, this, [this](int s) {
        if (s != Strana()) FNahlad->setCurrentPage(s);
    });
    connect(FNahlad, &QPrintPreviewWidget::previewChanged, this, [this] { FStrana->setValue(Strana()); });
    prikaz("btnDalsia", QStringLiteral(">"), [this] {
        ChodNaStranu(Strana() + 1);
    })->setToolTip(QStringLiteral("Ďalšia strana"));
    prikaz("btnPosledna", QStringLiteral(">|"), [this] {
        // The last page number is the page count, and ChodNaStranu clamps it to the valid range.
        ChodNaStranu(int(FDokument.Strany.size()));
    })->setToolTip(QStringLiteral("Posledná strana"));
    panel->addSeparator();
    prikaz("btnNastavenie", QStringLiteral("Nastavenie strany..."), [this] { NastavenieStrany(); });
    panel->addSeparator();
    FHladane = new QLineEdit(panel);
    FHladane->setObjectName(QStringLiteral("eHladaj"));
    FHladane->setPlaceholderText(QStringLiteral("Hľadať text"));
    FHladane->setMaximumWidth(200);
    panel->addWidget(FHladane);
    // Pressing Enter in the field and clicking the button both search for the field's text.
    auto hladaj = [this] { Najdi(FHladane->text()); };
    connect(FHladane, &QLineEdit::returnPressed, this, hladaj);
    prikaz("btnHladaj", QStringLiteral("Hľadať"), hladaj)->setShortcut(QKeySequence::Find);
    panel->addSeparator();
    prikaz("btnZavriet", QStringLiteral("Zavrieť"), [this] { reject(); });
}

int TfrmNahlad::Strana() const
{
    // Preview pages are numbered from 1, while FDokument.Strany is indexed from 0.
    return FNahlad->currentPage();
}

void TfrmNahlad::ChodNaStranu(int iStrana)
{
    const int pocet = int(FDokument.Strany.size());
    if (pocet == 0) return;
    // For example, with 5 pages a request for 0 becomes 1 and a request for 6 becomes 5. An empty
    // document leaves the page unchanged.
    FNahlad->setCurrentPage(std::clamp(iStrana, 1, pocet));
    FStrana->setValue(Strana());
}

// Draws the whole current document. The widget calls this whenever it refreshes, including after
// pouziDokument.
void TfrmNahlad::prekresli(QPrinter* iTlaciaren)
{
    QPainter p(iTlaciaren);
    for (int i = 0; i < int(FDokument.Strany.size()); ++i) {
        if (i > 0) iTlaciaren->newPage();
        KresliStranu(p, FDokument, i);
    }
}

void TfrmNahlad::obnovStrany()
{
    const int pocet = int(FDokument.Strany.size());
    FStrana->setMaximum(std::max(1, pocet));
    FPocet->setText(QStringLiteral(" z %1 ").arg(pocet));
}

bool TfrmNahlad::Najdi(const QString& iText)
{
    if (iText.isEmpty()) return false;
    const int pocet = int(FDokument.Strany.size());
    // From the place after the last one found, over every page once, back to where it started.
    int strana = FNajdenaStrana >= 0 ? FNajdenaStrana : Strana() - 1;
    int prvok = FNajdenaStrana >= 0 ? FNajdenyPrvok + 1 : 0;
    // The pocet + 1 passes revisit the starting page, so hits before the starting item on that
    // page are found last.
    for (int krok = 0; krok <= pocet; ++krok) {
        const auto& prvky = FDokument.Strany[std::size_t(strana)].Prvky;
        for (int i = prvok; i < int(prvky.size()); ++i) {
            // Only text items are searched, and the match ignores case.
            if (prvky[std::size_t(i)].Druh != TDruhPrvku::Text) continue;
            if (!prvky[std::size_t(i)].Text.contains(iText, Qt::CaseInsensitive)) continue;
            FNajdenaStrana = strana;
            FNajdenyPrvok = i;
            ChodNaStranu(strana + 1);
            FStav->setText(QStringLiteral("„%1“ je na strane %2.").arg(iText).arg(strana + 1));
            return true;
        }
        strana = (strana + 1) % pocet;
        prvok = 0;
    }
    // When nothing matches, the next search starts again from the shown page.
    FNajdenaStrana = -1;
    FStav->setText(QStringLiteral("„%1“ sa v zostave nenachádza.").arg(iText));
    return false;
}

void TfrmNahlad::Tlac()
{
    // The system print dialog is used when no replacement is set.
    const TDialogTlace& dialog = dialogTlace() ? dialogTlace() : TDialogTlace(systemovyDialogTlace);
    FTlaciaren.setPageLayout(bezOkrajov(FDokument.Rozlozenie));
    // The dialog proposes the document's name for printing to a file: it must be a name, not a path
    // into folders that are not there. The job keeps the title as it is.
    FTlaciaren.setDocName(nazovSuboru(FDokument.Nazov));
    // The document name is restored right after the dialog, whether or not the user accepted it.
    const bool vybrane = dialog(FTlaciaren, this);
    FTlaciaren.setDocName(FDokument.Nazov);
    if (!vybrane) return;
    // Printing into a file goes to the printer's own file: never the open transfer nor a read-only file.
    if (!FTlaciaren.outputFileName().isEmpty()) SkontrolujCiel(FTlaciaren.outputFileName());
    bool ok;
    {
        // The hourglass lasts only while the pages are drawn, and it ends before any error message
        // appears.
        const TPresypacieHodiny hodiny;
        ok = TlacNaTlaciaren(FDokument, FTlaciaren);
    }
    // This reports a false result from TlacNaTlaciaren. An EKalden thrown on the way is shown by
    // the toolbar action's handler.
    if (!ok) ZobrazSpravu(this, TDruhSpravy::Chyba, QStringLiteral("Tlač sa nepodarilo spustiť."));
}

void TfrmNahlad::ExportujPdf()
{
    const TVyberPdf& vyber = vyberPdf() ? vyberPdf() : TVyberPdf(systemovyVyberPdf);
    // The proposed file name is the title made safe for a file name, plus ".pdf". A failure in
    // UlozPdf reaches the toolbar handler as an exception.
    const QString subor = vyber(this, nazovSuboru(FDokument.Nazov) + QStringLiteral(".pdf"));
    if (subor.isEmpty()) return;
    UlozPdf(FDokument, subor);
}

void TfrmNahlad::NastavenieStrany()
{
    // A scratch printer carries the design's layout into the dialog. Only the accepted paper size,
    // orientation and margins (in millimetres) are copied back into the design.
    QPrinter nastavenie(QPrinter::HighResolution);
    nastavenie.setPageLayout(FZostava.Navrh.Rozlozenie());
    QPageSetupDialog dialog(&nastavenie, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QPageLayout l = nastavenie.pageLayout();
    FZostava.Navrh.Papier = l.pageSize();
    FZostava.Navrh.Orientacia = l.orientation();
    FZostava.Navrh.Okraje = l.margins(QPageLayout::Millimeter);
    // The report is prepared again with the new design and replaces the document shown.
    pouziDokument(FZostava.Priprav());
}

void TfrmNahlad::pouziDokument(TDokumentTlace iDokument)
{
    FDokument = std::move(iDokument);
    // The next search starts from the shown page, because the old hit's page and item may not
    // exist in the new document.
    FNajdenaStrana = -1;
    FTlaciaren.setPageLayout(bezOkrajov(FDokument.Rozlozenie));
    FNahlad->updatePreview();
    obnovStrany();
}

// Prepares the document under an hourglass, then shows the preview modally. The dialog keeps a
// reference to iZostava for page setup.
void ZobrazNahlad(TZostavaTlace& iZostava, QWidget* iVlastnik)
{
    TDokumentTlace dokument;
    {
        const TPresypacieHodiny hodiny;
        dokument = iZostava.Priprav();
    }
    TfrmNahlad nahlad(iZostava, std::move(dokument), iVlastnik);
    nahlad.exec();
}
