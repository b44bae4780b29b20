#pragma once
// TfrmViewerSpisy: the main window. It owns the case data store for its whole life, opens a transfer
// with progress, and shows one case at a time: the header strip, the case list with the related
// cases, the 21 area tabs, the all-data tab and the status bar.
#include "dataset/mem_table.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class TSkratenyNapis;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDbGridVLM;
class TIndexDokumentov;
class TPriebehIndexu;
class TViacriadkoveZalozky;
class TViewerData;
class TfrmHladanieVPrenose;
class TTextyHladania;
class TPosledneSubory;
class TSuctyGridu;
class TSledovanieNahladu;
class TfrmProgressBar;
struct TZalozkaOkna;
enum class TRolaStrany;

class TfrmViewerSpisy : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmViewerSpisy(QWidget* parent = nullptr);
    ~TfrmViewerSpisy() override;

    // Loads the transfer and shows its first case. iTichy: a failure is raised to the caller instead
    // of being shown, and no warnings message is shown.
    void OtvorSubor(const QString& iSubor, bool iTichy);
    const TViewerData& Data() const { return *FData; }
    // The file the window opens when it is first shown, if it exists.
    void NastavSuborPriStarte(const QString& iSubor) { FSuborPriStarte = iSubor; }

    qint64 Spis() const { return FSpis; }
    bool Nacitava() const { return FNacitava; }
    void ZobrazSpis(qint64 iSpis);
    TViacriadkoveZalozky& Zalozky() const { return *FZalozky; }
    // The page whose designed caption is iPopis (letter case ignored); false when there is none.
    bool VyberZalozku(const QString& iPopis);
    TDbGridVLM* GridZalozky(int iStrana) const;
    TDbGridVLM* AktualnyGrid() const { return GridZalozky(-1); }

    // The record behind a grid's current row: a table's database name and an id.
    struct TZaznamRiadku {
        QString Tabulka;
        qint64 Jedin = 0;
    };
    std::optional<TZaznamRiadku> ZaznamRiadku(TDbGridVLM& iGrid) const;
    void ZobrazDetail(TDbGridVLM& iGrid);
    void OtvorDokument(TDbGridVLM& iGrid);
    // The preview of the row's record's first file (the message of OtvorDokument when it has none).
    void NahladDokumentu(TDbGridVLM& iGrid);
    // The creditor's or debtor's record of the shown case; iStlpec is OPRAVNENY or POVINNY.
    void DetailSubjektu(const QString& iStlpec);
    // Print commands: the shown table (of iGrid, or of AktualnyGrid), the case overview, the acts and
    // the diary of the shown case. Errors are shown, never raised.
    void TlacZobrazenejTabulky(TDbGridVLM* iGrid = nullptr);
    void TlacPrehladuSpisu();
    void TlacUkonov();
    void TlacDennikaUloh();
    // The title the shown table prints under: the page's caption with its count, the tree node's text on
    // the all-data page, "Súvisiace spisy povinného" for the related cases.
    QString NadpisTlace(const TDbGridVLM& iGrid) const;
    // The grid that shows view N (0 to 22), and making its page the active one.
    TDbGridVLM* GridPohladu(int iPohlad) const;
    void UkazGrid(TDbGridVLM& iGrid);
    // The search in the whole file: its window, made on first use and shown again later.
    TfrmHladanieVPrenose& OtvorHladanie();
    TfrmHladanieVPrenose* OknoHladania() const { return FOknoHladania; }
    // The embedded documents' text, indexed on worker threads after each load.
    TIndexDokumentov& IndexDokumentov() const { return *FIndexDokumentov; }
    // The transfers opened last, newest first, as the Súbor menu offers them; a listed file that is
    // gone is told and dropped instead of loaded.
    const QStringList& PosledneSubory() const;
    void OtvorPosledny(const QString& iCesta);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A transfer file dropped onto the window opens as "Otvoriť súbor" would open it.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    struct TStrana;
    void vytvorPrikazy();
    void vytvorPanelNastrojov();
    void vytvorPonuku();
    QWidget* vytvorHlavicku();
    void vytvorStrany();
    QWidget* vytvorStranuSpisov();
    QWidget* vytvorStranuVsetko();
    QWidget* vytvorRiadokFiltra(TStrana& iStrana);
    TDbGridVLM* vytvorGrid(const TZalozkaOkna& iStrana, TMemTable& iTabulka);
    void pridajPrikazyZaznamu(TDbGridVLM& iGrid);

    void Vycisti();
    void NaplnZalozky();
    void ZobrazHlavicku();
    void NastavPrikazy();
    void NaplnStromTabuliek();
    void ZobrazTabulku(int iZnacka);
    void zoradTabulku(TDbGridVLM& iGrid);
    void nacitajSubor(const QString& iSubor);
    // The search window around a load: its results dropped before, its text searched again after.
    void hladanieVSubore(bool iNacitava);
    void naplnPosledne();
    void zapamatajSubor(const QString& iSubor);
    void zmenaSpisu(TMemTable::TChange iZmena);
    void zmenaStrany(int iStrana);
    // The focus to the active page's grid (the case list on "Spisy").
    void fokusNaZalozku();
    bool klavesFiltra(QLineEdit& iEdit, int iKlaves);
    void nedostupne(const QString& iPrikaz);
    // Runs a command of the window; an error it raises is shown, never left to the event loop.
    void prikaz(const std::function<void()>& iPrikaz);
    // The role of the page that shows iGrid (the related cases are records).
    TRolaStrany rolaGridu(const TDbGridVLM& iGrid) const;
    void otvorDialog();
    void tlacBezpecne(const std::function<void()>& iTlac);
    TMemTable* tabulkaStrany(int iTag) const;

    std::unique_ptr<TViewerData> FData;
    // The search's kept texts of the loaded store, prepared on a worker right after a load.
    std::unique_ptr<TTextyHladania> FTextyHladania;
    std::unique_ptr<TIndexDokumentov> FIndexDokumentov;
    TPriebehIndexu* FPriebehIndexu = nullptr; // the status bar's progress of the index
    qint64 FSpis = 0;
    QStringList FPopisyZaloziek;
    QString FSuborPriStarte;
    bool FSpustene = false;
    bool FNacitava = false;
    std::vector<std::unique_ptr<TStrana>> FStrany; // one per page, in page order
    std::unique_ptr<TMemTable> FSuvisiace;         // mtSuvisiaceSpisy
    TDbGridVLM* FGridSuvisiace = nullptr;
    TViacriadkoveZalozky* FZalozky = nullptr;
    QTreeWidget* FStrom = nullptr;
    QLabel* FSpisLabel = nullptr;
    TSkratenyNapis* FOpravneny = nullptr;
    TSkratenyNapis* FPovinny = nullptr;
    TSkratenyNapis* FStav = nullptr;
    TSkratenyNapis* FExport = nullptr;
    QLabel* FPanely[3] = {};
    QToolButton* FTlac = nullptr;
    QMenu* FPonukaTlace = nullptr;
    std::vector<QAction*> FPrikazySpisu;      // enabled only while a case is shown
    std::vector<QAction*> FPrikazyInformacii; // enabled while the store holds a file name
    std::unique_ptr<QPixmap> FZnackaVzostupne, FZnackaZostupne;
    int FPozorovatelSpisov = 0;
    TfrmHladanieVPrenose* FOknoHladania = nullptr; // a child window; none until first used
    std::unique_ptr<TPosledneSubory> FPosledne;
    TSuctyGridu* FSucty = nullptr;                    // the status bar's totals of the page's grid
    std::vector<QAction*> FPrikazyPoslednych;         // the Súbor menu's entries of FPosledne
    TSledovanieNahladu* FSledovanieNahladu = nullptr; // a child: the preview following the grid in use
};
