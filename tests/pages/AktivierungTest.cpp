/*
 * Turns picture and text records of a page into visible controls and checks what passes in both
 * directions: files, positions and styles go to the control, measured sizes come back into the
 * record. A record is appended to the page, its control is loaded by number, and AktiviereBild or
 * AktiviereText then joins the two. Pictures have to be waited for with seitenbilderDa before
 * their pixels are read. Records, album settings and the current tool are shared state, which the
 * tests set up before activating.
 */
#include <algorithm>
#include <cstdlib>

#include <QVariant>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "imaging/JpegDatei.h"
#include "imaging/cDIBSection.h"
#include "pages/Aktivierung.h"
#include "pages/Seitenbau.h"
#include "pages/Textfeld.h"
#include "Seitenfixture.h"
#include "support/AufArbeiter.h"

using album::Elementart;
using namespace seiten;
using testhilfe::BildElement;
using testhilfe::TextElement;

namespace {

// Hole returns something that counts as true when it fails, hence EXPECT_FALSE. A failed read does
// not stop the test: it is reported with the property's name, and the caller goes on with whatever
// wert holds.
QVariant hole(QObject* o, const char* name)
{
    QVariant wert;
    EXPECT_FALSE(steuerung::Hole(o, QString::fromLatin1(name), wert)) << name;
    return wert;
}

}  // namespace

// Adds the usual sequence for one picture on page 1 to the page fixture. Records are numbered from
// 1, so the first one a test appends is Bilder[1] and belongs to control 1.
class Aktivierung : public testhilfe::SeitenTest {
protected:
    // The record with number n must already be on the page. Loading the control comes first, since
    // AktiviereBild returns false without one; the wait comes last, so that callers read the
    // finished picture.
    steuerung::Steuerelement* aktiviere(int32_t n)
    {
        EXPECT_TRUE(mFlaeche->LadeImage1(n));
        album::Flag flag = album::kFalsch;
        EXPECT_TRUE(AktiviereBild(1, n, flag));
        EXPECT_TRUE(seitenbilderDa());
        return mFlaeche->Image1(n);
    }
};

TEST_F(Aktivierung, BildTraegtDieWerteDesDatensatzes)
{
    // The box is twice the size of the picture in both directions. Further down the picture still
    // measures 40 by 30, so on this way the file is passed on unscaled and the control does the
    // stretching.
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 40, 30), 12, 34, 80, 60));
    seite().Bilder[1].Proportional = album::kWahr;
    steuerung::Steuerelement* box = aktiviere(1);
    EXPECT_EQ(box->property("iIndex").toInt(), 1);  // a write-only member of the contract
    EXPECT_EQ(hole(box, "ScaleMethod").toInt(), 4);
    EXPECT_TRUE(hole(box, "Aspectratio").toBool());
    EXPECT_FALSE(hole(box, "RotateEnabled").toBool());
    EXPECT_EQ(box->geometry(), QRect(12, 34, 80, 60));
    // isVisibleTo asks whether the box would show if the workspace did, so the answer does not
    // depend on a window being on screen.
    EXPECT_TRUE(box->isVisibleTo(mFlaeche->PicWorkspace()));
    EXPECT_EQ(mFlaeche->BildTag(1).toStdString(), seite().Bilder[1].Bilddatei);
    EXPECT_EQ(steuerung::AlsQImage(hole(box, "Picture").value<platform::PicturePtr>()).size(), QSize(40, 30));
    EXPECT_EQ(mFlaeche->AuswahlListe(), (std::vector<Auswahl>{{Elementart::Bild, 1}}));

    // The same file again loads nothing: a picture put into the box meanwhile stays.
    QImage anders(5, 5, QImage::Format_RGB32);
    // A size and colour the file does not have, so that a reload would be noticed at once.
    anders.fill(Qt::green);
    (void)steuerung::SetzeRef(box, QStringLiteral("Picture"), QVariant::fromValue(steuerung::AlsPicture(anders)));
    album::Flag flag = album::kFalsch;
    // Changes the position but not the file: the second activation must move the box and still
    // leave its picture alone.
    seite().Bilder[1].Links = 50;
    ASSERT_TRUE(AktiviereBild(1, 1, flag));
    EXPECT_EQ(box->x(), 50);
    EXPECT_EQ(steuerung::AlsQImage(hole(box, "Picture").value<platform::PicturePtr>()).size(), QSize(5, 5));
}

// For a rotated picture the direction is reversed: the control works out the box that the turned
// picture needs, and the record takes over its width and left edge in place of the 80 and 12 it
// started with.
TEST_F(Aktivierung, GedrehtesBildNimmtDieBoxDesSteuerelements)
{
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 40, 30), 12, 34, 80, 60));
    seite().Bilder[1].Drehwinkel() = 30;
    steuerung::Steuerelement* box = aktiviere(1);
    EXPECT_TRUE(hole(box, "RotateEnabled").toBool());
    EXPECT_EQ(hole(box, "Rotation").toInt(), 30);
    EXPECT_EQ(seite().Bilder[1].Breite, box->width());
    EXPECT_EQ(seite().Bilder[1].Links, box->x());
}

TEST_F(Aktivierung, SkalierterWegMitRahmen)
{
    // 400 × 300 has to fit into 200 × 200 with its proportions kept. The width decides with 200 /
    // 400 = 0.5, so the height becomes 150 and the drawn picture 200 × 150.
    album::tBildElement b = BildElement(bilddatei("a.png", 400, 300, Qt::blue), 0, 0, 200, 200);
    b.Proportional = album::kWahr;
    b.OriginalBreite = 400;
    b.OriginalHoehe = 300;
    // The first field is the frame's width. With 10, the photo begins at (10, 10), and the columns
    // 0 to 9 and 190 to 199 belong to the frame, which is where the points at x = 5 and x = 195
    // lie.
    b.RahmenTag() = "10,50,50,255,None,1,";  // red ground
    seite().Bilder.push_back(b);
    steuerung::Steuerelement* box = aktiviere(1);
    album::tBildElement& r = seite().Bilder[1];
    // The scaled way stores the drawn size as text and as numbers.
    EXPECT_EQ(r.Block.Text[2], "200");
    EXPECT_EQ(r.Block.Text[3], "150");
    EXPECT_EQ(r.Block.Zahl[2], 200);
    EXPECT_EQ(r.Block.Zahl[3], 150);
    const QImage bild = steuerung::AlsQImage(hole(box, "Picture").value<platform::PicturePtr>());
    ASSERT_EQ(bild.size(), QSize(200, 150));
    EXPECT_EQ(bild.pixelColor(100, 75), QColor(Qt::blue));  // the picture inside
    EXPECT_EQ(bild.pixelColor(10, 10), QColor(Qt::blue));   // its first pixel at (t, t)
    EXPECT_NE(bild.pixelColor(5, 75), QColor(Qt::blue));    // the frame
    EXPECT_NE(bild.pixelColor(195, 75), QColor(Qt::blue));
}

// Compares two ways to the same small picture: the activation with LadenVerkleinert set, and a
// full decode followed by StretchPicture. They may differ slightly but must not be shifted or
// differently coloured.
TEST_F(Aktivierung, SkalierterWegDekodiertJpegVerkleinertWieVollUndGestreckt)
{
    // A smooth photo-like picture: at the scale of a decoding block it hardly changes.
    QImage foto(800, 600, QImage::Format_RGB32);
    // The gradients stay within a byte: red runs from 40 to 199, green from 40 to 189 and blue
    // from 200 down to 61, so no channel wraps.
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            foto.setPixel(x, y, qRgb(40 + x / 5, 40 + y / 4, 200 - (x + y) / 10));
    const std::string datei = pfad("foto.jpg");
    ASSERT_TRUE(foto.save(QString::fromStdString(datei), "JPG", 95));
    album::kern().AlbumDaten.LadenVerkleinert = album::kWahr;
    imaging::cDIBSection voll;
    ASSERT_TRUE(testhilfe::AufArbeiter([&] { return imaging::LoadJPG(voll, datei); }));

    struct Fall {
        const char* rahmen;
        int t;  // the frame's width: the picture fills the rest
    };
    int32_t n = 0;
    for (const Fall f : {Fall{"", 0}, Fall{"10,50,50,255,None,1,", 10}}) {
        // The box grows by the frame on both sides, so the photo is left with 100 × 75 in both
        // cases. With t = 10 the box is 120 × 95. The target is exactly an eighth of 800 × 600.
        album::tBildElement b = BildElement(datei, 0, 0, static_cast<int16_t>(100 + 2 * f.t),
                                            static_cast<int16_t>(75 + 2 * f.t));
        b.RahmenTag() = f.rahmen;
        seite().Bilder.push_back(b);
        // Earlier elements stay on the page, so the number has to rise along with the records
        // appended.
        steuerung::Steuerelement* box = aktiviere(++n);
        const QImage bild = steuerung::AlsQImage(hole(box, "Picture").value<platform::PicturePtr>());
        ASSERT_EQ(bild.size(), QSize(100 + 2 * f.t, 75 + 2 * f.t));

        imaging::cDIBSection erwartet;
        ASSERT_TRUE(erwartet.Create(100, 75));
        voll.StretchPicture(erwartet.hdc(), 0, 0, 100, 75, 0, 0, 800, 600);
        const QImage soll = steuerung::AlsQImage(erwartet.Picture());
        // Largest difference in a single colour channel over all pixels. One misplaced row or edge
        // is enough to raise it, which an average would hide.
        int groesster = 0;
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 100; ++x) {
                // The offset f.t skips the frame, so that pixel (0, 0) of the photo is compared
                // with pixel (0, 0) of the reference.
                const QRgb ist = bild.pixel(f.t + x, f.t + y), s = soll.pixel(x, y);
                groesster = std::max({groesster, std::abs(qRed(ist) - qRed(s)), std::abs(qGreen(ist) - qGreen(s)),
                                      std::abs(qBlue(ist) - qBlue(s))});
            }
        EXPECT_LE(groesster, 6) << "frame " << f.t;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A frame of 500 cannot fit into a box of 20 × 20. The size of the result stays that of the box,
// and the photo's blue must still show at (9, 9), next to the middle, without a message.
TEST_F(Aktivierung, RahmenBreiterAlsDasBildLaesstEinPixel)
{
    album::tBildElement b = BildElement(bilddatei("a.png", 10, 10, Qt::blue), 0, 0, 20, 20);
    b.RahmenTag() = "500,50,50,255,None,1,";
    seite().Bilder.push_back(b);
    steuerung::Steuerelement* box = aktiviere(1);
    const QImage bild = steuerung::AlsQImage(hole(box, "Picture").value<platform::PicturePtr>());
    ASSERT_EQ(bild.size(), QSize(20, 20));
    EXPECT_EQ(bild.pixelColor(9, 9), QColor(Qt::blue));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A photo that is missing shows the element's box over the page, with the file's name in it, on
// every way: loaded whole, reduced and framed. Nothing of it is black.
TEST_F(Aktivierung, EinFehlendesFotoZeigtSeinenKastenMitDemNamen)
{
    // The page colour is stored with red in the lowest byte: 0xC0E0F0 is red F0, green E0 and blue
    // C0, which is the QColor counted below.
    seite().Hintergrundfarbe = 0xC0E0F0;
    struct Fall {
        const char* name;
        bool verkleinert;
        const char* rahmen;
    };
    int32_t n = 0;
    for (const Fall f : {Fall{"ganz", false, ""}, Fall{"verkleinert", true, ""}, Fall{"gerahmt", false, "10,50,50,255,None,1,"}}) {
        SCOPED_TRACE(f.name);
        album::kern().AlbumDaten.LadenVerkleinert = f.verkleinert ? album::kWahr : album::kFalsch;
        // Tops lie at 10, 140 and 270. With a height of 120 this leaves 10 rows between the boxes,
        // so one grab does not catch its neighbour. n is still the count of earlier elements here
        // and rises after the redraw.
        album::tBildElement b = BildElement(pfad("Urlaub 2019.jpg"), 10, static_cast<int16_t>(10 + 130 * n), 240, 120);
        b.RahmenTag() = f.rahmen;
        seite().Bilder.push_back(b);
        // Redrawing the whole page creates the controls too, so LadeImage1 is not called here.
        mFlaeche->NeuZeichnen();
        ASSERT_TRUE(seitenbilderDa());
        ++n;
        // The box shows the file name without its folder.
        EXPECT_EQ(mFlaeche->Bildkasten(n), std::optional<QString>(QStringLiteral("Urlaub 2019.jpg")));
        QWidget* box = mFlaeche->Image1(n);
        ASSERT_NE(box, nullptr);
        // Grabs the workspace behind the box instead of the box alone, so the page colour seen
        // through it is part of the image.
        const QImage bild = mFlaeche->PicWorkspace()->grab(box->geometry()).toImage();
        int schwarz = 0, seitenfarbe = 0, schrift = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                // A comparison adds 0 or 1, so the three sums are pixel counts. For 240 × 120 =
                // 28800 pixels, fewer than 1440 may be nearly black and more than 14400 must have
                // the page's colour.
                schwarz += c.lightness() < 20;
                seitenfarbe += c == QColor(0xF0, 0xE0, 0xC0);
                // The name's letters, on their light ground in the middle.
                schrift += c.lightness() < 100 && std::abs(y - bild.height() / 2) < 8;
            }
        const int alle = bild.width() * bild.height();
        EXPECT_LT(schwarz, alle / 20);
        EXPECT_GT(seitenfarbe, alle / 2);  // the page shows around the name
        EXPECT_GT(schrift, 20);
    }
    // Once the file is there, the picture takes the box's place.
    (void)bilddatei("Urlaub 2019.jpg", 240, 120, Qt::blue);
    // The file now exists under the name the first record holds. A redraw is enough to pick it up,
    // with no change to the record.
    mFlaeche->NeuZeichnen();
    ASSERT_TRUE(seitenbilderDa());
    EXPECT_EQ(mFlaeche->Bildkasten(1), std::nullopt);
}

// With a picture tool ready, activating an element does not select it, and the tool itself stays
// ready afterwards.
TEST_F(Aktivierung, KeineAnkerWaehrendEinBildwerkzeugBereitSteht)
{
    seite().Bilder.push_back(BildElement(bilddatei("a.png", 4, 4), 0, 0, 20, 20));
    seitenbau().Werkzeug = "Bilder";
    aktiviere(1);
    EXPECT_TRUE(mFlaeche->AuswahlListe().empty());
    EXPECT_EQ(seitenbau().Werkzeug, "Bilder");
}

// Missing parts are reported by the return value. The steps add one part at a time: at first there
// is no record and no control, then a record without its control, then a page slot that does not
// exist.
TEST_F(Aktivierung, FehlendesSteuerelementOderElement)
{
    album::Flag flag = album::kFalsch;
    EXPECT_FALSE(AktiviereBild(1, 1, flag));  // neither record nor control
    seite().Bilder.push_back(BildElement("", 0, 0, 20, 20));
    EXPECT_FALSE(AktiviereBild(1, 1, flag));  // no control loaded
    EXPECT_FALSE(AktiviereBild(7, 1, flag));  // no such slot
    EXPECT_FALSE(AktiviereText(1, 1));
}

TEST_F(Aktivierung, TextZeigtSeinenDatensatz)
{
    seite().Texte.push_back(TextElement("Hallo", 30, 40));
    seite().Texte[1].Breite = 999;  // never applied: the label sizes itself
    // Red sits in the lowest byte, so 0x0000FF is shown as QColor(255, 0, 0) and not as blue.
    seite().Texte[1].Schrift.Farbe = 0x0000FF;
    ASSERT_TRUE(mFlaeche->LadeLabel1(1));
    ASSERT_TRUE(AktiviereText(1, 1));
    Textfeld* label = mFlaeche->Label1(1);
    // A reference into the page, so it also shows the sizes written later by SpeichereTexte.
    // Appending another text could move the records and leave it dangling.
    const album::tTextElement& t = seite().Texte[1];
    EXPECT_EQ(t.Anzeigetext(), "Hallo");
    EXPECT_EQ(label->Caption(), "Hallo");
    EXPECT_EQ(label->pos(), QPoint(30, 40));
    EXPECT_EQ(t.Breite, label->width());
    EXPECT_EQ(t.Hoehe, label->height());
    EXPECT_LT(t.Breite, 999);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label->MousePointer(), 1);
    EXPECT_EQ(mFlaeche->AuswahlListe(), (std::vector<Auswahl>{{Elementart::Text, 1}}));

    // A larger font makes a larger label, in the same place.
    const int16_t breite = t.Breite;
    // Changing the record alone does nothing to the label; SpeichereTexte applies the new font and
    // then writes the new size back.
    seite().Texte[1].Schrift.Groesse = 30;
    ASSERT_TRUE(SpeichereTexte(1, 1));
    EXPECT_GT(t.Breite, breite);
    EXPECT_EQ(t.Links, 30);
}

TEST_F(Aktivierung, TextNimmtDieGroesseDieQtsLabelIhmGibt)
{
    // Lines, styles, sizes, an empty caption, a link and a line wider than the page: the label
    // takes exactly the size Qt's label proposes for its caption and font.
    struct Fall {
        const char* text;
        album::tSchrift schrift;
        const char* link;
    };
    // Must outlive the table: a Fall stores plain pointers, and lang.c_str() is valid as long as
    // this string exists and is unchanged.
    const std::string lang(400, 'W');
    // In the text with umlauts the letter e is written as \x65, because a hex escape takes in all
    // hex digits that follow and would swallow a plain e after \x9F.
    const Fall faelle[] = {
        {"Hallo", {0, "Liberation Sans", 12, 0, 0, 0}, ""},
        {"eins\r\nzwei\rdrei", {0, "DejaVu Serif", 24, -1, -1, 0}, ""},
        {"", {0, "Liberation Sans", 8, 0, 0, 0}, ""},
        {"  Tab\tund Leerzeichen  ", {0, "Nimbus Sans [urw]", 9, 0, 0, -1}, ""},
        {"Gr\xC3\xBC\xC3\x9F\x65 \xE2\x86\x92 ok", {0, "Liberation Serif", 16, 0, -1, 0}, ""},
        {"Zur Seite", {0, "Liberation Sans", 10, 0, 0, 0}, "Seite2"},
        {lang.c_str(), {0, "Liberation Sans", 30, -1, 0, 0}, ""},
    };
    for (const Fall& f : faelle) {
        album::tTextElement t = TextElement(f.text, 5, 6);
        t.Schrift = f.schrift;
        t.Hyperlink = f.link;
        seite().Texte.push_back(t);
        // The index of the record just appended; the first case gets 1, since slot 0 is already
        // there.
        const auto n = static_cast<int32_t>(seite().Texte.size() - 1);
        ASSERT_TRUE(mFlaeche->LadeLabel1(n));
        ASSERT_TRUE(AktiviereText(1, n));
        const Textfeld* label = mFlaeche->Label1(n);
        // The qualified call asks QLabel itself, even if Textfeld has a sizeHint of its own.
        EXPECT_EQ(label->size(), label->QLabel::sizeHint()) << f.text;
        EXPECT_EQ(QSize(seite().Texte[static_cast<size_t>(n)].Breite, seite().Texte[static_cast<size_t>(n)].Hoehe),
                  label->size())
            << f.text;
    }
}

// A link changes how the text is shown, not what is stored: the record is green throughout, while
// the label is blue, then red, then green as the link settings change.
TEST_F(Aktivierung, LinkAussehen)
{
    album::tTextElement t = TextElement("Link", 0, 0);
    t.Hyperlink = "Seite2";
    t.Schrift.Farbe = 0x00FF00;
    seite().Texte.push_back(t);
    ASSERT_TRUE(mFlaeche->LadeLabel1(1));
    ASSERT_TRUE(AktiviereText(1, 1));
    Textfeld* label = mFlaeche->Label1(1);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->MousePointer(), 99);
    EXPECT_EQ(seite().Texte[1].Schrift.Farbe, 0x00FF00);  // the record keeps its own style

    // With the album's own link format switched on, the colour comes from LinkNeu, here red,
    // instead of the standard blue.
    album::kern().AlbumDaten.Schriften.LinkformatAktiv = album::kWahr;
    album::kern().AlbumDaten.Schriften.LinkNeu.Farbe = 0x0000FF;
    ASSERT_TRUE(SpeichereTexte(1, 1));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // Without a link the label must lose all three marks, colour, underline and pointer 99, and go
    // back to the record's style.
    seite().Texte[1].Hyperlink.clear();
    ASSERT_TRUE(SpeichereTexte(1, 1));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(label->MousePointer(), 1);

    // The copy-back alone shows the display text, even an empty one.
    seite().Texte[1].Anzeigetext().clear();
    ASSERT_TRUE(SpeichereTexte(1, 1));
    EXPECT_EQ(label->Caption(), "");
}
