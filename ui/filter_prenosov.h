#pragma once
// The open dialog's transfer filter: besides the files named *.xml it shows the files the MIME database
// recognises as transfers by their content (root element and namespace), whatever their name, so a
// transfer saved as "prenos.dat" can be opened from the dialog as it can from the file manager.
#include <QSortFilterProxyModel>
#include <functional>

class QFileDialog;

// The MIME type of a transfer, as the installed shared-mime-info file declares it.
inline constexpr const char* TypPrenosu = "application/x-kalden-prenos+xml";

// Whether the MIME database takes the file for a transfer (by its name or its content).
bool JePrenosPodlaTypu(const QString& iCesta);

class TFilterPrenosov : public QSortFilterProxyModel {
public:
    using TJePrenos = std::function<bool(const QString& iCesta)>;
    explicit TFilterPrenosov(TJePrenos iJePrenos = JePrenosPodlaTypu, QObject* iRodic = nullptr);
    // Off: every file passes (the dialog's "Všetky súbory" filter).
    void NastavLenPrenosy(bool iLenPrenosy);

protected:
    bool filterAcceptsRow(int iRiadok, const QModelIndex& iRodic) const override;

private:
    TJePrenos FJePrenos;
    bool FLenPrenosy = true;
};

// Puts the filter into the dialog whose first name filter is the transfers' one. The dialog's own name
// filter would hide a transfer of another name before the filter sees it, so the file model's patterns
// are opened and the filter decides; Qt's own dialog, since a native one takes no filter model.
void NastavFilterPrenosov(QFileDialog& ioDialog, TFilterPrenosov::TJePrenos iJePrenos = JePrenosPodlaTypu);
