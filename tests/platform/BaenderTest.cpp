// Band work on the thread pool: how units are split, the follow-up on the calling thread in band
// order, work from inside the follow-up (an event pump that starts another operation), and
// exceptions from either side.

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Baender.h"
#include "support/Fadenzahl.h"
#include "support/Wartefrist.h"

namespace {

using platform::Band;

class BaenderTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { platform::SetzeFaeden(GetParam()); }
    void TearDown() override { platform::SetzeFaeden(0); }
};

TEST_P(BaenderTest, BaenderDeckenJedeEinheitGenauEinmalInFolge)
{
    for (const int32_t anzahl : {1, 2, 3, 7, 8, 63, 64, 65, 1000, 4000}) {
        const std::vector<Band> baender = platform::Baender(anzahl);
        ASSERT_FALSE(baender.empty()) << anzahl;
        EXPECT_EQ(baender.front().von, 0) << anzahl;
        EXPECT_EQ(baender.back().bis, anzahl) << anzahl;
        for (size_t i = 0; i < baender.size(); ++i) {
            EXPECT_LT(baender[i].von, baender[i].bis) << anzahl << " band " << i;
            if (i > 0) {
                EXPECT_EQ(baender[i].von, baender[i - 1].bis) << anzahl << " band " << i;
            }
        }
    }
    EXPECT_TRUE(platform::Baender(0).empty());
    EXPECT_TRUE(platform::Baender(-5).empty());
}

TEST_P(BaenderTest, JedeEinheitLaeuftEinmalUndDanachFolgtInDerReihe)
{
    const int32_t anzahl = 997;
    std::vector<std::atomic<int>> gelaufen(anzahl);
    std::vector<int32_t> gemeldet;
    const std::thread::id rufer = std::this_thread::get_id();
    bool immerAufDemRufer = true;
    platform::VerteileZeilen(
        anzahl,
        [&](const Band& b) {
            for (int32_t i = b.von; i < b.bis; ++i)
                ++gelaufen[static_cast<size_t>(i)];
        },
        [&](int32_t i) {
            // A unit is reported only once it has run.
            EXPECT_EQ(gelaufen[static_cast<size_t>(i)].load(), 1) << i;
            immerAufDemRufer = immerAufDemRufer && std::this_thread::get_id() == rufer;
            gemeldet.push_back(i);
        });
    std::vector<int32_t> erwartet(anzahl);
    std::iota(erwartet.begin(), erwartet.end(), 0);
    EXPECT_EQ(gemeldet, erwartet);
    EXPECT_TRUE(immerAufDemRufer);
    for (const auto& g : gelaufen)
        EXPECT_EQ(g.load(), 1);
}

TEST_P(BaenderTest, ArbeitAusDerFolgeUndAusDerArbeitLaeuftZuEnde)
{
    // The event pump may start another operation while band work waits for its bands; band work
    // may itself split its units again.
    std::atomic<int64_t> summe{0};
    int innen = 0;
    platform::VerteileZeilen(
        50,
        [&](const Band& b) {
            platform::VerteileZeilen(b.bis - b.von, [&](const Band& c) { summe += c.bis - c.von; });
        },
        [&](int32_t i) {
            if (i % 10 == 0)
                platform::VerteileZeilen(20, [&](const Band& c) { summe += 1000 * (c.bis - c.von); });
            ++innen;
        });
    EXPECT_EQ(innen, 50);
    EXPECT_EQ(summe.load(), 50 + 5 * 20 * 1000);
}

TEST_P(BaenderTest, AusnahmeDerFolgeBeendetDieArbeitUndErreichtDenRufer)
{
    std::atomic<int> laufend{0};
    int gemeldet = 0;
    bool geworfen = false;
    EXPECT_THROW(platform::VerteileZeilen(
                     500,
                     [&](const Band& b) {
                         ++laufend;
                         for (int32_t i = b.von; i < b.bis; ++i)
                             std::this_thread::yield();
                         --laufend;
                     },
                     [&](int32_t) {
                         EXPECT_FALSE(geworfen);  // nothing more after the exception
                         if (++gemeldet == 3) {
                             geworfen = true;
                             throw std::runtime_error("abgebrochen");
                         }
                     }),
                 std::runtime_error);
    // Nothing runs any more once the exception has reached the caller.
    EXPECT_EQ(laufend.load(), 0);
    EXPECT_EQ(gemeldet, 3);
}

TEST_P(BaenderTest, AusnahmeDerArbeitErreichtDenRuferWennNichtsMehrLaeuft)
{
    std::atomic<int> laufend{0};
    EXPECT_THROW(platform::VerteileZeilen(300,
                                          [&](const Band& b) {
                                              ++laufend;
                                              const bool werfen = b.von <= 150 && 150 < b.bis;
                                              --laufend;
                                              if (werfen)
                                                  throw std::runtime_error("Band");
                                          }),
                 std::runtime_error);
    EXPECT_EQ(laufend.load(), 0);
    // The pool still works afterwards.
    std::atomic<int> einheiten{0};
    platform::VerteileZeilen(300, [&](const Band& b) { einheiten += b.bis - b.von; });
    EXPECT_EQ(einheiten.load(), 300);
}

TEST_P(BaenderTest, VorlaufHaeltDieArbeitNahAnDerFolge)
{
    // Work whose results wait for the follow-up runs at most `vorlauf` bands ahead of it, also
    // while the follow-up is slow and itself starts band work (which must not wait for the held
    // threads).
    const size_t vorlauf = 3;
    std::vector<Band> einzeln;
    for (int32_t i = 0; i < 40; ++i)
        einzeln.push_back({i, i + 1});
    std::atomic<int32_t> gemeldet{0};
    std::atomic<int32_t> weitester{0};
    std::vector<int32_t> folge;
    platform::VerteileVoraus(
        einzeln, vorlauf,
        [&](const Band& b) {
            EXPECT_LT(b.von, gemeldet.load() + static_cast<int32_t>(vorlauf)) << b.von;
            int32_t w = weitester.load();
            while (b.von > w && !weitester.compare_exchange_weak(w, b.von)) {
            }
        },
        [&](const Band& b) {
            std::atomic<int> innen{0};
            platform::VerteileZeilen(64, [&](const Band& c) { innen += c.bis - c.von; });
            EXPECT_EQ(innen.load(), 64);
            folge.push_back(b.von);
            ++gemeldet;
        });
    std::vector<int32_t> erwartet(40);
    std::iota(erwartet.begin(), erwartet.end(), 0);
    EXPECT_EQ(folge, erwartet);
    EXPECT_EQ(weitester.load(), 39);
}

INSTANTIATE_TEST_SUITE_P(Faeden, BaenderTest, ::testing::Values(1, 2, 7));

// Whether the work of another thread that sets `ende` comes to its end; bounded only so that a
// fault fails the test instead of holding it for ever.
bool endet(std::future<void>& ende)
{
    return ende.wait_for(testhilfe::kWartefrist) == std::future_status::ready;
}

// The number changes while band work still has bands to start (as when work a page no longer
// waits for still runs): the work goes on to its end on the threads of the new number.
TEST(BaenderFaeden, ArbeitLaeuftZuEndeWennSichDieZahlAendert)
{
    const testhilfe::Fadenzahl zwei(2);
    struct Lauf {
        std::vector<Band> baender;
        std::vector<int32_t> folge;
        std::promise<void> fertig;
    };
    auto lauf = std::make_shared<Lauf>();
    for (int32_t i = 0; i < 8; ++i)
        lauf->baender.push_back({i, i + 1});
    std::future<void> ende = lauf->fertig.get_future();
    // Held one band ahead, the bands after the first wait in line while its follow-up sets the number.
    std::thread([lauf] {
        platform::VerteileVoraus(lauf->baender, 1, [](const Band&) {}, [&](const Band& b) {
            if (b.von == 0)
                platform::SetzeFaeden(3);
            lauf->folge.push_back(b.von);
        });
        lauf->fertig.set_value();
    }).detach();
    ASSERT_TRUE(endet(ende)) << "the band work never ended";
    EXPECT_EQ(lauf->folge, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(platform::Faeden(), 3);
}

// The number changes again and again while another thread starts band work after band work: each
// change and each piece of work comes to its end. The changes are counted, not timed against the
// work, which a busy machine may hold back for all of them.
TEST(BaenderFaeden, DieZahlAendertSichWaehrendAndereArbeitBeginnt)
{
    struct Lauf {
        std::atomic<bool> aus{false};
        std::promise<void> arbeitFertig;
        std::promise<void> wechselFertig;
    };
    auto lauf = std::make_shared<Lauf>();
    std::future<void> arbeit = lauf->arbeitFertig.get_future();
    std::future<void> wechsel = lauf->wechselFertig.get_future();
    const testhilfe::Fadenzahl zwei(2);
    std::thread([lauf] {
        while (!lauf->aus)
            platform::Verteile(platform::Baender(16), [](const Band&) {});
        lauf->arbeitFertig.set_value();
    }).detach();
    std::thread([lauf] {
        for (int i = 0; i < 3000; ++i)
            platform::SetzeFaeden(2 + i % 3);
        lauf->wechselFertig.set_value();
    }).detach();
    const bool gewechselt = endet(wechsel);
    lauf->aus = true;
    const bool gearbeitet = endet(arbeit);
    ASSERT_TRUE(gewechselt) << "a change of the number never ended";
    ASSERT_TRUE(gearbeitet) << "the band work never ended";
}

TEST(BaenderFaeden, OhneVorgabeSovieleWieProzessoren)
{
    platform::SetzeFaeden(3);
    EXPECT_EQ(platform::Faeden(), 3);
    platform::SetzeFaeden(0);
    EXPECT_GE(platform::Faeden(), 1);
}

}  // namespace
