/*
 * Keeps the crop rectangle and its nine handles in step while one of them is dragged, converts the
 * rectangle into margins of the full-size picture, and writes a picture to disk. A press stores
 * the frame's edges and the cursor, each move works from those stored values, and the release only
 * ends the drag. Both placing functions derive the outline from handles 0, 2 and 4, so
 * Schnittraender needs nothing but the outline.
 */
#include "tools/panorama/Zuschnitt.h"

#include <algorithm>
#include <cmath>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Text.h"
#include "platform/Zahlen.h"

namespace panowerk {
namespace {

// Taken off the box width both for the drag limit and for the margins. The two must agree, or a
// frame pushed to the right limit would no longer give a right margin of 0.
constexpr int32_t kWiederholung = 100;

int32_t R(double wert)
{
    return platform::Runde32(wert);
}

void Platziere(Zuschnittrahmen& r, int32_t L, int32_t T, int32_t Rr, int32_t B)
{
    const double s = Zuschnittrahmen::s;
    // The handles lie inside the rectangle and mx centres one: L = 0 and Rr = 109 give 54.5 - 4.5
    // = 50, with the right handles at 100.
    const double mx = L + (Rr - L) / 2.0 - s / 2.0;
    const double my = T + (B - T) / 2.0 - s / 2.0;
    const std::array<std::array<double, 2>, 9> lage{{{double(L), double(T)},
                                                     {mx, double(T)},
                                                     {Rr - s, double(T)},
                                                     {Rr - s, my},
                                                     {Rr - s, B - s},
                                                     {mx, B - s},
                                                     {double(L), B - s},
                                                     {double(L), my},
                                                     {mx, my}}};
    for (size_t i = 0; i < 9; ++i)
        r.Fokus[i] = {static_cast<float>(lage[i][0]), static_cast<float>(lage[i][1])};
    r.Umriss.Left = r.Fokus[0].Left;
    r.Umriss.Top = r.Fokus[0].Top;
    r.Umriss.Width = r.Fokus[2].Left + Zuschnittrahmen::s - r.Fokus[0].Left;
    r.Umriss.Height = r.Fokus[4].Top + Zuschnittrahmen::s - r.Fokus[0].Top;
}

}  // namespace

void PlatziereAmRand(Zuschnittrahmen& r, float W, float H, int32_t m)
{
    const double w = Zuschnittrahmen::s;
    const double h = Zuschnittrahmen::s;
    // W = 809 and m = 100 put the right handles at 700 and the middle ones at 350. The outline is
    // then 709 wide, which is W - m.
    const double mx = (W - m - w) / 2.0;
    const double my = (H - h) / 2.0;
    const std::array<std::array<double, 2>, 9> lage{{{0, 0},
                                                     {mx, 0},
                                                     {W - m - w, 0},
                                                     {W - m - w, my},
                                                     {W - m - w, H - h},
                                                     {mx, H - h},
                                                     {0, H - h},
                                                     {0, my},
                                                     {mx, my}}};
    for (size_t i = 0; i < 9; ++i)
        r.Fokus[i] = {static_cast<float>(lage[i][0]), static_cast<float>(lage[i][1])};
    r.Umriss.Left = r.Fokus[0].Left;
    r.Umriss.Top = r.Fokus[0].Top;
    r.Umriss.Width = r.Fokus[2].Left + static_cast<float>(w);
    r.Umriss.Height = r.Fokus[4].Top + static_cast<float>(h);
}

void chkZuschneiden_Click(Zuschnittrahmen& r, bool an)
{
    r.sichtbar = an;
    r.blinkt = an;
}

void tmrAnimateCut_Timer(Zuschnittrahmen& r)
{
    r.gestricheltSchwarz = !r.gestricheltSchwarz;
}

void Fokus_MouseDown(Zuschnittrahmen& r, int32_t cursorX, int32_t cursorY)
{
    // A second press during a drag must not replace the start frame, from which the moves still
    // count.
    if (r.FokusZiehen)
        return;
    r.RahmenLinks = R(r.Umriss.Left);
    r.RahmenOben = R(r.Umriss.Top);
    r.RahmenRechts = R(double(r.Umriss.Width) + r.Umriss.Left);
    r.RahmenUnten = R(double(r.Umriss.Height) + r.Umriss.Top);
    r.ZiehStartX = cursorX;
    r.ZiehStartY = cursorY;
    r.FokusZiehen = true;
}

void Fokus_MouseMove(Zuschnittrahmen& r, int32_t Index, float X, float Y, int32_t cursorX, int32_t cursorY, float W,
                     float H, bool rund360)
{
    if (!r.FokusZiehen)
        return;
    if (X == static_cast<float>(r.FokusLetztX) && Y == static_cast<float>(r.FokusLetztY))
        return;
    r.FokusLetztX = R(X);
    r.FokusLetztY = R(Y);
    const int32_t m = rund360 ? kWiederholung : 0;
    // The distance is counted from the press, not from the last move. Rounding and limits of
    // earlier moves therefore do not add up: pulled far past the edge and back again, the frame
    // returns to its old place.
    const int32_t dx = cursorX - r.ZiehStartX;
    const int32_t dy = cursorY - r.ZiehStartY;
    int32_t L = r.RahmenLinks;
    int32_t T = r.RahmenOben;
    int32_t Rr = r.RahmenRechts;
    int32_t B = r.RahmenUnten;
    // A corner handle belongs to two edges, as 0 does to left and top. Handle 8 belongs to none
    // and moves the whole frame further down.
    const bool links = Index == 0 || Index == 6 || Index == 7;
    const bool oben = Index == 0 || Index == 1 || Index == 2;
    const bool rechts = Index == 2 || Index == 3 || Index == 4;
    const bool unten = Index == 4 || Index == 5 || Index == 6;
    if (links)
        L += dx;
    if (oben)
        T += dy;
    if (rechts)
        Rr += dx;
    if (unten)
        B += dy;
    // An edge pulled across its opposite stops 5 pixels short of it: with Rr = 100, an L of 110
    // becomes 95.
    if (links && L > Rr)
        L = Rr - 5;
    if (oben && T > B)
        T = B - 5;
    if (rechts && Rr < L)
        Rr = L + 5;
    if (unten && B < T)
        B = T + 5;
    const int32_t grenzeR = R(double(W) - m);
    const int32_t grenzeU = R(H);
    // The centre handle keeps the size, so an overshoot is taken from both edges: with the limit
    // at 700, a frame from 650 to 720 becomes 630 to 700.
    if (Index == 8) {
        L += dx, Rr += dx, T += dy, B += dy;
        if (L < 0)
            Rr -= L, L = 0;
        if (T < 0)
            B -= T, T = 0;
        if (Rr > grenzeR)
            L -= Rr - grenzeR, Rr = grenzeR;
        if (B > grenzeU)
            T -= B - grenzeU, B = grenzeU;
    }
    // Cuts off an edge dragged out of the box, and also an L that became negative because Rr - 5
    // was taken with Rr below 5.
    L = std::max(L, 0);
    T = std::max(T, 0);
    Rr = std::min(Rr, grenzeR);
    B = std::min(B, grenzeU);
    Platziere(r, L, T, Rr, B);
}

void Fokus_MouseUp(Zuschnittrahmen& r)
{
    r.FokusZiehen = false;
}

Raender Schnittraender(const Zuschnittrahmen& r, float boxBreite, float boxHoehe, int32_t ergebnisBreite,
                       int32_t ergebnisHoehe, bool rund360)
{
    const double W = double(boxBreite) - (rund360 ? kWiederholung : 0);
    const double H = boxHoehe;
    // Without an area there is no scale; the margins stay 0 and the divisions below are not
    // reached.
    if (W <= 0 || H <= 0)
        return {};
    // A wrapping box 900 wide counts as 800, so a result 4000 wide has the scale 5. A frame at 40
    // with width 700 gives margins of 200 on the left and (800 - 700 - 40) * 5 = 300 on the right.
    const double rx = ergebnisBreite / W;
    const double ry = ergebnisHoehe / H;
    const double l = r.Umriss.Left;
    const double t = r.Umriss.Top;
    const double w = r.Umriss.Width;
    const double h = r.Umriss.Height;
    return {R(l * rx), R(t * ry), R((W - w - l) * rx), R((H - h - t) * ry)};
}

std::string SchreibePanorama(const imaging::cDIBSection& bild, const std::string& pfad)
{
    const std::string name = platform::KleinAscii(pfad);
    // Four characters are compared, so ".tiff" shows up as "tiff" without its dot. A shorter name
    // is compared whole and ends up as JPEG.
    const std::string ende = name.size() >= 4 ? name.substr(name.size() - 4) : name;
    bool geschrieben = false;
    try {
        if (ende == ".bmp" || ende == ".png" || ende == ".tif" || ende == "tiff")
            geschrieben = imaging::SpeichereDIB(bild, pfad, 95);
        else
            geschrieben = imaging::SaveJPG(bild, pfad, 95);
    } catch (const platform::Laufzeitfehler& f) {
        // Only this exception type becomes a returned message; others go on to the caller.
        return f.what();
    }
    if (geschrieben)
        return {};
    return std::string(album::Text("Das Panorama konnte nicht gespeichert werden: ",
                                   "The panorama could not be saved: ")) +
           pfad;
}

}  // namespace panowerk
