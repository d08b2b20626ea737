#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>
#include <vector>

#include <zip.h>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Meldung.h"
#include "options/vorlagen/Vorlagenbefehle.h"
#include "options/vorlagen/Vorlagenexport.h"
#include "options/vorlagen/Vorlagenimport.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "options/vorlagen/Vorlageladen.h"
#include "options/vorlagen/Vorlagespeichern.h"
#include "platform/Dateien.h"
#include "support/Schreibhalt.h"
#include "VorlagenFixture.h"

namespace {

using vorlagen::KatalogOrdner;
using vorlagentest::VorlagenTest;
namespace fs = std::filesystem;

class VorlagenexportTest : public VorlagenTest {
protected:
    void SetUp() override
    {
        VorlagenTest::SetUp();
        BaueAlbum();
        mDialoge->eingaben = {"Sommer"};
        ASSERT_EQ(Speichere().wert, vorlagen::Speicherausgang::Gespeichert);
    }

    // Every file below the test's folder, for checking that nothing appeared elsewhere.
    std::set<std::string> Dateien() const
    {
        std::set<std::string> alle;
        for (const auto& e : fs::recursive_directory_iterator(mOrdner))
            alle.insert(e.path().string());
        return alle;
    }

    // An archive with the given entries.
    static void Archiv(const std::string& pfad, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& eintraege)
    {
        int code = 0;
        zip_t* za = zip_open(pfad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(za, nullptr);
        for (const auto& [name, bytes] : eintraege) {
            zip_source_t* q = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(za, name.c_str(), q, ZIP_FL_ENC_UTF_8), 0) << name;
        }
        ASSERT_EQ(zip_close(za), 0);
    }
};

// Same-named pictures from two folders get two entries; a file used twice is packed once; the
// undo files of the program folder's "Temp/" stay.
TEST_F(VorlagenexportTest, ExportListsEveryPictureOnceUnderItsOwnName)
{
    const std::string temp = album::kern().Programmpfad + "Temp/";
    fs::create_directories(temp);
    std::ofstream(temp + "undo1.tmp") << "rueckgaengig";
    const std::string archiv = pfad("aus/Sommer.brv");
    fs::create_directories(pfad("aus"));
    const auto ergebnis = Exportiere(KatalogOrdner() + "Sommer.vor", archiv);
    ASSERT_EQ(ergebnis.art, vorlagen::Exportergebnis::Art::Ok) << ergebnis.meldung;
    const std::vector<std::string> erwartet{"foto.bmp",    "foto-2.bmp", "pano.bmp",   "zurueck.bmp", "inhalt.bmp",
                                            "vor.bmp",     "papier.bmp", "Sommer.vor", "Sommer.jpg"};
    EXPECT_EQ(ergebnis.eintraege, erwartet);
    EXPECT_EQ(Inhalt(archiv).eintraege, erwartet);
    EXPECT_TRUE(fs::exists(temp + "undo1.tmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1);
}

// An export killed while it packs leaves the archive's temporary file beside its place, and its
// staging folder: each has its journal, so the next start removes what the archive left.
TEST_F(VorlagenexportTest, AKilledExportLeavesNoTemporaryFile)
{
    fs::create_directories(pfad("aus"));
    testhilfe::Liegengelassenes getoetet(album::kern().Programmpfad, pfad("aus/"));
    const auto ergebnis = Exportiere(KatalogOrdner() + "Sommer.vor", pfad("aus/Sommer.brv"));
    ASSERT_EQ(ergebnis.art, vorlagen::Exportergebnis::Art::Ok) << ergebnis.meldung;
    EXPECT_EQ(getoetet.Journale(), 2);
    EXPECT_TRUE(getoetet.RaeumtDerNaechsteStartAuf(album::kern().Programmpfad));
    EXPECT_TRUE(fs::exists(pfad("aus/Sommer.brv")));
}

TEST_F(VorlagenexportTest, UnreadableTemplateExportsNothing)
{
    const std::string datei = KatalogOrdner() + "Sommer.vor";
    auto bytes = testhilfe::LiesBytes(datei);
    bytes.resize(bytes.size() / 2);
    testhilfe::SchreibeBytes(datei, bytes);
    const auto ergebnis = Exportiere(datei, pfad("Sommer.brv"));
    EXPECT_EQ(ergebnis.art, vorlagen::Exportergebnis::Art::Lesefehler);
    EXPECT_EQ(ergebnis.meldung.rfind("Fehler beim laden der Albumvorlage: " + datei + "\r", 0), 0u);
    EXPECT_EQ(ergebnis.nachrichten, (album::Nachrichten{{ergebnis.meldung, album::Stil::Ok, ""}}));
    EXPECT_FALSE(fs::exists(pfad("Sommer.brv")));
}

// A template received from someone else names files of the user's that are no pictures (a private
// file, a text under a picture's name): they stay out of the archive, which is passed on.
TEST_F(VorlagenexportTest, ExportPacksOnlyPictures)
{
    const std::string datei = KatalogOrdner() + "Sommer.vor";
    auto gelesen = album::LeseAlbumDatei(datei);
    ASSERT_TRUE(gelesen);
    album::tAlbum vorlage = *gelesen.wert;
    std::ofstream(pfad("geheim")) << "passwort";
    std::ofstream(pfad("notiz.jpg")) << "nur ein Text";
    vorlage.Seitenvorlage.Hintergrundbild = pfad("geheim");
    vorlage.Umschlagvorlage.Bilder.at(1).Bilddatei = pfad("notiz.jpg");
    ASSERT_FALSE(platform::SchreibeAtomar(datei, album::AlbumAlsBytes(vorlage, album::KopfFuer(album::Dateiart::Vorlage))));

    const auto ergebnis = Exportiere(datei, pfad("Sommer.brv"));
    ASSERT_EQ(ergebnis.art, vorlagen::Exportergebnis::Art::Ok) << ergebnis.meldung;
    for (const std::string& eintrag : ergebnis.eintraege)
        EXPECT_TRUE(eintrag != "geheim" && eintrag != "notiz.jpg") << eintrag;
    EXPECT_EQ(std::set<std::string>(ergebnis.fehlend.begin(), ergebnis.fehlend.end()),
              (std::set<std::string>{pfad("geheim"), pfad("notiz.jpg")}));
    EXPECT_EQ(Inhalt(pfad("Sommer.brv")).eintraege, ergebnis.eintraege);
}

// An exported template imports into another catalogue and loads there with its pictures.
TEST_F(VorlagenexportTest, ExportedTemplateImportsWithItsPictures)
{
    const std::string archiv = pfad("Sommer.brv");
    ASSERT_EQ(Exportiere(KatalogOrdner() + "Sommer.vor", archiv).art,
              vorlagen::Exportergebnis::Art::Ok);
    fs::remove_all(KatalogOrdner());
    const auto ergebnis = Importiere(archiv);
    ASSERT_TRUE(ergebnis.ok) << ergebnis.meldung;
    EXPECT_EQ(ergebnis.name, "Sommer");
    EXPECT_EQ(vorlagen::ListeVorlagen(), std::vector<std::string>{"Sommer"});
    EXPECT_TRUE(fs::exists(KatalogOrdner() + "Sommer.jpg"));
    // The picture folder is open like any folder the user makes (755 under the usual mask), not
    // private to the program.
    ASSERT_TRUE(fs::create_directory(pfad("neu")));
    EXPECT_EQ(fs::status(KatalogOrdner() + "Sommer").permissions(), fs::status(pfad("neu")).permissions());

    album::kern().AlbumDaten = album::tAlbum{};
    ASSERT_EQ(vorlagen::LadeAlbumvorlage(KatalogOrdner() + "Sommer.jpg").wert, vorlagen::Ladeausgang::Geladen);
    const auto& a = album::kern().AlbumDaten;
    EXPECT_EQ(a.Seitenvorlage.Bilder.at(1).Bilddatei, KatalogOrdner() + "Sommer/foto.bmp");
    EXPECT_EQ(a.Umschlagvorlage.Bilder.at(1).Bilddatei, KatalogOrdner() + "Sommer/foto-2.bmp");
    EXPECT_EQ(a.Seitenvorlage.Hintergrundbild, KatalogOrdner() + "Sommer/papier.bmp");
    EXPECT_TRUE(fs::is_regular_file(a.Umschlagvorlage.Bilder.at(1).Bilddatei));

    // A second import of the same template replaces nothing.
    const auto zweiter = Importiere(archiv);
    EXPECT_FALSE(zweiter.ok);
    EXPECT_FALSE(zweiter.meldung.empty());
}

// Crafted archives: each is refused as a whole with a message, and no file appears anywhere.
TEST_F(VorlagenexportTest, CraftedArchivesImportNothing)
{
    const auto vorlage = album::AlbumAlsBytes(album::AlsVorlage(album::kern().AlbumDaten),
                                              album::KopfFuer(album::Dateiart::Vorlage));
    const std::vector<uint8_t> bild{'B', 'M'};
    auto kaputt = vorlage;
    kaputt[kaputt.size() / 2] ^= 0x33;
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::vector<uint8_t>>> eintraege;
    };
    const std::vector<Fall> faelle{
        {"climbing picture", {{"Gut.vor", vorlage}, {"../../boese.bmp", bild}}},
        {"climbing template", {{"../Boese.vor", vorlage}}},
        {"absolute picture", {{"Gut.vor", vorlage}, {mOrdner + "boese.bmp", bild}}},
        {"picture in a folder", {{"Gut.vor", vorlage}, {"sub/boese.bmp", bild}}},
        {"damaged template", {{"Gut.vor", kaputt}, {"a.bmp", bild}}},
        {"no template", {{"a.bmp", bild}}},
        {"two templates", {{"A.vor", vorlage}, {"B.vor", vorlage}}},
        {"template named ..", {{"...vor", vorlage}}},
    };
    ASSERT_NO_FATAL_FAILURE(Archiv(pfad("leer.brv"), {{"Gut.vor", vorlage}}));
    const auto vorher = Dateien();
    const album::tAlbum album = album::kern().AlbumDaten;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string archiv = pfad("boese.brv");
        ASSERT_NO_FATAL_FAILURE(Archiv(archiv, f.eintraege));
        const auto ergebnis = Importiere(archiv);
        EXPECT_FALSE(ergebnis.ok);
        EXPECT_FALSE(ergebnis.meldung.empty());
        fs::remove(archiv);
        EXPECT_EQ(Dateien(), vorher);
    }
    // A file that is no archive at all.
    std::ofstream(pfad("kein.brv")) << "kein zip";
    EXPECT_FALSE(Importiere(pfad("kein.brv")).ok);
    EXPECT_EQ(album::kern().AlbumDaten, album);
}

// One flipped byte in an entry's data: the stored picture fails its checksum, the packed one its
// stream or its checksum. Either refuses the archive as a whole and names the entry and the real
// reason, in the user's language.
TEST_F(VorlagenexportTest, DamagedEntryRefusesTheArchiveWithItsReason)
{
    const auto vorlage = album::AlbumAlsBytes(album::AlsVorlage(album::kern().AlbumDaten),
                                              album::KopfFuer(album::Dateiart::Vorlage));
    std::vector<uint8_t> bild(4096);
    for (size_t i = 0; i < bild.size(); ++i)
        bild[i] = static_cast<uint8_t>((i * 7) % 13 + (i / 512));
    struct Fall {
        const char* name;
        zip_int32_t art;
        const char* deutsch;
        const char* englisch;
    };
    const std::vector<Fall> faelle{
        {"stored", ZIP_CM_STORE, "Prüfsumme", "checksum"},
        {"deflated", ZIP_CM_DEFLATE, "beschädigt", "damaged"},
    };
    const auto vorher = Dateien();
    for (const Fall& f : faelle) {
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (englisch ? " en" : " de"));
            album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
            const std::string archiv = pfad("kaputt.brv");
            {
                int code = 0;
                zip_t* za = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
                ASSERT_NE(za, nullptr);
                const zip_int64_t i =
                    zip_file_add(za, "Bild.bmp", zip_source_buffer(za, bild.data(), bild.size(), 0), 0);
                ASSERT_EQ(i, 0);
                ASSERT_EQ(zip_set_file_compression(za, 0, f.art, 0), 0);
                ASSERT_GE(zip_file_add(za, "Gut.vor", zip_source_buffer(za, vorlage.data(), vorlage.size(), 0), 0), 0);
                ASSERT_EQ(zip_close(za), 0);
            }
            // The first entry's data follow its local header: 30 bytes, the name and the extra field.
            auto bytes = testhilfe::LiesBytes(archiv);
            const size_t daten = 30 + (bytes[26] | bytes[27] << 8) + (bytes[28] | bytes[29] << 8);
            const size_t laenge = bytes[18] | bytes[19] << 8 | bytes[20] << 16;
            ASSERT_LT(daten + laenge, bytes.size());
            bytes[daten + laenge / 2] ^= 0x10;
            testhilfe::SchreibeBytes(archiv, bytes);

            const auto ergebnis = Importiere(archiv);
            EXPECT_FALSE(ergebnis.ok);
            EXPECT_NE(ergebnis.meldung.find("Bild.bmp"), std::string::npos) << ergebnis.meldung;
            EXPECT_NE(ergebnis.meldung.find(englisch ? f.englisch : f.deutsch), std::string::npos) << ergebnis.meldung;
            EXPECT_EQ(ergebnis.meldung.find("No error"), std::string::npos) << ergebnis.meldung;
            fs::remove(archiv);
            EXPECT_EQ(Dateien(), vorher);
        }
    }
    EXPECT_EQ(vorlagen::ListeVorlagen(), std::vector<std::string>{"Sommer"});
}

// The commands: the template chosen by its preview, the archive's name proposed from it; the
// import reports a refusal in the user's language.
TEST_F(VorlagenexportTest, CommandsAskForTheirFiles)
{
    mDialoge->bildauswahlen = {album::BildwahlAus(KatalogOrdner() + "Sommer.jpg")};
    mDialoge->dateien = {pfad("Sommer.brv")};
    const auto exportiert = Befehl(vorlagen::VorlageExportieren);
    ASSERT_TRUE(exportiert.wert);
    EXPECT_TRUE(exportiert.nachrichten.empty());
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].name, "Sommer.brv");
    EXPECT_EQ(mDialoge->bildauswahlModi, std::vector<album::Explorermodus>{album::Explorermodus::Albumvorlagen});

    // Cancelled choices end quietly.
    for (const auto& abgebrochen : {Befehl(vorlagen::VorlageExportieren), Befehl(vorlagen::VorlageImportieren)}) {
        EXPECT_FALSE(abgebrochen.wert);
        EXPECT_TRUE(abgebrochen.nachrichten.empty());
    }

    // The template is in the catalogue already: the refusal comes back, in the user's language.
    for (const auto& [sprache, anfang, titel] : {std::tuple{"deutsch", "Die Vorlage ließ sich nicht importieren: ", "Achtung"},
                                                 std::tuple{"englisch", "The template could not be imported: ", "Attention"}}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        mDialoge->dateien = {pfad("Sommer.brv")};
        const auto importiert = Befehl(vorlagen::VorlageImportieren);
        EXPECT_FALSE(importiert.wert);
        ASSERT_EQ(importiert.nachrichten.size(), 1u);
        EXPECT_EQ(importiert.nachrichten[0].text.rfind(anfang, 0), 0u) << importiert.nachrichten[0].text;
        EXPECT_EQ(importiert.nachrichten[0].stil, album::Stil::Ausrufezeichen);
        EXPECT_EQ(importiert.nachrichten[0].titel, titel);
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
