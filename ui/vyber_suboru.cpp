#include "ui/vyber_suboru.h"

#include "ui/otvarac_priloh.h"
#include "ui/spolocne_okna.h"

#include <QCursor>
#include <QMenu>

namespace {

std::unique_ptr<TViewerVyberSuboru>& aktualny()
{
    static std::unique_ptr<TViewerVyberSuboru> v;
    return v;
}

} // namespace

TViewerVyberSuboru::TViewerVyberSuboru(QObject* iVlastnik, const TSuboryZaznamu& iSubory)
    : QObject(iVlastnik), FPonuka(std::make_unique<QMenu>()), FSubory(iSubory)
{
    FPonuka->setObjectName(QStringLiteral("pmVyberSuboru"));
    for (std::size_t i = 0; i < FSubory.size(); ++i) {
        // "&" is shown as itself, never as an access key.
        QString popis = FSubory[i].Popis;
        popis.replace(u'&', QStringLiteral("&&"));
        QAction* a = FPonuka->addAction(popis);
        connect(a, &QAction::triggered, this, [this, i] {
            SpustiPrikaz(nullptr, [this, i] { OtvorPrilohu(*FSubory[i].Subor, FSubory[i].Zaklad, OtvaracPriloh()); });
        });
    }
}

TViewerVyberSuboru::~TViewerVyberSuboru() = default;

void TViewerVyberSuboru::Zobraz()
{
    FPonuka->popup(QCursor::pos());
}

void PonukniSubory(const TSuboryZaznamu& iSubory)
{
    aktualny().reset();
    aktualny() = std::make_unique<TViewerVyberSuboru>(nullptr, iSubory);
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

bool OtvorSuborZaznamuOkna(QWidget* iVlastnik, const TViewerData& iData, int iTab, qint64 iJedin)
{
    // A file that failed to open was offered all the same: the error box says why.
    bool ponuknute = true;
    SpustiPrikaz(iVlastnik, [&] { ponuknute = OtvorSuborZaznamu(iData, iTab, iJedin, OtvaracPriloh(), PonukniSubory); });
    return ponuknute;
}
