#include "ui/okno_nahladu.h"

#include "dokumenty/proces_nahladu.h"
#include "grid/velkost_okna.h"
#include "ui/spolocne_okna.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>

namespace {

// A thread per request: the worker process is waited for there, never on the GUI thread.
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

// The main window a window belongs to: the outermost of its owners.
QWidget* hlavneOkno(QWidget* iOkno)
{
    QWidget* w = iOkno ? iOkno->window() : nullptr;
    while (w && w->parentWidget()) w = w->parentWidget()->window();
    return w;
}

} // namespace

struct TfrmNahlad::TStav {
    TCielNahladu Ciel;
    QLabel* Sprava = nullptr;
    bool Caka = false;
};

TBehNahladu& BehNahladu()
{
    static TBehVoVlakne predvoleny;
    return nahradnyBeh() ? *nahradnyBeh() : predvoleny;
}

TBehNahladu* NastavBehNahladu(TBehNahladu* iBeh)
{
    return std::exchange(nahradnyBeh(), iBeh);
}

TfrmNahlad::TfrmNahlad(QWidget* iVlastnik) : QWidget(iVlastnik, Qt::Window), F(std::make_unique<TStav>())
{
    auto* vrstva = ZacniOkno(*this, "frmNahlad", QStringLiteral("Náhľad súboru"), 900, 760);
    F->Sprava = new QLabel(this);
    F->Sprava->setObjectName(QStringLiteral("lbSprava"));
    F->Sprava->setAlignment(Qt::AlignCenter);
    vrstva->addWidget(F->Sprava, 1);
    new TKlavesyOkna(*this, nullptr, nullptr);
    ObmedzNaObrazovku(*this);
}

TfrmNahlad::~TfrmNahlad() = default;

void TfrmNahlad::Zobraz(const TCielNahladu& iCiel)
{
    F->Ciel = iCiel;
    setWindowTitle(QStringLiteral("Náhľad súboru – ") + iCiel.Nazov);
    F->Sprava->setText(iCiel.Nazov);
}

const TCielNahladu& TfrmNahlad::Ciel() const
{
    return F->Ciel;
}

bool TfrmNahlad::Caka() const
{
    return F->Caka;
}

QString TfrmNahlad::Sprava() const
{
    return F->Sprava->isVisible() ? F->Sprava->text() : QString();
}

TfrmNahlad* NahladOkna(QWidget* iOkno)
{
    QWidget* hlavne = hlavneOkno(iOkno);
    return hlavne ? hlavne->findChild<TfrmNahlad*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void UkazNahlad(QWidget* iOkno, const TCielNahladu& iCiel, bool iAktivuj)
{
    TfrmNahlad* okno = NahladOkna(iOkno);
    if (!okno) {
        okno = new TfrmNahlad(hlavneOkno(iOkno));
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    okno->Zobraz(iCiel);
    if (!okno->isVisible()) {
        if (!iAktivuj) okno->setAttribute(Qt::WA_ShowWithoutActivating, true);
        okno->show();
        okno->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (iAktivuj) {
        okno->raise();
        okno->activateWindow();
    }
}

bool NahladOtvoreny(QWidget* iOkno)
{
    const TfrmNahlad* okno = NahladOkna(iOkno);
    return okno && okno->isVisible();
}
