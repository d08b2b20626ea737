// The wizard's window: the start panel, the step buttons and the captions in both languages.

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QLocale>
#include <QSlider>
#include <QTest>

#include "AssistentFixture.h"
#include "album/Dialoge.h"
#include "album/Eingabe.h"
#include "album/Kern.h"
#include "album/Meldungsstil.h"
#include "support/Gebietsschema.h"
#include "support/Arbeitshalt.h"
#include "support/Bytefolgen.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "app/wizard/frmWizzard.h"
#include "pages/Seitenbau.h"
#include "support/Hilfezitate.h"

namespace {

using album::kern;

class WizzardFenster : public testhilfe::AssistentTestbasis {
protected:
    // A press of the left button on the label with this text.
    static void klicke(QWidget& fenster, const QString& text)
    {
        for (auto* l : fenster.findChildren<QLabel*>()) {
            if (l->text() != text)
                continue;
            const QPointF punkt(2, 2);
            QMouseEvent druck(QEvent::MouseButtonPress, punkt, l->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(l, &druck);
            return;
        }
        ADD_FAILURE() << "no label " << text.toStdString();
    }
    // From the start panel to step 4, the frames.
    static void zuDenRahmen(assistent::frmWizzard& f)
    {
        f.Command1_Click();
        for (int i = 0; i < 3; ++i)
            f.cmdWeiter_Click();
        ASSERT_EQ(f.Logik().Schritt(), 4);
    }
    [[nodiscard]] static QPushButton* knopf(QWidget& fenster, const QString& text)
    {
        for (auto* k : fenster.findChildren<QPushButton*>())
            if (k->text() == text)
                return k;
        return nullptr;
    }
};

TEST_F(WizzardFenster, StartfeldUndSchritte)
{
    bool playmodeAus = false;
    seiten::seitenbau().SpielmodusAus = [&] { playmodeAus = true; };
    assistent::frmWizzard f({}, true);
    EXPECT_TRUE(playmodeAus);
    EXPECT_EQ(f.windowTitle(), "Album Wizzard");
    EXPECT_FALSE(f.picStarter()->isHidden());
    f.Command1_Click();
    EXPECT_TRUE(f.picStarter()->isHidden());
    QPushButton* weiter = knopf(f, QStringLiteral("Weiter >"));
    QPushButton* fertig = knopf(f, QStringLiteral("Fertig"));
    ASSERT_TRUE(weiter && fertig);
    EXPECT_FALSE(fertig->isEnabled());
    for (int i = 0; i < 4; ++i)
        f.cmdWeiter_Click();
    EXPECT_FALSE(weiter->isEnabled());
    EXPECT_TRUE(fertig->isEnabled());
    // The label beside the box switches box and flag together.
    auto* box = f.picStarter()->findChild<QCheckBox*>(QStringLiteral("chkDiesesFensterNichtMehr"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    klicke(*f.picStarter(), QStringLiteral("  Dieses Fenster nicht mehr zeigen"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_NE(kern().ProgrammOptionen.AssistentNichtZeigen, 0);
}

// Return as the keys go from the start panel: "START" opens the steps, each Return goes on with
// "Weiter >", and in the last step, where "Weiter >" is greyed, Return finishes: the keys never
// rest on "Abbrechen" beside it.
TEST_F(WizzardFenster, ReturnGehtWeiterUndFertigtImLetztenSchritt)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        int gestartet = 0;
        assistent::frmWizzard::Dienste d;
        d.StarteAlbumbau = [&](const assistent::Uebergabe&) { ++gestartet; };
        d.FrageOrdner = [this, sprache](const std::string&) { return pfad(std::string("Album-") + sprache); };
        assistent::frmWizzard f(d, true);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const auto zeileneinschub = [&] {
            ASSERT_NE(f.focusWidget(), nullptr);
            QTest::keyClick(f.focusWidget(), Qt::Key_Return);
        };
        zeileneinschub();
        EXPECT_TRUE(f.picStarter()->isHidden());
        EXPECT_EQ(f.Logik().Schritt(), 1);
        for (int schritt = 2; schritt <= 5; ++schritt) {
            if (schritt == 4) {  // in step 3: a picture for the page
                mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("foto.png", 30, 20))};
                f.cmdBildHinzufuegen_Click();
                ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
            }
            zeileneinschub();
            EXPECT_EQ(f.Logik().Schritt(), schritt);
        }
        f.cmdVerzeichnis_Click();
        EXPECT_EQ(f.focusWidget(), knopf(f, QString::fromUtf8(album::Text("Fertig", "Ready"))));
        zeileneinschub();
        EXPECT_TRUE(testhilfe::WarteBis([&] { return !f.isVisible(); }));
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(gestartet, 1);
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    }
}

// Every close but the finish ("Abbrechen", Escape, the close box) drops what the wizard holds:
// once a page was added or a picture chosen it asks first, "Nein" its default, and on "Nein" it
// stays as it was. With nothing put together it closes unasked.
TEST_F(WizzardFenster, SchliessenFragtBevorEsSeitenUndBilderVerwirft)
{
    const std::function<void(assistent::frmWizzard&)> wege[] = {
        [](assistent::frmWizzard& f) { knopf(f, QString::fromUtf8(album::Text("Abbrechen", "Cancel")))->click(); },
        [](assistent::frmWizzard& f) { QTest::keyClick(f.focusWidget(), Qt::Key_Escape); },
        [](assistent::frmWizzard& f) { f.close(); },
    };
    for (const char* sprache : {"deutsch", "englisch"})
        for (size_t weg = 0; weg < std::size(wege); ++weg) {
            SCOPED_TRACE(std::string(sprache) + ", way " + std::to_string(weg));
            kern().ProgrammOptionen.Sprache = sprache;
            mMeldungen->gezeigt.clear();
            {
                assistent::frmWizzard leer({}, true);
                leer.show();
                leer.Command1_Click();
                leer.cmdWeiter_Click();
                wege[weg](leer);
                EXPECT_FALSE(leer.isVisible());
                EXPECT_TRUE(mMeldungen->gezeigt.empty());
            }
            int gestartet = 0;
            assistent::frmWizzard::Dienste d;
            d.StarteAlbumbau = [&](const assistent::Uebergabe&) { ++gestartet; };
            assistent::frmWizzard f(d, true);
            f.show();
            f.Command1_Click();
            f.cmdWeiter_Click();
            f.cmdWeiter_Click();
            f.cmdSeiteHinzufuegen_Click();
            mMeldungen->antworten = {"nein"};
            wege[weg](f);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Logik().Daten().WizzardSeiten.size(), 3u);
            ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
            const auto& frage = mMeldungen->gezeigt[0];
            EXPECT_EQ(frage.text, album::Text("Den Assistenten schließen? Die Seiten und Bilder, die Sie gewählt haben, gehen dabei verloren.",
                                              "Close the wizard? The pages and pictures you have chosen will be lost."));
            EXPECT_EQ(frage.stil, album::Stil::JaNein | album::Stil::Frage | album::Stil::ZweiterKnopf);
            mMeldungen->antworten = {"ja"};
            wege[weg](f);
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.result(), QDialog::Rejected);
            EXPECT_EQ(gestartet, 0);
        }
}

// The help button lies above every step's frame, so a click on it reaches it at each step.
TEST_F(WizzardFenster, DerHilfeknopfIstAnJedemSchrittZuErreichen)
{
    int hilfe = 0;
    assistent::frmWizzard::Dienste d;
    d.Hilfe = [&] { ++hilfe; };
    assistent::frmWizzard f(std::move(d), true);
    f.show();
    f.Command1_Click();
    QPushButton* knopfHilfe = knopf(f, QStringLiteral("?"));
    ASSERT_NE(knopfHilfe, nullptr);
    for (int schritt = 0; schritt < 5; ++schritt) {
        const QPoint mitte = knopfHilfe->mapTo(&f, knopfHilfe->rect().center());
        EXPECT_EQ(f.childAt(mitte), knopfHilfe) << schritt;
        f.cmdWeiter_Click();
    }
}

TEST_F(WizzardFenster, EnglischeBeschriftungen)
{
    kern().ProgrammOptionen.Sprache = "englisch";
    assistent::frmWizzard f({}, false);
    EXPECT_EQ(f.windowTitle(), "Brisora Wizzard");
    EXPECT_TRUE(f.picStarter()->isHidden());
    for (const char* text : {"< Back", "Next >", "Cancel", "Ready", "Add Page", "Add Picture", "Delete Picture", "Search",
                             "Change ..."})
        EXPECT_NE(knopf(f, QString::fromUtf8(text)), nullptr) << text;
}

TEST_F(WizzardFenster, FertigSchliesstNurWennDerBauStartet)
{
    int gestartet = 0;
    assistent::frmWizzard::Dienste d;
    d.StarteAlbumbau = [&](const assistent::Uebergabe&) { ++gestartet; };
    std::string antwort = pfad("Ziel");
    d.FrageOrdner = [&](const std::string&) { return antwort; };
    assistent::frmWizzard f(d, false);
    f.show();
    f.cmdVerzeichnis_Click();
    // The chooser's "no folder" is no folder for the album: the one chosen stays.
    antwort = "FREI";
    f.cmdVerzeichnis_Click();
    mMeldungen->antworten = {"nein"};  // no pictures: do not build yet
    f.cmdFertig_Click();
    EXPECT_TRUE(f.isVisible());
    mMeldungen->antworten = {"ja"};
    f.cmdFertig_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(gestartet, 1);
    EXPECT_EQ(kern().AlbumDaten.Albumpfad, pfad("Ziel/"));
}

// The help topic quotes the start panel's and the steps' captions as the window writes them, in
// each book's language.
TEST_F(WizzardFenster, DieHilfeZitiertSeineBeschriftungen)
{
    for (const auto& [buch, sprache] : {std::pair{"de", "deutsch"}, std::pair{"en", "englisch"}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        assistent::frmWizzard f({}, true);
        testhilfe::PruefeHilfezitate(buch, "Wizzard.htm", f);
    }
}

// The frame's texture is read beside the wizard: while that is held its "Suchen" has returned and
// the width slider still draws the preview, in the plain colour, and the texture shows once it is in.
TEST_F(WizzardFenster, DieRahmentexturWirdNebenDemFensterGelesen)
{
    assistent::frmWizzard f({}, true);
    ASSERT_NO_FATAL_FAILURE(zuDenRahmen(f));
    f.Logik().optBilderRahmen_Click(true);
    f.Seiten();
    // The frame's middle row, 3 pixels in: red (lit) once the red texture is in.
    const auto rot = [&f] {
        const imaging::cDIBSection& b = f.Logik().Rahmenbild();
        const uint8_t* p = b.m_lPtr() + static_cast<size_t>(b.Height() / 2) * b.BytesPerScanLine() + 3 * 3;
        return p[2] > p[1] + 80 && p[2] > p[0] + 80;
    };
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("holz.png", 16, 16, Qt::red))};
    QSlider* breite = f.findChildren<QSlider*>().value(0);
    ASSERT_NE(breite, nullptr);
    {
        testhilfe::Arbeitshalt halt;
        QPushButton* suchen = knopf(f, QStringLiteral("Suchen"));
        ASSERT_NE(suchen, nullptr);
        suchen->click();
        EXPECT_GT(album::LaufendeArbeiten(), 0) << "the wizard waited for its texture";
        EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
        breite->setValue(30);
        EXPECT_EQ(f.Logik().Rahmen().breite, 30);
        ASSERT_TRUE(f.Logik().RahmenbildDa());
        EXPECT_FALSE(rot());
    }
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    EXPECT_TRUE(rot());
}

// The frame's width, shadow and light each take a number typed into the box beside its slider as
// a move of the slider does, under every system locale in both languages: whole numbers from 0 to
// 100. Anything else is refused with the message that says why once the box is left, and the box
// and its slider show the value before. (The boxes once read the system's locale and dropped what
// they could not read: "12,5" became 12, "-5" became 5, "250" became 25.)
TEST_F(WizzardFenster, RahmenwerteNehmenGetippteZahlen)
{
    struct Fall {
        const char* getippt;
        std::optional<int> deutsch, englisch;  // the value taken; nothing where it is refused
    } faelle[] = {
        {"10", 10, 10},  {"0", 0, 0},   {"100", 100, 100}, {"250", {}, {}}, {"12,5", {}, {}},
        {"12.5", {}, {}}, {"-5", {}, {}}, {"abc", {}, {}},   {"007", 7, 7},
    };
    testhilfe::InJedemGebietsschemaUndJederSprache([&](const char* name, bool englisch) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        assistent::frmWizzard f({}, true);
        ASSERT_NO_FATAL_FAILURE(zuDenRahmen(f));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, testhilfe::kWartefristMs));
        const QLineEdit* boxen[] = {f.findChild<QLineEdit*>("txtRahmenDicke"), f.findChild<QLineEdit*>("txtRahmenSchatten"),
                                    f.findChild<QLineEdit*>("txtRahmenLicht")};
        const auto regler = f.findChildren<QSlider*>();
        ASSERT_EQ(regler.size(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* box = const_cast<QLineEdit*>(boxen[i]);
            ASSERT_NE(box, nullptr);
            for (const Fall& fall : faelle) {
                SCOPED_TRACE(std::to_string(i) + " \"" + fall.getippt + "\"");
                const std::optional<int> erwartet = englisch ? fall.englisch : fall.deutsch;
                const int vorher = regler[i]->value();
                mMeldungen->gezeigt.clear();
                // Every key shows what it typed while the slider follows ("007" is not made "7"
                // under the caret).
                testhilfe::Tippe(*box, QString::fromUtf8(fall.getippt));
                EXPECT_EQ(box->text().toStdString(), fall.getippt);
                QTest::keyClick(box, Qt::Key_Tab);
                if (!erwartet) {
                    ASSERT_TRUE(testhilfe::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
                    EXPECT_EQ(mMeldungen->gezeigt[0].text, album::Ablehnung(fall.getippt, album::GanzeZahlen(0, 100))->text);
                }
                EXPECT_EQ(regler[i]->value(), erwartet.value_or(vorher));
                EXPECT_EQ(box->text().toStdString(), std::to_string(erwartet.value_or(vorher)));
            }
        }
        // A slider moved writes its box; the album takes the sliders' values.
        regler[1]->setValue(40);
        EXPECT_EQ(boxen[1]->text(), "40");
        EXPECT_EQ(f.Logik().Rahmen().breite, 7);
        EXPECT_EQ(f.Logik().Rahmen().schatten, 40);
        EXPECT_EQ(f.Logik().Rahmen().licht, 7);
    });
    QLocale::setDefault(QLocale::c());
}

// "Bild hinzufügen" takes only what the pages read whole as a picture: a text behind a PNM header
// and a PNG whose pixels are garbage, both under photos' names, are named and left out, in the
// user's language; the photo beside them is added. They are judged beside the window: while that
// is held the button has returned and the list waits, a second press asks nothing, and the list
// shows the photo once it is in.
TEST_F(WizzardFenster, BildHinzufuegenNimmtNurGanzeBilder)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        const bool en = std::string(sprache) == "englisch";
        assistent::frmWizzard f({}, true);
        f.Command1_Click();
        const std::string foto = bilddatei("foto.png", 30, 20);
        const std::string pnmText = "P1\n4 2\nKontonummer 123 456\n";
        testhilfe::SchreibeBytes(pfad("pnm.jpg"), {pnmText.begin(), pnmText.end()});
        auto png = testhilfe::LiesBytes(bilddatei("rauschen.png", 30, 20));
        ASSERT_TRUE(testhilfe::VerwuerfelePngPixel(png));
        testhilfe::SchreibeBytes(pfad("muell.png"), png);
        mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {foto, pfad("pnm.jpg"), pfad("muell.png")}}};
        mMeldungen->gezeigt.clear();
        QPushButton* hinzu = knopf(f, QString::fromUtf8(en ? "Add Picture" : "Bild hinzufügen"));
        ASSERT_NE(hinzu, nullptr);
        auto* liste = f.findChild<QListWidget*>();
        ASSERT_NE(liste, nullptr);
        {
            testhilfe::Arbeitshalt halt;
            hinzu->click();
            EXPECT_GT(album::LaufendeArbeiten(), 0) << "the wizard waited for its pictures";
            EXPECT_TRUE(testhilfe::WarteBis([&] { return halt.Wartend() == 1; }));
            EXPECT_EQ(liste->count(), 0);
            hinzu->click();
            EXPECT_EQ(halt.Texte().size(), 1u);
        }
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
        EXPECT_EQ(liste->count(), 1);
        EXPECT_EQ(f.Logik().Bildnamen(), std::vector<std::string>{"foto.png"});
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const std::string& text = mMeldungen->gezeigt[0].text;
        EXPECT_EQ(text, std::string(en ? "These files cannot be read and were not added:"
                                       : "Diese Dateien können nicht gelesen werden und wurden nicht hinzugefügt:")
                            + "\r" + pfad("pnm.jpg") + "\r" + pfad("muell.png"));
    }
}

// "Bild löschen" far down a long list: the list keeps showing the rows it showed, and the picture
// that followed the deleted one is selected; the last one deleted selects the one before it.
TEST_F(WizzardFenster, BildLoeschenBehaeltDieStelleInDerListe)
{
    assistent::frmWizzard f({}, true);
    f.Command1_Click();
    std::vector<std::string> bilder;
    for (int i = 0; i < 40; ++i)
        bilder.push_back(bilddatei("bild" + std::to_string(100 + i) + ".png", 8, 8));
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), bilder}};
    knopf(f, QStringLiteral("Weiter >"))->click();
    knopf(f, QStringLiteral("Weiter >"))->click();
    knopf(f, QStringLiteral("Bild hinzufügen"))->click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !f.Logik().Liest(); }));
    f.show();
    auto* liste = f.findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 40);
    liste->scrollToItem(liste->item(30), QAbstractItemView::PositionAtCenter);
    liste->setCurrentRow(30);  // as a click on it selects it
    QCoreApplication::processEvents();
    const int oben = liste->verticalScrollBar()->value();
    ASSERT_GT(oben, 0);
    QPushButton* loeschen = knopf(f, QStringLiteral("Bild löschen"));
    ASSERT_NE(loeschen, nullptr);
    loeschen->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(liste->count(), 39);
    EXPECT_EQ(liste->currentItem()->text().toStdString(), "bild131.png");
    EXPECT_EQ(f.Logik().Vorschaudatei(), bilder[31]);
    EXPECT_EQ(liste->verticalScrollBar()->value(), oben);

    liste->setCurrentRow(38);
    loeschen->click();
    EXPECT_EQ(liste->currentItem()->text().toStdString(), "bild138.png");
    EXPECT_EQ(f.Logik().AktivesBild(), 38);
}

}  // namespace
