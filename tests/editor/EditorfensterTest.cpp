// The photo designer's window over its model: captions in both languages, the tree and the panel in
// front, sliders and text boxes following the model, the test view's height, the batch button.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QGroupBox>

#include <gtest/gtest.h>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "support/Fangdateien.h"
#include "support/Hilfezitate.h"
#include "support/Markupwache.h"
#include "support/SkriptDialoge.h"
#include "support/Textplatz.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmBildteilen.h"
#include "tools/editor/fenster/frmRedEYe.h"
#include "tools/editor/fenster/frmRezise.h"
#include "ui/Gestaltung.h"
#include "ui/QtAnwendung.h"

namespace {

class FensterTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
    }
    template <class W>
    W* element(editor::frmBildbearbeitung& f, const char* name)
    {
        auto* w = qobject_cast<W*>(f.Steuerelement(QString::fromUtf8(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(FensterTest, EnglischeBeschriftungenUndBaum)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    editor::frmBildbearbeitung f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), "Assistant Photo Design");
    EXPECT_EQ(element<QPushButton>(f, "cmdWeiter")->accessibleName(), "Next >");  // the caption drawn on its face
    auto* baum = element<QTreeWidget>(f, "TrvFotoDesign");
    ASSERT_EQ(baum->topLevelItemCount(), 3);
    EXPECT_EQ(baum->topLevelItem(0)->text(0), "Rezise");
    EXPECT_TRUE(baum->topLevelItem(0)->isExpanded());
    EXPECT_EQ(f.PanelStapel()->currentWidget()->objectName(), "frmStart");

    // A design node brings the general panel, set up and captioned for it.
    f.modell().TrvFotoDesign_NodeClick("Schwarz/Weiss");
    f.Aktualisiere();
    auto* panel = qobject_cast<QGroupBox*>(f.PanelStapel()->currentWidget());
    EXPECT_EQ(panel->objectName(), "frmAllgemein");
    EXPECT_EQ(panel->title(), "2) Select a parameter (Black/White)");
    EXPECT_EQ(element<QSlider>(f, "sldParameter1")->value(), 127);
    EXPECT_EQ(element<QLineEdit>(f, "txtParameter1")->text(), "127");
    f.modell().TrvFotoDesign_NodeClick("SchwarzWeiss");
    f.Aktualisiere();
    EXPECT_EQ(f.PanelStapel()->currentWidget()->objectName(), "frmSchwarzWeiss");
}

// "Laden" and "Speichern" of the adjustment list offer their file type under its own name.
TEST_F(FensterTest, ListendialogeNennenDieBildanpassungsliste)
{
    const auto dialoge = std::make_shared<testhilfe::SkriptDialoge>();
    album::SetzeDialogdienst(dialoge);
    for (const auto& [sprache, typ] : {std::pair{"deutsch", "Bildanpassungsliste (*.apb)"},
                                       std::pair{"englisch", "Image adjustment list (*.apb)"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        editor::frmBildbearbeitung f;
        f.Form_Load();
        dialoge->dateiAnfragen.clear();
        element<QPushButton>(f, "cmdöffnen")->click();
        element<QPushButton>(f, "cmdSpeichern")->click();
        ASSERT_EQ(dialoge->dateiAnfragen.size(), 2u) << sprache;
        for (const album::DateiAnfrage& a : dialoge->dateiAnfragen)
            EXPECT_EQ(a.filter.at(static_cast<size_t>(a.filterIndex - 1)).beschreibung, typ) << sprache;
    }
    album::SetzeDialogdienst(nullptr);
}

TEST_F(FensterTest, ReglerTextfelderUndTestansicht)
{
    editor::frmBildbearbeitung f;
    f.Form_Load();
    element<QSlider>(f, "sldColor")->setValue(50);
    EXPECT_EQ(f.modell().panele.sldColor.wert, 50);
    EXPECT_EQ(element<QLineEdit>(f, "txtColor")->text(), "50");

    EXPECT_EQ(f.height(), 361);
    element<QPushButton>(f, "cmdFarbeTest")->click();  // a test opens the test view
    EXPECT_EQ(f.height(), 566);
    f.modell().cmdWeiter_Click();
    f.modell().cmdWeiter_Click();
    f.Aktualisiere();
    EXPECT_EQ(f.height(), 361);
    EXPECT_EQ(f.Seiten()->currentIndex(), 2);

    EXPECT_FALSE(element<QPushButton>(f, "cmdFertig")->isEnabled());
    element<QPushButton>(f, "cmdKontrastÜbern")->click();
    EXPECT_TRUE(element<QPushButton>(f, "cmdFertig")->isEnabled());
    EXPECT_EQ(f.modell().List1.Zeilen().front(), "Kontrast(5)");
}

// The panels' boxes typed with the user's keys, in both languages: a box keeps what is typed, its
// slider follows a number the box takes, and once the box is left a text the box does not take is
// refused with the message that says why, the value before coming back. (Each key once rewrote a
// box from its slider: "12,5" became 125, "-30" typed over 12 became 123, "1.5" in the contrast
// became 2, and "abc" or an emptied size box became 0.)
TEST_F(FensterTest, GetippteZahlenDerPanele)
{
    struct Fall {
        const char* knoten;  // the design chosen in the tree
        const char* feld;
        const char* vorher;  // typed and taken first
        const char* getippt;
        const char* danach;  // the box once left: what was typed, or the value before it
        int32_t wert;        // the slider's value then
    } faelle[] = {
        {"Helligkeit", "txtBrightness", "12", "12,5", "12", 12},
        {"Helligkeit", "txtBrightness", "12", "12.5", "12", 12},
        {"Helligkeit", "txtBrightness", "12", "7,3", "12", 12},
        {"Helligkeit", "txtBrightness", "12", ",5", "12", 12},
        {"Helligkeit", "txtBrightness", "12", "-3,5", "12", 12},
        {"Helligkeit", "txtBrightness", "12", "-30", "-30", -30},
        {"Helligkeit", "txtBrightness", "12", "250", "12", 12},
        {"Kontrast", "txtKontrast", "5", "1.5", "5", 5},
        {"Kontrast", "txtKontrast", "5", "-40", "-40", -40},
        {"Größe", "txtBreitePozent", "100", "abc", "100", 0},
        {"Größe", "txtBreitePozent", "100", "", "100", 0},
        {"Größe", "txtBreitePozent", "100", "1500", "100", 0},
        {"Größe", "txtBreitePozent", "100", "050", "50", 0},
        // A design's box takes the numbers of that design's slider (Gamma: 0 to 200).
        {"Gamma", "txtParameter1", "100", "150", "150", 0},
        {"Gamma", "txtParameter1", "100", "250", "100", 0},
    };
    for (const bool englisch : {false, true}) {
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.feld) + " \"" + fall.getippt + "\"" + (englisch ? " englisch" : ""));
            mMeldungen->gezeigt.clear();
            editor::frmBildbearbeitung f;
            f.Form_Load();
            f.modell().TrvFotoDesign_NodeClick(fall.knoten);
            f.Aktualisiere();
            f.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
            auto* feld = element<QLineEdit>(f, fall.feld);
            testhilfe::TippeUndVerlasse(*feld, QString::fromUtf8(fall.vorher));
            EXPECT_EQ(feld->text().toStdString(), fall.vorher);
            testhilfe::TippeUndVerlasse(*feld, QString::fromUtf8(fall.getippt));
            const bool abgelehnt = std::string(fall.danach) != fall.getippt;
            if (abgelehnt && std::string(fall.getippt) != "050") {
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                const std::string feldname = fall.feld;
                const auto regel = feldname == "txtBreitePozent" ? editor::Groessenwahl::kProzent
                                   : feldname == "txtParameter1" ? album::GanzeZahlen(0, 200)
                                   : feldname == "txtKontrast"   ? editor::Zahlregel(f.modell().panele.sldKontrast)
                                                                 : editor::Zahlregel(f.modell().panele.Slider1);
                EXPECT_EQ(mMeldungen->gezeigt[0].text, album::Ablehnung(fall.getippt, regel)->text);
            } else {
                EXPECT_TRUE(mMeldungen->gezeigt.empty());
            }
            EXPECT_EQ(feld->text().toStdString(), fall.danach);
            const editor::Panele& p = f.modell().panele;
            if (std::string(fall.feld) == "txtBrightness")
                EXPECT_EQ(p.Slider1.wert, fall.wert);
            else if (std::string(fall.feld) == "txtKontrast")
                EXPECT_EQ(p.sldKontrast.wert, fall.wert);
            else if (std::string(fall.feld) == "txtParameter1")
                EXPECT_EQ(f.modell().allgemein.p1.text, fall.danach);
            else
                EXPECT_EQ(p.groesse.txtBreitePozent, fall.danach);
        }
    }
}

TEST_F(FensterTest, NeueDateiFelderUndGroessenfelder)
{
    editor::frmBildbearbeitung f;
    f.Form_Load();
    element<QWidget>(f, "OpSpeichern0");
    qobject_cast<QAbstractButton*>(f.Steuerelement("OpSpeichern0"))->click();
    EXPECT_TRUE(f.modell().ueberschreiben);
    EXPECT_FALSE(element<QWidget>(f, "cmbDateityp")->isEnabled());
    EXPECT_TRUE(element<QWidget>(f, "txtJPGKompression")->isEnabled());
    qobject_cast<QAbstractButton*>(f.Steuerelement("optGröße1"))->click();
    EXPECT_TRUE(element<QWidget>(f, "txtBreitePixel")->isEnabled());
    EXPECT_FALSE(element<QWidget>(f, "txtBreitePozent")->isEnabled());
}

// A batch run with a brightness step: the timing goes to the trace log, never into a box the
// user has to click away for every picture.
TEST_F(FensterTest, HelligkeitImStapellaufMisstNurInsProtokoll)
{
    for (const bool testmodus : {false, true}) {
        album::kern().Testmodus = testmodus;
        std::filesystem::remove(album::kern().Programmpfad + "Brist.txt");
        mMeldungen->gezeigt.clear();
        editor::frmBildbearbeitung f;
        f.modell().listeAlleBilder.clear();
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            ASSERT_TRUE(imaging::SpeichereDIB(*explorertest::Bild(8, 6, [](int32_t x, int32_t y) {
                return explorertest::Farbe{static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 9), 80};
            }), pfad(name), 90));
            f.modell().listeAlleBilder.push_back(pfad(name));
        }
        f.Form_Load();
        f.modell().txtSpeichernNameAnhaengen = "Hell";
        f.modell().List1.FuegeEin("Helligkeit(10, 1)");
        f.Aktualisiere();
        element<QPushButton>(f, "cmdFertig")->click();
        ASSERT_TRUE(testhilfe::WarteAufArbeiten());
        EXPECT_TRUE(std::filesystem::exists(pfad("cHell.jpg")));
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        const auto spur = testhilfe::LiesBytes(album::kern().Programmpfad + "Brist.txt");
        const std::string text(spur.begin(), spur.end());
        size_t zeilen = 0;
        for (size_t p = text.find("Batch brightness"); p != std::string::npos; p = text.find("Batch brightness", p + 1))
            ++zeilen;
        EXPECT_EQ(zeilen, testmodus ? 3u : 0u);
    }
    album::kern().Testmodus = false;
}

// "Fertig" shows what the run reports, in the user's language, and writes the other pictures.
TEST_F(FensterTest, FertigZeigtDenFehlerDesLaufs)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {1, 2, 3});
    ASSERT_TRUE(imaging::SpeichereDIB(*explorertest::Bild(8, 6, [](int32_t, int32_t) {
        return explorertest::Farbe{40, 80, 120};
    }), pfad("gut.png"), 90));
    editor::frmBildbearbeitung f;
    f.modell().listeAlleBilder = {pfad("kaputt.png"), pfad("gut.png")};
    f.Form_Load();
    f.modell().txtSpeichernNameAnhaengen = "Neu";
    f.modell().List1.FuegeEin("SW-Photo");
    f.Aktualisiere();
    // The run works beside the window, which goes on meanwhile and shows the failure as it comes.
    element<QPushButton>(f, "cmdFertig")->click();
    EXPECT_TRUE(f.modell().laeuft);
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_FALSE(f.modell().laeuft);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "The picture could not be read: " + pfad("kaputt.png"));
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Error");
    EXPECT_TRUE(std::filesystem::exists(pfad("gutNeu.jpg")));
}

// A picture too large for the program is named so with its size when the window shows it at its
// start and when "1:1" is pressed.
TEST_F(FensterTest, DieVorschauNenntEinZuGrossesBild)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    testhilfe::SchreibeBytes(pfad("gross.psd"), fangdateien::PsdKopf(20000, 15000));
    editor::frmBildbearbeitung f;
    f.modell().listeAlleBilder = {pfad("gross.psd")};
    f.Form_Load();
    const std::string text = "Das Bild ist zu groß: 20000 × 15000 Bildpunkte";
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mMeldungen->gezeigt.size() == 1; }));
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind(text, 0), 0u) << mMeldungen->gezeigt[0].text;
    element<QPushButton>(f, "cmdOriginal1zu1")->click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return mMeldungen->gezeigt.size() == 2; }));
    EXPECT_EQ(mMeldungen->gezeigt[1].text.rfind(text, 0), 0u) << mMeldungen->gezeigt[1].text;
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
}

// The run's status names each picture by its file's name as it is, also one that looks like
// markup; looked at while the run reports the picture it could not read.
TEST_F(FensterTest, DerStatusNenntDasBildWieEsHeisst)
{
    const std::string bild = pfad(testhilfe::kMarkup.toStdString() + ".png");
    testhilfe::SchreibeBytes(bild, {1, 2, 3});
    testhilfe::Markupwache wache;
    class Blick : public album::IMeldungsdienst {
    public:
        explicit Blick(testhilfe::Markupwache& w) : mWache(w) {}
        std::string Zeige(const std::string&, album::Stil, const std::string&) override
        {
            mWache.Sieh();
            return {};
        }

    private:
        testhilfe::Markupwache& mWache;
    };
    album::SetzeMeldungsdienst(std::make_shared<Blick>(wache));
    editor::frmBildbearbeitung f;
    f.modell().listeAlleBilder = {bild};
    f.Form_Load();
    f.modell().List1.FuegeEin("SW-Photo");
    f.Aktualisiere();
    element<QPushButton>(f, "cmdFertig")->click();
    ASSERT_TRUE(testhilfe::WarteAufArbeiten());
    album::SetzeMeldungsdienst(mMeldungen);
    EXPECT_EQ(wache.gesehen, std::set<std::string>{"frmBildbearbeitung/lblStatus"});
    EXPECT_EQ(wache.markup, std::set<std::string>{});
}

}  // namespace

namespace {

// Every caption of the picture tools shows whole in either language, in the font the windows
// have here: the design tree and its group title, the panels, the resize settings.
TEST_F(FensterTest, AlleTexteStehenGanzDa)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        editor::frmBildbearbeitung design;
        design.Form_Load();
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(design), std::vector<std::string>{});
        EXPECT_GE(design.width(), 591);
        editor::frmRezise groesse;
        groesse.layout()->activate();
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(groesse), std::vector<std::string>{});
        editor::frmRedEYe augen;
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(augen), std::vector<std::string>{});
        editor::frmBildteilen teilen({});
        teilen.layout()->activate();
        EXPECT_EQ(testhilfe::AbgeschnitteneTexte(teilen), std::vector<std::string>{});
    }
}


// The panels' sliders step by 1 on the arrow keys and by their large change on a click on the track,
// with their tick marks, as the panels give them (the platform's 1 / 5 and a tick every 1 where a
// panel gives none).
TEST_F(FensterTest, ReglerSchrittUndTeilung)
{
    editor::frmBildbearbeitung design;
    design.Form_Load();
    struct Fall {
        const char* name;
        int seite, teilung;
    };
    for (const Fall& f : {Fall{"sldWeichz", 5, 10}, Fall{"sldSchärfen", 5, 5}, Fall{"sldKontrast", 5, 10},
                          Fall{"Slider1", 5, 10}, Fall{"sldColor", 5, 10}, Fall{"sldRedNoiseRadius", 1, 1},
                          Fall{"sldRedNoiseSchwelle", 5, 10}, Fall{"sldRedNoiseSchwelleOben", 5, 10},
                          Fall{"sldRipple", 5, 1}, Fall{"SldWave", 5, 1}}) {
        auto* s = design.findChild<QSlider*>(QString::fromUtf8(f.name));
        ASSERT_NE(s, nullptr) << f.name;
        EXPECT_EQ(s->singleStep(), 1) << f.name;
        EXPECT_EQ(s->pageStep(), f.seite) << f.name;
        EXPECT_EQ(s->tickInterval(), f.teilung) << f.name;
    }
    // A click on the track right of the thumb: contrast 5 → 10.
    auto* kontrast = design.findChild<QSlider*>(QStringLiteral("sldKontrast"));
    kontrast->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(kontrast->value(), 10);
}

// The help topic on the photo tools quotes the four tool windows as they write their captions, in
// each book's language.
TEST_F(FensterTest, DieHilfeZitiertDieWerkzeugfenster)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        album::kern().ProgrammOptionen.Sprache = sprache;
        editor::frmBildbearbeitung design;
        design.Form_Load();
        editor::frmRezise groesse;
        editor::frmRedEYe augen;
        editor::frmBildteilen teilen({});
        testhilfe::PruefeHilfezitate(buch, "Bildwerkzeuge.htm", {&design, &groesse, &augen, &teilen});
    }
}

}  // namespace
