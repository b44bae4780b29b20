#include "ui/vyber_suboru.h"

#include "ui/otvarac_priloh.h"
#include "ui/sledovanie_nahladu.h"
#include "ui/spolocne_okna.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>

namespace {

std::unique_ptr<TViewerVyberSuboru>& aktualny()
{
    static std::unique_ptr<TViewerVyberSuboru> v;
    return v;
}

// A menu taller than the screen scrolls instead of opening further columns, which can lie off the
// screen's edge: every entry stays reachable by the mouse (scroll arrows, wheel) and by the keys.
class TPosuvnaPonuka : public QProxyStyle {
public:
    TPosuvnaPonuka() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint iHint, const QStyleOption* iVolba, const QWidget* iWidget,
                  QStyleHintReturn* oNavrat) const override
    {
        if (iHint == SH_Menu_Scrollable) return 1;
        return QProxyStyle::styleHint(iHint, iVolba, iWidget, oNavrat);
    }
};

// The hourglass while a file is written and handed to the desktop, restored also on failure.
class TCakanie {
public:
    TCakanie()
    {
        if (FZapnute) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TCakanie()
    {
        if (FZapnute) QGuiApplication::restoreOverrideCursor();
    }
    TCakanie(const TCakanie&) = delete;
    TCakanie& operator=(const TCakanie&) = delete;

private:
    // Only a GUI application has a cursor.
    const bool FZapnute = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
};

} // namespace

TViewerVyberSuboru::TViewerVyberSuboru(QObject* iVlastnik, const TSuboryZaznamu& iSubory, QWidget* iOkno)
    : QObject(iVlastnik), FStyl(std::make_unique<TPosuvnaPonuka>()), FPonuka(std::make_unique<QMenu>()),
      FSubory(iSubory)
{
    FPonuka->setObjectName(QStringLiteral("pmVyberSuboru"));
    FPonuka->setStyle(FStyl.get());
    FPonuka->setToolTipsVisible(true);
    const QFontMetrics pismo(FPonuka->font());
    const int sirka = SirkaPolozkyVyberu(pismo);
    for (std::size_t i = 0; i < FSubory.size(); ++i) {
        const QString& cely = FSubory[i].Popis;
        // "&" is shown as itself, never as an access key.
        QString popis = pismo.elidedText(cely, Qt::ElideMiddle, sirka);
        popis.replace(u'&', QStringLiteral("&&"));
        QAction* a = FPonuka->addAction(popis);
        if (pismo.horizontalAdvance(cely) > sirka) a->setToolTip(cely);
        connect(a, &QAction::triggered, this, [this, i] {
            SpustiPrikaz(nullptr, [this, i] { OtvorPrilohu(*FSubory[i].Subor, FSubory[i].Zaklad, OtvaracPriloh()); });
        });
    }
    FSledovanie = new TSledovanieNahladu(
        iOkno,
        [this]() -> std::optional<TCielNahladu> {
            if (FVybrana < 0 || FVybrana >= int(FSubory.size())) return std::nullopt;
            return CielNahladu(FSubory[std::size_t(FVybrana)]);
        },
        this);
    connect(FPonuka.get(), &QMenu::hovered, this, [this](QAction* a) {
        FVybrana = polozka(a);
        FSledovanie->Posun();
    });
    FPonuka->installEventFilter(this);
}

int TViewerVyberSuboru::polozka(const QAction* iAkcia) const
{
    const int i = int(FPonuka->actions().indexOf(iAkcia));
    return i < int(FSubory.size()) ? i : -1;
}

void TViewerVyberSuboru::Nahlad(int iPolozka)
{
    if (iPolozka < 0 || iPolozka >= int(FSubory.size())) return;
    FPonuka->close();
    const TCielNahladu ciel = CielNahladu(FSubory[std::size_t(iPolozka)]);
    SpustiPrikaz(nullptr, [this, &ciel] { FSledovanie->Ukaz(ciel); });
}

bool TViewerVyberSuboru::eventFilter(QObject* o, QEvent* e)
{
    // The menu holds the keyboard while it is open: its F3 is the entry's preview.
    if (o == FPonuka.get() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F3 && !(k->modifiers() & ~Qt::KeypadModifier)) {
            Nahlad(polozka(FPonuka->activeAction()));
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

TViewerVyberSuboru::~TViewerVyberSuboru()
{
    // The menu goes before this object's base: it tells this object nothing more.
    FPonuka->removeEventFilter(this);
    disconnect(FPonuka.get(), nullptr, this, nullptr);
}

void TViewerVyberSuboru::Zobraz()
{
    FPonuka->popup(QCursor::pos());
}

int SirkaPolozkyVyberu(const QFontMetrics& iPismo)
{
    int sirka = 80 * iPismo.averageCharWidth();
    const QScreen* obrazovka = QGuiApplication::screenAt(QCursor::pos());
    if (!obrazovka) obrazovka = QGuiApplication::primaryScreen();
    if (obrazovka) sirka = std::min(sirka, obrazovka->availableGeometry().width() / 3);
    return sirka;
}

void PonukniSubory(const TSuboryZaznamu& iSubory, QWidget* iOkno)
{
    aktualny().reset();
    aktualny() = std::make_unique<TViewerVyberSuboru>(nullptr, iSubory, iOkno);
    aktualny()->Zobraz();
}

TViewerVyberSuboru* AktualnyVyberSuboru()
{
    return aktualny().get();
}

void ZrusVyberSuboru()
{
    aktualny().reset();
}

bool OtvorSuborZaznamu(const TViewerData& iData, int iTab, qint64 iJedin, TOtvaracPriloh& iOtvarac,
                       const TVyberSuboru& iVyber)
{
    const TSuboryZaznamu subory = SuboryZaznamu(iData, iTab, iJedin);
    if (subory.empty()) return false;
    if (subory.size() == 1) {
        TCakanie cakanie;
        OtvorPrilohu(*subory.front().Subor, subory.front().Zaklad, iOtvarac);
    } else if (iVyber) {
        iVyber(subory);
    }
    return true;
}

bool OtvorSuborZaznamuOkna(QWidget* iVlastnik, const TViewerData& iData, int iTab, qint64 iJedin)
{
    // A file that failed to open was offered all the same: the error box says why.
    bool ponuknute = true;
    const TVyberSuboru ponukni = [iVlastnik](const TSuboryZaznamu& iSubory) { PonukniSubory(iSubory, iVlastnik); };
    SpustiPrikaz(iVlastnik, [&] { ponuknute = OtvorSuborZaznamu(iData, iTab, iJedin, OtvaracPriloh(), ponukni); });
    return ponuknute;
}
