/*
 * Tests the request and answer protocol and the limits on worker processes. ZapisPoziadavku
 * serializes a request, VybavPoziadavku answers serialized bytes, and CitajOdpoved reads the
 * answer back or throws the worker's error as EDokument. Older requests without a thread count
 * must still be read. TProcesNahladu runs real programs: a crash, a hang, the CPU limit, the
 * memory limit and a failed start must each end in its own message within 20 seconds.
 */
#include "dokumenty/proces_nahladu.h"
#include "tests/dokumenty/dokumenty_pomocky.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Why a process that gives no answer gave none.
QString chybaProcesu(const QStringList& iPrikaz, TLimityProcesu iLimity)
{
    // The first element is the program and the rest are its arguments. If Spusti returns, the
    // result is an empty string; if it throws, the exception's message is returned.
    TProcesNahladu p(iPrikaz.first(), iPrikaz.mid(1), iLimity);
    try {
        p.Spusti("vstup");
        return {};
    } catch (const EDokument& e) {
        return e.Message();
    }
}

} // namespace

TEST(ProcesNahladu, PoziadavkaAOdpovedPrejduProtokolom)
{
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opText;
    p.Nazov = QStringLiteral("balik.zip");
    // The text of a ZIP puts a "== name" line before each inner file, in the order of the archive.
    p.Data = Zip({{QStringLiteral("a.txt"), "áno"}, {QStringLiteral("b.pdf"), Pdf({"Strana"})}});
    EXPECT_EQ(CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p))).Text,
              (QStringList{QStringLiteral("== a.txt"), QStringLiteral("áno"), QStringLiteral("== b.pdf"),
                           QStringLiteral("Strana")}));

    // An inner file by its path: its pages and its picture.
    p.Operacia = TPoziadavkaNahladu::opObsah;
    // Cesta names a file inside the ZIP, and the following operations apply to that file instead
    // of the archive.
    p.Cesta = QStringList{QStringLiteral("b.pdf")};
    const TOdpovedNahladu o = CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p)));
    EXPECT_EQ(o.Obsah.Druh, TDruhDokumentu::Pdf);
    EXPECT_EQ(o.Obsah.Stran, 1);
    p.Operacia = TPoziadavkaNahladu::opStrana;
    p.Dpi = 36;
    // At 36 dpi, half a pixel per point, a 595 × 842 point page is 297.5 × 421 pixels; the width
    // comes back as 298.
    EXPECT_EQ(CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p))).Obraz.size(), QSize(298, 421));

    // The worker's error comes back as the reader's message.
    p.Cesta = QStringList{QStringLiteral("c.txt")};
    try {
        CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p)));
        FAIL();
    } catch (const EDokument& e) {
        // The message names both the outer file and the inner path that is not in it.
        EXPECT_EQ(e.Message(), QStringLiteral("V súbore balik.zip nie je súbor c.txt."));
    }
    // Bytes that are not an answer, and the answer to bytes that are not a request, both end as
    // EDokument on the reading side.
    EXPECT_THROW(CitajOdpoved("nezmysel"), EDokument);
    EXPECT_THROW(CitajOdpoved(VybavPoziadavku("nezmysel")), EDokument);
}

// The thread count travels after the older fields: a request without it reads as one for all cores.
TEST(ProcesNahladu, PocetVlakienVPoziadavke)
{
    TPoziadavkaNahladu p;
    p.Operacia = TPoziadavkaNahladu::opText;
    p.Nazov = QStringLiteral("a.pdf");
    p.Data = Pdf({"Prva", "Druha", "Tretia", "Stvrta"});
    p.Cesta = QStringList{QStringLiteral("b")};
    p.Strana = 2;
    p.Dpi = 50;
    p.Vlakien = 1;
    const QByteArray bajty = ZapisPoziadavku(p);
    TPoziadavkaNahladu r = CitajPoziadavku(bajty);
    EXPECT_EQ(r.Vlakien, 1);
    EXPECT_EQ(std::tuple(r.Operacia, r.Nazov, r.Data, r.Cesta, r.Strana, r.Dpi),
              std::tuple(p.Operacia, p.Nazov, p.Data, p.Cesta, p.Strana, p.Dpi));

    // Dropping the last four bytes removes the thread count, written as the final 32-bit field.
    // The rest still reads, with Vlakien set to 0.
    const QByteArray bezVlakien = bajty.chopped(4);
    r = CitajPoziadavku(bezVlakien);
    EXPECT_EQ(r.Vlakien, 0);
    EXPECT_EQ(r.Nazov, p.Nazov);
    EXPECT_EQ(r.Dpi, p.Dpi);
    // Answered as before, on all cores.
    p.Cesta.clear();
    // Cesta is cleared so the whole PDF is read. Its four pages come back in order while the
    // worker chooses the thread count.
    EXPECT_EQ(CitajOdpoved(VybavPoziadavku(ZapisPoziadavku(p).chopped(4))).Text,
              (QStringList{QStringLiteral("Prva"), QStringLiteral("Druha"), QStringLiteral("Tretia"),
                           QStringLiteral("Stvrta")}));
    // Cutting two bytes leaves half a field, which must be refused rather than read as a request
    // without a thread count.
    EXPECT_THROW(CitajPoziadavku(bajty.chopped(2)), EDokument);
    EXPECT_THROW(CitajPoziadavku("nezmysel"), EDokument);
}

TEST(ProcesNahladu, PadZasekAPrekrocenyLimitKonciaSpravou)
{
    // kratko allows 500 ms of wall clock. procesor allows 1 s of CPU under a 30 s wall clock, so
    // the CPU limit must act first. pamat allows 256 MiB of address space against a 1 GiB
    // allocation.
    TLimityProcesu kratko;
    kratko.CasMs = 500;
    TLimityProcesu procesor;
    procesor.CpuSekund = 1;
    procesor.CasMs = 30000;
    TLimityProcesu pamat;
    pamat.Pamat = 256LL << 20;
    // A crash and an exceeded CPU limit give this same message.
    const QString Havaria = QStringLiteral("spracovanie zlyhalo alebo prekročilo svoje limity pamäte či času.");
    const struct {
        const char* Popis;
        QStringList Prikaz;
        TLimityProcesu Limity;
        QString Sprava;
    } pripady[] = {
        {"pad", {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")}, {}, Havaria},
        {"zasek",
         {QStringLiteral("/bin/sleep"), QStringLiteral("30")},
         kratko,
         QStringLiteral("spracovanie trvalo dlhšie ako 0.5 s.")},
        // A loop that only the processor-time limit ends, long before the wall clock would.
        {"procesor",
         {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("while :; do :; done")},
         procesor,
         Havaria},
        // Memory beyond the address-space limit: the allocation fails inside the child.
        {"pamat",
         {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), QStringLiteral("bytearray(1 << 30)")},
         pamat,
         QStringLiteral("spracovanie skončilo s chybou (1).")},
        {"chyba spustenia", {QStringLiteral("/neexistuje/program")}, {}, QString()},
    };
    for (const auto& p : pripady) {
        QElapsedTimer t;
        t.start();
        const QString sprava = chybaProcesu(p.Prikaz, p.Limity);
        // An empty expected message marks the failed start, whose message begins with fixed text
        // followed by details that vary.
        if (p.Sprava.isEmpty())
            EXPECT_TRUE(sprava.startsWith(QStringLiteral("spracovanie sa nepodarilo spustiť"))) << qPrintable(sprava);
        else EXPECT_EQ(sprava, p.Sprava) << p.Popis;
        // Each case must finish well within 20 seconds, so no limit may wait out the 30-second
        // sleep or the endless loop.
        EXPECT_LT(t.elapsed(), 20000) << p.Popis;
    }
}
