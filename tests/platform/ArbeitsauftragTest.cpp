// The one job: its reads see the stop of its own progress and the stop its caller holds, each
// alone; what it hands to the window's thread comes back its one way, counted with it and tied to
// its owner; the threads of waiting work stay within their bound; computing jobs waiting for a
// thread run by rank, the higher first, and of one rank in the order they came.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "platform/Fensterpost.h"
#include "platform/Arbeitspool.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"
#include "support/Fadenzahl.h"
#include "support/Wartefrist.h"

namespace {

using testhilfe::WartetOhneFensterBis;

// The window's thread of the test: what is handed to it waits here, noted, until the test runs it.
class Fensterattrappe {
public:
    Fensterattrappe() : mStand(std::make_shared<Stand>())
    {
        platform::Fensterpost post;
        post.poste = [stand = mStand](platform::Fensterauftrag auftrag) {
            const std::lock_guard sperre(stand->sperre);
            stand->vomAuftrag.push_back(platform::IstFortsetzung(auftrag));
            stand->liste.push_back(std::move(auftrag));
        };
        mVorher = platform::SetzeFensterpost(std::move(post));
    }
    ~Fensterattrappe()
    {
        ArbeiteAb();
        (void)platform::SetzeFensterpost(std::move(mVorher));
    }
    Fensterattrappe(const Fensterattrappe&) = delete;
    Fensterattrappe& operator=(const Fensterattrappe&) = delete;

    // The calls handed over so far, and whether each is a job's call.
    [[nodiscard]] std::vector<bool> VomAuftrag() const
    {
        const std::lock_guard sperre(mStand->sperre);
        return mStand->vomAuftrag;
    }
    [[nodiscard]] size_t Anzahl() const { return VomAuftrag().size(); }
    // Runs what waits, in order.
    void ArbeiteAb()
    {
        for (;;) {
            platform::Fensterauftrag auftrag;
            {
                const std::lock_guard sperre(mStand->sperre);
                if (mStand->liste.empty())
                    return;
                auftrag = std::move(mStand->liste.front());
                mStand->liste.pop_front();
            }
            auftrag();
        }
    }

private:
    struct Stand {
        mutable std::mutex sperre;
        std::deque<platform::Fensterauftrag> liste;
        std::vector<bool> vomAuftrag;
    };
    std::shared_ptr<Stand> mStand;
    platform::Fensterpost mVorher;
};

TEST(Arbeitsauftrag, DieLesungenEinesAuftragsSehenJedenSeinerHalte)
{
    enum class Halt { Fortgang, Auftraggeber };
    for (const Halt halt : {Halt::Fortgang, Halt::Auftraggeber})
    for (const bool imBand : {false, true}) {
        SCOPED_TRACE(halt == Halt::Fortgang ? "its progress's stop" : "its caller's stop");
        SCOPED_TRACE(imBand ? "in the band work it leads, on another thread" : "in its work");
        auto fortgang = std::make_shared<platform::Fortgang>();
        std::stop_source auftraggeber;
        // Shared with the work, which may still hold them once the test has its answer.
        auto begonnen = std::make_shared<std::atomic<bool>>(false);
        auto sahHalt = std::make_shared<std::promise<bool>>();
        auto gesehen = sahHalt->get_future();
        // Told by the work, or the first of two bands, each of which waits for the stop.
        const auto lies = [begonnen, sahHalt](bool sagt) {
            *begonnen = true;
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!platform::LesenAngehalten() && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (sagt)
                sahHalt->set_value(platform::LesenAngehalten());
        };
        platform::StarteArbeit(
            fortgang,
            [lies, imBand](platform::Fortgang&) {
                if (imBand)
                    platform::Verteile({{0, 1}, {1, 2}}, [&lies](const platform::Band& b) { lies(b.von == 0); });
                else
                    lies(true);
            },
            {}, platform::Auftragsart(0, imBand ? platform::Einsatz::Warten : platform::Einsatz::Rechnen, auftraggeber.get_token()));
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!*begonnen && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(*begonnen);
        if (halt == Halt::Fortgang)
            fortgang->halt = true;
        else
            auftraggeber.request_stop();
        ASSERT_EQ(gesehen.wait_for(testhilfe::kWartefrist), std::future_status::ready);
        EXPECT_TRUE(gesehen.get());
    }
}

// What a job's work hands to the window's thread while it runs, from its own thread or from the band
// work it leads, goes as the job's interim steps: they run in the order handed, before its
// continuation, and the job counts as open until the last of them ran, also without a continuation.
TEST(Arbeitsauftrag, WasDieArbeitPostetIstIhrSchrittUndZaehltBisErLief)
{
    struct Fall {
        const char* name;
        bool baender;
        bool fortsetzung;
    };
    for (const Fall& f : {Fall{"from its work, with a continuation", false, true},
                          Fall{"from its work, without a continuation", false, false},
                          Fall{"from the band work it leads", true, true}}) {
        SCOPED_TRACE(f.name);
        const testhilfe::Fadenzahl drei(3);
        Fensterattrappe fenster;
        const int vorher = platform::OffeneAuftraege();
        auto folge = std::make_shared<std::vector<std::string>>();  // on the test's thread alone
        const size_t schritte = 3;
        platform::Danach danach;
        if (f.fortsetzung)
            danach = [folge](platform::Ausgang) { folge->push_back("danach"); };
        platform::StarteArbeit(
            nullptr,
            [folge, baender = f.baender, schritte](platform::Fortgang&) {
                const auto poste = [folge](size_t i) {
                    platform::PosteAnFenster([folge, i] { folge->push_back(std::to_string(i)); });
                };
                if (!baender) {
                    for (size_t i = 0; i < schritte; ++i)
                        poste(i);
                    return;
                }
                // Each band posts on the thread it runs on; the follow-up keeps their order.
                std::vector<platform::Band> teile;
                for (int32_t i = 0; i < static_cast<int32_t>(schritte); ++i)
                    teile.push_back({i, i + 1});
                platform::Verteile(teile, [&](const platform::Band& b) { poste(static_cast<size_t>(b.von)); });
            },
            std::move(danach), f.baender ? platform::Auftragsart::Wartend() : platform::Auftragsart());
        const size_t erwartet = schritte + (f.fortsetzung ? 1 : 0);
        ASSERT_TRUE(WartetOhneFensterBis([&] { return fenster.Anzahl() == erwartet && platform::PoolUntaetig(); }));
        // The work has ended; what it handed over has not run yet.
        EXPECT_GT(platform::OffeneAuftraege(), vorher);
        EXPECT_EQ(fenster.VomAuftrag(), std::vector<bool>(erwartet, true));
        fenster.ArbeiteAb();
        EXPECT_EQ(platform::OffeneAuftraege(), vorher);
        ASSERT_EQ(folge->size(), erwartet);
        if (!f.baender) {
            EXPECT_EQ((std::vector<std::string>(folge->begin(), folge->begin() + schritte)),
                      (std::vector<std::string>{"0", "1", "2"}));
        }
        if (f.fortsetzung) {
            EXPECT_EQ(folge->back(), "danach");
        }
    }
}

// A job's calls on the window's thread run only while its owner is there: once it is gone they are
// dropped unrun, what they hold is let go there, and the job is over.
TEST(Arbeitsauftrag, EinGegangenerEignerBekommtNichtsMehr)
{
    for (const bool bleibt : {true, false}) {
        SCOPED_TRACE(bleibt ? "the owner stays" : "the owner is gone");
        Fensterattrappe fenster;
        const int vorher = platform::OffeneAuftraege();
        auto eigner = std::make_shared<int>(0);
        auto gehalten = std::make_shared<int>(0);  // held by the step and the continuation
        auto gelaufen = std::make_shared<int>(0);
        platform::StarteArbeit(
            nullptr,
            [gehalten, gelaufen](platform::Fortgang&) {
                platform::PosteAnFenster([gehalten, gelaufen] { ++*gelaufen; });
            },
            [gehalten, gelaufen](platform::Ausgang) { ++*gelaufen; },
            platform::Auftragsart().Fuer(platform::Solange(eigner)));
        ASSERT_TRUE(WartetOhneFensterBis([&] { return fenster.Anzahl() == 2 && platform::PoolUntaetig(); }));
        if (!bleibt)
            eigner.reset();
        fenster.ArbeiteAb();
        EXPECT_EQ(*gelaufen, bleibt ? 2 : 0);
        EXPECT_EQ(gehalten.use_count(), 1) << "what the calls held is let go";
        EXPECT_EQ(platform::OffeneAuftraege(), vorher);
    }
}

// Waiting work gets at most `kWartefaeden` threads of each set: what comes beyond waits in line and
// runs once a thread is free. A set that is full holds up nothing of the
// other, so a sound server that hangs keeps no job's window from its work, nor the other way.
TEST(Arbeitspool, WartendeArbeitBleibtInIhrerGrenze)
{
    for (const platform::Einsatz einsatz : {platform::Einsatz::Warten, platform::Einsatz::Aussen}) {
        const bool aussen = einsatz == platform::Einsatz::Aussen;
        SCOPED_TRACE(aussen ? "paced from outside" : "leading work");
        struct Halt {
            std::mutex sperre;
            std::condition_variable los;
            bool frei = false;
            int laufend = 0;
            int hoechstens = 0;
            size_t gelaufen = 0;
        };
        auto halt = std::make_shared<Halt>();
        const int anzahl = 3 * platform::kWartefaeden;
        for (int i = 0; i < anzahl; ++i)
            platform::ImPool(
                [halt] {
                    std::unique_lock sperre(halt->sperre);
                    ++halt->gelaufen;
                    halt->hoechstens = std::max(halt->hoechstens, ++halt->laufend);
                    halt->los.wait_for(sperre, testhilfe::kWartefrist, [&] { return halt->frei; });
                    --halt->laufend;
                },
                0, einsatz);
        const auto laufend = [&] {
            const std::lock_guard sperre(halt->sperre);
            return halt->laufend;
        };
        ASSERT_TRUE(WartetOhneFensterBis([&] { return laufend() == platform::kWartefaeden; }));
        EXPECT_LE(platform::Wartefaeden(einsatz), platform::kWartefaeden);
        // The other set still takes its work at once.
        auto andere = std::make_shared<std::promise<void>>();
        platform::ImPool([andere] { andere->set_value(); }, 0, aussen ? platform::Einsatz::Warten : platform::Einsatz::Aussen);
        EXPECT_EQ(andere->get_future().wait_for(testhilfe::kWartefrist), std::future_status::ready);
        {
            const std::lock_guard sperre(halt->sperre);
            halt->frei = true;
        }
        halt->los.notify_all();
        ASSERT_TRUE(WartetOhneFensterBis([&] {
            const std::lock_guard sperre(halt->sperre);
            return halt->gelaufen == static_cast<size_t>(anzahl) && halt->laufend == 0;
        }));
        EXPECT_EQ(halt->hoechstens, platform::kWartefaeden);
        EXPECT_LE(platform::Wartefaeden(einsatz), platform::kWartefaeden);
    }
}

// Computing work that waits for room in the reads' memory lends its thread: another thread stands
// in and takes the next work. With one computing thread at most two stand in: two such jobs both
// run; of four, three run and the fourth waits for a thread; the stand-ins end once nobody lends.
// A read that waits for room lends it so, as the pause itself does.
TEST(Arbeitspool, WasAufPlatzWartetLeihtSeinenFaden)
{
    constexpr size_t kMiB = size_t{1} << 20;
    const testhilfe::Fadenzahl eins(1);
    platform::SetzeLesespeicher(4 * kMiB);
    for (const bool lesung : {false, true})
        for (const auto& [auftraege, laufen] : {std::pair{2, 2}, std::pair{4, 3}}) {
            SCOPED_TRACE(std::string(lesung ? "a read waiting for room, " : "a pause, ") + std::to_string(auftraege));
            struct Halt {
                std::atomic<int> pausiert{0};
                std::atomic<int> fertig{0};
                std::latch frei{1};
            };
            auto halt = std::make_shared<Halt>();
            // For the reads: another read holds the whole budget until they are let go.
            std::latch gehalten(lesung ? 1 : 0);
            std::thread halter;
            if (lesung)
                halter = std::thread([&] {
                    const platform::Lesekonto konto;
                    bool erlaubt = false;
                    const platform::Lesebelastung last(4 * kMiB, erlaubt);
                    gehalten.count_down();
                    halt->frei.wait();
                });
            gehalten.wait();
            for (int i = 0; i < auftraege; ++i)
                platform::StarteArbeit(nullptr, [halt, lesung](platform::Fortgang&) {
                    if (lesung) {
                        bool erlaubt = false;
                        const platform::Lesebelastung last(kMiB, erlaubt);
                        halt->pausiert += erlaubt ? 1 : 0;
                    } else {
                        const platform::Rechenpause pause;
                        ++halt->pausiert;
                        halt->frei.wait();
                    }
                    ++halt->fertig;
                });
            if (lesung) {
                EXPECT_TRUE(WartetOhneFensterBis([&] { return platform::LesungenWartend() == static_cast<size_t>(laufen); }));
            } else {
                EXPECT_TRUE(WartetOhneFensterBis([&] { return halt->pausiert == laufen; }));
            }
            EXPECT_EQ(platform::Rechenpause::Aushilfen(), 2);
            halt->frei.count_down();
            if (halter.joinable())
                halter.join();
            EXPECT_TRUE(WartetOhneFensterBis([&] { return halt->fertig == auftraege; }));
            EXPECT_EQ(halt->pausiert, auftraege);
            EXPECT_TRUE(WartetOhneFensterBis([] { return platform::Rechenpause::Aushilfen() == 0; }));
        }
    platform::SetzeLesespeicher(0);
}

TEST(Arbeitsauftrag, HoehereRaengeLaufenZuerst)
{
    const struct {
        std::vector<int> raenge;   // in the order the jobs came
        std::vector<size_t> folge;  // the order they ran in, by their place above
    } faelle[] = {
        {{0, 5, 1}, {1, 2, 0}},
        {{2, 2, 2}, {0, 1, 2}},
        {{0, platform::kVorrangSichtbar, -1}, {1, 0, 2}},
        {{-3, -1, -2}, {1, 2, 0}},
    };
    // One computing thread, held until every job is in line.
    const testhilfe::Fadenzahl eins(1);
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.raenge));
        auto los = std::make_shared<std::promise<void>>();
        auto begonnen = std::make_shared<std::atomic<bool>>(false);
        platform::StarteArbeit({}, [begonnen, warte = los->get_future().share()](platform::Fortgang&) {
            *begonnen = true;
            (void)warte.wait_for(testhilfe::kWartefrist);
        });
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!*begonnen && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(*begonnen);
        struct Folge {
            std::mutex sperre;
            std::vector<size_t> gelaufen;
        };
        auto folge = std::make_shared<Folge>();
        for (size_t i = 0; i < f.raenge.size(); ++i)
            platform::StarteArbeit(
                {},
                [folge, i](platform::Fortgang&) {
                    const std::lock_guard halt(folge->sperre);
                    folge->gelaufen.push_back(i);
                },
                {}, platform::Auftragsart(f.raenge[i]));
        los->set_value();
        while (!platform::PoolUntaetig() && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(platform::PoolUntaetig());
        const std::lock_guard halt(folge->sperre);
        EXPECT_EQ(folge->gelaufen, f.folge);
    }
}

}  // namespace
