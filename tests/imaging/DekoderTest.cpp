// PNG and TIFF read by their own libraries: every kind as FreeImage read it before, a damaged or
// truncated file never as a picture, a TIFF's first page alone, and sizes asked of the decoders.
#include <FreeImage.h>
#include <png.h>
#include <tiffio.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/JpegDatei.h"
#include "imaging/PngDatei.h"
#include "imaging/Testbilder.h"
#include "imaging/TiffDatei.h"
#include "imaging/cDIBSection.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"

namespace {

constexpr int kBreite = 37, kHoehe = 23;

class DekoderTest : public testhilfe::AlbumTest {};

// A sample of `bits` for pixel (x, y), channel c: a pattern that reaches every value of small depths.
uint32_t muster(int x, int y, int c, int bits)
{
    const uint32_t wert = static_cast<uint32_t>(x * 4099 + y * 521 + c * 7919 + x * y * 13);
    return bits == 16 ? wert & 0xFFFF : wert % (1u << bits);
}

// How a PNG is written: its colour type and depth, interlaced or not, with colours marked
// transparent (tRNS), and whether its opacity is everywhere full.
struct PngArt {
    const char* name;
    int farbtyp;
    int bits;
    bool zeilensprung = false;
    bool trns = false;
    bool deckend = false;
};

void schreibePng(const std::string& pfad, const PngArt& art)
{
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, datei);
    png_set_IHDR(png, info, kBreite, kHoehe, art.bits, art.farbtyp,
                 art.zeilensprung ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int kanaele = png_get_channels(png, info);
    const bool alphakanal = (art.farbtyp & PNG_COLOR_MASK_ALPHA) != 0;
    if (art.farbtyp == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(size_t{1} << art.bits);
        std::vector<png_byte> deckung(palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            palette[i] = {static_cast<png_byte>(i * 53), static_cast<png_byte>(255 - i * 7), static_cast<png_byte>(i * 29)};
            deckung[i] = static_cast<png_byte>(i % 3 == 0 ? 255 : i * 17);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (art.trns)
            png_set_tRNS(png, info, deckung.data(), static_cast<int>(deckung.size()), nullptr);
    } else if (art.trns) {
        // The colour of pixel (1, 0), which the pattern gives to several pixels.
        png_color_16 farbe{};
        farbe.gray = static_cast<png_uint_16>(muster(1, 0, 0, art.bits));
        farbe.red = static_cast<png_uint_16>(muster(1, 0, 0, art.bits));
        farbe.green = static_cast<png_uint_16>(muster(1, 0, 1, art.bits));
        farbe.blue = static_cast<png_uint_16>(muster(1, 0, 2, art.bits));
        png_set_tRNS(png, info, nullptr, 0, &farbe);
    }
    png_write_info(png, info);
    if (art.bits == 16)
        png_set_swap(png);  // our rows hold the samples in the machine's order
    std::vector<std::vector<png_byte>> zeilen(kHoehe, std::vector<png_byte>(size_t{8} * kBreite * 2));
    std::vector<png_bytep> zeiger;
    for (int y = 0; y < kHoehe; ++y) {
        auto& z = zeilen[static_cast<size_t>(y)];
        for (int x = 0; x < kBreite; ++x)
            for (int c = 0; c < kanaele; ++c) {
                const bool deckung = alphakanal && c == kanaele - 1;
                const uint32_t wert = deckung && (art.deckend || (x + y) % 4 != 0) ? (1u << art.bits) - 1
                                      : art.farbtyp == PNG_COLOR_TYPE_PALETTE   ? muster(x, y, 0, art.bits)
                                                                                : muster(x, y, c, art.bits);
                const size_t i = static_cast<size_t>(x * kanaele + c);
                if (art.bits == 16) {
                    z[2 * i] = static_cast<png_byte>(wert);
                    z[2 * i + 1] = static_cast<png_byte>(wert >> 8);
                } else if (art.bits == 8) {
                    z[i] = static_cast<png_byte>(wert);
                } else {
                    const size_t bit = i * static_cast<size_t>(art.bits);
                    z[bit / 8] = static_cast<png_byte>(z[bit / 8] | wert << (8 - art.bits - bit % 8));
                }
            }
        zeiger.push_back(z.data());
    }
    png_write_image(png, zeiger.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(datei);
}

// Every kind of PNG: colour types, depths, transparency by channel or tRNS, interlaced.
const PngArt kPngArten[] = {
    {"grau1.png", PNG_COLOR_TYPE_GRAY, 1},
    {"grau2.png", PNG_COLOR_TYPE_GRAY, 2},
    {"grau4.png", PNG_COLOR_TYPE_GRAY, 4},
    {"grau8.png", PNG_COLOR_TYPE_GRAY, 8},
    {"grau16.png", PNG_COLOR_TYPE_GRAY, 16},
    {"grau8-trns.png", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"grau-alpha8.png", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grau-alpha16.png", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"palette1.png", PNG_COLOR_TYPE_PALETTE, 1},
    {"palette2.png", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette4.png", PNG_COLOR_TYPE_PALETTE, 4},
    {"palette8.png", PNG_COLOR_TYPE_PALETTE, 8},
    {"palette8-trns.png", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    {"rgb8.png", PNG_COLOR_TYPE_RGB, 8},
    {"rgb16.png", PNG_COLOR_TYPE_RGB, 16},
    {"rgb8-trns.png", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"rgb8-zeilensprung.png", PNG_COLOR_TYPE_RGB, 8, true},
    {"rgba8.png", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"rgba16.png", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    {"rgba8-deckend.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, true},
    {"rgba8-zeilensprung.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
};

// How a TIFF is written: photometric interpretation, samples, depth, compression, tiles or strips
// (rows a strip), planes, extra sample kind.
struct TiffArt {
    const char* name;
    uint16_t photometrie;
    uint16_t proPixel;
    uint16_t bits;
    uint16_t kompression = COMPRESSION_NONE;
    bool kacheln = false;
    uint16_t ebenen = PLANARCONFIG_CONTIG;
    uint16_t extra = EXTRASAMPLE_UNSPECIFIED;
    uint32_t zeilenJeStreifen = 5;
};

void schreibeTiff(const std::string& pfad, const TiffArt& art)
{
    TIFF* t = TIFFOpen(pfad.c_str(), "w");
    ASSERT_NE(t, nullptr);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, kBreite);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, kHoehe);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, art.proPixel);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, art.bits);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, art.photometrie);
    TIFFSetField(t, TIFFTAG_COMPRESSION, art.kompression);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, art.ebenen);
    const uint16_t farben = art.photometrie == PHOTOMETRIC_SEPARATED ? 4 : art.photometrie == PHOTOMETRIC_RGB || art.photometrie == PHOTOMETRIC_YCBCR ? 3 : 1;
    if (art.proPixel > farben) {
        const uint16_t extra = art.extra;
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    if (art.kompression == COMPRESSION_JPEG) {
        TIFFSetField(t, TIFFTAG_JPEGQUALITY, 90);
        TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    std::vector<uint16_t> rot, gruen, blau;
    if (art.photometrie == PHOTOMETRIC_PALETTE) {
        for (uint32_t i = 0; i < (1u << art.bits); ++i) {
            rot.push_back(static_cast<uint16_t>(i * 4001));
            gruen.push_back(static_cast<uint16_t>(65535 - i * 2999));
            blau.push_back(static_cast<uint16_t>(i * 777 * 3));
        }
        TIFFSetField(t, TIFFTAG_COLORMAP, rot.data(), gruen.data(), blau.data());
    }
    const int ebenen = art.ebenen == PLANARCONFIG_SEPARATE ? art.proPixel : 1;
    const int jeEbene = art.ebenen == PLANARCONFIG_SEPARATE ? 1 : art.proPixel;
    // The pattern of one plane: all samples of a pixel together, or the one sample `ebene`.
    const auto zeile = [&](int y, int ebene) {
        std::vector<uint8_t> z(static_cast<size_t>(kBreite * jeEbene * 2) + 1);
        for (int x = 0; x < kBreite; ++x)
            for (int c = 0; c < jeEbene; ++c) {
                const int kanal = ebene + c;
                const uint32_t wert = muster(x, y, kanal, art.bits);
                const size_t i = static_cast<size_t>(x * jeEbene + c);
                if (art.bits == 16) {
                    reinterpret_cast<uint16_t*>(z.data())[i] = static_cast<uint16_t>(wert);
                } else if (art.bits == 8) {
                    z[i] = static_cast<uint8_t>(wert);
                } else {
                    const size_t bit = i * art.bits;
                    z[bit / 8] = static_cast<uint8_t>(z[bit / 8] | wert << (8 - art.bits - bit % 8));
                }
            }
        return z;
    };
    if (art.kacheln) {
        TIFFSetField(t, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(t, TIFFTAG_TILELENGTH, 16);
        std::vector<uint8_t> kachel(static_cast<size_t>(TIFFTileSize(t)));
        const size_t zeilenbytes = static_cast<size_t>(TIFFTileRowSize(t));
        for (int ebene = 0; ebene < ebenen; ++ebene)
            for (int ky = 0; ky < kHoehe; ky += 16)
                for (int kx = 0; kx < kBreite; kx += 16) {
                    std::fill(kachel.begin(), kachel.end(), 0);
                    for (int y = ky; y < std::min(kHoehe, ky + 16); ++y) {
                        const auto z = zeile(y, ebene);
                        const size_t von = static_cast<size_t>(kx * jeEbene) * art.bits / 8;
                        std::copy_n(z.begin() + static_cast<ptrdiff_t>(von),
                                    std::min(zeilenbytes, static_cast<size_t>(kBreite * jeEbene) * art.bits / 8 - von),
                                    kachel.begin() + static_cast<ptrdiff_t>(zeilenbytes * static_cast<size_t>(y - ky)));
                    }
                    TIFFWriteTile(t, kachel.data(), static_cast<uint32_t>(kx), static_cast<uint32_t>(ky), 0,
                                  static_cast<uint16_t>(ebene));
                }
    } else {
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, art.zeilenJeStreifen);
        for (int ebene = 0; ebene < ebenen; ++ebene)
            for (int y = 0; y < kHoehe; ++y) {
                auto z = zeile(y, ebene);
                TIFFWriteScanline(t, z.data(), static_cast<uint32_t>(y), static_cast<uint16_t>(ebene));
            }
    }
    TIFFClose(t);
}

// The bitmap as a picture that keeps its transparency (32 bits, `Picture::alpha`), for a bitmap
// with an alpha channel or a transparent colour in which some pixel is not fully opaque; nullptr
// for any other bitmap.
platform::PicturePtr durchsichtig(const imaging::FiBitmap& dib)
{
    if (!dib || FreeImage_GetImageType(dib.get()) != FIT_BITMAP)
        return nullptr;
    // A bitmap of 32 bits (the helper's), unless its fourth channel is CMYK's black, is looked at
    // as it is: one pass over its alpha, the opaque ones left at once.
    const bool vierKanaele =
        FreeImage_GetBPP(dib.get()) == 32 && !(FreeImage_GetICCProfile(dib.get())->flags & FIICC_COLOR_IS_CMYK);
    if (vierKanaele) {
        const unsigned breite = FreeImage_GetWidth(dib.get()), hoehe = FreeImage_GetHeight(dib.get());
        bool durchsichtig = false;
        for (unsigned y = 0; y < hoehe && !durchsichtig; ++y) {
            const BYTE* q = FreeImage_GetScanLine(dib.get(), static_cast<int>(y));
            for (unsigned x = 0; x < breite && !durchsichtig; ++x)
                durchsichtig = q[4 * x + FI_RGBA_ALPHA] != 255;
        }
        if (!durchsichtig)
            return nullptr;
    } else if (FreeImage_GetBPP(dib.get()) == 32 || !FreeImage_IsTransparent(dib.get())) {
        return nullptr;
    }
    const imaging::FiBitmap umgewandelt(vierKanaele ? nullptr : FreeImage_ConvertTo32Bits(dib.get()));
    const imaging::FiBitmap& rgba = vierKanaele ? dib : umgewandelt;
    if (!rgba)
        return nullptr;
    const int32_t breite = static_cast<int32_t>(FreeImage_GetWidth(rgba.get()));
    const int32_t hoehe = static_cast<int32_t>(FreeImage_GetHeight(rgba.get()));
    platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(breite, hoehe, 32, true);
    if (!bitmap)
        return nullptr;
    bool durchsichtig = false;
    for (int32_t y = 0; y < hoehe; ++y) {
        // FreeImage keeps its rows bottom-up, blue, green, red, alpha.
        const BYTE* q = FreeImage_GetScanLine(rgba.get(), hoehe - 1 - y);
        uint8_t* z = bitmap->Daten() + static_cast<size_t>(y) * bitmap->Stride();
        for (int32_t x = 0; x < breite; ++x, q += 4, z += 4) {
            z[0] = q[FI_RGBA_BLUE];
            z[1] = q[FI_RGBA_GREEN];
            z[2] = q[FI_RGBA_RED];
            z[3] = q[FI_RGBA_ALPHA];
            durchsichtig = durchsichtig || z[3] != 255;
        }
    }
    if (!durchsichtig)
        return nullptr;
    auto picture = std::make_shared<platform::Picture>();
    picture->art = platform::Picture::Art::Bitmap;
    picture->bitmap = std::move(bitmap);
    picture->alpha = true;
    return picture;
}

// The picture as the loaders made it before: FreeImage's load, with the opacity kept only for a
// picture some pixel of which is not opaque (`tiff`: never, as a TIFF's first page was drawn).
platform::PicturePtr mitFreeImage(const std::string& pfad, bool tiff)
{
    const imaging::FreeImageSitzung sitzung;
    // FreeImage's own load, which the program no longer runs on these types: the reference.
    const imaging::FiBitmap fi = imaging::FreeImageZeichenbar(
        imaging::FiBitmap(FreeImage_Load(FreeImage_GetFileType(pfad.c_str()), pfad.c_str(), 0)));
    if (!fi)
        return nullptr;
    if (!tiff)
        if (platform::PicturePtr mitAlpha = durchsichtig(fi))
            return mitAlpha;
    imaging::cDIBSection dib;
    if (!dib.Create(imaging::FreeImage_DibWidth(fi), imaging::FreeImage_DibHeight(fi)))
        return nullptr;
    imaging::FreeImage_RenderDIB(fi, dib.hdc(), 0, 0, -1, -1);
    return dib.GibAlsPicture();
}

// Every pixel's colour alike, and the opacity where either keeps one.
void vergleiche(const platform::PicturePtr& erwartet, const platform::PicturePtr& bild)
{
    ASSERT_NE(erwartet, nullptr);
    ASSERT_NE(bild, nullptr);
    ASSERT_EQ(bild->Breite(), erwartet->Breite());
    ASSERT_EQ(bild->Hoehe(), erwartet->Hoehe());
    EXPECT_EQ(bild->alpha, erwartet->alpha);
    const platform::DibAnsicht a = erwartet->bitmap->Ansicht(), b = bild->bitmap->Ansicht();
    int falsch = 0;
    for (int32_t y = 0; y < a.hoehe && falsch < 5; ++y) {
        std::vector<platform::RgbQuad> za(static_cast<size_t>(a.breite)), zb(za.size());
        platform::LeseZeile(a, y, 0, a.breite, za.data());
        platform::LeseZeile(b, y, 0, b.breite, zb.data());
        for (int32_t x = 0; x < a.breite && falsch < 5; ++x) {
            const auto i = static_cast<size_t>(x);
            const int deckungA = erwartet->alpha ? a.Zeile(y)[4 * x + 3] : 255;
            const int deckungB = bild->alpha ? b.Zeile(y)[4 * x + 3] : 255;
            if (za[i].blau != zb[i].blau || za[i].gruen != zb[i].gruen || za[i].rot != zb[i].rot || deckungA != deckungB) {
                ++falsch;
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(za[i].rot) << "," << int(za[i].gruen) << ","
                              << int(za[i].blau) << "/" << deckungA << " expected, " << int(zb[i].rot) << ","
                              << int(zb[i].gruen) << "," << int(zb[i].blau) << "/" << deckungB;
            }
        }
    }
}

// The file is read whole, as FreeImage read it.
void liesWieFreeImage(const std::string& datei, bool tiff)
{
    const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(datei, album::Ladeumgebung());
    EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
    vergleiche(mitFreeImage(datei, tiff), gelesen.bild);
}

TEST_F(DekoderTest, JedeArtPngKommtWieBeiFreeImage)
{
    for (const PngArt& art : kPngArten) {
        SCOPED_TRACE(art.name);
        schreibePng(pfad(art.name), art);
        liesWieFreeImage(pfad(art.name), false);
    }
}

// The whole picture drawn at `groesse` as a page draws it: over the underlay, stretched by the
// nearest rule.
platform::PicturePtr gestreckt(const platform::PicturePtr& ganzes, platform::Bildgroesse groesse, int32_t unterlage)
{
    imaging::cDIBSection quelle, ziel;
    quelle.CreateFromPicture(ganzes, unterlage);
    if (!ziel.Create(groesse.breite, groesse.hoehe))
        return nullptr;
    quelle.StretchPicture(ziel.hdc(), 0, 0, groesse.breite, groesse.hoehe, 0, 0, quelle.Width(), quelle.Height());
    return ziel.GibAlsPicture();
}

// A PNG read for the size it is drawn at comes at that size, holding what stretching the whole
// picture there gives, each transparent pixel over the colour asked for: every kind, made smaller,
// larger and out of proportion. One that declares transparency comes whole where that is asked.
TEST_F(DekoderTest, EinPngFuerEineGroesseIstDasGestreckteGanze)
{
    const platform::Bildgroesse groessen[] = {{10, 7}, {kBreite, kHoehe}, {36, 5}, {3, 40}, {80, 50}, {1, 1}};
    for (const PngArt& art : kPngArten) {
        SCOPED_TRACE(art.name);
        const std::string datei = pfad(art.name);
        schreibePng(datei, art);
        const platform::PicturePtr ganzes = imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild;
        ASSERT_NE(ganzes, nullptr);
        for (const platform::Bildgroesse groesse : groessen)
            for (const int32_t unterlage : {0xFFFFFF, 0x2080F0}) {
                SCOPED_TRACE(testing::Message() << groesse.breite << " x " << groesse.hoehe << " over " << unterlage);
                const imaging::Verkleinerung fuer{groesse, unterlage, false};
                const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(datei, album::Ladeumgebung(), &fuer);
                EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
                vergleiche(gestreckt(ganzes, groesse, unterlage), gelesen.bild);
            }
        const imaging::Verkleinerung ganzWennDurchsichtig{{10, 7}, 0xFFFFFF, true};
        const platform::PicturePtr bild =
            imaging::LadeBildDatei(datei, album::Ladeumgebung(), &ganzWennDurchsichtig).bild;
        const bool durchsichtig = art.trns || (art.farbtyp & PNG_COLOR_MASK_ALPHA) != 0;
        vergleiche(durchsichtig ? ganzes : gestreckt(ganzes, {10, 7}, 0xFFFFFF), bild);
    }
}

// A JPEG read for the size it is drawn at comes at that size, holding what stretching the whole
// picture there gives: colour, grey and progressive, one under another ending, made smaller,
// larger and out of proportion. One its EXIF orientation turns comes whole and upright.
TEST_F(DekoderTest, EinJpegFuerEineGroesseIstDasGestreckteGanze)
{
    testbilder::SchreibeJpeg(pfad("farbe.jpg"), 64, 48);
    testbilder::SchreibeJpeg(pfad("grau.jpg"), 64, 48, 95, true);
    testhilfe::SchreibeBytes(pfad("progressiv.jpg"), fangdateien::JpegMitScans(64, 48, 10));
    testhilfe::SchreibeBytes(pfad("jpeg.png"), testhilfe::LiesBytes(pfad("farbe.jpg")));
    const platform::Bildgroesse groessen[] = {{10, 7}, {64, 48}, {36, 5}, {3, 40}, {80, 50}, {1, 1}};
    for (const char* name : {"farbe.jpg", "grau.jpg", "progressiv.jpg", "jpeg.png"}) {
        SCOPED_TRACE(name);
        const platform::PicturePtr ganzes = imaging::LadeBildDatei(pfad(name), album::Ladeumgebung()).bild;
        ASSERT_NE(ganzes, nullptr);
        for (const platform::Bildgroesse groesse : groessen) {
            SCOPED_TRACE(testing::Message() << groesse.breite << " x " << groesse.hoehe);
            const imaging::Verkleinerung fuer{groesse, 0xFFFFFF, false};
            const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(name), album::Ladeumgebung(), &fuer);
            EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
            vergleiche(gestreckt(ganzes, groesse, 0xFFFFFF), gelesen.bild);
        }
    }
    (void)testbilder::SchreibeEckenJpeg(pfad("gedreht.jpg"), 64, 48, 6);
    const platform::PicturePtr ganzes = imaging::LadeBildDatei(pfad("gedreht.jpg"), album::Ladeumgebung()).bild;
    ASSERT_NE(ganzes, nullptr);
    EXPECT_EQ(ganzes->Breite(), 48);
    const imaging::Verkleinerung fuer{{10, 7}, 0xFFFFFF, false};
    vergleiche(ganzes, imaging::LadeBildDatei(pfad("gedreht.jpg"), album::Ladeumgebung(), &fuer).bild);
}

TEST_F(DekoderTest, JedeArtTiffKommtWieBeiFreeImage)
{
    const TiffArt arten[] = {
        {"grau1.tif", PHOTOMETRIC_MINISBLACK, 1, 1},
        {"grau4.tif", PHOTOMETRIC_MINISBLACK, 1, 4},
        {"grau8.tif", PHOTOMETRIC_MINISBLACK, 1, 8},
        {"grau16.tif", PHOTOMETRIC_MINISBLACK, 1, 16},
        {"weiss8.tif", PHOTOMETRIC_MINISWHITE, 1, 8},
        {"palette4.tif", PHOTOMETRIC_PALETTE, 1, 4},
        {"palette8.tif", PHOTOMETRIC_PALETTE, 1, 8},
        {"rgb8.tif", PHOTOMETRIC_RGB, 3, 8},
        {"rgb16.tif", PHOTOMETRIC_RGB, 3, 16},
        {"rgb8-lzw.tif", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_LZW},
        {"rgb8-packbits.tif", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_PACKBITS},
        {"rgb8-deflate-ein-streifen.tif", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_ADOBE_DEFLATE, false, PLANARCONFIG_CONTIG,
         EXTRASAMPLE_UNSPECIFIED, kHoehe},
        {"rgb8-kacheln.tif", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_NONE, true},
        {"grau4-kacheln-lzw.tif", PHOTOMETRIC_MINISBLACK, 1, 4, COMPRESSION_LZW, true},
        {"ycbcr-jpeg.tif", PHOTOMETRIC_YCBCR, 3, 8, COMPRESSION_JPEG, false, PLANARCONFIG_CONTIG, EXTRASAMPLE_UNSPECIFIED, 16},
        {"rgb8-ebenen.tif", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_NONE, false, PLANARCONFIG_SEPARATE},
        {"rgba8.tif", PHOTOMETRIC_RGB, 4, 8, COMPRESSION_NONE, false, PLANARCONFIG_CONTIG, EXTRASAMPLE_UNASSALPHA},
        {"rgba8-vormultipliziert.tif", PHOTOMETRIC_RGB, 4, 8, COMPRESSION_NONE, false, PLANARCONFIG_CONTIG,
         EXTRASAMPLE_ASSOCALPHA},
        {"grau-alpha8.tif", PHOTOMETRIC_MINISBLACK, 2, 8, COMPRESSION_NONE, false, PLANARCONFIG_CONTIG,
         EXTRASAMPLE_UNASSALPHA},
        {"cmyk8.tif", PHOTOMETRIC_SEPARATED, 4, 8},
    };
    for (const TiffArt& art : arten) {
        SCOPED_TRACE(art.name);
        schreibeTiff(pfad(art.name), art);
        liesWieFreeImage(pfad(art.name), true);
    }
}

// Damaged and truncated files give no picture and are never judged whole; the same files whole do.
TEST_F(DekoderTest, EineBeschaedigteOderAbgeschnitteneDateiGibtKeinBild)
{
    schreibePng(pfad("ganz.png"), {"", PNG_COLOR_TYPE_RGB, 8});
    schreibeTiff(pfad("ganz.tif"), {"", PHOTOMETRIC_RGB, 3, 8});
    schreibeTiff(pfad("ganz-lzw.tif"), {"", PHOTOMETRIC_RGB, 3, 8, COMPRESSION_LZW});
    const std::vector<uint8_t> png = testhilfe::LiesBytes(pfad("ganz.png"));
    const std::vector<uint8_t> tif = testhilfe::LiesBytes(pfad("ganz.tif"));
    const std::vector<uint8_t> lzw = testhilfe::LiesBytes(pfad("ganz-lzw.tif"));
    testbilder::SchreibeJpeg(pfad("ganz.jpg"), 64, 48);
    const std::vector<uint8_t> jpg = testhilfe::LiesBytes(pfad("ganz.jpg"));
    const auto geschnitten = [](std::vector<uint8_t> d, size_t laenge) {
        d.resize(laenge);
        return d;
    };
    // The picture data of the PNG: its one IDAT chunk after the signature and IHDR.
    const size_t idat = 8 + 25;
    ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    const auto gekippt = [](std::vector<uint8_t> d, size_t stelle) {
        d[stelle] ^= 0x5A;
        return d;
    };
    // A TIFF whose first strip lies past the file's end (its offset is the first of the directory's
    // strip offsets, written after the pixels by libtiff).
    std::vector<uint8_t> weit = tif;
    {
        TIFF* t = TIFFOpen(pfad("ganz.tif").c_str(), "r");
        uint64_t* stellen = nullptr;
        ASSERT_TRUE(TIFFGetField(t, TIFFTAG_STRIPOFFSETS, &stellen));
        const uint32_t erste = static_cast<uint32_t>(stellen[0]);
        TIFFClose(t);
        for (size_t i = 0; i + 4 <= weit.size(); ++i)
            if (i > erste + 100 && weit[i] == uint8_t(erste) && weit[i + 1] == uint8_t(erste >> 8) && weit[i + 2] == 0 && weit[i + 3] == 0) {
                weit[i + 1] = 0x70;
                break;
            }
    }
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ganz;
    } faelle[] = {
        {"ganz.png", png, true},
        {"halb.png", geschnitten(png, png.size() / 2), false},
        {"ohne-ende.png", geschnitten(png, png.size() - 12), false},
        {"ende-ohne-pruefsumme.png", geschnitten(png, png.size() - 2), false},
        {"pruefsumme.png", gekippt(png, idat + 8 + (png.size() - idat - 12 - 12) / 2 + 8), false},
        {"ganz.tif", tif, true},
        {"halb.tif", geschnitten(tif, tif.size() / 2), false},
        {"ganz-lzw.tif", lzw, true},
        {"halb-lzw.tif", geschnitten(lzw, lzw.size() / 3), false},
        {"streifen-dahinter.tif", weit, false},
        {"ganz.jpg", jpg, true},
        {"halb.jpg", geschnitten(jpg, jpg.size() / 2), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        imaging::VergissBildurteile();
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung());
        EXPECT_EQ(gelesen.ausgang == imaging::Leseausgang::Bild, f.ganz);
        EXPECT_EQ(gelesen.bild != nullptr, f.ganz);
        EXPECT_EQ(imaging::IstGanzesBild(pfad(f.name)), f.ganz);
        // Read for a smaller size, the file is decoded whole all the same.
        const imaging::Verkleinerung fuer{{10, 7}, 0xFFFFFF, false};
        const imaging::Leseergebnis klein = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), &fuer);
        EXPECT_EQ(klein.bild != nullptr, f.ganz);
        EXPECT_EQ(klein.ausgang == imaging::Leseausgang::Bild, f.ganz);
    }
}

// A TIFF of many pages is its first page: the other pages' directories are not even read (libtiff
// would name their private tag), whatever the page's size.
TEST_F(DekoderTest, EinMehrseitigesTiffIstSeineErsteSeite)
{
    testhilfe::SchreibeBytes(pfad("zwoelf.tif"), fangdateien::TiffMitGeteiltemStreifen(12, 64, 48, {200, 40, 90}, true));
    std::vector<std::string> spur;
    platform::Ladeumgebung umgebung;
    umgebung.spur = [&](const std::string& zeile) { spur.push_back(zeile); };
    const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad("zwoelf.tif"), umgebung);
    const platform::PicturePtr& bild = gelesen.bild;
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
    EXPECT_EQ(bild->Breite(), 64);
    EXPECT_EQ(bild->Hoehe(), 48);
    platform::RgbQuad farbe;
    platform::LeseZeile(bild->bitmap->Ansicht(), 47, 63, 1, &farbe);
    EXPECT_EQ(farbe, (platform::RgbQuad{90, 40, 200, 0}));
    for (const std::string& zeile : spur)
        EXPECT_EQ(zeile.find("40000"), std::string::npos) << zeile;
}

// A JPEG whose bytes 0xFF 0x00 lead a segment walk to a decoy frame of 8 × 8 while libjpeg finds
// the real one: its size is libjpeg's, under every ending it may come by, and the file is refused
// before any decoder allocates for it, also where the toolkit's decoder would take it.
TEST_F(DekoderTest, EinJpegMitKoederrahmenWirdNachLibjpegsGroesseAbgelehnt)
{
    for (const uint16_t seite : {uint16_t{9000}, uint16_t{8000}}) {
        const std::vector<uint8_t> koeder = fangdateien::JpegMitKoeder(seite, seite);
        for (const char* name : {"koeder.jpg", "koeder.png", "koeder.gif", "koeder"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(seite));
            testhilfe::SchreibeBytes(pfad(name), koeder);
            imaging::VergissBildurteile();
            const int fd = ::open(pfad(name).c_str(), O_RDONLY);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(imaging::LiesJpegKopfAus(fd), (platform::Bildgroesse{seite, seite}));
            ::close(fd);
            const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(name), album::Ladeumgebung());
            EXPECT_EQ(gelesen.bild, nullptr);
            EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::KeinBild);
            EXPECT_FALSE(imaging::IstGanzesBild(pfad(name)));
        }
    }
}

}  // namespace
