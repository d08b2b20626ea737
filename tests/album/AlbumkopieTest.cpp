#include "album/Albumkopie.h"

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "platform/Dateien.h"
#include "support/TestUmgebung.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class Albumkopie : public testhilfe::AlbumTest {
protected:
    std::string datei(const std::string& name, const std::string& inhalt)
    {
        const std::string p = pfad(name);
        fs::create_directories(fs::path(p).parent_path());
        testhilfe::SchreibeBytes(p, {inhalt.begin(), inhalt.end()});
        return p;
    }
    [[nodiscard]] std::string inhalt(const std::string& p) const
    {
        const auto bytes = testhilfe::LiesBytes(p);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(Albumkopie, KopiertNurWasFehltUndErsetztNie)
{
    const std::string bild = datei("bilder/wand.jpg", "wand");
    // No album folder yet, or nothing to copy: the path stays.
    EXPECT_EQ(album::KopiereInsAlbumordner(bild).wert, bild);
    kern().AlbumDaten.Albumpfad = pfad("album/");
    fs::create_directories(pfad("album"));
    EXPECT_EQ(album::KopiereInsAlbumordner("").wert, "");

    const std::string ziel = pfad("album/wand.jpg");
    EXPECT_EQ(album::KopiereInsAlbumordner(bild).wert, ziel);
    EXPECT_EQ(inhalt(ziel), "wand");
    // Already there, as itself or as the same bytes from elsewhere.
    EXPECT_EQ(album::KopiereInsAlbumordner(ziel).wert, ziel);
    EXPECT_EQ(album::KopiereInsAlbumordner(datei("anderswo/wand.jpg", "wand")).wert, ziel);
    EXPECT_FALSE(fs::exists(pfad("album/wand_2.jpg")));

    // Another picture of that name, or a folder of that name: a free name, the old file untouched.
    EXPECT_EQ(album::KopiereInsAlbumordner(datei("fremd/wand.jpg", "andere")).wert, pfad("album/wand_2.jpg"));
    EXPECT_EQ(inhalt(ziel), "wand");
    EXPECT_EQ(inhalt(pfad("album/wand_2.jpg")), "andere");
    fs::create_directories(pfad("album/tor.png"));
    EXPECT_EQ(album::KopiereInsAlbumordner(datei("bilder/tor.png", "tor")).wert, pfad("album/tor_2.png"));

    // A source that is gone, or no file to read: the path stays, with one message naming it and
    // saying what is wrong with the source (not calling it a target).
    ASSERT_EQ(::mkfifo(pfad("bilder/rohr.jpg").c_str(), 0644), 0);
    struct Fall {
        std::string quelle;
        std::string grund;
    } faelle[] = {
        {pfad("bilder/weg.jpg"), "Die Datei oder ihr Ordner existiert nicht."},
        {pfad("bilder/rohr.jpg"), "Die Datei ist keine gewöhnliche Datei."},
    };
    for (const auto& f : faelle) {
        const auto weg = album::KopiereInsAlbumordner(f.quelle);
        EXPECT_EQ(weg.wert, f.quelle);
        ASSERT_EQ(weg.nachrichten.size(), 1u);
        EXPECT_NE(weg.nachrichten[0].text.find(f.quelle + "\r" + f.grund), std::string::npos) << weg.nachrichten[0].text;
    }
    EXPECT_FALSE(fs::exists(pfad("album/weg.jpg")));
    EXPECT_FALSE(fs::exists(pfad("album/rohr.jpg")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller shows it
}

TEST_F(Albumkopie, FehlschlagNenntSeineSeite)
{
    fs::create_directories(pfad("album"));
    struct Fall {
        const char* name;
        std::string quelle;
        uint64_t platz;  // bytes the album folder takes
        bool quelleUnlesbar;
    } faelle[] = {
        {"Quelle fehlt", pfad("weg.jpg"), 1 << 20, true},
        // Opens as a regular file, and its first read fails.
        {"Quelle bricht beim Lesen ab", "/proc/self/mem", 1 << 20, true},
        {"Ordner voll", datei("bilder/voll.jpg", "voll"), 0, false},
    };
    for (const auto& f : faelle) {
        platform::SetzeSchreibgrenze(pfad("album"), f.platz);
        const album::Ablage ablage = album::LegeAb(f.quelle, pfad("album/"), "ziel.jpg");
        platform::SetzeSchreibgrenze({}, 0);
        EXPECT_TRUE(ablage.fehler) << f.name;
        EXPECT_EQ(ablage.quelleUnlesbar, f.quelleUnlesbar) << f.name;
        EXPECT_FALSE(fs::exists(pfad("album/ziel.jpg"))) << f.name;
    }
}

}  // namespace
