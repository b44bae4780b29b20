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

QRectF naBody(const QRectF& r)
{
    return {r.left() * BodovNaMm, r.top() * BodovNaMm, r.width() * BodovNaMm, r.height() * BodovNaMm};
}

class TKreslic {
public:
    TKreslic(QPainter& p, const TDokumentTlace& d) : P(p), D(d)
    {
        // Drawn in reference dots; a device of another resolution is scaled to them.
        const double dpi = p.device()->logicalDpiX();
        Priamo = qAbs(dpi - 1200) < 0.5 && qAbs(p.device()->logicalDpiY() - 1200) < 0.5;
        P.scale(dpi / 1200, p.device()->logicalDpiY() / 1200.0);
    }

    void kresli(const TPrvokStrany& e)
    {
        const QRectF r = naBody(e.Miesto);
        if (e.Vypln.isValid() && e.Druh != TDruhPrvku::Ciara) P.fillRect(r, e.Vypln);
        if (e.Druh == TDruhPrvku::Ciara) {
            P.setPen(QPen(e.Farba, e.HrubkaCiary * BodovNaMm));
            P.drawLine(r.topLeft(), r.bottomRight());
            return;
        }
        if (e.Druh == TDruhPrvku::Text && !e.Text.isEmpty()) text(e, r);
        if (e.Ramcek) ramcek(e, r);
    }

private:
    void ramcek(const TPrvokStrany& e, const QRectF& r)
    {
        P.setPen(QPen(e.Farba, e.HrubkaCiary * BodovNaMm, Qt::SolidLine, Qt::SquareCap));
        if (e.Ramcek == RamVsetky) {
            P.setBrush(Qt::NoBrush);
            P.drawRect(r);
            return;
        }
        if (e.Ramcek & RamLavy) P.drawLine(r.topLeft(), r.bottomLeft());
        if (e.Ramcek & RamHorny) P.drawLine(r.topLeft(), r.topRight());
        if (e.Ramcek & RamPravy) P.drawLine(r.topRight(), r.bottomRight());
        if (e.Ramcek & RamDolny) P.drawLine(r.bottomLeft(), r.bottomRight());
    }

    void text(const TPrvokStrany& e, const QRectF& r)
    {
        const TPismoTlace& pismo = D.Pisma[e.Pismo];
        const QRectF vnutro =
            r.adjusted(MedzeraX * BodovNaMm, MedzeraY * BodovNaMm, -MedzeraX * BodovNaMm, -MedzeraY * BodovNaMm);
        const double sirka = vnutro.width() / BodovNaMm;
        const bool orez = !e.Zalamovat;
        if (orez) {
            P.save();
            P.setClipRect(r);
        }
        P.setPen(e.Farba);
        if (Priamo && M.JedenRiadok(e.Text, pismo, e.Zalamovat ? sirka : 1e9)) {
            const double vyska = M.VyskaRiadku(pismo) * BodovNaMm;
            P.setFont(M.Font(pismo));
            const double sirkaTextu = M.SirkaBodov(e.Text, pismo);
            double x = vnutro.left();
            if (e.Zarovnanie & Qt::AlignRight) x = vnutro.right() - sirkaTextu;
            else if (e.Zarovnanie & Qt::AlignHCenter) x = vnutro.left() + (vnutro.width() - sirkaTextu) / 2;
            P.drawText(QPointF(x, hore(e, vnutro, vyska) + M.Uplnok(pismo) * BodovNaMm), e.Text);
        } else {
            QTextLayout layout(TextNaRozlozenie(e.Text), M.Font(pismo), &ReferencneZariadenie());
            QTextOption volba(e.Zarovnanie & Qt::AlignHorizontal_Mask);
            volba.setWrapMode(e.Zalamovat ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
            layout.setTextOption(volba);
            double y = 0;
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(vnutro.width());
                l.setPosition(QPointF(0, y));
                y += l.height();
            }
            layout.endLayout();
            layout.draw(&P, QPointF(vnutro.left(), hore(e, vnutro, y)));
        }
        if (orez) P.restore();
    }

    static double hore(const TPrvokStrany& e, const QRectF& vnutro, double iVyska)
    {
        if (e.Zarovnanie & Qt::AlignBottom) return vnutro.bottom() - iVyska;
        if (e.Zarovnanie & Qt::AlignVCenter) return vnutro.top() + (vnutro.height() - iVyska) / 2;
        return vnutro.top();
    }

    QPainter& P;
    const TDokumentTlace& D;
    TMeranie M;
    bool Priamo = false;
};

} // namespace

void KresliStranu(QPainter& iPainter, const TDokumentTlace& iDokument, int iStrana)
{
    if (iStrana < 0 || iStrana >= int(iDokument.Strany.size())) return;
    iPainter.save();
    TKreslic k(iPainter, iDokument);
    for (const TPrvokStrany& e : iDokument.Strany[std::size_t(iStrana)].Prvky) k.kresli(e);
    iPainter.restore();
}

namespace {

bool kresliVsetko(QPagedPaintDevice& iZariadenie, const TDokumentTlace& iDokument)
{
    QPainter p;
    if (!p.begin(&iZariadenie)) return false;
    for (int i = 0; i < int(iDokument.Strany.size()); ++i) {
        SkontrolujPrerusenie();
        if (i > 0) iZariadenie.newPage();
        KresliStranu(p, iDokument, i);
    }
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
    QFile subor(docasny.Cesta());
    errno = 0;
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileError(TextChybyZapisu(iSubor, DovodChybySuboru(errno, subor.errorString())));
    {
        QPdfWriter pdf(&subor);
        pdf.setResolution(1200);
        pdf.setTitle(iDokument.Nazov);
        pdf.setCreator(QStringLiteral("Prehliadač spisu - Kalden"));
        pdf.setPageLayout(bezOkrajov(iDokument));
        if (!kresliVsetko(pdf, iDokument))
            throw EFileError(TextChybyZapisu(iSubor, DovodChybySuboru(errno, subor.errorString())));
    }
    ZavriZapisany(subor, iSubor);
    docasny.Umiestni();
}
