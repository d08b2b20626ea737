// A job of the core without a program: its work runs on a thread of its own, the call returns at
// once, and its continuation waits for the window's thread, here the thread that runs the queue of
// what is posted to it; the form that waits runs that queue until its work is in.

#include <atomic>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <thread>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Nebenlauf.h"
#include "platform/Fensterpost.h"
#include "platform/Lesehalt.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"

namespace {

using Nebenlauf = testhilfe::AlbumTest;

void halteBis(const std::atomic<bool>& gesetzt)
{
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (!gesetzt && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A program's hook that runs the work on a thread of its own, with a progress of its own, and hands
// the continuation back: the job's reads see the stop of that progress all the same.
void aufEigenemFaden(std::string, album::Arbeit arbeit, album::Danach danach)
{
    std::thread([arbeit = std::move(arbeit), danach = std::move(danach)]() mutable {
        album::Fortgang fortgang;
        album::Ausgang ausgang;
        try {
            arbeit(fortgang);
            ausgang.vollendet = !fortgang.Angehalten();
        } catch (...) {
            ausgang.fehler = std::current_exception();
        }
        platform::PosteAnFenster([danach = std::move(danach), ausgang] { danach(ausgang); });
    }).detach();
}

// Start, work on its own thread, continuation from the queue once it is run, and what ends: run
// to its end, stopped by the work's own stop (which its reads see), thrown; through the core's
// hook and through one that runs the work its own way.
TEST_F(Nebenlauf, EinJobGehtErstAufDemFensterfadenWeiter)
{
    enum class Ende { Vollendet, Angehalten, Geworfen };
    const std::pair<const char*, decltype(album::Haken::Nebenher)> haken[] = {
        {"the core's hook", album::Haken().Nebenher}, {"a hook on a thread of its own", aufEigenemFaden}};
    for (const auto& [wie, nebenher] : haken) {
        for (const Ende ende : {Ende::Vollendet, Ende::Angehalten, Ende::Geworfen}) {
            SCOPED_TRACE(wie);
            SCOPED_TRACE(static_cast<int>(ende));
            album::haken().Nebenher = nebenher;
            std::atomic<bool> los{false}, gelaufen{false}, leseHalt{false};
            std::thread::id arbeitsfaden;
            int fortsetzungen = 0;
            std::thread::id fortsetzungsfaden;
            album::Ausgang ausgang;
            album::Nebenher(
                "Arbeit ...",
                [&](album::Fortgang& fortgang) {
                    arbeitsfaden = std::this_thread::get_id();
                    halteBis(los);
                    gelaufen = true;
                    if (ende == Ende::Angehalten)
                        fortgang.halt = true;
                    leseHalt = platform::LesenAngehalten();
                    if (ende == Ende::Geworfen)
                        throw std::runtime_error("kaputt");
                },
                [&](album::Ausgang a) {
                    ++fortsetzungen;
                    fortsetzungsfaden = std::this_thread::get_id();
                    ausgang = std::move(a);
                });
            EXPECT_FALSE(gelaufen);
            EXPECT_EQ(album::LaufendeArbeiten(), 1);
            los = true;
            // The work ends on its thread; its continuation waits for the queue to be run.
            halteBis(gelaufen);
            EXPECT_TRUE(gelaufen);
            EXPECT_EQ(fortsetzungen, 0);
            ASSERT_TRUE(testhilfe::WarteAufArbeiten());
            EXPECT_EQ(fortsetzungen, 1);
            EXPECT_EQ(fortsetzungsfaden, std::this_thread::get_id());
            EXPECT_NE(arbeitsfaden, std::this_thread::get_id());
            EXPECT_EQ(ausgang.vollendet, ende == Ende::Vollendet);
            EXPECT_EQ(leseHalt, ende == Ende::Angehalten);
            EXPECT_EQ(static_cast<bool>(ausgang.fehler), ende == Ende::Geworfen);
            EXPECT_EQ(platform::ArbeiteFensterpostAb(), 0u);
            EXPECT_EQ(fortsetzungen, 1);
        }
    }
}

}  // namespace
