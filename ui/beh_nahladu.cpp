#include "ui/beh_nahladu.h"

#include "dokumenty/proces_nahladu.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>

namespace {

// A thread per request: the worker process is waited for there, never on the GUI thread. The window
// keeps at most one request in flight, so at most one such thread runs for it.
class TBehVoVlakne : public TBehNahladu {
public:
    void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) override
    {
        struct TVysledok {
            QByteArray Odpoved;
            QString Chyba;
        };
        auto vysledok = std::make_shared<TVysledok>();
        TSpustacProcesu* spustac = &SpustacNahladu();
        QThread* vlakno = QThread::create([spustac, vstup = iPoziadavka, vysledok] {
            try {
                vysledok->Odpoved = spustac->Spusti(vstup);
            } catch (const EKalden& e) {
                vysledok->Chyba = e.Message();
            } catch (const std::exception& e) {
                vysledok->Chyba = QString::fromUtf8(e.what());
            }
        });
        // The answer reaches the GUI thread through the finished signal; the thread object goes after it.
        QObject::connect(vlakno, &QThread::finished, qApp,
                         [vysledok, iHotovo = std::move(iHotovo)] { iHotovo(vysledok->Odpoved, vysledok->Chyba); });
        QObject::connect(vlakno, &QThread::finished, vlakno, &QObject::deleteLater);
        vlakno->start();
    }
};

TBehNahladu*& nahradnyBeh()
{
    static TBehNahladu* b = nullptr;
    return b;
}

} // namespace

TBehNahladu& BehNahladu()
{
    static TBehVoVlakne predvoleny;
    return nahradnyBeh() ? *nahradnyBeh() : predvoleny;
}

TBehNahladu* NastavBehNahladu(TBehNahladu* iBeh)
{
    return std::exchange(nahradnyBeh(), iBeh);
}
