#pragma once
// TfrmViewerInfo: a read-only text with a copy button, filled with the loaded file's information or
// with the about text, shown modally and freed afterwards.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class TViewerData;

class TfrmViewerInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmViewerInfo(QWidget* iVlastnik = nullptr);

    // The file information under the caption "Informácie o súbore".
    void ZobrazInformacie(const TViewerData& iData);
    // The about text under "O programe", smaller, without the copy button.
    void ZobrazOPrograme();
    // Puts the shown text on the clipboard, every line followed by CR LF.
    void Kopiruj();

private:
    void nastavRiadky(const QStringList& iRiadky);
    QPlainTextEdit* FInfo = nullptr;
    QPushButton* FKopiruj = nullptr;
    QStringList FRiadky;
};

// The clipboard text of the lines: each followed by a carriage return and a line feed.
QString TextSchranky(const QStringList& iRiadky);

void ZobrazInformacie(QWidget* iVlastnik, const TViewerData& iData);
void ZobrazOPrograme(QWidget* iVlastnik);
