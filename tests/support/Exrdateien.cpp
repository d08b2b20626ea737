/*
 * Writes small OpenEXR files into memory and reads such bytes back as plain RGB floats. `Schreibe`
 * builds one header per part, fills each channel by asking `wert` for its samples, and writes scan
 * lines or tiles to a growing buffer. `LiesRgb` goes the other way through the library's RGBA
 * interface. Two stream classes stand between the library and the byte vectors, so no file on disk
 * is involved.
 */
#include "support/Exrdateien.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfPreviewImage.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfMultiPartOutputFile.h>
#include <OpenEXR/ImfOutputPart.h>
#include <OpenEXR/ImfPartType.h>
#include <OpenEXR/ImfRgbaFile.h>
#include <OpenEXR/ImfTileDescription.h>
#include <OpenEXR/ImfTiledOutputPart.h>

#include <Imath/half.h>

#include <cstring>
#include <stdexcept>

namespace exrdateien {

namespace {

// Keeps only a reference to the bytes, so the vector must outlive the stream and whatever reads
// from it.
class Quelle : public Imf::IStream {
public:
    explicit Quelle(const std::vector<uint8_t>& daten) : Imf::IStream("quelle"), mDaten(daten) {}
    bool read(char c[], int n) override
    {
        // A short read is reported by an exception, before anything is copied; the return value
        // cannot say it.
        if (mStelle + size_t(n) > mDaten.size())
            throw std::runtime_error("past the end");
        std::memcpy(c, mDaten.data() + mStelle, size_t(n));
        mStelle += size_t(n);
        // False means that this read reached the end, not that it failed.
        return mStelle < mDaten.size();
    }
    uint64_t tellg() override { return mStelle; }
    void seekg(uint64_t stelle) override { mStelle = stelle; }

private:
    const std::vector<uint8_t>& mDaten;
    size_t mStelle = 0;
};

class Speicher : public Imf::OStream {
public:
    Speicher() : Imf::OStream("speicher") {}
    void write(const char c[], int n) override
    {
        // The buffer grows only when a write passes its end. After a `seekp` back, a write
        // replaces bytes in place and keeps what follows.
        if (mStelle + size_t(n) > mDaten.size())
            mDaten.resize(mStelle + size_t(n));
        std::memcpy(mDaten.data() + mStelle, c, size_t(n));
        mStelle += size_t(n);
    }
    uint64_t tellp() override { return mStelle; }
    void seekp(uint64_t stelle) override { mStelle = stelle; }
    std::vector<uint8_t> mDaten;

private:
    size_t mStelle = 0;
};

// The chroma channels RY and BY are stored at half resolution in both directions whatever
// `art.abtastung` says; the other channels follow it.
int abtastung(const Exrart& art, const std::string& kanal)
{
    return kanal == "RY" || kanal == "BY" ? 2 : art.abtastung;
}

}  // namespace

std::vector<uint8_t> Schreibe(int breite, int hoehe, const Exrart& art, const Exrwert& wert)
{
    const Imf::PixelType typ = art.gleitend ? Imf::FLOAT : Imf::HALF;
    std::vector<Imf::Header> koepfe;
    for (int teil = 0; teil < art.teile; ++teil) {
        Imf::Header kopf(breite, hoehe);
        kopf.compression() = static_cast<Imf::Compression>(art.compression);
        for (const std::string& k : art.kanaele)
            kopf.channels().insert(k, Imf::Channel(typ, abtastung(art, k), abtastung(art, k)));
        // Parts of one file need distinct names: they become "a", "b" and so on.
        kopf.setName(std::string(1, static_cast<char>('a' + teil)));
        kopf.setType(art.kachelBreite > 0 ? Imf::TILEDIMAGE : Imf::SCANLINEIMAGE);
        if (art.kachelBreite > 0)
            kopf.setTileDescription(Imf::TileDescription(unsigned(art.kachelBreite), unsigned(art.kachelHoehe)));
        if (art.vorschau > 0)
            kopf.setPreviewImage(Imf::PreviewImage(unsigned(art.vorschau), unsigned(art.vorschau)));
        koepfe.push_back(kopf);
    }
    Speicher speicher;
    {
        // The inner block matters: the library completes its offset tables when the file object is
        // destroyed, which must happen before the buffer is returned.
        Imf::MultiPartOutputFile datei(speicher, koepfe.data(), art.teile);
        for (int teil = 0; teil < art.teile; ++teil) {
            // Each channel at its sampling, as floats or halves.
            std::vector<std::vector<float>> floats;
            // These buffers must live until the part is written, as the frame buffer holds bare
            // pointers into them. Growth of the outer vector moves the inner ones without moving
            // their samples.
            std::vector<std::vector<half>> halbe;
            Imf::FrameBuffer fb;
            for (size_t k = 0; k < art.kanaele.size(); ++k) {
                // A channel 8 wide with sampling 2 has 4 samples, and `wert` is asked at the
                // picture's x = 0, 2, 4 and 6.
                const int s = abtastung(art, art.kanaele[k]), b = breite / s, h = hoehe / s;
                floats.emplace_back(size_t(b) * size_t(h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < b; ++x)
                        floats.back()[size_t(y) * size_t(b) + size_t(x)] = wert(teil, k, x * s, y * s);
                halbe.emplace_back(floats.back().begin(), floats.back().end());
                char* basis = art.gleitend ? reinterpret_cast<char*>(floats.back().data()) : reinterpret_cast<char*>(halbe.back().data());
                const size_t bytes = art.gleitend ? sizeof(float) : sizeof(half);
                // The strides count stored samples, while the library divides coordinates by the
                // sampling: for halves, 4 to a row at sampling 2, picture row 4 starts at 2 * 8 =
                // 16 bytes.
                fb.insert(art.kanaele[k], Imf::Slice(typ, basis, bytes, bytes * size_t(b), s, s));
            }
            if (art.kachelBreite > 0) {
                Imf::TiledOutputPart ausgabe(datei, teil);
                ausgabe.setFrameBuffer(fb);
                // Tile ranges include both ends, hence the - 1.
                ausgabe.writeTiles(0, ausgabe.numXTiles() - 1, 0, ausgabe.numYTiles() - 1);
            } else {
                Imf::OutputPart ausgabe(datei, teil);
                ausgabe.setFrameBuffer(fb);
                ausgabe.writePixels(hoehe);
            }
        }
    }
    // A file of one part is written as such.
    return speicher.mDaten;
}

// Yields three floats per pixel, row by row from the top of the data window; alpha is dropped.
std::vector<float> LiesRgb(const std::vector<uint8_t>& datei)
{
    Quelle quelle(datei);
    Imf::RgbaInputFile eingabe(quelle);
    const Imath::Box2i fenster = eingabe.dataWindow();
    // The window's maximum is inclusive: 0 to 7 is 8 pixels.
    const auto breite = size_t(fenster.max.x - fenster.min.x + 1), hoehe = size_t(fenster.max.y - fenster.min.y + 1);
    std::vector<Imf::Rgba> pixel(breite * hoehe);
    // The base pointer is shifted so that the window's first pixel lands on `pixel[0]` even when
    // the window does not start at 0; the strides here count pixels, not bytes.
    eingabe.setFrameBuffer(Imf::ComputeBasePointer(pixel.data(), fenster), 1, breite);
    eingabe.readPixels(fenster.min.y, fenster.max.y);
    std::vector<float> rgb;
    for (const Imf::Rgba& p : pixel)
        rgb.insert(rgb.end(), {float(p.r), float(p.g), float(p.b)});
    return rgb;
}

}  // namespace exrdateien
