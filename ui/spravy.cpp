/*
 * Shows a message of one of three kinds in a modal box titled with the application's display name,
 * unless NastavZobrazenieSpravy set a replacement, which then gets the owner, kind and text
 * instead.
 */
#include "ui/spravy.h"

#include <QApplication>
#include <QMessageBox>

namespace {

TZobrazenieSpravy& zobrazenie()
{
    static TZobrazenieSpravy f;
    return f;
}

void boxSpravy(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)
{
    static const QMessageBox::Icon ikony[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical};
    // The kind indexes ikony: information, warning, critical in that order.
    QMessageBox box(ikony[int(iDruh)], QApplication::applicationDisplayName(), iText, QMessageBox::Ok, iVlastnik);
    box.exec();
}

} // namespace

void ZobrazSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)
{
    if (zobrazenie()) zobrazenie()(iVlastnik, iDruh, iText);
    else boxSpravy(iVlastnik, iDruh, iText);
}

TZobrazenieSpravy NastavZobrazenieSpravy(TZobrazenieSpravy iNove)
{
    return std::exchange(zobrazenie(), std::move(iNove));
}
