#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/anwahl/Anwahl.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenmauszeiger.h"
#include "pages/Spielmodus.h"
#include "pages/Textfeld.h"
#include "Seitenfixture.h"
#include "support/WarteBis.h"

using namespace seiten;
using testhilfe::BildElement;
using testhilfe::TextElement;

class Seitenflaeche_ : public testhilfe::SeitenTest {};

TEST_F(Seitenflaeche_, LeereSeite)
{
    album::kern().ProgrammOptionen.ScrollEinheitH = 0;  // 0 stands for the defaults 200 and 600
    mFlaeche->NeuZeichnen();
    EXPECT_EQ(mFlaeche->ObergrenzeImage1(), 0);
    EXPECT_EQ(mFlaeche->ObergrenzeLabel1(), 0);
    EXPECT_EQ(mFlaeche->HScroll1()->maximum(), 200);
    EXPECT_EQ(mFlaeche->VScroll1()->maximum(), 600);
    EXPECT_TRUE(mFlaeche->PicInhalt()->isHidden());
    EXPECT_TRUE(mFlaeche->PicVor()->isHidden());
    EXPECT_TRUE(mFlaeche->PicZurueck()->isHidden());
    ASSERT_FALSE(mFortschritt.empty());
    EXPECT_EQ(mFortschritt.front().text, "Seite wird geladen ...");
    EXPECT_EQ(mFortschritt.front().maximum, 11);
    EXPECT_EQ(mFortschritt.back().text, "Fertig ...");
    EXPECT_EQ(mFortschritt.back().wert, 0);
}

TEST_F(Seitenflaeche_, FreieBilderBekommenKeinSteuerelement)
{
    const std::string datei = bilddatei("a.png", 20, 10);
    seite().Bilder.resize(4);
    for (int i = 1; i <= 3; ++i)
        seite().Bilder[static_cast<size_t>(i)] = BildElement(datei, 10, 10, 100, 50);
    seite().Bilder[2].Frei = album::kWahr;
    mFlaeche->NeuZeichnen();
    EXPECT_NE(mFlaeche->Image1(1), nullptr);
    EXPECT_EQ(mFlaeche->Image1(2), nullptr);
    EXPECT_NE(mFlaeche->Image1(3), nullptr);
    // The picture texts run for free slots too, from 5 on; the maximum is set once.
    std::vector<std::pair<QString, int>> bilder;
    for (const auto& f : mFortschritt) {
        if (f.text.startsWith("Bild "))
            bilder.emplace_back(f.text, f.wert);
        if (&f != &mFortschritt.front()) {
            EXPECT_LE(f.maximum, 0) << f.text.toStdString();
        }
    }
    EXPECT_EQ(bilder, (std::vector<std::pair<QString, int>>{
                          {"Bild 1 wird geladen ...", 5}, {"Bild 2 wird geladen ...", 6}, {"Bild 3 wird geladen ...", 7}}));
    EXPECT_EQ(mFortschritt.front().maximum, 14);

    // A second rebuild gives the same controls.
    mFlaeche->NeuZeichnen();
    EXPECT_EQ(mFlaeche->ObergrenzeImage1(), 3);
    EXPECT_EQ(mFlaeche->Image1(2), nullptr);
}

TEST_F(Seitenflaeche_, ScrollbereichFolgtDenElementen)
{
    album::kern().ProgrammOptionen.ScrollEinheitH = 200;
    album::kern().ProgrammOptionen.ScrollEinheitV = 600;
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 4, 4), 150, 0, 100, 50));  // right edge 250
    seite().Bilder.push_back(BildElement(bilddatei("b.png", 4, 4), 0, 0, 150, 50));    // right edge 150
    mFlaeche->NeuZeichnen();
    EXPECT_EQ(mFlaeche->HScroll1()->maximum(), 250);
    EXPECT_EQ(mFlaeche->VScroll1()->maximum(), 600);
}

TEST_F(Seitenflaeche_, EnglischeTexteBisZurSchlusszeile)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    mFlaeche->NeuZeichnen();
    ASSERT_GE(mFortschritt.size(), 2U);
    EXPECT_EQ(mFortschritt.front().text, "Page will be loaded ...");
    EXPECT_EQ(mFortschritt[mFortschritt.size() - 2].text, "Ready ...");
    EXPECT_EQ(mFortschritt.back().text, "Ready ...");

    mFortschritt.clear();
    album::kern().ProgrammOptionen.Sprache = "";  // neither language: only the closing line
    mFlaeche->NeuZeichnen();
    ASSERT_EQ(mFortschritt.size(), 1U);
}

TEST_F(Seitenflaeche_, KaputteElementeHaltenDenAufbauNichtAuf)
{
    seite().Bilder.push_back(BildElement(pfad("fehlt.jpg"), 0, 0, 50, 50));
    seite().Bilder.push_back(BildElement(bilddatei("da.png", 8, 8), 60, 0, 50, 50));
    seite().Bilder[1].EffektTag() = "Lake,abc,(,";
    seite().Bilder[1].Drehwinkel() = 0;
    seite().Texte.push_back(TextElement("Hallo", 0, 100));
    seite().Reihenfolge.push_back({99, "bild"});
    seite().Reihenfolge.push_back({1, "unbekannt"});
    seite().Navigation.BildVor = pfad("fehlt-auch.png");
    const album::tSeite vorher = seite();
    mFlaeche->NeuZeichnen();
    EXPECT_NE(mFlaeche->Image1(1), nullptr);
    EXPECT_NE(mFlaeche->Image1(2), nullptr);
    EXPECT_NE(mFlaeche->Label1(1), nullptr);
    EXPECT_FALSE(mFlaeche->PicVor()->isHidden());  // shown even without its picture
    EXPECT_EQ(seite().Bilder, vorher.Bilder);
    EXPECT_EQ(seite().Reihenfolge, vorher.Reihenfolge);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Seitenflaeche_, StapelungNachDerReihenfolge)
{
    const std::string datei = bilddatei("a.png", 4, 4);
    for (int i = 0; i < 3; ++i)
        seite().Texte.push_back(TextElement("T", 0, 0));
    seite().Bilder.push_back(BildElement(datei, 0, 0, 30, 30));
    seite().Reihenfolge = {{}, {3, "text"}, {1, "Bild"}, {1, "TEXT"}, {2, "text"}};
    mFlaeche->NeuZeichnen();
    const QObjectList kinder = mFlaeche->PicWorkspace()->children();
    auto stelle = [&](QObject* o) { return kinder.indexOf(o); };
    // Texts and pictures alike follow the list, also after the mode switch at the end of the
    // rebuild.
    EXPECT_LT(stelle(mFlaeche->Label1(3)), stelle(mFlaeche->Image1(1)));
    EXPECT_LT(stelle(mFlaeche->Image1(1)), stelle(mFlaeche->Label1(1)));
    EXPECT_LT(stelle(mFlaeche->Label1(1)), stelle(mFlaeche->Label1(2)));

    // An order renewal hooked in by element manipulation takes the place of the restacking.
    seite().Reihenfolge = {{}, {2, "text"}, {1, "bild"}, {3, "text"}};
    bool gestapelt = false;
    mFlaeche->ErneuereReihenfolge = [&](int32_t position) { gestapelt = position == 1; };
    mFlaeche->NeuZeichnen();
    EXPECT_TRUE(gestapelt);
}

namespace {

// The stacking the rebuild's steps describe, one raise at a time, from back to front: the page's
// navigation buttons, hidden without pictures, stay at the back where they were made; each control
// created and brought to the front (texts, search elements, pictures, panoramas, by number), every
// listed live one brought to the front in list order, the selection handles ("G"), and the mode
// switch's walk: every listed element comes to the front again, a picture whose effect word is
// "Lake" in play mode as its effect control.
std::vector<std::string> stapelmodell(const album::tSeite& s, bool spiel)
{
    std::vector<std::string> folge{"PicInhalt", "PicVor", "PicZurück", "G"};
    const auto nachVorne = [&](const std::string& name) {
        std::erase(folge, name);
        folge.push_back(name);
    };
    const auto lebt = [](const auto& liste, int32_t n) {
        return n >= 1 && static_cast<size_t>(n) < liste.size() && liste[static_cast<size_t>(n)].Frei == 0;
    };
    const auto name = [&](const album::tReihenfolge& e) -> std::string {
        const QString art = QString::fromStdString(e.Art).toLower();
        const std::string n = std::to_string(e.ElementNr);
        if (art == "text" && lebt(s.Texte, e.ElementNr))
            return "Label1_" + n;
        if (art == "suchmaschine" && lebt(s.Suchmaschinen, e.ElementNr))
            return "SuchMaschine_" + n;
        if (art == "bild" && lebt(s.Bilder, e.ElementNr))
            return "Image1_" + n;
        if ((art == "panorama" || art == "spherama") && lebt(s.Panoramen, e.ElementNr))
            return "Panorbit1_" + n;
        return {};
    };
    const auto erzeuge = [&](const auto& liste, const std::string& praefix) {
        for (size_t i = 1; i < liste.size(); ++i)
            if (liste[i].Frei == 0)
                nachVorne(praefix + std::to_string(i));
    };
    erzeuge(s.Texte, "Label1_");
    erzeuge(s.Suchmaschinen, "SuchMaschine_");
    erzeuge(s.Bilder, "Image1_");
    erzeuge(s.Panoramen, "Panorbit1_");
    for (size_t k = 1; k < s.Reihenfolge.size(); ++k)
        if (const std::string n = name(s.Reihenfolge[k]); !n.empty())
            nachVorne(n);
    nachVorne("G");
    for (size_t k = 1; k < s.Reihenfolge.size(); ++k) {
        const std::string n = name(s.Reihenfolge[k]);
        if (n.empty())
            continue;
        if (n.rfind("Image1_", 0) == 0 && spiel
            && s.Bilder[static_cast<size_t>(s.Reihenfolge[k].ElementNr)].EffektTag().rfind("Lake", 0) == 0)
            nachVorne("uscLakeFx" + std::to_string(k));
        else
            nachVorne(n);
    }
    return folge;
}

// The workspace's children from back to front by name, the nine handles as one "G".
std::vector<std::string> stapelung(const QWidget& flaeche)
{
    std::vector<std::string> folge;
    for (const QObject* kind : flaeche.children()) {
        if (!kind->isWidgetType())
            continue;
        const std::string name = dynamic_cast<const anwahl::Anwahl*>(kind) ? "G" : kind->objectName().toStdString();
        if (folge.empty() || name != "G" || folge.back() != "G")
            folge.push_back(name);
    }
    return folge;
}

}  // namespace

// Many element controls are created in the stacking the rebuild leaves instead of each being
// moved among all the others; the result is the stacking of the raises one by one.
TEST_F(Seitenflaeche_, StapelungGleichtDenEinzelnenSchritten)
{
    const std::string datei = bilddatei("a.png", 4, 4);
    for (int i = 0; i < 4; ++i)
        seite().Texte.push_back(TextElement("T", 0, 0));
    seite().Texte[3].Frei = album::kWahr;
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(0, 0, 80, 20));
    seite().Suchmaschinen.push_back(testhilfe::SuchElement(0, 30, 80, 20));
    for (int i = 0; i < 3; ++i)
        seite().Bilder.push_back(BildElement(datei, 0, 0, 30, 30));
    seite().Bilder[2].EffektTag() = "Lake, 80, 50,0,0,0,";
    album::tPanoramaElement pano;
    pano.Breite = 50;
    pano.Hoehe = 40;
    seite().Panoramen.push_back(pano);
    using Liste = std::vector<album::tReihenfolge>;
    const std::vector<Liste> listen = {
        {},
        {{}, {1, "text"}, {2, "text"}, {4, "text"}, {1, "bild"}, {2, "bild"}, {3, "bild"}},
        {{}, {1, "suchmaschine"}, {3, "bild"}, {2, "text"}, {1, "spherama"}, {2, "bild"}, {4, "text"}, {1, "text"}},
        {{}, {2, "TEXT"}, {2, "Bild"}, {1, "text"}, {2, "text"}, {99, "bild"}, {1, "unbekannt"}, {3, "text"},
         {1, "panorama"}, {2, "suchmaschine"}, {1, "bild"}},
    };
    for (const bool spiel : {false, true}) {
        seitenbau().StopAktiv = [spiel] { return spiel; };
        for (const Liste& liste : listen) {
            seite().Reihenfolge = liste;
            SetzePlaymode(album::kFalsch);  // the effect controls of the list before go
            mFlaeche->NeuZeichnen();
            // Play mode goes on once the pictures are in.
            ASSERT_TRUE(seitenbilderDa());
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !seitenbau().SpielmodusWartet; }));
            EXPECT_EQ(stapelung(*mFlaeche->PicWorkspace()), stapelmodell(seite(), spiel))
                << "list of " << liste.size() << (spiel ? ", play mode" : ", edit mode");
            EXPECT_FALSE(mFlaeche->PicWorkspace()->testAttribute(Qt::WA_TransparentForMouseEvents))
                << "the built page takes the mouse again";
        }
    }
}

TEST_F(Seitenflaeche_, HintergrundfarbeKachelnUndGitter)
{
    seite().Hintergrundfarbe = 0x00FF00;  // green
    mFlaeche->NeuZeichnen();
    QImage bild = mFlaeche->PicWorkspace_Paint(QRect(0, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(0, 255, 0));
    // The window paints the same, straight into itself.
    EXPECT_EQ(mFlaeche->PicWorkspace()->grab(QRect(0, 0, 20, 20)).toImage().pixelColor(5, 5), QColor(0, 255, 0));

    album::kern().ProgrammOptionen.RasterZeigen = album::kWahr;
    album::kern().ProgrammOptionen.RasterBreite = 3;
    album::kern().ProgrammOptionen.RasterHoehe = 1;  // below 3: every 4 rows
    bild = mFlaeche->PicWorkspace_Paint(QRect(0, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(3, 4), QColor(255, 0, 255));  // inverted
    EXPECT_EQ(bild.pixelColor(3, 3), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(4, 4), QColor(0, 255, 0));
    EXPECT_EQ(mFlaeche->PicWorkspace()->grab(QRect(0, 0, 20, 20)).toImage().pixelColor(3, 4), QColor(255, 0, 255));

    // A picture: tiled, made on the workers, the page's colour showing until it is in; a changed
    // background is made anew.
    album::kern().ProgrammOptionen.RasterZeigen = 0;
    QImage muster(250, 220, QImage::Format_RGB32);
    muster.fill(Qt::blue);
    muster.setPixelColor(249, 0, Qt::yellow);  // the last column lies under the next tile
    ASSERT_TRUE(muster.save(QString::fromStdString(pfad("muster.png"))));
    seite().Hintergrundbild = pfad("muster.png");
    EXPECT_EQ(mFlaeche->PicWorkspace_Paint(QRect(240, 0, 20, 20)).pixelColor(9, 0), QColor(0, 255, 0));
    ASSERT_TRUE(seitenbilderDa());
    bild = mFlaeche->PicWorkspace_Paint(QRect(240, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(9, 0), QColor(Qt::blue));  // x = 249: the second tile starts there
    EXPECT_EQ(bild.pixelColor(8, 0), QColor(Qt::blue));
    EXPECT_EQ(mFlaeche->PicWorkspace()->grab(QRect(240, 0, 20, 20)).toImage().pixelColor(9, 0), QColor(Qt::blue));
    seite().Hintergrundbild = bilddatei("rot.png", 300, 300, Qt::red);
    EXPECT_EQ(mFlaeche->PicWorkspace_Paint(QRect(0, 0, 4, 4)).pixelColor(0, 0), QColor(0, 255, 0));
    ASSERT_TRUE(seitenbilderDa());
    EXPECT_EQ(mFlaeche->PicWorkspace_Paint(QRect(0, 0, 4, 4)).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(mFlaeche->PicWorkspace()->grab(QRect(0, 0, 4, 4)).toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(Seitenflaeche_, MauszeigerAufAllenOffenenSeiten)
{
    legeSlotsAn(3);
    Seitenflaeche zwei, drei;
    zwei.SetzeSlot(2);
    drei.SetzeSlot(3);
    album::kern().SeitenStatus[2].Frei = album::kWahr;
    SetzeMauszeigerAlleSeiten(2);
    EXPECT_EQ(mFlaeche->MousePointer(), 2);
    EXPECT_EQ(zwei.MousePointer(), 0);
    EXPECT_EQ(drei.MousePointer(), 2);
    SetzeMauszeigerAlleSeiten(0);
    EXPECT_EQ(drei.MousePointer(), 0);
}
