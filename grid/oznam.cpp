// Message boxes and the function that can stand in for them.
#include "grid/oznam.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void skutocnaSprava(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)
{
    static const QMessageBox::Icon ikony[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(ikony[int(iDruh)], QApplication::applicationDisplayName(), iText, QMessageBox::Ok,
                    iVlastnik ? iVlastnik->window() : nullptr);
    box.exec();
}

TZobrazenieSpravy& zobrazenie()
{
    static TZobrazenieSpravy f;
    return f;
}

} // namespace

void ZobrazSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)
{
    if (zobrazenie()) zobrazenie()(iVlastnik, iDruh, iText);
    else skutocnaSprava(iVlastnik, iDruh, iText);
}

TZobrazenieSpravy NastavZobrazenieSpravy(TZobrazenieSpravy iNove)
{
    return std::exchange(zobrazenie(), std::move(iNove));
}
