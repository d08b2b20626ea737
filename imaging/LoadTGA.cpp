/*
 * Decodes TGA bytes into the bitmap of the picture. `LoadFile` reads the file for `LoadBytes`,
 * which keeps the 18 header bytes in `mKopf` and passes `dekodiere` to `lade` as the step that
 * makes the pixels. `dekodiere` checks kind, size and lengths against the header first, then takes
 * one of two ways: 24 and 32 bits go through `inBitmap` straight into a 32-bit bitmap, 8 and 16
 * bits are unpacked by `DecodeRLE` where needed and handed on as rows. `mKopf` must be filled
 * before `IsTGA`, `Compressed` or `dekodiere` is called, since they read nothing else to tell the
 * kind.
 */
#include "imaging/LoadTGA.h"

#include <algorithm>
#include <cstring>

#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"
#include "platform/Lesehalt.h"

namespace imaging {

namespace {

// Low byte first: 0x80, 0x02 gives 640. The result is signed, so 0xFFFF gives -1; callers that
// want an unsigned count cast it back.
int16_t wort(const std::array<uint8_t, 18>& k, size_t o)
{
    return static_cast<int16_t>(k[o] | (k[o + 1] << 8));
}

}  // namespace

// Judged by depth and type alone. Types 32 and 33 pass here so that `dekodiere` can answer
// `OhneDecoder` for them instead of `Fremd`.
bool LoadTGA::IsTGA() const
{
    const uint8_t tiefe = mKopf[16], typ = mKopf[2];
    const bool tiefeOk = tiefe == 8 || tiefe == 16 || tiefe == 24 || tiefe == 32;
    const bool typOk = typ == 1 || typ == 2 || typ == 3 || typ == 9 || typ == 10 || typ == 11 || typ == 32 || typ == 33;
    return tiefeOk && typOk;
}

platform::PicturePtr LoadTGA::LoadFile(const std::string& pfad)
{
    const auto datei = platform::LeseDatei(pfad);
    if (!datei) {
        // Otherwise `Bpp` and `IsTGA` would go on answering for the file loaded before.
        mKopf.fill(0);
        return unlesbar();
    }
    return LoadBytes(*datei);
}

platform::PicturePtr LoadTGA::LoadBytes(const std::vector<uint8_t>& datei)
{
    // Clearing first keeps bytes of an earlier header out of a file shorter than 18 bytes.
    mKopf.fill(0);
    std::copy_n(datei.begin(), std::min(datei.size(), mKopf.size()), mKopf.begin());
    return lade(wort(mKopf, 12), wort(mKopf, 14), [&] { return dekodiere(datei); });
}

// Also false when the thread's stop is up. `o` counts bytes written, `i` bytes read; `i` never
// passes the end of `daten`, so `daten.size() - i` cannot wrap.
bool LoadTGA::DecodeRLE(std::span<const uint8_t> daten, size_t s, size_t ausgabeBytes, std::vector<uint8_t>& aus)
{
    aus.resize(ausgabeBytes);
    size_t o = 0;
    size_t i = 0;
    for (size_t paket = 0; o < ausgabeBytes && i < daten.size(); ++paket) {
        // The stop put up for the thread, looked at now and then: a packet gives a pixel or more.
        if (paket % 4096 == 0 && platform::LesenAngehalten())
            return false;
        const uint8_t h = daten[i++];
        if (h > 127) {
            if (daten.size() - i < s)
                return false;
            const uint8_t* wert = daten.data() + i;
            // A head of 128 gives 1 pixel, 130 gives 3 and 255 gives 128.
            for (size_t k = h - 127u; k > 0 && o < ausgabeBytes; --k) {
                const size_t n = std::min(s, ausgabeBytes - o);
                std::memcpy(aus.data() + o, wert, n);
                o += n;
            }
            i += s;
        } else {
            // Cut to the room left before the data are checked, so a last packet may promise more
            // pixels than the file holds. With `s` = 2, a head of 2 takes 6 bytes.
            const size_t bytes = std::min((h + 1u) * s, ausgabeBytes - o);
            if (daten.size() - i < bytes)
                return false;
            std::memcpy(aus.data() + o, daten.data() + i, bytes);
            o += bytes;
            i += bytes;
        }
    }
    return o == ausgabeBytes;
}

leser::Bildlesefehler LoadTGA::dekodiere(const std::vector<uint8_t>& datei)
{
    using leser::Bildlesefehler;
    if (!IsTGA())
        return Bildlesefehler::Fremd;
    // A file of 17 bytes can pass `IsTGA`, which looks no further than byte 16, so the full header
    // is asked for here.
    if (datei.size() < mKopf.size())
        return Bildlesefehler::Abgeschnitten;
    const int tiefe = mKopf[16];
    const uint8_t typ = mKopf[2];
    // Huffman and quadtree types have no decoder; read as plain pixels they would be noise.
    if (typ == 32 || typ == 33)
        return Bildlesefehler::OhneDecoder;
    const bool farbtabelle = typ == 1 || typ == 9;
    const bool grau = typ == 3 || typ == 11;
    // The pixels of a colour-mapped picture are indexes, which only the 8-bit decoder resolves.
    if (farbtabelle && tiefe != 8)
        return Bildlesefehler::OhneDecoder;
    if (!leser::GroesseErlaubt(mBreite, mHoehe))
        return Bildlesefehler::ZuGross;

    const int16_t obenZuerst = (mKopf[17] & 0x20) ? 1 : 0;
    const size_t idLaenge = mKopf[0];
    // The cast to `uint16_t` undoes the sign: 0xFFFF must count as 65535, not turn into a huge
    // `size_t`.
    const size_t ersterEintrag = static_cast<uint16_t>(wort(mKopf, 3));
    const size_t mapLaenge = static_cast<uint16_t>(wort(mKopf, 5));
    const unsigned eintragBits = mKopf[7];
    // Rounded up to whole bytes: 15 bits take 2, 24 bits take 3.
    const size_t eintragBytes = (eintragBits + 7u) / 8;
    const size_t mapStart = 18 + idLaenge;
    // The map is skipped whatever the type. With no id and 256 entries of 24 bits the pixels start
    // at 18 + 768 = 786.
    const size_t datenStart = mapStart + mapLaenge * eintragBytes;
    // Keeps the subtraction below from wrapping, and keeps the palette loop, which reads only in
    // front of `datenStart`, inside the file.
    if (datenStart > datei.size())
        return Bildlesefehler::Abgeschnitten;
    const std::span<const uint8_t> gespeichert(datei.data() + datenStart, datei.size() - datenStart);
    const size_t s = static_cast<size_t>(tiefe) / 8;
    const size_t pixelzahl = static_cast<size_t>(mBreite) * static_cast<size_t>(mHoehe);
    const size_t pixelBytes = pixelzahl * s;

    // A run packet of 1 + s bytes gives at most 128 pixels; a raw packet never gives more than it takes.
    const bool rle = Compressed() || typ == 11;
    if (gespeichert.size() < (rle ? leser::MindestensKodiert(pixelBytes, 1 + s, 128 * s) : pixelBytes))
        return Bildlesefehler::Abgeschnitten;
    // 24 and 32 bits: blue, green, red of each pixel, decoded straight into the picture's bitmap.
    if (tiefe == 24 || tiefe == 32) {
        platform::HBitmap bitmap = platform::Bitmap::ErzeugeZumUeberschreiben(mBreite, mHoehe, 32, true);
        if (!bitmap)
            return Bildlesefehler::ZuGross;
        if (!inBitmap(rle ? gespeichert : gespeichert.first(pixelBytes), rle, s, *bitmap, obenZuerst != 0))
            return Bildlesefehler::Abgeschnitten;
        // Handed over only when full, so a file cut short leaves no half-filled picture in
        // `mBitmap`.
        mBitmap.Uebernimm(std::move(bitmap));
        return Bildlesefehler::Keiner;
    }
    std::vector<uint8_t> entpackt;
    if (rle && !DecodeRLE(gespeichert, s, pixelBytes, entpackt))
        return Bildlesefehler::Abgeschnitten;
    const std::span<const uint8_t> daten = rle ? std::span<const uint8_t>(entpackt) : gespeichert.first(pixelBytes);

    if (tiefe == 8) {
        std::vector<uint8_t> palette(769, 0);
        // A map with any other entry width counts as none. A grey type with a usable map takes its
        // colours from the map.
        const bool mitKarte = mapLaenge > 0 && (eintragBits == 15 || eintragBits == 16 || eintragBits == 24 ||
                                                eintragBits == 32);
        if (!mitKarte) {
            // Grey types need no map: a grey ramp. Indexes without their colours are damage.
            if (!grau)
                return Bildlesefehler::Beschaedigt;
            for (size_t i = 0; i < 256; ++i)
                palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = static_cast<uint8_t>(i);
        } else {
            // Bounds the writes into `palette`: first entry 200 with 56 entries just fits, with 57
            // it fails. Entries the map leaves out stay black.
            if (ersterEintrag + mapLaenge > 256)
                return Bildlesefehler::Beschaedigt;
            for (size_t k = 0; k < mapLaenge; ++k) {
                const uint8_t* e = datei.data() + mapStart + k * eintragBytes;
                uint8_t* p = palette.data() + 3 * (ersterEintrag + k);
                if (eintragBytes >= 3) {
                    // The file holds blue, green, red; the palette wants red first. The fourth
                    // byte of a 32-bit entry is ignored.
                    p[0] = e[2], p[1] = e[1], p[2] = e[0];
                } else {
                    // 15- and 16-bit entries: red, green, blue in 5 bits each.
                    const unsigned w = e[0] | (unsigned{e[1]} << 8);
                    // Repeats the top bits at the bottom so that the full range is reached: 31
                    // becomes 248 + 7 = 255, 16 becomes 132.
                    auto acht = [](unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); };
                    p[0] = acht((w >> 10) & 31), p[1] = acht((w >> 5) & 31), p[2] = acht(w & 31);
                }
            }
        }
        mBitmap.SetPalette256(palette);
        const auto zeilen = leser::Zeilen(daten, mHoehe, mBreite, false);
        return mBitmap.CreateBitmap8Bit(zeilen, mBreite, mHoehe, obenZuerst) ? Bildlesefehler::Keiner
                                                                               : Bildlesefehler::ZuGross;
    }
    // Only 16 bits are left here, hence two bytes a pixel in each row.
    const auto zeilen = leser::Zeilen(daten, mHoehe, 2 * mBreite, false);
    return mBitmap.CreateBitmap16Bit(zeilen, mBreite, mHoehe, obenZuerst) ? Bildlesefehler::Keiner
                                                                            : Bildlesefehler::ZuGross;
}

bool LoadTGA::inBitmap(std::span<const uint8_t> daten, bool rle, size_t s, platform::Bitmap& ziel, bool obenZuerst) const
{
    const auto breite = static_cast<size_t>(mBreite), hoehe = static_cast<size_t>(mHoehe);
    const size_t gesamt = breite * hoehe;
    size_t pixel = 0;  // the next, in the file's order
    bool angehalten = false;
    // Writes `anzahl` pixels from `q` on and moves `pixel` along, so a packet may run over the end
    // of a row. In a picture 4 wide and 3 high, stored bottom row first, pixel 9 is column 1 of
    // file row 2 and lands in bitmap row 0.
    const auto setze = [&](const uint8_t* q, size_t anzahl, bool wiederholt) {
        for (; anzahl > 0; --anzahl, ++pixel) {
            // The stop put up for the thread, looked at for each row.
            if (pixel % breite == 0 && platform::LesenAngehalten()) {
                angehalten = true;
                return;
            }
            const size_t zeile = pixel / breite;
            uint8_t* z = ziel.Daten() + (obenZuerst ? zeile : hoehe - 1 - zeile) * ziel.Stride() + 4 * (pixel % breite);
            z[0] = q[0];
            z[1] = q[1];
            z[2] = q[2];
            z[3] = 0;
            // For a run `q` stays on its one value.
            if (!wiederholt)
                q += s;
        }
    };
    if (!rle) {
        if (daten.size() < gesamt * s)
            return false;
        setze(daten.data(), gesamt, false);
        return !angehalten;
    }
    // Run-length packets; one is cut where the picture ends.
    for (size_t i = 0; !angehalten && pixel < gesamt && i < daten.size();) {
        const uint8_t h = daten[i++];
        // The low 7 bits hold the count less one in both kinds of packet: 0x82 is a run of 3, 0x02
        // is 3 raw pixels. The cut keeps `setze` inside the bitmap.
        const size_t anzahl = std::min<size_t>((h & 0x7F) + 1u, gesamt - pixel);
        if (h > 127) {
            if (daten.size() - i < s)
                return false;
            setze(daten.data() + i, anzahl, true);
            i += s;
        } else {
            if (daten.size() - i < anzahl * s)
                return false;
            setze(daten.data() + i, anzahl, false);
            i += anzahl * s;
        }
    }
    // A stop is noticed before its row is written, so `pixel` is then short of `gesamt` and the
    // answer is false as well.
    return pixel == gesamt;
}

}  // namespace imaging
