// Message boxes and the function that can stand in for them.
#include "grid/oznam.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Function-local statics hold the title and the two replacement functions, created on first use.
QString& titulok()
{
    static QString t;
    return t;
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

void NastavTitulokSprav(const QString& iTitulok)
{
    titulok() = iTitulok;
}

QString TitulokSprav()
{
    // An empty title falls back to the application's name.
    return titulok().isEmpty() ? QCoreApplication::applicationName() : titulok();
}

std::unique_ptr<QMessageBox> VytvorSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText, bool iOtazka)
{
    // Indexed by TDruhSpravy in its order: Informacia, Upozornenie, Chyba.
    static const QMessageBox::Icon ikony[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical};
    // The parent is the owner's top-level window, so the box is centred over it. Without an owner
    // the box has no parent.
    return std::make_unique<QMessageBox>(iOtazka ? QMessageBox::Question : ikony[int(iDruh)], TitulokSprav(), iText,
                                         iOtazka ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                                         iVlastnik ? iVlastnik->window() : nullptr);
}

void ZobrazSpravu(QWidget* iVlastnik, TDruhSpravy iDruh, const QString& iText)
{
    // A set replacement function takes over completely. Otherwise a box runs modally, and the
    // unique_ptr destroys it after exec returns.
    if (zobrazenie()) zobrazenie()(iVlastnik, iDruh, iText);
    else VytvorSpravu(iVlastnik, iDruh, iText)->exec();
}

TZobrazenieSpravy NastavZobrazenieSpravy(TZobrazenieSpravy iNove)
{
    // std::exchange stores the new function and returns the old one, so a caller can restore it
    // afterwards.
    return std::exchange(zobrazenie(), std::move(iNove));
}

bool ZobrazOtazku(QWidget* iVlastnik, const QString& iText)
{
    if (otazka()) return otazka()(iVlastnik, iText);
    // Only Yes gives true; any other result, such as No, gives false.
    return VytvorSpravu(iVlastnik, TDruhSpravy::Informacia, iText, true)->exec() == QMessageBox::Yes;
}

TZobrazenieOtazky NastavZobrazenieOtazky(TZobrazenieOtazky iNove)
{
    return std::exchange(otazka(), std::move(iNove));
}
