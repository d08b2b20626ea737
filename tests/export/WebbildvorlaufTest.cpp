// The web pictures of the next pages made while a page is written: the run keeps going at page
// ends, stays a few pictures ahead, and writes the same files and messages as page by page.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include <QImage>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Seitentabellen.h"
#include "export/Exportbestand.h"
#include "export/Exportlauf.h"
#include "export/Webbildvorlauf.h"
#include "export/Webbildwandler.h"
#include "platform/Dateien.h"
#include "support/Exporttakte.h"
#include "support/Fadenzahl.h"
#include "support/Wartefrist.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
using webexport::IBildwandler;

// Every file of a folder by name, with its bytes.
// Every file of the folder but the record of the export's files, which holds their times.
std::map<std::string, std::vector<uint8_t>> Ordnerinhalt(const std::string& ordner)
{
    std::map<std::string, std::vector<uint8_t>> dateien;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file() && e.path().filename() != webexport::Exportbestand::kDatei)
            dateien[fs::relative(e.path(), ordner).string()] = testhilfe::LiesBytes(e.path().string());
    return dateien;
}

class Vorlauf : public testhilfe::ExportTest {
protected:
    // A page "S<nr>" with one picture element of `bild` for every size given.
    void Bildseite(int nr, const std::string& bild, std::vector<std::pair<int16_t, int16_t>> groessen,
                   const std::string& rahmen = {})
    {
        album::tSeite seite;
        for (const auto& [breite, hoehe] : groessen) {
            album::tBildElement b;
            b.Bilddatei = bild;
            b.Breite = breite;
            b.Hoehe = hoehe;
            b.LinkVerhalten() = -1;
            if (!rahmen.empty())
                b.RahmenTag() = rahmen;
            seite.Bilder.push_back(b);
        }
        Seite("S" + std::to_string(nr), seite);
    }

    webexport::Exportdienste Dienste(std::shared_ptr<IBildwandler> wandler)
    {
        webexport::Exportdienste d;
        d.PfadSuchen = [this](const std::string&) { return mZiel; };
        d.Bildwandler = std::move(wandler);
        return d;
    }

    void SetUp() override
    {
        ExportTest::SetUp();
        mZiel = pfad("web");
    }

    std::string mZiel;
};

// Stands in for the converter: writes a byte, and notes for each picture the pages written when
// it began. The picture of page 1 finishes only once the picture of page 2 is under way, and that
// one only once page 1 is written: both hold only when the next page's picture is made while a
// page is written (each wait is bounded, so a run page by page fails instead of hanging).
struct Staffel : IBildwandler {
    std::string ordner;
    std::mutex m;
    std::condition_variable zweiterDa;
    bool zweiterBegonnen = false;
    std::vector<std::pair<int, int>> begonnen;  // page of the picture, pages written by then

    bool MehrereZugleich() const override { return true; }
    Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t, int32_t, webexport::Bildformat, int32_t,
                    const std::optional<webexport::Webrahmen>&) override
    {
        const std::string name = fs::path(ziel).filename().string();  // "S<nr>_b1.jpg"
        const int seite = std::stoi(name.substr(1, name.find('_') - 1));
        int geschrieben = 0;
        for (const auto& e : fs::directory_iterator(ordner))
            geschrieben += e.path().extension() == ".htm" ? 1 : 0;
        std::unique_lock lock(m);
        begonnen.emplace_back(seite, geschrieben);
        if (seite == 2) {
            zweiterBegonnen = true;
            zweiterDa.notify_all();
        }
        if (seite == 1)
            zweiterDa.wait_for(lock, testhilfe::kWartefrist, [&] { return zweiterBegonnen; });
        lock.unlock();
        const auto ende = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (seite == 2 && !fs::exists(ordner + "/S1.htm") && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return platform::SchreibeAtomar(ziel, {1}) ? Ergebnis::NichtGeschrieben : Ergebnis::Ok;
    }
};

TEST_F(Vorlauf, TheNextPagesPicturesAreMadeWhileAPageIsWrittenAFewPicturesAhead)
{
    const testhilfe::Fadenzahl faeden(2);
    kern().AlbumDaten.HTMLVerkleinern = album::kWahr;
    const std::string bild = pfad("bild.jpg");
    testhilfe::SchreibeBytes(bild, {1, 2, 3});
    for (int nr = 1; nr <= 8; ++nr)
        Bildseite(nr, bild, {{40, 30}});
    fs::create_directories(mZiel);
    auto staffel = std::make_shared<Staffel>();
    staffel->ordner = mZiel;
    webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste(staffel));
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());

    ASSERT_EQ(staffel->begonnen.size(), 8u);
    const auto& b = staffel->begonnen;
    EXPECT_TRUE(std::find(b.begin(), b.end(), std::make_pair(2, 0)) != b.end())
        << "page 2's picture did not begin before page 1 was written";
    EXPECT_TRUE(fs::exists(mZiel + "/S1.htm") && fs::exists(mZiel + "/S2_b1.jpg"));
    // Two pictures a thread at most are started ahead of the page being written.
    for (const auto& [seite, geschrieben] : staffel->begonnen)
        EXPECT_LE(seite - geschrieben, 4) << "page " << seite;
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The real converter, once page by page (a converter that takes one picture at a time) and once
// ahead: every file alike, byte for byte, and the same messages in the same order; with a framed
// picture, a picture that cannot be read, a page left out and a page that repeats a picture.
TEST_F(Vorlauf, AheadTheRunWritesTheSameFilesAndMessagesAsPageByPage)
{
    struct EinesZurZeit : webexport::Webbildwandler {
        bool MehrereZugleich() const override { return false; }
    };
    QImage muster(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            muster.setPixel(x, y, qRgb(x, y * 2, (x * y) % 256));
    const std::string bild = pfad("bild.jpg");
    const std::string kaputt = pfad("kaputt.jpg");
    ASSERT_TRUE(muster.save(QString::fromStdString(bild)));
    testhilfe::SchreibeBytes(kaputt, {0xFF, 0xD8, 0xFF, 0x00, 0x12});
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    Bildseite(1, bild, {{80, 60}, {41, 33}});
    Bildseite(2, bild, {{60, 45}}, "3,70,30,255,None,1,");
    Bildseite(3, kaputt, {{20, 20}});
    Bildseite(4, bild, {{100, 75}});
    Bildseite(5, bild, {{80, 60}, {10, 10}, {120, 90}});
    a.ExportAuslassen = {0, 0, 0, 0, album::kWahr, 0};

    struct Lauf {
        std::map<std::string, std::vector<uint8_t>> dateien;
        std::vector<std::string> meldungen;
        bool operator==(const Lauf&) const = default;
    };
    std::vector<Lauf> laeufe;
    const testhilfe::Fadenzahl faeden(3);
    for (const bool voraus : {false, true}) {
        fs::remove_all(mZiel);
        mMeldungen->gezeigt.clear();
        const std::shared_ptr<IBildwandler> wandler =
            voraus ? std::make_shared<webexport::Webbildwandler>() : std::make_shared<EinesZurZeit>();
        webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste(wandler));
        testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
        Lauf l{Ordnerinhalt(mZiel), {}};
        for (const auto& m : mMeldungen->gezeigt)
            l.meldungen.push_back(m.text);
        l.meldungen.push_back(lauf.Abschlussmeldung().text);
        laeufe.push_back(l);
    }
    EXPECT_TRUE(laeufe[0].dateien.count("S5_b3.jpg") && laeufe[0].dateien.count("S2_b1.jpg"));
    EXPECT_FALSE(laeufe[0].dateien.count("S4_b1.jpg"));
    EXPECT_NE(laeufe[0].meldungen.front().find(kaputt), std::string::npos);
    EXPECT_TRUE(laeufe[1] == laeufe[0]);
}

// A picture started ahead is handed over only for the very order it was started with, made or
// failed (a failure is not made again where the window waits); one no page took is removed, so
// nothing stays in the folder that no page asked for.
TEST_F(Vorlauf, APictureMadeAheadIsTakenOnlyForTheSameOrderAndRemovedWhenNoPageTookIt)
{
    struct Schreibend : IBildwandler {
        bool MehrereZugleich() const override { return true; }
        Ergebnis Wandle(const webexport::Bildquelle& quelle, const std::string& ziel, int32_t, int32_t, webexport::Bildformat,
                        int32_t, const std::optional<webexport::Webrahmen>&) override
        {
            if (quelle.name.find("kaputt") != std::string::npos)
                return Ergebnis::NichtLesbar;
            return platform::SchreibeAtomar(ziel, {7}) ? Ergebnis::NichtGeschrieben : Ergebnis::Ok;
        }
    };
    const testhilfe::Fadenzahl faeden(2);
    const auto auftrag = [&](const std::string& quelle, const std::string& ziel, int32_t breite, int32_t hoehe = 30,
                             int32_t qualitaet = 90) {
        return webexport::Webbildauftrag{pfad(quelle), pfad(ziel), breite, hoehe, qualitaet, "", std::nullopt, {}, {}};
    };
    const std::optional<webexport::Webrahmen> ohne, rot = webexport::Webrahmen{2, 50, 50, 255, ""};
    struct Fall {
        const char* name;
        webexport::Webbildauftrag gestartet, verlangt;
        std::optional<webexport::Webrahmen> rahmenVerlangt;
        std::optional<IBildwandler::Ergebnis> genommen;  // nothing: not handed over
    };
    const auto ok = IBildwandler::Ergebnis::Ok;
    const std::optional<IBildwandler::Ergebnis> nicht;
    const Fall faelle[] = {
        {"the same order", auftrag("a.jpg", "a1.jpg", 40), auftrag("a.jpg", "a1.jpg", 40), ohne, ok},
        {"another size", auftrag("a.jpg", "a2.jpg", 40), auftrag("a.jpg", "a2.jpg", 41), ohne, nicht},
        {"another height", auftrag("a.jpg", "a7.jpg", 40), auftrag("a.jpg", "a7.jpg", 40, 31), ohne, nicht},
        {"another quality", auftrag("a.jpg", "a8.jpg", 40), auftrag("a.jpg", "a8.jpg", 40, 30, 75), ohne, nicht},
        {"another picture", auftrag("a.jpg", "a3.jpg", 40), auftrag("b.jpg", "a3.jpg", 40), ohne, nicht},
        {"another frame", auftrag("a.jpg", "a4.jpg", 40), auftrag("a.jpg", "a4.jpg", 40), rot, nicht},
        {"a failed one", auftrag("kaputt.jpg", "a5.jpg", 40), auftrag("kaputt.jpg", "a5.jpg", 40), ohne,
         IBildwandler::Ergebnis::NichtLesbar},
        {"none started", auftrag("a.jpg", "a6.jpg", 40), auftrag("a.jpg", "anders.jpg", 40), ohne, nicht},
    };
    // The converter gets the sources opened: they are there.
    for (const char* quelle : {"a.jpg", "b.jpg", "kaputt.jpg"})
        testhilfe::SchreibeBytes(pfad(quelle), {1});
    webexport::Webbildvorlauf vorlauf(std::make_shared<Schreibend>(), {});
    for (const Fall& f : faelle)
        vorlauf.Starte(f.gestartet, ohne, 1);
    vorlauf.Starte(auftrag("a.jpg", "seite2.jpg", 40), ohne, 2);
    // An earlier export's picture of page 3 in the folder: made anew, it stays after a cancel.
    testhilfe::SchreibeBytes(pfad("seite3.jpg"), {1, 2, 3});
    vorlauf.Starte(auftrag("a.jpg", "seite3.jpg", 40), ohne, 3);
    // One that could not be written hands over why, for the page to name.
    vorlauf.Starte(auftrag("a.jpg", "fehlt/a9.jpg", 40), ohne, 1);
    const auto ungeschrieben = vorlauf.Nimm(auftrag("a.jpg", "fehlt/a9.jpg", 40), ohne);
    ASSERT_TRUE(ungeschrieben);
    EXPECT_EQ(ungeschrieben->ergebnis, IBildwandler::Ergebnis::NichtGeschrieben);
    EXPECT_TRUE(ungeschrieben->schreibfehler);
    for (const Fall& f : faelle) {
        const auto gemacht = vorlauf.Nimm(f.verlangt, f.rahmenVerlangt);
        EXPECT_EQ(gemacht ? std::optional(gemacht->ergebnis) : std::nullopt, f.genommen) << f.name;
    }
    EXPECT_TRUE(fs::exists(pfad("a1.jpg")));
    // The pictures of page 1 not taken ("none started") go with the page, page 2's stays.
    vorlauf.Verwirf(1);
    EXPECT_FALSE(fs::exists(pfad("a6.jpg")));
    EXPECT_EQ(vorlauf.Offen(), 2u);
    vorlauf.Verwirf();
    EXPECT_FALSE(fs::exists(pfad("seite2.jpg")));
    EXPECT_TRUE(fs::exists(pfad("seite3.jpg")));
    EXPECT_EQ(vorlauf.Offen(), 0u);
}

// A page read ahead from its file that the user opens and edits before its turn (the export window
// does not hold the program) is written as the run found it when it began: the web album is of
// one moment.
TEST_F(Vorlauf, APageOpenedAfterTheRunBeganIsWrittenAsTheRunFoundIt)
{
    const testhilfe::Fadenzahl faeden(2);
    album::tSeite erste;
    erste.Texte.push_back(Text("Eins"));
    Seite("S1", erste);
    album::tSeite zweite;
    zweite.Texte.push_back(Text("Alt"));
    SeiteAufPlatte("S2", zweite);
    webexport::Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste(std::make_shared<webexport::Webbildwandler>()));
    const int takt = lauf.Form_Load();
    ASSERT_NE(testhilfe::Takt(lauf), 0);  // writes S1 and reads S2 ahead

    auto& k = kern();
    const int16_t slot = album::FreierSeitenIndex();
    album::tSeite geoeffnet;
    geoeffnet.Texte.push_back(Text("Neu"));
    k.SeitenDaten[static_cast<size_t>(slot)] = geoeffnet;
    k.AlbumDaten.Seitenliste[2].Slot = slot;
    testhilfe::LaufeZuEnde(lauf, takt);

    const auto bytes = testhilfe::LiesBytes(mZiel + "/S2.htm");
    const std::string html(bytes.begin(), bytes.end());
    EXPECT_EQ(html.find("Neu"), std::string::npos);
    EXPECT_NE(html.find("Alt"), std::string::npos);
}

}  // namespace
