/*
 * Builds a complete GIF in memory and hands it over for writing in one call at the end. Pixels are
 * first brought to 8-bit indexes, and their table serves the file's colour table, the search for
 * the transparent entry and the compression. Each row is compressed on its own, its codes going
 * through a bit packer that appends to the same buffer as the headers, so everything must be
 * produced in file order.
 */
#include "imaging/GIF.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

std::vector<platform::RgbQuad> festePalette()
{
    const uint8_t stufen[5] = {0, 64, 128, 192, 255};
    std::vector<platform::RgbQuad> p(256);
    // The quad is filled blue, green, red, while red varies fastest in the index: b = 1, g = 2, r
    // = 4 is entry 25 + 10 + 4 = 39 with blue 64, green 128, red 255.
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            for (int r = 0; r < 5; ++r)
                p[static_cast<size_t>(b * 25 + g * 5 + r)] = platform::RgbQuad{stufen[b], stufen[g], stufen[r], 0};
    return p;
}

// Codes of 9 bits, least significant bit first, in sub-blocks of up to 255 bytes.
class Codeschreiber {
public:
    explicit Codeschreiber(platform::Bytes& aus) : mAus(aus) {}
    void Schreibe(unsigned code)
    {
        // A code may straddle two bytes: 256 written first leaves byte one at 0 and sets bit 0 of
        // byte two, so a 5 after it starts at bit 1 and makes that byte 1 + 10 = 11.
        for (int bit = 0; bit < 9; ++bit) {
            if (mBitPosition == 8)
                neuesByte();
            mBlock[mAnzahl] = static_cast<uint8_t>(mBlock[mAnzahl] | (((code >> bit) & 1u) << mBitPosition));
            ++mBitPosition;
        }
    }
    // Appends the last block, its length byte and the data bytes so far. Call it once, after the
    // final code, or the tail of the picture is lost.
    void Ende()
    {
        mAus.insert(mAus.end(), mBlock.begin(), mBlock.begin() + static_cast<std::ptrdiff_t>(std::min(mAnzahl + 1, mBlock.size())));
    }

private:
    void neuesByte()
    {
        // A full block leaves only when a further byte is needed; byte 0 holds the length, data
        // starts at 1.
        if (mAnzahl == 255) {
            mAus.insert(mAus.end(), mBlock.begin(), mBlock.end());
            mAnzahl = 1;
        } else {
            ++mAnzahl;
        }
        mBlock[0] = static_cast<uint8_t>(mAnzahl);
        mBlock[mAnzahl] = 0;
        mBitPosition = 0;
    }
    platform::Bytes& mAus;
    std::array<uint8_t, 256> mBlock{};
    size_t mAnzahl = 0;
    // 8 means the current byte is full, so the first code opens the first byte.
    int mBitPosition = 8;
};

void wort(platform::Bytes& aus, unsigned v)
{
    aus.push_back(static_cast<uint8_t>(v & 0xFF));
    aus.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

}  // namespace

bool GIF::SaveGIF(const platform::PicturePtr& picture, const std::string& dateiname, platform::HDC hdc,
                  bool transparenz, uint32_t farbe)
{
    if (mBeschaeftigt)
        return false;
    mBeschaeftigt = true;
    // Clears the flag on every return, and also if Progress throws.
    struct Frei {
        bool& flag;
        ~Frei() { flag = false; }
    } frei{mBeschaeftigt};
    if (!picture || !picture->bitmap)
        return false;
    const platform::HBitmap& bild = picture->bitmap;
    const int32_t breite = bild->Breite(), hoehe = bild->Hoehe();

    // The pixels as colour-table indexes, one 8-bit bitmap row per picture row.
    platform::HBitmap indizes = bild->Bits() == 8 ? bild
                                                  : platform::Bitmap::Erzeuge(breite, hoehe, 8, false, festePalette());
    if (!indizes)
        return false;
    if (bild->Bits() != 8) {
        auto quelle = platform::ErzeugeKompatiblenDC(nullptr);
        quelle->Waehle(bild);
        auto arbeit = platform::ErzeugeKompatiblenDC(nullptr);
        arbeit->Waehle(indizes);
        platform::BitBlt(arbeit.get(), 0, 0, breite, hoehe, hdc && hdc->Gewaehlt() ? hdc : quelle.get(), 0, 0,
                         platform::SRCCOPY);
    }
    const std::vector<platform::RgbQuad>& tabelle = indizes->Farbtabelle();
    uint8_t transparent = 0;
    // The first matching entry wins; without a match, index 0 is the transparent one.
    for (size_t i = 0; i < tabelle.size(); ++i) {
        const uint32_t rgb = tabelle[i].rot | (uint32_t{tabelle[i].gruen} << 8) | (uint32_t{tabelle[i].blau} << 16);
        if (rgb == (farbe & 0xFFFFFF)) {
            transparent = static_cast<uint8_t>(i);
            break;
        }
    }

    const std::string signatur = transparenz ? "GIF89a" : "GIF87a";
    platform::Bytes aus(signatur.begin(), signatur.end());
    wort(aus, static_cast<unsigned>(breite));
    wort(aus, static_cast<unsigned>(hoehe));
    aus.insert(aus.end(), {0xF7, 0, 0});
    for (size_t i = 0; i < 256; ++i) {
        const platform::RgbQuad f = i < tabelle.size() ? tabelle[i] : platform::RgbQuad{};
        aus.insert(aus.end(), {f.rot, f.gruen, f.blau});
    }
    if (transparenz)
        aus.insert(aus.end(), {0x21, 0xF9, 4, 9, 0, 0, transparent, 0});
    aus.push_back(0x2C);
    wort(aus, 0);
    wort(aus, 0);
    wort(aus, static_cast<unsigned>(breite));
    wort(aus, static_cast<unsigned>(hoehe));
    aus.push_back(7);
    aus.push_back(8);

    Codeschreiber codes(aus);
    const platform::DibAnsicht ansicht = indizes->Ansicht();
    std::unordered_map<uint32_t, unsigned> eintraege;
    for (int32_t zeile = 1; zeile <= hoehe; ++zeile) {
        const uint8_t* p = ansicht.Zeile(zeile - 1);
        eintraege.clear();
        codes.Schreibe(256);
        unsigned offen = p[0];
        for (int32_t x = 1; x < breite; ++x) {
            // The key joins the open string's code and the next pixel. A row 7, 7, 7 gives the
            // codes 256, 7, 258: the pair 7, 7 becomes entry 258 and is found again at the third
            // pixel.
            const uint32_t schluessel = (offen << 8) | p[x];
            if (auto it = eintraege.find(schluessel); it != eintraege.end()) {
                offen = it->second;
                continue;
            }
            // 253 entries take the codes 258 to 510. Clearing here keeps the reader's table below
            // 512 entries, where it would switch to 10-bit codes.
            if (eintraege.size() >= 253) {
                codes.Schreibe(offen);
                codes.Schreibe(256);
                eintraege.clear();
            } else {
                eintraege.emplace(schluessel, 258 + static_cast<unsigned>(eintraege.size()));
                codes.Schreibe(offen);
            }
            offen = p[x];
        }
        codes.Schreibe(offen);
        if (zeile % 10 == 0 && Progress)
            Progress(static_cast<int16_t>(platform::RundeHalbGerade(zeile * 100.0 / hoehe)));
    }
    codes.Schreibe(257);
    codes.Ende();
    aus.push_back(0);
    aus.push_back(0x3B);
    return !platform::SchreibeAtomar(dateiname, aus);
}

}  // namespace imaging
