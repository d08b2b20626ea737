// Failures met the user's way, through the running program's own windows: a full disk under the
// web export and the "/g" start mode, a damaged template archive taken in from the options, and a
// picture whose name holds "..", turned from the explorer's start mode. Each says what failed and
// why, never "ready" after a failed write, and leaves nothing half-done behind.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <zip.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"
#include "app/Optionendatei.h"
#include "app/fenster/PfadSuchen.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/fenster/frmSplash.h"
#include "export/fenster/frmAuswahl.h"
#include "options/vorlagen/Vorlagenkatalog.h"
#include "pages/frmNotePad.h"
#include "platform/Dateien.h"
#include "support/Albumschritte.h"
#include "support/Programmfixture.h"
#include "tests/app/Programmlauf.h"
#include "tools/editor/fenster/frmRezise.h"
#include "tools/explorer/fenster/FrmBildviewer.h"
#include "tools/explorer/fenster/frmMenue.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

class FehlschlagwegTest : public testhilfe::ProgrammTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // An album "Urlaub" of one page with a picture on it, written to disk with the options for a start.
    std::string legeAlbumAn(const std::string& sprache)
    {
        return programmlauf::SchreibeUrlaubMitBild(mOrdner, sprache);
    }

    // A photo from a card: a picture of noise, whose file is far larger than a page's.
    static void foto(const std::string& datei)
    {
        fs::create_directories(fs::path(datei).parent_path());
        QImage b(300, 300, QImage::Format_RGB32);
        uint32_t zufall = 1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, zufall = zufall * 1664525u + 1013904223u);
        ASSERT_TRUE(b.save(QString::fromStdString(datei)));
    }

    // Writes the options a start reads: no wizard, the test's language. Whether it is English.
    bool schreibeOptionen()
    {
        album::tOptionen optionen;
        optionen.AssistentNichtZeigen = album::kWahr;
        optionen.Sprache = GetParam();
        EXPECT_TRUE(start::SchreibeOptionen(kern().Programmpfad, optionen));
        return std::string(GetParam()) == "englisch";
    }

    // The names in `ordner` that start with the atomic writes' temporary prefix.
    static std::vector<std::string> zwischendateien(const std::string& ordner)
    {
        std::vector<std::string> reste;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().filename().string().rfind(".brisora-", 0) == 0)
                reste.push_back(e.path().filename().string());
        return reste;
    }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// Extras, "HTMLAlbum generieren", "Starten", a folder on a full disk: the run stops, the closing
// notice names what is missing and why, in the user's language, nothing is called ready, and no
// temporary file stays in the export folder (also none that an earlier, killed run left there).
TEST_P(FehlschlagwegTest, WebexportAusDemMenueAufVolleFestplatte)
{
    const std::string sprache = GetParam();
    const bool en = sprache == "englisch";
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn(sprache));
    ASSERT_NE(haupt, nullptr);
    const std::string ziel = pfad("web-" + sprache);
    fs::create_directories(ziel);
    testhilfe::SchreibeBytes(ziel + "/.brisora-Ab12Cd", {1, 2, 3});
    platform::SetzeSchreibgrenze(ziel, 0);
    mMeldungen->gezeigt.clear();

    bool auswahlGesehen = false, ordnerGesehen = false;
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuHTMLGenerieren")), &QAction::trigger);
    const bool fertig = programmlauf::LaufeBis(
        [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* auswahl = dynamic_cast<exportui::frmAuswahl*>(modal); auswahl && !auswahlGesehen) {
                auswahlGesehen = true;
                QTimer::singleShot(0, auswahl->findChild<QPushButton*>(QStringLiteral("cmsStarten")),
                                   &QPushButton::click);
            } else if (auto* wahl = dynamic_cast<hauptfenster::PfadSuchen*>(modal); wahl && !ordnerGesehen) {
                ordnerGesehen = true;
                wahl->SetzePfad(ziel);
                QTimer::singleShot(0, wahl, &hauptfenster::PfadSuchen::OK_Click);
            }
        },
        // The export window has closed.
        [&] { return ordnerGesehen && !QApplication::activeModalWidget() && !programmlauf::ExportfensterOffen(); });
    ASSERT_TRUE(fertig) << auswahlGesehen << ordnerGesehen;
    platform::SetzeSchreibgrenze({}, 0);

    ASSERT_FALSE(mMeldungen->gezeigt.empty());
    const auto& ende = mMeldungen->gezeigt.back();
    EXPECT_EQ(ende.stil, album::Stil::Stopp);
    EXPECT_EQ(ende.titel, en ? "Export incomplete" : "Export unvollständig");
    const std::string grund = en ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr.";
    EXPECT_NE(ende.text.find(grund), std::string::npos) << ende.text;
    EXPECT_NE(ende.text.find(ziel + "/Strand.htm (" + grund + ")"), std::string::npos) << ende.text;
    for (const auto& m : mMeldungen->gezeigt) {
        EXPECT_EQ(m.text.find("Das Web-Album ist fertig."), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find(en ? "ready" : "fertig"), std::string::npos) << m.text;
    }
    EXPECT_FALSE(fs::exists(ziel + "/Urlaub.html"));
    EXPECT_EQ(zwischendateien(ziel), std::vector<std::string>{});
    EXPECT_TRUE(haupt->isVisible());
}

// Extras, "Vorlagen...", "Vorlage importieren" with an archive whose stored picture has one
// flipped byte: the import is refused with the entry and the real reason, and the catalogue stays
// as it was.
TEST_P(FehlschlagwegTest, BeschaedigteVorlageAusDenOptionenWirdAbgewiesen)
{
    const bool en = std::string(GetParam()) == "englisch";
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn(GetParam()));
    ASSERT_NE(haupt, nullptr);
    const auto vorlage = album::AlbumAlsBytes(album::AlsVorlage(kern().AlbumDaten),
                                              album::KopfFuer(album::Dateiart::Vorlage));
    std::vector<uint8_t> bild(4096);
    for (size_t i = 0; i < bild.size(); ++i)
        bild[i] = static_cast<uint8_t>((i * 7) % 13 + (i / 512));
    const std::string archiv = pfad("Ferien.brv");
    {
        int code = 0;
        zip_t* za = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(za, nullptr);
        ASSERT_EQ(zip_file_add(za, "Bild.bmp", zip_source_buffer(za, bild.data(), bild.size(), 0), 0), 0);
        ASSERT_EQ(zip_set_file_compression(za, 0, ZIP_CM_STORE, 0), 0);
        ASSERT_GE(zip_file_add(za, "Ferien.vor", zip_source_buffer(za, vorlage.data(), vorlage.size(), 0), 0), 0);
        ASSERT_EQ(zip_close(za), 0);
    }
    // The first entry's data follow its local header: 30 bytes, the name and the extra field.
    auto bytes = testhilfe::LiesBytes(archiv);
    const size_t daten = 30 + (bytes[26] | bytes[27] << 8) + (bytes[28] | bytes[29] << 8);
    bytes[daten + bild.size() / 2] ^= 0x10;
    testhilfe::SchreibeBytes(archiv, bytes);

    const auto katalog = [] {
        std::set<std::string> namen;
        if (fs::exists(vorlagen::KatalogOrdner()))
            for (const auto& e : fs::recursive_directory_iterator(vorlagen::KatalogOrdner()))
                namen.insert(e.path().string());
        return namen;
    };
    const auto vorher = katalog();
    const auto listeVorher = vorlagen::ListeVorlagen();
    mDialoge->dateien = {archiv};
    mMeldungen->gezeigt.clear();

    QWidget* optionen = nullptr;
    QTimer::singleShot(0, haupt->Menue(QStringLiteral("mnuVorlagen")), &QAction::trigger);
    ASSERT_TRUE(programmlauf::WarteBis([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QPushButton*>(QStringLiteral("cmdVorlageImport")))
                optionen = w;
        return optionen != nullptr;
    }));
    // The exchange row is kept hidden; its import button still runs the import when clicked.
    auto* importieren = optionen->findChild<QPushButton*>(QStringLiteral("cmdVorlageImport"));
    ASSERT_TRUE(importieren->isEnabled());
    QTimer::singleShot(0, importieren, &QPushButton::click);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));

    EXPECT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const auto& meldung = mMeldungen->gezeigt[0];
    EXPECT_EQ(meldung.stil, album::Stil::Ausrufezeichen);
    EXPECT_EQ(meldung.text.rfind(en ? "The template could not be imported: " : "Die Vorlage ließ sich nicht importieren: ", 0),
              0u) << meldung.text;
    EXPECT_NE(meldung.text.find("Bild.bmp"), std::string::npos) << meldung.text;
    EXPECT_NE(meldung.text.find(en ? "checksum" : "Prüfsumme"), std::string::npos) << meldung.text;
    EXPECT_EQ(meldung.text.find("No error"), std::string::npos) << meldung.text;
    EXPECT_EQ(vorlagen::ListeVorlagen(), listeVorher);
    EXPECT_EQ(katalog(), vorher);
    optionen->close();
}

// The explorer's start mode at a folder with "Ferien..Rom.jpg": the picture chosen, "90 Grad nach
// rechts drehen" from its pop-up menu turns it; nothing is refused, and the status line says the
// turn is done in the user's language.
TEST_P(FehlschlagwegTest, ExplorerStartmodusDrehtEinBildMitZweiPunktenImNamen)
{
    const bool en = schreibeOptionen();
    mMeldungen->antworten = {"ja"};
    fs::create_directories(pfad("bilder"));
    QImage bild(48, 32, QImage::Format_RGB32);  // whole JPEG blocks: turned without a question
    bild.fill(Qt::darkCyan);
    const std::string datei = pfad("bilder/Ferien..Rom.jpg");
    ASSERT_TRUE(bild.save(QString::fromStdString(datei), "JPG"));
    hauptfenster::Programmstart programm({"/brisoraexplorer", pfad("bilder")}, "/usr/bin/brisora");
    enum { Warten, Drehen, Ende } schritt = Warten;
    std::vector<std::string> gewaehlt;
    std::string status;
    const std::string fertig = en ? "Turning finished" : "Fertig drehen";
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        if (QApplication::activeModalWidget() || !explorer::FrmBildviewer::Geladen()
            || !explorer::FrmBildviewer::Instanz().isVisible() || !programm.Startfenster()->Entladen())
            return;
        auto& fenster = explorer::FrmBildviewer::Instanz();
        switch (schritt) {
        case Warten:
            fenster.SetzeItemSelected(1, true);
            gewaehlt = fenster.AusgewaehlteNamen();
            fenster.checkPopup();  // as a click on the picture does
            schritt = Drehen;
            QTimer::singleShot(0, fenster.Menue().Aktion("mnuDrehen90rechts"), &QAction::trigger);
            break;
        case Drehen:
            status = fenster.lblStatus->text().toStdString();
            if (status != fertig)
                break;
            schritt = Ende;
            fenster.close();
            break;
        case Ende:
            break;
        }
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(gewaehlt, std::vector<std::string>{"Ferien..Rom.jpg"});
    EXPECT_EQ(status, fertig);
    EXPECT_EQ(QImage(QString::fromStdString(datei)).size(), QSize(32, 48));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);  // the question before the turn, no refusal after it
    EXPECT_EQ(mMeldungen->gezeigt[0].text, en ? "Do you want turn all selected pictures about 90 degrees to the right?"
                                              : "Wollen Sie alle ausgewählten Bilder um 90 Grad nach rechts drehen?");
}

// "/g" with three pictures in a folder on a full disk: the settings asked once, the first picture
// that cannot be written names its file and the reason and offers to stop the run; "ja" stops it
// there, nothing is written, no temporary file stays, and the program ends.
TEST_P(FehlschlagwegTest, GroessenmodusAufVolleFestplatteNenntDenGrundUndHaeltAn)
{
    const bool en = schreibeOptionen();
    const std::string ordner = pfad("voll");
    fs::create_directories(ordner);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    std::vector<std::string> bilder;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        bilder.push_back(ordner + "/" + name);
        ASSERT_TRUE(bild.save(QString::fromStdString(bilder.back())));
    }
    platform::SetzeSchreibgrenze(ordner, 0);
    mMeldungen->antworten = {"ja"};
    hauptfenster::Programmstart programm({"/g", bilder[0], bilder[1], bilder[2]}, "/usr/bin/brisora");
    int einstellungen = 0;
    const int ergebnis = programmlauf::Laufe(programm, [&] {
        auto* wahl = dynamic_cast<editor::frmRezise*>(QApplication::activeModalWidget());
        if (!wahl)
            return;
        ++einstellungen;
        wahl->txtBreitePozent->setText(QStringLiteral("50"));
        emit wahl->txtBreitePozent->textEdited(QStringLiteral("50"));
        wahl->chkOriginaleUeberschreiben->click();  // ticked when the window opens
        wahl->cmdAusfuehren_Click();
    });
    platform::SetzeSchreibgrenze({}, 0);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(einstellungen, 1);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const auto& frage = mMeldungen->gezeigt[0];
    EXPECT_EQ(frage.stil, album::Stil::JaNein | album::Stil::Stopp);
    EXPECT_NE(frage.text.find(bilder[0].substr(0, bilder[0].size() - 4)), std::string::npos) << frage.text;
    EXPECT_NE(frage.text.find(en ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr."),
              std::string::npos) << frage.text;
    EXPECT_NE(frage.text.find(en ? "Stop the run?" : "Den Lauf abbrechen?"), std::string::npos) << frage.text;
    std::set<std::string> da;
    for (const auto& e : fs::directory_iterator(ordner))
        da.insert(e.path().filename().string());
    EXPECT_EQ(da, (std::set<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(programm.Hauptfenster(), nullptr);
}

// "Album speichern unter ..." into a folder on a full disk, from the main window's menu: nothing the
// failed save wrote stays there (so the next save names its files as before), the album stays
// where it was, still changed. Then "Album speichern" in the new folder with a picture whose copy
// does not fit: the page is written, but it stays changed, and the message names the picture left
// outside the folder, in the user's language.
TEST_P(FehlschlagwegTest, AlbumSpeichernAufVolleFestplatteHinterlaesstNichtsHalbes)
{
    const bool en = std::string(GetParam()) == "englisch";
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn(GetParam()));
    ASSERT_NE(haupt, nullptr);
    auto& a = kern().AlbumDaten;
    const auto slot = static_cast<size_t>(a.Seitenliste[1].Slot);
    ASSERT_GT(slot, 0u);
    const std::string ziel = pfad("neu/");
    fs::create_directories(ziel);
    testhilfe::SchreibeBytes(ziel + "schon-da.txt", {1});
    const std::string grund = en ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr.";
    const auto inhalt = [&] {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ziel))
            namen.insert(e.path().filename().string());
        return namen;
    };

    // Nothing fits; the picture fits but not its page.
    for (const uint64_t platz : {uint64_t{0}, fs::file_size(pfad("bild.png"))}) {
        SCOPED_TRACE(platz);
        a.Geaendert = album::kFalsch;
        mMeldungen->gezeigt.clear();
        mDialoge->dateien = {ziel + "Ferien.apr"};
        platform::SetzeSchreibgrenze(pfad("neu"), platz);
        haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        platform::SetzeSchreibgrenze({}, 0);
        EXPECT_EQ(inhalt(), std::set<std::string>{"schon-da.txt"});
        EXPECT_EQ(a.Albumpfad + a.Albumdatei, pfad("Urlaub.apr"));
        EXPECT_EQ(a.Seitenliste[1].Dateiname, "Strand.apg");
        EXPECT_EQ(kern().SeitenDaten[slot].Bilder[1].Bilddatei, pfad("bild.png"));
        EXPECT_NE(a.Geaendert, 0);
        ASSERT_FALSE(mMeldungen->gezeigt.empty());
        EXPECT_NE(mMeldungen->gezeigt.back().text.find(grund), std::string::npos) << mMeldungen->gezeigt.back().text;
    }
    mDialoge->dateien = {ziel + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(inhalt(), (std::set<std::string>{"schon-da.txt", "Ferien.apr", ".Ferien.apr.lock", "Strand.apg", "bild.png", "daten.js"}));
    EXPECT_EQ(a.Seitenliste[1].Dateiname, "Strand.apg");
    EXPECT_EQ(a.Geaendert, 0);

    // A large photo from outside whose copy does not fit, while the page and album files do.
    const std::string gross = pfad("karte/IMG_0001.jpg");
    foto(gross);
    auto& seite = kern().SeitenDaten[slot];
    seite.Bilder[1].Bilddatei = gross;
    kern().SeitenStatus[slot].Geaendert = album::kWahr;
    mMeldungen->gezeigt.clear();
    platform::SetzeSchreibgrenze(pfad("neu"), fs::file_size(gross) - 1);
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    platform::SetzeSchreibgrenze({}, 0);
    EXPECT_FALSE(fs::exists(ziel + "IMG_0001.jpg"));
    EXPECT_EQ(seite.Bilder[1].Bilddatei, gross);
    EXPECT_NE(kern().SeitenStatus[slot].Geaendert, 0);
    EXPECT_TRUE(album::AlbumUngespeichert());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_NE(text.find(en ? "could not be copied to the album directory" : "konnten nicht ins Albumverzeichnis kopiert werden"),
              std::string::npos) << text;
    EXPECT_NE(text.find(gross + " (" + grund + ")"), std::string::npos) << text;
    // With room again the next save copies it and the album is saved.
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(seite.Bilder[1].Bilddatei, ziel + "IMG_0001.jpg");
    EXPECT_EQ(a.Geaendert, 0);
}

// A picture on the first of three pages that cannot be copied into the album's folder stops
// neither "Album speichern unter ..." (the save is not undone) nor "Album speichern": the other pages
// and the album file are written, the first page refers to the picture where it is and stays
// changed, and one message names the picture, in the user's language. The page saved alone under
// a new name takes that name all the same.
TEST_P(FehlschlagwegTest, BildDraussenHaeltAlbumspeichernNichtAuf)
{
    const bool en = std::string(GetParam()) == "englisch";
    const std::string grund = en ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr.";
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, legeAlbumAn(GetParam()));
    ASSERT_NE(haupt, nullptr);
    const std::string gross = pfad("karte/IMG_0001.jpg");
    foto(gross);
    auto& a = kern().AlbumDaten;
    const auto slot = static_cast<size_t>(a.Seitenliste[1].Slot);
    // The photo twice on the page: it is tried, and named, once.
    auto& seite = kern().SeitenDaten[slot];
    seite.Bilder[1].Bilddatei = gross;
    seite.Bilder.push_back(seite.Bilder[1]);
    seite.Reihenfolge.push_back({2, "bild"});
    const auto bilddatei = [slot](size_t i) { return kern().SeitenDaten[slot].Bilder[i].Bilddatei; };
    for (int i = 0; i < 2; ++i)
        haupt->Menue(QStringLiteral("mnuFNew"))->trigger();
    ASSERT_EQ(a.Seitenanzahl, 3);

    const std::string neu = pfad("neu/");
    fs::create_directories(neu);
    int32_t farbe = 0x102030;
    for (const char* menue : {"mnuSpeichernUnterAlbum", "mnuSpeicherAlbum"}) {
        SCOPED_TRACE(menue);
        ++farbe;
        for (int i = 1; i <= 3; ++i) {
            const auto s = static_cast<size_t>(a.Seitenliste[static_cast<size_t>(i)].Slot);
            kern().SeitenDaten[s].Hintergrundfarbe = farbe;
            kern().SeitenStatus[s].Geaendert = album::kWahr;
        }
        a.Albumname = menue;
        mDialoge->dateien = {neu + "Ferien.apr"};
        mMeldungen->gezeigt.clear();
        platform::SetzeSchreibgrenze(neu, fs::file_size(gross) - 1);
        haupt->Menue(QString::fromLatin1(menue))->trigger();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        platform::SetzeSchreibgrenze({}, 0);

        EXPECT_EQ(a.Albumpfad + a.Albumdatei, neu + "Ferien.apr");
        const auto albumdatei = album::LeseAlbumDatei(neu + "Ferien.apr");
        ASSERT_TRUE(albumdatei);
        EXPECT_EQ(albumdatei.wert->Albumname, menue);
        ASSERT_EQ(albumdatei.wert->Seitenanzahl, 3);
        for (int i = 1; i <= 3; ++i) {
            const auto& eintrag = albumdatei.wert->Seitenliste[static_cast<size_t>(i)];
            const auto seitendatei = album::LeseSeitenDatei(neu + eintrag.Dateiname);
            ASSERT_TRUE(!eintrag.Dateiname.empty() && seitendatei) << eintrag.Seitenname;
            EXPECT_EQ(seitendatei.wert->Hintergrundfarbe, farbe) << eintrag.Seitenname;
        }
        EXPECT_FALSE(fs::exists(neu + "IMG_0001.jpg"));
        EXPECT_EQ(bilddatei(1), gross);
        EXPECT_EQ(bilddatei(2), gross);
        EXPECT_NE(kern().SeitenStatus[slot].Geaendert, 0);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const std::string& text = mMeldungen->gezeigt[0].text;
        EXPECT_NE(text.find("[Strand]"), std::string::npos) << text;
        const size_t genannt = text.find(gross + " (" + grund + ")");
        EXPECT_NE(genannt, std::string::npos) << text;
        EXPECT_EQ(text.find(gross, genannt + 1), std::string::npos) << text;
    }

    // Saved alone under another name, the page takes that name in its window and the album.
    seiten::frmNotePad* strand = programmlauf::Seitenfenster(*haupt, "Strand");
    ASSERT_NE(strand, nullptr);
    mDialoge->dateien = {neu + "Meer.apg"};
    mMeldungen->gezeigt.clear();
    platform::SetzeSchreibgrenze(neu, fs::file_size(gross) - 1);
    strand->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    platform::SetzeSchreibgrenze({}, 0);
    EXPECT_TRUE(fs::exists(neu + "Meer.apg"));
    EXPECT_EQ(a.Seitenliste[1].Seitenname, "Meer");
    EXPECT_EQ(strand->windowTitle().toStdString(), "Meer");
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, FehlschlagwegTest, ::testing::Values("deutsch", "englisch"));

}  // namespace
