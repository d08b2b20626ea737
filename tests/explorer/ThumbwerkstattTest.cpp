// Thumbnails made on the worker threads: written like the window's own, whatever the format,
// results kept apart by drawing run and delivered in the order of the jobs whatever the number of
// threads, with the notices their loads asked for.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"
#include "support/Fadenzahl.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/Thumbwerkstatt.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;

// The workshop is idle and the continuations of its jobs have run.
bool fertig(const Thumbwerkstatt& w)
{
    return w.Untaetig() && platform::OffeneAuftraege() == 0;
}

class ThumbwerkstattTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        fs::create_directories(pfad("bilder"));
        const auto b = Bild(640, 480, [](int32_t x, int32_t y) {
            return Farbe{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 60};
        });
        ASSERT_TRUE(imaging::SaveJPG(*b, pfad("bilder/a.jpg"), 90));
        ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad("bilder/b.bmp"), 0));
        ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad("bilder/b.png"), 0));
        ASSERT_TRUE(imaging::SpeichereDIB(*b, pfad("bilder/c.tif"), 0));
        fs::copy_file(pfad("bilder/b.bmp"), pfad("bilder/falsch.jpg"));
        thumbs = ThumbOrdnerFuer(album::kern().Programmpfad, pfad("bilder"));
        ASSERT_TRUE(SetzeThumbOrdner(thumbs));
    }
    Thumbwerkstatt::Auftrag auftrag(const std::string& name, uint64_t generation)
    {
        return {generation, name, pfad("bilder/") + name, thumbs + "/" + getSpDatei(name, 0) + ".jpg",
                album::kern().Programmpfad, kThumbKlein, {}};
    }
    std::string thumbs;
};

TEST_F(ThumbwerkstattTest, JedesFormatImHintergrundHinweiseZurueck)
{
    testhilfe::SchreibeBytes(pfad("bilder/d.wmf"), {0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    // The window's environment shows notices; on a worker it must not.
    std::vector<std::thread::id> gezeigt;
    Thumbwerkstatt::Auftrag wmf = auftrag("d.wmf", 1);
    wmf.umgebung.hinweis = [&gezeigt](int, const std::string&) { gezeigt.push_back(std::this_thread::get_id()); };
    int meldungen = 0;  // one in each finished job's continuation, on the window's thread
    {
        Thumbwerkstatt w([&meldungen] { ++meldungen; });
        w.Ersetze({auftrag("a.jpg", 1), auftrag("falsch.jpg", 1), auftrag("b.png", 1), std::move(wmf)});
        w.HaengeAn(auftrag("a.jpg", 2));
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig(w) && meldungen == 5; }));
        EXPECT_TRUE(w.Untaetig());
        auto fertig = w.Abholen();
        ASSERT_EQ(fertig.size(), 5u);
        EXPECT_EQ(fertig[0].name, "a.jpg");
        ASSERT_TRUE(fertig[0].thumbnail.bild);
        EXPECT_EQ(fertig[0].thumbnail.quelle, (platform::Bildgroesse{640, 480}));
        EXPECT_EQ(fertig[0].thumbnail.ablage, Thumbnail::Ablage::Gespeichert);
        // A BMP under a JPEG's name and a PNG: read by the general loader on the worker.
        for (size_t i : {1u, 2u}) {
            ASSERT_TRUE(fertig[i].thumbnail.bild) << fertig[i].name;
            EXPECT_EQ(fertig[i].thumbnail.quelle, (platform::Bildgroesse{640, 480})) << fertig[i].name;
            EXPECT_EQ(fertig[i].thumbnail.ablage, Thumbnail::Ablage::Gespeichert) << fertig[i].name;
        }
        ASSERT_EQ(fertig[3].hinweise.size(), 1u);
        EXPECT_EQ(fertig[3].hinweise[0].nummer, 2);
        EXPECT_EQ(fertig[3].hinweise[0].text.rfind("Das Format wmf oder emf wird von Netscape", 0), 0u);
        EXPECT_TRUE(fertig[0].hinweise.empty());
        EXPECT_EQ(fertig[4].generation, 2u);
        EXPECT_TRUE(w.Abholen().empty());
    }
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_EQ(meldungen, 5);
    EXPECT_TRUE(ThumbAktuell(thumbs + "/a&jpg.jpg", pfad("bilder/a.jpg"), kThumbKlein));
    EXPECT_TRUE(ThumbAktuell(thumbs + "/falsch&jpg.jpg", pfad("bilder/falsch.jpg"), kThumbKlein));
    EXPECT_TRUE(ThumbAktuell(thumbs + "/b&png.jpg", pfad("bilder/b.png"), kThumbKlein));
    // The same thumbnail as the window's own maker writes.
    const auto selbst = erzeugeThumbNail(pfad("bilder/a.jpg"), thumbs + "/x.jpg", album::kern().Programmpfad, kThumbKlein, {});
    EXPECT_EQ(platform::LeseDatei(thumbs + "/x.jpg"), platform::LeseDatei(thumbs + "/a&jpg.jpg"));
}

TEST_F(ThumbwerkstattTest, ErsetzenVerwirftWartendes)
{
    Thumbwerkstatt w;
    std::vector<Thumbwerkstatt::Auftrag> viele;
    for (int i = 0; i < 50; ++i)
        viele.push_back(auftrag("a.jpg", 1));
    w.Ersetze(std::move(viele));
    w.Ersetze({auftrag("a.jpg", 2)});
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig(w); }));
    const auto fertig = w.Abholen();
    ASSERT_FALSE(fertig.empty());
    EXPECT_LT(fertig.size(), 50u);
    EXPECT_EQ(fertig.back().generation, 2u);
}

// A read that takes long holds only its own worker: a JPEG handed in after two held PNGs is made
// beside them, and still delivered after them, in the order the jobs were handed in.
TEST_F(ThumbwerkstattTest, EinLangesLesenHaeltNurSeinenFaden)
{
    fs::copy_file(pfad("bilder/b.png"), pfad("bilder/c.png"));
    std::latch los(1);
    bool gemeldet = false;  // on the window's thread, which this test's wait runs
    const std::string jpegThumb = thumbs + "/a&jpg.jpg";
    const testhilfe::Fadenzahl drei(3);
    Thumbwerkstatt w([&] { gemeldet = gemeldet || ThumbAktuell(jpegThumb, pfad("bilder/a.jpg"), kThumbKlein); });
    const auto gehalten = [&](const std::string& name) {
        Thumbwerkstatt::Auftrag a = auftrag(name, 1);
        a.umgebung.sucheDatei = [&los](std::string&) {
            los.wait();
            return true;
        };
        return a;
    };
    w.Ersetze({gehalten("b.png"), gehalten("c.png"), auftrag("a.jpg", 1)});
    EXPECT_TRUE(testhilfe::WarteBis([&] { return gemeldet; })) << "the JPEG waited behind the held PNGs";
    EXPECT_TRUE(w.Abholen().empty());  // the PNGs before it are not in yet
    los.count_down();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig(w); }));
    const auto fertig = w.Abholen();
    ASSERT_EQ(fertig.size(), 3u);
    EXPECT_EQ(fertig[0].name, "b.png");
    EXPECT_EQ(fertig[1].name, "c.png");
    EXPECT_EQ(fertig[2].name, "a.jpg");
}

// A job under way of an earlier drawing run (another folder) is stopped inside its read and
// dropped when the order is replaced, and what comes after it is delivered without waiting for it;
// one of the new order's own run goes on and is delivered, whether the order asks for it again
// (made once) or not (a scroll past it). The held read is a PNG whose file search waits until
// its read's stop is raised or it is let go (or the deadline).
TEST_F(ThumbwerkstattTest, ErsetzenHaeltDieLaeufeDavorAn)
{
    const struct {
        const char* name;
        uint64_t lauf;        // the run of the new order
        bool fragtNochmal;    // it asks for the held thumbnail again
        bool angehalten;
    } faelle[] = {{"another folder", 2, false, true},
                  {"the same run asking again", 1, true, false},
                  {"the same run scrolled past it", 1, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(thumbs + "/b&png.jpg");
        fs::remove(thumbs + "/a&jpg.jpg");
        std::atomic<bool> imLesen{false}, angehalten{false};
        std::latch weiter(1);
        Thumbwerkstatt::Auftrag gehalten = auftrag("b.png", 1);
        gehalten.umgebung.sucheDatei = [&](std::string&) {
            imLesen = true;
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!platform::LesenAngehalten() && !weiter.try_wait() && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            angehalten = platform::LesenAngehalten();
            return true;
        };
        Thumbwerkstatt w;
        w.Ersetze({gehalten});
        ASSERT_TRUE(testhilfe::WarteBis([&] { return imLesen.load(); }));
        std::vector<Thumbwerkstatt::Auftrag> neu;
        if (f.fragtNochmal)
            neu.push_back(auftrag("b.png", f.lauf));
        neu.push_back(auftrag("a.jpg", f.lauf));
        w.Ersetze(std::move(neu));
        if (f.angehalten) {
            ASSERT_TRUE(testhilfe::WarteBis([&] { return w.Untaetig(); }));
            const auto fertig = w.Abholen();
            ASSERT_EQ(fertig.size(), 1u);
            EXPECT_EQ(fertig.front().name, "a.jpg");
            EXPECT_TRUE(fertig.front().thumbnail.bild);
            // The stopped read makes no thumbnail, not even the error picture.
            ASSERT_TRUE(testhilfe::WarteBis([&] { return angehalten.load(); }));
            weiter.count_down();
            ASSERT_TRUE(testhilfe::WarteBis(platform::PoolUntaetig));
            EXPECT_FALSE(fs::exists(thumbs + "/b&png.jpg"));
            EXPECT_TRUE(w.Abholen().empty());
        } else {
            weiter.count_down();
            ASSERT_TRUE(testhilfe::WarteBis([&] { return w.Untaetig(); }));
            const auto fertig = w.Abholen();
            ASSERT_EQ(fertig.size(), 2u);
            EXPECT_EQ(fertig[0].name, "b.png");
            EXPECT_TRUE(fertig[0].thumbnail.bild);
            EXPECT_EQ(fertig[1].name, "a.jpg");
            EXPECT_FALSE(angehalten);
        }
    }
}

// The workshop ends (its window closed) while a thumbnail read before is being written: held as
// its temporary file is made, and held once it is on the disk just before it gets its name. No
// thumbnail lands after the close, and nothing is left in the cache folder.
TEST_F(ThumbwerkstattTest, EinThumbnailImSchreibenLandetNachDemEndeNicht)
{
    const struct {
        const char* name;
        platform::Schreibschritt schritt;
    } faelle[] = {{"its temporary file made", platform::Schreibschritt::Angelegt},
                  {"before its name", platform::Schreibschritt::VorDemNamen}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::atomic<bool> gehalten{false};
        std::latch weiter(1);
        platform::SetzeSchreibhaken([&, schritt = f.schritt, ordner = thumbs + "/"](const std::string& pfad,
                                                                                    platform::Schreibschritt s) {
            if (s != schritt || !pfad.starts_with(ordner))
                return;
            gehalten = true;
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!weiter.try_wait() && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        auto w = std::make_unique<Thumbwerkstatt>();
        w->Ersetze({auftrag("b.png", 1)});
        const bool imSchreiben = testhilfe::WarteBis([&] { return gehalten.load(); });
        w.reset();
        weiter.count_down();
        // The job's continuation, posted once its turn ends, belongs to it too.
        EXPECT_TRUE(testhilfe::WarteBis([] { return platform::PoolUntaetig() && platform::OffeneAuftraege() == 0; }));
        platform::SetzeSchreibhaken({});
        ASSERT_TRUE(imSchreiben);
        EXPECT_TRUE(fs::is_empty(thumbs)) << "a thumbnail was written after its window closed";
    }
}

TEST_F(ThumbwerkstattTest, VieleFaedenLiefernInDerReihenfolgeDerAuftraege)
{
    // JPEG, a BMP under a JPEG's name, PNG and TIFF, each through its own reader on every thread.
    const std::vector<std::string> vorlagen = {"a.jpg", "falsch.jpg", "b.png", "c.tif"};
    std::vector<std::optional<platform::Bytes>> vorlageThumbs;
    for (const std::string& v : vorlagen) {
        (void)erzeugeThumbNail(pfad("bilder/" + v), thumbs + "/x.jpg", album::kern().Programmpfad, kThumbKlein, {});
        vorlageThumbs.push_back(platform::LeseDatei(thumbs + "/x.jpg"));
    }
    std::vector<std::string> namen;
    for (size_t i = 0; i < 12; ++i) {
        const std::string& v = vorlagen[i % vorlagen.size()];
        namen.push_back("k" + std::to_string(i) + v.substr(v.rfind('.')));
        fs::copy_file(pfad("bilder/" + v), pfad("bilder/" + namen.back()));
    }
    for (const int faeden : {1, 2, 7}) {
        for (const auto& name : namen)
            fs::remove(thumbs + "/" + getSpDatei(name, 0) + ".jpg");
        const testhilfe::Fadenzahl zahl(faeden);
        Thumbwerkstatt w;
        std::vector<Thumbwerkstatt::Auftrag> auftraege;
        for (const auto& name : namen)
            auftraege.push_back(auftrag(name, 1));
        w.Ersetze(std::move(auftraege));
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig(w); }));
        const auto fertig = w.Abholen();
        ASSERT_EQ(fertig.size(), namen.size()) << faeden;
        for (size_t i = 0; i < namen.size(); ++i) {
            EXPECT_EQ(fertig[i].name, namen[i]) << faeden;
            EXPECT_TRUE(fertig[i].thumbnail.bild) << namen[i] << " " << faeden;
            EXPECT_EQ(platform::LeseDatei(thumbs + "/" + getSpDatei(namen[i], 0) + ".jpg"),
                      vorlageThumbs[i % vorlagen.size()])
                << namen[i] << " " << faeden;
        }
    }
}

}  // namespace
