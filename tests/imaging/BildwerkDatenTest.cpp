// The picture helper refuses a file whose data cannot hold the picture its header declares before
// its decoder allocates that picture, or, where only decoding finds it, at the cost of what its
// bytes hold: WebPs of 16383 × 16383 followed by 40,000 bytes of zeros or noise, IFF files whose
// picture data are short of their rows by a byte, JNG files whose chunks run a byte past the
// file's end, OpenEXR files cut short or whose chunks do not decode.
#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Verkleinerung.h"
#include "platform/Begrenzterlauf.h"
#include "platform/Dateien.h"
#include "platform/Hilfsdienst.h"
#include "support/Bildwerkkopf.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"

namespace {

class BildwerkDatenTest : public testhilfe::AlbumTest {};

// What the ways the program meets a file make of it: the judgement, the read (a whole picture)
// and the read for a box as a page makes it.
std::vector<bool> gelesen(const std::string& datei)
{
    imaging::Verkleinerung fuer;
    fuer.groesse = {300, 200};
    const imaging::Leseergebnis ganz = imaging::LadeBildDatei(datei, album::Ladeumgebung());
    return {imaging::IstGanzesBild(datei), ganz.bild && ganz.ausgang == imaging::Leseausgang::Bild,
            imaging::LadeBildDatei(datei, album::Ladeumgebung(), &fuer).bild != nullptr};
}

// The lines a helper of its own (started for the test through a link of its own name) answers a
// read of the file with, let go at once after its header; `spitzeKb` its peak of memory.
platform::Laufergebnis liesImEigenenHelfer(const std::string& helfer, const std::string& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    const platform::Laufgrenzen lang{std::chrono::seconds(120), std::chrono::seconds(120)};
    const platform::Laufergebnis lauf =
        platform::FrageDienst(helfer, "lies", fd, lang, [&lang](std::string_view zeile) {
            platform::Dienstschritt schritt;
            if (zeile.starts_with("kopf ")) {
                schritt.antwort = "los";
                schritt.grenzen = lang;
            }
            return schritt;
        });
    ::close(fd);
    return lauf;
}

// A lossy WebP whose key frame's first partition holds 20,000 bytes cannot give the modes of
// 1024 × 1024 macroblocks: its header is refused. A lossless one's data are known cut only by
// decoding them, which stops where they end: the helper that read it stayed far below the
// gigabyte its picture takes (it once allocated and cleared all of it first). No way of the
// program's reads any of them, also under a JPEG's name.
TEST_F(BildwerkDatenTest, EinWebpDessenDatenSeinBildNichtHaltenWirdNichtGelesenUndKostetNurSeineBytes)
{
    const std::vector<uint8_t> nullen(40000);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kopfVerweigert;
    } faelle[] = {{"vp8-null.webp", fangdateien::WebpMitDaten(false, 16383, 16383, nullen), true},
                  {"vp8-rauschen.jpg", fangdateien::WebpMitDaten(false, 16383, 16383, fangdateien::Rauschen(40000)), true},
                  {"vp8l-null.webp", fangdateien::WebpMitDaten(true, 16383, 16383, nullen), false},
                  {"vp8l-rauschen.jpg", fangdateien::WebpMitDaten(true, 16383, 16383, fangdateien::Rauschen(40000)), false}};
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, false));
        if (f.kopfVerweigert) {
            EXPECT_FALSE(testhilfe::BildwerkNimmtKopf(pfad(f.name)));
            continue;
        }
        // Refused after decoding what is there: the helper says so and ends.
        const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad(f.name));
        ASSERT_TRUE(lauf.fertig);
        ASSERT_EQ(lauf.zeilen.size(), 2u);
        EXPECT_EQ(lauf.zeilen.back(), "nein");
        EXPECT_GT(lauf.spitzeKb, 0);
        EXPECT_LT(lauf.spitzeKb, 128 << 10);
    }
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

// An IFF (ILBM, one bit plane of 16 × 2) whose picture data hold what its rows take, plain and in
// ByteRun1, is read; a byte fewer, and the helper refuses it at its header. So does a JNG whose
// last chunk ends a byte past the file's end, one whose JDAT says it holds 2 GB in a file of 115
// bytes, and an IFF whose chunk after its header says it runs far past the end (found by fuzzing:
// its decoder went round reading nothing until its time ran out).
TEST_F(BildwerkDatenTest, ChunksUndZeilenMuessenInDerDateiStehen)
{
    const auto ilbm = [](bool gepackt, std::vector<uint8_t> body) {
        std::vector<uint8_t> inhalt = {'I', 'L', 'B', 'M', 'B', 'M', 'H', 'D', 0, 0, 0, 20, 0, 16, 0, 2, 0, 0, 0, 0,
                                       1, 0, static_cast<uint8_t>(gepackt), 0, 0, 0, 1, 1, 0, 16, 0, 2,
                                       'B', 'O', 'D', 'Y', 0, 0, 0, static_cast<uint8_t>(body.size())};
        inhalt.insert(inhalt.end(), body.begin(), body.end());
        if (body.size() % 2)
            inhalt.push_back(0);
        std::vector<uint8_t> d = {'F', 'O', 'R', 'M', 0, 0, 0, static_cast<uint8_t>(inhalt.size())};
        d.insert(d.end(), inhalt.begin(), inhalt.end());
        return d;
    };
    std::vector<uint8_t> jng = fangdateien::JngUm(fangdateien::JpegMitScans(16, 16, 10));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {{"roh.iff", ilbm(false, {0xAA, 0x55, 0x0F, 0xF0}), true},
                  {"roh-kurz.iff", ilbm(false, {0xAA, 0x55, 0x0F}), false},
                  {"gepackt.iff", ilbm(true, {0xFF, 0xAA, 0xFF, 0x0F}), true},
                  {"gepackt-kurz.iff", ilbm(true, {0xFF, 0xAA, 0xFF}), false},
                  {"ganz.jng", jng, true},
                  {"kurz.jng", std::vector<uint8_t>(jng.begin(), jng.end() - 1), false},
                  {"jdat2g.jng", fangdateien::JngMitLangemJdat(), false},
                  {"schleife.iff", fangdateien::IffSchleife(), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), f.bild);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, f.bild));
    }
}

// OpenEXR files of scan lines in each compression FreeImage writes, and a tiled one, are read
// whole; short of a byte, each is refused at the helper's look at its header: their decoder allocates and clears
// the whole picture before it reads a chunk (a cut file of 100 KB declaring 10000 × 10000 cost
// 1.1 GB).
TEST_F(BildwerkDatenTest, EinOpenExrWirdNurMitAllenSeinenChunksGelesen)
{
    const imaging::FreeImageSitzung sitzung;
    // Even sides: luminance and chroma take their chroma at every second pixel and row.
    imaging::FiBitmap rgb(FreeImage_Allocate(38, 24, 24));
    for (unsigned y = 0; y < 24; ++y) {
        BYTE* z = FreeImage_GetScanLine(rgb.get(), static_cast<int>(y));
        for (unsigned x = 0; x < 38; ++x, z += 3)
            z[0] = static_cast<BYTE>(6 * x), z[1] = static_cast<BYTE>(10 * y), z[2] = 120;
    }
    const imaging::FiBitmap gleitend(FreeImage_ConvertToRGBF(rgb.get()));
    const struct {
        const char* name;
        int art;  // FreeImage's EXR_…; below 0: tiled, by hand
    } faelle[] = {{"ohne.exr", EXR_NONE},  {"zip.exr", EXR_ZIP},  {"piz.exr", EXR_PIZ},         {"pxr24.exr", EXR_PXR24},
                  {"b44.exr", EXR_B44},    {"lc.exr", EXR_B44 | EXR_LC}, {"float.exr", EXR_FLOAT | EXR_ZIP}, {"kacheln.exr", -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.art >= 0)
            ASSERT_TRUE(FreeImage_Save(FIF_EXR, gleitend.get(), pfad(f.name).c_str(), f.art));
        else
            testhilfe::SchreibeBytes(pfad(f.name), fangdateien::GekacheltesExr());
        const std::vector<uint8_t> ganz = platform::LeseDatei(pfad(f.name)).value();
        ASSERT_TRUE(imaging::FiBitmap(FreeImage_Load(FIF_EXR, pfad(f.name).c_str(), 0)));
        EXPECT_TRUE(testhilfe::BildwerkNimmtKopf(pfad(f.name)));
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, true));
        testhilfe::SchreibeBytes(pfad(f.name), std::vector<uint8_t>(ganz.begin(), ganz.end() - 1));
        EXPECT_FALSE(testhilfe::BildwerkNimmtKopf(pfad(f.name)));
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, false));
    }
}

// OpenEXR files of 4096 × 4096 whose chunks lie: DWAB chunks of noise of exactly the least length
// the walk takes (96 bytes for 256 lines), the same as the first of two parts, and red, green and
// blue sampled at every second pixel and line in ZIP chunks of a byte. FreeImage's reading
// allocated and cleared a picture of 200 MB of floats before its first chunk; the helper refuses
// the sampled file at its header and the others at their first chunk, holding next to nothing.
TEST_F(BildwerkDatenTest, EinOpenExrDessenChunksLuegenKostetNurSeineBytes)
{
    fangdateien::Exrform dwab{4096, 4096, 9};
    fangdateien::Exrform teile = dwab;
    teile.teile = 2;
    fangdateien::Exrform abgetastet{4096, 4096, 3};
    abgetastet.abtastung = 2;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kopf;  // what the helper's look at the header says
    } faelle[] = {{"dwab.exr", fangdateien::ExrMitChunks(dwab, 96), true},
                  {"teile.exr", fangdateien::ExrMitChunks(teile, 96), true},
                  {"abgetastet.exr", fangdateien::ExrMitChunks(abgetastet, 1), false}};
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), f.kopf);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, false));
        const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad(f.name));
        ASSERT_TRUE(lauf.fertig);
        EXPECT_EQ(lauf.zeilen.back(), "nein");
        EXPECT_EQ(lauf.zeilen.size(), f.kopf ? 2u : 1u);
        EXPECT_GT(lauf.spitzeKb, 0);
        EXPECT_LT(lauf.spitzeKb, 128 << 10);
    }
    // The helper that refused a header waits for the next file.
    platform::BeendeWartendeDienste();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

// An IFF whose data hold as many bytes as its row takes, but in packets that do nothing: its
// decoder reads on past the file's end, where it once took the last packet again until its time
// ran out, the helper killed. It is refused at that first read, the helper's own answer.
TEST_F(BildwerkDatenTest, EinDecoderDerUeberDasDateiendeLiestWirdDortVerweigert)
{
    testhilfe::SchreibeBytes(pfad("leerlauf.iff"), fangdateien::IffMitLeerlauf());
    EXPECT_EQ(gelesen(pfad("leerlauf.iff")), std::vector<bool>(3, false));
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad("leerlauf.iff"));
    EXPECT_TRUE(lauf.fertig);
    // Its decoder gets the costliest reading's memory: its header tells no depth.
    const std::string kopf = "kopf 16 1 0 16 " + std::to_string(imaging::BildwerkSpeicher(16, imaging::kBildwerkBytesJePixel));
    EXPECT_EQ(lauf.zeilen, (std::vector<std::string>{kopf, "nein"}));
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

}  // namespace
