// The load over arbitrary bytes on one thread and with embedded files verified, and tables written, on
// other threads: both must end alike (the same message or none) and leave the same store, warnings and
// progress reports; the reader alone gives the same events read directly and ahead. Any difference
// aborts; built with ThreadSanitizer it also looks for data races.
#include "store/overovanie_suborov.h"
#include "store/viewer_data.h"
#include "store/zapis_tabuliek.h"
#include "transfer/xml_citac.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <cstdlib>

namespace {

struct TStav {
    QString chyba;
    std::vector<int> priebeh;
    QStringList obsah;
};

TStav nacitaj(TViewerData& iData, const QByteArray& iVstup, const char* iVlakna)
{
    qputenv(PremennaVlakien, iVlakna);
    TStav s;
    QBuffer b;
    b.setData(iVstup);
    b.open(QIODevice::ReadOnly);
    try {
        iData.Nacitaj(b, QStringLiteral("fuzz.xml"), [&](int p) { s.priebeh.push_back(p); });
    } catch (const EKalden& e) {
        s.chyba = e.Message();
    }
    auto tabulka = [&](const TMemTable& t) {
        s.obsah << QString::number(t.PhysicalCount());
        for (int r = 0; r < t.PhysicalCount(); ++r)
            for (int i = 0; i < t.FieldCount(); ++i)
                if (!t.Field(i).IsNullAt(r)) s.obsah << t.Field(i).AsStringAt(r);
    };
    for (int t = 0; t < PocetPrenosTabuliek; ++t) tabulka(iData.Tabulka(t));
    tabulka(iData.Ukony());
    tabulka(iData.Suvisiace());
    for (const auto& [nazov, hodnota] : iData.Hlavicka()) s.obsah << nazov + u'=' + hodnota;
    for (int i = 1; i <= iData.PocetSuborov(); ++i) {
        const TViewerSubor& f = *iData.Subor(i);
        s.obsah << f.NazovSuboru << f.Mime << QString::number(f.Tab) << QString::number(f.Stlpec)
                << QString::number(f.Jedin)
                << QString::fromLatin1(QCryptographicHash::hash(f.Data(), QCryptographicHash::Sha256).toHex());
    }
    s.obsah << iData.Upozornenia();
    return s;
}

// The reader's own events, read directly or ahead on a thread: kind, name, text, position, an
// attribute, the error.
QStringList udalosti(const QByteArray& iVstup, bool iVopred)
{
    QBuffer b;
    b.setData(iVstup);
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    if (iVopred) r.CitajVopred();
    QStringList s;
    try {
        for (int koniec = 0; koniec < 2;) {
            const TPrenosXmlUdalost u = r.Dalsi();
            if (u == xuKoniecDokumentu) ++koniec;
            s << QString::number(int(u)) << r.Nazov() << r.Text() << QString::number(r.PoziciaVstupu())
              << r.Atribut(u"id");
        }
    } catch (const EKalden& e) {
        s << e.Message();
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TViewerData jedno, viac; // reused, as the window reuses its store for every file
    const QByteArray vstup(reinterpret_cast<const char*>(data), qsizetype(size));
    // Batches of a few writes: a small input crosses many, and the reader waits for the writing thread.
    TZapisTabuliek::NastavPrikazovVDavke(5);
    const TStav a = nacitaj(jedno, vstup, "1");
    const TStav b = nacitaj(viac, vstup, "3");
    if (a.chyba != b.chyba || a.priebeh != b.priebeh || a.obsah != b.obsah) std::abort();
    if (udalosti(vstup, false) != udalosti(vstup, true)) std::abort();
    return 0;
}
