#pragma once
// TfrmNahlad: the modal preview of a report. It opens at 100 % and offers printing through the
// system's print dialog, export to PDF, zoom, page navigation, page setup and find of a text. The
// print dialog and the file chooser are replaceable, so that tests drive them without a modal window.
#include "print/strana.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QSpinBox;
struct TZostavaTlace;

class TfrmNahlad : public QDialog {
    Q_OBJECT
public:
    TfrmNahlad(TZostavaTlace& iZostava, TDokumentTlace iDokument, QWidget* parent = nullptr);
    ~TfrmNahlad() override;

    const TDokumentTlace& Dokument() const { return FDokument; }
    QPrintPreviewWidget& Nahlad() const { return *FNahlad; }
    int Strana() const; // 1-based
    void ChodNaStranu(int iStrana);
    // Looks for the text (letter case ignored) after the last place found, wrapping to the first page;
    // shows its page. False when no page holds it.
    bool Najdi(const QString& iText);
    void Tlac();
    void ExportujPdf();
    void NastavenieStrany();

    // The system's print dialog: true when the user asked to print on the printer as set.
    using TDialogTlace = std::function<bool(QPrinter& iTlaciaren, QWidget* iVlastnik)>;
    static TDialogTlace NastavDialogTlace(TDialogTlace iNovy);
    // The PDF file to write, empty when the user cancelled.
    using TVyberPdf = std::function<QString(QWidget* iVlastnik, const QString& iNavrh)>;
    static TVyberPdf NastavVyberPdf(TVyberPdf iNovy);

private:
    void vytvorPanel();
    void prekresli(QPrinter* iTlaciaren);
    void obnovStrany();
    void pouziDokument(TDokumentTlace iDokument);

    TZostavaTlace& FZostava;
    TDokumentTlace FDokument;
    QPrinter FTlaciaren;
    QPrintPreviewWidget* FNahlad = nullptr;
    QSpinBox* FStrana = nullptr;
    QLabel* FPocet = nullptr;
    QLineEdit* FHladane = nullptr;
    QLabel* FStav = nullptr;
    int FNajdenaStrana = -1;
    int FNajdenyPrvok = -1;
};

// Lays the report out and shows it in the preview (modal).
void ZobrazNahlad(TZostavaTlace& iZostava, QWidget* iVlastnik);
