// The "Animation" tab offscreen: loading without previews, the option buttons and their panels,
// the boxes and their sliders, the density rule, the water-line timer, the animation buttons, the
// animated GIF option and the captions.
#include "dialogs/bild/Effektseite.h"

#include <optional>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/animgif/uscGifFx.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscPanoFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/controls/GifSchreiber.h"
#include "tests/dialogs/bild/Dialogtestbilder.h"
#include "tests/ui/QtAnwendung.h"

using namespace bilddialog;

namespace {

// Gives each test a new page and a 300 × 200 picture file. A test usually opens the page through
// oeffne, then moves sliders or calls the click handlers directly and reads the result from the
// public widgets, the preview controls and Werte(). The page is seldom shown, so most checks work
// on a hidden window.
class EffektseiteTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        // The base class comes first: pfad() and the message recorder belong to its setup.
        AlbumTest::SetUp();
        seite = std::make_unique<Effektseite>();
        bild = pfad("bild.bmp");
        testhilfe::SchreibeZweifarbig(bild, 300, 200);
    }
    void TearDown() override
    {
        // The page goes before the album environment it was built in is taken down.
        seite.reset();
        AlbumTest::TearDown();
    }
    // A dialog opened on the picture with these effect values, in the order of the dialog's load.
    void oeffne(const Effektwerte& werte, const std::string& datei = {})
    {
        // An empty name stands for the fixture's own picture.
        const std::string& d = datei.empty() ? bild : datei;
        // The picture comes before the values: an animated GIF selects its option here, and the
        // record's effect loaded next can still override that. LadenBeendet comes last because it
        // allows previews to be built.
        seite->SetzeBilddatei(d, testhilfe::BildinfoVon(d));
        seite->Lade(werte);
        seite->LadenBeendet();
    }
    [[nodiscard]] std::vector<QWidget*> sichtbarePanels() const
    {
        std::vector<QWidget*> v;
        // isHidden() tells whether a panel itself was hidden. isVisible() would be false for all
        // of them as long as the page is not shown. The fixed order of the list lets tests compare
        // whole vectors.
        for (QWidget* p : {seite->picLake, seite->picRainSnow, seite->picUnderwater, seite->PicPano, seite->picAniGif})
            if (!p->isHidden())
                v.push_back(p);
        return v;
    }

    QApplication& anwendung = testhilfe::Anwendung();
    std::unique_ptr<Effektseite> seite;
    std::string bild;
};

// All other values keep the defaults of Effektwerte.
Effektwerte mit(Effektart art)
{
    Effektwerte w;
    w.art = art;
    return w;
}

TEST_F(EffektseiteTest, NeueSeite)
{
    // A page counts as loading from its construction on, not just from Lade.
    EXPECT_TRUE(seite->DialogLaedt());
    EXPECT_TRUE(seite->optKeineAnimation->isChecked());
    EXPECT_TRUE(sichtbarePanels().empty());
    EXPECT_FALSE(seite->optAnimatedGif->isEnabled());
    EXPECT_EQ(seite->Werte(), Effektwerte{});
    EXPECT_EQ(seite->txtPanoSpeedDelay->text(), "10") << "the box shows what its slider holds";
    // The previews start with the sliders' values.
    EXPECT_EQ(seite->uscWaterFx1->Speed(), 25);
    EXPECT_EQ(seite->uscWaterFx1->wellenbreite(), 20);
    EXPECT_EQ(seite->uscWaterFx1->WellenHoehe(), 10);
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 40);
    EXPECT_FALSE(seite->tmrMAchLake.isActive());
    // The wait in milliseconds between a moved water line and the rebuild of the lake preview.
    EXPECT_EQ(seite->tmrMAchLake.interval(), 100);
}

TEST_F(EffektseiteTest, LadenBautKeineVorschau)
{
    for (Effektart art : {Effektart::Lake, Effektart::Rain, Effektart::Snow, Effektart::UnderWater, Effektart::Pano}) {
        // A new page for each effect, so that it starts in the loading state and without pictures
        // from the round before.
        seite = std::make_unique<Effektseite>();
        seite->SetzeBilddatei(bild, testhilfe::BildinfoVon(bild));
        seite->Lade(mit(art));
        // Lade alone does not end the loading state.
        EXPECT_TRUE(seite->DialogLaedt());
        seite->TabGezeigt();
        // Called directly, the build methods must also do nothing while the page loads, whichever
        // effect is chosen.
        seite->machLake();
        seite->machRainSnow();
        seite->machUnderwater();
        seite->machPano();
        EXPECT_EQ(seite->uscLakeFx1->Picture(), nullptr);
        EXPECT_EQ(seite->uscRainFx1->Picture(), nullptr);
        EXPECT_EQ(seite->uscWaterFx1->Picture(), nullptr);
        EXPECT_EQ(seite->uscPanoFx1->Picture(), nullptr);
        EXPECT_FALSE(seite->tmrMAchLake.isActive()) << "the water line set by the load starts no rebuild";
        seite->LadenBeendet();
        // The same call that built nothing above now shows the panel of the chosen effect.
        seite->TabGezeigt();
        EXPECT_EQ(sichtbarePanels().size(), 1u);
    }
    // The page left over from the loop is the one with the last effect, Pano, so only this preview
    // can be checked here.
    EXPECT_NE(seite->uscPanoFx1->Picture(), nullptr) << "built once the tab shows";
}

TEST_F(EffektseiteTest, WerteNachLaden)
{
    // The numbers all differ, so a value that lands in the wrong slider or field shows up in the
    // comparison.
    Effektwerte w;
    w.art = Effektart::UnderWater;
    w.lakeSpeed = 150;
    w.lakeGrenze = 70;
    w.rainSnowSpeed = 12;
    w.rainSnowAnzahl = 34;
    w.underwaterSpeedDelay = 5;
    w.underwaterSpeedFrames = 6;
    w.underwaterWavehigh = 7;
    w.underwaterWaveWidth = 8;
    w.panoSpeedDelay = 9;
    w.panoStartSpeed = 3;
    oeffne(w);
    EXPECT_EQ(seite->Werte(), w);
    EXPECT_EQ(seite->txtLakeSpeed->text(), "150");
    EXPECT_EQ(seite->txtLakeGrenze->text(), "70");
    EXPECT_EQ(seite->txtUnderwaterWaveWidth->text(), "8");
    // The previews of effects that are not chosen take their loaded values too: the effect here is
    // UnderWater, yet the lake preview has its speed of 150.
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 150);
    EXPECT_EQ(seite->uscWaterFx1->AnzahlFrames(), 6);
    EXPECT_EQ(seite->uscPanoFx1->Speed(), 9);
    EXPECT_EQ(seite->uscPanoFx1->StartSpeed(), 3);
    EXPECT_EQ(seite->uscRainFx1->Speed(), 12);
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picUnderwater});
}

TEST_F(EffektseiteTest, KeineVerbirgtAllePanels)
{
    oeffne(mit(Effektart::Lake));
    seite->TabGezeigt();
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picLake});
    // setChecked() does not emit clicked(), so the handler is called by hand on the next line.
    seite->optKeineAnimation->setChecked(true);
    seite->optKeineAnimation_Click();
    // Showing the tab again must not bring the lake panel back.
    seite->TabGezeigt();
    EXPECT_TRUE(sichtbarePanels().empty());
    EXPECT_EQ(seite->Werte().art, Effektart::Keine);
}

TEST_F(EffektseiteTest, OptionenZeigenIhrPanelUndErlaubenDieOriginalgroesse)
{
    // Records the signal that allows or forbids the picture's original size.
    QSignalSpy erlaubt(seite.get(), &Effektseite::OriginalgroesseErlaubt);
    oeffne({});
    struct {
        QRadioButton* option;
        // The handler as a member pointer, so that one loop can serve all five options.
        void (Effektseite::*klick)();
        QWidget* panel;
        Effektart art;
    } faelle[] = {
        {seite->optLake, &Effektseite::optLake_Click, seite->picLake, Effektart::Lake},
        {seite->optRain, &Effektseite::optRain_Click, seite->picRainSnow, Effektart::Rain},
        {seite->optSnow, &Effektseite::optSnow_Click, seite->picRainSnow, Effektart::Snow},
        {seite->optUnderWater, &Effektseite::optUnderWater_Click, seite->picUnderwater, Effektart::UnderWater},
        {seite->optPano, &Effektseite::optPano_Click, seite->PicPano, Effektart::Pano},
    };
    for (const auto& f : faelle) {
        // Drops what the load or the previous option sent, so that the count below belongs to this
        // one click.
        erlaubt.clear();
        f.option->setChecked(true);
        (seite.get()->*f.klick)();
        // Exactly one panel: the one of the option before must have gone. Rain and Snow share
        // theirs.
        EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{f.panel});
        EXPECT_EQ(seite->Werte().art, f.art);
        ASSERT_EQ(erlaubt.size(), 1);
        EXPECT_TRUE(erlaubt.front().front().toBool());
    }
    // click() emits clicked(), so this one also covers the connection that the direct calls above
    // leave out.
    seite->optLake->click();  // the user's click reaches the handler
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picLake});
    // The previews took the fitted picture's size (300 × 200 into 150 × 150); the lake one row less.
    EXPECT_EQ(seite->uscRainFx1->size(), QSize(150, 100));
    EXPECT_EQ(seite->uscWaterFx1->size(), QSize(150, 100));
    EXPECT_EQ(seite->uscLakeFx1->size(), QSize(150, 99));
    EXPECT_NE(seite->uscWaterFx1->Picture(), nullptr);
    ASSERT_NE(seite->uscPanoFx1->Picture(), nullptr);
    EXPECT_EQ(seite->uscPanoFx1->height(), 110) << "the scrolling preview keeps its size";
}

// A box beside an effect's slider keeps what is typed; the slider and the preview follow a number
// the box takes (its slider's whole numbers from 1); any other text moves nothing and is refused
// with the message once the box is left, the value before coming back. (A box was once cleaned at
// every key: "250" became 200 and "3a" became 3 without a word.)
TEST_F(EffektseiteTest, TextfelderNehmenWasIhrReglerNimmt)
{
    oeffne({});
    struct {
        QLineEdit* box;
        QSlider* schieber;
        const char* getippt;
        // Taken are "007" as 7 and "12," as 12. Refused are an empty box, "3a", "0" as below 1,
        // and "250" where the slider ends at 200.
        std::optional<int> wert;  // the slider's value then; nothing where it stays
    } faelle[] = {
        {seite->txtRainSnowSpeed, seite->SldRainSnowSpeed, "", std::nullopt},
        {seite->txtLakeSpeed, seite->sldLakeSpeed, "150", 150},
        {seite->txtLakeSpeed, seite->sldLakeSpeed, "250", std::nullopt},
        {seite->txtUnderwaterWavehigh, seite->sldUnderwaterWavehigh, "150", std::nullopt},
        {seite->txtPanoSpeedDelay, seite->sldPanoSpeedDelay, "007", 7},
        {seite->txtLakeGrenze, seite->sldLakeGrenze, "0", std::nullopt},
        {seite->txtLakeGrenze, seite->sldLakeGrenze, "40", 40},
        {seite->txtRainSnowAnzahl, seite->sldRainSnowAnzahl, "3a", std::nullopt},
        {seite->txtRainSnowSpeed, seite->SldRainSnowSpeed, "12,", 12},
    };
    for (const auto& f : faelle) {
        // Read anew for each row because rows share sliders: "250" has to leave the 150 that the
        // row before it set.
        const int vorher = f.schieber->value();
        f.box->setText(QString::fromUtf8(f.getippt));
        // The text stays as typed even when the number is read differently, as with "007".
        EXPECT_EQ(f.box->text(), f.getippt) << f.getippt;
        EXPECT_EQ(f.schieber->value(), f.wert.value_or(vorher)) << f.getippt;
    }
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 150) << "the lake speed box moves the preview too";
    EXPECT_EQ(seite->uscRainFx1->Speed(), 12);
    EXPECT_EQ(seite->uscPanoFx1->Speed(), 7);
    EXPECT_TRUE(seite->tmrMAchLake.isActive()) << "a typed water line rebuilds the lake preview";
    // setText() moves no focus, so no box has been left yet and nothing is reported.
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // Typed and left: refused with the box's message, the value before back in the box.
    seite->optLake->click();
    // Leaving a box needs keyboard focus, which only a visible widget can hold. That is why the
    // lake panel is opened and the page shown first.
    seite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seite.get(), testhilfe::kWartefristMs));
    // Sets the last accepted value, the one that has to come back after the refusal.
    seite->txtLakeSpeed->setText(QStringLiteral("150"));
    testhilfe::TippeUndVerlasse(*seite->txtLakeSpeed, QStringLiteral("250"));
    // The message need not be there at once, so the test waits for it before reading the first
    // entry.
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    // 200 is the upper end of the lake speed slider, and the text names that limit.
    EXPECT_EQ(mMeldungen->gezeigt[0].text, album::ZuGross(200).text);
    EXPECT_EQ(seite->txtLakeSpeed->text(), "150");
    EXPECT_EQ(seite->sldLakeSpeed->value(), 150);
}

TEST_F(EffektseiteTest, DichteBestimmtDieTropfenzahl)
{
    oeffne(mit(Effektart::Snow));
    seite->TabGezeigt();
    // The counts below are those for this preview size, so the test stops here if it differs.
    ASSERT_EQ(seite->uscRainFx1->size(), QSize(150, 100));
    seite->sldRainSnowAnzahl->setValue(50);
    // Called as well because setValue() sends no signal when the slider already stands at 50.
    seite->sldRainSnowAnzahl_Change();
    EXPECT_EQ(seite->uscRainFx1->tropfenAnzahl(), 750);
    EXPECT_TRUE(seite->uscRainFx1->SnowMode());

    // Rain after snow: the same panel and control, in rain mode; the count waits for the density.
    seite->optRain->setChecked(true);
    seite->optRain_Click();
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picRainSnow});
    EXPECT_FALSE(seite->uscRainFx1->SnowMode());
    // Changing the mode alone does not recount: the 750 of the snow stays until the density moves.
    EXPECT_EQ(seite->uscRainFx1->tropfenAnzahl(), 750);
    // Going to 49 first makes the move to 50 a real change; setting 50 on a slider that holds 50
    // would send nothing.
    seite->sldRainSnowAnzahl->setValue(49);
    seite->sldRainSnowAnzahl->setValue(50);
    // The same density of 50 means far fewer drops in rain mode than flakes in snow mode, 68
    // against 750.
    EXPECT_EQ(seite->uscRainFx1->tropfenAnzahl(), 68);
    EXPECT_EQ(seite->txtRainSnowAnzahl->text(), "50");
}

TEST_F(EffektseiteTest, MehrereWasserlinienBewegungenEinNeubau)
{
    // Overwrites the fixture's file with a square picture before the page reads it. It fits the
    // 150 × 150 box exactly, and the lake control is one row lower, hence 150 × 149.
    testhilfe::SchreibeZweifarbig(bild, 200, 200);
    oeffne(mit(Effektart::Lake));
    seite->TabGezeigt();
    // A rebuild makes a new picture, so comparing with this one tells whether one took place.
    const platform::PicturePtr erstes = seite->uscLakeFx1->Picture();
    ASSERT_NE(erstes, nullptr);
    EXPECT_EQ(seite->uscLakeFx1->size(), QSize(150, 149));

    for (int g : {60, 70, 80})
        seite->sldLakeGrenze->setValue(g);  // as the user drags
    EXPECT_EQ(seite->txtLakeGrenze->text(), "80");
    // Three moves leave one pending rebuild, and just the text box follows at once.
    EXPECT_TRUE(seite->tmrMAchLake.isActive());
    EXPECT_EQ(seite->uscLakeFx1->Picture(), erstes) << "no rebuild before the timer fires";

    // The timer stops when it has fired, so an idle timer means that the rebuild has been started
    // from it.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return !seite->tmrMAchLake.isActive(); }));
    const platform::PicturePtr neues = seite->uscLakeFx1->Picture();
    ASSERT_NE(neues, erstes);
    // Water line 80: fitted into 150 × 94, the canvas 94 × 150.
    EXPECT_EQ(neues->Breite(), 94);
    EXPECT_EQ(neues->Hoehe(), 150);
    // The control follows the canvas, again one row lower: 150 becomes 149.
    EXPECT_EQ(seite->uscLakeFx1->size(), QSize(94, 149));
    // A second rebuild could only come from the timer started again: once the events the
    // rebuild left are handled, it must stay stopped.
    QCoreApplication::processEvents();
    EXPECT_FALSE(seite->tmrMAchLake.isActive()) << "no second rebuild pending";
    EXPECT_EQ(seite->uscLakeFx1->Picture(), neues) << "one rebuild only";
}

TEST_F(EffektseiteTest, LakeSchieberVomCodeLoestNichtsAus)
{
    oeffne(mit(Effektart::Lake));
    // A second load on a page that has finished its first one. It must not start the rebuild timer
    // either.
    seite->Lade(mit(Effektart::Lake));  // as a load sets the sliders
    EXPECT_FALSE(seite->tmrMAchLake.isActive());
    seite->LadenBeendet();
    // setValue() sends the same signal as a drag, so after the load it counts as a move: the box
    // and the preview follow.
    seite->sldLakeSpeed->setValue(120);  // the user's move
    EXPECT_EQ(seite->txtLakeSpeed->text(), "120");
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 120);
}

TEST_F(EffektseiteTest, AnimationsknoepfeSchaltenUm)
{
    oeffne(mit(Effektart::Lake));
    seite->TabGezeigt();
    seite->sldLakeSpeed->setValue(90);
    // Puts the preview out of step with its slider, 5 against 90, to show that the button reads
    // the slider again when it starts the animation.
    seite->uscLakeFx1->SetLakeWaveSpeed(5);
    seite->cmdWave_Click();
    EXPECT_TRUE(seite->uscLakeFx1->AnimationActiv());
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 90);
    // The same handler stops a running animation and leaves the speed alone.
    seite->cmdWave_Click();
    EXPECT_FALSE(seite->uscLakeFx1->AnimationActiv());
    EXPECT_EQ(seite->uscLakeFx1->LakeWaveSpeed(), 90);

    // The other three previews can be started although the lake is the chosen effect and their
    // panels are hidden.
    seite->cmdAnimation_Click();
    seite->Command1_Click();
    seite->cmdPanoAnimation_Click();
    EXPECT_TRUE(seite->uscRainFx1->AnimationActiv());
    EXPECT_TRUE(seite->uscWaterFx1->AnimationActiv());
    EXPECT_TRUE(seite->uscPanoFx1->AnimationActiv());
    // The second press of each button, this time through its signal, so the animations started
    // above must stop.
    seite->cmdAnimation->click();  // the buttons forward to the handlers
    seite->Command1->click();
    seite->cmdPanoAnimation->click();
    EXPECT_FALSE(seite->uscRainFx1->AnimationActiv());
    EXPECT_FALSE(seite->uscWaterFx1->AnimationActiv());
    EXPECT_FALSE(seite->uscPanoFx1->AnimationActiv());
}

TEST_F(EffektseiteTest, AnimiertesGifWirdGewaehlt)
{
    // Two frames of a 40 × 20 screen: animated.
    const std::vector<unsigned char> rot(40 * 20, 1), gruen(40 * 20, 2);
    const std::string gif = pfad("anim.gif");
    // Both frames cover the whole 40 × 20 screen; they differ in their colour index, 1 and 2.
    const QByteArray bytes = testhilfe::SchreibeGif(40, 20, {{0, 0, 40, 20, rot}, {0, 0, 40, 20, gruen}});
    // An empty result means that the GIF could not be written, and the rest would then test
    // nothing.
    ASSERT_FALSE(bytes.isEmpty());
    testhilfe::SchreibeBytes(gif, std::vector<uint8_t>(bytes.begin(), bytes.end()));

    // A record without an effect keeps the choice the GIF made.
    QSignalSpy erlaubt(seite.get(), &Effektseite::OriginalgroesseErlaubt);
    oeffne({}, gif);
    // The option is enabled only for an animated file. With the BMP of the other tests it stays
    // off.
    EXPECT_TRUE(seite->optAnimatedGif->isEnabled());
    EXPECT_TRUE(seite->optAnimatedGif->isChecked());
    EXPECT_EQ(seite->Werte().art, Effektart::AnimatedGif);
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picAniGif});
    EXPECT_TRUE(erlaubt.isEmpty()) << "Anim.Gif leaves the own-size box alone";
    // The control reads its file beside the window and sizes the preview once its frames are in.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return seite->uscGifFx1->size() == QSize(40, 20); }))
        << "kept at its own size within the preview";

    // The tab does not rebuild the GIF preview; another picture disables the option, the choice stays.
    seite->TabGezeigt();
    EXPECT_EQ(sichtbarePanels(), std::vector<QWidget*>{seite->picAniGif});
    // Changing the file alone, without a new load, must not clear the choice.
    seite->SetzeBilddatei(bild, testhilfe::BildinfoVon(bild));
    EXPECT_FALSE(seite->optAnimatedGif->isEnabled());
    EXPECT_EQ(seite->Werte().art, Effektart::AnimatedGif);

    // The record's effect wins over the GIF's choice.
    seite = std::make_unique<Effektseite>();
    oeffne(mit(Effektart::Lake), gif);
    // The option depends on the file alone, so it is enabled even when another effect is chosen.
    EXPECT_TRUE(seite->optAnimatedGif->isEnabled());
    EXPECT_EQ(seite->Werte().art, Effektart::Lake);
}

TEST_F(EffektseiteTest, Beschriftungen)
{
    // Each widget with its German and English caption. Some are the same in both languages, and
    // "Keine" stays as it is in English too.
    struct {
        QWidget* w;
        const char* de;
        const char* en;
    } faelle[] = {
        {seite->Label15, "(kein HTML)", "(No HTML)"}, {seite->cmdWave, "Wave Animation", "Wave animation"},
        {seite->Label2, "Grenze", "Frontier"},        {seite->Label3, "Dichte", "Density"},
        {seite->Label7, "Wellen", "Waves"},           {seite->Label10, "verzög.", "Delay"},
        {seite->Label9, "frames", "Frames"},          {seite->Label5, "höhe", "Height"},
        {seite->Label6, "weite", "Width"},            {seite->Label14, "MOVE", "Move"},
        {seite->Label12, "Pixel", "Pixels"},          {seite->Label11, "verzög.", "Delay"},
        {seite->optKeineAnimation, "Keine", "Keine"}, {seite->optPano, "Pano.", "Pano."},
        {seite->Command1, "Animation", "Animation"},
    };
    const auto text = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        // Every row that is not a label is a push or radio button, which this unchecked cast
        // relies on. A row with another kind of widget would need its own branch.
        return static_cast<QAbstractButton*>(w)->text();
    };
    // English comes first, so the second round also proves that the captions change back to
    // German.
    for (bool englisch : {true, false}) {
        seite->SetzeSprache(englisch);
        for (const auto& f : faelle)
            EXPECT_EQ(text(f.w), QString::fromUtf8(englisch ? f.en : f.de));
    }
}

}  // namespace
