// Many pictures inserted in one run on a page window, offscreen, with a picture dialog whose OK
// takes each picture's size as the real one does.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QImageReader>
#include <QMdiArea>
#include <QKeyEvent>

#include "Seitenfensterfixture.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "controls/host/Steuerelement.h"
#include "imaging/FreeImageBildwerk.h"
#include "pages/Aktivierung.h"
#include "pages/Bildlader.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/frmNotePad.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Arbeitspool.h"
#include "platform/Lesespeicher.h"
#include "support/Arbeiterhalt.h"
#include "support/Fadenzahl.h"
#include "support/Fangdateien.h"
#include "support/Hilfsprozesse.h"
#include "support/SkriptDialoge.h"
#include "support/Wartefrist.h"
#include "support/WarteBis.h"

using album::Elementart;
using album::kern;

namespace {

class Bildereinfuegen : public testhilfe::SeitenfensterTest {
protected:
    void SetUp() override
    {
        SeitenfensterTest::SetUp();
        // The OK of the picture dialog, not shown: the picture's own size from its file, the two
        // switches, the own size as the box to fit into, then the picture shown from its record.
        // A file named "leer…" is one the dialog could not take.
        seiten::elementdialoge().BildUebernehmen = [this](album::ISeitenFenster& f, int16_t nr, bool proportional,
                                                          bool original) {
            mUebernommen.push_back(&f);
            album::tBildElement& b = album::SeiteImSlot(static_cast<int16_t>(f.Slot()))->Bilder[static_cast<size_t>(nr)];
            if (std::filesystem::path(b.Bilddatei).filename().string().starts_with("leer")) {
                b.Bilddatei.clear();
                return;
            }
            const QSize mass = QImageReader(QString::fromStdString(b.Bilddatei)).size();
            b.OriginalBreite = static_cast<int16_t>(mass.width());
            b.OriginalHoehe = static_cast<int16_t>(mass.height());
            b.Proportional = proportional ? album::kWahr : album::kFalsch;
            b.Originalgroesse() = original ? album::kWahr : album::kFalsch;
            if (original) {
                b.SetzeZeichengroesse({mass.width(), mass.height()});
            }
            album::Flag flag = album::kFalsch;
            (void)seiten::AktiviereBild(static_cast<int16_t>(f.Slot()), nr, flag);
        };
    }

    // The insertion over the window's queue, started as its timer starts it and waited for to
    // its end: it reads the files on the workers.
    static void fuegeEin(seiten::frmNotePad* f)
    {
        f->tmrBilderEinfuegen_Timer();
        ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
    }

    // Records the window's undo steps as "action kind number".
    void protokolliere(seiten::frmNotePad* f)
    {
        f->NeuUndo = [this](const std::string& a, Elementart art, int32_t nr) {
            mSchritte.push_back(a + " " + album::Artname(art) + " " + std::to_string(nr));
        };
    }
    // Rows of five, pictures 100 × 80 to start with.
    static void fuenfJeReihe()
    {
        album::tAlbum& a = kern().AlbumDaten;
        a.EinfuegenWieAnsicht = album::kFalsch;
        a.EinfuegenInReihen = album::kWahr;
        a.EinfuegenProReihe = 5;
        a.EinfuegenBildBreite = 100;
        a.EinfuegenBildHoehe = 80;
    }

    std::vector<std::string> mSchritte;
    std::vector<album::ISeitenFenster*> mUebernommen;
};

// A picture's box is sized by centring the drawn picture in the starting box; the first picture of
// a row, taken at the end of the row above, comes out as its neighbours in the row do. Rows without
// names 9 pixels apart put the second row at an odd height, where a rounding to even would differ.
TEST_F(Bildereinfuegen, DasErsteBildEinerReiheIstWieSeineNachbarn)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    kern().AlbumDaten.EinfuegenAbstandX = 9;
    kern().AlbumDaten.EinfuegenAbstandY = 9;
    kern().AlbumDaten.Seitenverhaeltnis = album::kWahr;
    kern().SeitenDaten[1].Navigation.Rahmen() = "6,2,2,0,None,1,";
    std::vector<std::string> dateien;
    for (int i = 1; i <= 10; ++i)
        dateien.push_back(bilddatei("bild" + std::to_string(i) + ".png", 40, 30, Qt::darkCyan));

    f->BilderEinreihen(dateien, 10, 20);
    fuegeEin(f);

    const album::tSeite& seite = kern().SeitenDaten[1];
    ASSERT_EQ(seite.Bilder.size(), 11u);
    for (int reihe = 0; reihe < 2; ++reihe) {
        const album::tBildElement& nachbar = seite.Bilder[static_cast<size_t>(5 * reihe + 2)];
        for (int spalte = 0; spalte < 5; ++spalte) {
            const int i = 5 * reihe + spalte + 1;
            SCOPED_TRACE(i);
            const album::tBildElement& b = seite.Bilder[static_cast<size_t>(i)];
            EXPECT_EQ(b.Links, 10 + spalte * 109);
            EXPECT_EQ(b.Breite, 100);
            EXPECT_EQ(b.Hoehe, nachbar.Hoehe);
            EXPECT_EQ(b.Oben, nachbar.Oben);
            EXPECT_EQ(f->Flaeche().Image1(i)->geometry(), QRect(b.Links, b.Oben, b.Breite, b.Hoehe));
        }
    }
    // The second row starts below the first one's pictures and the gap.
    EXPECT_EQ(seite.Bilder[6].Oben, seite.Bilder[1].Oben + seite.Bilder[1].Hoehe + 9);
}

TEST_F(Bildereinfuegen, FuenfzigBilderInReihenMitNamenUndSchritten)
{
    seiten::frmNotePad* f = fenster(1);
    protokolliere(f);
    fuenfJeReihe();
    album::tAlbum& a = kern().AlbumDaten;
    a.EinfuegenNameUnten = album::kWahr;
    a.Seitenverhaeltnis = album::kWahr;
    kern().SeitenDaten[1].Navigation.Rahmen() = "6,2,2,0,None,1,";
    std::vector<std::string> dateien;
    for (int i = 1; i <= 50; ++i)
        dateien.push_back(bilddatei("bild" + std::to_string(i) + ".png", 40, 30, Qt::darkCyan));
    kern().SeitenStatus[1].Geaendert = 0;
    kern().AlbumDaten.Geaendert = 0;

    f->BilderEinreihen(dateien, 10, 20);
    fuegeEin(f);

    EXPECT_TRUE(f->EinzufuegendeBilder().empty());
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kWahr);
    const album::tSeite& seite = kern().SeitenDaten[1];
    ASSERT_EQ(seite.Bilder.size(), 51u);
    ASSERT_EQ(seite.Texte.size(), 51u);
    // Kept to its aspect inside the starting box: 4:3 in 100 × 80 is 100 × 75, at every row.
    const int32_t zeile = seite.Texte[1].Hoehe;
    const int32_t hoehe = seite.Bilder[1].Hoehe;
    EXPECT_EQ(hoehe, 75);
    EXPECT_GT(zeile, 5);
    std::vector<std::string> erwartet;
    for (int i = 1; i <= 50; ++i) {
        const album::tBildElement& b = seite.Bilder[static_cast<size_t>(i)];
        const int spalte = (i - 1) % 5;
        const int reihe = (i - 1) / 5;
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Bilddatei, dateien[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(b.Link, "<vollbild>");
        EXPECT_EQ(b.RahmenTag(), "6,2,2,0,None,1,");
        EXPECT_EQ(b.Proportional, album::kWahr);
        EXPECT_EQ(b.Breite, 100);
        EXPECT_EQ(b.Hoehe, hoehe);
        EXPECT_EQ(b.Links, 10 + spalte * 109);
        EXPECT_EQ(b.Oben, 20 + reihe * (hoehe + 9 + zeile));  // on the row's line
        EXPECT_EQ(b.Oben, seite.Bilder[static_cast<size_t>(5 * reihe + 1)].Oben);
        EXPECT_EQ(b.ReihenfolgeNr(), 2 * i - 1);  // each picture, then its name in front of it
        ASSERT_NE(f->Flaeche().Image1(i), nullptr);
        EXPECT_EQ(f->Flaeche().Image1(i)->geometry(), QRect(b.Links, b.Oben, b.Breite, b.Hoehe));
        const album::tTextElement& t = seite.Texte[static_cast<size_t>(i)];
        EXPECT_EQ(t.Eingabetext, "bild" + std::to_string(i) + ".png");
        EXPECT_EQ(t.Links, b.Links);
        EXPECT_EQ(t.Oben, b.Oben + b.Hoehe + 2);
        EXPECT_EQ(t.Schrift, a.Schriften.NormalerText);
        EXPECT_EQ(t.Hoehe, zeile);
        erwartet.push_back("Eingefügt Bild " + std::to_string(i));
        erwartet.push_back("Eingefügt Text " + std::to_string(i));
    }
    EXPECT_EQ(mSchritte, erwartet);
    EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusTyp, Elementart::Text);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Bildereinfuegen, DasBeispielMitDenStandards)
{
    seiten::frmNotePad* f = fenster(1);
    // Rows as wide as the surface: make it 1100 wide.
    f->resize(1100 + (f->width() - f->Flaeche().PicWorkspace()->width()), 700);
    mBereich->resize(1400, 900);
    f->Flaeche().ScrolleZu(0, 0);
    ASSERT_EQ(f->Flaeche().PicWorkspace()->width(), 1100);
    kern().AlbumDaten.Seitenverhaeltnis = album::kFalsch;  // the pictures keep their starting size
    const std::string foto = bilddatei("foto.png", 64, 48);
    f->BilderEinreihen({foto, foto, foto}, 10, 20);
    fuegeEin(f);
    const auto& bilder = kern().SeitenDaten[1].Bilder;
    ASSERT_EQ(bilder.size(), 4u);
    const std::vector<std::pair<int, int>> plaetze{{10, 20}, {519, 20}, {10, 329}};
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(std::make_pair(int{bilder[i].Links}, int{bilder[i].Oben}), plaetze[i - 1]) << i;
        EXPECT_EQ(bilder[i].Breite, 500);
        EXPECT_EQ(bilder[i].Hoehe, 300);
    }
    EXPECT_TRUE(kern().SeitenDaten[1].Texte.size() == 1u);  // no names by default
}

TEST_F(Bildereinfuegen, EigeneGroesseUndNullBilderJeReihe)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    album::tAlbum& a = kern().AlbumDaten;
    a.EinfuegenProReihe = 0;
    a.EinfuegenOriginalgroesse = album::kWahr;
    a.Seitenverhaeltnis = album::kFalsch;
    f->BilderEinreihen({bilddatei("a.png", 64, 48), bilddatei("b.png", 30, 90)}, 0, 0);
    fuegeEin(f);
    EXPECT_EQ(a.EinfuegenProReihe, 1);  // written back into the album
    const auto& bilder = kern().SeitenDaten[1].Bilder;
    ASSERT_EQ(bilder.size(), 3u);
    EXPECT_EQ(bilder[1].Block.Zahl[0], album::kWahr);  // the own-size switch
    // Each at its own size, one per row.
    EXPECT_EQ(std::vector<int>({bilder[1].Breite, bilder[1].Hoehe, bilder[2].Breite, bilder[2].Hoehe}),
              std::vector<int>({64, 48, 30, 90}));
    EXPECT_EQ(std::vector<int>({bilder[1].Links, bilder[1].Oben, bilder[2].Links, bilder[2].Oben}),
              std::vector<int>({0, 0, 0, bilder[1].Hoehe + 9}));
}

TEST_F(Bildereinfuegen, LeereSchlangeMarkiertNurGeaendert)
{
    seiten::frmNotePad* f = fenster(1);
    kern().SeitenStatus[1].Geaendert = 0;
    kern().AlbumDaten.Geaendert = 0;
    kern().AlbumDaten.Schriften.NormalerText.Schriftart.clear();
    kern().AlbumDaten.Schriften.NormalerText.Groesse = 0;
    fuegeEin(f);
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, album::kWahr);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kWahr);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 1u);
    EXPECT_EQ(kern().AlbumDaten.Schriften.NormalerText.Schriftart, "Arial");
    EXPECT_EQ(kern().AlbumDaten.Schriften.NormalerText.Groesse, 12);
}

TEST_F(Bildereinfuegen, NichtGenommeneBilderFallenHerausUndDerLaufGehtWeiter)
{
    seiten::frmNotePad* f = fenster(1);
    protokolliere(f);
    fuenfJeReihe();
    kern().AlbumDaten.Seitenverhaeltnis = album::kFalsch;
    const std::string a = bilddatei("a.png", 64, 48);
    const std::string leer = bilddatei("leer.png", 64, 48);
    const std::string b = bilddatei("b.png", 64, 48);
    f->BilderEinreihen({a, leer, b}, 0, 0);
    fuegeEin(f);
    // The dropped one's slot is free again and the next picture takes it, with the place the
    // dropped one would have had.
    const album::tSeite& seite = kern().SeitenDaten[1];
    ASSERT_EQ(seite.Bilder.size(), 3u);
    EXPECT_EQ(seite.Bilder[2].Bilddatei, b);
    EXPECT_EQ(seite.Bilder[2].Links, 109);
    ASSERT_NE(f->Flaeche().Image1(2), nullptr);
    EXPECT_EQ(f->Flaeche().Image1(2)->x(), 109);
    EXPECT_EQ(mSchritte, (std::vector<std::string>{"Eingefügt Bild 1", "Eingefügt Bild 2"}));
    std::vector<album::tReihenfolge> bilderInDerOrdnung;
    for (const album::tReihenfolge& r : seite.Reihenfolge)
        if (r.Art == "bild")
            bilderInDerOrdnung.push_back(r);
    EXPECT_EQ(bilderInDerOrdnung, (std::vector<album::tReihenfolge>{{1, "bild"}, {2, "bild"}}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rleer.png");
}

// A file whose read says no is no picture, whatever its header said: it is named with the files that
// are none and leaves no element behind, and the run goes on with the next.
TEST_F(Bildereinfuegen, EineDateiDieSichNichtLesenLaesstWirdGenanntUndBekommtKeinElement)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    std::vector<uint8_t> kurz = testhilfe::LiesBytes(bilddatei("kurz.png", 300, 100, Qt::darkGreen));
    kurz.resize(kurz.size() / 3);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } faelle[] = {
        {"kurz.png", kurz},
        {"halb.jpg", fangdateien::JpegMitZweiBitJeBlock(256, 256, 512)},
        {"webp.gif", fangdateien::GifMitWebp(64)},
        {"rahmen.gif", fangdateien::GifMitLeeremFrame(64)},
        {"fax.tif", fangdateien::G3NurZeilenenden(256, 64)},
        {"rle-ende.bmp", fangdateien::Rle8BmpOhneDaten(64, 64, true)},
        {"rle-leer.bmp", fangdateien::Rle8BmpOhneDaten(64, 64, false)},
    };
    std::vector<std::string> dateien = {bilddatei("a.png", 64, 48)};
    std::string namen;
    for (const auto& fall : faelle) {
        testhilfe::SchreibeBytes(pfad(fall.name), fall.bytes);
        dateien.push_back(pfad(fall.name));
        namen += std::string("\r") + fall.name;
    }
    dateien.push_back(bilddatei("b.png", 64, 48));
    f->BilderEinreihen(dateien, 0, 0);
    fuegeEin(f);
    const album::tSeite& seite = kern().SeitenDaten[1];
    ASSERT_EQ(seite.Bilder.size(), 3u);
    EXPECT_EQ(seite.Bilder[1].Bilddatei, dateien.front());
    EXPECT_EQ(seite.Bilder[2].Bilddatei, dateien.back());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:" + namen);
}

// Every JPEG of the table of whole and cut ones gives the run the answer every other way gives, read
// reduced for the page or whole: a whole one is inserted, one cut short or lying is named with the
// files that are no pictures, in the queue's order.
TEST_F(Bildereinfuegen, EinJpegWirdEingefuegtWennEsGanzGelesenWird)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    std::vector<std::string> dateien, ganze;
    std::string namen;
    int i = 0;
    for (const fangdateien::Jpegfall& fall : fangdateien::Jpegfaelle()) {
        const std::string name = "jpeg" + std::to_string(++i) + ".jpg";
        testhilfe::SchreibeBytes(pfad(name), fall.bytes);
        dateien.push_back(pfad(name));
        if (fall.ganz)
            ganze.push_back(pfad(name));
        else
            namen += "\r" + name;
    }
    for (const album::Flag verkleinert : {album::kWahr, album::kFalsch}) {
        SCOPED_TRACE(verkleinert ? "reduced" : "whole");
        kern().AlbumDaten.LadenVerkleinert = verkleinert;
        mMeldungen->gezeigt.clear();
        const size_t vorher = kern().SeitenDaten[1].Bilder.size();
        f->BilderEinreihen(dateien, 0, 0);
        fuegeEin(f);
        std::vector<std::string> eingefuegt;
        for (size_t n = vorher; n < kern().SeitenDaten[1].Bilder.size(); ++n)
            eingefuegt.push_back(kern().SeitenDaten[1].Bilder[n].Bilddatei);
        EXPECT_EQ(eingefuegt, ganze);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:" + namen);
    }
}

// A rare picture whose helper the machine takes away, also when asked once more (a stand-in killed
// at once), is named as not read now, and the run goes on.
TEST_F(Bildereinfuegen, EinBildDasDieMaschineNichtLesenLiessWirdAlsJetztNichtGelesenGenannt)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    testhilfe::SchreibeBytes(pfad("selten.psd"), {'8', 'B', 'P', 'S'});
    imaging::SetzeBildwerk(testhilfe::Bildwerkattrappe(pfad("stirbt"), "kill -9 $$"));
    f->BilderEinreihen({pfad("selten.psd"), bilddatei("b.png", 64, 48)}, 0, 0);
    fuegeEin(f);
    imaging::SetzeBildwerk({});
    ASSERT_EQ(kern().SeitenDaten[1].Bilder.size(), 2u);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder[1].Bilddatei, pfad("b.png"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text,
              "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rselten.psd (jetzt nicht gelesen)");
}

// A picture beyond the pixel limit is named too large with its size, not as no picture; one at the
// limit whose data lie (a few bytes for all its pixels) is no picture.
TEST_F(Bildereinfuegen, EinZuGrossesBildWirdMitSeinerGroesseGenannt)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    testhilfe::SchreibeBytes(pfad("riesig.png"), fangdateien::PngMitWenigDaten(16385, 16384, false, false));
    testhilfe::SchreibeBytes(pfad("luege.png"), fangdateien::PngMitWenigDaten(16384, 16384, false, false));
    f->BilderEinreihen({pfad("riesig.png"), pfad("luege.png")}, 0, 0);
    fuegeEin(f);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 1u);
    // One message for the one insertion.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rluege.png\r\r"
                                           "Diese Bilder sind zu groß und wurden nicht eingefügt (höchstens 268.435.456 "
                                           "Bildpunkte, keine Seite über 65.535):\rriesig.png (16385 × 16384)");
}

// A picture of 8 × 8192 goes onto the page as the others do, drawn at a pixel's width at least.
TEST_F(Bildereinfuegen, EinDuennesBildWirdEingefuegt)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    f->BilderEinreihen({bilddatei("duenn.png", 8, 8192)}, 0, 0);
    fuegeEin(f);
    EXPECT_EQ(mMeldungen->gezeigt.size(), 0u);
    ASSERT_EQ(kern().SeitenDaten[1].Bilder.size(), 2u);
    ASSERT_NE(f->Flaeche().Image1(1), nullptr);
    EXPECT_GE(f->Flaeche().Image1(1)->width(), 1);
}

TEST_F(Bildereinfuegen, DerLaufBleibtAufSeinerSeiteAuchWennEinAnderesFensterAktivIst)
{
    seiten::frmNotePad* eins = fenster(1);
    const int16_t zwei = album::haken().NeueSeite("");
    ASSERT_EQ(mBereich->activeSubWindow(), fenster(zwei));
    const std::string foto = bilddatei("foto.png", 64, 48);
    eins->BilderEinreihen({foto, foto}, 5, 5);
    fuegeEin(eins);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 3u);
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(zwei)].Bilder.size(), 1u);
    EXPECT_EQ(mUebernommen, (std::vector<album::ISeitenFenster*>{eins, eins}));
}

// The pictures read ahead wait for their turn counted in the reads' shared memory, and the run reads
// further ahead only while those waiting hold less than half of it. One thread reads four ahead,
// each picture 64 × 64 read whole (16 KiB): all four are in before the first one's turn, which
// leaves three waiting (48 KiB). Half the memory at 48 KiB reads no fifth; a byte past it, the
// fifth comes. The memory counted at each picture's turn, once the reads are through, is theirs.
TEST_F(Bildereinfuegen, VorgeleseneBilderZaehlenImLesespeicherBisZurHaelfte)
{
    constexpr uint64_t kBild = 64 * 64 * 4;
    const testhilfe::Fadenzahl eins(1);
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    kern().AlbumDaten.LadenVerkleinert = album::kFalsch;
    std::vector<std::string> dateien;
    for (int i = 0; i < 8; ++i)
        dateien.push_back(bilddatei("bild" + std::to_string(i) + ".png", 64, 64, Qt::darkCyan));
    const auto uebernehmen = seiten::elementdialoge().BildUebernehmen;
    // The dialog's OK and the memory go back as they were, also where an assertion ends the test.
    struct Zurueck {
        decltype(seiten::elementdialoge().BildUebernehmen) ok;
        ~Zurueck()
        {
            seiten::elementdialoge().BildUebernehmen = ok;
            platform::SetzeLesespeicher(0);
        }
    } zurueck{uebernehmen};
    const struct {
        const char* name;
        uint64_t haelfte;
        uint64_t gezaehlt;  // at the first picture's turn
    } faelle[] = {
        {"three waiting fill half", 3 * kBild, 4 * kBild},
        {"a byte more than three", 3 * kBild + 1, 5 * kBild},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        platform::SetzeLesespeicher(2 * fall.haelfte);
        std::vector<uint64_t> gezaehlt;
        seiten::elementdialoge().BildUebernehmen = [&](album::ISeitenFenster& fenster, int16_t nr, bool proportional,
                                                       bool original) {
            EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::PoolUntaetig(); }));
            gezaehlt.push_back(platform::LesespeicherBelegt());
            uebernehmen(fenster, nr, proportional, original);
        };
        {
            // The run looks for its first picture before one is read, and finds all four in when
            // it looks again.
            testhilfe::Arbeiterhalt halt;
            f->BilderEinreihen(dateien, 0, 0);
            f->tmrBilderEinfuegen_Timer();
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_TRUE(testhilfe::WartetOhneFensterBis([] { return platform::PoolUntaetig(); }));
        ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
        ASSERT_EQ(gezaehlt.size(), dateien.size());
        EXPECT_EQ(gezaehlt.front(), fall.gezaehlt);
        EXPECT_EQ(gezaehlt.back(), kBild);  // the last one's alone
        EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
        static_cast<album::ISeitenFenster*>(f)->MachUndo();
    }
}

// The run the user started is driven from the window's event loop, its window showing how far it
// got: no worker waits for it, so it runs to its end and its window goes also while every thread
// of the pool's set for waiting work is held. A queue made meanwhile waits for the run's end and is
// inserted then.
TEST_F(Bildereinfuegen, DerLaufHaeltKeinenArbeiterUndEineSchlangeWartetAufSeinEnde)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    std::atomic<bool> frei{false};
    std::atomic<int> gehalten{0};
    for (int i = 0; i < platform::kWartefaeden; ++i)
        platform::StarteArbeit(
            nullptr,
            [&](platform::Fortgang&) {
                ++gehalten;
                while (!frei)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --gehalten;
            },
            {}, platform::Auftragsart::Wartend());
    ASSERT_TRUE(testhilfe::WarteBis([&] { return gehalten == platform::kWartefaeden; }));
    const std::string foto = bilddatei("foto.png", 64, 48);
    const auto uebernehmen = seiten::elementdialoge().BildUebernehmen;
    seiten::elementdialoge().BildUebernehmen = [&](album::ISeitenFenster& fenster, int16_t nr, bool proportional,
                                                   bool original) {
        if (mUebernommen.empty()) {
            const auto oben = QApplication::topLevelWidgets();
            EXPECT_TRUE(std::ranges::any_of(oben, [](const QWidget* w) { return w->objectName() == "Arbeitsfenster"; }));
            EXPECT_EQ(album::LaufendeArbeiten(), 1);
            f->BilderEinreihen({foto}, 0, 200);
            f->tmrBilderEinfuegen_Timer();
            EXPECT_EQ(f->EinzufuegendeBilder().size(), 1u);
        }
        uebernehmen(fenster, nr, proportional, original);
    };
    f->BilderEinreihen({foto, foto}, 0, 0);
    f->tmrBilderEinfuegen_Timer();
    const bool eingefuegt = testhilfe::WarteBis([f] {
        return f->EinzufuegendeBilder().empty() && !f->TmrBilderEinfuegen().isActive() && !f->FuegtEin();
    });
    frei = true;
    ASSERT_TRUE(testhilfe::WarteBis([&] { return gehalten == 0 && platform::OffeneAuftraege() == 0; }));
    ASSERT_TRUE(eingefuegt);
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 4u);
    EXPECT_EQ(mUebernommen.size(), 3u);
}

TEST_F(Bildereinfuegen, VieleBilderMitDemEinfuegewerkzeug)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    kern().AlbumDaten.Seitenverhaeltnis = album::kFalsch;
    const std::string a = bilddatei("a.png", 64, 48);
    const std::string b = bilddatei("b.png", 64, 48);
    const std::string c = bilddatei("c.png", 64, 48);
    f->mnuVieleBilder_Click();
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Bilder");
    EXPECT_EQ(f->Flaeche().MousePointer(), 2);
    // Three chosen at once.
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {a, b, c}}};
    f->PicWorkspace_MouseDown(1, 0, 30.f, 40.f);
    f->PicWorkspace_MouseUp(1, 0, 90.f, 80.f);
    EXPECT_EQ(f->EinzufuegendeBilder(), (std::vector<std::string>{a, b, c}));
    EXPECT_TRUE(f->TmrBilderEinfuegen().isActive());
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 1u);  // nothing yet
    fuegeEin(f);
    EXPECT_FALSE(f->TmrBilderEinfuegen().isActive());
    const auto& bilder = kern().SeitenDaten[1].Bilder;
    ASSERT_EQ(bilder.size(), 4u);
    EXPECT_EQ(std::vector<int>({bilder[1].Links, bilder[1].Oben, bilder[3].Links}), std::vector<int>({30, 40, 248}));
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Bilder");  // the tool stays armed
    // The run is one step: one undo takes the three away.
    const bearbeiten::Undoring& ring = f->Flaeche().Undo();
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoElemente[1].size(), 3u);
    static_cast<album::ISeitenFenster*>(f)->MachUndo();
    EXPECT_TRUE(std::all_of(bilder.begin() + 1, bilder.end(), [](const album::tBildElement& e) { return e.Frei != 0; }));
    static_cast<album::ISeitenFenster*>(f)->MachRedo();
    // A cancelled choice queues nothing.
    f->PicWorkspace_MouseDown(1, 0, 30.f, 40.f);
    f->PicWorkspace_MouseUp(1, 0, 90.f, 80.f);
    EXPECT_TRUE(f->EinzufuegendeBilder().empty());
    EXPECT_FALSE(f->TmrBilderEinfuegen().isActive());
}

// The insertion chosen with the tool is a job of the program: Escape, pressed at once in the page
// window while the second picture is under way (its read held on the workers), stops it: the
// first picture stays, as one undo step; the second goes again, its read stopped; nothing more
// is read.
TEST_F(Bildereinfuegen, EscapeHaeltDenLaufAnUndDasEingefuegteBleibt)
{
    seiten::frmNotePad* f = fenster(1);
    fuenfJeReihe();
    std::vector<std::string> dateien;
    for (int i = 1; i <= 6; ++i)
        dateien.push_back(bilddatei("bild" + std::to_string(i) + ".png", 40, 30));
    const auto uebernehmen = seiten::elementdialoge().BildUebernehmen;
    std::unique_ptr<testhilfe::Arbeiterhalt> halt;
    seiten::elementdialoge().BildUebernehmen = [&](album::ISeitenFenster& fenster, int16_t nr, bool proportional,
                                                   bool original) {
        if (mUebernommen.size() == 1) {
            halt = std::make_unique<testhilfe::Arbeiterhalt>();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(f, &escape);
        }
        uebernehmen(fenster, nr, proportional, original);
    };
    f->mnuVieleBilder_Click();
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), dateien}};
    f->PicWorkspace_MouseDown(1, 0, 30.f, 40.f);
    f->PicWorkspace_MouseUp(1, 0, 90.f, 80.f);
    ASSERT_TRUE(testhilfe::WarteBis([f] { return f->FuegtEin(); }));
    ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    halt.reset();
    EXPECT_EQ(mUebernommen.size(), 2u);
    const auto& bilder = kern().SeitenDaten[1].Bilder;
    ASSERT_EQ(bilder.size(), 3u);
    EXPECT_EQ(bilder[1].Frei, 0);
    EXPECT_EQ(bilder[1].Bilddatei, dateien[0]);
    EXPECT_NE(bilder[2].Frei, 0);
    EXPECT_EQ(f->Flaeche().Image1(2), nullptr);
    EXPECT_FALSE(f->Flaeche().Lader().LaedtElemente());
    const bearbeiten::Undoring& ring = f->Flaeche().Undo();
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoElemente[1].size(), 1u);
}

TEST_F(Bildereinfuegen, EinBildOhneSeinSteuerelementFaelltHeraus)
{
    // Whatever the dialog's OK let happen meanwhile, a picture whose control is gone is not placed.
    seiten::frmNotePad* f = fenster(1);
    protokolliere(f);
    seiten::elementdialoge().BildUebernehmen = [f](album::ISeitenFenster&, int16_t, bool, bool) {
        f->Flaeche().EntladeElemente();
    };
    const std::string foto = bilddatei("foto.png", 64, 48);
    f->BilderEinreihen({foto, foto}, 0, 0);
    fuegeEin(f);
    EXPECT_TRUE(mSchritte.empty());
}

}  // namespace
