/*
 * Applies one handle move to a text label in two stages. First the text's mode and the handle
 * decide whether the label is moved, scaled or re-wrapped, the last two by asking the measurer for
 * the size the text really takes within limits derived from the drag. Then a common final stage
 * keeps part of the label visible and snaps its edges. A mode other than 0, 1 or 2 skips the first
 * stage and leaves `ausgleich` as it came in.
 */
#include "pages/geometrie/Textziehen.h"

#include <algorithm>

#include "pages/geometrie/Griffe.h"
#include "platform/Zahlen.h"

namespace geometrie {

namespace {

// The other direction of a middle handle is practically unlimited, so the dragged one decides.
constexpr int64_t kFreieRichtung = 20;

int32_t begrenze(int64_t v)
{
    return v < kKleinsteSeite + 1 ? kKleinsteSeite : platform::Saettige32(v);
}

}  // namespace

bool ZieheText(album::tTextElement& text, Textlabel& label, const tMarkierung& e, int griff, int32_t dX, int32_t dY,
               bool ausgleich, const tRaster& raster, const Textmesser& messer)
{
    const int32_t modus = text.Groessenmodus();
    const double el = e.StartLeft, et = e.StartTop, ew = e.StartWidth, eh = e.StartHeight;
    const bool verschieben = modus == 0 || ((modus == 1 || modus == 2) && griff == kMittelgriff)
                             || (modus == 2 && (griff == 1 || griff == 5));
    if (verschieben) {
        // In modes 1 and 2 a mere move does not lean the edges outwards, whatever value came in.
        ausgleich = modus == 0;
        label.Lage.Left = el + dX;
        label.Lage.Top = et + dY;
    } else if (modus == 1 || modus == 2) {
        ausgleich = true;
        // A left or top handle grows the box when dragged against the axis, hence the minus: from
        // width 100, dX = 30 leaves 70 on the left side and gives 130 on the right.
        const int64_t W = BewegtLinks(griff) ? int64_t{e.StartWidth} - dX : int64_t{e.StartWidth} + dX;
        const int64_t H = BewegtOben(griff) ? int64_t{e.StartHeight} - dY : int64_t{e.StartHeight} + dY;
        const bool mitteWaagrecht = griff == 1 || griff == 5;
        const bool mitteSenkrecht = griff == 3 || griff == 7;
        // A middle handle changes one direction, so the other must not limit the font: handle 1 on
        // a text 100 wide allows 2000 across. When wrapping, handles 3 and 7 keep the start height
        // as the limit instead.
        const int32_t breitenGrenze = mitteWaagrecht ? platform::Saettige32(kFreieRichtung * e.StartWidth) : begrenze(W);
        const int32_t hoehenGrenze = mitteSenkrecht
                                         ? (modus == 1 ? platform::Saettige32(kFreieRichtung * e.StartHeight) : e.StartHeight)
                                         : begrenze(H);
        int32_t w = 0, h = 0;
        if (modus == 1) {
            const Textmessung m = messer.MesseText(breitenGrenze, hoehenGrenze, text.Eingabetext);
            label.Schriftgroesse = m.Schriftgroesse;
            w = m.Breite;
            h = m.Hoehe;
        } else {
            Umbruchmessung m = messer.MesseTextUmbruch(breitenGrenze, hoehenGrenze, text.Eingabetext, text.UmbruchImWort() == 1);
            label.Text = std::move(m.Text);
            w = m.Breite;
            h = m.Hoehe;
        }
        // The edges opposite the handle stay; a middle handle keeps the text centred across.
        label.Lage.Left = BewegtLinks(griff) ? el + ew - w : mitteWaagrecht ? el - (w - ew) / 2 : el;
        // Handle 3 on a text with top 50 and height 100 that now measures 81 high gives top 59.5.
        // The half pixel survives until the final part rounds it.
        label.Lage.Top = BewegtOben(griff) ? et + eh - h : mitteSenkrecht ? et - (h - eh) / 2 : et;
        label.Lage.Width = w;
        label.Lage.Height = h;
        if (modus == 2)
            text.Anzeigetext() = label.Text;
    }

    // Final part, for every text and every handle.
    auto& l = label.Lage;
    // Uses the new width and height, so it has to come after the measuring. A width of 80 at left
    // -90 would end at -10, and left becomes -75.
    if (l.Width + l.Left < kSichtbarerRest)
        l.Left = kSichtbarerRest - l.Width;
    if (l.Height + l.Top < kSichtbarerRest)
        l.Top = kSichtbarerRest - l.Height;
    const int32_t oben = RasterY(raster, platform::Runde32(l.Top));
    const int32_t links = RasterX(raster, platform::Runde32(l.Left));
    const double bx = raster.GridUse && ausgleich ? raster.GridBreite / 3.0 : 0;
    const double by = raster.GridUse && ausgleich ? raster.GridHoehe / 3.0 : 0;
    // The far edges are measured from the snapped left and top, and the size is the distance
    // between snapped edges. With a grid of 12, left 24 and width 52 the edge lies at 76 and would
    // snap back to 72, cutting the text; the extra 4 makes it 80, which snaps to 84, so the width
    // becomes 60.
    const int64_t rechts = RasterX(raster, platform::Runde32(links + l.Width + bx));
    const int64_t unten = RasterY(raster, platform::Runde32(oben + l.Height + by));
    l.Top = oben;
    l.Left = links;
    l.Width = static_cast<double>(rechts - links);
    l.Height = static_cast<double>(unten - oben);
    return ausgleich;
}

}  // namespace geometrie
