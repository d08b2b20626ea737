// "temp1.brp": the exact bytes of two records, an older longer file's tail left in place, and
// damaged files refused without reading past their end.

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/panorama/PanoQuelle.h"

namespace {

class Schnappschuss : public testhilfe::AlbumTest {};

// A negative number and one whose four bytes all differ make sign and byte order show in the
// encoding. Names of 8 and 1 characters give records of 44 and 37 bytes.
std::vector<panowerk::tPanoQuelle> ZweiSaetze()
{
    panowerk::tPanoQuelle a{150, 0, -3, 0, 0, 3000, 2000, 300, 200, "/f/a.jpg"};
    panowerk::tPanoQuelle b{0x01020304, 0, 7, 0, 0, 1, 2, 3, 4, "b"};
    return {a, b};
}

TEST_F(Schnappschuss, BytesUndUeberstehenderRest)
{
    const auto bytes = panowerk::KodiereSchnappschuss(ZweiSaetze());
    ASSERT_EQ(bytes.size(), 36U + 8 + 36 + 1);
    // Low byte first: -3 is FD FF FF FF at offset 6, 3000 is B8 0B at 18, and the name length 8
    // fills the last two bytes.
    const std::vector<uint8_t> anfang{150, 0, 0, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0xB8, 0x0B, 0, 0, 0xD0, 0x07, 0, 0, 0x2C, 1, 0, 0, 200, 0, 0, 0, 8, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 36), anfang);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 44), "/f/a.jpg");
    EXPECT_EQ(bytes[44], 4);
    EXPECT_EQ(bytes[47], 1);
    // A longer earlier snapshot keeps its tail.
    std::vector<uint8_t> alt(200, 0xAA);
    testhilfe::SchreibeBytes(pfad("temp1.brp"), alt);
    // The records take 81 bytes, so bytes 81 to 199 must survive; the reader, told to expect two
    // records, ignores them.
    ASSERT_FALSE(panowerk::SchreibeSchnappschuss(pfad("temp1.brp"), ZweiSaetze()));
    const auto datei = testhilfe::LiesBytes(pfad("temp1.brp"));
    ASSERT_EQ(datei.size(), 200U);
    EXPECT_EQ(std::vector<uint8_t>(datei.begin(), datei.begin() + 81), bytes);
    EXPECT_EQ(datei[81], 0xAA);
    EXPECT_EQ(*panowerk::LiesSchnappschuss(pfad("temp1.brp"), 2), ZweiSaetze());
}

TEST_F(Schnappschuss, BeschaedigteDateienWerdenAbgelehnt)
{
    const auto bytes = panowerk::KodiereSchnappschuss(ZweiSaetze());
    EXPECT_FALSE(panowerk::LiesSchnappschuss(pfad("fehlt.brp"), 1));
    // Cuts to nothing, inside the fixed part, one byte short of its end, and one byte short of
    // each name's end.
    for (const size_t laenge : {size_t{0}, size_t{20}, size_t{35}, size_t{43}, bytes.size() - 1}) {
        testhilfe::SchreibeBytes(pfad("kurz.brp"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + laenge));
        EXPECT_FALSE(panowerk::LiesSchnappschuss(pfad("kurz.brp"), 2)) << laenge;
    }
    auto falsch = bytes;
    falsch[34] = 0xFF, falsch[35] = 0xFF;  // a length far past the end
    testhilfe::SchreibeBytes(pfad("falsch.brp"), falsch);
    // Asking for one record ties the refusal to the first name's length, behind which only 45
    // bytes remain.
    EXPECT_FALSE(panowerk::LiesSchnappschuss(pfad("falsch.brp"), 1));
}

}  // namespace
