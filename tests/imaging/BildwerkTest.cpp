// FreeImage's rarer formats are decoded in the bounded helper: honest files read as FreeImage reads
// them in the program, files whose headers lie are refused, and a helper that hangs, dies or lies
// about what it sends gives no picture.
#include <FreeImage.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <optional>
#include <thread>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildpruefung.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Verkleinerung.h"
#include "platform/Dateien.h"
#include "platform/Hilfsdienst.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"
#include "platform/Picture.h"
#include "platform/Pixelspeicher.h"
#include "support/Fangdateien.h"
#include "support/Hilfsprozesse.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"

namespace {

using platform::RgbQuad;

class BildwerkTest : public testhilfe::AlbumTest {};

// 37 × 23 pixels of a pattern, in the depth and type the format saves.
imaging::FiBitmap muster(FREE_IMAGE_FORMAT typ)
{
    imaging::FiBitmap rgb(FreeImage_Allocate(37, 23, 24));
    for (unsigned y = 0; y < 23; ++y) {
        BYTE* z = FreeImage_GetScanLine(rgb.get(), static_cast<int>(y));
        for (unsigned x = 0; x < 37; ++x, z += 3) {
            z[FI_RGBA_BLUE] = static_cast<BYTE>(6 * x);
            z[FI_RGBA_GREEN] = static_cast<BYTE>(10 * y);
            z[FI_RGBA_RED] = 120;
        }
    }
    if (typ == FIF_EXR || typ == FIF_HDR || typ == FIF_PFM)
        return imaging::FiBitmap(FreeImage_ConvertToRGBF(rgb.get()));
    return rgb;
}

// The pattern as a PSD of raw planes, written by hand (FreeImage's PSD writer leaks).
std::vector<uint8_t> psd(bool alpha)
{
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(alpha ? 4 : 3),
                              0, 0, 0, 23, 0, 0, 0, 37, 0, 8, 0, 3};
    d.insert(d.end(), 14, 0);  // no colour mode data, resources, layers; raw picture data
    for (int kanal = 0; kanal < (alpha ? 4 : 3); ++kanal)
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const int werte[] = {120, 10 * y, 6 * x, x < 10 ? 0 : 255};
                d.push_back(static_cast<uint8_t>(werte[kanal]));
            }
    return d;
}

// The pixel (x, y) from the top of a FreeImage bitmap of 32 bits.
RgbQuad fiPixel(const imaging::FiBitmap& dib, int x, int y)
{
    const BYTE* z = FreeImage_GetScanLine(dib.get(), static_cast<int>(FreeImage_GetHeight(dib.get())) - 1 - y) + 4 * x;
    return RgbQuad{z[FI_RGBA_BLUE], z[FI_RGBA_GREEN], z[FI_RGBA_RED], z[FI_RGBA_ALPHA]};
}

// The pixel of the picture read, with its opacity where it keeps one.
RgbQuad gelesenesPixel(const platform::PicturePtr& p, int x, int y)
{
    RgbQuad f;
    if (p->alpha) {
        const uint8_t* q = p->bitmap->Ansicht().Zeile(y) + 4 * x;
        return RgbQuad{q[0], q[1], q[2], q[3]};
    }
    platform::LeseZeile(p->bitmap->Ansicht(), y, x, 1, &f);
    return f;
}

TEST_F(BildwerkTest, EhrlicheDateienKommenWieFreeImageSieLiest)
{
    const struct {
        FREE_IMAGE_FORMAT typ;
        const char* name;
        bool alpha = false;
    } faelle[] = {{FIF_PPMRAW, "a.ppm"}, {FIF_PGMRAW, "a.pgm"}, {FIF_PSD, "a.psd"},   {FIF_PSD, "alpha.psd", true},
                  {FIF_XPM, "a.xpm"},
                  {FIF_WEBP, "a.webp"},  {FIF_EXR, "a.exr"},    {FIF_HDR, "a.hdr"},   {FIF_PFM, "a.pfm"}};
    const imaging::FreeImageSitzung sitzung;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(imaging::ImBildwerk(f.typ));
        if (f.typ == FIF_PSD) {
            testhilfe::SchreibeBytes(pfad(f.name), psd(f.alpha));
        } else {
            const imaging::FiBitmap quelle = muster(f.typ);
            ASSERT_TRUE(FreeImage_Save(f.typ, quelle.get(), pfad(f.name).c_str(), 0));
        }
        // What FreeImage gives in the program, converted as the loaders convert.
        const imaging::FiBitmap selbst =
            imaging::FreeImageZeichenbar(imaging::FiBitmap(FreeImage_Load(f.typ, pfad(f.name).c_str(), 0)));
        ASSERT_TRUE(selbst);
        const imaging::FiBitmap erwartet(FreeImage_ConvertTo32Bits(selbst.get()));

        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung());
        ASSERT_NE(bild, nullptr);
        ASSERT_EQ(bild->Breite(), 37);
        ASSERT_EQ(bild->Hoehe(), 23);
        EXPECT_EQ(bild->alpha, f.alpha);
        for (int y = 0; y < 23; y += 5)
            for (int x = 0; x < 37; x += 3) {
                RgbQuad soll = fiPixel(erwartet, x, y);
                RgbQuad ist = gelesenesPixel(bild, x, y);
                if (!f.alpha)
                    soll.frei = ist.frei = 0;
                ASSERT_EQ(ist, soll) << x << ", " << y;
            }
        EXPECT_TRUE(imaging::IstLesbaresBild(pfad(f.name)));
        EXPECT_TRUE(imaging::IstGanzesBild(pfad(f.name)));
        EXPECT_EQ(imaging::FreeImageKopfDurchsichtig(pfad(f.name)), f.alpha);
    }
}

// Files a few hundred bytes long whose decoders once allocated hundreds of megabytes: the JPEG a
// JNG or MNG wraps is larger than their headers say, the last of two IFF headers larger than the
// first. The header check sees the size the decoder reads; where a walk is fooled still (a JNG
// whose JPEG's frame header lies in a second JDAT chunk), the helper's bound refuses the decoder's
// larger picture. A WebP of nested chunks on whose type FreeImage's probes run out of stack ends
// the helper, not the program, under any name.
TEST_F(BildwerkTest, DateienMitLuegendenKoepfenWerdenNichtGelesen)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<bool> kopfLesbar;  // what the header check says, where it is sure
    } faelle[] = {{"gross.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"gross.mng", fangdateien::MngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"zwei.iff", fangdateien::IffMitZweiKoepfen(), false},
                  {"tief.webp", fangdateien::RiffMitListen(60000), false},
                  {"tief.dat", fangdateien::RiffMitListen(60000), false},
                  {"geteilt.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000), 4), std::nullopt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        bool ganz = true;
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), &ganz), nullptr);
        EXPECT_FALSE(ganz);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
        if (f.kopfLesbar) {
            EXPECT_EQ(imaging::HatLesbarenBildkopf(pfad(f.name)), *f.kopfLesbar);
        }
        EXPECT_FALSE(imaging::FreeImageKopfDurchsichtig(pfad(f.name)));
    }
}

// A few bytes whose header declares a picture the bytes cannot give at their packing: a Radiance
// HDR of 69 bytes (at most 16 pixels a byte) and a lossless WebP of 41 (held to deflate's bound)
// declaring 16000 × 15000. Refused by every way before a decoder allocates: the header check, the
// judgement, the read and the read for a box.
TEST_F(BildwerkTest, EinKopfMitMehrPixelnAlsSeineBytesGebenWirdNirgendsGelesen)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } faelle[] = {{"luege.hdr", fangdateien::HdrKopf(16000, 15000)}, {"luege.webp", fangdateien::WebpKopf(16000, 15000)}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_FALSE(imaging::HatLesbarenBildkopf(pfad(f.name)));
        EXPECT_FALSE(imaging::IstLesbaresBild(pfad(f.name)));
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()), nullptr);
        imaging::Verkleinerung fuer;
        fuer.groesse = {300, 200};
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), nullptr, &fuer), nullptr);
    }
}

// The helper's memory counts in the reads' budget: a read that holds nothing lets its helper decode
// only once the budget has room for what the helper may take (here a stand-in that says whether
// the other read had ended when it was let go), that much counts while it decodes, and the read's
// stop ends the helper's process and gives the memory back.
TEST_F(BildwerkTest, DerHelferZaehltImSpeicherDerLesungenUndEndetMitIhr)
{
    constexpr int64_t kPixel = 10000;
    const uint64_t speicher = imaging::BildwerkSpeicher(kPixel);
    platform::SetzeLesespeicher(speicher);
    const std::string skript = pfad("helfer");
    std::ofstream(skript) << "#!/bin/sh\ncd '" << pfad("") << "'\necho bereit $$; read befehl\n"
                          << "printf 'kopf 100 100 0 " << kPixel << "\\n'; : > kopf\n"
                          << "read los; if [ -e frei ]; then echo ok > los.txt; else echo zu-frueh > los.txt; fi\n"
                          << "exec sleep 600\n";
    ::chmod(skript.c_str(), 0755);
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto gibt = [this](const char* name) { return std::filesystem::exists(pfad(name)); };

    // Another read holds a block of the budget until it is let go.
    std::latch loslassen(1);
    std::atomic<bool> haeltBlock{false};
    std::thread andere([&] {
        const platform::Lesekonto konto;
        const platform::Pixelspeicher block =
            platform::Pixelspeicher::Anfordern(size_t{1} << 20, platform::Pixelspeicher::Anfang::Unbestimmt);
        haeltBlock = !block.empty();
        loslassen.wait();
        testhilfe::SchreibeBytes(pfad("frei"), {});
    });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return haeltBlock.load(); }));

    std::atomic<bool> halt{false}, gelesen{false};
    const platform::Laufgrenzen lang{std::chrono::seconds(60), std::chrono::seconds(60)};
    std::thread lesung([&] {
        const platform::Lesekonto konto;
        const platform::Lesehalt stopp(halt);
        gelesen = static_cast<bool>(imaging::LiesImBildwerk(fd, skript, lang));
    });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return gibt("kopf"); }));
    loslassen.count_down();
    andere.join();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !platform::LeseDatei(pfad("los.txt")).value_or(platform::Bytes{}).empty(); }));
    EXPECT_EQ(platform::LeseDatei(pfad("los.txt")), platform::Bytes({'o', 'k', '\n'}));
    EXPECT_EQ(platform::LesespeicherBelegt(), speicher);
    const std::vector<long> helfer = platform::Dienstprozesse(skript);
    ASSERT_EQ(helfer.size(), 1u);

    halt = true;
    lesung.join();
    EXPECT_FALSE(gelesen);
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    EXPECT_EQ(testhilfe::Prozesszustand(helfer.front()), '\0');
    EXPECT_TRUE(platform::Dienstprozesse(skript).empty());
    ::close(fd);
    platform::SetzeLesespeicher(0);
}

// One helper serves the files one after another: a folder of small pictures read in the helper
// costs their decoding, not a process each.
TEST_F(BildwerkTest, EinHelferLiestVieleDateien)
{
    const platform::Dienstverbrauch vorher = platform::HilfsdienstVerbrauch();
    for (int i = 0; i < 8; ++i) {
        const std::string datei = pfad("b" + std::to_string(i) + ".ppm");
        testhilfe::SchreibeBytes(datei, {'P', '6', ' ', '2', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3,
                                         static_cast<uint8_t>(i), 5, 6});
        const platform::PicturePtr bild = imaging::LadeBildDatei(datei, album::Ladeumgebung());
        ASSERT_NE(bild, nullptr) << datei;
        RgbQuad pixel = gelesenesPixel(bild, 1, 0);
        pixel.frei = 0;
        EXPECT_EQ(pixel, (RgbQuad{6, 5, static_cast<uint8_t>(i), 0}));
    }
    EXPECT_LE(platform::HilfsdienstVerbrauch().gestartet - vorher.gestartet, 1);
}

// A read stopped before it asks its helper neither takes the helper waiting nor starts one; the
// helpers left waiting end when asked (the window whose reads they served closed).
TEST_F(BildwerkTest, EinAngehaltenesLesenNimmtKeinenHelferUndWartendeEnden)
{
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const int fd = ::open(pfad("a.psd").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string helfer = platform::Hilfsprogramm("brisora-bildwerk");
    platform::BeendeWartendeDienste();  // none left by the tests before
    // An honest read leaves its helper waiting for the next.
    ASSERT_TRUE(imaging::LiesImBildwerk(fd));
    const std::vector<long> wartend = platform::Dienstprozesse(helfer);
    ASSERT_EQ(wartend.size(), 1u);
    const int gestartet = platform::HilfsdienstVerbrauch().gestartet;
    {
        const std::atomic<bool> halt{true};
        const platform::Lesehalt stopp(halt);
        EXPECT_FALSE(imaging::LiesImBildwerk(fd));
    }
    EXPECT_EQ(platform::HilfsdienstVerbrauch().gestartet, gestartet);
    EXPECT_EQ(platform::Dienstprozesse(helfer), wartend);
    platform::BeendeWartendeDienste();
    EXPECT_TRUE(platform::Dienstprozesse(helfer).empty());
    EXPECT_TRUE(testhilfe::WarteBis([&wartend] { return testhilfe::Prozesszustand(wartend.front()) == '\0'; }));
    ::close(fd);
}

// Found by fuzzing: an IFF whose chunk after the first header has an implausible length, on which
// FreeImage's reader loops. The helper's bound of processor time ends it: no picture, and the
// program goes on.
TEST_F(BildwerkTest, EinDecoderDerSchleiftWirdBeendet)
{
    testhilfe::SchreibeBytes(pfad("schleife.iff"), fangdateien::IffSchleife());
    bool ganz = true;
    EXPECT_EQ(imaging::LadeBildDatei(pfad("schleife.iff"), album::Ladeumgebung(), &ganz), nullptr);
    EXPECT_FALSE(ganz);
}

// Stand-ins for the helper, as shell scripts that serve one request: each must give no picture, and
// no wait past its bound.
TEST_F(BildwerkTest, EinHelferDerHaengtStirbtOderLuegtGibtKeinBild)
{
#define BEREIT "echo bereit $$; read befehl; "
#define LOS "read los; "
    const struct {
        const char* name;
        const char* skript;
        bool bild;
    } faelle[] = {
        {"gut", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Mass im Kopf", BEREIT "printf 'kopf 0 0 0 2\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Kopf", BEREIT "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"groesser als sein Kopf", BEREIT "printf 'kopf 1 1 0 1\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"hoeher als sein Kopf", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 2\\n'; head -c 16 /dev/zero; printf 'ende\\n'", false},
        {"weniger Pixel als sein Kopf", BEREIT "printf 'kopf 2 1 0 1\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"stirbt in den Pixeln", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002'; kill -9 $$", false},
        {"ohne Ende", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377'", false},
        {"zu gross", BEREIT "printf 'kopf 0 0 0 268435456\\n'; " LOS "printf 'pixel 70000 70000\\n'; head -c 100000 /dev/zero; printf 'ende\\n'", false},
        {"unbekannt", BEREIT "printf 'was anderes\\n'", false},
        {"haengt", BEREIT "exec sleep 600", false},
    };
#undef BEREIT
#undef LOS
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const platform::Laufgrenzen kurz{std::chrono::seconds(2), std::chrono::seconds(2)};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string skript = pfad(std::string("helfer-") + std::to_string(&f - faelle));
        std::ofstream(skript) << "#!/bin/sh\n" << f.skript << "\n";
        ::chmod(skript.c_str(), 0755);
        const imaging::FiBitmap bild = imaging::LiesImBildwerk(fd, skript, kurz);
        ASSERT_EQ(static_cast<bool>(bild), f.bild);
        if (bild) {
            EXPECT_EQ(FreeImage_GetWidth(bild.get()), 2u);
            EXPECT_EQ(fiPixel(bild, 1, 0), (RgbQuad{4, 5, 6, 255}));
        }
    }
    ::close(fd);
}

}  // namespace
