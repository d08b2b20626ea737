#include "platform/Ordnerweg.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class OrdnerwegTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string vorlage = testhilfe::NeuerOrdner("ordnerweg");
        ASSERT_FALSE(vorlage.empty());
        mWurzel = vorlage + "/";
        // The folder worked in, and outside it what its links lead to.
        fs::create_directories(mWurzel + "ordner/sub");
        fs::create_directories(mWurzel + "draussen/sub");
        for (const char* datei : {"ordner/a.txt", "ordner/sub/b.txt", "draussen/geheim", "draussen/sub/b.txt"})
            ASSERT_FALSE(SchreibeAtomar(mWurzel + datei, Bytes{'x'}));
        fs::create_symlink(mWurzel + "draussen/geheim", mWurzel + "ordner/link.txt");
        fs::create_directory_symlink(mWurzel + "draussen/sub", mWurzel + "ordner/sublink");
        fs::create_directory_symlink(mWurzel + "ordner", mWurzel + "gewaehlt");
        ASSERT_EQ(::mkfifo((mWurzel + "ordner/rohr").c_str(), 0600), 0);
    }

    // Nothing outside the folder changed.
    void draussenUnberuehrt() const
    {
        EXPECT_EQ(LeseDatei(mWurzel + "draussen/geheim"), Bytes{'x'});
        EXPECT_EQ(LeseDatei(mWurzel + "draussen/sub/b.txt"), Bytes{'x'});
    }

    std::string mWurzel;
};

struct Fall {
    const char* name;
    int oeffnen;    // errno of opening it, 0 when it opens
    int entfernen;  // errno of removing it, 0 when it goes
};

// Names below a folder that stay in it or leave it, opened for reading and removed.
const Fall kFaelle[] = {
    {"a.txt", 0, 0},
    {"sub/b.txt", 0, 0},
    {"link.txt", ELOOP, 0},  // the link itself goes, never what it leads to
    {"sublink/b.txt", ELOOP, ELOOP},
    {"rohr", EINVAL, 0},
    {"sub", EISDIR, EISDIR},
    {"fehlt", ENOENT, ENOENT},
    {"../draussen/geheim", EINVAL, EINVAL},
    {"sub/../a.txt", EINVAL, EINVAL},
    {"/etc/passwd", EINVAL, EINVAL},
    {"", EINVAL, EINVAL},
};

TEST_F(OrdnerwegTest, OeffnetNurWasImOrdnerLiegt)
{
    for (const std::string& ordner : {mWurzel + "ordner", mWurzel + "gewaehlt/"})
        for (const Fall& f : kFaelle) {
            SCOPED_TRACE(ordner + " " + f.name);
            DateiFehler fehler;
            const int fd = OeffneImOrdner(ordner, f.name, &fehler);
            EXPECT_EQ(fd < 0 ? fehler.nummer : 0, f.oeffnen);
            if (fd >= 0) {
                char z = 0;
                EXPECT_EQ(::read(fd, &z, 1), 1);
                EXPECT_EQ(z, 'x');
                ::close(fd);
            }
        }
    DateiFehler fehler;
    EXPECT_LT(OeffneOhneVerweis(mWurzel + "ordner/link.txt", &fehler), 0);
    EXPECT_EQ(fehler.nummer, ELOOP);
    const int fd = OeffneOhneVerweis(mWurzel + "gewaehlt/a.txt");
    EXPECT_GE(fd, 0);
    ::close(fd);
}

TEST_F(OrdnerwegTest, EntferntNurImOrdner)
{
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        const auto fehler = EntferneImOrdner(mWurzel + "gewaehlt", f.name);
        EXPECT_EQ(fehler ? fehler->nummer : 0, f.entfernen);
        if (!fehler) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(mWurzel + "ordner/" + f.name)));
        }
        draussenUnberuehrt();
    }
    EXPECT_TRUE(fs::is_directory(mWurzel + "ordner/sub"));

    // The check sees the entry itself, and its refusal keeps it.
    fs::create_symlink(mWurzel + "draussen/geheim", mWurzel + "ordner/link.txt");
    bool sahVerweis = false;
    const auto behalten = EntferneImOrdner(mWurzel + "ordner", "link.txt", [&](const struct stat& e) {
        sahVerweis = S_ISLNK(e.st_mode);
        return std::optional(DateiFehler{"nein", EACCES});
    });
    ASSERT_TRUE(behalten);
    EXPECT_EQ(behalten->nummer, EACCES);
    EXPECT_TRUE(sahVerweis);
    EXPECT_TRUE(fs::is_symlink(mWurzel + "ordner/link.txt"));
}

TEST_F(OrdnerwegTest, OrdnerbaumGehtOhneWasSeineVerweiseErreichen)
{
    // A link standing for the tree goes itself; then the tree with its links.
    EXPECT_TRUE(EntferneOrdnerbaum(mWurzel + "gewaehlt/"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(mWurzel + "gewaehlt")));
    EXPECT_TRUE(fs::exists(mWurzel + "ordner/a.txt"));
    EXPECT_TRUE(EntferneOrdnerbaum(mWurzel + "ordner"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(mWurzel + "ordner")));
    draussenUnberuehrt();
    EXPECT_TRUE(EntferneOrdnerbaum(mWurzel + "ordner"));  // gone already
}

}  // namespace
