// The page background dialog's model over pages without windows: what it asks of them (play mode,
// the background's file, the page sound, a fresh background) while loading, on OK and on closing.

#include <filesystem>
#include <string>
#include <vector>

#include "album/Albumoperationen.h"
#include "album/Kern.h"
#include "dialogs/hintergrund/FrageHintergrund.h"
#include "support/Dialogfixture.h"

using hintergrund::FrageHintergrund;

namespace {

// Pages that note what the dialog asks of them; a background name without a folder stands for
// the file of that name in `vorlagen`.
class Probeseiten : public hintergrund::IHintergrundseite {
public:
    bool spielt = true;
    std::vector<std::string> klaenge;   // sounds played, "" for a stop
    std::vector<int16_t> gezeichnet;    // slots whose background was drawn afresh
    mutable std::vector<std::string> gefragt;  // background names looked up
    std::string vorlagen;

    [[nodiscard]] bool Spielmodus() const override { return spielt; }
    void SpielmodusAus() override { spielt = false; }
    [[nodiscard]] std::string HintergrundPfad(const std::string& name) const override
    {
        gefragt.push_back(name);
        return name.find('/') == std::string::npos ? vorlagen + name : name;
    }
    void SpieleSeitenklang(const std::string& datei) override { klaenge.push_back(datei); }
    void ZeichneHintergrund(int16_t slot) override { gezeichnet.push_back(slot); }
};

class Hintergrundmodell : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        ASSERT_TRUE(album::AlbumNeu());
        mSlot = album::kern().AlbumDaten.Seitenliste[1].Slot;
        ASSERT_GT(mSlot, 0);
        seite().Seitenklang = pfad("klang.wav");
        mSeiten.vorlagen = pfad("vorlagen/");
        std::filesystem::create_directories(mSeiten.vorlagen);
    }

    album::tSeite& seite() { return album::kern().SeitenDaten[static_cast<size_t>(mSlot)]; }

    Probeseiten mSeiten;
    int16_t mSlot = 0;
};

// Loading ends play mode and looks the background's name up among the pages' files: the name stays,
// and the preview shows the picture when its file is there, else the colour.
TEST_F(Hintergrundmodell, LadenBeendetDenSpielmodusUndSuchtDasBild)
{
    seite().Hintergrundbild = "Papier.jpg";
    for (const bool da : {false, true}) {
        SCOPED_TRACE(da);
        if (da)
            testhilfe::SchreibeBytes(pfad("vorlagen/Papier.jpg"), {1, 2, 3});
        mSeiten.spielt = true;
        mSeiten.gefragt.clear();
        FrageHintergrund d(mSeiten, mSlot);
        d.Form_Load();
        EXPECT_FALSE(mSeiten.spielt);
        EXPECT_EQ(mSeiten.gefragt, std::vector<std::string>{"Papier.jpg"});
        EXPECT_EQ(d.Bildpfad, "Papier.jpg");
        EXPECT_EQ(d.VorschauMitBild, da);
        EXPECT_TRUE(mSeiten.klaenge.empty());
    }
}

// OK plays the page's sound when play mode runs again by then, else stops it; a changed background
// (picture, colour, sound or time) draws the page's background afresh, a changed title alone not.
TEST_F(Hintergrundmodell, OKSpieltDenSeitenklangUndZeichnetNeu)
{
    struct Fall {
        bool spielt;
        bool farbeGeaendert;
        std::vector<std::string> klaenge;
        bool gezeichnet;
    };
    const std::string klang = pfad("klang.wav");
    const Fall faelle[] = {
        {true, true, {klang}, true},
        {false, true, {""}, true},
        {true, false, {klang}, false},
        {false, false, {""}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spielt) + std::to_string(f.farbeGeaendert));
        FrageHintergrund d(mSeiten, mSlot);
        d.Form_Load();
        mSeiten.klaenge.clear();
        mSeiten.gezeichnet.clear();
        mSeiten.spielt = f.spielt;
        if (f.farbeGeaendert)
            d.Hintergrundfarbe = seite().Hintergrundfarbe + 1;
        d.txtTitel_Change("Titel " + std::to_string(f.spielt));
        d.OK_Click();
        EXPECT_TRUE(d.Geschlossen());
        EXPECT_EQ(mSeiten.klaenge, f.klaenge);
        EXPECT_EQ(mSeiten.gezeichnet, f.gezeichnet ? std::vector<int16_t>{mSlot} : std::vector<int16_t>{});
        // Closing after OK stops nothing more.
        d.Form_Unload();
        EXPECT_EQ(mSeiten.klaenge, f.klaenge);
    }
}

// The test button plays the chosen sound; cancelling stops it once, however often it is closed.
TEST_F(Hintergrundmodell, TestUndAbbrechen)
{
    FrageHintergrund d(mSeiten, mSlot);
    d.Form_Load();
    d.cmdTest_Click();
    d.Abbrechen_Click();
    d.Form_Unload();
    EXPECT_EQ(mSeiten.klaenge, (std::vector<std::string>{pfad("klang.wav"), ""}));
    EXPECT_TRUE(mSeiten.gezeichnet.empty());
}

}  // namespace
