/*
 * Saves the page and cover templates of the global album as a named pair of files, a .vor and a
 * .jpg preview, and loads them back into the album in the same global. The dialogs are scripted:
 * mDialoge hands out the names to be typed and records the suggested ones, while mMeldungen hands
 * out the button answers and records the messages shown. Answers therefore have to be queued
 * before Speichere runs. Loading works on album::kern().AlbumDaten in place and also touches the
 * open page windows.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/KopflosesSeitenFenster.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "options/vorlagen/Vorlageladen.h"
#include "options/vorlagen/Vorlagenvorschau.h"
#include "options/vorlagen/Vorlagespeichern.h"
#include "VorlagenFixture.h"

namespace {

using vorlagen::KatalogOrdner;
using vorlagentest::VorlagenTest;

// Round trip through the files: the page template, cover template and fonts must come back from
// disk, while the album's own name and HTML quality must survive the load.
TEST_F(VorlagenTest, SavedTemplateIsListedAndLoadsIntoAnotherAlbum)
{
    BaueAlbum();
    // A copy, not a reference, because the global album is reset further down. It serves twice: to
    // show that saving leaves the album alone, and as the expected result of the load.
    const album::tAlbum original = album::kern().AlbumDaten;
    mDialoge->eingaben = {"Sommer"};
    std::vector<int> stufen;
    std::vector<std::string> texte;
    // The callback fills both vectors in the same call, so entry i of one belongs to entry i of
    // the other. The closing step 0 thus arrives with the text "Fertig ...".
    const auto ausgang = Speichere([&](const std::string& text, int wert, int) {
        stufen.push_back(wert);
        texte.push_back(text);
    });
    ASSERT_EQ(ausgang.wert, vorlagen::Speicherausgang::Gespeichert);
    EXPECT_TRUE(ausgang.nachrichten.empty());
    EXPECT_EQ(stufen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(texte.back(), "Fertig ...");
    EXPECT_EQ(mDialoge->eingabeVorgaben, std::vector<std::string>{"Beschreibung"});
    EXPECT_EQ(album::kern().AlbumDaten, original);
    EXPECT_EQ(vorlagen::ListeVorlagen(), std::vector<std::string>{"Sommer"});
    const QImage vorschau(QString::fromStdString(KatalogOrdner() + "Sommer.jpg"));
    EXPECT_EQ(vorschau.size(), QSize(vorlagen::kBlattBreite, vorlagen::kBlattHoehe));

    // This refers to the global album, so the assignment below empties it in place and the later
    // checks see what the loader wrote there.
    auto& anderes = album::kern().AlbumDaten;
    anderes = album::tAlbum{};
    // Set after the reset and different from what the template was saved with, so a loader that
    // replaced the whole album would be noticed.
    anderes.Albumname = "Anders";
    anderes.HTMLJpegQualitaet = 12;
    // The path of the preview is enough to load the template; other tests pass the .vor path and
    // expect the same outcome.
    ASSERT_EQ(vorlagen::LadeAlbumvorlage(KatalogOrdner() + "Sommer.jpg").wert, vorlagen::Ladeausgang::Geladen);
    EXPECT_EQ(anderes.Seitenvorlage, original.Seitenvorlage);
    EXPECT_EQ(anderes.Umschlagvorlage, original.Umschlagvorlage);
    EXPECT_EQ(anderes.Schriften, original.Schriften);
    EXPECT_EQ(anderes.Albumname, "Anders");
    EXPECT_EQ(anderes.HTMLJpegQualitaet, 12);
    EXPECT_NE(anderes.Geaendert, 0);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Names that would leave the catalogue are refused before anything is written; "ok" asks again.
// Dots inside a name keep it in the catalogue: "a..b" is taken.
TEST_F(VorlagenTest, NamesWithSeparatorsAreRefused)
{
    BaueAlbum();
    // The names climb to the parent folder, enter a subfolder, name a folder itself, use the other
    // separator, start at the root or hold a control character.
    for (const char* name : {"../weg", "a/b", "..", ".", "x\\y", "/tmp/abs", "tab\tname"}) {
        SCOPED_TRACE(name);
        // The record of messages grows from call to call; without clearing it, the size check
        // below would hold for the first name and fail for the second.
        mMeldungen->gezeigt.clear();
        // Two inputs make one full round: the bad name brings a message, "ok" asks again, and the
        // empty second input ends the save as cancelled. That is why exactly one message is
        // expected.
        mDialoge->eingaben = {name, ""};
        mMeldungen->antworten = {"ok"};
        EXPECT_EQ(Speichere().wert, vorlagen::Speicherausgang::Abgebrochen);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(name), std::string::npos);
    }
    EXPECT_TRUE(vorlagen::ListeVorlagen().empty());
    // ListeVorlagen looks at the catalogue, so a file that had escaped from it would go unseen
    // there. The walk covers the test's whole folder.
    for (const auto& e : std::filesystem::recursive_directory_iterator(mOrdner))
        EXPECT_NE(e.path().extension(), ".vor") << e.path();
    // After "ok" the next name given is taken.
    mDialoge->eingaben = {"a/b", "Gut"};
    mMeldungen->antworten = {"ok"};
    EXPECT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    EXPECT_EQ(vorlagen::ListeVorlagen(), std::vector<std::string>{"Gut"});
    mMeldungen->gezeigt.clear();
    // No answer is queued for this name, and the empty message list shows that none was needed.
    mDialoge->eingaben = {"a..b"};
    EXPECT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(vorlagen::ListeVorlagen(), (std::vector<std::string>{"Gut", "a..b"}));
    EXPECT_TRUE(std::filesystem::exists(vorlagen::KatalogOrdner() + "a..b.jpg"));
}

// The template takes what an open template window holds, and its preview is the drawing the right
// way up, as the catalogue shows it.
TEST_F(VorlagenTest, VorlageNimmtDasOffeneVorlagenfensterUndDieVorschauStehtAufrecht)
{
    BaueAlbum();
    auto& album = album::kern().AlbumDaten;
    // Plays the part of an open template window: when the save calls the hook, the font size in
    // the album becomes 33. The load at the end proves that this value reached the file, so the
    // hook has to run before the template is written.
    album::haken().UebernimmVorlagenfenster = [] { album::kern().AlbumDaten.Schriften.NormalerText.Groesse = 33; };
    // Reference drawn straight from the album, before the save and without passing through a JPEG
    // file.
    const QImage erwartet = Vorschau(album);
    mDialoge->eingaben = {"Aufrecht"};
    ASSERT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);

    const QImage vorschau(QString::fromStdString(KatalogOrdner() + "Aufrecht.jpg"));
    ASSERT_EQ(vorschau.size(), erwartet.size());
    // JPEG is lossy, so colours are compared with a tolerance of 59 per channel. The first point
    // below is the photo's centre: 414 + 0.4 × 150 = 474 across and 20 + 0.4 × 150 = 80 down. The
    // second is its counterpart the same distance from the bottom edge, where a flipped preview
    // would show the photo instead.
    const auto nah = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 60 && std::abs(a.green() - b.green()) < 60 && std::abs(a.blue() - b.blue()) < 60;
    };
    // The page template's photo (magenta, 50 to 250 across and 100 to 200 down) is drawn at 0.4 of
    // its size in the area that begins at (414, 20); a preview upside down shows it near the bottom.
    for (const QPoint p : {QPoint(474, 80), QPoint(474, erwartet.height() - 80)})
        EXPECT_TRUE(nah(vorschau.pixelColor(p), erwartet.pixelColor(p)))
            << p.x() << "," << p.y() << ": " << vorschau.pixelColor(p).name().toStdString() << " statt "
            << erwartet.pixelColor(p).name().toStdString();

    // Overwrites the 33 left by the hook, so that finding 33 again can be due to the loaded file
    // alone.
    album.Schriften.NormalerText.Groesse = 5;
    ASSERT_EQ(vorlagen::LadeAlbumvorlage(KatalogOrdner() + "Aufrecht.jpg").wert, vorlagen::Ladeausgang::Geladen);
    EXPECT_EQ(album.Schriften.NormalerText.Groesse, 33);
}

// The name counts as taken on the strength of the .vor file, even without a preview. The same name
// is tried twice: "ok" after the first message asks again, "abbrechen" after the second ends the
// save.
TEST_F(VorlagenTest, ExistingTemplateIsNeverReplaced)
{
    std::filesystem::create_directories(KatalogOrdner());
    // The temporary stream closes at the end of the statement, so the three bytes are on disk
    // before Speichere looks for the name.
    std::ofstream(KatalogOrdner() + "Sommer.vor") << "alt";
    mDialoge->eingaben = {"Sommer", "Sommer"};
    mMeldungen->antworten = {"ok", "abbrechen"};
    EXPECT_EQ(Speichere().wert, vorlagen::Speicherausgang::Abgebrochen);
    // The second question suggests "Beschreibung" again, not the name that was just refused.
    EXPECT_EQ(mDialoge->eingabeVorgaben, (std::vector<std::string>{"Beschreibung", "Beschreibung"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Name bereits vergeben!\r\rBitte geben Sie einen anderen Namen ein");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Achtung");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::OkAbbrechen);
    EXPECT_EQ(testhilfe::LiesBytes(KatalogOrdner() + "Sommer.vor"), (std::vector<uint8_t>{'a', 'l', 't'}));
    EXPECT_FALSE(std::filesystem::exists(KatalogOrdner() + "Sommer.jpg"));
}

// A template file that cannot be written leaves no preview behind: the catalogue shows previews,
// and one without its template would offer something that cannot be loaded.
TEST_F(VorlagenTest, UnwritableTemplateWritesNoPreview)
{
    BaueAlbum();
    std::filesystem::create_directories(KatalogOrdner() + "Kaputt.vor");  // in the way of the file
    mDialoge->eingaben = {"Kaputt"};
    const auto ausgang = Speichere();
    EXPECT_EQ(ausgang.wert, vorlagen::Speicherausgang::Fehlgeschlagen);
    EXPECT_FALSE(std::filesystem::exists(KatalogOrdner() + "Kaputt.jpg"));
    EXPECT_TRUE(vorlagen::ListeVorlagen().empty());
    // The failure comes back in the result instead of as a message box, and it names the file
    // concerned.
    ASSERT_EQ(ausgang.nachrichten.size(), 1u);
    EXPECT_NE(ausgang.nachrichten[0].text.find("Kaputt.vor"), std::string::npos);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the window shows it
}

// A damaged or truncated template is reported and leaves the album and its windows as they were.
TEST_F(VorlagenTest, DamagedTemplateChangesNothing)
{
    BaueAlbum();
    mDialoge->eingaben = {"Kaputt"};
    ASSERT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    const std::string datei = KatalogOrdner() + "Kaputt.vor";
    auto bytes = testhilfe::LiesBytes(datei);
    // Makes the album differ from the saved template, so even a load that got partway before
    // failing would show in the comparison with vorher.
    album::kern().AlbumDaten.Seitenvorlage.Hintergrundbild = "anders.jpg";
    auto fenster = std::make_shared<album::KopflosesSeitenFenster>(1);
    // The three lists are extended together because they share one index. The new window lands at
    // index 1, as the check of SeitenStatus[1] shows.
    album::kern().SeitenFenster.push_back(fenster);
    album::kern().SeitenStatus.push_back({});
    album::kern().SeitenDaten.push_back({});
    const album::tAlbum vorher = album::kern().AlbumDaten;

    struct Fall {
        const char* name;
        std::vector<uint8_t> inhalt;
    };
    auto gekippt = bytes;
    // XOR with a nonzero value is certain to change the byte, whatever it held; the length stays
    // the same.
    gekippt[gekippt.size() / 2] ^= 0x5A;
    const std::vector<Fall> faelle{{"one byte flipped", gekippt},
                                   {"cut short", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 3)}},
                                   {"empty", {}}};
    for (const auto& [englisch, erwartung] : {std::pair{false, "Fehler beim laden der Albumvorlage: "},
                                              std::pair{true, "Error while loading the albumtemplate: "}}) {
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            testhilfe::SchreibeBytes(datei, f.inhalt);
            const auto [ausgang, nachrichten] = vorlagen::LadeAlbumvorlage(datei);
            EXPECT_EQ(ausgang, vorlagen::Ladeausgang::Fehlgeschlagen);
            ASSERT_EQ(nachrichten.size(), 1u);
            // rfind with start position 0 tests for a prefix: the message must begin with the text
            // in the chosen language, then the path and a carriage return. What follows as the
            // reason is left open.
            EXPECT_EQ(nachrichten[0].text.rfind(std::string(erwartung) + datei + "\r", 0), 0u) << nachrichten[0].text;
            EXPECT_EQ(nachrichten[0].stil, album::Stil::Ok);
            EXPECT_EQ(album::kern().AlbumDaten, vorher);
            // Frei still 0 means the slot is in use, so the failed load has not closed the page
            // window.
            EXPECT_EQ(album::kern().SeitenStatus[1].Frei, 0);
        }
    }
}

// Template windows and unchanged pages close; a page with unsaved changes stays and is redrawn.
TEST_F(VorlagenTest, LoadClosesTemplateWindowsAndUnchangedPages)
{
    BaueAlbum();
    mDialoge->eingaben = {"Sommer"};
    ASSERT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    auto& k = album::kern();
    struct Fenster {
        const char* titel;
        album::Flag geaendert;
        bool bleibt;
    };
    // Being changed protects an ordinary page but not a template window, and template windows are
    // recognised by a German title as well as an English one.
    const std::vector<Fenster> fenster{{"Seite1", 0, false},
                                       {"Seite2", album::kWahr, true},
                                       {"SeitenVorlage", album::kWahr, false},
                                       {"Cover template", album::kWahr, false}};
    std::vector<std::shared_ptr<album::KopflosesSeitenFenster>> offen;
    for (size_t i = 0; i < fenster.size(); ++i) {
        // Window numbers start at 1 to match the index in the lists, so fenster[i] is found at
        // SeitenStatus[i + 1].
        auto f = std::make_shared<album::KopflosesSeitenFenster>(static_cast<int16_t>(i + 1));
        f->SetzeTitel(fenster[i].titel);
        k.SeitenFenster.push_back(f);
        k.SeitenStatus.push_back({0, fenster[i].geaendert});
        k.SeitenDaten.push_back({});
        // A second owner keeps the window object alive after the load has closed it, so its redraw
        // count can still be read.
        offen.push_back(f);
    }
    ASSERT_EQ(vorlagen::LadeAlbumvorlage(KatalogOrdner() + "Sommer.vor").wert, vorlagen::Ladeausgang::Geladen);
    for (size_t i = 0; i < fenster.size(); ++i) {
        SCOPED_TRACE(fenster[i].titel);
        EXPECT_EQ(k.SeitenStatus[i + 1].Frei == 0, fenster[i].bleibt);
        EXPECT_EQ(offen[i]->NeuZeichnungen(), fenster[i].bleibt ? 1 : 0);
    }
}

// Backgrounds and buttons whose files are missing get the standard pictures; empty ones stay.
TEST_F(VorlagenTest, MissingTemplatePicturesBecomeStandardPictures)
{
    // Refers to the global album, so after the load the same name shows the loaded values.
    auto& a = album::kern().AlbumDaten;
    a.Seitenvorlage.Hintergrundbild = pfad("fehlt/papier.jpg");
    a.Umschlagvorlage.Hintergrundbild = "";
    a.Seitenvorlage.Navigation.BildZurueck = pfad("fehlt/z.jpg");
    a.Umschlagvorlage.Navigation.BildVor = pfad("fehlt/v.jpg");
    a.Umschlagvorlage.Navigation.BildInhalt = pfad("fehlt/i.jpg");
    mDialoge->eingaben = {"Leer"};
    ASSERT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    ASSERT_EQ(vorlagen::LadeAlbumvorlage(KatalogOrdner() + "Leer.vor").wert, vorlagen::Ladeausgang::Geladen);
    const std::string prog = album::kern().Programmpfad;
    EXPECT_EQ(a.Seitenvorlage.Hintergrundbild, prog + "Standard-Papier.jpg");
    EXPECT_EQ(a.Umschlagvorlage.Hintergrundbild, "");
    EXPECT_EQ(a.Seitenvorlage.Navigation.BildZurueck, prog + "ButtonZurück.jpg");
    EXPECT_EQ(a.Umschlagvorlage.Navigation.BildVor, prog + "ButtonVor.jpg");
    EXPECT_EQ(a.Umschlagvorlage.Navigation.BildInhalt, prog + "ButtonInhalt.jpg");
    // This button was never given a picture; a standard one replaces a named file that is missing,
    // not an empty name.
    EXPECT_EQ(a.Seitenvorlage.Navigation.BildInhalt, "");
}

// The chooser starts in the catalogue in its template mode; after a cancel the start is back and
// the options read from the file are as they were.
TEST_F(VorlagenTest, CancelledChooserRestoresTheExplorer)
{
    auto& o = album::kern().ProgrammOptionen;
    // Recognisable values in the options, so that anything the chooser's template mode changes and
    // does not put back shows up in the comparison with the copy.
    o.Startdatei = pfad("bilder/");
    o.Frei21 = 1;
    o.Frei30 = "normal";
    const album::tOptionen optionen = o;
    const album::tAlbum vorher = album::kern().AlbumDaten;
    // An empty path makes the loader ask through the chooser. No choice has been prepared here,
    // which counts as a cancel.
    EXPECT_EQ(vorlagen::LadeAlbumvorlage("").wert, vorlagen::Ladeausgang::Abgebrochen);
    EXPECT_EQ(mDialoge->bildauswahlStarts, std::vector<std::string>{KatalogOrdner()});
    EXPECT_EQ(mDialoge->bildauswahlModi, std::vector<album::Explorermodus>{album::Explorermodus::Albumvorlagen});
    EXPECT_EQ(o, optionen);
    EXPECT_EQ(album::kern().AlbumDaten, vorher);
}

// The extension .jpg is exchanged for .vor and an existing .vor stays. "jpg" without a dot has no
// extension and comes back unchanged.
TEST_F(VorlagenTest, ChosenPathBecomesTheTemplateFile)
{
    EXPECT_EQ(vorlagen::VorlagendateiZu("/a/Sommer.jpg"), "/a/Sommer.vor");
    EXPECT_EQ(vorlagen::VorlagendateiZu("/a/Sommer.vor"), "/a/Sommer.vor");
    EXPECT_EQ(vorlagen::VorlagendateiZu("jpg"), "jpg");
}

}  // namespace
