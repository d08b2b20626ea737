// Picture sizes read from the headers of the formats FreeImage cannot load without pixels, as its
// decoders read them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "imaging/Bildkopf.h"
#include "support/Fangdateien.h"

#include "support/Bytefolgen.h"

namespace {

using testhilfe::operator+;

using imaging::Kopfformat;

std::vector<uint8_t> gross32(uint32_t v)
{
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// A PNG-style chunk: length, type, data, a CRC that is not checked here.
std::vector<uint8_t> chunk(const char* typ, const std::vector<uint8_t>& daten)
{
    return gross32(static_cast<uint32_t>(daten.size())) + std::vector<uint8_t>(typ, typ + 4) + daten + gross32(0);
}

// An IFF chunk: type, length, data, a pad byte after an odd length.
std::vector<uint8_t> iffChunk(const char* typ, const std::vector<uint8_t>& daten)
{
    auto c = std::vector<uint8_t>(typ, typ + 4) + gross32(static_cast<uint32_t>(daten.size())) + daten;
    if (daten.size() % 2)
        c.push_back(0);
    return c;
}

TEST(Bildkopf, GroesseAusDemKopf)
{
    const std::vector<uint8_t> mng = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::vector<uint8_t> iff = {'F', 'O', 'R', 'M', 0, 0, 0, 40, 'I', 'L', 'B', 'M'};
    const std::vector<uint8_t> bmhd = {0x01, 0x00, 0x00, 0x80, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    const std::vector<uint8_t> bmhdGross = {0x23, 0x28, 0x23, 0x28, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    const std::vector<uint8_t> jng = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A JPEG whose frame header says 9000 × 9000, as libjpeg reads it.
    const std::vector<uint8_t> jpeg = fangdateien::JpegMitKoeder(9000, 9000);
    const auto jhdr = [](uint32_t seite) { return chunk("JHDR", gross32(seite) + gross32(seite) + std::vector<uint8_t>(8, 0)); };
    const struct {
        const char* was;
        Kopfformat format;
        std::vector<uint8_t> kopf;
        std::optional<std::pair<int64_t, int64_t>> mass;
    } faelle[] = {
        {"IFF: BMHD after a chunk of odd length", Kopfformat::Iff, iff + iffChunk("ANNO", {'x'}) + iffChunk("BMHD", bmhd),
         std::make_pair(256, 128)},
        {"IFF without BMHD", Kopfformat::Iff, iff + iffChunk("BODY", {1, 2}), std::nullopt},
        {"IFF: the last BMHD before the picture data, as the decoder reads", Kopfformat::Iff,
         iff + iffChunk("BMHD", bmhd) + iffChunk("BMHD", bmhdGross) + iffChunk("BODY", {1, 2}) + iffChunk("BMHD", bmhd),
         std::make_pair(9000, 9000)},
        {"JNG: the JPEG it wraps is larger than its header", Kopfformat::Jng, jng + jhdr(8) + chunk("JDAT", jpeg),
         std::make_pair(9000, 9000)},
        {"JNG: its header without a JPEG", Kopfformat::Jng, jng + jhdr(30), std::make_pair(30, 30)},
        {"JNG cut in its header", Kopfformat::Jng, jng + std::vector<uint8_t>{0, 0, 0, 16, 'J', 'H'}, std::nullopt},
        {"IFF cut in BMHD", Kopfformat::Iff, iff + std::vector<uint8_t>{'B', 'M', 'H', 'D', 0, 0, 0, 20, 1},
         std::nullopt},
        {"MNG: the larger of frame and picture", Kopfformat::Mng,
         mng + chunk("MHDR", gross32(100) + gross32(20) + std::vector<uint8_t>(20, 0)) +
             chunk("IHDR", gross32(30) + gross32(4000) + std::vector<uint8_t>{8, 2, 0, 0, 0}),
         std::make_pair(100, 4000)},
        {"MNG: a picture before the frame header", Kopfformat::Mng,
         mng + chunk("JHDR", gross32(30) + gross32(40) + std::vector<uint8_t>(8, 0)), std::nullopt},
        {"MNG without a picture", Kopfformat::Mng, mng + chunk("MHDR", gross32(1) + gross32(1)), std::nullopt},
        {"MNG: the JPEG its JHDR wraps", Kopfformat::Mng,
         mng + chunk("MHDR", gross32(8) + gross32(8) + std::vector<uint8_t>(20, 0)) + jhdr(8) + chunk("JDAT", jpeg),
         std::make_pair(9000, 9000)},
        {"SGI", Kopfformat::Sgi, {0x01, 0xDA, 1, 1, 0, 2, 0x10, 0, 0x20, 0, 0, 3}, std::make_pair(4096, 8192)},
        {"SGI of one dimension, y size 0", Kopfformat::Sgi, {0x01, 0xDA, 0, 1, 0, 1, 0, 9, 0, 0, 0, 1},
         std::make_pair(9, 1)},
        {"SGI magic wrong", Kopfformat::Sgi, {0x01, 0xDB, 0, 1, 0, 2, 0, 9, 0, 9, 0, 1}, std::nullopt},
        {"DDS", Kopfformat::Dds,
         std::vector<uint8_t>{'D', 'D', 'S', ' ', 124, 0, 0, 0, 7, 0x10, 0, 0, 0x40, 0, 0, 0, 0, 1, 1, 0},
         std::make_pair(65792, 64)},
        {"DDS wider than a 4-byte number holds: kept at the largest", Kopfformat::Dds,
         std::vector<uint8_t>{'D', 'D', 'S', ' ', 124, 0, 0, 0, 7, 0x10, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x90},
         std::make_pair(2147483647, 64)},
        {"DDS cut short", Kopfformat::Dds, {'D', 'D', 'S', ' ', 124, 0, 0, 0}, std::nullopt},
        {"Koala: always 320 x 200", Kopfformat::Koala, {0x00, 0x60}, std::make_pair(320, 200)},
    };
    for (const auto& f : faelle) {
        const auto mass = imaging::LiesKopfmass(f.format, f.kopf);
        ASSERT_EQ(mass.has_value(), f.mass.has_value()) << f.was;
        if (mass) {
            EXPECT_EQ(mass->groesse.breite, f.mass->first) << f.was;
            EXPECT_EQ(mass->groesse.hoehe, f.mass->second) << f.was;
        }
    }
}

// An SGI's packing bounds its pixels by its bytes a channel: a run-length packet of 1-byte samples
// gives 127 of them from 2 bytes, of 2-byte samples from 4; a raw file a pixel a byte at most. A
// header of another storage or sample size is none the decoder reads.
TEST(Bildkopf, SgiPacktNachSeinenBytesJeKanal)
{
    const auto sgi = [](uint8_t speicherung, uint8_t bytes) {
        const std::vector<uint8_t> kopf = {0x01, 0xDA, speicherung, bytes, 0, 3, 0, 9, 0, 9, 0, 3};
        return imaging::LiesKopfmass(Kopfformat::Sgi, kopf);
    };
    const struct {
        uint8_t speicherung, bytes;
        std::optional<int64_t> pixelJeByte;
    } faelle[] = {{0, 1, 1}, {0, 2, 1}, {1, 1, 64}, {1, 2, 32}, {1, 0, std::nullopt}, {1, 3, std::nullopt}, {2, 1, std::nullopt}};
    for (const auto& f : faelle) {
        const auto mass = sgi(f.speicherung, f.bytes);
        ASSERT_EQ(mass.has_value(), f.pixelJeByte.has_value()) << int{f.speicherung} << " " << int{f.bytes};
        if (mass) {
            EXPECT_EQ(mass->pixelJeByte, *f.pixelJeByte) << int{f.speicherung} << " " << int{f.bytes};
        }
    }
}

}  // namespace
