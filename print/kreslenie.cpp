/*
 * Paints laid-out pages with Qt. TKreslic draws each page item (fill, line, text, frame) in
 * reference dots of 1200 per inch, and KresliStranu runs it over one page's items inside a saved
 * painter state. kresliVsetko opens a painter on a paged device and draws every page, calling
 * SkontrolujPrerusenie before each one. TlacNaTlaciaren and UlozPdf first set the device to the
 * document's paper with zero margins. UlozPdf writes to a temporary file beside the target and
 * puts it in place only once the PDF is complete.
 */
#include "print/kreslenie.h"

#include "print/meranie.h"
#include "store/bezpecny_zapis.h"
#include "store/prilohy.h"
#include "transfer/chyby.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <cerrno>

namespace {

// Converts millimetres to reference dots; for example, 25.4 mm becomes 1200 dots.
QRectF naBody(const QRectF& r)
{
    return {r.left() * BodovNaMm, r.top() * BodovNaMm, r.width() * BodovNaMm, r.height() * BodovNaMm};
}

class TKreslic {
public:
    TKreslic(QPainter& p, const TDokumentTlace& d) : FPlatno(p), FDokument(d)
    {
        // Drawn in reference dots; a device of another resolution is scaled to them.
        const double dpi = p.device()->logicalDpiX();
        // Priamo holds only on a 1200-dpi device, such as the PDF writer UlozPdf sets to 1200.
        // There the scale is 1, and one-line text is drawn at the measured positions.
        Priamo = qAbs(dpi - 1200) < 0.5 && qAbs(p.device()->logicalDpiY() - 1200) < 0.5;
        // For example, a 600-dpi device is scaled by 0.5, so 1200 reference dots cover 600 device
        // dots, which is one inch.
        FPlatno.scale(dpi / 1200, p.device()->logicalDpiY() / 1200.0);
    }

    void kresli(const TPrvokStrany& e)
    {
        const QRectF r = naBody(e.Miesto);
        // The fill is painted before the text and the frame so that they lie on top of it. A line
        // item never fills.
        if (e.Vypln.isValid() && e.Druh != TDruhPrvku::Ciara) FPlatno.fillRect(r, e.Vypln);
        if (e.Druh == TDruhPrvku::Ciara) {
            FPlatno.setPen(QPen(e.Farba, e.HrubkaCiary * BodovNaMm));
            // A line runs from the top-left to the bottom-right corner, so a horizontal line has a
            // rectangle of zero height.
            FPlatno.drawLine(r.topLeft(), r.bottomRight());
            return;
        }
        if (e.Druh == TDruhPrvku::Text && !e.Text.isEmpty()) text(e, r);
        if (e.Ramcek) ramcek(e, r);
    }

private:
    void ramcek(const TPrvokStrany& e, const QRectF& r)
    {
        FPlatno.setPen(QPen(e.Farba, e.HrubkaCiary * BodovNaMm, Qt::SolidLine, Qt::SquareCap));
        // A full frame is drawn as one rectangle with no brush, so the earlier fill stays visible.
        // Otherwise each flagged side is drawn separately.
        if (e.Ramcek == RamVsetky) {
            FPlatno.setBrush(Qt::NoBrush);
            FPlatno.drawRect(r);
            return;
        }
        if (e.Ramcek & RamLavy) FPlatno.drawLine(r.topLeft(), r.bottomLeft());
        if (e.Ramcek & RamHorny) FPlatno.drawLine(r.topLeft(), r.topRight());
        if (e.Ramcek & RamPravy) FPlatno.drawLine(r.topRight(), r.bottomRight());
        if (e.Ramcek & RamDolny) FPlatno.drawLine(r.bottomLeft(), r.bottomRight());
    }

    void text(const TPrvokStrany& e, const QRectF& r)
    {
        const TPismoTlace& pismo = FDokument.Pisma[e.Pismo];
        // Text sits inside the item, inset by MedzeraX and MedzeraY on every side. sirka is the
        // inner width converted back to millimetres, the unit TMeranie expects.
        const QRectF vnutro =
            r.adjusted(MedzeraX * BodovNaMm, MedzeraY * BodovNaMm, -MedzeraX * BodovNaMm, -MedzeraY * BodovNaMm);
        const double sirka = vnutro.width() / BodovNaMm;
        const bool orez = !e.Zalamovat;
        // Non-wrapping text is clipped to the item's outer rectangle. The save and restore pair
        // keeps that clip from reaching later items.
        if (orez) {
            FPlatno.save();
            FPlatno.setClipRect(r);
        }
        FPlatno.setPen(e.Farba);
        // The direct path needs a 1200-dpi device and text that fits on one line; the 1e9 width
        // lets non-wrapping text of any length count as one line. The text is drawn at its
        // baseline, which is the aligned top plus the font's ascent.
        if (Priamo && FMeranie.JedenRiadok(e.Text, pismo, e.Zalamovat ? sirka : 1e9)) {
            const double vyska = FMeranie.VyskaRiadku(pismo) * BodovNaMm;
            FPlatno.setFont(FMeranie.Font(pismo));
            const double sirkaTextu = FMeranie.SirkaBodov(e.Text, pismo);
            double x = vnutro.left();
            if (e.Zarovnanie & Qt::AlignRight) x = vnutro.right() - sirkaTextu;
            else if (e.Zarovnanie & Qt::AlignHCenter) x = vnutro.left() + (vnutro.width() - sirkaTextu) / 2;
            FPlatno.drawText(QPointF(x, hore(e, vnutro, vyska) + FMeranie.Uplnok(pismo) * BodovNaMm), e.Text);
        } else {
            // Otherwise QTextLayout on the reference device breaks the lines as TMeranie does when
            // measuring, so the painted lines match the measured ones.
            QTextLayout layout(TextNaRozlozenie(e.Text), FMeranie.Font(pismo), &ReferencneZariadenie());
            QTextOption volba(e.Zarovnanie & Qt::AlignHorizontal_Mask);
            volba.setWrapMode(e.Zalamovat ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
            layout.setTextOption(volba);
            double y = 0;
            layout.beginLayout();
            // Each line gets the inner width and is stacked under the previous one. y ends as the
            // block's total height, which is then used for vertical alignment.
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(vnutro.width());
                l.setPosition(QPointF(0, y));
                y += l.height();
            }
            layout.endLayout();
            layout.draw(&FPlatno, QPointF(vnutro.left(), hore(e, vnutro, y)));
        }
        if (orez) FPlatno.restore();
    }

    // Returns the top of a block iVyska high within the inner rectangle: at the bottom, centred,
    // or at the top by default.
    static double hore(const TPrvokStrany& e, const QRectF& vnutro, double iVyska)
    {
        if (e.Zarovnanie & Qt::AlignBottom) return vnutro.bottom() - iVyska;
        if (e.Zarovnanie & Qt::AlignVCenter) return vnutro.top() + (vnutro.height() - iVyska) / 2;
        return vnutro.top();
    }

    QPainter& FPlatno;
    const TDokumentTlace& FDokument;
    TMeranie FMeranie;
    bool Priamo = false;
};

} // namespace

void KresliStranu(QPainter& iPainter, const TDokumentTlace& iDokument, int iStrana)
{
    // An index outside the page range draws nothing.
    if (iStrana < 0 || iStrana >= int(iDokument.Strany.size())) return;
    // The save and restore pair undoes the scale that TKreslic's constructor sets, so the caller's
    // painter comes back unchanged.
    iPainter.save();
    TKreslic k(iPainter, iDokument);
    for (const TPrvokStrany& e : iDokument.Strany[std::size_t(iStrana)].Prvky) k.kresli(e);
    iPainter.restore();
}

namespace {

bool kresliVsetko(QPagedPaintDevice& iZariadenie, const TDokumentTlace& iDokument)
{
    QPainter p;
    // newPage is called only between pages, so no blank page is added at either end.
    if (!p.begin(&iZariadenie)) return false;
    for (int i = 0; i < int(iDokument.Strany.size()); ++i) {
        SkontrolujPrerusenie();
        if (i > 0) iZariadenie.newPage();
        KresliStranu(p, iDokument, i);
    }
    // The result of end() is returned, so a failure while finishing the device also yields false.
    return p.end();
}

QPageLayout bezOkrajov(const TDokumentTlace& iDokument)
{
    // Items are placed from the paper's corner; the report's margins are already in their places.
    QPageLayout l = iDokument.Rozlozenie;
    l.setMinimumMargins(QMarginsF());
    l.setMargins(QMarginsF());
    return l;
}

} // namespace

bool TlacNaTlaciaren(const TDokumentTlace& iDokument, QPrinter& iTlaciaren)
{
    iTlaciaren.setFullPage(true);
    iTlaciaren.setPageLayout(bezOkrajov(iDokument));
    iTlaciaren.setDocName(iDokument.Nazov);
    return kresliVsetko(iTlaciaren, iDokument);
}

void UlozPdf(const TDokumentTlace& iDokument, const QString& iSubor)
{
    // Written as every output is: a failure or a signal leaves the file that stood there as it was.
    TDocasnyVedla docasny(iSubor);
    // errno is cleared so that the reason reported for a failure comes from this open.
    QFile subor(docasny.Cesta());
    errno = 0;
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileError(TextChybyZapisu(iSubor, DovodChybySuboru(errno, subor.errorString())));
    {
        // The writer's scope ends before ZavriZapisany, so the PDF is finished in the file first.
        // A throw inside it never reaches Umiestni, and the target stays as it was.
        QPdfWriter pdf(&subor);
        // 1200 dpi matches the reference dots, so TKreslic takes its direct text path on this
        // device.
        pdf.setResolution(1200);
        pdf.setTitle(iDokument.Nazov);
        pdf.setCreator(QStringLiteral("Prehliadač spisu - Kalden"));
        pdf.setPageLayout(bezOkrajov(iDokument));
        if (!kresliVsetko(pdf, iDokument))
            throw EFileError(TextChybyZapisu(iSubor, DovodChybySuboru(errno, subor.errorString())));
    }
    // The file is moved to iSubor only after it has been closed successfully.
    ZavriZapisany(subor, iSubor);
    docasny.Umiestni();
}
