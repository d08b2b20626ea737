// What a test leaves behind in a program with windows: a read a window started beside it (a
// preview, a page's pictures) ends with its continuation and fails nothing, while a call the test
// posted and a job of the user's it started fail it, also where such a read runs beside them. A
// window step whose window never came is dropped with its test. Calls queued in the toolkit and
// timers of objects that outlive the test fail it too; they run, or stop, at its end.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QObject>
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

// What the harness said of the leftovers, one text per failure.
std::vector<std::string> befunde(const std::function<void()>& raeume)
{
    ::testing::TestPartResultArray ergebnisse;
    {
        const ::testing::ScopedFakeTestPartResultReporter fang(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ergebnisse);
        raeume();
    }
    std::vector<std::string> texte;
    for (int i = 0; i < ergebnisse.size(); ++i)
        texte.emplace_back(ergebnisse.GetTestPartResult(i).message());
    return texte;
}

// Calls queued in the toolkit, not through the program's post, each on an object that outlives the
// test: they fail it, named by the object they wait on, and run at its end while its fixture is
// still there. A call of the program's post beside them counts once, as its own.
TEST_F(Nachlass, EinAufrufInDerSchlangeDesToolkitsSchlaegtFehlUndLaeuft)
{
    QObject bleibt;  // stands for an object that outlives the test
    bleibt.setObjectName(QStringLiteral("bleibt"));
    const struct {
        const char* name;
        std::function<void(bool&)> lege;
        const char* wo;
    } faelle[] = {
        {"invokeMethod",
         [&bleibt](bool& g) { QMetaObject::invokeMethod(&bleibt, [&g] { g = true; }, Qt::QueuedConnection); },
         "1 x QObject \"bleibt\""},
        {"invokeMethod on the application",
         [](bool& g) { QMetaObject::invokeMethod(QCoreApplication::instance(), [&g] { g = true; }, Qt::QueuedConnection); },
         "1 x QApplication"},
        {"singleShot(0)", [](bool& g) { QTimer::singleShot(0, [&g] { g = true; }); }, "1 x QThread"},
        {"a queued signal",
         [&bleibt](bool& g) {
             QObject sender;
             QObject::connect(&sender, &QObject::objectNameChanged, &bleibt, [&g] { g = true; }, Qt::QueuedConnection);
             sender.setObjectName(QStringLiteral("sender"));
         },
         "1 x QObject \"bleibt\""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        bool gelaufen = false;
        bool gepostet = false;
        f.lege(gelaufen);
        platform::PosteAnFenster([&gepostet] { gepostet = true; });
        const auto texte = befunde([] { testhilfe::RaeumeNachlassAuf(); });
        ASSERT_EQ(texte.size(), 2u) << ::testing::PrintToString(texte);
        EXPECT_NE(texte[0].find("the test ended with 1 calls posted"), std::string::npos) << texte[0];
        EXPECT_NE(texte[1].find("the test ended with 1 calls queued to objects of the window's thread"), std::string::npos)
            << texte[1];
        EXPECT_NE(texte[1].find(std::string("\n  ") + f.wo), std::string::npos) << texte[1];
        EXPECT_TRUE(gelaufen);
        EXPECT_TRUE(gepostet);
    }
}

// A timer of an object the test made that is still there at its end would fire in a later test:
// a repeating one without a parent fails the test and stops, and so does a timer an object started
// for itself. A single shot of a later time goes, unnamed, and never fires; a timer of an object
// gone with the test is no leftover.
TEST_F(Nachlass, EinZeitgeberDerDenTestUeberlebtSchlaegtFehlUndHaelt)
{
    auto* ohneEltern = new QTimer;
    ohneEltern->start(20);
    EXPECT_NONFATAL_FAILURE(testhilfe::HalteZeitgeberAn(), "the test left 1 timers running in objects that outlive it");
    EXPECT_FALSE(ohneEltern->isActive());
    delete ohneEltern;

    auto* objekt = new QObject;
    objekt->setObjectName(QStringLiteral("eigener"));
    ASSERT_NE(objekt->startTimer(20), 0);
    EXPECT_NONFATAL_FAILURE(testhilfe::HalteZeitgeberAn(), "1 x QObject \"eigener\"");
    delete objekt;

    bool gefeuert = false;
    QTimer::singleShot(30, [&gefeuert] { gefeuert = true; });
    {
        QTimer mitDemTest;
        mitDemTest.start(20);
    }
    EXPECT_TRUE(befunde([] { testhilfe::HalteZeitgeberAn(); }).empty());
    bool weiter = false;
    QTimer::singleShot(80, [&weiter] { weiter = true; });
    ASSERT_TRUE(testhilfe::WarteBis([&weiter] { return weiter; }));
    EXPECT_FALSE(gefeuert);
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
