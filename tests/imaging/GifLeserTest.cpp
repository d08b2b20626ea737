// The GIF reader takes one frame at a time: a picture's first frame without the rest decoded, the
// sizes checked before anything is allocated, and a frame cut short refused whole.
#include <atomic>

#include <gtest/gtest.h>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "platform/Bilddateien.h"
#include "platform/GifDatei.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Lesehalt.h"
#include "support/TestUmgebung.h"
#include "tests/controls/GifSchreiber.h"

namespace {

using platform::GifFehler;
using testhilfe::GifTestFrame;

// Three frames on a 4 × 2 screen: red everywhere, a green pixel, a blue one.
std::vector<GifTestFrame> dreiFrames()
{
    return {{0, 0, 4, 2, std::vector<unsigned char>(8, 1), 5, 1, -1},
            {0, 0, 2, 1, {2, 2}, 7, 2, -1},
            {2, 1, 1, 1, {3}, 9, 1, -1}};
}

// The bytes with the last frame's data cut short (the trailer and the data's last bytes gone).
QByteArray letzterFrameAbgeschnitten(const std::vector<GifTestFrame>& frames)
{
    const QByteArray heil = testhilfe::SchreibeGif(4, 2, frames);
    return heil.left(heil.size() - 4);
}

// A 1 × 1 GIF whose one frame's descriptor says 65535 × 65535.
QByteArray riesigerFrame()
{
    QByteArray b = testhilfe::SchreibeGif(1, 1, {{0, 0, 1, 1, {1}, 0, 1, -1}});
    const qsizetype bild = b.indexOf(QByteArray("\x00\x2C\x00\x00\x00\x00", 6));
    if (bild >= 0)
        b.replace(bild + 6, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    return b;
}

TEST(GifLeser, FrameFuerFrameBisZumEnde)
{
    platform::GifLeser leser(testhilfe::SchreibeGif(4, 2, dreiFrames()));
    ASSERT_EQ(leser.Zustand(), GifFehler::Keiner);
    EXPECT_EQ(leser.ScreenBreite(), 4);
    EXPECT_EQ(leser.ScreenHoehe(), 2);
    const struct {
        int links, oben, breite, hoehe, delay;
        uint32_t erstesPixel;
    } erwartet[] = {{0, 0, 4, 2, 5, 0xFFFF0000}, {0, 0, 2, 1, 7, 0xFF00FF00}, {2, 1, 1, 1, 9, 0xFF0000FF}};
    for (const auto& e : erwartet) {
        ASSERT_TRUE(leser.FolgtFrame());
        platform::GifFrame f;
        ASSERT_EQ(leser.NaechsterFrame(f), GifFehler::Keiner);
        EXPECT_EQ(f.links, e.links);
        EXPECT_EQ(f.oben, e.oben);
        EXPECT_EQ(f.breite, e.breite);
        EXPECT_EQ(f.hoehe, e.hoehe);
        EXPECT_EQ(f.delay, e.delay);
        EXPECT_EQ(f.pixel.front(), e.erstesPixel);
    }
    EXPECT_FALSE(leser.FolgtFrame());
    platform::GifFrame nichts;
    EXPECT_EQ(leser.NaechsterFrame(nichts), GifFehler::KeinBild);
    EXPECT_EQ(leser.Zustand(), GifFehler::KeinBild);
}

// The frames before damage come whole, the damaged one gives its error; passing over a frame reads
// none of its pixels, so a frame damaged inside its data passes.
TEST(GifLeser, SchadenSpaeterTrifftNurSeinenFrame)
{
    const QByteArray kaputt = letzterFrameAbgeschnitten(dreiFrames());
    testhilfe::GifDatei alle;
    EXPECT_NE(testhilfe::DekodiereGif(kaputt, alle), GifFehler::Keiner) << "the whole file is not whole";

    platform::GifLeser leser(kaputt);
    platform::GifFrame f;
    ASSERT_EQ(leser.NaechsterFrame(f), GifFehler::Keiner);
    ASSERT_EQ(leser.NaechsterFrame(f), GifFehler::Keiner);
    EXPECT_EQ(leser.NaechsterFrame(f), GifFehler::Abgeschnitten);
    EXPECT_EQ(leser.Zustand(), GifFehler::Abgeschnitten);

    platform::GifLeser springer(testhilfe::SchreibeGif(4, 2, dreiFrames()));
    EXPECT_EQ(springer.UeberspringeFrame(), GifFehler::Keiner);
    EXPECT_TRUE(springer.FolgtFrame()) << "a second frame follows the first";
    ASSERT_EQ(springer.NaechsterFrame(f), GifFehler::Keiner);
    EXPECT_EQ(f.pixel.front(), 0xFF00FF00u) << "the frame after the one passed over";
}

TEST(GifLeser, GroessenVorDemSpeicher)
{
    const struct {
        const char* name;
        QByteArray bytes;
        platform::Grenzen grenzen;
        GifFehler erster;  // of the first frame
    } faelle[] = {
        // A frame's own size bounds the work of decoding it, though the screen shows one pixel of it.
        {"frame far larger than its screen", riesigerFrame(), {}, GifFehler::ZuGross},
        {"screen beyond the limit", testhilfe::SchreibeGif(4, 2, dreiFrames()), {7, int64_t{1} << 28}, GifFehler::ZuGross},
        {"frames together beyond the limit", testhilfe::SchreibeGif(4, 2, dreiFrames()), {int64_t{1} << 26, 7},
         GifFehler::ZuGross},
        {"within the limits", testhilfe::SchreibeGif(4, 2, dreiFrames()), {9, 8}, GifFehler::Keiner},
        // A frame of 3 × 3 is at a limit of 9 pixels and past one of 8, on a screen within both.
        {"frame at the limit", testhilfe::SchreibeGif(4, 2, {{0, 0, 3, 3, std::vector<unsigned char>(9, 1), 5, 1, -1}}),
         {9, int64_t{1} << 28}, GifFehler::Keiner},
        {"frame past the limit", testhilfe::SchreibeGif(4, 2, {{0, 0, 3, 3, std::vector<unsigned char>(9, 1), 5, 1, -1}}),
         {8, int64_t{1} << 28}, GifFehler::ZuGross},
        // Every row of a frame is decoded, also where the screen shows none of it.
        {"frame beside the screen", testhilfe::SchreibeGif(4, 2, {{100, 100, 3, 3, std::vector<unsigned char>(9, 1), 5, 1, -1}}),
         {int64_t{1} << 26, 8}, GifFehler::ZuGross},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.isEmpty());
        platform::GifLeser leser(f.bytes, f.grenzen);
        platform::GifFrame frame;
        EXPECT_EQ(leser.NaechsterFrame(frame), f.erster);
    }
}

TEST(GifLeser, EinGehobenerHaltBrichtDenFrameAb)
{
    const std::atomic<bool> gehoben{true};
    const platform::Lesehalt halt(gehoben);
    platform::GifLeser leser(testhilfe::SchreibeGif(4, 2, dreiFrames()));
    platform::GifFrame f;
    EXPECT_EQ(leser.NaechsterFrame(f), GifFehler::Abgebrochen);
    EXPECT_TRUE(f.pixel.empty());
}

class GifAlsBild : public testhilfe::AlbumTest {};

// A still GIF is its first frame, decoded alone: damage past it does not keep the picture from
// showing; damage in it does. Its screen, transparent where the frame does not reach, is the picture.
TEST_F(GifAlsBild, DerErsteFrameAllein)
{
    std::vector<GifTestFrame> frames = dreiFrames();
    const QByteArray spaet = letzterFrameAbgeschnitten(frames);
    frames.front().breite = 2;  // the first frame covers half the screen
    frames.front().indizes.resize(4);
    const QByteArray halb = testhilfe::SchreibeGif(4, 2, frames);
    const QByteArray frueh = testhilfe::SchreibeGif(4, 2, {dreiFrames().front()}).chopped(4);
    const struct {
        const char* name;
        QByteArray bytes;
        bool bild;
        bool alpha;
    } faelle[] = {{"spaet.gif", spaet, true, false}, {"halb.gif", halb, true, true}, {"frueh.gif", frueh, false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), std::vector<uint8_t>(f.bytes.begin(), f.bytes.end()));
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild;
        ASSERT_EQ(bild != nullptr, f.bild);
        if (!bild) {
            EXPECT_THROW((void)platform::LadePlattformbild(pfad(f.name)), platform::Laufzeitfehler);
            continue;
        }
        EXPECT_EQ(bild->Breite(), 4);
        EXPECT_EQ(bild->Hoehe(), 2);
        EXPECT_EQ(bild->alpha, f.alpha);
        const uint8_t* zeile = bild->bitmap->Ansicht().Zeile(1);
        EXPECT_EQ(zeile[2], 255) << "red at the bottom left";
        EXPECT_EQ(zeile[4 * 3 + 3], f.alpha ? 0 : 255) << "the bottom right, where the first frame reaches or not";
    }
}

}  // namespace
