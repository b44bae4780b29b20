// Off-screen pictures of the record windows over a loaded file, for review and documentation.
#include "ui/spustenie.h"

#include "dokumenty/index_dokumentov.h"
#include "presentation/informacie.h"
#include "presentation/popisy.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"
#include "ui/okno_hladania_v_subore.h"
#include "ui/okno_informacii.h"
#include "ui/okno_nahladu.h"
#include "ui/okno_zaznamu.h"
#include "ui/okno_zoznamu.h"
#include "ui/vyber_suboru.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QPixmap>
#include <QThread>

namespace {

// The window is shown so it is laid out, pending events run so it is painted, and only then are
// its pixels grabbed; UlozObrazok's return value becomes the caller's result.
int uloz(QWidget& iOkno, const QString& iObrazok, QString& oChyba)
{
    iOkno.show();
    QApplication::processEvents();
    return UlozObrazok(iOkno.grab(), iObrazok, oChyba);
}

// The table, checked against the model, and the record when one is asked for; else a message and 2.
bool tabulka(const TViewerData& iData, const TSnimka& iSnimka, bool iZaznam, int& oTab, QString& oChyba)
{
    // IndexTabulky is static, so the name is checked against the transfer model, not the file; the
    // record is looked for only once the table is known.
    oTab = TViewerData::IndexTabulky(iSnimka.Tabulka);
    if (oTab < 0) oChyba = QStringLiteral("Tabuľka ") + iSnimka.Tabulka + QStringLiteral(" nie je v modeli prenosu.");
    else if (iZaznam && !iData.Najdi(oTab, iSnimka.Jedin))
        oChyba = QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).");
    // Success means oChyba stayed empty, so the caller must pass an empty message.
    return oChyba.isEmpty();
}

} // namespace

// Loads the file, then builds the window named by iSnimka.Okno and saves its picture; returns 1
// when the file cannot be loaded, 2 when the table, record or files asked for are not there, else
// what saving the picture gives.
int UlozSnimkuOkna(const TSnimka& iSnimka, QString& oChyba)
{
    TViewerData data;
    try {
        data.Nacitaj(QFileInfo(iSnimka.Subor).absoluteFilePath());
    } catch (const std::exception& e) {
        oChyba = TextChybyNacitania(QString::fromUtf8(e.what()));
        return 1;
    }
    int tab = -1;
    try {
        if (iSnimka.Okno == QLatin1String("--detail")) {
            if (!tabulka(data, iSnimka, true, tab, oChyba)) return 2;
            TfrmViewerZaznam okno;
            // The empty-fields check box is set before Zobraz fills the window.
            okno.findChild<QCheckBox*>(QStringLiteral("cbPrazdne"))->setChecked(iSnimka.Prazdne);
            okno.Zobraz(data, tab, iSnimka.Jedin);
            return uloz(okno, iSnimka.Obrazok, oChyba);
        }
        if (iSnimka.Okno == QLatin1String("--list")) {
            if (!tabulka(data, iSnimka, false, tab, oChyba)) return 2;
            TfrmViewerZoznam okno;
            // The title names the table, the column and the value, e.g. for id 42 it reads
            // "<table> (<column> = 42)".
            okno.Zobraz(data, tab, iSnimka.Stlpec, iSnimka.Jedin,
                        QStringLiteral("%1 (%2 = %3)")
                            .arg(PopisTabulky(tab), PopisStlpca(tab, iSnimka.Stlpec))
                            .arg(iSnimka.Jedin));
            return uloz(okno, iSnimka.Obrazok, oChyba);
        }
        if (iSnimka.Okno == QLatin1String("--files")) {
            if (!tabulka(data, iSnimka, true, tab, oChyba)) return 2;
            const TSuboryZaznamu subory = SuboryZaznamu(data, tab, iSnimka.Jedin);
            if (subory.empty()) {
                oChyba = QStringLiteral("Záznam nemá uložený žiadny súbor.");
                return 2;
            }
            // The chooser as it pops up at the mouse, here in the screen's corner.
            TViewerVyberSuboru vyber(nullptr, subory);
            // The menu is popped up and events processed so it is laid out and painted before it
            // is grabbed; it is grabbed directly rather than through uloz, which would show it as
            // a window.
            vyber.Ponuka().popup(QPoint(0, 0));
            QApplication::processEvents();
            if (vyber.Ponuka().grab().save(iSnimka.Obrazok, "PNG")) return 0;
            oChyba = QStringLiteral("Obrázok %1 sa nepodarilo uložiť.").arg(iSnimka.Obrazok);
            return 1;
        }
        if (iSnimka.Okno == QLatin1String("--preview")) {
            if (!tabulka(data, iSnimka, true, tab, oChyba)) return 2;
            const TSuboryZaznamu subory = SuboryZaznamu(data, tab, iSnimka.Jedin);
            // Poradie counts from 1: with 3 files, 3 picks subory[2] and 4 is refused.
            if (iSnimka.Poradie > int(subory.size())) {
                oChyba = QStringLiteral("Záznam ponúka %1 súborov, nie súbor č. %2.")
                             .arg(subory.size())
                             .arg(iSnimka.Poradie);
                return 2;
            }
            const TViewerSuborZaznamu& s = subory[std::size_t(iSnimka.Poradie - 1)];
            TfrmNahladSuboru okno;
            okno.resize(900, 760);
            okno.Zobraz({s.Subor, NazovPrilohy(*s.Subor, s.Zaklad), {}, 0, {}, s.Zaklad});
            okno.show();
            // The worker answers on its own thread; the picture waits for the content (and its first page).
            while (okno.Caka()) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
            return uloz(okno, iSnimka.Obrazok, oChyba);
        }
        if (iSnimka.Okno == QLatin1String("--search")) {
            // The documents' hits too, once every document is indexed.
            TIndexDokumentov index;
            index.Spusti(data);
            TfrmHladanieVPrenose okno(data);
            okno.NastavIndex(&index);
            okno.Hladaj(iSnimka.Hladany);
            okno.Dokonci();
            return uloz(okno, iSnimka.Obrazok, oChyba);
        }
        // Any other Okno value pictures the information window.
        TfrmViewerInfo okno;
        okno.ZobrazInformacie(data);
        return uloz(okno, iSnimka.Obrazok, oChyba);
    } catch (const std::exception& e) {
        // A column the table lacks.
        oChyba = QString::fromUtf8(e.what());
        // Such an error ends with 2, like a missing table or record.
        return 2;
    }
}
