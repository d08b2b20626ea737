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

// The pattern as a PSD of raw planes of `bits` a channel, written by hand (FreeImage's PSD writer
// leaks).
std::vector<uint8_t> psd(bool alpha, uint8_t bits = 8)
{
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(alpha ? 4 : 3),
                              0, 0, 0, 23, 0, 0, 0, 37, 0, bits, 0, 3};
    d.insert(d.end(), 14, 0);  // no colour mode data, resources, layers; raw picture data
    for (int kanal = 0; kanal < (alpha ? 4 : 3); ++kanal)
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const int werte[] = {120, 10 * y, 6 * x, x < 10 ? 0 : 255};
                d.push_back(static_cast<uint8_t>(werte[kanal]));
                if (bits == 16)
                    d.push_back(0);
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

// What a read holds counts in the reads' budget from the ask until its picture is handed on: the
// helper's reading of the header from the ask; from its answer the memory it says its reading
// takes and the pixels it hands back, counted together before it goes on (where the read holds
// nothing it waits there for room: the stand-in tells whether the other read had ended when it was
// let go); once the helper is done, the pixels alone, as long as their bitmap lives. A read's
// stop ends the helper's process and gives everything back.
TEST_F(BildwerkTest, WasEineLesungHaeltZaehltVonDerFrageBisZuIhremBild)
{
    static constexpr uint64_t kMiB = uint64_t{1} << 20;
    static constexpr int64_t kPixel = 10000;
    static constexpr uint64_t kSpeicher = 100 * kMiB;  // what the stand-in says its reading takes
    static constexpr uint64_t kAnderer = kMiB;         // what another read holds
    platform::SetzeLesespeicher(kSpeicher + 4 * kPixel);
    // `haelt`: the stand-in decodes until it is stopped; else it hands back its pixels once told.
    const auto helfer = [this](const std::string& name, bool haelt) {
        const std::string skript = pfad(name);
        std::ofstream(skript) << "#!/bin/sh\ncd '" << pfad("") << "'\necho bereit $$; read befehl\n"
                              << ": > gefragt; while [ ! -e antworte ]; do sleep 0.01; done\n"
                              << "printf 'kopf 100 100 0 " << kPixel << " " << kSpeicher << "\\n'\n"
                              << "read los; if [ -e frei ]; then echo ok > los.txt; else echo zu-frueh > los.txt; fi\n"
                              << (haelt ? "exec sleep 600\n" : "while [ ! -e pixel ]; do sleep 0.01; done\n"
                                                               "printf 'pixel 100 100\\n'; head -c 40000 /dev/zero; printf 'ende\\n'\n");
        ::chmod(skript.c_str(), 0755);
        return skript;
    };
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto gibt = [this](const char* name) { return std::filesystem::exists(pfad(name)); };
    const auto losText = [this] { return platform::LeseDatei(pfad("los.txt")).value_or(platform::Bytes{}); };
    const platform::Laufgrenzen lang{std::chrono::seconds(60), std::chrono::seconds(60)};

    // Another read holds a block of the budget until it is let go.
    std::latch loslassen(1);
    std::atomic<bool> haeltBlock{false};
    std::thread andere([&] {
        const platform::Lesekonto konto;
        const platform::Pixelspeicher block =
            platform::Pixelspeicher::Anfordern(kAnderer, platform::Pixelspeicher::Anfang::Unbestimmt);
        haeltBlock = !block.empty();
        loslassen.wait();
        testhilfe::SchreibeBytes(pfad("frei"), {});
    });
    // A wait that fails goes on: every thread started is let go and joined.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return haeltBlock.load(); }));

    std::atomic<bool> gelesen{false};
    std::atomic<uint64_t> mitBild{0}, bildBytes{0}, ohneBild{1};
    std::thread lesung([&] {
        const platform::Lesekonto konto;
        imaging::FiBitmap bild = imaging::LiesImBildwerk(fd, helfer("helfer", false), lang);
        gelesen = static_cast<bool>(bild);
        if (bild)
            bildBytes = uint64_t{FreeImage_GetPitch(bild.get())} * FreeImage_GetHeight(bild.get());
        mitBild = platform::LesespeicherBelegt();
        bild = imaging::FiBitmap();
        ohneBild = platform::LesespeicherBelegt();
    });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return gibt("gefragt"); }));
    EXPECT_EQ(platform::LesespeicherBelegt(), kAnderer + imaging::kBildwerkSpielraum);
    testhilfe::SchreibeBytes(pfad("antworte"), {});
    // Answered: the read gives back the header's count and waits for room for the rest.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::LesespeicherBelegt() == kAnderer; }));
    loslassen.count_down();
    andere.join();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return !losText().empty(); }));
    EXPECT_EQ(losText(), platform::Bytes({'o', 'k', '\n'}));
    EXPECT_EQ(platform::LesespeicherBelegt(), kSpeicher + 4 * kPixel);
    testhilfe::SchreibeBytes(pfad("pixel"), {});
    lesung.join();
    ASSERT_TRUE(gelesen);
    EXPECT_GE(bildBytes.load(), uint64_t{4 * kPixel});
    EXPECT_EQ(mitBild.load(), bildBytes.load());
    EXPECT_EQ(ohneBild.load(), 0u);

    SCOPED_TRACE("stopped while its helper decodes");
    std::atomic<bool> halt{false};
    std::thread gestoppt([&] {
        const platform::Lesekonto konto;
        const platform::Lesehalt stopp(halt);
        gelesen = static_cast<bool>(imaging::LiesImBildwerk(fd, helfer("haelt", true), lang));
    });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::LesespeicherBelegt() == kSpeicher + 4 * kPixel; }));
    const std::vector<long> prozesse = platform::Dienstprozesse(pfad("haelt"));
    EXPECT_EQ(prozesse.size(), 1u);
    halt = true;
    gestoppt.join();
    EXPECT_FALSE(gelesen);
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    for (const long pid : prozesse)
        EXPECT_EQ(testhilfe::Prozesszustand(pid), '\0');
    EXPECT_TRUE(platform::Dienstprozesse(pfad("haelt")).empty());
    ::close(fd);
    platform::SetzeLesespeicher(0);
}

// The helper is given, and the read counts, what its picture needs: its header's size at the depth
// its decoder makes of it, with what the conversions for drawing add (a tone-mapped float picture
// the most), beside a margin; not what the costliest picture of that size would take. A type whose
// decoder keeps buffers of its own gets the costliest reading's.
TEST_F(BildwerkTest, DerHelferBekommtWasSeinBildBraucht)
{
    const imaging::FreeImageSitzung sitzung;
    const auto ppm16 = [] {
        const std::string kopf = "P6 37 23 65535\n";
        std::vector<uint8_t> d(kopf.begin(), kopf.end());
        d.resize(d.size() + 37 * 23 * 6, 0x40);
        return d;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;   // empty: the pattern, saved by FreeImage as `typ`
        FREE_IMAGE_FORMAT typ;
        uint64_t bytesJePixel;
        bool alpha = false;
    } faelle[] = {{"rgb8.psd", psd(false), FIF_PSD, 3 + 4},
                  {"rgba8.psd", psd(true), FIF_PSD, 4 + 4, true},
                  {"rgb16.psd", psd(false, 16), FIF_PSD, 6 + 3},
                  {"rgb16.ppm", ppm16(), FIF_PPMRAW, 6 + 3},
                  {"float.hdr", {}, FIF_HDR, 12 + 12 + 3},
                  {"a.webp", {}, FIF_WEBP, imaging::kBildwerkBytesJePixel}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.bytes.empty()) {
            const imaging::FiBitmap quelle = muster(f.typ);
            ASSERT_TRUE(FreeImage_Save(f.typ, quelle.get(), pfad(f.name).c_str(), 0));
        } else {
            testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        }
        const int fd = ::open(pfad(f.name).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const platform::Laufergebnis lauf = platform::FrageDienst(
            platform::Hilfsprogramm("brisora-bildwerk"), "kopf", fd, {std::chrono::seconds(60), std::chrono::seconds(60)});
        ::close(fd);
        ASSERT_EQ(lauf.zeilen.size(), 1u);
        const std::string speicher = std::to_string(imaging::kBildwerkSpielraum + f.bytesJePixel * 37 * 23);
        EXPECT_EQ(lauf.zeilen.front(), std::string("kopf 37 23 ") + (f.alpha ? "1" : "0") + " 851 " + speicher);
        const bool gelesen = static_cast<bool>(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()));
        EXPECT_TRUE(gelesen);
    }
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
        {"gut", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Mass im Kopf", BEREIT "printf 'kopf 0 0 0 2 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Kopf", BEREIT "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"groesser als sein Kopf", BEREIT "printf 'kopf 1 1 0 1 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"hoeher als sein Kopf", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 2\\n'; head -c 16 /dev/zero; printf 'ende\\n'", false},
        {"weniger Pixel als sein Kopf", BEREIT "printf 'kopf 2 1 0 1 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"stirbt in den Pixeln", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002'; kill -9 $$", false},
        {"ohne Ende", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377'", false},
        {"mehr Pixel als es machen darf", BEREIT "printf 'kopf 0 0 0 1 4096\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"mehr Speicher als ein Helfer bekommt", BEREIT "printf 'kopf 2 1 0 2 3221225473\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"ohne seinen Speicher", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"zu gross", BEREIT "printf 'kopf 0 0 0 268435456 4096\\n'; " LOS "printf 'pixel 70000 70000\\n'; head -c 100000 /dev/zero; printf 'ende\\n'", false},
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
