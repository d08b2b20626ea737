#include "platform/Dateien.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

class DateienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string vorlage = (fs::temp_directory_path() / "brisora-dateien-XXXXXX").string();
        ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
        mOrdner = vorlage + "/";
    }
    void TearDown() override { fs::remove_all(mOrdner); }

    size_t eintraege() const { return static_cast<size_t>(std::distance(fs::directory_iterator(mOrdner), {})); }

    std::string mOrdner;
};

}  // namespace

TEST_F(DateienTest, ErsetztDateiUndBehaeltIhreRechte)
{
    const std::string ziel = mOrdner + "a.apr";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{1, 2, 3, 4, 5}));
    ::chmod(ziel.c_str(), 0640);
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{9}));

    EXPECT_EQ(LeseDatei(ziel), Bytes{9});
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, FehlgeschlagenesSchreibenLaesstAlteDateiUndKeinenRest)
{
    const std::string ziel = mOrdner + "a.apg";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{7, 7, 7}));

    // A file size limit makes the write of the new contents fail half-way.
    rlimit alt{};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    auto* handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const auto fehler = SchreibeAtomar(ziel, Bytes(5000, 1));
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, handler);

    ASSERT_TRUE(fehler);
    EXPECT_FALSE(fehler->beschreibung.empty());
    EXPECT_EQ(LeseDatei(ziel), (Bytes{7, 7, 7}));
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, FehlenderOrdnerUndLesefehler)
{
    EXPECT_TRUE(SchreibeAtomar(mOrdner + "fehlt/a.apr", Bytes{1}));
    DateiFehler fehler;
    EXPECT_FALSE(LeseDatei(mOrdner + "nichts", &fehler));
    EXPECT_EQ(fehler.nummer, ENOENT);
    EXPECT_FALSE(LeseDatei(mOrdner, &fehler));  // a folder is no file
    EXPECT_EQ(fehler.nummer, EISDIR);
    ASSERT_FALSE(SchreibeAtomar(mOrdner + "gross", Bytes(100, 0)));
    EXPECT_FALSE(LeseDatei(mOrdner + "gross", &fehler, 99));
    EXPECT_EQ(fehler.nummer, EFBIG);
    // A named pipe without a writer is refused at once instead of waiting for one.
    ASSERT_EQ(::mkfifo((mOrdner + "rohr.apg").c_str(), 0600), 0);
    EXPECT_FALSE(LeseDatei(mOrdner + "rohr.apg", &fehler));
    EXPECT_EQ(fehler.nummer, EINVAL);
}

TEST_F(DateienTest, GestroemtesSchreibenMitAllenSchrittenDesAtomarenSchreibens)
{
    const std::string ziel = mOrdner + "b.jpg";
    ASSERT_FALSE(SchreibeAtomar(ziel, Bytes{5, 5}));
    ::chmod(ziel.c_str(), 0604);
    // Written in pieces straight into the temporary file, which is not yet the target.
    ASSERT_FALSE(SchreibeAtomarDurch(ziel, [&](int fd) {
        EXPECT_EQ(LeseDatei(ziel), (Bytes{5, 5}));
        return ::write(fd, "ab", 2) == 2 && ::write(fd, "c", 1) == 1;
    }));
    EXPECT_EQ(LeseDatei(ziel), (Bytes{'a', 'b', 'c'}));
    struct stat info {};
    ASSERT_EQ(::stat(ziel.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);

    // A writer that fails half-way: its error is reported, the old file stays, nothing is left.
    const auto fehler = SchreibeAtomarDurch(ziel, [](int fd) {
        (void)::write(fd, "x", 1);
        errno = ENOSPC;
        return false;
    });
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->nummer, ENOSPC);
    const auto ohneNummer = SchreibeAtomarDurch(ziel, [](int) { return false; });
    ASSERT_TRUE(ohneNummer);
    EXPECT_EQ(ohneNummer->nummer, EIO) << "a failure without errno still counts as one";
    EXPECT_EQ(LeseDatei(ziel), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(DateienTest, ZeilenWerdenMitCrLfAngehaengt)
{
    HaengeZeileAn(mOrdner + "log.txt", "eins");
    HaengeZeileAn(mOrdner + "log.txt", "zwei");
    const auto inhalt = LeseDatei(mOrdner + "log.txt");
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(std::string(inhalt->begin(), inhalt->end()), "eins\r\nzwei\r\n");
    HaengeZeileAn(mOrdner + "fehlt/log.txt", "x");  // silently nothing
}
