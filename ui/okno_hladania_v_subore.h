#pragma once
// TfrmHladanieVPrenose: the search in the whole transfer. A window of its own beside the main one (not
// modal): a text, the records found so far, a status line. The search runs between the window's events
// in steps of a few milliseconds, so typing, scrolling and stopping never wait for it; every change of
// the text starts it again. Enter or a double click on a result opens the record's detail.
// With the owner's document index the window also lists, below the records, the places in the
// embedded documents that hold the text, more as the index grows; Enter or a double click there opens
// the document's preview on that page with the text highlighted.
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class THladanieVDokumentoch;
class THladanieVPrenose;
class TIndexDokumentov;
class TModelHladaniaDokumentov;
class TTextyHladania;
class TModelHladania;
class TViewerData;
class TViewerSubor;

// Where a document hit points: the store's file and the name it is shown under, the inner files down
// to the one meant (outermost first), the page from 0 and the text to highlight.
struct TMiestoVDokumente {
    const TViewerSubor* Subor = nullptr;
    QString Nazov;
    QStringList Cesta;
    int Strana = 0;
    QString Hladane;
};
// How the window opens a document hit: in the document preview; tests put their own in its place
// (an empty one brings the preview back).
using TOtvaracDokumentu = std::function<void(QWidget* iOkno, const TMiestoVDokumente& iMiesto)>;
void NastavOtvaracDokumentu(TOtvaracDokumentu iOtvarac);

class TfrmHladanieVPrenose : public QWidget {
    Q_OBJECT
public:
    // iData must outlive the window; before its contents change the owner calls Vycisti.
    explicit TfrmHladanieVPrenose(const TViewerData& iData, QWidget* iVlastnik = nullptr);
    // The same over kept texts of the owner's (which may prepare them before the window opens); they
    // must outlive the window.
    TfrmHladanieVPrenose(const TViewerData& iData, TTextyHladania& iTexty, QWidget* iVlastnik = nullptr);
    ~TfrmHladanieVPrenose() override;

    // Puts iText into the edit, which starts the search.
    void Hladaj(const QString& iText);
    // Stops the search; what was found stays listed.
    void Zastav();
    // Stops and forgets the results: the store is about to change.
    void Vycisti();
    // Searches the edit's text again (after the store was loaded anew).
    void Obnov();
    // Runs the search to its end at once (pictures, tests).
    void Dokonci();
    bool Bezi() const { return FCasovac.isActive(); }

    // Opens the detail of the result in row iRiadok of the list.
    void OtvorVysledok(int iRiadok);

    // The documents' index of the owner's store (nullptr: records only); it must outlive the window or
    // be set to nullptr first, and before it is cleared the owner calls Vycisti.
    void NastavIndex(TIndexDokumentov* iIndex);
    // Opens the preview of the document hit in row iRiadok of the document list.
    void OtvorDokument(int iRiadok);
    TModelHladaniaDokumentov& ModelDokumentov() const { return *FModelDokumentov; }
    QTableView* Dokumenty() const { return FDokumenty; }
    QString StavDokumentov() const;

    TModelHladania& Model() const { return *FModel; }
    QTableView* Vysledky() const { return FVysledky; }
    QString Stav() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void vytvor();
    void zacni();
    void krok();
    void zobrazStav();
    void zacniDokumenty();
    void krokDokumentov();
    void zobrazStavDokumentov();

    const TViewerData& FData;
    std::unique_ptr<TTextyHladania> FVlastneTexty; // when the owner keeps none
    TTextyHladania* FTexty;                        // kept between searches of one loaded store
    std::unique_ptr<THladanieVPrenose> FHladanie;
    TModelHladania* FModel = nullptr;
    QLineEdit* FText = nullptr;
    QPushButton* FZastav = nullptr;
    QTableView* FVysledky = nullptr;
    QLabel* FStav = nullptr;
    QTimer FCasovac;
    TIndexDokumentov* FIndex = nullptr;
    std::unique_ptr<THladanieVDokumentoch> FHladanieDokumentov;
    TModelHladaniaDokumentov* FModelDokumentov = nullptr;
    QWidget* FCastDokumentov = nullptr;
    QTableView* FDokumenty = nullptr;
    QLabel* FStavDokumentov = nullptr;
    QTimer FCasovacDokumentov; // at once while there is more to search, else now and then for the index
    QElapsedTimer FCas;
    qint64 FMs = 0; // time the search took, once it ended or was stopped
    bool FZastavene = false;
};
