// The page window on a new album's pages, in an MDI area, offscreen.

#include <algorithm>
#include <thread>
#include <chrono>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>
#include <QScrollBar>
#include <QWheelEvent>

#include "Seitenfensterfixture.h"
#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "album/Seitentabellen.h"
#include "pages/Bildlader.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "pages/Seitenflaeche.h"
#include "pages/Spielmodus.h"
#include "pages/Textfeld.h"
#include "pages/bearbeiten/Undoring.h"
#include "pages/frmNotePad.h"
#include "pages/seitenfenster/Formatleiste.h"
#include "pages/seitenfenster/Seitenleben.h"
#include "platform/Midiklang.h"
#include "controls/anwahl/Anwahlgruppe.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "support/Albumschritte.h"
#include "support/Hilfezitate.h"
#include "support/Midinote.h"
#include "support/SkriptDialoge.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"

using album::Elementart;

namespace fs = std::filesystem;
using album::kern;

namespace {

// What the text dialog's OK does with a typed text on a new element: the record's text and the
// label's caption.
void tippeText(seiten::frmNotePad& fenster, int16_t nr, const std::string& text)
{
    auto& t = kern().SeitenDaten[static_cast<size_t>(fenster.Slot())].Texte[static_cast<size_t>(nr)];
    t.Eingabetext = text;
    t.Anzeigetext() = text;
    fenster.Flaeche().Label1(nr)->SetzeCaption(QString::fromStdString(text));
}

class NotePad : public testhilfe::SeitenfensterTest {
protected:
    void SetUp() override
    {
        SeitenfensterTest::SetUp();
        // The text tool's dialog: the user types the tool's name.
        seiten::elementdialoge().Text = [](seiten::frmNotePad& f, int16_t nr) { tippeText(f, nr, "Text"); };
    }
    void vorDemAlbum() override
    {
        album::haken().WaehleExplorerKnoten = [this](int k) { mKnoten = k; };
        fs::create_directories(pfad("alben"));
    }

    void speichereAlbum()
    {
        mDialoge->dateien = {pfad("alben/Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    }

    int mKnoten = 0;
    album::Nachrichten mNachrichten;
};

TEST_F(NotePad, ErsteSeiteOeffnetAlsAktivesKind)
{
    seiten::frmNotePad* f = fenster(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mdiArea(), mBereich.get());
    EXPECT_EQ(mBereich->activeSubWindow(), f);
    EXPECT_EQ(f->windowTitle(), "Seite1");
    EXPECT_EQ(f->Tag(), "1");
    EXPECT_EQ(mKnoten, 2);  // the page's node follows the album node
    EXPECT_EQ(&f->Flaeche(), seiten::FlaecheVon(1));
    // A second page comes forward; activating the first again selects its node.
    const int16_t zwei = album::haken().NeueSeite("");
    EXPECT_EQ(mBereich->activeSubWindow(), fenster(zwei));
    EXPECT_EQ(mKnoten, 3);
    mBereich->setActiveSubWindow(f);
    EXPECT_EQ(mKnoten, 2);
}

TEST_F(NotePad, LayoutNurFuerDasAktiveFenster)
{
    seiten::frmNotePad* eins = fenster(1);
    const int16_t zwei = album::haken().NeueSeite("");
    eins->Flaeche().VScroll1()->setPageStep(7);
    eins->resize(500, 400);
    eins->Form_Resize();
    EXPECT_EQ(eins->Flaeche().VScroll1()->pageStep(), 7);  // not the active child
    mBereich->setActiveSubWindow(eins);
    EXPECT_EQ(eins->Flaeche().VScroll1()->pageStep(), eins->Flaeche().height() - 50);
    // Too low for a page step: the old one stays.
    mBereich->setActiveSubWindow(fenster(zwei));
    fenster(zwei)->resize(300, 60);
    fenster(zwei)->Flaeche().VScroll1()->setPageStep(9);
    fenster(zwei)->Form_Resize();
    EXPECT_LE(fenster(zwei)->Flaeche().height(), 50);
    EXPECT_EQ(fenster(zwei)->Flaeche().VScroll1()->pageStep(), 9);
}

TEST_F(NotePad, SchliessenMitFrage)
{
    speichereAlbum();
    seiten::frmNotePad* f = fenster(1);
    kern().SeitenStatus[1].Geaendert = -1;
    kern().SeitenDaten[1].Hintergrundfarbe = 0x0000FF;

    mMeldungen->antworten = {"abbrechen"};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(fenster(1), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(mMeldungen->gezeigt.back().text, "Der Inhalt in [Seite1] wurde geändert.\n\rÄnderungen speichern?");

    mMeldungen->antworten = {"ja"};
    EXPECT_TRUE(f->close());
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);
    EXPECT_EQ(kern().SeitenFenster[1], nullptr);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Slot, 0);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Seite1.apg");
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.wert->Hintergrundfarbe, 0x0000FF);
}

// A changed page that shows a photo from outside the album, closed by its close box with "ja":
// the close returns while the photo is judged and copied beside the window; a second close
// meanwhile asks nothing; once the copy is in, the page file is written, naming the copy, and the
// window closes.
TEST_F(NotePad, SchliessenMitFrageWartetAufDieKopieSeinerBilder)
{
    speichereAlbum();
    const std::string foto = pfad("karte/foto.jpg");
    fs::create_directories(pfad("karte"));
    testhilfe::SchreibeBytes(foto, {1, 2, 3, 4});
    std::atomic<bool> los{false};
    album::haken().IstGanzesBild = [&](int, const std::string&) {
        const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
        while (!los && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };
    auto& seite = kern().SeitenDaten[1];
    album::tBildElement b;
    b.Bilddatei = foto;
    b.Breite = b.Hoehe = 10;
    seite.Bilder.push_back(b);
    seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
    kern().SeitenStatus[1].Geaendert = album::kWahr;
    seiten::frmNotePad* f = fenster(1);

    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"ja"};
    EXPECT_FALSE(f->close());
    EXPECT_EQ(fenster(1), f);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    los = true;
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);
    EXPECT_EQ(kern().SeitenFenster[1], nullptr);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/foto.jpg")), (std::vector<uint8_t>{1, 2, 3, 4}));
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen.wert->Bilder.back().Bilddatei, pfad("alben/foto.jpg"));
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
}

TEST_F(NotePad, SchliessenOhneFrageUndNeinAufNieGespeicherteSeite)
{
    speichereAlbum();
    const int16_t zwei = album::haken().NeueSeite("");
    // Closing without the question (the album operations' way) asks nothing and writes nothing.
    kern().SeitenStatus[1].Geaendert = -1;
    fenster(1)->Schliesse(true);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);

    // "nein" for a page never saved: it leaves the album and its window closes.
    mMeldungen->antworten = {"nein"};
    EXPECT_TRUE(fenster(zwei)->close());
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste.back().Seitenname, "Seite1");
    EXPECT_FALSE(fs::exists(pfad("alben/Seite2.apg")));
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(zwei)].Frei, -1);
}

TEST_F(NotePad, AlbumSpeichernFragtDieFensterNicht)
{
    (void)album::haken().NeueSeite("");
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(fs::exists(pfad("alben/Seite1.apg")));
    EXPECT_TRUE(fs::exists(pfad("alben/Seite2.apg")));
}

TEST_F(NotePad, BildUndTextMitDenEinfuegewerkzeugen)
{
    speichereAlbum();
    seiten::frmNotePad* f = fenster(1);
    std::vector<std::string> schritte;
    f->NeuUndo = [&](const std::string& a, Elementart art, int32_t nr) {
        schritte.push_back(a + " " + album::Artname(art) + " " + std::to_string(nr));
    };
    const std::string foto = bilddatei("foto.png", 64, 48, Qt::blue);

    // The picture tool: a drag, then the picture dialog on the new element; here it takes a file
    // as its OK would. The tool stays armed.
    std::vector<int16_t> dialoge;
    std::string datei = foto;
    seiten::elementdialoge().Bild = [&](seiten::frmNotePad& fenster, int16_t nr) {
        dialoge.push_back(nr);
        EXPECT_EQ(&fenster, f);
        EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusNr, nr);
        kern().SeitenDaten[1].Bilder[static_cast<size_t>(nr)].Bilddatei = datei;
        kern().SeitenDaten[1].Bilder[static_cast<size_t>(nr)].Link = "<vollbild>";
        kern().ProgrammOptionen.Startdatei = pfad("alben/");  // the folder of the dialog's choice
    };
    f->mnuBild_Click();
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Bild");
    EXPECT_EQ(f->Flaeche().MousePointer(), 2);
    f->PicWorkspace_MouseDown(1, 0, 10.f, 20.f);
    f->PicWorkspace_MouseMove(1, 0, 60.f, 50.f);
    EXPECT_TRUE(f->Band().BandAktiv);
    f->PicWorkspace_MouseUp(1, 0, 110.f, 90.f);
    EXPECT_FALSE(f->Band().BandAktiv);
    EXPECT_EQ(dialoge, std::vector<int16_t>{1});
    auto& seite = kern().SeitenDaten[1];
    ASSERT_EQ(seite.Bilder.size(), 2u);
    EXPECT_EQ(seite.Bilder[1].Bilddatei, foto);
    EXPECT_EQ(seite.Bilder[1].Links, 10);
    EXPECT_EQ(seite.Bilder[1].Oben, 20);
    ASSERT_NE(f->Flaeche().Image1(1), nullptr);
    EXPECT_TRUE(f->Flaeche().Image1(1)->isVisible());
    QVariant zeiger;
    EXPECT_FALSE(steuerung::Hole(f->Flaeche().Image1(1), QStringLiteral("MousePointer"), zeiger));
    EXPECT_EQ(zeiger.toInt(), 99);  // it has a link
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Bild");
    EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusNr, 0);
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, -1);
    EXPECT_EQ(seiten::seitenbau().LetzterBildordner, pfad("alben/"));

    // The next picture is looked for where the last one was chosen; a dialog left without a
    // picture takes the element away again, with no order entry and no step.
    kern().ProgrammOptionen.Startdatei = "/anderswo/";
    datei.clear();
    const auto reihenfolge = seite.Reihenfolge;
    seiten::elementdialoge().Bild = [&](seiten::frmNotePad&, int16_t nr) {
        dialoge.push_back(nr);
        EXPECT_EQ(kern().ProgrammOptionen.Startdatei, pfad("alben/"));
    };
    f->PicWorkspace_MouseDown(1, 0, 200.f, 200.f);
    f->PicWorkspace_MouseUp(1, 0, 250.f, 250.f);
    EXPECT_EQ(dialoge, (std::vector<int16_t>{1, 2}));
    ASSERT_EQ(seite.Bilder.size(), 3u);
    EXPECT_NE(seite.Bilder[2].Frei, 0);
    EXPECT_EQ(f->Flaeche().Image1(2), nullptr);
    EXPECT_EQ(seite.Reihenfolge, reihenfolge);
    EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusNr, 0);

    // The text tool: the text dialog opens on a new empty text that follows its font size; the
    // typed text comes in the format bar's style, sized by its label.
    std::string eingabe = "Hallo";
    seiten::elementdialoge().Text = [&](seiten::frmNotePad& fenster, int16_t nr) {
        EXPECT_EQ(&fenster, f);
        const auto& t = kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)];
        EXPECT_EQ(t.Eingabetext, "");
        EXPECT_EQ(t.Groessenmodus(), 1);
        // An empty text leaves record and caption alone.
        if (!eingabe.empty())
            tippeText(fenster, nr, eingabe);
    };
    mTeile.Formatleiste->Groesse = [] { return std::string("20"); };
    f->mnuText_Click();
    f->PicWorkspace_MouseDown(1, 0, 300.f, 40.f);
    f->PicWorkspace_MouseUp(1, 0, 300.f, 40.f);
    ASSERT_EQ(seite.Texte.size(), 2u);
    const auto& text = seite.Texte[1];
    EXPECT_EQ(text.Eingabetext, "Hallo");
    EXPECT_EQ(text.Schrift.Groesse, 20);
    EXPECT_EQ(text.Links, 300);
    EXPECT_GT(text.Breite, 10);
    ASSERT_NE(f->Flaeche().Label1(1), nullptr);
    EXPECT_EQ(f->Flaeche().Label1(1)->Caption(), "Hallo");
    EXPECT_TRUE(f->Flaeche().Label1(1)->isVisible());
    EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusNr, 1);
    EXPECT_EQ(seite.Reihenfolge.back().Art, "text");
    EXPECT_EQ(text.ReihenfolgeNr(), static_cast<int32_t>(seite.Reihenfolge.size()) - 1);
    EXPECT_EQ(schritte, (std::vector<std::string>{"Eingefügt Bild 1", "Eingefügt Text 1"}));
    // The text tool is put down with its dialog: a click on an empty spot right after it starts no
    // second text.
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "");
    f->PicWorkspace_MouseDown(1, 0, 500.f, 300.f);
    f->PicWorkspace_MouseUp(1, 0, 500.f, 300.f);
    EXPECT_EQ(seite.Texte.size(), 2u);

    // A text left empty takes the element back: no label, a free slot, no order entry, no step;
    // the page stays changed.
    eingabe.clear();
    const size_t eintraege = seite.Reihenfolge.size();
    kern().SeitenStatus[1].Geaendert = 0;
    f->mnuText_Click();
    f->PicWorkspace_MouseDown(1, 0, 300.f, 140.f);
    f->PicWorkspace_MouseUp(1, 0, 300.f, 140.f);
    ASSERT_EQ(seite.Texte.size(), 3u);
    EXPECT_EQ(seite.Texte[2].Frei, -1);
    EXPECT_EQ(f->Flaeche().Label1(2), nullptr);
    EXPECT_EQ(seite.Reihenfolge.size(), eintraege);
    EXPECT_EQ(schritte.size(), 2u);
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, -1);
    mTeile.Formatleiste->Zuruecksetzen();

    // Saved and read back: the same record.
    std::optional<seitenfenster::Speicherausgang> ausgang;
    f->Speichere(false, false, [&](seitenfenster::Speicherausgang a) { ausgang = a; });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return ausgang.has_value(); }));
    EXPECT_EQ(*ausgang, seitenfenster::Speicherausgang::Gespeichert);
    const auto gelesen = album::LeseSeitenDatei(pfad("alben/Seite1.apg"));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen.wert, seite);
    EXPECT_EQ(gelesen.wert->Bilder[1].Bilddatei, pfad("alben/foto.png"));  // the picture came along
}

TEST_F(NotePad, PanoramaSuchfeldUndRechtsklick)
{
    seiten::frmNotePad* f = fenster(1);
    f->mnuPanorama_Click();
    f->PicWorkspace_MouseDown(1, 0, 50.f, 60.f);
    f->PicWorkspace_MouseUp(1, 0, 250.f, 160.f);
    ASSERT_EQ(kern().SeitenDaten[1].Panoramen.size(), 2u);
    ASSERT_NE(f->Flaeche().Panorbit1(1), nullptr);
    EXPECT_EQ(f->Flaeche().Panorbit1(1)->geometry(), QRect(50, 60, 200, 100));
    EXPECT_EQ(kern().SeitenDaten[1].Panoramen[1].Breite, 200);
    EXPECT_EQ(f->Flaeche().Auswahlzustand().FokusNr, 1);

    f->mnuEinfSuchmaschine_Click();
    EXPECT_EQ(seiten::seitenbau().Werkzeug, "Suchmaschine");
    // A right click pops up the insert menu and makes nothing.
    f->PicWorkspace_MouseDown(2, 0, 300.f, 300.f);
    f->PicWorkspace_MouseUp(2, 0, 300.f, 300.f);
    EXPECT_TRUE(f->Einfuegen()->isVisible());
    f->Einfuegen()->hide();
    EXPECT_EQ(kern().SeitenDaten[1].Suchmaschinen.size(), 1u);
    f->PicWorkspace_MouseDown(1, 0, 300.f, 300.f);
    f->PicWorkspace_MouseUp(1, 0, 400.f, 320.f);
    ASSERT_EQ(kern().SeitenDaten[1].Suchmaschinen.size(), 2u);
    EXPECT_NE(f->Flaeche().SuchMaschine(1), nullptr);
}

// A panorama drawn with the insert tool speaks the user's language: its tool bar's tips.
TEST_F(NotePad, EinGezeichnetesPanoramaSprichtDieSpracheDesNutzers)
{
    for (const auto& [sprache, tipp] : {std::pair{"deutsch", "Bild einpassen"}, std::pair{"englisch", "Going image"}}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        seiten::frmNotePad* f = fenster(1);
        const auto vorher = kern().SeitenDaten[1].Panoramen.size();
        f->mnuPanorama_Click();
        f->PicWorkspace_MouseDown(1, 0, 50.f, 60.f);
        f->PicWorkspace_MouseUp(1, 0, 250.f, 160.f);
        ASSERT_EQ(kern().SeitenDaten[1].Panoramen.size(), vorher + 1);
        QWidget* p = f->Flaeche().Panorbit1(static_cast<int32_t>(vorher));
        ASSERT_NE(p, nullptr);
        QString gesehen;
        for (const QToolButton* k : p->findChildren<QToolButton*>())
            if (k->text() == QStringLiteral("▣"))
                gesehen = k->toolTip();
        EXPECT_EQ(gesehen.toStdString(), tipp);
    }
}

TEST_F(NotePad, DerPanoramadialogKommtVorDemPlatzieren)
{
    seiten::frmNotePad* f = fenster(1);
    std::vector<std::string> geoeffnet;
    seiten::elementdialoge().Panorama = [&](seiten::frmNotePad& fenster, int16_t nr) {
        QWidget* p = fenster.Flaeche().Panorbit1(nr);
        ASSERT_NE(p, nullptr);
        geoeffnet.push_back(std::to_string(nr) + (p->geometry() == QRect(50, 60, 200, 100) ? " platziert" : " offen"));
        EXPECT_FALSE(steuerung::Setze(p, QString("Next_Time"), 1500));
    };
    f->mnuPanorama_Click();
    f->PicWorkspace_MouseDown(1, 0, 50.f, 60.f);
    f->PicWorkspace_MouseUp(1, 0, 250.f, 160.f);
    seiten::elementdialoge().Zuruecksetzen();
    EXPECT_EQ(geoeffnet, std::vector<std::string>{"1 offen"}) << "the dialog runs before the control is placed";
    EXPECT_EQ(f->Flaeche().Panorbit1(1)->geometry(), QRect(50, 60, 200, 100));
    EXPECT_EQ(kern().SeitenDaten[1].Panoramen[1].Panoramabilder[0].NextZeit, 1500) << "its edits reach the record";
}

TEST_F(NotePad, BandAuswahlMitDemZeiger)
{
    seiten::frmNotePad* f = fenster(1);
    for (float x : {20.f, 200.f}) {
        f->mnuText_Click();
        f->PicWorkspace_MouseDown(1, 0, x, 20.f);
        f->PicWorkspace_MouseUp(1, 0, x, 20.f);
    }
    seiten::seitenbau().Werkzeug.clear();
    auto& auswahl = f->Flaeche().Auswahlzustand();
    f->PicWorkspace_MouseDown(1, 0, 0.f, 0.f);
    f->PicWorkspace_MouseMove(1, 0, 400.f, 100.f);
    f->PicWorkspace_MouseUp(1, 0, 400.f, 100.f);
    EXPECT_EQ(f->Flaeche().AuswahlListe(),
              (std::vector<seiten::Auswahl>{{Elementart::Text, 1}, {Elementart::Text, 2}}));
    EXPECT_TRUE(auswahl.KlickIgnorieren);
    f->Flaeche().PicWorkspace_Click();  // the click after the release keeps the selection
    EXPECT_EQ(f->Flaeche().AuswahlListe().size(), 2u);

    // Without Shift a band that catches nothing empties the selection; the click then ends it.
    f->PicWorkspace_MouseDown(1, 0, 500.f, 300.f);
    f->PicWorkspace_MouseMove(1, 0, 600.f, 400.f);
    f->PicWorkspace_MouseUp(1, 0, 600.f, 400.f);
    EXPECT_TRUE(f->Flaeche().AuswahlListe().empty());
    EXPECT_FALSE(auswahl.KlickIgnorieren);
    // With Shift the caught one is added.
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->PicWorkspace_MouseDown(1, 1, 150.f, 0.f);
    f->PicWorkspace_MouseMove(1, 1, 400.f, 100.f);
    f->PicWorkspace_MouseUp(1, 1, 400.f, 100.f);
    EXPECT_EQ(f->Flaeche().AuswahlListe(),
              (std::vector<seiten::Auswahl>{{Elementart::Text, 1}, {Elementart::Text, 2}}));
}

// The band a drag on the page draws inverts the pixels of its outline, leaves its inside (a text
// there too) as it was, and is gone after the release.
TEST_F(NotePad, DasBandKehrtSeinenUmrissUmUndLaesstDasInnereStehen)
{
    seiten::frmNotePad* f = fenster(1);
    f->mnuText_Click();
    f->PicWorkspace_MouseDown(1, 0, 60.f, 40.f);
    f->PicWorkspace_MouseUp(1, 0, 60.f, 40.f);
    seiten::seitenbau().Werkzeug.clear();
    QWidget* flaeche = f->Flaeche().PicWorkspace();
    const auto maus = [&](QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(art, p, flaeche->mapToGlobal(p), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, knoepfe, {});
        QCoreApplication::sendEvent(flaeche, &e);
    };
    const QImage vorher = flaeche->grab().toImage();
    maus(QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton);
    maus(QEvent::MouseMove, {230, 120}, Qt::LeftButton);
    const QImage mit = flaeche->grab().toImage();
    auto* band = flaeche->findChild<QWidget*>(QStringLiteral("Gummiband"));
    ASSERT_NE(band, nullptr);
    const QRect r = band->geometry();
    EXPECT_EQ(r, QRect(30, 20, 200, 100));
    const auto umgekehrt = [](QRgb p) { return qRgb(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)); };
    const QPoint mitte = r.center();
    for (const QPoint& p : {QPoint(mitte.x(), r.top()), QPoint(mitte.x(), r.bottom()), QPoint(r.left(), mitte.y()),
                            QPoint(r.right(), mitte.y()), r.topLeft(), r.bottomRight()})
        EXPECT_EQ(mit.pixel(p), umgekehrt(vorher.pixel(p))) << p.x() << "," << p.y();
    int innenAnders = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + 1; x < r.right(); ++x)
            innenAnders += mit.pixel(x, y) != vorher.pixel(x, y);
    EXPECT_EQ(innenAnders, 0);
    // The release selects the text (its handles show) and takes the band away.
    maus(QEvent::MouseButtonRelease, {230, 120}, Qt::NoButton);
    EXPECT_FALSE(band->isVisible());
    const QImage nachher = flaeche->grab().toImage();
    for (const QPoint& p : {QPoint(r.right(), mitte.y()), QPoint(mitte.x(), r.bottom()), r.bottomRight()})
        EXPECT_EQ(nachher.pixel(p), vorher.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(f->Flaeche().AuswahlListe(), (std::vector<seiten::Auswahl>{{Elementart::Text, 1}}));
}

// Three texts made with the text tool at the given x, numbered 1, 2, 3.
void dreiTexte(seiten::frmNotePad* f)
{
    for (float x : {20.f, 200.f, 400.f}) {
        f->mnuText_Click();  // the tool is put down after each text
        f->PicWorkspace_MouseDown(1, 0, x, 20.f);
        f->PicWorkspace_MouseUp(1, 0, x, 20.f);
    }
    seiten::seitenbau().Werkzeug.clear();
}

std::vector<std::string> reihenfolge()
{
    std::vector<std::string> liste;
    for (size_t i = 1; i < kern().SeitenDaten[1].Reihenfolge.size(); ++i) {
        const auto& e = kern().SeitenDaten[1].Reihenfolge[i];
        liste.push_back(e.Art + std::to_string(e.ElementNr));
    }
    return liste;
}

// The main toolbar's cut, copy, delete, undo and redo belong to the page: closing the last page,
// with a step and an element selected, leaves them off.
TEST_F(NotePad, SchliessenSchaltetUndoUndRedoAus)
{
    std::map<int, bool> knoepfe;
    album::haken().Toolbar1Knopf = [&knoepfe](int index, bool an) { knoepfe[index] = an; };
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    album::ISeitenFenster* seite = f;
    seite->MachUndo();
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    for (const int knopf : {6, 7, 9, 11, 12})
        ASSERT_TRUE(knoepfe[knopf]) << knopf;
    f->Schliesse(true);
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);
    for (const int knopf : {6, 7, 9, 11, 12})
        EXPECT_FALSE(knoepfe[knopf]) << knopf;
}

TEST_F(NotePad, AnordnenAlsBlock)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    ASSERT_EQ(reihenfolge(), (std::vector<std::string>{"text1", "text2", "text3"}));
    // Texts 1 and 2 selected (in that order) to the very front keep their order.
    f->Flaeche().SetzAnker(Elementart::Text, 2, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 1, 1);
    f->mnuTextGanzVorne_Click();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"text3", "text1", "text2"}));
    f->mnuTextGanzHinten_Click();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"text1", "text2", "text3"}));
    f->mnuTextNachVorne_Click();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"text3", "text1", "text2"}));
    f->mnuTextNachHinten_Click();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"text1", "text2", "text3"}));
    // The controls stack as the list says.
    const QObjectList& kinder = f->Flaeche().PicWorkspace()->children();
    EXPECT_LT(kinder.indexOf(f->Flaeche().Label1(1)), kinder.indexOf(f->Flaeche().Label1(3)));
    // A selected text deleted since is passed over.
    kern().SeitenDaten[1].Texte[2].Frei = -1;
    f->mnuTextGanzHinten_Click();
    EXPECT_EQ(reihenfolge(), (std::vector<std::string>{"text1", "text2", "text3"}));
}

TEST_F(NotePad, EigenschaftenDesFokussiertenElements)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    std::vector<std::string> schritte;
    f->NeuUndo = [&](const std::string& a, Elementart art, int32_t nr) {
        schritte.push_back(a + " " + album::Artname(art) + " " + std::to_string(nr));
    };
    std::vector<std::string> geoeffnet;
    auto& dialoge = seiten::elementdialoge();
    dialoge.Text = [&](seiten::frmNotePad& fenster, int16_t nr) {
        EXPECT_EQ(&fenster, f);
        geoeffnet.push_back("Text " + std::to_string(nr));
        // The dialog writes the record; the page copies the label back from it afterwards.
        kern().SeitenDaten[1].Texte[static_cast<size_t>(nr)].Schrift.Groesse = 30;
    };
    dialoge.Bild = [&](seiten::frmNotePad&, int16_t nr) { geoeffnet.push_back("Bild " + std::to_string(nr)); };
    dialoge.Panorama = [&](seiten::frmNotePad&, int16_t nr) { geoeffnet.push_back("Panorama " + std::to_string(nr)); };
    dialoge.Navigation = [&](seiten::frmNotePad&) { geoeffnet.push_back("Navigation"); };

    // Nothing focused: nothing opens.
    f->Flaeche().PicWorkspace_Click();
    f->MnuTextEigenschaften_Click();
    EXPECT_TRUE(geoeffnet.empty());

    // Text 2 focused among two selected: the dialog, the label from the record, text 2 alone, one step.
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 2, 1);
    kern().SeitenStatus[1].Geaendert = 0;
    kern().AlbumDaten.Geaendert = 0;
    const int hoeheVorher = kern().SeitenDaten[1].Texte[2].Hoehe;
    f->MnuTextEigenschaften_Click();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"Text 2"}));
    EXPECT_EQ(kern().SeitenStatus[1].Geaendert, -1);
    EXPECT_EQ(kern().AlbumDaten.Geaendert, -1);
    EXPECT_GT(kern().SeitenDaten[1].Texte[2].Hoehe, hoeheVorher);
    EXPECT_EQ(f->Flaeche().AuswahlListe().size(), 1u);
    EXPECT_EQ(schritte, (std::vector<std::string>{"ändern Text 2"}));

    // The pop-up entry goes by the focused kind; a search element and a deleted element open
    // nothing.
    auto& auswahl = f->Flaeche().Auswahlzustand();
    f->MnuTextEigenschaften_Click();
    auswahl.FokusTyp = Elementart::Suchmaschine;
    f->MnuTextEigenschaften_Click();
    auswahl.FokusTyp = Elementart::Text;
    kern().SeitenDaten[1].Texte[2].Frei = -1;
    f->MnuTextEigenschaften_Click();
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"Text 2", "Text 2"}));

    f->mnuEinfNavigation_Click();
    EXPECT_EQ(geoeffnet.back(), "Navigation");
    dialoge.Zuruecksetzen();
}

TEST_F(NotePad, BearbeitenRueckgaengigUndWerkzeugbefehle)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    f->Flaeche().PicWorkspace_Click();
    const auto aktiv = [f](const char* name) { return f->Menue(QString::fromUtf8(name))->isEnabled(); };
    EXPECT_FALSE(aktiv("mnuECopy"));
    EXPECT_FALSE(aktiv("mnuEDelete"));

    // Anchoring switches the selection commands on; a copy makes pasting possible.
    f->Flaeche().SetzAnker(Elementart::Text, 2, 0);
    EXPECT_TRUE(aktiv("mnuECut"));
    EXPECT_TRUE(aktiv("mnuECopy"));
    EXPECT_TRUE(aktiv("mnuEDelete"));
    f->mnuECopy_Click();
    EXPECT_TRUE(aktiv("mnuEPaste"));
    auto& texte = kern().SeitenDaten[1].Texte;
    const auto belegt = [&texte] {
        return std::count_if(texte.begin() + 1, texte.end(), [](const album::tTextElement& t) { return t.Frei == 0; });
    };
    f->mnuEPaste_Click();
    EXPECT_EQ(belegt(), 4);
    // The toolbar's undo reaches the window: the paste is taken back.
    album::ISeitenFenster* seite = f;
    seite->MachUndo();
    EXPECT_EQ(belegt(), 3);
    seite->MachRedo();
    EXPECT_EQ(belegt(), 4);

    // Delete, undone; the workspace click switches the commands off again. Like every edit it
    // leaves the page and the album to be saved, so closing the program asks.
    const auto geaendert = [] { return std::make_pair(kern().SeitenStatus[1].Geaendert != 0, kern().AlbumDaten.Geaendert != 0); };
    const auto gespeichert = [] { kern().SeitenStatus[1].Geaendert = kern().AlbumDaten.Geaendert = album::kFalsch; };
    gespeichert();
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->mnuEDelete_Click();
    EXPECT_EQ(geaendert(), std::make_pair(true, true));
    EXPECT_NE(texte[1].Frei, 0);
    EXPECT_FALSE(aktiv("mnuEDelete"));
    seite->MachUndo();
    EXPECT_EQ(texte[1].Frei, 0);

    // The page tools reach the window's order and alignment.
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 3, 1);
    seiten::Werkzeugziel* ziel = f;
    ziel->Ausrichten("SetTop");
    EXPECT_EQ(texte[1].Oben, texte[3].Oben);
    gespeichert();
    ziel->mnuTextGanzHinten_Click();
    EXPECT_EQ(kern().SeitenDaten[1].Reihenfolge[1].ElementNr, 1);
    EXPECT_EQ(geaendert(), std::make_pair(true, true));
}

TEST_F(NotePad, ZiehenMitDemMittelgriffFolgtDerMausAuchWennDieGriffeVerschwinden)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    flaeche.SetzAnker(Elementart::Text, 1, 0);
    const auto& text = kern().SeitenDaten[1].Texte[1];
    const int16_t links = text.Links;
    const int16_t oben = text.Oben;
    // The press hides the handles; the surface then takes the pointer's moves and the release.
    QWidget* griff = flaeche.Griffe().Griff(8);
    ASSERT_NE(griff, nullptr);
    const QPointF start = griff->mapTo(&flaeche, QPointF(4, 4));
    flaeche.Fokus_MouseDown(8, 1, 0, 4.f, 4.f);
    EXPECT_FALSE(griff->isVisible());
    for (const QPointF ziel : {start + QPointF(20, 10), start + QPointF(60, 40)}) {
        QMouseEvent bewegung(QEvent::MouseMove, ziel, flaeche.mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&flaeche, &bewegung);
    }
    const QPointF ende = start + QPointF(60, 40);
    QMouseEvent los(QEvent::MouseButtonRelease, ende, flaeche.mapToGlobal(ende), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &los);
    EXPECT_NEAR(text.Links, links + 60, 5);
    EXPECT_NEAR(text.Oben, oben + 40, 5);
    EXPECT_TRUE(griff->isVisible());
}

// A move of many selected elements, by an arrow key or by dragging the focus, is one undo step
// with one snapshot file; one undo puts every element back.
TEST_F(NotePad, VieleElementeBewegtSindEinSchrittMitEinerDatei)
{
    seiten::frmNotePad* f = fenster(1);
    auto& texte = kern().SeitenDaten[1].Texte;
    constexpr int kAnzahl = 200;
    for (int i = 0; i < kAnzahl; ++i)
        texte.push_back(testhilfe::TextElement("T", static_cast<int16_t>(10 + i % 20 * 30), static_cast<int16_t>(10 + i / 20 * 30)));
    f->NeuZeichnen();
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    const std::string temp = kern().Programmpfad + "Temp";
    const auto schnappschuesse = [&temp] {
        std::error_code fehler;
        return std::distance(fs::directory_iterator(temp, fehler), fs::directory_iterator());
    };
    const auto lagen = [&texte] {
        std::vector<std::pair<int, int>> l;
        for (size_t i = 1; i < texte.size(); ++i)
            l.emplace_back(texte[i].Links, texte[i].Oben);
        return l;
    };
    const auto vorher = lagen();
    album::ISeitenFenster* seite = f;
    const bearbeiten::Undoring& ring = flaeche.Undo();

    f->Menue(QStringLiteral("mnuESelectAll"))->trigger();
    ASSERT_EQ(flaeche.AuswahlListe().size(), static_cast<size_t>(kAnzahl));
    QWidget* griff = flaeche.Griffe().Griff(8);
    ASSERT_NE(griff, nullptr);
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(griff, &rechts);
    EXPECT_EQ(texte[kAnzahl].Links, vorher.back().first + 1);
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoElemente[1].size(), static_cast<size_t>(kAnzahl));
    EXPECT_EQ(schnappschuesse(), 1);
    seite->MachUndo();
    EXPECT_EQ(lagen(), vorher);
    seite->MachRedo();
    EXPECT_EQ(texte[1].Links, vorher.front().first + 1);
    seite->MachUndo();

    // The same by a drag of the focused text, the whole selection following it.
    f->Menue(QStringLiteral("mnuESelectAll"))->trigger();
    const int32_t fokus = flaeche.Auswahlzustand().FokusNr;
    ASSERT_GE(fokus, 1);
    flaeche.Label1_MouseDown(fokus, 1, 0, 3.f, 3.f);
    const QPointF start = flaeche.Label1(fokus)->mapTo(&flaeche, QPointF(3, 3));
    const QPointF ziel = start + QPointF(0, 40);
    QMouseEvent bewegung(QEvent::MouseMove, ziel, flaeche.mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &bewegung);
    QMouseEvent los(QEvent::MouseButtonRelease, ziel, flaeche.mapToGlobal(ziel), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &los);
    EXPECT_NEAR(texte[1].Oben, vorher.front().second + 40, 5);
    EXPECT_EQ(ring.UndoAktuell, 1);  // the step after the one taken back
    EXPECT_EQ(ring.UndoElemente[1].size(), static_cast<size_t>(kAnzahl));
    EXPECT_EQ(schnappschuesse(), 2);
    seite->MachUndo();
    EXPECT_EQ(lagen(), vorher);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(NotePad, ElementeWaehlenSichBeimLoslassenUndZiehenSichAlsFokus)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    flaeche.PicWorkspace_Click();
    std::vector<std::string> menues;
    flaeche.ElementMenue = [&](Elementart typ, int32_t n) {
        menues.push_back(album::Artname(typ) + std::to_string(n));
    };
    const auto auswahl = [&flaeche] {
        std::vector<int32_t> nummern;
        for (const auto& a : flaeche.AuswahlListe())
            nummern.push_back(a.Nr);
        return nummern;
    };

    // A press on a text that has no focus does nothing; its release selects it.
    flaeche.Label1_MouseDown(2, 1, 0, 3.f, 3.f);
    EXPECT_EQ(flaeche.Auswahlzustand().FokusNr, 0);
    flaeche.Label1_MouseUp(2, 1, 0, 3.f, 3.f);
    EXPECT_EQ(auswahl(), (std::vector<int32_t>{2}));
    // With Shift held the next one is added; a right-button release also asks for the pop-up.
    flaeche.Label1_MouseUp(3, 2, 1, 3.f, 3.f);
    EXPECT_EQ(auswahl(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(menues, (std::vector<std::string>{"Text3"}));

    // The focused text drags the whole selection; its release leaves only itself selected.
    const auto& texte = kern().SeitenDaten[1].Texte;
    const int16_t links2 = texte[2].Links;
    const int16_t links3 = texte[3].Links;
    flaeche.Label1_MouseDown(3, 1, 0, 3.f, 3.f);
    const QPointF start = flaeche.Label1(3)->mapTo(&flaeche, QPointF(3, 3));
    const QPointF ziel = start + QPointF(30, 0);
    QMouseEvent bewegung(QEvent::MouseMove, ziel, flaeche.mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &bewegung);
    QMouseEvent los(QEvent::MouseButtonRelease, ziel, flaeche.mapToGlobal(ziel), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &los);
    EXPECT_NEAR(texte[2].Links, links2 + 30, 5);
    EXPECT_NEAR(texte[3].Links, links3 + 30, 5);
    EXPECT_EQ(auswahl(), (std::vector<int32_t>{3}));

    // In play mode nothing selects.
    seiten::seitenbau().Playmodus = album::kWahr;
    flaeche.Label1_MouseUp(1, 1, 0, 3.f, 3.f);
    seiten::seitenbau().Playmodus = album::kFalsch;
    EXPECT_EQ(auswahl(), (std::vector<int32_t>{3}));
}

TEST_F(NotePad, DieFormatleisteZeigtDenZuletztGewaehltenText)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    auto& texte = kern().SeitenDaten[1].Texte;
    texte[1].Schrift.Groesse = 14;
    texte[3].Schrift.Groesse = 22;
    std::vector<int32_t> gezeigt;
    bool gesperrt = false;
    mTeile.Formatleiste->Zeige = [&](const album::tSchrift& s) {
        gezeigt.push_back(s.Groesse);
        gesperrt = f->Flaeche().Auswahlzustand().AnkerGesperrt;
    };
    f->Flaeche().SetzAnker(Elementart::Text, 3, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 1, 1);
    mTeile.Formatleiste->Zuruecksetzen();
    EXPECT_EQ(gezeigt, (std::vector<int32_t>{22, 14}));
    EXPECT_TRUE(gesperrt);  // the bar's change events leave the texts alone
    EXPECT_FALSE(f->Flaeche().Auswahlzustand().AnkerGesperrt);
}

TEST_F(NotePad, SchriftwechselFuerDieAusgewaehltenTexte)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    std::vector<std::string> schritte;
    f->NeuUndo = [&](const std::string& a, Elementart art, int32_t nr) {
        schritte.push_back(a + " " + album::Artname(art) + " " + std::to_string(nr));
    };
    auto& seite = kern().SeitenDaten[1];
    seite.Texte[3].Schrift.Kursiv = -1;
    std::string groesse = "30";
    seitenfenster::Formatleiste& leiste = *mTeile.Formatleiste;
    leiste.Groesse = [&] { return groesse; };
    leiste.SetzeGroesse = [&](const std::string& t) { groesse = t; };
    leiste.Fett = [] { return true; };
    leiste.Kursiv = [] { return false; };
    const album::tSchrift unberuehrt = seite.Texte[2].Schrift;
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 3, 1);
    const int16_t altBreite = seite.Texte[1].Breite;
    f->Font_Change();
    EXPECT_EQ(schritte, (std::vector<std::string>{"ändern Text 1", "ändern Text 3"}));
    for (int i : {1, 3}) {
        EXPECT_EQ(seite.Texte[static_cast<size_t>(i)].Schrift.Groesse, 30);
        EXPECT_EQ(seite.Texte[static_cast<size_t>(i)].Schrift.Fett, -1);
        EXPECT_EQ(seite.Texte[static_cast<size_t>(i)].Schrift.Kursiv, 0);  // the bar's italic state for both
    }
    EXPECT_GT(seite.Texte[1].Breite, altBreite);  // the label took the larger font's size
    EXPECT_EQ(seite.Texte[2].Schrift, unberuehrt);
    EXPECT_EQ(f->Flaeche().AuswahlListe().size(), 2u);

    // Letters in the size box: the size stays and the box shows it again.
    groesse = "riesig";
    f->Font_Change();
    EXPECT_EQ(seite.Texte[3].Schrift.Groesse, 30);
    EXPECT_EQ(groesse, "30");
    // While the selection fills the bar nothing happens.
    schritte.clear();
    f->Flaeche().Auswahlzustand().AnkerGesperrt = true;
    f->Font_Change();
    EXPECT_TRUE(schritte.empty());
    f->Flaeche().Auswahlzustand().AnkerGesperrt = false;
    leiste.Zuruecksetzen();
}

TEST_F(NotePad, SchriftwechselLaesstSichZuruecknehmen)
{
    // The undo of a style change brings back each text as it was before it, not the record of
    // whatever was kept as the before-image earlier.
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    auto& texte = kern().SeitenDaten[1].Texte;
    texte[1].Schrift.Groesse = 11;
    texte[3].Schrift.Groesse = 13;
    const album::tTextElement eins = texte[1];
    const album::tTextElement drei = texte[3];
    seitenfenster::Formatleiste& leiste = *mTeile.Formatleiste;
    leiste.Groesse = [] { return std::string("40"); };
    leiste.Fett = [] { return true; };
    f->Flaeche().SetzAnker(Elementart::Text, 1, 0);
    f->Flaeche().SetzAnker(Elementart::Text, 3, 1);
    f->Font_Change();
    ASSERT_EQ(texte[1].Schrift.Groesse, 40);
    ASSERT_EQ(texte[3].Schrift.Groesse, 40);
    album::ISeitenFenster* seite = f;
    seite->MachUndo();
    for (const auto& [nr, vorher] : {std::pair{1, eins}, std::pair{3, drei}}) {
        const album::tTextElement& t = texte[static_cast<size_t>(nr)];
        EXPECT_EQ(t.Frei, 0) << nr;
        EXPECT_EQ(t.Eingabetext, vorher.Eingabetext) << nr;
        EXPECT_EQ(t.Schrift, vorher.Schrift) << nr;
        EXPECT_EQ(std::make_pair(t.Links, t.Oben), std::make_pair(vorher.Links, vorher.Oben)) << nr;
    }
    seite->MachRedo();
    EXPECT_EQ(texte[1].Schrift.Groesse, 40);
    EXPECT_EQ(texte[3].Schrift.Fett, -1);
    leiste.Zuruecksetzen();
}

TEST_F(NotePad, SeiteEntfernen)
{
    speichereAlbum();
    const int16_t zwei = album::haken().NeueSeite("");
    const int16_t drei = album::haken().NeueSeite("");
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Gespeichert);
    seiten::frmNotePad* f = fenster(zwei);

    // Cancelled question: the message, nothing removed.
    kern().SeitenStatus[static_cast<size_t>(zwei)].Geaendert = -1;
    mMeldungen->antworten = {"abbrechen"};
    f->mnuSeiteEntfernen_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Sie haben das Speichern von noch nicht gespeicherten Seiten abgebrochen");
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Abbruch");
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 3);
    EXPECT_EQ(fenster(zwei), f);

    // "nein" for a page that has a file: removed without saving and without a second question.
    mMeldungen->gezeigt.clear();
    mMeldungen->antworten = {"nein"};
    kern().AlbumDaten.Geaendert = 0;
    f->mnuSeiteEntfernen_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, "Seite1");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Seitenname, "Seite3");
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(zwei)].Frei, -1);
    EXPECT_TRUE(fs::exists(pfad("alben/Seite2.apg")));  // the page file stays

    // On a window that has closed already nothing more is removed, not even closed pages' entries.
    fenster(1)->Schliesse(true);
    f->mnuSeiteEntfernen_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);

    // The last page of the list, unchanged: no question.
    mMeldungen->gezeigt.clear();
    fenster(drei)->mnuSeiteEntfernen_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);
}

TEST_F(NotePad, RollenUndBereichsknoepfe)
{
    seiten::frmNotePad* f = fenster(1);
    QScrollBar* h = f->Flaeche().HScroll1();
    h->setMaximum(1599);
    f->cmdHplus_Click();
    EXPECT_EQ(h->maximum(), 1799);
    f->cmdHplus_Click();
    EXPECT_EQ(h->maximum(), 1799);
    h->setValue(300);
    EXPECT_EQ(f->Flaeche().PicWorkspace()->x(), -300);
    EXPECT_EQ(f->Flaeche().PicWorkspace()->width(), f->Flaeche().Sicht().skalaBreite + 300);
    h->setMaximum(200);
    f->cmdHminus_Click();
    EXPECT_EQ(h->maximum(), 200);
    EXPECT_EQ(f->Flaeche().PicWorkspace()->x(), -200);  // the value came down with the range
    QScrollBar* v = f->Flaeche().VScroll1();
    v->setMaximum(600);
    f->cmdVplus_Click();
    EXPECT_EQ(v->maximum(), 1200);
    f->cmdVminus_Click();
    f->cmdVminus_Click();
    EXPECT_EQ(v->maximum(), 600);
    // The buttons sit below the vertical bar and right of the horizontal one.
    auto* vminus = f->Flaeche().findChild<QWidget*>(QStringLiteral("cmdVminus"));
    auto* hplus = f->Flaeche().findChild<QWidget*>(QStringLiteral("cmdHplus"));
    ASSERT_TRUE(vminus && hplus);
    EXPECT_TRUE(vminus->isVisible());
    EXPECT_EQ(vminus->y(), v->y() + v->height());
    EXPECT_EQ(hplus->geometry().right(), f->Flaeche().Sicht().skalaBreite - 1);
}

TEST_F(NotePad, ZoomAufHalbeGroesseUndZurueck)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    auto& seite = kern().SeitenDaten[1];
    seite.Navigation.BildInhalt = bilddatei("inhalt.png", 40, 20);
    f->NeuZeichnen();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !flaeche.Lader().Laedt(); }));  // the button's picture
    const auto& text = seite.Texte[1];
    const QRect textfeld = flaeche.Label1(1)->geometry();
    EXPECT_EQ(flaeche.PicInhalt()->size(), QSize(40, 20));
    const int reichweite = flaeche.HScroll1()->maximum();

    // Every click changes what is shown: the first after the load halves the page, the second goes back.
    EXPECT_EQ(flaeche.ZoomProzent(), 0);
    EXPECT_EQ(flaeche.Zoomansicht(), nullptr);
    auto* z = f->findChild<QToolButton*>(QStringLiteral("cmdZoom"));
    ASSERT_NE(z, nullptr);
    z->click();
    EXPECT_EQ(flaeche.ZoomProzent(), 50);
    QGraphicsView* ansicht = flaeche.Zoomansicht();
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_NE(flaeche.PicWorkspace()->graphicsProxyWidget(), nullptr);
    // The elements keep their page pixels; the view shows the workspace at half size, over twice
    // the page pixels of the visible area. The navigation button shrinks with the page.
    EXPECT_EQ(flaeche.Label1(1)->geometry(), textfeld);
    EXPECT_EQ(flaeche.PicWorkspace()->width(), 2 * flaeche.Sicht().skalaBreite);
    EXPECT_EQ(ansicht->mapFromScene(QPointF(200, 100)), QPoint(100, 50));
    const auto gezeigt = [&](const QWidget* w) { return ansicht->transform().mapRect(QRectF(w->geometry())).size(); };
    EXPECT_EQ(gezeigt(flaeche.PicInhalt()), QSizeF(20, 10));
    EXPECT_NEAR(flaeche.HScroll1()->maximum(), reichweite / 2.0, 0.5);  // the page's reach, shown halved
    f->NeuZeichnen();
    EXPECT_EQ(flaeche.ZoomProzent(), 50);
    EXPECT_EQ(gezeigt(flaeche.PicInhalt()), QSizeF(20, 10));

    // The rubber band drawn on the view selects by page pixels.
    flaeche.PicWorkspace_Click();
    auto maus = [&](QEvent::Type typ, QPointF p, Qt::MouseButtons knoepfe) {
        QMouseEvent e(typ, p, ansicht->viewport()->mapToGlobal(p), Qt::LeftButton, knoepfe, Qt::NoModifier);
        QCoreApplication::sendEvent(ansicht->viewport(), &e);
    };
    maus(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton);
    maus(QEvent::MouseMove, QPointF(120, 30), Qt::LeftButton);
    maus(QEvent::MouseMove, QPointF(300, 60), Qt::LeftButton);
    maus(QEvent::MouseButtonRelease, QPointF(300, 60), Qt::NoButton);
    EXPECT_EQ(flaeche.AuswahlListe().size(), 3u);

    // A file dropped on the view arrives at the workspace and its picture lands at page pixels.
    const std::string foto = bilddatei("abgelegt.png", 64, 48, Qt::green);
    QMimeData dateien;
    dateien.setUrls({QUrl::fromLocalFile(QString::fromStdString(foto))});
    const QPointF ablage(150, 200);
    QDragEnterEvent hinein(ablage.toPoint(), Qt::CopyAction, &dateien, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ansicht->viewport(), &hinein);
    QDragMoveEvent ueber(ablage.toPoint(), Qt::CopyAction, &dateien, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ansicht->viewport(), &ueber);
    QDropEvent ablegen(ablage, Qt::CopyAction, &dateien, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ansicht->viewport(), &ablegen);
    EXPECT_EQ(f->EinzufuegendeBilder(), std::vector<std::string>{foto});
    f->tmrBilderEinfuegen_Timer();
    ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
    ASSERT_EQ(seite.Bilder.size(), 2u);
    EXPECT_EQ(seite.Bilder[1].Links, 300);
    EXPECT_EQ(seite.Bilder[1].Oben, 400);

    // A drag moves the text by the pointer's way in page pixels: twice the screen's.
    flaeche.SetzAnker(Elementart::Text, 1, 0);
    const int16_t links = text.Links;
    const int16_t oben = text.Oben;
    QWidget* griff = flaeche.Griffe().Griff(8);
    ASSERT_NE(griff, nullptr);
    const QPointF start = ansicht->mapTo(&flaeche, ansicht->mapFromScene(griff->mapTo(flaeche.PicWorkspace(), QPointF(4, 4))));
    flaeche.Fokus_MouseDown(8, 1, 0, 4.f, 4.f);
    const QPointF ende = start + QPointF(30, 20);
    QMouseEvent bewegung(QEvent::MouseMove, ende, flaeche.mapToGlobal(ende), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &bewegung);
    QMouseEvent los(QEvent::MouseButtonRelease, ende, flaeche.mapToGlobal(ende), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&flaeche, &los);
    EXPECT_NEAR(text.Links, links + 60, 3);
    EXPECT_NEAR(text.Oben, oben + 40, 3);

    // Back at full size the workspace is the surface's child again, and the window closes cleanly
    // from either size.
    f->cmdZoom_Click();
    EXPECT_EQ(flaeche.ZoomProzent(), 100);
    EXPECT_EQ(flaeche.Zoomansicht(), nullptr);
    EXPECT_EQ(flaeche.PicWorkspace()->parentWidget(), &flaeche);
    EXPECT_EQ(flaeche.PicWorkspace()->graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(flaeche.PicWorkspace()->isVisible());
    EXPECT_EQ(flaeche.PicWorkspace()->width(), flaeche.Sicht().skalaBreite);
    EXPECT_EQ(flaeche.PicInhalt()->size(), QSize(40, 20));
    EXPECT_EQ(flaeche.Label1(1)->x(), text.Links);
    f->cmdZoom_Click();
    EXPECT_NE(flaeche.Zoomansicht(), nullptr);
}

// Scrolling moves the whole page under the window: what the page window shows after a scroll by
// `weg` is what it showed `weg` further on before, its background, navigation buttons and
// elements alike. Only the bars and the window's own buttons stay put, so the pixels compared are
// those of the page area right of the zoom button.
TEST_F(NotePad, RollenVerschiebtDieGanzeSeite)
{
    seiten::frmNotePad* f = fenster(1);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    auto& seite = kern().SeitenDaten[1];
    // A background whose every pixel differs from its neighbours', so any shift shows.
    QImage papier(97, 89, QImage::Format_RGB32);
    for (int y = 0; y < papier.height(); ++y)
        for (int x = 0; x < papier.width(); ++x)
            papier.setPixel(x, y, qRgb(x * 2, y * 2, (x * 7 + y * 13) % 256));
    ASSERT_TRUE(papier.save(QString::fromStdString(pfad("papier.png"))));
    seite.Hintergrundbild = pfad("papier.png");
    seite.Navigation.BildZurueck = bilddatei("zurueck.png", 30, 20, Qt::blue);
    seite.Navigation.BildInhalt = bilddatei("inhalt.png", 40, 20, Qt::green);
    seite.Navigation.BildVor = bilddatei("vor.png", 30, 20, Qt::yellow);
    seite.Bilder.push_back(testhilfe::BildElement(bilddatei("foto.png", 80, 60, Qt::magenta), 150, 120, 80, 60));
    dreiTexte(f);
    f->resize(420, 320);
    f->NeuZeichnen();
    QScrollBar* h = flaeche.HScroll1();
    QScrollBar* v = flaeche.VScroll1();
    const QPoint innen = flaeche.mapTo(f, QPoint(0, 0));

    const auto pruefe = [&](const char* schritt, QPoint weg, const std::function<void()>& rolle) {
        const QImage vorher = f->grab().toImage();
        rolle();
        const QImage nachher = f->grab().toImage();
        const seiten::Sichtbereich s = flaeche.Sicht();
        // Right of the zoom button, inside the page area before and after the shift.
        const QRect seitenbereich(90, 0, s.skalaBreite - 90, s.skalaHoehe);
        const QRect bereich = seitenbereich & seitenbereich.translated(-weg);
        ASSERT_FALSE(bereich.isEmpty()) << schritt;
        int anders = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                anders += nachher.pixel(innen + QPoint(x, y)) != vorher.pixel(innen + QPoint(x, y) + weg);
        EXPECT_EQ(anders, 0) << schritt;
    };
    // The navigation buttons lie in the compared area; the check below sees them moved.
    ASSERT_TRUE(flaeche.PicInhalt()->isVisible());

    pruefe("across", {40, 0}, [&] { h->setValue(40); });
    pruefe("arrow", {1, 0}, [&] { h->triggerAction(QAbstractSlider::SliderSingleStepAdd); });
    pruefe("down", {0, 10}, [&] { v->setValue(10); });
    // A narrower range pulls the value back: the page comes back with it.
    h->setValue(h->maximum());
    const int ganzRechts = h->value();
    pruefe("narrower range", {-std::min(ganzRechts, 200), 0}, [&] { f->cmdHminus_Click(); });
    // After a resize, and at half size.
    f->resize(460, 300);
    h->setValue(20);
    pruefe("after a resize", {15, 0}, [&] { h->setValue(35); });
    f->cmdZoom_Click();
    ASSERT_NE(flaeche.Zoomansicht(), nullptr);
    h->setValue(0);
    v->setValue(0);
    pruefe("half size across", {25, 0}, [&] { h->setValue(25); });
    pruefe("half size down", {0, 12}, [&] { v->setValue(12); });
}

// The navigation buttons share the workspace with the elements and stay in front of them after a
// rebuild and after the play and stop buttons switched the mode, so a title under them never
// hides them from the pointer.
TEST_F(NotePad, NavigationsknoepfeBleibenVorDenElementen)
{
    seiten::frmNotePad* f = fenster(1);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    auto& seite = kern().SeitenDaten[1];
    seite.Navigation.BildInhalt = bilddatei("inhalt.png", 40, 20, Qt::green);
    f->NeuZeichnen();
    QLabel* inhalt = flaeche.PicInhalt();
    seite.Texte.push_back(testhilfe::TextElement("Titel", static_cast<int16_t>(inhalt->x() - 5), 0));
    seite.Reihenfolge.push_back({1, "text"});
    f->NeuZeichnen();
    ASSERT_TRUE(flaeche.Label1(1)->geometry().intersects(inhalt->geometry())) << "the title lies under the button";
    const auto vorn = [&] { return flaeche.PicWorkspace()->childAt(inhalt->geometry().center()) == inhalt; };
    EXPECT_TRUE(vorn()) << "rebuilt";
    seiten::SetzePlaymode(album::kWahr);
    EXPECT_TRUE(vorn()) << "play mode";
    seiten::SetzePlaymode(album::kFalsch);
    EXPECT_TRUE(vorn()) << "edit mode";
}

// The wheel scrolls the page window the way its bars do, across with Shift, and at half size over
// the zoom view. (A real wheel event over the workspace or an element, which ignore it, comes up
// to the surface; a test's event is not passed on, so it goes to the surface itself.)
TEST_F(NotePad, DasMausradRolltDieSeite)
{
    seiten::frmNotePad* f = fenster(1);
    dreiTexte(f);
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    QScrollBar* senkrecht = flaeche.VScroll1();
    QScrollBar* waagrecht = flaeche.HScroll1();
    ASSERT_GE(senkrecht->maximum(), 200);
    ASSERT_GE(waagrecht->maximum(), 200);
    const auto rad = [](QWidget* ziel, QPoint winkel, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
        const QPointF p(5, 5);
        QWheelEvent e(p, ziel->mapToGlobal(p), QPoint(), winkel, Qt::NoButton, tasten, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(ziel, &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(rad(&flaeche, QPoint(0, -120)));  // one notch down
    const int zeile = senkrecht->value();
    EXPECT_GT(zeile, 0);
    EXPECT_EQ(flaeche.PicWorkspace()->y(), -zeile);
    rad(&flaeche, QPoint(0, -240));
    EXPECT_EQ(senkrecht->value(), 3 * zeile);
    rad(&flaeche, QPoint(0, 120));
    EXPECT_EQ(senkrecht->value(), 2 * zeile);
    rad(&flaeche, QPoint(0, -120), Qt::ShiftModifier);
    EXPECT_EQ(waagrecht->value(), zeile);
    EXPECT_EQ(flaeche.PicWorkspace()->x(), -zeile);
    rad(&flaeche, QPoint(120, 0));
    EXPECT_EQ(waagrecht->value(), 0);

    f->cmdZoom_Click();
    QGraphicsView* ansicht = flaeche.Zoomansicht();
    ASSERT_NE(ansicht, nullptr);
    const int vorher = senkrecht->value();
    rad(ansicht->viewport(), QPoint(0, -120));
    EXPECT_EQ(senkrecht->value(), std::min(vorher + zeile, senkrecht->maximum()));
    EXPECT_GT(senkrecht->value(), vorher);
}

// The status line shows the selection's box after every change and nothing once the selection
// is gone: after an arrow key on a picture, and after taking a move back.
TEST_F(NotePad, StatuszeileFolgtPfeiltastenUndUndo)
{
    seiten::frmNotePad* f = fenster(1);
    std::vector<std::string> status;
    seiten::seitenbau().ZeigeStatus = [&](const QString& text) { status.push_back(text.toStdString()); };
    auto& seite = kern().SeitenDaten[1];
    seite.Bilder.push_back(testhilfe::BildElement(bilddatei("a.png", 8, 6), 20, 30, 80, 60));
    f->NeuZeichnen();
    seiten::Seitenflaeche& flaeche = f->Flaeche();
    flaeche.SetzAnker(Elementart::Bild, 1, 0);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), "B:80 H:60   L:20 T:30");
    QWidget* griff = flaeche.Griffe().Griff(8);
    ASSERT_NE(griff, nullptr);
    QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(griff, &rechts);
    EXPECT_EQ(seite.Bilder[1].Links, 21);
    EXPECT_EQ(status.back(), "B:80 H:60   L:21 T:30");
    static_cast<album::ISeitenFenster*>(f)->MachUndo();
    EXPECT_EQ(seite.Bilder[1].Links, 20);
    EXPECT_EQ(status.back(), "");
}

TEST_F(NotePad, AbgelegteDateien)
{
    seiten::frmNotePad* f = fenster(1);
    const std::string foto = bilddatei("abgelegt.png", 640, 480, Qt::green);
    testhilfe::SchreibeBytes(pfad("notiz.txt"), {'h', 'a', 'l', 'l', 'o'});

    QMimeData nurText;
    nurText.setText(QStringLiteral("kein Dateiname"));
    f->PicWorkspace_OLEDragDrop(&nurText, 5.f, 5.f);
    EXPECT_FALSE(f->TmrBilderEinfuegen().isActive());

    QMimeData dateien;
    dateien.setUrls({QUrl::fromLocalFile(QString::fromStdString(pfad("notiz.txt"))),
                     QUrl::fromLocalFile(QString::fromStdString(foto))});
    f->PicWorkspace_OLEDragDrop(&dateien, 30.5f, 41.5f);
    // The files are looked into beside the window when the run reads them: only pictures go in.
    EXPECT_EQ(f->EinzufuegendeBilder(), (std::vector<std::string>{pfad("notiz.txt"), foto}));
    EXPECT_TRUE(f->TmrBilderEinfuegen().isActive());
    f->tmrBilderEinfuegen_Timer();
    ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
    EXPECT_FALSE(f->TmrBilderEinfuegen().isActive());
    const auto& bilder = kern().SeitenDaten[1].Bilder;
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[1].Bilddatei, foto);
    EXPECT_EQ(bilder[1].Links, 30);
    EXPECT_EQ(bilder[1].Oben, 42);
    EXPECT_EQ(bilder[1].Breite, 500);  // the album's starting size: no picture dialog here
    EXPECT_EQ(bilder[1].Hoehe, 300);
    ASSERT_NE(f->Flaeche().Image1(1), nullptr);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Dateien sind keine Bilder und wurden nicht eingefügt:\rnotiz.txt");
    // Only a text: nothing on the page, only the message.
    f->PicWorkspace_OLEDragDrop(&dateien, 0.f, 0.f);
    dateien.setUrls({QUrl::fromLocalFile(QString::fromStdString(pfad("notiz.txt")))});
    f->PicWorkspace_OLEDragDrop(&dateien, 0.f, 0.f);
    f->tmrBilderEinfuegen_Timer();
    ASSERT_TRUE(testhilfe::WarteBis([f] { return !f->FuegtEin(); }));
    EXPECT_EQ(kern().SeitenDaten[1].Bilder.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt.size(), 2u);
}

TEST_F(NotePad, MenuesInBeidenSprachen)
{
    seiten::frmNotePad* f = fenster(1);
    const struct {
        const char* name;
        const char* deutsch;
        const char* englisch;
    } tabelle[] = {
        {"mnuEdit", "&Bearbeiten", "&Edit"},
        {"mnuECut", "&Ausschneiden", "C&ut"},
        {"mnuECopy", "&Kopieren", "&Copie"},
        {"mnuEPaste", "&Einfügen", "&Paste"},
        {"mnuEDelete", "&Löschen", "&Delete"},
        {"mnuESelectAll", "Alles aus&wählen", "Select &all"},
        {"mnuAlbum", "&Album", "&Album"},
        {"mnuSeiteEntfernen", "Seite1 entfernen", "Delete Seite1"},
        {"mnuFClose", "Seite s&chließen", "&Close page"},
        {"mnuFSave", "Seite s&peichern", "&Save page"},
        {"mnuFSaveAs", "Seite spei&chern unter...", "Save page &as..."},
        {"mnuSeitealsvorlage", "Seite als Vorlage...", "Page as template..."},
        {"mnuZurSeitenvorlage", "zur Seitenvorlage", "Save as pagetemplate"},
        {"mnuZurUmschlagvorlage", "zur Umschlagvorlage", "Save as covertemplate"},
        {"mnuAnsicht", "&Ansicht", "&View"},
        {"mnuNeuzeichnen", "&Neuzeichnen", "&new drawing"},
        {"Einfügen", "&Einfügen", "&Insert"},
        {"mnuBild", "&Bild", "&Image"},
        {"mnuVieleBilder", "&viele Bilder", "&Many Pictures"},
        {"mnuText", "&Text", "&Text"},
        {"mnuPanorama", "&Panorama", "&Panorama"},
        {"mnuEinfSuchmaschine", "&Suchmaschine", "&Searchmachine"},
        {"mnuWindow", "&Fenster", "&Windows"},
        {"mnuWCascade", "Ü&berlappend", "&Overlap"},
        {"mnuWTile", "&Anordnen", "&Arrange"},
        {"mnuWArrange", "&Symboleanordnen", "Arrange &Symbols"},
        {"mnuTextBearbeiten", "&Anordnen", "&Arrange"},
        {"mnuTextGanzVorne", "Ganz &vorne", "Bring to &front"},
        {"mnuTextNachVorne", "Nach vo&rne", "One step to f&ront"},
        {"mnuTextNachHinten", "&Nach hinten", "One step to bac&k"},
        {"mnuTextGanzHinten", "Ganz &hinten", "Bring to &back"},
        {"MnuTextEigenschaften", "Eigenschaften", "&Properties"},
        {"mnuHintergrung", "&Hintergrung...", "&Background..."},
        {"mnuEinfNavigation", "&Navigations-Button", "&Navigation-Button"},
    };
    for (const char* sprache : {"englisch", "deutsch"}) {
        kern().ProgrammOptionen.Sprache = sprache;
        f->Sprachumschaltung();
        for (const auto& e : tabelle) {
            QAction* aktion = f->Menue(QString::fromUtf8(e.name));
            ASSERT_NE(aktion, nullptr) << e.name;
            EXPECT_EQ(aktion->text().toStdString(), std::string(sprache) == "englisch" ? e.englisch : e.deutsch) << e.name;
        }
    }
    // Another language word leaves the captions alone.
    kern().ProgrammOptionen.Sprache = "französisch";
    f->Sprachumschaltung();
    EXPECT_EQ(f->Menue(QStringLiteral("mnuFSave"))->text(), "Seite s&peichern");
    EXPECT_EQ(f->Menue(QStringLiteral("mnuNeuzeichnen"))->shortcut(), QKeySequence(QStringLiteral("F4")));
    EXPECT_EQ(f->Menue(QStringLiteral("mnuECopy"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(f->Menueleiste().size(), 5);
}

// The help topic on editing a page quotes the page window's menus and buttons as the window writes
// them, in each book's language.
TEST_F(NotePad, DieHilfeZitiertSeineMenues)
{
    seiten::frmNotePad* f = fenster(1);
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        f->Sprachumschaltung();
        testhilfe::PruefeHilfezitate(buch, "Seite bearbeiten.htm", *f);
    }
}

TEST_F(NotePad, SeitenbefehleDesMenues)
{
    seiten::frmNotePad* f = fenster(1);
    kern().SeitenDaten[1].Hintergrundfarbe = 0x336699;
    f->mnuZurSeitenvorlage_Click();
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe, 0x336699);
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    f->mnuZurUmschlagvorlage_Click();
    EXPECT_EQ(kern().AlbumDaten.Umschlagvorlage.Hintergrundfarbe, 0x336699);

    // Saving an album never saved, and cancelling its dialog: the message.
    f->mnuFSave_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Abbruch");
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    f->mnuFSave_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(fs::exists(pfad("alben/Seite1.apg")));
    // Save as: the name is chosen, even for an unchanged page; the page takes its name.
    mDialoge->dateien = {pfad("alben/Titel.apg")};
    f->mnuFSaveAs_Click();
    EXPECT_TRUE(fs::exists(pfad("alben/Titel.apg")));
    EXPECT_EQ(f->windowTitle(), "Titel");
    EXPECT_EQ(f->Menue(QStringLiteral("mnuSeiteEntfernen"))->text(), "Titel entfernen");
    f->mnuFClose_Click();
    EXPECT_EQ(kern().SeitenStatus[1].Frei, -1);
}

// Camera numbering starts anew on every card: photos from two cards share a name. Each page
// saved through its window keeps its own photo, after the album is opened again too; nothing is
// asked and no photo replaces another.
TEST_F(NotePad, FotosGleichenNamensBehaltenBeimSpeichernIhrBild)
{
    struct Karte {
        const char* ordner;
        std::vector<uint8_t> bytes;
        const char* imAlbum;
    };
    const Karte karten[] = {
        {"karte1", {1, 1, 1, 1}, "IMG_0001.jpg"},
        {"karte2", {2, 2, 2, 2}, "IMG_0001_2.jpg"},        // the same size, other bytes
        {"karte3", {3, 3, 3, 3, 3, 3}, "IMG_0001_3.jpg"},  // another size
        {"karte4", {1, 1, 1, 1}, "IMG_0001.jpg"},          // the first photo again: shared
    };
    // Their bytes stand for photos: every file counts as a picture here.
    album::haken().IstGanzesBild = [](int, const std::string&) { return true; };
    speichereAlbum();
    for (size_t i = 0; i < std::size(karten); ++i) {
        const int16_t slot = i == 0 ? int16_t{1} : album::haken().NeueSeite("");
        const std::string quelle = pfad(std::string(karten[i].ordner) + "/IMG_0001.jpg");
        fs::create_directories(fs::path(quelle).parent_path());
        testhilfe::SchreibeBytes(quelle, karten[i].bytes);
        auto& seite = kern().SeitenDaten[static_cast<size_t>(slot)];
        album::tBildElement b;
        b.Bilddatei = quelle;
        b.Breite = b.Hoehe = 10;
        seite.Bilder.push_back(b);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        mMeldungen->antworten = {"ja"};  // whoever would be asked to overwrite says yes
        fenster(slot)->Menue(QStringLiteral("mnuFSave"))->trigger();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert, 0) << karten[i].ordner;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    speichereAlbum();

    ASSERT_TRUE(testhilfe::NeuesAlbum());
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    const auto& album = kern().AlbumDaten;
    ASSERT_EQ(album.Seitenanzahl, static_cast<int16_t>(std::size(karten)));
    for (size_t i = 0; i < std::size(karten); ++i) {
        SCOPED_TRACE(karten[i].ordner);
        const int16_t slot = album::Sammle(
            album::SeiteLaden(static_cast<int16_t>(i + 1), "", false,
                              [](const album::Nachrichten&, const album::Nachricht&) { return album::Antwort::Nein; }),
            mNachrichten);
        ASSERT_GT(slot, 0);
        const std::string bild = kern().SeitenDaten[static_cast<size_t>(slot)].Bilder.back().Bilddatei;
        EXPECT_EQ(bild, pfad("alben/") + karten[i].imAlbum);
        EXPECT_EQ(testhilfe::LiesBytes(bild), karten[i].bytes);
    }
    EXPECT_TRUE(mNachrichten.empty());
}

TEST_F(NotePad, SeiteAlsWebseiteSpeichernUnter)
{
    seiten::frmNotePad* f = fenster(1);
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    f->mnuFSave_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_TRUE(fs::exists(pfad("alben/Seite1.apg")));
    album::tTextElement text;
    text.Eingabetext = "Am <See>";
    text.Breite = 100;
    text.Hoehe = 20;
    kern().SeitenDaten[1].Texte.push_back(text);
    kern().SeitenDaten[1].Suchmaschinen.push_back(album::tSuchElement{});

    // An HTML name in the save-as dialog writes the page's web page beside its search files; the
    // page keeps its own file and name.
    mDialoge->dateien = {pfad("web/Seite1.htm")};
    fs::create_directories(pfad("web"));
    f->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto bytes = testhilfe::LiesBytes(pfad("web/Seite1.htm"));
    const std::string html(bytes.begin(), bytes.end());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u) << html;
    EXPECT_NE(html.find("Am &lt;See&gt;"), std::string::npos) << html;
    EXPECT_TRUE(fs::exists(pfad("web/suchscr.js")));
    EXPECT_TRUE(fs::exists(pfad("web/daten.js")));
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, pfad("web/"));
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Seite1.apg");
    EXPECT_EQ(f->windowTitle(), "Seite1");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // A MIDI page sound goes to the web page as an Ogg file named after it; a damaged one leaves
    // the page silent, and the notice names the file and why.
    if (platform::FindeKlangschrift().empty())
        return;
    testhilfe::SchreibeBytes(pfad("alben/Lied.mid"), testhilfe::MidiNote(2));
    kern().SeitenDaten[1].Seitenklang = pfad("alben/Lied.mid");
    mDialoge->dateien = {pfad("web/Seite1.htm")};
    f->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto mitKlang = testhilfe::LiesBytes(pfad("web/Seite1.htm"));
    EXPECT_NE(std::string(mitKlang.begin(), mitKlang.end()).find("<audio id=\"brklang\" src=\"Lied.ogg\" loop"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(pfad("web/Lied.ogg")));
    EXPECT_TRUE(fs::exists(pfad("web/brklang.js")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    testhilfe::SchreibeBytes(pfad("alben/Kaputt.mid"), {'M', 'T', 'h', 'd'});
    kern().SeitenDaten[1].Seitenklang = pfad("alben/Kaputt.mid");
    mDialoge->dateien = {pfad("web/Seite1.htm")};
    f->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto ohneKlang = testhilfe::LiesBytes(pfad("web/Seite1.htm"));
    EXPECT_EQ(std::string(ohneKlang.begin(), ohneKlang.end()).find("<audio"), std::string::npos);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("Kaputt.mid (Die MIDI-Datei ist beschädigt oder enthält keinen Klang.)"),
              std::string::npos)
        << mMeldungen->gezeigt[0].text;
}

// The files a web page brings along into the chosen folder replace links of their names there;
// what the links lead to stays as it was.
TEST_F(NotePad, SeiteAlsWebseiteSchreibtNichtDurchVerweise)
{
    seiten::frmNotePad* f = fenster(1);
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    f->mnuFSave_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    kern().SeitenDaten[1].Suchmaschinen.push_back(album::tSuchElement{});
    fs::create_directories(pfad("web"));
    fs::create_directories(pfad("draussen"));
    testhilfe::SchreibeBytes(pfad("draussen/fremd"), {'f'});
    for (const char* name : {"suchscr.js", "daten.js"})
        fs::create_symlink(pfad("draussen/fremd"), pfad("web/") + name);
    mDialoge->dateien = {pfad("web/Seite1.htm")};
    f->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    for (const char* name : {"suchscr.js", "daten.js"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad("web/") + name))) << name;
    EXPECT_EQ(testhilfe::LiesBytes(pfad("draussen/fremd")), std::vector<uint8_t>{'f'});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// A picture of the page that is missing leaves a grey box in the web page, and the notice names it.
TEST_F(NotePad, SeiteAlsWebseiteNenntEinFehlendesBild)
{
    seiten::frmNotePad* f = fenster(1);
    mDialoge->dateien = {pfad("alben/Reise.apr")};
    f->mnuFSave_Click();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    album::tBildElement bild;
    bild.Bilddatei = pfad("fehlt.jpg");
    bild.Breite = 40;
    bild.Hoehe = 30;
    kern().SeitenDaten[1].Bilder.push_back(bild);
    fs::create_directories(pfad("web"));
    mDialoge->dateien = {pfad("web/Seite1.htm")};
    f->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto bytes = testhilfe::LiesBytes(pfad("web/Seite1.htm"));
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(">fehlt.jpg</span>"), std::string::npos);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Diese Bilder fehlen im Web-Album:\r" + pfad("fehlt.jpg") + " (Datei fehlt)");
}

TEST_F(NotePad, VorlagenImSeitenfenster)
{
    const int16_t slot = seitenfenster::OeffneVorlage(seitenfenster::Vorlagenart::Seite);
    seiten::frmNotePad* f = fenster(slot);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Seitenvorlage");
    EXPECT_EQ(mBereich->activeSubWindow(), f);
    EXPECT_EQ(seitenfenster::OeffneVorlage(seitenfenster::Vorlagenart::Seite), slot);  // the open one comes forward
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 1);  // a template is no page of the album

    kern().SeitenDaten[static_cast<size_t>(slot)].Hintergrundfarbe = 0x445566;
    seitenfenster::UebernimmVorlagenfenster();
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe, 0x445566);
    // Closing writes the record back without a question, even when it is modified.
    kern().SeitenDaten[static_cast<size_t>(slot)].Hintergrundfarbe = 0x778899;
    kern().SeitenStatus[static_cast<size_t>(slot)].Geaendert = -1;
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_EQ(kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe, 0x778899);
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(slot)].Frei, -1);

    kern().ProgrammOptionen.Sprache = "englisch";
    const int16_t umschlag = seitenfenster::OeffneVorlage(seitenfenster::Vorlagenart::Umschlag);
    EXPECT_EQ(fenster(umschlag)->windowTitle(), "Cover template");
}

}  // namespace
