// JPEG thumbnails made on the worker threads: written like the window's own, foreign files handed
// back, results kept apart by drawing run and delivered in the order of the jobs whatever the
// number of threads.

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/explorer/Thumbcache.h"
#include "tools/explorer/Thumbwerkstatt.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;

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
        fs::copy_file(pfad("bilder/b.bmp"), pfad("bilder/falsch.jpg"));
        thumbs = ThumbOrdnerFuer(album::kern().Programmpfad, pfad("bilder"));
        ASSERT_TRUE(SetzeThumbOrdner(thumbs));
    }
    Thumbwerkstatt::Auftrag auftrag(const std::string& name, uint64_t generation)
    {
        return {generation, name, pfad("bilder/") + name, thumbs + "/" + getSpDatei(name, 0) + ".jpg",
                album::kern().Programmpfad, kThumbKlein};
    }
    std::string thumbs;
};

TEST_F(ThumbwerkstattTest, JpegImHintergrundFremdesZurueck)
{
    int meldungen = 0;
    {
        Thumbwerkstatt w([&meldungen] { ++meldungen; });
        w.Ersetze({auftrag("a.jpg", 1), auftrag("falsch.jpg", 1)});
        w.HaengeAn(auftrag("a.jpg", 2));
        w.WarteBisUntaetig();
        EXPECT_TRUE(w.Untaetig());
        auto fertig = w.Abholen();
        ASSERT_EQ(fertig.size(), 3u);
        EXPECT_EQ(fertig[0].name, "a.jpg");
        ASSERT_TRUE(fertig[0].thumbnail);
        EXPECT_EQ(fertig[0].thumbnail->quelle, (platform::Bildgroesse{640, 480}));
        EXPECT_EQ(fertig[0].thumbnail->ablage, Thumbnail::Ablage::Gespeichert);
        EXPECT_EQ(fertig[1].name, "falsch.jpg");
        EXPECT_FALSE(fertig[1].thumbnail);  // for the general loaders on the window's thread
        EXPECT_EQ(fertig[2].generation, 2u);
        EXPECT_TRUE(w.Abholen().empty());
    }
    EXPECT_EQ(meldungen, 3);
    EXPECT_TRUE(ThumbAktuell(thumbs + "/a&jpg.jpg", pfad("bilder/a.jpg"), kThumbKlein));
    EXPECT_FALSE(fs::exists(thumbs + "/falsch&jpg.jpg"));
    // The same thumbnail as the window's own maker writes.
    const auto selbst = erzeugeThumbNail(pfad("bilder/a.jpg"), thumbs + "/x.jpg", album::kern().Programmpfad, kThumbKlein);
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
    w.WarteBisUntaetig();
    const auto fertig = w.Abholen();
    ASSERT_FALSE(fertig.empty());
    EXPECT_LT(fertig.size(), 50u);
    EXPECT_EQ(fertig.back().generation, 2u);
}

TEST_F(ThumbwerkstattTest, VieleFaedenLiefernInDerReihenfolgeDerAuftraege)
{
    std::vector<std::string> namen;
    for (int i = 0; i < 12; ++i) {
        namen.push_back("k" + std::to_string(i) + ".jpg");
        fs::copy_file(pfad(i % 3 == 1 ? "bilder/falsch.jpg" : "bilder/a.jpg"), pfad("bilder/" + namen.back()));
    }
    (void)erzeugeThumbNail(pfad("bilder/a.jpg"), thumbs + "/x.jpg", album::kern().Programmpfad, kThumbKlein);
    const auto einThumb = platform::LeseDatei(thumbs + "/x.jpg");
    for (const int faeden : {1, 2, 7}) {
        for (const auto& name : namen)
            fs::remove(thumbs + "/" + getSpDatei(name, 0) + ".jpg");
        platform::SetzeFaeden(faeden);
        Thumbwerkstatt w;
        platform::SetzeFaeden(0);
        std::vector<Thumbwerkstatt::Auftrag> auftraege;
        for (const auto& name : namen)
            auftraege.push_back(auftrag(name, 1));
        w.Ersetze(std::move(auftraege));
        w.WarteBisUntaetig();
        const auto fertig = w.Abholen();
        ASSERT_EQ(fertig.size(), namen.size()) << faeden;
        for (size_t i = 0; i < namen.size(); ++i) {
            EXPECT_EQ(fertig[i].name, namen[i]) << faeden;
            EXPECT_EQ(fertig[i].thumbnail.has_value(), i % 3 != 1) << namen[i] << " " << faeden;
            if (i % 3 != 1) {
                EXPECT_EQ(platform::LeseDatei(thumbs + "/" + getSpDatei(namen[i], 0) + ".jpg"), einThumb) << faeden;
            }
        }
    }
}

}  // namespace
