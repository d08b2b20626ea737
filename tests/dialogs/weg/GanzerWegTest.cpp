// One page made by hand, the whole way: a new album, a picture and a text put on the page through
// their insert tools and dialogs, both moved, steps taken back and done again, page and album
// saved, the album closed and opened again with the same page.

#include <filesystem>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "Seitenfensterfixture.h"
#include "album/Albumoperationen.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "dialogs/bild/FrageBild.h"
#include "dialogs/bild/Seitenbilder.h"
#include "dialogs/text/Fenstertextseite.h"
#include "dialogs/text/FrageText.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/Albumschritte.h"
#include "support/WarteBis.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class GanzerWeg : public testhilfe::SeitenfensterTest {
protected:
    // The test starts the album itself.
    GanzerWeg() : SeitenfensterTest(Start::OhneAlbum) {}

    void SetUp() override
    {
        SeitenfensterTest::SetUp();
        fs::create_directories(pfad("programm/Temp"));
        fs::create_directories(pfad("alben"));
        // The dialogs as the user fills them: the picture dialog takes the chosen file, the text
        // dialog gets a text typed.
        auto& dialoge = seiten::elementdialoge();
        dialoge.Bild = [](seiten::frmNotePad& fenster, int16_t nr) {
            bilddialog::Seitenbilder seiten;
            bilddialog::FrageBild d(seiten, static_cast<int16_t>(fenster.Slot()), nr);
            d.Form_Load();
            // The user presses OK once the chosen picture is in.
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !d.Liest(); }));
            (void)d.OK_Click();
        };
        dialoge.Text = [](seiten::frmNotePad& fenster, int16_t nr) {
            textdialog::Fenstertextseite seite(fenster);
            textdialog::FrageText d(seite, nr);
            (void)d.Form_Load();
            d.SetzeEingabe("Am Strand");
            (void)d.OK_Click();
        };
    }

    [[nodiscard]] seiten::frmNotePad& fenster() const { return *SeitenfensterTest::fenster(1); }
    // Drags the selection by its centre handle.
    void zieheAuswahl(QPointF um)
    {
        seiten::Seitenflaeche& flaeche = fenster().Flaeche();
        QWidget* griff = flaeche.Griffe().Griff(8);
        ASSERT_NE(griff, nullptr);
        const QPointF start = griff->mapTo(&flaeche, QPointF(4, 4));
        flaeche.Fokus_MouseDown(8, 1, 0, 4.f, 4.f);
        const QPointF ende = start + um;
        QMouseEvent bewegung(QEvent::MouseMove, ende, flaeche.mapToGlobal(ende), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&flaeche, &bewegung);
        QMouseEvent los(QEvent::MouseButtonRelease, ende, flaeche.mapToGlobal(ende), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&flaeche, &los);
    }
};

TEST_F(GanzerWeg, NeuesAlbumBildTextBewegenRueckgaengigSpeichernUndWiederOeffnen)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    QImage foto(320, 240, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    ASSERT_TRUE(foto.save(QString::fromStdString(pfad("foto.jpg")), "JPG"));

    seiten::frmNotePad& f = fenster();
    const auto& seite = kern().SeitenDaten[1];

    // The picture tool: a rectangle drawn, the picture chosen in its dialog.
    f.mnuBild_Click();
    // The standard file dialog or the picture chooser, whichever the options name.
    mDialoge->bildauswahlen = {album::BildwahlAus(pfad("foto.jpg"))};
    mDialoge->dateien = {pfad("foto.jpg")};
    f.PicWorkspace_MouseDown(1, 0, 20.f, 30.f);
    f.PicWorkspace_MouseMove(1, 0, 200.f, 150.f);
    f.PicWorkspace_MouseUp(1, 0, 340.f, 270.f);
    ASSERT_EQ(seite.Bilder.size(), 2u);
    EXPECT_EQ(seite.Bilder[1].Bilddatei, pfad("foto.jpg"));
    EXPECT_EQ(seite.Bilder[1].Links, 20);
    EXPECT_EQ(seite.Bilder[1].Oben, 30);

    // The text tool: a click, the text typed in its dialog.
    f.mnuText_Click();
    f.PicWorkspace_MouseDown(1, 0, 400.f, 60.f);
    f.PicWorkspace_MouseUp(1, 0, 400.f, 60.f);
    ASSERT_EQ(seite.Texte.size(), 2u);
    EXPECT_EQ(seite.Texte[1].Eingabetext, "Am Strand");
    seiten::seitenbau().Werkzeug.clear();

    // Both selected and moved together.
    f.Flaeche().SetzAnker(album::Elementart::Bild, 1, 0);
    f.Flaeche().SetzAnker(album::Elementart::Text, 1, 1);
    zieheAuswahl(QPointF(50, 40));
    const int16_t bildLinks = seite.Bilder[1].Links;
    const int16_t textLinks = seite.Texte[1].Links;
    EXPECT_NEAR(bildLinks, 70, 5);
    EXPECT_NEAR(textLinks, 450, 5);

    // The move of both, one step, taken back and done again; the text's insertion taken back and
    // done again.
    album::ISeitenFenster& undo = f;
    undo.MachUndo();
    EXPECT_EQ(seite.Bilder[1].Links, 20);
    EXPECT_EQ(seite.Texte[1].Links, 400);
    undo.MachUndo();
    EXPECT_NE(seite.Texte[1].Frei, 0);
    undo.MachRedo();
    EXPECT_EQ(seite.Texte[1].Frei, 0);
    undo.MachRedo();
    EXPECT_EQ(seite.Bilder[1].Links, bildLinks);
    EXPECT_EQ(seite.Texte[1].Links, textLinks);

    // Page and album saved; the album closed and opened again holds the same page.
    std::optional<seitenfenster::Speicherausgang> ausgang;
    f.Speichere(false, false, [&](seitenfenster::Speicherausgang a) { ausgang = a; });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return ausgang.has_value(); }));
    EXPECT_EQ(*ausgang, seitenfenster::Speicherausgang::Gespeichert);
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    const album::tSeite gespeichert = seite;
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    const int16_t slot = kern().AlbumDaten.Seitenliste[1].Slot;
    ASSERT_GT(slot, 0);
    const album::tSeite& wieder = kern().SeitenDaten[static_cast<size_t>(slot)];
    EXPECT_EQ(wieder, gespeichert);
    EXPECT_EQ(wieder.Bilder[1].Bilddatei, pfad("alben/foto.jpg"));  // the picture came into the album
    EXPECT_EQ(wieder.Texte[1].Eingabetext, "Am Strand");
}

}  // namespace
