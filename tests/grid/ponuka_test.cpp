// The context menu every grid has: its entries in order, and no entry that does nothing silently.
#include "grid/nedostupne.h"
#include "grid_pomocky.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace grid_pomocky;

namespace {

// Returns the first context-menu action whose text equals iText exactly, or nullptr.
QAction* polozka(TDbGridVLM& g, const char* iText)
{
    for (QAction* a : g.ContextMenu()->actions())
        if (a->text() == QString::fromUtf8(iText)) return a;
    return nullptr;
}

} // namespace

TEST(Ponuka, PolozkyVPoradi)
{
    TDbGridVLM g;
    QStringList texty;
    // Separators are listed as "-" so their places in the menu are checked too.
    for (QAction* a : g.ContextMenu()->actions()) texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texty, (QStringList{QString::fromUtf8("Kopírovať riadok do schránky"),
                                  QString::fromUtf8("Kopírovať aktívny stĺpec do schránky"),
                                  QString::fromUtf8("Kopírovať celý grid do schránky"), QStringLiteral("-"),
                                  QString::fromUtf8("Uloženie pozícií stĺpcov gridu"),
                                  QString::fromUtf8("Obnovenie pozícií stĺpcov gridu"),
                                  QString::fromUtf8("Vymazanie uložených pozícií stĺpcov gridu"), QStringLiteral("-"),
                                  QString::fromUtf8("Zobrazenie obsahu dátového zdroja"),
                                  QString::fromUtf8("Exportovať do súboru"), QStringLiteral("-"),
                                  QString::fromUtf8("Zarovnanie šírok stĺpcov gridu"), QStringLiteral("-"),
                                  QString::fromUtf8("Zobrazenie SQL zobrazovaných údajov")}));
    EXPECT_EQ(polozka(g, "Kopírovať riadok do schránky")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(polozka(g, "Kopírovať celý grid do schránky")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// Every entry does its work now: none tells the user it is not available.
TEST(Ponuka, ZiadnyPrikazNieJeNedostupny)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    // Every question is answered "no" until the old display is restored below.
    // NastavZobrazenieOtazky returns the display it replaces.
    const auto otazka = NastavZobrazenieOtazky([](QWidget*, const QString&) { return false; });
    const char* prikazy[] = {"Kopírovať riadok do schránky",    "Kopírovať aktívny stĺpec do schránky",
                             "Kopírovať celý grid do schránky", "Uloženie pozícií stĺpcov gridu",
                             "Obnovenie pozícií stĺpcov gridu", "Vymazanie uložených pozícií stĺpcov gridu",
                             "Zarovnanie šírok stĺpcov gridu",  "Zobrazenie SQL zobrazovaných údajov"};
    for (const char* p : prikazy) {
        // A fresh capture for each command, so a message is tied to the entry that showed it.
        TZachyteneOznamy oznamy;
        polozka(g, p)->trigger();
        EXPECT_TRUE(oznamy.Texty.isEmpty()) << p; // a memory table has no query text to show
    }
    NastavZobrazenieOtazky(otazka);
    // TextNedostupne puts the command name in Slovak quotation marks inside a fixed sentence.
    EXPECT_EQ(TextNedostupne(QStringLiteral("Tlač")), QString::fromUtf8("Príkaz „Tlač“ zatiaľ nie je k dispozícii."));
}

TEST(Ponuka, KopieBezZaznamuNerobiaNic)
{
    auto t = styriOsoby();
    TDbGridVLM g;
    ukaz(g, *t);
    // With every row filtered out, the copies show no message either.
    t->SetFilter([](int) { return false; });
    TZachyteneOznamy oznamy;
    polozka(g, "Kopírovať riadok do schránky")->trigger();
    polozka(g, "Kopírovať celý grid do schránky")->trigger();
    EXPECT_TRUE(oznamy.Texty.isEmpty());
}
