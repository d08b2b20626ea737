// The picture dialog's window over a page in slot 1, offscreen: the record shown in the controls,
// a change made through them, OK and Cancel.

#include <optional>
#include <string>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "../../pages/Seitenfixture.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "controls/effects/uscLakeFx.h"
#include "controls/effects/uscRainFx.h"
#include "controls/effects/uscWaterFx.h"
#include "dialogs/bild/Effektseite.h"
#include "dialogs/bild/FrageBild.h"
#include "dialogs/bild/frmFrageBild.h"
#include "support/Gebietsschema.h"
#include "support/SkriptDialoge.h"
#include "support/Tippen.h"
#include "support/Hilfezitate.h"
#include "support/WarteBis.h"

using namespace bilddialog;

namespace {

// Fixture for the tests below: a page whose Bilder[1] is one plain blue picture with known field
// values, so a dialog built as frmFrageBild f(1, 1) edits exactly that record. Form_Load returns
// while the picture may still be being read, which is why each test waits for Logik().Liest() to
// turn false before it looks at a control or clicks one.
class FensterTest : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        SeitenTest::SetUp();
        // The scripted dialogs take the dialog service's place for the length of a test; TearDown
        // unsets them before the base class tears down, so none carries over into the next test.
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        auto b = testhilfe::BildElement(bilddatei("foto.png", 64, 48, Qt::blue), 10, 20, 100, 200);
        b.Link = "<vor>";
        b.LinkVerhalten() = 1;
        b.Drehwinkel() = 90;
        // Thickness 8 comes first and the frame's on/off flag 1 last. The 120 and the 0 after the
        // thickness lie outside what the dialog shows: they appear as light 100 and shadow 1.
        b.RahmenTag() = "8,120,0,255,None,1,";
        seite().Bilder.push_back(b);
        // The element is pushed behind the one already at index 0, so it has index 1. A failure
        // here is fatal, and the test body does not run without the picture on the page.
        ASSERT_TRUE(mFlaeche->LadeImage1(1));
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        SeitenTest::TearDown();
    }
    // Finds a control by its name and casts it to the type asked for. An unknown name or another
    // widget type records a failure and returns null, and the callers dereference the result at
    // once, so name and type must both fit. Names are UTF-8 because some hold umlauts, such as
    // chkFürAlle.
    template <typename T>
    T* s(frmFrageBild& f, const char* name)
    {
        auto* w = qobject_cast<T*>(f.Steuerung(QString::fromUtf8(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

TEST_F(FensterTest, DatensatzSteuerungenAenderungOK)
{
    frmFrageBild f(1, 1);
    f.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    EXPECT_EQ(f.windowTitle(), "Eigenschaften Bild");
    EXPECT_EQ(f.SSTab1()->currentIndex(), 0);
    EXPECT_EQ(s<QLineEdit>(f, "txtHyperlink")->text(), "<vor>");
    EXPECT_TRUE(s<QRadioButton>(f, "optLinkVerhalten1")->isChecked());
    EXPECT_EQ(s<QLineEdit>(f, "txtWinkel")->text(), "90");
    EXPECT_EQ(s<QSlider>(f, "sldRahmenDicke")->value(), 8);
    // The record holds 120 and 0; the labels show the values brought into range, and OK later
    // writes these back instead of the old ones.
    EXPECT_EQ(s<QLabel>(f, "lblRahmenLicht")->text(), "100");
    EXPECT_EQ(s<QLabel>(f, "lblRahmenSchatten")->text(), "1");
    EXPECT_TRUE(s<QCheckBox>(f, "chkRahmen")->isChecked());
    EXPECT_TRUE(s<QPushButton>(f, "CmdColor")->isEnabled());
    EXPECT_TRUE(s<QPushButton>(f, "OK")->isEnabled());
    EXPECT_FALSE(s<QLabel>(f, "Image1")->pixmap().isNull());

    // Changes through the controls.
    s<QCheckBox>(f, "chkRahmen")->click();
    EXPECT_FALSE(s<QPushButton>(f, "CmdColor")->isEnabled());
    EXPECT_FALSE(s<QSlider>(f, "sldRahmenDicke")->isEnabled());
    // setValue works on a disabled slider too, so the new thickness reaches the record although
    // the frame is switched off.
    s<QSlider>(f, "sldRahmenDicke")->setValue(12);
    EXPECT_EQ(s<QLabel>(f, "lblRahmenDicke")->text(), "12");
    // A click on the label ticks its check box, as a click on the box itself would.
    QTest::mouseClick(s<QLabel>(f, "Label1"), Qt::LeftButton);
    EXPECT_TRUE(s<QCheckBox>(f, "chkFürAlle")->isChecked());
    // The two scopes exclude each other: ticking this page clears the one for all pages. The
    // second click unticks it again, so OK runs with neither set.
    s<QCheckBox>(f, "chkFürDieseSeite")->click();
    EXPECT_FALSE(s<QCheckBox>(f, "chkFürAlle")->isChecked());
    s<QCheckBox>(f, "chkFürDieseSeite")->click();
    s<QPushButton>(f, "cmdLinkInhalt")->click();
    EXPECT_EQ(s<QLineEdit>(f, "txtHyperlink")->text(), "<inhalt>");
    s<QRadioButton>(f, "optLinkVerhalten2")->click();
    QLineEdit* winkel = s<QLineEdit>(f, "txtWinkel");
    winkel->clear();
    QTest::keyClicks(winkel, "-12");
    EXPECT_EQ(winkel->text(), "-12");

    s<QPushButton>(f, "OK")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const auto& b = seite().Bilder[1];
    EXPECT_EQ(b.Link, "<inhalt>");
    EXPECT_EQ(b.LinkVerhalten(), 2);
    EXPECT_EQ(b.Drehwinkel(), -12);
    // Thickness 12 from the slider, 100 and 1 from the range limits, 255 and None as they were,
    // and the flag 0 from the click on chkRahmen.
    EXPECT_EQ(b.RahmenTag(), "12,100,1,255,None,0,");
    EXPECT_EQ(b.OriginalBreite, 64);
}

// The angle typed by the user's keys under every system locale, in both languages: whole degrees,
// negative ones and an exponent too; a fraction, letters and a second sign are refused with the
// message that says why once the box is left, and the box shows its angle before. (A key filter
// once swallowed letters, so "1e2" became 12, and a fraction was rounded: "12,5" became 12.)
TEST_F(FensterTest, EinGetippterWinkelIstWasGetipptWurdeUnterJedemGebietsschema)
{
    // One input with the angle expected per dialog language. "1,0" is a whole number where the
    // comma is the decimal sign, so German takes it as 1 and English refuses it; "1e2" is 100 in
    // both.
    struct Fall {
        const char* getippt;
        std::optional<int32_t> deutsch, englisch;  // the angle taken; nothing where it is refused
    } faelle[] = {
        {"12,5", std::nullopt, std::nullopt}, {"12.5", std::nullopt, std::nullopt}, {"1e2", 100, 100},
        {"-1a2", std::nullopt, std::nullopt}, {"-45", -45, -45},                     {"1,0", 1, std::nullopt},
    };
    // Runs once per pairing of locale and language. A failed ASSERT inside leaves only this call
    // of the lambda, so the default locale is still put back at the end.
    testhilfe::InJedemGebietsschemaUndJederSprache([&](const char* name, bool englisch) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.getippt);
            const std::optional<int32_t> erwartet = englisch ? fall.englisch : fall.deutsch;
            // The OK of the case before has written its angle and may have left a message, so both
            // are reset; 90 is the value a refused input must fall back to.
            seite().Bilder[1].Drehwinkel() = 90;
            mMeldungen->gezeigt.clear();
            frmFrageBild f(1, 1);
            f.Form_Load();
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
            f.show();
            // The input is checked when the box loses focus, so the window has to be really on
            // screen before anything is typed.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
            QLineEdit* winkel = s<QLineEdit>(f, "txtWinkel");
            testhilfe::TippeUndVerlasse(*winkel, QString::fromUtf8(fall.getippt));
            if (erwartet) {
                // The box shows the number taken, not the keys typed: "1e2" becomes "100" and
                // "1,0" becomes "1".
                EXPECT_EQ(winkel->text().toStdString(), std::to_string(*erwartet));
                EXPECT_TRUE(mMeldungen->gezeigt.empty());
            } else {
                // The message may come after the focus change has returned. Waiting for it also
                // makes sure that gezeigt[0] exists.
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                // The expected text comes from the same rule the dialog uses, so the test does not
                // depend on its wording.
                EXPECT_EQ(mMeldungen->gezeigt[0].text, album::Ablehnung(fall.getippt, FrageBild::kWinkelregel)->text);
                EXPECT_EQ(winkel->text(), "90");
                EXPECT_TRUE(testhilfe::WarteBis([&] { return winkel->hasFocus(); }));
            }
            // After a refusal OK stores the restored 90, never a part of what was typed.
            s<QPushButton>(f, "OK")->click();
            EXPECT_EQ(seite().Bilder[1].Drehwinkel(), erwartet.value_or(90));
        }
    });
    // The default locale belongs to the whole process and would otherwise reach the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST_F(FensterTest, AbbrechenAendertNichts)
{
    // A copy, not a reference: it has to keep the old values for the comparison after Cancel.
    const album::tBildElement vorher = seite().Bilder[1];
    int hilfe = 0;
    frmFrageBild f(1, 1, [&] { ++hilfe; });
    f.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    s<QPushButton>(f, "cmdHilfe")->click();
    EXPECT_EQ(hilfe, 1);
    s<QSlider>(f, "sldRahmenDicke")->setValue(40);
    s<QPushButton>(f, "cmdVollbild")->click();
    s<QPushButton>(f, "Abbrechen")->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(seite().Bilder[1], vorher);
    // Cancel must not mark the page as changed either.
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, 0);
}

TEST_F(FensterTest, EnglischeBeschriftungen)
{
    // The language is set before the dialog is built and loaded, so the captions come up in it.
    album::kern().ProgrammOptionen.Sprache = "englisch";
    frmFrageBild f(1, 1);
    f.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    EXPECT_EQ(f.windowTitle(), "Properties Picture");
    EXPECT_EQ(f.SSTab1()->tabText(0), "Picture ");
    EXPECT_EQ(f.SSTab1()->tabText(2), "Frame ");
    EXPECT_EQ(s<QPushButton>(f, "cmdLinkZurück")->accessibleName(), "Back");  // drawn on its face
    EXPECT_EQ(s<QLabel>(f, "Label1")->text(), "All Pics. on all pages");
    EXPECT_EQ(s<QCheckBox>(f, "chkOriginalgröße")->text(), "Originalgröße");
}

TEST_F(FensterTest, DerRahmenschalterSagtEsEinmal)
{
    // The whole caption is compared, trimmed only at its ends, so a text that appeared twice in
    // the label would fail.
    for (const auto& [sprache, text] : {std::pair{"deutsch", "Zu diesem Bild einen Rahmen dynamisch erstellen"},
                                        std::pair{"englisch", "Create to this picture a frame dynamically"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        frmFrageBild f(1, 1);
        f.Form_Load();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
        EXPECT_EQ(s<QLabel>(f, "Label17")->text().trimmed(), QString::fromUtf8(text)) << sprache;
    }
}

TEST_F(FensterTest, AnimationstabLiefertDieWirkung)
{
    // The tag's 40 comes out as lakeGrenze, while lakeSpeed reads 60, a number the tag does not
    // contain.
    seite().Bilder[1].EffektTag() = "Lake,0,40,0,0,0";
    frmFrageBild f(1, 1);
    f.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    ASSERT_EQ(f.SSTab1()->count(), 4);
    EXPECT_EQ(f.SSTab1()->tabText(3), "Animation");
    Effektseite& tab = f.Animation();
    EXPECT_FALSE(tab.DialogLaedt());
    EXPECT_EQ(tab.Werte().art, Effektart::Lake);
    EXPECT_EQ(tab.Werte().lakeSpeed, 60);
    EXPECT_EQ(tab.Werte().lakeGrenze, 40);
    EXPECT_EQ(tab.Bilddateiname(), seite().Bilder[1].Bilddatei);

    // Choosing another effect replaces the whole tag on OK: nothing of the lake's values stays,
    // and the 5 set on the slider is the last number in it.
    f.SSTab1()->setCurrentIndex(3);
    tab.optPano->click();
    tab.sldPanoStartSpeed->setValue(5);
    s<QPushButton>(f, "OK")->click();
    EXPECT_EQ(seite().Bilder[1].EffektTag(), "Pano, 10, 5,");
    EXPECT_EQ(seite().Bilder[1].OriginalHoehe, 48);  // no lake stretch any more
}

// Each preview of the "Animation" tab shows the picture as soon as its effect is chosen, before
// any animation runs: rain as lake, snow and water do.
TEST_F(FensterTest, JedeEffektvorschauZeigtDasBildSofort)
{
    // Thickness 0 and flag 0 keep the frame out of the preview, so the blue counted below is the
    // picture's.
    seite().Bilder[1].RahmenTag() = "0,50,50,0,None,0,";
    frmFrageBild f(1, 1);
    f.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    f.show();
    f.SSTab1()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    Effektseite& tab = f.Animation();
    struct Fall {
        const char* name;
        QRadioButton* option;
        QWidget* vorschau;
    };
    // Rain and snow share one preview widget. With lake between them, snow has to bring that
    // widget up again instead of finding it still shown.
    for (const Fall& fall : {Fall{"rain", tab.optRain, tab.uscRainFx1}, Fall{"lake", tab.optLake, tab.uscLakeFx1},
                             Fall{"snow", tab.optSnow, tab.uscRainFx1},
                             Fall{"water", tab.optUnderWater, tab.uscWaterFx1}}) {
        SCOPED_TRACE(fall.name);
        fall.option->click();
        QCoreApplication::processEvents();
        const QImage gezeigt = fall.vorschau->grab().toImage();
        int blau = 0;
        for (int y = 0; y < gezeigt.height(); ++y)
            for (int x = 0; x < gezeigt.width(); ++x)
                blau += gezeigt.pixelColor(x, y) == QColor(Qt::blue);
        // Only pixels of exactly the picture's blue count. More than half the preview must have
        // it, which leaves room for borders and drawn drops or flakes but fails an empty preview.
        EXPECT_GT(blau, gezeigt.width() * gezeigt.height() / 2);
    }
}

// The help topics on the dialog and its effects quote its captions as the dialog writes them, in
// each book's language.
TEST_F(FensterTest, DieHilfeZitiertSeineBeschriftungen)
{
    // Book and dialog language go together: each book's quotations are checked against a dialog
    // newly loaded in that book's language.
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        frmFrageBild f(1, 1);
        f.Form_Load();
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
        testhilfe::PruefeHilfezitate(buch, "bild einfügen.htm", f);
        testhilfe::PruefeHilfezitate(buch, "Effekte und Abspielen.htm", f);
    }
}

}  // namespace
