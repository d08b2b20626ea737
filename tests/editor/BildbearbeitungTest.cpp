// The photo design assistant without its widgets: pages, the design tree and its panels, the step
// off the design page, the name suffix, the previews with panning, the list test, the save
// options and a batch run to its end.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "platform/Dateien.h"
#include "support/Arbeitszaehler.h"
#include "support/Fadenzahl.h"
#include "support/Fangdateien.h"
#include "support/SkriptDialoge.h"
#include "support/Jobhalt.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Bildbearbeitung.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
using Zeilen = std::vector<std::string>;

Farbe bildbearbeitungMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>(x % 256), static_cast<uint8_t>(y % 256), 90};
}

class BildbearbeitungTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        album::kern().ProgrammOptionen.Sprache = "deutsch";
    }
    std::string bild(const std::string& name, int32_t b, int32_t h)
    {
        EXPECT_TRUE(imaging::SpeichereDIB(*Bild(b, h, bildbearbeitungMuster), pfad(name), 90));
        return pfad(name);
    }
    // The list test run beside the window to its end; what it gave back for the window to show.
    album::Nachrichten listentest()
    {
        auto meldungen = std::make_shared<std::optional<album::Nachrichten>>();
        f.cmdListeTest_Click([meldungen](album::Nachrichten n) { *meldungen = std::move(n); });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return meldungen->has_value(); }));
        return meldungen->value_or(album::Nachrichten{});
    }
    editor::Bildbearbeitung f;
};

TEST_F(BildbearbeitungTest, SeitenVorUndZurueck)
{
    f.Form_Load();
    EXPECT_FALSE(f.cmdZurueckAn);
    f.cmdZurueck_Click();  // on page 0: stays, Back off
    EXPECT_EQ(f.seite, 0);
    EXPECT_FALSE(f.cmdZurueckAn);
    for (int i = 0; i < 3; ++i)
        f.cmdWeiter_Click();
    EXPECT_EQ(f.seite, 3);
    f.cmdWeiter_Click();
    EXPECT_EQ(f.vorneSeite, 4);
    EXPECT_TRUE(f.cmdWeiterAn);
    f.cmdWeiter_Click();
    EXPECT_EQ(f.seite, 4);
    EXPECT_FALSE(f.cmdWeiterAn);
    for (int i = 0; i < 3; ++i)
        f.cmdZurueck_Click();
    EXPECT_EQ(f.seite, 1);
    EXPECT_TRUE(f.cmdWeiterAn);
    f.ansicht.chkTestAnzeigen = true;
    f.cmdZurueck_Click();  // leaving the design page folds the test view away
    EXPECT_EQ(f.seite, 0);
    EXPECT_TRUE(f.cmdZurueckAn);
    EXPECT_FALSE(f.ansicht.chkTestAnzeigen);
}

TEST_F(BildbearbeitungTest, WeiterVonDerDesignseiteFuegtDieAuswahlHinzu)
{
    f.Form_Load();
    f.cmdWeiter_Click();
    f.cmdWeiter_Click();  // off the design page, "Umformen" selected: the general panel's entry
    EXPECT_EQ(f.List1.Zeilen(), (Zeilen{"Umformen(0,0, 16744576)", ""}));
    EXPECT_TRUE(f.List1.FertigAn());
    f.cmdZurueck_Click();
    f.TrvFotoDesign_NodeClick("Kontrast");
    f.cmdWeiter_Click();  // the list holds an entry: nothing added
    EXPECT_EQ(f.List1.Zeilen().size(), 2u);

    editor::Bildbearbeitung g;
    g.Form_Load();
    g.TrvFotoDesign_NodeClick("Sättigung");
    g.cmdWeiter_Click();
    g.cmdWeiter_Click();
    EXPECT_EQ(g.List1.Zeilen(), (Zeilen{"Color(20, 1)", ""}));

    // A frame whose picture path the list cannot hold is not added; the page turns all the same,
    // and why comes back for the window to show.
    editor::Bildbearbeitung h;
    h.Form_Load();
    h.TrvFotoDesign_NodeClick("Rahmen");
    h.panele.RahmenTextur = "/bilder/foto (1).jpg";
    EXPECT_TRUE(h.cmdWeiter_Click());
    const album::Erfolg weiter = h.cmdWeiter_Click();
    ASSERT_TRUE(weiter.grund());
    EXPECT_EQ(weiter.grund()->text, "Ein Rahmenbild, dessen Pfad ein Komma oder eine Klammer enthält, kann nicht in "
                                    "die Liste übernommen werden: /bilder/foto (1).jpg");
    EXPECT_EQ(h.seite, 2);
    EXPECT_FALSE(h.List1.HatEintraege());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(BildbearbeitungTest, BaumUndPanele)
{
    f.Form_Load();
    ASSERT_FALSE(f.TrvFotoDesign.empty());
    EXPECT_EQ(f.ausgewaehlt, "Umformen");
    EXPECT_EQ(f.vornePanel, "frmStart");
    f.TrvFotoDesign_NodeClick("SchwarzWeiss");
    EXPECT_EQ(f.vornePanel, "frmSchwarzWeiss");
    f.TrvFotoDesign_NodeClick("Schwarz/Weiss");
    EXPECT_EQ(f.vornePanel, "frmAllgemein");
    EXPECT_EQ(f.allgemein.p1.wert, 127);
    f.TrvFotoDesign_NodeClick("Einfärben");
    f.TrvFotoDesign_NodeClick("Foto");  // a group changes nothing
    EXPECT_EQ(f.vornePanel, "frmAllgemein");
    EXPECT_EQ(f.allgemein.caption, "2) Parameter auswählen (Einfärben)");
    f.TrvFotoDesign_NodeClick("Rahmen");
    EXPECT_EQ(f.vornePanel, "frmRahmen");

    album::kern().ProgrammOptionen.Sprache = "englisch";
    editor::Bildbearbeitung e;
    e.Form_Load();
    EXPECT_EQ(e.TrvFotoDesign[0].text, "Rezise");
    const auto kontrast = std::find_if(e.TrvFotoDesign.begin(), e.TrvFotoDesign.end(),
                                       [](const editor::Baumknoten& k) { return k.schluessel == "Kontrast"; });
    EXPECT_EQ(kontrast->text, "Kontrast");

    album::kern().ProgrammOptionen.Sprache = "français";
    editor::Bildbearbeitung leer;
    leer.Form_Load();
    EXPECT_TRUE(leer.TrvFotoDesign.empty());
    leer.cmdWeiter_Click();
    leer.cmdWeiter_Click();  // no key to add
    EXPECT_EQ(leer.List1.Zeilen(), Zeilen{""});
}

TEST_F(BildbearbeitungTest, NamensAnhang)
{
    const QDateTime jetzt(QDate(2026, 12, 12), QTime(4, 19, 38));
    EXPECT_EQ(editor::Bildbearbeitung::NamensAnhang(jetzt, QLocale(QLocale::German, QLocale::Germany)),
              "Work12-12-2026 04-19-38");
    EXPECT_EQ(editor::Bildbearbeitung::NamensAnhang(QDateTime(QDate(2026, 12, 12), QTime(0, 0)),
                                                    QLocale(QLocale::German, QLocale::Germany)),
              "Work12-12-2026");
    // A date written with "/" stays one file name.
    const std::string us = editor::Bildbearbeitung::NamensAnhang(jetzt, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.find('/'), std::string::npos);
    EXPECT_EQ(us.rfind("Work12-12-2026", 0), 0u);
}

TEST_F(BildbearbeitungTest, VorschauEinpassenUndSchieben)
{
    f.listeAlleBilder = {bild("gross.png", 400, 300)};
    f.Timer1_Timer();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_NE(f.ansicht.Picture1.hdc(), nullptr);
    EXPECT_EQ(f.ansicht.Picture1.Width(), 181);
    f.Picture1_MouseDown(10, 10);
    f.Picture1_MouseMove(20, 10);  // dragging in the fit view does nothing
    EXPECT_EQ(f.offsetX, 0);

    f.cmdOriginal1zu1_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(f.ein1zu1);
    EXPECT_EQ(Pixel(f.ansicht.Picture1, 5, 6), bildbearbeitungMuster(5, 6));
    f.Picture1_MouseDown(10, 10);
    f.Picture1_MouseMove(20.4f, 10);
    EXPECT_EQ(f.offsetX, 10);
    f.Picture1_MouseMove(20, 10);  // held 10 pixels away: another 10
    EXPECT_EQ(f.offsetX, 20);
    EXPECT_EQ(Pixel(f.ansicht.Picture1, 0, 0), bildbearbeitungMuster(20, 0));
    f.Picture1_MouseMove(400, 500);  // up to the edges
    EXPECT_EQ(f.offsetX, 400 - 181);
    EXPECT_EQ(f.offsetY, 300 - 153);
    f.Picture1_MouseUp();
    f.Picture1_MouseMove(0, 0);
    EXPECT_EQ(f.offsetX, 400 - 181);

    // A picture smaller than the box sits at the corner and does not move.
    editor::Bildbearbeitung k;
    k.listeAlleBilder = {bild("klein.png", 100, 80)};
    k.cmdOriginal1zu1_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    k.Picture1_MouseDown(0, 0);
    k.Picture1_MouseMove(50, 50);
    EXPECT_EQ(k.offsetX, 0);
    EXPECT_EQ(k.offsetY, 0);
}

// A picture beyond the pixel limit is named too large with its size by either view, for a format
// of the program's own and one read in the helper alike; a file that is no picture leaves the
// previews empty without a word.
TEST_F(BildbearbeitungTest, DieVorschauNenntEinZuGrossesBild)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    testhilfe::SchreibeBytes(pfad("a.png"), fangdateien::PngMitWenigDaten(16384, 16385, false, false));
    testhilfe::SchreibeBytes(pfad("a.psd"), fangdateien::PsdKopf(20000, 15000));
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {1, 2, 3});
    const struct {
        const char* datei;
        std::string text;  // "" for no message
    } faelle[] = {
        {"a.png", "The picture is too large: 16384 × 16385 pixels"},
        {"a.psd", "The picture is too large: 20000 × 15000 pixels"},
        {"kaputt.png", ""},
    };
    for (const auto& fall : faelle)
        for (const bool einsZuEins : {false, true}) {
            SCOPED_TRACE(std::string(fall.datei) + (einsZuEins ? " 1:1" : " fitted"));
            editor::Bildbearbeitung b;
            b.listeAlleBilder = {pfad(fall.datei)};
            album::Nachrichten meldungen;
            const auto danach = [&meldungen](album::Nachrichten n) { meldungen = std::move(n); };
            einsZuEins ? b.cmdOriginal1zu1_Click(danach) : b.Timer1_Timer(danach);
            ASSERT_TRUE(testhilfe::WarteAufArbeiten());
            EXPECT_EQ(b.ansicht.Picture1.hdc(), nullptr);
            if (fall.text.empty()) {
                EXPECT_TRUE(meldungen.empty());
                continue;
            }
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].text.rfind(fall.text, 0), 0u) << meldungen[0].text;
            EXPECT_NE(meldungen[0].text.find(pfad(fall.datei)), std::string::npos);
        }
}

TEST_F(BildbearbeitungTest, ListentestUndUebernehmen)
{
    f.Form_Load();
    f.listeAlleBilder = {bild("a.png", 181, 153)};
    f.cmdOriginalEinpassen_Click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    f.List1.FuegeEin("Negativ(1,0, 0)");
    f.List1.FuegeEin("Gibtsnicht");
    f.List1.FuegeEin("Gibtsnicht");
    // Once per line in each run, given back for the window to show.
    const album::Nachrichten unbekannt{
        {"Unbekannte Bildanpassung übergangen: Gibtsnicht", album::Stil::Ausrufezeichen, "Hinweis"}};
    EXPECT_EQ(listentest(), unbekannt);
    EXPECT_TRUE(f.ansicht.chkTestAnzeigen);
    const Farbe q = Pixel(f.ansicht.Picture1, 7, 9);
    EXPECT_EQ(Pixel(f.ansicht.Picture2, 7, 9), (Farbe{uint8_t(255 - q[0]), uint8_t(255 - q[1]), uint8_t(255 - q[2])}));
    EXPECT_EQ(listentest(), unbekannt);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Taken over, the next test inverts back.
    f.cmduebernehmen_Click();
    (void)listentest();
    EXPECT_EQ(Pixel(f.ansicht.Picture2, 7, 9), q);
}

TEST_F(BildbearbeitungTest, Speicheroptionen)
{
    std::vector<std::string> antworten{"cancel", "/ziel", "FREI"};
    f.ordnerWahl = [&](const std::string&) {
        std::string a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    };
    f.txtSpeichernVerzeichnis = "/alt";
    f.CmdDatei_Click();
    EXPECT_EQ(f.txtSpeichernVerzeichnis, "/alt");
    f.CmdDatei_Click();
    EXPECT_EQ(f.txtSpeichernVerzeichnis, "/ziel");
    f.CmdDatei_Click();  // "kein Pfad": the first picture's folder
    EXPECT_EQ(f.txtSpeichernVerzeichnis, "");
}

TEST_F(BildbearbeitungTest, FertigLaeuftUndSchliesst)
{
    f.Form_Load();
    f.listeAlleBilder = {bild("a.png", 40, 20), bild("b.png", 30, 30)};
    f.txtSpeichernNameAnhaengen = "Neu";
    f.List1.FuegeEin("Größe(100,100,50,50,True)");
    std::vector<std::string> status;
    f.neuZeichnen = [&] { status.push_back(f.lblStatus); };
    f.cmdFertig_Click({}, {});
    EXPECT_TRUE(f.laeuft);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(f.entladen);
    EXPECT_EQ(f.antwort, 1);
    EXPECT_EQ(f.vorneSeite, 5);
    EXPECT_FALSE(f.laeuft);
    EXPECT_TRUE(std::filesystem::exists(pfad("aNeu.jpg")));
    EXPECT_TRUE(std::filesystem::exists(pfad("bNeu.jpg")));
    EXPECT_NE(std::find(status.begin(), status.end(), "Größe: " + pfad("b.png")), status.end());

    // A run the user stops writes no file and closes the window.
    editor::Bildbearbeitung g;
    g.Form_Load();
    g.listeAlleBilder = f.listeAlleBilder;
    g.txtSpeichernNameAnhaengen = "Zwei";
    {
        const testhilfe::Jobhalt halt;
        g.cmdFertig_Click({}, {});
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    }
    EXPECT_TRUE(g.entladen);
    EXPECT_FALSE(g.laeuft);
    EXPECT_EQ(g.antwort, 2);
    EXPECT_FALSE(std::filesystem::exists(pfad("aZwei.jpg")));
    EXPECT_FALSE(std::filesystem::exists(pfad("bZwei.jpg")));
}

// The run's failures and notices go to the caller while it goes on: each before the next file's
// status. The model shows none itself.
TEST_F(BildbearbeitungTest, FertigZeigtJedeMeldungImLauf)
{
    f.Form_Load();
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00});
    f.listeAlleBilder = {pfad("kaputt.jpg"), bild("a.png", 8, 8), bild("b.png", 8, 8)};
    f.txtSpeichernNameAnhaengen = "Neu";
    f.List1.FuegeEin("Gibtsnicht");
    album::Nachrichten gemeldet;
    size_t gemeldetVorB = 0;
    f.neuZeichnen = [&] {
        if (f.lblStatus == pfad("b.png"))
            gemeldetVorB = gemeldet.size();
    };
    f.cmdFertig_Click([&](const album::Nachricht& n) { gemeldet.push_back(n); }, {});
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(gemeldet.size(), 2u);
    EXPECT_EQ(gemeldetVorB, 2u);
    EXPECT_EQ(gemeldet[0].text, "Das Bild konnte nicht gelesen werden: " + pfad("kaputt.jpg"));
    EXPECT_EQ(gemeldet[0].titel, "Fehler");
    EXPECT_EQ(gemeldet[1].text, "Unbekannte Bildanpassung übergangen: Gibtsnicht");
    EXPECT_EQ(gemeldet[1].stil, album::Stil::Ausrufezeichen);
    EXPECT_EQ(gemeldet[1].titel, "Hinweis");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(std::filesystem::exists(pfad("bNeu.jpg")));
}

// A full disk: the question whether to stop comes in the continuation of the run's job, never
// while its work waits for the answer; after "nein" the run goes on with the next picture in a job
// of its own, and a notice of the list comes once for the whole run; "ja" ends it there.
TEST_F(BildbearbeitungTest, VollerDatentraegerFragtNachDemJob)
{
    for (const album::Antwort antwort : {album::Antwort::Nein, album::Antwort::Ja}) {
        const bool weiter = antwort == album::Antwort::Nein;
        SCOPED_TRACE(weiter ? "nein" : "ja");
        const testhilfe::Fadenzahl einer(1);  // one picture in flight: each question ends a part
        editor::Bildbearbeitung b;
        b.Form_Load();
        const std::string ordner = weiter ? "nein/" : "ja/";
        std::filesystem::create_directories(pfad(ordner));
        b.listeAlleBilder = {bild(ordner + "a.png", 8, 8), bild(ordner + "b.png", 8, 8), bild(ordner + "c.png", 8, 8)};
        b.txtSpeichernNameAnhaengen = "Neu";
        b.List1.FuegeEin("Gibtsnicht");
        platform::SetzeSchreibgrenze(pfad(ordner), 0);
        const testhilfe::Arbeitszaehler arbeiten;
        album::Nachrichten gemeldet;
        std::vector<int> beimFragen;
        b.cmdFertig_Click([&](const album::Nachricht& n) { gemeldet.push_back(n); },
                          [&](const album::Nachrichten&, const album::Nachricht&) {
                              beimFragen.push_back(arbeiten.Laufend());
                              return antwort;
                          });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !b.laeuft; }));
        platform::SetzeSchreibgrenze({}, 0);
        EXPECT_EQ(beimFragen, std::vector<int>(weiter ? 3 : 1, 0)) << "a question came while the run's work waited for it";
        EXPECT_EQ(std::count_if(gemeldet.begin(), gemeldet.end(),
                                [](const album::Nachricht& n) { return n.text == "Unbekannte Bildanpassung übergangen: Gibtsnicht"; }),
                  1);
        EXPECT_TRUE(b.entladen);
        EXPECT_EQ(b.antwort, 1);
    }
}

// "Öffnen" and "Speichern" of the list give back a failure for the window to show and keep the list.
TEST_F(BildbearbeitungTest, ListeOeffnenUndSpeichernZeigenIhrenFehler)
{
    auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    f.Form_Load();
    f.List1.FuegeEin("SW-Photo");
    testhilfe::SchreibeBytes(pfad("kaputt.apb"), {'A', 0, 'B'});
    std::filesystem::create_directory(pfad("ordner.apb"));
    dialoge->dateien = {pfad("kaputt.apb"), pfad("ordner.apb")};
    const album::Erfolg geladen = f.cmdoeffnen_Click();
    const album::Erfolg gespeichert = f.cmdSpeichern_Click();
    EXPECT_TRUE(f.cmdoeffnen_Click());  // cancelled: no failure
    album::SetzeDialogdienst(nullptr);
    EXPECT_EQ(f.List1.Zeilen(), (Zeilen{"SW-Photo", ""}));
    ASSERT_TRUE(geladen.grund());
    EXPECT_EQ(geladen.grund()->text, "Die Datei ist keine Liste von Bildanpassungen: " + pfad("kaputt.apb"));
    ASSERT_TRUE(gespeichert.grund());
    EXPECT_EQ(gespeichert.grund()->text.rfind(
                  "Die Liste der Bildanpassungen konnte nicht gespeichert werden: " + pfad("ordner.apb"), 0),
              0u);
    EXPECT_EQ(gespeichert.grund()->stil, album::Stil::Stopp);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
