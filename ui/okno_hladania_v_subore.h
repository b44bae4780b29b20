#pragma once
// TfrmHladanieVPrenose: the search in the whole transfer. A window of its own beside the main one (not
// modal): a text, the records found so far, a status line. The search runs between the window's events
// in steps of a few milliseconds, so typing, scrolling and stopping never wait for it; every change of
// the text starts it again. Enter or a double click on a result opens the record's detail.
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class THladanieVPrenose;
class TTextyHladania;
class TModelHladania;
class TViewerData;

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
    QElapsedTimer FCas;
    qint64 FMs = 0; // time the search took, once it ended or was stopped
    bool FZastavene = false;
};
