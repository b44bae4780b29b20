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

TZobrazenieOtazky& otazka()
{
    static TZobrazenieOtazky f;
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

bool ZobrazOtazku(QWidget* iVlastnik, const QString& iText)
{
    if (otazka()) return otazka()(iVlastnik, iText);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), iText,
                    QMessageBox::Yes | QMessageBox::No, iVlastnik ? iVlastnik->window() : nullptr);
    return box.exec() == QMessageBox::Yes;
}

TZobrazenieOtazky NastavZobrazenieOtazky(TZobrazenieOtazky iNove)
{
    return std::exchange(otazka(), std::move(iNove));
}
