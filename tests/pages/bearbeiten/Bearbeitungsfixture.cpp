/*
 * Gives the editing tests a page filled with several kinds of elements and records the toolbar
 * button states that the program reports.
 */
#include "Bearbeitungsfixture.h"

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Reihenfolge.h"

namespace testhilfe {

void BearbeitungsTest::SetUp()
{
    SeitenTest::SetUp();
    album::haken().Toolbar1Knopf = [this](int index, bool aktiv) { mKnoepfe[index] = aktiv; };
}

// The toolbar hook captures this fixture, so it is reset before the fixture goes away.
void BearbeitungsTest::TearDown()
{
    album::haken().Zuruecksetzen();
    SeitenTest::TearDown();
}

// The order list is brought up to date after the last element is added and before the page is
// drawn. Both pictures are shown at ten times their file's size, 8 by 6 as 80 by 60.
void BearbeitungsTest::fuelleSeite()
{
    auto& s = seite();
    s.Bilder.push_back(BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
    s.Bilder.push_back(BildElement(bilddatei("b.png", 6, 8, Qt::blue), 200, 40, 60, 80));
    s.Texte.push_back(TextElement("Eins", 10, 300));
    s.Texte.push_back(TextElement("Zwei", 150, 320));
    s.Panoramen.push_back(PanoramaElement(400, 20, 200, 100));
    s.Suchmaschinen.push_back(SuchElement(400, 300, 120, 40));
    s.Suchmaschinen.push_back(SuchElement(400, 400, 100, 30));
    album::PruefeReihenfolge(s);  // as a page read from its file has it
    mFlaeche->NeuZeichnen();
}

std::string BearbeitungsTest::snapshotOrdner() const { return album::kern().Programmpfad + "Temp/"; }

album::tPanoramaElement PanoramaElement(int16_t links, int16_t oben, int16_t breite, int16_t hoehe)
{
    album::tPanoramaElement e;
    e.Links = links;
    e.Oben = oben;
    e.Breite = breite;
    e.Hoehe = hoehe;
    // A copy that took over just the first picture would lose these two values.
    e.Panoramabilder[3].HotX1[2] = 17;  // something beyond the first picture, to be carried along
    e.Panoramabilder[20].BildURL = "letztes.jpg";
    return e;
}

}  // namespace testhilfe
