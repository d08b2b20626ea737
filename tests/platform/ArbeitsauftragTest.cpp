// The one job's kind: a job's reads see the stop of its own progress and the stop its caller
// holds, each alone; computing jobs waiting for a thread run by rank, the higher first, and of one
// rank in the order they came.

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Lesehalt.h"
#include "support/Fadenzahl.h"
#include "support/Wartefrist.h"

namespace {

TEST(Arbeitsauftrag, DieLesungenEinesAuftragsSehenJedenSeinerHalte)
{
    enum class Halt { Fortgang, Auftraggeber };
    for (const Halt halt : {Halt::Fortgang, Halt::Auftraggeber}) {
        SCOPED_TRACE(halt == Halt::Fortgang ? "its progress's stop" : "its caller's stop");
        auto fortgang = std::make_shared<platform::Fortgang>();
        std::stop_source auftraggeber;
        // Shared with the work, which may still hold them once the test has its answer.
        auto begonnen = std::make_shared<std::atomic<bool>>(false);
        auto sahHalt = std::make_shared<std::promise<bool>>();
        auto gesehen = sahHalt->get_future();
        platform::StarteArbeit(
            fortgang,
            [begonnen, sahHalt](platform::Fortgang&) {
                *begonnen = true;
                const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
                while (!platform::LesenAngehalten() && std::chrono::steady_clock::now() < frist)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                sahHalt->set_value(platform::LesenAngehalten());
            },
            {}, platform::Auftragsart(0, platform::Einsatz::Rechnen, auftraggeber.get_token()));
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
