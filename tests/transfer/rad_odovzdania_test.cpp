// The hand-over queue between two threads: order, bound, end, errors and stops from either side, and
// the return path. These run under ThreadSanitizer too (scripts/tsan.sh), hence "Vlak" in the name.
#include "transfer/rad_odovzdania.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using TRad = TRadOdovzdania<std::unique_ptr<int>>;

std::unique_ptr<int> polozka(int i)
{
    return std::make_unique<int>(i);
}

void cakajNa(const std::atomic<int>& iPocet, int iHodnota)
{
    while (iPocet.load() < iHodnota) std::this_thread::yield();
}

// Long enough for a thread that is wrongly not blocked to get past the point it should wait at.
void chvila()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

std::string sprava(const std::exception_ptr& iChyba)
{
    try {
        std::rethrow_exception(iChyba);
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace

TEST(RadOdovzdaniaMedziVlaknami, PoradieSaZachovaAVrateneSaZnovaPouziju)
{
    // The giver makes an item only when none came back: with the taker giving every item back, a few
    // items carry all the values, in order.
    TRad rad(3);
    std::atomic<int> novych{0};
    std::thread davac([&] {
        for (int i = 0; i < 2000; ++i) {
            std::optional<std::unique_ptr<int>> p = rad.VezmiVratenu(false);
            if (!p) {
                ++novych;
                p = polozka(0);
            }
            **p = i;
            rad.Vloz(std::move(*p));
        }
        rad.Uzavri();
    });
    std::vector<int> hodnoty;
    while (std::optional<std::unique_ptr<int>> p = rad.Vezmi()) {
        hodnoty.push_back(**p);
        rad.Vrat(std::move(*p));
    }
    davac.join();
    ASSERT_EQ(hodnoty.size(), 2000u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(hodnoty[size_t(i)], i);
    // Three waiting, one with the taker, one on its way back.
    EXPECT_LE(novych.load(), 5);
    EXPECT_FALSE(rad.Vezmi()); // the end stays the end
}

TEST(RadOdovzdaniaMedziVlaknami, DavajuciCakaKymJeRadPlny)
{
    struct TPripad {
        std::size_t kapacita, kapacitaVahy, vaha;
        int vlozenychPredCakanim; // before the giver has to wait
    };
    const TPripad pripady[] = {
        {3, TRad::BezHranice, 0, 3}, // by count
        {10, 100, 60, 2},            // by weight: 60 leaves room, 120 does not
        {10, 100, 500, 1},           // an empty queue takes one item heavier than the bound
    };
    for (const TPripad& p : pripady) {
        TRad rad(p.kapacita, p.kapacitaVahy);
        std::atomic<int> vlozenych{0};
        std::thread davac([&] {
            for (int i = 0; i < 6; ++i) {
                ASSERT_TRUE(rad.Vloz(polozka(i), p.vaha));
                ++vlozenych;
            }
            rad.Uzavri();
        });
        cakajNa(vlozenych, p.vlozenychPredCakanim);
        chvila();
        EXPECT_EQ(vlozenych.load(), p.vlozenychPredCakanim) << p.kapacita << ' ' << p.vaha;
        // Taking one makes room for exactly one more.
        EXPECT_EQ(**rad.Vezmi(), 0);
        cakajNa(vlozenych, p.vlozenychPredCakanim + 1);
        chvila();
        EXPECT_EQ(vlozenych.load(), p.vlozenychPredCakanim + 1) << p.kapacita << ' ' << p.vaha;
        for (int i = 1; i < 6; ++i) EXPECT_EQ(**rad.Vezmi(), i);
        EXPECT_FALSE(rad.Vezmi());
        davac.join();
    }
}

TEST(RadOdovzdaniaMedziVlaknami, ChybaDavajucehoPrideAzPoTomCoPripravil)
{
    // The giver fails after three items: the taker gets them, then the failure, at every later take.
    TRad rad(8);
    std::thread davac([&] {
        for (int i = 0; i < 3; ++i) rad.Vloz(polozka(i));
        rad.Uzavri(std::make_exception_ptr(std::runtime_error("zlyhalo citanie")));
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(**rad.Vezmi(), i);
    for (int k = 0; k < 2; ++k) {
        try {
            rad.Vezmi();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "zlyhalo citanie");
        }
    }
    davac.join();
}

TEST(RadOdovzdaniaMedziVlaknami, ChybaPreberajucehoZastaviDavajucehoPriDalsomOdovzdani)
{
    // The taker fails on its second item while the giver waits for room: the giver's waiting hand-over
    // raises the failure, what waited is dropped, and every later hand-over and wait raises it too.
    TRad rad(2);
    std::atomic<int> vlozenych{0};
    std::exception_ptr chybaDavajuceho;
    std::thread davac([&] {
        try {
            for (int i = 0; i < 100; ++i) {
                rad.Vloz(polozka(i));
                ++vlozenych;
            }
        } catch (...) {
            chybaDavajuceho = std::current_exception();
        }
    });
    cakajNa(vlozenych, 2);
    EXPECT_EQ(**rad.Vezmi(), 0);
    EXPECT_EQ(**rad.Vezmi(), 1);
    rad.Zastav(std::make_exception_ptr(std::runtime_error("zapis zlyhal")));
    davac.join();
    ASSERT_TRUE(chybaDavajuceho);
    EXPECT_EQ(sprava(chybaDavajuceho), "zapis zlyhal");
    EXPECT_LE(vlozenych.load(), 4);
    EXPECT_THROW(rad.Vloz(polozka(7)), std::runtime_error);
    EXPECT_THROW(rad.PockajNaVsetky(), std::runtime_error);
    EXPECT_THROW(rad.VezmiVratenu(true), std::runtime_error);
    EXPECT_THROW(rad.Vezmi(), std::runtime_error);
    // A later error does not replace the first.
    rad.Zastav(std::make_exception_ptr(std::logic_error("ine")));
    EXPECT_THROW(rad.Vloz(polozka(8)), std::runtime_error);
}

TEST(RadOdovzdaniaMedziVlaknami, ZastavenieUprostredZobudiDruhuStranu)
{
    // The taker goes away while the giver waits for room: the giver's hand-over gives false, and the
    // items that waited are gone.
    {
        TRad rad(2);
        std::atomic<int> vlozenych{0};
        std::atomic<bool> prijate{true};
        std::thread davac([&] {
            for (int i = 0; i < 100; ++i) {
                if (!rad.Vloz(polozka(i))) {
                    prijate = false;
                    return;
                }
                ++vlozenych;
            }
        });
        cakajNa(vlozenych, 2);
        EXPECT_FALSE(rad.Zastaveny());
        rad.Zastav();
        davac.join();
        EXPECT_FALSE(prijate.load());
        EXPECT_EQ(vlozenych.load(), 2);
        EXPECT_TRUE(rad.Zastaveny());
        EXPECT_FALSE(rad.Vezmi());
        EXPECT_FALSE(rad.Vloz(polozka(9)));
    }
    // The giver goes away while the taker waits for an item, or with items waiting (they are dropped):
    // the taker ends.
    for (int cakajucich : {0, 3}) {
        TRad rad(8);
        for (int i = 0; i < cakajucich; ++i) rad.Vloz(polozka(i));
        if (cakajucich > 0) rad.Zastav();
        std::atomic<bool> skoncil{false};
        std::thread preberajuci([&] { skoncil = !rad.Vezmi(); });
        rad.Zastav();
        preberajuci.join();
        EXPECT_TRUE(skoncil.load()) << cakajucich;
    }
}

TEST(RadOdovzdaniaMedziVlaknami, UzavretyRadOdovzdaZvysokAPotomNic)
{
    TRad rad(8);
    for (int i = 0; i < 3; ++i) rad.Vloz(polozka(i));
    rad.Uzavri();
    std::vector<int> prevzate;
    std::thread preberajuci([&] {
        while (std::optional<std::unique_ptr<int>> p = rad.Vezmi()) prevzate.push_back(**p);
    });
    preberajuci.join();
    EXPECT_EQ(prevzate, (std::vector<int>{0, 1, 2}));
}

TEST(RadOdovzdaniaMedziVlaknami, CakanieNaVsetkyKonciAzPoVrateniPoslednej)
{
    // Several takers share the work; waiting for all ends once each item came back, not once each
    // was taken; the giver then takes every item back, in some order.
    TRadOdovzdania<int> rad(TRadOdovzdania<int>::BezHranice);
    std::atomic<int> vratenych{0};
    std::vector<std::thread> preberajuci;
    for (int t = 0; t < 3; ++t)
        preberajuci.emplace_back([&] {
            while (std::optional<int> p = rad.Vezmi()) {
                if (*p % 7 == 0) std::this_thread::yield();
                ++vratenych;
                rad.Vrat(std::move(*p));
            }
        });
    for (int i = 0; i < 50; ++i) rad.Vloz(int(i));
    rad.PockajNaVsetky();
    EXPECT_EQ(vratenych.load(), 50);
    std::vector<bool> spat(50);
    for (int i = 0; i < 50; ++i) {
        const std::optional<int> p = rad.VezmiVratenu(true);
        ASSERT_TRUE(p);
        spat[size_t(*p)] = true;
    }
    EXPECT_EQ(std::count(spat.begin(), spat.end(), true), 50);
    // Nothing out: taking back does not wait.
    EXPECT_FALSE(rad.VezmiVratenu(true));
    rad.Uzavri();
    for (std::thread& t : preberajuci) t.join();
}
