// The red-eye window over its model: captions in both languages, the layout of the frame and the
// scroll bars, the panels switched by the method buttons, the picture placed and redrawn after the
// handlers ran, "Ausführen" enabled only once the lasso is fixed, and the save as a job.

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QApplication>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "imaging/Bildspeichern.h"
#include "support/Jobhalt.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "ui/QtAnwendung.h"

namespace {

class RotAugeFensterTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }
    // Whether the window read the picture, once its read beside the window has ended.
    static bool lade(editor::frmRedEYe& f, const std::string& pfad)
    {
        auto ende = std::make_shared<std::optional<editor::frmRedEYe::Ladeausgang>>();
        f.Lade(pfad, [ende](editor::frmRedEYe::Ladeausgang a) { *ende = a; });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return ende->has_value(); }));
        return *ende == editor::frmRedEYe::Ladeausgang::Gelesen;
    }
    // A grey picture of the size, saved as BMP.
    std::string bild(int32_t breite, int32_t hoehe)
    {
        imaging::cDIBSection dib;
        dib.Create(breite, hoehe);
        dib.effectFarbflaeche(0x808080);
        const std::string datei = pfad("bild.bmp");
        EXPECT_TRUE(imaging::SpeichereDIB(dib, datei, 90));
        return datei;
    }
    template <class W>
    W* element(editor::frmRedEYe& f, const char* name)
    {
        auto* w = qobject_cast<W*>(f.Steuerelement(QString::fromUtf8(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(RotAugeFensterTest, BeschriftungenInBeidenSprachen)
{
    for (const auto& [sprache, speichern, auswahl] :
         {std::tuple{"deutsch", "Speichern unter ...", "2.Auswahl"}, std::tuple{"englisch", "Save as ...", "2.Selection"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        editor::frmRedEYe f;
        EXPECT_EQ(f.windowTitle(), "Brisora Red Eye");
        EXPECT_EQ(element<QPushButton>(f, "cmdSPeicher6nUnter")->text(), speichern);
        EXPECT_EQ(element<QPushButton>(f, "cmdAuswahlmethode")->accessibleName(), auswahl);
    }
}

TEST_F(RotAugeFensterTest, RahmenRollbalkenUndBildNachDemLaden)
{
    editor::frmRedEYe f;
    EXPECT_EQ(f.size(), QSize(792, 566));
    auto* rahmen = f.Steuerelement(QStringLiteral("PC"));
    EXPECT_EQ(rahmen->geometry(), QRect(5, 133, 765, 366));
    ASSERT_TRUE(lade(f, bild(800, 200)));
    auto* h = element<QScrollBar>(f, "HScroll1");
    auto* v = element<QScrollBar>(f, "VScroll1");
    EXPECT_TRUE(h->isEnabled());
    EXPECT_EQ(h->maximum(), 35);
    EXPECT_EQ(h->value(), 18);  // 17.5 to the even 18
    EXPECT_FALSE(v->isEnabled());
    // The picture is at full size, scrolled to the middle across and centred down.
    EXPECT_EQ(f.Steuerelement(QStringLiteral("Picture1"))->geometry(), QRect(-18, 83, 800, 200));
    h->setValue(3);
    EXPECT_EQ(f.Steuerelement(QStringLiteral("Picture1"))->x(), -3);
    element<QPushButton>(f, "Command35")->click();
    EXPECT_EQ(h->value(), 18);
}

TEST_F(RotAugeFensterTest, PaneleUndAusfuehren)
{
    editor::frmRedEYe f;
    ASSERT_TRUE(lade(f, bild(60, 40)));
    f.show();
    auto* klick = f.Steuerelement(QStringLiteral("picKlick"));
    auto* auswahl = f.Steuerelement(QStringLiteral("PicAuswahl"));
    EXPECT_TRUE(klick->isVisible());
    EXPECT_FALSE(auswahl->isVisible());
    element<QPushButton>(f, "cmdAuswahlmethode")->click();
    EXPECT_FALSE(klick->isVisible());
    EXPECT_TRUE(auswahl->isVisible());
    EXPECT_EQ(element<QPushButton>(f, "cmdAuswahlmethode")->y(), 1);  // the active one stands higher
    auto* ausfuehren = element<QPushButton>(f, "Command8");
    EXPECT_FALSE(ausfuehren->isEnabled());
    element<QPushButton>(f, "Command4")->click();
    EXPECT_FALSE(ausfuehren->isEnabled());
    f.modell().Picture1_MouseDown(editor::RedEYe::Links, 5.f, 5.f);
    f.Aktualisiere();
    EXPECT_TRUE(ausfuehren->isEnabled());
}

// The threshold bar runs from 255 at the left to 0 at the right, and its thumb goes where the user
// points: a click beside it and its arrows move it that way, and the threshold follows (up to the
// left, down to the right); the wheel turns it as on every horizontal bar.
TEST_F(RotAugeFensterTest, SchwellenbalkenGehtWohinManZeigt)
{
    editor::frmRedEYe f;
    ASSERT_TRUE(lade(f, bild(60, 40)));
    f.show();
    element<QPushButton>(f, "cmdAuswahlmethode")->click();
    auto* hred = element<QScrollBar>(f, "hred");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
    const auto teil = [hred](QStyle::SubControl was) {
        QStyleOptionSlider option;
        option.initFrom(hred);
        option.orientation = hred->orientation();
        option.minimum = hred->minimum();
        option.maximum = hred->maximum();
        option.sliderPosition = hred->sliderPosition();
        option.sliderValue = hred->value();
        option.singleStep = hred->singleStep();
        option.pageStep = hred->pageStep();
        option.upsideDown = hred->invertedAppearance();
        if (hred->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return hred->style()->subControlRect(QStyle::CC_ScrollBar, &option, was, hred);
    };
    EXPECT_EQ(f.modell().hred, 60);
    const QRect daumen = teil(QStyle::SC_ScrollBarSlider);
    EXPECT_GT(daumen.center().x(), hred->width() / 2);  // 60 lies nearer the right end

    const auto dreheRad = [hred](int winkel) {
        const QPointF ort(hred->width() / 2.0, hred->height() / 2.0);
        QWheelEvent rad(ort, hred->mapToGlobal(ort), QPoint(), QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(hred, &rad);
    };
    struct Fall {
        const char* was;
        std::function<void()> tue;
        int richtung;  // -1: the thumb goes left and the threshold up
    };
    const std::vector<Fall> faelle{
        {"click left of the thumb", [&] { QTest::mouseClick(hred, Qt::LeftButton, {}, {teil(QStyle::SC_ScrollBarSubPage).center()}); }, -1},
        {"click right of the thumb", [&] { QTest::mouseClick(hred, Qt::LeftButton, {}, {teil(QStyle::SC_ScrollBarAddPage).center()}); }, +1},
        {"left arrow button", [&] { QTest::mouseClick(hred, Qt::LeftButton, {}, {teil(QStyle::SC_ScrollBarSubLine).center()}); }, -1},
        {"right arrow button", [&] { QTest::mouseClick(hred, Qt::LeftButton, {}, {teil(QStyle::SC_ScrollBarAddLine).center()}); }, +1},
        {"wheel up", [&] { dreheRad(120); }, -1},
        {"wheel down", [&] { dreheRad(-120); }, +1},  // as on every horizontal bar
    };
    for (const Fall& fall : faelle) {
        const int vorher = f.modell().hred;
        const int links = teil(QStyle::SC_ScrollBarSlider).x();
        fall.tue();
        const int daumenNeu = teil(QStyle::SC_ScrollBarSlider).x();  // one step may stay within a pixel
        EXPECT_TRUE(fall.richtung < 0 ? daumenNeu <= links : daumenNeu >= links) << fall.was;
        EXPECT_EQ(f.modell().hred > vorher, fall.richtung < 0) << fall.was;
        EXPECT_NE(f.modell().hred, vorher) << fall.was;
    }
    // The click panel's bars (1 to 20) step by one on a click beside the thumb, as on their arrows.
    element<QPushButton>(f, "cmdKlickmethode")->click();
    for (const char* name : {"HScrRottolleranz", "HScrSuchweite"}) {
        auto* balken = element<QScrollBar>(f, name);
        QStyleOptionSlider option;
        option.initFrom(balken);
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Horizontal;
        option.minimum = balken->minimum();
        option.maximum = balken->maximum();
        option.sliderPosition = balken->sliderPosition();
        option.sliderValue = balken->value();
        option.pageStep = balken->pageStep();
        const QRect rechts = balken->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, balken);
        QTest::mouseClick(balken, Qt::LeftButton, {}, rechts.center());
        EXPECT_EQ(balken->value(), 6) << name;
    }
    element<QPushButton>(f, "cmdAuswahlmethode")->click();
    // The ends: 255 at the left, 0 at the right.
    hred->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(f.modell().hred, 255);
    hred->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(f.modell().hred, 0);
}

// "Speichern" writes as a job: the click returns while the job runs and the window goes on; the
// file is replaced once it has ended, without a word. Stopped by the user, the job leaves the file
// as it was, without a word either.
TEST_F(RotAugeFensterTest, SpeichernIstEinJobDenDerBenutzerAnhaelt)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    imaging::cDIBSection dib;
    ASSERT_TRUE(dib.Create(64, 48));
    const std::string datei = pfad("bild.jpg");
    ASSERT_TRUE(imaging::SpeichereDIB(dib, datei, 90));
    editor::frmRedEYe f;
    ASSERT_TRUE(lade(f, datei));
    // A write replaces the file: another file number.
    const auto inode = [&datei] {
        struct stat info {};
        return ::stat(datei.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    const auto vorher = inode();
    {
        const testhilfe::Jobhalt halt;
        element<QPushButton>(f, "cmdSpeichern")->click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        EXPECT_EQ(halt.Gestartet(), std::vector<std::string>{"Das Bild wird gespeichert ..."});
        EXPECT_EQ(inode(), vorher);
    }
    element<QPushButton>(f, "cmdSpeichern")->click();
    EXPECT_EQ(album::LaufendeArbeiten(), 1);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_NE(inode(), vorher);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
