// The page background dialog on a new album's pages: the time field and its Off box, the
// choices, OK and Cancel, the copy into the album folder and "all pages".

#include "dialogs/hintergrund/FrageHintergrund.h"

#include <algorithm>
#include <filesystem>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Klangprotokoll.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "platform/Klangdecoder.h"
#include "dialogs/hintergrund/Seitenhintergrund.h"
#include "dialogs/hintergrund/frmFrageHintergrund.h"
#include "pages/Seitenbau.h"
#include "pages/Klanggeraet.h"
#include "pages/Seitenklang.h"
#include "pages/seitenfenster/Seitenspeichern.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"
#include "support/Hilfezitate.h"
#include "support/Klangserver.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "support/Seitenspeicherung.h"
#include "ui/QtAnwendung.h"

namespace fs = std::filesystem;
using album::kern;
using hintergrund::FrageHintergrund;

namespace {

class Hintergrunddialog : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        (void)testhilfe::Anwendung();
        seiten::seitenbau().Zuruecksetzen();
        mTon = std::make_shared<testhilfe::Klangprotokoll>();
        seiten::SetzeKlanggeraet(mTon);
        fs::create_directories(pfad("bilder"));
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        mSlot = kern().AlbumDaten.Seitenliste[1].Slot;
        ASSERT_GT(mSlot, 0);
    }
    void TearDown() override
    {
        album::SchliesseAlleSeiten();
        seiten::SetzeKlanggeraet(nullptr);
        seiten::seitenbau().Zuruecksetzen();
        DialogAlbumTest::TearDown();
    }

    album::tSeite& seite() { return kern().SeitenDaten[static_cast<size_t>(mSlot)]; }
    void speichereAlbum()
    {
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    }
    std::string datei(const std::string& name, const std::string& inhalt)
    {
        const std::string p = pfad(name);
        fs::create_directories(fs::path(p).parent_path());
        testhilfe::SchreibeBytes(p, {inhalt.begin(), inhalt.end()});
        return p;
    }
    // Marks the page and the album unchanged, as after a save.
    void alsGespeichert()
    {
        kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert = album::kFalsch;
        kern().AlbumDaten.Geaendert = album::kFalsch;
    }
    FrageHintergrund geoeffnet()
    {
        FrageHintergrund d(mSeiten, mSlot);
        d.Form_Load();
        return d;
    }

    hintergrund::Seitenhintergrund mSeiten;
    std::shared_ptr<testhilfe::Klangprotokoll> mTon;
    int16_t mSlot = 0;
};

TEST_F(Hintergrunddialog, ZeitfeldUndAus)
{
    // A page without forwarding opens with Off ticked; clearing Off keeps "0", ">" gives 1.
    seite().Navigation.Weiterschaltzeit() = 0;
    FrageHintergrund d = geoeffnet();
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "0");
    EXPECT_TRUE(d.chkAutotimeAus());
    EXPECT_EQ(d.LetzteWeiterschaltung, 0);
    d.SetzeAus(false);
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "0");
    EXPECT_FALSE(d.chkAutotimeAus());
    d.cmdObenPlusSmall_Click();
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "1");

    // Typing 0 ticks Off; typing 12 clears it and remembers 12.
    d.SetzeZeit(0);
    EXPECT_TRUE(d.chkAutotimeAus());
    EXPECT_EQ(d.LetzteWeiterschaltung, 0);
    d.SetzeZeit(12);
    EXPECT_FALSE(d.chkAutotimeAus());
    EXPECT_EQ(d.LetzteWeiterschaltung, 12);

    // Off with 12 remembered: ">>" brings 12 back first, then adds 5.
    d.SetzeAus(true);
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "0");
    d.cmdObenPlus_Click();
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "17");
    EXPECT_FALSE(d.chkAutotimeAus());
    d.cmdObenminus_Click();
    d.cmdObenminusSmall_Click();
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "11");

    // Stepping below 0 stops at 0 and ticks Off; above 100000 stops there.
    d.SetzeZeit(3);
    d.cmdObenminus_Click();
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "0");
    EXPECT_TRUE(d.chkAutotimeAus());
    d.SetzeZeit(99998);
    d.cmdObenPlus_Click();
    EXPECT_EQ(d.Zeit(), 100000);

    // A stored time beyond the field's bounds (a received page's, below 0 turning back) is shown
    // and kept as it is until it is changed; a step brings it within them.
    for (const int32_t gespeichert : {-5, 250000, 42}) {
        SCOPED_TRACE(gespeichert);
        seite().Navigation.Weiterschaltzeit() = gespeichert;
        FrageHintergrund g = geoeffnet();
        EXPECT_EQ(g.txtWeiterschaltungZeit(), std::to_string(gespeichert));
        EXPECT_FALSE(g.chkAutotimeAus());
        g.txtTitel_Change("neu");
        g.OK_Click();
        EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), gespeichert);
    }
    seite().Navigation.Weiterschaltzeit() = -5;
    FrageHintergrund zurueck = geoeffnet();
    zurueck.cmdObenminusSmall_Click();
    EXPECT_EQ(zurueck.Zeit(), 0);
}

TEST_F(Hintergrunddialog, OeffnenZeigtDieSeite)
{
    const std::string bild = datei("bilder/wand.jpg", "jpeg");
    seite().Hintergrundbild = bild;
    seite().Hintergrundfarbe = 0x123456;
    seite().Seitenklang = "/musik/lied.mid";
    seite().Titel = "Titel";
    seite().Beschreibung = "Text";
    seite().Navigation.Weiterschaltzeit() = 30;
    kern().ProgrammOptionen.HintergrundKopieren = album::kWahr;
    const FrageHintergrund d = geoeffnet();
    EXPECT_EQ(d.Bildpfad, bild);
    EXPECT_TRUE(d.VorschauMitBild);
    EXPECT_EQ(d.Hintergrundfarbe, 0x123456);
    EXPECT_EQ(d.lblHintergrundMusik, "/musik/lied.mid");
    EXPECT_EQ(d.txtTitel, "Titel");
    EXPECT_EQ(d.txtBeschreibung, "Text");
    EXPECT_EQ(d.txtWeiterschaltungZeit(), "30");
    EXPECT_FALSE(d.chkAutotimeAus());
    EXPECT_EQ(d.LetzteWeiterschaltung, 30);
    EXPECT_TRUE(d.OKAktiv);
    // A never-saved album: Copy shows the remembered choice but is disabled.
    EXPECT_TRUE(d.chkKopieren);
    EXPECT_FALSE(d.chkKopierenAktiv);

    // A picture that is gone shows the colour alone and keeps its path.
    seite().Hintergrundbild = pfad("bilder/weg.jpg");
    const FrageHintergrund weg = geoeffnet();
    EXPECT_FALSE(weg.VorschauMitBild);
    EXPECT_EQ(weg.Bildpfad, pfad("bilder/weg.jpg"));

    // A picture found under its camera folder's other name is shown from there, and OK stores that.
    const std::string gefunden = datei("DSD/bild.jpg", "jpeg");
    seite().Hintergrundbild = pfad("DSC/bild.jpg");
    FrageHintergrund verschoben = geoeffnet();
    EXPECT_TRUE(verschoben.VorschauMitBild);
    EXPECT_EQ(verschoben.Bildpfad, gefunden);
    verschoben.OK_Click();
    EXPECT_EQ(seite().Hintergrundbild, gefunden);
}

TEST_F(Hintergrunddialog, AuswahlenUndIhrAbbruch)
{
    const std::string bild = datei("bilder/wand.jpg", "jpeg");
    seite().Hintergrundbild = bild;
    seite().Hintergrundfarbe = 0xff;
    seite().Seitenklang = "/musik/lied.wav";
    kern().ProgrammOptionen.Startdatei = "/start/datei.jpg";
    FrageHintergrund d = geoeffnet();
    d.OKAktiv = false;

    // Cancelled colour and sound choices change nothing.
    d.CmdColor_Click();
    d.cmdSuchMusik_Click();
    EXPECT_EQ(d.Bildpfad, bild);
    EXPECT_EQ(d.Hintergrundfarbe, 0xff);
    EXPECT_EQ(d.lblHintergrundMusik, "/musik/lied.wav");
    EXPECT_FALSE(d.OKAktiv);
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].ordner, "");
    EXPECT_EQ(mDialoge->dateiAnfragen[0].filterIndex, 2);

    // The picture chooser opens at the stored picture's folder; `Startdatei` stays; a cancel
    // changes nothing.
    d.CmdSuchen_Click();
    ASSERT_EQ(mDialoge->bildauswahlStarts.size(), 1u);
    EXPECT_EQ(mDialoge->bildauswahlStarts[0], pfad("bilder/"));
    EXPECT_EQ(kern().ProgrammOptionen.Startdatei, "/start/datei.jpg");
    EXPECT_EQ(d.Bildpfad, bild);

    // A colour replaces the picture; a picture then keeps the colour.
    mDialoge->farben = {0x00ff00};
    d.CmdColor_Click();
    EXPECT_EQ(d.Bildpfad, "");
    EXPECT_FALSE(d.VorschauMitBild);
    EXPECT_EQ(d.Hintergrundfarbe, 0x00ff00);
    EXPECT_TRUE(d.OKAktiv);
    mDialoge->bildauswahlen = {album::Bildwahl{pfad("bilder/"), {pfad("bilder/neu.jpg"), pfad("bilder/zwei.jpg")}}};
    d.CmdSuchen_Click();
    EXPECT_EQ(d.Bildpfad, pfad("bilder/neu.jpg"));
    EXPECT_TRUE(d.VorschauMitBild);
    EXPECT_EQ(d.Hintergrundfarbe, 0x00ff00);
    EXPECT_EQ(kern().ProgrammOptionen.Startdatei, "/start/datei.jpg");

    mDialoge->dateien = {"/musik/neu.mid"};
    d.cmdSuchMusik_Click();
    EXPECT_EQ(d.lblHintergrundMusik, "/musik/neu.mid");
    d.cmdTest_Click();
    EXPECT_EQ(mTon->protokoll.back(), "Spiele sequencer /musik/neu.mid");

    // Cancel writes nothing and stops the sound.
    const album::tSeite vorher = seite();
    d.txtTitel_Change("anders");
    d.chkKopieren = true;
    d.Abbrechen_Click();
    EXPECT_EQ(seite(), vorher);
    EXPECT_EQ(kern().ProgrammOptionen.HintergrundKopieren, album::kFalsch);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kFalsch);
    EXPECT_EQ(mTon->protokoll.back(), "Schliesse");
    EXPECT_TRUE(d.Geschlossen());
}

TEST_F(Hintergrunddialog, OKSchreibtNurWasSichGeaendertHat)
{
    seite().Hintergrundfarbe = 0xff;
    seite().Titel = "alt";
    seite().Navigation.Weiterschaltzeit() = 8;
    alsGespeichert();

    // Without a change nothing counts as changed and no sound plays.
    FrageHintergrund unveraendert = geoeffnet();
    const album::tSeite vorher = seite();
    unveraendert.OK_Click();
    EXPECT_EQ(seite(), vorher);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kFalsch);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_EQ(mTon->protokoll, std::vector<std::string>{"Schliesse"});
    EXPECT_TRUE(unveraendert.Geschlossen());

    // Only the title: page and album changed, the rest as it was.
    FrageHintergrund titel = geoeffnet();
    titel.txtTitel_Change("neu");
    titel.OK_Click();
    EXPECT_EQ(seite().Titel, "neu");
    EXPECT_EQ(seite().Hintergrundfarbe, 0xff);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kWahr);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kWahr);

    // Off ticked: the forwarding time becomes 0; the sound goes with the label.
    alsGespeichert();
    FrageHintergrund aus = geoeffnet();
    aus.SetzeAus(true);
    mDialoge->dateien = {"/musik/neu.wav"};
    aus.cmdSuchMusik_Click();
    aus.OK_Click();
    EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), 0);
    EXPECT_EQ(seite().Seitenklang, "/musik/neu.wav");
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kWahr);

    // Opening ends play mode; in play mode OK plays the page's sound.
    seiten::seitenbau().Playmodus = album::kWahr;
    FrageHintergrund spiel = geoeffnet();
    EXPECT_EQ(seiten::seitenbau().Playmodus, album::kFalsch);
    seiten::seitenbau().Playmodus = album::kWahr;
    spiel.OK_Click();
    EXPECT_EQ(mTon->protokoll.back(), "Spiele WaveAudio /musik/neu.wav");
}

TEST_F(Hintergrunddialog, KopieInsAlbumverzeichnis)
{
    speichereAlbum();
    const std::string albumordner = kern().AlbumDaten.Albumpfad;
    ASSERT_EQ(albumordner, pfad("alben/"));
    const std::string bild = datei("bilder/wand.jpg", "wand");
    auto okMitKopie = [&](const std::string& bildpfad) {
        seite().Hintergrundbild = bildpfad;
        FrageHintergrund d = geoeffnet();
        EXPECT_TRUE(d.chkKopierenAktiv);
        d.chkKopieren = true;
        d.OK_Click();
        EXPECT_TRUE(testhilfe::WarteBis([&] { return d.Geschlossen(); }));
        return seite().Hintergrundbild;
    };

    // A colour background copies nothing.
    EXPECT_EQ(okMitKopie(""), "");
    EXPECT_EQ(kern().ProgrammOptionen.HintergrundKopieren, album::kWahr);

    // The picture is copied; a second OK finds it there and copies nothing.
    EXPECT_EQ(okMitKopie(bild), albumordner + "wand.jpg");
    EXPECT_EQ(testhilfe::LiesBytes(albumordner + "wand.jpg"), testhilfe::LiesBytes(bild));
    EXPECT_EQ(okMitKopie(albumordner + "wand.jpg"), albumordner + "wand.jpg");
    // The same picture from elsewhere uses the copy there.
    const std::string gleich = datei("anderswo/wand.jpg", "wand");
    EXPECT_EQ(okMitKopie(gleich), albumordner + "wand.jpg");
    EXPECT_FALSE(fs::exists(albumordner + "wand_2.jpg"));

    // Another picture of the same name never stands in for this one: it gets a free name.
    const std::string anders = datei("fremd/wand.jpg", "eine andere wand");
    EXPECT_EQ(okMitKopie(anders), albumordner + "wand_2.jpg");
    EXPECT_EQ(testhilfe::LiesBytes(albumordner + "wand.jpg"), testhilfe::LiesBytes(bild));
    EXPECT_EQ(testhilfe::LiesBytes(albumordner + "wand_2.jpg"), testhilfe::LiesBytes(anders));

    // A picture that cannot be copied keeps its path, with a message.
    mMeldungen->gezeigt.clear();
    EXPECT_EQ(okMitKopie(pfad("bilder/weg.jpg")), pfad("bilder/weg.jpg"));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(pfad("bilder/weg.jpg")), std::string::npos);
}

// Three saved pages, the second open: the background and the forwarding time reach every page
// and the page template; closed pages are written, with the picture placed in the album's folder
// as every page save places it, and stay closed.
TEST_F(Hintergrunddialog, AlleSeiten)
{
    speichereAlbum();
    for (int i = 0; i < 2; ++i)
        ASSERT_GT(album::haken().NeueSeite(""), 0);
    for (int16_t pos = 1; pos <= 3; ++pos) {
        const int16_t slot = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)].Slot;
        auto& s = kern().SeitenDaten[static_cast<size_t>(slot)];
        s.Titel = "Seite " + std::to_string(pos);
        s.Navigation.Weiterschaltzeit() = pos;
        kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        ASSERT_EQ(testhilfe::SpeichereSeiteZuEnde(slot), seitenfenster::Speicherausgang::Gespeichert);
    }
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[1].Slot);
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[3].Slot);
    mSlot = kern().AlbumDaten.Seitenliste[2].Slot;
    alsGespeichert();
    const std::string bild = datei("bilder/wand.jpg", "jpeg");

    FrageHintergrund d = geoeffnet();
    mDialoge->bildauswahlen = {album::BildwahlAus(bild)};
    d.CmdSuchen_Click();
    d.chkAlleSeiten = true;
    d.SetzeZeit(25);
    d.chkAlleSeitenAnimation = true;
    d.OK_Click();
    // The closed pages' saves copy the picture beside the window's thread.
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());

    const auto& vorlage = kern().AlbumDaten.Seitenvorlage;
    EXPECT_EQ(vorlage.Hintergrundbild, bild);
    EXPECT_EQ(vorlage.Navigation.Weiterschaltzeit(), 25);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kWahr);
    EXPECT_EQ(seite().Hintergrundbild, bild);
    EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), 25);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(mSlot)].Geaendert, album::kWahr);
    const std::string kopie = kern().AlbumDaten.Albumpfad + "wand.jpg";
    EXPECT_EQ(testhilfe::LiesBytes(kopie), testhilfe::LiesBytes(bild));
    for (int16_t pos : {1, 3}) {
        const auto& eintrag = kern().AlbumDaten.Seitenliste[static_cast<size_t>(pos)];
        EXPECT_EQ(eintrag.Slot, 0) << pos;
        const auto gelesen = album::LeseSeitenDatei(eintrag.Ordner + eintrag.Dateiname);
        ASSERT_TRUE(gelesen) << pos;
        EXPECT_EQ(gelesen.wert->Hintergrundbild, kopie);
        EXPECT_EQ(gelesen.wert->Navigation.Weiterschaltzeit(), 25);
        EXPECT_EQ(gelesen.wert->Titel, "Seite " + std::to_string(pos));
    }

    // Only the time for every page: the backgrounds stay; a page whose file cannot be read is
    // passed over and its file left as it is.
    const auto& dritte = kern().AlbumDaten.Seitenliste[3];
    const std::string dritteDatei = dritte.Ordner + dritte.Dateiname;
    testhilfe::SchreibeBytes(dritteDatei, {'k', 'a', 'p', 'u', 't', 't'});
    FrageHintergrund zeit = geoeffnet();
    mDialoge->farben = {0x0000ff};
    zeit.CmdColor_Click();
    zeit.SetzeZeit(40);
    zeit.chkAlleSeitenAnimation = true;
    zeit.OK_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto& erste = kern().AlbumDaten.Seitenliste[1];
    const auto gelesen = album::LeseSeitenDatei(erste.Ordner + erste.Dateiname);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.wert->Hintergrundbild, kopie);
    EXPECT_EQ(gelesen.wert->Navigation.Weiterschaltzeit(), 40);
    EXPECT_EQ(vorlage.Hintergrundbild, bild);
    EXPECT_EQ(seite().Hintergrundbild, "");
    EXPECT_EQ(seite().Hintergrundfarbe, 0x0000ff);
    EXPECT_EQ(testhilfe::LiesBytes(dritteDatei), (std::vector<uint8_t>{'k', 'a', 'p', 'u', 't', 't'}));
    EXPECT_EQ(dritte.Slot, 0);
}

// The window shows the model and forwards its controls.
TEST_F(Hintergrunddialog, Fenster)
{
    seite().Navigation.Weiterschaltzeit() = 0;
    seite().Titel = "alt";
    hintergrund::frmFrageHintergrund fenster(mSlot, {});
    auto* zeit = fenster.findChild<QLineEdit*>(QStringLiteral("txtWeiterschaltungZeit"));
    auto* aus = fenster.findChild<QCheckBox*>(QStringLiteral("chkAutotimeAus"));
    auto* titel = fenster.findChild<QLineEdit*>(QStringLiteral("txtTitel"));
    ASSERT_TRUE(zeit && aus && titel);
    EXPECT_EQ(zeit->text(), QStringLiteral("0"));
    EXPECT_TRUE(aus->isChecked());
    EXPECT_EQ(titel->text(), QStringLiteral("alt"));
    fenster.findChild<QPushButton*>(QStringLiteral("cmdObenPlus"))->click();
    EXPECT_EQ(zeit->text(), QStringLiteral("5"));
    EXPECT_FALSE(aus->isChecked());
    aus->click();
    EXPECT_EQ(zeit->text(), QStringLiteral("0"));
    EXPECT_EQ(fenster.Modell().LetzteWeiterschaltung, 5);
    aus->click();
    EXPECT_EQ(zeit->text(), QStringLiteral("5"));
    titel->setText(QStringLiteral("neu"));
    emit titel->textEdited(QStringLiteral("neu"));
    fenster.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(seite().Titel, "neu");
    EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), 5);
    EXPECT_TRUE(fenster.Modell().Geschlossen());
}

// The time typed with the user's keys: whole seconds from 0 to 100000; anything else is refused
// with the message that says why once the box is left, the time before comes back and OK writes
// it. ("1a2" once became 12 and "250000" became 100000 without a word.)
TEST_F(Hintergrunddialog, FensterNimmtGetippteZeiten)
{
    struct Fall {
        const char* getippt;
        int32_t zeit;  // what OK writes
    } faelle[] = {{"42", 42}, {"0042", 42}, {"12,5", 30}, {"1a2", 30}, {"250000", 30}, {"-5", 30}, {"", 30}, {"0", 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        seite().Navigation.Weiterschaltzeit() = 30;
        mMeldungen->gezeigt.clear();
        hintergrund::frmFrageHintergrund fenster(mSlot, {});
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
        auto* zeit = fenster.findChild<QLineEdit*>(QStringLiteral("txtWeiterschaltungZeit"));
        auto* reiter = fenster.findChild<QTabWidget*>();
        for (int i = 0; i < reiter->count(); ++i)
            if (reiter->widget(i)->isAncestorOf(zeit))
                reiter->setCurrentIndex(i);
        testhilfe::TippeUndVerlasse(*zeit, QString::fromUtf8(fall.getippt));
        if (const auto ablehnung = album::Ablehnung(fall.getippt, hintergrund::FrageHintergrund::kZeitregel)) {
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
            EXPECT_EQ(mMeldungen->gezeigt[0].text, ablehnung->text);
            EXPECT_EQ(zeit->text(), "30");
        }
        fenster.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), fall.zeit);
    }
}

// The animation tab says what its field takes: 0 to 100000 seconds, no word of a value below 0
// turning back, which the field refuses and its "<" and "<<" never reach (the explanation once
// promised it, and "-3" was refused). A page that brings such a time shows it and keeps it.
TEST_F(Hintergrunddialog, DieAnimationSagtWasIhrFeldNimmt)
{
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "englisch" : "deutsch");
        kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        seite().Navigation.Weiterschaltzeit() = 3;
        mMeldungen->gezeigt.clear();
        hintergrund::frmFrageHintergrund fenster(mSlot, {});
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, testhilfe::kWartefristMs));
        auto* zeit = fenster.findChild<QLineEdit*>(QStringLiteral("txtWeiterschaltungZeit"));
        auto* erklaerung = fenster.findChild<QLabel*>(QStringLiteral("Label2"));
        ASSERT_TRUE(zeit && erklaerung);
        EXPECT_FALSE(erklaerung->text().contains(QStringLiteral("Rückschaltung")));
        EXPECT_FALSE(erklaerung->text().contains(QStringLiteral("backwarding")));
        auto* reiter = fenster.findChild<QTabWidget*>();
        for (int i = 0; i < reiter->count(); ++i)
            if (reiter->widget(i)->isAncestorOf(zeit))
                reiter->setCurrentIndex(i);
        testhilfe::TippeUndVerlasse(*zeit, QStringLiteral("-3"));
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
        EXPECT_EQ(mMeldungen->gezeigt[0].text, album::ZuKlein(0).text);
        EXPECT_EQ(zeit->text(), "3");
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("cmdObenminus")), Qt::LeftButton);
        EXPECT_EQ(zeit->text(), "0");
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("cmdObenminusSmall")), Qt::LeftButton);
        EXPECT_EQ(zeit->text(), "0");
    }
    // A page with a time below 0 from elsewhere: shown, and OK keeps it.
    seite().Navigation.Weiterschaltzeit() = -5;
    hintergrund::frmFrageHintergrund fenster(mSlot, {});
    EXPECT_EQ(fenster.findChild<QLineEdit*>(QStringLiteral("txtWeiterschaltungZeit"))->text(), "-5");
    fenster.Modell().txtTitel_Change("neu");
    fenster.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    EXPECT_EQ(seite().Navigation.Weiterschaltzeit(), -5);
}

// OK with the copy ticked, through the window: the picture is copied beside the window, which
// greys OK and Cancel and stays open meanwhile, then writes the copy's path and closes.
TEST_F(Hintergrunddialog, FensterKopiertOhneZuWarten)
{
    speichereAlbum();
    const std::string bild = datei("bilder/wand.jpg", "wand");
    seite().Hintergrundbild = bild;
    kern().ProgrammOptionen.HintergrundKopieren = album::kWahr;
    hintergrund::frmFrageHintergrund fenster(mSlot, {});
    auto* ok = fenster.findChild<QPushButton*>(QStringLiteral("OK"));
    auto* abbrechen = fenster.findChild<QPushButton*>(QStringLiteral("Abbrechen"));
    ASSERT_TRUE(ok && abbrechen);
    fenster.Modell().txtTitel_Change("neu");
    fenster.Zeige();
    ok->click();
    EXPECT_TRUE(fenster.Modell().Kopiert());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(abbrechen->isEnabled());
    fenster.reject();  // Escape waits for the copy
    EXPECT_FALSE(fenster.Modell().Geschlossen());
    EXPECT_EQ(seite().Hintergrundbild, bild);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fenster.Modell().Geschlossen(); }));
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_EQ(seite().Hintergrundbild, kern().AlbumDaten.Albumpfad + "wand.jpg");
    EXPECT_EQ(seite().Titel, "neu");
    EXPECT_EQ(testhilfe::LiesBytes(seite().Hintergrundbild), testhilfe::LiesBytes(bild));
}

// The sound chooser offers every kind of page sound the page plays, in both languages.
TEST_F(Hintergrunddialog, KlangwahlBietetJedeSpielbareArt)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        kern().ProgrammOptionen.Sprache = sprache;
        mDialoge->dateiAnfragen.clear();
        hintergrund::frmFrageHintergrund fenster(mSlot, {});
        fenster.findChild<QPushButton*>(QStringLiteral("cmdSuchMusik"))->click();
        ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u) << sprache;
        const album::DateiAnfrage& anfrage = mDialoge->dateiAnfragen[0];
        ASSERT_GE(anfrage.filter.size(), static_cast<size_t>(anfrage.filterIndex));
        const auto& muster = anfrage.filter[static_cast<size_t>(anfrage.filterIndex - 1)].muster;
        for (const char* art : {"*.wav", "*.mid", "*.mp3", "*.ogg", "*.flac"})
            EXPECT_NE(std::find(muster.begin(), muster.end(), art), muster.end()) << sprache << " " << art;
    }
}

// A page sound of a format libsndfile does not read (WMA, which the chooser's "all files" offers),
// chosen and tried in the dialog, plays.
TEST_F(Hintergrunddialog, TestSpieltEinenGewaehltenWmaKlang)
{
    platform::WaehleMedienbackend();
    const std::string ton = pfad("ton.wma");
    if (!testhilfe::SchreibeTon(ton))
        GTEST_SKIP() << "ffmpeg is not installed";
    testhilfe::Klangserver server(testhilfe::Klangserver::Art::Laeuft);
    seiten::SetzeKlanggeraet(seiten::NeuesKlanggeraet(server.Fabrik()));
    hintergrund::frmFrageHintergrund fenster(mSlot, {});
    mDialoge->dateien = {ton};
    fenster.findChild<QPushButton*>(QStringLiteral("cmdSuchMusik"))->click();
    fenster.findChild<QPushButton*>(QStringLiteral("cmdTest"))->click();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return server.Verbindungen() == 1; }));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    seiten::SetzeKlanggeraet(mTon);
}

// The preview reads its picture when the picture, its use or the colour changed, not on every key.
TEST_F(Hintergrunddialog, VorschauLiestDasBildNurNachAenderung)
{
    const std::string bild = pfad("bilder/wand.png");
    fs::create_directories(pfad("bilder"));
    QImage wand(40, 30, QImage::Format_RGB32);
    wand.fill(Qt::blue);
    ASSERT_TRUE(wand.save(QString::fromStdString(bild), "PNG"));
    seite().Hintergrundbild = bild;
    hintergrund::frmFrageHintergrund fenster(mSlot, {});
    auto* vorschau = fenster.findChild<QLabel*>(QStringLiteral("PicHintergrund"));
    auto* titel = fenster.findChild<QLineEdit*>(QStringLiteral("txtTitel"));
    ASSERT_TRUE(vorschau && titel);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !vorschau->pixmap().isNull(); }));  // read on a worker

    // The file gone: typing keeps the drawn preview, as it does not read the file again.
    fs::remove(bild);
    titel->setText(QStringLiteral("neu"));
    emit titel->textEdited(QStringLiteral("neu"));
    EXPECT_FALSE(vorschau->pixmap().isNull());

    // The colour alone: the picture goes.
    fenster.Modell().Bildpfad.clear();
    fenster.Modell().VorschauMitBild = false;
    fenster.Zeige();
    EXPECT_TRUE(vorschau->pixmap().isNull());
}

// The help topic quotes the dialog's captions as the dialog writes them, in each book's language.
TEST_F(Hintergrunddialog, DieHilfeZitiertSeineBeschriftungen)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        hintergrund::frmFrageHintergrund fenster(mSlot, {});
        testhilfe::PruefeHilfezitate(buch, "hintergrund.htm", fenster);
    }
}

}  // namespace
