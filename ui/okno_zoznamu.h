#pragma once
// TfrmViewerZoznam: the records of one transfer table whose given column holds a given id (the child
// records of a record, or those that refer to it through one column). From it each record's detail and
// files open; the list filters, sorts, searches and prints on its own. Shown modally, created for one
// use and freed when it closes.
#include <QDialog>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class TDbGridVLM;
class TMemTable;
class TSledovanieNahladu;
class TViewerData;

class TfrmViewerZoznam : public QDialog {
    Q_OBJECT
public:
    explicit TfrmViewerZoznam(QWidget* iVlastnik = nullptr);
    ~TfrmViewerZoznam() override;

    void Zobraz(const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota, const QString& iNadpis);

    void Detail();     // the current record's detail window
    void OtvorSubor(); // the current record's file, or the chooser of its files
    void Nahlad();     // the preview of the current record's first file
    void Tlac();
    void Hladaj();

    TDbGridVLM& Grid() const { return *FGrid; }
    // The JEDIN of the current row, or none.
    std::optional<qint64> AktualnyZaznam() const;

private:
    const TViewerData* FData = nullptr;
    int FTab = -1;
    std::unique_ptr<TMemTable> FTabulka; // mt
    TDbGridVLM* FGrid = nullptr;
    QLineEdit* FFilter = nullptr;
    QLabel* FFilterInfo = nullptr;
    TSledovanieNahladu* FSledovanieNahladu = nullptr; // a child
};

void ZobrazZoznam(QWidget* iVlastnik, const TViewerData& iData, int iTab, const QString& iPole, qint64 iHodnota,
                  const QString& iNadpis);
