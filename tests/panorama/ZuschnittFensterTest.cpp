// The crop frame of the wizard's result box, dragged by its handles through the window's handlers:
// where the handles sit, which of them show, and the size of the saved picture that follows the
// frame, in a normal and in a 360° panorama.

#include <QPushButton>

#include "controls/anwahl/Anwahlgruppe.h"
#include "imaging/JpegDatei.h"
#include "platform/Zahlen.h"
#include "tests/panorama/Fensterhilfe.h"
#include "tools/panorama/fenster/frmMakePano.h"
#include "support/AufArbeiter.h"
#include "support/WarteBis.h"

namespace {

class Zuschnittfenster : public panotest::FensterTest {
protected:
    // Imports three overlapping pictures, joins them and goes to step 3 with the crop switched on.
    void Oeffne(panofenster::frmMakePano& f, bool rund360)
    {
        f.Timer1_Timer();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        rund360 ? f.Opt360_Click() : f.optPanoNormal_Click();
        f.cmdUeberl_Click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        ASSERT_TRUE(f.SchrittFrei(3));
        f.cmdSchritt_Click(3);
        f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(true);
        f.chkZuschneiden_Click();
    }
    // Saves through the scripted dialog and gives the width of the written picture.
    int32_t Gespeichert(panofenster::frmMakePano& f, const std::string& name)
    {
        mDialoge->dateien.push_back(pfad(name));
        f.cmdSpeichern_Click();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        imaging::cDIBSection gelesen;
        EXPECT_TRUE(testhilfe::AufArbeiter([&] { return imaging::LoadJPG(gelesen, pfad(name)); }));
        return gelesen.Width();
    }
    // Drags handle `index` by dx, dy pixels (press at (4, 4) on the handle, one move, release).
    static void Ziehe(panofenster::frmMakePano& f, int index, int dx, int dy)
    {
        f.Fokus_MouseDown(index, 1, 0, 4, 4);
        f.Fokus_MouseMove(index, 1, 0, static_cast<float>(4 + dx), static_cast<float>(4 + dy));
        f.Fokus_MouseUp(index, 1, 0, static_cast<float>(4 + dx), static_cast<float>(4 + dy));
    }
    std::vector<std::string> Bilder() { return {Bild("a.jpg", 0), Bild("b.jpg", 270), Bild("c.jpg", 540)}; }
};

TEST_F(Zuschnittfenster, GriffeZeigenSichNurBeimZuschneidenUndSitzenAmRahmen)
{
    panofenster::frmMakePano f(mOrdner, Bilder(), mOrdner);
    Oeffne(f, false);
    anwahl::Anwahlgruppe& griffe = f.Fokus();
    EXPECT_TRUE(griffe.Sichtbar());
    const int W = static_cast<int>(f.Macher().Picture3.Width());
    const int H = static_cast<int>(f.Macher().Picture3.Height());
    EXPECT_EQ(griffe.Griff(0)->pos(), QPoint(0, 0));
    EXPECT_EQ(griffe.Griff(4)->pos(), QPoint(W - 9, H - 9));
    f.cmdSchritt_Click(1);
    EXPECT_FALSE(griffe.Sichtbar());
    f.cmdSchritt_Click(3);
    EXPECT_TRUE(griffe.Sichtbar());
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(false);
    f.chkZuschneiden_Click();
    EXPECT_FALSE(griffe.Sichtbar());
}

TEST_F(Zuschnittfenster, DerGespeicherteAusschnittFolgtDemGezogenenRahmen)
{
    panofenster::frmMakePano f(mOrdner, Bilder(), mOrdner);
    Oeffne(f, false);
    const float W = f.Macher().Picture3.Width();
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(false);
    const int32_t ganz = Gespeichert(f, "ganz.jpg");
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(true);
    EXPECT_EQ(Gespeichert(f, "rahmen.jpg"), ganz);

    // The bottom-right handle 100 pixels to the left: the frame and its handles follow.
    Ziehe(f, 4, -100, 0);
    const auto& r = f.Macher().Rahmen;
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, W - 100);
    EXPECT_EQ(f.Fokus().Griff(4)->x(), static_cast<int>(W) - 100 - 9);
    EXPECT_EQ(Gespeichert(f, "kleiner.jpg"), ganz - platform::Runde32(100.0 * ganz / W));

    // The centre handle far to the right stops the frame at the box's right edge, size kept.
    Ziehe(f, 8, 5000, 0);
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, W);
    EXPECT_FLOAT_EQ(r.Umriss.Left, 100);
}

TEST_F(Zuschnittfenster, EinRundumpanoramaVerliertBeimZuschneidenNichtsVomRechtenEnde)
{
    panofenster::frmMakePano f(mOrdner, Bilder(), mOrdner);
    Oeffne(f, true);
    const float W = f.Macher().Picture3.Width();
    // Start leaves the 100 repeated columns out of the frame.
    const auto& r = f.Macher().Rahmen;
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, W - 100);
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(false);
    const int32_t ganz = Gespeichert(f, "ganz.jpg");
    f.findChild<QPushButton*>(QStringLiteral("chkZuschneiden"))->setChecked(true);
    EXPECT_EQ(Gespeichert(f, "rahmen.jpg"), ganz);

    // No handle takes the right edge into the repeated columns.
    Ziehe(f, 3, 400, 0);
    EXPECT_FLOAT_EQ(r.Umriss.Left + r.Umriss.Width, W - 100);
    // The left edge 50 pixels in: the scale is that of the panorama part of the box.
    Ziehe(f, 7, 50, 0);
    EXPECT_FLOAT_EQ(r.Umriss.Left, 50);
    EXPECT_EQ(Gespeichert(f, "links.jpg"), ganz - platform::Runde32(50.0 * ganz / (W - 100)));
}

}  // namespace
