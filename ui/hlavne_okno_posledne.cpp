// The main window's ways to a file besides the open dialog: the last transfers in the Súbor menu and a
// file dropped onto the window.
#include "ui/hlavne_okno.h"

#include "grid/oznam.h"
#include "presentation/posledne_subory.h"
#include "presentation/pretiahnutie_suboru.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

void TfrmViewerSpisy::naplnPosledne()
{
    auto* ponuka = findChild<QMenu*>(QStringLiteral("mSubor"));
    QAction* koniec = findChild<QAction*>(QStringLiteral("miKoniec"));
    if (!ponuka || !koniec) return;
    for (QAction* a : FPrikazyPoslednych) delete a;
    FPrikazyPoslednych.clear();
    // Between the separator above "Koniec" and "Koniec", with a separator of their own.
    QAction* pred = koniec;
    const QStringList& subory = FPosledne->Subory();
    for (int i = 0; i < subory.size(); ++i) {
        auto* a = new QAction(TPosledneSubory::Popis(i, subory[i]), ponuka);
        a->setObjectName(QStringLiteral("miPosledny%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(subory[i]));
        a->setStatusTip(QDir::toNativeSeparators(subory[i]));
        a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)));
        const QString cesta = subory[i];
        connect(a, &QAction::triggered, this, [this, cesta] { OtvorPosledny(cesta); });
        ponuka->insertAction(pred, a);
        FPrikazyPoslednych.push_back(a);
    }
    if (!subory.isEmpty()) {
        auto* oddelovac = new QAction(ponuka);
        oddelovac->setSeparator(true);
        ponuka->insertAction(pred, oddelovac);
        FPrikazyPoslednych.push_back(oddelovac);
    }
    ponuka->setToolTipsVisible(true);
}

void TfrmViewerSpisy::OtvorPosledny(const QString& iCesta)
{
    if (FNacitava) return;
    // Only now is the file looked at: a list naming unreachable drives costs nothing before. What is
    // there but is no file is refused by the load, which says what it is.
    if (!QFileInfo::exists(iCesta)) {
        FPosledne->Odober(iCesta);
        naplnPosledne();
        ZobrazSpravu(this, TDruhSpravy::Upozornenie, TPosledneSubory::TextChybajuceho(iCesta));
        return;
    }
    OtvorSubor(iCesta, false);
}

const QStringList& TfrmViewerSpisy::PosledneSubory() const
{
    return FPosledne->Subory();
}

void TfrmViewerSpisy::zapamatajSubor(const QString& iSubor)
{
    FPosledne->Pridaj(iSubor);
    naplnPosledne();
}

void TfrmViewerSpisy::dragEnterEvent(QDragEnterEvent* e)
{
    if (!FNacitava && !SuborZPretiahnutia(e->mimeData()).isEmpty()) e->acceptProposedAction();
    else e->ignore();
}

void TfrmViewerSpisy::dropEvent(QDropEvent* e)
{
    const QString subor = SuborZPretiahnutia(e->mimeData());
    if (FNacitava || subor.isEmpty()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // After the drop has ended: the program the file came from does not wait for the load.
    QTimer::singleShot(0, this, [this, subor] { OtvorSubor(subor, false); });
}
