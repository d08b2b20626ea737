/*
 * Translates a key press on the focused handle into a description of its effect and carries
 * nothing out itself. Enter is decided first, then Alt with a horizontal arrow, then the plain,
 * Shift and Ctrl arrows; whatever matches none of these returns the default `Nichts`.
 */
#include "pages/geometrie/Tasten.h"

#include "pages/geometrie/Griffe.h"
#include "pages/geometrie/Typen.h"

namespace geometrie {

using album::Elementart;

Tastenwirkung Fokus_KeyDown(int16_t keyCode, int16_t shift, Elementart fokusTyp, const tRaster& raster)
{
    using Art = Tastenwirkung::Art;
    Tastenwirkung w;
    if (keyCode == kTasteEnter) {
        w.art = Art::Eigenschaften;
        return w;
    }
    const bool waagrecht = keyCode == kTasteLinks || keyCode == kTasteRechts;
    const bool senkrecht = keyCode == kTasteOben || keyCode == kTasteUnten;
    if (!waagrecht && !senkrecht)
        return w;
    const int richtung = keyCode == kTasteLinks || keyCode == kTasteOben ? -1 : 1;

    if (waagrecht && (shift == kAlt || shift == (kAlt | kUmschalt))) {
        if (fokusTyp == Elementart::Bild) {
            w.art = Art::Drehen;
            w.grad = richtung * (shift == kAlt ? 1 : 5);
        }
        return w;
    }
    // Lets through the values 0 to 3, that is Shift and Ctrl in any mix. Alt with Up or Down, and
    // Alt together with Ctrl, end here without effect.
    if (shift < 0 || shift > (kUmschalt | kStrg))
        return w;

    const bool groesse = (shift & kUmschalt) != 0;
    const bool fuenf = (shift & kStrg) != 0;
    const bool text = groesse && fokusTyp == Elementart::Text;
    const int schritte = text ? (fuenf ? 20 : 10) : (fuenf ? 5 : 1);
    const int32_t schritt = waagrecht ? SchrittX(raster) : SchrittY(raster);
    w.art = Art::Geste;
    w.griff = !groesse ? kMittelgriff : waagrecht ? 3 : 5;
    w.textSkalieren = text;
    // Shift+Ctrl+Left on a text with a grid width of 8 gives -1 * 20 * 8 = -160, so the move goes
    // to x = -60 while y stays at the start.
    const float weg = static_cast<float>(richtung * schritte * schritt);
    (waagrecht ? w.x : w.y) = kGestenStart + weg;
    return w;
}

}  // namespace geometrie
