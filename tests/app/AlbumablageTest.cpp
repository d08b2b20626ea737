// An album travels with its folder, the user's way: after "Album speichern unter ..." every file
// the album shows lies in the new folder, also those of a page whose window was closed, so the old
// folder can go; a photo whose copy failed is copied by the next "Album speichern", also after
// the program was started again, whether its page is open or not; and a received album's pages
// that name files of the user's bring none of them into the folder. In German and in English.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include "album/Albumdatei.h"
#include "album/Albumkopie.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenmedien.h"
#include "album/Seitenslots.h"
#include "album/Ungespeichert.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/frmMDI.h"
#include "app/shell/Werkzeugleiste.h"
#include "controls/host/Bildwerte.h"
#include "controls/host/Dispatch.h"
#include "controls/host/Steuerelement.h"
#include "dialogs/bild/frmFrageBild.h"
#include "imaging/Bildurteil.h"
#include "pages/Bildlader.h"
#include "pages/Seitenflaeche.h"
#include "pages/frmNotePad.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Dateisperre.h"
#include "platform/Klangpruefung.h"
#include "support/Bytefolgen.h"
#include "support/Albumschritte.h"
#include "support/HaengendeWav.h"
#include "support/Hilfsprozesse.h"
#include "support/Klangserver.h"
#include "support/Midinote.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "tests/app/Programmlauf.h"
#include "tests/app/Sprachentest.h"

namespace {

using album::kern;
namespace fs = std::filesystem;

// Holds a worker until the test sets `gesetzt`, at most the tests' waiting time: a run that never
// gets there fails instead of hanging.
void halteBis(const std::atomic<bool>& gesetzt)
{
    const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
    while (!gesetzt && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class AlbumablageTest : public programmlauf::Sprachentest {
protected:
    // A picture file of one colour.
    std::string bild(const std::string& name, QColor farbe)
    {
        const std::string p = pfad(name);
        fs::create_directories(fs::path(p).parent_path());
        QImage b(60, 40, QImage::Format_RGB32);
        b.fill(farbe);
        EXPECT_TRUE(b.save(QString::fromStdString(p)));
        return p;
    }

    // The album "Urlaub" in `ordner` with a page per picture, each showing it, written to disk with
    // the options for a start; `jede` fills in more of each page. Returns the album file's path.
    std::string legeAlbumAn(const std::string& ordner, const std::vector<std::string>& bilder,
                            const std::function<void(album::tSeite&)>& jede = {})
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        auto& a = kern().AlbumDaten;
        for (size_t i = 1; i < bilder.size(); ++i)
            (void)album::haken().NeueSeite("");
        const std::vector<std::string> namen{"Strand", "Berg", "Wald"};
        for (size_t i = 0; i < bilder.size(); ++i) {
            auto& eintrag = a.Seitenliste[i + 1];
            eintrag.Seitenname = namen.at(i);
            auto& seite = kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)];
            album::tBildElement b;
            b.Bilddatei = bilder[i];
            b.Links = b.Oben = 10;
            b.Breite = 60;
            b.Hoehe = 40;
            seite.Bilder.push_back(b);
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
            if (jede)
                jede(seite);
        }
        a.Albumname = "Urlaub";
        a.Albumpfad = ordner;
        a.Albumdatei = "Urlaub.apr";
        programmlauf::SpeichereSeiten(ordner);
        return programmlauf::SchreibeAlbumUndOptionen(ordner, "Urlaub.apr", GetParam());
    }

    // The album "Urlaub" in "alben/" of the pages "Strand" and "Berg", showing the photos
    // "karte/strand.png" (blue) and "karte/berg.png" (green), started with every page in.
    hauptfenster::frmMDI* starteMitZweiFotos()
    {
        fs::create_directories(pfad("alben"));
        const std::string album =
            legeAlbumAn(pfad("alben/"), {bild("karte/strand.png", Qt::darkBlue), bild("karte/berg.png", Qt::darkGreen)});
        hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
        EXPECT_TRUE(haupt && programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
        return haupt;
    }

    // A received album "Urlaub" in "alben/" of the one page "Strand", which shows the photo
    // "karte/strand.png" and then each of `dateien` as a picture, started with its page in and the
    // open's message of what the page cannot show.
    hauptfenster::frmMDI* starteEmpfangenes(const std::vector<std::string>& dateien)
    {
        fs::create_directories(pfad("alben"));
        const std::string album =
            legeAlbumAn(pfad("alben/"), {bild("karte/strand.png", Qt::darkBlue)}, [&](album::tSeite& seite) {
                for (const auto& datei : dateien) {
                    album::tBildElement b = seite.Bilder[1];
                    b.Bilddatei = datei;
                    seite.Bilder.push_back(b);
                    seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
                }
            });
        hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
        EXPECT_TRUE(haupt && programmlauf::WarteBis([&] {
            return programmlauf::SeitenGeladen(*haupt) && !mMeldungen->gezeigt.empty();
        }));
        return haupt;
    }

    // Ends the running program, as the user's next start finds it, and starts it on `album`.
    hauptfenster::frmMDI* starteNeu(const std::string& album)
    {
        mProgramm.reset();
        const std::string programm = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programm;
        return programmlauf::StarteProgramm(mProgramm, album);
    }

    // Closes the page window titled `name`, which then is a page of the album without a window.
    static void schliesse(const hauptfenster::frmMDI& haupt, const std::string& name)
    {
        seiten::frmNotePad* seite = programmlauf::Seitenfenster(haupt, name);
        ASSERT_NE(seite, nullptr) << name;
        seite->close();
        ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::Seitenfenster(haupt, name) == nullptr; })) << name;
    }

    // The colour in the middle of what the page window titled `name` shows of its first picture.
    static QColor gezeigt(const hauptfenster::frmMDI& haupt, const std::string& name)
    {
        seiten::frmNotePad* seite = programmlauf::Seitenfenster(haupt, name);
        if (!seite)
            return {};
        EXPECT_TRUE(programmlauf::WarteBis([&] { return !seite->Flaeche().Lader().Laedt(); }));
        QVariant wert;
        QWidget* box = seite->Flaeche().Image1(1);
        if (!box || steuerung::Hole(box, QStringLiteral("Picture"), wert))
            return {};
        const QImage b = steuerung::AlsQImage(wert.value<platform::PicturePtr>());
        return b.isNull() ? QColor() : b.pixelColor(b.width() / 2, b.height() / 2);
    }

    // The page file of each page of the album file `album`, read.
    static std::vector<album::tSeite> seitendateien(const std::string& album)
    {
        std::vector<album::tSeite> seiten;
        const auto a = album::LeseAlbumDatei(album);
        EXPECT_TRUE(a);
        if (!a)
            return seiten;
        for (int i = 1; i <= a.wert->Seitenanzahl; ++i) {
            const auto& e = a.wert->Seitenliste[static_cast<size_t>(i)];
            auto s = album::LeseSeitenDatei(fs::path(album).parent_path().string() + "/" + e.Dateiname);
            EXPECT_TRUE(s) << e.Dateiname;
            if (s)
                seiten.push_back(*s.wert);
        }
        return seiten;
    }

};

// "Album speichern unter ..." into a new folder with one page open and one closed, then the old
// folder deleted and the album opened from the new one: every picture, the file a picture links
// to, every background (the page template's too), button and sound lies in the new folder, and
// each page shows its picture and its button.
TEST_P(AlbumablageTest, NachSpeichernUnterLebtNichtsImAltenOrdner)
{
    const std::string alt = pfad("alt/");
    const std::string wand = bild("alt/wand.png", Qt::darkYellow);
    const std::string vor = bild("alt/vor.png", Qt::darkMagenta);
    const std::string gross = bild("alt/gross.png", Qt::darkGray);
    testhilfe::SchreibeBytes(alt + "lied.wav", testhilfe::WavBytes(8000, 1, 16, 8));
    const std::string album = legeAlbumAn(
        alt, {bild("alt/strand.png", Qt::darkBlue), bild("alt/berg.png", Qt::darkGreen)}, [&](album::tSeite& seite) {
            seite.Hintergrundbild = wand;
            seite.Navigation.BildVor = vor;
            seite.Navigation.BildZurueck.clear();
            seite.Navigation.BildInhalt.clear();
            seite.Seitenklang = alt + "lied.wav";
            seite.Bilder[1].Link = gross;
            kern().AlbumDaten.Seitenvorlage.Hintergrundbild = wand;  // new pages' background too
        });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    schliesse(*haupt, "Berg");

    const std::string neu = pfad("neu/");
    fs::create_directories(neu);
    mDialoge->dateien = {neu + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei, neu + "Ferien.apr");
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;

    fs::remove_all(alt);
    haupt = starteNeu(neu + "Ferien.apr");
    ASSERT_NE(haupt, nullptr);
    auto seiten = seitendateien(neu + "Ferien.apr");
    ASSERT_EQ(seiten.size(), 2u);
    for (auto& seite : seiten) {
        int medien = 0;
        album::FuerJedesMedium(seite, [&](std::string& p) {
            if (p.empty())
                return;
            ++medien;
            EXPECT_EQ(p.rfind(neu, 0), 0u) << p;
            EXPECT_TRUE(fs::is_regular_file(p)) << p;
        });
        EXPECT_EQ(medien, 5);  // picture, its link, sound, background, button
    }
    const std::string& vorlage = kern().AlbumDaten.Seitenvorlage.Hintergrundbild;
    EXPECT_TRUE(vorlage.starts_with(neu) && fs::is_regular_file(vorlage)) << vorlage;
    EXPECT_EQ(gezeigt(*haupt, "Strand"), QColor(Qt::darkBlue));
    EXPECT_EQ(gezeigt(*haupt, "Berg"), QColor(Qt::darkGreen));
    for (const char* name : {"Strand", "Berg"}) {
        seiten::frmNotePad* seite = programmlauf::Seitenfenster(*haupt, name);
        ASSERT_NE(seite, nullptr) << name;
        const QImage knopf = seite->Flaeche().PicVor()->pixmap().toImage();
        ASSERT_FALSE(knopf.isNull()) << name;
        EXPECT_EQ(knopf.pixelColor(knopf.width() / 2, knopf.height() / 2), QColor(Qt::darkMagenta)) << name;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
}

// "Album speichern unter ..." of an album whose pictures lie in sub-folders of its folder, the
// picture index's thumbnail linked to its photo among them, with one page open and one closed: in
// the new folder each picture keeps its sub-folder (the export remakes the thumbnails it finds in
// theirs), and the page files name them there.
TEST_P(AlbumablageTest, SpeichernUnterBehaeltDieUnterordner)
{
    const std::string foto = bild("alt/strand.png", Qt::darkBlue);
    const std::string daumen = bild("alt/BildIndexThumps/BRIndexstrand.png", Qt::darkBlue);
    const std::string berg = bild("alt/fotos/2024/berg.png", Qt::darkGreen);
    const std::string album = legeAlbumAn(pfad("alt/"), {daumen, berg}, [&](album::tSeite& seite) {
        if (seite.Bilder[1].Bilddatei == daumen)
            seite.Bilder[1].Link = foto;
    });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    schliesse(*haupt, "Berg");

    const std::string neu = pfad("neu/");
    fs::create_directories(neu);
    mDialoge->dateien = {neu + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    const auto seiten = seitendateien(neu + "Ferien.apr");
    ASSERT_EQ(seiten.size(), 2u);
    const std::pair<std::string, std::string> erwartet[] = {{seiten[0].Bilder[1].Bilddatei, daumen},
                                                            {seiten[0].Bilder[1].Link, foto},
                                                            {seiten[1].Bilder[1].Bilddatei, berg}};
    for (const auto& [kopie, quelle] : erwartet) {
        EXPECT_EQ(kopie, neu + quelle.substr(pfad("alt/").size()));
        EXPECT_EQ(testhilfe::LiesBytes(kopie), testhilfe::LiesBytes(quelle)) << kopie;
    }
}

// Two photos from a card whose copies do not fit into the album's folder: "Album speichern" names
// them, in the user's language, and the pages keep them on the card. The program is started
// again, one page left open and one closed, and with room again "Album speichern" copies both, and
// the page files name the copies.
TEST_P(AlbumablageTest, EinFehlgeschlagenesKopierenHoltDasNaechsteSpeichernNachAuchNachNeustart)
{
    const std::string alben = pfad("alben/");
    fs::create_directories(alben);
    // Photos of noise: their files are far larger than the pages'.
    std::vector<std::string> fotos;
    uint32_t zufall = 1;
    for (const char* name : {"karte/IMG_0001.png", "karte/IMG_0002.png"}) {
        QImage b(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, zufall = zufall * 1664525u + 1013904223u);
        fotos.push_back(pfad(name));
        fs::create_directories(pfad("karte"));
        ASSERT_TRUE(b.save(QString::fromStdString(fotos.back())));
    }
    const std::string album = legeAlbumAn(alben, fotos);
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    mMeldungen->gezeigt.clear();
    platform::SetzeSchreibgrenze(pfad("alben"), std::min(fs::file_size(fotos[0]), fs::file_size(fotos[1])) - 1);
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    platform::SetzeSchreibgrenze({}, 0);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_NE(text.find(englisch() ? "could not be copied to the album directory"
                                   : "konnten nicht ins Albumverzeichnis kopiert werden"),
              std::string::npos) << text;
    const std::string grund = englisch() ? "There is no space left on the disk." : "Auf dem Datenträger ist kein Platz mehr.";
    for (const auto& foto : fotos)
        EXPECT_NE(text.find(foto + " (" + grund + ")"), std::string::npos) << text;
    EXPECT_TRUE(album::AlbumUngespeichert());
    for (const auto& seite : seitendateien(album))
        EXPECT_EQ(seite.Bilder[1].Bilddatei.rfind(pfad("karte/"), 0), 0u) << seite.Bilder[1].Bilddatei;

    haupt = starteNeu(album);
    ASSERT_NE(haupt, nullptr);
    schliesse(*haupt, "Berg");
    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    const auto seiten = seitendateien(album);
    ASSERT_EQ(seiten.size(), 2u);
    for (size_t i = 0; i < seiten.size(); ++i) {
        const std::string kopie = alben + fs::path(fotos[i]).filename().string();
        EXPECT_EQ(seiten[i].Bilder[1].Bilddatei, kopie);
        EXPECT_EQ(testhilfe::LiesBytes(kopie), testhilfe::LiesBytes(fotos[i]));
    }
    EXPECT_FALSE(album::AlbumUngespeichert());
}

// A received album whose pages name files of the user's as their second picture, buttons and
// sound (the password list, a private key, texts under a photo's and a song's name) and a photo
// cut short as their background: the open names them as not readable, and neither "Album
// speichern" nor "Album speichern unter ..." copies any of them into the album's folder, from an
// open page or a closed one. The pages keep referring to them where they are, one message names
// them with why, and the album counts as saved; its photos go into the folder as before.
TEST_P(AlbumablageTest, EinEmpfangenesAlbumBringtKeineFremdenDateienInSeinenOrdner)
{
    const auto text = [&](const std::string& name, const std::string& inhalt) {
        const std::string p = pfad(name);
        fs::create_directories(fs::path(p).parent_path());
        testhilfe::SchreibeBytes(p, {inhalt.begin(), inhalt.end()});
        return p;
    };
    const std::string passwd = text("etc/passwd", "root:x:0:0:root:/root:/bin/bash\n");
    const std::string schluessel = text("home/.ssh/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    const std::string notiz = text("karte/notiz.jpg", "PIN 1234\n");
    // A WAV whose decoder never returns from its open: judged no sound once its bound is past.
    const std::string lied = pfad("karte/lied.wav");
    testhilfe::SchreibeBytes(lied, testhilfe::HaengendeWav());
    const std::string halb = bild("karte/halb.jpg", Qt::darkRed);
    fs::resize_file(halb, fs::file_size(halb) / 2);
    const std::vector<std::string> fotos{bild("karte/strand.png", Qt::darkBlue), bild("karte/berg.png", Qt::darkGreen)};
    const std::string alben = pfad("alben/");
    fs::create_directories(alben);
    const std::string album = legeAlbumAn(alben, fotos, [&](album::tSeite& seite) {
        album::tBildElement zweites = seite.Bilder[1];
        zweites.Bilddatei = notiz;
        zweites.Links = 80;
        seite.Bilder.push_back(zweites);
        seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        seite.Hintergrundbild = halb;
        seite.Navigation.BildVor = schluessel;
        seite.Navigation.BildZurueck = passwd;
        seite.Navigation.BildInhalt.clear();
        seite.Seitenklang = lied;
    });
    const std::vector<std::string> fremde{notiz, lied, halb, passwd, schluessel};
    const std::string nichtLesbar = englisch() ? " (cannot be read)" : " (nicht lesbar)";
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    for (const auto& datei : fremde)
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(datei + nichtLesbar), std::string::npos) << mMeldungen->gezeigt[0].text;
    schliesse(*haupt, "Berg");

    const std::string bildgrund = englisch() ? " (not a picture file that can be read)" : " (keine lesbare Bilddatei)";
    const std::string klanggrund = englisch() ? " (not a sound file that can be played)" : " (keine abspielbare Klangdatei)";
    const std::string neu = pfad("neu/");
    fs::create_directories(neu);
    for (const char* menue : {"mnuSpeicherAlbum", "mnuSpeichernUnterAlbum"}) {
        SCOPED_TRACE(menue);
        const std::string ordner = std::string(menue) == "mnuSpeicherAlbum" ? alben : neu;
        mDialoge->dateien = {neu + "Urlaub.apr"};
        mMeldungen->gezeigt.clear();
        haupt->Menue(QString::fromLatin1(menue))->trigger();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        ASSERT_EQ(kern().AlbumDaten.Albumpfad, ordner);
        EXPECT_FALSE(album::AlbumUngespeichert());
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                namen.insert(e.path().filename().string());
        EXPECT_EQ(namen, (std::set<std::string>{"Urlaub.apr", "Strand.apg", "Berg.apg", "strand.png", "berg.png", "daten.js"}));
        const auto seiten = seitendateien(ordner + "Urlaub.apr");
        ASSERT_EQ(seiten.size(), 2u);
        for (size_t i = 0; i < seiten.size(); ++i) {
            EXPECT_EQ(seiten[i].Bilder[1].Bilddatei, ordner + fs::path(fotos[i]).filename().string());
            EXPECT_EQ(seiten[i].Bilder[2].Bilddatei, notiz);
            EXPECT_EQ(seiten[i].Hintergrundbild, halb);
            EXPECT_EQ(seiten[i].Navigation.BildZurueck, passwd);
            EXPECT_EQ(seiten[i].Navigation.BildVor, schluessel);
            EXPECT_EQ(seiten[i].Seitenklang, lied);
        }
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const std::string& meldung = mMeldungen->gezeigt[0].text;
        EXPECT_EQ(meldung.rfind(englisch() ? "These files were not copied to the album directory"
                                           : "Diese Dateien wurden nicht ins Albumverzeichnis kopiert", 0),
                  0u) << meldung;
        const std::string versteckt = englisch() ? " (in a hidden folder)" : " (in einem versteckten Ordner)";
        for (const std::string seite : {"[Strand]", "[Berg]"})
            EXPECT_NE(meldung.find(seite + "\r" + notiz + bildgrund + "\r" + lied + klanggrund + "\r" + halb + bildgrund
                                   + "\r" + passwd + bildgrund + "\r" + schluessel + versteckt),
                      std::string::npos) << meldung;
    }
}

// The files of a folder that are no hidden working files of the writer, by name.
std::set<std::string> dateienIn(const std::string& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.')
            namen.insert(e.path().filename().string());
    return namen;
}

// A received album whose pages' sounds are MIDI files in their first bytes only: "MThd" followed
// by a text, and a whole header followed by a track of text. The open names both as not
// playable, and "Album speichern" copies neither into the album's folder but names each with why.
TEST_P(AlbumablageTest, EinMidikopfVorEinemTextIstKeinKlang)
{
    const std::string text = "Kontonummer 123 456, PIN 7890\n";
    std::vector<uint8_t> textlied{'M', 'T', 'h', 'd'};
    textlied.insert(textlied.end(), text.begin(), text.end());
    std::vector<uint8_t> muellspur = testhilfe::MidiNote(2);
    muellspur.resize(14);
    muellspur.insert(muellspur.end(), {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<uint8_t>(text.size())});
    muellspur.insert(muellspur.end(), text.begin(), text.end());
    const std::vector<std::string> klaenge{pfad("karte/notiz.mid"), pfad("karte/spur.mid")};
    fs::create_directories(pfad("karte"));
    testhilfe::SchreibeBytes(klaenge[0], textlied);
    testhilfe::SchreibeBytes(klaenge[1], muellspur);
    const std::string alben = pfad("alben/");
    fs::create_directories(alben);
    size_t seitenNr = 0;
    const std::string album = legeAlbumAn(alben, {bild("karte/strand.png", Qt::darkBlue), bild("karte/berg.png", Qt::darkGreen)},
                                          [&](album::tSeite& seite) { seite.Seitenklang = klaenge.at(seitenNr++); });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); }));
    const std::string nichtLesbar = englisch() ? " (cannot be read)" : " (nicht lesbar)";
    for (const auto& klang : klaenge)
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(klang + nichtLesbar), std::string::npos) << mMeldungen->gezeigt[0].text;

    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(dateienIn(alben), (std::set<std::string>{"Urlaub.apr", "Strand.apg", "Berg.apg", "strand.png", "berg.png", "daten.js"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string klanggrund = englisch() ? " (not a sound file that can be played)" : " (keine abspielbare Klangdatei)";
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("[Strand]\r" + klaenge[0] + klanggrund), std::string::npos) << mMeldungen->gezeigt[0].text;
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("[Berg]\r" + klaenge[1] + klanggrund), std::string::npos) << mMeldungen->gezeigt[0].text;
}

// A received album whose page sound keeps its decoder busy for good: the program judges it in its
// helper, caught here at work, whose address space is bounded to a gigabyte; let go, the helper
// ends at its own limit of processor time, and the open names the sound as not playable (a
// judgement kept).
TEST_P(AlbumablageTest, EinKlangWirdInDenGrenzenSeinesHelfersGeurteilt)
{
    const std::string lied = pfad("karte/lied.wav");
    fs::create_directories(pfad("karte"));
    testhilfe::SchreibeBytes(lied, testhilfe::HaengendeWav());
    const std::string alben = pfad("alben/");
    fs::create_directories(alben);
    const std::string album =
        legeAlbumAn(alben, {bild("karte/strand.png", Qt::darkBlue)}, [&](album::tSeite& seite) { seite.Seitenklang = lied; });
    // The helper sets its limits first thing: it is caught again until it has.
    std::optional<uint64_t> adressraum;
    std::thread faenger([&] {
        while (const auto gehalten = testhilfe::HalteHilfsprozessAn("brisora-pruefer")) {
            adressraum = testhilfe::Adressraumgrenze(*gehalten);
            ::kill(static_cast<pid_t>(*gehalten), SIGCONT);
            if (adressraum)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    const bool gemeldet = haupt && programmlauf::WarteBis([&] { return !mMeldungen->gezeigt.empty(); });
    faenger.join();
    ASSERT_TRUE(adressraum) << "the sound's helper was never caught at work within a bounded address space";
    EXPECT_LE(*adressraum, uint64_t{1} << 30);
    ASSERT_TRUE(gemeldet);
    const std::string nichtLesbar = englisch() ? " (cannot be read)" : " (nicht lesbar)";
    EXPECT_NE(mMeldungen->gezeigt[0].text.find(lied + nichtLesbar), std::string::npos) << mMeldungen->gezeigt[0].text;
    const auto gemerkt = platform::GemerkterKlang(lied);
    ASSERT_TRUE(gemerkt);
    EXPECT_FALSE(gemerkt->Spielt());
}

// A received album whose page shows files that are pictures in their first bytes only (a text
// behind a PNM header and an 18-byte TGA header, both under a photo's name, a PNG whose pixels are
// garbage), real pictures from private folders (a key's QR code in ~/.ssh, a thumbnail cache) and a
// CMYK photo. The page open names the first three as not readable, and only those; "Album
// speichern" copies the photos and the CMYK photo into the album's folder and nothing else, and
// one warning names the rest with why: the same judgement as the page open's.
TEST_P(AlbumablageTest, NurGanzGeleseneBilderUndNichtsAusVerstecktenOrdnernKommenInsAlbum)
{
    const auto schreibe = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::create_directories(fs::path(pfad(name)).parent_path());
        testhilfe::SchreibeBytes(pfad(name), bytes);
        return pfad(name);
    };
    const std::string pnmText = "P1\n4 2\nKontonummer 123 456, PIN 7890\n";
    const std::string pnm = schreibe("karte/pnm.jpg", {pnmText.begin(), pnmText.end()});
    const std::string tga = schreibe("karte/tga.jpg", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 24, 0});
    auto png = testhilfe::LiesBytes(bild("karte/rauschen.png", Qt::darkRed));
    ASSERT_TRUE(testhilfe::VerwuerfelePngPixel(png));
    const std::string muell = schreibe("karte/muell.png", png);
    const std::string qr = bild("home/.ssh/qr_backup.png", Qt::black);
    const std::string daumen = bild("home/.cache/thumbnails/large/0a1b2c.png", Qt::gray);
    std::vector<uint8_t> cmykPixel(40 * 30 * 4, 200);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    ASSERT_EQ(tjCompress2(tj, cmykPixel.data(), 40, 0, 30, TJPF_CMYK, &jpeg, &laenge, TJSAMP_444, 90, 0), 0);
    const std::string cmyk = schreibe("karte/cmyk.jpg", {jpeg, jpeg + laenge});
    tjFree(jpeg);
    tjDestroy(tj);
    const std::vector<std::string> andere{pnm, tga, muell, qr, daumen, cmyk};
    hauptfenster::frmMDI* haupt = starteEmpfangenes(andere);
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/");
    const std::string& geoeffnet = mMeldungen->gezeigt[0].text;
    const std::string nichtLesbar = englisch() ? " (cannot be read)" : " (nicht lesbar)";
    for (const auto& datei : andere)
        EXPECT_EQ(geoeffnet.find(datei + nichtLesbar) != std::string::npos, datei == pnm || datei == tga || datei == muell)
            << datei << "\n" << geoeffnet;

    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(dateienIn(alben), (std::set<std::string>{"Urlaub.apr", "Strand.apg", "strand.png", "cmyk.jpg", "daten.js"}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& meldung = mMeldungen->gezeigt[0].text;
    const std::string keinBild = englisch() ? " (not a picture file that can be read)" : " (keine lesbare Bilddatei)";
    const std::string versteckt = englisch() ? " (in a hidden folder)" : " (in einem versteckten Ordner)";
    EXPECT_NE(meldung.find("[Strand]\r" + pnm + keinBild + "\r" + tga + keinBild + "\r" + muell + keinBild + "\r" + qr
                           + versteckt + "\r" + daumen + versteckt),
              std::string::npos) << meldung;
    EXPECT_EQ(meldung.find(cmyk), std::string::npos) << meldung;
    EXPECT_EQ(testhilfe::LiesBytes(alben + "cmyk.jpg"), testhilfe::LiesBytes(cmyk));
    EXPECT_FALSE(album::AlbumUngespeichert());
}

// A received album whose page shows a link that leads to a text when the page reads its picture,
// and to a photo while it reads (switched between the read's two looks, as a loop switching it
// might): the page's read judges nothing of the text, and "Album speichern" copies nothing of it
// into the album's folder, but names it as no picture.
TEST_P(AlbumablageTest, EinGelesenesBildUrteiltNichtUeberEineAndereDatei)
{
    const std::string foto = bild("karte/foto.png", Qt::darkRed);
    const std::string notiz = pfad("karte/notiz.txt");
    testhilfe::SchreibeBytes(notiz, {'P', 'I', 'N', ' ', '1', '2', '3', '4', '\n'});
    const std::string link = pfad("karte/bild.png");
    const auto zeigeAuf = [&](const std::string& ziel) {
        fs::remove(link);
        fs::create_symlink(ziel, link);
    };
    zeigeAuf(notiz);
    // The page reads on its workers: the switching ends under the lock, the link leading to the text.
    std::mutex sperre;
    bool aktiv = true;
    int umgestellt = 0;
    const auto beende = [&] {
        const std::lock_guard halt(sperre);
        aktiv = false;
        zeigeAuf(notiz);
    };
    struct Haken {
        std::function<void()> ende;
        ~Haken()
        {
            ende();
            imaging::SetzeLesehaken({});
        }
    } haken{beende};
    imaging::SetzeLesehaken([&](const std::string& p, bool vorDemLesen) {
        const std::lock_guard halt(sperre);
        if (aktiv && p == link) {
            zeigeAuf(vorDemLesen ? foto : notiz);
            ++umgestellt;
        }
    });
    hauptfenster::frmMDI* haupt = starteEmpfangenes({link});
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis(
        [&] {
            const std::lock_guard halt(sperre);
            return umgestellt >= 2;
        }));
    beende();

    const std::string alben = pfad("alben/");
    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(dateienIn(alben), (std::set<std::string>{"Urlaub.apr", "Strand.apg", "strand.png", "daten.js"}));
    for (const auto& name : dateienIn(alben))
        EXPECT_NE(testhilfe::LiesBytes(alben + name), testhilfe::LiesBytes(notiz)) << name;
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string keinBild = englisch() ? " (not a picture file that can be read)" : " (keine lesbare Bilddatei)";
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("[Strand]\r" + link + keinBild), std::string::npos)
        << mMeldungen->gezeigt[0].text;
}

// The save judges a file on the descriptor it copies from: a name swapped for a link to a private
// file right after the photo under it was judged still brings the judged photo into the album's
// folder, and nothing of the private file. A photo gone between the plan and its copy is named as
// missing, with a copy to try again, not as no picture.
TEST_P(AlbumablageTest, GeprueftWirdWasKopiertWird)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/"), strand = pfad("karte/strand.png"), berg = pfad("karte/berg.png");
    const std::string privat = bild("privat/geheim.png", Qt::black);
    const auto urteil = album::haken().IstGanzesBild;
    album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
        const bool ganz = urteil(fd, name);
        if (name == strand) {
            fs::remove(strand);
            fs::create_symlink(privat, strand);
        }
        return ganz;
    };
    const auto nebenher = album::haken().Nebenher;
    album::haken().Nebenher = [&, nebenher](std::string text, album::Arbeit arbeit, album::Danach danach) {
        fs::remove(berg);
        nebenher(std::move(text), std::move(arbeit), std::move(danach));
    };
    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    QImage kopie(QString::fromStdString(alben + "strand.png"));
    ASSERT_FALSE(kopie.isNull());
    EXPECT_EQ(kopie.pixelColor(30, 20), QColor(Qt::darkBlue));
    for (const auto& name : dateienIn(alben))
        EXPECT_NE(testhilfe::LiesBytes(alben + name), testhilfe::LiesBytes(privat)) << name;
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string weg = englisch() ? " (The file or its folder does not exist.)" : " (Die Datei oder ihr Ordner existiert nicht.)";
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("[Berg]\r" + berg + weg), std::string::npos) << mMeldungen->gezeigt[0].text;
    EXPECT_TRUE(album::AlbumUngespeichert());
}

// "Album speichern" of photos outside the album's folder runs away from the window's thread: its
// window belongs to the main window and shows how far it got, and its "Abbrechen" (Escape in the
// English run) stops it, an Enter does not. Stopped, the album and its folder are as they were: no
// copy of the photo copied before, no file half-copied, no page file written, the album still to
// be saved.
TEST_P(AlbumablageTest, AbgebrochenesSpeichernLaesstAlbumUndOrdnerWieSieWaren)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/"), strand = pfad("karte/strand.png"), berg = pfad("karte/berg.png");
    for (const char* name : {"Strand", "Berg"})
        kern().SeitenStatus[static_cast<size_t>(programmlauf::Seitenfenster(*haupt, name)->Slot())].Geaendert = album::kWahr;
    const auto vorher = dateienIn(alben);
    const auto seitendatei = testhilfe::LiesBytes(alben + "Berg.apg");
    // The second photo's judgement waits until the user has stopped the run.
    std::atomic<bool> gestoppt{false};
    const auto urteil = album::haken().IstGanzesBild;
    album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
        if (name == berg)
            halteBis(gestoppt);
        return urteil(fd, name);
    };
    QWindow* eigner = nullptr;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Arbeitsfenster" && w->isVisible() && !gestoppt) {
                eigner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
                // An Enter meant for another window stops nothing.
                auto* abbrechen = w->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
                QTest::keyClick(w, Qt::Key_Return);
                EXPECT_TRUE(w->isVisible());
                if (englisch())
                    QTest::keyClick(w, Qt::Key_Escape);
                else
                    QTest::mouseClick(abbrechen, Qt::LeftButton);
                gestoppt = true;
            }
    });
    takt.start(10);
    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_FALSE(haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->isEnabled());
    EXPECT_FALSE(haupt->Knopf(shell::kKnopfAlbumSpeichern)->isEnabled());
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    takt.stop();
    ASSERT_TRUE(gestoppt);
    // The command has ended: its commands answer again.
    EXPECT_TRUE(haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->isEnabled());
    EXPECT_TRUE(haupt->Knopf(shell::kKnopfAlbumSpeichern)->isEnabled());
    EXPECT_EQ(eigner, haupt->windowHandle());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == "Arbeitsfenster" && w->isVisible());
    EXPECT_EQ(dateienIn(alben), vorher);
    for (const auto& e : fs::directory_iterator(alben))
        EXPECT_FALSE(e.path().filename().string().starts_with(".brisora-")) << e.path();
    EXPECT_EQ(testhilfe::LiesBytes(alben + "Berg.apg"), seitendatei);
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    EXPECT_TRUE(album::AlbumUngespeichert());
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Seitenname, "Strand");
    for (const char* name : {"Strand", "Berg"})
        EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(programmlauf::Seitenfenster(*haupt, name)->Slot())].Bilder[1].Bilddatei,
                  name == std::string("Strand") ? strand : berg);
}

// "Album speichern unter ..." into a folder of the user's, stopped while the photos are copied: by
// Escape, by "Abbrechen" and by the main window's close box. The copy made before the stop is
// removed on the save's worker, behind the same window, which then says so and can no longer be
// stopped, while the window's thread goes on answering; Ctrl+N, pressed on the main window before
// the copy's window shows and on that window, makes no page. Then the window is gone, the folder holds what it held before and
// the album lives where it did; a main window closed meanwhile closes once the removal is done.
TEST_P(AlbumablageTest, EinAbgebrochenesSpeichernUnterNimmtSeineKopienHinterSeinemFensterZurueck)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/"), berg = pfad("karte/berg.png"), neu = pfad("neu/");
    fs::create_directories(neu);
    testhilfe::SchreibeBytes(neu + "notizen.txt", {'h', 'i'});
    const auto vorher = dateienIn(neu);
    const QString zurueck = englisch() ? QStringLiteral("Removing copies ...") : QStringLiteral("Kopien werden entfernt ...");
    const std::thread::id fensterfaden = std::this_thread::get_id();
    const auto urteil = album::haken().IstGanzesBild;
    const auto entferne = album::haken().Entferne;

    enum class Halt { Escape, Abbrechen, Schliessfeld };  // the close box last: it ends the program
    for (const Halt halt : {Halt::Escape, Halt::Abbrechen, Halt::Schliessfeld}) {
        SCOPED_TRACE(static_cast<int>(halt));
        // The second photo's judgement waits until the user has stopped the run, so the first one's
        // copy is made; each removal waits until the window has said what it does.
        std::atomic<bool> gestoppt{false}, gesagt{false};
        bool strgN = false;
        std::mutex sperre;
        std::vector<std::pair<std::string, std::thread::id>> entfernt;
        album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
            if (name == berg)
                halteBis(gestoppt);
            return urteil(fd, name);
        };
        album::haken().Entferne = [&, entferne](const std::string& p) {
            {
                const std::lock_guard fertig(sperre);
                entfernt.emplace_back(p, std::this_thread::get_id());
            }
            halteBis(gesagt);
            entferne(p);
        };
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "Arbeitsfenster")
                    continue;
                // Before the window shows, the main window still has the keyboard.
                if (!w->isVisible()) {
                    if (!std::exchange(strgN, true))
                        QTest::keyClick(haupt, Qt::Key_N, Qt::ControlModifier);
                    continue;
                }
                auto* abbrechen = w->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
                if (!gestoppt) {
                    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
                    if (halt == Halt::Escape)
                        QTest::keyClick(w, Qt::Key_Escape);
                    else if (halt == Halt::Abbrechen)
                        QTest::mouseClick(abbrechen, Qt::LeftButton);
                    else
                        haupt->close();
                    gestoppt = true;
                } else if (!gesagt && w->findChild<QLabel*>(QStringLiteral("lblSchritt"))->text() == zurueck) {
                    EXPECT_FALSE(abbrechen->isEnabled());
                    QTest::keyClick(w, Qt::Key_Escape);
                    EXPECT_TRUE(w->isVisible());
                    gesagt = true;
                }
            }
        });
        takt.start(10);
        // The user works in the main window.
        haupt->activateWindow();
        EXPECT_TRUE(programmlauf::WarteBis([&] { return QApplication::activeWindow() == haupt; }));
        mDialoge->dateien = {neu + "Ferien.apr"};
        haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        takt.stop();
        album::haken().IstGanzesBild = urteil;
        album::haken().Entferne = entferne;

        EXPECT_TRUE(strgN);
        EXPECT_TRUE(gestoppt);
        EXPECT_TRUE(gesagt);
        EXPECT_NE(std::find_if(entfernt.begin(), entfernt.end(), [&](const auto& e) { return e.first == neu + "strand.png"; }),
                  entfernt.end());
        for (const auto& [datei, faden] : entfernt)
            EXPECT_NE(faden, fensterfaden) << datei;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->objectName() == "Arbeitsfenster" && w->isVisible());
        EXPECT_EQ(dateienIn(neu), vorher);
        EXPECT_EQ(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei, alben + "Urlaub.apr");
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
        if (halt == Halt::Schliessfeld)
            EXPECT_TRUE(programmlauf::WarteBis([&] { return !haupt->isVisible(); }));
        else
            EXPECT_TRUE(haupt->isVisible());
    }
}

// The main window closed during "Album speichern unter ...": before its progress window shows (in
// its first half second), while the photos are copied, and while the copies are taken back. At
// each point the progress window shows at once, as it stays, and says that the copies are being
// removed; once they are gone the main window closes, the program lets the album's lock go, and
// the folder holds what it held before. No moment passes without a window.
TEST_P(AlbumablageTest, EinSchliessenWaehrendSpeichernUnterZeigtDieRuecknahmeUndEndet)
{
    const std::string alben = pfad("alben/"), berg = pfad("karte/berg.png"), neu = pfad("neu/");
    fs::create_directories(neu);
    testhilfe::SchreibeBytes(neu + "notizen.txt", {'h', 'i'});
    const QString zurueck = englisch() ? QStringLiteral("Removing copies ...") : QStringLiteral("Kopien werden entfernt ...");
    const auto arbeitsfenster = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "Arbeitsfenster")
                return w;
        return nullptr;
    };
    enum class Wann { VorDemFenster, WaehrendDerKopie, WaehrendDerRuecknahme };
    for (const Wann wann : {Wann::VorDemFenster, Wann::WaehrendDerKopie, Wann::WaehrendDerRuecknahme}) {
        SCOPED_TRACE(static_cast<int>(wann));
        hauptfenster::frmMDI* haupt = wann == Wann::VorDemFenster ? starteMitZweiFotos() : starteNeu(alben + "Urlaub.apr");
        ASSERT_NE(haupt, nullptr);
        ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
        ASSERT_TRUE(fs::exists(alben + ".Urlaub.apr.lock"));
        const auto vorher = dateienIn(neu);
        // The second photo's judgement waits until the main window was closed, so the first one's
        // copy is made; its removal waits until the window has said what it does.
        std::atomic<bool> geschlossen{false}, gesagt{false};
        const auto urteil = album::haken().IstGanzesBild;
        const auto entferne = album::haken().Entferne;
        album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
            if (name == berg)
                halteBis(geschlossen);
            return urteil(fd, name);
        };
        album::haken().Entferne = [&, entferne](const std::string& p) {
            halteBis(gesagt);
            entferne(p);
        };
        mDialoge->dateien = {neu + "Ferien.apr"};
        haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
        // The command returned while its copy runs; the album's commands are greyed meanwhile.
        for (const char* befehl : {"mnuSpeichernUnterAlbum", "mnuSpeicherAlbum", "mnuOeffneAlbum", "mnuNeuAlbum"})
            EXPECT_FALSE(haupt->Menue(QString::fromLatin1(befehl))->isEnabled()) << befehl;
        const QPointer<QWidget> fenster = arbeitsfenster();
        ASSERT_NE(fenster, nullptr);
        const auto zeile = [&] { return fenster ? fenster->findChild<QLabel*>(QStringLiteral("lblSchritt"))->text() : QString(); };
        // Past the first half second, the first photo's copy is made and the window shows.
        const auto kopiert = [&] { return fs::exists(neu + "strand.png") && fenster && fenster->isVisible(); };
        switch (wann) {
        case Wann::VorDemFenster:
            EXPECT_FALSE(fenster->isVisible());
            break;
        case Wann::WaehrendDerKopie:
            ASSERT_TRUE(programmlauf::WarteBis(kopiert));
            break;
        case Wann::WaehrendDerRuecknahme:
            ASSERT_TRUE(programmlauf::WarteBis(kopiert));
            QTest::keyClick(fenster, Qt::Key_Escape);
            geschlossen = true;
            ASSERT_TRUE(programmlauf::WarteBis([&] { return zeile() == zurueck; }));
            break;
        }
        haupt->close();
        EXPECT_TRUE(fenster && fenster->isVisible());
        EXPECT_TRUE(haupt->isVisible());
        geschlossen = true;
        // What was copied is taken back behind the window, which says so.
        if (wann != Wann::VorDemFenster) {
            EXPECT_TRUE(programmlauf::WarteBis([&] { return zeile() == zurueck; }));
            EXPECT_TRUE(fenster && fenster->isVisible());
        }
        gesagt = true;
        EXPECT_TRUE(programmlauf::WarteBis([&] { return !haupt->isVisible(); }));
        EXPECT_TRUE(testhilfe::WarteAufArbeiten());
        album::haken().IstGanzesBild = urteil;
        album::haken().Entferne = entferne;
        EXPECT_EQ(arbeitsfenster(), nullptr);
        EXPECT_EQ(dateienIn(neu), vorher);
        EXPECT_FALSE(fs::exists(alben + ".Urlaub.apr.lock"));
        EXPECT_EQ(platform::Dateisperre(album::Sperrdatei(alben + "Urlaub.apr")).Zustand(),
                  platform::Dateisperre::Stand::Gehalten);
    }
}

// "Album speichern unter ..." that fails after its photos were copied (a folder has taken the album
// file's name meanwhile): the copies and page files it wrote are removed beside the window's
// thread, under a window that says so, and the folder holds what it held before.
TEST_P(AlbumablageTest, EinGescheitertesSpeichernUnterEntferntSeineKopienNebenDemFenster)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/"), neu = pfad("neu/");
    fs::create_directories(neu);
    testhilfe::SchreibeBytes(neu + "notizen.txt", {'h', 'i'});
    const auto vorher = dateienIn(neu);
    const std::thread::id fensterfaden = std::this_thread::get_id();
    const auto urteil = album::haken().IstGanzesBild;
    album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
        std::error_code egal;
        fs::create_directories(neu + "Ferien.apr", egal);
        return urteil(fd, name);
    };
    std::vector<std::string> texte;
    std::vector<std::thread::id> faeden;
    std::mutex sperre;
    const auto nebenher = album::haken().Nebenher;
    album::haken().Nebenher = [&, nebenher](std::string text, album::Arbeit arbeit, album::Danach danach) {
        texte.push_back(text);
        nebenher(std::move(text), [&, arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
            {
                const std::lock_guard faden(sperre);
                faeden.push_back(std::this_thread::get_id());
            }
            arbeit(fortgang);
        }, std::move(danach));
    };
    mDialoge->dateien = {neu + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    album::haken().IstGanzesBild = urteil;
    album::haken().Nebenher = nebenher;

    const std::string zurueck = englisch() ? "Removing copies ..." : "Kopien werden entfernt ...";
    EXPECT_NE(std::find(texte.begin(), texte.end(), zurueck), texte.end());
    for (const auto& faden : faeden)
        EXPECT_NE(faden, fensterfaden);
    EXPECT_EQ(dateienIn(neu), vorher);
    EXPECT_EQ(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei, alben + "Urlaub.apr");
    EXPECT_FALSE(mMeldungen->gezeigt.empty());
}

// A stop that comes once every copy is made, after the copying worker looked for the last time,
// takes the copies back all the same: the folder holds what it held and the album stays where it was.
TEST_P(AlbumablageTest, EinSpaeterHaltNimmtDieKopienZurueck)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/"), neu = pfad("neu/");
    fs::create_directories(neu);
    testhilfe::SchreibeBytes(neu + "notizen.txt", {'h', 'i'});
    const auto vorher = dateienIn(neu);
    const std::string kopieren = englisch() ? "Copying the pages' files into the album directory ..."
                                            : "Die Dateien der Seiten werden ins Albumverzeichnis kopiert ...";
    bool spaet = false;
    const auto nebenher = album::haken().Nebenher;
    album::haken().Nebenher = [&, nebenher](std::string text, album::Arbeit arbeit, album::Danach danach) {
        // The first copy ends as one stopped after its last look.
        const bool halt = text == kopieren && !std::exchange(spaet, true);
        nebenher(std::move(text), std::move(arbeit), [halt, danach = std::move(danach)](album::Ausgang ausgang) {
            ausgang.vollendet = ausgang.vollendet && !halt;
            danach(std::move(ausgang));
        });
    };
    mDialoge->dateien = {neu + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    album::haken().Nebenher = nebenher;
    EXPECT_TRUE(spaet);
    EXPECT_EQ(dateienIn(neu), vorher);
    EXPECT_EQ(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei, alben + "Urlaub.apr");
}

// What a save copies is judged as what it holds: photos the page read, rewritten in place
// afterwards with their size and modification time kept (as `touch -r` leaves them), are judged
// anew, as what the copy holds, and stay outside, named as no picture; a photo in the album's
// folder is not read at all.
TEST_P(AlbumablageTest, EinUmgeschriebenesFotoGiltNichtMehrAlsGelesen)
{
    const std::string alben = pfad("alben/");
    fs::create_directories(pfad("karte"));
    fs::create_directories(alben);
    QImage foto(120, 90, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    // A photo read on the workers and a picture read by the activation itself.
    const std::vector<std::string> draussen{pfad("karte/foto.jpg"), pfad("karte/bild.png")};
    const std::string drinnen = alben + "innen.jpg";
    for (const auto& datei : {draussen[0], draussen[1], drinnen})
        ASSERT_TRUE(foto.save(QString::fromStdString(datei)));
    const std::string album = legeAlbumAn(alben, {draussen[0]}, [&](album::tSeite& seite) {
        seite.Bilder[1] = programmlauf::Fotoelement(draussen[0], 10, 60, 45);
        for (const auto& datei : {draussen[1], drinnen}) {
            seite.Bilder.push_back(programmlauf::Fotoelement(datei, static_cast<int16_t>(10 + 90 * (seite.Bilder.size() - 1)), 60, 45));
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        }
    });
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, album);
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    for (const auto& datei : draussen) {
        struct stat vorher {};
        ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);
        const int fd = ::open(datei.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::vector<uint8_t> muell(static_cast<size_t>(vorher.st_size), 0x5A);
        ASSERT_EQ(::pwrite(fd, muell.data(), muell.size(), 0), vorher.st_size);
        const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
        ASSERT_EQ(::futimens(fd, zeiten), 0);
        ::close(fd);
    }
    // The save judges its files on several workers at once.
    std::mutex schutz;
    std::vector<std::string> geurteilt;
    const auto urteil = album::haken().IstGanzesBild;
    album::haken().IstGanzesBild = [&, urteil](int fd, const std::string& name) {
        {
            const std::lock_guard sperre(schutz);
            geurteilt.push_back(name);
        }
        return urteil(fd, name);
    };
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    std::sort(geurteilt.begin(), geurteilt.end());
    EXPECT_EQ(geurteilt, (std::vector<std::string>{draussen[1], draussen[0]}));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string keinBild = englisch() ? " (not a picture file that can be read)" : " (keine lesbare Bilddatei)";
    for (const auto& datei : draussen) {
        EXPECT_FALSE(fs::exists(alben + fs::path(datei).filename().string())) << datei;
        EXPECT_NE(mMeldungen->gezeigt[0].text.find(datei + keinBild), std::string::npos) << mMeldungen->gezeigt[0].text;
    }
}

// "Album speichern unter ..." while its photos change after the save opened each and before its
// copy was made: one rewritten in place, its size and modification time kept, the other grown by a
// text written behind it. Each copy holds what its file held when it was opened, no more, and it is
// that copy that is judged: the rewritten photo is no picture, nothing of it comes into the new
// folder and the message names it; the grown one comes as it was, without what was written behind.
TEST_P(AlbumablageTest, EinBeimSpeichernUmgeschriebenesFotoKommtNurGeurteiltMit)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string strand = pfad("karte/strand.png"), berg = pfad("karte/berg.png"), neu = pfad("neu/");
    fs::create_directories(neu);
    const std::vector<uint8_t> bergVorher = testhilfe::LiesBytes(berg);
    const std::string anhang = "\n-----BEGIN OPENSSH PRIVATE KEY-----\n";
    const struct {
        std::string datei;
        bool umschreiben;  // else grown
        bool bild;
    } faelle[] = {{strand, true, false}, {berg, false, true}};
    std::atomic<size_t> kopien{0};
    // One file after the other, in the pages' order.
    platform::SetzeFaeden(1);
    platform::SetzeSchreibhaken([&](const std::string& datei, platform::Schreibschritt schritt) {
        // The files the save writes into the new folder first: the photos' copies.
        if (schritt != platform::Schreibschritt::Angelegt || !datei.starts_with(neu))
            return;
        const size_t i = kopien++;
        if (i >= std::size(faelle))
            return;
        struct stat vorher {};
        ASSERT_EQ(::stat(faelle[i].datei.c_str(), &vorher), 0);
        const int fd = ::open(faelle[i].datei.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (faelle[i].umschreiben) {
            const std::vector<uint8_t> muell(static_cast<size_t>(vorher.st_size), 0x5A);
            EXPECT_EQ(::pwrite(fd, muell.data(), muell.size(), 0), vorher.st_size);
            const timespec zeiten[2] = {vorher.st_atim, vorher.st_mtim};
            EXPECT_EQ(::futimens(fd, zeiten), 0);
        } else {
            EXPECT_EQ(::pwrite(fd, anhang.data(), anhang.size(), vorher.st_size), static_cast<ssize_t>(anhang.size()));
        }
        ::close(fd);
    });
    mMeldungen->gezeigt.clear();
    mDialoge->dateien = {neu + "Ferien.apr"};
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    platform::SetzeSchreibhaken({});
    platform::SetzeFaeden(0);
    ASSERT_GE(kopien, std::size(faelle));
    EXPECT_FALSE(fs::exists(neu + "strand.png"));
    for (const auto& name : dateienIn(neu))
        EXPECT_NE(testhilfe::LiesBytes(neu + name), testhilfe::LiesBytes(strand)) << name;
    EXPECT_EQ(testhilfe::LiesBytes(neu + "berg.png"), bergVorher);
    EXPECT_EQ(QImage(QString::fromStdString(neu + "berg.png")).pixelColor(30, 20), QColor(Qt::darkGreen));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string keinBild = englisch() ? " (not a picture file that can be read)" : " (keine lesbare Bilddatei)";
    for (const auto& f : faelle)
        EXPECT_EQ(mMeldungen->gezeigt[0].text.find(f.datei + keinBild) != std::string::npos, !f.bild)
            << mMeldungen->gezeigt[0].text;
}

// A received page naming more files that are no pictures than the save's notice may have lines
// (its bound for any number of files and pages is the core's test): the notice names a few lines
// of them and counts the rest, so it fits on the screen.
TEST_P(AlbumablageTest, DieMeldungDerSicherungBleibtKurz)
{
    std::vector<std::string> texte;
    fs::create_directories(pfad("karte"));
    for (size_t i = 0; i <= 2 * album::kDraussenZeilen; ++i) {
        texte.push_back(pfad("karte/notiz" + std::to_string(i) + ".jpg"));
        testhilfe::SchreibeBytes(texte.back(), {'P', 'I', 'N'});
    }
    hauptfenster::frmMDI* haupt = starteEmpfangenes(texte);
    ASSERT_NE(haupt, nullptr);
    mMeldungen->gezeigt.clear();
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& meldung = mMeldungen->gezeigt[0].text;
    EXPECT_LE(std::count(meldung.begin(), meldung.end(), '\r'), 2 * static_cast<long>(album::kDraussenZeilen)) << meldung;
    const size_t gezeigt = album::kDraussenZeilen - 1;  // the page's name takes a line
    EXPECT_NE(meldung.find((englisch() ? "… and " : "… und ") + std::to_string(texte.size() - gezeigt)), std::string::npos)
        << meldung;
}

// The page saves hand their copies out and go on when they are in: the page window's "Seite
// speichern" and "Seite speichern unter ..." as a web page, the frame given to all pages (a closed
// one among them), "Album speichern" with a page changed. The window's thread waits for none of
// them, and each page file names the copy of its photo in the album's folder.
TEST_P(AlbumablageTest, DieSeitenspeicherungenWartenNicht)
{
    hauptfenster::frmMDI* haupt = starteMitZweiFotos();
    ASSERT_NE(haupt, nullptr);
    const std::string alben = pfad("alben/");
    schliesse(*haupt, "Berg");
    mMeldungen->gezeigt.clear();

    // All pages, the user's way: a picture put on the open page, its dialog's frame given to every
    // page. The closed one is loaded, changed and saved, its photo copied.
    seiten::frmNotePad* strand = programmlauf::Seitenfenster(*haupt, "Strand");
    ASSERT_NE(strand, nullptr);
    mDialoge->bildauswahlen = {album::BildwahlAus(bild("karte/neu.png", Qt::darkRed))};
    strand->Menue(QStringLiteral("mnuBild"))->trigger();
    bool bedient = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        // Answered once what it reads beside the window is in.
        if (bedient || album::LaufendeArbeiten() > 0)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<bilddialog::frmFrageBild*>(w); dialog && dialog->isVisible()) {
                bedient = true;
                static_cast<QAbstractButton*>(dialog->Steuerung(QStringLiteral("chkRahmen")))->click();
                static_cast<QAbstractButton*>(dialog->Steuerung(QString::fromUtf8("chkFürAlle")))->click();
                static_cast<QAbstractButton*>(dialog->Steuerung(QStringLiteral("OK")))->click();
            }
    });
    takt.start(10);
    QWidget* flaeche = strand->Flaeche().PicWorkspace();
    for (const auto art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, QPointF(200, 150), flaeche->mapToGlobal(QPointF(200, 150)), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &e);
    }
    EXPECT_TRUE(testhilfe::WarteBis([&] { return bedient; }));
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    takt.stop();
    const auto& neu = kern().SeitenDaten[static_cast<size_t>(strand->Slot())].Bilder;
    ASSERT_EQ(neu.size(), 3u);
    EXPECT_FALSE(neu[2].RahmenTag().empty());
    EXPECT_EQ(neu[1].RahmenTag(), neu[2].RahmenTag());
    const auto berg = album::LeseSeitenDatei(alben + "Berg.apg");
    ASSERT_TRUE(berg);
    EXPECT_EQ(berg.wert->Bilder[1].RahmenTag(), neu[2].RahmenTag());
    EXPECT_EQ(berg.wert->Bilder[1].Bilddatei, alben + "berg.png");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Slot, 0);

    // The page window's own save.
    ASSERT_EQ(kern().SeitenStatus[static_cast<size_t>(strand->Slot())].Geaendert, album::kWahr);
    strand->Menue(QStringLiteral("mnuFSave"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    const auto gespeichert = album::LeseSeitenDatei(alben + "Strand.apg");
    ASSERT_TRUE(gespeichert);
    EXPECT_EQ(gespeichert.wert->Bilder[1].Bilddatei, alben + "strand.png");
    EXPECT_EQ(gespeichert.wert->Bilder[2].Bilddatei, alben + "neu.png");
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(strand->Slot())].Geaendert, album::kFalsch);

    // Saved as a web page: written beside the window, the page keeps its own file.
    fs::create_directories(pfad("web"));
    mDialoge->dateien = {pfad("web/Strand.htm")};
    strand->Menue(QStringLiteral("mnuFSaveAs"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_TRUE(fs::is_regular_file(pfad("web/Strand.htm")));
    EXPECT_EQ(kern().AlbumDaten.LetzterHTMLOrdner, pfad("web/"));
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Strand.apg");

    // The album's save saves the changed page through its window.
    kern().SeitenStatus[static_cast<size_t>(strand->Slot())].Geaendert = album::kWahr;
    haupt->Menue(QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    EXPECT_EQ(kern().SeitenStatus[static_cast<size_t>(strand->Slot())].Geaendert, album::kFalsch);
    EXPECT_FALSE(album::AlbumUngespeichert());
    EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, AlbumablageTest, ::testing::Values("deutsch", "englisch"));

}  // namespace
