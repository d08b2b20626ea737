// A camera photo (turned a quarter by its EXIF orientation) through every photo tool that writes
// pictures: Photo Design's batch run, batch resize, red-eye and splitting each write JPEGs that keep
// the camera's EXIF, ICC profile, IPTC and XMP, say upright, and carry the written pixel sizes and a
// thumbnail of the written pixels — also where the tool writes over the photo itself.

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildmetadaten.h"
#include "imaging/Bildspeichern.h"
#include "platform/Dateien.h"
#include "support/Exrdateien.h"
#include "support/Fangdateien.h"
#include "support/Fotometadaten.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Bildteilen.h"
#include "tests/editor/Teilenwarten.h"
#include "tools/editor/Groessenlauf.h"
#include "tools/editor/RedEYe.h"
#include "tests/editor/Rotaugenladen.h"
#include "tools/editor/Stapellauf.h"

namespace {

namespace fs = std::filesystem;

class MetadatenTest : public testhilfe::AlbumTest {
protected:
    // 64 x 48 as stored, orientation 6: shown (and written by the tools) 48 wide and 64 high.
    std::string foto(const std::string& name)
    {
        fs::create_directories(fs::path(pfad(name)).parent_path());
        const auto dib = explorertest::Bild(64, 48, [](int32_t x, int32_t y) {
            return explorertest::Farbe{static_cast<uint8_t>(3 * x), static_cast<uint8_t>(4 * y), 90};
        });
        EXPECT_TRUE(imaging::SpeichereDIB(*dib, pfad(name), 95));
        testhilfe::SchreibeKamerametadaten(pfad(name), 6);
        return pfad(name);
    }
    // What every written file must say.
    static void pruefe(const std::string& datei)
    {
        SCOPED_TRACE(datei);
        const auto a = testhilfe::LiesFotoangaben(datei);
        EXPECT_EQ(a.marke, "Brennweite Optik");
        EXPECT_EQ(a.aufnahme, "2019:07:14 18:03:22");
        EXPECT_EQ(a.belichtung, "1/250");
        EXPECT_EQ(a.breitengrad, "48/1 8/1 1234/100");
        EXPECT_EQ(a.ausrichtung, 1);
        EXPECT_EQ(a.xmpAusrichtung, 1);
        EXPECT_EQ(std::pair(a.pixelBreite, a.pixelHoehe), std::pair(a.bildBreite, a.bildHoehe));
        // The thumbnail shows the written picture: its sides in the same proportion.
        ASSERT_GT(a.thumbBreite, 0);
        EXPECT_NEAR(double(a.thumbBreite) / a.thumbHoehe, double(a.bildBreite) / a.bildHoehe, 0.1);
        EXPECT_TRUE(a.icc);
        EXPECT_EQ(a.iptcTitel, "Abendlicht am See");
        EXPECT_EQ(a.xmpUrheber, "Ida Sommer");
    }
};

TEST_F(MetadatenTest, FotodesignStapellauf)
{
    for (const bool ueberschreiben : {false, true}) {
        SCOPED_TRACE(ueberschreiben);
        const std::string quelle = foto(ueberschreiben ? "ort/bild.jpg" : "neu/bild.jpg");
        editor::Stapeloptionen o;
        o.ueberschreiben = ueberschreiben;
        o.verzeichnis = pfad("aus");
        o.nameAnhaengen = "Neu";
        fs::create_directories(pfad("aus"));
        int32_t fortschritt = 0;
        editor::Stapellauf lauf(fortschritt);
        const auto e = lauf.Starte({quelle}, {"Kontrast(5)"}, o);
        ASSERT_EQ(e.geschrieben.size(), 1u);
        EXPECT_EQ(e.geschrieben[0] == quelle, ueberschreiben);
        pruefe(e.geschrieben[0]);
        EXPECT_EQ(testhilfe::LiesFotoangaben(e.geschrieben[0]).bildBreite, 48);
    }
}

TEST_F(MetadatenTest, StapelgroesseAenderung)
{
    for (const bool ueberschreiben : {false, true}) {
        SCOPED_TRACE(ueberschreiben);
        const std::string quelle = foto(ueberschreiben ? "ort/bild.jpg" : "neu/bild.jpg");
        editor::Groessenwahl wahl;
        wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
        wahl.chkOriginaleUeberschreiben = ueberschreiben;
        album::Nachrichten meldungen;
        const auto ziele = album::Sammle(editor::AendereGroessen(wahl, {quelle, quelle}), meldungen);
        EXPECT_TRUE(meldungen.empty());
        for (const std::string& ziel : ziele) {
            pruefe(ziel);
            EXPECT_EQ(testhilfe::LiesFotoangaben(ziel).bildHoehe, ueberschreiben && ziel == ziele.back() ? 16 : 32);
        }
    }
}

TEST_F(MetadatenTest, RoteAugenUndTeilen)
{
    const std::string quelle = foto("rot/bild.jpg");
    editor::RedEYe rot;
    ASSERT_TRUE(editortest::LadeRoteAugen(rot, quelle).wert);
    ASSERT_TRUE(editortest::SpeichereRoteAugen(rot).wert);
    pruefe(quelle);

    const std::string teil = foto("teile/bild.jpg");
    ASSERT_TRUE(editortest::TeileUndWarte({teil}, 2, 1, 0).wert);
    int kacheln = 0;
    for (const auto& e : fs::directory_iterator(pfad("teile")))
        if (e.path().string() != teil) {
            pruefe(e.path().string());
            EXPECT_EQ(testhilfe::LiesFotoangaben(e.path().string()).bildBreite, 24);
            ++kacheln;
        }
    EXPECT_EQ(kacheln, 2);
}

// A picture of a kind whose metadata the program does not know (an OpenEXR, a PCX, a PPM, an SGI,
// an MNG) has none: the red-eye tool shows it, the split and the resize run write its JPEGs
// without any.
TEST_F(MetadatenTest, EinBildOhneBekannteMetadatenHatKeineUndWirdGezeigt)
{
    const std::string ppm = "P6\n4 4\n255\n" + std::string(48, '\x60');
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } faelle[] = {
        {"bild.exr", exrdateien::Schreibe(4, 4, {}, [](int, size_t k, int, int) { return 0.25f * float(k); })},
        {"bild.pcx", fangdateien::RlePcx(4, 4)},
        {"bild.ppm", std::vector<uint8_t>(ppm.begin(), ppm.end())},
        {"bild.sgi", fangdateien::SgiRle(4, 4)},
        {"bild.mng", fangdateien::MngUmPng(fangdateien::EinfarbigesPng(4, 4, {200, 30, 30}))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = pfad(std::string("fremd/") + f.name);
        fs::create_directories(pfad("fremd"));
        ASSERT_FALSE(platform::SchreibeAtomar(datei, f.bytes));
        EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(datei).Leer());
        editor::RedEYe rot;
        ASSERT_TRUE(editortest::LadeRoteAugen(rot, datei).wert);
        EXPECT_EQ(std::pair(rot.Breite(), rot.Hoehe()), std::pair(4, 4));
        editor::Groessenwahl wahl;
        wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
        album::Nachrichten meldungen;
        const auto ziele = album::Sammle(editor::AendereGroessen(wahl, {datei}), meldungen);
        EXPECT_TRUE(meldungen.empty());
        ASSERT_EQ(ziele.size(), 1u);
        EXPECT_EQ(testhilfe::LiesFotoangaben(ziele[0]).bildBreite, 2);
        EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(ziele[0]).Leer());
    }
}

// A photo's picture and metadata come from one open file: a Photoshop file with a camera's
// metadata, replaced by one without any (of another size) as the resize run begins to read it,
// gives a JPEG of the new file's picture and none of the old file's metadata.
TEST_F(MetadatenTest, BildUndMetadatenAusEinerOffenenDatei)
{
    const std::string quelle = pfad("tausch/bild.psd");
    fs::create_directories(pfad("tausch"));
    ASSERT_FALSE(platform::SchreibeAtomar(quelle, fangdateien::Psd(64, 48)));
    testhilfe::SchreibeKamerametadaten(quelle, 1);
    ASSERT_FALSE(imaging::Bildmetadaten::AusDatei(quelle).Leer());
    ASSERT_FALSE(platform::SchreibeAtomar(pfad("tausch/neu.psd"), fangdateien::Psd(40, 20)));
    platform::Ladeumgebung umgebung;
    umgebung.sucheDatei = [&](std::string& datei) {
        if (fs::exists(pfad("tausch/neu.psd")))
            fs::rename(pfad("tausch/neu.psd"), datei);
        return true;
    };
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    wahl.chkOriginaleUeberschreiben = false;
    album::Nachrichten meldungen;
    const auto ziele = album::Sammle(editor::AendereGroessen(wahl, {quelle}, {}, umgebung), meldungen);
    ASSERT_EQ(ziele.size(), 1u);
    EXPECT_EQ(ziele[0], pfad("tausch/bild_20x10.jpg"));
    EXPECT_TRUE(imaging::Bildmetadaten::AusDatei(ziele[0]).Leer());
}

}  // namespace
