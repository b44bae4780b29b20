// The last transfers opened: the list's order, limit and memory across program runs.
#include "presentation/posledne_subory.h"
#include "tests/presentation/posledne_subory_pomocky.h"

#include "pomocky/straz_lokality.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST_F(PosledneSubory, NajnovsiPrvyRazAOsemNajviacAjPoNovomSpusteni)
{
    struct TPripad {
        QStringList otvorene; // in this order, into an empty list
        QStringList zoznam;   // newest first
    };
    auto c = [this](std::initializer_list<const char*> n) {
        QStringList r;
        for (const char* x : n) r << cesta(QLatin1String(x));
        return r;
    };
    const TPripad pripady[] = {
        {c({"a.xml"}), c({"a.xml"})},
        {c({"a.xml", "b.xml", "c.xml"}), c({"c.xml", "b.xml", "a.xml"})},
        // opened again: moves to the top, is listed once
        {c({"a.xml", "b.xml", "c.xml", "a.xml"}), c({"a.xml", "c.xml", "b.xml"})},
        {c({"a.xml", "a.xml"}), c({"a.xml"})},
        // the ninth drops the oldest
        {c({"1", "2", "3", "4", "5", "6", "7", "8", "9"}), c({"9", "8", "7", "6", "5", "4", "3", "2"})},
        {c({"1", "2", "3", "4", "5", "6", "7", "8", "1"}), c({"1", "8", "7", "6", "5", "4", "3", "2"})},
    };
    for (const TPripad& p : pripady) {
        vymazZoznam();
        {
            TPosledneSubory zoznam;
            for (const QString& s : p.otvorene) zoznam.Pridaj(s);
            EXPECT_EQ(zoznam.Subory(), p.zoznam) << p.otvorene.join(u' ').toStdString();
        }
        // The next run of the program reads the same list.
        EXPECT_EQ(TPosledneSubory().Subory(), p.zoznam);
    }
    // A relative path is kept as the absolute one it names.
    vymazZoznam();
    TPosledneSubory zoznam;
    zoznam.Pridaj(QStringLiteral("relativny.xml"));
    EXPECT_EQ(zoznam.Subory().front(),
              QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("relativny.xml"))));
    zoznam.Odober(zoznam.Subory().front());
    EXPECT_TRUE(TPosledneSubory().Subory().isEmpty());
}

TEST_F(PosledneSubory, NastaveniaSViacAkoOsmimiAPrazdnymi)
{
    QStringList ulozene{QString(), QStringLiteral("  ")};
    for (int i = 1; i <= 10; ++i) ulozene << cesta(QString::number(i));
    QSettings(QStringLiteral("Velmora"), QStringLiteral("Kalden")).setValue(QStringLiteral("PosledneSubory"), ulozene);
    EXPECT_EQ(TPosledneSubory().Subory(), ulozene.mid(2, 8));
}

} // namespace
