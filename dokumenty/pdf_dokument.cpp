#include "dokumenty/pdf_dokument.h"

#include <poppler-qt6.h>

#include <QThread>

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Below this many pages a second parse of the file and a thread cost more than they save.
constexpr int StranNaVlakna = 4;
constexpr int NajviacVlakien = 4;

std::unique_ptr<Poppler::Document> nacitaj(const QByteArray& iData)
{
    auto d = Poppler::Document::loadFromData(iData);
    if (!d) throw EDokument(QStringLiteral("Súbor nie je čitateľný dokument PDF."));
    if (d->isLocked()) throw EDokument(QStringLiteral("Dokument PDF je chránený heslom."));
    return d;
}

std::unique_ptr<Poppler::Document> otvor(const QByteArray& iData)
{
    // Poppler tells its complaints about damaged files on the standard error; the caller reports. The
    // function is the process's, so it is set here only, never from a reading thread.
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    return nacitaj(iData);
}

QString textStrany(Poppler::Document& iDokument, int iStrana)
{
    const std::unique_ptr<Poppler::Page> s(iDokument.page(iStrana));
    return s ? s->text(QRectF()) : QString();
}

void pridajStrany(Poppler::Document& iDokument, int iOd, int iDo, QStringList& ioText)
{
    for (int i = iOd; i < iDo; ++i) ioText.append(textStrany(iDokument, i));
}

// Pages [iOd, iDo) on a thread of their own: a Poppler document is never shared between threads, so
// the thread parses the same bytes into its own.
void citajUsek(const QByteArray& iData, int iOd, int iDo, QStringList& oText, std::exception_ptr& oChyba)
{
    try {
        pridajStrany(*nacitaj(iData), iOd, iDo, oText);
    } catch (...) {
        oChyba = std::current_exception();
    }
}

} // namespace

int VlakienPdf(int iVlakien, int iStran)
{
    if (iStran < StranNaVlakna) return 1;
    const int vlakien = iVlakien > 0 ? iVlakien : QThread::idealThreadCount();
    return std::clamp(std::min(vlakien, iStran / 2), 1, NajviacVlakien);
}

TObsahDokumentu CitajPdf(const QByteArray& iData, const TRozpocetDokumentu& iRozpocet)
{
    auto d = otvor(iData);
    TObsahDokumentu o;
    o.Druh = TDruhDokumentu::Pdf;
    o.Stran = d->numPages();
    if (o.Stran > iRozpocet.Limity().Stran)
        throw EDokument(QStringLiteral("Dokument PDF má viac ako %1 strán.").arg(iRozpocet.Limity().Stran));
    const int vlakien = VlakienPdf(iRozpocet.Limity().Vlakien, o.Stran);
    if (vlakien == 1) {
        pridajStrany(*d, 0, o.Stran, o.Text);
        return o;
    }
    // Contiguous ranges, the first on this thread. Its first page is read before the others start:
    // Poppler sets up some process-wide state lazily on the first page it interprets.
    const auto zaciatok = [&](int iUsek) { return int(qint64(o.Stran) * iUsek / vlakien); };
    std::vector<QStringList> texty(vlakien);
    std::vector<std::exception_ptr> chyby(vlakien);
    texty[0].append(textStrany(*d, 0));
    {
        std::vector<std::jthread> vlakna;
        try {
            for (int u = 1; u < vlakien; ++u)
                vlakna.emplace_back(citajUsek, std::cref(iData), zaciatok(u), zaciatok(u + 1), std::ref(texty[u]),
                                    std::ref(chyby[u]));
            pridajStrany(*d, 1, zaciatok(1), texty[0]);
        } catch (...) {
            chyby[0] = std::current_exception();
        }
    } // the threads end here
    for (const std::exception_ptr& c : chyby)
        if (c) std::rethrow_exception(c);
    for (QStringList& t : texty) o.Text += std::move(t);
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
