// Unsaved work kept when the program is ended with nobody to ask, and offered to the next start:
// the album record and every changed page, all or nothing, and only while there is something
// unsaved; restored, the album opens with the kept pages in place of their files, all unsaved,
// and what was kept goes.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Wiederherstellung.h"
#include "platform/Dateien.h"
#include "platform/Dateisperre.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
using E = album::Speicherergebnis;

class WiederherstellungTest : public testhilfe::DialogAlbumTest {
protected:
    // The first page's first text, as the program holds it.
    static std::string& text(int16_t position)
    {
        auto& k = kern();
        const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[static_cast<size_t>(position)].Slot);
        return k.SeitenDaten[slot].Texte[1].Eingabetext;
    }
    static void aendere(int16_t position, const std::string& neu)
    {
        auto& k = kern();
        text(position) = neu;
        k.SeitenStatus[static_cast<size_t>(k.AlbumDaten.Seitenliste[static_cast<size_t>(position)].Slot)].Geaendert = album::kWahr;
        k.AlbumDaten.Geaendert = album::kWahr;
    }
    // "Reise" of two pages with a text each; saved in "alben/" when `speichern`.
    void legeAlbumAn(bool speichern)
    {
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        (void)album::haken().NeueSeite("Zwei");
        auto& k = kern();
        k.AlbumDaten.Albumname = "Reise";
        for (int16_t i = 1; i <= 2; ++i) {
            const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[static_cast<size_t>(i)].Slot);
            k.SeitenDaten[slot].Texte.push_back(album::tTextElement{});
            k.SeitenDaten[slot].Texte[1].Eingabetext = "Seite " + std::to_string(i);
        }
        if (speichern) {
            mDialoge->dateien = {pfad("alben/Reise.apr")};
            ASSERT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
        }
    }
};

TEST_F(WiederherstellungTest, OhneUngespeichertesWirdNichtsAufbewahrt)
{
    legeAlbumAn(true);
    EXPECT_TRUE(album::SichereUngespeichertes(kern().Programmpfad));
    EXPECT_TRUE(album::LiegendeSicherungen(kern().Programmpfad).empty());
}

// The second page changed since the save: kept, and restored in place of its file, unsaved, with
// the first page read from its file; the album's lock is taken, and what was kept is gone.
TEST_F(WiederherstellungTest, EinGespeichertesAlbumKommtMitSeinenAenderungenWieder)
{
    legeAlbumAn(true);
    aendere(2, "geändert");
    ASSERT_TRUE(album::SichereUngespeichertes(kern().Programmpfad));
    // The next start: a new album, the changes given up here.
    mDialoge->ungespeichert = {album::Antwort::Nein};
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    auto& k = kern();
    const auto liegend = album::LiegendeSicherungen(kern().Programmpfad);
    ASSERT_EQ(liegend.size(), 1u);
    EXPECT_EQ(liegend[0].album, pfad("alben/Reise.apr"));
    EXPECT_EQ(liegend[0].name, "Reise");
    const auto geoeffnet = album::StelleWiederHer(liegend[0], [](const album::Nachrichten&, const album::Nachricht&) {
        return album::Antwort::Nein;
    });
    EXPECT_TRUE(geoeffnet.wert);
    EXPECT_TRUE(geoeffnet.nachrichten.empty());
    EXPECT_EQ(k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei, pfad("alben/Reise.apr"));
    EXPECT_EQ(text(1), "Seite 1");
    EXPECT_EQ(text(2), "geändert");
    EXPECT_NE(k.AlbumDaten.Geaendert, 0);
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot)].Geaendert, 0);
    EXPECT_NE(k.SeitenStatus[static_cast<size_t>(k.AlbumDaten.Seitenliste[2].Slot)].Geaendert, 0);
    EXPECT_EQ(platform::Dateisperre(album::Sperrdatei(pfad("alben/Reise.apr"))).Zustand(),
              platform::Dateisperre::Stand::Anderswo);
    EXPECT_TRUE(album::LiegendeSicherungen(kern().Programmpfad).empty());
    // Saved now, the page file holds the kept text and nothing is asked.
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), E::Gespeichert);
    EXPECT_EQ(album::LeseSeitenDatei(pfad("alben/Zwei.apg")).wert->Texte[1].Eingabetext, "geändert");
    EXPECT_TRUE(mDialoge->knopffrageTexte.empty());
}

// What the files the kept work stood on hold when the next start restores it: as they were, or
// another program (a second Brisora) saved over them meanwhile, or kept by an earlier version that
// did not record them. The offer names the changed and the removed files; the restored album's save
// asks before it writes over them or makes them anew, and "Abbrechen" leaves the other program's
// files as they are. A stand not known matches no file, not even an empty one.
TEST_F(WiederherstellungTest, EineSicherungUeberSeitherGeaendertenDateienFragtVorDemUeberschreiben)
{
    enum class Dazwischen { Nichts, AlbumGespeichert, SeiteGespeichert, SeiteEntfernt, FruehereVersion, FruehereVersionLeer };
    const struct {
        const char* name;
        Dazwischen dazwischen;
        std::vector<std::string> geaendert;  // below "alben/"
        bool unbekannt;
        bool fragt;
    } faelle[] = {
        {"nichts dazwischen", Dazwischen::Nichts, {}, false, false},
        {"das Album gespeichert", Dazwischen::AlbumGespeichert, {"Reise.apr"}, false, true},
        {"die bewahrte Seite gespeichert", Dazwischen::SeiteGespeichert, {"Zwei.apg"}, false, true},
        {"die bewahrte Seite entfernt", Dazwischen::SeiteEntfernt, {"Zwei.apg"}, false, true},
        {"von einer früheren Version bewahrt", Dazwischen::FruehereVersion, {}, true, true},
        {"von einer früheren Version bewahrt, das Album leer", Dazwischen::FruehereVersionLeer, {}, true, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        mDialoge->ungespeichert = {album::Antwort::Nein, album::Antwort::Nein};
        fs::remove_all(pfad("alben"));
        fs::create_directories(pfad("alben"));
        legeAlbumAn(true);
        aendere(2, "geändert");
        ASSERT_TRUE(album::SichereUngespeichertes(kern().Programmpfad));
        auto liegend = album::LiegendeSicherungen(kern().Programmpfad);
        ASSERT_EQ(liegend.size(), 1u);
        // The other program: a page of its own added to the album, or its text on the page kept here.
        const std::string albumdatei = pfad("alben/Reise.apr");
        auto anderes = *album::LeseAlbumDatei(albumdatei).wert;
        auto seiteZwei = *album::LeseSeitenDatei(pfad("alben/Zwei.apg")).wert;
        switch (fall.dazwischen) {
        case Dazwischen::Nichts:
            break;
        case Dazwischen::AlbumGespeichert:
            anderes.Seitenliste.push_back(anderes.Seitenliste[1]);
            anderes.Seitenliste.back().Seitenname = "Drei";
            anderes.Seitenliste.back().Dateiname = "Drei.apg";
            ++anderes.Seitenanzahl;
            ASSERT_FALSE(platform::SchreibeAtomar(albumdatei, album::AlbumAlsBytes(anderes, album::KopfFuer(album::Dateiart::Album))));
            break;
        case Dazwischen::SeiteGespeichert:
            seiteZwei.Texte[1].Eingabetext = "vom anderen";
            ASSERT_FALSE(platform::SchreibeAtomar(pfad("alben/Zwei.apg"), album::SeiteAlsBytes(seiteZwei, album::KopfFuer(album::Dateiart::Seite))));
            break;
        case Dazwischen::SeiteEntfernt:
            ASSERT_TRUE(fs::remove(pfad("alben/Zwei.apg")));
            break;
        case Dazwischen::FruehereVersion:
            ASSERT_TRUE(fs::remove(liegend[0].ordner + "grundlage"));
            break;
        case Dazwischen::FruehereVersionLeer:
            ASSERT_TRUE(fs::remove(liegend[0].ordner + "grundlage"));
            ASSERT_FALSE(platform::SchreibeAtomar(albumdatei, platform::Bytes{}));
            break;
        }
        const auto albumVorher = testhilfe::LiesBytes(albumdatei);
        const auto seiteVorher = testhilfe::LiesBytes(pfad("alben/Zwei.apg"));
        // The next start: a new album, the changes given up here.
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        liegend = album::LiegendeSicherungen(kern().Programmpfad);
        ASSERT_EQ(liegend.size(), 1u);
        std::vector<std::string> geaendert;
        for (const auto& datei : fall.geaendert)
            geaendert.push_back(pfad("alben/" + datei));
        EXPECT_EQ(liegend[0].geaendert, geaendert);
        EXPECT_EQ(liegend[0].grundlageUnbekannt, fall.unbekannt);
        ASSERT_TRUE(album::StelleWiederHer(liegend[0], {}).wert);
        EXPECT_EQ(text(2), "geändert");

        mDialoge->knopffrageTexte.clear();
        mDialoge->knopffragen = {2};  // "Abbrechen"
        const auto gespeichert = testhilfe::SpeichereAlbum(false);
        if (!fall.fragt) {
            EXPECT_EQ(gespeichert, E::Gespeichert);
            EXPECT_TRUE(mDialoge->knopffrageTexte.empty());
            continue;
        }
        EXPECT_EQ(gespeichert, E::Abgebrochen);
        ASSERT_EQ(mDialoge->knopffrageTexte.size(), 1u);
        EXPECT_NE(mDialoge->knopffrageTexte[0].find(fall.geaendert.empty() ? albumdatei : geaendert[0]), std::string::npos);
        EXPECT_EQ(testhilfe::LiesBytes(albumdatei), albumVorher);
        EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Zwei.apg")), seiteVorher);
        EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
        EXPECT_NE(kern().SeitenStatus[static_cast<size_t>(kern().AlbumDaten.Seitenliste[2].Slot)].Geaendert, 0);
    }
}

// An album never saved has no files: it comes back whole from what was kept, unsaved, with no file.
TEST_F(WiederherstellungTest, EinNieGespeichertesAlbumKommtGanzWieder)
{
    legeAlbumAn(false);
    aendere(1, "eins");
    aendere(2, "zwei");
    ASSERT_TRUE(album::SichereUngespeichertes(kern().Programmpfad));
    // The next start: a new album, the changes given up here.
    mDialoge->ungespeichert = {album::Antwort::Nein};
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    const auto liegend = album::LiegendeSicherungen(kern().Programmpfad);
    ASSERT_EQ(liegend.size(), 1u);
    EXPECT_EQ(liegend[0].album, "");
    EXPECT_TRUE(album::StelleWiederHer(liegend[0], {}).wert);
    EXPECT_EQ(kern().AlbumDaten.Albumname, "Reise");
    EXPECT_TRUE(kern().AlbumDaten.Albumdatei.empty());
    ASSERT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(text(1), "eins");
    EXPECT_EQ(text(2), "zwei");
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
}

}  // namespace
