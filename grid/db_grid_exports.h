#pragma once
// TDBGridExports: the grid's "Exportovať do súboru". The user picks a file and its type, the shown rows
// are written with a progress window, and the file is opened with the application the desktop
// associates with it. The dialog, the opener and the progress window are replaceable, so the command
// runs in tests without a window waiting for a user.
#include "export/export_zdroj.h"
#include "export/exportuj.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;
class TDbGridVLM;
class TfrmProgressBar;

// The save dialog's settings.
struct TNastaveniaUlozenia {
    QString PredvolenaPripona; // "xlsx"
    QString Nazov;             // the proposed file name
    QString Filter;            // "MS Word (*.docx)|*.docx|..." pairs of description and patterns
    int PociatocnyFilter = 2;  // 1-based
};
struct TVolbaUlozenia {
    QString Cesta;
    int Filter = 0; // 1-based index of the chosen type
};
// Shows the save dialog; nothing when the user cancels.
using TDialogUlozenia =
    std::function<std::optional<TVolbaUlozenia>(QWidget* iVlastnik, const TNastaveniaUlozenia& iNastavenia)>;
// Opens a written file with its associated application.
using TOtvaracExportu = std::function<bool(const QString& iCesta)>;

// What the progress of an export shows (TfrmProgressBar by default).
class TPriebehOkna {
public:
    virtual ~TPriebehOkna() = default;
    virtual void SetCaption(const QString& iText) = 0;
    virtual void SetMin(int iMin) = 0;
    virtual void SetMax(int iMax) = 0;
    virtual void SetPosition(int iPos) = 0; // shows the window
    virtual void Hide() = 0;
};
using TTvorbaPriebehu = std::function<std::unique_ptr<TPriebehOkna>()>;

// The replaceable parts; an empty function restores the default. Each returns the previous one.
TDialogUlozenia NastavDialogUlozenia(TDialogUlozenia iNovy);
TOtvaracExportu NastavOtvaracExportu(TOtvaracExportu iNovy);
TTvorbaPriebehu NastavPriebehExportu(TTvorbaPriebehu iNovy);

// Sets up Qt's save dialog: the types of iNastavenia.Filter under their captions, each listing the files
// of all its patterns, the proposed name, and the name's extension following a change of type.
void PripravDialogExportu(QFileDialog& ioDialog, const TNastaveniaUlozenia& iNastavenia);
// The 1-based index of the type chosen in a dialog set up so; 0 for none.
int TypVDialogu(const QFileDialog& iDialog);

// "yyyymmdd-hhnnss - Export.xlsx" for the moment given.
QString NavrhovanyNazovExportu(const QDateTime& iCas);
// The dialog's filter text: the five types, Word and Excel as Office Open XML files.
QString FilterExportu();
// The name in the dialog's name box after the user picks the type iFilter (1-based): its name part with
// that type's extension; an empty name stays empty.
QString NazovPoZmeneTypu(const QString& iNazov, int iFilter);
// The visible columns of the grid in grid order with their titles and widths, over its table.
TExportZdroj ZdrojGridu(TDbGridVLM& iGrid);

class TDBGridExports {
public:
    explicit TDBGridExports(TDbGridVLM* iGrid);
    ~TDBGridExports();
    // Runs the dialog; false when the user cancels; otherwise exports, opens the file and returns true.
    // A failure of the writer propagates (the progress window hidden, the file not opened, nothing left).
    bool Execute();
    const TNastaveniaUlozenia& Nastavenia() const { return FNastavenia; }

private:
    TDbGridVLM* FGrid;
    TNastaveniaUlozenia FNastavenia;
    std::unique_ptr<TPriebehOkna> FProgress;
};

// The caption of the progress window and the text given to the progress reports.
extern const char* const TextPriebehuExportu;
// The error box's text after a failed export.
QString TextChybyExportu(const QString& iSprava);
