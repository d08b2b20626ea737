// What a test leaves behind in a program with windows: a read a window started beside it (a
// preview, a page's pictures) ends with its continuation and fails nothing, while a call the test
// posted and a job of the user's it started fail it, also where such a read runs beside them. A
// window step whose window never came is dropped with its test.

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "album/Nebenlauf.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "support/Nachlass.h"
#include "support/Sobald.h"
#include "support/WarteBis.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using namespace std::chrono_literals;

class Nachlass : public ::testing::Test {
protected:
    void SetUp() override { testhilfe::Anwendung(); }

    // A read as a window starts one: it ends on its own; whether its continuation ran.
    std::shared_ptr<std::atomic<bool>> StarteLesen()
    {
        auto fortgesetzt = std::make_shared<std::atomic<bool>>(false);
        platform::StarteArbeit({}, [](platform::Fortgang&) { std::this_thread::sleep_for(20ms); },
                               [fortgesetzt](platform::Ausgang) { *fortgesetzt = true; });
        return fortgesetzt;
    }
};

TEST_F(Nachlass, EinLesenDasDasFensterBegannEndetOhneFehlschlag)
{
    const auto gepostet = StarteLesen();
    // Its work done and its continuation posted, not run: the window's thread takes no event here.
    while (!platform::PoolUntaetig())
        std::this_thread::sleep_for(1ms);
    const auto unterwegs = StarteLesen();
    testhilfe::RaeumeNachlassAuf();
    EXPECT_TRUE(*gepostet && *unterwegs);
    EXPECT_EQ(platform::OffeneAuftraege(), 0);
}

TEST_F(Nachlass, WasDerTestLiegenLiessSchlaegtFehlAuchNebenEinemLesen)
{
    const auto lesen = StarteLesen();
    bool gelaufen = false;
    platform::PosteAnFenster([&gelaufen] { gelaufen = true; });
    EXPECT_NONFATAL_FAILURE(testhilfe::RaeumeNachlassAuf(), "the test ended with 1 calls posted");
    EXPECT_TRUE(gelaufen);

    bool fortgesetzt = false;
    album::Nebenher("Probe", [](album::Fortgang&) {}, [&fortgesetzt](album::Ausgang) { fortgesetzt = true; });
    EXPECT_NONFATAL_FAILURE(testhilfe::RaeumeNachlassAuf(), "1 jobs not yet ended");
    EXPECT_TRUE(fortgesetzt);
    EXPECT_TRUE(*lesen);
}

// A step that waited for a window of its test acts on nothing after that test: the window of the
// next test that fits is not its own.
TEST_F(Nachlass, EinSchrittDessenFensterNieKamEndetMitDemTest)
{
    bool offen = false;
    bool gelaufen = false;
    bool sonst = false;
    const auto schritt = testhilfe::Sobald([&offen] { return offen; }, [&gelaufen] { gelaufen = true; },
                                           [&sonst] { sonst = true; });
    testhilfe::RaeumeNachlassAuf();
    offen = true;
    // Three of its looks' turns, and the deferred deletion of its timer.
    bool weiter = false;
    QTimer::singleShot(40, [&weiter] { weiter = true; });
    ASSERT_TRUE(testhilfe::WarteBis([&weiter] { return weiter; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(gelaufen || *schritt || sonst);
    EXPECT_TRUE(testhilfe::laufendeWachen().empty());
}

}  // namespace
