#pragma once
// TfrmViewerZaznam: every field of one record under its caption, the record it belongs to and the
// records that hang on it or refer to it; or, in row mode, the columns of one tab row that stands for no
// record. From it references lead to further detail windows, related records to list windows, and
// file items open or are saved. Shown modally, created for one use and freed when it closes.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class TDbGridVLM;
class TDetailZaznamu;
class TMemTable;
class TSkratenyNapis;
class TSledovanieNahladu;
struct TCielNahladu;
class TViewerData;

class TfrmViewerZaznam : public QDialog {
    Q_OBJECT
public:
    explicit TfrmViewerZaznam(QWidget* iVlastnik = nullptr);
    ~TfrmViewerZaznam() override;

    // Record mode: the record iJedin of transfer table iTab.
    void Zobraz(const TViewerData& iData, int iTab, qint64 iJedin);
    // Row mode: the physical row iRiadok of iTabulka under the heading iNadpis.
    void ZobrazRiadok(const TViewerData& iData, const TMemTable& iTabulka, int iRiadok, const QString& iNadpis);

    void ZobrazHodnotu();  // the current item's whole value in the lower text box
    void OtvorPolozku();   // the current item's file, or the record it refers to
    void OtvorSuvisiace(); // the list of the current related-records row
    void OtvorSubor();     // the record's file (or the chooser of its files)
    void Nahlad();         // the preview of the current item's file, else of the record's first file
    void UlozSubor();      // a copy of the current item's file, or of the record's only file
    void Tlac();

    TDetailZaznamu& Detail() const { return *FDetail; }
    int Tab() const;
    qint64 Jedin() const;

private:
    void vytvorHlavicku(QWidget* iRodic);
    void vytvorDolnyPas(QWidget* iRodic);
    void prepniPrazdne(bool iPrazdne);
    void nastavTitulkyExportu();
    void rozsirVazbu();
    // The current item's file, when it is one the preview shows.
    std::optional<TCielNahladu> cielPolozky() const;
    const TViewerData* FData = nullptr;
    std::unique_ptr<TDetailZaznamu> FDetail;
    TDbGridVLM* FPolia = nullptr;
    TDbGridVLM* FSuvisiace = nullptr;
    TSkratenyNapis* FNadpis = nullptr;
    TSkratenyNapis* FPodnadpis = nullptr;
    QLabel* FFilterInfo = nullptr;
    QLineEdit* FFilter = nullptr;
    QCheckBox* FPrazdne = nullptr;
    QGroupBox* FSkupinaHodnoty = nullptr;
    QPlainTextEdit* FHodnota = nullptr;
    QGroupBox* FSkupinaSuvisiacich = nullptr;
    QSplitter* FDelicDolny = nullptr;
    int FPozorovatel = 0;
    TSledovanieNahladu* FSledovanieNahladu = nullptr; // a child
};

// Shows the record's detail window modally over iVlastnik; a negative table or an id of 0 does
// nothing, a record the file lacks is told in an information box.
void ZobrazZaznam(QWidget* iVlastnik, const TViewerData& iData, int iTab, qint64 iJedin);
// Shows the physical row iRiadok of iTabulka in a detail window in row mode, modally over iVlastnik.
void ZobrazDetailRiadku(QWidget* iVlastnik, const TViewerData& iData, const TMemTable& iTabulka, int iRiadok,
                        const QString& iNadpis);
// The same for the current row of iTabulka (a grid's table).
void ZobrazDetailRiadku(QWidget* iVlastnik, const TViewerData& iData, const TMemTable& iTabulka,
                        const QString& iNadpis);

// The save dialog "Uloženie kópie súboru": the chosen path, or empty when cancelled. Starts with
// iNazov; iPripona (without the point) is added to a name typed without one.
QString DialogUlozenia(QWidget* iVlastnik, const QString& iNazov, const QString& iPripona);
using TDialogUlozenia = std::function<QString(QWidget*, const QString&, const QString&)>;
// Replaces the dialog (tests); an empty function restores it. Returns the previous one.
TDialogUlozenia NastavDialogUlozenia(TDialogUlozenia iNovy);
