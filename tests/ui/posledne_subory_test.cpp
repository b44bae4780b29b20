// The last transfers opened and a file dropped onto the main window: the list's menu entries, a listed
// file that is gone, and what a drop opens.
#include "presentation/posledne_subory.h"

#include "okna_prenos.h"
#include "okna_seamy.h"
#include "pomocky/straz_lokality.h"
#include "presentation/pretiahnutie_suboru.h"
#include "tests/presentation/posledne_subory_pomocky.h"
#include "ui/hlavne_okno.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

TEST_F(PosledneSubory, PolozkyPonukySuboryAChybajuciSubor)
{
    // Popis numbers entries from 1, so index 0 gives "&1" and index 7 gives "&8", an Alt mnemonic
    // for each entry; an ampersand in the file name is doubled, so "a&b.xml" shows literally
    // instead of making "b" a mnemonic.
    EXPECT_EQ(TPosledneSubory::Popis(0, QStringLiteral("/x/prenos.xml")), QStringLiteral("&1 prenos.xml"));
    EXPECT_EQ(TPosledneSubory::Popis(7, QStringLiteral("/x/a&b.xml")), QStringLiteral("&8 a&&b.xml"));

    TViewerData data;
    const QString prvy = okna_prenos::Zapis(dir, data);
    const QString druhy = cesta(QStringLiteral("druhy.xml"));
    // The second file is a byte copy of the first, so both load the same transfer and only their
    // names differ in the menu.
    ASSERT_TRUE(QFile::copy(prvy, druhy));
    // Lives across both windows below, so the messages checked after the inner block are read from
    // it.
    okna::TSeamy seamy;
    {
        TfrmViewerSpisy okno;
        okno.OtvorSubor(prvy, false);
        okno.OtvorSubor(druhy, false);
        // Each open puts its file at the front: after prvy and then druhy, druhy leads and prvy
        // follows in its QDir::cleanPath form.
        EXPECT_EQ(okno.PosledneSubory(), (QStringList{druhy, QDir::cleanPath(prvy)}));
        auto* ponuka = okno.findChild<QMenu*>(QStringLiteral("mSubor"));
        QStringList texty;
        for (QAction* a : ponuka->actions()) texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // The recent entries sit between two separators, after the open and information commands
        // and before Koniec; "okna.xml" is the name Zapis gave the first file, as the window title
        // below confirms.
        EXPECT_EQ(texty, (QStringList{QStringLiteral("&Otvoriť súbor..."), QStringLiteral("&Informácie o súbore..."),
                                      QStringLiteral("-"), QStringLiteral("&1 druhy.xml"),
                                      QStringLiteral("&2 okna.xml"), QStringLiteral("-"), QStringLiteral("&Koniec")}));
        QAction* druhaPolozka = okno.findChild<QAction*>(QStringLiteral("miPosledny2"));
        ASSERT_TRUE(druhaPolozka);
        // The menu text shows only the file name; the tooltip carries the full path with native
        // separators.
        EXPECT_EQ(druhaPolozka->toolTip(), QDir::toNativeSeparators(QDir::cleanPath(prvy)));
        // The shortcut matches the entry's "&2" position.
        EXPECT_EQ(druhaPolozka->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
        druhaPolozka->trigger();
        EXPECT_TRUE(okno.windowTitle().endsWith(QStringLiteral(" - okna.xml"))) << okno.windowTitle().toStdString();
        // Reopening an entry from the list moves it back to the front.
        EXPECT_EQ(okno.PosledneSubory().front(), QDir::cleanPath(prvy));
    }
    // The file is gone by the next run: picking it tells so, drops it and loads nothing.
    ASSERT_TRUE(QFile::remove(druhy));
    // A new window, made after the first one is destroyed, reads the stored list, which still
    // holds both entries although druhy is deleted.
    TfrmViewerSpisy okno;
    ASSERT_EQ(okno.PosledneSubory().size(), 2);
    // With the order druhy, prvy, the second entry is now prvy; it was druhy, the deleted file,
    // until the reopen above.
    okno.findChild<QAction*>(QStringLiteral("miPosledny2"))->trigger();
    EXPECT_EQ(seamy.TextySprav(),
              QStringList{QStringLiteral("Súbor %1 sa nenašiel. Zo zoznamu posledných súborov bol odstránený.")
                              .arg(QDir::toNativeSeparators(druhy))});
    EXPECT_EQ(okno.PosledneSubory(), QStringList{QDir::cleanPath(prvy)});
    // Zero means no case is loaded; a successful open gives 100, as the drop test shows.
    EXPECT_EQ(okno.Spis(), 0);
    // The menu is rebuilt with one entry, so the second action no longer exists.
    EXPECT_FALSE(okno.findChild<QAction*>(QStringLiteral("miPosledny2")));
    // A fresh TPosledneSubory reads the shortened list, so the removal is stored, not only shown.
    EXPECT_EQ(TPosledneSubory().Subory(), QStringList{QDir::cleanPath(prvy)});
}

// Wraps a URL list in owned mime data, as a drag carries it; each case owns its object so it
// outlives both the parse and the events.
std::unique_ptr<QMimeData> adresy(const QList<QUrl>& iAdresy)
{
    auto m = std::make_unique<QMimeData>();
    m->setUrls(iAdresy);
    return m;
}

TEST_F(PosledneSubory, PretiahnutySuborSaOtvori)
{
    TViewerData data;
    const QString subor = okna_prenos::Zapis(dir, data);
    const QUrl url = QUrl::fromLocalFile(subor);
    struct TPripad {
        std::unique_ptr<QMimeData> data;
        QString subor;
    };
    auto text = std::make_unique<QMimeData>();
    text->setText(subor);
    // Only the first case names a file; two URLs, a remote URL, a folder and plain text holding
    // the path all give an empty string.
    TPripad pripady[] = {
        {adresy({url}), subor},
        {adresy({url, url}), {}},
        {adresy({QUrl(QStringLiteral("https://example.org/prenos.xml"))}), {}},
        {adresy({QUrl::fromLocalFile(dir.path())}), {}},
        {std::move(text), {}},
    };
    for (const TPripad& p : pripady) EXPECT_EQ(SuborZPretiahnutia(p.data.get()), p.subor);
    // Null mime data gives an empty string rather than a file.
    EXPECT_EQ(SuborZPretiahnutia(nullptr), QString());

    okna::TSeamy seamy;
    TfrmViewerSpisy okno;
    okno.show();
    EXPECT_TRUE(okno.acceptDrops());
    const QPoint stred = okno.rect().center();
    // Only a drag of one file is accepted, and only a dropped file opens.
    for (const TPripad& p : pripady) {
        QDragEnterEvent vstup(stred, Qt::CopyAction, p.data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&okno, &vstup);
        // A drag enter is accepted exactly when its mime data yields one file.
        EXPECT_EQ(vstup.isAccepted(), !p.subor.isEmpty());
    }
    auto nic = adresy({QUrl(QStringLiteral("https://example.org/prenos.xml"))});
    QDropEvent zle(stred, Qt::CopyAction, nic.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &zle);
    // Lets any work queued by the drop run before the check; the check proves that a URL naming no
    // local file leaves no case loaded.
    QApplication::processEvents();
    EXPECT_EQ(okno.Spis(), 0);

    auto dobre = adresy({url});
    // As in a real drag, the drop is preceded by its drag enter.
    QDragEnterEvent vstup(stred, Qt::CopyAction, dobre.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &vstup);
    QDropEvent pustenie(stred, Qt::CopyAction, dobre.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &pustenie);
    EXPECT_TRUE(pustenie.isAccepted());
    QApplication::processEvents();
    EXPECT_EQ(okno.Spis(), 100);
    EXPECT_TRUE(okno.windowTitle().endsWith(QStringLiteral(" - okna.xml")));
    EXPECT_EQ(okno.PosledneSubory(), QStringList{QDir::cleanPath(subor)});
    EXPECT_TRUE(seamy.Spravy.empty());
}

#ifndef Q_OS_WIN
// A listed or dropped path that is there but is no file (here a FIFO, which would hold the window in
// the open) is refused with a message that says what it is; the list keeps it, it is not missing.
TEST_F(PosledneSubory, PoslednyAPretiahnutyCoNieJeSuborom)
{
    const QString rura = cesta(QStringLiteral("rura.xml"));
    // A FIFO with owner read and write, given an .xml name so only its kind tells it from a
    // transfer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rura).constData(), 0600), 0);
    const QString sprava = QStringLiteral("Súbor sa nepodarilo načítať:\n\n") + rura
                           + QStringLiteral(" je pomenovaná rúra (FIFO), nie súbor.");
    // The list is written straight into the settings the window reads at start, so the window
    // opens with the FIFO listed.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Kalden"))
        .setValue(QStringLiteral("PosledneSubory"), QStringList{rura});
    okna::TSeamy seamy;
    TfrmViewerSpisy okno;
    okno.show();
    ASSERT_EQ(okno.PosledneSubory(), QStringList{rura});
    okno.findChild<QAction*>(QStringLiteral("miPosledny1"))->trigger();
    EXPECT_EQ(seamy.TextySprav(), QStringList{sprava});
    // Unlike a missing file, the FIFO stays listed.
    EXPECT_EQ(okno.PosledneSubory(), QStringList{rura});

    auto pretiahnuta = adresy({QUrl::fromLocalFile(rura)});
    const QPoint stred = okno.rect().center();
    QDragEnterEvent vstup(stred, Qt::CopyAction, pretiahnuta.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &vstup);
    QDropEvent pustenie(stred, Qt::CopyAction, pretiahnuta.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&okno, &pustenie);
    // The drop itself is accepted; the refusal only comes afterwards, as the second message.
    EXPECT_TRUE(pustenie.isAccepted());
    // Waits at most five passes for that message.
    for (int i = 0; i < 5 && seamy.Spravy.size() < 2; ++i) QApplication::processEvents();
    EXPECT_EQ(seamy.TextySprav(), (QStringList{sprava, sprava}));
    EXPECT_EQ(okno.Spis(), 0);
}
#endif

} // namespace
