// The scrolling panorama: its contract, the position's wrap, the window's pixels after ticks in
// both directions (with and without a frame), the strip, the drag, the timer, the bag and the
// click callback.
#include <limits>
#include <set>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/effects/uscPanoFx.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "tests/controls/Effekthilfe.h"
#include "tests/controls/Probe.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using effekte::uscPanoFx;

class PanoFxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl = new uscPanoFx(&seite);
        ctl->initProperties();
        ctl->resize(40, 20);
    }
    // Whether the window shows strip column `spalte(x)` at each of its pixels.
    template <class Spalte>
    void pruefeFenster(Spalte spalte, int zeilenVersatz = 0)
    {
        const QRect p = ctl->Picture1();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                ASSERT_EQ(ctl->Flaeche().pixel(p.left() + x, p.top() + y),
                          testhilfe::Musterfarbe(spalte(x), y + zeilenVersatz))
                    << "position " << ctl->Position() << " x " << x << " y " << y;
    }
    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    QWidget seite;
    uscPanoFx* ctl = nullptr;
};

TEST_F(PanoFxTest, TabelleStimmtMitDerKlasse) { testhilfe::PruefeTabelle(*ctl); }

TEST_F(PanoFxTest, PositionUmbruch)
{
    ctl->SetPicture(testhilfe::Musterpicture(100, 20));
    ASSERT_EQ(ctl->Bildbreite(), 100);
    struct Fall {
        int32_t schritt, vorher, nachher;
    };
    for (const Fall f : {Fall{30, 90, 20}, Fall{-30, 10, 80}, Fall{10, 90, 100}, Fall{0, 40, 40}}) {
        ctl->SetzeSchritt(f.schritt);
        ctl->SetzePosition(f.vorher);
        ctl->tmrPano_Timer();
        EXPECT_EQ(ctl->Position(), f.nachher) << f.schritt << " from " << f.vorher;
    }
}

TEST_F(PanoFxTest, FensterNachTicksOhneRahmen)
{
    ctl->SetPicture(testhilfe::Musterpicture(100, 20));
    EXPECT_EQ(ctl->Schritt(), 0) << "no step until StartSpeed is written";
    pruefeFenster([](int x) { return x; });
    ctl->SetStartSpeed(7);
    for (int i = 0; i < 20; ++i)  // past the wrap
        ctl->tmrPano_Timer();
    pruefeFenster([&](int x) { return (ctl->Position() + x) % 100; });
    ctl->SetStartSpeed(-9);
    for (int i = 0; i < 25; ++i)
        ctl->tmrPano_Timer();
    pruefeFenster([&](int x) { return (ctl->Position() + x) % 100; });
    ctl->SetStartSpeed(55);  // a step wider than the window
    ctl->tmrPano_Timer();
    pruefeFenster([&](int x) { return (ctl->Position() + x) % 100; });
}

TEST_F(PanoFxTest, FensterMitRahmen)
{
    // Frame 3, control 40 × 26, picture 100 × 26: the strip takes columns 3 … 36 of the first
    // view, then the picture from column 40 on; 94 columns a copy.
    ctl->resize(40, 26);
    ctl->Setrahmenbreite(3);
    ctl->SetPicture(testhilfe::Musterpicture(100, 26));
    EXPECT_EQ(ctl->Bildbreite(), 94);
    EXPECT_EQ(ctl->Picture1(), QRect(3, 3, 34, 20));
    const auto spalte = [&](int x) {
        const int c = (ctl->Position() + x) % 94;
        return c < 34 ? c + 3 : c + 6;
    };
    ctl->SetStartSpeed(11);
    for (int i = 0; i < 12; ++i)
        ctl->tmrPano_Timer();
    pruefeFenster(spalte, 3);
    EXPECT_EQ(ctl->Flaeche().pixel(1, 1), testhilfe::Musterfarbe(1, 1)) << "the frame band shows the first view";
    EXPECT_EQ(ctl->Flaeche().pixel(39, 25), testhilfe::Musterfarbe(39, 25));
}

// A window its page cuts off on the right, then scrolled: the part in view keeps showing the strip
// at the position, step after step, both ways.
TEST_F(PanoFxTest, TeilweiseVerdecktesFensterZiehtMit)
{
    seite.resize(25, 20);
    seite.show();
    ctl->SetPicture(testhilfe::Musterpicture(100, 20));
    const auto pruefeSichtbares = [&](const char* wann) {
        const QRect feld = ctl->Flaechenfeld();
        ASSERT_FALSE(feld.isEmpty()) << wann;
        for (int y = feld.top(); y <= feld.bottom(); ++y)
            for (int x = feld.left(); x <= feld.right(); ++x)
                ASSERT_EQ(ctl->Flaeche().pixel(x - feld.left(), y - feld.top()),
                          testhilfe::Musterfarbe((ctl->Position() + x) % 100, y))
                    << wann << ": position " << ctl->Position() << " x " << x << " y " << y;
    };
    struct Fall {
        const char* wann;
        QPoint ort;  // the control's place in the page: negative once the page is scrolled
        int32_t schritt;
    };
    for (const Fall f : {Fall{"right part hidden", {0, 0}, 7}, Fall{"scrolled sideways", {-9, 0}, 7},
                         Fall{"scrolled down", {-9, -6}, -5}, Fall{"step wider than the part", {0, 0}, 30}}) {
        ctl->move(f.ort);
        ctl->repaint();  // the expose a scroll brings
        ctl->SetzeSchritt(f.schritt);
        for (int i = 0; i < 12; ++i)
            ctl->tmrPano_Timer();
        EXPECT_NE(ctl->Flaechenfeld(), ctl->rect()) << f.wann;
        pruefeSichtbares(f.wann);
    }
}

TEST_F(PanoFxTest, StreifenAlsPicture)
{
    EXPECT_EQ(ctl->Picture(), nullptr);
    ctl->SetPicture(testhilfe::Musterpicture(300, 20));
    ASSERT_NE(ctl->Picture(), nullptr);
    EXPECT_EQ(ctl->Picture()->Breite(), 600);
    ctl->resize(700, 20);  // a control wider than the strip tiles it further
    ctl->SetPicture(testhilfe::Musterpicture(300, 20));
    EXPECT_EQ(ctl->Picture()->Breite(), 1200);
}

TEST_F(PanoFxTest, Ziehen)
{
    // 300 wide, picture 450, no frame: strip 900; 30 pixels right give step 30, 10 left give -10.
    seite.show();
    ctl->resize(300, 20);
    ctl->SetPicture(testhilfe::Musterpicture(450, 20));
    ctl->Druecken(100.4);
    EXPECT_TRUE(ctl->tmrPano().Laeuft());
    ctl->Ziehen(130);
    EXPECT_EQ(ctl->Schritt(), 30);
    ctl->Ziehen(90);
    EXPECT_EQ(ctl->Schritt(), -10);
    ctl->Loslassen();
    EXPECT_TRUE(ctl->tmrPano().Laeuft()) << "a drag leaves the picture moving";
    ctl->Druecken(50);
    ctl->Loslassen();
    EXPECT_FALSE(ctl->tmrPano().Laeuft()) << "a press and release without a move stops it";
    ctl->Ziehen(80);
    EXPECT_EQ(ctl->Schritt(), 0) << "a move without a press does nothing";
    ctl->resize(0, 0);
    ctl->Druecken(0);
    ctl->Ziehen(10);  // no width to divide by
    ctl->Loslassen();
}

TEST_F(PanoFxTest, SpeedUndTakt)
{
    seite.show();
    ctl->SetAnimationActiv(true);
    EXPECT_EQ(ctl->Speed(), 20);
    EXPECT_TRUE(ctl->tmrPano().Laeuft());
    ctl->SetSpeed(-5);
    EXPECT_EQ(ctl->Speed(), 1);
    EXPECT_EQ(ctl->tmrPano().Periode(), 15);
    ctl->SetSpeed(0);
    EXPECT_FALSE(ctl->tmrPano().Laeuft()) << "a timer with interval 0 does not tick";
    EXPECT_TRUE(ctl->AnimationActiv());
}

TEST_F(PanoFxTest, Beutel)
{
    ctl->Setrahmenbreite(2);
    ctl->SetPicture(testhilfe::Musterpicture(80, 20));
    ctl->SetSpeed(35);
    ctl->SetStartSpeed(4);
    ctl->SetAnimationActiv(true);
    ctl->SetInfoMerker("6");
    steuerung::Eigenschaftsbeutel bag;
    ctl->writeProperties(bag);
    EXPECT_EQ(bag.Schluessel(), (std::vector<QString>{"Picture", "Rahmenbreite", "InfoMerker", "StartSpeed", "Speed",
                                                      "AnimationActiv"}));
    EXPECT_EQ(bag.ReadProperty("Picture", QVariant::fromValue(platform::PicturePtr()))
                  .value<platform::PicturePtr>()
                  ->Breite(),
              152)
        << "the bag keeps the strip";
    uscPanoFx zwei(&seite);
    zwei.resize(40, 20);
    zwei.readProperties(bag);
    EXPECT_EQ(zwei.Schritt(), 4);
    EXPECT_EQ(zwei.Speed(), 35);
    EXPECT_TRUE(zwei.AnimationActiv());
    EXPECT_EQ(zwei.InfoMerker(), "6");
    EXPECT_EQ(zwei.rahmenbreite(), 2);
    uscPanoFx leer(&seite);
    leer.readProperties(steuerung::Eigenschaftsbeutel());
    EXPECT_TRUE(leer.Enabled());
    EXPECT_EQ(leer.Schritt(), 10);
}

TEST_F(PanoFxTest, KlickRuftRainclick)
{
    testhilfe::ProbeSeite page;
    ctl->setzeParentForm(&page);
    QSignalSpy klick(ctl, &uscPanoFx::Click);
    ctl->SetInfoMerker("12");
    ctl->UserControl_Click();
    EXPECT_EQ(klick.count(), 1);
    EXPECT_EQ(page.rain, (std::vector<qint16>{12}));
}

// The colours a surface shows.
std::set<QRgb> panoFarbenVon(const QImage& bild)
{
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    return farben;
}

// Without a strip a tick draws nothing; at the speeds' bounds a one-pixel picture shows nothing but
// its pixel; a frame as wide as the picture or wider, to the frame width's bounds, leaves an empty
// strip, whose ticks draw nothing.
TEST_F(PanoFxTest, OhneBildUndAnDenGrenzen)
{
    const auto tickZeichnetNichts = [this](const char* wo) {
        const QImage vorher = ctl->Flaeche();
        ctl->tmrPano_Timer();
        EXPECT_EQ(ctl->Flaeche(), vorher) << wo;
    };
    ctl->SetStartSpeed(std::numeric_limits<qint32>::max());
    tickZeichnetNichts("no picture");
    ctl->SetPicture(nullptr);
    EXPECT_EQ(ctl->Bildbreite(), 0);
    ctl->SetPicture(testhilfe::Musterpicture(1, 1));
    ASSERT_EQ(ctl->Bildbreite(), 1);
    std::set<QRgb> erlaubt = panoFarbenVon(ctl->Flaeche());
    erlaubt.insert(testhilfe::Musterfarbe(0, 0));
    for (qint32 s : {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(), -1, 1}) {
        ctl->SetStartSpeed(s);
        for (int i = 0; i < 3; ++i)
            ctl->tmrPano_Timer();
        for (const QRgb farbe : panoFarbenVon(ctl->Flaeche()))
            EXPECT_TRUE(erlaubt.count(farbe)) << "speed " << s << ": " << std::hex << farbe;
    }
    for (const qint32 rahmen : {30, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()}) {
        ctl->Setrahmenbreite(rahmen);
        ctl->SetPicture(testhilfe::Musterpicture(20, 10));
        EXPECT_EQ(ctl->Bildbreite(), 0) << rahmen;
        tickZeichnetNichts("a frame wider than the picture");
    }
}

}  // namespace
