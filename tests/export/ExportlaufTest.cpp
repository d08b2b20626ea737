// The export run, tick by tick: which pages it writes, what it lists, what it gives back.

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>
#include <zip.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "export/Exportlauf.h"
#include "platform/Midiklang.h"
#include "platform/Dateien.h"
#include "support/Exporttakte.h"
#include "support/Klangserver.h"
#include "support/Midinote.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
using webexport::Exportdienste;
using webexport::Exportlauf;
using webexport::kMailordner;
using webexport::kWebordner;

class ExportlaufTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        mZiel = pfad("web");
        album::tSeite such;
        such.Texte.push_back(Text("Willkommen"));
        such.Suchmaschinen.push_back(album::tSuchElement{});
        Seite("Start", such);
        SeiteAufPlatte("Strand & Meer");
        Seite("Berge");
    }

    Exportdienste Dienste()
    {
        Exportdienste d;
        d.PfadSuchen = [this](const std::string& start) {
            mStartordner.push_back(start);
            return mAntwort.empty() ? mZiel : mAntwort;
        };
        d.Status = [this](const std::string& text) { mStatus.push_back(text); };
        d.OeffneMail = [this](const std::string& archiv) { mMail.push_back(archiv); };
        return d;
    }

    std::string mZiel;
    std::string mAntwort;
    std::vector<std::string> mStartordner, mStatus, mMail;
};

TEST_F(ExportlaufTest, ANormalRunWritesTheChosenPagesThenTheFrameFilesAndOpensNoPage)
{
    kern().AlbumDaten.ExportAuslassen = {0, 0, 0, album::kWahr};
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    EXPECT_EQ(testhilfe::LaufeZuEnde(lauf, lauf.Form_Load()), (std::vector<int>{1, 1, 1, 10, 1, 0}));
    const std::string z = mZiel + "/";
    EXPECT_TRUE(fs::exists(z + "Start.htm"));
    EXPECT_TRUE(fs::exists(z + "Strand & Meer.htm"));
    EXPECT_FALSE(fs::exists(z + "Berge.htm"));
    EXPECT_TRUE(fs::exists(z + "daten.js"));  // the start page has a search element
    EXPECT_TRUE(fs::exists(z + "suchscr.js"));
    EXPECT_TRUE(fs::exists(z + "Urlaub.html"));
    const auto& dateien = lauf.Exportdateien();
    ASSERT_EQ(dateien.size(), 1u + 3u + 16u);
    EXPECT_EQ(dateien[1], z + "Start.htm");
    EXPECT_EQ(dateien[2], z + "Strand & Meer.htm");
    EXPECT_EQ(dateien[3], "");
    EXPECT_EQ(dateien[4], z + "Urlaub.html");
    EXPECT_EQ(dateien[19], z + "code.html");
    // The page that was not open was read from its file and stays closed.
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Slot, 0);
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, z);
    // The web album's own folder in the album's folder is proposed.
    EXPECT_EQ(mStartordner, (std::vector<std::string>{mAlbumordner + kWebordner + "/"}));
    EXPECT_EQ(mStatus, (std::vector<std::string>{"Start.htm", "Strand & Meer.htm", "Menü.htm"}));
    EXPECT_TRUE(mMail.empty());
    EXPECT_FALSE(fs::exists(z + "brUrlaub.zip"));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The run works on page records: a page that is not open is read from its file while it is
// written, without taking a page slot, and an open page is written from a copy, its order list
// checked there and not in the window's record.
TEST_F(ExportlaufTest, PagesAreWrittenFromTheirRecordsWithoutASlotAndOpenPagesStayAsTheyAre)
{
    struct Zeuge : webexport::IBildwandler {
        std::vector<std::pair<int16_t, size_t>> gesehen;  // the closed page's slot, slots in use
        Ergebnis Wandle(const webexport::Bildquelle&, const std::string&, int32_t, int32_t, webexport::Bildformat, int32_t,
                        const std::optional<webexport::Webrahmen>&) override
        {
            const auto& status = kern().SeitenStatus;
            gesehen.emplace_back(kern().AlbumDaten.Seitenliste[4].Slot,
                                 std::count_if(status.begin(), status.end(), [](const auto& s) { return s.Frei == 0; }));
            return Ergebnis::NichtLesbar;
        }
    };
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    album::tSeite strand;
    album::tBildElement b;
    b.Bilddatei = pfad("meer.jpg");
    b.Breite = 40;
    b.Hoehe = 30;
    testhilfe::SchreibeBytes(b.Bilddatei, {1, 2, 3});
    strand.Bilder.push_back(b);
    SeiteAufPlatte("Strand", strand);
    const auto& status = kern().SeitenStatus;
    const auto offen = std::count_if(status.begin(), status.end(), [](const auto& s) { return s.Frei == 0; });
    // An open page whose order list misses its text: the web page orders it, the window's record keeps its list.
    auto& berge = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[3].Slot)];
    berge.Texte.push_back(Text("Gipfel"));
    const album::tSeite bergeVorher = berge;

    auto zeuge = std::make_shared<Zeuge>();
    auto d = Dienste();
    d.Bildwandler = zeuge;
    Exportlauf lauf(false, webexport::OffenesAlbum(), d);
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());

    ASSERT_EQ(zeuge->gesehen.size(), 1u);
    EXPECT_EQ(zeuge->gesehen[0], std::make_pair(int16_t{0}, static_cast<size_t>(offen)));
    EXPECT_EQ(a.Seitenliste[4].Slot, 0);
    EXPECT_TRUE(berge == bergeVorher);
    const auto html = testhilfe::LiesBytes(mZiel + "/Berge.htm");
    EXPECT_NE(std::string(html.begin(), html.end()).find("Gipfel"), std::string::npos);
    EXPECT_TRUE(fs::exists(mZiel + "/Strand.htm"));
}

// Pages left out stay as an earlier export wrote them: the menus lead to those in the folder, and
// to none that is not there.
TEST_F(ExportlaufTest, EveryPageLeftOutStillGivesTheFramesetAndMenusOfAllPages)
{
    Exportlauf erster(false, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(erster, erster.Form_Load());
    fs::remove(mZiel + "/Berge.htm");
    const auto vorher = testhilfe::LiesBytes(mZiel + "/Start.htm");
    kern().AlbumDaten.ExportAuslassen = {0, album::kWahr, album::kWahr, album::kWahr};
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
    EXPECT_EQ(testhilfe::LiesBytes(mZiel + "/Start.htm"), vorher);
    EXPECT_FALSE(fs::exists(mZiel + "/Berge.htm"));
    const auto menue = testhilfe::LiesBytes(mZiel + "/menu.html");
    const std::string text(menue.begin(), menue.end());
    for (const char* seite : {"Start.htm", "Strand%20%26%20Meer.htm"})
        EXPECT_NE(text.find(seite), std::string::npos) << seite;
    EXPECT_EQ(text.find("Berge"), std::string::npos);
    EXPECT_EQ(VerweiseInsLeere(mZiel), std::vector<std::string>{});
}

TEST_F(ExportlaufTest, CancellingOrNoFolderWritesNothingAndClosesAtTheFirstTick)
{
    for (const char* antwort : {"cancel", "FREI"}) {
        mAntwort = antwort;
        Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
        EXPECT_EQ(lauf.Form_Load(), Exportlauf::kSchliessenMs) << antwort;
        EXPECT_EQ(lauf.Timer2_Timer(), 0) << antwort;
        testhilfe::Beende(lauf);
    }
    EXPECT_FALSE(fs::exists("FREI"));
    EXPECT_FALSE(fs::exists(mZiel));
}

// While a run writes its pages, a second export is refused before it asks for a folder, with a
// notice in the user's language; once the first has ended, the next one runs.
TEST_F(ExportlaufTest, ASecondExportIsRefusedWhileOneRuns)
{
    Exportlauf erster(true, webexport::OffenesAlbum(), Dienste());
    ASSERT_EQ(erster.Form_Load(), Exportlauf::kWeiterMs);
    ASSERT_EQ(erster.Timer2_Timer(), Exportlauf::kLaeuft);
    for (const auto& [sprache, anfang] : {std::pair{"deutsch", "Es wird gerade ein Web-Album exportiert."},
                                          std::pair{"englisch", "A web album is being exported."}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        Exportlauf zweiter(false, webexport::OffenesAlbum(), Dienste());
        EXPECT_EQ(zweiter.Form_Load(), Exportlauf::kSchliessenMs);
        const auto nachrichten = zweiter.NimmNachrichten();
        ASSERT_EQ(nachrichten.size(), 1u);
        EXPECT_EQ(nachrichten[0].text.rfind(anfang, 0), 0u) << nachrichten[0].text;
        EXPECT_EQ(zweiter.Timer2_Timer(), 0);
        testhilfe::Beende(zweiter);
    }
    EXPECT_EQ(mStartordner.size(), 1u);  // the second asked for no folder
    testhilfe::Beende(erster);
    Exportlauf dritter(false, webexport::OffenesAlbum(), Dienste());
    EXPECT_EQ(dritter.Form_Load(), Exportlauf::kWeiterMs);
    testhilfe::Beende(dritter);
}

TEST_F(ExportlaufTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    testhilfe::SchreibeBytes(pfad("datei"), {1});
    mAntwort = pfad("datei/web");
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    EXPECT_EQ(lauf.Form_Load(), Exportlauf::kSchliessenMs);
    const auto nachrichten = lauf.NimmNachrichten();
    EXPECT_EQ(lauf.Timer2_Timer(), 0);
    ASSERT_EQ(nachrichten.size(), 1u);
    EXPECT_NE(nachrichten[0].text.find(pfad("datei/web/")), std::string::npos);
    EXPECT_EQ(nachrichten[0].stil, album::Stil::Stopp);
    EXPECT_TRUE(lauf.NimmNachrichten().empty());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the window shows it
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, mAlbumordner + kWebordner + "/");  // the start folder adopted, nothing more
}

TEST_F(ExportlaufTest, TheMailRunWritesEveryPageZipsEverythingAndLeavesTheAlbumsOptionsAlone)
{
    auto& a = kern().AlbumDaten;
    a.ExportAuslassen = {0, album::kWahr, album::kWahr, album::kWahr};
    a.HTMLVerkleinern = 0;
    a.LinkAufVerkleinertesBild = 0;
    a.StandardMailOeffnen = album::kWahr;
    a.LetzterMailOrdner = pfad("gibtsnicht/");
    // A lake on the last page: its scripts travel in the archive, before the search's.
    album::tBildElement see;
    see.Bilddatei = pfad("see.png");
    testhilfe::SchreibeBytes(see.Bilddatei, testhilfe::Bmpbild());
    see.EffektTag() = "Lake,40,50,0,0,0";
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[3].Slot)].Bilder.push_back(see);
    Exportlauf lauf(true, webexport::OffenesAlbum(), Dienste());
    const int erster = lauf.Form_Load();
    EXPECT_EQ(a.HTMLVerkleinern, 0);  // the run reduces with its own options
    EXPECT_EQ(a.HTMLJpegQualitaet, 90);
    testhilfe::LaufeZuEnde(lauf, erster);
    // The remembered folder is gone: the mail run's own folder in the album's folder is proposed.
    EXPECT_EQ(mStartordner, (std::vector<std::string>{mAlbumordner + kMailordner + "/"}));
    EXPECT_EQ(a.HTMLVerkleinern, 0);
    EXPECT_EQ(a.LinkAufVerkleinertesBild, 0);
    EXPECT_EQ(a.HTMLJpegQualitaet, 90);
    const std::string archiv = mZiel + "/brUrlaub.zip";
    ASSERT_EQ(mMail, (std::vector<std::string>{archiv}));
    int fehler = 0;
    zip_t* za = zip_open(archiv.c_str(), ZIP_RDONLY, &fehler);
    ASSERT_NE(za, nullptr);
    std::vector<std::string> namen;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        namen.emplace_back(zip_get_name(za, static_cast<zip_uint64_t>(i), 0));
    zip_close(za);
    EXPECT_EQ(namen, (std::vector<std::string>{"Start.htm", "Strand & Meer.htm", "Berge.htm", "Urlaub.html",
                                               "mtmcode.js", "menu.html", "code.html", "breffekte.js", "brlake.js",
                                               "daten.js", "suchscr.js", "see.png"}));
    // The status line shows the archive, then every entry as it is packed.
    ASSERT_GE(mStatus.size(), 5u + namen.size());
    EXPECT_EQ(mStatus[4], "Urlaub.zip");
    EXPECT_EQ(std::vector<std::string>(mStatus.begin() + 5, mStatus.end()), namen);
}

TEST_F(ExportlaufTest, CancellingAMailRunLeavesTheOptionsAndMakesNoArchive)
{
    auto& a = kern().AlbumDaten;
    Exportlauf lauf(true, webexport::OffenesAlbum(), Dienste());
    lauf.Form_Load();
    (void)testhilfe::Takt(lauf);
    testhilfe::Beende(lauf);  // "Abbrechen" ends the run between two ticks
    EXPECT_EQ(a.HTMLJpegQualitaet, 90);
    EXPECT_EQ(a.HTMLVerkleinern, 0);
    EXPECT_FALSE(fs::exists(mZiel + "/brUrlaub.zip"));
    EXPECT_TRUE(fs::exists(mZiel + "/Start.htm"));
}

TEST_F(ExportlaufTest, APageThatCannotBeReadOrNamedIsSkippedAndTheRestWritten)
{
    testhilfe::SchreibeBytes(mAlbumordner + "Strand & Meer.apg", {1, 2, 3});
    kern().AlbumDaten.Seitenliste[3].Seitenname = "../Berge";
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
    EXPECT_EQ(lauf.NichtGeschrieben(), (std::vector<std::string>{"Strand & Meer", "../Berge"}));
    EXPECT_TRUE(fs::exists(mZiel + "/Start.htm"));
    EXPECT_FALSE(fs::exists(pfad("Berge.htm")));
    EXPECT_TRUE(fs::exists(mZiel + "/code.html"));
    // Both named once, in the notice at the end; the search database leaves the unreadable page out.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Diese Seiten wurden nicht exportiert:\r\"Strand & Meer\" (Die Datei " + mAlbumordner
                  + "Strand & Meer.apg ist keine Seitendatei.)"
                    "\r\"../Berge\" (kein Name, unter dem sie als Datei geschrieben werden kann)");
    int belegt = 0;
    for (size_t s = 1; s < kern().SeitenStatus.size(); ++s)
        belegt += kern().SeitenStatus[s].Frei == 0 ? 1 : 0;
    EXPECT_EQ(belegt, 2);  // the two pages that were open before
}

TEST_F(ExportlaufTest, APageWhoseFileIsGoneIsNamedAndLeftOutWithoutAQuestion)
{
    fs::remove(mAlbumordner + "Strand & Meer.apg");
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
    EXPECT_EQ(lauf.NichtGeschrieben(), (std::vector<std::string>{"Strand & Meer"}));
    EXPECT_FALSE(fs::exists(mZiel + "/Strand & Meer.htm"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Seiten wurden nicht exportiert:\r\"Strand & Meer\" (die Seitendatei "
                                               + mAlbumordner + "Strand & Meer.apg fehlt)");
    EXPECT_TRUE(fs::exists(mZiel + "/Berge.htm"));
    // No menu leads to it.
    for (const char* datei : {"/menu.html", "/code.html", "/daten.js"}) {
        const auto text = testhilfe::LiesBytes(mZiel + datei);
        EXPECT_EQ(std::string(text.begin(), text.end()).find("Strand"), std::string::npos) << datei;
    }
}

TEST_F(ExportlaufTest, TheMailArchiveHoldsEveryFileItsPagesUseWhateverTheReferenceOption)
{
    // Files referred to where they lie in a normal export (below the album folder) and a name
    // with ";" in it.
    auto& a = kern().AlbumDaten;
    a.RelBezugErlaubt = album::kWahr;
    a.RelPfad = mAlbumordner;
    mZiel = mAlbumordner + "web";
    fs::create_directories(mAlbumordner + "bilder");
    const std::string grund = mAlbumordner + "bilder/grund;1.png";
    const std::string lied = mAlbumordner + "bilder/lied.wav";
    testhilfe::SchreibeBytes(grund, testhilfe::Bmpbild());
    testhilfe::SchreibeBytes(lied, testhilfe::WavBytes(8000, 1, 16, 8));
    auto& start = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    start.Hintergrundbild = grund;
    start.Seitenklang = lied;

    Exportlauf normal(false, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(normal, normal.Form_Load());
    auto html = testhilfe::LiesBytes(mZiel + "/Start.htm");
    EXPECT_NE(std::string(html.begin(), html.end()).find("background=\"../bilder/grund%3B1.png\""), std::string::npos);

    fs::remove_all(mZiel);
    Exportlauf lauf(true, webexport::OffenesAlbum(), Dienste());
    testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
    EXPECT_EQ(a.RelBezugErlaubt, album::kWahr);  // the album's own option, untouched
    int fehler = 0;
    zip_t* za = zip_open((mZiel + "/brUrlaub.zip").c_str(), ZIP_RDONLY, &fehler);
    ASSERT_NE(za, nullptr);
    std::vector<std::string> namen;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        namen.emplace_back(zip_get_name(za, static_cast<zip_uint64_t>(i), 0));
    std::string seite;
    if (zip_file_t* f = zip_fopen(za, "Start.htm", 0)) {
        char puffer[4096];
        for (zip_int64_t n; (n = zip_fread(f, puffer, sizeof puffer)) > 0;)
            seite.append(puffer, static_cast<size_t>(n));
        zip_fclose(f);
    }
    zip_close(za);
    for (const char* datei : {"grund;1.png", "lied.wav"})
        EXPECT_NE(std::find(namen.begin(), namen.end(), datei), namen.end()) << datei;
    EXPECT_NE(seite.find("background=\"grund%3B1.png\""), std::string::npos) << seite;
    EXPECT_NE(seite.find("<audio id=\"brklang\" src=\"lied.wav\" loop"), std::string::npos) << seite;
    EXPECT_EQ(seite.find("../"), std::string::npos) << seite;
}

TEST_F(ExportlaufTest, AMidiSoundGoesToTheWebAsOneOggFileAndAFailedOneIsNamedAtTheEnd)
{
    if (platform::FindeKlangschrift().empty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    fs::create_directories(mAlbumordner + "klang");
    const std::string lied = mAlbumordner + "klang/Unser Lied.mid";
    const std::string kaputt = mAlbumordner + "klang/kaputt.mid";
    testhilfe::SchreibeBytes(lied, testhilfe::MidiNote(2));
    testhilfe::SchreibeBytes(kaputt, {'M', 'T', 'h', 'd', 0, 0});
    auto& a = kern().AlbumDaten;
    auto slot = [&](int pos) -> album::tSeite& { return kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[pos].Slot)]; };
    slot(1).Seitenklang = lied;
    slot(3).Seitenklang = lied;
    album::tSeite seite;
    seite.Seitenklang = kaputt;
    Seite("Still", seite);

    for (const bool mail : {false, true}) {
        SCOPED_TRACE(mail ? "mail" : "normal");
        fs::remove_all(mZiel);
        Exportlauf lauf(mail, webexport::OffenesAlbum(), Dienste());
        testhilfe::LaufeZuEnde(lauf, lauf.Form_Load());
        for (const char* name : {"Start.htm", "Berge.htm"}) {
            const auto html = testhilfe::LiesBytes(mZiel + "/" + name);
            EXPECT_NE(std::string(html.begin(), html.end()).find("<audio id=\"brklang\" src=\"Unser%20Lied.ogg\" loop"),
                      std::string::npos) << name;
        }
        const auto still = testhilfe::LiesBytes(mZiel + "/Still.htm");
        EXPECT_EQ(std::string(still.begin(), still.end()).find("<audio"), std::string::npos);
        // One compressed file for both pages, Ogg Vorbis, far below the second of wave it holds.
        std::vector<std::string> klaenge;
        for (const auto& e : fs::directory_iterator(mZiel))
            if (e.path().extension() != ".htm" && e.path().extension() != ".html" && e.path().extension() != ".js"
                && e.is_regular_file() && e.path().extension() != ".zip" && e.path().extension() != ".png"
                && e.path().filename().string()[0] != '.')
                klaenge.push_back(e.path().filename().string());
        EXPECT_EQ(klaenge, std::vector<std::string>{"Unser Lied.ogg"});
        const auto ogg = testhilfe::LiesBytes(mZiel + "/Unser Lied.ogg");
        ASSERT_GT(ogg.size(), 1000u);
        EXPECT_LT(ogg.size(), 44100u);
        EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
        EXPECT_NE(std::string(ogg.begin(), ogg.end()).find("vorbis"), std::string::npos);
        EXPECT_TRUE(fs::exists(mZiel + "/brklang.js"));
        EXPECT_NE(lauf.Abschlussmeldung().text.find("Diese Seitenklänge fehlen im Web-Album:\r" + fs::weakly_canonical(kaputt).string()
                                               + " (Die MIDI-Datei ist beschädigt oder enthält keinen Klang.)"),
                  std::string::npos) << lauf.Abschlussmeldung().text;
        if (mail) {
            int fehler = 0;
            zip_t* za = zip_open((mZiel + "/brUrlaub.zip").c_str(), ZIP_RDONLY, &fehler);
            ASSERT_NE(za, nullptr);
            EXPECT_GE(zip_name_locate(za, "Unser Lied.ogg", 0), 0);
            EXPECT_GE(zip_name_locate(za, "brklang.js", 0), 0);
            zip_close(za);
        }
    }
}

// A full disk: the first page that cannot be written stops the run; nothing is called ready, the
// closing notice names what is missing and why, and no hidden temporary file stays in the folder
// (also none an earlier run left when it was killed).
TEST_F(ExportlaufTest, AFullDiskStopsTheRunAndNamesWhatIsMissing)
{
    fs::create_directories(mZiel);
    testhilfe::SchreibeBytes(mZiel + "/.brisora-Ab12Cd", {1, 2, 3});
    platform::SetzeSchreibgrenze(mZiel, 0);
    Exportlauf lauf(false, webexport::OffenesAlbum(), Dienste());
    EXPECT_EQ(testhilfe::LaufeZuEnde(lauf, lauf.Form_Load()), (std::vector<int>{1, 1, 0}));
    const album::Nachricht ende = lauf.Abschlussmeldung();
    EXPECT_EQ(ende.stil, album::Stil::Stopp);
    EXPECT_EQ(ende.titel, "Export unvollständig");
    EXPECT_EQ(ende.text.find("fertig"), std::string::npos) << ende.text;
    for (const std::string& teil :
         {std::string("Der Export wurde angehalten: Auf dem Datenträger ist kein Platz mehr."),
          mZiel + "/Start.htm (Auf dem Datenträger ist kein Platz mehr.)",
          std::string("Nicht mehr versucht: Strand & Meer.htm, Berge.htm, die Menü- und Rahmendateien")})
        EXPECT_NE(ende.text.find(teil), std::string::npos) << teil << " in " << ende.text;
    // The one notice of the pages not written, no box for each file.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Ausrufezeichen);
    for (const auto& eintrag : fs::directory_iterator(mZiel))
        EXPECT_NE(eintrag.path().filename().string().rfind(".brisora-", 0), 0u) << eintrag.path();
    EXPECT_FALSE(fs::exists(mZiel + "/Urlaub.html"));
}

}  // namespace
