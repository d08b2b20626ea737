// "Album speichern unter ..." and "Album speichern" in a program killed on the way: a child process
// runs the real program and its save, and is killed (SIGKILL) at points of the save. The next start
// removes what the save left in the folder the user chose, but for what a page file written by then
// names, asks about a copy changed since (in German and in English, keeping it unless told), and
// keeps everything of a save that had written its album file.

#include <sys/stat.h>

#include <csignal>
#include <atomic>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>

#include "album/Albumdatei.h"
#include "album/Dateistand.h"
#include "album/Ergebnis.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "album/Wiederherstellung.h"
#include "app/fenster/LetzteDateienSpeicher.h"
#include "app/fenster/Programmstart.h"
#include "app/fenster/Signalende.h"
#include "app/fenster/frmMDI.h"
#include "platform/Anlagejournal.h"
#include "platform/Dateien.h"
#include "support/Albumschritte.h"
#include "support/Ordnerinhalt.h"
#include "support/Programmfixture.h"
#include "support/Schreibhalt.h"
#include "support/Testordner.h"
#include "support/Testkind.h"
#include "support/WarteBis.h"
#include "support/Wartefrist.h"
#include "tests/app/Programmlauf.h"


namespace {

using album::kern;
namespace fs = std::filesystem;
using platform::Schreibschritt;

// Where the save is stopped: the `mal`-th step `schritt` of a file in the new folder that ends in
// `endung` (any for "", as the temporary files are named).
struct Halt {
    const char* name;
    Schreibschritt schritt;
    const char* endung;
    int mal;
    bool albumGeschrieben;  // the save had written the album file: it counts as done
};

const Halt kHalte[] = {
    {"beim ersten Schreiben", Schreibschritt::Angelegt, "", 1, false},
    {"vor dem Namen des zweiten Fotos", Schreibschritt::VorDemNamen, ".png", 2, false},
    {"nach der ersten Seitendatei", Schreibschritt::Benannt, ".apg", 1, false},
    {"vor dem Namen der Albumdatei", Schreibschritt::VorDemNamen, ".apr", 1, false},
    {"nach dem Namen der Albumdatei", Schreibschritt::Benannt, ".apr", 1, true},
};

// The journals of saves in the program folder.
std::set<std::string> journale()
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(kern().Programmpfad))
        if (e.path().filename().string().starts_with("brisjournal-"))
            namen.insert(e.path().filename().string());
    return namen;
}

// The program started in `mProgramm`, on an album in the language `mSprache`.
class Speicherabbruch : public testhilfe::ProgrammTest {
protected:
    Speicherabbruch() : ProgrammTest(testhilfe::kSteuerelementeOrdner) {}
    void TearDown() override
    {
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    // "Urlaub" in "alben/" of the pages "Strand" and "Berg", each showing a photo from the card,
    // written with the options for a start. Returns the album file's path.
    std::string legeAlbumAn()
    {
        EXPECT_TRUE(testhilfe::NeuesAlbum());
        (void)album::haken().NeueSeite("");
        auto& a = kern().AlbumDaten;
        fs::create_directories(pfad("karte"));
        fs::create_directories(pfad("alben"));
        const std::pair<const char*, QColor> seiten[] = {{"Strand", Qt::darkBlue}, {"Berg", Qt::darkGreen}};
        for (size_t i = 0; i < 2; ++i) {
            auto& eintrag = a.Seitenliste[i + 1];
            eintrag.Seitenname = seiten[i].first;
            const std::string foto = pfad("karte/" + fs::path(seiten[i].first).string() + ".png");
            QImage b(60, 40, QImage::Format_RGB32);
            b.fill(seiten[i].second);
            EXPECT_TRUE(b.save(QString::fromStdString(foto)));
            auto& seite = kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)];
            seite.Bilder.push_back(programmlauf::Fotoelement(foto, 10, 60, 40));
            seite.Reihenfolge.push_back({static_cast<int32_t>(seite.Bilder.size() - 1), "bild"});
        }
        a.Albumname = "Urlaub";
        a.Albumpfad = pfad("alben/");
        a.Albumdatei = "Urlaub.apr";
        programmlauf::SpeichereSeiten(a.Albumpfad);
        const std::string ordner = a.Albumpfad;  // the album's record goes with the core's
        return programmlauf::SchreibeAlbumUndOptionen(ordner, "Urlaub.apr", mSprache);
    }

    // An empty folder "neu" but for a file of the user's.
    void leereNeu()
    {
        fs::remove_all(pfad("neu"));
        fs::create_directories(pfad("neu"));
        testhilfe::SchreibeBytes(pfad("neu/notizen.txt"), {'h', 'i'});
    }

    // Runs this test program as a child that starts the program on the album and saves it under
    // "neu/Ferien.apr" (or as it is, `unter` false) until `halt` in the folder the save writes
    // into; the child, stopped there, is killed (`testhilfe::ToeteImHalt`). With `umbenennen`, the
    // child first renames that page to "Küste" in the album explorer. Whether it was caught there.
    bool toeteBeim(const Halt& halt, const std::function<void()>& alsLeiche = {}, bool unter = true, const char* umbenennen = "")
    {
        auto umgebung = testhilfe::HaltFuerKind(pfad(unter ? "neu/" : "alben/"), {halt.name, halt.schritt, halt.endung, halt.mal});
        umgebung.push_back("BRISORA_HALT_ORDNER=" + mOrdner);
        umgebung.push_back("BRISORA_HALT_UNTER=" + std::string(unter ? "1" : "0"));
        umgebung.push_back("BRISORA_HALT_UMBENENNEN=" + std::string(umbenennen));
        return testhilfe::ToeteImHalt(testhilfe::StarteTestkind("Speicherabbruch.DISABLED_SpeichertUnterBisZumHalt", umgebung),
                                      alsLeiche);
    }

    // Starts the program on the album as the user's next start does, and ends it again.
    void starteNeu(const std::string& album)
    {
        const std::string programm = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programm;
        EXPECT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
        mProgramm.reset();
    }

    std::string mSprache = "deutsch";
    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

// The question of the next start, in German and in English.
class Speichernachfrage : public Speicherabbruch, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        Speicherabbruch::SetUp();
        mSprache = GetParam();
    }
    [[nodiscard]] bool englisch() const { return mSprache == "englisch"; }
};

// The child: the program on the album, its save under "neu/Ferien.apr" (or as it is) stopped at the
// step the parent names, where it is killed. Run only by the tests below.
TEST_F(Speicherabbruch, DISABLED_SpeichertUnterBisZumHalt)
{
    const char* ordnerWort = std::getenv("BRISORA_HALT_ORDNER");
    if (!ordnerWort || !testhilfe::HalteWoGenannt())
        GTEST_SKIP() << "run by Speicherabbruch";
    const std::string ordner = ordnerWort;
    const bool unter = std::getenv("BRISORA_HALT_UNTER") == std::string("1");
    // This child's own folder is not used: it works in the parent's.
    fs::remove_all(mOrdner);
    kern().Programmpfad = ordner + "programm/";
    mDialoge->dateien = {ordner + "neu/Ferien.apr"};
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, ordner + "alben/Urlaub.apr");
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    if (const std::string seite = std::getenv("BRISORA_HALT_UMBENENNEN"); !seite.empty()) {
        ASSERT_TRUE(programmlauf::BenenneImBaumUm(*haupt, QString::fromStdString(seite), QStringLiteral("Küste")));
    }
    haupt->Menue(unter ? QStringLiteral("mnuSpeichernUnterAlbum") : QStringLiteral("mnuSpeicherAlbum"))->trigger();
    EXPECT_TRUE(testhilfe::WarteAufArbeiten());
    ADD_FAILURE() << "the save ended before its point";
}

// Killed at each point, the next start leaves the new folder as it was before the save, but for a
// save that had written its album file: that one keeps all. The album's own folder stays as it was,
// and no journal stays behind, also where the next start comes before the killed program's parent
// took note of its end.
TEST_F(Speicherabbruch, DerNaechsteStartRaeumtAufWasEinGetoetetesSpeichernLiess)
{
    const std::string album = legeAlbumAn();
    const auto alt = testhilfe::AllesUnter(pfad("alben"));
    bool leiche = false;
    for (const Halt& halt : kHalte) {
        SCOPED_TRACE(halt.name);
        leereNeu();
        // Every other start comes while the killed program's end is not yet taken note of.
        leiche = !leiche;
        bool journal = false;
        const auto starte = [&] {
            journal = !journale().empty();
            starteNeu(album);
        };
        ASSERT_TRUE(toeteBeim(halt, leiche ? std::function<void()>(starte) : std::function<void()>()));
        if (!leiche)
            starte();
        EXPECT_TRUE(journal);
        if (halt.albumGeschrieben) {
            const auto neu = testhilfe::AllesUnter(pfad("neu"));
            for (const char* name : {"Ferien.apr", "Strand.apg", "Berg.apg", "Strand.png", "Berg.png", "notizen.txt"})
                EXPECT_TRUE(neu.contains(name)) << name;
        } else {
            EXPECT_EQ(testhilfe::AllesUnter(pfad("neu")), std::set<std::string>{"notizen.txt"});
        }
        auto alben = testhilfe::AllesUnter(pfad("alben"));
        alben.erase(".Urlaub.apr.lock");  // a killed program leaves its lock file; the next takes it
        EXPECT_EQ(alben, alt);
        EXPECT_TRUE(journale().empty());
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    }
}

// The page "Strand" renamed in the album explorer and the album saved as it is, killed between the
// copy of the page's file under its new name and the removal of the old name: the album file on
// disk names the page's file, which is there and shows the page's photo, after the next start
// too; a copy the album file does not name is gone.
TEST_F(Speicherabbruch, EineUmbenannteSeiteGehtBeimToetenNichtVerloren)
{
    const Halt halte[] = {
        {"nach der Kopie unter dem neuen Namen", Schreibschritt::Benannt, "Küste.apg", 1, false},
        {"vor dem Namen der Albumdatei", Schreibschritt::VorDemNamen, ".apr", 1, false},
        {"nach dem Namen der Albumdatei", Schreibschritt::Benannt, ".apr", 1, true},
    };
    for (const Halt& halt : halte) {
        SCOPED_TRACE(halt.name);
        fs::remove_all(pfad("alben"));
        const std::string album = legeAlbumAn();
        ASSERT_TRUE(toeteBeim(halt, {}, false, "Strand"));
        starteNeu(album);
        const auto gelesen = album::LeseAlbumDatei(album);
        ASSERT_TRUE(gelesen);
        const auto& eintrag = gelesen.wert->Seitenliste[1];
        const char* name = halt.albumGeschrieben ? "Küste" : "Strand";
        EXPECT_EQ(eintrag.Seitenname, name);
        EXPECT_EQ(eintrag.Dateiname, std::string(name) + ".apg");
        const auto seite = album::LeseSeitenDatei(pfad("alben/" + eintrag.Dateiname));
        ASSERT_TRUE(seite) << eintrag.Dateiname;
        ASSERT_EQ(seite.wert->Bilder.size(), 2u);
        EXPECT_TRUE(fs::exists(seite.wert->Bilder[1].Bilddatei)) << seite.wert->Bilder[1].Bilddatei;
        if (!halt.albumGeschrieben) {
            EXPECT_FALSE(fs::exists(pfad("alben/Küste.apg")));
        }
        EXPECT_TRUE(journale().empty());
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    }
}

// A photo the killed save had copied and that was changed before the next start: the start asks
// once, naming it, whether it goes too, keeping it unless told, whether the save was killed while
// it copied or after. "Nein" keeps it, "Ja" removes it; everything else the save made goes either way.
TEST_P(Speichernachfrage, EinSeitherGeaendertesFotoGehtNurAufNachfrage)
{
    const std::string album = legeAlbumAn();
    for (const auto& [halt, antwort] : {std::pair{kHalte[1], "nein"}, {kHalte[2], "ja"}}) {
        SCOPED_TRACE(std::string(halt.name) + " " + antwort);
        leereNeu();
        ASSERT_TRUE(toeteBeim(halt));
        std::ofstream(pfad("neu/Strand.png"), std::ios::app) << "bearbeitet";
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {antwort};
        starteNeu(album);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        const auto& frage = mMeldungen->gezeigt[0];
        EXPECT_EQ(frage.stil, album::Stil::JaNein | album::Stil::Frage | album::Stil::ZweiterKnopf);
        EXPECT_EQ(frage.titel, englisch() ? "Interrupted save" : "Unterbrochenes Speichern");
        EXPECT_NE(frage.text.find("\r" + pfad("neu/Strand.png")), std::string::npos) << frage.text;
        EXPECT_EQ(frage.text.find("Berg.png"), std::string::npos) << frage.text;
        std::set<std::string> bleibt{"notizen.txt"};
        if (std::string(antwort) == "nein")
            bleibt.insert("Strand.png");
        EXPECT_EQ(testhilfe::AllesUnter(pfad("neu")), bleibt);
        EXPECT_TRUE(journale().empty());
    }
}

// A journal written by hand that names a file of the user's outside its folder, with its true
// device, inode, size and times: the start leaves it and names it, in a message of its own.
TEST_P(Speichernachfrage, EinFremdesJournalNenntWasEsAusserhalbLiegenLaesst)
{
    const std::string album = legeAlbumAn();
    leereNeu();
    fs::create_directories(pfad("Dokumente"));
    testhilfe::SchreibeBytes(pfad("Dokumente/wichtig.txt"), {'w'});
    struct stat info {};
    ASSERT_EQ(::stat(pfad("Dokumente/wichtig.txt").c_str(), &info), 0);
    platform::Anlage wichtig = platform::AnlageAus(pfad("Dokumente/wichtig.txt"), info);
    wichtig.benannt = true;
    platform::Anlagejournal j;
    j.prozess = 999999;
    j.ordner = pfad("neu");
    j.abschluss = pfad("neu/Ferien.apr");
    std::ofstream(kern().Programmpfad + "brisjournal-999999-1") << platform::journaltext::Kopf(j)
                                                                << platform::journaltext::NeueDatei(wichtig);
    mMeldungen->gezeigt.clear();
    starteNeu(album);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const auto& meldung = mMeldungen->gezeigt[0];
    EXPECT_EQ(meldung.stil, album::Stil::Ok | album::Stil::Information);
    EXPECT_EQ(meldung.titel, englisch() ? "Interrupted save" : "Unterbrochenes Speichern");
    EXPECT_NE(meldung.text.find("\r" + pfad("Dokumente/wichtig.txt")), std::string::npos) << meldung.text;
    EXPECT_TRUE(fs::exists(pfad("Dokumente/wichtig.txt")));
    EXPECT_EQ(testhilfe::AllesUnter(pfad("neu")), std::set<std::string>{"notizen.txt"});
    EXPECT_TRUE(journale().empty());
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Speichernachfrage, ::testing::Values("deutsch", "englisch"));

// The child: the program on the album, a page changed and not saved, its save under
// "neu/Ferien.apr" stopped at the step the parent names, where the parent sends it TERM or HUP; it
// then ends by itself.
TEST_F(Speicherabbruch, DISABLED_EndetAufSignal)
{
    // The copy goes on once the signal has asked the save's copies to stop, as it would with a
    // larger photo still to copy.
    static std::atomic<album::Fortgang*> laufend{nullptr};
    const char* ordnerWort = std::getenv("BRISORA_HALT_ORDNER");
    if (!ordnerWort || !testhilfe::HalteWoGenannt([] {
            const auto frist = std::chrono::steady_clock::now() + testhilfe::kWartefrist;
            while (!(laufend && laufend.load()->Angehalten()) && std::chrono::steady_clock::now() < frist)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }))
        GTEST_SKIP() << "run by Speicherabbruch.EinBeendensignalBewahrtDieAenderungenUndNimmtDasSpeichernZurueck";
    const std::string ordner = ordnerWort;
    fs::remove_all(mOrdner);
    kern().Programmpfad = ordner + "programm/";
    hauptfenster::FangeBeendensignale();
    mDialoge->dateien = {ordner + "neu/Ferien.apr"};
    hauptfenster::frmMDI* haupt = programmlauf::StarteProgramm(mProgramm, ordner + "alben/Urlaub.apr");
    ASSERT_NE(haupt, nullptr);
    ASSERT_TRUE(programmlauf::WarteBis([&] { return programmlauf::SeitenGeladen(*haupt); }));
    album::haken().Nebenher = [echt = album::haken().Nebenher](std::string text, album::Arbeit arbeit, album::Danach danach) {
        echt(std::move(text),
             [arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
                 laufend = &fortgang;
                 arbeit(fortgang);
                 laufend = nullptr;
             },
             std::move(danach));
    };
    auto& k = kern();
    const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot);
    k.SeitenDaten[slot].Bilder[1].Links = 77;
    k.SeitenStatus[slot].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
    haupt->Menue(QStringLiteral("mnuSpeichernUnterAlbum"))->trigger();
    EXPECT_EQ(QApplication::exec(), 0);
    mProgramm.reset();
}

// TERM or HUP while a save-as copies (a logout, a closed terminal): the program ends by itself; the
// save is taken back (the new folder as before, no journal left), the album's lock goes, and the
// page changed and not saved is kept: the next start offers it, and "Ja" opens the album with it,
// unsaved.
TEST_F(Speicherabbruch, EinBeendensignalBewahrtDieAenderungenUndNimmtDasSpeichernZurueck)
{
    const std::string album = legeAlbumAn();
    const auto alt = testhilfe::AllesUnter(pfad("alben"));
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        leereNeu();
        auto umgebung = testhilfe::HaltFuerKind(pfad("neu/"), {kHalte[1].name, kHalte[1].schritt, kHalte[1].endung, kHalte[1].mal});
        umgebung.push_back("BRISORA_HALT_ORDNER=" + mOrdner);
        EXPECT_EQ(testhilfe::SignalImHalt(testhilfe::StarteTestkind("Speicherabbruch.DISABLED_EndetAufSignal", umgebung), signal), 0);
        EXPECT_EQ(testhilfe::AllesUnter(pfad("neu")), std::set<std::string>{"notizen.txt"});
        EXPECT_EQ(testhilfe::AllesUnter(pfad("alben")), alt);
        EXPECT_TRUE(journale().empty());
        ASSERT_EQ(album::LiegendeSicherungen(kern().Programmpfad).size(), 1u);

        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {"ja"};
        const std::string programm = kern().Programmpfad;
        kern().Zuruecksetzen();
        kern().Programmpfad = programm;
        ASSERT_NE(programmlauf::StarteProgramm(mProgramm, album), nullptr);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Ungespeicherte Änderungen");
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNeinAbbrechen | album::Stil::Frage);
        auto& k = kern();
        const auto slot = static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot);
        EXPECT_EQ(k.SeitenDaten[slot].Bilder[1].Links, 77);
        EXPECT_NE(k.SeitenStatus[slot].Geaendert, 0);
        EXPECT_EQ(k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei, album);
        EXPECT_TRUE(album::LiegendeSicherungen(kern().Programmpfad).empty());
        mProgramm.reset();
        // This start ends without its changes: the next round starts from the files.
        k.SeitenStatus[slot].Geaendert = album::kFalsch;
        k.AlbumDaten.Geaendert = album::kFalsch;
        album::GibAlbumFrei();
    }
}

// The lock of the album the killed program had open holds nothing any more: the next start removes
// it in the folder of a recent album, also where it does not open that album.
TEST_F(Speicherabbruch, DieSperreEinesGetoetetenProgrammsGehtBeimNaechstenStart)
{
    const std::string album = legeAlbumAn();
    leereNeu();
    ASSERT_TRUE(toeteBeim(kHalte[2]));
    ASSERT_TRUE(fs::exists(pfad("alben/.Urlaub.apr.lock")));
    shell::Dateiliste letzte{};
    letzte[1] = album;
    hauptfenster::SchreibeLetzteDateien(letzte);
    starteNeu("");
    EXPECT_FALSE(fs::exists(pfad("alben/.Urlaub.apr.lock")));
}

// A plain save killed at each point: the next start leaves in the album's folder the files from
// before, the copies a page file written by then names, and no copy that no page names.
TEST_F(Speicherabbruch, EinGetoetetesSpeichernLaesstKeineKopieDieKeineSeiteNennt)
{
    const Halt halte[] = {
        {"nach der Kopie des zweiten Fotos", Schreibschritt::Benannt, ".png", 2, false},
        {"vor dem Namen der ersten Seitendatei", Schreibschritt::VorDemNamen, ".apg", 1, false},
        {"nach der ersten Seitendatei", Schreibschritt::Benannt, ".apg", 1, false},
        {"nach dem Namen der Albumdatei", Schreibschritt::Benannt, ".apr", 1, true},
    };
    const std::string album = legeAlbumAn();
    const auto vorher = testhilfe::AllesUnter(pfad("alben"));
    const auto benannteKopien = [&] {
        std::set<std::string> genannt;
        for (const char* seite : {"Strand.apg", "Berg.apg"})
            if (const auto gelesen = album::LeseSeitenDatei(pfad("alben/") + seite))
                for (const auto& bild : gelesen.wert->Bilder)
                    if (bild.Bilddatei.starts_with(pfad("alben/")))
                        genannt.insert(fs::path(bild.Bilddatei).filename().string());
        return genannt;
    };
    for (const Halt& halt : halte) {
        SCOPED_TRACE(halt.name);
        fs::remove_all(pfad("alben"));
        (void)legeAlbumAn();
        ASSERT_TRUE(toeteBeim(halt, {}, false));
        starteNeu(album);
        auto jetzt = testhilfe::AllesUnter(pfad("alben"));
        jetzt.erase(".Urlaub.apr.lock");
        std::set<std::string> kopien;
        for (const auto& name : jetzt)
            if (!vorher.contains(name))
                kopien.insert(name);
        EXPECT_EQ(kopien, benannteKopien());
        EXPECT_EQ(kopien.size(), halt.albumGeschrieben ? 2u : halt.schritt == Schreibschritt::Benannt && std::string(halt.endung) == ".apg" ? 1u : 0u);
        for (const auto& name : vorher)
            EXPECT_TRUE(jetzt.contains(name)) << name;
        EXPECT_TRUE(journale().empty());
        EXPECT_TRUE(mMeldungen->gezeigt.empty()) << mMeldungen->gezeigt.front().text;
    }
}

}  // namespace
