// The journal of a long write: what the atomic writers make new below its folder is named there
// before it gets its name and once it has it, and what a killed work left goes at the next start,
// unless the work had ended; only what the journal proves the work made goes, and only below its
// folder; what was changed since is named instead, and goes only when asked.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Anlagebuch.h"
#include "platform/Dateien.h"
#include "platform/Prozessdateien.h"
#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class AnlagebuchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string vorlage = testhilfe::NeuerOrdner("buch");
        ASSERT_FALSE(vorlage.empty());
        mOrdner = vorlage + "/";
        fs::create_directories(pfad("ziel"));
        fs::create_directories(pfad("programm"));
    }
    // The folder the work writes into, empty again for the next case.
    void leeresZiel() const
    {
        fs::remove_all(pfad("ziel"));
        fs::create_directories(pfad("ziel"));
    }
    [[nodiscard]] std::string pfad(const std::string& name) const { return mOrdner + name; }
    static Bytes bytes(const std::string& text) { return {text.begin(), text.end()}; }
    // What `ordner` holds, every name below it.
    [[nodiscard]] std::set<std::string> inhalt(const std::string& ordner) const
    {
        std::set<std::string> namen;
        for (const auto& e : fs::recursive_directory_iterator(pfad(ordner)))
            namen.insert(fs::relative(e.path(), pfad(ordner)).string());
        return namen;
    }
    // Runs `arbeit` under a book for "ziel" with the album file "ziel/Album.apr" as its end, and
    // gives back the journal as a killed program would have left it, and its text.
    std::optional<Anlagejournal> arbeite(const std::function<void()>& arbeit,
                                         Zuruecknahme umfang = Zuruecknahme::Alles, std::string* text = nullptr)
    {
        const std::string journal = pfad("programm/journal");
        std::optional<Anlagejournal> gelassen;
        {
            const Anlagebuch buch(journal, pfad("ziel"), pfad("ziel/Album.apr"), umfang);
            EXPECT_TRUE(buch.Offen());
            arbeit();
            gelassen = LiesAnlagejournal(journal);
            if (text) {
                std::ifstream lies(journal, std::ios::binary);
                text->assign(std::istreambuf_iterator<char>(lies), {});
            }
        }
        EXPECT_FALSE(fs::exists(journal));  // an ended work leaves no journal
        return gelassen;
    }
    void schreibe(const std::string& name, const std::string& text) const
    {
        ASSERT_FALSE(SchreibeAtomar(pfad(name), bytes(text)));
    }
    [[nodiscard]] struct stat status(const std::string& name) const
    {
        struct stat info {};
        EXPECT_EQ(::lstat(pfad(name).c_str(), &info), 0) << name;
        return info;
    }
    std::string mOrdner;
};

// New files of the atomic writers below the folder are named with what they hold, once they have
// their name with their change time too, and the folders made there, and the folders temporary
// files were made in; a file that was there before and is replaced, and a file elsewhere (also in a
// folder beside whose name begins with the folder's), are not. A file the work made and writes
// again is named as it is now. The journal names its program.
TEST_F(AnlagebuchTest, DasBuchNenntWasDieArbeitNeuAnlegt)
{
    schreibe("ziel/alt.txt", "alt");
    fs::create_directories(pfad("anderswo"));
    fs::create_directories(pfad("ziel-alt"));
    const auto journal = arbeite([&] {
        schreibe("ziel/neu.txt", "eins");
        schreibe("ziel/alt.txt", "ersetzt");
        schreibe("anderswo/x.txt", "x");
        schreibe("ziel-alt/x.txt", "x");
        EXPECT_FALSE(LegeOrdnerAn(pfad("ziel/unter")));
        Zwischendatei kopie(pfad("ziel/unter"));
        ASSERT_GE(kopie.Fd(), 0);
        ASSERT_EQ(::write(kopie.Fd(), "foto", 4), 4);
        EXPECT_FALSE(kopie.Benenne(pfad("ziel/unter/foto.jpg")));
        schreibe("ziel/neu.txt", "noch einmal");
    });
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->prozess, EigenerProzess());
    EXPECT_EQ(journal->startzeit, Startzeit());
    EXPECT_EQ(journal->ordner, pfad("ziel"));
    EXPECT_EQ(journal->abschluss, pfad("ziel/Album.apr"));
    EXPECT_FALSE(journal->vorAbschluss);
    ASSERT_EQ(journal->ordnerNeu.size(), 1u);
    EXPECT_EQ(journal->ordnerNeu[0].pfad, pfad("ziel/unter"));
    EXPECT_EQ(journal->ordnerNeu[0].knoten, static_cast<uint64_t>(status("ziel/unter").st_ino));
    EXPECT_EQ(journal->zwischen, std::vector<std::string>{pfad("ziel/unter")});
    ASSERT_EQ(journal->dateienNeu.size(), 2u);
    for (const auto& [anlage, name] : {std::pair{journal->dateienNeu[0], "ziel/neu.txt"}, {journal->dateienNeu[1], "ziel/unter/foto.jpg"}}) {
        SCOPED_TRACE(name);
        Anlage jetzt = AnlageAus(pfad(name), status(name));
        jetzt.benannt = true;
        EXPECT_EQ(anlage, jetzt);
    }
}

// A file that does not get its name after all (something else took the place meanwhile) is no
// longer the work's: the journal takes its record back, and what stands there stays.
TEST_F(AnlagebuchTest, EineDateiOhneIhrenNamenIstNichtDerArbeit)
{
    std::string text;
    const auto journal = arbeite(
        [&] {
            SetzeSchreibhaken([&](const std::string& p, Schreibschritt schritt) {
                if (schritt == Schreibschritt::VorDemNamen && p == pfad("ziel/foto.jpg"))
                    fs::create_directories(pfad("ziel/foto.jpg/fremd"));
            });
            EXPECT_TRUE(SchreibeAtomar(pfad("ziel/foto.jpg"), bytes("foto")));
            SetzeSchreibhaken({});
            schreibe("ziel/neu.txt", "neu");
        },
        Zuruecknahme::Alles, &text);
    ASSERT_TRUE(journal);
    EXPECT_NE(text.find("nichtbenannt "), std::string::npos);
    ASSERT_EQ(journal->dateienNeu.size(), 1u);
    EXPECT_EQ(journal->dateienNeu[0].pfad, pfad("ziel/neu.txt"));
    const Raeumung raeumung = RaeumeAnlagenAuf(*journal, false);
    EXPECT_TRUE(raeumung.veraendert.empty());
    EXPECT_TRUE(raeumung.draussen.empty());
    EXPECT_TRUE(fs::is_directory(pfad("ziel/foto.jpg/fremd")));
}

// What a killed work left goes: its files as it made them, its temporary files, its folders once
// empty. A file changed since stays, and is named, until the user agrees. The file that was there
// before stays as it was.
TEST_F(AnlagebuchTest, WasEineAbgebrocheneArbeitLiessGeht)
{
    schreibe("ziel/alt.txt", "alt");
    const auto journal = arbeite([&] {
        EXPECT_FALSE(LegeOrdnerAn(pfad("ziel/unter")));
        for (const char* name : {"ziel/eins.jpg", "ziel/unter/zwei.jpg", "ziel/Seite1.apg"})
            schreibe(name, name);
    });
    ASSERT_TRUE(journal);
    // A temporary file of a copy cut off, and one that a running write still holds.
    schreibe("ziel/.brisora-Ab12Cd", "halb");
    schreibe("ziel/.brisora-L4uft0", "laeuft");
    const int laufend = ::open(pfad("ziel/.brisora-L4uft0").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(laufend, LOCK_EX | LOCK_NB), 0);
    std::ofstream(pfad("ziel/unter/zwei.jpg"), std::ios::app) << " bearbeitet";

    EXPECT_EQ(RaeumeAnlagenAuf(*journal, false).veraendert, std::vector<std::string>{pfad("ziel/unter/zwei.jpg")});
    EXPECT_EQ(inhalt("ziel"), (std::set<std::string>{"alt.txt", ".brisora-L4uft0", "unter", "unter/zwei.jpg"}));
    EXPECT_TRUE(RaeumeAnlagenAuf(*journal, true).veraendert.empty());
    EXPECT_EQ(inhalt("ziel"), (std::set<std::string>{"alt.txt", ".brisora-L4uft0"}));
    ::close(laufend);
}

// A file goes only while everything the journal knows of it still holds: the same file of the
// user's, with no other name, its size and both its times as they were once it had its name. Each
// row changes one of them, or the journal's record of it, by the least step; the journal's own
// record as it was is the row that goes.
TEST_F(AnlagebuchTest, NurWasDieArbeitSoGemachtHatGeht)
{
    struct Fall {
        const char* name;
        std::function<void(const std::string& datei, Anlage& record)> aendere;
        bool geht;
    };
    const auto setzeZeit = [](const std::string& datei, int64_t ns) {
        const struct timespec zeiten[2] = {{0, UTIME_OMIT}, {ns / 1'000'000'000, ns % 1'000'000'000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
    };
    const Fall faelle[] = {
        {"wie gemacht", [](const std::string&, Anlage&) {}, true},
        {"Änderungszeit im Journal eine Nanosekunde später", [](const std::string&, Anlage& a) { a.geaendert += 1; }, false},
        {"Änderungszeit im Journal eine Nanosekunde früher", [](const std::string&, Anlage& a) { a.geaendert -= 1; }, false},
        {"Statuszeit im Journal eine Nanosekunde später", [](const std::string&, Anlage& a) { a.gewandelt += 1; }, false},
        {"Größe im Journal ein Byte mehr", [](const std::string&, Anlage& a) { a.groesse += 1; }, false},
        {"anderer Knoten im Journal", [](const std::string&, Anlage& a) { a.knoten += 1; }, false},
        {"nur vor dem Namen verzeichnet", [](const std::string&, Anlage& a) { a.benannt = false; }, false},
        {"Änderungszeit eine Nanosekunde später gesetzt",
         [&](const std::string& d, Anlage& a) { setzeZeit(d, a.geaendert + 1); }, false},
        {"Änderungszeit auf dieselbe gesetzt (wie cp -p)",
         [&](const std::string& d, Anlage& a) { setzeZeit(d, a.geaendert); }, false},
        {"Rechte neu gesetzt", [](const std::string& d, Anlage&) { ASSERT_EQ(::chmod(d.c_str(), 0644), 0); }, false},
        {"ein zweiter Name", [](const std::string& d, Anlage&) { ASSERT_EQ(::link(d.c_str(), (d + ".2").c_str()), 0); }, false},
        {"eine Verknüpfung an seiner Stelle",
         [](const std::string& d, Anlage&) {
             fs::rename(d, d + ".weg");
             fs::create_symlink(d + ".weg", d);
         },
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leeresZiel();
        auto journal = arbeite([&] { schreibe("ziel/foto.jpg", "foto"); });
        ASSERT_TRUE(journal);
        ASSERT_EQ(journal->dateienNeu.size(), 1u);
        f.aendere(pfad("ziel/foto.jpg"), journal->dateienNeu[0]);
        const auto genannt = RaeumeAnlagenAuf(*journal, false).veraendert;
        EXPECT_EQ(fs::exists(fs::symlink_status(pfad("ziel/foto.jpg"))), !f.geht);
        EXPECT_EQ(genannt, f.geht ? std::vector<std::string>{} : std::vector<std::string>{pfad("ziel/foto.jpg")});
    }
}

// A journal written by hand (any program of the user may write the program folder) that names a
// file of the user's outside its folder, with its true device, inode, size and times, a folder
// there as made and a temporary file there (also in a folder beside whose name begins with the
// folder's), or a way into it through a link in the folder, removes nothing there and names those
// files apart; what it names in its folder as the work made it goes.
TEST_F(AnlagebuchTest, EinJournalNimmtNichtsAusserhalbSeinesOrdners)
{
    fs::create_directories(pfad("Dokumente"));
    schreibe("Dokumente/wichtig.txt", "wichtig");
    schreibe("Dokumente/.brisora-Ab12Cd", "meins");
    fs::create_directories(pfad("ziel-alt"));
    schreibe("ziel-alt/.brisora-Ef34Gh", "meins");
    fs::create_directory_symlink(pfad("Dokumente"), pfad("ziel/weg"));
    schreibe("ziel/foto.jpg", "foto");
    Anlagejournal j;
    j.ordner = pfad("ziel");
    Anlage wichtig = AnlageAus(pfad("Dokumente/wichtig.txt"), status("Dokumente/wichtig.txt"));
    wichtig.benannt = true;
    Anlage durchDenWeg = wichtig;
    durchDenWeg.pfad = pfad("ziel/weg/wichtig.txt");
    Anlage foto = AnlageAus(pfad("ziel/foto.jpg"), status("ziel/foto.jpg"));
    foto.benannt = true;
    j.dateienNeu = {wichtig, durchDenWeg, foto};
    j.ordnerNeu = {AnlageAus(pfad("Dokumente"), status("Dokumente"))};
    j.zwischen = {pfad("Dokumente"), pfad("ziel/weg"), pfad("ziel-alt")};
    // Through its text, as the start reads it.
    std::string text = journaltext::Kopf(j);
    for (const auto& d : j.dateienNeu)
        text += journaltext::NeueDatei(d);
    text += journaltext::NeuerOrdner(j.ordnerNeu[0]);
    for (const auto& z : j.zwischen)
        text += journaltext::Zwischenordner(z);
    const auto gelesen = LiesAnlagejournal(std::string_view(text));
    ASSERT_TRUE(gelesen);
    // Named apart, as what stays whatever the user answers.
    const auto raeumung = RaeumeAnlagenAuf(*gelesen, false);
    EXPECT_TRUE(raeumung.veraendert.empty());
    EXPECT_EQ(raeumung.draussen, (std::vector<std::string>{pfad("Dokumente/wichtig.txt"), pfad("ziel/weg/wichtig.txt")}));
    EXPECT_TRUE(RaeumeAnlagenAuf(*gelesen, true).veraendert.empty());
    EXPECT_EQ(inhalt("Dokumente"), (std::set<std::string>{"wichtig.txt", ".brisora-Ab12Cd"}));
    EXPECT_EQ(inhalt("ziel-alt"), std::set<std::string>{".brisora-Ef34Gh"});
    EXPECT_FALSE(fs::exists(pfad("ziel/foto.jpg")));
    // A path that leaves its folder by its letters is no journal's.
    j.dateienNeu = {foto};
    j.dateienNeu[0].pfad = pfad("ziel/../Dokumente/wichtig.txt");
    EXPECT_FALSE(LiesAnlagejournal(std::string_view(journaltext::Kopf(j) + journaltext::NeueDatei(j.dateienNeu[0]))));
}

// A journal cut by the end of its program (within its last record) is read up to its last whole
// record; one damaged before its end, or no journal at all, is not read.
TEST_F(AnlagebuchTest, EinAbgeschnittenesJournalGiltBisZuSeinemLetztenGanzenEintrag)
{
    std::string text;
    const auto ganz = arbeite([&] {
        schreibe("ziel/eins.jpg", "eins");
        schreibe("ziel/zwei.jpg", "zwei");
    }, Zuruecknahme::Alles, &text);
    ASSERT_TRUE(ganz);
    ASSERT_EQ(ganz->dateienNeu.size(), 2u);
    // The last record is the second file's once named: cut anywhere in it, that file is as it was
    // before its name.
    const size_t letzter = text.rfind('\n', text.size() - 2) + 1;
    for (size_t schnitt = letzter; schnitt < text.size(); ++schnitt) {
        SCOPED_TRACE(schnitt);
        const auto gelesen = LiesAnlagejournal(std::string_view(text).substr(0, schnitt));
        ASSERT_TRUE(gelesen);
        ASSERT_EQ(gelesen->dateienNeu.size(), 2u);
        EXPECT_EQ(gelesen->dateienNeu[0], ganz->dateienNeu[0]);
        EXPECT_FALSE(gelesen->dateienNeu[1].benannt);
    }
    // The second file's first record no longer a record.
    std::string beschaedigt = text;
    beschaedigt[text.rfind("neudatei")] = 'x';
    for (const std::string& kaputt : std::vector<std::string>{beschaedigt, "Kontonummer 123\n",
                                                             "brisora-anlagen 2\nprogramm 1 2\n",
                                                             "brisora-anlagen 2\nordner 4:ziel\n",
                                                             "brisora-anlagen 2\nordner 99:/zu/kurz\n"}) {
        SCOPED_TRACE(kaputt);
        EXPECT_FALSE(LiesAnlagejournal(std::string_view(kaputt)));
    }
}

// Only the end of the work keeps what it made: the album file written anew or for the first time.
// A file that stands at a name the work made, but is not what it made there, is named too.
TEST_F(AnlagebuchTest, DerAbschlussBehaeltAlles)
{
    struct Fall {
        const char* name;
        bool albumVorher;
        bool albumGeschrieben;
        bool bleibt;
    } faelle[] = {
        {"neues Album nicht geschrieben", false, false, false},
        {"neues Album geschrieben", false, true, true},
        {"altes Album ersetzt", true, true, true},
        {"altes Album unverändert", true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leeresZiel();
        if (f.albumVorher)
            schreibe("ziel/Album.apr", "vorher");
        const auto journal = arbeite([&] {
            schreibe("ziel/foto.jpg", "foto");
            if (f.albumGeschrieben)
                schreibe("ziel/Album.apr", "album");
        });
        ASSERT_TRUE(journal);
        EXPECT_TRUE(RaeumeAnlagenAuf(*journal, false).veraendert.empty());
        EXPECT_EQ(fs::exists(pfad("ziel/foto.jpg")), f.bleibt);
    }
    // Another file in the place of one the work made.
    const auto journal = arbeite([&] { schreibe("ziel/neu.jpg", "foto"); });
    ASSERT_TRUE(journal);
    fs::remove(pfad("ziel/neu.jpg"));
    schreibe("ziel/neu.jpg", "ein anderes Foto");
    EXPECT_EQ(RaeumeAnlagenAuf(*journal, false).veraendert, std::vector<std::string>{pfad("ziel/neu.jpg")});
    EXPECT_TRUE(fs::exists(pfad("ziel/neu.jpg")));
}

// What a file the work wrote names stays with that file: a page file that replaced the one before
// keeps the copies it names; one not written yet, or one the work made and that goes, does not.
TEST_F(AnlagebuchTest, WasEineGeschriebeneDateiNenntBleibt)
{
    struct Fall {
        const char* name;
        bool seiteVorher;
        bool seiteGeschrieben;
        bool kopieBleibt;
    } faelle[] = {
        {"alte Seite ersetzt", true, true, true},
        {"alte Seite noch nicht geschrieben", true, false, false},
        {"neue Seite, die mit der Arbeit geht", false, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leeresZiel();
        if (f.seiteVorher)
            schreibe("ziel/Seite.apg", "vorher");
        const auto journal = arbeite([&] {
            schreibe("ziel/kopie.jpg", "kopie");
            ASSERT_FALSE(anlagebuch::Verweist(pfad("ziel/Seite.apg"), {pfad("ziel/kopie.jpg"), pfad("karte/foto.jpg")}));
            if (f.seiteGeschrieben)
                schreibe("ziel/Seite.apg", "nennt kopie.jpg");
        });
        ASSERT_TRUE(journal);
        EXPECT_TRUE(RaeumeAnlagenAuf(*journal, false).veraendert.empty());
        EXPECT_EQ(fs::exists(pfad("ziel/kopie.jpg")), f.kopieBleibt);
        EXPECT_EQ(fs::exists(pfad("ziel/Seite.apg")), f.seiteVorher);
    }
}

// A work whose files are whole when named (an export) takes back its temporary files alone, also
// in a folder below that was there before.
TEST_F(AnlagebuchTest, NurZwischendateienGehenWoNurSieZurueckgenommenWerden)
{
    fs::create_directories(pfad("ziel/menu-images"));
    const auto journal = arbeite([&] {
        schreibe("ziel/seite.html", "html");
        schreibe("ziel/menu-images/knopf.gif", "gif");
    }, Zuruecknahme::Zwischendateien);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->umfang, Zuruecknahme::Zwischendateien);
    EXPECT_EQ(journal->zwischen, std::vector<std::string>{pfad("ziel/menu-images")});
    // What the writes left when their program was killed.
    schreibe("ziel/.brisora-Halb00", "halb");
    schreibe("ziel/menu-images/.brisora-Halb01", "halb");
    EXPECT_TRUE(RaeumeAnlagenAuf(*journal, false).veraendert.empty());
    EXPECT_EQ(inhalt("ziel"), (std::set<std::string>{"seite.html", "menu-images", "menu-images/knopf.gif"}));
}

// A work that made its folder itself takes it back while it is that folder and empty; a folder
// the user put there since, or one holding a file of the user's, stays.
TEST_F(AnlagebuchTest, EinNeuerOrdnerDerArbeitGehtNurLeerUndAlsDerselbe)
{
    struct Fall {
        const char* name;
        std::function<void()> danach;
        bool bleibt;
    };
    const Fall faelle[] = {
        {"leer", [] {}, false},
        {"mit einer Datei des Benutzers", [&] { std::ofstream(pfad("ziel/notiz.txt")) << "hier"; }, true},
        {"ein anderer Ordner an seiner Stelle",
         [&] {
             fs::rename(pfad("ziel"), pfad("ziel.weg"));
             fs::create_directories(pfad("ziel"));
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leeresZiel();
        std::optional<Anlagejournal> journal;
        {
            Anlagebuch buch(pfad("programm/journal"), pfad("ziel"));
            buch.OrdnerIstNeu();
            schreibe("ziel/foto.jpg", "foto");
            journal = LiesAnlagejournal(pfad("programm/journal"));
        }
        ASSERT_TRUE(journal);
        f.danach();
        EXPECT_TRUE(RaeumeAnlagenAuf(*journal, false).veraendert.empty());
        EXPECT_EQ(fs::exists(pfad("ziel")), f.bleibt);
        EXPECT_FALSE(fs::exists(pfad("ziel/foto.jpg")));
        fs::remove_all(pfad("ziel.weg"));
    }
}

// A journal that cannot be begun records nothing, and the work goes on.
TEST_F(AnlagebuchTest, OhneJournalGehtDieArbeitWeiter)
{
    const Anlagebuch buch(pfad("fehlt/journal"), pfad("ziel"));
    EXPECT_FALSE(buch.Offen());
    EXPECT_FALSE(SchreibeAtomar(pfad("ziel/eins.txt"), bytes("eins")));
    EXPECT_TRUE(fs::exists(pfad("ziel/eins.txt")));
}

}  // namespace
