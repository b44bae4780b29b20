#include "ui/spustenie.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "presentation/informacie.h"
#include "presentation/preklady_qt.h"
#include "presentation/signaly_ukoncenia.h"
#include "store/bezpecny_zapis.h"
#include "store/prilohy.h"
#include "ui/hlavne_okno.h"
#include "ui/vyber_suboru.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

void PripravAplikaciu()
{
    // The title goes to the message boxes alone: set as Qt's display name it would be appended to the
    // title of every window the window system shows.
    NastavTitulokSprav(QString::fromUtf8(NazovAplikacie));
    NacitajPrekladyQt();
    QApplication::setQuitOnLastWindowClosed(true);
}

namespace {

// Moves the case list to the case iSpis, which switches the window to it.
bool vyberSpis(TfrmViewerSpisy& iOkno, qint64 iSpis)
{
    TDbGridVLM* zoznam = iOkno.findChild<TDbGridVLM*>(QStringLiteral("gr1"));
    TMemTable* spisy = zoznam ? zoznam->DataSource() : nullptr;
    if (!spisy || !spisy->Active() || !spisy->Locate(u"JEDIN", iSpis)) return false;
    if (iOkno.Spis() != iSpis) iOkno.ZobrazSpis(iSpis);
    return true;
}

} // namespace

int OtvorNaSpise(TfrmViewerSpisy& iOkno, const QString& iSubor, std::optional<qint64> iSpis, QString& oChyba)
{
    try {
        iOkno.OtvorSubor(QFileInfo(iSubor).absoluteFilePath(), true);
    } catch (const std::exception& e) {
        oChyba = TextChybyNacitania(QString::fromUtf8(e.what()));
        return 1;
    }
    if (iSpis && !vyberSpis(iOkno, *iSpis)) {
        oChyba = QStringLiteral("Spis %1 v súbore nie je.").arg(*iSpis);
        return 2;
    }
    return 0;
}

int SpustiOkno(const QString& iSubor)
{
    PripravAplikaciu();
    // Copies of attachments are removed on a kill or a log-out as at a normal end; what a crash left
    // behind goes now.
    SledujSignalyUkoncenia();
    ZmazOpusteneKopie();
    TfrmViewerSpisy okno;
    // The status bar shows the file's full path, whichever way the command line named it.
    okno.NastavSuborPriStarte(iSubor.isEmpty() ? iSubor : QFileInfo(iSubor).absoluteFilePath());
    okno.showMaximized();
    const int stav = QApplication::exec();
    // The chooser has no owner: it goes before the application object does.
    ZrusVyberSuboru();
    return stav;
}

int UlozSnimku(const TSnimka& iSnimka, QString& oChyba)
{
    PripravAplikaciu();
    if (!iSnimka.Okno.isEmpty()) return UlozSnimkuOkna(iSnimka, oChyba);
    TfrmViewerSpisy okno;
    okno.resize(1280, 720);
    okno.show();
    if (const int stav = OtvorNaSpise(okno, iSnimka.Subor, iSnimka.Spis, oChyba)) return stav;
    if (!iSnimka.Zalozka.isEmpty() && !okno.VyberZalozku(iSnimka.Zalozka)) {
        oChyba = QStringLiteral("Záložka „%1“ v okne nie je.").arg(iSnimka.Zalozka);
        return 2;
    }
    QApplication::processEvents();
    return UlozObrazok(okno.grab(), iSnimka.Obrazok, oChyba);
}

int UlozObrazok(const QPixmap& iObrazok, const QString& iCesta, QString& oChyba)
{
    try {
        TDocasnyVedla docasny(iCesta);
        if (!iObrazok.save(docasny.Cesta(), "PNG"))
            throw EFileError(QStringLiteral("Obrázok %1 sa nepodarilo uložiť.").arg(iCesta));
        docasny.Umiestni();
    } catch (const EKalden& e) {
        oChyba = e.Message();
        return 1;
    }
    return 0;
}
