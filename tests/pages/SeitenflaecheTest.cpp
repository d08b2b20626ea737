#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenbau.h"
#include "pages/Mauszeiger.h"
#include "platform/Ereignisse.h"
#include "pages/Textfeld.h"
#include "Seitenfixture.h"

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

TEST_F(Seitenflaeche_, EnglischeTexteUndFertigZuletztDeutsch)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    mFlaeche->NeuZeichnen();
    ASSERT_GE(mFortschritt.size(), 2U);
    EXPECT_EQ(mFortschritt.front().text, "Page will be loaded ...");
    EXPECT_EQ(mFortschritt[mFortschritt.size() - 2].text, "Ready ...");
    EXPECT_EQ(mFortschritt.back().text, "Fertig ...");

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
    // Texts follow the list; the mode switch at the end of the rebuild raises the texts again
    // and leaves a picture without an effect where it is, below them.
    EXPECT_LT(stelle(mFlaeche->Image1(1)), stelle(mFlaeche->Label1(3)));
    EXPECT_LT(stelle(mFlaeche->Label1(3)), stelle(mFlaeche->Label1(1)));
    EXPECT_LT(stelle(mFlaeche->Label1(1)), stelle(mFlaeche->Label1(2)));

    // An order renewal hooked in by element manipulation takes the place of the restacking.
    seite().Reihenfolge = {{}, {2, "text"}, {1, "bild"}, {3, "text"}};
    bool gestapelt = false;
    mFlaeche->ErneuereReihenfolge = [&](int32_t position) { gestapelt = position == 1; };
    mFlaeche->NeuZeichnen();
    EXPECT_TRUE(gestapelt);
}

TEST_F(Seitenflaeche_, HintergrundfarbeKachelnUndGitter)
{
    seite().Hintergrundfarbe = 0x00FF00;  // green
    mFlaeche->NeuZeichnen();
    QImage bild = mFlaeche->PicWorkspace_Paint(QRect(0, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(0, 255, 0));

    album::kern().ProgrammOptionen.RasterZeigen = album::kWahr;
    album::kern().ProgrammOptionen.RasterBreite = 3;
    album::kern().ProgrammOptionen.RasterHoehe = 1;  // below 3: every 4 rows
    bild = mFlaeche->PicWorkspace_Paint(QRect(0, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(3, 4), QColor(255, 0, 255));  // inverted
    EXPECT_EQ(bild.pixelColor(3, 3), QColor(0, 255, 0));
    EXPECT_EQ(bild.pixelColor(4, 4), QColor(0, 255, 0));

    // A picture: tiled, and a changed background shows at the next paint.
    album::kern().ProgrammOptionen.RasterZeigen = 0;
    QImage muster(250, 220, QImage::Format_RGB32);
    muster.fill(Qt::blue);
    muster.setPixelColor(249, 0, Qt::yellow);  // the last column lies under the next tile
    ASSERT_TRUE(muster.save(QString::fromStdString(pfad("muster.png"))));
    seite().Hintergrundbild = pfad("muster.png");
    bild = mFlaeche->PicWorkspace_Paint(QRect(240, 0, 20, 20));
    EXPECT_EQ(bild.pixelColor(9, 0), QColor(Qt::blue));  // x = 249: the second tile starts there
    EXPECT_EQ(bild.pixelColor(8, 0), QColor(Qt::blue));
    seite().Hintergrundbild = bilddatei("rot.png", 300, 300, Qt::red);
    EXPECT_EQ(mFlaeche->PicWorkspace_Paint(QRect(0, 0, 4, 4)).pixelColor(0, 0), QColor(Qt::red));
}

// The event pump runs inside a rebuild; a rebuild it sets off there is passed over.
TEST_F(Seitenflaeche_, NeuZeichnenUeberDieEreignispumpe)
{
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 4, 4), 0, 0, 20, 20));
    int gepumpt = 0;
    const platform::Ereignispumpe alt = platform::SetzeEreignispumpe([&] {
        ++gepumpt;
        mFlaeche->NeuZeichnen();
    });
    mFlaeche->NeuZeichnen();
    platform::SetzeEreignispumpe(alt);
    EXPECT_EQ(gepumpt, 1);
    EXPECT_NE(mFlaeche->Image1(1), nullptr);
    EXPECT_TRUE(mFlaeche->updatesEnabled());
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
