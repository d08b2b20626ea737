#include "platform/Dateisperre.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using platform::Dateisperre;

namespace dateisperretest {

class DateisperreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string vorlage = testhilfe::NeuerOrdner("sperre");
        ASSERT_FALSE(vorlage.empty());
        mOrdner = vorlage + "/";
    }

    std::string mOrdner;
};

// Run once by the test program's `flock` before the system's: what another program may do between
// a program's opening of the lock file and its lock. It gives the error the lock then fails with,
// 0 for none.
std::function<int()> vorDemSperren;

}  // namespace dateisperretest

extern "C" int flock(int fd, int art) noexcept
{
    if (const auto zwischendurch = std::exchange(dateisperretest::vorDemSperren, nullptr))
        if (const int fehler = zwischendurch()) {
            errno = fehler;
            return -1;
        }
    static const auto systemeigen = reinterpret_cast<int (*)(int, int) noexcept>(::dlsym(RTLD_NEXT, "flock"));
    return systemeigen(fd, art);
}

using namespace dateisperretest;

TEST_F(DateisperreTest, EinerHaeltDenAnderenUndNachIhmBleibtNichts)
{
    const std::string datei = mOrdner + ".Urlaub.apr.lock";
    {
        std::optional<Dateisperre> erste(std::in_place, datei);
        EXPECT_EQ(erste->Zustand(), Dateisperre::Stand::Gehalten);
        const Dateisperre zweite(datei);
        EXPECT_EQ(zweite.Zustand(), Dateisperre::Stand::Anderswo);
        erste.reset();
        EXPECT_FALSE(fs::exists(datei));
        const Dateisperre dritte(datei);
        EXPECT_EQ(dritte.Zustand(), Dateisperre::Stand::Gehalten);
    }
    EXPECT_FALSE(fs::exists(datei));
}

TEST_F(DateisperreTest, EinAbgestuerztesProgrammHinterlaesstKeineSperre)
{
    const std::string datei = mOrdner + ".Urlaub.apr.lock";
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        const Dateisperre sperre(datei);
        const char stand = sperre.Zustand() == Dateisperre::Stand::Gehalten ? 'g' : 'x';
        (void)!::write(rohr[1], &stand, 1);
        ::pause();  // killed here, holding the lock
        ::_exit(0);
    }
    ::close(rohr[1]);
    char stand = 0;
    ASSERT_EQ(::read(rohr[0], &stand, 1), 1);
    ::close(rohr[0]);
    EXPECT_EQ(stand, 'g');
    EXPECT_EQ(Dateisperre(datei).Zustand(), Dateisperre::Stand::Anderswo);
    ::kill(kind, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(fs::exists(datei));  // the killed program removed nothing
    EXPECT_EQ(Dateisperre(datei).Zustand(), Dateisperre::Stand::Gehalten);
}

TEST_F(DateisperreTest, EinLinkOderOrdnerStattDerSperrdateiWirdNichtAngeruehrt)
{
    std::ofstream(mOrdner + "ziel") << "bleibt";
    fs::create_symlink(mOrdner + "ziel", mOrdner + "link.lock");
    fs::create_directory(mOrdner + "ordner.lock");
    ASSERT_EQ(::mkfifo((mOrdner + "rohr.lock").c_str(), 0644), 0);
    for (const char* name : {"link.lock", "ordner.lock", "rohr.lock", "fehlt/x.lock"}) {
        SCOPED_TRACE(name);
        const Dateisperre sperre(mOrdner + name);
        EXPECT_EQ(sperre.Zustand(), Dateisperre::Stand::Unmoeglich);
    }
    EXPECT_TRUE(fs::is_symlink(mOrdner + "link.lock"));
    EXPECT_EQ(fs::file_size(mOrdner + "ziel"), 6u);
    EXPECT_TRUE(fs::is_directory(mOrdner + "ordner.lock"));
    EXPECT_TRUE(fs::is_fifo(mOrdner + "rohr.lock"));
}

// A lock the system does not give (out of locks, or a file system without them) is no other
// program's: nobody is told the album is open elsewhere.
TEST_F(DateisperreTest, EineSperreDieDasSystemNichtGibtHaeltKeinAnderer)
{
    vorDemSperren = [] { return ENOLCK; };
    EXPECT_EQ(Dateisperre(mOrdner + ".Urlaub.apr.lock").Zustand(), Dateisperre::Stand::Unmoeglich);
}

// The holder lets go (and removes its file) after this program opened the file and before it locks
// it; a third program may take the name with a file of its own meanwhile. The lock on the file
// opened holds nothing any more: the lock goes to the file the name now gives, so there is never
// more than one holder.
TEST_F(DateisperreTest, NachDerFreigabeZwischenOeffnenUndSperrenZaehltDieDateiDesNamens)
{
    const std::string datei = mOrdner + ".Urlaub.apr.lock";
    struct Fall {
        const char* name;
        bool dritterNimmt;
        Dateisperre::Stand stand;
    };
    for (const Fall& f : {Fall{"let go", false, Dateisperre::Stand::Gehalten},
                          Fall{"taken by a third", true, Dateisperre::Stand::Anderswo}}) {
        SCOPED_TRACE(f.name);
        std::optional<Dateisperre> halter(std::in_place, datei);
        ASSERT_EQ(halter->Zustand(), Dateisperre::Stand::Gehalten);
        std::optional<Dateisperre> dritter;
        vorDemSperren = [&] {
            halter.reset();
            if (f.dritterNimmt)
                dritter.emplace(datei);
            return 0;
        };
        const Dateisperre sperre(datei);
        EXPECT_EQ(sperre.Zustand(), f.stand);
        EXPECT_EQ(Dateisperre(datei).Zustand(), Dateisperre::Stand::Anderswo);
        EXPECT_EQ(dritter && dritter->Zustand() == Dateisperre::Stand::Gehalten, f.dritterNimmt);
    }
    EXPECT_FALSE(fs::exists(datei));
}

// A lock file whose holder was killed holds nothing: it goes where it is met. One held, and
// anything but a regular file of the user's with one name, stays.
TEST_F(DateisperreTest, EineVerwaisteSperrdateiGehtWoSieGefundenWird)
{
    const std::string datei = mOrdner + ".Urlaub.apr.lock";
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const Dateisperre sperre(datei);
        ::_exit(sperre.Zustand() == Dateisperre::Stand::Gehalten ? ::raise(SIGKILL) : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_TRUE(Dateisperre::RaeumeVerwaisteAuf(datei));
    EXPECT_FALSE(fs::exists(datei));

    {
        const Dateisperre gehalten(datei);
        EXPECT_FALSE(Dateisperre::RaeumeVerwaisteAuf(datei));
        EXPECT_TRUE(fs::exists(datei));
    }
    std::ofstream(mOrdner + "ziel") << "bleibt";
    fs::create_symlink(mOrdner + "ziel", mOrdner + "link.lock");
    std::ofstream(mOrdner + "zwei.lock") << "";
    fs::create_hard_link(mOrdner + "zwei.lock", mOrdner + "zweiter-name");
    for (const char* name : {"link.lock", "zwei.lock"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Dateisperre::RaeumeVerwaisteAuf(mOrdner + name));
        EXPECT_TRUE(fs::exists(fs::symlink_status(mOrdner + name)));
    }
}

// A program clearing away a left lock file holds it for the moment it takes to remove it: one that
// takes the lock just then gets the lock on the file the name then gives, and is not told that
// another program has the album open.
TEST_F(DateisperreTest, WerDieSperreNimmtWaehrendSieAufgeraeumtWirdBekommtSie)
{
    const std::string datei = mOrdner + ".Urlaub.apr.lock";
    std::ofstream(datei) << "";
    vorDemSperren = [&] {
        fs::remove(datei);  // what the one clearing it away does while it holds it
        return EWOULDBLOCK;
    };
    const Dateisperre sperre(datei);
    EXPECT_EQ(sperre.Zustand(), Dateisperre::Stand::Gehalten);
    EXPECT_TRUE(fs::exists(datei));
}
