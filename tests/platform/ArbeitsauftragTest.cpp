// The one job's stops: a job's reads see the stop of its own progress and the stop its caller
// holds, each alone.

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stop_token>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Arbeitsauftrag.h"
#include "platform/Lesehalt.h"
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

}  // namespace
