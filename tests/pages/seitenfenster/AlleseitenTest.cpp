/*
 * Runs one change over all three pages of a saved album through AendereAlleSeitenZuEnde while two
 * of them are closed. The pages are built and written first, then two slots are freed, so the
 * change has to reach one page in memory and two through their files. The results are read where
 * each page lives: the open page from its slot, the closed ones from disk. A second run checks
 * that a missing file doesn't stop the rest.
 */
#include "pages/seitenfenster/Alleseiten.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/Seitenspeicherung.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

using Alleseiten = testhilfe::DialogAlbumTest;

// Three saved pages, each with one picture; only the second stays open.
TEST_F(Alleseiten, GeschlosseneSeitenWerdenGeladenGespeichertUndFreigegeben)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    // NeuesAlbum already brings the first page, so two more make the three.
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(album::haken().NeueSeite(""), 0);
    for (int16_t pos = 1; pos <= 3; ++pos) {
        const int16_t slot = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
        auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
        seite.Bilder.resize(3);
        seite.Bilder[1].RahmenTag() = "alt";
        seite.Bilder[2].RahmenTag() = "frei";
        seite.Bilder[2].Frei = album::kWahr;
        // The save needs this flag: an unchanged page that has a file is not written again.
        kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        ASSERT_EQ(testhilfe::SpeichereSeiteZuEnde(slot), seitenfenster::Speicherausgang::Gespeichert);
    }
    const int16_t offen = kern().AlbumDaten.Seitenliste[2].Slot;
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[1].Slot);
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[3].Slot);
    // Gives the template a picture 1 with an empty tag, so that a change reaching it would show
    // below.
    kern().AlbumDaten.Seitenvorlage.Bilder.resize(2);  // the templates stay as they are

    int aufrufe = 0;
    EXPECT_TRUE(testhilfe::AendereAlleSeitenZuEnde([&](album::tSeite& seite) {
        ++aufrufe;
        for (auto& bild : seite.Bilder)
            if (bild.Frei == 0)
                bild.RahmenTag() = "6,50,50,0,None,1,";
    }));
    EXPECT_EQ(aufrufe, 3);
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(offen)].Bilder[1].RahmenTag(), "6,50,50,0,None,1,");
    // The open page is left marked as changed, so its new tags still wait for a save.
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(offen)].Geaendert, album::kWahr);
    for (int16_t pos : {1, 3}) {
        const auto& eintrag = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        // Slot 0 means closed: the page holds no slot once the change has run.
        EXPECT_EQ(eintrag.Slot, 0);
        const auto gelesen = album::LeseSeitenDatei(eintrag.Ordner + eintrag.Dateiname);
        ASSERT_TRUE(gelesen) << pos;
        EXPECT_EQ(gelesen.wert->Bilder[1].RahmenTag(), "6,50,50,0,None,1,");
        EXPECT_EQ(gelesen.wert->Bilder[2].RahmenTag(), "frei");
    }
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Bilder[1].RahmenTag(), "");

    // A closed page whose file has gone is passed over.
    const auto& dritte = kern().AlbumDaten.Seitenliste[3];
    fs::remove(dritte.Ordner + dritte.Dateiname);
    aufrufe = 0;
    EXPECT_TRUE(testhilfe::AendereAlleSeitenZuEnde([&](album::tSeite&) { ++aufrufe; }));
    EXPECT_EQ(aufrufe, 2);
    EXPECT_FALSE(fs::exists(dritte.Ordner + dritte.Dateiname));
}

}  // namespace
