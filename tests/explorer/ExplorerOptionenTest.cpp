// "option.loo": bytes, the unshortened file, lenient reading, a file that cannot be read.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/explorer/ExplorerOptionen.h"

namespace {

using namespace explorer;
using testhilfe::LiesBytes;
using testhilfe::SchreibeBytes;

// The tests compare whole tExplorerOptionen values, so a field the file does not supply must come
// back as its default.
class ExplorerOptionenTest : public testhilfe::AlbumTest {};

TEST_F(ExplorerOptionenTest, FehlendeDateiWirdLeerAngelegt)
{
    std::string fehler;
    // A missing file is no failure: the defaults come back and no reason is given.
    EXPECT_EQ(LeseExplorerOptionen(pfad("option.loo"), &fehler), tExplorerOptionen{});
    EXPECT_EQ(fehler, "");
    EXPECT_TRUE(LiesBytes(pfad("option.loo")).empty());
}

TEST_F(ExplorerOptionenTest, BytesUndKuerzererOrdner)
{
    ASSERT_TRUE(SchreibeExplorerOptionen(pfad("option.loo"), {"/home/bilder", 7, 3}));
    // A two-byte length, low byte first, the folder's 12 bytes without a terminator, then two
    // four-byte numbers: 2 + 12 + 8 = 22 bytes.
    const std::vector<uint8_t> erwartet = {12, 0, '/', 'h', 'o', 'm', 'e', '/', 'b', 'i', 'l', 'd', 'e', 'r',
                                           7,  0, 0,   0,   3,   0,   0,   0};
    EXPECT_EQ(LiesBytes(pfad("option.loo")), erwartet);
    // This record needs only 2 + 2 + 8 = 12 bytes, so ten old bytes stay behind it; the reader has
    // to go by the length and ignore them.
    ASSERT_TRUE(SchreibeExplorerOptionen(pfad("option.loo"), {"/x", -1, 2}));
    const auto bytes = LiesBytes(pfad("option.loo"));
    EXPECT_EQ(bytes.size(), erwartet.size());  // never shortened
    EXPECT_EQ(LeseExplorerOptionen(pfad("option.loo")), (tExplorerOptionen{"/x", -1, 2}));
}

TEST_F(ExplorerOptionenTest, BeschaedigteDateienLesenWasSieHaben)
{
    // The second field has two of its four bytes and the third has none; the missing bytes count
    // as 0.
    SchreibeBytes(pfad("kurz"), {2, 0, '/', 'a', 5, 0});
    EXPECT_EQ(LeseExplorerOptionen(pfad("kurz")), (tExplorerOptionen{"/a", 5, 0}));
    // The length claims 65535 bytes and one follows: no partial folder is taken.
    SchreibeBytes(pfad("lang"), {0xFF, 0xFF, 'x'});
    EXPECT_EQ(LeseExplorerOptionen(pfad("lang")), tExplorerOptionen{});
    SchreibeBytes(pfad("eins"), {9});
    EXPECT_EQ(LeseExplorerOptionen(pfad("eins")), tExplorerOptionen{});
}

TEST_F(ExplorerOptionenTest, UnlesbarerNameWirdNichtErsetzt)
{
    // A folder of that name cannot be read as the file: the reason is given and nothing replaces it.
    ASSERT_EQ(::mkdir(pfad("option.loo").c_str(), 0700), 0);
    std::string fehler;
    EXPECT_EQ(LeseExplorerOptionen(pfad("option.loo"), &fehler), tExplorerOptionen{});
    EXPECT_NE(fehler, "");
    struct stat s {};
    ASSERT_EQ(::stat(pfad("option.loo").c_str(), &s), 0);
    EXPECT_TRUE(S_ISDIR(s.st_mode));
    ::rmdir(pfad("option.loo").c_str());
}

}  // namespace
