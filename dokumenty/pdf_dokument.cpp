#include "dokumenty/pdf_dokument.h"

#include <poppler-qt6.h>

#include <memory>

namespace {

std::unique_ptr<Poppler::Document> otvor(const QByteArray& iData)
{
    // Poppler tells its complaints about damaged files on the standard error; the caller reports.
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    auto d = Poppler::Document::loadFromData(iData);
    if (!d) throw EDokument(QStringLiteral("Súbor nie je čitateľný dokument PDF."));
    if (d->isLocked()) throw EDokument(QStringLiteral("Dokument PDF je chránený heslom."));
    return d;
}

} // namespace

TObsahDokumentu CitajPdf(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet)
{
    auto d = otvor(iData);
    TObsahDokumentu o;
    o.Druh = TDruhDokumentu::Pdf;
    o.Stran = d->numPages();
    if (o.Stran > iRozpocet.Limity().Stran)
        throw EDokument(QStringLiteral("Dokument PDF má viac ako %1 strán.").arg(iRozpocet.Limity().Stran));
    for (int i = 0; i < o.Stran; ++i) {
        const std::unique_ptr<Poppler::Page> s(d->page(i));
        o.Text.append(s ? s->text(QRectF()) : QString());
    }
    return o;
}

QImage StranaPdf(const QByteArray& iData, int iStrana, double iDpi, const TRozpocetDokumentu& iRozpocet,
                 QSizeF* oVelkost, QList<TSlovoStrany>* oSlova)
{
    auto d = otvor(iData);
    d->setRenderHint(Poppler::Document::Antialiasing);
    d->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> s(iStrana >= 0 && iStrana < d->numPages() ? d->page(iStrana) : nullptr);
    if (!s) throw EDokument(QStringLiteral("Dokument PDF nemá stranu %1.").arg(iStrana + 1));
    const QSizeF body = s->pageSizeF();
    const double sirka = body.width() * iDpi / 72.0, vyska = body.height() * iDpi / 72.0;
    if (!(sirka * vyska <= double(iRozpocet.Limity().PixelovObrazka)))
        throw EDokument(QStringLiteral("Strana %1 dokumentu PDF je príliš veľká na zobrazenie.").arg(iStrana + 1));
    QImage obraz = s->renderToImage(iDpi, iDpi);
    if (obraz.isNull())
        throw EDokument(QStringLiteral("Stranu %1 dokumentu PDF sa nepodarilo vykresliť.").arg(iStrana + 1));
    if (oVelkost) *oVelkost = body;
    if (oSlova) {
        oSlova->clear();
        for (const std::unique_ptr<Poppler::TextBox>& slovo : s->textList())
            if (slovo) oSlova->append({slovo->text(), slovo->boundingBox()});
    }
    return obraz;
}
