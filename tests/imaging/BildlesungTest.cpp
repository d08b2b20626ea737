// The full view's reads beside the window: only the last one asked for comes back, in its job's
// continuation, a read not yet started never runs, a forgotten one never comes back, and notices
// come back with the result.

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/Bildspeichern.h"
#include "platform/Arbeitsauftrag.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "imaging/Bildlesung.h"

namespace {

using namespace imaging;
using explorertest::Bild;
using explorertest::Farbe;

class BildlesungTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        for (const auto& [name, breite] : {std::pair{"a.png", 40}, {"b.bmp", 50}, {"c.png", 60}}) {
            const auto b = Bild(breite, 20, [](int32_t, int32_t) { return Farbe{10, 200, 10}; });
            ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad(name), 0)) << name;
        }
    }
    // An environment whose read of `pfad("a.png")` says when it has started and waits until let go.
    platform::Ladeumgebung gehalten()
    {
        platform::Ladeumgebung u;
        u.sucheDatei = [this](std::string& p) {
            if (p == pfad("a.png")) {
                begonnen.set_value();
                // Bounded, so a reader that waits for the read fails the test instead of hanging it.
                (void)losgelassen.wait_for(testhilfe::kWartefrist);
                durch = true;
            }
            return true;
        };
        return u;
    }
    std::promise<void> begonnen, los;
    std::shared_future<void> losgelassen = los.get_future().share();
    std::atomic<bool> durch{false};  // the held read was let go
};

TEST_F(BildlesungTest, NurDieZuletztGewollteKommtZurueck)
{
    std::vector<Bildlesung::Ergebnis> erhalten;
    Bildlesung lesung([&erhalten](Bildlesung::Ergebnis e) { erhalten.push_back(std::move(e)); });
    (void)lesung.Lies(pfad("a.png"), gehalten());
    begonnen.get_future().wait();  // a.png is under way
    (void)lesung.Lies(pfad("b.bmp"), {});
    const uint64_t zuletzt = lesung.Lies(pfad("c.png"), {});  // b.bmp never starts
    EXPECT_FALSE(lesung.Untaetig());
    los.set_value();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return lesung.Untaetig(); }));
    ASSERT_EQ(erhalten.size(), 1u);  // once
    EXPECT_EQ(erhalten[0].nummer, zuletzt);
    EXPECT_EQ(erhalten[0].pfad, pfad("c.png"));
    ASSERT_TRUE(erhalten[0].bild);
    EXPECT_EQ(erhalten[0].bild->Breite(), 60);
}

// A read under way that is forgotten, or replaced by another, stops inside its decoder.
TEST_F(BildlesungTest, EineVergesseneLesungHaeltImDecoder)
{
    testhilfe::SchreibeBytes(pfad("a.png"), fangdateien::EinfarbigesPng(8192, 8192, {10, 200, 10}));
    for (const bool ersetzt : {false, true}) {
        SCOPED_TRACE(ersetzt ? "ersetzt" : "vergessen");
        std::promise<void> gestartet, weiter;
        std::shared_future<void> gehtWeiter = weiter.get_future().share();
        std::atomic<bool> angehalten{false};
        platform::Ladeumgebung u;
        u.sucheDatei = [&](std::string&) {
            gestartet.set_value();
            gehtWeiter.wait();
            return true;
        };
        u.spur = [&angehalten](const std::string& zeile) {
            if (zeile.find("stopped") != std::string::npos)
                angehalten = true;
        };
        std::vector<std::string> erhalten;
        Bildlesung lesung([&erhalten](Bildlesung::Ergebnis e) { erhalten.push_back(e.pfad); });
        (void)lesung.Lies(pfad("a.png"), u);
        gestartet.get_future().wait();
        if (ersetzt)
            (void)lesung.Lies(pfad("b.bmp"), {});
        else
            lesung.Vergiss();
        weiter.set_value();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return lesung.Untaetig(); }));
        EXPECT_TRUE(angehalten);
        EXPECT_EQ(erhalten, ersetzt ? std::vector<std::string>{pfad("b.bmp")} : std::vector<std::string>{});
    }
}

TEST_F(BildlesungTest, VergessenesKommtNieZurueck)
{
    int meldungen = 0;
    Bildlesung lesung([&meldungen](const Bildlesung::Ergebnis&) { ++meldungen; });
    (void)lesung.Lies(pfad("a.png"), gehalten());
    begonnen.get_future().wait();
    lesung.Vergiss();
    los.set_value();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return lesung.Untaetig(); }));
    EXPECT_EQ(meldungen, 0);
}

// The reader's end waits for no read: the read under way ends on its own, and nothing of it comes
// back; it is over once its continuation was dropped.
TEST_F(BildlesungTest, DasEndeWartetAufKeinLesen)
{
    int meldungen = 0;
    auto lesung = std::make_unique<Bildlesung>([&meldungen](const Bildlesung::Ergebnis&) { ++meldungen; });
    (void)lesung->Lies(pfad("a.png"), gehalten());
    begonnen.get_future().wait();
    lesung.reset();
    EXPECT_FALSE(durch) << "the end waited for the read";
    los.set_value();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return durch.load() && platform::OffeneAuftraege() == 0; }));
    EXPECT_EQ(meldungen, 0);
}

// A notice the read asks for is kept for the window's thread; a file nothing reads gives no picture.
TEST_F(BildlesungTest, HinweiseKommenMitDemErgebnisUnlesbaresOhneBild)
{
    testhilfe::SchreibeBytes(pfad("d.wmf"), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    std::vector<std::thread::id> gezeigt;
    platform::Ladeumgebung u;
    u.hinweis = [&gezeigt](int, const std::string&) { gezeigt.push_back(std::this_thread::get_id()); };
    std::vector<Bildlesung::Ergebnis> erhalten;
    Bildlesung lesung([&erhalten](Bildlesung::Ergebnis e) { erhalten.push_back(std::move(e)); });
    (void)lesung.Lies(pfad("d.wmf"), u);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return lesung.Untaetig(); }));
    ASSERT_EQ(erhalten.size(), 1u);
    EXPECT_FALSE(erhalten[0].bild);
    ASSERT_EQ(erhalten[0].hinweise.size(), 1u);
    EXPECT_EQ(erhalten[0].hinweise[0].nummer, 2);
    EXPECT_TRUE(gezeigt.empty());
}

}  // namespace
