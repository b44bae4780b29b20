// Opening a transfer and showing a case: reset, load with progress, tabs, header and commands.
#include "ui/hlavne_okno.h"

#include "grid/db_grid_vlm.h"
#include "grid/filter_gridu.h"
#include "grid/oznam.h"
#include "grid/presypacie_hodiny.h"
#include "grid/progress_bar.h"
#include "presentation/hlavicka_spisu.h"
#include "presentation/informacie.h"
#include "presentation/pohlady.h"
#include "presentation/zalozky_okna.h"
#include "store/viewer_data.h"
#include "ui/aplikacia.h"
#include "ui/hlavne_okno_strana.h"
#include "ui/skrateny_napis.h"
#include "ui/viacriadkove_zalozky.h"
#include "ui/zoradenie_gridu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>

void TfrmViewerSpisy::Vycisti()
{
    FSpis = 0;
    for (auto& s : FStrany) s->Tabulka->Close();
    FSuvisiace->Close();
    FZalozky->setTabTexts(FPopisyZaloziek);
    FStrom->clear();
    // Every grid is empty now: no count of the previous file's rows may stay beside a filter.
    for (auto& s : FStrany)
        if (s->Filter) ObnovFilter(*s->Grid, s->Info);
    setWindowTitle(TitulokProgramu());
    ZobrazHlavicku();
    NastavPrikazy();
}

void TfrmViewerSpisy::OtvorSubor(const QString& iSubor, bool iTichy)
{
    // Pending events run at every percent: a second open, a close or a record command must wait.
    if (FNacitava) return;
    FNacitava = true;
    menuBar()->setEnabled(false);
    centralWidget()->setEnabled(false);
    NastavPrikazy();
    hladanieVSubore(true);
    struct TKoniec {
        TfrmViewerSpisy* o;
        ~TKoniec()
        {
            o->FNacitava = false;
            o->menuBar()->setEnabled(true);
            o->centralWidget()->setEnabled(true);
            o->NastavPrikazy();
            // Disabling the pages took the focus away; it goes back to the page's grid.
            o->fokusNaZalozku();
            o->hladanieVSubore(false);
        }
    } koniec{this};
    try {
        nacitajSubor(iSubor);
    } catch (const std::exception& e) {
        Vycisti();
        if (iTichy) throw;
        ZobrazSpravu(this, TDruhSpravy::Chyba, TextChybyNacitania(QString::fromUtf8(e.what())));
        return;
    }
    if (!iTichy) zapamatajSubor(iSubor);
    const auto upozornenia = FData->Upozornenia().size();
    if (upozornenia > 0 && !iTichy)
        ZobrazSpravu(this, TDruhSpravy::Upozornenie, TextUpozorneniNacitania(int(upozornenia)));
}

// The load itself, with its progress window; on success the window shows the file's first case.
void TfrmViewerSpisy::nacitajSubor(const QString& iSubor)
{
    Vycisti();
    const QString meno = QFileInfo(iSubor).fileName();
    {
        auto priebeh = std::make_unique<TfrmProgressBar>(this);
        priebeh->setWindowTitle(QStringLiteral("Načítanie súboru ") + meno);
        priebeh->SetMin(0);
        priebeh->SetMax(100);
        priebeh->show();
        TfrmProgressBar* okno = priebeh.get();
        TPresypacieHodiny hodiny;
        FData->Nacitaj(iSubor, [okno](int percento) { okno->SetPosition(percento); });
    }
    setWindowTitle(TitulokProgramu() + QStringLiteral(" - ") + meno);
    NaplnPohlad(FStrany[0]->Pohlad, *FData, 0, *FStrany[0]->Tabulka);
    NaplnPohlad(SuvisiaceSpisy.Pohlad, *FData, 0, *FSuvisiace);
    NaplnStromTabuliek();
    TMemTable& spisy = *FStrany[0]->Tabulka;
    if (spisy.RecordCount() > 0) {
        spisy.First();
        ZobrazSpis(spisy.FieldByName(u"JEDIN").AsLargeInt());
    }
}

void TfrmViewerSpisy::ZobrazSpis(qint64 iSpis)
{
    FSpis = iSpis;
    NaplnZalozky();
    ZobrazHlavicku();
    NastavPrikazy();
}

void TfrmViewerSpisy::zmenaSpisu(TMemTable::TChange iZmena)
{
    TMemTable& spisy = *FStrany[0]->Tabulka;
    if (iZmena != TMemTable::TChange::CurrentMoved || spisy.ControlsDisabled() || !spisy.Active()) return;
    if (spisy.CurrentRow() < 0) return;
    const qint64 spis = spisy.FieldByName(u"JEDIN").AsLargeInt();
    // Called from the grid's row change: a case that fails to show is reported and the window goes on.
    if (spis != FSpis) VykonajSOsetrenim(this, [&] { ZobrazSpis(spis); });
}

void TfrmViewerSpisy::NaplnZalozky()
{
    TPresypacieHodiny hodiny;
    QStringList popisy = FPopisyZaloziek;
    for (std::size_t i = 0; i < FStrany.size(); ++i) {
        TStrana& s = *FStrany[i];
        if (s.Tag == 0 || s.Tag == TagVsetkychUdajov) continue;
        NaplnPohlad(s.Pohlad, *FData, FSpis, *s.Tabulka);
        popisy[int(i)] = PopisZalozky(FPopisyZaloziek[int(i)], s.Tabulka->RecordCount());
        zoradTabulku(*s.Grid);
    }
    FZalozky->setTabTexts(popisy);
    for (auto& s : FStrany)
        if (s->Filter && s->Tag != TagVsetkychUdajov) ObnovFilter(*s->Grid, s->Info);
}

void TfrmViewerSpisy::ZobrazHlavicku()
{
    const THlavickaSpisu h = HlavickaSpisu(*FData, FSpis);
    FSpisLabel->setText(h.Spis);
    FOpravneny->NastavText(h.Opravneny);
    FPovinny->NastavText(h.Povinny);
    FStav->NastavText(h.Stav);
    FExport->NastavText(h.Export);
    for (int i = 0; i < 3; ++i) FPanely[i]->setText(h.Panely[i]);
}

void TfrmViewerSpisy::NastavPrikazy()
{
    for (QAction* a : FPrikazySpisu) a->setEnabled(FSpis != 0 && !FNacitava);
    for (QAction* a : FPrikazyInformacii) a->setEnabled(!FData->SuborXml().isEmpty() && !FNacitava);
    for (const char* m : {"btnOtvor", "miOtvor", "btnKoniec", "miKoniec"})
        findChild<QAction*>(QString::fromLatin1(m))->setEnabled(!FNacitava);
}

// The same sort as every other window's grid.
void TfrmViewerSpisy::zoradTabulku(TDbGridVLM& iGrid)
{
    ZoradTabulkuGridu(iGrid);
}

void TfrmViewerSpisy::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (FSpustene) return;
    FSpustene = true;
    // The window paints first; a missing file leaves it empty without a word. Anything else that is
    // there is tried, so that what is not a file (a FIFO, a device) is refused with a message.
    if (!FSuborPriStarte.isEmpty() && QFileInfo::exists(FSuborPriStarte))
        QTimer::singleShot(0, this, [this] { OtvorSubor(FSuborPriStarte, false); });
}

void TfrmViewerSpisy::closeEvent(QCloseEvent* e)
{
    if (FNacitava) e->ignore();
    else QMainWindow::closeEvent(e);
}
