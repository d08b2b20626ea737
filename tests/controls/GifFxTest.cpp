// The animated GIF control and its decoder: the contract table, frame timing, composition by
// disposal method, frames clipped to the logical screen, play and stop, the bag, and damaged files.
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/animgif/Bibliothek.h"
#include "controls/animgif/GifAbspieler.h"
#include "platform/Arbeitspool.h"
#include "platform/GifDatei.h"
#include "controls/animgif/uscGifFx.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/imagebox/Bibliothek.h"
#include "tests/controls/GifSchreiber.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"
#include "support/AufArbeiter.h"
#include "support/Testordner.h"
#include "support/Wartefrist.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"

namespace giffxtest {

using gifbild::uscGifFx;
using testhilfe::GifTestFrame;

constexpr QRgb kWeiss = 0xFFFFFFFF;
constexpr QRgb kRot = 0xFFFF0000;
constexpr QRgb kGruen = 0xFF00FF00;
constexpr QRgb kBlau = 0xFF0000FF;
constexpr QRgb kSchwarz = 0xFF000000;

// Four frames on a 4 × 2 screen: red everywhere (kept), a green pixel with a transparent one
// beside it (then restored to the background), a blue pixel (then restored to the state before
// it), a black pixel (kept); and a fifth frame reaching far past the screen.
std::vector<GifTestFrame> vierFrames()
{
    return {
        {0, 0, 4, 2, std::vector<unsigned char>(8, 1), 5, 1, -1},
        {0, 0, 2, 1, {2, 3}, 0, 2, 3},
        {2, 1, 1, 1, {3}, -1, 3, -1},
        {3, 0, 1, 1, {0}, 3, 1, -1},
    };
}

// The decoder run on a thread of its own, as the program runs it: no file is decoded on the
// window's thread, and this program has one.
platform::GifFehler dekodiere(const QByteArray& bytes, testhilfe::GifDatei& gif, platform::Grenzen grenzen = {})
{
    return testhilfe::AufArbeiter([&] { return testhilfe::DekodiereGif(bytes, gif, grenzen); });
}

class GifFxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl = new uscGifFx(&seite);
        ctl->initProperties();
        seite.show();  // a shown control gets its resize events
        ctl->resize(4, 2);
        ctl->SetBackColor(0xFFFFFF);
    }
    QString datei(const QByteArray& bytes, const char* name = "a.gif")
    {
        const QString pfad = ordner.filePath(name);
        std::ofstream(pfad.toStdString(), std::ios::binary).write(bytes.constData(), bytes.size());
        return pfad;
    }
    QRgb komponiert(int x, int y) const { return ctl->Komponiert().pixel(x, y); }
    // The control reads its file beside the window: these wait for what it shows.
    static void warteAufDieDatei(const uscGifFx& c)
    {
        ASSERT_TRUE(testhilfe::WarteBis([&] { return c.Gelesen() && !c.SchrittWartet(); }));
    }
    void lade(const QVariant& wert)
    {
        ctl->SetGifDatei(wert);
        warteAufDieDatei(*ctl);
    }
    void schritt()
    {
        ctl->tmrDelay_Timer();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !ctl->SchrittWartet(); }));
    }
    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    const QDir ordner{QString::fromStdString(testhilfe::NeuerOrdner("giffx"))};
    QWidget seite;
    uscGifFx* ctl = nullptr;
};

TEST_F(GifFxTest, TabelleStimmtMitDerKlasse) { testhilfe::PruefeTabelle(*ctl); }

TEST(GifIntervall, VerzoegerungInMillisekunden)
{
    const std::pair<int16_t, int32_t> faelle[] = {{-1, 60000}, {0, 100}, {3, 50}, {5, 50}, {10, 100},
                                                  {4000, 40000}, {32767, 327670}, {-2, 60000}};
    for (const auto& [delay, ms] : faelle)
        EXPECT_EQ(gifbild::Intervall(delay), ms) << delay;
}

TEST_F(GifFxTest, ZusammensetzenNachEntsorgungsart)
{
    ctl->SetAutoPlay(false);
    ASSERT_FALSE(steuerung::Setze(ctl, QString("GifDatei"), datei(testhilfe::SchreibeGif(4, 2, vierFrames()))));
    warteAufDieDatei(*ctl);
    EXPECT_EQ(ctl->AktuellerFrame(), 1) << "stopped: frame 1 shows";
    EXPECT_EQ(komponiert(3, 1), kRot);
    EXPECT_EQ(ctl->tmrDelay().interval(), 50);

    schritt();  // frame 2: green, a transparent pixel over red
    EXPECT_EQ(komponiert(0, 0), kGruen);
    EXPECT_EQ(komponiert(1, 0), kRot);
    EXPECT_EQ(ctl->tmrDelay().interval(), 100);

    schritt();  // frame 3 over the background that frame 2 restored
    EXPECT_EQ(komponiert(0, 0), kWeiss);
    EXPECT_EQ(komponiert(1, 0), kWeiss);
    EXPECT_EQ(komponiert(2, 1), kBlau);
    EXPECT_EQ(ctl->tmrDelay().interval(), 60000);

    schritt();  // frame 4 over the state before frame 3
    EXPECT_EQ(komponiert(2, 1), kRot);
    EXPECT_EQ(komponiert(3, 0), kSchwarz);

    schritt();  // back to frame 1 on a fresh background
    EXPECT_EQ(ctl->AktuellerFrame(), 1);
    EXPECT_EQ(komponiert(0, 0), kRot);
}

TEST_F(GifFxTest, FramesWerdenAufDenBildschirmBeschnitten)
{
    auto frames = vierFrames();
    frames.push_back({3, 1, 200, 100, std::vector<unsigned char>(20000, 2), 5, 1, -1});
    frames.push_back({60000, 60000, 2, 2, {1, 1, 1, 1}, 5, 1, -1});
    testhilfe::GifDatei gif;
    ASSERT_EQ(dekodiere(testhilfe::SchreibeGif(4, 2, frames), gif), platform::GifFehler::Keiner);
    ASSERT_EQ(gif.frames.size(), 6u);
    EXPECT_EQ(gif.frames[4].breite, 1);
    EXPECT_EQ(gif.frames[4].hoehe, 1);
    EXPECT_EQ(gif.frames[5].breite, 0) << "a frame wholly outside the screen draws nothing";
    ctl->SetAutoPlay(false);
    lade(datei(testhilfe::SchreibeGif(4, 2, frames)));
    for (int i = 0; i < 4; ++i)
        schritt();
    EXPECT_EQ(ctl->AktuellerFrame(), 5);
    EXPECT_EQ(komponiert(3, 1), kGruen);
    schritt();  // the frame outside the screen
    EXPECT_EQ(komponiert(3, 1), kGruen);
}

TEST_F(GifFxTest, AbspielenStoppenUndGroesse)
{
    lade(datei(testhilfe::SchreibeGif(4, 2, vierFrames())));
    EXPECT_TRUE(ctl->tmrDelay().isActive()) << "AutoPlay starts the timer";
    EXPECT_TRUE(testhilfe::WarteBis([&] { return ctl->AktuellerFrame() == 1; })) << "the first tick shows frame 1";
    QVariant w;
    ASSERT_FALSE(steuerung::Hole(ctl, QString("isanimatedgif"), w));
    EXPECT_TRUE(w.toBool());
    QVariantList keine;
    ASSERT_FALSE(steuerung::Rufe(ctl, 0x6003002C, keine));
    EXPECT_FALSE(ctl->tmrDelay().isActive());
    const int32_t gezeigt = ctl->AktuellerFrame();
    ctl->resize(8, 4);  // stopped: a resize moves on by one frame, at the new size
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !ctl->SchrittWartet(); }));
    EXPECT_EQ(ctl->AktuellerFrame(), gezeigt % 4 + 1);
    ASSERT_EQ(ctl->Pic1().size(), QSize(8, 4));
    EXPECT_EQ(ctl->Pic1().pixel(7, 3), kRot);
    ASSERT_FALSE(steuerung::Rufe(ctl, QString("PlayAnimation"), keine));
    EXPECT_TRUE(ctl->tmrDelay().isActive());

    ASSERT_FALSE(steuerung::Setze(ctl, QString("orgWidth"), 999));
    ASSERT_FALSE(steuerung::Hole(ctl, 0x68030018, w));
    EXPECT_EQ(w.toInt(), 4) << "orgWidth reads the logical screen";
    ASSERT_FALSE(steuerung::Rufe(ctl, QString("ORIGNALGRÖßE"), keine, &w));
    EXPECT_FALSE(w.isValid());
    EXPECT_EQ(ctl->size(), QSize(4, 2));
}

TEST_F(GifFxTest, EinzelbildUndHintergrundfarbe)
{
    QSignalSpy spion(ctl, &steuerung::Steuerelement::propertyChanged);
    lade(datei(testhilfe::SchreibeGif(4, 2, {{0, 0, 2, 2, {1, 1, 1, 1}, 5, 1, -1}})));
    EXPECT_EQ(ctl->AktuellerFrame(), 1);
    EXPECT_FALSE(ctl->IsAnimatedGif());
    EXPECT_FALSE(ctl->tmrDelay().isActive()) << "a single frame is shown once";
    EXPECT_EQ(komponiert(3, 0), kWeiss);
    EXPECT_EQ(qAlpha(ctl->Pic1().pixel(3, 0)), 0) << "back style 0: the background colour shows through";
    ctl->SetBackColor(0x00FF00);
    warteAufDieDatei(*ctl);
    EXPECT_EQ(komponiert(3, 0), kGruen) << "the file is loaded again in the new colour";
    QStringList namen;
    for (const auto& s : spion)
        namen << s.at(0).toString();
    EXPECT_TRUE(namen.contains("BackColor"));
    EXPECT_TRUE(namen.contains("GifDatei"));
}

TEST_F(GifFxTest, UnlesbareDateienLassenDieSteuerungLeerUndGestoppt)
{
    const QByteArray heil = testhilfe::SchreibeGif(4, 2, vierFrames());
    QByteArray fremd = heil;
    fremd[0] = 'J';
    QByteArray gelogen = heil;
    gelogen[6] = 0;  // screen width 0
    gelogen[7] = 0;
    const std::vector<std::pair<const char*, QVariant>> faelle = {
        {"fehlt", ordner.filePath("fehlt.gif")},
        {"fremd", datei(fremd, "fremd.gif")},
        {"leere Breite", datei(gelogen, "breite.gif")},
        {"neue Steuerung", QVariant::fromValue<qint16>(0)},
        {"Ordner", ordner.path()},
    };
    for (const auto& [name, wert] : faelle) {
        SCOPED_TRACE(name);
        lade(datei(heil, "heil.gif"));
        ASSERT_TRUE(ctl->tmrDelay().isActive());
        EXPECT_FALSE(steuerung::Setze(ctl, QString("GifDatei"), wert)) << "no error reaches the caller";
        warteAufDieDatei(*ctl);
        EXPECT_FALSE(ctl->tmrDelay().isActive());
        EXPECT_FALSE(ctl->IsAnimatedGif());
        EXPECT_TRUE(ctl->Pic1().isNull());
    }
    for (qsizetype n = 0; n < heil.size() - 1; ++n) {
        testhilfe::GifDatei gif;
        EXPECT_NE(dekodiere(heil.left(n), gif), platform::GifFehler::Keiner) << "cut at " << n;
        EXPECT_TRUE(gif.frames.empty());
    }
}

// A frame past the first that does not decode ends the animation: the frames before it play (the
// whole file once left the control empty).
TEST_F(GifFxTest, EinBeschaedigterFrameBeendetDieAnimation)
{
    auto frames = vierFrames();
    frames.resize(3);
    const QByteArray heil = testhilfe::SchreibeGif(4, 2, frames);
    ctl->SetAutoPlay(false);
    lade(datei(heil.left(heil.size() - 4)));  // the third frame's data cut short
    EXPECT_TRUE(ctl->IsAnimatedGif());
    EXPECT_FALSE(ctl->Pic1().isNull());
    const int32_t gesehen[] = {2, 1, 2, 1};
    for (const int32_t frame : gesehen) {
        schritt();
        EXPECT_EQ(ctl->AktuellerFrame(), frame);
    }
    EXPECT_EQ(komponiert(0, 0), kRot);
}

// The animation holds a few images of its screen: a screen beyond its bound leaves it empty, as a
// file it cannot read.
TEST_F(GifFxTest, EinZuGrosserBildschirmBleibtLeer)
{
    lade(datei(testhilfe::SchreibeGif(4097, 4096, {{0, 0, 1, 1, {1}, 5, 1, -1}})));
    EXPECT_EQ(ctl->orgWidth(), 0);
    EXPECT_FALSE(ctl->tmrDelay().isActive());
    EXPECT_TRUE(ctl->Pic1().isNull());
    lade(datei(testhilfe::SchreibeGif(4096, 4095, {{0, 0, 1, 1, {1}, 5, 1, -1}})));
    EXPECT_EQ(ctl->orgWidth(), 4096);
}

// A control that goes (play mode ends) never waits for its player's thread: with the thread held
// before it reads its file, the control goes at once; let go, the thread ends by itself.
TEST_F(GifFxTest, DasEndeWartetNichtAufDenAbspieler)
{
    struct Riegel {
        std::mutex sperre;
        std::condition_variable geaendert;
        bool drin = false, los = false, raus = false;
    };
    const auto riegel = std::make_shared<Riegel>();
    gifbild::GifAbspieler::SetzeLesehaken([riegel](const std::string&) {
        std::unique_lock sperre(riegel->sperre);
        riegel->drin = true;
        riegel->geaendert.notify_all();
        riegel->geaendert.wait_for(sperre, testhilfe::kWartefrist, [&] { return riegel->los; });
        riegel->raus = true;
        riegel->geaendert.notify_all();
    });
    ctl->SetGifDatei(datei(testhilfe::SchreibeGif(4, 2, vierFrames())));
    {
        std::unique_lock sperre(riegel->sperre);
        ASSERT_TRUE(riegel->geaendert.wait_for(sperre, testhilfe::kWartefrist, [&] { return riegel->drin; }));
    }
    delete ctl;
    ctl = nullptr;
    {
        const std::lock_guard sperre(riegel->sperre);
        EXPECT_FALSE(riegel->raus) << "the control waited for its player's thread";
        riegel->los = true;
        riegel->geaendert.notify_all();
    }
    std::unique_lock sperre(riegel->sperre);
    EXPECT_TRUE(riegel->geaendert.wait_for(sperre, testhilfe::kWartefrist, [&] { return riegel->raus; }));
    sperre.unlock();
    gifbild::GifAbspieler::SetzeLesehaken({});
    QCoreApplication::processEvents();  // a notice posted to the control gone is dropped
}

// However many animations play, none holds a thread between two frames: a frame is a job again
// once the one before was taken. Each plays its frames round, the process has no more threads than
// the pool's computing ones besides those it had, and the pool's waiting threads stay free.
TEST_F(GifFxTest, VieleAnimationenHaltenKeinenFaden)
{
    const QString pfad = datei(testhilfe::SchreibeGif(4, 2, vierFrames()));
    const auto faeden = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
    };
    const auto vorher = faeden();
    const int wartendVorher = platform::Wartefaeden(platform::Einsatz::Warten);
    const size_t anzahl = 2 * static_cast<size_t>(platform::Faeden() + platform::kWartefaeden);
    std::vector<std::unique_ptr<uscGifFx>> gifs;
    for (size_t i = 0; i < anzahl; ++i) {
        gifs.push_back(std::make_unique<uscGifFx>(&seite));
        gifs.back()->initProperties();
        gifs.back()->resize(4, 2);
        gifs.back()->SetGifDatei(pfad);
    }
    std::vector<bool> weiter(anzahl, false);  // showed a frame past the first
    EXPECT_TRUE(testhilfe::WarteBis([&] {
        for (size_t i = 0; i < anzahl; ++i)
            weiter[i] = weiter[i] || gifs[i]->AktuellerFrame() > 1;
        return std::all_of(weiter.begin(), weiter.end(), [](bool w) { return w; });
    })) << std::count(weiter.begin(), weiter.end(), true) << " of " << anzahl << " played on";
    EXPECT_LE(faeden() - vorher, platform::Faeden());
    EXPECT_LE(platform::Wartefaeden(platform::Einsatz::Warten), wartendVorher);
    gifs.clear();
}

TEST(GifDatei, GrenzenVorDemSpeicher)
{
    testhilfe::GifDatei gif;
    const QByteArray gross = testhilfe::SchreibeGif(65535, 65535, {{0, 0, 1, 1, {1}, 5, 1, -1}});
    EXPECT_EQ(dekodiere(gross, gif), platform::GifFehler::ZuGross);
    platform::Grenzen eng;
    eng.gesamtPixel = 10;
    EXPECT_EQ(dekodiere(testhilfe::SchreibeGif(4, 2, vierFrames()), gif, eng),
              platform::GifFehler::ZuGross);
    EXPECT_EQ(dekodiere(testhilfe::SchreibeGif(4, 2, {}), gif), platform::GifFehler::KeinBild);
}

TEST_F(GifFxTest, BeutelLaedtDieDateiWieder)
{
    steuerung::Eigenschaftsbeutel neu;
    ctl->writeProperties(neu);
    EXPECT_TRUE(neu.Enthaelt("Enabled")) << "Enabled has no default and is always stored";
    EXPECT_TRUE(neu.Enthaelt("BackColor"));
    EXPECT_FALSE(neu.Enthaelt("GifDatei"));

    uscGifFx leer;
    leer.readProperties(steuerung::Eigenschaftsbeutel());
    EXPECT_FALSE(leer.isEnabled()) << "a missing Enabled reads as False";
    EXPECT_TRUE(leer.AutoPlay());

    lade(datei(testhilfe::SchreibeGif(4, 2, vierFrames())));
    steuerung::Eigenschaftsbeutel bag;
    ctl->writeProperties(bag);
    uscGifFx zweite(&seite);
    zweite.resize(4, 2);
    zweite.readProperties(*steuerung::Eigenschaftsbeutel::Lies(bag.Bytes()));
    warteAufDieDatei(zweite);
    EXPECT_EQ(zweite.GifDatei(), ctl->GifDatei());
    EXPECT_EQ(zweite.BackColor(), 0xFFFFFF);
    EXPECT_TRUE(zweite.tmrDelay().isActive()) << "reading the bag loads and starts the file";
}

TEST(Steuerbibliotheken, AusDemProgrammordnerGeladen)
{
    testhilfe::Anwendung();
    steuerung::Steuerregister reg;
    const auto bericht = reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    EXPECT_TRUE(bericht.fehler.isEmpty()) << bericht.fehler.join("; ").toStdString();
    const std::pair<const char*, const char*> klassen[] = {
        {"BrisoraImage.BRimage", "Enabled"}, {"GifFx.uscGifFx", "Enabled"}, {"Spherama.Panorbit", "URL_Count"}};
    for (const auto& [progId, mitglied] : klassen) {
        SCOPED_TRACE(progId);
        ASSERT_TRUE(reg.Kennt(QString(progId).toUpper()));
        EXPECT_TRUE(reg.Herkunft(progId).startsWith(QString(testhilfe::kSteuerelementeOrdner))) << "the build tree's library";
        QWidget seite;
        steuerung::Steuerelement* neu = nullptr;
        ASSERT_FALSE(reg.Erzeuge(progId, &seite, true, neu));
        QVariant w;
        EXPECT_FALSE(steuerung::Hole(neu, QString(mitglied), w));
    }
    steuerung::Steuerelement* neu = nullptr;
    EXPECT_EQ(reg.Erzeuge("Brisora.GibtEsNicht", nullptr, true, neu)->number, 429);
}

}  // namespace giffxtest

using namespace giffxtest;

// A GIF element as large as a page (32767 × 32767) on a screenful of page: each step works out
// the part in view only, and a scrolled page shows the part it scrolled to.
TEST_F(GifFxTest, SeitengrossesSteuerelementRechnetNurDenGezeigtenTeil)
{
    seite.resize(300, 200);
    ctl->SetAutoPlay(false);
    ctl->move(-40, -20);
    ctl->resize(32767, 32767);
    lade(datei(testhilfe::SchreibeGif(4, 2, vierFrames())));
    EXPECT_EQ(ctl->Pic1Feld(), QRect(40, 20, 300, 200));
    ASSERT_EQ(ctl->Pic1().size(), QSize(300, 200));
    EXPECT_EQ(ctl->Pic1().pixel(0, 0), kRot);
    schritt();
    EXPECT_EQ(ctl->Pic1().pixel(299, 199), komponiert(0, 0)) << "a screen pixel covers 8192 × 16384 of the control";

    ctl->move(-20000, -20);  // scrolled to the third screen column
    (void)ctl->grab(QRect(20000, 20, 4, 4));  // a paint of what came into view
    EXPECT_EQ(ctl->Pic1Feld(), QRect(20000, 20, 300, 200));
    ASSERT_EQ(ctl->Pic1().size(), QSize(300, 200));
    EXPECT_EQ(ctl->Pic1().pixel(0, 0), komponiert(2, 0));
}
