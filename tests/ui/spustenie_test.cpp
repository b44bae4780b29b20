// What the start-up prepares for every window: titles that reach the window system as the program
// gives them, message boxes under the program's title, and Qt's own texts in Slovak.
#include "ui/spustenie.h"

#include "grid/oznam.h"
#include "okno_prenos.h"
#include "presentation/informacie.h"
#include "presentation/preklady_qt.h"
#include "ui/hlavne_okno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Qt's platform windows pass every title through QPlatformWindow::formatWindowTitle before the window
// system gets it (the X11 one with " — " as the separator); it is no public interface, so it is looked
// up in Qt's library.
using TFormatTitulku = QString (*)(const QString&, const QString&);
TFormatTitulku formatTitulku()
{
    QLibrary gui(QStringLiteral("Qt6Gui"), 6);
    return reinterpret_cast<TFormatTitulku>(gui.resolve("_ZN15QPlatformWindow17formatWindowTitleERK7QStringS2_"));
}

// The titles of the windows shown meanwhile.
class TZobrazeneOkna : public QObject {
public:
    QStringList Titulky;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            Titulky << static_cast<QWidget*>(o)->windowTitle();
        return false;
    }
};

class Spustenie : public ::testing::Test {
protected:
    void SetUp() override
    {
        PripravAplikaciu();
        predosle = NastavZobrazenieSpravy([](QWidget*, TDruhSpravy, const QString&) {});
    }
    void TearDown() override { NastavZobrazenieSpravy(predosle); }
    TZobrazenieSpravy predosle;
};

TEST_F(Spustenie, TitulkyOkienDostaneSystemOkienTakAkoSu)
{
    const TFormatTitulku format = formatTitulku();
#ifdef Q_OS_LINUX
    ASSERT_NE(format, nullptr);
#else
    if (!format) GTEST_SKIP() << "Qt's title formatting is not reachable here";
#endif
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("ukazka-prenosu.xml"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(okno_prenos::xml());
    f.close();

    TfrmViewerSpisy okno;
    okno.show();
    QStringList titulky{okno.windowTitle()};
    TZobrazeneOkna zobrazene;
    qApp->installEventFilter(&zobrazene);
    okno.OtvorSubor(cesta, false);
    qApp->removeEventFilter(&zobrazene);
    ASSERT_TRUE(zobrazene.Titulky.contains(QStringLiteral("Načítanie súboru ukazka-prenosu.xml")));
    titulky << zobrazene.Titulky << okno.windowTitle();
    EXPECT_EQ(okno.windowTitle(), TitulokProgramu() + QStringLiteral(" - ukazka-prenosu.xml"));
    const auto sprava = VytvorSpravu(&okno, TDruhSpravy::Chyba, QStringLiteral("Chyba"));
    EXPECT_EQ(sprava->windowTitle(), QStringLiteral("Prehliadač spisu - Kalden"));
    titulky << sprava->windowTitle()
            << VytvorSpravu(nullptr, TDruhSpravy::Informacia, QStringLiteral("?"), true)->windowTitle();
    for (const QString& t : titulky) EXPECT_EQ(format(t, QString::fromUtf8(" \u2014 ")), t) << t.toStdString();
    ASSERT_TRUE(okno.windowHandle());
    EXPECT_EQ(okno.windowHandle()->title(), okno.windowTitle());
}

TEST_F(Spustenie, StandardneTextyPoSlovensky)
{
    ASSERT_TRUE(NacitajPrekladyQt());
    const auto otazka = VytvorSpravu(nullptr, TDruhSpravy::Informacia, QStringLiteral("?"), true);
    auto text = [](QAbstractButton* b) { return b ? b->text().remove(u'&') : QString(); };
    EXPECT_EQ(text(otazka->button(QMessageBox::Yes)), QStringLiteral("Áno"));
    EXPECT_EQ(text(otazka->button(QMessageBox::No)), QStringLiteral("Nie"));
    QMessageBox zrusenie(QMessageBox::Question, TitulokSprav(), QStringLiteral("?"),
                         QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(text(zrusenie.button(QMessageBox::Cancel)), QStringLiteral("Zrušiť"));
    // The open dialog's own labels.
    QFileDialog dialog(nullptr, QStringLiteral("Otvorenie súboru prenosu spisu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QLabel* typ = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    ASSERT_TRUE(typ);
    EXPECT_EQ(typ->text(), QStringLiteral("Súbory typu:"));
}

} // namespace
