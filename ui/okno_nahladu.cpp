#include "ui/okno_nahladu.h"

#include "dokumenty/pamat_stran.h"
#include "dokumenty/rad_nahladu.h"
#include "dokumenty/zvacsenie_strany.h"
#include "grid/velkost_okna.h"
#include "store/prilohy.h"
#include "ui/otvarac_priloh.h"
#include "ui/spolocne_okna.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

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

// The main window a window belongs to: the outermost of its owners.
QWidget* hlavneOkno(QWidget* iOkno)
{
    QWidget* w = iOkno ? iOkno->window() : nullptr;
    while (w && w->parentWidget()) w = w->parentWidget()->window();
    return w;
}

const QString ChybaZobrazenia = QStringLiteral("Súbor sa nepodarilo zobraziť: ");

// The zoom choices: the two fits, then percentages.
struct TVolbaZvacsenia {
    const char* Text;
    TSposobZvacsenia Sposob;
    int Percent;
};
const TVolbaZvacsenia VolbyZvacsenia[] = {
    {"Na šírku", TSposobZvacsenia::NaSirku, 100}, {"Celá strana", TSposobZvacsenia::NaStranu, 100},
    {"50 %", TSposobZvacsenia::Percenta, 50},     {"75 %", TSposobZvacsenia::Percenta, 75},
    {"100 %", TSposobZvacsenia::Percenta, 100},   {"125 %", TSposobZvacsenia::Percenta, 125},
    {"150 %", TSposobZvacsenia::Percenta, 150},   {"200 %", TSposobZvacsenia::Percenta, 200},
    {"300 %", TSposobZvacsenia::Percenta, 300},   {"400 %", TSposobZvacsenia::Percenta, 400},
};

bool jeStrankovany(const TObsahDokumentu& iObsah)
{
    return (iObsah.Druh == TDruhDokumentu::Pdf || iObsah.Druh == TDruhDokumentu::Obrazok) && iObsah.Stran > 0;
}

} // namespace

TStranaNahladuWidget::TStranaNahladuWidget(QWidget* iRodic) : QWidget(iRodic)
{
    setObjectName(QStringLiteral("stranaNahladu"));
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::ClickFocus);
}

void TStranaNahladuWidget::Nastav(const TStranaNahladu& iStrana, double iDpi)
{
    FStrana = iStrana;
    FDpi = iDpi;
    FVyber = QRectF();
    FVybranyText.clear();
    const QSizeF velkost = iStrana.Velkost.isValid() ? iStrana.Velkost : QSizeF(iStrana.Obraz.size()) * 0.75;
    setFixedSize((velkost * bodNaPixel()).toSize());
    update();
}

void TStranaNahladuWidget::NastavZhody(QList<QList<int>> iZhody, int iAktualna)
{
    FZhody = std::move(iZhody);
    FAktualna = iAktualna;
    update();
}

QRect TStranaNahladuWidget::MiestoZhody(int iZhoda) const
{
    QRectF r;
    if (iZhoda >= 0 && iZhoda < FZhody.size())
        for (int i : FZhody[iZhoda]) r |= FStrana.Slova[i].Obdlznik;
    return naPixely(r).toAlignedRect();
}

void TStranaNahladuWidget::Vyber(const QRectF& iVyber)
{
    FVyber = iVyber;
    FVybranyText = TextVyberu(FStrana.Slova, iVyber);
    update();
}

void TStranaNahladuWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), FStrana.Obraz);
    for (int z = 0; z < FZhody.size(); ++z)
        for (int i : FZhody[z])
            p.fillRect(naPixely(FStrana.Slova[i].Obdlznik),
                       z == FAktualna ? QColor(255, 140, 0, 130) : QColor(255, 230, 0, 110));
    if (!FVyber.isNull())
        for (const TSlovoStrany& s : FStrana.Slova)
            if (s.Obdlznik.intersects(FVyber)) p.fillRect(naPixely(s.Obdlznik), QColor(40, 100, 220, 90));
}

void TStranaNahladuWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    setFocus();
    FZaciatok = e->position();
    Vyber(QRectF());
}

void TStranaNahladuWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) return;
    const double k = bodNaPixel();
    Vyber(QRectF(FZaciatok / k, e->position() / k).normalized());
}

QRectF TStranaNahladuWidget::naPixely(const QRectF& iBody) const
{
    const double k = bodNaPixel();
    return QRectF(iBody.topLeft() * k, iBody.size() * k);
}

struct TfrmNahladSuboru::TStav {
    TCielNahladu Ciel;
    TObsahDokumentu Obsah;
    bool MaObsah = false;
    TRadNahladu Rad;
    TPamatStran Pamat;
    // What the request in flight is for: a number → what it asked.
    QHash<quint64, TPoziadavkaNahladu> Odoslane;
    int Strana = 0;
    double Dpi = DpiObrazovky;
    QSizeF VelkostStrany;  // the last page's, for the next page's fit
    QList<int> ZhodyStran; // per page, from the pages' texts
    int AktualnaZhoda = -1;
    bool NaPoslednuZhodu = false; // going back: the page's last match once the page arrives
    QString Sprava;
    QList<bool> Samo;          // per entry of Ciel.Cesta: entered by itself (an envelope's one file)
    QList<TPodpis> PodpisyNad; // the signatures of the envelopes around the file shown

    QWidget* PanelCesty = nullptr;
    QLabel* Cesta = nullptr;
    QWidget* PanelStran = nullptr;
    QSpinBox* CisloStrany = nullptr;
    QLabel* PocetStran = nullptr;
    QComboBox* Zvacsenie = nullptr;
    QWidget* PanelHladania = nullptr;
    QLineEdit* Hladaj = nullptr;
    QLabel* Zhody = nullptr;
    QPushButton* Otvorit = nullptr;
    QTableWidget* Podpisy = nullptr;
    QStackedWidget* Stred = nullptr;
    QLabel* SpravaText = nullptr;
    QScrollArea* Posuv = nullptr;
    TStranaNahladuWidget* StranaW = nullptr;
    QSplitter* TextASubory = nullptr;
    QPlainTextEdit* Text = nullptr;
    QListWidget* Subory = nullptr;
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

TfrmNahladSuboru::TfrmNahladSuboru(QWidget* iVlastnik) : QWidget(iVlastnik, Qt::Window), F(std::make_unique<TStav>())
{
    auto* vrstva = ZacniOkno(*this, "frmNahladSuboru", QStringLiteral("Náhľad súboru"), 900, 1000);

    auto* panel = new QWidget(this);
    auto* riadok = new QHBoxLayout(panel);
    riadok->setContentsMargins(6, 4, 6, 4);
    auto tlacidlo = [&](QWidget* iRodic, const char* iMeno, const QString& iText, const QString& iHint) {
        auto* t = new QToolButton(iRodic);
        t->setObjectName(QLatin1String(iMeno));
        t->setText(iText);
        t->setToolTip(iHint);
        t->setAutoRaise(true);
        return t;
    };

    F->PanelCesty = new QWidget(panel);
    auto* cesta = new QHBoxLayout(F->PanelCesty);
    cesta->setContentsMargins(0, 0, 0, 0);
    auto* spat = new QPushButton(QStringLiteral("Späť"), F->PanelCesty);
    spat->setObjectName(QStringLiteral("btnSpat"));
    spat->setAutoDefault(false);
    F->Cesta = new QLabel(F->PanelCesty);
    F->Cesta->setObjectName(QStringLiteral("lbCesta"));
    cesta->addWidget(spat);
    cesta->addWidget(F->Cesta);
    riadok->addWidget(F->PanelCesty);

    F->PanelStran = new QWidget(panel);
    auto* strany = new QHBoxLayout(F->PanelStran);
    strany->setContentsMargins(0, 0, 0, 0);
    auto* prva = tlacidlo(F->PanelStran, "btnPrva", QStringLiteral("|◀"), QStringLiteral("Prvá strana"));
    auto* predosla = tlacidlo(F->PanelStran, "btnPredosla", QStringLiteral("◀"), QStringLiteral("Predošlá strana"));
    F->CisloStrany = new QSpinBox(F->PanelStran);
    F->CisloStrany->setObjectName(QStringLiteral("sbStrana"));
    F->CisloStrany->setKeyboardTracking(false);
    F->PocetStran = new QLabel(F->PanelStran);
    F->PocetStran->setObjectName(QStringLiteral("lbStran"));
    auto* dalsia = tlacidlo(F->PanelStran, "btnDalsia", QStringLiteral("▶"), QStringLiteral("Ďalšia strana"));
    auto* posledna = tlacidlo(F->PanelStran, "btnPosledna", QStringLiteral("▶|"), QStringLiteral("Posledná strana"));
    F->Zvacsenie = new QComboBox(F->PanelStran);
    F->Zvacsenie->setObjectName(QStringLiteral("cbZvacsenie"));
    for (const TVolbaZvacsenia& v : VolbyZvacsenia) F->Zvacsenie->addItem(QString::fromUtf8(v.Text));
    for (QWidget* w : std::initializer_list<QWidget*>{prva, predosla, F->CisloStrany, F->PocetStran, dalsia, posledna})
        strany->addWidget(w);
    strany->addSpacing(12);
    strany->addWidget(F->Zvacsenie);
    riadok->addWidget(F->PanelStran);

    F->PanelHladania = new QWidget(panel);
    auto* hladanie = new QHBoxLayout(F->PanelHladania);
    hladanie->setContentsMargins(0, 0, 0, 0);
    F->Hladaj = new QLineEdit(F->PanelHladania);
    F->Hladaj->setObjectName(QStringLiteral("edHladaj"));
    F->Hladaj->setPlaceholderText(QStringLiteral("Hľadať v dokumente"));
    F->Hladaj->setClearButtonEnabled(true);
    F->Hladaj->setMinimumWidth(160);
    F->Zhody = new QLabel(F->PanelHladania);
    F->Zhody->setObjectName(QStringLiteral("lbZhody"));
    hladanie->addWidget(F->Hladaj);
    hladanie->addWidget(F->Zhody);
    riadok->addWidget(F->PanelHladania);
    riadok->addStretch(1);
    F->Otvorit = new QPushButton(QStringLiteral("Otvoriť"), panel);
    F->Otvorit->setObjectName(QStringLiteral("btnOtvorit"));
    F->Otvorit->setAutoDefault(false);
    riadok->addWidget(F->Otvorit);
    vrstva->addWidget(panel);

    F->Podpisy = new QTableWidget(0, 4, this);
    F->Podpisy->setObjectName(QStringLiteral("grPodpisy"));
    F->Podpisy->setHorizontalHeaderLabels({QStringLiteral("Podpisovateľ"), QStringLiteral("Čas podpisu"),
                                           QStringLiteral("Čo sa kontrolovalo"), QStringLiteral("Výsledok")});
    F->Podpisy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    F->Podpisy->setSelectionBehavior(QAbstractItemView::SelectRows);
    F->Podpisy->verticalHeader()->hide();
    F->Podpisy->horizontalHeader()->setStretchLastSection(true);
    F->Podpisy->setWordWrap(true);
    F->Podpisy->setMaximumHeight(150);
    vrstva->addWidget(F->Podpisy);

    F->Stred = new QStackedWidget(this);
    F->SpravaText = new QLabel(F->Stred);
    F->SpravaText->setObjectName(QStringLiteral("lbSprava"));
    F->SpravaText->setAlignment(Qt::AlignCenter);
    F->SpravaText->setWordWrap(true);
    F->SpravaText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    F->Stred->addWidget(F->SpravaText);
    F->Posuv = new QScrollArea(F->Stred);
    F->Posuv->setObjectName(QStringLiteral("saStrana"));
    F->Posuv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    F->Posuv->setBackgroundRole(QPalette::Dark);
    F->StranaW = new TStranaNahladuWidget(F->Posuv);
    F->Posuv->setWidget(F->StranaW);
    F->Stred->addWidget(F->Posuv);
    F->TextASubory = new QSplitter(Qt::Vertical, F->Stred);
    F->TextASubory->setObjectName(QStringLiteral("spText"));
    F->Text = VytvorTextNaCitanie(F->TextASubory, "meText");
    F->Subory = new QListWidget(F->TextASubory);
    F->Subory->setObjectName(QStringLiteral("lbSubory"));
    F->TextASubory->addWidget(F->Text);
    F->TextASubory->addWidget(F->Subory);
    F->TextASubory->setStretchFactor(0, 3);
    F->TextASubory->setStretchFactor(1, 1);
    F->Stred->addWidget(F->TextASubory);
    vrstva->addWidget(F->Stred, 1);

    connect(spat, &QPushButton::clicked, this, [this] { Spat(); });
    connect(prva, &QToolButton::clicked, this, [this] { ChodNaStranu(0); });
    connect(predosla, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Strana - 1); });
    connect(dalsia, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Strana + 1); });
    connect(posledna, &QToolButton::clicked, this, [this] { ChodNaStranu(F->Obsah.Stran - 1); });
    connect(F->CisloStrany, &QSpinBox::valueChanged, this, [this](int i) {
        if (i - 1 != F->Strana) ChodNaStranu(i - 1);
    });
    connect(F->Zvacsenie, &QComboBox::currentIndexChanged, this, [this] { ziadajStranu(); });
    connect(F->Hladaj, &QLineEdit::textChanged, this, [this] { Hladaj(F->Hladaj->text()); });
    connect(F->Hladaj, &QLineEdit::returnPressed, this, [this] { DalsiaZhoda(true); });
    connect(F->Otvorit, &QPushButton::clicked, this, [this] { SpustiPrikaz(this, [this] { Otvor(); }); });
    connect(F->Subory, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        if (i) OtvorVnutorny(i->data(Qt::UserRole).toString());
    });

    qApp->installEventFilter(this);
    new TKlavesyOkna(*this, nullptr, nullptr);
    ukazSpravu(QString());
    ObmedzNaObrazovku(*this);
}

TfrmNahladSuboru::~TfrmNahladSuboru() = default;

void TfrmNahladSuboru::Zobraz(const TCielNahladu& iCiel)
{
    zobrazUroven(iCiel, QList<bool>(iCiel.Cesta.size(), false), {});
}

void TfrmNahladSuboru::zobrazUroven(const TCielNahladu& iCiel, const QList<bool>& iSamo,
                                    const QList<TPodpis>& iPodpisyNad)
{
    F->Samo = iSamo;
    F->PodpisyNad = iPodpisyNad;
    if (iCiel.Subor != F->Ciel.Subor) F->Pamat.Vyprazdni();
    if (iCiel.Subor != F->Ciel.Subor || iCiel.Cesta != F->Ciel.Cesta) F->VelkostStrany = QSizeF();
    F->Ciel = iCiel;
    setWindowTitle(QStringLiteral("Náhľad súboru – ") + iCiel.Nazov);
    F->MaObsah = false;
    F->Obsah = TObsahDokumentu();
    F->Strana = std::max(0, iCiel.Strana);
    F->AktualnaZhoda = -1;
    F->ZhodyStran.clear();
    F->Podpisy->hide();
    F->PanelStran->hide();
    F->PanelHladania->hide();
    F->Otvorit->hide();
    F->PanelCesty->setVisible(iSamo.contains(false));
    F->Cesta->setText((QStringList{iCiel.Nazov} + iCiel.Cesta).join(QStringLiteral(" › ")));
    {
        const QSignalBlocker b(F->Hladaj);
        F->Hladaj->setText(iCiel.Hladane);
    }
    ukazSpravu(QStringLiteral("Načítavam…"));
    F->Rad.Zabudni();
    if (!iCiel.Subor) return;
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opObsah;
    p.Nazov = iCiel.Nazov;
    p.Cesta = iCiel.Cesta;
    posli(std::move(p));
}

const TCielNahladu& TfrmNahladSuboru::Ciel() const
{
    return F->Ciel;
}

bool TfrmNahladSuboru::Caka() const
{
    return F->Rad.Caka();
}

QString TfrmNahladSuboru::Sprava() const
{
    return F->Sprava;
}

int TfrmNahladSuboru::Strana() const
{
    return F->Strana;
}

double TfrmNahladSuboru::Dpi() const
{
    return F->Dpi;
}

int TfrmNahladSuboru::PocetPamatanychStran() const
{
    return F->Pamat.Pocet();
}

const TStranaNahladuWidget& TfrmNahladSuboru::StranaWidget() const
{
    return *F->StranaW;
}

void TfrmNahladSuboru::posli(TPoziadavkaNahladu iPoziadavka)
{
    if (auto p = F->Rad.Pridaj(std::move(iPoziadavka))) spusti(std::move(*p));
}

void TfrmNahladSuboru::spusti(TRadNahladu::TPolozka iPolozka)
{
    const quint64 cislo = iPolozka.Cislo;
    F->Odoslane.insert(cislo, iPolozka.Poziadavka);
    // The bytes are taken only when the request goes: a request overtaken while waiting never copies them.
    try {
        iPolozka.Poziadavka.Data = F->Ciel.Subor ? F->Ciel.Subor->Data() : QByteArray();
    } catch (const EKalden& e) {
        prisla(cislo, {}, e.Message());
        return;
    }
    QPointer<TfrmNahladSuboru> okno(this);
    BehNahladu().Spusti(ZapisPoziadavku(iPolozka.Poziadavka),
                        [okno, cislo](const QByteArray& iOdpoved, const QString& iChyba) {
                            if (okno) okno->prisla(cislo, iOdpoved, iChyba);
                        });
}

void TfrmNahladSuboru::prisla(quint64 iCislo, const QByteArray& iOdpoved, const QString& iChyba)
{
    const TPoziadavkaNahladu poziadavka = F->Odoslane.take(iCislo);
    std::optional<TRadNahladu::TPolozka> dalsia;
    const bool aktualna = F->Rad.Prisla(iCislo, dalsia);
    if (dalsia) spusti(std::move(*dalsia));
    if (!aktualna) return;
    try {
        if (!iChyba.isEmpty()) throw EDokument(iChyba);
        TOdpovedNahladu o = CitajOdpoved(iOdpoved);
        if (poziadavka.Operacia == TPoziadavkaNahladu::opObsah) ukazObsah(std::move(o.Obsah));
        else ukazStranu(poziadavka, {std::move(o.Obraz), o.Velkost, std::move(o.Slova)});
    } catch (const EKalden& e) {
        ukazSpravu(ChybaZobrazenia + e.Message());
    } catch (const std::exception& e) {
        ukazSpravu(ChybaZobrazenia + QString::fromUtf8(e.what()));
    }
}

void TfrmNahladSuboru::ukazSpravu(const QString& iSprava)
{
    F->Sprava = iSprava;
    F->SpravaText->setText(iSprava);
    F->Stred->setCurrentWidget(F->SpravaText);
}

void TfrmNahladSuboru::ukazObsah(TObsahDokumentu iObsah)
{
    F->Obsah = std::move(iObsah);
    F->MaObsah = true;
    const TObsahDokumentu& o = F->Obsah;
    // A signed envelope (.p7m) or a .gz around one file: that file is what a user wants to read, under
    // the envelope's signatures.
    if ((o.Druh == TDruhDokumentu::Cms || o.Druh == TDruhDokumentu::Gzip) && o.Text.isEmpty() && o.Subory.size() == 1
        && o.Subory[0].Chyba.isEmpty()) {
        TCielNahladu c = F->Ciel;
        c.Cesta.append(o.Subory[0].Cesta);
        zobrazUroven(c, F->Samo + QList<bool>{true}, F->PodpisyNad + o.Podpisy);
        return;
    }
    const QList<TPodpis> podpisy = F->PodpisyNad + o.Podpisy;
    F->Podpisy->setVisible(!podpisy.isEmpty());
    F->Podpisy->setRowCount(int(podpisy.size()));
    for (int r = 0; r < podpisy.size(); ++r) {
        const TPodpis& p = podpisy[r];
        const QString cas = p.CasPodpisu.isValid()
                                ? QLocale().toString(p.CasPodpisu.toLocalTime(), QStringLiteral("d.M.yyyy HH:mm:ss"))
                                : QString();
        const QString bunky[] = {p.Podpisovatel, cas, p.Kontrola, p.Vysledok};
        for (int s = 0; s < 4; ++s) F->Podpisy->setItem(r, s, new QTableWidgetItem(bunky[s]));
    }
    F->Podpisy->resizeColumnsToContents();
    F->Podpisy->resizeRowsToContents();

    if (jeStrankovany(o)) {
        F->PanelStran->show();
        F->PanelHladania->setVisible(o.Druh == TDruhDokumentu::Pdf);
        F->Strana = std::clamp(F->Strana, 0, o.Stran - 1);
        {
            const QSignalBlocker b(F->CisloStrany);
            F->CisloStrany->setRange(1, o.Stran);
            F->CisloStrany->setValue(F->Strana + 1);
        }
        F->PocetStran->setText(QStringLiteral("z %1").arg(o.Stran));
        {
            // A picture opens whole (never above its own size), a page across the window's width.
            const QSignalBlocker b(F->Zvacsenie);
            if (F->Zvacsenie->currentIndex() < 0 || o.Druh == TDruhDokumentu::Obrazok)
                F->Zvacsenie->setCurrentIndex(o.Druh == TDruhDokumentu::Obrazok ? 1 : 0);
        }
        prepocitajZhody();
        ziadajStranu();
        return;
    }
    QStringList text = o.Text;
    if (text.isEmpty() && !o.Popis.isEmpty()) text.append(o.Popis);
    F->Otvorit->setVisible(o.Text.isEmpty() && o.Subory.isEmpty());
    F->Text->setPlainText(text.join(u'\n'));
    F->Text->setVisible(!text.isEmpty() || o.Subory.isEmpty());
    F->Subory->clear();
    for (const TVnutornySubor& s : o.Subory) {
        auto* polozka =
            new QListWidgetItem(s.Chyba.isEmpty() ? s.Cesta : s.Cesta + QStringLiteral(" – ") + s.Chyba, F->Subory);
        polozka->setData(Qt::UserRole, s.Cesta);
    }
    F->Subory->setVisible(!o.Subory.isEmpty());
    if (!o.Subory.isEmpty()) F->Subory->setCurrentRow(0);
    F->PanelHladania->setVisible(!text.isEmpty());
    F->Sprava.clear();
    F->Stred->setCurrentWidget(F->TextASubory);
    zvyrazniVTexte();
}

void TfrmNahladSuboru::zvyrazniVTexte()
{
    QList<QTextEdit::ExtraSelection> vyber;
    const QString hladane = F->Ciel.Hladane.trimmed();
    QTextDocument* d = F->Text->document();
    if (!hladane.isEmpty())
        for (QTextCursor c = d->find(hladane); !c.isNull() && vyber.size() < 10000; c = d->find(hladane, c)) {
            QTextEdit::ExtraSelection z;
            z.cursor = c;
            z.format.setBackground(QColor(255, 230, 0));
            vyber.append(z);
        }
    F->Text->setExtraSelections(vyber);
    if (hladane.isEmpty()) F->Zhody->clear();
    else if (vyber.isEmpty()) F->Zhody->setText(QStringLiteral("Nenájdené"));
    else F->Zhody->setText(QStringLiteral("%1 zhôd").arg(vyber.size()));
    if (!vyber.isEmpty()) {
        QTextCursor c = vyber.first().cursor;
        F->Text->setTextCursor(c);
    }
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
    if (!F->MaObsah || !jeStrankovany(F->Obsah)) return;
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
    if (!F->MaObsah || !jeStrankovany(F->Obsah)) return;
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
    if (jeStrankovany(F->Obsah)) zvyrazniZhody();
}

void TfrmNahladSuboru::prepocitajZhody()
{
    if (F->MaObsah && !jeStrankovany(F->Obsah)) {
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
    if (!jeStrankovany(F->Obsah)) {
        // The text box: from the cursor on, round the text's end.
        const QString hladane = F->Ciel.Hladane.trimmed();
        const QTextDocument::FindFlags smer = iDopredu ? QTextDocument::FindFlags() : QTextDocument::FindBackward;
        if (!F->Text->find(hladane, smer)) {
            QTextCursor c = F->Text->textCursor();
            c.movePosition(iDopredu ? QTextCursor::Start : QTextCursor::End);
            F->Text->setTextCursor(c);
            F->Text->find(hladane, smer);
        }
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

void TfrmNahladSuboru::OtvorVnutorny(const QString& iCesta)
{
    TCielNahladu c = F->Ciel;
    c.Cesta.append(iCesta);
    c.Strana = 0;
    zobrazUroven(c, F->Samo + QList<bool>{false}, {});
}

void TfrmNahladSuboru::Spat()
{
    // Up past the levels entered by themselves (an envelope's file), to the container a user chose from.
    TCielNahladu c = F->Ciel;
    QList<bool> samo = F->Samo;
    while (!c.Cesta.isEmpty()) {
        c.Cesta.removeLast();
        if (!samo.takeLast()) break;
    }
    if (c.Cesta == F->Ciel.Cesta) return;
    c.Strana = 0;
    Zobraz(c);
}

void TfrmNahladSuboru::Otvor()
{
    if (!F->Ciel.Subor) return;
    OtvorPrilohu(*F->Ciel.Subor, F->Ciel.Zaklad.isEmpty() ? F->Ciel.Nazov : F->Ciel.Zaklad, OtvaracPriloh());
}

void TfrmNahladSuboru::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A fit follows the window's size.
    if (F->MaObsah && jeStrankovany(F->Obsah) && F->Zvacsenie->currentIndex() <= 1) ziadajStranu();
}

bool TfrmNahladSuboru::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Hide && o == parent() && parentWidget() && parentWidget()->parentWidget()) {
        // The modal window that held it closes: back to the main window, where it was.
        o->removeEventFilter(this);
        const QRect miesto = geometry();
        const bool videne = isVisible();
        setParent(hlavneOkno(parentWidget()), windowFlags());
        setGeometry(miesto);
        if (videne) show();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // A key reaches the filter once, on its way to the focused widget of this window.
    if (!w || w->window() != this || w != QApplication::focusWidget()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool strany = F->MaObsah && jeStrankovany(F->Obsah) && F->Stred->currentWidget() == F->Posuv;
    const bool vPoliTextu = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                            || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w);
    if (k->matches(QKeySequence::Find) && F->PanelHladania->isVisible()) {
        F->Hladaj->setFocus();
        F->Hladaj->selectAll();
        return true;
    }
    if (k->key() == Qt::Key_F3 && (k->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        DalsiaZhoda(!(k->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (strany && k->matches(QKeySequence::Copy) && !vPoliTextu) {
        Kopiruj();
        return true;
    }
    if (strany && k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)
        && !qobject_cast<QPlainTextEdit*>(w)) {
        ChodNaStranu(F->Strana + (k->key() == Qt::Key_PageUp ? -1 : 1));
        return true;
    }
    return false;
}

TfrmNahladSuboru* NahladOkna(QWidget* iOkno)
{
    // Searched below the main window, not only among its children: over a modal window the preview is
    // that window's own for a while (UkazNahlad).
    QWidget* hlavne = hlavneOkno(iOkno);
    return hlavne ? hlavne->findChild<TfrmNahladSuboru*>() : nullptr;
}

void UkazNahlad(QWidget* iOkno, const TCielNahladu& iCiel, bool iAktivuj)
{
    TfrmNahladSuboru* okno = NahladOkna(iOkno);
    if (!okno) okno = new TfrmNahladSuboru(hlavneOkno(iOkno));
    // A modal window (the record detail) takes input from every window but its own: while it is open the
    // preview becomes its child, and goes back to the main window when it closes.
    QWidget* modalne = QApplication::activeModalWidget();
    if (modalne && modalne != okno->parentWidget() && hlavneOkno(modalne) == hlavneOkno(iOkno)) {
        const QRect miesto = okno->geometry();
        const bool videne = okno->isVisible();
        okno->setParent(modalne, okno->windowFlags());
        okno->setGeometry(miesto);
        if (videne) okno->show();
        okno->SledujModalne(modalne);
    }
    okno->Zobraz(iCiel);
    if (!okno->isVisible()) {
        okno->setAttribute(Qt::WA_ShowWithoutActivating, !iAktivuj);
        okno->show();
        okno->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (iAktivuj) {
        okno->raise();
        okno->activateWindow();
    }
}

void ZabudniNahlad(QWidget* iOkno)
{
    if (TfrmNahladSuboru* okno = NahladOkna(iOkno)) {
        okno->close();
        okno->Zobraz(TCielNahladu());
    }
}

void TfrmNahladSuboru::SledujModalne(QWidget* iModalne)
{
    iModalne->installEventFilter(this);
}

bool NahladOtvoreny(QWidget* iOkno)
{
    const TfrmNahladSuboru* okno = NahladOkna(iOkno);
    return okno && okno->isVisible();
}
