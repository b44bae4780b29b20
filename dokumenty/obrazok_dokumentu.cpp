#include "dokumenty/obrazok_dokumentu.h"

#include <QBuffer>
#include <QImageReader>

namespace {

const QString Necitatelny = QStringLiteral("Obrázok sa nedá prečítať (neznámy alebo poškodený formát).");

// Frames are counted and chosen before the size is asked for: Qt 6.4's TIFF reader, once asked for
// the size, reopens the file at the wrong place and then counts one frame and jumps to none.
void overCitatelnost(QImageReader& ioCitac)
{
    if (!ioCitac.canRead()) throw EDokument(Necitatelny);
}

void overVelkost(QImageReader& ioCitac, const TRozpocetDokumentu& iRozpocet)
{
    const QSize s = ioCitac.size();
    if (!s.isValid()) throw EDokument(Necitatelny);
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
    overCitatelnost(citac);
    const int snimok = citac.imageCount();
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
    overCitatelnost(citac);
    if (iStrana > 0 && !citac.jumpToImage(iStrana))
        throw EDokument(QStringLiteral("Obrázok nemá stranu %1.").arg(iStrana + 1));
    // The size of the frame to decode, checked before its pixels are.
    overVelkost(citac, iRozpocet);
    QImage obraz = citac.read();
    if (obraz.isNull()) throw EDokument(QStringLiteral("Obrázok sa nepodarilo dekódovať: %1").arg(citac.errorString()));
    return obraz;
}
