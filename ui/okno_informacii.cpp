/*
 * Builds the information dialog: a read-only, unwrapped monospace text above a copy button and a
 * default Close button. ZobrazInformacie and ZobrazOPrograme set the caption and fill the text
 * through nastavRiadky, which also keeps the lines for Kopiruj. The free functions of the same
 * names build a dialog on the stack, fill it, show it modally and free it when they return.
 */
#include "ui/okno_informacii.h"

#include "grid/velkost_okna.h"
#include "presentation/informacie.h"
#include "ui/spolocne_okna.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

TfrmViewerInfo::TfrmViewerInfo(QWidget* iVlastnik) : QDialog(iVlastnik)
{
    setObjectName(QStringLiteral("frmViewerInfo"));
    setWindowTitle(QStringLiteral("Informácie"));
    resize(760, 520);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->setContentsMargins(0, 0, 0, 0);
    vrstva->setSpacing(0);
    FInfo = new QPlainTextEdit(this);
    FInfo->setObjectName(QStringLiteral("meInfo"));
    FInfo->setReadOnly(true);
    FInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    FInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The typewriter hint lets Qt fall back to some fixed-pitch font where no font is named
    // "Monospace".
    QFont pismo(QStringLiteral("Monospace"));
    pismo.setStyleHint(QFont::TypeWriter);
    pismo.setPixelSize(12);
    FInfo->setFont(pismo);
    vrstva->addWidget(FInfo, 1);

    auto* spodok = new QWidget(this);
    // The bar under the text is always 41 pixels high: a button row plus the 8-pixel margins.
    spodok->setFixedHeight(41);
    auto* tlacidla = new QHBoxLayout(spodok);
    tlacidla->setContentsMargins(8, 8, 8, 8);
    FKopiruj = new QPushButton(QStringLiteral("Kopírovať do schránky"), spodok);
    FKopiruj->setObjectName(QStringLiteral("btnKopiruj"));
    FKopiruj->setFixedWidth(160);
    // Not auto-default, so Enter goes to Close, which is the default button.
    FKopiruj->setAutoDefault(false);
    auto* zavriet = new QPushButton(QStringLiteral("Zavrieť"), spodok);
    zavriet->setObjectName(QStringLiteral("btnZavriet"));
    zavriet->setFixedWidth(90);
    zavriet->setDefault(true);
    tlacidla->addWidget(FKopiruj);
    tlacidla->addStretch(1);
    tlacidla->addWidget(zavriet);
    vrstva->addWidget(spodok);
    // Copying runs through SpustiPrikaz, like the other commands.
    connect(FKopiruj, &QPushButton::clicked, this, [this] { SpustiPrikaz(this, [this] { Kopiruj(); }); });
    // Close rejects the dialog; no result is read from it.
    connect(zavriet, &QPushButton::clicked, this, &QDialog::reject);
    new TKlavesyOkna(*this, nullptr, nullptr);
    ObmedzNaObrazovku(*this);
}

void TfrmViewerInfo::ZobrazInformacie(const TViewerData& iData)
{
    setWindowTitle(QStringLiteral("Informácie o súbore"));
    nastavRiadky(RiadkyInformacii(iData));
}

void TfrmViewerInfo::ZobrazOPrograme()
{
    setWindowTitle(QStringLiteral("O programe"));
    // The copy button is hidden for the about text only.
    FKopiruj->hide();
    nastavRiadky(RiadkyOPrograme());
    // 620 pixels wide as designed, wider where a line of the text needs it: the about text is short
    // and must be read without scrolling.
    const QFontMetrics pismo(FInfo->font());
    int najdlhsi = 0;
    for (const QString& r : FRiadky) najdlhsi = std::max(najdlhsi, pismo.horizontalAdvance(r));
    // The text's frame and document margin on both sides, the vertical scroll bar and one average
    // character of slack; e.g. frame 1, margin 4, bar 16 and character 7 give 33, so a longest
    // line of 700 makes the window 733 wide, and one of 500 leaves it at 620.
    const int okraje = 2 * FInfo->frameWidth() + 2 * int(FInfo->document()->documentMargin())
                       + FInfo->verticalScrollBar()->sizeHint().width() + pismo.averageCharWidth();
    resize(std::max(620, najdlhsi + okraje), 360);
    ObmedzNaObrazovku(*this);
}

void TfrmViewerInfo::nastavRiadky(const QStringList& iRiadky)
{
    FRiadky = iRiadky;
    // Repainting is paused while the whole text is replaced at once.
    FInfo->setUpdatesEnabled(false);
    FInfo->setPlainText(iRiadky.join(u'\n'));
    FInfo->setUpdatesEnabled(true);
}

void TfrmViewerInfo::Kopiruj()
{
    QGuiApplication::clipboard()->setText(TextSchranky(FRiadky));
}

QString TextSchranky(const QStringList& iRiadky)
{
    QString text;
    // The last line gets the pair too: {"a","b"} gives "a\r\nb\r\n", and an empty list an empty
    // string.
    for (const QString& r : iRiadky) text += r + QStringLiteral("\r\n");
    return text;
}

void ZobrazInformacie(QWidget* iVlastnik, const TViewerData& iData)
{
    // Built on the stack, so the dialog is freed when the function returns after the modal show.
    TfrmViewerInfo okno(iVlastnik);
    okno.ZobrazInformacie(iData);
    ZobrazModalne(okno);
}

void ZobrazOPrograme(QWidget* iVlastnik)
{
    TfrmViewerInfo okno(iVlastnik);
    okno.ZobrazOPrograme();
    ZobrazModalne(okno);
}
