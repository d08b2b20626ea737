#include "imaging/LoadTGA.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "imaging/CBitmap.h"
#include "imaging/Leserhilfen.h"
#include "platform/Dateien.h"

namespace imaging {

namespace {

int16_t wort(const std::array<uint8_t, 18>& k, size_t o)
{
    return static_cast<int16_t>(k[o] | (k[o + 1] << 8));
}

}  // namespace

int32_t LoadTGA::TGAWidth() const
{
    return mScaleMode == 0 ? mBreite : mScaleMode == 1 ? mBreiteTwips : 0;
}

int32_t LoadTGA::TGAHeight() const
{
    return mScaleMode == 0 ? mHoehe : mScaleMode == 1 ? mHoeheTwips : 0;
}

bool LoadTGA::IsTGA() const
{
    const uint8_t tiefe = mKopf[16], typ = mKopf[2];
    const bool tiefeOk = tiefe == 8 || tiefe == 16 || tiefe == 24 || tiefe == 32;
    const bool typOk = typ == 1 || typ == 2 || typ == 3 || typ == 9 || typ == 10 || typ == 11 || typ == 32 || typ == 33;
    return tiefeOk && typOk;
}

void LoadTGA::DrawTGA(platform::PictureBox& box) const
{
    CBitmap::DrawBitmapToBox(mBreite, mHoehe, box, Autoscale);
}

platform::PicturePtr LoadTGA::LoadFile(const std::string& pfad)
{
    const auto datei = platform::LeseDatei(pfad);
    if (!datei) {
        mKopf.fill(0);
        mBreite = mHoehe = mBreiteTwips = mHoeheTwips = 0;
        CBitmap::VergissBitmap();
        return nullptr;
    }
    return LoadBytes(*datei);
}

platform::PicturePtr LoadTGA::LoadBytes(const std::vector<uint8_t>& datei)
{
    mKopf.fill(0);
    std::copy_n(datei.begin(), std::min(datei.size(), mKopf.size()), mKopf.begin());
    mBreite = wort(mKopf, 12);
    mHoehe = wort(mKopf, 14);
    std::tie(mBreiteTwips, mHoeheTwips) = CBitmap::PixelsToTwips(mBreite, mHoehe);
    if (datei.size() < mKopf.size() || !dekodiere(datei)) {
        CBitmap::VergissBitmap();
        return nullptr;
    }
    return leser::BildAusAktuellerBitmap(mBreite, mHoehe);
}

bool LoadTGA::DecodeRLE(const std::vector<uint8_t>& daten, size_t s, size_t ausgabeBytes, std::vector<uint8_t>& aus)
{
    aus.assign(ausgabeBytes, 0);
    size_t o = 0;
    for (size_t i = 0; o < ausgabeBytes && i < daten.size();) {
        const uint8_t h = daten[i];
        if (h > 127) {
            const size_t anzahl = h - 127u;
            if (i + s >= daten.size())
                return false;
            const uint8_t* wert = daten.data() + i + 1;
            for (size_t k = 0; k < anzahl && o < ausgabeBytes; ++k) {
                const size_t n = std::min(s, ausgabeBytes - o);
                std::memcpy(aus.data() + o, wert, n);
                o += n;
            }
            i += 1 + s;
        } else {
            const size_t bytes = (h + 1u) * s;
            if (i + 1 >= daten.size())
                return false;
            // A raw packet cut by the end of the file keeps what is there.
            const size_t da = std::min({bytes, daten.size() - i - 1, ausgabeBytes - o});
            std::memcpy(aus.data() + o, daten.data() + i + 1, da);
            o += std::min(bytes, ausgabeBytes - o);
            i += 1 + bytes;
        }
    }
    return true;
}

bool LoadTGA::dekodiere(const std::vector<uint8_t>& datei)
{
    const int tiefe = mKopf[16];
    if (mBreite < 1 || mHoehe < 1 || int64_t{mBreite} * mHoehe > leser::kGroesstePixelzahl)
        return false;
    if (tiefe != 8 && tiefe != 16 && tiefe != 24 && tiefe != 32)
        return false;
    const int16_t obenZuerst = (mKopf[17] & 0x20) ? 1 : 0;
    const size_t idLaenge = mKopf[0];
    const size_t ersterEintrag = static_cast<uint16_t>(wort(mKopf, 3));
    const size_t mapLaenge = static_cast<uint16_t>(wort(mKopf, 5));
    const size_t eintragBytes = (mKopf[7] + 7u) / 8;
    const size_t mapStart = 18 + idLaenge;
    const size_t datenStart = mapStart + mapLaenge * eintragBytes;
    if (datenStart > datei.size())
        return false;
    std::vector<uint8_t> daten(datei.begin() + static_cast<std::ptrdiff_t>(datenStart), datei.end());
    const size_t s = static_cast<size_t>(tiefe) / 8;
    const size_t pixelzahl = static_cast<size_t>(mBreite) * static_cast<size_t>(mHoehe);
    if (Compressed()) {
        std::vector<uint8_t> aus;
        if (!DecodeRLE(daten, s, pixelzahl * s, aus))
            return false;
        daten = std::move(aus);
    }

    if (tiefe == 8) {
        std::vector<uint8_t> palette(769, 0);
        if (mapLaenge == 0) {
            // No colour map (grey types): a grey ramp.
            for (size_t i = 0; i < 256; ++i)
                palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = static_cast<uint8_t>(i);
        } else {
            if (ersterEintrag + mapLaenge > 256)
                return false;
            for (size_t k = 0; k < mapLaenge; ++k) {
                const uint8_t* e = datei.data() + mapStart + k * eintragBytes;
                uint8_t* p = palette.data() + 3 * (ersterEintrag + k);
                if (eintragBytes >= 3) {
                    p[0] = e[2], p[1] = e[1], p[2] = e[0];
                } else if (eintragBytes == 2) {
                    // 15- and 16-bit entries: red, green, blue in 5 bits each.
                    const unsigned w = e[0] | (unsigned{e[1]} << 8);
                    auto acht = [](unsigned v) { return static_cast<uint8_t>((v << 3) | (v >> 2)); };
                    p[0] = acht((w >> 10) & 31), p[1] = acht((w >> 5) & 31), p[2] = acht(w & 31);
                }
            }
        }
        CBitmap::SetPalette256(palette);
        const auto zeilen = leser::Zeilen(daten, mHoehe, mBreite, false);
        return !zeilen.empty() && CBitmap::CreateBitmap8Bit(zeilen, mBreite, mHoehe, obenZuerst);
    }
    if (tiefe == 16) {
        const auto zeilen = leser::Zeilen(daten, mHoehe, 2 * mBreite, false);
        return !zeilen.empty() && CBitmap::CreateBitmap16Bit(zeilen, mBreite, mHoehe, obenZuerst);
    }
    // 24 and 32 bits: blue, green, red of each pixel; pixels without data stay black.
    std::vector<uint8_t> pixel(pixelzahl * 4, 0);
    const size_t vorhanden = std::min(pixelzahl, daten.size() / s);
    const uint8_t* q = daten.data();
    uint8_t* z = pixel.data();
    for (size_t i = 0; i < vorhanden; ++i, q += s, z += 4) {
        z[0] = q[0];
        z[1] = q[1];
        z[2] = q[2];
    }
    return CBitmap::CreateBitmap32Bit(pixel, mBreite, mHoehe, obenZuerst);
}

}  // namespace imaging
