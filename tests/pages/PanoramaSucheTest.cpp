/*
 * Checks that panoramas and search fields get from a page record into their controls and, for
 * panoramas, back again. The tests append records to the page in slot 1, let NeuZeichnen build the
 * controls, and then read these by property name or through their own methods. SpeicherePanoramen
 * carries a panorama control's state back into the record, which is then compared member by member
 * or in single values. A search leaves its field as a posted call to the album's search hook, so
 * posted events must be delivered before the result can be judged.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Kern.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Aktivierung.h"
#include "pages/Panoramen.h"
#include "pages/Seitenbau.h"
#include "pages/Spielmodus.h"
#include "pages/Suchfeld.h"
#include "Seitenfixture.h"

using album::Elementart;
using namespace seiten;

namespace {

// Hole's result counts as false on success. A failed read is reported with the property's name and
// the test goes on with whatever the variant holds, so the checks after it still run.
QVariant holeWert(QObject* o, const QString& name)
{
    QVariant wert;
    EXPECT_FALSE(steuerung::Hole(o, name, wert)) << name.toStdString();
    return wert;
}

// Gives the pictures differing values, so that a mix-up between them shows. MaxBild and
// AktuellesBild go in unchecked, which lets a test build a damaged record; only the filling stops
// at picture 20. With maxBild 4, picture 3 gets zoom "full", XStart 30 and next picture 4, while
// picture 4 leads back to 0.
album::tPanoramaElement PanoramaDatensatz(int16_t maxBild, int16_t aktuell)
{
    album::tPanoramaElement e;
    e.Links = 20;
    e.Oben = 30;
    e.Breite = 300;
    e.Hoehe = 150;
    e.MaxBild = maxBild;
    e.AktuellesBild = aktuell;
    for (int i = 0; i <= std::min<int>(maxBild, 20); ++i) {
        album::tPanoramaBild& b = e.Panoramabilder[static_cast<size_t>(i)];
        b.BildURL = "/bilder/pano" + std::to_string(i) + ".jpg";
        b.ZoomStart = i % 2 ? "full" : "150";
        b.XStart = 10 * i;
        b.YStart = 5 * i;
        b.NextBild = (i + 1) % (maxBild + 1);
        b.NextZeit = 1000 + i;
        b.Rundum = i % 2 ? album::kWahr : album::kFalsch;
        // 0 would name the first picture, so the hotspots without a target hold -1; only the first
        // hotspot gets a target.
        b.HotZiel.fill(-1);
        b.HotZiel[0] = static_cast<int16_t>((i + 1) % (maxBild + 1));
        b.HotX1[0] = 1;
        b.HotX2[0] = 40;
        // The arrays count from 0, the control's hotspot names from 1: the 77 at index 8 is read
        // back as Hotspot9_Y2.
        b.HotY1[8] = 7;
        b.HotY2[8] = 77;
    }
    return e;
}

// The first member in which two panorama records differ, for a readable failure.
std::string unterschied(const album::tPanoramaElement& a, const album::tPanoramaElement& b)
{
    if (a.Links != b.Links || a.Oben != b.Oben || a.Breite != b.Breite || a.Hoehe != b.Hoehe)
        return "Platz";
    if (a.MaxBild != b.MaxBild || a.AktuellesBild != b.AktuellesBild)
        return "MaxBild/AktuellesBild";
    // Runs over the whole array and not just up to MaxBild, so a stray write to a picture above
    // the last is found too.
    for (size_t i = 0; i < a.Panoramabilder.size(); ++i) {
        const auto& x = a.Panoramabilder[i];
        const auto& y = b.Panoramabilder[i];
        const std::string bild = "Bild " + std::to_string(i) + ": ";
        if (x.BildURL != y.BildURL)
            return bild + x.BildURL + " / " + y.BildURL;
        if (x.AltBild != y.AltBild)
            return bild + "AltBild";
        if (x.ZoomStart != y.ZoomStart)
            return bild + x.ZoomStart + " / " + y.ZoomStart;
        if (x.XStart != y.XStart || x.YStart != y.YStart)
            return bild + "Start";
        if (x.NextBild != y.NextBild || x.NextZeit != y.NextZeit)
            return bild + "Next " + std::to_string(x.NextBild) + " " + std::to_string(y.NextBild);
        if (x.Rundum != y.Rundum)
            return bild + "Rundum";
        if (x.HotX1 != y.HotX1 || x.HotX2 != y.HotX2 || x.HotY1 != y.HotY1 || x.HotY2 != y.HotY2)
            return bild + "Hotspots";
        if (x.HotZiel != y.HotZiel)
            return bild + "HotZiel";
    }
    // The full comparison catches members that have no check of their own above: "sonst" means one
    // of those differs, an empty text that the records are equal.
    return a == b ? "" : "sonst";
}

}  // namespace

class PanoramaSuche : public testhilfe::SeitenTest {};

TEST_F(PanoramaSuche, AktivierungUndRueckschriftGebenDenselbenDatensatz)
{
    seite().Panoramen.push_back(PanoramaDatensatz(4, 3));
    // Copied before the build, because it serves twice: to show that the activation changes
    // nothing, and as the base of what the copy-back must produce.
    const album::tPanoramaElement vorher = seite().Panoramen[1];
    mFlaeche->NeuZeichnen();
    QObject* p = mFlaeche->Panorbit1(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(holeWert(p, "URL_Count").toInt(), 4);
    EXPECT_EQ(holeWert(p, "URL_Index").toInt(), 3);
    // These values belong to the current picture, 3: its odd number gives zoom "full", and its
    // first hotspot leads to (3 + 1) % 5 = 4.
    EXPECT_EQ(holeWert(p, "PictureFromURL").toString(), "/bilder/pano3.jpg");
    EXPECT_EQ(holeWert(p, "Zoom_Startwert").toString(), "full");
    EXPECT_EQ(holeWert(p, "Hotspot1_URLName").toString(), "4");
    EXPECT_EQ(holeWert(p, "Hotspot2_URLName").toString(), "-1");
    EXPECT_EQ(holeWert(p, "Hotspot9_Y2").toInt(), 77);
    EXPECT_TRUE(holeWert(p, "NoEdit").toBool());
    EXPECT_EQ(unterschied(seite().Panoramen[1], vorher), "");  // the activation only reads

    // The copy-back empties the alternative names it writes and leaves pictures above the last.
    album::tPanoramaElement erwartet = vorher;
    // Picture 9 lies above MaxBild 4, so its text has to survive. The alternative name given to
    // picture 2 below is left out of the expectation, since it must be gone afterwards.
    erwartet.Panoramabilder[9].BildURL = "bleibt";
    seite().Panoramen[1].Panoramabilder[2].AltBild = "alt.jpg";
    seite().Panoramen[1].Panoramabilder[9].BildURL = "bleibt";
    ASSERT_TRUE(SpeicherePanoramen(1, 1));
    EXPECT_EQ(unterschied(seite().Panoramen[1], erwartet), "");
    // Copying back must leave the control on the picture it was showing.
    EXPECT_EQ(holeWert(p, "URL_Index").toInt(), 3);

    SetzePlaymode(album::kWahr);
    EXPECT_FALSE(holeWert(p, "NoEdit").toBool());
}

TEST_F(PanoramaSuche, KaputteIndizesErreichenDasSteuerelementNicht)
{
    seite().Panoramen.push_back(PanoramaDatensatz(30, 25));  // a damaged record: 21 pictures at most
    seite().Panoramen[1].Panoramabilder[20].NextZeit = 900000;  // beyond what a timer takes
    // A negative current picture is the other end of the range: the control must start at picture
    // 0.
    seite().Panoramen.push_back(PanoramaDatensatz(0, -4));
    mFlaeche->NeuZeichnen();
    QObject* p = mFlaeche->Panorbit1(1);
    ASSERT_NE(p, nullptr);
    // MaxBild 30 and current picture 25 both end at 20, the last index the record has.
    EXPECT_EQ(holeWert(p, "URL_Count").toInt(), 20);
    EXPECT_EQ(holeWert(p, "URL_Index").toInt(), 20);
    // Refused by the control, whose timer takes no such delay; the activation goes on to the end.
    EXPECT_EQ(holeWert(p, "Next_Time").toInt(), 0);
    EXPECT_EQ(holeWert(mFlaeche->Panorbit1(2), "URL_Index").toInt(), 0);

    // Values beyond the record's 2-byte members saturate.
    (void)steuerung::Setze(p, QStringLiteral("URL_Index"), 0);
    (void)steuerung::Setze(p, QStringLiteral("Hotspot3_X2"), 70000);
    (void)steuerung::Setze(p, QStringLiteral("Hotspot3_Y1"), -70000);
    // The hotspot values were set with URL_Index at 0, so they land in picture 0, and Hotspot3 is
    // index 2 there. 70000 becomes 32767 and -70000 becomes -32768 instead of wrapping round.
    ASSERT_TRUE(SpeicherePanoramen(1, 1));
    EXPECT_EQ(seite().Panoramen[1].Panoramabilder[0].HotX2[2], 32767);
    EXPECT_EQ(seite().Panoramen[1].Panoramabilder[0].HotY1[2], -32768);

    // A control with more pictures than the record holds writes only pictures 0 … 20.
    (void)steuerung::Setze(p, QStringLiteral("URL_Count"), 40);
    ASSERT_TRUE(SpeicherePanoramen(1, 1));
    EXPECT_EQ(seite().Panoramen[1].MaxBild, 20);
}

TEST_F(PanoramaSuche, SuchelementBekommtPlatzModusUndSprache)
{
    album::tSuchElement e;
    e.Links = 40;
    e.Oben = 50;
    e.Breite = 220;
    e.Hoehe = 30;
    // This text must not turn up as the field's search term, which starts empty.
    e.Eingabetext = "nicht gezeigt";
    seite().Suchmaschinen.push_back(e);
    seite().Reihenfolge.push_back({1, "suchmaschine"});
    album::kern().ProgrammOptionen.Sprache = "englisch";
    mFlaeche->NeuZeichnen();
    Suchfeld* feld = mFlaeche->SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->geometry(), QRect(40, 50, 220, 30));
    EXPECT_EQ(feld->Sprache(), "englisch");
    EXPECT_FALSE(feld->Playmode());
    EXPECT_TRUE(feld->Suchbegriff().isEmpty());
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty()) << "a page built anew shows none selected";
    ASSERT_TRUE(AktiviereSuchmaschine(1, 1));
    ASSERT_FALSE(mFlaeche->AuswahlListe().empty());
    EXPECT_EQ(mFlaeche->AuswahlListe().back(), (Auswahl{Elementart::Suchmaschine, 1}));

    SetzePlaymode(album::kWahr);
    EXPECT_TRUE(feld->Playmode());
    int suchen = 0;
    std::vector<std::string> albumsuchen;
    // The hook refers to the local list, so it has to be reset before the test ends.
    album::haken().SucheImAlbum = [&](const std::string& text) { albumsuchen.push_back(text); };
    QObject::connect(feld, &Suchfeld::Suche, [&] { ++suchen; });
    feld->cmdSuchen_Click();
    EXPECT_EQ(suchen, 0);  // nothing entered
    feld->SetSuchbegriff("Strand");
    feld->cmdSuchen_Click();
    EXPECT_EQ(suchen, 1);
    EXPECT_TRUE(albumsuchen.empty());  // it runs once the field's handler has returned
    // No event loop runs here, so the posted search call is delivered by hand; until then the list
    // stays empty although the signal has already come.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(albumsuchen, std::vector<std::string>{"Strand"});  // the field's search reaches the album search
    album::haken().Zuruecksetzen();
    // Activating an element that is already built must again hand it the mode held by the page
    // building.
    seitenbau().Playmodus = album::kWahr;
    ASSERT_TRUE(AktiviereSuchmaschine(1, 1));
    EXPECT_TRUE(feld->Playmode());
}

// A search asked for and the page's elements unloaded before the call came (the page built anew):
// the call goes with its field and never reads a field that is gone.
TEST_F(PanoramaSuche, EineSucheGehtMitIhremFeld)
{
    seite().Suchmaschinen.push_back({});
    seite().Reihenfolge.push_back({1, "suchmaschine"});
    mFlaeche->NeuZeichnen();
    Suchfeld* feld = mFlaeche->SuchMaschine(1);
    ASSERT_NE(feld, nullptr);
    SetzePlaymode(album::kWahr);
    std::vector<std::string> albumsuchen;
    album::haken().SucheImAlbum = [&](const std::string& text) { albumsuchen.push_back(text); };
    feld->SetSuchbegriff("Strand");
    feld->cmdSuchen_Click();
    // Unloading falls between the click and the delivery of the posted call. The field pointer
    // must not be used from here on.
    mFlaeche->EntladeElemente();
    // Without this delivery the empty list would prove nothing, because a call still waiting would
    // not have run either.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(albumsuchen.empty());
    album::haken().Zuruecksetzen();
}

// No order entries are added: the controls come from the element lists alone, and the order list
// only decides their stacking.
TEST_F(PanoramaSuche, JedeElementartAufEinerSeite)
{
    seite().Texte.push_back(testhilfe::TextElement("Text", 0, 0));
    seite().Bilder.push_back(testhilfe::BildElement(bilddatei("a.png", 8, 8), 0, 40, 30, 30));
    seite().Panoramen.push_back(PanoramaDatensatz(0, 0));
    seite().Suchmaschinen.push_back({});
    mFlaeche->NeuZeichnen();
    EXPECT_NE(mFlaeche->Label1(1), nullptr);
    EXPECT_NE(mFlaeche->Image1(1), nullptr);
    EXPECT_NE(mFlaeche->Panorbit1(1), nullptr);
    EXPECT_NE(mFlaeche->SuchMaschine(1), nullptr);
    std::vector<QString> texte;
    for (const auto& f : mFortschritt)
        texte.push_back(f.text);
    // The wording follows the German language setting of the fixture. A panorama is announced with
    // its number, the search elements together in one line.
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Panorama 1 wird geladen ..."), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Suchmaschinen werden geladen ..."), texte.end());
}
