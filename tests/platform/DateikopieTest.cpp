// The safe copy: contents and time arrive, a file is never copied onto itself, a refused target
// stays as it was; a copy from an open file takes that file as it was judged and can be stopped.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Dateien.h"
#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class DateikopieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string vorlage = testhilfe::NeuerOrdner("kopie");
        ASSERT_FALSE(vorlage.empty());
        mOrdner = vorlage + "/";
    }
    std::string lies(const std::string& name) const
    {
        std::ifstream d(mOrdner + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(d), {}};
    }
    std::string mOrdner;
};

TEST_F(DateikopieTest, InhaltUndZeitKommenAn)
{
    // Larger than one piece of the copy loop.
    const std::string inhalt(3 * (1 << 20) + 17, 'q');
    std::ofstream(mOrdner + "q") << inhalt;
    const timespec zeiten[2] = {{1500000000, 0}, {1500000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (mOrdner + "q").c_str(), zeiten, 0), 0);
    ASSERT_FALSE(KopiereAtomar(mOrdner + "q", mOrdner + "z"));
    EXPECT_EQ(lies("z"), inhalt);
    struct stat st {};
    ASSERT_EQ(::stat((mOrdner + "z").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1500000000);
    EXPECT_EQ(std::distance(fs::directory_iterator(mOrdner), {}), 2);  // no temporary file left
}

// A file copied onto itself, by its name or another of its names, would be lost; a link to it in
// the target's place is no such case: the link gives way to the copy.
TEST_F(DateikopieTest, NieAufSichSelbst)
{
    std::ofstream(mOrdner + "q") << "wert";
    fs::create_hard_link(mOrdner + "q", mOrdner + "zweit");
    for (const char* ziel : {"q", "zweit"}) {
        const auto f = KopiereAtomar(mOrdner + "q", mOrdner + ziel);
        ASSERT_TRUE(f) << ziel;
        EXPECT_EQ(f->nummer, EINVAL) << ziel;
    }
    EXPECT_EQ(lies("q"), "wert");
    fs::create_symlink(mOrdner + "q", mOrdner + "link");
    ASSERT_FALSE(KopiereAtomar(mOrdner + "q", mOrdner + "link"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mOrdner + "link")));
    EXPECT_EQ(lies("link"), "wert");
    EXPECT_EQ(lies("q"), "wert");
}

TEST_F(DateikopieTest, GeschuetztesZielUndFehlendeQuelle)
{
    std::ofstream(mOrdner + "q") << "neu";
    std::ofstream(mOrdner + "z") << "alt";
    ::chmod((mOrdner + "z").c_str(), 0444);
    EXPECT_TRUE(KopiereAtomar(mOrdner + "q", mOrdner + "z"));
    EXPECT_EQ(lies("z"), "alt");
    const auto f = KopiereAtomar(mOrdner + "fehlt", mOrdner + "y");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nummer, ENOENT);
    EXPECT_FALSE(fs::exists(mOrdner + "y"));
}

// The open file is copied, whatever its name leads to by then, and no more of it than was taken
// when it was judged, though it grew since.
TEST_F(DateikopieTest, AusDemOffenenDateiNurWasGeprueftWurde)
{
    std::ofstream(mOrdner + "q") << "foto";
    const int fd = ::open((mOrdner + "q").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::ofstream(mOrdner + "geheim") << "schluessel";
    fs::rename(mOrdner + "geheim", mOrdner + "q");
    std::ofstream(mOrdner + "q", std::ios::app) << "mehr";
    struct stat st {};
    ASSERT_EQ(::fstat(fd, &st), 0);
    std::ofstream(mOrdner + "gewachsen") << "foto";
    const int wachsend = ::open((mOrdner + "gewachsen").c_str(), O_RDONLY);
    std::ofstream(mOrdner + "gewachsen", std::ios::app) << std::string(1 << 21, 'x');
    EXPECT_FALSE(KopiereAtomarAus(fd, static_cast<uint64_t>(st.st_size), mOrdner + "z"));
    EXPECT_FALSE(KopiereAtomarAus(wachsend, 4, mOrdner + "y"));
    ::close(fd);
    ::close(wachsend);
    EXPECT_EQ(lies("z"), "foto");
    EXPECT_EQ(lies("y"), "foto");
}

// A copy stopped on the way leaves nothing: no target, no temporary file.
TEST_F(DateikopieTest, AngehaltenBleibtNichts)
{
    std::ofstream(mOrdner + "q") << std::string(3 * (1 << 20), 'q');
    const int fd = ::open((mOrdner + "q").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::vector<uint64_t> gemeldet;
    bool anDerQuelle = true;
    const auto f = KopiereAtomarAus(fd, 3 * (1 << 20), mOrdner + "z", [&](uint64_t kopiert) {
        gemeldet.push_back(kopiert);
        return gemeldet.size() < 2;
    }, &anDerQuelle);
    ::close(fd);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nummer, ECANCELED);
    EXPECT_FALSE(anDerQuelle);
    EXPECT_EQ(gemeldet, (std::vector<uint64_t>{1 << 20, 2 << 20}));
    EXPECT_EQ(std::distance(fs::directory_iterator(mOrdner), {}), 1);
}

}  // namespace
