// Unsaved work kept when the program is ended with nobody to ask, and offered to the next start:
// the album record and every changed page, all or nothing, and only while there is something
// unsaved; restored, the album opens with the kept pages in place of their files, all unsaved,
// and what was kept goes.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Wiederherstellung.h"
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
