#include "platform/Dateisperre.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::Dateisperre;

namespace dateisperretest {

class DateisperreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string vorlage = (fs::temp_directory_path() / "brisora-sperre-XXXXXX").string();
        ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
        mOrdner = vorlage + "/";
    }
    void TearDown() override { fs::remove_all(mOrdner); }

    std::string mOrdner;
};

}  // namespace dateisperretest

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
    for (const char* name : {"link.lock", "ordner.lock", "fehlt/x.lock"}) {
        SCOPED_TRACE(name);
        const Dateisperre sperre(mOrdner + name);
        EXPECT_EQ(sperre.Zustand(), Dateisperre::Stand::Unmoeglich);
    }
    EXPECT_TRUE(fs::is_symlink(mOrdner + "link.lock"));
    EXPECT_EQ(fs::file_size(mOrdner + "ziel"), 6u);
    EXPECT_TRUE(fs::is_directory(mOrdner + "ordner.lock"));
}
