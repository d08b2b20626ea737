/*
 * Draws one pair's share of the panorama, either into a picture box that grows with each pair or
 * into a memory section whose size stays as given. PosX carries the write position from pair to
 * pair and moves on by n - 1 columns, except for kRundSchluss, which only stores its strip in
 * RundumRest. That strip is appended by kRundLetztes, so kRundSchluss has to come first and
 * RundumRest must live until then. The box version also hands the finished image to the box as its
 * picture and sets the scroll bar after every pair.
 */
#include "tools/panorama/Paarzeichnen.h"

#include <algorithm>

#include "platform/Geraetekontext.h"
#include "platform/Zahlen.h"

namespace panowerk {
namespace {

constexpr int32_t kVoll = -1;  // the picture's own width or height
constexpr int32_t kWiederholung = 100;  // columns a 360° box repeats from its start

void SetzeBreite(platform::PictureBox& box, int64_t breite)
{
    // Callers add up in 64 bits, so a sum too large for the box is cut to its limit here instead
    // of overflowing.
    box.SetWidth(static_cast<float>(std::clamp<int64_t>(breite, 1, platform::PictureBox::kGroessteSeite)));
}

int32_t Breite(const platform::PictureBox& box)
{
    return static_cast<int32_t>(box.Width());
}

// The persistent image becomes the box's picture.
void BildAusAbbild(platform::PictureBox& box)
{
    box.SetPicture(box.Image());
}

// Repeats the box picture's first 100 columns in 100 new columns at its right end.
void WiederholeAnfang(platform::PictureBox& box)
{
    // The source is the box's picture, not its persistent image, so BildAusAbbild must have run
    // before.
    const platform::PicturePtr bild = box.Picture();
    SetzeBreite(box, int64_t{Breite(box)} + kWiederholung);
    if (!bild || !bild->bitmap)
        return;
    const auto dc = platform::ErzeugeKompatiblenDC(nullptr);
    dc->Waehle(bild->bitmap);
    // The width is read again because SetzeBreite may have cut it. A box of 3000 columns grows to
    // 3100 and gets columns 0 to 99 again at 3000 to 3099.
    platform::BitBlt(box.hdc(), Breite(box) - kWiederholung, 0, kWiederholung, static_cast<int32_t>(box.Height()),
                     dc.get(), 0, 0, platform::SRCCOPY);
    dc->Waehle(nullptr);
}

// Fills the strip that picture p, drawn d rows off the top, leaves empty, with its edge rows.
void Fuelle(const imaging::cDIBSection& p, imaging::cDIBSection& ziel, int32_t x, int32_t w, int32_t sx, int32_t d)
{
    // A positive d leaves rows 0 to d - 1 empty, which the picture's two top rows are stretched
    // over. A negative one does the same at the bottom: with a target height of 1000 and d -12,
    // rows 988 to 999 come from the two lowest rows.
    if (d > 0)
        p.StretchPicture(ziel.hdc(), x, 0, w, d, sx, 0, w, 2);
    else if (d < 0)
        p.StretchPicture(ziel.hdc(), x, ziel.Height() + d, w, -d, sx, p.Height() - 2, w, 2);
}

}  // namespace

void StelleRollbalken(Rollbalken& r, int32_t boxBreite, int32_t innenBreite, int32_t ScrollSchritt)
{
    // When everything fits, only Max is set; the other fields keep their values.
    if (boxBreite <= innenBreite) {
        r.Max = 5;
        return;
    }
    const double schritt = std::max(ScrollSchritt, 1);
    r.Min = 0;
    // Ten units make one ScrollSchritt. A box of 3000 in an inner width of 1000 with a step of 500
    // gives 2000 / 500 × 10 = 40.
    r.Max = std::clamp<int32_t>(platform::Runde32((boxBreite - innenBreite) / schritt * 10.0), 0, 32767);
    r.LargeChange = 10;
    r.SmallChange = 1;
    // Scrolls to the right end, where the newest pair was drawn.
    r.Value = r.Max;
}

void ZeichnePaar(const Paar& p, int32_t& PosX, imaging::cDIBSection& RundumRest, Arbeitsziel& ziel)
{
    platform::PictureBox& box = ziel.box;
    const auto dc = box.hdc();
    const int32_t wb = p.B.Width();
    box.AutoRedraw = true;
    box.SetHeight(static_cast<float>(p.A.Height()));
    switch (p.modus) {
    case kRundSchluss:
        // Nothing reaches the box yet: PosX and the box width stay as they are.
        RundumRest.Create(p.n - 1, p.B.Height());
        p.A.PaintPicture(RundumRest.hdc(), 0, 0, p.n - 1, kVoll, p.g, 0);
        break;
    case kRundMitte:
    case kRundLetztes:
        SetzeBreite(box, int64_t{PosX} + p.n - 1);
        // Starts at source column g, because the first g columns are those that the blend band
        // fades into the picture to the left.
        p.A.PaintPicture(dc, PosX, p.dPrev, p.n - 1, kVoll, p.g, 0);
        PosX += p.n - 1;
        if (p.modus == kRundLetztes) {
            // PosX has already moved past A, so the box grows a second time to take the stored
            // strip.
            SetzeBreite(box, int64_t{PosX} + RundumRest.Width());
            RundumRest.PaintPicture(dc, PosX, p.dPair, kVoll, kVoll, 0, 0);
            BildAusAbbild(box);
            WiederholeAnfang(box);
        }
        break;
    case kNormalErstes:
        // The width ends where B does. With PosX 0, n 500, g 20 and wb 800, a single pair shows A
        // in columns 0 to 518 and B's columns 20 to 799 in 519 to 1298, 1299 in all.
        SetzeBreite(box, int64_t{PosX} + p.n + wb - 1);
        p.A.PaintPicture(dc, PosX, 0, p.n + p.g - 1, kVoll, 0, 0);
        PosX += p.n - 1;
        if (p.einzigesPaar) {
            p.B.PaintPicture(dc, PosX + p.g, p.dPair, wb, kVoll, p.g, 0);
            BildAusAbbild(box);
        }
        break;
    case kNormalMitte:
    case kNormalLetztes:
        SetzeBreite(box, int64_t{PosX} + p.n + wb - 1);
        // A may be painted wider than its final share; the next picture begins n - 1 columns
        // further right and covers the rest.
        p.A.PaintPicture(dc, PosX + p.g - 1, p.dPrev, p.n + p.g - 1, kVoll, p.g, 0);
        if (p.modus == kNormalLetztes)
            p.B.PaintPicture(dc, PosX + p.n + p.g - 2, p.dPair, wb, kVoll, p.g, 0);
        PosX += p.n - 1;
        if (p.modus == kNormalLetztes)
            BildAusAbbild(box);
        break;
    }
    StelleRollbalken(ziel.rollbalken, Breite(box), ziel.innenBreite, ziel.ScrollSchritt);
}

void ZeichnePaar(const Paar& p, int32_t& PosX, imaging::cDIBSection& RundumRest, Speicherziel& ziel)
{
    imaging::cDIBSection& e = ziel.ergebnis;
    const auto dc = e.hdc();
    const int32_t wb = p.B.Width();
    // Without auffuellen, the strips above or below a shifted picture keep whatever the section
    // held.
    const auto fuelle = [&](const imaging::cDIBSection& bild, int32_t x, int32_t w, int32_t sx, int32_t d) {
        if (ziel.auffuellen)
            Fuelle(bild, e, x, w, sx, d);
    };
    switch (p.modus) {
    case kRundSchluss:
        RundumRest.Create(p.n - 1, p.B.Height());
        p.A.PaintPicture(RundumRest.hdc(), 0, 0, p.n - 1, kVoll, p.g, 0);
        break;
    case kRundMitte:
    case kRundLetztes:
        fuelle(p.A, PosX, p.n - 1, p.g, p.dPrev);
        p.A.PaintPicture(dc, PosX, p.dPrev, p.n - 1, kVoll, p.g, 0);
        PosX += p.n - 1;
        if (p.modus == kRundLetztes) {
            // The strip has its own offset dPair, so its edge rows are filled apart from those of
            // A.
            fuelle(RundumRest, PosX, RundumRest.Width(), 0, p.dPair);
            RundumRest.PaintPicture(dc, PosX, p.dPair, kVoll, kVoll, 0, 0);
        }
        break;
    case kNormalErstes:
        p.A.PaintPicture(dc, PosX, 0, p.n + p.g - 1, kVoll, 0, 0);
        PosX += p.n - 1;
        if (p.einzigesPaar) {
            fuelle(p.B, PosX + p.g, wb, p.g, p.dPair);
            p.B.PaintPicture(dc, PosX + p.g, p.dPair, wb, kVoll, p.g, 0);
        }
        break;
    case kNormalMitte:
    case kNormalLetztes: {
        // In the middle only n - 1 columns of A stay visible: with PosX 499, g 20 and n 500 it
        // starts at 518 and the next picture at 1017. The edge fill is limited to that share,
        // although A itself is painted wb wide.
        const int32_t breiteA = p.modus == kNormalMitte ? p.n - 1 : wb;
        fuelle(p.A, PosX + p.g - 1, breiteA, p.g, p.dPrev);
        p.A.PaintPicture(dc, PosX + p.g - 1, p.dPrev, wb, kVoll, p.g, 0);
        if (p.modus == kNormalLetztes) {
            fuelle(p.B, PosX + p.n + p.g - 2, wb, p.g, p.dPair);
            p.B.PaintPicture(dc, PosX + p.n + p.g - 2, p.dPair, wb, kVoll, p.g, 0);
        }
        PosX += p.n - 1;
        break;
    }
    }
}

}  // namespace panowerk
