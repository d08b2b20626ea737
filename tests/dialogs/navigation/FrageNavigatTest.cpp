// The navigation bar dialog on a new album's pages: the preview fit, the default pictures, "no
// buttons" with its set-aside pictures, OK for one page or all pages and the templates, the copy
// into the album folder.

#include <filesystem>

#include <QImage>

#include "Navigationsfixture.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "imaging/Bildurteil.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/Seitenspeicherung.h"

namespace fs = std::filesystem;
using album::kern;
using navigation::Buttonplatz;
using navigation::FrageNavigat;

namespace {

TEST(Buttonplatz, DerTeilerPasstDasBildEin)
{
    const struct {
        int32_t w, h;
        Buttonplatz platz;
    } faelle[] = {
        {50, 30, {{25, 28, 50, 30}, false}},    // fits: centred, 4 % lower
        {200, 40, {{16, 37, 67, 13}, true}},    // twice as wide: n = 3.4 → 3
        {40, 200, {{46, 23, 8, 40}, true}},     // too high: n = 1 + 4
        {40, 100, {{45, 31, 10, 25}, true}},    // too high: n = 1 + 2.5 + 1, the sum rounded to 4
        {200, 200, {{44, 37, 13, 13}, true}},   // both: n = 3, then 3 + 2
        {80, 64, {{10, 11, 80, 64}, false}},    // exactly 80 % fits
    };
    for (const auto& f : faelle)
        EXPECT_EQ(navigation::PasseButtonEin(100, 80, f.w, f.h), f.platz) << f.w << "x" << f.h;
    EXPECT_EQ(navigation::PasseButtonEin(0, 80, 200, 40), (Buttonplatz{{0, 0, 200, 40}, false}));
}

using Navigationsdialog = testhilfe::Navigationsdialog;

TEST_F(Navigationsdialog, FehlendeBilderWerdenZuDenStandardbildern)
{
    standardbilder();
    const std::string vor = bild("bilder/vor.png", 200, 40);
    nav().BildZurueck = pfad("bilder/weg.png");
    nav().BildInhalt = "";
    nav().BildVor = vor;
    const auto d = geoeffnet();
    const std::string prog = kern().Programmpfad;
    EXPECT_EQ(d->Bild, (std::array<std::string, 3>{prog + "ButtonZurück.jpg", prog + "ButtonInhalt.jpg", vor}));
    EXPECT_FALSE(d->chkKeineButton());
    ASSERT_TRUE(d->Vorschau[2]);
    EXPECT_EQ(d->VorschauPlatz[2], (Buttonplatz{{16, 37, 67, 13}, true}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // Without the default pictures the page opens without buttons, "no buttons" ticked.
    for (const char* name : {"ButtonZurück.jpg", "ButtonInhalt.jpg", "ButtonVor.jpg"})
        fs::remove(prog + name);
    nav().BildVor = pfad("bilder/auch-weg.png");
    const auto leer = geoeffnet();
    EXPECT_EQ(leer->Bild, (std::array<std::string, 3>{}));
    EXPECT_TRUE(leer->chkKeineButton());
    EXPECT_FALSE(leer->chkFuerAlleAktiv);
    EXPECT_FALSE(leer->chkKopierenAktiv);

    // A file that is no picture: the message, and the other buttons still load.
    const std::string kaputt = pfad("bilder/kaputt.png");
    testhilfe::SchreibeBytes(kaputt, {'k', 'e', 'i', 'n'});
    nav().BildZurueck = kaputt;
    nav().BildVor = vor;
    const auto fehler = geoeffnet();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild zum Button: " + kaputt + " konnte nicht geladen werden!");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
    EXPECT_FALSE(fehler->Vorschau[0]);
    EXPECT_TRUE(fehler->Vorschau[2]);

    // Choosing another button's picture reads that one alone: the broken one is not reported again.
    auto wahl = geoeffnet();
    mMeldungen->gezeigt.clear();
    mDialoge->bildauswahlen = {album::BildwahlAus(bild("bilder/neu.png", 30, 60))};
    wahl->Command1_Click(navigation::kInhalt);
    ASSERT_TRUE(gelesen(*wahl));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(wahl->Vorschau[1]);
    EXPECT_FALSE(wahl->Vorschau[0]);
}

TEST_F(Navigationsdialog, KeineButtonMerktDieBilderUndGibtSieZurueck)
{
    const std::array<std::string, 3> bilder{bild("bilder/z.png"), bild("bilder/i.png"), bild("bilder/v.png")};
    nav().BildZurueck = bilder[0];
    nav().BildInhalt = bilder[1];
    nav().BildVor = bilder[2];
    auto d = geoeffnet();
    EXPECT_FALSE(d->chkKopierenAktiv);  // never saved

    ASSERT_TRUE(d->Vorschau[0] && d->Vorschau[1] && d->Vorschau[2]);
    d->Label2_Click();
    ASSERT_TRUE(gelesen(*d));
    EXPECT_TRUE(d->chkKeineButton());
    EXPECT_EQ(d->Bild, (std::array<std::string, 3>{}));
    EXPECT_FALSE(d->Vorschau[0] || d->Vorschau[1] || d->Vorschau[2]);  // no buttons, no previews
    EXPECT_FALSE(d->chkFuerAlleAktiv);
    const auto& o = kern().ProgrammOptionen;
    EXPECT_EQ((std::array<std::string, 3>{o.NaviBildZurueck, o.NaviBildInhalt, o.NaviBildVor}), bilder);

    d->SetzeKeineButton(false);

    ASSERT_TRUE(gelesen(*d));
    EXPECT_EQ(d->Bild, bilder);
    EXPECT_TRUE(d->Vorschau[0] && d->Vorschau[1] && d->Vorschau[2]);
    EXPECT_TRUE(d->chkFuerAlleAktiv);
    // An album without a folder still has nowhere to copy to.
    EXPECT_FALSE(d->chkKopierenAktiv);

    // Ticked, then cancelled: the set-aside pictures stay for the next opening, the page keeps its own.
    d->SetzeKeineButton(true);
    ASSERT_TRUE(gelesen(*d));
    d->Abbrechen_Click();
    EXPECT_EQ(nav().BildInhalt, bilder[1]);
    auto wieder = geoeffnet();
    EXPECT_EQ(wieder->Bild, bilder);
    EXPECT_EQ(kern().ProgrammOptionen.NaviBildInhalt, bilder[1]);

    // OK with "no buttons" affects only this page: three empty pictures.
    wieder->SetzeKeineButton(true);
    ASSERT_TRUE(gelesen(*wieder));
    wieder->chkFuerAlle = true;
    wieder->OK_Click();
    EXPECT_EQ(nav().BildZurueck, "");
    EXPECT_EQ(nav().BildInhalt, "");
    EXPECT_EQ(nav().BildVor, "");
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Navigation.BildVor, kern().Programmpfad + "ButtonVor.jpg");
}

TEST_F(Navigationsdialog, SuchenUndOKFuerDieseSeite)
{
    const std::string alt = bild("bilder/alt.png");
    const std::string neu = bild("neu/vor.png", 40, 200);
    nav().BildZurueck = alt;
    nav().BildInhalt = alt;
    nav().BildVor = alt;
    nav().Weiterschaltzeit() = 9;
    nav().Rahmen() = "eigener Rahmen";
    kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kFalsch;
    auto d = geoeffnet();

    d->Command1_Click(navigation::kVor);  // cancelled
    ASSERT_EQ(mDialoge->bildauswahlStarts.size(), 1u);
    EXPECT_EQ(mDialoge->bildauswahlStarts[0], pfad("bilder/"));
    EXPECT_EQ(d->Bild[2], alt);
    mDialoge->bildauswahlen = {album::BildwahlAus(neu)};
    d->Command1_Click(navigation::kVor);
    ASSERT_TRUE(gelesen(*d));
    EXPECT_EQ(d->Bild[2], neu);
    EXPECT_EQ(kern().ProgrammOptionen.Startdatei, pfad("neu/"));
    EXPECT_EQ(d->VorschauPlatz[2], (Buttonplatz{{46, 23, 8, 40}, true}));

    d->OK_Click();
    EXPECT_EQ(nav().BildVor, neu);
    EXPECT_EQ(nav().BildZurueck, alt);
    EXPECT_EQ(nav().Weiterschaltzeit(), 9);
    EXPECT_EQ(nav().Rahmen(), "eigener Rahmen");
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kWahr);
}

TEST_F(Navigationsdialog, KopieInsAlbumverzeichnis)
{
    speichereAlbum();
    const std::string ordner = kern().AlbumDaten.Albumpfad;
    const std::string inhalt = bild("bilder/inhalt.png", 60, 30, Qt::blue);
    const std::string vor = bild("bilder/vor.png", 60, 30, Qt::green);
    // The contents picture lies in the album folder already, as the same file under its name.
    fs::copy_file(inhalt, ordner + "inhalt.png");
    nav().BildZurueck = pfad("bilder/weg.png");  // becomes the default picture, which is missing: empty
    nav().BildInhalt = inhalt;
    nav().BildVor = vor;
    auto d = geoeffnet();
    ASSERT_TRUE(d->chkKopierenAktiv);
    ASSERT_EQ(d->Bild[0], "");
    d->chkKopieren = true;
    d->OK_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d->Kopiert(); }));
    EXPECT_EQ(kern().ProgrammOptionen.NavigationKopieren, album::kWahr);
    EXPECT_EQ(nav().BildZurueck, "");  // an empty button stays empty
    EXPECT_EQ(nav().BildInhalt, ordner + "inhalt.png");
    EXPECT_EQ(nav().BildVor, ordner + "vor.png");
    EXPECT_EQ(testhilfe::LiesBytes(ordner + "vor.png"), testhilfe::LiesBytes(vor));
    EXPECT_FALSE(fs::exists(ordner + "inhalt_2.png"));
}

// A received album's page names a private file as its button: with the program's picture check,
// OK with the copy ticked leaves it where it is and says why; the picture beside it is copied.
TEST_F(Navigationsdialog, EinFremderKnopfKommtNichtInsAlbumverzeichnis)
{
    album::haken().IstGanzesBild = [](int fd, const std::string& name) { return imaging::IstGanzesBild(fd, name); };
    speichereAlbum();
    const std::string ordner = kern().AlbumDaten.Albumpfad;
    const std::string geheim = pfad("home/.ssh/id_rsa");
    fs::create_directories(pfad("home/.ssh"));
    testhilfe::SchreibeBytes(geheim, {'-', '-', '-', '-', '-', 'B', 'E', 'G', 'I', 'N'});
    const std::string vor = bild("bilder/vor.png", 60, 30, Qt::green);
    nav().BildZurueck = geheim;
    nav().BildVor = vor;
    auto d = geoeffnet();
    d->chkKopieren = true;
    mMeldungen->gezeigt.clear();
    d->OK_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !d->Kopiert(); }));
    EXPECT_EQ(nav().BildZurueck, geheim);
    EXPECT_FALSE(fs::exists(ordner + "id_rsa"));
    EXPECT_EQ(nav().BildVor, ordner + "vor.png");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild konnte nicht ins Albumverzeichnis kopiert werden: " + geheim
                                               + "\rin einem versteckten Ordner");
}

// Three saved pages, the second open: the bar reaches every page and both templates; closed
// pages are written, with the pictures placed in the album's folder as every page save places
// them, and stay closed; each page keeps its own frame and forwarding time.
TEST_F(Navigationsdialog, AlleSeitenUndVorlagen)
{
    speichereAlbum();
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(album::haken().NeueSeite(""), 0);
    for (int16_t pos = 1; pos <= 3; ++pos) {
        const int16_t slot = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
        kern().SeitenDaten[static_cast<size_t>(slot)].Navigation.Weiterschaltzeit() = pos * 10;
        kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        ASSERT_EQ(testhilfe::SpeichereSeiteZuEnde(slot), seitenfenster::Speicherausgang::Gespeichert);
    }
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[1].Slot);
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[3].Slot);
    mSlot = kern().AlbumDaten.Seitenliste[2].Slot;
    kern().AlbumDaten.Geaendert = album::kFalsch;
    kern().AlbumDaten.Seitenvorlage.Navigation.Weiterschaltzeit() = 77;

    standardbilder();
    const std::array<std::string, 3> bilder{bild("bilder/z.png"), bild("bilder/i.png"), bild("bilder/v.png")};
    auto d = geoeffnet();
    ASSERT_TRUE(d->chkFuerAlleAktiv);
    d->Bild = bilder;
    d->Label1_Click();
    d->OK_Click();
    // The closed pages' saves copy the buttons' pictures beside the window's thread.
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());

    for (const album::tSeite* vorlage : {&kern().AlbumDaten.Seitenvorlage, &kern().AlbumDaten.Umschlagvorlage}) {
        EXPECT_EQ(vorlage->Navigation.BildZurueck, bilder[0]);
        EXPECT_EQ(vorlage->Navigation.BildVor, bilder[2]);
    }
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Navigation.Weiterschaltzeit(), 77);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kWahr);
    EXPECT_EQ(nav().BildInhalt, bilder[1]);
    EXPECT_EQ(nav().Weiterschaltzeit(), 20);
    for (int16_t pos : {1, 3}) {
        const auto& eintrag = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        EXPECT_EQ(eintrag.Slot, 0) << pos;
        const auto gelesen = album::LeseSeitenDatei(eintrag.Ordner + eintrag.Dateiname);
        ASSERT_TRUE(gelesen) << pos;
        const auto& knoepfe = gelesen.wert->Navigation;
        EXPECT_EQ(knoepfe.BildZurueck, kern().AlbumDaten.Albumpfad + "z.png");
        EXPECT_EQ(knoepfe.BildInhalt, kern().AlbumDaten.Albumpfad + "i.png");
        EXPECT_EQ(knoepfe.BildVor, kern().AlbumDaten.Albumpfad + "v.png");
        EXPECT_EQ(gelesen.wert->Navigation.Weiterschaltzeit(), pos * 10);
    }
}

}  // namespace
