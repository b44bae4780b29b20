#include "dokumenty/obrazok_dokumentu.h"

#include <QBuffer>
#include <QImageReader>

namespace {

void overVelkost(QImageReader& ioCitac, const TRozpocetDokumentu& iRozpocet)
{
    if (!ioCitac.canRead())
        throw EDokument(QStringLiteral("Obrázok sa nedá prečítať (neznámy alebo poškodený formát)."));
    const QSize s = ioCitac.size();
    if (!s.isValid()) throw EDokument(QStringLiteral("Obrázok sa nedá prečítať (neznámy alebo poškodený formát)."));
    if (double(s.width()) * s.height() > double(iRozpocet.Limity().PixelovObrazka))
        throw EDokument(
            QStringLiteral("Obrázok je príliš veľký na zobrazenie (%1 × %2 bodov).").arg(s.width()).arg(s.height()));
}

} // namespace

TObsahDokumentu CitajObrazok(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet)
{
    QBuffer b;
    b.setData(iData);
    b.open(QIODevice::ReadOnly);
    QImageReader citac(&b);
    // Frames are counted before anything else is read: Qt's TIFF reader counts from where the device
    // stands, and after the size was read it would find no header there and say one.
    const int snimok = citac.imageCount();
    b.seek(0);
    overVelkost(citac, iRozpocet);
    TObsahDokumentu o;
    o.Druh = TDruhDokumentu::Obrazok;
    // Readers that know no frames (PNG, JPEG) say 0: the picture itself is one.
    o.Stran = std::max(1, std::min(snimok, iRozpocet.Limity().Stran));
    return o;
}

QImage StranaObrazka(const QByteArray& iData, int iStrana, const TRozpocetDokumentu& iRozpocet)
{
    QBuffer b;
    b.setData(iData);
    b.open(QIODevice::ReadOnly);
    QImageReader citac(&b);
    citac.setAutoTransform(true);
    // The frame is chosen first, for the same reason as in CitajObrazok.
    if (iStrana > 0 && !citac.jumpToImage(iStrana))
        throw EDokument(QStringLiteral("Obrázok nemá stranu %1.").arg(iStrana + 1));
    overVelkost(citac, iRozpocet);
    QImage obraz = citac.read();
    if (obraz.isNull()) throw EDokument(QStringLiteral("Obrázok sa nepodarilo dekódovať: %1").arg(citac.errorString()));
    return obraz;
}
