// The image box: its contract table, setters by name and id, the bag, layout, pixels of rotation,
// opacity, grey and shadow, hit testing, the mouse-button memory, loading and saving.
#include <filesystem>
#include <fstream>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/host/Eigenschaftsbeutel.h"
#include "controls/host/Ereignisverbindung.h"
#include "controls/imagebox/BRimage.h"
#include "controls/imagebox/Bibliothek.h"
#include "controls/imagebox/Laden.h"
#include "controls/imagebox/Png.h"
#include "tests/controls/Bildhilfe.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"
#include "support/Arbeiterhalt.h"
#include "support/Fangdateien.h"
#include "support/AufArbeiter.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"

namespace {

using bildbox::BRimage;
using testhilfe::Flaeche;

// Test pictures go in as encoded files, so that a load takes the decoding path and not a shortcut
// for ready pixels.
QByteArray png(const QImage& bild) { return bildbox::KodierePng(bild); }

// Reads a property the way a caller from outside does, by name or by id. A failure is noted with
// EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value; the caller
// then gets whatever is left in w.
QVariant hole(BRimage& b, const steuerung::Mitglied& m)
{
    QVariant w;
    const auto f = steuerung::Hole(&b, m, w);
    EXPECT_FALSE(f) << (f ? f->description.toStdString() : "");
    return w;
}

// The box as it paints now, on transparent ground.
QImage gemalt(BRimage& b)
{
    // QPainter draws into the premultiplied format. The picture is converted afterwards, once the
    // painter has ended, so that the tests compare plain ARGB values.
    QImage bild(b.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    b.DrawImage(maler);
    maler.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// Gives each test a shown page with one box of 200 × 200 on it. The page is the box's parent and
// deletes it, so a test that deletes the box itself must also clear the pointer.
class BRimageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        seite.resize(400, 400);
        box = new BRimage(&seite);
        box->initProperties();
        seite.show();  // a shown box lays itself out on every resize
        box->resize(200, 200);
    }
    // A load's picture decoded on the workers, waited for: whether the box shows a picture then.
    static bool warte(BRimage& b) { return testhilfe::WarteBis([&] { return !b.Liest(); }) && !b.Bild().Leer(); }
    // A load that is refused at once returns false without waiting, and the picture from before
    // may still be there. After an accepted load the result is false when decoding left the box
    // empty.
    bool ladeBytes(const QByteArray& bytes) { return box->LoadImage_FromArray(bytes) && warte(*box); }
    bool lade(const QImage& bild) { return ladeBytes(png(bild)); }

    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    QWidget seite;
    BRimage* box = nullptr;
};

TEST_F(BRimageTest, TabelleStimmtMitDerKlasse)
{
    testhilfe::PruefeTabelle(*box);
}

// One value to set and the value that must be read back afterwards. The member names are spelled
// in differing case on purpose, since names are found whatever their case.
struct Setzfall {
    const char* name;
    const char* member;
    int32_t id;
    QVariant wert;
    QVariant gelesen;
};

class BRimageSetzer : public BRimageTest, public ::testing::WithParamInterface<Setzfall> {};

TEST_P(BRimageSetzer, NachNameUndNachId)
{
    const Setzfall& f = GetParam();
    for (const bool perId : {false, true}) {
        // Each round needs a box with its defaults; otherwise an ignored value could read back as
        // something the round by name had left. The box that gtest's own SetUp made stays a child
        // of the page and goes with it.
        SetUp();
        const steuerung::Mitglied m = perId ? steuerung::Mitglied(f.id) : steuerung::Mitglied(QString(f.member));
        ASSERT_FALSE(steuerung::Setze(box, m, f.wert));
        EXPECT_EQ(hole(*box, m), f.gelesen) << (perId ? "by id" : "by name");
        delete box;
    }
    // The box of the last round is deleted, so the member must not go on pointing at it.
    box = nullptr;
}

// Three ways to treat a value out of range. Opacity loses its sign and is folded by hundreds, 150
// to 50, yet 200 gives 100 and not 0. Rotation keeps the remainder of a full turn with its sign,
// -370 to -10. The others ignore the value and keep their default, such as 2 for ShadowDepth and
// 50 for ShadowOpacity.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, BRimageSetzer,
    ::testing::Values(Setzfall{"Opacity100", "Opacity", 0x68030018, 100, 100},
                      Setzfall{"Opacity150", "opacity", 0x68030018, 150, 50},
                      Setzfall{"OpacityMinus30", "OPACITY", 0x68030018, -30, 30},
                      Setzfall{"Opacity200", "Opacity", 0x68030018, 200, 100},
                      Setzfall{"Opacity0", "Opacity", 0x68030018, 0, 0},
                      Setzfall{"Rotation370", "Rotation", 0x68030013, 370, 10},
                      Setzfall{"RotationMinus370", "Rotation", 0x68030013, -370, -10},
                      Setzfall{"GrayScale9Ignoriert", "grayScale", 0x68030015, 9, 0},
                      Setzfall{"GrayScaleMinus1Ignoriert", "GrayScale", 0x68030015, -1, 0},
                      Setzfall{"GrayScale3", "grayScale", 0x68030015, 3, 3},
                      Setzfall{"ShadowDepth11Ignoriert", "ShadowDepth", 0x6803000D, 11, 2},
                      Setzfall{"ShadowOpacity101Ignoriert", "ShadowOpacity", 0x6803000C, 101, 50},
                      Setzfall{"Intensity100_5Ignoriert", "IntensityOffset", 0x68030007, 100.5, 0.0f},
                      Setzfall{"IntensityMinus100", "IntensityOffset", 0x68030007, -100, -100.0f},
                      Setzfall{"MaskUsed6Ignoriert", "MaskUsed", 0x6803001D, 6, 0},
                      Setzfall{"MirrorVierIgnoriert", "Mirror", 0x68030017, 4, 0}),
    [](const ::testing::TestParamInfo<Setzfall>& fall) { return std::string(fall.param.name); });

TEST_F(BRimageTest, MeldetAenderungenUnterIhrenNamen)
{
    // The notice does not always carry the name used for setting: ScaleMethod reports Stretch and
    // IntensityOffset reports Intensity. Setting iIndex is accepted but gives no notice, so five
    // successful changes leave four names.
    QSignalSpy spion(box, &steuerung::Steuerelement::propertyChanged);
    ASSERT_FALSE(steuerung::Setze(box, QString("ScaleMethod"), 1));
    ASSERT_FALSE(steuerung::Setze(box, QString("grayScale"), 2));
    ASSERT_FALSE(steuerung::Setze(box, QString("IntensityOffset"), 5));
    ASSERT_FALSE(steuerung::Setze(box, QString("RotateEnabled"), true));
    ASSERT_FALSE(steuerung::Setze(box, QString("RotateEnabled"), true));  // no change, no notice
    ASSERT_FALSE(steuerung::Setze(box, QString("iIndex"), 4));
    QStringList namen;
    for (const auto& s : spion)
        namen << s.at(0).toString();
    EXPECT_EQ(namen, (QStringList{"Stretch", "GrayScale", "Intensity", "RotateEnabled"}));
    QVariant w;
    EXPECT_EQ(steuerung::Hole(box, QString("iIndex"), w)->number, 451) << "iIndex has no getter";
    EXPECT_EQ(hole(*box, QString("Image_Top")), QVariant(0));
    EXPECT_EQ(hole(*box, QString("isMouseOver")), QVariant(false));
    QVariantList args{3, 4};
    // The result starts as a valid value, so that finding it invalid later proves the call has
    // cleared it.
    QVariant r = 1;
    ASSERT_FALSE(steuerung::Rufe(box, QString("ImageSize2"), args, &r));
    EXPECT_FALSE(r.isValid()) << "ImageSize2 returns an empty Variant";
    // The size is taken over although no picture is loaded.
    EXPECT_EQ(box->Image_Width(), 3);
}

TEST_F(BRimageTest, BeutelSchreibtNurAbweichungenUndLiestDefaults)
{
    // Properties at their default are left out, so a new box writes one key. Its value -1 is the
    // True of a Variant.
    steuerung::Eigenschaftsbeutel neu;
    box->writeProperties(neu);
    EXPECT_EQ(neu.Schluessel(), (std::vector<QString>{"Autoredraw"}));
    EXPECT_EQ(neu.ReadProperty("Autoredraw").toInt(), -1) << "always True, not the current value";

    BRimage leer;
    leer.readProperties(steuerung::Eigenschaftsbeutel());
    EXPECT_TRUE(leer.AutoRedraw());
    EXPECT_EQ(leer.Opacity(), 100);
    EXPECT_EQ(leer.MaskColor(), bildbox::kMaskColorStandard);
    EXPECT_EQ(leer.ShadowColor(), 0x404040);

    // Scaler, ScaleCx, ScaleCy, Angle and Opacity stand in this bag with values of their own, and
    // reading passes over them: the box keeps method 0, width 0, rotation 0 and opacity 100.
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("Scaler", 4);
    bag.WriteProperty("ScaleCx", 50);
    bag.WriteProperty("ScaleCy", 60);
    bag.WriteProperty("Angle", 30);
    bag.WriteProperty("Opacity", 40);
    bag.WriteProperty("Props", bildbox::kRotateEnabled | bildbox::kKeepOriginalFormat | bildbox::kShadowEnabled);
    bag.WriteProperty("GrayScale", 3);
    bag.WriteProperty("ShadowDepth", 7);
    bag.WriteProperty("Intensity", 12.5f);
    BRimage gelesen;
    gelesen.readProperties(bag);
    EXPECT_EQ(gelesen.ScaleMethod(), 0);
    EXPECT_EQ(gelesen.Image_Width(), 0);
    EXPECT_EQ(gelesen.Rotation(), 0);
    EXPECT_EQ(gelesen.Opacity(), 100);
    EXPECT_EQ(gelesen.Flags(), bildbox::kKeepOriginalFormat) << "flags keep only 1 and 16";
    // The number in the bag is not the property's value here: a stored 3 reads as 4, while the
    // setter takes 3 as 3.
    EXPECT_EQ(gelesen.grayScale(), 4);
    EXPECT_EQ(gelesen.ShadowDepth(), 7);
    EXPECT_FLOAT_EQ(gelesen.IntensityOffset(), 12.5f);

    // Writing again shows the same from the other side: the keys that were passed over are still
    // at their defaults and do not come back.
    steuerung::Eigenschaftsbeutel zurueck;
    gelesen.writeProperties(zurueck);
    EXPECT_EQ(zurueck.Schluessel(),
              (std::vector<QString>{"Autoredraw", "GrayScale", "Props", "ShadowDepth", "Intensity"}))
        << "written in the contract's order";
}

// The bag is read more leniently than the setters take values. ShadowDepth, ShadowOpacity and
// HitTest move to the nearest limit, 5000 to 10, -4 to 0 and 77 to 3, where the setter would
// ignore an 11 for the depth. GrayScale, Intensity and MaskSource fall back to 0.
TEST_F(BRimageTest, BeutelwerteHaltenDieGrenzenDerSetzer)
{
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("GrayScale", 99);
    bag.WriteProperty("ShadowDepth", 5000);
    bag.WriteProperty("ShadowOpacity", -4);
    bag.WriteProperty("Intensity", 1e30f);
    bag.WriteProperty("HitTest", 77);
    bag.WriteProperty("MaskSource", 9);
    BRimage b;
    b.readProperties(bag);
    EXPECT_EQ(b.grayScale(), 0);
    EXPECT_EQ(b.ShadowDepth(), 10);
    EXPECT_EQ(b.ShadowOpacity(), 0);
    EXPECT_FLOAT_EQ(b.IntensityOffset(), 0);
    EXPECT_EQ(b.Trefferstil(), 3);
    EXPECT_EQ(b.MaskUsed(), 0);
}

// One layout of a picture that is always 100 × 50: the scale method, whether and how far it is
// turned, the box, then the drawn size and its place in the box.
struct Lagefall {
    const char* name;
    int methode;
    bool rotation;
    int rotationGrad;
    QSize box;
    platform::Bildgroesse gezeichnet;
    int links, oben;
};

class BRimageLage : public BRimageTest, public ::testing::WithParamInterface<Lagefall> {};

TEST_P(BRimageLage, GezeichneteGroesseUndPlatz)
{
    const Lagefall& f = GetParam();
    box->resize(f.box);
    ASSERT_TRUE(lade(Flaeche(100, 50, 0x336699)));
    box->SetScaleMethod(f.methode);
    box->SetRotation(f.rotationGrad);
    box->SetRotateEnabled(f.rotation);
    EXPECT_EQ((platform::Bildgroesse{box->Image_Width(), box->Image_Height()}), f.gezeichnet);
    // Stretched and turned, the place is that of a square as wide as the drawn picture's diagonal,
    // centred in the box. At 30 degrees 119 × 60 has a diagonal of 133: (200 - 133) / 2 = 33 and
    // (100 - 133) / 2 = -16, halves cut toward zero. Negative places are therefore normal here.
    EXPECT_EQ(box->Bildplatz().links, f.links);
    EXPECT_EQ(box->Bildplatz().oben, f.oben);
}

// Method 0 enlarges to fit: the factor is 2, limited by the width, and (200 - 100) / 2 = 50
// centres it. Method 2 does not enlarge, so 100 × 50 stays and lies at 50, 75. Method 3 keeps the
// own size; centring in 60 × 40 would give -20, which is held at 0. Scaled with rotation on, the
// diagonal of 111.8 must fit the 200, so that each angle has room: 100 × 1.789 = 179.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, BRimageLage,
    ::testing::Values(Lagefall{"Skaliert", 0, false, 0, {200, 200}, {200, 100}, 0, 50},
                      Lagefall{"NurVerkleinern", 2, false, 0, {200, 200}, {100, 50}, 50, 75},
                      Lagefall{"EigeneGroesseNieNegativ", 3, false, 0, {60, 40}, {100, 50}, 0, 0},
                      Lagefall{"GedrehtSkaliert", 0, true, 0, {200, 200}, {179, 89}, 0, 0},
                      Lagefall{"GestrecktGedreht0", 1, true, 0, {200, 100}, {200, 100}, -12, -62},
                      Lagefall{"GestrecktGedreht30", 1, true, 30, {200, 100}, {119, 60}, 33, -16},
                      Lagefall{"GestrecktGedreht120", 1, true, 120, {200, 100}, {214, 107}, -19, -69}),
    [](const ::testing::TestParamInfo<Lagefall>& fall) { return std::string(fall.param.name); });

TEST_F(BRimageTest, GestrecktGedrehtOhneBreiteTeiltNichtDurchNull)
{
    ASSERT_TRUE(lade(Flaeche(100, 50, 0x336699)));
    box->SetScaleMethod(1);
    box->SetRotation(30);
    box->SetRotateEnabled(true);
    const platform::Bildgroesse vorher{box->Image_Width(), box->Image_Height()};
    // A box without width gives no ratio to fit to, so the drawn size of before stays. Painting in
    // this state only has to come through.
    box->resize(0, 100);
    EXPECT_EQ((platform::Bildgroesse{box->Image_Width(), box->Image_Height()}), vorher);
    (void)gemalt(*box);
}

// Uses a picture so small that each expected pixel can be worked out by hand. Every effect is put
// back before the next one, so that the checks do not mix.
TEST_F(BRimageTest, GedrehtDeckkraftGrauUndSchatten)
{
    box->resize(20, 20);
    QImage bild = Flaeche(10, 4, 0xFF0000);
    for (int y = 0; y < 4; ++y)
        bild.setPixel(0, y, 0xFF0000FF);  // a blue left edge
    ASSERT_TRUE(lade(bild));
    box->SetScaleMethod(3);  // actual size, centred at (5, 8)
    QImage p = gemalt(*box);
    EXPECT_EQ(p.pixel(5, 8), 0xFF0000FFu);
    EXPECT_EQ(p.pixel(10, 9), 0xFFFF0000u);

    // The picture covers columns 5 to 14 and rows 8 to 11. A quarter turn about (10, 10) makes it
    // columns 8 to 11 and rows 5 to 14, which puts (10, 13) inside and (4, 10) outside.
    box->SetRotation(90);
    box->SetRotateEnabled(true);
    p = gemalt(*box);
    // Turned clockwise about the box's centre (10, 10): the blue edge now lies on top.
    EXPECT_EQ(qBlue(p.pixel(10, 5)), 255);
    EXPECT_EQ(qRed(p.pixel(10, 13)), 255);
    EXPECT_EQ(qAlpha(p.pixel(4, 10)), 0) << "outside the turned picture";
    box->SetRotateEnabled(false);

    box->SetOpacity(50);
    p = gemalt(*box);
    EXPECT_NEAR(qAlpha(p.pixel(10, 9)), 128, 1);
    box->SetOpacity(100);

    // 255 × 0.299 = 76.2, and grey means the three channels are equal.
    box->SetGrayScale(1);  // NTSC: red 0.299
    p = gemalt(*box);
    EXPECT_NEAR(qRed(p.pixel(10, 9)), 76, 1);
    EXPECT_EQ(qRed(p.pixel(10, 9)), qGreen(p.pixel(10, 9)));
    box->SetGrayScale(0);

    box->SetIntensityOffset(-100);
    EXPECT_EQ(gemalt(*box).pixel(10, 9), 0xFF000000u) << "light -100 darkens to black";
    box->SetIntensityOffset(0);

    box->SetShadowDepth(0);
    box->SetShadowOffsetX(3);
    box->SetShadowOffsetY(3);
    box->SetShadowOpacity(100);
    box->SetShadowColor(0x00FF00);
    // Drawn at twice its size, the picture fills rows 6 to 13. Moved down by 3, the shadow ends at
    // row 16, so (4, 16) shows the shadow alone.
    box->SetScaleMethod(0);  // drawn 20 × 8, not its own size: a shadow is built
    box->SetShadowEnabled(true);
    ASSERT_FALSE(box->Schattenbild().Leer());
    p = gemalt(*box);
    EXPECT_EQ(p.pixel(4, 16), 0xFF00FF00u) << "below the picture, moved by the offsets";
    EXPECT_EQ(qAlpha(p.pixel(1, 1)), 0);
}

// The box fits the picture exactly, so it is drawn at its own 100 × 100 and no shadow is built.
// One pixel less makes it a scaled picture, and the unchanged setting now builds one.
TEST_F(BRimageTest, KeinSchattenBeiKleinemBildInEigenerGroesse)
{
    box->resize(100, 100);
    ASSERT_TRUE(lade(Flaeche(100, 100, 0x808080)));
    box->SetShadowEnabled(true);
    EXPECT_TRUE(box->Schattenbild().Leer());
    box->resize(99, 99);
    EXPECT_FALSE(box->Schattenbild().Leer());
}

TEST_F(BRimageTest, TreffertestLaesstKlicksDurchfallen)
{
    box->setGeometry(0, 0, 100, 100);
    box->setzeUserMode(true);
    QWidget darunter(&seite);
    darunter.setGeometry(0, 0, 100, 100);
    darunter.show();
    // A widget made later lies above its siblings, so the box has to be raised over the one it is
    // meant to cover.
    box->raise();
    EXPECT_TRUE(box->HitTest(90, 50)) << "style 0: the whole control";

    for (const int stil : {1, 2, 3}) {
        SCOPED_TRACE(stil);
        // The style comes in through the bag under the key HitTest.
        steuerung::Eigenschaftsbeutel bag;
        bag.WriteProperty("HitTest", stil);
        box->readProperties(bag);
        box->SetAutoRedraw(true);
        // The test picture's right half is transparent, so x = 20 lies on the picture and x = 80
        // beside it.
        ASSERT_TRUE(lade(Flaeche(100, 100, 0x123456, true)));
        EXPECT_TRUE(box->HitTest(20, 50));
        EXPECT_FALSE(box->HitTest(80, 50)) << "the transparent half";
        EXPECT_EQ(seite.childAt(80, 50), &darunter) << "the click reaches what lies beneath";
        EXPECT_EQ(seite.childAt(20, 50), box);
    }
    // A picture without transparency gives the whole control, turned or not.
    ASSERT_TRUE(lade(Flaeche(100, 100, 0x123456)));
    EXPECT_TRUE(box->HitTest(99, 99));
    // The loop has left the box at style 3, which goes on applying here. Turned by 45 degrees, the
    // square leaves the box's corners free.
    box->SetRotateEnabled(true);
    box->SetRotation(45);
    EXPECT_FALSE(box->HitTest(1, 1)) << "style 3 with rotation: the corners are no hit";
    EXPECT_TRUE(box->HitTest(50, 50));
}

// A click has no button of its own; it reports that of the release before it. A release counts
// only after a press on the control, so the lone release of button 4 is not taken over and the
// click after it reports 0.
TEST_F(BRimageTest, KlickTraegtDieTasteDerLetztenGezaehltenFreigabe)
{
    std::vector<int> tasten;
    steuerung::Ereignisverbindung v;
    ASSERT_FALSE(steuerung::VerbindeEreignis(*box, 1, [&](QVariantList& a) { tasten.push_back(a[0].toInt()); }, v));
    box->UserControl_MouseDown(1, 0, 5, 5);
    box->UserControl_MouseUp(1, 0, 5, 5);
    box->UserControl_Click();
    box->UserControl_MouseDown(2, 0, 5, 5);
    box->UserControl_MouseUp(2, 0, 5, 5);
    box->UserControl_Click();
    box->UserControl_MouseUp(4, 0, 5, 5);  // never pressed on the control
    box->UserControl_Click();
    EXPECT_EQ(tasten, (std::vector<int>{1, 2, 0}));
}

// With ScaleMode 1 on the container a pixel is 15 twips, so x = 10 arrives as 150. The x value is
// the third argument, after button and shift.
TEST_F(BRimageTest, MausKoordinatenImMassDesContainers)
{
    seite.setProperty("ScaleMode", 1);
    box->Refresh();
    float x = 0;
    steuerung::Ereignisverbindung v;
    ASSERT_FALSE(steuerung::VerbindeEreignis(*box, QString("MouseDown"), [&](QVariantList& a) { x = a[2].toFloat(); }, v));
    box->UserControl_MouseDown(1, 0, 10, 4);
    EXPECT_FLOAT_EQ(x, 150) << "pixels become twips";
}

TEST_F(BRimageTest, LadenBehaeltEinstellungenUndBytes)
{
    QImage bild = Flaeche(60, 57, 0x102030);
    // The marked pixel is at the right end of the top row, so mirroring brings it to (0, 0).
    // GetPixel gives blue in the high byte: ABCDEF reads as EFCDAB.
    bild.setPixel(59, 0, 0xFFABCDEF);
    box->SetKeepOriginalFormat(true);
    box->SetMirror(1);
    const QByteArray datei = png(bild);
    ASSERT_TRUE(ladeBytes(datei));
    EXPECT_EQ(box->Bild().GetPixel(0, 0), 0xEFCDABu) << "a new picture is mirrored to the setting";
    QByteArray bytes;
    qint32 scan = 0;
    // The last argument asks for the kept file bytes. They are those of the file as loaded,
    // although the picture shown is mirrored.
    ASSERT_TRUE(box->GetImageBytes(bytes, scan, false, true, false, false, true));
    EXPECT_EQ(bytes, datei) << "kept file bytes come back unchanged";
    EXPECT_EQ(box->ImageType(), bildbox::img_PNG);

    // A short array fails before anything changes; a damaged one empties the picture.
    EXPECT_FALSE(box->LoadImage_FromArray(datei.left(56)));
    EXPECT_FALSE(box->Bild().Leer());
    QByteArray kaputt = datei;
    // The cut takes the PNG's 12-byte end chunk and 8 bytes before it. The header is whole, so the
    // damage shows only when the picture is decoded, after the old one has been given up.
    kaputt.truncate(datei.size() - 20);
    EXPECT_FALSE(ladeBytes(kaputt));
    EXPECT_TRUE(box->Bild().Leer());
    EXPECT_FALSE(box->GetImageBytes(bytes, scan)) << "no picture, no bytes";
}

TEST_F(BRimageTest, RiesigeUndLeereBilderWerdenAbgewiesen)
{
    // PNG headers that claim 0 × 0 and 8192 × 8192 (2^26 pixels), without the pixels.
    for (const uint32_t kante : {0u, 8192u}) {
        SCOPED_TRACE(kante);
        QByteArray kopf = png(Flaeche(4, 4, 0));
        // Width and height stand at bytes 16 and 20 of a PNG, four bytes each with the highest
        // first: 8192 becomes 00 00 20 00.
        for (int i = 0; i < 4; ++i) {
            kopf[16 + i] = static_cast<char>(kante >> (24 - 8 * i));
            kopf[20 + i] = static_cast<char>(kante >> (24 - 8 * i));
        }
        EXPECT_FALSE(ladeBytes(kopf));
    }
}

// The box reads PNG as the program's picture reading does, with its bounds: a side of a bitmap
// at most.
TEST_F(BRimageTest, PngMitDenGrenzenDerBildlesung)
{
    const struct {
        int breite;
        bool gelesen;
    } faelle[] = {{65535, true}, {65536, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        const QImage bild = bildbox::DekodierePng(png(Flaeche(f.breite, 1, 0x336699)));
        EXPECT_EQ(!bild.isNull(), f.gelesen);
        if (!bild.isNull()) {
            // The last pixel shows that the row came through to its end, not just that some
            // picture was made.
            EXPECT_EQ(bild.pixel(f.breite - 1, 0), 0xFF336699u);
        }
    }
}

// And JPEG by the program's one JPEG decoder: a JPEG cut short is refused, not shown in part.
TEST_F(BRimageTest, JpegDurchDenEinenDecoder)
{
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Flaeche(64, 48, 0x336699).save(&puffer, "JPEG"));
    // The decoder is called on a worker here, where the box's own loads run it too.
    const auto lies = [](const QByteArray& bytes) {
        return testhilfe::AufArbeiter([&] { return bildbox::DekodiereBytes(bytes, {}); });
    };
    EXPECT_FALSE(lies(jpeg).bild.isNull());
    EXPECT_TRUE(lies(jpeg.left(jpeg.size() - 40)).bild.isNull());
}

// BMP, ICO and CUR by the program's own readers, with their bounds: an icon its picture nearest the
// size asked for with its transparent pixels; a BMP whose run-length codes end at once, or one a
// byte short, is refused, not shown black.
TEST_F(BRimageTest, BmpUndIconDurchDieEigenenLeser)
{
    const auto gespeichert = [](const QImage& bild, const char* format) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(bild.save(&puffer, format));
        return bytes;
    };
    const auto lies = [](const QByteArray& bytes) {
        // The second argument is the size wanted, by which an icon file's picture is chosen.
        return testhilfe::AufArbeiter([&] { return bildbox::DekodiereBytes(bytes, {16, 16}); });
    };
    QImage icon = Flaeche(16, 16, 0x336699, true);
    // A transparent pixel within the opaque left half. It shows that transparency is read for
    // single pixels.
    icon.setPixel(3, 4, 0);
    for (const char* format : {"ico", "cur"}) {
        SCOPED_TRACE(format);
        const bildbox::Dekodiert d = lies(gespeichert(icon, format));
        ASSERT_FALSE(d.bild.isNull());
        EXPECT_EQ(d.bild.pixel(3, 4) >> 24, 0u);
        EXPECT_EQ(d.bild.pixel(5, 5), 0xFF336699u);
    }
    const QByteArray bmp = gespeichert(Flaeche(64, 48, 0x336699), "bmp");
    EXPECT_EQ(lies(bmp).bild.pixel(63, 47), 0xFF336699u);
    // One missing byte is enough to have the whole picture refused.
    EXPECT_TRUE(lies(bmp.left(bmp.size() - 1)).bild.isNull());
    const std::vector<uint8_t> rle = fangdateien::Rle8BmpOhneDaten(64, 64, true);
    EXPECT_TRUE(lies(QByteArray(reinterpret_cast<const char*>(rle.data()), static_cast<qsizetype>(rle.size()))).bild.isNull());
}

TEST_F(BRimageTest, MaskeAusEckeUndAlphaSchaltetSieAb)
{
    QImage bild = Flaeche(64, 64, 0x00FF00);
    // The corner pixel gives the mask its colour, and (10, 10) has the same one. It turns
    // transparent with the corner while the green around it stays.
    bild.setPixel(0, 63, 0xFF0000FF);
    bild.setPixel(10, 10, 0xFF0000FF);
    ASSERT_TRUE(lade(bild));
    box->SetMaskUsed(4);  // bottom left
    EXPECT_EQ(box->MaskUsed(), 4);
    EXPECT_EQ(qAlpha(box->Bild().Bild().pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(box->Bild().Bild().pixel(20, 20)), 255);
    box->SetMaskUsed(0);
    EXPECT_EQ(box->Bild().GetPixel(10, 10), 0xFF0000u) << "removing the mask restores the colour";
    // The mask is switched on again before the spy listens, so the one notice counted comes from
    // the load.
    box->SetMaskUsed(4);
    QSignalSpy spion(box, &steuerung::Steuerelement::propertyChanged);
    ASSERT_TRUE(lade(Flaeche(64, 64, 0x00FF00, true)));
    EXPECT_EQ(box->MaskUsed(), 0) << "a picture with its own transparency switches the mask off";
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).toString(), "MaskUsed");
}

TEST_F(BRimageTest, InvertierenZweimalStelltHer)
{
    // With half the picture transparent, the comparison at the end also shows that inverting loses
    // nothing under zero opacity. Inverted, 204080 is DFBF7F, which GetPixel gives with blue
    // first.
    ASSERT_TRUE(lade(Flaeche(64, 64, 0x204080, true)));
    const QImage vorher = box->Bild().Bild();
    box->SetInversedImage(true);
    EXPECT_EQ(box->Bild().GetPixel(0, 0), 0x7FBFDFu);
    box->SetInversedImage(false);
    EXPECT_EQ(box->Bild().Bild(), vorher);
}

// A byte order, row order and alpha form to ask for, with the four bytes that the picture's top
// left pixel must then have.
struct Bytefall {
    const char* name;
    bool bgr, untenZuerst, vormultipliziert;
    std::array<uint8_t, 4> erstes;  // the first pixel's bytes
};

class BRimageBytes : public BRimageTest, public ::testing::WithParamInterface<Bytefall> {};

TEST_P(BRimageBytes, ReihenfolgeUndRichtung)
{
    const Bytefall& f = GetParam();
    QImage bild = Flaeche(64, 2, 0x0000FF);  // blue
    // Half opaque red: premultiplied it is 255 × 128 / 255 = 128 without a remainder, so going
    // there and back gives 255 again.
    bild.setPixel(0, 0, qRgba(255, 0, 0, 128));  // values that survive premultiplication
    ASSERT_TRUE(lade(bild));
    QByteArray bytes;
    qint32 scan = 0;
    ASSERT_TRUE(box->GetImageBytes(bytes, scan, false, f.bgr, f.untenZuerst, f.vormultipliziert, false));
    EXPECT_EQ(scan, 256);
    // A row has 64 × 4 = 256 bytes. With the bottom row first, the top row of the two begins at
    // byte 256.
    const int start = f.untenZuerst ? 256 : 0;
    const std::array<uint8_t, 4> erstes{static_cast<uint8_t>(bytes[start]), static_cast<uint8_t>(bytes[start + 1]),
                                        static_cast<uint8_t>(bytes[start + 2]), static_cast<uint8_t>(bytes[start + 3])};
    EXPECT_EQ(erstes, f.erstes);
    ASSERT_TRUE(box->SetImageBytes(bytes.left(bytes.size() - 1), f.bgr, f.untenZuerst) == false)
        << "bytes that do not fill the picture are refused";
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, BRimageBytes,
    ::testing::Values(Bytefall{"BgrObenGerade", true, false, false, {0, 0, 255, 128}},
                      Bytefall{"RgbObenGerade", false, false, false, {255, 0, 0, 128}},
                      Bytefall{"BgrUntenGerade", true, true, false, {0, 0, 255, 128}},
                      Bytefall{"BgrObenVormultipliziert", true, false, true, {0, 0, 128, 128}}),
    [](const ::testing::TestParamInfo<Bytefall>& fall) { return std::string(fall.param.name); });

// In a premultiplied pixel no colour may exceed its alpha. The bytes are accepted all the same,
// and the blue of 250 is held down to the alpha of 10.
TEST_F(BRimageTest, SetImageBytesHaeltVormultiplizierteWerte)
{
    ASSERT_TRUE(lade(Flaeche(64, 1, 0)));
    QByteArray bytes(64 * 4, '\0');
    bytes[0] = static_cast<char>(250);  // blue above its alpha of 10
    bytes[3] = 10;
    ASSERT_TRUE(box->SetImageBytes(bytes));
    EXPECT_EQ(qBlue(box->Bild().Bild().pixel(0, 0)), 10);
}

TEST_F(BRimageTest, PictureMachtDurchsichtigesSchwarz)
{
    // White with a transparent right half. The picture object has 24 bits and no room for opacity,
    // so the transparent part has to become a colour, and that is black.
    ASSERT_TRUE(lade(Flaeche(64, 64, 0xFFFFFF, true)));
    const platform::PicturePtr p = hole(*box, 0x68030006).value<platform::PicturePtr>();
    ASSERT_TRUE(p && p->bitmap);
    EXPECT_EQ(p->bitmap->Bits(), 24);
    const QImage zurueck = steuerung::AlsQImage(p);
    EXPECT_EQ(zurueck.pixel(60, 5), 0xFF000000u);
    EXPECT_EQ(zurueck.pixel(5, 5), 0xFFFFFFFFu);

    BRimage zweite;
    // Must be set before the picture comes in, since bytes are kept at loading. Without kept bytes
    // the reload further down has nothing to read and returns false.
    zweite.SetKeepOriginalFormat(true);
    ASSERT_TRUE(zweite.LoadImage_FromStdPicture(p));
    const QImage geladen = zweite.Bild().Bild();
    ASSERT_TRUE(zweite.LoadImage_FromOrignalBytes());
    // A picture object is there at once, but its kept bytes are decoded on the workers like a
    // file, so this second load is waited for.
    ASSERT_TRUE(warte(zweite));
    EXPECT_EQ(zweite.Bild().Bild(), geladen) << "kept bytes of a picture object reload the same pixels";
}

TEST_F(BRimageTest, PictureMitAlphakanalWirdDurchsichtigGemalt)
{
    // A 2 x 1 picture object as the general loader gives a transparent PNG: 32 bits, the fourth
    // byte the opacity. The left pixel opaque green, the right one transparent black.
    auto bild = std::make_shared<platform::Picture>();
    bild->art = platform::Picture::Art::Bitmap;
    bild->alpha = true;
    bild->bitmap = platform::Bitmap::Erzeuge(2, 1, 32, true);
    const uint8_t punkte[8] = {0, 200, 0, 255, 0, 0, 0, 0};
    std::copy(punkte, punkte + 8, bild->bitmap->Daten());
    const QImage alsBild = steuerung::AlsQImage(bild);
    EXPECT_EQ(alsBild.pixel(0, 0), qRgba(0, 200, 0, 255));
    EXPECT_EQ(qAlpha(alsBild.pixel(1, 0)), 0);
    box->resize(2, 1);
    // Own size in a box of 2 × 1 puts each picture pixel on one box pixel, without any blending
    // from scaling.
    box->SetScaleMethod(3);
    ASSERT_TRUE(box->LoadImage_FromStdPicture(bild));
    const QImage p = gemalt(*box);
    EXPECT_EQ(p.pixel(0, 0), 0xFF00C800u);
    EXPECT_EQ(qAlpha(p.pixel(1, 0)), 0) << "what lies under the box shows there";
}

TEST_F(BRimageTest, SaveToPngMeldetFehlerStattErfolg)
{
    const QDir ordner{QString::fromStdString(testhilfe::NeuerOrdner("brimage"))};
    const QString ziel = ordner.filePath("web.png");
    QVariantList args{ziel};
    // No picture has been loaded and the box is not in user mode yet, so there is no buffer to
    // save.
    const auto ohne = steuerung::Rufe(box, QString("SaveToPNG"), args);
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->number, 91) << "without a render buffer: the missing object";

    box->setzeUserMode(true);
    ASSERT_TRUE(lade(Flaeche(64, 64, 0x3366CC)));
    box->SetAutoRedraw(true);
    box->SetRotateEnabled(true);
    box->SetRotation(30);
    ASSERT_FALSE(steuerung::Rufe(box, QString("savetopng"), args));
    QImage gespeichert(ziel);
    ASSERT_FALSE(gespeichert.isNull());
    EXPECT_EQ(gespeichert.size(), QSize(200, 200));
    // The file and the buffer may come in different pixel formats, so both are brought to one
    // before their pixels are compared.
    const QImage a = gespeichert.convertToFormat(QImage::Format_ARGB32);
    const QImage b = box->Renderpuffer().Bild().convertToFormat(QImage::Format_ARGB32);
    // Stops at the first differing pixel, as a shifted picture would otherwise report thousands.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ADD_FAILURE() << x << "," << y << " file " << std::hex << a.pixel(x, y) << " buffer " << b.pixel(x, y);
                return;
            }

    // The folder in this path does not exist. A failed write must come back as an error of the
    // call, as must the folder itself given as the target below.
    QVariantList falsch{ordner.filePath("fehlt/web.png")};
    const auto f = steuerung::Rufe(box, QString("SaveToPNG"), falsch);
    ASSERT_TRUE(f) << "a file that cannot be written is reported";
    EXPECT_EQ(f->number, 75);
    QVariantList ordnerAlsZiel{ordner.path()};
    EXPECT_TRUE(steuerung::Rufe(box, QString("SaveToPNG"), ordnerAlsZiel));
}

TEST_F(BRimageTest, GifIcoUndBmpWerdenGelesen)
{
    // BMP and ICO through the platform reader, written here with Qt.
    for (const char* format : {"BMP", "ICO"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Flaeche(32, 32, 0x11AA22).save(&puffer, format));
        ASSERT_TRUE(ladeBytes(bytes));
        EXPECT_EQ(box->Bild().GetPixel(3, 3), 0x22AA11u);
    }
    // Long enough not to be turned away as a short array, but of no known format. It leaves the
    // box empty, so the next line can't succeed on a picture left from before.
    QByteArray unbekannt(100, 'x');
    EXPECT_FALSE(ladeBytes(unbekannt));
    // Either the call refuses the missing file or the load ends without a picture; both count as
    // failed.
    EXPECT_FALSE(box->LoadImage_FromFile("/gibt/es/nicht.png") && warte(*box));
    EXPECT_FALSE(box->LoadImage_FromOrignalBytes()) << "no kept bytes";
}

// A picture is decoded beside the window: with the picture workers held, the load returns at once
// and the box shows nothing until its picture comes in; a picture set meanwhile is not replaced by
// the load it took the place of.
TEST_F(BRimageTest, LadenDekodiertNebenDemFenster)
{
    const QDir ordner{QString::fromStdString(testhilfe::NeuerOrdner("brimage"))};
    const QString datei = ordner.filePath("bild.png");
    {
        // The stream lives in a block of its own, so the file is closed and complete before the
        // box reads it.
        std::ofstream aus(datei.toStdString(), std::ios::binary);
        const QByteArray bytes = png(Flaeche(32, 32, 0x11AA22));
        aus.write(bytes.constData(), bytes.size());
    }
    {
        // The workers stand still for as long as this object lives. The end of the block lets them
        // go, which is why the wait comes after it.
        testhilfe::Arbeiterhalt halt;
        ASSERT_TRUE(box->LoadImage_FromFile(datei));
        EXPECT_TRUE(box->Liest());
        EXPECT_TRUE(box->Bild().Leer());
    }
    ASSERT_TRUE(warte(*box));
    EXPECT_EQ(box->Bild().GetPixel(3, 3), 0x22AA11u);

    const platform::PicturePtr gesetzt = steuerung::AlsPicture(Flaeche(8, 8, 0x0000FF));
    {
        testhilfe::Arbeiterhalt halt;
        ASSERT_TRUE(box->LoadImage_FromFile(datei));
        ASSERT_TRUE(box->LoadImage_FromStdPicture(gesetzt));
    }
    EXPECT_FALSE(box->Liest());
    // Gives a late result of the replaced load the chance to arrive. The width must stay the 8 of
    // the picture set, not become the file's 32.
    QCoreApplication::processEvents();
    EXPECT_EQ(box->Bild().Width(), 8);
}

TEST_F(BRimageTest, RegistrierungUnterDerProgId)
{
    steuerung::Steuerregister reg;
    bildbox::Registriere(reg);
    steuerung::Steuerelement* neu = nullptr;
    ASSERT_FALSE(reg.Erzeuge("brisoraimage.brimage", &seite, true, neu));
    EXPECT_NE(qobject_cast<BRimage*>(neu), nullptr);
    // The page given to Erzeuge becomes the parent and deletes the new control, so the test does
    // not.
    EXPECT_EQ(neu->parentWidget(), &seite);
}

}  // namespace
