#include "platform/Pixelspeicher.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"
#include "support/Wartefrist.h"

using platform::kGrosserBlock;
using platform::Pixelspeicher;

namespace {

// The kernel's flags of the mapping that holds `adresse` (the VmFlags line of /proc/self/smaps).
std::string flagsDerAbbildung(const void* adresse)
{
    std::ifstream smaps("/proc/self/smaps");
    const auto a = reinterpret_cast<uintptr_t>(adresse);
    bool drin = false;
    for (std::string zeile; std::getline(smaps, zeile);) {
        uintptr_t von = 0, bis = 0;
        char strich = 0;
        std::istringstream kopf(zeile);
        if (kopf >> std::hex >> von >> strich >> bis && strich == '-')
            drin = von <= a && a < bis;
        else if (drin && zeile.rfind("VmFlags:", 0) == 0)
            return zeile;
    }
    return {};
}

TEST(PixelspeicherTest, GroesseNullenUndAusrichtung)
{
    const size_t groessen[] = {1, 4095, kGrosserBlock - 1, kGrosserBlock, 3 * kGrosserBlock + 5};
    for (const size_t groesse : groessen) {
        SCOPED_TRACE(groesse);
        const Pixelspeicher s = Pixelspeicher::Anfordern(groesse, Pixelspeicher::Anfang::Null);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.size(), groesse);
        for (size_t i = 0; i < groesse; i += 997)
            ASSERT_EQ(s.data()[i], 0) << i;
        EXPECT_EQ(s.data()[groesse - 1], 0);
        if (groesse >= kGrosserBlock) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(s.data()) % kGrosserBlock, 0u);
        }
        // every byte is ours to write
        s.data()[0] = 1;
        s.data()[groesse - 1] = 2;
    }
}

TEST(PixelspeicherTest, BleibendeBloeckeSindGenulltUndGanzDa)
{
    const size_t groessen[] = {100, platform::kBleibenderBlock - 1, platform::kBleibenderBlock, 3 * 4096 * 37 + 5,
                               kGrosserBlock - 1, kGrosserBlock + 7};
    for (const size_t groesse : groessen) {
        SCOPED_TRACE(groesse);
        Pixelspeicher s = Pixelspeicher::Bleibend(groesse);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.size(), groesse);
        for (size_t i = 0; i < groesse; i += 997)
            ASSERT_EQ(s.data()[i], 0) << i;
        EXPECT_EQ(s.data()[groesse - 1], 0);
        s.data()[0] = 1;
        s.data()[groesse - 1] = 2;
        const uint8_t* const adresse = s.data();
        const Pixelspeicher b = std::move(s);
        EXPECT_EQ(b.data(), adresse);
        EXPECT_EQ(b.data()[groesse - 1], 2);
    }
}

TEST(PixelspeicherTest, GrosseBloeckeSindFuerHugePagesMarkiert)
{
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this kernel has no transparent huge pages";
    const Pixelspeicher gross = Pixelspeicher::Anfordern(4 * kGrosserBlock, Pixelspeicher::Anfang::Unbestimmt);
    ASSERT_FALSE(gross.empty());
    const std::string flags = flagsDerAbbildung(gross.data());
    ASSERT_FALSE(flags.empty());
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

TEST(PixelspeicherTest, LeerUndVerschieben)
{
    EXPECT_TRUE(Pixelspeicher::Anfordern(0, Pixelspeicher::Anfang::Null).empty());
    EXPECT_TRUE(Pixelspeicher::Anfordern(SIZE_MAX - 5, Pixelspeicher::Anfang::Null).empty());
    for (const size_t groesse : {size_t{64}, kGrosserBlock}) {
        Pixelspeicher a = Pixelspeicher::Anfordern(groesse, Pixelspeicher::Anfang::Unbestimmt);
        uint8_t* const adresse = a.data();
        Pixelspeicher b = std::move(a);
        EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
        EXPECT_EQ(b.data(), adresse);
        EXPECT_EQ(b.size(), groesse);
        Pixelspeicher c = Pixelspeicher::Anfordern(8, Pixelspeicher::Anfang::Null);
        c = std::move(b);
        EXPECT_EQ(c.data(), adresse);
        EXPECT_EQ(c.size(), groesse);
    }
}

// The reads' shared memory: a job's blocks count while it runs. One that holds nothing waits for
// room (here its stop, raised before, refuses the block at once: a block it got shows it did not
// wait); one that holds something, or that is alone, is never held up; at its end what it holds no
// longer counts, and giving that back later takes nothing off.
TEST(PixelspeicherTest, LeserTeilenEinenSpeicher)
{
    constexpr size_t kMiB = size_t{1} << 20;
    platform::SetzeLesespeicher(10 * kMiB);
    const std::atomic<bool> gehoben{true};
    const auto block = [](size_t groesse) { return Pixelspeicher::Anfordern(groesse, Pixelspeicher::Anfang::Unbestimmt); };
    Pixelspeicher bleibt;
    {
        const platform::Lesekonto a;
        Pixelspeicher erster = block(8 * kMiB);
        ASSERT_FALSE(erster.empty());
        EXPECT_EQ(platform::LesespeicherBelegt(), 8 * kMiB);
        {
            SCOPED_TRACE("holds nothing, no room: waits, and its stop refuses the block");
            const platform::Lesekonto b;
            const platform::Lesehalt halt(gehoben);
            EXPECT_TRUE(block(8 * kMiB).empty());
        }
        {
            SCOPED_TRACE("holds nothing, room: not held");
            const platform::Lesekonto b;
            const platform::Lesehalt halt(gehoben);
            EXPECT_FALSE(block(2 * kMiB).empty());
        }
        {
            SCOPED_TRACE("holds something: never held, past the budget too");
            const platform::Lesehalt halt(gehoben);
            EXPECT_FALSE(block(8 * kMiB).empty());
        }
        EXPECT_EQ(platform::LesespeicherBelegt(), 8 * kMiB);
        bleibt = std::move(erster);
    }
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    {
        SCOPED_TRACE("alone: any size");
        const platform::Lesekonto c;
        const platform::Lesehalt halt(gehoben);
        EXPECT_FALSE(block(20 * kMiB).empty());
    }
    bleibt = Pixelspeicher();
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    platform::SetzeLesespeicher(0);
}

// Memory kept past its job's end (a picture read ahead that waits for its turn) counts until it
// goes: a read that holds nothing waits for room beside it, but never for it alone, so what waits
// for a read's turn never holds up that read.
TEST(PixelspeicherTest, BehaltenesZaehltBisEsGeht)
{
    constexpr size_t kMiB = size_t{1} << 20;
    platform::SetzeLesespeicher(10 * kMiB);
    const std::atomic<bool> gehoben{true};
    platform::Lesebelastung behalten;
    {
        const platform::Lesekonto konto;
        bool erlaubt = false;
        behalten = platform::Lesebelastung(6 * kMiB, erlaubt);
        ASSERT_TRUE(erlaubt);
        behalten.Behalte();
        EXPECT_EQ(platform::LesespeicherBelegt(), 6 * kMiB);
    }
    EXPECT_EQ(platform::LesespeicherBelegt(), 6 * kMiB);
    {
        SCOPED_TRACE("room beside it: not held");
        const platform::Lesekonto konto;
        const platform::Lesehalt halt(gehoben);
        EXPECT_FALSE(Pixelspeicher::Anfordern(4 * kMiB, Pixelspeicher::Anfang::Unbestimmt).empty());
    }
    {
        SCOPED_TRACE("no room beside it, nothing else counted: not held");
        const platform::Lesekonto konto;
        const platform::Lesehalt halt(gehoben);
        EXPECT_FALSE(Pixelspeicher::Anfordern(8 * kMiB, Pixelspeicher::Anfang::Unbestimmt).empty());
    }
    {
        SCOPED_TRACE("no room beside it and another read: waits, and its stop refuses the block");
        const platform::Lesekonto andere;
        const Pixelspeicher block = Pixelspeicher::Anfordern(kMiB, Pixelspeicher::Anfang::Unbestimmt);
        std::thread([&] {
            const platform::Lesekonto konto;
            const platform::Lesehalt halt(gehoben);
            EXPECT_TRUE(Pixelspeicher::Anfordern(8 * kMiB, Pixelspeicher::Anfang::Unbestimmt).empty());
        }).join();
    }
    behalten = platform::Lesebelastung();
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    platform::SetzeLesespeicher(0);
}

// Of the reads waiting for room, the smallest goes first once it fits, however many larger ones
// waited before it: a small read waits for the memory held, never behind large ones that wait too.
TEST(PixelspeicherTest, DieKleinsteWartendeLesungGehtZuerst)
{
    constexpr size_t kMiB = size_t{1} << 20;
    platform::SetzeLesespeicher(10 * kMiB);
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        // A read that holds its block until it is let go; `bekam` set once it got it.
        struct Lesung {
            std::atomic<bool> bekam{false};
            std::latch loslassen{1};
            std::thread faden;
        };
        const auto starte = [](Lesung& l, size_t groesse) {
            l.faden = std::thread([&l, groesse] {
                const platform::Lesekonto konto;
                const Pixelspeicher block = Pixelspeicher::Anfordern(groesse, Pixelspeicher::Anfang::Unbestimmt);
                l.bekam = !block.empty();
                l.loslassen.wait();
            });
        };
        Lesung haelt;
        starte(haelt, 8 * kMiB);
        ASSERT_TRUE(testhilfe::WartetOhneFensterBis([&] { return haelt.bekam.load(); }));
        std::vector<std::unique_ptr<Lesung>> grosse;
        for (int i = 0; i < 3; ++i) {
            grosse.push_back(std::make_unique<Lesung>());
            starte(*grosse.back(), 9 * kMiB);
        }
        ASSERT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 3; }));
        Lesung klein;
        starte(klein, 3 * kMiB);
        ASSERT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 4; }));

        haelt.loslassen.count_down();
        haelt.faden.join();
        const auto eineGrosse = [&] {
            for (const auto& g : grosse)
                if (g->bekam)
                    return true;
            return false;
        };
        ASSERT_TRUE(testhilfe::WartetOhneFensterBis([&] { return klein.bekam || eineGrosse(); }));
        EXPECT_TRUE(klein.bekam);
        EXPECT_FALSE(eineGrosse());
        // All let go: they get their blocks one after another.
        klein.loslassen.count_down();
        for (auto& g : grosse)
            g->loslassen.count_down();
        klein.faden.join();
        for (auto& g : grosse)
            g->faden.join();
        EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
        EXPECT_EQ(platform::LesungenWartend(), 0u);
    }
    platform::SetzeLesespeicher(0);
}

// A read that has waited while later reads got room before it goes first once they passed it
// `kHoechstensUebergangen` (16) times: the reads after it then wait until it fits, so a stream of
// small reads never starves a large one. Passed 15 times it still lets the next small one go.
TEST(PixelspeicherTest, EineLangeWartendeLesungGehtNachSechzehnUeberholernZuerst)
{
    constexpr size_t kMiB = size_t{1} << 20;
    platform::SetzeLesespeicher(10 * kMiB);
    for (const auto& [vorbei, naechsterGeht] : {std::pair{15, true}, std::pair{16, false}}) {
        SCOPED_TRACE(vorbei);
        std::atomic<bool> grosseBekam{false};
        std::latch haeltLos(1), grosseLos(1);
        std::thread halter([&] {
            const platform::Lesekonto konto;
            bool erlaubt = false;
            const platform::Lesebelastung last(4 * kMiB, erlaubt);
            haeltLos.wait();
        });
        EXPECT_TRUE(testhilfe::WartetOhneFensterBis([&] { return platform::LesespeicherBelegt() == 4 * kMiB; }));
        std::thread grosse([&] {
            const platform::Lesekonto konto;
            bool erlaubt = false;
            const platform::Lesebelastung last(8 * kMiB, erlaubt);
            grosseBekam = erlaubt;
            grosseLos.wait();
        });
        EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 1; }));
        // Small reads one after another, each getting room beside the one held.
        const auto kleine = [&] {
            std::thread([&] {
                const platform::Lesekonto konto;
                bool erlaubt = false;
                const platform::Lesebelastung last(kMiB, erlaubt);
            }).join();
        };
        for (int i = 0; i < vorbei; ++i)
            kleine();
        std::atomic<bool> naechsterBekam{false};
        std::thread naechster([&] {
            const platform::Lesekonto konto;
            bool erlaubt = false;
            const platform::Lesebelastung last(kMiB, erlaubt);
            naechsterBekam = erlaubt;
        });
        if (naechsterGeht) {
            EXPECT_TRUE(testhilfe::WartetOhneFensterBis([&] { return naechsterBekam.load(); }));
        } else {
            EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 2; }));
            EXPECT_FALSE(naechsterBekam);
        }
        haeltLos.count_down();
        halter.join();
        EXPECT_TRUE(testhilfe::WartetOhneFensterBis([&] { return grosseBekam.load(); }));
        naechster.join();
        EXPECT_TRUE(naechsterBekam);
        grosseLos.count_down();
        grosse.join();
        EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    }
    platform::SetzeLesespeicher(0);
}

// A read keeps its place in the line for every count it makes: asked once more after its helper
// was lost (a new count of the same job's account), it goes before a read that came after its
// first count and waits for as much.
TEST(PixelspeicherTest, EinNeuerVersuchBehaeltSeinenPlatz)
{
    constexpr size_t kMiB = size_t{1} << 20;
    platform::SetzeLesespeicher(10 * kMiB);
    std::latch haeltLos(1), ersterVersuch(1), spaeteWartet(1), beideLos(1);
    std::atomic<bool> wiederholtBekam{false}, spaeteBekam{false};
    std::thread halter([&] {
        const platform::Lesekonto konto;
        bool erlaubt = false;
        const platform::Lesebelastung last(5 * kMiB, erlaubt);
        haeltLos.wait();
    });
    EXPECT_TRUE(testhilfe::WartetOhneFensterBis([&] { return platform::LesespeicherBelegt() == 5 * kMiB; }));
    std::thread wiederholt([&] {
        const platform::Lesekonto konto;
        {
            bool erlaubt = false;
            const platform::Lesebelastung erste(kMiB, erlaubt);  // room at once: its helper asked, then lost
        }
        ersterVersuch.count_down();
        spaeteWartet.wait();
        bool erlaubt = false;
        const platform::Lesebelastung zweite(6 * kMiB, erlaubt);
        wiederholtBekam = erlaubt;
        beideLos.wait();
    });
    ersterVersuch.wait();
    std::thread spaete([&] {
        const platform::Lesekonto konto;
        bool erlaubt = false;
        const platform::Lesebelastung last(6 * kMiB, erlaubt);
        spaeteBekam = erlaubt;
        beideLos.wait();
    });
    EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 1; }));
    spaeteWartet.count_down();
    EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::LesungenWartend() == 2; }));
    haeltLos.count_down();
    halter.join();
    EXPECT_TRUE(testhilfe::WartetOhneFensterBis([&] { return wiederholtBekam || spaeteBekam; }));
    EXPECT_TRUE(wiederholtBekam);
    EXPECT_FALSE(spaeteBekam);
    beideLos.count_down();
    wiederholt.join();
    spaete.join();
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    platform::SetzeLesespeicher(0);
}

// What a job's band counts after the job ended (and gave back what it held) counts nothing: it is
// never left in the budget. While the job runs, the band's count is the job's.
TEST(PixelspeicherTest, EineZaehlungNachDemEndeIhresKontosBleibtNicht)
{
    constexpr size_t kMiB = size_t{1} << 20;
    for (const bool offen : {true, false}) {
        SCOPED_TRACE(offen ? "its job runs" : "its job ended");
        std::optional<platform::Lesekonto> job;
        job.emplace();
        const std::shared_ptr<platform::Lesekonto::Stand> stand = platform::Lesekonto::Aktuell();
        if (!offen)
            job.reset();
        std::thread([&] {
            const platform::Lesekonto band(stand);
            bool erlaubt = false;
            const platform::Lesebelastung last(kMiB, erlaubt);
            EXPECT_EQ(platform::LesespeicherBelegt(), offen ? kMiB : 0u);
        }).join();
        job.reset();
        EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    }
}

}  // namespace
