/*
 * Runs one of the main window's print commands on a window that is never shown. While the command
 * runs, TBezNahladu replaces the report launcher and the message display: the report goes to the
 * caller's output, and each message is caught as text instead of opening a box. vytlac opens the
 * file and case, starts the chosen grid view or named report, and turns whether the output ran,
 * plus the last message, into the exit status.
 */
#include "ui/tlac_bez_okna.h"

#include "dataset/mem_table.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "presentation/informacie.h"
#include "print/kreslenie.h"
#include "print/nahlad.h"
#include "print/tlac_tabulky.h"
#include "print/zostava_tlace.h"
#include "transfer/chyby.h"
#include "ui/hlavne_okno.h"
#include "ui/spustenie.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <functional>

namespace {

// What becomes of the report instead of the preview.
using TVystupTlace = std::function<void(TZostavaTlace&)>;

// Restores the preview and the message boxes when the command ends.
class TBezNahladu {
public:
    TBezNahladu(const TVystupTlace& iVystup, QString& oChyba, bool& oZapisane)
    {
        // The hooks hold references, so iVystup, oChyba and oZapisane must outlive this object.
        // oZapisane is set only after iVystup returns, so an exception from the output leaves it
        // false.
        FSpustenie = NastavSpustenieZostavy([&iVystup, &oZapisane](TZostavaTlace& z, QWidget*) {
            iVystup(z);
            oZapisane = true;
        });
        // Every message, of any kind, overwrites oChyba, so the last one wins.
        FSpravy = NastavZobrazenieSpravy([&oChyba](QWidget*, TDruhSpravy, const QString& t) { oChyba = t; });
    }
    ~TBezNahladu()
    {
        // The destructor puts back the previous hooks even on an early return or an exception.
        NastavSpustenieZostavy(FSpustenie);
        NastavZobrazenieSpravy(FSpravy);
    }

private:
    TSpustenieZostavy FSpustenie;
    TZobrazenieSpravy FSpravy;
};

int vytlac(const TTlacBezOkna& iTlac, const TVystupTlace& iVystup, QString& oChyba)
{
    TfrmViewerSpisy okno;
    // Load and case errors return before the hooks are installed.
    if (const int stav = OtvorNaSpise(okno, iTlac.Subor, iTlac.Spis, oChyba)) return stav;
    bool zapisane = false;
    QString sprava;
    {
        // The inner block ends before the result is judged, so the normal launcher and boxes are
        // back by then.
        const TBezNahladu bez(iVystup, sprava, zapisane);
        if (iTlac.Pohlad >= 0) {
            // GridPohladu gives nullptr for an unknown view number, which yields status 2.
            TDbGridVLM* grid = okno.GridPohladu(iTlac.Pohlad);
            if (!grid) {
                oChyba = QStringLiteral("Neznámy pohľad %1 (pohľady sú 0 až 22).").arg(iTlac.Pohlad);
                return 2;
            }
            okno.UkazGrid(*grid);
            okno.TlacZobrazenejTabulky(grid);
        } else if (iTlac.Zostava == QLatin1String("SpisPrehlad")) {
            okno.TlacPrehladuSpisu();
        } else if (iTlac.Zostava == QLatin1String("Ukony")) {
            okno.TlacUkonov();
        } else if (iTlac.Zostava == QLatin1String("DennikUloh")) {
            okno.TlacDennikaUloh();
        } else {
            oChyba =
                QStringLiteral("Neznáma zostava %1 (zostavy sú SpisPrehlad, Ukony a DennikUloh).").arg(iTlac.Zostava);
            return 2;
        }
    }
    if (zapisane) return 0;
    // The window shows what stopped the print (an empty list, a file that cannot be written); the case
    // overview of no case says nothing.
    oChyba = sprava.isEmpty() ? QStringLiteral("Nie je čo tlačiť - spis nie je otvorený.") : sprava;
    // The "nothing to print" message, or no message at all, gives 2; any other, such as a file
    // that could not be written, gives 1.
    return sprava == QString::fromUtf8(NieJeCoTlacit) || sprava.isEmpty() ? 2 : 1;
}

} // namespace

int UlozPdfTlace(const TTlacBezOkna& iTlac, QString& oChyba)
{
    return vytlac(
        iTlac, [&iTlac](TZostavaTlace& z) { UlozPdf(z.Priprav(), iTlac.Pdf); }, oChyba);
}

int UlozSnimkuNahladu(const TTlacBezOkna& iTlac, QString& oChyba)
{
    return vytlac(
        iTlac,
        [&iTlac](TZostavaTlace& z) {
            // The preview is built from the prepared report, given a fixed 1000x760 size, shown,
            // and its pending events are processed so it is laid out before grab.
            TfrmNahlad nahlad(z, z.Priprav());
            nahlad.resize(1000, 760);
            nahlad.show();
            QApplication::processEvents();
            QString chyba;
            // The failure is thrown, so the output ends before it is counted as written.
            if (UlozObrazok(nahlad.grab(), iTlac.Pdf, chyba) != 0) throw EFileError(chyba);
        },
        oChyba);
}
