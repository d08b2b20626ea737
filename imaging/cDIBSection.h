#pragma once
// `cDIBSection`: one picture as a 24-bit DIB section selected into a memory device context of its
// own, so that block transfers copy into, out of and between sections while the pixel memory is
// read and written directly. Pixel layout (every effect, loader and saver relies on it): three
// bytes a pixel, blue, green, red; rows of `BytesPerScanLine` = (3 × Width + 3) & ~3 bytes,
// bottom-up (the first row in memory is the bottom row); `Height` × `BytesPerScanLine` contiguous
// bytes from `m_lPtr`, all 0 after `Create`; after `CreateForOverwrite` only the fill bytes at the
// row ends are 0 (it takes the replaced section's memory again when that has the same size and
// nothing else holds it). Byte (x, y) of the effects' view is at y × `BytesPerScanLine` + x with y
// in memory order.
//
// The object owns its context and section and frees them in `ClearUp` and its destructor. The
// handles and addresses it hands out stay its own and become invalid at the next `Create` or
// `ClearUp`. `Width` and `Height` report the header, which `ClearUp` keeps: test `hdc()` for
// whether a picture is there. Not copyable.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/Geraetekontext.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"

namespace imaging {

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // The two public fields, readable by every holder.
    [[nodiscard]] platform::HDC m_hDC() const { return mDC.get(); }
    [[nodiscard]] uint8_t* m_lPtr() const { return mPixel; }

    // A new picture object with a copy of the whole section; nullptr when the object holds none.
    [[nodiscard]] platform::PicturePtr pictureTo() const;
    [[nodiscard]] platform::PicturePtr Picture() const { return pictureTo(); }
    // Hands the section itself to a new picture object, without a copy, and holds none afterwards;
    // nullptr when it holds none. For a section that has served its purpose, such as a decoded file.
    [[nodiscard]] platform::PicturePtr GibAlsPicture();
    void Picture(const platform::PicturePtr& New_Picture) { CreateFromPicture(New_Picture); }

    // Puts a bitmap copy of the picture on the clipboard. With `bAsDIB` it puts nothing there and
    // says so (`NurAlsBitmap`): the clipboard takes bitmaps only. Shows nothing: its caller names
    // what went wrong.
    enum class Ablage { Abgelegt, NurAlsBitmap, Fehlgeschlagen };
    [[nodiscard]] Ablage CopyToClipboard(bool bAsDIB = false);
    // Fills the header and makes the 24-bit section; `hDib` receives it (nullptr on failure).
    bool CreateDIB(platform::HDC lhDC, int32_t lWidth, int32_t lHeight, platform::HBitmap& hDib);
    // Writes the section's pixels into the box's persistent picture: the box's `Image` becomes
    // its `Picture`, and the overlapping rectangle is copied into it. The box is not repainted.
    void CopyPicture(platform::PictureBox& DestP) const;
    // Wraps a handle in a picture object of the given type (1 bitmap, 3 icon). Raises
    // `Laufzeitfehler` with the platform's code 0x80070057 for no handle or another type.
    [[nodiscard]] static platform::PicturePtr PictureFromHandle(const platform::HBitmap& handle, int32_t PictureType,
                                                                bool PictureOwnsHandle = true);
    // Fills the section from a bitmap or icon picture at its bitmap's size; metafiles and empty
    // pictures leave the object without that content. A picture with an alpha channel is drawn
    // over the colour `unterlage` (a colour value of the program, red in the low byte), white
    // unless the caller knows what lies under it, and so are an icon's pixels its mask leaves out
    // (the program's icon reader gives icon pictures, which pages and tools show as any other).
    // Never raises.
    void CreateFromPicture(const platform::PicturePtr& picThis, int32_t unterlage = 0xFFFFFF);
    // The same for a picture handed over (a file just read): when nothing else holds it, the
    // section takes its pixels as they are (`TeileMitPicture`) instead of copying them.
    void CreateFromPicture(platform::PicturePtr&& picThis, int32_t unterlage = 0xFFFFFF);
    // `CreateFromPicture` without a copy where the picture's bitmap has this layout already (24
    // bits, bottom-up, as the readers decode a file): the section is then that bitmap, shared with
    // the picture, so whatever is drawn into the section changes the picture too. For a picture
    // nobody else draws from, such as a file just decoded for this section.
    void TeileMitPicture(const platform::PicturePtr& picThis, int32_t unterlage = 0xFFFFFF);
    // Discards the picture and makes an all-black section of the size. False when the size cannot
    // be made (below 1, or too large); the header still reports the size asked for.
    bool Create(int32_t lWidth, int32_t lHeight);
    // `Create` for a caller that writes every pixel itself (a decoder, a filter that fills its
    // target): the pixel bytes hold whatever the memory held, the fill bytes at the row ends are 0.
    bool CreateForOverwrite(int32_t lWidth, int32_t lHeight);

    [[nodiscard]] int32_t BytesPerScanLine() const
    {
        return static_cast<int32_t>((int64_t{mKopf.biWidth} * 3 + 3) & ~int64_t{3});
    }
    [[nodiscard]] int32_t Width() const { return mKopf.biWidth; }
    [[nodiscard]] int32_t Height() const { return mKopf.biHeight; }
    [[nodiscard]] const platform::BitmapInfoHeader& Kopf() const { return mKopf; }

    // Block transfers; a negative width or height stands for the section's own where noted.
    void LoadPictureBlt(platform::HDC lhDC, int32_t lSrcLeft = 0, int32_t lSrcTop = 0, int32_t lSrcWidth = -1,
                        int32_t lSrcHeight = -1, uint32_t eRop = platform::SRCCOPY);
    void PaintPicture(platform::HDC lhDC, int32_t lDestLeft = 0, int32_t lDestTop = 0, int32_t lDestWidth = -1,
                      int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                      uint32_t eRop = platform::SRCCOPY) const;
    // Sets the destination's stretch mode to COLORONCOLOR and stretches; sizes used as given.
    void StretchPicture(platform::HDC lhDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                        int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight,
                        uint32_t eRop = platform::SRCCOPY) const;
    void StretchLoadPicture(platform::HDC lhDCsrc, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                            int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                            int32_t lSrcHeight, uint32_t eRop = platform::SRCCOPY);

    [[nodiscard]] platform::HDC hdc() const { return mDC.get(); }
    [[nodiscard]] const platform::HBitmap& hDib() const { return mDib; }
    [[nodiscard]] uint8_t* DIBSectionBitsPtr() const { return mPixel; }

    void ClearUp();

    // ---- Geometry, resampling and pixel effects -----------------------------------------------
    // Implemented in imaging/dib/. Every one works on the layout above (24-bit BGR, bottom-up, rows
    // padded to 4 bytes), in place unless said, and leaves the fill bytes at the row ends alone
    // unless said. An object that holds no section is left alone (no memory is touched); a
    // `pProgress` is then set to 100. `pProgress` is the caller's progress value: 0 at the start,
    // the step's share after each step, 100 at the end; where an operation yields, it reports
    // each update as a step (platform::MeldeSchritt), on the calling thread.
    // Operations whose pixels depend on the picture as it was before the call alone run in bands
    // of rows (the relief effect3D in bands of columns) on the thread pool of platform/Baender.h;
    // their progress values and step reports follow on the calling thread, in the same order. These keep
    // their order on the calling thread: the random noise and the frosted glass (random numbers
    // drawn in order), the noise reduction's methods 1 and 4, effectSchaerfen2 and
    // effectWeichzeichnen (they read pixels they have already changed), and the shrinking in place.
    // Their callers run the long ones beside the window; no event loop runs inside them, which
    // would let a second operation in on the same section.

    // Geometry. Sizes and margins in pixels; platform coordinates count rows from the top.
    void effectFitTo(int32_t vWidth, int32_t vHeight);
    void effectVerkleinern(int32_t vWidth, int32_t vHeight, int32_t xRand, int32_t yRand);
    void effectCut(int32_t LeftCut, int32_t TopCut, int32_t RightCut, int32_t DownCut);
    void effectGroesse(int32_t NewWidth, int32_t NewHeight);
    void effectErweitern(int32_t LeftAdd, int32_t TopAdd, int32_t RightAdd, int32_t DownAdd);
    void effectKachelnSelbst(int32_t Xfach, int32_t yFach);
    // Quarter turn into `destdib` (0 clockwise, 1 counter-clockwise); this object stays unchanged.
    // `destdib` must be another object.
    void effectBildDrehen90power(int32_t Richtung, cDIBSection& destdib, int32_t& pProgress) const;
    // Clockwise quarter turn of a square picture in place; any other case changes nothing.
    void effectBildDrehen90(int32_t& BW, int32_t& BH, int32_t Richtung, int32_t& pProgress);
    // A bilinear copy at the new size, or nullptr when it cannot be made. The height comes first.
    [[nodiscard]] std::unique_ptr<cDIBSection> Resample(int32_t lNewHeight, int32_t lNewWidth) const;
    // A smaller copy of `breite` × `hoehe` (each at most the picture's own), every pixel the mean of
    // the area it stands for (the stretch mode HALFTONE), so detail does not alias; nullptr when it
    // cannot be made.
    [[nodiscard]] std::unique_ptr<cDIBSection> Gemittelt(int32_t breite, int32_t hoehe) const;

    // Colour fill, frame and button (`Farbe`: red in the low byte).
    void effectFarbflaeche(int32_t Farbe);
    void effectRahmen(int32_t BriWert, int32_t DrkWert, int32_t Breite, int32_t Typ, int32_t& pProgress);
    void effectButtonize(int32_t BriWert, int32_t DrkWert, int32_t Breite, int32_t& pProgress);
    // Wave and ripple displacement.
    void effectWaves(int32_t RipWertH, int32_t prozwert, int32_t& pProgress);
    void effectRippleBits(int32_t RipWertH, int32_t RipWertV, int32_t& pProgress);
    // Blends `pic2` (matched at the bottom-left corners; only the overlap) through a table the
    // object keeps per factor; rebuilding it sounds platform::Signalton().
    void effectAlphaBlending(int32_t faktor, const platform::PicturePtr& pic2, int32_t& pProgress);
    void effectInvert();
    // Tone curves.
    void effectKontrastBits(int32_t konWert, int32_t& pProgress);
    void effectBrightnessBits(int32_t BriWert, int32_t& pProgress);
    void effectBrightnessBitsFast(int32_t BriWert, int32_t& pProgress);  // fill bytes included
    void effectBrightnessBitsTest(int32_t BriWert, int32_t& pProgress);  // the first 31 rows only
    void effectIntensiv(int32_t IntensivWert, int32_t& pProgress);
    void effectGamma(int32_t GammaWert, int32_t& pProgress);
    // Grey, black and white, saturation, neon.
    void effectGrayBits(int32_t& pProgress);
    void effectBlackAndWhite(uint8_t bawWert, int32_t& pProgress);
    void effectBlackAndWhite2(uint8_t bawWert, int32_t& pProgress);
    void effectFarbeSaturation(int32_t CWert, int32_t Farbe, int32_t& pProgress);
    void effectNeon(int32_t& pProgress, int32_t fct, int32_t md, bool BW);
    // Noise, emboss, frosted glass, dot grid (random numbers from platform::zufall()).
    void effectRandomiseBits(int32_t& pProgress, bool bGray);
    void effectEmbossBits(int32_t& pProgress);
    void effectFrostglas(int32_t difWert, int32_t& pProgress);
    void effectGrid(int32_t Rasterbreite, int32_t Rasterhoehe);
    // Noise reduction (methods 1 to 4; `Testb` paints the caught pixels green).
    void EffectReduceNoise(int32_t& pProgress, int32_t Radius, int32_t Schwellwertunten, int32_t SchwellwertOben,
                           int32_t Methode, bool Testb = false);
    // Sharpening and softening.
    void effectSchaerfenBits(int32_t& pProgress);
    void effectSchaerfen2(int32_t& pProgress, int32_t Factor);
    void effectWeichzeichnen(int32_t& pProgress, int32_t Factor);
    // Tint, relief, intensity.
    void effectEinfaerben(int32_t& pProgress, int32_t Rot, int32_t Gruen, int32_t Blau, int32_t Helligkeit = 0,
                          int32_t Farberhaltung = 0);
    void effect3D(int32_t& pProgress, int32_t Intensitaet = 1);
    [[nodiscard]] double GetIntensity(uint8_t R, uint8_t G, uint8_t B) const;
    // Mirror tiles (method 0; sub-method 0 doubles the size, 1 keeps it).
    void effectKachel(int32_t Methode, int32_t UnterMethode, int32_t& pProgress);
    void effectKachel(int32_t Methode, int32_t UnterMethode);

private:
    void ResampleBits(cDIBSection& ziel) const;
    // The blending table B(a, b) at a × 256 + b, built for `mMischfaktor`; nullptr until built.
    std::unique_ptr<std::array<uint8_t, 256 * 256>> mMischtabelle;
    int32_t mMischfaktor = 0;
    // ---- end of geometry, resampling and pixel effects ----------------------------------------

private:
    bool erzeuge(int32_t lWidth, int32_t lHeight, bool genullt);
    bool legeSectionAn(platform::HDC lhDC, int32_t lWidth, int32_t lHeight, platform::HBitmap& hDib, bool genullt);
    std::unique_ptr<platform::Geraetekontext> mDC;
    platform::HBitmap mDib;
    platform::HBitmap mVorher;
    uint8_t* mPixel = nullptr;
    platform::BitmapInfoHeader mKopf{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

}  // namespace imaging
