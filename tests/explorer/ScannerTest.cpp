// Scanning through SANE's "test" backend, with a private configuration that enables only it (no
// network backends): colour, three-pass, 16-bit and hand-scanner scans, no scanner at all, a
// scanner that cannot be opened, and the save dialog's answers; what failed is named. (The
// backend's error-status option is not used: its reader thread is cancelled inside the allocator
// and hangs the leak checker at exit.)

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>


#include "album/Dialoge.h"
#include "album/Ergebnis.h"
#include "album/Haken.h"
#include "album/Albumladeumgebung.h"
#include "platform/Fensterpost.h"
#include "imaging/Bildladen.h"
#include "imaging/CImageInfo.h"
#include "imaging/cDIBSection.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"
#include "tools/explorer/Scanner.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

// SANE looks up its configuration folder once per process, so every test shares one folder, made
// at the first use and removed when the tests end.
const std::string& saneordner()
{
    static const std::string ordner = testhilfe::NeuerOrdner("sane", testhilfe::Dauer::Programm);
    return ordner;
}

class ScannerTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        ASSERT_FALSE(saneordner().empty());
        mSane = saneordner() + "/";
        ::setenv("SANE_CONFIG_DIR", mSane.c_str(), 1);
        konfiguriere(true, "");
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        WaehleScanner("");
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    // dll.conf with the test backend alone (or nothing), and the test backend's settings.
    void konfiguriere(bool testBackend, const std::string& zusatz)
    {
        std::ofstream(mSane + "dll.conf") << (testBackend ? "test\n" : "");
        std::ofstream(mSane + "test.conf") << "number_of_devices 2\nmode Gray\ndepth 8\nresolution 50.0\n"
                                                 "test-picture \"Color pattern\"\n"
                                              << zusatz;
    }
    // The scanner command to its end: whether it saved a picture, and what it has to say.
    static album::Ergebnis<bool> importiere(const std::string& ordner)
    {
        std::optional<album::Ergebnis<bool>> gespeichert;
        ImportiereScan(ordner, [&gespeichert](album::Ergebnis<bool> g) { gespeichert = std::move(g); });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return gespeichert.has_value(); }));
        return gespeichert.value_or(album::Ergebnis<bool>{});
    }
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
    std::string mSane;
};

TEST_F(ScannerTest, TestgeraeteWerdenGelistet)
{
    const auto geraete = ScannerListe();
    ASSERT_EQ(geraete.size(), 2u);
    EXPECT_EQ(geraete[0].name, "test:0");
    WaehleScanner("test:1");
    EXPECT_EQ(GewaehlterScanner(), "test:1");
}

TEST_F(ScannerTest, FarbGrauUndDreifachScansGebenEinBild)
{
    struct Fall {
        const char* name;
        const char* zusatz;
        int32_t breite;
    } faelle[] = {
        {"colour", "", 157},  // 80 mm at 50 dpi
        {"three-pass", "three-pass true\n", 157},
        {"16 bit", "depth 16\n", 157},
        {"lines unknown", "hand-scanner true\n", 216},  // a hand scanner's own width
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        konfiguriere(true, f.zusatz);
        fs::remove(pfad("scan.bmp"));
        ASSERT_EQ(ScanneInDatei(pfad("scan.bmp")), Scanergebnis::Gescannt);
        imaging::cDIBSection dib;
        dib.CreateFromPicture(imaging::LadeBildDatei(pfad("scan.bmp"), album::Ladeumgebung()).bild);
        EXPECT_EQ(dib.Width(), f.breite);
        EXPECT_GT(dib.Height(), 0);
        // The colour pattern is not grey everywhere: colour mode was chosen.
        bool bunt = false;
        for (int32_t y = 0; y < dib.Height() && !bunt; ++y) {
            const uint8_t* p = dib.DIBSectionBitsPtr() + static_cast<size_t>(y) * dib.BytesPerScanLine();
            for (int32_t i = 0; i < dib.Width() * 3 && !bunt; i += 3)
                bunt = p[i] != p[i + 1] || p[i + 1] != p[i + 2];
        }
        EXPECT_TRUE(bunt);
    }
}

TEST_F(ScannerTest, FehlenderScannerSchreibtNichtsUndWirdGenannt)
{
    konfiguriere(false, "");
    EXPECT_TRUE(ScannerListe().empty());
    EXPECT_EQ(ScanneInDatei(pfad("scan.bmp")), Scanergebnis::KeinScanner);
    EXPECT_FALSE(fs::exists(pfad("scan.bmp")));
    fs::create_directories(pfad("bilder"));
    const album::Ergebnis<bool> ergebnis = importiere(pfad("bilder"));
    EXPECT_FALSE(ergebnis.wert);
    EXPECT_TRUE(mDialoge->dateiAnfragen.empty());  // no picture, no save dialog
    ASSERT_EQ(ergebnis.nachrichten.size(), 1u);
    EXPECT_EQ(ergebnis.nachrichten[0].text, "Es wurde kein Scanner gefunden.");
    WaehleScanner("gibtsnicht:0");
    konfiguriere(true, "");
    EXPECT_EQ(ScanneInDatei(pfad("scan.bmp")), Scanergebnis::NichtGeoeffnet);
    EXPECT_EQ(Scanfehlertext(Scanergebnis::NichtGeoeffnet), "Der Scanner kann nicht geöffnet werden: gibtsnicht:0");
}

TEST_F(ScannerTest, ImportSpeichertAlsJpegImOrdner)
{
    fs::create_directories(pfad("bilder"));
    mDialoge->dateien = {pfad("bilder/scanimage.jpg")};
    EXPECT_TRUE(importiere(pfad("bilder")).wert);
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    const auto& a = mDialoge->dateiAnfragen[0];
    EXPECT_EQ(a.art, album::DateiAnfrage::Art::Speichern);
    EXPECT_EQ(a.name, pfad("bilder/scanimage.jpg"));
    EXPECT_EQ(a.ordner, pfad("bilder/"));
    EXPECT_EQ(a.filterIndex, 2);
    EXPECT_EQ(a.titel, "Wähle Datei zum Speichern des importierten Bildes");
    ASSERT_EQ(a.filter.size(), 3u);
    imaging::CImageInfo info;
    info.ReadImageInfo(pfad("bilder/scanimage.jpg"));
    EXPECT_EQ(info.Width(), 157);
    EXPECT_EQ(info.ImageType(), 2);  // JPEG

    // Cancelled dialog: nothing saved, and no temporary file left behind anywhere.
    const album::Ergebnis<bool> abgebrochen = importiere(pfad("bilder"));
    EXPECT_FALSE(abgebrochen.wert);
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad("bilder")), {}), 1);
    EXPECT_TRUE(abgebrochen.nachrichten.empty()) << "a cancelled dialog is no failure";
}

// The scan runs beside the window, as the program's other long work; stopped, it writes nothing
// and asks for no file name.
TEST_F(ScannerTest, EinGestoppterScanSpeichertNichts)
{
    album::Fortgang gestoppt;
    gestoppt.halt = true;
    EXPECT_EQ(ScanneInDatei(pfad("scan.bmp"), &gestoppt), Scanergebnis::Unvollstaendig);
    EXPECT_GT(gestoppt.gesamt, 0u);  // the device told its lines
    EXPECT_EQ(gestoppt.getan, 0u);
    EXPECT_FALSE(fs::exists(pfad("scan.bmp")));

    fs::create_directories(pfad("bilder"));
    mDialoge->dateien = {pfad("bilder/scanimage.jpg")};
    std::vector<std::string> texte;
    // The scanners are looked for to the end; the scan is stopped.
    album::haken().Nebenher = [&](std::string text, album::Arbeit arbeit, album::Danach danach) {
        texte.push_back(text);
        album::Fortgang fortgang;
        const bool scan = text == "Es wird gescannt ...";
        fortgang.halt = scan;
        arbeit(fortgang);
        platform::PosteAnFenster([danach, scan] { danach({!scan, {}}); });
    };
    const album::Ergebnis<bool> gestoppterImport = importiere(pfad("bilder"));
    album::haken().Nebenher = album::Haken().Nebenher;
    EXPECT_FALSE(gestoppterImport.wert);
    EXPECT_TRUE(gestoppterImport.nachrichten.empty()) << "a scan the user stopped is no failure";
    EXPECT_EQ(texte, (std::vector<std::string>{"Scanner werden gesucht ...", "Es wird gescannt ..."}));
    EXPECT_TRUE(mDialoge->dateiAnfragen.empty());
    EXPECT_TRUE(fs::is_empty(pfad("bilder")));
}

}  // namespace
