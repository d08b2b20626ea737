// The picture helper refuses a file whose data cannot hold the picture its header declares before
// its decoder allocates that picture, or, where only decoding finds it, at the cost of what its
// bytes hold: WebPs of 16383 × 16383 followed by 40,000 bytes of zeros or noise, IFF files whose
// picture data are short of their rows by a byte, JNG files whose chunks run a byte past the
// file's end, OpenEXR files cut short or whose chunks do not decode.
#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
#include "imaging/JngDatei.h"
#include "imaging/JpegDatei.h"
#include "imaging/SgiTiefe.h"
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

// A WebP is read wherever its data give its picture: a blank lossless one of 1000 × 1000 from a
// few dozen bytes (its codes of one symbol give any number of pixels from no bits) every way. A
// lossy frame of 16 × 16 macroblocks whose first partition holds 107 bytes, the least the modes
// of 256 macroblocks may take at 3.38 bits each, passes the helper's look at its header (its
// modes then run past the partition's end: no way reads it); at 106 bytes its header is refused.
TEST_F(BildwerkDatenTest, EinWebpWirdGelesenWoSeineDatenSeinBildGeben)
{
    std::vector<uint8_t> leer;
    for (int i = 0; i < 1000 * 1000; ++i)
        leer.insert(leer.end(), {0, 0, 0, 255});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kopf;
        bool bild;
    } faelle[] = {{"leer.webp", fangdateien::WebpAus(leer, 1000, 1000, true), true, true},
                  {"partition-grenze.webp", fangdateien::WebpMitKurzerErsterPartition(256, 256, 107), true, false},
                  {"partition-ein-byte-weniger.webp", fangdateien::WebpMitKurzerErsterPartition(256, 256, 106), false, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.empty());
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), f.kopf);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, f.bild));
    }
    EXPECT_LT(faelle[0].bytes.size(), 100u);
}

// An animation's first frame is read where its bitstream is of the frame's size and the frame
// lies on the canvas: a blank lossless bitstream of 4096 × 4096 in a frame and on a canvas of
// 1 × 1 (which every way once read as a picture of 4096 × 4096), or of 2 × 1 there, a frame of 3 × 4
// at x 2 on a canvas of 4 × 4, and one whose bitstream says a row more than its frame, are refused
// at the helper's look at the header.
TEST_F(BildwerkDatenTest, EinAnimationsframeIstVonSeinerGroesseAufDerLeinwand)
{
    const auto leer = [](int breite, int hoehe) {
        return fangdateien::WebpAus(std::vector<uint8_t>(size_t(breite) * size_t(hoehe) * 4, 255), breite, hoehe, true);
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {{"4096-im-pixel.webp", fangdateien::WebpAnimation({1, 1}, {1, 1}, 0, 0, leer(4096, 4096)), false},
                  {"2x1-im-pixel.webp", fangdateien::WebpAnimation({1, 1}, {1, 1}, 0, 0, leer(2, 1)), false},
                  {"pixel.webp", fangdateien::WebpAnimation({1, 1}, {1, 1}, 0, 0, leer(1, 1)), true},
                  {"am-rand.webp", fangdateien::WebpAnimation({5, 4}, {3, 4}, 2, 0, leer(3, 4)), true},
                  {"ueber-den-rand.webp", fangdateien::WebpAnimation({4, 4}, {3, 4}, 2, 0, leer(3, 4)), false},
                  {"zeile-mehr.webp", fangdateien::WebpAnimation({5, 5}, {3, 4}, 0, 0, leer(3, 5)), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), f.bild);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, f.bild));
    }
}

// An IFF (ILBM, one bit plane of 16 × 2) whose picture data hold what its rows take, plain and in
// ByteRun1, is read; a byte fewer, or a compression that does not exist (2), and the helper refuses
// it at its header. So it does a DDS of 16 × 16 a byte short of its top level, in DXT1 or of 32 bits
// a pixel as they stand (its packing's bound is DXT1's, whatever its kind). So does a JNG whose
// last chunk ends a byte past the file's end, one whose JDAT says it holds 2 GB in a file of 115
// bytes, and an IFF whose chunk after its header says it runs far past the end (found by fuzzing:
// its decoder went round reading nothing until its time ran out).
TEST_F(BildwerkDatenTest, ChunksUndZeilenMuessenInDerDateiStehen)
{
    const auto ilbm = [](uint8_t kompression, std::vector<uint8_t> body) {
        std::vector<uint8_t> inhalt = {'I', 'L', 'B', 'M', 'B', 'M', 'H', 'D', 0, 0, 0, 20, 0, 16, 0, 2, 0, 0, 0, 0,
                                       1, 0, kompression, 0, 0, 0, 1, 1, 0, 16, 0, 2,
                                       'B', 'O', 'D', 'Y', 0, 0, 0, static_cast<uint8_t>(body.size())};
        inhalt.insert(inhalt.end(), body.begin(), body.end());
        if (body.size() % 2)
            inhalt.push_back(0);
        std::vector<uint8_t> d = {'F', 'O', 'R', 'M', 0, 0, 0, static_cast<uint8_t>(inhalt.size())};
        d.insert(d.end(), inhalt.begin(), inhalt.end());
        return d;
    };
    std::vector<uint8_t> jng = fangdateien::JngUm(fangdateien::JpegMitScans(16, 16, 10));
    const auto kuerzer = [](std::vector<uint8_t> d) {
        d.pop_back();
        return d;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {{"roh.iff", ilbm(0, {0xAA, 0x55, 0x0F, 0xF0}), true},
                  {"roh-kurz.iff", ilbm(0, {0xAA, 0x55, 0x0F}), false},
                  {"gepackt.iff", ilbm(1, {0xFF, 0xAA, 0xFF, 0x0F}), true},
                  {"gepackt-kurz.iff", ilbm(1, {0xFF, 0xAA, 0xFF}), false},
                  {"kompression-2.iff", ilbm(2, {0xFF, 0xAA, 0xFF, 0x0F}), false},
                  {"dxt1.dds", fangdateien::DdsDxt1(16), true},
                  {"dxt1-kurz.dds", kuerzer(fangdateien::DdsDxt1(16)), false},
                  {"roh.dds", fangdateien::DdsRoh(16, 32, 1024), true},
                  {"roh-kurz.dds", fangdateien::DdsRoh(16, 32, 1023), false},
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

// The JPEG a JNG holds is read by the program's one JPEG reading, with its rules: each JPEG whole and
// not whole that the JPEG reading's tests read (`Jpegfaelle`: cut, closed early, blocks short,
// another's header, bytes before a scan, restart markers out of turn) gives in a JNG, its JDAT
// split in two, the answer it gives as a file of its own, every way. So does one whose scan is
// repeated 2,000 times, also in an MNG that starts with that JNG, and one of 16384 × 16384 whose
// data end after 100 bytes, a chunk of 512 KB after them: refused before its decoder allocates its
// picture (its helper stays within a few megabytes).
TEST_F(BildwerkDatenTest, EinJpegImJngWirdGelesenWieEinJpeg)
{
    std::vector<fangdateien::Jpegfall> faelle = fangdateien::Jpegfaelle();
    faelle.push_back({"wiederholt", fangdateien::JpegMitWiederholtemScan(64, 48, 2000), false});
    faelle.push_back({"grau", fangdateien::JpegMitWiederholtemScan(64, 48, 0), true});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The JHDR says the JPEG's size, where its header tells one.
        int32_t breite = 8, hoehe = 8;
        testhilfe::SchreibeBytes(pfad("a.jpg"), f.bytes);
        (void)imaging::LiesJpegGroesse(pfad("a.jpg"), breite, hoehe);
        const auto jng = fangdateien::JngUm(f.bytes, f.bytes.size() / 2, static_cast<uint32_t>(breite),
                                            static_cast<uint32_t>(hoehe));
        testhilfe::SchreibeBytes(pfad("a.jng"), jng);
        EXPECT_EQ(gelesen(pfad("a.jng")), std::vector<bool>(3, f.ganz));
        if (std::string_view(f.name) == "wiederholt" || std::string_view(f.name) == "grau") {
            testhilfe::SchreibeBytes(pfad("a.mng"), fangdateien::MngUm(f.bytes));
            EXPECT_EQ(gelesen(pfad("a.mng")), std::vector<bool>(3, f.ganz));
        }
    }
    testhilfe::SchreibeBytes(pfad("schnitt.jng"), fangdateien::JngUm(fangdateien::JpegMitZweiBitJeBlock(16384, 16384, 400), 0,
                                                                    16384, 16384, size_t{512} << 10));
    EXPECT_EQ(gelesen(pfad("schnitt.jng")), std::vector<bool>(3, false));
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad("schnitt.jng"));
    ASSERT_TRUE(lauf.fertig);
    EXPECT_EQ(lauf.zeilen.back(), "nein");
    EXPECT_LT(lauf.spitzeKb, 64 << 10);
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

// A JNG's opacity in PNG's rows is walked before its JPEG is decoded: of 16 × 16, whole or
// interlaced, it is read every way, a byte short of its rows it is refused. A picture of
// 16384 × 16384 whose opacity is a byte short (whose JPEG was once decoded and copied first, 1.8 GB,
// also where it held half its rows) is refused at the cost of its bytes.
TEST_F(BildwerkDatenTest, EineDeckungImJngWirdVorSeinemJpegGegangen)
{
    const std::vector<uint8_t> jpeg = fangdateien::JpegMitScans(16, 16, 1);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {{"ganz.jng", fangdateien::JngMitDeckung(jpeg, 16, 16, false, 0), true},
                  {"verschraenkt.jng", fangdateien::JngMitDeckung(jpeg, 16, 16, true, 0), true},
                  {"byte-kurz.jng", fangdateien::JngMitDeckung(jpeg, 16, 16, false, 1), false},
                  {"verschraenkt-byte-kurz.jng", fangdateien::JngMitDeckung(jpeg, 16, 16, true, 1), false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, f.bild));
    }
    const imaging::Leseergebnis ganz = imaging::LadeBildDatei(pfad("verschraenkt.jng"), album::Ladeumgebung());
    ASSERT_TRUE(ganz.bild);
    EXPECT_TRUE(ganz.bild->alpha);
    constexpr uint32_t kSeite = 16384;
    testhilfe::SchreibeBytes(pfad("byte-kurz-gross.jng"), fangdateien::JngMitDeckung(fangdateien::JpegMitZweiBitJeBlock(kSeite, kSeite, uint64_t{kSeite / 8} * (kSeite / 8)),
                                                                          kSeite, kSeite, false, 1));
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad("byte-kurz-gross.jng"));
    ASSERT_TRUE(lauf.fertig);
    ASSERT_EQ(lauf.zeilen.size(), 2u);
    EXPECT_EQ(lauf.zeilen.back(), "nein");
    EXPECT_LT(lauf.spitzeKb, 64 << 10);
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

// The helper's readers at their bounds, each given the file in memory: a JNG's JPEG is decoded only
// within the most pixels its header gives (a JPEG of 5 × 13 in a JNG of 8 × 8 within 65 pixels, not
// within 64); a verbatim SGI of 2 bytes a channel is made 8 bits only where the file holds its rows,
// told by its size before a row is read (a byte short, nothing is read past its header).
TEST_F(BildwerkDatenTest, DieLeserDesHelfersHaltenIhreGrenzen)
{
    uint64_t weitesteStelle = 0;
    const auto folge = [&weitesteStelle](const std::vector<uint8_t>& datei, uint64_t groesse) {
        const imaging::Kopfleser lies = [datei, &weitesteStelle](uint64_t stelle, uint8_t* ziel, size_t n) {
            weitesteStelle = std::max(weitesteStelle, stelle + n);
            if (stelle > datei.size() || datei.size() - stelle < n)
                return false;
            std::copy_n(datei.begin() + static_cast<ptrdiff_t>(stelle), n, ziel);
            return true;
        };
        return imaging::Bytefolge{lies, groesse, {}, false};
    };
    const std::vector<uint8_t> jng = fangdateien::JngUm(fangdateien::JpegMitScans(5, 13, 10));
    EXPECT_EQ(imaging::LadeJng(folge(jng, jng.size()), 64), nullptr);
    const platform::PicturePtr jpeg = imaging::LadeJng(folge(jng, jng.size()), 65);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Breite(), 5);
    // An SGI of 4 × 4, one channel of 2 bytes, verbatim: 32 bytes after its header.
    std::vector<uint8_t> sgi(512 + 32, 0x40);
    std::fill(sgi.begin(), sgi.begin() + 512, 0);
    for (const auto& [stelle, wert] : {std::pair{0, 0x01}, {1, 0xDA}, {3, 2}, {5, 3}, {7, 4}, {9, 4}, {11, 1}})
        sgi[size_t(stelle)] = uint8_t(wert);
    for (const uint64_t groesse : {sgi.size(), sgi.size() - 1}) {
        SCOPED_TRACE(groesse);
        weitesteStelle = 0;
        const imaging::Bytefolge f = folge(sgi, groesse);
        const auto acht = imaging::SgiMit8Bit(f.lies, groesse);
        EXPECT_EQ(acht.has_value(), groesse == sgi.size());
        if (!acht) {
            EXPECT_EQ(weitesteStelle, 512u);
        }
    }
}

// A PSD's thumbnails are JPEG data its merged picture does not need, which FreeImage's reader decoded
// even where it read the header alone: they are not decoded at all. A PSD of 2 × 2 is read whatever
// its thumbnail holds, a JPEG whole, cut after 100 bytes of 16384 × 16384 or repeated 2,000 times,
// its helper within a few megabytes; with the most thumbnails the walk over its resources takes, 16,
// and not with one more.
TEST_F(BildwerkDatenTest, EinPsdWirdOhneSeineVorschauenGelesen)
{
    const auto schnitt = fangdateien::JpegMitZweiBitJeBlock(16384, 16384, 400);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {{"ganz.psd", fangdateien::PsdMitVorschau(fangdateien::JpegAusRauschen(64, 48)), true},
                  {"schnitt.psd", fangdateien::PsdMitVorschau(schnitt), true},
                  {"wiederholt.psd", fangdateien::PsdMitVorschau(fangdateien::JpegMitWiederholtemScan(4096, 4096, 2000)), true},
                  {"sechzehn.psd", fangdateien::PsdMitVorschau(schnitt, 16), true},
                  {"siebzehn.psd", fangdateien::PsdMitVorschau(schnitt, 17), false}};
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, f.bild));
        const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad(f.name));
        ASSERT_TRUE(lauf.fertig);
        EXPECT_LT(lauf.spitzeKb, 64 << 10);
    }
    platform::BeendeWartendeDienste();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
}

// Files at the bound of their bytes whose lie shows in their structure are refused at the cost of
// their bytes, before the picture they declare is allocated (each once cost the helper 250 MB to a
// gigabyte): an ILBM of 16384 × 16384 whose compression does not exist; a 16-bit SGI of 8000 × 8000
// × 4 whose rows' codes all end short; a DDS of 4096 × 4096 at 32 bits a pixel holding what DXT1
// would take; an MNG whose PNG holds half its rows of 8000 × 8000.
TEST_F(BildwerkDatenTest, EineLuegeImAufbauKostetNurDieBytes)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } faelle[] = {
        {"kompression-2.iff", fangdateien::Ilbm(16384, 2)},
        {"kurz.sgi", fangdateien::Sgi16MitKurzenZeilen(8000, 8000, 4, size_t{2} << 20)},
        {"dxt1-mass.dds", fangdateien::DdsRoh(4096, 32, size_t{4096} * 4096 / 2)},
        {"halb.mng", fangdateien::MngUmPng(fangdateien::EinfarbigesPng(8000, 8000, {30, 170, 60}, 4000))},
    };
    const std::string helfer = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), helfer);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(gelesen(pfad(f.name)), std::vector<bool>(3, false));
        const platform::Laufergebnis lauf = liesImEigenenHelfer(helfer, pfad(f.name));
        ASSERT_TRUE(lauf.fertig);
        EXPECT_LT(lauf.spitzeKb, 64 << 10);
    }
    platform::BeendeWartendeDienste();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::Dienstprozesse(helfer).empty(); }));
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
// the walk takes (96 bytes for 256 lines; a byte less is refused at the helper's look at the
// header), the same as the first of two parts, and red, green and blue sampled at every second
// pixel and line in ZIP chunks of a byte. FreeImage's reading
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
                  {"dwab-ein-byte-kurz.exr", fangdateien::ExrMitChunks(dwab, 95), false},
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
