// The tool start modes from the command line's words to their windows. "/b": every picture word
// reaches the photo design assistant in order, the start-up window is hidden before it shows, and
// the program ends once it has closed. "/r": one fresh red-eye window for every readable picture.
// "/g": the settings asked for once, then every picture written at its new size.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "app/Befehlszeile.h"
#include "app/fenster/StartWerkzeuge.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "support/AufArbeiter.h"
#include "support/Jobhalt.h"
#include "support/Fotometadaten.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/editor/fenster/frmRezise.h"
#include "ui/QtAnwendung.h"

namespace {

class StartWerkzeugeTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }

    // The words evaluated as the start does; whether the program goes on, once every tool is done.
    // The tools hand their work out: the window's thread never waits for it.
    bool werteAus(const std::vector<std::string>& worte)
    {
        auto weiter = std::make_shared<std::optional<bool>>();
        start::WerteBefehlszeileAus(worte, werkzeuge, [weiter](bool w) { *weiter = w; });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return weiter->has_value(); }));
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        return weiter->value_or(true);
    }
    // A start-mode tool run to its end; how it ended.
    template <class Starte>
    start::IStartWerkzeuge::Lauf lauf(Starte starte)
    {
        auto ende = std::make_shared<std::optional<start::IStartWerkzeuge::Lauf>>();
        starte([ende](start::IStartWerkzeuge::Lauf l) { *ende = l; });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
        return ende->value_or(start::IStartWerkzeuge::Lauf::Erledigt);
    }

    std::vector<std::string> ablauf;  // what happened, in order
    std::vector<std::string> gezeigteBilder;
    int gezeigt = 0;
    std::function<void(editor::frmRezise&)> groessenwahl;  // what the user does in the settings

    hauptfenster::StartWerkzeuge werkzeuge{[this] { ablauf.push_back("versteckt"); },
                                 [this](QDialog& fenster) {
                                     ++gezeigt;
                                     ablauf.push_back("gezeigt");
                                     if (auto* groesse = dynamic_cast<editor::frmRezise*>(&fenster)) {
                                         groessenwahl(*groesse);
                                         return;
                                     }
                                     if (auto* rot = dynamic_cast<editor::frmRedEYe*>(&fenster)) {
                                         gezeigteBilder.push_back(rot->modell().Tag);
                                         EXPECT_EQ(rot->modell().AugeIndex, 0);
                                         rot->modell().Picture1_DblClick();  // the next window starts afresh
                                         return;
                                     }
                                     auto* assistent = dynamic_cast<editor::frmBildbearbeitung*>(&fenster);
                                     ASSERT_NE(assistent, nullptr);
                                     gezeigteBilder = assistent->modell().listeAlleBilder;
                                     EXPECT_TRUE(assistent->modell().ordnerWahl);  // "..." has its chooser
                                 }};
};

TEST_F(StartWerkzeugeTest, BildbearbeitungZeigtAlleBilderNachDemLetztenWortUndEndet)
{
    const std::vector<std::string> worte = {"/b", pfad("Eins.jpg"), pfad("zwei Teile.PNG")};
    EXPECT_FALSE(werteAus(worte));
    EXPECT_EQ(album::kern().Startmodus, "Bildbearbeitung");
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"versteckt", "gezeigt"}));
    EXPECT_EQ(gezeigteBilder, (std::vector<std::string>{pfad("Eins.jpg"), pfad("zwei Teile.PNG")}));
}

TEST_F(StartWerkzeugeTest, BildbearbeitungWartetBisZumLetztenWort)
{
    using Lauf = start::IStartWerkzeuge::Lauf;
    const auto bearbeite = [&](const std::string& bild, bool letztes) {
        return lauf([&](start::IStartWerkzeuge::Weiter w) { werkzeuge.Bildbearbeitung(bild, letztes, std::move(w)); });
    };
    EXPECT_EQ(bearbeite(pfad("a.jpg"), false), Lauf::Erledigt);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(bearbeite(pfad("b.jpg"), true), Lauf::Beenden);
    EXPECT_EQ(gezeigteBilder, (std::vector<std::string>{pfad("a.jpg"), pfad("b.jpg")}));
    // A second run starts from an empty list.
    EXPECT_EQ(bearbeite(pfad("c.jpg"), true), Lauf::Beenden);
    EXPECT_EQ(gezeigteBilder, (std::vector<std::string>{pfad("c.jpg")}));
}

TEST_F(StartWerkzeugeTest, RoteAugenZeigtJedesLesbareBildUndEndetNachDemLetzten)
{
    imaging::cDIBSection dib;
    dib.Create(8, 6);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("a.bmp"), 90));
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("c d.png"), 90));
    const std::vector<std::string> worte = {"/r", pfad("a.bmp"), pfad("fehlt.jpg"), pfad("c d.png")};
    EXPECT_FALSE(werteAus(worte));
    EXPECT_EQ(album::kern().Startmodus, "RedEye");
    EXPECT_EQ(gezeigteBilder, (std::vector<std::string>{pfad("a.bmp"), pfad("c d.png")}));
    EXPECT_EQ(ablauf, (std::vector<std::string>{"versteckt", "gezeigt", "versteckt", "gezeigt"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild konnte nicht gelesen werden: " + pfad("fehlt.jpg"));
}

TEST_F(StartWerkzeugeTest, GroessenaenderungFragtEinmalUndSchreibtJedesBild)
{
    imaging::cDIBSection dib;
    dib.Create(40, 30);
    for (const char* name : {"a.bmp", "b.png"})
        ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad(name), 90));
    groessenwahl = [](editor::frmRezise& f) {
        f.optGroesse[1]->click();
        f.modell().txtBreitePixel = "8";
        f.modell().txtHoehePixel = "6";
        f.cmdAusfuehren_Click();
    };
    mMeldungen->antworten = {"ja"};  // overwrite the originals: asked once for the run
    EXPECT_FALSE(werteAus({"/g", pfad("a.bmp"), pfad("b.png")}));
    EXPECT_EQ(album::kern().Startmodus, "Rezise");
    EXPECT_EQ(ablauf, (std::vector<std::string>{"versteckt", "gezeigt"}));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    for (const char* name : {"a.bmp", "b.png"}) {
        imaging::cDIBSection neu;
        neu.CreateFromPicture(testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild; }));
        EXPECT_EQ(std::pair(neu.Width(), neu.Height()), std::pair(8, 6)) << name;
    }
}

// A first run with the window as it opens ("Originale Dateien überschreiben" ticked): the user
// says no to overwriting, unticks it and runs; the originals stay and the copies lie beside them.
TEST_F(StartWerkzeugeTest, GroessenaenderungUeberschreibtOriginaleNurNachNachfrage)
{
    imaging::cDIBSection dib;
    dib.Create(40, 30);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("a.bmp"), 90));
    const auto vorher = testhilfe::LiesBytes(pfad("a.bmp"));
    groessenwahl = [](editor::frmRezise& f) {
        f.txtBreitePozent->setText(QStringLiteral("50"));
        emit f.txtBreitePozent->textEdited(QStringLiteral("50"));
        f.cmdAusfuehren_Click();
        EXPECT_EQ(f.modell().Tag, "");
        f.chkOriginaleUeberschreiben->click();
        f.cmdAusfuehren_Click();
    };
    mMeldungen->antworten = {"nein"};
    EXPECT_FALSE(werteAus({"/g", pfad("a.bmp")}));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.bmp")), vorher);
    imaging::cDIBSection neu;
    neu.CreateFromPicture(
        testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(pfad("a_20x15.bmp"), album::Ladeumgebung()).bild; }));
    EXPECT_EQ(std::pair(neu.Width(), neu.Height()), std::pair(20, 15));
}

TEST_F(StartWerkzeugeTest, GroessenaenderungOhneAntwortAendertKeinBild)
{
    imaging::cDIBSection dib;
    dib.Create(40, 30);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("a.bmp"), 90));
    const auto vorher = testhilfe::LiesBytes(pfad("a.bmp"));
    groessenwahl = [](editor::frmRezise& f) { f.close(); };  // the close box
    EXPECT_FALSE(werteAus({"/g", pfad("a.bmp"), pfad("a.bmp")}));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("a.bmp")), vorher);
}

TEST_F(StartWerkzeugeTest, GroessenaenderungMeldetAbgeschnittenesUndStelltFotosAufrecht)
{
    imaging::cDIBSection dib;
    dib.Create(40, 20);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("halb.bmp"), 90));
    auto halb = testhilfe::LiesBytes(pfad("halb.bmp"));
    halb.resize(halb.size() / 2);
    testhilfe::SchreibeBytes(pfad("halb.bmp"), halb);
    // A photo tagged as turned a quarter (EXIF orientation 6): 40 × 20 stored, 20 × 40 shown.
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("hoch.jpg"), 90));
    auto foto = testhilfe::LiesBytes(pfad("hoch.jpg"));
    const std::vector<uint8_t> exif = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                       0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    foto.insert(foto.begin() + 2, exif.begin(), exif.end());
    testhilfe::SchreibeBytes(pfad("hoch.jpg"), foto);
    groessenwahl = [](editor::frmRezise& f) {
        f.modell().txtBreitePozent = f.modell().txtHoeheProzent = "50";
        f.modell().chkOriginaleUeberschreiben = false;
        f.cmdAusfuehren_Click();
    };
    EXPECT_FALSE(werteAus({"/g", pfad("halb.bmp"), pfad("hoch.jpg")}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild konnte nicht gelesen werden: " + pfad("halb.bmp"));
    EXPECT_FALSE(std::filesystem::exists(pfad("halb_20x10.bmp")));
    imaging::cDIBSection neu;
    neu.CreateFromPicture(
        testhilfe::AufArbeiter([&] { return imaging::LadeBildDatei(pfad("hoch_10x20.jpg"), album::Ladeumgebung()).bild; }));
    EXPECT_EQ(std::pair(neu.Width(), neu.Height()), std::pair(10, 20));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("hoch.jpg")), foto);
}

// A camera photo resized from the command line keeps its camera data, upright, with its new size.
TEST_F(StartWerkzeugeTest, GroessenaenderungBehaeltDieKameradaten)
{
    imaging::cDIBSection dib;
    dib.Create(40, 20);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("kamera.jpg"), 90));
    testhilfe::SchreibeKamerametadaten(pfad("kamera.jpg"), 6);
    groessenwahl = [](editor::frmRezise& f) {
        f.modell().txtBreitePozent = f.modell().txtHoeheProzent = "50";
        f.modell().chkOriginaleUeberschreiben = false;
        f.cmdAusfuehren_Click();
    };
    EXPECT_FALSE(werteAus({"/g", pfad("kamera.jpg")}));
    const auto a = testhilfe::LiesFotoangaben(pfad("kamera_10x20.jpg"));
    EXPECT_EQ(a.marke, "Brennweite Optik");
    EXPECT_EQ(a.aufnahme, "2019:07:14 18:03:22");
    EXPECT_EQ(a.breitengrad, "48/1 8/1 1234/100");
    EXPECT_EQ(a.ausrichtung, 1);
    EXPECT_EQ(std::pair(a.bildBreite, a.bildHoehe), std::pair(10, 20));
    EXPECT_EQ(std::pair(a.pixelBreite, a.pixelHoehe), std::pair(10, 20));
    EXPECT_LT(a.thumbBreite, a.thumbHoehe);
    EXPECT_TRUE(a.icc);
    EXPECT_EQ(a.iptcTitel, "Abendlicht am See");
    EXPECT_EQ(a.xmpUrheber, "Ida Sommer");
}

}  // namespace

namespace {

// "Abbrechen" while "/r" reads its first picture: no window shows, no later picture is read, and
// the program ends; the read ran beside the window, which went on meanwhile.
TEST_F(StartWerkzeugeTest, RoteAugenEndetNachAngehaltenemLesen)
{
    imaging::cDIBSection dib;
    dib.Create(8, 6);
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("a.bmp"), 90));
    ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad("b.bmp"), 90));
    const testhilfe::Jobhalt halt;
    EXPECT_FALSE(werteAus({"/r", pfad("a.bmp"), pfad("b.bmp")}));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(halt.Gestartet().size(), 1u);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A batch resize the user stops writes nothing more and ends the program.
TEST_F(StartWerkzeugeTest, GroessenaenderungEndetNachAngehaltenemLauf)
{
    imaging::cDIBSection dib;
    dib.Create(40, 30);
    for (const char* name : {"a.bmp", "b.png"})
        ASSERT_TRUE(imaging::SpeichereDIB(dib, pfad(name), 90));
    groessenwahl = [](editor::frmRezise& f) {
        f.modell().txtBreitePozent = f.modell().txtHoeheProzent = "50";
        f.modell().chkOriginaleUeberschreiben = false;
        f.cmdAusfuehren_Click();
    };
    const testhilfe::Jobhalt halt;
    EXPECT_FALSE(werteAus({"/g", pfad("a.bmp"), pfad("b.png")}));
    EXPECT_EQ(halt.Gestartet().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(pfad("a_20x15.bmp")));
    EXPECT_FALSE(std::filesystem::exists(pfad("b_20x15.png")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
