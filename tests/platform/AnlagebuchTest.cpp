// The journal of a long write: what the atomic writers make new below its folder is named there
// before it gets its name, and what a killed work left goes at the next start, unless the work had
// ended; what was changed since is named instead, and goes only when asked.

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
    // gives back the journal as a killed program would have left it.
    std::optional<Anlagejournal> arbeite(const std::function<void()>& arbeit)
    {
        const std::string journal = pfad("programm/journal");
        std::optional<Anlagejournal> gelassen;
        {
            const Anlagebuch buch(journal, pfad("ziel"), pfad("ziel/Album.apr"));
            EXPECT_TRUE(buch.Offen());
            arbeit();
            gelassen = LiesAnlagejournal(journal);
        }
        EXPECT_FALSE(fs::exists(journal));  // an ended work leaves no journal
        return gelassen;
    }
    std::string mOrdner;
};

// New files of the atomic writers below the folder are named with what they hold, and the folders
// made there; a file that was there before and is replaced, and a file elsewhere, are not. A file
// the work made and writes again is named as it is now.
TEST_F(AnlagebuchTest, DasBuchNenntWasDieArbeitNeuAnlegt)
{
    ASSERT_FALSE(SchreibeAtomar(pfad("ziel/alt.txt"), bytes("alt")));
    fs::create_directories(pfad("anderswo"));
    const auto journal = arbeite([&] {
        EXPECT_FALSE(SchreibeAtomar(pfad("ziel/neu.txt"), bytes("eins")));
        EXPECT_FALSE(SchreibeAtomar(pfad("ziel/alt.txt"), bytes("ersetzt")));
        EXPECT_FALSE(SchreibeAtomar(pfad("anderswo/x.txt"), bytes("x")));
        EXPECT_FALSE(LegeOrdnerAn(pfad("ziel/unter")));
        Zwischendatei kopie(pfad("ziel"));
        ASSERT_GE(kopie.Fd(), 0);
        ASSERT_EQ(::write(kopie.Fd(), "foto", 4), 4);
        EXPECT_FALSE(kopie.Benenne(pfad("ziel/unter/foto.jpg")));
        EXPECT_FALSE(SchreibeAtomar(pfad("ziel/neu.txt"), bytes("noch einmal")));
    });
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->ordner, pfad("ziel"));
    EXPECT_EQ(journal->abschluss, pfad("ziel/Album.apr"));
    EXPECT_FALSE(journal->vorAbschluss);
    EXPECT_EQ(journal->ordnerNeu, std::vector<std::string>{pfad("ziel/unter")});
    ASSERT_EQ(journal->dateienNeu.size(), 2u);
    for (const auto& [anlage, name] : {std::pair{journal->dateienNeu[0], "ziel/neu.txt"}, {journal->dateienNeu[1], "ziel/unter/foto.jpg"}}) {
        struct stat info {};
        ASSERT_EQ(::stat(pfad(name).c_str(), &info), 0);
        EXPECT_EQ(anlage.pfad, pfad(name));
        EXPECT_EQ(anlage.knoten, static_cast<uint64_t>(info.st_ino)) << name;
        EXPECT_EQ(anlage.groesse, static_cast<uint64_t>(info.st_size)) << name;
    }
}

// What a killed work left goes: its files as it made them, its temporary files, its folders once
// empty. A file changed since stays, and is named, until the user agrees. The file that was there
// before stays as it was.
TEST_F(AnlagebuchTest, WasEineAbgebrocheneArbeitLiessGeht)
{
    ASSERT_FALSE(SchreibeAtomar(pfad("ziel/alt.txt"), bytes("alt")));
    const auto journal = arbeite([&] {
        EXPECT_FALSE(LegeOrdnerAn(pfad("ziel/unter")));
        for (const char* name : {"ziel/eins.jpg", "ziel/unter/zwei.jpg", "ziel/Seite1.apg"})
            EXPECT_FALSE(SchreibeAtomar(pfad(name), bytes(name)));
    });
    ASSERT_TRUE(journal);
    // A temporary file of a copy cut off, and one that a running write still holds.
    ASSERT_FALSE(SchreibeAtomar(pfad("ziel/.brisora-Ab12Cd"), bytes("halb")));
    ASSERT_FALSE(SchreibeAtomar(pfad("ziel/.brisora-L4uft0"), bytes("laeuft")));
    const int laufend = ::open(pfad("ziel/.brisora-L4uft0").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(laufend, LOCK_EX | LOCK_NB), 0);
    std::ofstream(pfad("ziel/unter/zwei.jpg"), std::ios::app) << " bearbeitet";

    EXPECT_EQ(RaeumeAnlagenAuf(*journal, false), std::vector<std::string>{pfad("ziel/unter/zwei.jpg")});
    EXPECT_EQ(inhalt("ziel"), (std::set<std::string>{"alt.txt", ".brisora-L4uft0", "unter", "unter/zwei.jpg"}));
    EXPECT_TRUE(RaeumeAnlagenAuf(*journal, true).empty());
    EXPECT_EQ(inhalt("ziel"), (std::set<std::string>{"alt.txt", ".brisora-L4uft0"}));
    ::close(laufend);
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
        fs::remove_all(pfad("ziel"));
        fs::create_directories(pfad("ziel"));
        if (f.albumVorher) {
            ASSERT_FALSE(SchreibeAtomar(pfad("ziel/Album.apr"), bytes("vorher")));
        }
        const auto journal = arbeite([&] {
            EXPECT_FALSE(SchreibeAtomar(pfad("ziel/foto.jpg"), bytes("foto")));
            if (f.albumGeschrieben) {
                EXPECT_FALSE(SchreibeAtomar(pfad("ziel/Album.apr"), bytes("album")));
            }
        });
        ASSERT_TRUE(journal);
        EXPECT_TRUE(RaeumeAnlagenAuf(*journal, false).empty());
        EXPECT_EQ(fs::exists(pfad("ziel/foto.jpg")), f.bleibt);
    }
    // Another file in the place of one the work made.
    const auto journal = arbeite([&] { EXPECT_FALSE(SchreibeAtomar(pfad("ziel/neu.jpg"), bytes("foto"))); });
    ASSERT_TRUE(journal);
    fs::remove(pfad("ziel/neu.jpg"));
    ASSERT_FALSE(SchreibeAtomar(pfad("ziel/neu.jpg"), bytes("ein anderes Foto")));
    EXPECT_EQ(RaeumeAnlagenAuf(*journal, false), std::vector<std::string>{pfad("ziel/neu.jpg")});
    EXPECT_TRUE(fs::exists(pfad("ziel/neu.jpg")));
}

// A journal that cannot be begun records nothing, and the work goes on; one begun whose record
// cannot be written then refuses the write it would record. A file that is no journal of ours,
// or names a path relative to wherever a start runs, is not read as one.
TEST_F(AnlagebuchTest, OhneJournalGehtDieArbeitWeiterUndUnlesbaresWirdNichtGelesen)
{
    {
        const Anlagebuch buch(pfad("fehlt/journal"), pfad("ziel"));
        EXPECT_FALSE(buch.Offen());
        EXPECT_FALSE(SchreibeAtomar(pfad("ziel/eins.txt"), bytes("eins")));
    }
    {
        const Anlagebuch buch(pfad("programm/journal"), pfad("ziel"));
        ASSERT_TRUE(buch.Offen());
        fs::remove_all(pfad("programm"));
        EXPECT_TRUE(SchreibeAtomar(pfad("ziel/zwei.txt"), bytes("zwei")));
        EXPECT_FALSE(fs::exists(pfad("ziel/zwei.txt")));
    }
    fs::create_directories(pfad("programm"));
    for (const std::string& text : {std::string("Kontonummer 123\n"), std::string("brisora-anlagen 1\nordner 4:ziel\n"),
                                    "brisora-anlagen 1\nordner " + std::to_string(pfad("ziel").size()) + ":" + pfad("ziel") + "\nneudatei 1 2 3 4 5:a.jpg\n",
                                    std::string("brisora-anlagen 1\nordner 99:/zu/kurz\n")}) {
        ASSERT_FALSE(SchreibeAtomar(pfad("programm/journal"), bytes(text)));
        EXPECT_FALSE(LiesAnlagejournal(pfad("programm/journal"))) << text;
    }
}

}  // namespace
