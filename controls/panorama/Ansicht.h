#pragma once
// The view of the panorama control, without widgets: which rectangle of the picture is shown on
// the surface at which zoom, the zoom limits, the redraw with its black bands and, for a picture
// that wraps around (`X360`), the end and the beginning of the picture side by side; the history
// of zoom views with undo and redo; the pan speed from the mouse, the zoom to a dragged
// rectangle, the hotspot under the mouse and the frame that marks it.
//
// Sizes: W × H is the surface (control pixels), PW × PH the picture (picture pixels). All
// divisions are in reals, results rounded half to even and saturated to 32 bits. A surface or a
// zoom of no size draws and computes nothing, so nothing ever divides by zero.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Rechteck.h"

namespace panorama {

inline constexpr uint32_t kWeiss = 0xFFFFFF;

// The pixel at (x, y) of a 32-bit surface, counted from the top; the caller keeps it inside.
[[nodiscard]] inline uint32_t* FlaechenPixel(platform::Bitmap& b, int32_t x, int32_t y)
{
    return reinterpret_cast<uint32_t*>(b.Ansicht().Zeile(y)) + x;
}

// One hotspot rectangle in picture pixels, made from its stored edges X1, Y1, X2, Y2 (wide enough
// that any two stored edges give its size).
using Hotspotrechteck = platform::Rechteck<platform::Pixel, int64_t>;
using Hotspots = std::array<Hotspotrechteck, 9>;

struct Ansichtseintrag {
    int32_t X = 0, Y = 0, Zoom = 0;
};

class Ansicht {
public:
    // View state (the fields the control's handlers read and set).
    int32_t ViewX = 0, ViewY = 0, ViewWidth = 0, ViewHeight = 0;
    int32_t ZoomPercent = 0, ZoomMin = 0, ZoomFull = 0, ZoomMax = 0;
    int32_t DrawWidth = 0, DrawHeight = 0, BandLeft = 0, BandTop = 0;
    int32_t PanSpeedX = 0, PanSpeedY = 0;
    int32_t OldViewWidth = 0, OldViewHeight = 0;
    int16_t MouseButton = 0;
    bool ZoomPlus = false;   // `ChkZoomPlus` on
    bool ZoomMinus = false;  // `ChkZoomMinus` on
    bool X360 = false;
    // The smallest zoom shows the whole picture, centred, at exactly the scale that fits it (a
    // photo); otherwise it is two percent over the fit, so a panorama fills the surface.
    bool GanzesBild = false;

    // Zoom history.
    std::array<Ansichtseintrag, 21> ViewRing{};
    int32_t RingIndex = 0, RingBack = 0, RingTop = 0;
    bool RingActive = false;
    bool UndoEnabled = false;  // `Cmd_r`
    bool RedoEnabled = false;  // `Cmd_V`

    // The surface's and the picture's sizes, set by the control before it calls anything below.
    void SetzeFlaeche(int32_t breite, int32_t hoehe) { mW = breite; mH = hoehe; }
    void SetzeBildgroesse(int32_t breite, int32_t hoehe) { mPW = breite; mPH = hoehe; }
    [[nodiscard]] int32_t W() const { return mW; }
    [[nodiscard]] int32_t H() const { return mH; }
    [[nodiscard]] int32_t PW() const { return mPW; }
    [[nodiscard]] int32_t PH() const { return mPH; }

    // `checkZoom`: the limits for this surface and picture, then `ZoomPercent` clamped by the mode
    // ("min", "full", "max", trimmed, any letter case; anything else clamps nothing).
    void checkZoom(std::string_view modus);
    // The start-zoom rule for the text of `Zoom_Startwert`.
    void Startzoom(std::string_view text);
    // The view at the start position with the current zoom (creation, resize).
    void Startansicht(int32_t xs, int32_t ys);

    // The zoom toggles: turning one on turns the other off.
    void SchalteZoomPlus(bool an);
    void SchalteZoomMinus(bool an);

    // One redraw (`TimerMoveAuto_Timer`): moves by the pan speed, zooms one step while the left
    // button is held with a toggle on, and stretches the picture onto the surface. Both bitmaps
    // are drawn by the platform's nearest rule; the surface should be 32-bit like the picture for
    // speed. Returns whether the zoom changed in a step (the control shows it then).
    bool Zeichne(const platform::HBitmap& flaeche, const platform::HBitmap& bild);

    // History: seed at the first mouse-down; undo and redo put the view of the entry back and
    // return whether they did (the caller clears, stops the snow and redraws then).
    void SaeRing();
    bool Rueckgaengig();
    bool Wiederherstellen();

    // Mouse: the pan speed for the mouse at (x, y) after a left press at (downX, downY).
    void SetzePanSpeed(float x, float y, int32_t downX, int32_t downY);
    // The zoom to the rectangle dragged with the right button from (downX, downY) to (x, y).
    void ZoomeAufRechteck(float x, float y, int32_t downX, int32_t downY);

    // The hotspot under the mouse at (x, y): 1 to 9, or 0; `kopie` receives the wrap copy
    // (0, or -1 for the picture's end shown left of its beginning).
    [[nodiscard]] int32_t HotspotUnter(float x, float y, const Hotspots& hotspots, int32_t& kopie) const;
    // `ZeichneHotspot`: the white and black frame of the rectangle on the surface, its inside
    // brightened (each pixel ORed with 404040), for wrap copy k.
    void ZeichneHotspot(platform::Bitmap& flaeche, const Hotspotrechteck& r, int32_t k) const;

    // The scale the view draws at: `ZoomPercent` / 100, or at the smallest zoom of a whole
    // picture the scale that fits it to the surface.
    [[nodiscard]] double Faktor() const;

private:
    void Push();
    void SetzeAusRing();

    int32_t mW = 0, mH = 0, mPW = 1, mPH = 1;
};

// Nearest whole number, half to even, saturated to 32 bits (NaN gives 0).
[[nodiscard]] int32_t Naechste(double wert);

// The raised frame of a hotspot from (x1, y1) to (x2, y2), surface pixels, clipped to the
// surface: top and left edges white, bottom and right black, every pixel inside ORed with 404040.
void ZeichneRahmen(platform::Bitmap& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Fills the rectangle [x1, x2) × [y1, y2) of a 32-bit bitmap, clipped to it.
void FuelleRechteck(platform::Bitmap& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t bgr);

}  // namespace panorama
