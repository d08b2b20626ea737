/*
 * Holds the panorama's position, zoom and drawn size in public fields that its methods share, and
 * draws the picture from them. checkZoom derives the zoom limits from the surface and picture
 * sizes, so it has to run after a size changes and before Zeichne clamps a zoom step. Zeichne
 * moves and zooms the view, works out the drawn and shown sizes, records a new zoom through Push,
 * holds the position in range and then stretches the picture. The mouse and hotspot methods
 * convert between surface and picture with the sizes in those fields. Undo and redo restore
 * position and zoom and leave the sizes to the next redraw.
 */
#include "controls/panorama/Ansicht.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Geraetekontext.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace panorama {

int32_t Naechste(double wert) { return platform::Runde32(wert); }

namespace {

constexpr uint32_t kSchwarz = 0x000000;
constexpr uint32_t kAufhellung = 0x404040;

std::string Modus(std::string_view text) { return platform::KleinAscii(platform::Trimme(text)); }

// A horizontal or vertical line, both ends included, clipped to the bitmap before the loop.
void Strecke(platform::Bitmap& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe)
{
    // FlaechenPixel addresses a row as 32-bit values, so a bitmap of another depth is left
    // untouched.
    if (b.Bits() != 32)
        return;
    // The ends may come in either order. A line wholly outside gives an empty range: y1 = y2 = -5
    // runs from 0 to -5, so the loop draws nothing.
    const int32_t yVon = std::max(std::min(y1, y2), 0), yBis = std::min(std::max(y1, y2), b.Hoehe() - 1);
    const int32_t xVon = std::max(std::min(x1, x2), 0), xBis = std::min(std::max(x1, x2), b.Breite() - 1);
    for (int32_t y = yVon; y <= yBis; ++y)
        for (int32_t x = xVon; x <= xBis; ++x)
            *FlaechenPixel(b, x, y) = farbe;
}

}  // namespace

void FuelleRechteck(platform::Bitmap& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe)
{
    if (flaeche.Bits() != 32)
        return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, flaeche.Breite());
    y2 = std::min(y2, flaeche.Hoehe());
    // A right edge at or left of the left one gives a count of 0, so a band of no width fills
    // nothing.
    for (int32_t y = y1; y < y2; ++y)
        std::fill_n(FlaechenPixel(flaeche, x1, y), std::max(x2 - x1, 0), farbe);
}

void Ansicht::checkZoom(std::string_view modus)
{
    // Stands for a surface covered without bands until Zeichne works out the real extent.
    DrawWidth = mW;
    DrawHeight = mH;
    BandLeft = 0;
    BandTop = 0;
    const double pw = std::max(mPW, 1), ph = std::max(mPH, 1);
    const int32_t fitW = Naechste(mW * 100.0 / pw), fitH = Naechste(mH * 100.0 / ph);
    // The smaller fit shows the whole picture, the larger one covers the surface. A surface of 800
    // × 400 and a picture of 4000 × 1000 have fits of 20 and 40, so ZoomMin is 22 (20 with
    // GanzesBild) and ZoomFull is 40.
    ZoomMin = Naechste(static_cast<double>(std::min(fitW, fitH)) + (GanzesBild ? 0 : 2));
    ZoomFull = std::max(fitW, fitH);
    // Never below 1, so a surface of no size still has a zoom to divide by.
    ZoomMax = std::max(std::min(Naechste(mW * 100.0 / 3), Naechste(mH * 100.0 / 3)), 1);
    const std::string m = Modus(modus);
    // The upper limit is applied last, so ZoomMax wins where the lower limit lies above it.
    auto klemme = [this](int32_t unten) {
        if (ZoomPercent < unten)
            ZoomPercent = unten;
        if (ZoomPercent > ZoomMax)
            ZoomPercent = ZoomMax;
    };
    if (m == "min")
        klemme(ZoomMin);
    else if (m == "full")
        klemme(ZoomFull);
    else if (m == "max" && ZoomPercent > ZoomMax)
        ZoomPercent = ZoomMax;
}

double Ansicht::Faktor() const
{
    // ZoomMin is a whole percent, too coarse for an exact fit. A picture of 3000 × 2000 on 800 ×
    // 600 has ZoomMin 27, which would draw 810 pixels wide and be cut; the quotient 800 / 3000
    // draws exactly 800.
    if (GanzesBild && ZoomPercent <= ZoomMin && mW > 0 && mH > 0)
        return std::min(static_cast<double>(mW) / std::max(mPW, 1), static_cast<double>(mH) / std::max(mPH, 1));
    return ZoomPercent / 100.0;
}

void Ansicht::Startzoom(std::string_view text)
{
    const std::string m = Modus(text);
    if (m == "full") {
        // Starting at 1 lets the clamp lift the zoom to ZoomFull; the "max" branch starts far
        // above instead and is pulled down to ZoomMax.
        ZoomPercent = 1;
        checkZoom("Full");
    } else if (m == "max") {
        ZoomPercent = 1000000;
        checkZoom("max");
    } else if (m == "min") {
        ZoomPercent = 1;
        checkZoom("min");
    } else {
        // A number below ZoomFull, 0 included, is raised to it, so a numeric start zoom cannot ask
        // for the range between ZoomMin and ZoomFull.
        ZoomPercent = Naechste(platform::Val(text));
        checkZoom("Full");
    }
}

void Ansicht::Startansicht(int32_t xs, int32_t ys)
{
    ViewX = xs;
    ViewY = ys;
    if (ZoomPercent <= 0)
        return;
    const double z = Faktor();
    // Sized for the full surface, without regard to bands; Zeichne replaces it with the size of
    // the part really drawn. At zoom 40 a surface 800 wide shows 2000 picture pixels.
    ViewWidth = std::max(Naechste(mW / z), 1);
    ViewHeight = std::max(Naechste(mH / z), 1);
}

void Ansicht::SchalteZoomPlus(bool an)
{
    ZoomPlus = an;
    if (an)
        ZoomMinus = false;
}

void Ansicht::SchalteZoomMinus(bool an)
{
    ZoomMinus = an;
    if (an)
        ZoomPlus = false;
}

bool Ansicht::Zeichne(const platform::HBitmap& flaecheBitmap, const platform::HBitmap& bild)
{
    if (!flaecheBitmap || !bild)
        return false;
    platform::Bitmap& flaeche = *flaecheBitmap;
    if (mW <= 0 || mH <= 0 || mPW <= 0 || mPH <= 0)
        return false;
    // Added in 64 bits, since position and speed are both 32-bit values whose sum could overflow.
    // The speed stays in force for later redraws until it is set again.
    ViewX = platform::Saettige32(int64_t{ViewX} + PanSpeedX);
    ViewY = platform::Saettige32(int64_t{ViewY} + PanSpeedY);
    OldViewWidth = ViewWidth;
    OldViewHeight = ViewHeight;

    bool gezoomt = false;
    if (MouseButton == 1 && (ZoomPlus || ZoomMinus)) {
        // One step per redraw while the button is held: zooming in from 40 gives 41.38, rounded to
        // 41.
        ZoomPercent = Naechste(ZoomPlus ? ZoomPercent * 30.0 / 29.0 : ZoomPercent * 29.0 / 30.0);
        ZoomPercent = std::min(std::max(ZoomPercent, ZoomMin), ZoomMax);
        gezoomt = true;
    }
    if (ZoomPercent <= 0)
        return gezoomt;
    const double z = Faktor();
    DrawWidth = Naechste(z * mPW);
    DrawHeight = Naechste(z * mPH);

    if (mW < DrawWidth) {
        DrawWidth = mW;
        BandLeft = 0;
    } else {
        // An odd remainder is rounded, so the right band starts at BandLeft + DrawWidth rather
        // than at a mirrored position: 600 drawn on 801 leaves 100 on the left and 101 on the
        // right.
        BandLeft = Naechste((mW - DrawWidth) / 2.0);
        FuelleRechteck(flaeche, 0, 0, BandLeft, mH, kSchwarz);
        FuelleRechteck(flaeche, BandLeft + DrawWidth, 0, mW, mH, kSchwarz);
    }
    if (mH < DrawHeight) {
        DrawHeight = mH;
        BandTop = 0;
    } else {
        BandTop = Naechste((mH - DrawHeight) / 2.0);
        // The lower band starts right under the picture, so no row between keeps what was drawn before.
        FuelleRechteck(flaeche, 0, 0, mW, BandTop, kSchwarz);
        FuelleRechteck(flaeche, 0, BandTop + DrawHeight, mW, mH, kSchwarz);
    }
    // A picture the zoom makes less than half a pixel wide or high would show nothing: not drawn.
    if (DrawWidth <= 0 || DrawHeight <= 0)
        return gezoomt;
    // Derived from the drawn part, not from the surface: a picture 1000 wide at 50 percent draws
    // 500 pixels and the view is 1000 wide, bands excluded.
    ViewWidth = std::max(Naechste(DrawWidth / z), 1);
    ViewHeight = std::max(Naechste(DrawHeight / z), 1);

    // Keeps the centre in place by moving the corner half the change in size. From zoom 40 to 41
    // on 800 pixels the view shrinks from 2000 to 1951, so ViewX 1000 becomes 1024.5, rounded to
    // 1024. Without an earlier view size there is no centre to keep.
    if (gezoomt && OldViewWidth != 0) {
        ViewX = Naechste((OldViewWidth - ViewWidth) / 2.0 + ViewX);
        ViewY = Naechste((OldViewHeight - ViewHeight) / 2.0 + ViewY);
    }
    Push();

    // The lower edge is held first and the upper one last, so a view higher than the picture
    // through rounding ends at 0. The height never wraps.
    if (int64_t{ViewY} + ViewHeight > mPH)
        ViewY = Naechste(static_cast<double>(mPH) - ViewHeight);
    if (ViewY < 0)
        ViewY = 0;
    // Past the picture's end the view restarts at its beginning. A view wholly left of the
    // beginning shows just the picture's end, so it moves there without a visible jump.
    if (ViewX >= mPW)
        ViewX = 0;
    if (ViewX <= -ViewWidth)
        ViewX = Naechste(static_cast<double>(mPW) - ViewWidth);

    // Source rectangles reaching beyond the picture draw only the part inside it, at its place.
    platform::Geraetekontext ziel, quelle;
    ziel.Waehle(flaecheBitmap);
    quelle.Waehle(bild);
    ziel.SetzeStretchModus(platform::COLORONCOLOR);

    if (int64_t{ViewX} + ViewWidth > mPW) {
        // Without wrapping the view is pushed back to the right edge. If it is wider than the
        // picture this makes ViewX negative, which the check for ViewX < 0 below sets to 0.
        if (!X360) {
            ViewX = Naechste(static_cast<double>(mPW) - ViewWidth);
        } else {
            // teil is the drawn width of the picture's end; its beginning goes to the right of it.
            // With ViewX 3000, a view of 2000, a picture of 4000 and 800 drawn, teil is 400 and
            // the source is 0 to 1000. The last StretchBlt draws the end.
            const int32_t teil
                = Naechste((1.0 - (static_cast<double>(ViewX) + ViewWidth - mPW) / ViewWidth) * DrawWidth);
            platform::StretchBlt(&ziel, BandLeft + teil, BandTop, DrawWidth - teil, DrawHeight, &quelle, 0, ViewY,
                                 Naechste(ViewWidth - static_cast<double>(ViewWidth) * teil / DrawWidth), ViewHeight,
                                 platform::SRCCOPY);
        }
    }
    if (ViewX < 0) {
        if (!X360) {
            ViewX = 0;
        } else {
            // Here teil is negative, the drawn width the beginning takes up. With ViewX -500 and
            // the same sizes it is -600, so 200 surface pixels receive the picture columns 3500 to
            // 4000.
            const int32_t teil = Naechste(-static_cast<double>(ViewX) * DrawWidth / ViewWidth - DrawWidth);
            const int32_t w = Naechste(ViewWidth + static_cast<double>(teil) * ViewWidth / DrawWidth);
            platform::StretchBlt(&ziel, BandLeft, BandTop, DrawWidth + teil, DrawHeight, &quelle,
                                 Naechste((static_cast<double>(mPW) - ViewWidth)
                                          - static_cast<double>(teil) * ViewWidth / DrawWidth),
                                 ViewY, w, ViewHeight, platform::SRCCOPY);
        }
    }
    platform::StretchBlt(&ziel, BandLeft, BandTop, DrawWidth, DrawHeight, &quelle, ViewX, ViewY, ViewWidth,
                         ViewHeight, platform::SRCCOPY);
    return gezoomt;
}

void Ansicht::Push()
{
    // Called at every redraw, so an unchanged zoom adds nothing: panning leaves no entries. An
    // entry just restored by undo or redo matches too, unless checkZoom altered its zoom.
    if (ViewRing[static_cast<size_t>(RingIndex)].Zoom == ZoomPercent)
        return;
    RingIndex = (RingIndex + 1) % 21;
    ViewRing[static_cast<size_t>(RingIndex)] = {ViewX, ViewY, ZoomPercent};
    if (RingBack < 20)
        ++RingBack;
    // RingBack counts the steps back, RingTop the depth redo may reach. After undoing from 5 to 3,
    // a new zoom sets both to 4, which gives up the undone entries.
    if (RingTop < 20)
        RingTop = RingBack;
    UndoEnabled = true;
}

void Ansicht::SaeRing()
{
    if (RingActive)
        return;
    // Entries pushed before seeding are given up, and the present view becomes the oldest one that
    // undo can reach. Later calls change nothing.
    RingIndex = 0;
    RingTop = 0;
    ViewRing[0] = {ViewX, ViewY, ZoomPercent};
    RingBack = 0;
    RingActive = true;
}

void Ansicht::SetzeAusRing()
{
    const Ansichtseintrag& e = ViewRing[static_cast<size_t>(RingIndex)];
    ViewX = e.X;
    ViewY = e.Y;
    ZoomPercent = e.Zoom;
    // Entries may stem from another surface size, so the limits are worked out anew and the zoom
    // is clamped to them.
    checkZoom("Min");
}

bool Ansicht::Rueckgaengig()
{
    if (RingBack < 1 || !RingActive) {
        UndoEnabled = false;
        return false;
    }
    RedoEnabled = true;
    // Adding 20 modulo 21 steps back by one without going negative: 0 becomes 20. RingTop stays,
    // which is what lets redo come forward again.
    RingIndex = (RingIndex + 20) % 21;
    --RingBack;
    SetzeAusRing();
    return true;
}

bool Ansicht::Wiederherstellen()
{
    if (RingTop <= RingBack || !RingActive) {
        RedoEnabled = false;
        return false;
    }
    RingIndex = (RingIndex + 1) % 21;
    ++RingBack;
    UndoEnabled = true;
    SetzeAusRing();
    return true;
}

void Ansicht::SetzePanSpeed(float x, float y, int32_t downX, int32_t downY)
{
    if (mW <= 0 || mH <= 0)
        return;
    // A third of the mouse distance, in picture pixels per redraw: 60 pixels right of the press,
    // with 2000 picture pixels on 800, gives 50.
    PanSpeedX = Naechste((static_cast<double>(x) - downX) * ViewWidth / mW / 3);
    PanSpeedY = Naechste((static_cast<double>(y) - downY) * ViewHeight / mH / 3);
}

void Ansicht::ZoomeAufRechteck(float x, float y, int32_t downX, int32_t downY)
{
    if (mW <= 0 || mH <= 0 || DrawWidth <= 0 || DrawHeight <= 0)
        return;
    const double links = std::min(static_cast<double>(downX), static_cast<double>(x)) - BandLeft;
    const double oben = std::min(static_cast<double>(downY), static_cast<double>(y)) - BandTop;
    // The corner is converted with the old view size, so this has to come before ViewWidth and
    // ViewHeight are replaced below.
    ViewX = Naechste(ViewWidth * links / DrawWidth + ViewX);
    ViewY = Naechste(ViewHeight * oben / DrawHeight + ViewY);
    if (ViewX < 0)
        ViewX = Naechste(static_cast<double>(ViewX) + mPW);
    if (ViewX > mPW)
        ViewX = Naechste(static_cast<double>(ViewX) - mPW);
    DrawWidth = mW;
    DrawHeight = mH;
    ViewWidth = std::max(Naechste(std::abs(x - static_cast<double>(downX)) * ViewWidth / mW), 1);
    ViewHeight = std::max(Naechste(std::abs(y - static_cast<double>(downY)) * ViewHeight / mH), 1);
    // The side needing the smaller zoom decides, so the whole rectangle fits. Dragging from (200,
    // 100) to (400, 300) in a 2000 × 1000 view on 800 × 400 gives a 500 × 500 view and zooms of
    // 160 and 80; 80 is taken.
    ZoomPercent = std::min(Naechste(mW / (ViewWidth / 100.0)), Naechste(mH / (ViewHeight / 100.0)));
    checkZoom("min");
    const double z = Faktor();
    // Centres the rectangle in the larger area the surface shows: at zoom 80 that is 1000 wide, so
    // ViewX 500 moves to 250.
    ViewX = Naechste((ViewWidth - DrawWidth / z) / 2 + ViewX);
    ViewY = Naechste((ViewHeight - DrawHeight / z) / 2 + ViewY);
}

int32_t Ansicht::HotspotUnter(float x, float y, const Hotspots& hotspots, int32_t& kopie) const
{
    kopie = 0;
    if (DrawWidth <= 0 || DrawHeight <= 0)
        return 0;
    int32_t px = Naechste((x - static_cast<double>(BandLeft)) * ViewWidth / DrawWidth + ViewX);
    const int32_t py = Naechste((y - static_cast<double>(BandTop)) * ViewHeight / DrawHeight + ViewY);
    if (px <= 0) {
        // Left of the beginning lies the picture's end: with ViewX -500, a mouse at 100 meets
        // column -250, which is 3750 in a picture of 4000.
        px = Naechste(static_cast<double>(mPW) + px);
        kopie = -1;
    }
    if (!(x > 10 && x < DrawWidth - 10 && y > 10 && y < DrawHeight - 10))
        return 0;
    // Where hotspots overlap, the one with the lowest number wins.
    for (int32_t n = 1; n <= 9; ++n) {
        if (hotspots[static_cast<size_t>(n - 1)].Contains<int64_t>(px, py))
            return n;
    }
    return 0;
}

void Ansicht::ZeichneHotspot(platform::Bitmap& flaeche, const Hotspotrechteck& r, int32_t k) const
{
    if (ViewWidth <= 0 || ViewHeight <= 0)
        return;
    // One whole picture width at the drawn scale per copy. With ViewX -500 at zoom 40, a left edge
    // at 3700 maps to 1680, and copy -1 moves it by -1600 to 80.
    const int32_t verschiebung = Naechste(static_cast<double>(mPW) * Faktor() * k);
    const int32_t x1 = Naechste((static_cast<double>(r.Left) - ViewX) / ViewWidth * DrawWidth + BandLeft);
    const int32_t y1 = Naechste((static_cast<double>(r.Top) - ViewY) / ViewHeight * DrawHeight + BandTop);
    const int32_t x2 = Naechste((static_cast<double>(r.Right()) - ViewX) / ViewWidth * DrawWidth + BandLeft);
    const int32_t y2 = Naechste((static_cast<double>(r.Bottom()) - ViewY) / ViewHeight * DrawHeight + BandTop);
    const auto rahmen = Hotspotrechteck::AusKanten(platform::Saettige32(int64_t{x1} + verschiebung), y1,
                                                   platform::Saettige32(int64_t{x2} + verschiebung), y2);
    // Drawn 10 pixels inside the view's edges; a rectangle wholly outside them gets no frame (held
    // to those edges, its own would cross and frame another part of the picture).
    const auto sichtbar = rahmen.Intersect(Hotspotrechteck::AusKanten(10, 10, DrawWidth - 10, DrawHeight - 10));
    if (!sichtbar)
        return;
    ZeichneRahmen(flaeche, static_cast<int32_t>(sichtbar->Left), static_cast<int32_t>(sichtbar->Top),
                  static_cast<int32_t>(sichtbar->Right()), static_cast<int32_t>(sichtbar->Bottom()));
}

void ZeichneRahmen(platform::Bitmap& flaeche, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // White comes first and black last, so the two corners they share, top right and bottom left,
    // end up black.
    Strecke(flaeche, x1, y1, x2, y1, kWeiss);
    Strecke(flaeche, x1, y1, x1, y2, kWeiss);
    Strecke(flaeche, x1, y2, x2, y2, kSchwarz);
    Strecke(flaeche, x2, y1, x2, y2, kSchwarz);
    if (flaeche.Bits() != 32)
        return;
    const int32_t links = std::max(std::min(x1, x2) + 1, 0), rechts = std::min(std::max(x1, x2) - 1, flaeche.Breite() - 1);
    const int32_t oben = std::max(std::min(y1, y2) + 1, 0), unten = std::min(std::max(y1, y2) - 1, flaeche.Hoehe() - 1);
    // The bounds leave out the frame itself. OR only sets bits, so brightening the same pixels
    // again changes nothing: a channel of 20 hex becomes 60 and stays there.
    for (int32_t y = oben; y <= unten; ++y)
        for (int32_t x = links; x <= rechts; ++x)
            *FlaechenPixel(flaeche, x, y) |= kAufhellung;
}

}  // namespace panorama
