// The messages and questions of the options model, the batch resize settings and the photo
// designer reach the user through the running program's windows, in German and in English: the
// engines hand them back, the windows show them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "app/Optionendatei.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "options/Optionsfenster.h"
#include "support/Albumschritte.h"
#include "support/Programmfixture.h"
#include "support/TestUmgebung.h"
#include "support/Tippen.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"
#include "tools/editor/fenster/frmBildbearbeitung.h"
#include "tools/editor/fenster/frmRezise.h"
#include "ui/FrageDialog.h"
#include "ui/Modalanzeige.h"

using album::kern;

namespace {

class WerkzeugmeldungenTest : public programmlauf::Sprachentest {
protected:
    WerkzeugmeldungenTest() : Sprachentest(nullptr) {}

    [[nodiscard]] std::string T(const char* deutsch, const char* englischerText) const
    {
        return englisch() ? englischerText : deutsch;
    }

    // The options file a start reads: no wizard, the test's language, and `anpassen`'s changes.
    void schreibeOptionen(const std::function<void(album::tOptionen&)>& anpassen = {})
    {
        album::tOptionen o;
        o.AssistentNichtZeigen = album::kWahr;
        o.Sprache = GetParam();
        if (anpassen)
            anpassen(o);
        ASSERT_TRUE(start::SchreibeOptionen(kern().Programmpfad, o));
    }

    std::string bild(const std::string& name)
    {
        QImage b(40, 30, QImage::Format_RGB32);
        b.fill(Qt::darkCyan);
        EXPECT_TRUE(b.save(QString::fromStdString(pfad(name))));
        return pfad(name);
    }

    // The message box of the running program, if one is up.
    static ui::frmFrageJaNeinAlle* box()
    {
        return dynamic_cast<ui::frmFrageJaNeinAlle*>(QApplication::activeModalWidget());
    }

    // Types `text` into a field as the keyboard does, from the event loop: a message box it opens
    // must not block the test's own timer.
    static void tippeSpaeter(QLineEdit* feld, const QString& text)
    {
        QTimer::singleShot(0, feld, [feld, text] { testhilfe::TippeUndVerlasse(*feld, text); });
    }
    static void klickeSpaeter(QAbstractButton* knopf)
    {
        ASSERT_NE(knopf, nullptr);
        QTimer::singleShot(0, knopf, [knopf] { knopf->click(); });
    }

    std::vector<std::string> mTexte;  // the texts of the boxes the user answered, in order
};

INSTANTIATE_TEST_SUITE_P(Sprachen, WerkzeugmeldungenTest, ::testing::Values("deutsch", "englisch"));

bool enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

// "Optionen" of the main menu: a stored number outside its box's bounds is reported as the window
// fills and the box shows it within them; a typed one is refused once the box is left, and the box
// shows the value before.
TEST_P(WerkzeugmeldungenTest, OptionenMeldenZahlenAusserhalbDerGrenzen)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Albumname = "Reise";
    a.Albumpfad = mOrdner;
    a.Albumdatei = "Reise.apr";
    programmlauf::SpeichereSeiten(mOrdner);
    const std::string album = programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Reise.apr", GetParam());
    schreibeOptionen([](album::tOptionen& o) { o.RasterBreite = 5000; });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    mMeldungen->gezeigt.clear();

    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(*haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    auto* raster = optionen->findChild<QLineEdit*>(QStringLiteral("txtGridBreite"));
    ASSERT_NE(raster, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return raster->text() == "1024"; }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, T("Maximale Eingabe bis 1024 möglich", "Max Input until 1024 "));
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, T("Eingabe", "Input"));
    EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Information);

    // Typed beyond the bounds: refused once the box is left, the value before back in it.
    optionen->modell().TreeView1_Click("Bildindex");
    optionen->Aktualisiere();
    auto* qualitaet = optionen->findChild<QLineEdit*>(QStringLiteral("txtBildindexJpegQualitaet"));
    ASSERT_NE(qualitaet, nullptr);
    const QString vorher = qualitaet->text();
    testhilfe::TippeUndVerlasse(*qualitaet, QStringLiteral("0"));
    ASSERT_TRUE(programmlauf::WarteBis([&] { return mMeldungen->gezeigt.size() == 2; }));
    EXPECT_EQ(qualitaet->text(), vorher);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, T("Minimale Eingabe ab 1 möglich", "Min Input from 1 "));
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdAbbrechen"))->click();
}

// A received album whose options are all 0: opening the options puts each number in its box's
// bounds and says so in one message, not in one for each box; an apply stores what the boxes show.
TEST_P(WerkzeugmeldungenTest, OptionenEinesAlbumsMitNullenMeldenEinmal)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    auto& a = kern().AlbumDaten;
    a.Albumname = "Empfangen";
    a.Albumpfad = mOrdner;
    a.Albumdatei = "Empfangen.apr";
    for (int32_t* zahl : {&a.HTMLJpegQualitaet, &a.HTMLMailJpegQualitaet, &a.BildIndexJpegQualitaet, &a.BildIndexBreite,
                          &a.BildIndexHoehe, &a.BildIndexSpalten, &a.MailIgnorGroesse, &a.EinfuegenAbstandX,
                          &a.EinfuegenAbstandY, &a.EinfuegenBildBreite, &a.EinfuegenBildHoehe, &a.EinfuegenProReihe,
                          &a.EinfuegenMaxBreite})
        *zahl = 0;
    programmlauf::SpeichereSeiten(mOrdner);
    const std::string album = programmlauf::SchreibeAlbumUndOptionen(mOrdner, "Empfangen.apr", GetParam());
    schreibeOptionen([](album::tOptionen& o) { o.RasterBreite = 5000; });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    mMeldungen->gezeigt.clear();

    options::Optionsfenster* optionen = programmlauf::OeffneOptionen(*haupt, "mnuOptionen");
    ASSERT_NE(optionen, nullptr);
    programmlauf::Runde();
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, T("Minimale Eingabe ab 1 möglich\rMaximale Eingabe bis 1024 möglich",
                                             "Min Input from 1 \rMax Input until 1024 "));
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, T("Eingabe", "Input"));
    for (const char* name : {"txtHTMLjpegQualitaet", "txtHTMLmailJpegQualitaet", "txtBildindexJpegQualitaet"}) {
        auto* feld = optionen->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr) << name;
        EXPECT_EQ(feld->text(), "1") << name;
    }
    optionen->findChild<QAbstractButton*>(QStringLiteral("cmdTotalOK"))->click();
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(a.BildIndexJpegQualitaet, 1);
    EXPECT_EQ(kern().ProgrammOptionen.RasterBreite, 1024);
}

// "/g": a width percentage beyond 1000 is refused in the box; "Ausführen" over the originals asks
// first, "nein" keeps the settings open, "ja" writes the picture over its original.
TEST_P(WerkzeugmeldungenTest, GroessenmodusMeldetUndFragtVorDemUeberschreiben)
{
    schreibeOptionen();
    album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    const std::string datei = bild("a.jpg");
    hauptfenster::Programmstart programm({"/g", datei}, "/usr/bin/brisora");
    const std::vector<const char*> antworten{"ok", "nein", "ja"};
    size_t schritt = 0;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        if (auto* dialog = box()) {
            mTexte.push_back(dialog->Label1->text().toStdString());
            dialog->Knopf(mTexte.size() <= antworten.size() ? antworten[mTexte.size() - 1] : "ok")->click();
            return;
        }
        auto* wahl = dynamic_cast<editor::frmRezise*>(QApplication::activeModalWidget());
        // One step for each box answered: each step below opens one.
        if (!wahl || mTexte.size() < schritt)
            return;
        switch (schritt++) {
        case 0:
            tippeSpaeter(wahl->txtBreitePozent, QStringLiteral("1500"));
            break;
        case 1:
            EXPECT_EQ(wahl->txtBreitePozent->text(), "100");  // refused: the value before is back
            wahl->txtBreitePozent->setText(QStringLiteral("50"));
            emit wahl->txtBreitePozent->textEdited(QStringLiteral("50"));
            klickeSpaeter(wahl->findChild<QPushButton*>(QStringLiteral("cmdAusführen")));
            break;
        case 2:
            EXPECT_TRUE(wahl->isVisible());  // "nein" keeps the settings open
            klickeSpaeter(wahl->findChild<QPushButton*>(QStringLiteral("cmdAusführen")));
            break;
        default:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    ASSERT_EQ(mTexte.size(), 3u);
    EXPECT_TRUE(enthaelt(mTexte[0], T("Maximale Eingabe bis 1000 möglich", "Max Input until 1000"))) << mTexte[0];
    for (size_t i : {1u, 2u})
        EXPECT_TRUE(enthaelt(mTexte[i], T("Originale Dateien wirklich überschreiben?", "Really overwrite the original files?")))
            << mTexte[i];
    EXPECT_EQ(QImage(QString::fromStdString(datei)).size(), QSize(20, 15));
}

// "/g": the settings window's close box while its question before overwriting the originals shows
// (the toolkit drops it; the program's watch on the window system hands it on): the question
// answers as its closed box does, the window closes as its close box does, nothing is written, and
// the start mode ends the program.
TEST_P(WerkzeugmeldungenTest, GroessenmodusSchliesstUeberSeinerFrage)
{
    schreibeOptionen();
    album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    const std::string datei = bild("a.jpg");
    const auto vorher = testhilfe::LiesBytes(datei);
    hauptfenster::Programmstart programm({"/g", datei}, "/usr/bin/brisora");
    editor::frmRezise* wahl = nullptr;
    bool ausgefuehrt = false;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        if (auto* dialog = box()) {
            if (wahl && mTexte.empty()) {
                mTexte.push_back(dialog->Label1->text().toStdString());
                (void)ui::SchliesseUeberModalen(*wahl);
            }
            return;
        }
        wahl = dynamic_cast<editor::frmRezise*>(QApplication::activeModalWidget());
        if (!wahl || ausgefuehrt)
            return;
        ausgefuehrt = true;
        wahl->txtBreitePozent->setText(QStringLiteral("50"));
        emit wahl->txtBreitePozent->textEdited(QStringLiteral("50"));
        klickeSpaeter(wahl->findChild<QPushButton*>(QStringLiteral("cmdAusführen")));
    });
    EXPECT_EQ(ergebnis, 0) << programmlauf::Fensterlage();
    ASSERT_EQ(mTexte.size(), 1u);
    EXPECT_TRUE(enthaelt(mTexte[0], T("Originale Dateien wirklich überschreiben?", "Really overwrite the original files?")))
        << mTexte[0];
    EXPECT_EQ(testhilfe::LiesBytes(datei), vorher);
}

// "/b": the photo designer shows what its field and its model hand back — a refused size percentage, a frame
// picture the list cannot hold, the list test's unknown line, and the batch run's messages as it
// goes on — and the run then ends the program.
TEST_P(WerkzeugmeldungenTest, BildbearbeitungZeigtWasDasModellMeldet)
{
    schreibeOptionen();
    album::SetzeMeldungsdienst(std::make_shared<ui::QtMeldungsdienst>());
    const std::string eins = bild("eins.png");
    const std::string kaputt = pfad("kaputt.jpg");
    testhilfe::SchreibeBytes(kaputt, {0xFF, 0xD8, 0xFF, 0x00});
    hauptfenster::Programmstart programm({"/b", eins, kaputt}, "/usr/bin/brisora");
    size_t schritt = 0;
    int takte = 0;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        if (auto* dialog = box()) {
            mTexte.push_back(dialog->Label1->text().toStdString());
            dialog->Knopf("ok")->click();
            return;
        }
        auto* design = dynamic_cast<editor::frmBildbearbeitung*>(QApplication::activeModalWidget());
        // Past the preview's fit; then one step for each box answered.
        if (!design || ++takte < 20 || mTexte.size() < schritt)
            return;
        editor::Bildbearbeitung& m = design->modell();
        const auto knopf = [design](const char* name) {
            return qobject_cast<QAbstractButton*>(design->Steuerelement(QString::fromUtf8(name)));
        };
        switch (schritt++) {
        case 0:
            m.TrvFotoDesign_NodeClick("Größe");
            design->Aktualisiere();
            tippeSpaeter(qobject_cast<QLineEdit*>(design->Steuerelement(QStringLiteral("txtBreitePozent"))),
                         QStringLiteral("1500"));
            break;
        case 1:
            // The picture chooser is the explorer; what it would have answered stands in the panel.
            m.panele.RahmenTextur = pfad("foto (1).jpg");
            klickeSpaeter(knopf("cmdRahmenÜbern"));
            break;
        case 2:
            m.List1.FuegeEin("Gibtsnicht");
            klickeSpaeter(knopf("cmdListeTest"));
            break;
        case 3:
            klickeSpaeter(knopf("cmdFertig"));
            break;
        default:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    ASSERT_EQ(mTexte.size(), 5u);
    EXPECT_TRUE(enthaelt(mTexte[0], T("Maximale Eingabe bis 1000 möglich", "Max Input until 1000"))) << mTexte[0];
    EXPECT_TRUE(enthaelt(mTexte[1], T("Ein Rahmenbild, dessen Pfad ein Komma oder eine Klammer enthält",
                                      "A frame picture whose path holds a comma or a parenthesis")))
        << mTexte[1];
    const std::string unbekannt =
        T("Unbekannte Bildanpassung übergangen: Gibtsnicht", "Unknown image adjustment skipped: Gibtsnicht");
    EXPECT_TRUE(enthaelt(mTexte[2], unbekannt)) << mTexte[2];
    // The run: the unknown line once, and the picture it cannot read, in the order they arose.
    EXPECT_TRUE(enthaelt(mTexte[3], unbekannt)) << mTexte[3];
    EXPECT_TRUE(enthaelt(mTexte[4], "kaputt.jpg")) << mTexte[4];
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
}

}  // namespace
