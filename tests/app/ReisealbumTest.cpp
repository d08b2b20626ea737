// An album folder that travels, opened in the running program: moved, copied, or opened where the
// program folder is another, every page shows the pictures, background and buttons of the folder
// it is opened from; and what a page cannot find or read is named in one message. In German and
// in English.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "album/Albumdatei.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "dialogs/hintergrund/frmFrageHintergrund.h"
#include "imaging/Bildspeichern.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/cDIBSection.h"
#include "pages/Bildlader.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Farbwert.h"
#include "platform/Picture.h"
#include "platform/Programmordner.h"
#include "support/Albumschritte.h"
#include "support/Arbeiterhalt.h"
#include "support/Hilfsprozesse.h"
#include "support/Klangserver.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"

namespace {

namespace fs = std::filesystem;
using album::kern;

// Colours far enough apart that a JPEG's drift never takes one for another.
bool aehnlich(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

class ReisealbumTest : public programmlauf::Sprachentest {
protected:
    // A picture of one colour; the ending picks the format.
    static void bild(const std::string& datei, QColor farbe, int breite = 64, int hoehe = 48)
    {
        fs::create_directories(fs::path(datei).parent_path());
        QImage b(breite, hoehe, QImage::Format_RGB32);
        b.fill(farbe);
        ASSERT_TRUE(b.save(QString::fromStdString(datei)));
    }

    // The media of an album folder, each in `farbe` (the sound is silence).
    static void medien(const std::string& ordner, QColor farbe)
    {
        bild(ordner + "foto.jpg", farbe);
        bild(ordner + "fotos/zwei.png", farbe);
        bild(ordner + "papier.png", farbe);
        bild(ordner + "knopf.png", farbe, 30, 20);
        testhilfe::SchreibeBytes(ordner + "klang.wav", testhilfe::WavBytes(8000, 1, 16, 8));
    }

    // The album "Reise" with one page per entry of `seiten`, written into `ordner`: the page's
    // pictures (a box each), background, buttons and sound as given. Its file's path.
    std::string schreibeAlbum(const std::string& ordner, const std::vector<std::vector<std::string>>& seiten,
                              const std::string& hintergrund = {}, const std::string& knopf = {},
                              const std::string& klang = {})
    {
        fs::create_directories(ordner);
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        for (size_t i = 2; i <= seiten.size(); ++i)
            album::haken().NeueSeite("Seite" + std::to_string(i));
        a.Albumname = "Reise";
        a.Albumpfad = ordner;
        a.Albumdatei = "Reise.apr";
        for (int s = 1; s <= a.Seitenanzahl; ++s) {
            auto& seite = kern().SeitenDaten[static_cast<size_t>(a.Seitenliste[static_cast<size_t>(s)].Slot)];
            int16_t links = 20;
            for (const std::string& datei : seiten[static_cast<size_t>(s - 1)]) {
                album::tBildElement b;
                b.Bilddatei = datei;
                b.Links = links;
                b.Oben = 100;
                b.Breite = 80;
                b.Hoehe = 60;
                seite.Bilder.push_back(b);
                links = static_cast<int16_t>(links + 100);
            }
            seite.Hintergrundbild = hintergrund;
            seite.Navigation.BildZurueck = seite.Navigation.BildInhalt = seite.Navigation.BildVor = knopf;
            seite.Seitenklang = klang;
        }
        programmlauf::SpeichereSeiten(ordner);
        return programmlauf::SchreibeAlbumUndOptionen(ordner, "Reise.apr", GetParam());
    }

    // The page window titled `name` once its pictures are in.
    seiten::frmNotePad* geladen(const std::string& name)
    {
        seiten::frmNotePad* s = nullptr;
        EXPECT_TRUE(programmlauf::WarteBis([&] {
            s = programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), name);
            return s && !s->Flaeche().Lader().Laedt();
        }));
        return s;
    }

    // The colour the image box of picture n shows in its middle.
    static QColor bildfarbe(const seiten::Seitenflaeche& f, int32_t n)
    {
        QVariant wert;
        QWidget* box = f.Image1(n);
        if (!box || steuerung::Hole(box, QStringLiteral("Picture"), wert))
            return {};
        const QImage b = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
        return b.isNull() ? QColor() : b.pixelColor(b.width() / 2, b.height() / 2);
    }

    // What a page shows: its pictures, its background and its next button, each as its colour.
    static void zeigt(seiten::Seitenflaeche& f, QColor farbe, int bilder)
    {
        for (int32_t n = 1; n <= bilder; ++n)
            EXPECT_TRUE(aehnlich(bildfarbe(f, n), farbe)) << "picture " << n << ": " << bildfarbe(f, n).name().toStdString();
        const QImage flaeche = f.PicWorkspace_Paint(QRect(0, 0, 40, 40));
        EXPECT_EQ(flaeche.pixelColor(5, 5), farbe) << "background";
        const QImage knopf = f.PicVor()->pixmap().toImage();
        EXPECT_FALSE(knopf.isNull());
        EXPECT_EQ(knopf.isNull() ? QColor() : knopf.pixelColor(3, 3), farbe) << "button";
    }

    // Starts the program on `album`; the record of its page "Seite1" once that shows its pictures,
    // background and button in `farbe` (nullptr when it did not come).
    const album::tSeite* starteUndSieh(const std::string& album, QColor farbe, int bilder)
    {
        EXPECT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
        seiten::frmNotePad* seite = mProgramm->Hauptfenster() ? geladen("Seite1") : nullptr;
        if (!seite)
            return nullptr;
        zeigt(seite->Flaeche(), farbe, bilder);
        return album::SeiteImSlot(static_cast<int16_t>(seite->Slot()));
    }

};

INSTANTIATE_TEST_SUITE_P(Sprachen, ReisealbumTest, ::testing::Values("deutsch", "englisch"));

// Saved with its media in its folder, the folder moved (`mv Alt Neu`), and other media written where
// it was: the album started from its new place shows the new place's, names nothing missing, takes
// nothing for a change of the user's, and its "Album speichern" writes those paths into its page
// file.
TEST_P(ReisealbumTest, EinVerschobenerOrdnerZeigtSeineMedien)
{
    const std::string alt = pfad("Alt/");
    const std::string neu = pfad("Neu/");
    const QColor farbe(40, 160, 60);
    medien(alt, farbe);
    schreibeAlbum(alt, {{alt + "foto.jpg", alt + "fotos/zwei.png"}}, alt + "papier.png", alt + "knopf.png",
                  alt + "klang.wav");
    fs::rename(alt, neu);
    medien(alt, QColor(200, 30, 30));

    const album::tSeite* daten = starteUndSieh(neu + "Reise.apr", farbe, 2);
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->Seitenklang, neu + "klang.wav");
    EXPECT_FALSE(album::AlbumUngespeichert());
    programmlauf::Runde();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    mProgramm->Hauptfenster()->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto gespeichert = album::LeseSeitenDatei(neu + "Seite1.apg");
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.wert->Bilder[2].Bilddatei, neu + "fotos/zwei.png");
    EXPECT_EQ(gespeichert.wert->Navigation.BildVor, neu + "knopf.png");
}

// Only the album's files moved (`mv Reise.apr Seite1.apg Alt/Neu/`), out of the folder that keeps
// the media, a photo among them in a sub-folder: the page shows them where they still are and names
// nothing missing, and "Album speichern" places them into the album's folder.
TEST_P(ReisealbumTest, NurDieAlbumdateienVerschobenZeigenDieMedienWoSieNochSind)
{
    const std::string alt = pfad("Alt/");
    const std::string neu = alt + "Neu/";
    const QColor farbe(40, 160, 60);
    medien(alt, farbe);
    schreibeAlbum(alt, {{alt + "fotos/zwei.png"}}, alt + "papier.png", alt + "knopf.png");
    fs::create_directories(neu);
    for (const std::string name : {"Reise.apr", "Seite1.apg"})
        fs::rename(alt + name, neu + name);

    ASSERT_NE(starteUndSieh(neu + "Reise.apr", farbe, 1), nullptr);
    programmlauf::Runde();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    mProgramm->Hauptfenster()->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto gespeichert = album::LeseSeitenDatei(neu + "Seite1.apg");
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.wert->Bilder[1].Bilddatei, neu + "zwei.png");
    EXPECT_EQ(gespeichert.wert->Hintergrundbild, neu + "papier.png");
    EXPECT_EQ(testhilfe::LiesBytes(neu + "zwei.png"), testhilfe::LiesBytes(alt + "fotos/zwei.png"));
}

// A copy (`cp -r Alt Kopie`) with media of its own, opened with "Album öffnen" while the original
// is open and still there: it shows its own, never the original's.
TEST_P(ReisealbumTest, EineKopieZeigtIhreEigenenMedienNebenDemOriginal)
{
    const std::string alt = pfad("Alt/");
    const std::string kopie = pfad("Kopie/");
    const QColor farbe(30, 60, 190);
    medien(alt, QColor(200, 30, 30));
    const std::string album = schreibeAlbum(alt, {{alt + "foto.jpg", alt + "fotos/zwei.png"}}, alt + "papier.png",
                                            alt + "knopf.png");
    fs::copy(alt, kopie, fs::copy_options::recursive);
    medien(kopie, farbe);
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    ASSERT_NE(geladen("Seite1"), nullptr);

    mDialoge->dateien.push_back(kopie + "Reise.apr");
    mProgramm->Hauptfenster()->Menue(QStringLiteral("mnuOeffneAlbum"))->trigger();
    EXPECT_TRUE(programmlauf::WarteBis([] { return album::LaufendeArbeiten() == 0 && !programmlauf::AlbumOeffnetSich(); }));
    ASSERT_EQ(kern().AlbumDaten.Albumpfad, kopie);
    seiten::frmNotePad* seite = geladen("Seite1");
    ASSERT_NE(seite, nullptr);
    zeigt(seite->Flaeche(), farbe, 2);
    programmlauf::Runde();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A copy (`cp -r Alt Kopie`) that lacks one of its photos, the original still there: started on the
// copy, the page never shows the original's photo but names it missing at the copy's place, and
// "Album speichern" brings nothing of the original's into the copy.
TEST_P(ReisealbumTest, EinerKopieFehltEinFotoDasDasOriginalHat)
{
    const std::string alt = pfad("Alt/");
    const std::string kopie = pfad("Kopie/");
    const QColor farbe(40, 160, 60);
    medien(alt, farbe);
    schreibeAlbum(alt, {{alt + "foto.jpg", alt + "fotos/zwei.png"}}, alt + "papier.png", alt + "knopf.png");
    fs::copy(alt, kopie, fs::copy_options::recursive);
    fs::remove(kopie + "fotos/zwei.png");

    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, kopie + "Reise.apr"), nullptr);
    seiten::frmNotePad* seite = geladen("Seite1");
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(aehnlich(bildfarbe(seite->Flaeche(), 1), farbe));
    EXPECT_FALSE(aehnlich(bildfarbe(seite->Flaeche(), 2), farbe));
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    programmlauf::Warte(50);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string text = mMeldungen->gezeigt[0].text;
    EXPECT_TRUE(text.ends_with("\r\r[Seite1]\r" + kopie + "fotos/zwei.png" + (englisch() ? " (not found)" : " (nicht gefunden)")))
        << text;

    mProgramm->Hauptfenster()->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto gespeichert = album::LeseSeitenDatei(kopie + "Seite1.apg");
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.wert->Bilder[2].Bilddatei, kopie + "fotos/zwei.png");
    EXPECT_FALSE(fs::exists(kopie + "zwei.png"));
    EXPECT_FALSE(fs::exists(kopie + "fotos/zwei.png"));
}

// Saved where the program folder was another (another user, another machine): the design's
// background and buttons are found in today's program folder by their path below it, and a photo
// that lay elsewhere by its name in the album's folder.
TEST_P(ReisealbumTest, EinAndererProgrammordnerFindetDieBilderDerGestaltung)
{
    const std::string ordner = pfad("Album/");
    const std::string frueher = "/home/jemand/.local/share/brisora/";
    const std::string heute = kern().Programmpfad;
    const QColor farbe(150, 90, 20);
    bild(heute + "Vorlagen/Botanik/Papier.png", farbe);
    bild(heute + "Vorlagen/Botanik/Vor.png", farbe, 30, 20);
    bild(ordner + "urlaub.jpg", farbe);
    const std::string album = schreibeAlbum(ordner, {{"/anderswo/fotos/urlaub.jpg"}}, frueher + "Vorlagen/Botanik/Papier.png",
                                            frueher + "Vorlagen/Botanik/Vor.png");

    const album::tSeite* daten = starteUndSieh(album, farbe, 1);
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->Hintergrundbild, heute + "Vorlagen/Botanik/Papier.png");
    EXPECT_EQ(daten->Bilder[1].Bilddatei, ordner + "urlaub.jpg");
    programmlauf::Runde();
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// Saved with design pictures of another program folder that is still there (another account's,
// readable): the background, which today's program folder ships with the same bytes, is read in
// today's and "Album speichern" leaves it there; the button, changed there, stays that folder's
// and is carried into the album's.
TEST_P(ReisealbumTest, EinNochVorhandenerProgrammordnerLiefertDieGestaltungNichtMit)
{
    const std::string ordner = pfad("Album/");
    const std::string frueher = pfad("frueher/brisora/");
    const std::string heute = kern().Programmpfad;
    const std::string papier = "Vorlagen/Botanik/Papier.jpg";
    const std::string knopf = "Vorlagen/Botanik/Vor.jpg";
    for (const std::string& programm : {frueher, heute})
        for (const std::string& name : {papier, knopf}) {
            fs::create_directories(fs::path(programm + name).parent_path());
            fs::copy_file(platform::ShippedRessourcen() + name, programm + name);
        }
    bild(frueher + knopf + ".png", QColor(150, 90, 20), 30, 20);
    fs::rename(frueher + knopf + ".png", frueher + knopf);
    bild(ordner + "urlaub.jpg", QColor(150, 90, 20));
    const std::string album = schreibeAlbum(ordner, {{ordner + "urlaub.jpg"}}, frueher + papier, frueher + knopf);

    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    seiten::frmNotePad* seite = geladen("Seite1");
    ASSERT_NE(seite, nullptr);
    const album::tSeite* daten = album::SeiteImSlot(static_cast<int16_t>(seite->Slot()));
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->Hintergrundbild, heute + papier);
    EXPECT_EQ(daten->Navigation.BildVor, frueher + knopf);

    mProgramm->Hauptfenster()->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto gespeichert = album::LeseSeitenDatei(ordner + "Seite1.apg");
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.wert->Hintergrundbild, heute + papier);
    EXPECT_FALSE(fs::exists(ordner + "Papier.jpg"));
    EXPECT_EQ(gespeichert.wert->Navigation.BildVor, ordner + "Vor.jpg");
    EXPECT_EQ(testhilfe::LiesBytes(ordner + "Vor.jpg"), testhilfe::LiesBytes(frueher + knopf));
}

// A missing, a garbage and a truncated photo on one page and a missing one on another: opening the
// album names them all in one message once the pictures are in; a page opened again from the album
// explorer names only what was not told before.
TEST_P(ReisealbumTest, WasDieSeitenNichtLesenKoennenNenntEineMeldung)
{
    const std::string ordner = pfad("Album/");
    bild(ordner + "gut.jpg", QColor(40, 160, 60));
    bild(ordner + "spaeter.jpg", QColor(40, 160, 60));
    bild(ordner + "halb.jpg", QColor(40, 160, 60), 400, 300);
    auto bytes = testhilfe::LiesBytes(ordner + "halb.jpg");
    bytes.resize(bytes.size() / 2);
    testhilfe::SchreibeBytes(ordner + "halb.jpg", bytes);
    testhilfe::SchreibeBytes(ordner + "muell.jpg", {'k', 'e', 'i', 'n', ' ', 'B', 'i', 'l', 'd'});
    const std::string fehlt = ordner + "fehlt.jpg";
    const std::string album =
        schreibeAlbum(ordner, {{ordner + "gut.jpg", fehlt, ordner + "muell.jpg", ordner + "halb.jpg"}, {ordner + "weg.png", ordner + "spaeter.jpg"}},
                      {}, ordner + "knopf.png");

    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    ASSERT_NE(geladen("Seite1"), nullptr);
    ASSERT_NE(geladen("Seite2"), nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*mProgramm->Hauptfenster()); }));
    programmlauf::Runde();
    const bool en = englisch();
    const std::string nichtDa = en ? " (not found)" : " (nicht gefunden)";
    const std::string knopf = ordner + "knopf.png" + nichtDa;
    const std::string einleitung = en ? "These files could not be found or read; their pages do not show them:"
                                      : "Diese Dateien konnten nicht gefunden oder nicht gelesen werden; ihre Seiten "
                                        "zeigen sie nicht:";
    const std::string unlesbar = en ? " (cannot be read)" : " (nicht lesbar)";
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const auto& meldung = mMeldungen->gezeigt[0];
    EXPECT_EQ(meldung.titel, en ? "Attention" : "Warnung");
    // Each file once, with the pages that miss it; a page's files in the order of their paths (the
    // pictures read on the workers come in in any), the pages in the album's.
    EXPECT_EQ(meldung.text, einleitung + "\r\r" + fehlt + nichtDa + "\r[Seite1]\r" + ordner + "halb.jpg" + unlesbar
                                + "\r[Seite1]\r" + knopf + "\r[Seite1, Seite2]\r" + ordner + "muell.jpg" + unlesbar
                                + "\r[Seite1]\r" + ordner + "weg.png" + nichtDa + "\r[Seite2]")
        << meldung.text;
    // The page shows the missing photo's box with its name, so the user sees which one to find.
    seiten::Seitenflaeche& eins = programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), "Seite1")->Flaeche();
    EXPECT_EQ(eins.Bildkasten(2), std::optional<QString>(QStringLiteral("fehlt.jpg")));
    const QImage kasten = eins.PicWorkspace()->grab(eins.Image1(2)->geometry()).toImage();
    EXPECT_NE(kasten.pixelColor(kasten.width() / 4, kasten.height() / 4), QColor(Qt::black));
    EXPECT_EQ(eins.Bildkasten(1), std::nullopt);

    // A photo of page 2 gone since, the page closed and opened again from the album explorer: that
    // photo alone, the files told before are not told again.
    mMeldungen->gezeigt.clear();
    std::filesystem::remove(ordner + "spaeter.jpg");
    hauptfenster::frmMDI& haupt = *mProgramm->Hauptfenster();
    programmlauf::Seitenfenster(haupt, "Seite2")->close();
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !programmlauf::Seitenfenster(haupt, "Seite2"); }));
    haupt.WaehleExplorerKnoten(3);
    haupt.AlbumExplorer_DblClick();
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*mProgramm->Hauptfenster()); }));
    programmlauf::Runde();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, einleitung + "\r\r[Seite2]\r" + ordner + "spaeter.jpg" + nichtDa);
}

// A rare picture whose helper the machine takes away, also when asked once more (a stand-in killed
// at once), is named by the page's open as not read now, not as a file that cannot be read.
TEST_P(ReisealbumTest, EinBildDasDieMaschineNichtLesenLiessNenntDieSeiteJetztNichtGelesen)
{
    const std::string ordner = pfad("Album/");
    fs::create_directories(ordner);
    testhilfe::SchreibeBytes(ordner + "selten.psd", {'8', 'B', 'P', 'S'});
    const std::string album = schreibeAlbum(ordner, {{ordner + "selten.psd"}});
    imaging::SetzeBildwerk(testhilfe::Bildwerkattrappe(pfad("stirbt"), "kill -9 $$"));
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    const bool gemeldet = programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); });
    imaging::SetzeBildwerk({});
    ASSERT_TRUE(gemeldet);
    const bool en = englisch();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_TRUE(text.ends_with("\r\r[Seite1]\r" + ordner + "selten.psd" + (en ? " (not read now)" : " (jetzt nicht gelesen)")))
        << text;
}

// A received album whose page names large pictures as its "Vor" button and its background: the
// page is there before they are read, showing the button's word and the page's colour, and shows
// each once it is in. Every test runs with the rule that no file is decoded on the window's thread
// armed: read there, they would end the test.
TEST_P(ReisealbumTest, KnopfUndHintergrundKommenNachDerSeite)
{
    const std::string ordner = pfad("Reise/");
    const QColor farbe(40, 160, 60);
    bild(ordner + "knopf.png", farbe, 2400, 1600);
    imaging::cDIBSection papier;
    ASSERT_TRUE(papier.Create(3000, 2000));
    papier.effectFarbflaeche(platform::AlsFarbwert(farbe));
    ASSERT_TRUE(imaging::SpeichereDIB(papier, ordner + "papier.tif", 0));
    const std::string album = schreibeAlbum(ordner, {{}}, ordner + "papier.tif", ordner + "knopf.png");

    testhilfe::Arbeiterhalt halt;
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    seiten::frmNotePad* seite = nullptr;
    ASSERT_TRUE(programmlauf::WarteBis([&] {
        seite = programmlauf::Seitenfenster(*mProgramm->Hauptfenster(), "Seite1");
        return seite && seite->Flaeche().PicVor()->isVisible();
    }));
    seiten::Seitenflaeche& f = seite->Flaeche();
    EXPECT_TRUE(f.PicVor()->pixmap().isNull());
    EXPECT_EQ(f.PicVor()->text().toStdString(), englisch() ? "Next" : "Vor");
    const QColor seitenfarbe = platform::AlsQColor(album::SeiteImSlot(static_cast<int16_t>(f.Slot()))->Hintergrundfarbe);
    EXPECT_EQ(f.PicWorkspace_Paint(QRect(0, 0, 40, 40)).pixelColor(5, 5), seitenfarbe);

    halt.Loslassen();
    ASSERT_NE(geladen("Seite1"), nullptr);
    zeigt(f, farbe, 0);
}

// The page's background dialog, opened from the page's menu, previews a TIFF background: previews
// read through the program's own reading, on a worker, as the page does.
TEST_P(ReisealbumTest, DerHintergrunddialogZeigtEinTiffAlsVorschau)
{
    const std::string ordner = pfad("Reise/");
    const QColor farbe(200, 120, 40);
    imaging::cDIBSection papier;
    ASSERT_TRUE(papier.Create(120, 90));
    papier.effectFarbflaeche(platform::AlsFarbwert(farbe));
    fs::create_directories(ordner);
    ASSERT_TRUE(imaging::SpeichereDIB(papier, ordner + "papier.tif", 0));
    const std::string album = schreibeAlbum(ordner, {{}}, ordner + "papier.tif");
    ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
    seiten::frmNotePad* seite = geladen("Seite1");
    ASSERT_NE(seite, nullptr);

    QColor vorschau;
    const auto gesehen = programmlauf::SobaldOffen<hintergrund::frmFrageHintergrund>([&](hintergrund::frmFrageHintergrund& d) {
        if (const auto* box = d.findChild<QLabel*>(QStringLiteral("PicHintergrund"));
            box && programmlauf::WarteBis([&] { return !box->pixmap().isNull(); })) {
            const QImage bild = box->pixmap().toImage();
            vorschau = bild.pixelColor(bild.width() / 2, bild.height() / 2);
        }
        d.reject();
    });
    seite->Menue(QStringLiteral("mnuHintergrung"))->trigger();
    ASSERT_TRUE(programmlauf::WarteBis([&] { return *gesehen; }));
    EXPECT_TRUE(aehnlich(vorschau, farbe)) << vorschau.name().toStdString();
}

}  // namespace
