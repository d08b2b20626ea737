// The program's own sound output: what a sound file's header claims never reaches the sound server
// unchecked, and a length the file does not tell is none, not a number.

#include <algorithm>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Arbeitsauftrag.h"
#include "platform/Fensterpost.h"
#include "platform/Klangausgabe.h"
#include "platform/Oggklang.h"
#include "support/Klangserver.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"

using namespace platform;

namespace klangausgabetest {

// Waits until the sound's thread has ended it.
bool endet(const Klangwiedergabe& klang)
{
    const auto ende = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (klang.Spielt() && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !klang.Spielt();
}

class Klangausgabe : public testhilfe::AlbumTest {};

}  // namespace klangausgabetest

using namespace klangausgabetest;

// The sound server's library aborts the program on a format it does not take, before it even
// connects: asked for one, the output says there is none.
TEST_F(Klangausgabe, DerServerBekommtKeinFormatDasErNichtNimmt)
{
    const Klangstromfabrik server = Soundserver();
    for (const auto& [rate, kanaele] : std::vector<std::pair<int, int>>{
             {768'000, 2}, {kHoechsteRate + 1, 1}, {0, 1}, {-44'100, 2}, {44'100, 0}, {44'100, kHoechsteKanaele + 1}}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(kanaele));
        EXPECT_EQ(server(rate, kanaele), nullptr);
    }
}

// Every header through the sound entry: what the output takes plays through it in its own format
// and length; a rate or channel count beyond it is refused before anything connects, with the
// reason in the user's language, also a rate libsndfile itself refuses (none, or one past 2³¹ Hz,
// which it reads as negative); any other header libsndfile refuses is no sound.
TEST_F(Klangausgabe, JederKopfEndetImRichtigenAusgang)
{
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<Klangfehler::Art> fehler;
        std::pair<int, int> format;  // what reaches the output
        int64_t laengeMs;
        const char* deutsch;
        const char* englisch;
    };
    const std::vector<Fall> faelle{
        {"768 kHz", testhilfe::WavBytes(768'000, 2, 16, 1000), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt Abtastraten von 1 bis 384000 Hz, die Datei hat 768000 Hz.",
         "The sound output takes sample rates of 1 to 384000 Hz; the file has 768000 Hz."},
        {"40 Kanäle", testhilfe::WavBytes(8000, 40, 16, 100), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt 1 bis 32 Kanäle, die Datei hat 40.",
         "The sound output takes 1 to 32 channels; the file has 40."},
        {"0 Hz", testhilfe::WavBytes(0, 1, 16, 1000), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt Abtastraten von 1 bis 384000 Hz, die Datei hat 0 Hz.",
         "The sound output takes sample rates of 1 to 384000 Hz; the file has 0 Hz."},
        {"2³¹ Hz", testhilfe::WavBytes(2'147'483'648u, 1, 16, 1000), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt Abtastraten von 1 bis 384000 Hz, die Datei hat 2147483648 Hz.",
         "The sound output takes sample rates of 1 to 384000 Hz; the file has 2147483648 Hz."},
        {"2³² − 1 Hz", testhilfe::WavBytes(4'294'967'295u, 2, 16, 1000), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt Abtastraten von 1 bis 384000 Hz, die Datei hat 4294967295 Hz.",
         "The sound output takes sample rates of 1 to 384000 Hz; the file has 4294967295 Hz."},
        {"0 Kanäle", testhilfe::WavBytes(8000, 0, 16, 0), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt 1 bis 32 Kanäle, die Datei hat 0.",
         "The sound output takes 1 to 32 channels; the file has 0."},
        {"65535 Kanäle", testhilfe::WavBytes(8000, 65535, 16, 0), Klangfehler::Art::Format, {}, 0,
         "Die Klangausgabe nimmt 1 bis 32 Kanäle, die Datei hat 65535.",
         "The sound output takes 1 to 32 channels; the file has 65535."},
        {"Kopf ohne Klang", testhilfe::WavBytes(8000, 1, 16, 0), Klangfehler::Art::Lesen, {}, 0,
         "Die Datei enthält keinen Klang, den das Programm liest.", "The file holds no sound the program reads."},
        {"8 Bit, mono, 7777 Hz", testhilfe::WavBytes(7777, 1, 8, 7777), std::nullopt, {7777, 1}, 1000, nullptr, nullptr},
        {"384 kHz", testhilfe::WavBytes(384'000, 2, 16, 3840), std::nullopt, {384'000, 2}, 10, nullptr, nullptr},
        {"1 Hz", testhilfe::WavBytes(1, 1, 16, 3), std::nullopt, {20, 1}, 3000, nullptr, nullptr},
        {"32 Kanäle", testhilfe::WavBytes(8000, 32, 16, 800), std::nullopt, {8000, 32}, 100, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad("ton.wav"), f.bytes);
        Klangfehler fehler;
        const std::unique_ptr<Klangwiedergabe> klang = Klangwiedergabe::Oeffne(pfad("ton.wav"), fehler);
        if (f.fehler) {
            ASSERT_EQ(klang, nullptr);
            EXPECT_EQ(fehler.art, *f.fehler);
            EXPECT_FALSE(KlangfehlerText(fehler, false).empty());
            if (f.deutsch) {
                EXPECT_EQ(KlangfehlerText(fehler, false), f.deutsch);
                EXPECT_EQ(KlangfehlerText(fehler, true), f.englisch);
            }
            continue;
        }
        ASSERT_NE(klang, nullptr) << KlangfehlerText(fehler, false);
        EXPECT_EQ(klang->LaengeMs(), f.laengeMs);
        testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
        klang->Spiele(0, server.Fabrik());
        ASSERT_TRUE(endet(*klang));
        EXPECT_EQ(server.Formate(), (std::vector{f.format}));
        EXPECT_EQ(klang->PositionMs(), f.laengeMs);
    }
}

// A truncated Ogg file does not tell its length (libsndfile says its largest count): the length is
// none until the sound has played to its end, and then it is what played. Any point asked for
// stays a point in the sound.
TEST_F(Klangausgabe, EineUnbekannteLaengeIstKeineZahl)
{
    auto ton = testhilfe::WavBytes(8000, 1, 16, 8000 * 10);  // ten seconds of a 400 Hz square wave
    for (size_t i = 44; i + 1 < ton.size(); i += 2)
        ton[i + 1] = (i / 2) % 20 < 10 ? 0x20 : 0xE0;
    testhilfe::SchreibeBytes(pfad("ganz.wav"), ton);
    ASSERT_EQ(WavAlsOgg(pfad("ganz.wav"), pfad("ganz.ogg")), std::nullopt);
    auto ogg = testhilfe::LiesBytes(pfad("ganz.ogg"));
    ogg.resize(ogg.size() * 2 / 3);
    testhilfe::SchreibeBytes(pfad("kurz.ogg"), ogg);

    Klangfehler fehler;
    const std::unique_ptr<Klangwiedergabe> klang = Klangwiedergabe::Oeffne(pfad("kurz.ogg"), fehler);
    ASSERT_NE(klang, nullptr) << KlangfehlerText(fehler, false);
    EXPECT_EQ(klang->LaengeMs(), std::nullopt);
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    klang->Spiele(std::numeric_limits<int64_t>::max(), server.Fabrik());
    ASSERT_TRUE(endet(*klang));
    EXPECT_GE(klang->PositionMs(), 0);
    klang->Spiele(0, server.Fabrik());
    ASSERT_TRUE(endet(*klang));
    ASSERT_TRUE(klang->LaengeMs());
    EXPECT_GT(*klang->LaengeMs(), 0);
    EXPECT_LT(*klang->LaengeMs(), 10'000);
    EXPECT_EQ(klang->PositionMs(), *klang->LaengeMs());
}

// The output writes a sound in blocks of a tenth of a second at most, at any rate, so a stop or
// a pause, which the playing thread looks for between two blocks, acts within that time. A sound
// slower than a block's frame goes to the server with its frames repeated: as long as the file.
TEST_F(Klangausgabe, BloeckeDauernHoechstensEineZehntelsekunde)
{
    struct Fall {
        int rate;
        int kanaele;
        uint32_t frames;
        int stromrate;  // what reaches the server
    };
    for (const Fall& f : {Fall{1, 1, 3, 20}, Fall{7, 2, 4, 21}, Fall{19, 1, 2, 38}, Fall{20, 1, 20, 20},
                          Fall{8000, 1, 16'000, 8000}, Fall{44'100, 2, 44'100, 44'100}, Fall{384'000, 6, 3840, 384'000}}) {
        SCOPED_TRACE(std::to_string(f.rate) + " Hz");
        testhilfe::SchreibeBytes(pfad("ton.wav"), testhilfe::WavBytes(static_cast<uint32_t>(f.rate),
                                                                      static_cast<uint16_t>(f.kanaele), 16, f.frames));
        Klangfehler fehler;
        const std::unique_ptr<Klangwiedergabe> klang = Klangwiedergabe::Oeffne(pfad("ton.wav"), fehler);
        ASSERT_NE(klang, nullptr) << KlangfehlerText(fehler, false);
        testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
        klang->Spiele(0, server.Fabrik());
        ASSERT_TRUE(endet(*klang));
        EXPECT_EQ(server.Formate(), (std::vector<std::pair<int, int>>{{f.stromrate, f.kanaele}}));
        EXPECT_LE(server.GroessterBlock() * 10, static_cast<size_t>(f.stromrate));
        EXPECT_EQ(server.Genommen() * f.rate, int64_t{f.frames} * f.stromrate) << "as long as the file";
        EXPECT_EQ(klang->PositionMs(), klang->LaengeMs());
    }
}

// A server that hangs keeps every sound's thread for good: still no more threads than the bound of
// work paced from outside are taken, what comes beyond waits in line, a job that leads the
// program's work runs beside them, and once the server lets go every sound, the last in line too,
// tells the window's thread that it connected and then that it found no output, once each.
TEST_F(Klangausgabe, VieleHaengendeKlaengeBleibenInIhrerGrenze)
{
    testhilfe::SchreibeBytes(pfad("ton.wav"), testhilfe::WavBytes(8000, 1, 16, 8000));
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Haengt);
    const int anzahl = 3 * kWartefaeden;
    std::vector<std::unique_ptr<Klangwiedergabe>> klaenge;
    auto gehoert = std::make_shared<std::vector<Klangereignis>>();  // on the window's thread: this one
    for (int i = 0; i < anzahl; ++i) {
        Klangfehler fehler;
        klaenge.push_back(Klangwiedergabe::Oeffne(pfad("ton.wav"), fehler));
        ASSERT_NE(klaenge.back(), nullptr) << KlangfehlerText(fehler, false);
        klaenge.back()->Spiele(0, server.Fabrik(), [gehoert](Klangereignis e) { gehoert->push_back(e); });
    }
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (server.Versuche() < kWartefaeden && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(server.Versuche(), kWartefaeden);
    auto leitet = std::make_shared<std::promise<void>>();
    StarteArbeit(nullptr, [leitet](Fortgang&) { leitet->set_value(); }, {}, Auftragsart::Wartend());
    EXPECT_EQ(leitet->get_future().wait_for(testhilfe::kWartefrist), std::future_status::ready);
    EXPECT_EQ(server.Versuche(), kWartefaeden) << "the others wait in line";
    EXPECT_LE(Wartefaeden(Einsatz::Aussen), kWartefaeden);
    server.LasseLos();
    for (const auto& klang : klaenge)
        ASSERT_TRUE(endet(*klang));
    while (gehoert->size() < 2 * static_cast<size_t>(anzahl) && std::chrono::steady_clock::now() < frist)
        (void)ArbeiteFensterpostAb(std::chrono::milliseconds(10));
    EXPECT_EQ(server.Versuche(), anzahl);
    EXPECT_EQ(std::count(gehoert->begin(), gehoert->end(), Klangereignis::Verbunden), anzahl);
    EXPECT_EQ(std::count(gehoert->begin(), gehoert->end(), Klangereignis::KeinAusgang), anzahl);
    EXPECT_EQ(gehoert->size(), 2 * static_cast<size_t>(anzahl));
    EXPECT_LE(Wartefaeden(Einsatz::Aussen), kWartefaeden);
}

// How a start ended is heard on the window's thread only while it is the sound's latest command:
// a pause given before its telling came there drops it, and so does the sound's end. Whether the
// machine has an output is the machine's: that the server took the sound, or that there is none,
// is heard all the same.
TEST_F(Klangausgabe, EinNeuererBefehlHoertNurNochVomAusgang)
{
    testhilfe::SchreibeBytes(pfad("ton.wav"), testhilfe::WavBytes(8000, 1, 16, 800));
    const struct {
        const char* name;
        testhilfe::Klangserver::Art art;
        std::vector<Klangereignis> gehoert;
    } faelle[] = {
        {"no output", testhilfe::Klangserver::Art::Fehlt, {Klangereignis::KeinAusgang}},
        {"played to its end", testhilfe::Klangserver::Art::Laeuft, {Klangereignis::Verbunden}},
    };
    for (const auto& f : faelle) {
        testhilfe::Klangserver server(f.art);
        for (const bool weg : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (weg ? ", the sound gone" : ", paused"));
            Klangfehler fehler;
            std::unique_ptr<Klangwiedergabe> klang = Klangwiedergabe::Oeffne(pfad("ton.wav"), fehler);
            ASSERT_NE(klang, nullptr);
            const int vorher = OffeneAuftraege();
            auto gehoert = std::make_shared<std::vector<Klangereignis>>();
            klang->Spiele(0, server.Fabrik(), [gehoert](Klangereignis e) { gehoert->push_back(e); });
            ASSERT_TRUE(endet(*klang));
            if (weg)
                klang.reset();
            else
                klang->Pause();
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (OffeneAuftraege() > vorher && std::chrono::steady_clock::now() < frist)
                (void)ArbeiteFensterpostAb(std::chrono::milliseconds(10));
            EXPECT_EQ(OffeneAuftraege(), vorher);
            EXPECT_EQ(*gehoert, f.gehoert);
        }
    }
}
