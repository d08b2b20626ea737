#include "imaging/ExrLeser.h"

#include <OpenEXR/IexBaseExc.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfInputPart.h>
#include <OpenEXR/ImfMultiPartInputFile.h>
#include <OpenEXR/ImfPreviewImageAttribute.h>
#include <OpenEXR/ImfRgbaFile.h>
#include <OpenEXR/ImfTiledInputPart.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace imaging {

namespace {

// The lines of scan lines handed over at a time: OpenEXR decodes a chunk of more once and hands it
// over in these.
constexpr int64_t kBandZeilen = 16;
// What OpenEXR's luminance and chroma conversion keeps of the lines around the ones it hands
// over.
constexpr uint64_t kYcZeilen = 64;
// A piece of a row the tone mapping keeps with a scale of its own: tiles as narrow as a pixel go
// together into one.
constexpr int64_t kKleinstesStueck = 64;

// The file as OpenEXR reads it, through `lies`: a read past its end ends the read. A tile wider or
// higher than the picture is read as one of the picture's width or height: the picture's tiles are
// the same, and OpenEXR's buffers of a tile (three, of its whole size, each in the helper's address
// space) no larger than the picture.
class Strom : public Imf::IStream {
public:
    Strom(const Kopfleser& lies, uint64_t groesse, const Exrkopf& kopf) : Imf::IStream("exr"), mLies(lies), mGroesse(groesse)
    {
        if (!kopf.kacheln)
            return;
        mKachelStelle = kopf.kachelStelle;
        for (int i = 0; i < 4; ++i) {
            mKachel[i] = static_cast<uint8_t>(uint32_t(kopf.kachel.breite) >> (8 * i));
            mKachel[4 + i] = static_cast<uint8_t>(uint32_t(kopf.kachel.hoehe) >> (8 * i));
        }
    }

    bool read(char c[], int n) override
    {
        if (n < 0 || !mLies(mStelle, reinterpret_cast<uint8_t*>(c), static_cast<size_t>(n)))
            throw Iex::InputExc("the file ends before its data");
        for (uint64_t i = std::max(mStelle, mKachelStelle); mKachelStelle > 0 && i < std::min(mStelle + uint64_t(n), mKachelStelle + 8); ++i)
            c[i - mStelle] = static_cast<char>(mKachel[i - mKachelStelle]);
        mStelle += static_cast<uint64_t>(n);
        return mStelle < mGroesse;
    }
    uint64_t tellg() override { return mStelle; }
    void seekg(uint64_t stelle) override { mStelle = stelle; }

private:
    const Kopfleser& mLies;
    uint64_t mGroesse;
    uint64_t mStelle = 0;
    uint64_t mKachelStelle = 0;  // where the tile's width and height lie, 0 for none
    uint8_t mKachel[8] = {};
};

// A preview, whose pixels the helper never shows: OpenEXR passes over them (it read them a byte at a
// time, 256 MB in 14 s, and kept them twice) where our walk found them within their attribute.
struct Vorschau {};
using Vorschauattribut = Imf::TypedAttribute<Vorschau>;

}  // namespace
}  // namespace imaging

template <>
const char* Imf::TypedAttribute<imaging::Vorschau>::staticTypeName()
{
    return "preview";
}

template <>
void Imf::TypedAttribute<imaging::Vorschau>::writeValueTo(Imf::OStream&, int) const
{
}

template <>
void Imf::TypedAttribute<imaging::Vorschau>::readValueFrom(Imf::IStream& is, int size, int)
{
    is.seekg(is.tellg() + static_cast<uint64_t>(std::max(size, 0)));
}

namespace imaging {
namespace {

// OpenEXR refuses a header larger than the program reads, of any part, before it reads on.
void begrenzeKoepfe()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        Imf::staticInitialize();
        Imf::Header::setMaxImageSize(65535, 65535);
        Imf::Header::setMaxTileSize(65535, 65535);
        Imf::PreviewImageAttribute::unRegisterAttributeType();
        Vorschauattribut::registerAttributeType();
    });
}

int64_t stueckFuer(const Exrkopf& kopf, int64_t kachelBreite)
{
    if (!kopf.kacheln)
        return kopf.groesse.breite;
    return (kKleinstesStueck + kachelBreite - 1) / kachelBreite * kachelBreite;
}

// Channels `namen` of the pixels of `fenster` as floats, one pixel's after the other's, in `puffer`.
Imf::FrameBuffer alsFloats(const std::vector<const char*>& namen, float* puffer, const Imath::Box2i& fenster)
{
    const size_t schritt = namen.size() * sizeof(float);
    const auto breite = static_cast<size_t>(int64_t{fenster.max.x} - fenster.min.x + 1);
    Imf::FrameBuffer fb;
    for (size_t k = 0; k < namen.size(); ++k)
        fb.insert(namen[k], Imf::Slice::Make(Imf::FLOAT, puffer + k, fenster, schritt, schritt * breite));
    return fb;
}

std::optional<Tonabbildung> liesScanlinien(Imf::MultiPartInputFile& datei, const Exrkopf& kopf,
                                           const std::vector<const char*>& namen, Tonabbildung bild)
{
    Imf::InputPart teil(datei, 0);
    const Imath::Box2i fenster = teil.header().dataWindow();
    const int64_t breite = kopf.groesse.breite, k = static_cast<int64_t>(namen.size());
    const auto puffer = std::make_unique_for_overwrite<float[]>(static_cast<size_t>(breite * kBandZeilen * k));
    for (int64_t y = fenster.min.y; y <= fenster.max.y; y += kBandZeilen) {
        const int64_t bis = std::min<int64_t>(y + kBandZeilen - 1, fenster.max.y);
        const Imath::Box2i band({fenster.min.x, static_cast<int>(y)}, {fenster.max.x, static_cast<int>(bis)});
        teil.setFrameBuffer(alsFloats(namen, puffer.get(), band));
        teil.readPixels(static_cast<int>(y), static_cast<int>(bis));
        for (int64_t z = y; z <= bis; ++z)
            bild.Nimm(0, static_cast<int32_t>(z - fenster.min.y), static_cast<int32_t>(breite),
                      puffer.get() + (z - y) * breite * k);
    }
    return bild;
}

std::optional<Tonabbildung> liesKacheln(Imf::MultiPartInputFile& datei, const std::vector<const char*>& namen,
                                        Tonabbildung bild)
{
    Imf::TiledInputPart teil(datei, 0);
    const Imath::Box2i fenster = teil.header().dataWindow();
    const auto k = static_cast<int64_t>(namen.size());
    const auto puffer =
        std::make_unique_for_overwrite<float[]>(static_cast<size_t>(int64_t{teil.tileXSize()} * teil.tileYSize() * k));
    for (int ty = 0; ty < teil.numYTiles(0); ++ty)
        for (int tx = 0; tx < teil.numXTiles(0); ++tx) {
            const Imath::Box2i kachel = teil.dataWindowForTile(tx, ty, 0);
            const int64_t breite = int64_t{kachel.max.x} - kachel.min.x + 1;
            teil.setFrameBuffer(alsFloats(namen, puffer.get(), kachel));
            teil.readTile(tx, ty, 0);
            for (int64_t z = kachel.min.y; z <= kachel.max.y; ++z)
                bild.Nimm(static_cast<int32_t>(kachel.min.x - fenster.min.x), static_cast<int32_t>(z - fenster.min.y),
                          static_cast<int32_t>(breite), puffer.get() + (z - kachel.min.y) * breite * k);
        }
    return bild;
}

// Luminance and chroma, made red, green and blue by OpenEXR's own conversion.
std::optional<Tonabbildung> liesLuminanzUndChroma(Strom& strom, const Exrkopf& kopf, Tonabbildung bild)
{
    Imf::RgbaInputFile datei(strom, 0);
    const Imath::Box2i fenster = datei.dataWindow();
    if (int64_t{fenster.max.x} - fenster.min.x + 1 != kopf.groesse.breite ||
        int64_t{fenster.max.y} - fenster.min.y + 1 != kopf.groesse.hoehe)
        return std::nullopt;
    const auto breite = static_cast<size_t>(kopf.groesse.breite);
    const auto band = std::make_unique_for_overwrite<Imf::Rgba[]>(breite * kBandZeilen);
    const auto zeile = std::make_unique_for_overwrite<float[]>(3 * breite);
    for (int64_t y = fenster.min.y; y <= fenster.max.y; y += kBandZeilen) {
        const int64_t bis = std::min<int64_t>(y + kBandZeilen - 1, fenster.max.y);
        // The band's first pixel at the data window's left of line y, reckoned without a pointer
        // that leaves the band.
        const uintptr_t basis = reinterpret_cast<uintptr_t>(band.get()) -
                                static_cast<uintptr_t>(fenster.min.x + y * int64_t(breite)) * sizeof(Imf::Rgba);
        datei.setFrameBuffer(reinterpret_cast<Imf::Rgba*>(basis), 1, breite);
        datei.readPixels(static_cast<int>(y), static_cast<int>(bis));
        for (int64_t z = y; z <= bis; ++z) {
            const Imf::Rgba* q = band.get() + size_t(z - y) * breite;
            for (size_t x = 0; x < breite; ++x) {
                zeile[3 * x] = q[x].r;
                zeile[3 * x + 1] = q[x].g;
                zeile[3 * x + 2] = q[x].b;
            }
            bild.Nimm(0, static_cast<int32_t>(z - fenster.min.y), kopf.groesse.breite, zeile.get());
        }
    }
    return bild;
}

}  // namespace

uint64_t ExrDaneben(const Exrkopf& kopf)
{
    const auto breite = static_cast<uint64_t>(kopf.groesse.breite);
    const uint64_t pixel = breite * static_cast<uint64_t>(kopf.groesse.hoehe);
    // OpenEXR's chunk as the file holds it and decoded, and what its decompressors keep beside.
    const uint64_t chunk = 4 * kopf.chunkBytes;
    const uint64_t uebergabe = 3 * sizeof(float) * (kopf.kacheln ? kopf.chunkPixel : kBandZeilen * breite);
    const uint64_t yc = kopf.farben == Exrfarben::Yc ? kYcZeilen * breite * sizeof(Imf::Rgba) : 0;
    // The tone mapping's scale of each piece of a row, 2 bytes for at least 64 pixels.
    return chunk + uebergabe + yc + pixel / 32 + kopf.kopfkosten.Speicher();
}

std::optional<Tonabbildung> DekodiereExr(const Kopfleser& lies, uint64_t groesse, const Exrkopf& kopf)
{
    begrenzeKoepfe();
    try {
        Strom strom(lies, groesse, kopf);
        const Tonabbildung::Art art = kopf.farben == Exrfarben::Y ? Tonabbildung::Art::Grau : Tonabbildung::Art::Farbe;
        if (kopf.farben == Exrfarben::Yc) {
            Tonabbildung bild(kopf.groesse, art, kopf.groesse.breite);
            if (!bild.gut())
                return std::nullopt;
            auto gelesen = liesLuminanzUndChroma(strom, kopf, std::move(bild));
            if (gelesen)
                gelesen->Fertig();
            return gelesen;
        }
        Imf::MultiPartInputFile datei(strom, 0, false);
        const Imath::Box2i fenster = datei.header(0).dataWindow();
        const auto kacheln = datei.header(0).hasTileDescription();
        if (int64_t{fenster.max.x} - fenster.min.x + 1 != kopf.groesse.breite ||
            int64_t{fenster.max.y} - fenster.min.y + 1 != kopf.groesse.hoehe || kacheln != kopf.kacheln)
            return std::nullopt;
        const int64_t stueck = stueckFuer(kopf, kacheln ? datei.header(0).tileDescription().xSize : 0);
        Tonabbildung bild(kopf.groesse, art, static_cast<int32_t>(std::min<int64_t>(stueck, kopf.groesse.breite)));
        if (!bild.gut())
            return std::nullopt;
        const std::vector<const char*> namen =
            kopf.farben == Exrfarben::Y ? std::vector<const char*>{"Y"} : std::vector<const char*>{"R", "G", "B"};
        auto gelesen = kacheln ? liesKacheln(datei, namen, std::move(bild))
                               : liesScanlinien(datei, kopf, namen, std::move(bild));
        if (gelesen)
            gelesen->Fertig();
        return gelesen;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace imaging
