// kalden-check over transfers no one picked by hand: the generator's sparse transfers of several seeds
// and its full one fill every view, table and detail without a failure; a failure is reported.
#include "pomocky/beh_programu.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Beh {
    int stav = -1; // -1: did not start, did not end, or crashed
    QString out, err;
};

// Each run may take up to 600,000 ms.
Beh spusti(const QString& iProgram, const QStringList& iArgumenty)
{
    beh_programu::TVolbyBehu volby;
    volby.LimitMs = 600000;
    const beh_programu::TBeh b = beh_programu::spusti(iProgram, iArgumenty, volby);
    return {b.Stav, b.VystupText(), b.ChybyText()};
}

TEST(Kontrola, GenerovanePrenosyNemajuChyby)
{
    QTemporaryDir dir;
    // Three sparse full transfers with seeds 1 to 3, a sparse one of 12 cases with seed 4, and one
    // full transfer with seed 1.
    const QStringList pripady[] = {
        {QStringLiteral("--full"), QStringLiteral("--sparse"), QStringLiteral("--seed"), QStringLiteral("1")},
        {QStringLiteral("--full"), QStringLiteral("--sparse"), QStringLiteral("--seed"), QStringLiteral("2")},
        {QStringLiteral("--full"), QStringLiteral("--sparse"), QStringLiteral("--seed"), QStringLiteral("3")},
        {QStringLiteral("--sparse"), QStringLiteral("--seed"), QStringLiteral("4"), QStringLiteral("--cases"),
         QStringLiteral("12")},
        {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("1")},
    };
    for (const QStringList& argumenty : pripady) {
        // The arguments joined by "_" name the file, for example "--full_--seed_1.xml", so each
        // case gets its own file.
        const QString cesta = dir.filePath(argumenty.join(u'_') + QStringLiteral(".xml"));
        const Beh g =
            spusti(QStringLiteral(KALDEN_GENERATOR), argumenty + QStringList{QStringLiteral("--output"), cesta});
        ASSERT_EQ(g.stav, 0) << g.err.toStdString();
        const Beh k = spusti(QStringLiteral(KALDEN_CHECK), {cesta});
        // A transfer without failures gives status 0 and nothing on standard output.
        EXPECT_EQ(k.stav, 0) << argumenty.join(u' ').toStdString();
        EXPECT_EQ(k.out, QString()) << argumenty.join(u' ').toStdString();
    }
}

TEST(Kontrola, ChybaSaVypiseAKonciStavom1)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("zly.xml"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A well-formed XML file whose root element is not a transfer.
    f.write("<?xml version=\"1.0\"?><Iny/>");
    f.close();
    const Beh k = spusti(QStringLiteral(KALDEN_CHECK), {cesta});
    EXPECT_EQ(k.stav, 1);
    EXPECT_TRUE(k.out.startsWith(QStringLiteral("Súbor sa nepodarilo načítať:\n\n"))) << k.out.toStdString();
    // A run with no file argument ends with status 2.
    EXPECT_EQ(spusti(QStringLiteral(KALDEN_CHECK), {}).stav, 2);
}

// The command line shows the view of a case whose e-mail link names no message: the link is skipped.
TEST(Kontrola, PohladSPrazdnymOdkazomSaVypise)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("odkaz.xml"));
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A case whose e-mail link holds an empty EmailMessages element.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\"><Spisy><Spis id=\"1\">"
            "<EmailMessagesSpisy "
            "id=\"2\"><EmailMessages></EmailMessages></EmailMessagesSpisy></Spis></Spisy></PrenosSpisov>");
    f.close();
    const Beh v = spusti(QStringLiteral(KALDEN_VIEWER), {QStringLiteral("--view"), QStringLiteral("8"),
                                                         QStringLiteral("--case"), QStringLiteral("1"), cesta});
    EXPECT_EQ(v.stav, 0) << v.err.toStdString();
    // Only the view's header row is printed; the link adds no row.
    EXPECT_EQ(v.out, QStringLiteral(
                         "JEDIN\tDETAIL_TABULKA\tDETAIL_JEDIN\tRECEIVED\tMESSAGE_SUBJECT\tSENDER\tCC\tRECIPIENT\n"));
}

} // namespace
