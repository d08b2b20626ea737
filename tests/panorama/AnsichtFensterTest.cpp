// The wizard's way into the full-screen view ("Anmation" and the display of the saved panorama),
// the labels that stand for their boxes, and the window height that follows the layout.

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

#include "album/Kern.h"
#include "controls/panorama/Panorbit.h"
#include "support/Textplatz.h"
#include "support/WarteBis.h"
#include "tests/panorama/Fensterhilfe.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmPicView.h"
#include "tools/panorama/fenster/frmMakePano.h"

namespace {

class Ansichtfenster : public panotest::FensterTest {
protected:
    void TearDown() override
    {
        explorer::FrmBildviewer::Entlade();
        panotest::FensterTest::TearDown();
    }
    // Imports two overlapping pictures and joins them; every showing of the view is recorded.
    void Oeffne(panofenster::frmMakePano& f, bool rund360)
    {
        f.ZeigeVollbild = [this](const panofenster::Vollbildauftrag& a) { mGezeigt.push_back(a); };
        f.Timer1_Timer();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        rund360 ? f.lblPano360_Click() : f.Label3_Click();
        EXPECT_EQ(f.Macher().Opt360, rund360);
        f.cmdUeberl_Click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        ASSERT_TRUE(f.SchrittFrei(2));
    }
    // Runs `ausloesen`, which shows the view modally, and `pruefe` on the view from inside its loop;
    // `pruefe` closes it. Whether the view was seen.
    static bool InDerAnsicht(const std::function<void()>& ausloesen,
                             const std::function<void(explorer::frmPicView&)>& pruefe)
    {
        bool gesehen = false;
        QTimer warte;
        warte.setInterval(10);
        QObject::connect(&warte, &QTimer::timeout, [&] {
            explorer::frmPicView* ansicht = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<explorer::frmPicView*>(w); v && v->isVisible())
                    ansicht = v;
            if (!ansicht)
                return;
            warte.stop();
            gesehen = true;
            pruefe(*ansicht);
            ansicht->close();
        });
        warte.start();
        ausloesen();
        return gesehen;
    }
    std::vector<panofenster::Vollbildauftrag> mGezeigt;
};

TEST_F(Ansichtfenster, AnimationZeigtDasErgebnisRundumSoHochWieDieBox)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    Oeffne(f, false);
    f.cmdSchritt_Click(2);
    f.cmdAnimate_Click();
    ASSERT_EQ(mGezeigt.size(), 1U);
    const panofenster::Vollbildauftrag& a = mGezeigt[0];
    // Also a normal panorama wraps around in the animation.
    EXPECT_TRUE(a.X360);
    EXPECT_TRUE(a.datei.empty());
    ASSERT_TRUE(a.bild && a.bild->bitmap);
    EXPECT_EQ(a.bild->bitmap->Ansicht().breite, static_cast<int32_t>(f.Macher().Picture3.Width()));
    EXPECT_EQ(a.hoehe, static_cast<int32_t>(f.Macher().Picture3.Height()));
}

TEST_F(Ansichtfenster, ErgebnisAnzeigenNurNachEinemGeschriebenenPanorama)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    Oeffne(f, true);
    f.cmdSchritt_Click(3);
    // Unticked: no view.
    mDialoge->dateien.push_back(pfad("ohne.jpg"));
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(mGezeigt.empty());

    f.lblErgebnisAnzeigen_Click();
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("chkErgebnisAnzeigen"))->isChecked());
    mDialoge->dateien.push_back(pfad("mit.jpg"));
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mGezeigt.size(), 1U);
    EXPECT_EQ(mGezeigt[0].datei, pfad("mit.jpg"));
    EXPECT_FALSE(mGezeigt[0].bild);
    EXPECT_TRUE(mGezeigt[0].X360);  // the view wraps as the panorama does
    EXPECT_EQ(mGezeigt[0].hoehe, 0);

    // A cancelled dialog shows nothing.
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(mGezeigt.size(), 1U);
    // Nor does a file that could not be written; the failure is reported instead.
    ASSERT_EQ(::mkdir(pfad("ordner.jpg").c_str(), 0700), 0);
    mDialoge->dateien.push_back(pfad("ordner.jpg"));
    f.cmdSpeichern_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(mGezeigt.size(), 1U);
    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    EXPECT_NE(mMeldungen->gezeigt.back().text.find("ordner.jpg"), std::string::npos);
    ::rmdir(pfad("ordner.jpg").c_str());

    f.lblErgebnisAnzeigen_Click();
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("chkErgebnisAnzeigen"))->isChecked());
}

TEST_F(Ansichtfenster, DieAnimationOeffnetDieVollbildansichtAlsBand)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    // The view runs modally; it is looked at and closed from inside its loop.
    EXPECT_TRUE(InDerAnsicht([&] { f.cmdAnimate_Click(); }, [&](explorer::frmPicView& ansicht) {
        EXPECT_TRUE(ansicht.Image1->X360());
        EXPECT_EQ(ansicht.Image1->Zoom_Startwert(), QStringLiteral("Full"));
        EXPECT_TRUE(ansicht.Image1->Picture());
        EXPECT_FALSE(ansicht.isMaximized());
        EXPECT_EQ(ansicht.height(), static_cast<int>(f.Macher().Picture3.Height()));
    }));
}

// "Anmation" from the shown panorama window: the view stands over it and is modal from its first
// showing, so the panorama window takes no click, tab or second "Anmation" while it is open.
TEST_F(Ansichtfenster, DieAnsichtIstModalUndStehtVorDemPanoramafenster)
{
    panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
    f.show();
    f.activateWindow();
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.cmdUeberl_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    QApplication::processEvents();
    EXPECT_TRUE(InDerAnsicht([&] { f.findChild<QPushButton*>(QStringLiteral("cmdAnimate"))->click(); },
                             [&](explorer::frmPicView& ansicht) {
                                 EXPECT_EQ(QApplication::activeModalWidget(), &ansicht);
                                 EXPECT_EQ(ansicht.windowHandle()->transientParent(), f.windowHandle());
                             }));
}

TEST_F(Ansichtfenster, DieFensterhoeheFolgtDerErgebnisleiste)
{
    panofenster::frmMakePano f(mOrdner, {}, mOrdner);
    const auto* leiste = f.findChild<QScrollBar*>(QStringLiteral("HScroll2"));
    const int hoehe = leiste->y() + leiste->height() + 60;
    EXPECT_EQ(f.height(), hoehe);
    f.resize(900, 300);
    f.Form_Resize();
    EXPECT_EQ(f.height(), hoehe);
    EXPECT_EQ(f.width(), 900);
}

// The step panels' captions show whole in either language; "Start" keeps clear of the option
// captions beside it.
TEST_F(Ansichtfenster, AlleTexteStehenGanzDa)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        panofenster::frmMakePano f(mOrdner, {Bild("a.jpg", 0), Bild("b.jpg", 270)}, mOrdner);
        f.show();
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(f), std::vector<std::string>{});
    }
}

}  // namespace
