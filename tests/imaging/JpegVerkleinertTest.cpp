// Decoding JPEG pictures reduced to the size they are shown at.
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Ausrichtung.h"
#include "imaging/JpegDatei.h"
#include "imaging/JpegMassstab.h"
#include "imaging/Testbilder.h"
#include "imaging/cDIBSection.h"
#include "platform/Dateien.h"
#include "platform/Geraetekontext.h"
#include "support/TestUmgebung.h"

namespace {

using imaging::cDIBSection;

class JpegVerkleinertTest : public testhilfe::AlbumTest {
protected:
    // Beside "foto.jpg": the files a reader row by row leaves alone, a photo turned by its EXIF
    // orientation, a damaged file, another name and a missing file.
    std::vector<std::string> ohneZeilenweg();
};

// A smooth picture (top row first, BGR): gradients across and down and a slow wave, the kind of
// picture a photo is at the scale of a decoding block.
std::vector<uint8_t> sanftesBild(int w, int h)
{
    std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* q = &p[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
            q[0] = static_cast<uint8_t>(40 + 170 * x / w);
            q[1] = static_cast<uint8_t>(40 + 170 * y / h);
            q[2] = static_cast<uint8_t>(std::lround(128 + 60 * std::sin(6.0 * (x + y) / (w + h))));
        }
    return p;
}

// Writes pixels of the given TurboJPEG format as a JPEG; with `exif` an EXIF block turning the
// picture a quarter (orientation 6) follows the start marker.
void schreibeAlsJpeg(const std::string& pfad, const std::vector<uint8_t>& pixel, int w, int h, int format,
                     int unterabtastung, bool exif = false)
{
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    ASSERT_EQ(tjCompress2(tj, pixel.data(), w, 0, h, format, &jpeg, &laenge, unterabtastung, 90, 0), 0)
        << tjGetErrorStr2(tj);
    std::vector<uint8_t> datei(jpeg, jpeg + laenge);
    tjFree(jpeg);
    tjDestroy(tj);
    if (exif) {
        const std::vector<uint8_t> block = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,  // APP1, 34 bytes
                                            'I',  'I',  42,   0,    8,   0,   0,   0,            // TIFF header
                                            1,    0,                                           // one entry
                                            0x12, 0x01, 3,    0,    1,   0,   0,   0,   6, 0, 0, 0,  // orientation 6
                                            0,    0,    0,    0};                                    // no next IFD
        datei.insert(datei.begin() + 2, block.begin(), block.end());
    }
    testhilfe::SchreibeBytes(pfad, datei);
}

std::vector<std::string> JpegVerkleinertTest::ohneZeilenweg()
{
    schreibeAlsJpeg(pfad("exif.jpg"), sanftesBild(40, 30), 40, 30, TJPF_BGR, TJSAMP_420, true);
    auto kurz = testhilfe::LiesBytes(pfad("foto.jpg"));
    kurz.resize(kurz.size() / 2);
    testhilfe::SchreibeBytes(pfad("kurz.jpg"), kurz);
    std::filesystem::copy_file(pfad("foto.jpg"), pfad("foto.png"));
    return {"exif.jpg", "kurz.jpg", "foto.png", "fehlt.jpg"};
}

// The section stretched onto a canvas of w × h, as a page draws it.
void strecke(const cDIBSection& quelle, cDIBSection& ziel, int w, int h)
{
    ASSERT_TRUE(ziel.Create(w, h));
    quelle.StretchPicture(ziel.hdc(), 0, 0, w, h, 0, 0, quelle.Width(), quelle.Height());
}

int groessterUnterschied(const cDIBSection& a, const cDIBSection& b)
{
    int groesster = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const uint8_t* za = a.m_lPtr() + static_cast<size_t>(y) * static_cast<size_t>(a.BytesPerScanLine());
        const uint8_t* zb = b.m_lPtr() + static_cast<size_t>(y) * static_cast<size_t>(b.BytesPerScanLine());
        for (int i = 0; i < 3 * a.Width(); ++i)
            groesster = std::max(groesster, std::abs(int{za[i]} - int{zb[i]}));
    }
    return groesster;
}

bool gleicheBytes(const cDIBSection& a, const cDIBSection& b)
{
    const size_t n = static_cast<size_t>(a.Height()) * static_cast<size_t>(a.BytesPerScanLine());
    return a.Width() == b.Width() && a.Height() == b.Height() && std::equal(a.m_lPtr(), a.m_lPtr() + n, b.m_lPtr());
}

TEST(JpegTeiler, GroessteVerkleinerungDieDieAnzeigegroesseHaelt)
{
    struct Fall {
        int32_t breite, hoehe, minBreite, minHoehe, teiler;
    };
    const Fall faelle[] = {
        {1632, 1224, 160, 120, 8},    // a page picture of a 2-megapixel photo
        {1632, 1224, 204, 153, 8},    // exactly an eighth
        {1632, 1224, 205, 120, 4},    // one column more than an eighth gives
        {1632, 1224, 160, 154, 4},    // one row more
        {1632, 1224, 409, 306, 2},    // a quarter gives 408 columns
        {1632, 1224, 817, 10, 1},     // more than half the width
        {1632, 1224, 1632, 1224, 1},  // shown at its size
        {1632, 1224, 3000, 2000, 1},  // shown enlarged
        {1601, 1201, 201, 151, 8},    // a reduced decode rounds up
        {100, 2000, 50, 50, 2},       // the narrow side decides
        {7, 7, 1, 1, 8},              // a tiny picture down to one pixel
        {0, 0, 10, 10, 1},            // no picture
        {100, 100, 0, 0, 1},          // no display size
        {100, 100, -5, 10, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(imaging::JpegTeiler(f.breite, f.hoehe, f.minBreite, f.minHoehe), f.teiler)
            << f.breite << "x" << f.hoehe << " shown at " << f.minBreite << "x" << f.minHoehe;
}

TEST_F(JpegVerkleinertTest, VerkleinertGezeichnetWieVollGezeichnet)
{
    schreibeAlsJpeg(pfad("foto.jpg"), sanftesBild(1600, 1200), 1600, 1200, TJPF_BGR, TJSAMP_420);
    cDIBSection voll;
    ASSERT_TRUE(imaging::LoadJPG(voll, pfad("foto.jpg")));
    struct Anzeige {
        int w, h, breiteDekodiert, hoeheDekodiert;
    };
    for (const Anzeige a : {Anzeige{160, 120, 200, 150}, Anzeige{300, 200, 400, 300}, Anzeige{700, 600, 800, 600}}) {
        cDIBSection klein;
        ASSERT_TRUE(imaging::LoadJPGVerkleinert(klein, pfad("foto.jpg"), a.w, a.h));
        EXPECT_EQ(klein.Width(), a.breiteDekodiert);
        EXPECT_EQ(klein.Height(), a.hoeheDekodiert);
        cDIBSection ausKlein, ausVoll;
        strecke(klein, ausKlein, a.w, a.h);
        strecke(voll, ausVoll, a.w, a.h);
        EXPECT_LE(groessterUnterschied(ausKlein, ausVoll), 6)
            << a.w << "x" << a.h;
    }
}

TEST_F(JpegVerkleinertTest, InVollerGroesseGezeigtBleibtJedesByteGleich)
{
    schreibeAlsJpeg(pfad("foto.jpg"), sanftesBild(333, 250), 333, 250, TJPF_BGR, TJSAMP_420);
    cDIBSection voll;
    ASSERT_TRUE(imaging::LoadJPG(voll, pfad("foto.jpg")));
    for (const auto& [w, h] : {std::pair{333, 250}, std::pair{333, 126}, std::pair{1000, 1000}}) {
        cDIBSection gleich;
        ASSERT_TRUE(imaging::LoadJPGVerkleinert(gleich, pfad("foto.jpg"), w, h));
        EXPECT_TRUE(gleicheBytes(gleich, voll)) << w << "x" << h;
    }
}

TEST_F(JpegVerkleinertTest, GrauUndExifGedrehtLadenVerkleinert)
{
    std::vector<uint8_t> grau(400 * 300);
    for (size_t i = 0; i < grau.size(); ++i)
        grau[i] = static_cast<uint8_t>(40 + (i % 400) / 3);
    schreibeAlsJpeg(pfad("grau.jpg"), grau, 400, 300, TJPF_GRAY, TJSAMP_GRAY);
    cDIBSection dib;
    ASSERT_TRUE(imaging::LoadJPGVerkleinert(dib, pfad("grau.jpg"), 100, 75));
    ASSERT_EQ(dib.Width(), 100);
    ASSERT_EQ(dib.Height(), 75);
    const uint8_t* zeile = dib.m_lPtr() + 30 * dib.BytesPerScanLine();
    for (int x = 0; x < 100; ++x) {
        EXPECT_EQ(zeile[3 * x], zeile[3 * x + 1]);
        EXPECT_EQ(zeile[3 * x], zeile[3 * x + 2]);
    }

    // A picture tagged as turned (orientation 6) comes out upright: the untagged picture, reduced
    // alike and turned a quarter clockwise. The wished size is the upright one.
    const std::vector<uint8_t> farbig = sanftesBild(400, 300);
    schreibeAlsJpeg(pfad("ohne.jpg"), farbig, 400, 300, TJPF_BGR, TJSAMP_422);
    schreibeAlsJpeg(pfad("exif.jpg"), farbig, 400, 300, TJPF_BGR, TJSAMP_422, true);
    cDIBSection ohne, exif;
    ASSERT_TRUE(imaging::LoadJPGVerkleinert(ohne, pfad("ohne.jpg"), 100, 75));
    ASSERT_TRUE(imaging::LoadJPGVerkleinert(exif, pfad("exif.jpg"), 75, 100));
    ASSERT_EQ(exif.Width(), 75);
    ASSERT_EQ(exif.Height(), 100);
    ASSERT_TRUE(imaging::RichteAuf(ohne, 6));
    EXPECT_TRUE(gleicheBytes(exif, ohne));
}

// A CMYK picture (as print shops and scanners write them, with the Adobe marker) is read whole by
// our own decoder, in full, reduced, stretched and by the picture loader, in its colours: an
// unmarked one with its channels the other way round.
TEST_F(JpegVerkleinertTest, CmykWirdGanzGelesen)
{
    std::vector<uint8_t> cmyk(240 * 160 * 4);
    for (size_t i = 0; i < cmyk.size(); ++i)
        cmyk[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 100 + i % 4 * 40);
    schreibeAlsJpeg(pfad("cmyk.jpg"), cmyk, 240, 160, TJPF_CMYK, TJSAMP_444);
    const auto mitte = [](const cDIBSection& dib) {
        const uint8_t* p = dib.DIBSectionBitsPtr() + static_cast<size_t>(dib.Height() / 2) * static_cast<size_t>(dib.BytesPerScanLine())
                           + static_cast<size_t>(dib.Width() / 2) * 3;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const auto nahe = [](const std::vector<int>& a, const std::vector<int>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 3)
                return false;
        return true;
    };
    const std::vector<int> bgr{180, 140, 100};  // Adobe's inverted cyan, magenta, yellow without black
    cDIBSection ganz, klein, gestreckt, geladen;
    ASSERT_TRUE(imaging::LoadJPG(ganz, pfad("cmyk.jpg")));
    EXPECT_EQ(ganz.Width(), 240);
    EXPECT_TRUE(nahe(mitte(ganz), bgr));
    ASSERT_TRUE(imaging::LoadJPGVerkleinert(klein, pfad("cmyk.jpg"), 60, 40));
    EXPECT_EQ(klein.Width(), 60);
    EXPECT_TRUE(nahe(mitte(klein), bgr));
    ASSERT_TRUE(imaging::LoadJPGGestreckt(gestreckt, pfad("cmyk.jpg"), 50, 30));
    EXPECT_TRUE(nahe(mitte(gestreckt), bgr));
    const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad("cmyk.jpg"), album::Ladeumgebung());
    geladen.CreateFromPicture(gelesen.bild);
    EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
    EXPECT_TRUE(nahe(mitte(geladen), bgr));

    // The same picture without the marker: its bytes are ink as it is, 100 % black is black.
    auto datei = testhilfe::LiesBytes(pfad("cmyk.jpg"));
    const auto adobe = std::search(datei.begin(), datei.end(), std::begin("Adobe"), std::end("Adobe") - 1);
    ASSERT_NE(adobe, datei.end());
    std::copy_n("Xdobe", 5, adobe);
    testhilfe::SchreibeBytes(pfad("ohne.jpg"), datei);
    cDIBSection ohne;
    ASSERT_TRUE(imaging::LoadJPG(ohne, pfad("ohne.jpg")));
    EXPECT_TRUE(nahe(mitte(ohne), {0, 0, 0}));
}

// Stretched as it is decoded: the very pixels of the whole picture stretched afterwards, for
// shrinking, enlarging and odd sizes; nothing for a turned photo, a damaged file or another name.
TEST_F(JpegVerkleinertTest, GestrecktWieGanzGeladenUndGestreckt)
{
    schreibeAlsJpeg(pfad("foto.jpg"), sanftesBild(333, 250), 333, 250, TJPF_BGR, TJSAMP_420);
    schreibeAlsJpeg(pfad("grau.jpg"), std::vector<uint8_t>(97 * 61, 90), 97, 61, TJPF_GRAY, TJSAMP_GRAY);
    struct Fall {
        const char* datei;
        int32_t breite, hoehe;
    };
    for (const Fall f : {Fall{"foto.jpg", 67, 50}, Fall{"foto.jpg", 1, 1}, Fall{"foto.jpg", 333, 250},
                         Fall{"foto.jpg", 700, 13}, Fall{"foto.jpg", 101, 600}, Fall{"grau.jpg", 30, 20}}) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        cDIBSection ganz;
        ASSERT_TRUE(imaging::LoadJPG(ganz, pfad(f.datei)));
        ganz.effectGroesse(f.breite, f.hoehe);
        cDIBSection gestreckt;
        ASSERT_TRUE(imaging::LoadJPGGestreckt(gestreckt, pfad(f.datei), f.breite, f.hoehe));
        ASSERT_EQ(gestreckt.Width(), f.breite);
        ASSERT_EQ(gestreckt.Height(), f.hoehe);
        const size_t zeile = static_cast<size_t>(f.breite) * 3;
        for (int32_t y = 0; y < f.hoehe; ++y) {
            const size_t von = static_cast<size_t>(y) * static_cast<size_t>(ganz.BytesPerScanLine());
            ASSERT_TRUE(std::equal(ganz.DIBSectionBitsPtr() + von, ganz.DIBSectionBitsPtr() + von + zeile,
                                   gestreckt.DIBSectionBitsPtr() + von))
                << "row " << y;
        }
    }

    for (const std::string& datei : ohneZeilenweg()) {
        cDIBSection dib;
        EXPECT_FALSE(imaging::LoadJPGGestreckt(dib, pfad(datei), 20, 10)) << datei;
        EXPECT_EQ(dib.hdc(), nullptr) << datei;
    }
}

// Reduced in one pass: the very file of the picture decoded reduced, shrunk by area (HALFTONE)
// and saved, for a reduction by 8, 4 and none, odd sizes, a side asked larger than the picture
// and a grey picture, from the open file; the other way for a turned photo and a damaged file,
// which leave nothing behind.
TEST_F(JpegVerkleinertTest, InEinemGangWieGeladenGemitteltUndGespeichert)
{
    const auto verkleinere = [&](const std::string& datei, const std::string& ziel, int32_t breite, int32_t hoehe) {
        const int fd = platform::OeffneZumLesen(pfad(datei));
        const auto ergebnis = imaging::SpeichereJPGVerkleinertAus(fd, pfad(ziel), breite, hoehe, 90);
        ::close(fd);
        return ergebnis;
    };
    schreibeAlsJpeg(pfad("foto.jpg"), sanftesBild(1601, 1203), 1601, 1203, TJPF_BGR, TJSAMP_420);
    schreibeAlsJpeg(pfad("grau.jpg"), sanftesBild(97, 61), 97, 61, TJPF_BGR, TJSAMP_444);
    struct Fall {
        const char* datei;
        int32_t breite, hoehe;
    };
    for (const Fall f : {Fall{"foto.jpg", 160, 120}, Fall{"foto.jpg", 199, 101}, Fall{"foto.jpg", 333, 250},
                         Fall{"foto.jpg", 1601, 1203}, Fall{"foto.jpg", 2000, 90}, Fall{"foto.jpg", 1, 1},
                         Fall{"grau.jpg", 30, 20}, Fall{"grau.jpg", 97, 61}}) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        cDIBSection bild;
        ASSERT_TRUE(imaging::LoadJPGVerkleinert(bild, pfad(f.datei), f.breite, f.hoehe));
        const int32_t w = std::min(f.breite, bild.Width()), h = std::min(f.hoehe, bild.Height());
        cDIBSection klein;
        ASSERT_TRUE(klein.Create(w, h));
        klein.hdc()->SetzeStretchModus(platform::HALFTONE);
        platform::StretchBlt(klein.hdc(), 0, 0, w, h, bild.hdc(), 0, 0, bild.Width(), bild.Height(), platform::SRCCOPY);
        ASSERT_TRUE(imaging::SaveJPG(klein, pfad("einzeln.jpg"), 90));
        ASSERT_EQ(verkleinere(f.datei, "ein_gang.jpg", f.breite, f.hoehe), imaging::JpegVerkleinerung::Geschrieben);
        EXPECT_EQ(testhilfe::LiesBytes(pfad("ein_gang.jpg")), testhilfe::LiesBytes(pfad("einzeln.jpg")));
    }

    for (const std::string& datei : ohneZeilenweg()) {
        // Which reader a name chooses is the caller's: here only the contents count.
        if (!datei.ends_with(".jpg") || !std::filesystem::exists(pfad(datei)))
            continue;
        EXPECT_EQ(verkleinere(datei, "nichts.jpg", 20, 10), imaging::JpegVerkleinerung::AndererWeg) << datei;
        EXPECT_FALSE(std::filesystem::exists(pfad("nichts.jpg"))) << datei;
    }
    for (const auto& e : std::filesystem::directory_iterator(mOrdner))
        EXPECT_NE(e.path().filename().string().rfind(".brisora-", 0), 0U) << e.path();
}

}  // namespace
