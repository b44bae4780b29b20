#include "dokumenty/davkovy_proces.h"

#include <gtest/gtest.h>

namespace {

// A worker that speaks the protocol: each request's bytes come back reversed; "pad" kills it, "spi"
// never answers.
const QStringList Ozvena = {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                            QStringLiteral("import sys, struct, os, signal, time\n"
                                           "i, o = sys.stdin.buffer, sys.stdout.buffer\n"
                                           "while True:\n"
                                           "    h = i.read(8)\n"
                                           "    if len(h) < 8: break\n"
                                           "    d = i.read(struct.unpack('<Q', h)[0])\n"
                                           "    if d == b'pad': os.kill(os.getpid(), signal.SIGKILL)\n"
                                           "    if d == b'spi': time.sleep(600)\n"
                                           "    o.write(struct.pack('<Q', len(d)) + d[::-1]); o.flush()\n")};

QString chyba(TDavkovyProces& ioProces, const QByteArray& iVstup, bool iStop = false)
{
    const std::atomic<bool> stop{iStop};
    try {
        ioProces.Spusti(iVstup, stop);
        return {};
    } catch (const EDokument& e) {
        return e.Message();
    }
}

} // namespace

// One process answers request after request; one that dies costs its request and the next request
// starts a new one; a stop or the time limit kills it.
TEST(DavkovyProces, ViacPoziadaviekPadZastavenieACas)
{
    TLimityProcesu limity;
    limity.CasMs = 1000;
    TDavkovyProces p(Ozvena.first(), Ozvena.mid(1), limity);
    const std::atomic<bool> nie{false};
    EXPECT_EQ(p.Spusti("abc", nie), "cba");
    EXPECT_EQ(p.Spusti(QByteArray(1 << 20, 'x') + "y", nie), "y" + QByteArray(1 << 20, 'x'));
    EXPECT_EQ(p.Spusti({}, nie), QByteArray());
    EXPECT_EQ(p.Spusteni(), 1);

    const struct {
        QByteArray Vstup;
        bool Stop;
        QString Chyba;
    } pripady[] = {
        {"pad", false, QStringLiteral("spracovanie zlyhalo alebo prekročilo svoje limity pamäte či času.")},
        {"spi", true, QStringLiteral("spracovanie bolo zastavené.")},
        {"spi", false, QStringLiteral("spracovanie trvalo dlhšie ako 1 s.")},
    };
    int spusteni = 1;
    for (const auto& c : pripady) {
        EXPECT_EQ(chyba(p, c.Vstup, c.Stop), c.Chyba) << c.Vstup.constData();
        EXPECT_EQ(p.Spusti("dalej", nie), "jelad");
        EXPECT_EQ(p.Spusteni(), ++spusteni);
    }
}

// A worker that cannot be started ends the request with the reason (the program's own many-request
// mode is tested through the program, in tests/app).
TEST(DavkovyProces, NeznamyProgramKonciSpravou)
{
    TDavkovyProces p(QStringLiteral("/nonexistent/kalden-worker"), {});
    EXPECT_TRUE(chyba(p, "x").startsWith(QStringLiteral("spracovanie sa nepodarilo spustiť")))
        << qPrintable(chyba(p, "x"));
}
