// The preview window's pages and find: which page at which zoom, asked of the worker or taken from the
// pages kept; the find's matches over a PDF's words or in the text box.
#include "dokumenty/slova_strany.h"
#include "ui/okno_nahladu_stav.h"
#include "ui/text_html_nahladu.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextDocument>

namespace {

// Highlights every iHladane in a text box (plain or formatted) and puts the cursor on the first;
// returns how many there are.
template <class TTextBox> qsizetype zvyrazniVTextBoxe(TTextBox& ioText, const QString& iHladane)
{
    QList<QTextEdit::ExtraSelection> vyber;
    QTextDocument* d = ioText.document();
    if (!iHladane.isEmpty())
        for (QTextCursor c = d->find(iHladane); !c.isNull() && vyber.size() < 10000; c = d->find(iHladane, c)) {
            QTextEdit::ExtraSelection z;
            z.cursor = c;
            z.format.setBackground(QColor(255, 230, 0));
            vyber.append(z);
        }
    ioText.setExtraSelections(vyber);
    if (!vyber.isEmpty()) ioText.setTextCursor(vyber.first().cursor);
    return vyber.size();
}

} // namespace

void TfrmNahladSuboru::zvyrazniVTexte()
{
    const QString hladane = F->Ciel.Hladane.trimmed();
    // The text box shown: the plain one or the HTML's formatted one; both are searched alike.
    const qsizetype zhod = F->Html->isVisibleTo(F->TextASubory) ? zvyrazniVTextBoxe(*F->Html, hladane)
                                                                : zvyrazniVTextBoxe(*F->Text, hladane);
    if (hladane.isEmpty()) F->Zhody->clear();
    else if (zhod == 0) F->Zhody->setText(QStringLiteral("Nenájdené"));
    else F->Zhody->setText(QStringLiteral("%1 zhôd").arg(zhod));
}

double TfrmNahladSuboru::dpiPre(const QSizeF& iVelkost) const
{
    const TVolbaZvacsenia& z = VolbyZvacsenia[std::max(0, F->Zvacsenie->currentIndex())];
    // A page of unknown size counts as A4 (pages of a document are mostly alike).
    double dpi = DpiStrany(z.Sposob, z.Percent, iVelkost.isValid() ? iVelkost : QSizeF(595, 842), plochaStrany());
    // A small picture is not blown up to fit: at most its own size.
    if (F->Obsah.Druh == TDruhDokumentu::Obrazok && z.Sposob != TSposobZvacsenia::Percenta)
        dpi = std::min(dpi, DpiObrazovky);
    return dpi;
}

void TfrmNahladSuboru::ziadajStranu()
{
    if (!F->MaObsah || !JeStrankovany(F->Obsah)) return;
    // A PDF page is rendered at the zoom, for the last page's size; a picture is decoded once at its
    // own size (kept under 0) and scaled here.
    const bool pdf = F->Obsah.Druh == TDruhDokumentu::Pdf;
    const double dpiStrany = pdf ? dpiPre(F->VelkostStrany) : 0;
    if (const TStranaNahladu* s = F->Pamat.Najdi(F->Ciel.Cesta, F->Strana, dpiStrany)) {
        F->Rad.Zabudni(); // a page asked before this one is not to replace it
        F->Dpi = pdf ? dpiStrany : dpiPre(s->Velkost);
        ukazStranuZPamate(*s);
        return;
    }
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opStrana;
    p.Nazov = F->Ciel.Nazov;
    p.Cesta = F->Ciel.Cesta;
    p.Strana = F->Strana;
    p.Dpi = pdf ? dpiStrany : DpiObrazovky;
    if (F->Stred->currentWidget() != F->Posuv) ukazSpravu(QStringLiteral("Načítavam…"));
    posli(std::move(p));
}

QSize TfrmNahladSuboru::plochaStrany() const
{
    // The middle's size, not the scroll area's: a page of the stack that is not shown keeps an old size.
    const int ram = 2 * F->Posuv->frameWidth();
    return F->Stred->size() - QSize(ram + F->Posuv->verticalScrollBar()->sizeHint().width(), ram);
}

void TfrmNahladSuboru::ukazStranu(const TPoziadavkaNahladu& iPoziadavka, TStranaNahladu iStrana)
{
    const bool pdf = F->Obsah.Druh == TDruhDokumentu::Pdf;
    if (iStrana.Velkost.isValid()) F->VelkostStrany = iStrana.Velkost;
    F->Pamat.Pridaj(iPoziadavka.Cesta, iPoziadavka.Strana, pdf ? iPoziadavka.Dpi : 0, iStrana);
    if (iPoziadavka.Strana != F->Strana) return;
    if (pdf) {
        // A fit computed from another page's size: asked again at this page's own.
        if (dpiPre(F->VelkostStrany) != iPoziadavka.Dpi) {
            ziadajStranu();
            return;
        }
        F->Dpi = iPoziadavka.Dpi;
    } else {
        F->Dpi = dpiPre(iStrana.Velkost);
    }
    ukazStranuZPamate(iStrana);
}

void TfrmNahladSuboru::ukazStranuZPamate(const TStranaNahladu& iStrana)
{
    F->StranaW->Nastav(iStrana, F->Dpi);
    F->Sprava.clear();
    F->Stred->setCurrentWidget(F->Posuv);
    zvyrazniZhody();
}

void TfrmNahladSuboru::ChodNaStranu(int iStrana)
{
    if (!F->MaObsah || !JeStrankovany(F->Obsah)) return;
    iStrana = std::clamp(iStrana, 0, F->Obsah.Stran - 1);
    if (iStrana == F->Strana && F->Stred->currentWidget() == F->Posuv) return;
    F->Strana = iStrana;
    F->AktualnaZhoda = -1;
    {
        const QSignalBlocker b(F->CisloStrany);
        F->CisloStrany->setValue(iStrana + 1);
    }
    F->Posuv->verticalScrollBar()->setValue(0);
    ziadajStranu();
}

void TfrmNahladSuboru::NastavZvacsenie(int iVolba)
{
    F->Zvacsenie->setCurrentIndex(iVolba);
}

void TfrmNahladSuboru::Hladaj(const QString& iText)
{
    if (F->Hladaj->text() != iText) {
        const QSignalBlocker b(F->Hladaj);
        F->Hladaj->setText(iText);
    }
    F->Ciel.Hladane = iText;
    F->AktualnaZhoda = -1;
    prepocitajZhody();
    if (JeStrankovany(F->Obsah)) zvyrazniZhody();
}

void TfrmNahladSuboru::prepocitajZhody()
{
    if (F->MaObsah && !JeStrankovany(F->Obsah)) {
        zvyrazniVTexte();
        return;
    }
    F->ZhodyStran.clear();
    if (F->Obsah.Druh != TDruhDokumentu::Pdf) return;
    for (const QString& t : F->Obsah.Text) F->ZhodyStran.append(PocetZhod(t, F->Ciel.Hladane));
}

void TfrmNahladSuboru::zvyrazniZhody()
{
    const QList<QList<int>> zhody = ZhodyNaStrane(F->StranaW->Strana().Slova, F->Ciel.Hladane);
    if (F->NaPoslednuZhodu) F->AktualnaZhoda = int(zhody.size()) - 1;
    F->NaPoslednuZhodu = false;
    if (F->AktualnaZhoda < 0 && !zhody.isEmpty()) F->AktualnaZhoda = 0;
    F->StranaW->NastavZhody(zhody, F->AktualnaZhoda);
    if (F->AktualnaZhoda >= 0)
        F->Posuv->ensureVisible(F->StranaW->MiestoZhody(F->AktualnaZhoda).center().x(),
                                F->StranaW->MiestoZhody(F->AktualnaZhoda).center().y(), 50, 80);
    int spolu = 0, pred = 0;
    for (int i = 0; i < F->ZhodyStran.size(); ++i) {
        spolu += F->ZhodyStran[i];
        if (i < F->Strana) pred += F->ZhodyStran[i];
    }
    if (F->Ciel.Hladane.trimmed().isEmpty()) F->Zhody->clear();
    else if (spolu == 0 && zhody.isEmpty()) F->Zhody->setText(QStringLiteral("Nenájdené"));
    else if (F->AktualnaZhoda >= 0)
        F->Zhody->setText(QStringLiteral("%1 z %2").arg(pred + F->AktualnaZhoda + 1).arg(spolu));
    else F->Zhody->setText(QStringLiteral("%1 zhôd").arg(spolu));
}

void TfrmNahladSuboru::DalsiaZhoda(bool iDopredu)
{
    if (!F->MaObsah || F->Ciel.Hladane.trimmed().isEmpty()) return;
    if (!JeStrankovany(F->Obsah)) {
        // The text box: from the cursor on, round the text's end.
        const QString hladane = F->Ciel.Hladane.trimmed();
        const QTextDocument::FindFlags smer = iDopredu ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
        const auto dalsia = [&](auto& ioText) {
            if (!ioText.find(hladane, smer)) {
                QTextCursor c = ioText.textCursor();
                c.movePosition(iDopredu ? QTextCursor::Start : QTextCursor::End);
                ioText.setTextCursor(c);
                ioText.find(hladane, smer);
            }
        };
        if (F->Html->isVisibleTo(F->TextASubory)) dalsia(*F->Html);
        else dalsia(*F->Text);
        return;
    }
    if (F->Obsah.Druh != TDruhDokumentu::Pdf) return;
    const int naStrane = int(F->StranaW->Zhody().size());
    const int dalsia = F->AktualnaZhoda + (iDopredu ? 1 : -1);
    if (F->Stred->currentWidget() == F->Posuv && dalsia >= 0 && dalsia < naStrane) {
        F->AktualnaZhoda = dalsia;
        zvyrazniZhody();
        return;
    }
    // The next page with a match, round the document's end.
    const int n = F->Obsah.Stran;
    for (int k = 1; k <= n; ++k) {
        const int s = ((F->Strana + (iDopredu ? k : -k)) % n + n) % n;
        if (s < F->ZhodyStran.size() && F->ZhodyStran[s] > 0) {
            if (s == F->Strana) {
                F->AktualnaZhoda = iDopredu ? 0 : naStrane - 1;
                zvyrazniZhody();
                return;
            }
            ChodNaStranu(s);
            F->NaPoslednuZhodu = !iDopredu;
            return;
        }
    }
}

QString TfrmNahladSuboru::VybranyText() const
{
    return F->StranaW->VybranyText();
}

void TfrmNahladSuboru::VyberNaStrane(const QRectF& iBody)
{
    F->StranaW->Vyber(iBody);
}

void TfrmNahladSuboru::Kopiruj()
{
    if (!VybranyText().isEmpty()) QGuiApplication::clipboard()->setText(VybranyText());
}
