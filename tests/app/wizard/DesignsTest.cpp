// The album designs shipped with the program: a first start installs them, the wizard offers
// them, each loads with its pictures, and they are what the template generator writes.

#include <filesystem>
#include <set>

#include <QLabel>
#include <QPushButton>

#include "AssistentFixture.h"
#include "album/Albumdatei.h"
#include "app/wizard/frmWizzard.h"
#include "options/vorlagen/Vorlageladen.h"
#include "platform/Programmordner.h"
#include "scripts/vorlagenbau/Designs.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

// Gives each test a program folder filled from the shipped resources, as a first start leaves it,
// so the wizard, the loader and the generator comparison all work on installed files.
class Designs : public testhilfe::AssistentTestbasis {
protected:
    void SetUp() override
    {
        AssistentTestbasis::SetUp();
        // A true result is a failure here. The fatal assertion in the set-up also keeps the test
        // body from running on an incomplete folder.
        ASSERT_FALSE(platform::RichteProgrammordnerEin(kern().Programmpfad, platform::ShippedRessourcen()));
    }

    // Ends in a slash, so callers append a design name directly.
    [[nodiscard]] static std::string katalog() { return kern().Programmpfad + "Vorlagen/"; }

    // The files of a catalogue, relative to it.
    static std::set<std::string> dateien(const std::string& ordner)
    {
        // A set, because directory iteration has no fixed order and the comparison must not depend
        // on it. Folders are not entered themselves, so an empty one makes no difference.
        std::set<std::string> namen;
        for (const auto& e : fs::recursive_directory_iterator(ordner))
            if (e.is_regular_file())
                namen.insert(fs::relative(e.path(), ordner).string());
        return namen;
    }
};

TEST_F(Designs, ErsterStartBringtDieDesignsUndDerAssistentBlaettertDarin)
{
    const std::vector<std::string> namen = designs::Designnamen();
    // Guards the accesses to front() and namen[1] below.
    ASSERT_GE(namen.size(), 3u);
    assistent::frmWizzard fenster({}, false);
    fenster.cmdWeiter_Click();  // the design step
    // Built in the order of Designnamen(), so the comparison checks the order of the offered
    // designs as well as their names.
    std::vector<std::string> vorschauen;
    for (const std::string& name : namen)
        vorschauen.push_back(name + ".jpg");
    EXPECT_EQ(fenster.Logik().Designs(), vorschauen);
    EXPECT_EQ(fenster.Logik().Designtitel(), "Wählen Sie ein Design: " + namen.front());

    // Finds a button by its exact caption. The UTF-8 conversion matters for the umlaut in "<
    // Zurück".
    auto knopf = [&fenster](const char* text) {
        for (auto* k : fenster.findChildren<QPushButton*>())
            if (k->text() == QString::fromUtf8(text))
                return k;
        // The cast gives both returns the same type, which the deduced return type of the lambda
        // requires.
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* vor = knopf("Vor >");
    QPushButton* zurueck = knopf("< Zurück");
    ASSERT_TRUE(vor && zurueck);
    // Checked before the click, because click() does nothing on a disabled button.
    EXPECT_TRUE(vor->isEnabled());
    vor->click();
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_EQ(fenster.Logik().Designtitel(), "Wählen Sie ein Design: " + namen[1]);
    bool vorschauGezeigt = false;
    // isVisibleTo() asks whether the label would show if the window did; the test never calls
    // show(). The width limit keeps small pictures from passing as the preview.
    for (auto* bild : fenster.findChildren<QLabel*>())
        vorschauGezeigt = vorschauGezeigt || (bild->isVisibleTo(&fenster) && !bild->pixmap().isNull() &&
                                              bild->pixmap().width() >= 700);
    EXPECT_TRUE(vorschauGezeigt);
}

TEST_F(Designs, JedesDesignLaedtMitSeinenBildernAusDemProgrammordner)
{
    for (const std::string& name : designs::Designnamen()) {
        SCOPED_TRACE(name);
        // Fatal, because the checks below read the global AlbumDaten, which would not hold this
        // design after a failed load.
        ASSERT_EQ(vorlagen::LadeAlbumvorlage(katalog() + name + ".jpg").wert, vorlagen::Ladeausgang::Geladen);
        const album::tAlbum& a = kern().AlbumDaten;
        const std::string bilder = katalog() + name + "/";
        for (const album::tSeite* seite : {&a.Seitenvorlage, &a.Umschlagvorlage}) {
            for (const std::string* pfad : {&seite->Hintergrundbild, &seite->Navigation.BildZurueck,
                                            &seite->Navigation.BildInhalt, &seite->Navigation.BildVor}) {
                // rfind with position 0 can match only at the start, so 0 means the path begins
                // with the design's own folder.
                EXPECT_EQ(pfad->rfind(bilder, 0), 0u) << *pfad;
                EXPECT_TRUE(fs::is_regular_file(*pfad)) << *pfad;
            }
            // A design brings its look, never pictures or texts onto every page.
            EXPECT_EQ(seite->Bilder.size(), 1u);
            // Size 1 means no elements: entry 0 is a placeholder and real elements count from 1.
            EXPECT_EQ(seite->Texte.size(), 1u);
        }
        EXPECT_NE(a.Seitenvorlage.Hintergrundbild, a.Umschlagvorlage.Hintergrundbild);
        EXPECT_EQ(a.Schriften.Ueberschrift.Schriftart.rfind("DejaVu", 0), 0u);
        EXPECT_NE(a.Seitenvorlage.Navigation.Rahmen(), "");
    }
}

TEST_F(Designs, DieMitgeliefertenSindWasDerVorlagenbauSchreibt)
{
    const std::string mitgeliefert = katalog();
    ASSERT_TRUE(designs::SchreibeDesigns(pfad("neu/")));
    const std::string neu = pfad("neu/Vorlagen/");
    // Fails on a file missing from either side; the loop still runs and names the designs whose
    // contents differ.
    EXPECT_EQ(dateien(neu), dateien(mitgeliefert));
    for (const std::string& name : designs::Designnamen()) {
        SCOPED_TRACE(name);
        auto geschrieben = album::LeseAlbumDatei(neu + name + ".vor");
        auto gefunden = album::LeseAlbumDatei(mitgeliefert + name + ".vor");
        // Both reads must have succeeded before their values are dereferenced. The comparison is
        // between the albums as read, not between file bytes.
        ASSERT_TRUE(geschrieben && gefunden);
        EXPECT_TRUE(*geschrieben.wert == *gefunden.wert) << "scripts/vorlagen.sh makes resources/Vorlagen anew";
    }
}

}  // namespace
