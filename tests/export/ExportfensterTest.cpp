// The export window and the page choice over the run: what their handlers do, without a screen.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <sndfile.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "export/fenster/FrmGenerator.h"
#include "export/fenster/FrmHTMLGenerator.h"
#include "export/fenster/frmAuswahl.h"
#include "export/Spezialseiten.h"
#include "export/Webbildwandler.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Prozess.h"
#include "support/Bytefolgen.h"
#include "support/Albumschritte.h"
#include "support/Exporttakte.h"
#include "support/Schreibhalt.h"
#include "support/Fadenzahl.h"
#include "support/HaengendeWav.h"
#include "support/Hilfezitate.h"
#include "support/Hilfsprozesse.h"
#include "support/Klangserver.h"
#include "support/WarteBis.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using album::kern;

class FensterTest : public testhilfe::ExportTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        ExportTest::SetUp();
        Seite("Eins");
        Seite("Zwei");
    }

    // Runs the export window into `ziel` to its end, its timer's ticks called in turn, with the
    // program's picture converter; the window has closed by then.
    static void Exportiere(const std::string& ziel, bool mail = false)
    {
        webexport::Exportdienste d;
        d.PfadSuchen = [ziel](const std::string&) { return ziel; };
        d.Bildwandler = std::make_shared<webexport::Webbildwandler>();
        exportui::FrmHTMLGenerator fenster(mail, webexport::OffenesAlbum(), d);
        fenster.show();
        fenster.Form_Load();
        testhilfe::TickeBisGeschlossen(fenster);
        EXPECT_FALSE(fenster.isVisible());
    }

    // The export window into `ziel`, with `wandler` for its pictures where given, shown and its run
    // begun: its timer stopped and its first tick called, so that the test takes the next steps.
    static std::unique_ptr<exportui::FrmHTMLGenerator> BeginneLauf(const std::string& ziel,
                                                                   std::shared_ptr<webexport::IBildwandler> wandler = {})
    {
        webexport::Exportdienste d;
        d.PfadSuchen = [ziel](const std::string&) { return ziel; };
        if (wandler)
            d.Bildwandler = std::move(wandler);
        auto fenster = std::make_unique<exportui::FrmHTMLGenerator>(false, webexport::OffenesAlbum(), d);
        fenster->show();
        fenster->Form_Load();
        fenster->Timer2()->stop();
        fenster->Timer2_Timer();
        return fenster;
    }

    // A picture of 40 × 30 that links nothing (three bytes: the test's converter reads none) on
    // every page of the album; given back to go on more.
    album::tBildElement BildAufJederSeite()
    {
        album::tBildElement bild;
        bild.Bilddatei = mAlbumordner + "bild.jpg";
        bild.Breite = 40;
        bild.Hoehe = 30;
        bild.LinkVerhalten() = -1;
        testhilfe::SchreibeBytes(bild.Bilddatei, {1, 2, 3});
        for (const auto& eintrag : kern().AlbumDaten.Seitenliste)
            if (eintrag.Slot > 0)
                kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)].Bilder.push_back(bild);
        return bild;
    }
};

// A converter that writes a byte for every web picture, holding those whose name begins with
// `gesperrt` until `Oeffne`: the pages after the first wait for their pictures while the test acts.
class Sperrwandler : public webexport::IBildwandler {
public:
    explicit Sperrwandler(std::string gesperrt) : mGesperrt(std::move(gesperrt)) {}
    bool MehrereZugleich() const override { return true; }
    Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t, int32_t, webexport::Bildformat,
                    int32_t, const std::optional<webexport::Webrahmen>&) override
    {
        if (std::filesystem::path(ziel).filename().string().rfind(mGesperrt, 0) == 0) {
            std::unique_lock sperre(mSperre);
            ++mWartend;
            mOffen.wait(sperre, [this] { return mAuf; });
        }
        return platform::SchreibeAtomar(ziel, {7}) ? Ergebnis::NichtGeschrieben : Ergebnis::Ok;
    }
    [[nodiscard]] int Wartend()
    {
        const std::lock_guard sperre(mSperre);
        return mWartend;
    }
    void Oeffne()
    {
        const std::lock_guard sperre(mSperre);
        mAuf = true;
        mOffen.notify_all();
    }

private:
    std::string mGesperrt;
    std::mutex mSperre;
    std::condition_variable mOffen;
    int mWartend = 0;
    bool mAuf = false;
};

// A converter that, for every picture, asks the window's thread for an answer (a call posted to its
// event loop) and waits for it before it writes a byte: whether the window answered each time from
// its own event loop, after the command that handed the work out had returned (not from a wait or
// a nested event loop inside that command, flagged by `imBefehl`).
class Antwortwandler : public webexport::IBildwandler {
public:
    explicit Antwortwandler(const bool& imBefehl) : mImBefehl(imBefehl) {}
    bool MehrereZugleich() const override { return true; }
    Ergebnis Wandle(const webexport::Bildquelle&, const std::string& ziel, int32_t, int32_t, webexport::Bildformat,
                    int32_t, const std::optional<webexport::Webrahmen>&) override
    {
        auto antwort = std::make_shared<std::promise<bool>>();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, antwort] { antwort->set_value(!mImBefehl); }, Qt::QueuedConnection);
        auto zukunft = antwort->get_future();
        const bool frei = zukunft.wait_for(testhilfe::kWartefrist) == std::future_status::ready && zukunft.get();
        {
            const std::lock_guard sperre(mSperre);
            mAntworten.push_back(std::filesystem::path(ziel).filename().string() + (frei ? "" : " (no answer)"));
        }
        return platform::SchreibeAtomar(ziel, {7}) ? Ergebnis::NichtGeschrieben : Ergebnis::Ok;
    }
    // The pictures made, each with " (no answer)" where the window did not answer as it should.
    [[nodiscard]] std::vector<std::string> Antworten()
    {
        const std::lock_guard sperre(mSperre);
        std::vector<std::string> a = mAntworten;
        std::sort(a.begin(), a.end());
        return a;
    }

private:
    const bool& mImBefehl;
    std::mutex mSperre;
    std::vector<std::string> mAntworten;
};

TEST_F(FensterTest, ThePageChoiceTicksWithTheAlbumBoxAndStoresTheChoiceBeforeTheExport)
{
    std::vector<album::Flag> beimExport;
    exportui::frmAuswahl w([&] { beimExport = kern().AlbumDaten.ExportAuslassen; });
    w.Form_Load();
    auto* wurzel = w.TreeView1()->topLevelItem(0);
    ASSERT_EQ(wurzel->childCount(), 2);
    wurzel->setCheckState(0, Qt::Unchecked);  // the signal runs the click handler
    EXPECT_EQ(wurzel->child(1)->checkState(0), Qt::Unchecked);
    wurzel->child(0)->setCheckState(0, Qt::Checked);
    w.cmsStarten_Click();
    EXPECT_EQ(beimExport, (std::vector<album::Flag>{0, 0, album::kWahr}));
}

TEST_F(FensterTest, TheExportWindowRunsTheStepsOneAfterTheOtherAndClosesAfterTheLast)
{
    webexport::Exportdienste d;
    const std::string ziel = pfad("web");
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    exportui::FrmHTMLGenerator fenster(false, webexport::OffenesAlbum(), d);
    fenster.show();
    fenster.Form_Load();
    // The first step comes right after the load; each next one as soon as the one before ended,
    // not on the timer.
    EXPECT_EQ(fenster.Timer2()->interval(), webexport::Exportlauf::kWeiterMs);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster.Lauf().Schrittzaehler() >= 2; }));
    EXPECT_FALSE(fenster.Timer2()->isActive());
    testhilfe::TickeBisGeschlossen(fenster);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(std::filesystem::exists(ziel + "/Zwei.htm"));
    EXPECT_TRUE(std::filesystem::exists(ziel + "/code.html"));
}

// A page's pictures are made while the window answers: its photo's web picture and its navigation
// button's picture, which no browser shows and which declares transparency (so it goes as PNG):
// the tick that writes the page hands it out and returns, and the window's own event loop answers
// while each picture is made.
TEST_F(FensterTest, APagesPicturesAreMadeWhileTheWindowAnswers)
{
    const testhilfe::Fadenzahl zwei(2);
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    testhilfe::SchreibeBytes(mAlbumordner + "glas.tif", testhilfe::Tiffbild(40, 30, {200, 0, 0, 128}));
    testhilfe::SchreibeBytes(mAlbumordner + "foto.jpg", {1, 2, 3});
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    eins.Navigation.BildVor = mAlbumordner + "glas.tif";
    album::tBildElement foto;
    foto.Bilddatei = mAlbumordner + "foto.jpg";
    foto.Breite = 40;
    foto.Hoehe = 30;
    foto.LinkVerhalten() = -1;
    eins.Bilder.push_back(foto);
    bool imTakt = false;
    auto wandler = std::make_shared<Antwortwandler>(imTakt);
    const std::string ziel = pfad("web");
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    d.Bildwandler = wandler;
    exportui::FrmHTMLGenerator fenster(false, webexport::OffenesAlbum(), d);
    fenster.show();
    fenster.Form_Load();
    fenster.Timer2()->stop();
    imTakt = true;
    fenster.Timer2_Timer();
    imTakt = false;
    testhilfe::TickeBisGeschlossen(fenster);
    EXPECT_EQ(wandler->Antworten(), (std::vector<std::string>{"Eins_b1.jpg", "glas.png"}));
    const auto bytes = testhilfe::LiesBytes(ziel + "/Eins.htm");
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("<img src=\"glas.png\""), std::string::npos);
}

// A new album without special pages, a second page left out and never exported: no page of the
// web album leads to a page or file that was not written (the template's contents button among
// them), in either language.
TEST_F(FensterTest, NoWrittenPageLeadsToAFileThatWasNotWritten)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        const std::string erste = a.Seitenliste[1].Seitenname;
        Seite("Zwei", a.Seitenvorlage);
        a.ExportAuslassen = {0, 0, album::kWahr};
        const std::string ziel = pfad(std::string("web-") + sprache);
        Exportiere(ziel);
        EXPECT_TRUE(std::filesystem::exists(ziel + "/" + erste + ".htm"));
        EXPECT_FALSE(std::filesystem::exists(ziel + "/Zwei.htm"));
        EXPECT_EQ(VerweiseInsLeere(ziel), std::vector<std::string>{});
    }
}

// A picture that is garbage, one cut short and one missing, each on two pages: the run names each
// once, in its closing notice, which says how many are missing; none of them reaches the folder,
// neither copied nor as a web picture, whether the album reduces its pictures or not.
TEST_F(FensterTest, PicturesThatCannotBeReadAreNamedOnceAndNotPublished)
{
    QImage foto(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            foto.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    const std::string gut = mAlbumordner + "gut.jpg", muell = mAlbumordner + "muell.jpg",
                      halb = mAlbumordner + "halb.jpg", fehlt = mAlbumordner + "fehlt.jpg";
    ASSERT_TRUE(foto.save(QString::fromStdString(gut)));
    auto bytes = testhilfe::LiesBytes(gut);
    bytes.resize(bytes.size() * 3 / 5);
    testhilfe::SchreibeBytes(halb, bytes);
    testhilfe::SchreibeBytes(muell, {'n', 'i', 'c', 'h', 't', 's', 0xFF, 0xD9});
    auto& a = kern().AlbumDaten;
    for (const auto& eintrag : a.Seitenliste)
        if (eintrag.Slot > 0)
            for (const std::string& datei : {gut, muell, halb, fehlt}) {
                album::tBildElement b;
                b.Bilddatei = datei;
                b.Breite = 80;
                b.Hoehe = 60;
                b.LinkVerhalten() = -1;
                kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)].Bilder.push_back(b);
            }
    struct Fall {
        const char* sprache;
        bool verkleinern;
        std::vector<std::string> bilder;  // the pictures in the folder
        std::string anfang;
        std::string gruende[2];
    };
    const Fall faelle[] = {
        {"deutsch", true, {"Eins_b1.jpg", "Zwei_b1.jpg"}, "Das Web-Album ist fertig, doch es fehlen 3 Bilder.",
         {"Datei fehlt", "nicht lesbar oder beschädigt"}},
        {"englisch", false, {"gut.jpg"}, "The web album is ready, with 3 pictures missing.",
         {"file missing", "cannot be read or is damaged"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        kern().ProgrammOptionen.Sprache = f.sprache;
        a.HTMLVerkleinern = f.verkleinern ? album::kWahr : 0;
        mMeldungen->gezeigt.clear();
        const std::string ziel = pfad(std::string("web-") + f.sprache);
        Exportiere(ziel);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const auto& ende = mMeldungen->gezeigt[0];
        EXPECT_EQ(ende.stil, album::Stil::Ausrufezeichen);
        EXPECT_EQ(ende.text.rfind(f.anfang, 0), 0u) << ende.text;
        for (const auto& [datei, grund] : {std::pair{fehlt, f.gruende[0]}, std::pair{muell, f.gruende[1]},
                                          std::pair{halb, f.gruende[1]}}) {
            const std::string zeile = "\r" + datei + " (" + grund + ")";
            const size_t stelle = ende.text.find(zeile);
            EXPECT_NE(stelle, std::string::npos) << zeile << " in " << ende.text;
            EXPECT_EQ(ende.text.find(datei, stelle + zeile.size()), std::string::npos) << datei << " twice in " << ende.text;
        }
        std::vector<std::string> bilder;
        for (const auto& e : std::filesystem::directory_iterator(ziel))
            if (e.path().extension() == ".jpg")
                bilder.push_back(e.path().filename().string());
        std::sort(bilder.begin(), bilder.end());
        EXPECT_EQ(bilder, f.bilder);
        const auto html = testhilfe::LiesBytes(ziel + "/Zwei.htm");
        EXPECT_NE(std::string(html.begin(), html.end()).find(">halb.jpg</span>"), std::string::npos);
    }
}

// Pictures in their first bytes only (a text behind a PNM header and an 18-byte TGA header under a
// photo's name, a PNG of garbage pixels) are judged as a page reads them, and a real picture in a
// hidden folder is private: none of them reaches the web album, whether it reduces its pictures or
// not, and the run names each with why.
TEST_F(FensterTest, OnlyWholePicturesAndNothingPrivateIsPublished)
{
    const auto schreibe = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(std::filesystem::path(pfad(name)).parent_path());
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    };
    const std::string pnmText = "P1\n4 2\nKontonummer 123 456\n";
    const std::string pnm = schreibe("karte/pnm.jpg", {pnmText.begin(), pnmText.end()});
    const std::string tga = schreibe("karte/tga.jpg", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 24, 0});
    QImage rauschen(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            rauschen.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
    ASSERT_TRUE(rauschen.save(QString::fromStdString(pfad("karte/rauschen.png"))));
    auto png = testhilfe::LiesBytes(pfad("karte/rauschen.png"));
    ASSERT_TRUE(testhilfe::VerwuerfelePngPixel(png));
    const std::string muell = schreibe("karte/muell.png", png);
    std::filesystem::create_directories(pfad("home/.ssh"));
    const std::string qr = pfad("home/.ssh/qr_backup.png");
    ASSERT_TRUE(rauschen.save(QString::fromStdString(qr)));
    auto& a = kern().AlbumDaten;
    const int16_t slot = a.Seitenliste[1].Slot;
    for (const std::string& datei : {pnm, tga, muell, qr}) {
        album::tBildElement b;
        b.Bilddatei = datei;
        b.Breite = 80;
        b.Hoehe = 60;
        b.LinkVerhalten() = -1;
        kern().SeitenDaten[static_cast<size_t>(slot)].Bilder.push_back(b);
    }
    for (const bool verkleinern : {true, false}) {
        SCOPED_TRACE(verkleinern);
        a.HTMLVerkleinern = verkleinern ? album::kWahr : 0;
        mMeldungen->gezeigt.clear();
        const std::string ziel = pfad(verkleinern ? "web-klein" : "web-ganz");
        Exportiere(ziel);
        std::vector<std::string> bilder;
        for (const auto& e : std::filesystem::directory_iterator(ziel))
            if (e.path().extension() == ".jpg" || e.path().extension() == ".png")
                bilder.push_back(e.path().filename().string());
        EXPECT_TRUE(bilder.empty()) << bilder.front();
        std::string alles;
        for (const auto& m : mMeldungen->gezeigt)
            alles += m.text + "\n";
        for (const std::string& datei : {pnm, tga, muell})
            EXPECT_NE(alles.find("\r" + datei + " (nicht lesbar oder beschädigt)"), std::string::npos) << datei << "\n" << alles;
        EXPECT_NE(alles.find(qr + " (in einem versteckten Ordner)"), std::string::npos) << alles;
    }
}

// Exported twice into one folder, between them a photo replaced by another of the same name, one
// taken off its page and a file of the user's put into the folder under the name the next photo
// wants: the export's own copy is replaced in place (no "_2") and the picture index shows the new
// photo, what no page uses any more is gone, and the user's file is left as it was; whether the
// album reduces its pictures or not.
TEST_F(FensterTest, AnExportAgainReplacesItsOwnFilesAndNoOneElses)
{
    const std::string karte = mAlbumordner + "karte/";
    std::filesystem::create_directories(karte);
    const auto foto = [&](const std::string& name, QColor farbe) {
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(QString::fromStdString(karte + name)));
    };
    const auto farbe = [](const std::string& datei) { return QImage(QString::fromStdString(datei)).pixelColor(32, 24); };
    const auto gruen = [&](const std::string& datei) {
        const QColor f = farbe(datei);
        return f.green() > 150 && f.red() < 100 && f.blue() < 100;
    };
    foto("IMG_01.jpg", Qt::red);
    foto("IMG_02.jpg", Qt::blue);
    foto("IMG_03.jpg", Qt::yellow);
    foto("IMG_04.jpg", Qt::magenta);
    auto& a = kern().AlbumDaten;
    const auto seite = [&](int pos) -> album::tSeite& {
        return kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(pos)].Slot)];
    };
    const auto bild = [&](const std::string& name, const char* link = "") {
        album::tBildElement b;
        b.Bilddatei = karte + name;
        b.Breite = 64;
        b.Hoehe = 48;
        b.Link = link;
        b.LinkVerhalten() = *link ? 0 : -1;
        return b;
    };
    seite(1).Bilder = {{}, bild("IMG_01.jpg"), bild("IMG_02.jpg")};
    webexport::Generatordienste generator;
    generator.Bildwandler = std::make_shared<webexport::Webbildwandler>();
    a.BildIndexBreite = 40;
    a.BildIndexHoehe = 30;
    a.BildIndexSpalten = 5;
    bool indexFertig = false;
    webexport::ErzeugeBildIndex(false, generator, [&] { indexFertig = true; });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return indexFertig; }));
    ASSERT_EQ(a.Seitenliste[3].Seitenname, "BildIndex");
    const std::string daumen = mAlbumordner + "BildIndexThumps/BRIndexIMG_01.jpg";

    for (const bool verkleinern : {false, true}) {
        SCOPED_TRACE(verkleinern ? "web pictures" : "originals");
        a.HTMLVerkleinern = verkleinern ? album::kWahr : 0;
        const std::string ziel = pfad(verkleinern ? "web-klein/" : "web/");
        const auto exportiere = [&] {
            mMeldungen->gezeigt.clear();
            Exportiere(ziel);
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Information) << mMeldungen->gezeigt[0].text;
        };
        foto("IMG_01.jpg", Qt::red);
        seite(2).Bilder = {{}, bild("IMG_04.jpg")};
        exportiere();
        ASSERT_TRUE(std::filesystem::exists(ziel + "IMG_01.jpg"));  // the index links to the photo

        foto("IMG_01.jpg", Qt::green);
        seite(2).Bilder[1].Frei = -1;
        seite(2).Bilder.push_back(bild("IMG_03.jpg", "<vollbild>"));
        const auto fremd = testhilfe::Bmpbild(3, 3, 99);
        testhilfe::SchreibeBytes(ziel + "IMG_03.jpg", fremd);
        exportiere();

        EXPECT_EQ(testhilfe::LiesBytes(ziel + "IMG_01.jpg"), testhilfe::LiesBytes(karte + "IMG_01.jpg"));
        EXPECT_TRUE(gruen(daumen));
        EXPECT_TRUE(gruen(ziel + (verkleinern ? "BildIndex_b1.jpg" : "BRIndexIMG_01.jpg")));
        EXPECT_EQ(testhilfe::LiesBytes(ziel + "IMG_03.jpg"), fremd);
        EXPECT_EQ(testhilfe::LiesBytes(ziel + "IMG_03_2.jpg"), testhilfe::LiesBytes(karte + "IMG_03.jpg"));
        std::vector<std::string> bilder;
        for (const auto& e : std::filesystem::directory_iterator(ziel))
            if (e.path().extension() == ".jpg")
                bilder.push_back(e.path().filename().string());
        std::sort(bilder.begin(), bilder.end());
        const std::vector<std::string> erwartet =
            verkleinern ? std::vector<std::string>{"BildIndex_b1.jpg", "BildIndex_b2.jpg", "Eins_b1.jpg", "Eins_b2.jpg",
                                                   "IMG_01.jpg", "IMG_02.jpg", "IMG_03.jpg", "IMG_03_2.jpg", "Zwei_b2.jpg"}
                        : std::vector<std::string>{"BRIndexIMG_01.jpg", "BRIndexIMG_02.jpg", "IMG_01.jpg", "IMG_02.jpg",
                                                   "IMG_03.jpg", "IMG_03_2.jpg"};
        EXPECT_EQ(bilder, erwartet);
    }
}

// An export into the same folder again makes only the web pictures whose photo or settings
// changed; the others stay the very files they were, and with nothing changed none is made. A
// photo written anew counts as changed even when a tool gave it back its old time. A web picture
// made anew gets the time it is written, also one that replaces a file dated back by a tool.
TEST_F(FensterTest, AnExportAgainRemakesOnlyTheWebPicturesWhoseSourceOrSettingsChanged)
{
    struct Stand {
        ino_t datei = 0;
        int64_t zeit = 0;
        bool operator==(const Stand&) const = default;
    };
    const auto stand = [](const std::string& pfad) {
        struct stat info {};
        EXPECT_EQ(::stat(pfad.c_str(), &info), 0) << pfad;
        return Stand{info.st_ino, int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
    };
    const auto datiere = [](const std::string& pfad, int64_t sekunden) {
        const timespec zeiten[2] = {{sekunden, 0}, {sekunden, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0), 0);
    };
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        album::tBildElement b;
        b.Bilddatei = mAlbumordner + name + ".jpg";
        b.Breite = 40;
        b.Hoehe = 30;
        b.LinkVerhalten() = -1;
        QImage bild(64, 48, QImage::Format_RGB32);
        bild.fill(QColor(name[0] * 2 % 256, 90, 40));
        ASSERT_TRUE(bild.save(QString::fromStdString(b.Bilddatei)));
        eins.Bilder.push_back(b);
    }
    const std::string ziel = pfad("web/");
    Exportiere(ziel);
    std::map<std::string, Stand> vorher;
    for (int i = 1; i <= 5; ++i)
        vorher["Eins_b" + std::to_string(i) + ".jpg"] = stand(ziel + "Eins_b" + std::to_string(i) + ".jpg");

    const std::string a1 = mAlbumordner + "a.jpg";
    const Stand fotoA = stand(a1);
    std::filesystem::copy_file(mAlbumordner + "b.jpg", a1, std::filesystem::copy_options::overwrite_existing);
    datiere(a1, fotoA.zeit / 1000000000);
    eins.Bilder[2].Breite = 32;                       // b: another size
    eins.Bilder[3].RahmenTag() = "2,50,50,255,None,1,";  // c: a frame
    datiere(ziel + "Eins_b5.jpg", 1000000000);         // e: dated back since
    Exportiere(ziel);
    for (const auto& [name, alt] : vorher) {
        SCOPED_TRACE(name);
        const Stand jetzt = stand(ziel + name);
        if (name == "Eins_b4.jpg") {
            EXPECT_EQ(jetzt, alt);
        } else {
            EXPECT_NE(jetzt.datei, alt.datei);
            EXPECT_GT(jetzt.zeit, int64_t{1000000000} * 1000000000);
        }
    }

    std::map<std::string, Stand> danach;
    for (const auto& [name, alt] : vorher)
        danach[name] = stand(ziel + name);
    Exportiere(ziel);
    for (const auto& [name, alt] : danach)
        EXPECT_EQ(stand(ziel + name), alt) << name;
}

// An export into the same folder again writes only the files whose bytes changed: with nothing
// changed every page, the frameset, the menus, the scripts, the search database and the record
// stay the very files they were, with their times, so a sync tool uploads nothing; a page whose
// text changed is written anew, with the search database that holds its words and the record
// that holds its time.
TEST_F(FensterTest, AnExportAgainWritesOnlyTheFilesWhoseBytesChanged)
{
    auto& a = kern().AlbumDaten;
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    eins.Texte.push_back(Text("Hallo"));
    eins.Suchmaschinen.push_back({});
    auto& zwei = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[2].Slot)];
    album::tBildElement b;
    b.Bilddatei = mAlbumordner + "foto.png";
    b.Breite = 40;
    b.Hoehe = 30;
    ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(QString::fromStdString(b.Bilddatei)));
    zwei.Bilder.push_back(b);
    const std::string ziel = pfad("web/");
    Exportiere(ziel);
    // Every file of the folder, by its number and time.
    const auto stand = [&] {
        std::map<std::string, std::pair<ino_t, int64_t>> dateien;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ziel)) {
            struct stat info {};
            if (e.is_regular_file() && ::stat(e.path().c_str(), &info) == 0)
                dateien[e.path().lexically_relative(ziel).string()] = {info.st_ino, int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec};
        }
        return dateien;
    };
    const auto vorher = stand();
    for (const char* datei : {"Eins.htm", "Zwei.htm", "Urlaub.html", "code.html", "menu.html", "daten.js", "suchscr.js",
                              "mtmcode.js", "foto.png", ".webalbum-dateien"})
        EXPECT_EQ(vorher.count(datei), 1u) << datei;

    Exportiere(ziel);
    EXPECT_EQ(stand(), vorher);

    eins.Texte[1].Eingabetext = "Servus";
    Exportiere(ziel);
    const auto danach = stand();
    ASSERT_EQ(danach.size(), vorher.size());
    for (const auto& [datei, alt] : vorher)
        EXPECT_EQ(danach.at(datei) != alt, datei == "Eins.htm" || datei == "daten.js" || datei == ".webalbum-dateien")
            << datei;
}

// Without "Bilder verkleinern" a picture no browser shows (a run-length TGA, a Netpbm picture, a
// TGA under a JPEG's name, a page's TGA background) goes to the web as a JPEG of its own size, one
// that declares transparency (a TIFF with an alpha channel) as a PNG, which shows it as the page
// does (the page draws a TIFF's first page opaque); pictures browsers show go as they are. A file of the user's under the web picture's name stays
// and the web picture takes the next name. An export again keeps a web picture while its source is
// as it was and makes it anew when the source changed.
TEST_F(FensterTest, APictureNoBrowserShowsGoesToTheWebAsAJpegOfItsOwnSize)
{
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = 0;
    const std::vector<uint8_t> netz = [] {
        const std::string kopf = "P6\n40 30\n255\n";
        std::vector<uint8_t> b(kopf.begin(), kopf.end());
        b.resize(b.size() + 40 * 30 * 3, 0x80);
        return b;
    }();
    const std::pair<std::string, std::vector<uint8_t>> quellen[] = {
        {"lauf.tga", testhilfe::Tgabild(40, 30, 200, 0, 0)}, {"netz.ppm", netz},
        {"falsch.jpg", testhilfe::Tgabild(40, 30, 0, 200, 0)}, {"echt.bmp", testhilfe::Bmpbild(40, 30, 90)},
        {"glas.tif", testhilfe::Tiffbild(40, 30, {200, 0, 0, 128})}};
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    for (const auto& [name, bytes] : quellen) {
        testhilfe::SchreibeBytes(mAlbumordner + name, bytes);
        album::tBildElement b;
        b.Bilddatei = mAlbumordner + name;
        b.Breite = 20;
        b.Hoehe = 15;
        eins.Bilder.push_back(b);
    }
    testhilfe::SchreibeBytes(mAlbumordner + "grund.tga", testhilfe::Tgabild(8, 8, 0, 0, 200));
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[2].Slot)].Hintergrundbild = mAlbumordner + "grund.tga";
    const std::string ziel = pfad("web/");
    std::filesystem::create_directories(ziel);
    testhilfe::SchreibeBytes(ziel + "lauf.jpg", {'m', 'e', 'i', 'n'});
    Exportiere(ziel);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);  // nothing missing: the run's closing notice alone
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Das Web-Album ist fertig.", 0), 0u);

    const auto art = [&](const std::string& name) {
        QImageReader leser(QString::fromStdString(ziel + name));
        return leser.format().toStdString() + " " + std::to_string(leser.size().width()) + "x"
               + std::to_string(leser.size().height());
    };
    EXPECT_EQ(art("lauf_2.jpg"), "jpeg 40x30");
    EXPECT_EQ(art("netz.jpg"), "jpeg 40x30");
    EXPECT_EQ(art("falsch.jpg"), "jpeg 40x30");
    EXPECT_EQ(art("grund.jpg"), "jpeg 8x8");
    EXPECT_EQ(art("glas.png"), "png 40x30");
    EXPECT_EQ(QImage(QString::fromStdString(ziel + "glas.png")).pixelColor(20, 15).alpha(), 255);
    EXPECT_EQ(testhilfe::LiesBytes(ziel + "echt.bmp"), testhilfe::Bmpbild(40, 30, 90));
    EXPECT_EQ(testhilfe::LiesBytes(ziel + "lauf.jpg"), (std::vector<uint8_t>{'m', 'e', 'i', 'n'}));
    for (const auto& e : std::filesystem::directory_iterator(ziel))
        EXPECT_TRUE(e.path().extension() != ".tga" && e.path().extension() != ".tif") << e.path();
    const auto eins_htm = testhilfe::LiesBytes(ziel + "Eins.htm");
    const std::string html(eins_htm.begin(), eins_htm.end());
    for (const char* name : {"\"lauf_2.jpg\"", "\"netz.jpg\"", "\"falsch.jpg\"", "\"echt.bmp\"", "\"glas.png\""})
        EXPECT_NE(html.find(name), std::string::npos) << name;
    EXPECT_LT(QImage(QString::fromStdString(ziel + "lauf_2.jpg")).pixelColor(20, 15).red(), 50);

    struct stat vorher {}, nachher {};
    ASSERT_EQ(::stat((ziel + "lauf_2.jpg").c_str(), &vorher), 0);
    Exportiere(ziel);
    ASSERT_EQ(::stat((ziel + "lauf_2.jpg").c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    testhilfe::SchreibeBytes(mAlbumordner + "lauf.tga", testhilfe::Tgabild(40, 30, 0, 0, 200));
    Exportiere(ziel);
    EXPECT_GT(QImage(QString::fromStdString(ziel + "lauf_2.jpg")).pixelColor(20, 15).red(), 150);
    EXPECT_FALSE(std::filesystem::exists(ziel + "lauf_3.jpg"));
}

// Every setting that decides a web picture's pixels counts for how it was made: an export again
// makes the picture anew when one of them alone changed (each number of its frame, the frame's
// picture written anew, the photo written anew in place at its size with its old time given back,
// the album's JPEG quality) and keeps the very file of one whose settings stayed.
TEST_F(FensterTest, AnExportAgainRemakesAWebPictureWhenAnyOfItsSettingsChanged)
{
    const auto datei = [](const std::string& pfad) {
        struct stat info {};
        EXPECT_EQ(::stat(pfad.c_str(), &info), 0) << pfad;
        return info.st_ino;
    };
    const auto male = [](const std::string& pfad, QColor farbe) {
        QImage bild(16, 16, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad)));
    };
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    const std::string textur = mAlbumordner + "papier.jpg";
    male(textur, QColor(200, 180, 120));
    const std::string foto = mAlbumordner + "foto.bmp";  // its size fixed by its pixels
    male(foto, QColor(30, 90, 160));
    const std::string rahmen = "2,50,50,255," + textur + ",1,";
    const struct {
        const char* name;
        std::string nachher;  // the frame's tag for the export again
    } faelle[] = {
        {"unverändert", rahmen},
        {"Breite", "3,50,50,255," + textur + ",1,"},
        {"Licht", "2,60,50,255," + textur + ",1,"},
        {"Schatten", "2,50,60,255," + textur + ",1,"},
        {"Farbe", "2,50,50,254," + textur + ",1,"},
    };
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    for (size_t i = 0; i < std::size(faelle); ++i) {
        album::tBildElement b;
        b.Bilddatei = foto;
        b.Breite = 40;
        b.Hoehe = 30;
        b.LinkVerhalten() = -1;
        b.RahmenTag() = rahmen;
        eins.Bilder.push_back(b);
    }
    const std::string ziel = pfad("web/");
    const auto webbild = [&](size_t i) { return ziel + "Eins_b" + std::to_string(i + 1) + ".jpg"; };
    const auto alle = [&] {
        std::vector<ino_t> dateien;
        for (size_t i = 0; i < std::size(faelle); ++i)
            dateien.push_back(datei(webbild(i)));
        return dateien;
    };
    Exportiere(ziel);
    std::vector<ino_t> vorher = alle();
    for (size_t i = 0; i < std::size(faelle); ++i)
        eins.Bilder[i + 1].RahmenTag() = faelle[i].nachher;
    Exportiere(ziel);
    for (size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(datei(webbild(i)) == vorher[i], faelle[i].nachher == rahmen) << faelle[i].name;

    struct Schritt {
        const char* name;
        std::function<void()> aendere;
    };
    const Schritt schritte[] = {
        {"Rahmenbild neu geschrieben", [&] { male(textur, QColor(90, 60, 30)); }},
        {"Foto neu geschrieben, seine Zeit zurueck",
         [&] {
             struct stat alt {};
             ASSERT_EQ(::stat(foto.c_str(), &alt), 0);
             male(foto, QColor(160, 90, 30));
             const timespec zeiten[2] = {alt.st_atim, alt.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, foto.c_str(), zeiten, 0), 0);
         }},
        {"JPEG-Qualität", [&] { a.HTMLJpegQualitaet = 70; }},
    };
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        vorher = alle();
        schritt.aendere();
        Exportiere(ziel);
        const std::vector<ino_t> nachher = alle();
        for (size_t i = 0; i < std::size(faelle); ++i)
            EXPECT_NE(nachher[i], vorher[i]) << faelle[i].name;
    }
}

// A picture with transparency (a PNG's alpha channel or transparent palette entry, a GIF's
// transparent colour) goes to the web as PNG that keeps it (a half-transparent circle stays
// half-transparent, its corners clear), so the page's background shows through as on the album's
// page; an opaque picture, a photo, and a framed picture (its frame fills it) stay JPEG.
TEST_F(FensterTest, APictureWithTransparencyGoesToTheWebAsAPngThatKeepsIt)
{
    QImage kreis(40, 40, QImage::Format_ARGB32);
    kreis.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) < 225)
                kreis.setPixel(x, y, qRgba(200, 0, 0, 128));
    ASSERT_TRUE(kreis.save(QString::fromStdString(mAlbumordner + "kreis.png")));
    QImage palette(40, 40, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 255)});
    palette.fill(0);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            palette.setPixel(x, y, 1);
    ASSERT_TRUE(palette.save(QString::fromStdString(mAlbumordner + "palette.png")));
    // The smallest GIF: one pixel, its colour marked transparent.
    testhilfe::SchreibeBytes(mAlbumordner + "leer.gif",
                             {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x21, 0xF9,
                              4, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B});
    QImage deckend = kreis.convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(deckend.save(QString::fromStdString(mAlbumordner + "deckend.png")));
    ASSERT_TRUE(deckend.save(QString::fromStdString(mAlbumordner + "foto.jpg")));
    const struct {
        const char* datei;
        const char* rahmen;
        const char* web;
        int eckeAlpha, mitteAlpha;  // -1: no alpha channel
        int seite = 20;
    } faelle[] = {
        {"kreis.png", "", "Eins_b1.png", 0, 128},
        {"palette.png", "", "Eins_b2.png", 0, 255},
        {"leer.gif", "", "Eins_b3.png", 0, 0, 1},
        {"kreis.png", "2,50,50,255,None,1,", "Eins_b4.jpg", -1, -1},
        {"deckend.png", "", "Eins_b5.jpg", -1, -1},
        {"foto.jpg", "", "Eins_b6.jpg", -1, -1},
    };
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    auto& eins = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)];
    for (const auto& f : faelle) {
        album::tBildElement b;
        b.Bilddatei = mAlbumordner + f.datei;
        b.Breite = 20;
        b.Hoehe = 20;
        b.LinkVerhalten() = -1;
        b.RahmenTag() = f.rahmen;
        eins.Bilder.push_back(b);
    }
    const std::string ziel = pfad("web/");
    Exportiere(ziel);
    const auto html = testhilfe::LiesBytes(ziel + "Eins.htm");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.web);
        EXPECT_NE(std::string(html.begin(), html.end()).find(std::string("<img src=\"") + f.web + "\""), std::string::npos);
        QImageReader leser(QString::fromStdString(ziel + f.web));
        EXPECT_EQ(leser.format().toStdString(), f.eckeAlpha < 0 ? "jpeg" : "png");
        const QImage bild = leser.read();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(f.seite, f.seite));
        EXPECT_EQ(bild.hasAlphaChannel(), f.eckeAlpha >= 0);
        if (f.eckeAlpha >= 0) {
            EXPECT_EQ(qAlpha(bild.pixel(0, 0)), f.eckeAlpha);
            EXPECT_NEAR(qAlpha(bild.pixel(f.seite / 2, f.seite / 2)), f.mitteAlpha, 2);
        }
    }
    std::string meldungen;
    for (const auto& m : mMeldungen->gezeigt)
        meldungen += m.text + "\n";
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u) << meldungen;
}

// The sound button shows a picture shipped beside the page, not a character that needs a font of
// its own, with its words in the user's language; the mail archive takes the pictures along.
TEST_F(FensterTest, TheSoundButtonIsAPictureBesideThePage)
{
    testhilfe::SchreibeBytes(mAlbumordner + "lied.wav", testhilfe::WavBytes(8000, 1, 16, 8));
    kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[2].Slot)].Seitenklang = mAlbumordner + "lied.wav";
    for (const auto& [sprache, aus] : {std::pair{"deutsch", "Ton aus"}, std::pair{"englisch", "Sound off"}}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        const std::string ziel = pfad(std::string("web-") + sprache);
        Exportiere(ziel, true);
        const auto bytes = testhilfe::LiesBytes(ziel + "/Zwei.htm");
        const std::string html(bytes.begin(), bytes.end());
        EXPECT_NE(html.find(std::string("<img src=\"brklang_aus.png\" alt=\"") + aus + "\" width=\"24\" height=\"24\""),
                  std::string::npos) << html;
        EXPECT_EQ(html.find("&#128"), std::string::npos) << html;
        for (const char* bild : {"brklang_aus.png", "brklang_an.png"}) {
            const QImage gelesen(QString::fromStdString(ziel + "/" + bild));
            EXPECT_EQ(gelesen.size(), QSize(24, 24)) << bild;
        }
        const auto archiv = testhilfe::LiesBytes(ziel + "/brUrlaub.zip");
        EXPECT_NE(std::string(archiv.begin(), archiv.end()).find("brklang_an.png"), std::string::npos);
    }
}

// The run that went through says so and where, in the user's language; a stopped one says how far it came.
TEST_F(FensterTest, TheEndOfTheRunNamesTheFolderAndTheFileToOpen)
{
    struct Fall {
        const char* name;
        bool mail;
        const char* sprache;
        bool abbrechen;
        std::vector<std::string> enthalten;
    };
    const std::string ordner = pfad("web/");
    const Fall faelle[] = {
        {"web, deutsch", false, "deutsch", false, {"Das Web-Album ist fertig.", "Ordner: " + ordner, "Album.html"}},
        {"web, english", false, "englisch", false, {"The web album is ready.", "Folder: " + ordner, "Album.html"}},
        {"mail", true, "deutsch", false, {"für die Mail ist fertig", "Ordner: " + ordner, "Archiv: brAlbum.zip"}},
        // Stopped before its first page: it says so, and that nothing was written yet.
        {"cancelled", false, "deutsch", true,
         {"Der Export wurde abgebrochen. 0 von 2 Seiten wurden geschrieben.", "Ordner: " + ordner}},
    };
    kern().AlbumDaten.Albumname = "Album";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kern().ProgrammOptionen.Sprache = f.sprache;
        kern().AlbumDaten.LetzterHTMLOrdner.clear();
        kern().AlbumDaten.LetzterMailOrdner.clear();
        mMeldungen->gezeigt.clear();
        webexport::Exportdienste d;
        d.PfadSuchen = [&](const std::string&) { return pfad("web"); };
        exportui::FrmHTMLGenerator fenster(f.mail, webexport::OffenesAlbum(), d);
        fenster.show();
        fenster.Form_Load();
        if (f.abbrechen)
            fenster.Abbrechen_Click();
        testhilfe::TickeBisGeschlossen(fenster);
        ASSERT_FALSE(fenster.isVisible());
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const auto& meldung = mMeldungen->gezeigt.front();
        EXPECT_EQ(meldung.stil, f.abbrechen ? album::Stil::Ausrufezeichen : album::Stil::Information);
        for (const std::string& teil : f.enthalten)
            EXPECT_NE(meldung.text.find(teil), std::string::npos) << teil << " in " << meldung.text;
    }
}

// "Abbrechen" while the second page waits for its picture, the pictures of the pages after it
// under way: the window answers all the while and closes once the run has stopped; none of those
// pictures is left in the folder, nor the second page; only the first page's files are.
TEST_F(FensterTest, CancellingWhileAPageIsWrittenLeavesNoPictureOfTheNextPages)
{
    const testhilfe::Fadenzahl drei(3);
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    const album::tBildElement bild = BildAufJederSeite();
    album::tSeite dritte;
    dritte.Bilder.push_back(bild);
    dritte.Bilder.push_back(bild);
    Seite("Drei", dritte);
    const std::string ziel = pfad("web");
    auto wandler = std::make_shared<Sperrwandler>("Zwei");
    const auto fenster = BeginneLauf(ziel, wandler);
    ASSERT_TRUE(testhilfe::WarteBis([&] {
        return std::filesystem::exists(ziel + "/Eins.htm") && wandler->Wartend() > 0 && fenster->Lauf().Laeuft();
    }));
    fenster->Abbrechen_Click();
    EXPECT_TRUE(fenster->isVisible());  // until the page under way has stopped
    wandler->Oeffne();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->Beendet() && !fenster->isVisible(); }));
    std::vector<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(ziel))
        dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{".webalbum-dateien", "Eins.htm", "Eins_b1.jpg"}));
}

// The export window goes while a page waits for its picture (the program ends with the run going):
// its going does not wait for the step, the run stays in the record of running work, and it ends
// by itself once the picture comes, its end's work done: no temporary file stays in the folder.
TEST_F(FensterTest, AWindowGoneDuringAStepLeavesTheRunToEndByItself)
{
    const testhilfe::Fadenzahl drei(3);
    auto& a = kern().AlbumDaten;
    a.HTMLVerkleinern = album::kWahr;
    BildAufJederSeite();
    const std::string ziel = pfad("web");
    auto wandler = std::make_shared<Sperrwandler>("Eins");
    auto fenster = BeginneLauf(ziel, wandler);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return wandler->Wartend() > 0 && fenster->Lauf().Laeuft(); }));
    // Lets the picture go once the deadline has passed, so that a going that waits for the step
    // comes back at all.
    std::mutex sperre;
    std::condition_variable zurueck;
    bool gegangen = false, freigelassen = false;
    std::thread wache([&] {
        std::unique_lock warte(sperre);
        if (!zurueck.wait_for(warte, testhilfe::kWartefrist, [&] { return gegangen; })) {
            freigelassen = true;
            wandler->Oeffne();
        }
    });
    fenster.reset();
    {
        const std::lock_guard gehe(sperre);
        gegangen = true;
        EXPECT_FALSE(freigelassen) << "the window's going waited for the step";
    }
    zurueck.notify_all();
    wache.join();
    EXPECT_EQ(album::LaufendeArbeiten(), 1) << "the run is not in the record of running work";
    wandler->Oeffne();
    ASSERT_TRUE(testhilfe::WarteBis([] { return album::LaufendeArbeiten() == 0 && platform::OffeneAuftraege() == 0; }));
    for (const auto& e : std::filesystem::directory_iterator(ziel))
        EXPECT_NE(e.path().filename().string().rfind(".brisora-", 0), 0u) << e.path();
}

// Through the export window onto a full disk: the pictures that cannot be copied give no box each;
// the run ends with one error that names the reason, in the user's language, never "ready".
TEST_F(FensterTest, AFullDiskEndsWithOneReportInsteadOfABoxPerPicture)
{
    auto& seite = kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)];
    for (int i = 0; i < 5; ++i) {
        album::tBildElement bild;
        bild.Bilddatei = mAlbumordner + "bild" + std::to_string(i) + ".png";
        testhilfe::SchreibeBytes(bild.Bilddatei, testhilfe::Bmpbild(2, 1, static_cast<uint8_t>(i)));
        seite.Bilder.push_back(bild);
    }
    kern().AlbumDaten.HTMLVerkleinern = 0;
    kern().AlbumDaten.Albumname = "Album";
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        mMeldungen->gezeigt.clear();
        const std::string ziel = pfad(std::string("voll-") + sprache);
        platform::SetzeSchreibgrenze(ziel, 0);
        Exportiere(ziel);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);  // the pages not exported, then the closing report
        const auto& ende = mMeldungen->gezeigt.back();
        const bool en = std::string(sprache) == "englisch";
        EXPECT_EQ(ende.stil, album::Stil::Stopp);
        EXPECT_EQ(ende.titel, en ? "Export incomplete" : "Export unvollständig");
        EXPECT_NE(ende.text.find(en ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr."),
                  std::string::npos) << ende.text;
        EXPECT_NE(ende.text.find("bild0.png"), std::string::npos) << ende.text;
        EXPECT_EQ(ende.text.find(en ? "ready" : "fertig"), std::string::npos) << ende.text;
        EXPECT_FALSE(std::filesystem::exists(ziel + "/Album.html"));
    }
}

// Stopped while its second page is written, by the button or by Escape, the run says so once the
// window is gone: how many of the chosen pages it wrote and that the menu is missing, in the
// user's language.
TEST_F(FensterTest, AStoppedExportSaysHowManyPagesItWrote)
{
    struct Fall {
        const char* sprache;
        bool escape;
        const char* titel;
        const char* satz;
    };
    album::tBildElement bild;
    bild.Bilddatei = mAlbumordner + "bild.jpg";
    bild.Breite = 40;
    bild.Hoehe = 30;
    testhilfe::SchreibeBytes(bild.Bilddatei, {1, 2, 3});
    kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[2].Slot)].Bilder.push_back(bild);
    kern().AlbumDaten.HTMLVerkleinern = album::kWahr;
    for (const Fall& f : {Fall{"deutsch", false, "Export abgebrochen", "1 von 2 Seiten wurde geschrieben."},
                          Fall{"englisch", true, "Export cancelled", "1 of 2 pages was written."}}) {
        SCOPED_TRACE(f.sprache);
        kern().ProgrammOptionen.Sprache = f.sprache;
        mMeldungen->gezeigt.clear();
        auto wandler = std::make_shared<Sperrwandler>("Zwei");
        const std::string ziel = pfad(std::string("web-") + f.sprache);
        const auto fenster = BeginneLauf(ziel, wandler);
        ASSERT_TRUE(testhilfe::WarteBis([&] { return wandler->Wartend() > 0 && fenster->Lauf().Schrittzaehler() == 2; }));
        if (f.escape) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(fenster.get(), &escape);
        } else
            fenster->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        wandler->Oeffne();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster->Beendet() && !fenster->isVisible(); }));
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const auto& m = mMeldungen->gezeigt.front();
        EXPECT_EQ(m.titel, f.titel);
        EXPECT_NE(m.text.find(f.satz), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(ziel), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(std::string(f.escape ? "menu" : "Menü")), std::string::npos) << m.text;
    }
}

TEST_F(FensterTest, TheMailRunKeepsItsOptionsToItselfAlsoWhenCancelled)
{
    kern().AlbumDaten.HTMLVerkleinern = 0;
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return pfad("web"); };
    exportui::FrmHTMLGenerator fenster(true, webexport::OffenesAlbum(), d);
    fenster.show();
    fenster.Form_Load();
    EXPECT_EQ(kern().AlbumDaten.HTMLVerkleinern, 0);
    fenster.Abbrechen_Click();
    EXPECT_EQ(kern().AlbumDaten.HTMLVerkleinern, 0);
    EXPECT_FALSE(fenster.Timer2()->isActive());
    EXPECT_TRUE(testhilfe::WarteBis([&] { return fenster.Beendet(); }));
}

// A web or mail export killed while it writes leaves its temporary files in the export folder (the
// mail archive among them), which the folder's next export never meets if there is none: the run's
// journal names the folder, so the next start removes them.
TEST_F(FensterTest, AKilledExportLeavesNoTemporaryFileForTheNextStart)
{
    for (const bool mail : {false, true}) {
        SCOPED_TRACE(mail);
        const std::string ziel = pfad(mail ? "mail" : "web");
        testhilfe::Liegengelassenes getoetet(kern().Programmpfad, ziel + "/");
        Exportiere(ziel, mail);
        EXPECT_EQ(getoetet.Journale(), 1);
        EXPECT_TRUE(getoetet.RaeumtDerNaechsteStartAuf(kern().Programmpfad));
    }
}

// "Spezialseiten generieren" with the picture index alone, OK: the index page is made, its
// thumbnails are made from the album's pictures while the window answers, and the dialog closes
// once they are all written.
TEST_F(FensterTest, ThePictureIndexsThumbnailsAreMadeWhileTheWindowAnswers)
{
    auto& eins = kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)];
    for (const char* name : {"a.jpg", "b.png"}) {
        album::tBildElement b;
        b.Bilddatei = mAlbumordner + name;
        testhilfe::SchreibeBytes(b.Bilddatei, {1, 2, 3});
        eins.Bilder.push_back(b);
    }
    bool imOk = false;
    auto wandler = std::make_shared<Antwortwandler>(imOk);
    exportui::FrmGenerator::Dienste dienste;
    dienste.GeneratorDienste.Bildwandler = wandler;
    exportui::FrmGenerator dialog(dienste);
    dialog.Form_Load();
    dialog.Label2_Click();
    dialog.Label3_Click();
    dialog.Label5_Click();
    dialog.Label8_Click();
    dialog.show();
    imOk = true;
    dialog.OK_Click();
    imOk = false;
    ASSERT_TRUE(testhilfe::WarteBis([&] { return dialog.result() == QDialog::Accepted && !dialog.isVisible(); }));
    EXPECT_EQ(wandler->Antworten(), (std::vector<std::string>{"BRIndexa.jpg", "BRIndexb.png"}));
    for (const char* daumen : {"BRIndexa.jpg", "BRIndexb.png"})
        EXPECT_TRUE(std::filesystem::exists(mAlbumordner + "BildIndexThumps/" + daumen)) << daumen;
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, "BildIndex");  // at the start, as the dialog's design
}

// The special-pages dialog: its labels toggle their rows, the contents box enables the place
// options, and OK runs the chosen generators in the dialog's order.
class FrmGeneratorTest : public FensterTest {
protected:
    exportui::FrmGenerator::Dienste Dienste()
    {
        exportui::FrmGenerator::Dienste d;
        d.PlaymodeAus = [this] { mAufrufe.push_back("Spielmodus aus"); };
        auto& g = d.Generatoren;
        using webexport::Generatordienste;
        g.BildIndex = [this](bool anfang, Generatordienste& dienste, std::function<void()> danach) {
            mAufrufe.push_back(std::string("BildIndex ") + (anfang ? "Anfang" : "Ende"));
            dienste.Nachrichten.push_back({"Ein Bild blieb draußen.", album::Stil::Ausrufezeichen, "Hinweis"});
            danach();
        };
        g.Inhalt = [this](bool anfang, Generatordienste&) {
            mAufrufe.push_back(std::string("Inhalt ") + (anfang ? "Anfang" : "Ende"));
        };
        g.UmschlagVorne = [this](Generatordienste&) { mAufrufe.push_back("Vorne"); };
        g.Suchseite = [this](Generatordienste&) { mAufrufe.push_back("Suchseite"); };
        g.UmschlagHinten = [this](Generatordienste&) { mAufrufe.push_back("Hinten"); };
        return d;
    }
    std::vector<std::string> mAufrufe;
};

TEST_F(FrmGeneratorTest, TheDesignStatesMakeEveryPageInTheDialogsOrder)
{
    exportui::FrmGenerator w(Dienste());
    w.Form_Load();
    w.show();
    w.OK_Click();
    // After the picture index, each generator runs in a turn of the event loop of its own: the
    // window repaints and answers between them. The search page comes before the contents, which
    // list it.
    EXPECT_EQ(mAufrufe, (std::vector<std::string>{"Spielmodus aus", "BildIndex Anfang", "Suchseite"}));
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !w.isVisible(); }));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(mAufrufe, (std::vector<std::string>{"Spielmodus aus", "BildIndex Anfang", "Suchseite", "Inhalt Anfang", "Vorne",
                                                  "Hinten"}));
    // What the generators had to tell is shown by the window, once.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Ein Bild blieb draußen.");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Ausrufezeichen);
}

TEST_F(FrmGeneratorTest, TheContentsLabelDisablesThePlaceWhichStillDecidesWhereTheIndexGoes)
{
    exportui::FrmGenerator w(Dienste());
    w.Form_Load();
    w.Label5_Click();
    EXPECT_FALSE(w.ChkInhalt()->isChecked());
    EXPECT_FALSE(w.OptInhalt(0)->isEnabled());
    EXPECT_FALSE(w.OptInhalt(1)->isEnabled());
    w.Label7_Click();  // chooses "at the end" while disabled
    EXPECT_TRUE(w.OptInhalt(0)->isChecked());
    EXPECT_FALSE(w.OptInhalt(1)->isChecked());
    w.Label2_Click();
    w.Label3_Click();
    w.Label8_Click();
    w.OK_Click();
    EXPECT_EQ(mAufrufe, (std::vector<std::string>{"Spielmodus aus", "BildIndex Ende"}));

    exportui::FrmGenerator zweiter(Dienste());  // every open starts from the design states
    zweiter.Label5_Click();
    zweiter.Label5_Click();
    EXPECT_TRUE(zweiter.ChkInhalt()->isChecked());
    EXPECT_TRUE(zweiter.OptInhalt(0)->isEnabled());
    EXPECT_TRUE(zweiter.OptInhalt(1)->isChecked());
    mAufrufe.clear();
    zweiter.Abbrechen_Click();
    EXPECT_EQ(zweiter.result(), QDialog::Rejected);
    EXPECT_TRUE(mAufrufe.empty());
}

TEST_F(FrmGeneratorTest, EnglishTexts)
{
    kern().ProgrammOptionen.Sprache = "englisch";
    exportui::FrmGenerator w(Dienste());
    EXPECT_EQ(w.windowTitle(), "Brisora - Generator");
    EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), "  Front cover to album");
    EXPECT_EQ(w.findChild<QLabel*>("Label7")->text(), "  At the end");
    EXPECT_EQ(w.findChild<QPushButton*>("Abbrechen")->text(), "Cancel");
    kern().ProgrammOptionen.Sprache = "deutsch";
    exportui::FrmGenerator d(Dienste());
    EXPECT_EQ(d.findChild<QLabel*>("Label5")->text(), "  Inhaltsverzeichnis zum Album");
}

// The help topic quotes the generator's captions as the window writes them, in each book's language.
TEST_F(FrmGeneratorTest, TheHelpQuotesItsCaptions)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        exportui::FrmGenerator w(Dienste());
        testhilfe::PruefeHilfezitate(buch, "Spezialseiten generieren.htm", w);
    }
}

namespace swaptest {

// A photo of one colour.
void Einfarbig(const std::string& datei, QRgb farbe, int breite = 80)
{
    QImage bild(breite, 60, QImage::Format_RGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(QString::fromStdString(datei)));
}

// The colour in the middle of a picture file, 0 when it cannot be read.
QRgb Mitte(const std::string& datei)
{
    const QImage bild(QString::fromStdString(datei));
    return bild.isNull() ? 0 : bild.pixel(bild.width() / 2, bild.height() / 2);
}

bool Aehnlich(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

}  // namespace swaptest

// A photo whose name is swapped for a link to a private picture while its web picture is made (on
// a worker, ahead of its page), and back before its page is written: the web picture is made from
// the file the export opened and judged, never from what the name led to meanwhile, and the
// private picture reaches no file.
TEST_F(FensterTest, APhotoSwappedForALinkWhileItsWebPictureIsMadeIsMadeFromTheFileOpened)
{
    struct Tauschend : webexport::IBildwandler {
        webexport::Webbildwandler echt;
        std::string foto, geheim;
        std::atomic<bool> getauscht{false};
        bool MehrereZugleich() const override { return true; }
        Ergebnis Wandle(const webexport::Bildquelle& quelle, const std::string& ziel, int32_t breite, int32_t hoehe,
                        webexport::Bildformat format, int32_t qualitaet,
                        const std::optional<webexport::Webrahmen>& rahmen) override
        {
            const bool tausche = !getauscht.exchange(true);
            if (tausche) {
                std::filesystem::rename(foto, foto + ".alt");
                std::filesystem::create_symlink(geheim, foto);
            }
            const Ergebnis ergebnis = echt.Wandle(quelle, ziel, breite, hoehe, format, qualitaet, rahmen);
            if (tausche)
                std::filesystem::rename(foto + ".alt", foto);  // as it was when the page is written
            return ergebnis;
        }
    };
    const QRgb gruen = qRgb(0, 200, 0), rot = qRgb(220, 0, 0);
    auto wandler = std::make_shared<Tauschend>();
    wandler->foto = mAlbumordner + "foto.jpg";
    wandler->geheim = pfad(".privat/geheim.jpg");
    std::filesystem::create_directories(pfad(".privat"));
    swaptest::Einfarbig(wandler->foto, gruen);
    swaptest::Einfarbig(wandler->geheim, rot);
    album::tBildElement bild;
    bild.Bilddatei = wandler->foto;
    bild.Breite = 40;
    bild.Hoehe = 30;
    kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)].Bilder.push_back(bild);
    kern().AlbumDaten.HTMLVerkleinern = album::kWahr;

    const std::string ziel = pfad("web");
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    d.Bildwandler = wandler;
    {
        const testhilfe::Fadenzahl drei(3);
        exportui::FrmHTMLGenerator fenster(false, webexport::OffenesAlbum(), d);
        fenster.show();
        fenster.Form_Load();
        testhilfe::TickeBisGeschlossen(fenster);
    }
    ASSERT_TRUE(wandler->getauscht);
    EXPECT_TRUE(swaptest::Aehnlich(swaptest::Mitte(ziel + "/Eins_b1.jpg"), gruen));
    for (const auto& e : std::filesystem::recursive_directory_iterator(ziel)) {
        if (e.is_regular_file() && (e.path().extension() == ".jpg" || e.path().extension() == ".png")) {
            EXPECT_FALSE(swaptest::Aehnlich(swaptest::Mitte(e.path().string()), rot)) << e.path();
        }
    }
}

// Photos copied as they are while a loop keeps swapping every second one's name with a link to a
// private picture: each is judged and copied from the one file the export opened, so what reaches
// the folder is a photo the page names or nothing, never the private picture, however the two
// interleave. The photos nobody swaps reach it whatever the loop does (a swapped one may be
// refused every time it is looked at, on a busy machine).
TEST_F(FensterTest, PhotosSwappedForLinksDuringTheCopyNeverPublishThePrivateFile)
{
    constexpr int kFotos = 40;
    const QRgb gruen = qRgb(0, 200, 0), rot = qRgb(220, 0, 0);
    const std::string privat = pfad(".privat/");
    std::filesystem::create_directories(privat);
    swaptest::Einfarbig(privat + "geheim.jpg", rot);
    auto& seite = kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)];
    std::vector<std::pair<std::string, std::string>> paare;  // a swapped photo's name, the link to swap in
    std::set<std::string> ungetauscht;                        // the names of the photos left alone
    for (int i = 0; i < kFotos; ++i) {
        const std::string name = "foto" + std::to_string(i) + ".jpg";
        const std::string foto = mAlbumordner + name;
        swaptest::Einfarbig(foto, gruen, 80 + i);  // each its own (the export places one content once)
        if (i % 2 == 0) {
            const std::string verweis = mAlbumordner + "tausch" + std::to_string(i) + ".jpg";
            std::filesystem::create_symlink(privat + "geheim.jpg", verweis);
            paare.emplace_back(foto, verweis);
        } else {
            ungetauscht.insert(name);
        }
        album::tBildElement bild;
        bild.Bilddatei = foto;
        bild.Breite = 80;
        bild.Hoehe = 60;
        seite.Bilder.push_back(bild);
    }
    kern().AlbumDaten.HTMLVerkleinern = 0;

    std::atomic<bool> fertig{false};
    std::thread tauscher([&] {
        while (!fertig)
            for (const auto& [foto, verweis] : paare)
                ::renameat2(AT_FDCWD, foto.c_str(), AT_FDCWD, verweis.c_str(), RENAME_EXCHANGE);
    });
    const std::string ziel = pfad("web");
    Exportiere(ziel);
    fertig = true;
    tauscher.join();
    std::set<std::string> veroeffentlicht;
    for (const auto& e : std::filesystem::directory_iterator(ziel))
        if (e.is_regular_file() && e.path().extension() == ".jpg") {
            veroeffentlicht.insert(e.path().filename().string());
            EXPECT_TRUE(swaptest::Aehnlich(swaptest::Mitte(e.path().string()), gruen)) << e.path();
        }
    for (const std::string& name : ungetauscht)
        EXPECT_EQ(veroeffentlicht.count(name), 1u) << name;
}


// A sound of `sekunden` seconds of a tone in the format (libsndfile's), as a file someone made.
void SchreibeKlang(const std::string& datei, int format, double sekunden)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = format;
    SNDFILE* klang = sf_open(datei.c_str(), SFM_WRITE, &info);
    ASSERT_NE(klang, nullptr) << sf_strerror(nullptr);
    std::vector<short> proben(static_cast<size_t>(sekunden * info.samplerate));
    for (size_t i = 0; i < proben.size(); ++i)
        proben[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.06));
    EXPECT_EQ(sf_write_short(klang, proben.data(), static_cast<sf_count_t>(proben.size())),
              static_cast<sf_count_t>(proben.size()));
    sf_close(klang);
}

// Page sounds the program plays: what browsers play goes as it is (FLAC, Ogg Vorbis under ".oga",
// AAC in MP4), what they do not (AIFF, WMA) goes as Ogg Vorbis, and a text named as a sound keeps its reason, in
// both languages.
TEST_F(FensterTest, EveryPageSoundTheProgramPlaysReachesTheWebAlbumInAFormBrowsersPlay)
{
    SchreibeKlang(mAlbumordner + "bach.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0.5);
    SchreibeKlang(mAlbumordner + "wind.oga", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.5);
    SchreibeKlang(mAlbumordner + "meer.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 0.5);
    testhilfe::SchreibeBytes(mAlbumordner + "notiz.flac", {'n', 'u', 'r', ' ', 'T', 'e', 'x', 't'});
    ASSERT_TRUE(testhilfe::SchreibeTon(mAlbumordner + "regen.wma"));
    ASSERT_TRUE(testhilfe::SchreibeTon(mAlbumordner + "sturm.m4a"));
    auto& a = kern().AlbumDaten;
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[1].Slot)].Seitenklang = mAlbumordner + "bach.flac";
    kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[2].Slot)].Seitenklang = mAlbumordner + "meer.aiff";
    album::tSeite drei, vier;
    drei.Seitenklang = mAlbumordner + "wind.oga";
    vier.Seitenklang = mAlbumordner + "notiz.flac";
    Seite("Drei", drei);
    Seite("Vier", vier);
    album::tSeite fuenf, sechs;
    fuenf.Seitenklang = mAlbumordner + "regen.wma";
    sechs.Seitenklang = mAlbumordner + "sturm.m4a";
    Seite("Fuenf", fuenf);
    Seite("Sechs", sechs);
    for (const auto& [sprache, grund] : {std::pair{"deutsch", "keine Klangdatei"}, std::pair{"englisch", "not a sound file"}}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        mMeldungen->gezeigt.clear();
        const std::string ziel = pfad(std::string("web-") + sprache) + "/";
        Exportiere(ziel);
        const auto html = [&](const std::string& seite) {
            const auto bytes = testhilfe::LiesBytes(ziel + seite);
            return std::string(bytes.begin(), bytes.end());
        };
        EXPECT_NE(html("Eins.htm").find("<audio id=\"brklang\" src=\"bach.flac\" loop"), std::string::npos);
        EXPECT_NE(html("Drei.htm").find("<audio id=\"brklang\" src=\"wind.oga\" loop"), std::string::npos);
        EXPECT_NE(html("Zwei.htm").find("<audio id=\"brklang\" src=\"meer.ogg\" loop"), std::string::npos);
        EXPECT_EQ(html("Vier.htm").find("<audio"), std::string::npos);
        EXPECT_NE(html("Fuenf.htm").find("<audio id=\"brklang\" src=\"regen.ogg\" loop"), std::string::npos);
        EXPECT_NE(html("Sechs.htm").find("<audio id=\"brklang\" src=\"sturm.m4a\" loop"), std::string::npos);
        EXPECT_GT(testhilfe::LiesBytes(ziel + "regen.ogg").size(), 100u);
        EXPECT_EQ(testhilfe::LiesBytes(ziel + "bach.flac"), testhilfe::LiesBytes(mAlbumordner + "bach.flac"));
        const auto ogg = testhilfe::LiesBytes(ziel + "meer.ogg");
        ASSERT_GT(ogg.size(), 100u);
        EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS");
        EXPECT_NE(std::string(ogg.begin(), ogg.end()).find("vorbis"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(ziel + "meer.aiff"));
        EXPECT_FALSE(std::filesystem::exists(ziel + "notiz.flac"));
        std::string alles;
        for (const auto& m : mMeldungen->gezeigt)
            alles += m.text + "\n";
        EXPECT_NE(alles.find(mAlbumordner + "notiz.flac (" + grund + ")"), std::string::npos) << alles;
        for (const char* klang : {"bach.flac", "wind.oga", "meer.aiff", "regen.wma", "sturm.m4a"})
            EXPECT_EQ(alles.find(klang), std::string::npos) << alles;
    }

    // The sound changed: an export again into the same folder makes its web sound anew, in place.
    const std::string ziel = pfad("web-deutsch") + "/";
    const auto vorher = testhilfe::LiesBytes(ziel + "meer.ogg");
    SchreibeKlang(mAlbumordner + "meer.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2);
    Exportiere(ziel);
    const auto nachher = testhilfe::LiesBytes(ziel + "meer.ogg");
    EXPECT_GT(nachher.size(), vorher.size());
    EXPECT_FALSE(std::filesystem::exists(ziel + "meer_2.ogg"));
}


// A page sound whose decoder never returns is judged on a worker ahead of its page: the window's
// tick does not wait for it but looks again shortly, its page is written once the judgement is
// made (the helper killed at its bound), and the sound is named as no sound, in the user's words.
TEST_F(FensterTest, TheWindowsTickDoesNotWaitForASoundToBeJudged)
{
    testhilfe::SchreibeBytes(mAlbumordner + "haengt.wav", testhilfe::HaengendeWav());
    kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)].Seitenklang = mAlbumordner + "haengt.wav";
    kern().ProgrammOptionen.Sprache = "englisch";
    const std::string ziel = pfad("web");
    const auto fenster = BeginneLauf(ziel);
    EXPECT_TRUE(fenster->Lauf().Laeuft());  // handed out: the window goes on
    EXPECT_FALSE(std::filesystem::exists(ziel + "/Eins.htm"));
    testhilfe::TickeBisGeschlossen(*fenster);
    const auto bytes = testhilfe::LiesBytes(ziel + "/Eins.htm");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("<audio"), std::string::npos);
    std::string alles;
    for (const auto& m : mMeldungen->gezeigt)
        alles += m.text + "\n";
    EXPECT_NE(alles.find(mAlbumordner + "haengt.wav (not a sound file)"), std::string::npos) << alles;
}


// "Abbrechen" while a long page sound is being made into Ogg Vorbis ahead of its page: its helpers
// are stopped, so the window closes without waiting for the sound, and nothing of it is left in
// the working folder or the export folder.
TEST_F(FensterTest, CancellingStopsASoundBeingMadeForTheWeb)
{
    const std::string lang = mAlbumordner + "lang.wma";
    ASSERT_EQ(platform::FuehreAus("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                             "sine=frequency=440:sample_rate=44100:duration=1200", "-ac", "2", lang}),
              0);
    kern().SeitenDaten[static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot)].Seitenklang = lang;
    const std::string temp = kern().Programmpfad + "Temp/";
    const auto dateien = [](const std::string& ordner) {
        std::vector<std::string> namen;
        std::error_code f;
        for (const auto& e : std::filesystem::directory_iterator(ordner, f))
            namen.push_back(e.path().filename().string());
        return namen;
    };
    const std::string ziel = pfad("web");
    webexport::Exportdienste d;
    d.PfadSuchen = [&](const std::string&) { return ziel; };
    {
        const testhilfe::Fadenzahl zwei(2);
        exportui::FrmHTMLGenerator fenster(false, webexport::OffenesAlbum(), d);
        fenster.show();
        fenster.Form_Load();
        fenster.Timer2()->stop();
        fenster.Timer2_Timer();
        // The sound is being made: its helper decodes it, or it is in the working folder already.
        ASSERT_TRUE(testhilfe::WarteBis([&] {
            return testhilfe::HilfsprozessLaeuft("brisora-medienpruefer", "wav") || !dateien(temp).empty();
        })) << [&] {
            std::string gesagt = fenster.isVisible() ? "the window is open\n" : "the window closed\n";
            for (const auto& m : mMeldungen->gezeigt)
                gesagt += m.text + "\n";
            return gesagt;
        }();
        fenster.findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        EXPECT_TRUE(testhilfe::WarteBis([&] { return fenster.Beendet() && !fenster.isVisible(); }));
    }
    EXPECT_EQ(dateien(temp), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(ziel + "/lang.ogg"));
}

}  // namespace
