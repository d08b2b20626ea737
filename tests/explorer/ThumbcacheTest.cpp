// The thumbnail cache: geometry, names, the file format, freshness by file time, and the pictures
// made from JPEG, other and unreadable files.

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stop_token>
#include <string>

#include <QImage>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/CImageInfo.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/JpegDatei.h"
#include "platform/Ladeumgebung.h"
#include "platform/Lesespeicher.h"
#include "support/AufArbeiter.h"
#include "support/Fangdateien.h"
#include "support/Hilfsprozesse.h"
#include "support/Lesebytes.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/explorer/Thumbcache.h"

namespace {

using namespace explorer;
using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Nahe;
using explorertest::Pixel;

TEST(Thumbgeometrie, LagenImKasten)
{
    struct Fall {
        int32_t b, h;
        Thumbbox box;
        platform::Pixelrechteck erwartet;
    } faelle[] = {
        {4000, 3000, kThumbKlein, {0, 0, 120, 90}},    // fills the box
        {3000, 4000, kThumbKlein, {26, 0, 68, 90}},    // upright: bars left and right
        {50, 50, kThumbKlein, {15, 0, 90, 90}},        // enlarged
        {2000, 50, kThumbKlein, {0, 40, 120, 10}},     // pre-reduced strip, 10-pixel minimum
        {50, 2000, kThumbKlein, {55, 0, 10, 90}},
        {1, 1, kThumbKlein, {15, 0, 90, 90}},
        {4000, 3000, kThumbGross, {0, 0, 260, 196}},
        {3000, 4000, kThumbGross, {56, 0, 148, 196}},   // 56.5 goes to the even 56
        {5000, 1, kThumbKlein, {0, 40, 120, 10}},      // a third of one pixel rounds to 0
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BerechneThumbgeometrie(f.b, f.h, f.box), f.erwartet) << f.b << " x " << f.h;
}

TEST(Thumbnamen, CachenamenUndOrdner)
{
    EXPECT_EQ(getSpDatei("IMG_0001.JPG", 0), "IMG_0001&JPG");
    EXPECT_EQ(getSpDatei("IMG_0001.JPG", 1), "IMG_0001&JPG");
    EXPECT_EQ(getSpDatei("a.b.jpg", 2), "a&b&jpgG2");
    // '&' and '%' are escaped first, so these never share a cache file.
    EXPECT_EQ(getSpDatei("a&b.jpg", 0), "a%26b&jpg");
    EXPECT_EQ(getSpDatei("a%26b.jpg", 0), "a%2526b&jpg");
    EXPECT_EQ(ThumbOrdnerFuer("/p/", "/"), "/p/Thumbnails/&");
    EXPECT_EQ(ThumbOrdnerFuer("/p/", "/home/u/Bilder/"), "/p/Thumbnails/&home&u&Bilder");
    EXPECT_NE(ThumbOrdnerFuer("/p/", "/a&b"), ThumbOrdnerFuer("/p/", "/a/b"));

    std::set<std::string> namen;
    for (char c : {'x', 'y'}) {
        const std::string lang = std::string(250, 'n') + c + ".jpg";
        const std::string name = getSpDatei(lang, 2) + ".jpg";
        EXPECT_LE(name.size(), 255u);
        namen.insert(name);
        const std::string ordner = ThumbOrdnerFuer("/p/", "/" + std::string(300, 'o') + c);
        EXPECT_LE(ordner.size() - std::string("/p/Thumbnails/").size(), 255u);
        namen.insert(ordner);
    }
    EXPECT_EQ(namen.size(), 4u);
}

TEST(Thumbtrailer, BytesUndLesen)
{
    const platform::Bytes t = ThumbTrailer(4000, 3000);
    EXPECT_EQ(std::string(t.begin(), t.end()), "\r004000003000\r\n");
    const platform::Bytes lang = ThumbTrailer(1234567, 7);
    EXPECT_EQ(std::string(lang.begin(), lang.end()), "\r234567000007\r\n");

    platform::Bytes datei = {0xFF, 0xD8, '\r', 0x00, 0xFF, 0xD9};
    datei.insert(datei.end(), t.begin(), t.end());
    EXPECT_EQ(LeseThumbTrailer(datei), (platform::Bildgroesse{4000, 3000}));
    const platform::Bytes ohneLf(datei.begin(), datei.end() - 1);
    EXPECT_EQ(LeseThumbTrailer(ohneLf), (platform::Bildgroesse{4000, 3000}));
    EXPECT_EQ(LeseThumbTrailer({}), std::nullopt);
    EXPECT_EQ(LeseThumbTrailer({'\r', '1', '2', '\r', '\n'}), std::nullopt);
    const std::string fremd = "\rabcdef000001\r\n";
    EXPECT_EQ(LeseThumbTrailer(platform::Bytes(fremd.begin(), fremd.end())), std::nullopt);
}

class ThumbcacheTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mBilder = pfad("bilder/");
        std::filesystem::create_directory(mBilder);
        mCache = ThumbOrdnerFuer(album::kern().Programmpfad, mBilder);
        ASSERT_TRUE(SetzeThumbOrdner(mCache));
    }
    std::string thumb(const std::string& name, int16_t zoom = 0) { return mCache + "/" + getSpDatei(name, zoom) + ".jpg"; }
    Thumbnail mache(const std::string& name, Thumbbox box = kThumbKlein, int16_t zoom = 0)
    {
        return erzeugeThumbNail(mBilder + name, thumb(name, zoom), album::kern().Programmpfad, box, {});
    }
    static void alterDatei(const std::string& p, long sekunden)
    {
        const timespec zeiten[2] = {{sekunden, 0}, {sekunden, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), zeiten, 0), 0);
    }
    std::string mBilder, mCache;
};

TEST_F(ThumbcacheTest, JpegWirdVerkleinertMitTrailerUndQuellzeit)
{
    // Four coloured quadrants, so a wrong scale or offset shows.
    const auto quelle = Bild(1600, 1200, [](int32_t x, int32_t y) {
        return Farbe{static_cast<uint8_t>(x < 800 ? 200 : 20), 40, static_cast<uint8_t>(y < 600 ? 220 : 30)};
    });
    ASSERT_TRUE(imaging::SaveJPG(*quelle, mBilder + "IMG_0001.JPG", 95));
    alterDatei(mBilder + "IMG_0001.JPG", 1600000000);

    const Thumbnail t = mache("IMG_0001.JPG");
    ASSERT_EQ(t.ablage, Thumbnail::Ablage::Gespeichert);
    EXPECT_EQ(t.quelle, (platform::Bildgroesse{1600, 1200}));
    const std::string datei = mCache + "/IMG_0001&JPG.jpg";
    ASSERT_TRUE(std::filesystem::exists(datei));
    const auto bytes = testhilfe::LiesBytes(datei);
    const std::string ende(bytes.end() - 15, bytes.end());
    EXPECT_EQ(ende, "\r001600001200\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1600000000);

    imaging::cDIBSection geladen;
    ASSERT_TRUE(imaging::LoadJPG(geladen, datei));
    ASSERT_EQ(geladen.Width(), 120);
    ASSERT_EQ(geladen.Height(), 90);
    EXPECT_TRUE(Nahe(Pixel(geladen, 30, 22), Farbe{200, 40, 220}, 12));
    EXPECT_TRUE(Nahe(Pixel(geladen, 90, 22), Farbe{20, 40, 220}, 12));
    EXPECT_TRUE(Nahe(Pixel(geladen, 30, 67), Farbe{200, 40, 30}, 12));
    EXPECT_TRUE(Nahe(Pixel(geladen, 90, 67), Farbe{20, 40, 30}, 12));
    EXPECT_TRUE(ThumbAktuell(datei, mBilder + "IMG_0001.JPG", kThumbKlein));
    EXPECT_NE(LadeFrischesThumbnail(datei, mBilder + "IMG_0001.JPG", kThumbKlein), nullptr);
}

TEST_F(ThumbcacheTest, GedrehtesFotoStehtUndDurchsichtigesZeigtDieFlaeche)
{
    // 160 x 80, the left half red, tagged as turned a quarter (orientation 6): upright 80 x 160
    // with the red half on top, so the thumbnail is a portrait one in the middle of the box.
    const auto foto = Bild(160, 80, [](int32_t x, int32_t) { return x < 80 ? Farbe{0, 0, 220} : Farbe{220, 0, 0}; });
    ASSERT_TRUE(imaging::SaveJPG(*foto, mBilder + "hoch.jpg", 95));
    auto bytes = testhilfe::LiesBytes(mBilder + "hoch.jpg");
    const std::vector<uint8_t> exif = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                       0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.begin() + 2, exif.begin(), exif.end());
    testhilfe::SchreibeBytes(mBilder + "hoch.jpg", bytes);
    const Thumbnail t = mache("hoch.jpg");
    EXPECT_EQ(t.quelle, (platform::Bildgroesse{80, 160}));
    const platform::Pixelrechteck g = BerechneThumbgeometrie(80, 160, kThumbKlein);
    ASSERT_NE(t.bild, nullptr);
    EXPECT_TRUE(Nahe(Pixel(*t.bild, g.Left + g.Width / 2, g.Top + g.Height / 4), Farbe{0, 0, 220}, 30));
    EXPECT_TRUE(Nahe(Pixel(*t.bild, g.Left + g.Width / 2, 3 * g.Height / 4 + g.Top), Farbe{220, 0, 0}, 30));
    EXPECT_EQ(testhilfe::LiesBytes(mBilder + "hoch.jpg"), bytes);

    // A PNG whose right half is transparent (and black): the face of the view shows there.
    QImage glas(120, 90, QImage::Format_ARGB32);
    glas.fill(Qt::transparent);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 60; ++x)
            glas.setPixel(x, y, qRgb(0, 160, 0));
    ASSERT_TRUE(glas.save(QString::fromStdString(mBilder + "glas.png")));
    const Thumbnail d = mache("glas.png");
    ASSERT_NE(d.bild, nullptr);
    const Farbe flaeche{static_cast<uint8_t>(kThumbFlaeche >> 16), static_cast<uint8_t>(kThumbFlaeche >> 8),
                        static_cast<uint8_t>(kThumbFlaeche)};
    EXPECT_TRUE(Nahe(Pixel(*d.bild, 90, 45), flaeche, 2));
    EXPECT_TRUE(Nahe(Pixel(*d.bild, 30, 45), (Farbe{0, 160, 0}), 2));
}

// A WebP is decoded at the thumbnail's size by libwebp, which scales while it decodes: a picture of
// black and white columns one pixel wide comes grey (a picture read whole and then stretched would
// keep one of each pair of columns: black or white), and the thumbnail keeps the file's size.
TEST_F(ThumbcacheTest, EinWebpWirdInDerGroesseDesThumbnailsDekodiert)
{
    testhilfe::SchreibeBytes(mBilder + "streifen.webp", fangdateien::WebpMitStreifen());
    const Thumbnail t = mache("streifen.webp");
    ASSERT_NE(t.bild, nullptr);
    EXPECT_EQ(t.quelle, (platform::Bildgroesse{1600, 1200}));
    EXPECT_TRUE(Nahe(Pixel(*t.bild, 60, 45), Farbe{128, 128, 128}, 24));
}

TEST_F(ThumbcacheTest, FrischeNachZeitUndKastengroesse)
{
    const auto quelle = Bild(300, 400, [](int32_t, int32_t) { return Farbe{0, 200, 0}; });
    ASSERT_TRUE(imaging::SpeichereDIB(*quelle, mBilder + "hoch.bmp", 0));
    alterDatei(mBilder + "hoch.bmp", 1600000000);
    const std::string klein = thumb("hoch.bmp"), gross = thumb("hoch.bmp", 2);
    EXPECT_FALSE(ThumbAktuell(klein, mBilder + "hoch.bmp", kThumbKlein));  // not made yet

    const Thumbnail t = mache("hoch.bmp");
    ASSERT_EQ(t.ablage, Thumbnail::Ablage::Gespeichert);
    // Upright: black bars of 26 pixels left and right.
    EXPECT_EQ(Pixel(*t.bild, 25, 45), (Farbe{0, 0, 0}));
    EXPECT_EQ(Pixel(*t.bild, 26, 45), (Farbe{0, 200, 0}));
    EXPECT_EQ(Pixel(*t.bild, 93, 45), (Farbe{0, 200, 0}));
    EXPECT_EQ(Pixel(*t.bild, 94, 45), (Farbe{0, 0, 0}));

    ASSERT_EQ(mache("hoch.bmp", kThumbGross, 2).ablage, Thumbnail::Ablage::Gespeichert);
    EXPECT_TRUE(ThumbAktuell(klein, mBilder + "hoch.bmp", kThumbKlein));  // the large one lies beside it
    EXPECT_TRUE(ThumbAktuell(gross, mBilder + "hoch.bmp", kThumbGross));
    EXPECT_FALSE(ThumbAktuell(klein, mBilder + "hoch.bmp", kThumbGross));  // another box size is stale

    alterDatei(mBilder + "hoch.bmp", 1600000001);  // touched
    EXPECT_FALSE(ThumbAktuell(klein, mBilder + "hoch.bmp", kThumbKlein));
    EXPECT_EQ(LadeFrischesThumbnail(klein, mBilder + "hoch.bmp", kThumbKlein), nullptr);
    std::filesystem::remove(mBilder + "hoch.bmp");
    EXPECT_FALSE(ThumbAktuell(gross, mBilder + "hoch.bmp", kThumbGross));
}

// Within one second the nanoseconds decide, and within one tick of the file system's clock the
// size: a photo rewritten so, or completed after it was read half-written, is made again.
TEST_F(ThumbcacheTest, FrischBisAufDieNanosekundeUndDieGroesse)
{
    const auto quelle = Bild(40, 30, [](int32_t, int32_t) { return Farbe{0, 200, 0}; });
    const std::string datei = mBilder + "a.bmp";
    ASSERT_TRUE(imaging::SpeichereDIB(*quelle, datei, 0));
    const auto setzeZeit = [&datei](long nano) {
        const timespec zeiten[2] = {{1600000000, nano}, {1600000000, nano}};
        ASSERT_EQ(::utimensat(AT_FDCWD, datei.c_str(), zeiten, 0), 0);
    };
    setzeZeit(100);
    ASSERT_EQ(mache("a.bmp").ablage, Thumbnail::Ablage::Gespeichert);
    EXPECT_TRUE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));
    setzeZeit(200);
    EXPECT_FALSE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));
    ASSERT_EQ(mache("a.bmp").ablage, Thumbnail::Ablage::Gespeichert);
    EXPECT_TRUE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));
    auto bytes = testhilfe::LiesBytes(datei);
    bytes.push_back(0);
    testhilfe::SchreibeBytes(datei, bytes);
    setzeZeit(200);
    EXPECT_FALSE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));

    // Half a file: the error picture, stamped with the half's size; the whole file in the same
    // tick is stale for it.
    const auto ganz = testhilfe::LiesBytes(datei);
    testhilfe::SchreibeBytes(datei, {ganz.begin(), ganz.begin() + static_cast<long>(ganz.size() / 2)});
    setzeZeit(300);
    const Thumbnail halb = mache("a.bmp");
    EXPECT_EQ(halb.quelle, platform::Bildgroesse{});
    EXPECT_TRUE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));
    testhilfe::SchreibeBytes(datei, ganz);
    setzeZeit(300);
    EXPECT_FALSE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));
    EXPECT_EQ(mache("a.bmp").quelle, (platform::Bildgroesse{40, 30}));
    EXPECT_TRUE(ThumbAktuell(thumb("a.bmp"), datei, kThumbKlein));

    // The stamp sits before the trailer and is read from the file's end alone.
    const auto ende = testhilfe::LiesBytes(thumb("a.bmp"));
    const std::string erwartet = "\rQ" + std::to_string(ganz.size()) + "\r000040000030\r\n";
    EXPECT_EQ(std::string(ende.end() - static_cast<long>(erwartet.size()), ende.end()), erwartet);
    EXPECT_EQ(LeseThumbQuellstempel({ende.data() + ende.size() - 40, 40}), static_cast<int64_t>(ganz.size()));
    for (const std::string fremd : {"\r000040000030\r\n", "x\rQ\r000040000030\r\n", "\rQ12a\r000040000030\r\n",
                                    "\rP12\r000040000030\r\n"}) {
        const platform::Bytes b(fremd.begin(), fremd.end());
        EXPECT_EQ(LeseThumbQuellstempel(b), std::nullopt) << fremd;
    }
}

TEST_F(ThumbcacheTest, MedienUndUnlesbaresBekommenIhreBilder)
{
    std::ofstream(mBilder + "text.jpg") << "no picture here";
    const Thumbnail fehler = mache("text.jpg");
    const auto fb = Fehlerbild(), mb = Medienbild();
    // The error picture is no picture of the file: its trailer notes no size, and the picture
    // stands where a square of its side stands.
    EXPECT_EQ(fehler.quelle, platform::Bildgroesse{});
    EXPECT_EQ(fehler.ablage, Thumbnail::Ablage::Gespeichert);
    const auto bytes = testhilfe::LiesBytes(thumb("text.jpg"));
    EXPECT_EQ(LeseThumbTrailer(bytes), platform::Bildgroesse{});
    const platform::Pixelrechteck platz = BerechneThumbgeometrie(fb->Width(), fb->Height(), kThumbKlein);
    EXPECT_EQ(Pixel(*fehler.bild, 0, 0), Pixel(*fehler.bild, platz.Left - 1, platz.Top)) << "black beside it";
    EXPECT_NE(Pixel(*fehler.bild, 0, 0), Pixel(*fehler.bild, platz.Left + 1, platz.Top + 1)) << "grey inside it";
    // Every sound the program plays shows the media picture; the two stand-ins differ, so the user
    // can tell them apart.
    for (const char* name : {"ton.wav", "ton.ogg", "ton.flac", "ton.aiff", "lied.midi", "ton.wma"}) {
        std::ofstream(mBilder + name) << "RIFF";
        const Thumbnail medien = mache(name);
        EXPECT_EQ(medien.quelle, (platform::Bildgroesse{mb->Width(), mb->Height()})) << name;
        EXPECT_NE(Pixel(*fehler.bild, 60, 5), Pixel(*medien.bild, 60, 5)) << name;
    }
}

// Every JPEG of the table of whole and cut ones gives the thumbnail the answer every other way
// gives: its picture when it is whole, else the error picture, stored. A photo cut and closed with
// an end marker is read once, up to its cut.
TEST_F(ThumbcacheTest, EinJpegZeigtSichWennEsGanzGelesenWird)
{
    const platform::Bildgroesse keine{};  // a file nothing reads has no size
    for (const fangdateien::Jpegfall& f : fangdateien::Jpegfaelle()) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(mBilder + "f.jpg", f.bytes);
        std::filesystem::remove(thumb("f.jpg"));
        const Thumbnail t = mache("f.jpg");
        ASSERT_TRUE(t.bild);
        EXPECT_EQ(t.quelle != keine, f.ganz);
        EXPECT_EQ(t.ablage, Thumbnail::Ablage::Gespeichert);
    }
    if (testhilfe::GeleseneBytes() < 0)
        GTEST_SKIP() << "the system counts no reads";
    std::vector<uint8_t> kurz = fangdateien::JpegAusRauschen(1600, 1200);
    kurz.resize(kurz.size() * 6 / 10);
    kurz.insert(kurz.end(), {0xFF, 0xD9});
    testhilfe::SchreibeBytes(mBilder + "kurz.jpg", kurz);
    const long vorher = testhilfe::GeleseneBytes();
    EXPECT_EQ(mache("kurz.jpg").quelle, keine);
    EXPECT_LT(testhilfe::GeleseneBytes() - vorher, static_cast<long>(kurz.size()) * 5 / 4);
}

// A rare picture whose helper the machine takes away twice (killed from outside), or whose helper
// program is missing, shows the error picture for now, but none is stored: the next look reads it.
// One whose helper refused it keeps its error picture; one whose helper was lost once is read by
// the next.
TEST_F(ThumbcacheTest, NurWasDieDateiSelbstVerweigertBleibtAlsFehlerbild)
{
    std::ofstream(mBilder + "a.psd") << "8BPS";
    using imaging::Leseausgang;
    const struct {
        const char* name;
        const char* vorher;  // the helper's lines before its answer; nullptr: no helper program
        Leseausgang ausgang;
        bool gespeichert;
        bool fehlerbild;
    } faelle[] = {
        {"stirbt immer", "kill -9 $$", Leseausgang::NichtJetzt, false, true},
        {"fehlt", nullptr, Leseausgang::OhneHelfer, false, true},
        {"verwirft die Datei", "printf 'aus 0\\n'; exit 0", Leseausgang::KeinBild, true, true},
        {"stirbt einmal", "[ -e einmal ] || { : > einmal; kill -9 $$; }", Leseausgang::Bild, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(thumb("a.psd"));
        const std::string helfer = pfad("helfer-" + std::to_string(&f - faelle));
        imaging::SetzeBildwerk(f.vorher ? testhilfe::Bildwerkattrappe(helfer, f.vorher) : helfer);
        const Thumbnail t = mache("a.psd");
        ASSERT_TRUE(t.bild);
        EXPECT_EQ(t.ausgang, f.ausgang);
        EXPECT_EQ(t.ablage == Thumbnail::Ablage::Gespeichert, f.gespeichert);
        EXPECT_EQ(std::filesystem::exists(thumb("a.psd")), f.gespeichert);
        EXPECT_EQ(t.quelle == platform::Bildgroesse{}, f.fehlerbild);
    }
    imaging::SetzeBildwerk({});
}

// A thumbnail given up (its folder left, its window closed) while another read holds the reads'
// memory, as a helper does that decodes a large picture: the memory its stand-in picture would
// wait for is refused by its stop. It ends without a picture and writes none, instead of painting
// the error or media picture into memory it never got.
TEST_F(ThumbcacheTest, EinAufgegebenesThumbnailOhneSpeicherEndetOhneBild)
{
    std::ofstream(mBilder + "kaputt.png") << "\x89PNG\r\n\x1a\nno picture here";
    std::ofstream(mBilder + "ton.wav") << "RIFF";
    platform::SetzeLesespeicher(size_t{1} << 20);
    const platform::Lesekonto anderer;
    bool erlaubt = false;
    platform::Lesebelastung belegt(size_t{2} << 20, erlaubt);
    ASSERT_TRUE(erlaubt && belegt.Bytes() == size_t{2} << 20);
    std::stop_source aufgegeben;
    aufgegeben.request_stop();
    for (const std::string name : {"kaputt.png", "ton.wav"}) {
        const Thumbnail t = testhilfe::AufArbeiter([&] {
            const platform::Lesekonto konto;
            platform::Ladeumgebung umgebung;
            umgebung.halt = aufgegeben.get_token();
            return erzeugeThumbNail(mBilder + name, thumb(name), album::kern().Programmpfad, kThumbKlein, umgebung);
        });
        EXPECT_FALSE(t.bild) << name;
        EXPECT_FALSE(std::filesystem::exists(thumb(name))) << name;
    }
    belegt = platform::Lesebelastung();
    platform::SetzeLesespeicher(0);
}

// An icon file of several pictures, as Qt writes each alone: the directory of all, then their data.
platform::Bytes Icondatei(const std::vector<QImage>& bilder, const std::string& ablage)
{
    std::vector<platform::Bytes> einzeln;
    for (const QImage& b : bilder) {
        EXPECT_TRUE(b.save(QString::fromStdString(ablage), "ico"));
        einzeln.push_back(testhilfe::LiesBytes(ablage));
    }
    platform::Bytes datei = {0, 0, 1, 0, static_cast<uint8_t>(bilder.size()), 0};
    uint32_t versatz = static_cast<uint32_t>(6 + 16 * bilder.size());
    platform::Bytes daten;
    for (const platform::Bytes& e : einzeln) {
        platform::Bytes eintrag(e.begin() + 6, e.begin() + 22);
        const uint32_t laenge = static_cast<uint32_t>(e.size() - 22);
        for (int i = 0; i < 4; ++i)
            eintrag[static_cast<size_t>(12 + i)] = static_cast<uint8_t>((versatz + daten.size()) >> (8 * i));
        datei.insert(datei.end(), eintrag.begin(), eintrag.end());
        daten.insert(daten.end(), e.begin() + 22, e.begin() + 22 + laenge);
    }
    datei.insert(datei.end(), daten.begin(), daten.end());
    return datei;
}

// An icon shows its largest picture, its transparent pixels on the face of the view; the cached
// thumbnail is that picture, not the error picture.
TEST_F(ThumbcacheTest, EinIconZeigtSeinGroesstesBild)
{
    QImage klein(16, 16, QImage::Format_ARGB32);
    klein.fill(qRgba(220, 0, 0, 255));
    QImage gross(48, 48, QImage::Format_ARGB32);
    gross.fill(qRgba(0, 0, 220, 255));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            gross.setPixel(x, y, qRgba(0, 0, 0, 0));
    testhilfe::SchreibeBytes(mBilder + "symbol.ico", Icondatei({klein, gross}, pfad("einzeln.ico")));

    const Thumbnail t = mache("symbol.ico");
    EXPECT_EQ(t.quelle, (platform::Bildgroesse{48, 48}));
    ASSERT_NE(t.bild, nullptr);
    const platform::Pixelrechteck g = BerechneThumbgeometrie(48, 48, kThumbKlein);
    EXPECT_TRUE(Nahe(Pixel(*t.bild, g.Left + g.Width / 2, g.Top + g.Height / 2), (Farbe{220, 0, 0}), 2));
    const Farbe flaeche{static_cast<uint8_t>(kThumbFlaeche >> 16), static_cast<uint8_t>(kThumbFlaeche >> 8),
                        static_cast<uint8_t>(kThumbFlaeche)};
    EXPECT_TRUE(Nahe(Pixel(*t.bild, g.Left + 4, g.Top + 4), flaeche, 2));
    ASSERT_EQ(t.ablage, Thumbnail::Ablage::Gespeichert);
    EXPECT_EQ(LeseThumbTrailer(testhilfe::LiesBytes(thumb("symbol.ico"))), (platform::Bildgroesse{48, 48}));
}

TEST_F(ThumbcacheTest, NurImCacheWirdGeschrieben)
{
    const auto quelle = Bild(10, 10, [](int32_t, int32_t) { return Farbe{1, 2, 3}; });
    ASSERT_TRUE(imaging::SpeichereDIB(*quelle, mBilder + "a.bmp", 0));
    const std::string aussen = pfad("a&bmp.jpg");
    const Thumbnail t = erzeugeThumbNail(mBilder + "a.bmp", aussen, album::kern().Programmpfad, kThumbKlein, {});
    EXPECT_EQ(t.ablage, Thumbnail::Ablage::NichtGespeichert);
    EXPECT_FALSE(std::filesystem::exists(aussen));
    // Nor through "..": the check resolves the path.
    const std::string flucht = mCache + "/../../../a&bmp.jpg";
    EXPECT_EQ(erzeugeThumbNail(mBilder + "a.bmp", flucht, album::kern().Programmpfad, kThumbKlein, {}).ablage,
              Thumbnail::Ablage::NichtGespeichert);
    EXPECT_FALSE(std::filesystem::exists(pfad("a&bmp.jpg")));
}

TEST_F(ThumbcacheTest, OhneCacheordnerBleibtDasBildOhneAblage)
{
    const auto quelle = Bild(10, 10, [](int32_t, int32_t) { return Farbe{1, 2, 3}; });
    ASSERT_TRUE(imaging::SpeichereDIB(*quelle, mBilder + "a.bmp", 0));
    std::filesystem::remove_all(mCache);
    const Thumbnail t = mache("a.bmp");
    EXPECT_EQ(t.ablage, Thumbnail::Ablage::NichtGespeichert);
    ASSERT_NE(t.bild, nullptr);  // still shown
    EXPECT_EQ(t.bild->Width(), 120);
}

}  // namespace
