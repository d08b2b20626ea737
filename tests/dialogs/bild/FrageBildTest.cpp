// The picture dialog's logic on a page in slot 1: the record read into the controls, the handlers,
// and what OK writes back.

#include <filesystem>


#include "../../pages/Seitenfixture.h"
#include "album/Dialoge.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "platform/Textteile.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "dialogs/bild/FrageBild.h"
#include "dialogs/bild/Dialogbilder.h"
#include "dialogs/bild/Seitenbilder.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "pages/Seitenflaeche.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Seitenspeicherung.h"
#include "ui/Sanduhr.h"

namespace fs = std::filesystem;
using namespace bilddialog;

namespace {

// A GIF of a 3 × 2 animation area whose frames cover one pixel each; `frames` 1 is a still GIF.
std::vector<uint8_t> kleinesGif(int frames)
{
    // The area's size stands in the header, apart from the frames' own, so a reader that takes the
    // first frame's size gets 1 × 1 instead of 3 × 2.
    std::vector<uint8_t> b = {'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x00, 0, 0};
    for (int i = 0; i < frames; ++i) {
        // The index becomes the frame's left edge, so the frames lie side by side; a fourth one
        // would fall outside the 3 pixel wide area.
        const std::vector<uint8_t> bild = {0x2C, static_cast<uint8_t>(i), 0, 0, 0, 1, 0, 1, 0, 0x80,
                                           0xFF, 0, 0, 0, 0, 0xFF, 0x02, 0x02, 0x44, 0x01, 0x00};
        b.insert(b.end(), bild.begin(), bild.end());
    }
    b.push_back(0x3B);
    return b;
}

// Puts one 640 × 480 photo on the page as picture 1, in an element of 100 × 200, and answers the
// dialog's file and colour choices from a script. The differing proportions of photo and element
// let the tests tell which of the two a preview follows.
class Bilddialogtest : public testhilfe::SeitenTest {
protected:
    void SetUp() override
    {
        // The base has to come first: the page, its surface and the test folder used below are its
        // work.
        SeitenTest::SetUp();
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        album::kern().ProgrammOptionen.StandardDateidialog = album::kWahr;
        mFoto = bilddatei("foto.png", 640, 480, Qt::blue);
        // The list already holds an entry 0, so this element becomes number 1, the number that
        // bild() and the dialogs use.
        seite().Bilder.push_back(testhilfe::BildElement(mFoto, 10, 20, 100, 200));
        // The picture's control must exist before a test confirms the dialog, because OK rebuilds
        // the picture in it.
        ASSERT_TRUE(mFlaeche->LadeImage1(1));
    }
    void TearDown() override
    {
        // Withdrawn before the base tears down, so that a later test does not meet this test's
        // script.
        album::SetzeDialogdienst(nullptr);
        SeitenTest::TearDown();
    }
    // The reference points into the page's vector; adding pictures can move the elements, so fetch
    // it again after a push_back.
    album::tBildElement& bild(size_t n = 1) { return seite().Bilder[n]; }
    // The dialog on picture 1, loaded with a preview box of 200 × 150.
    std::unique_ptr<FrageBild> geladen()
    {
        auto d = std::make_unique<FrageBild>(mSeiten, 1, 1);
        // The box is set before loading, as the preview's size is worked out from it.
        d->SetzeBildBox(200, 150);
        d->Form_Load();
        // Form_Load returns while the picture is still being read. Waiting here lets the tests
        // look at size, messages and preview at once; a timeout marks the test as failed but still
        // hands the dialog out.
        EXPECT_TRUE(testhilfe::WarteBis([&] { return !d->Liest(); }));
        return d;
    }

    // Lives in the fixture and thus longer than the dialogs that the tests create on it.
    Seitenbilder mSeiten;
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
    std::string mFoto;
};

// The string's fields are thickness, light, shadow, colour, texture and switch. A field reading
// "None" leaves the control at its design value, and a number out of range is moved to the nearest
// limit: light 120 becomes 100, shadow 0 becomes 1, colour 99999999 becomes 16777215, which is
// 0xFFFFFF.
TEST_F(Bilddialogtest, RahmenstringInDieRegler)
{
    struct Fall {
        const char* rahmen;
        int dicke, licht, schatten, farbe;
        bool rahmenAn;
        const char* textur;
    } faelle[] = {
        {"", 15, 50, 50, 0, false, ""},                          // the design values
        {"8,120,0,255,None,1,", 8, 100, 1, 255, true, ""},       // light and shadow held in 1 … 100
        {"250,50,50,99999999,None,0,", 100, 50, 50, 16777215, false, ""},  // thickness held by its slider
        {"12,40,30,0,/fehlt/textur.jpg,1,", 12, 40, 30, 0, true, "/fehlt/textur.jpg"},
        {"None,None,None,None,None,7,", 15, 50, 50, 0, false, ""},  // an unknown switch leaves the box
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.rahmen);
        bild().RahmenTag() = f.rahmen;
        // The record is read at loading, so each string needs a dialog of its own.
        const auto d = geladen();
        const Steuerwerte& w = d->Werte();
        EXPECT_EQ(w.sldRahmenDicke, f.dicke);
        EXPECT_EQ(w.sldRahmenLicht, f.licht);
        EXPECT_EQ(w.sldRahmenSchatten, f.schatten);
        EXPECT_EQ(d->Rahmenfarbe(), f.farbe);
        EXPECT_EQ(w.chkRahmen, f.rahmenAn);
        EXPECT_EQ(d->RahmenAktiv(), f.rahmenAn);
        // The path is kept even when its file is missing, so a later OK need not lose it; only the
        // display below falls back.
        EXPECT_EQ(d->Rahmentextur(), f.textur);
        EXPECT_EQ(d->TexturAnzeige(), "");  // a missing texture shows the colour
    }
}

TEST_F(Bilddialogtest, DatensatzInDieSteuerungen)
{
    // A texture that really exists, unlike in the test before, so that the display names it.
    const std::string textur = bilddatei("holz.png", 8, 8, Qt::yellow);
    bild().Link = "<inhalt>";
    bild().LinkVerhalten() = 2;
    bild().Drehwinkel() = -30;
    bild().Proportional = album::kWahr;
    bild().RahmenTag() = "6,50,50,0," + textur + ",1,";
    // Speed 0 arrives in the controls as 60, the same replacement that LeseEffekt makes on its
    // own.
    bild().EffektTag() = "Lake,0,40,0,0,0";
    auto d = geladen();
    EXPECT_TRUE(d->OKAktiv());
    EXPECT_EQ(d->Werte().txtHyperlink, "<inhalt>");
    EXPECT_EQ(d->Werte().optLinkVerhalten, 2);
    EXPECT_EQ(d->Werte().txtWinkel, "-30");
    EXPECT_TRUE(d->Werte().ChkProportional);
    EXPECT_FALSE(d->Werte().chkOriginalgroesse);
    EXPECT_EQ(d->TexturAnzeige(), textur);
    EXPECT_EQ(d->Werte().effekt.art, Effektart::Lake);
    EXPECT_EQ(d->Werte().effekt.lakeSpeed, 60);
    EXPECT_EQ(d->Werte().effekt.lakeGrenze, 40);
    EXPECT_EQ(d->Bild().breite, 640);
    EXPECT_EQ(d->Bild().hoehe, 480);
    // The preview keeps the picture's proportions, or the element's when they are not kept.
    EXPECT_EQ(d->VorschauBreite(), 200);
    EXPECT_EQ(d->VorschauHoehe(), 150);
    d->Werte().ChkProportional = false;
    // Changing a value does not recompute anything by itself; the handler does, as it would after
    // a click.
    d->ChkProportional_Click();
    // Now the element's 100 × 200 is fitted: the height limits it with 150 / 200 = 0.75, which
    // leaves a width of 75.
    EXPECT_EQ(d->VorschauBreite(), 75);
    EXPECT_EQ(d->VorschauHoehe(), 150);
    // The own size asks for the picture's proportions.
    d->Werte().chkOriginalgroesse = true;
    d->chkOriginalgroesse_Click();
    // The handler switches the proportions back on although they were just turned off, and the
    // preview returns to the photo's shape.
    EXPECT_TRUE(d->Werte().ChkProportional);
    EXPECT_EQ(d->VorschauBreite(), 200);

    // A behaviour without its option button selects none.
    bild().LinkVerhalten() = 7;
    EXPECT_EQ(geladen()->Werte().optLinkVerhalten, -1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Bilddialogtest, UnlesbaresBildWirdGemeldet)
{
    // The path is changed after the fixture has filled the page, so the failure arises in the
    // dialog's own read.
    bild().Bilddatei = pfad("fehlt.jpg");
    const auto d = geladen();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Warnung");
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Fehler beim laden des Bildes: \r" + pfad("fehlt.jpg") + "\rBitte laden Sie ein neues Bild!");
    // An unreadable picture does not block OK: the other settings can still be stored, and the
    // size stays 0.
    EXPECT_TRUE(d->OKAktiv());
    EXPECT_EQ(d->Bild().breite, 0);
}

// Each case changes the controls of a freshly loaded dialog, confirms it and checks the part of
// the record concerned. The changes go through Werte() without click handlers, so OK has to work
// from the values alone.
TEST_F(Bilddialogtest, OKSchreibtDenDatensatz)
{
    struct Fall {
        const char* name;
        std::function<void(FrageBild&)> aendere;
        std::function<void(const album::tBildElement&)> pruefe;
    } faelle[] = {
        {"Rahmen ohne Textur",
         [](FrageBild& d) {
             auto& w = d.Werte();
             w.sldRahmenDicke = 12, w.sldRahmenLicht = 50, w.sldRahmenSchatten = 40, w.chkRahmen = true;
         },
         [](const album::tBildElement& b) { EXPECT_EQ(b.RahmenTag(), "12,50,40,0,None,1,"); }},
        {"Keine Wirkung", [](FrageBild&) {}, [](const album::tBildElement& b) { EXPECT_EQ(b.EffektTag(), ""); }},
        {"Pano",
         [](FrageBild& d) { d.Werte().effekt = {Effektart::Pano}, d.Werte().effekt.panoSpeedDelay = 30, d.Werte().effekt.panoStartSpeed = 5; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.EffektTag(), "Pano, 30, 5,"); }},
        {"Gif", [](FrageBild& d) { d.Werte().effekt.art = Effektart::AnimatedGif; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.EffektTag(), "AnyGif,"); }},
        {"See streckt die Hoehe",
         [](FrageBild& d) { d.Werte().effekt.art = Effektart::Lake, d.Werte().effekt.lakeGrenze = 30; },
         [](const album::tBildElement& b) {
             // Only the height is stretched for the water; the width stays that of the photo.
             EXPECT_EQ(b.OriginalBreite, 640);
             EXPECT_EQ(b.OriginalHoehe, 384);  // 480 × 80 %
         }},
        {"Eigene Groesse mit Rahmen",
         [](FrageBild& d) { d.Werte().chkOriginalgroesse = true, d.Werte().chkRahmen = true, d.Werte().sldRahmenDicke = 6; },
         [](const album::tBildElement& b) {
             // The frame runs along both sides, so its thickness counts twice: 640 + 2 × 6 = 652
             // and 480 + 2 × 6 = 492.
             EXPECT_EQ(b.Block.Text[2], "652");
             EXPECT_EQ(b.Block.Text[3], "492");
             EXPECT_EQ(b.Block.Zahl[0], -1);
         }},
        {"Eigene Groesse ohne Rahmen", [](FrageBild& d) { d.Werte().chkOriginalgroesse = true; },
         [](const album::tBildElement& b) {
             // The thickness slider still stands at 15 here, but with the frame switched off it
             // adds nothing.
             EXPECT_EQ(b.Block.Text[2], "640");
             EXPECT_EQ(b.Block.Text[3], "480");
         }},
        {"Winkel negativ", [](FrageBild& d) { d.Werte().txtWinkel = "-30"; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.Block.Zahl[5], -30); }},
        // A text the angle box does not take (the window refuses it once the box is left) keeps
        // the angle before: nothing rounds a fraction or reads a leading number.
        {"Winkel mit Bruch", [this](FrageBild& d) { d.Werte().txtWinkel = "12.5", bild().Drehwinkel() = 90; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.Block.Zahl[5], 90); }},
        {"Winkel mit Gradzeichen", [this](FrageBild& d) { d.Werte().txtWinkel = "45°", bild().Drehwinkel() = 90; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.Block.Zahl[5], 90); }},
        {"Winkel leer", [this](FrageBild& d) { d.Werte().txtWinkel = "", bild().Drehwinkel() = 90; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.Block.Zahl[5], 90); }},
        {"Kein Verhalten", [](FrageBild& d) { d.Werte().optLinkVerhalten = -1; },
         [](const album::tBildElement& b) { EXPECT_EQ(b.LinkVerhalten(), -1); }},
        {"Verhalten und Link",
         [](FrageBild& d) { d.Werte().optLinkVerhalten = 1, d.Werte().txtHyperlink = "<vor>"; },
         [](const album::tBildElement& b) {
             // Behaviour and link are stored independently of each other; the case above stores -1
             // when no option is selected.
             EXPECT_EQ(b.LinkVerhalten(), 1);
             EXPECT_EQ(b.Link, "<vor>");
             EXPECT_EQ(b.Proportional, 0);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The case before has written into the element, so every round starts from a new one.
        bild() = testhilfe::BildElement(mFoto, 10, 20, 100, 200);
        // An effect is on record beforehand, so the case without an effect proves that OK removes
        // the old string and not merely that none was there.
        bild().EffektTag() = "Rain,20,20,0,0,0";
        // Cleared so that the check at the end of the round sees the mark set by this OK.
        album::kern().SeitenStatus[1].Geaendert = 0;
        auto d = geladen();
        // Loading has selected Rain from the record; it is taken back so that an effect is written
        // only where a case chooses one.
        d->Werte().effekt.art = Effektart::Keine;
        // Runs after loading, so the 90 that the angle cases put into the record is unknown to the
        // dialog. Finding it again after OK shows that a refused text leaves the stored angle
        // alone instead of writing back the one that was loaded.
        f.aendere(*d);
        ASSERT_TRUE(d->OK_Click());
        f.pruefe(bild());
        EXPECT_EQ(bild().Bilddatei, mFoto);
        EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, album::kWahr);
    }
}

TEST_F(Bilddialogtest, OKSetztZeigerUndBautDasBildNeu)
{
    auto d = geladen();
    d->Werte().txtHyperlink = "<vollbild>";
    ASSERT_TRUE(d->OK_Click());
    QVariant zeiger;
    // Hole returns something that tests true on failure, hence ASSERT_FALSE for a successful read.
    ASSERT_FALSE(steuerung::Hole(mFlaeche->Image1(1), QStringLiteral("MousePointer"), zeiger));
    // A picture with a link gets pointer 99; once the link is cleared, the second half expects 1.
    EXPECT_EQ(zeiger.toInt(), 99);
    EXPECT_EQ(mFlaeche->BildTag(1).toStdString(), mFoto);  // rebuilt from the file
    // The new dialog is fully loaded before the assignment destroys the old one, so two dialogs on
    // the same picture exist for a moment. It reads the link that the first OK stored.
    d = geladen();
    d->Werte().txtHyperlink.clear();
    ASSERT_TRUE(d->OK_Click());
    ASSERT_FALSE(steuerung::Hole(mFlaeche->Image1(1), QStringLiteral("MousePointer"), zeiger));
    EXPECT_EQ(zeiger.toInt(), 1);
}

// The page shows what the dialog read of the file, without decoding it again, wherever that read
// is what the page's own would give: each file is replaced by a green picture between the dialog's
// read and its OK, so a second decode shows green. A JPEG drawn larger than the preview's
// reduction allows is decoded again, at the page's size.
TEST_F(Bilddialogtest, OKZeigtDasImDialogGeleseneBild)
{
    album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;  // the scaled way, which reduces JPEGs
    struct Fall {
        const char* name;
        int breite, hoehe;    // the page's box
        bool vomDialog;       // shows the dialog's read (blue), else the file read again (green)
    };
    // The preview box is 200 × 150. The PNG at 100 × 75 and the JPEG at exactly 200 × 150 get by
    // with a picture reduced for that box; the JPEG at 800 × 600 needs four times as many pixels
    // along each side and is read again.
    for (const Fall& f : {Fall{"a.png", 100, 75, true}, Fall{"b.jpg", 200, 150, true},
                          Fall{"c.jpg", 800, 600, false}}) {
        SCOPED_TRACE(f.name);
        const std::string datei = bilddatei(f.name, 800, 600, Qt::blue);
        bild() = testhilfe::BildElement(datei, 10, 20, static_cast<int16_t>(f.breite), static_cast<int16_t>(f.hoehe));
        bild().Proportional = album::kWahr;
        // The wait inside is essential: the file is overwritten next, and a read still under way
        // could pick up the green picture.
        auto d = geladen();
        (void)bilddatei(f.name, 800, 600, Qt::green);
        ASSERT_TRUE(d->OK_Click());
        // The picture may reach the control only after OK has returned, so it is fetched once the
        // page's pictures are there.
        ASSERT_TRUE(seitenbilderDa());
        QVariant wert;
        ASSERT_FALSE(steuerung::Hole(mFlaeche->Image1(1), QStringLiteral("Picture"), wert));
        const QImage gezeigt = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
        // Boxes and file are all 4:3, so the kept proportions fill the box exactly and its middle
        // lies inside the picture.
        ASSERT_EQ(gezeigt.size(), QSize(f.breite, f.hoehe));
        const QColor mitte = gezeigt.pixelColor(f.breite / 2, f.hoehe / 2);
        // Thresholds instead of exact colours, because JPEG does not keep them exactly. Both
        // colours are tested, so a picture that is neither blue nor green fails in every case.
        EXPECT_EQ(mitte.blue() > 200 && mitte.green() < 50, f.vomDialog) << mitte.name().toStdString();
        EXPECT_EQ(mitte.green() > 100 && mitte.blue() < 50, !f.vomDialog) << mitte.name().toStdString();
    }
}

TEST_F(Bilddialogtest, AbbrechenUndBeschaeftigtAendernNichts)
{
    bild().RahmenTag() = "3,50,50,0,None,1,";
    // A full copy, so the comparisons below cover every field that the element's equality looks at
    // and not just the two being edited.
    const album::tBildElement vorher = bild();
    auto d = geladen();
    // Edits stay in the dialog's values until OK; cancelling therefore has nothing to undo in the
    // record.
    d->Werte().sldRahmenDicke = 40;
    d->Werte().txtHyperlink = "<vor>";
    EXPECT_TRUE(d->Abbrechen_Click());
    EXPECT_EQ(bild(), vorher);

    {
        // While this object lives the program counts as busy, and both handlers refuse with false.
        // The block ends that state again before the final checks.
        const ui::Sanduhr sanduhr;
        EXPECT_FALSE(d->OK_Click());
        EXPECT_FALSE(d->Abbrechen_Click());
    }
    EXPECT_EQ(bild(), vorher);
    EXPECT_EQ(album::kern().SeitenStatus[1].Geaendert, 0);
}

// A record without a file makes Form_Load ask for one at once, so the single file request counted
// below comes without a click on the search button.
TEST_F(Bilddialogtest, NeuesElementWaehltSeinBildSofort)
{
    bild() = testhilfe::BildElement("", 10, 20, 100, 200);
    fs::create_directories(pfad("zwei"));
    const std::string zweites = bilddatei("zwei/see.png", 30, 20);
    album::kern().ProgrammOptionen.Startdatei = pfad("zwei/");
    album::kern().AlbumDaten.Seitenverhaeltnis = album::kWahr;
    // A single answer: the first dialog uses it up, and the second one finds nothing left.
    mDialoge->dateien = {zweites};
    const auto d = geladen();
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    EXPECT_EQ(d->Bilddatei(), zweites);
    EXPECT_TRUE(d->OKAktiv());
    // The fresh element had no link; choosing its first picture fills in this one.
    EXPECT_EQ(d->Werte().txtHyperlink, "<vollbild>");
    EXPECT_EQ(d->Bild().breite, 30);
    EXPECT_EQ(album::kern().ProgrammOptionen.Startdatei, pfad("zwei/"));
    // The album's aspect option keeps the new picture's proportions, in the preview and on the page.
    EXPECT_TRUE(d->Werte().ChkProportional);
    EXPECT_EQ(d->VorschauBreite(), 200);
    // The width limits the fit of 30 × 20 into 200 × 150: 200 × 20 / 30 = 133.3, held as 133.
    EXPECT_EQ(d->VorschauHoehe(), 133);

    // A cancelled choice keeps the picture.
    FrageBild abgebrochen(mSeiten, 1, 1);
    // The first dialog was never confirmed, so the record still has no file and this one asks
    // again. With the script empty the choice counts as cancelled: no file is set and OK stays
    // disabled.
    abgebrochen.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !abgebrochen.Liest(); }));
    EXPECT_EQ(abgebrochen.Bilddatei(), "");
    EXPECT_FALSE(abgebrochen.OKAktiv());
}

TEST_F(Bilddialogtest, IconWirdAufWunschZuJpeg)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    // The extension is in capitals, so the question has to appear whatever its case, and the text
    // quotes it as ICO.
    ASSERT_TRUE(icon.save(QString::fromStdString(pfad("zeichen.ICO")), "ICO"));
    // Occupies the obvious name for the converted file, which forces the conversion to find
    // another one.
    testhilfe::SchreibeBytes(pfad("zeichen.jpg"), {1, 2, 3});
    auto d = geladen();

    mDialoge->dateien = {pfad("zeichen.ICO")};
    mMeldungen->antworten = {"ja"};
    d->CmdSuchen_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d->Liest(); }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u) << mMeldungen->gezeigt.back().text;
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Der ausgewählte Dateityp: ICO wird nicht von allen Internetbrowsern unterstützt!\r\rSoll dieser "
              "Dateityp ins JPEG Format umgewandelt werden?");
    // The number is added because zeichen.jpg is taken; its three bytes are checked below to have
    // survived, and the icon itself stays in place.
    EXPECT_EQ(d->Bilddatei(), pfad("zeichen1.jpg"));
    EXPECT_EQ(d->Bild().breite, 16);
    EXPECT_TRUE(fs::exists(pfad("zeichen.ICO")));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("zeichen.jpg")), (std::vector<uint8_t>{1, 2, 3}));

    mDialoge->dateien = {pfad("zeichen.ICO")};
    // Declining takes the icon as it is, and no further JPEG is written.
    mMeldungen->antworten = {"nein"};
    d->CmdSuchen_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d->Liest(); }));
    EXPECT_EQ(d->Bilddatei(), pfad("zeichen.ICO"));
    EXPECT_FALSE(fs::exists(pfad("zeichen12.jpg")));
}

TEST_F(Bilddialogtest, FarbeUndTextur)
{
    const std::string textur = bilddatei("holz.png", 8, 8, Qt::yellow);
    auto d = geladen();
    mDialoge->dateien = {textur};
    // The texture choice is finished when the handler returns, so unlike the picture search it
    // needs no waiting.
    d->cmdSuchenRahmentextur_Click();
    EXPECT_EQ(d->Rahmentextur(), textur);
    EXPECT_EQ(d->TexturAnzeige(), textur);
    // A folder without a file, like a cancelled choice, keeps the texture.
    for (const std::string& wahl : {platform::TeilePfad(textur).ordner, std::string()}) {
        // The first round answers with the folder part of the texture's path, the second with an
        // empty string; neither names a file.
        mDialoge->dateien = {wahl};
        d->cmdSuchenRahmentextur_Click();
        EXPECT_EQ(d->Rahmentextur(), textur) << wahl;
    }

    // A cancelled colour choice keeps texture and colour.
    mDialoge->farben = {std::nullopt};
    d->CmdColor_Click();
    EXPECT_EQ(d->Rahmentextur(), textur);
    EXPECT_EQ(d->Rahmenfarbe(), 0);

    mDialoge->farben = {0x123456};
    d->CmdColor_Click();
    // Texture and colour exclude each other: a chosen colour drops the texture.
    EXPECT_EQ(d->Rahmentextur(), "");
    EXPECT_EQ(d->TexturAnzeige(), "");
    EXPECT_EQ(d->Rahmenfarbe(), 0x123456);
    ASSERT_TRUE(d->OK_Click());
    // The colour is written in decimal, 0x123456 = 1193046. Choosing it did not switch the frame
    // on, so the last field is 0.
    EXPECT_EQ(bild().RahmenTag(), "15,50,50,1193046,None,0,");
    // OK puts the record's word for a missing texture into the dialog as well, where an empty
    // string stood before.
    EXPECT_EQ(d->Rahmentextur(), "None");

    // The page's background: its colour, and its picture when there is one.
    seite().Hintergrundfarbe = 0x00FF00;
    // Loaded anew after the page's colour was set; the record now carries the colour stored above,
    // so a change to 0x00FF00 must come from the page.
    d = geladen();
    d->Werte().chkRahmenAusSeitenHintergrund = true;
    d->chkRahmenAusSeitenHintergrund_Click();
    EXPECT_EQ(d->Rahmenfarbe(), 0x00FF00);
    EXPECT_EQ(d->TexturAnzeige(), "");
    seite().Hintergrundbild = textur;
    // The page is looked at on each click, so calling the handler again picks up the background
    // picture set in the meantime.
    d->chkRahmenAusSeitenHintergrund_Click();
    EXPECT_EQ(d->TexturAnzeige(), textur);
}

TEST_F(Bilddialogtest, SchalterUndIhreBeschriftungen)
{
    auto d = geladen();
    // A reference, so the checks below see what the handlers change without fetching the values
    // again.
    Steuerwerte& w = d->Werte();
    w.chkFuerDieseSeite = true;
    d->chkFuerDieseSeite_Click();
    // A click on a label acts like one on its box: it toggles it and runs the box's rule. Here
    // that rule clears "this page", as the two ranges exclude each other.
    d->Label1_Click();
    EXPECT_TRUE(w.chkFuerAlle);
    EXPECT_FALSE(w.chkFuerDieseSeite);
    d->Label16_Click();
    EXPECT_TRUE(w.chkFuerDieseSeite);
    EXPECT_FALSE(w.chkFuerAlle);
    d->Label16_Click();
    // The second click on the same label switches its box off without turning the other on, so
    // having neither selected is allowed.
    EXPECT_FALSE(w.chkFuerDieseSeite);
    d->Label17_Click();
    EXPECT_TRUE(d->RahmenAktiv());
    d->Label17_Click();
    EXPECT_FALSE(d->RahmenAktiv());
    d->CmdLinkVor_Click();
    EXPECT_EQ(w.txtHyperlink, "<vor>");
    d->cmdLinkZurueck_Click();
    EXPECT_EQ(w.txtHyperlink, "<zurück>");

    // Printing only a file that is there.
    std::vector<std::string> gedruckt;
    // Replaces the printing step by a recorder, so the test sees the path handed over and nothing
    // is printed.
    d->Drucken = [&](const std::string& s) { gedruckt.push_back(s); };
    d->cmdDrucken_Click();
    EXPECT_EQ(gedruckt, std::vector<std::string>{mFoto});
}

TEST_F(Bilddialogtest, AnimiertesGifWaehltAnyGif)
{
    testhilfe::SchreibeBytes(pfad("lauf.gif"), kleinesGif(2));
    testhilfe::SchreibeBytes(pfad("still.gif"), kleinesGif(1));
    bild().Bilddatei = pfad("lauf.gif");
    auto d = geladen();
    EXPECT_TRUE(d->AnimatedGifAktiv());
    // The record has no effect, so the animated picture itself makes the choice.
    EXPECT_EQ(d->Werte().effekt.art, Effektart::AnimatedGif);
    EXPECT_EQ(d->Bild().breite, 3);  // the animation area, not the first frame
    EXPECT_EQ(d->Bild().hoehe, 2);
    // A still GIF disables the choice but does not change it.
    mDialoge->dateien = {pfad("still.gif")};
    d->CmdSuchen_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d->Liest(); }));
    ASSERT_EQ(d->Bilddatei(), pfad("still.gif"));
    EXPECT_FALSE(d->AnimatedGifAktiv());
    // The effect stays selected although its option is now disabled, and OK below writes it for
    // the still picture too.
    EXPECT_EQ(d->Werte().effekt.art, Effektart::AnimatedGif);
    ASSERT_TRUE(d->OK_Click());
    EXPECT_EQ(bild().EffektTag(), "AnyGif,");

    // The record's own effect word comes after the picture's.
    bild().Bilddatei = pfad("lauf.gif");
    bild().EffektTag() = "Snow,20,30,0,0,0";
    // The animated file would select AnyGif, but the stored Snow is applied afterwards and wins.
    EXPECT_EQ(geladen()->Werte().effekt.art, Effektart::Snow);
}

TEST_F(Bilddialogtest, RahmenFuerDieseSeite)
{
    // These become pictures 2 and 3. Picture 3 is marked Frei and given a text that is no frame
    // string, so any write to it would show.
    seite().Bilder.push_back(testhilfe::BildElement(mFoto, 0, 0, 10, 10));
    seite().Bilder.push_back(testhilfe::BildElement(mFoto, 0, 0, 10, 10));
    bild(3).Frei = album::kWahr;
    bild(3).RahmenTag() = "frei";
    auto d = geladen();
    d->Werte().chkRahmen = true;
    d->Werte().chkFuerDieseSeite = true;
    // The dialog belongs to picture 1, yet OK gives the same frame string to picture 2 and passes
    // over the entry marked Frei.
    ASSERT_TRUE(d->OK_Click());
    EXPECT_EQ(bild(1).RahmenTag(), "15,50,50,0,None,1,");
    EXPECT_EQ(bild(2).RahmenTag(), "15,50,50,0,None,1,");
    EXPECT_EQ(bild(3).RahmenTag(), "frei");
}

// "All pages": an album of three saved pages of which only the second is open.
using AlleSeiten = testhilfe::DialogAlbumTest;

// Pages that are not open have to be changed in their files, the open one in its slot, and the two
// templates in the album's data. The test prepares one entry to change in each of these places,
// with free entries beside them that must stay as they are.
TEST_F(AlleSeiten, RahmenErreichtJedeSeiteUndBeideVorlagen)
{
    auto& k = album::kern();
    // The new album brings its first page along; the loop below adds two for the three positions
    // used later.
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(album::haken().NeueSeite(""), 0);
    for (int16_t pos = 1; pos <= 3; ++pos) {
        // The page list is ordered by position, while page data and status are indexed by slot, so
        // each access goes through the list.
        const int16_t slot = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
        auto& seite = k.SeitenDaten[static_cast<size_t>(slot)];
        // Entry 0 is not used; 1 is the picture to be changed and 2 the free one.
        seite.Bilder.resize(3);
        seite.Bilder[1].RahmenTag() = "alt";
        seite.Bilder[2].RahmenTag() = "frei";
        seite.Bilder[2].Frei = album::kWahr;
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        // Saved to the end before the slots are given up, so the files hold "alt" and "frei" as
        // their starting state.
        ASSERT_EQ(testhilfe::SpeichereSeiteZuEnde(slot), seitenfenster::Speicherausgang::Gespeichert);
    }
    const int16_t offen = k.AlbumDaten.Seitenliste[2].Slot;
    // Giving up the slots closes pages 1 and 3, leaving their files as the only place where the
    // frame can arrive.
    album::GibSlotFrei(k.AlbumDaten.Seitenliste[1].Slot);
    album::GibSlotFrei(k.AlbumDaten.Seitenliste[3].Slot);
    // The page template gets one usable picture, the cover template one usable and one free.
    k.AlbumDaten.Seitenvorlage.Bilder.resize(2);
    k.AlbumDaten.Umschlagvorlage.Bilder.resize(3);
    k.AlbumDaten.Umschlagvorlage.Bilder[2].Frei = album::kWahr;

    Seitenbilder seiten;
    // The dialog takes the slot of the open page, not its position 2.
    FrageBild d(seiten, offen, 1);
    d.Form_Load();  // a picture without a file: the cancelled choice leaves it without one
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d.Liest(); }));
    d.Werte().chkRahmen = true;
    d.Werte().sldRahmenDicke = 6;
    d.Werte().chkFuerAlle = true;
    ASSERT_TRUE(d.OK_Click());

    const std::string rahmen = "6,50,50,0,None,1,";
    EXPECT_EQ(k.SeitenDaten[static_cast<size_t>(offen)].Bilder[1].RahmenTag(), rahmen);
    EXPECT_EQ(k.SeitenDaten[static_cast<size_t>(offen)].Bilder[2].RahmenTag(), "frei");
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(offen)].Geaendert, album::kWahr);
    for (int16_t pos : {1, 3}) {
        const auto& eintrag = k.AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        // Still 0: the change has not left the page open in a slot.
        EXPECT_EQ(eintrag.Slot, 0);
        // Reads the file itself, so the check depends on what was really written and not on
        // anything held in memory.
        const auto gelesen = album::LeseSeitenDatei(eintrag.Ordner + eintrag.Dateiname);
        ASSERT_TRUE(gelesen) << pos;
        EXPECT_EQ(gelesen.wert->Bilder[1].RahmenTag(), rahmen);
        EXPECT_EQ(gelesen.wert->Bilder[2].RahmenTag(), "frei");
    }
    EXPECT_EQ(k.AlbumDaten.Seitenvorlage.Bilder[1].RahmenTag(), rahmen);
    EXPECT_EQ(k.AlbumDaten.Umschlagvorlage.Bilder[1].RahmenTag(), rahmen);
    // This free entry never had a frame string, so it must still be empty.
    EXPECT_EQ(k.AlbumDaten.Umschlagvorlage.Bilder[2].RahmenTag(), "");

    // A page whose file cannot be read is passed over; the others still change.
    const auto& dritte = k.AlbumDaten.Seitenliste[3];
    // Destroys the third page's file after the first round, while the page is closed and has to be
    // read from disk.
    testhilfe::SchreibeBytes(dritte.Ordner + dritte.Dateiname, {1, 2, 3});
    FrageBild nochmal(seiten, offen, 1);
    nochmal.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !nochmal.Liest(); }));
    // Only the thickness is set here; the frame's switch was loaded from the record that the first
    // round wrote, so the string still ends in 1.
    nochmal.Werte().sldRahmenDicke = 9;
    nochmal.Werte().chkFuerAlle = true;
    // OK succeeds in spite of the unreadable page.
    ASSERT_TRUE(nochmal.OK_Click());
    // The damaged file keeps its bytes: a page that could not be read is not written over either.
    EXPECT_EQ(testhilfe::LiesBytes(dritte.Ordner + dritte.Dateiname), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(dritte.Slot, 0);
    const auto erste = album::LeseSeitenDatei(k.AlbumDaten.Seitenliste[1].Ordner + k.AlbumDaten.Seitenliste[1].Dateiname);
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste.wert->Bilder[1].RahmenTag(), "9,50,50,0,None,1,");
}

}  // namespace
