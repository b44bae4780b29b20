#pragma once
// TfrmNahladSuboru: the window "Náhľad súboru", one per main window, not modal. It shows an embedded file
// inside the viewer: PDF pages and pictures rendered, texts, a container's inner files, signatures.
// The file is decoded only by the worker process (dokumenty/proces_nahladu.h), and never on the GUI
// thread: the window asks, shows "Načítavam…", and takes the newest answer when it comes.
#include "dokumenty/pamat_stran.h"
#include "dokumenty/rad_nahladu.h"
#include "ui/beh_nahladu.h"
#include "ui/strana_nahladu.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class TViewerSubor;

// What the preview shows: a file the store owns, the name it is shown under (its extension decides
// the kind), a path of inner files (container entries, outermost first; empty = the file itself),
// the page to show first (from 0) and a text to find and highlight (empty: none).
struct TCielNahladu {
    const TViewerSubor* Subor = nullptr; // owned by the store (store/prilohy.h)
    QString Nazov;                       // NazovPrilohy(*Subor, zaklad)
    QStringList Cesta;
    int Strana = 0;
    QString Hladane;
    QString Zaklad; // the fallback base name "Otvoriť" uses (OtvorPrilohu); empty: Nazov
};

// Shows iCiel in the preview window of iOkno's main window (created on first use, one per main
// window, raised and given focus only when iAktivuj; following the selection does not steal focus).
void UkazNahlad(QWidget* iOkno, const TCielNahladu& iCiel, bool iAktivuj = true);
// True while that main window's preview is open (the grids then send it their selection).
bool NahladOtvoreny(QWidget* iOkno);
// Closes that main window's preview and lets go of its file: to be called before the store that owns
// the file is emptied or replaced.
void ZabudniNahlad(QWidget* iOkno);
// That main window's preview, or nullptr when none was made yet.
class TfrmNahladSuboru;
TfrmNahladSuboru* NahladOkna(QWidget* iOkno);

class TfrmNahladSuboru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmNahladSuboru(QWidget* iVlastnik = nullptr);
    ~TfrmNahladSuboru() override;

    // Shows iCiel; what was asked before and not yet answered is dropped.
    void Zobraz(const TCielNahladu& iCiel);
    // The file shown (its path of inner files included).
    const TCielNahladu& Ciel() const;
    // True while an answer is awaited.
    bool Caka() const;
    // The message shown in place of the content ("Načítavam…", an error), empty when content is shown.
    QString Sprava() const;

    // Pages (PDF, a picture's frames): go to page iStrana (from 0, kept within the document).
    void ChodNaStranu(int iStrana);
    int Strana() const;
    // The zoom: 0 the page's width, 1 the whole page, then 50, 75, 100, 125, 150, 200, 300, 400 %.
    void NastavZvacsenie(int iVolba);
    double Dpi() const;
    // Decoded pages kept.
    int PocetPamatanychStran() const;
    // Finds iText in a PDF and highlights it; DalsiaZhoda goes to the next (or previous) match.
    void Hladaj(const QString& iText);
    void DalsiaZhoda(bool iDopredu);
    // The page's text selection: what the rectangle iBody (page points) touches; Kopiruj puts it on the
    // clipboard.
    void VyberNaStrane(const QRectF& iBody);
    QString VybranyText() const;
    void Kopiruj();
    // A container's inner file iCesta in this window; Spat goes back up to its container.
    void OtvorVnutorny(const QString& iCesta);
    void Spat();
    // Hands the file to the system as "Otvoriť" elsewhere does.
    void Otvor();
    const TStranaNahladuWidget& StranaWidget() const;

    struct TStav;

    // Follows a modal window it was put under until that window hides.
    void SledujModalne(QWidget* iModalne);
    // The window's keys: Ctrl+F, F3 and Shift+F3 (find), Ctrl+C (the page's selection), PgUp/PgDn.
    bool eventFilter(QObject* o, QEvent* e) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void zobrazUroven(const TCielNahladu& iCiel, const QList<bool>& iSamo, const QList<TPodpis>& iPodpisyNad);
    void posli(TPoziadavkaNahladu iPoziadavka);
    void spusti(TRadNahladu::TPolozka iPolozka);
    void prisla(quint64 iCislo, const QByteArray& iOdpoved, const QString& iChyba);
    void ukazSpravu(const QString& iSprava);
    void ukazObsah(TObsahDokumentu iObsah);
    void ziadajStranu();
    void zvyrazniVTexte();
    QSize plochaStrany() const;
    double dpiPre(const QSizeF& iVelkost) const;
    void ukazStranu(const TPoziadavkaNahladu& iPoziadavka, TStranaNahladu iStrana);
    void ukazStranuZPamate(const TStranaNahladu& iStrana);
    void prepocitajZhody();
    void zvyrazniZhody();
    std::unique_ptr<TStav> F;
};
