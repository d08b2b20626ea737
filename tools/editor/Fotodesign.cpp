/*
 * Holds the logic of a panel that several picture effects share. Choosing a design by its key sets
 * the ranges, labels and visibility of two sliders and a colour swatch; the test then runs the
 * matching effect on the source with the current slider values, and the entry text is built from
 * the same controls. Keys are compared exactly in both the set-up and the test, so a new design
 * has to be added to both. The test does not check that the set-up ran for the same key: it uses
 * whatever values the sliders hold.
 */
#include "tools/editor/Fotodesign.h"

#include <algorithm>

#include "album/Kern.h"
#include "platform/Textteile.h"
#include "tools/editor/Anpassungsliste.h"
#include "tools/editor/BrisEff.h"

namespace editor {

// The value is clamped to the new range, which needs neuMin <= neuMax. The text box is rewritten
// just when the value differs from the old one: going from 0 to 127 writes "127", while setting 0
// over 0 leaves the text as it stands.
void Parameterregler::Setze(int32_t neuMin, int32_t neuMax, int32_t klein, int32_t gross, int32_t neuWert)
{
    const int32_t vorher = wert;
    min = neuMin;
    max = neuMax;
    smallChange = klein;
    largeChange = gross;
    wert = std::clamp(neuWert, min, max);
    if (wert != vorher)
        Change();
}

bool Fotodesign::RichteEin(const std::string& s, const std::string& knotentext)
{
    // One row per design outside the metallic ones. The small step (1) and the second slider's
    // start value (0) are the same for all rows and therefore have no column.
    struct Zeile {
        const char* schluessel;
        bool sicht1;
        int32_t min1, max1, wert1, gross1;
        bool sicht2;
        const char* name2;
        int32_t min2, max2, gross2;
        bool farbe;
    };
    static constexpr Zeile kTafel[] = {
        {"Einfärben", true, -100, 100, 0, 5, true, "Farberhaltung", 0, 100, 10, true},
        {"Schwarz/Weiss", true, 0, 255, 127, 5, false, " ", 0, 100, 10, false},
        {"3D Effekt", true, 1, 100, 1, 5, false, " ", 0, 100, 10, false},
        {"Negativ", false, 1, 100, 1, 5, false, " ", 0, 100, 10, false},
        {"Frost-Glas", true, 1, 16, 4, 1, false, " ", 0, 100, 10, false},
        {"Neon", true, 1, 255, 10, 50, true, "Modus", 0, 2, 1, false},
        {"Intensiv", true, 1, 100, 50, 5, false, "Modus", 0, 2, 1, false},
        {"Gamma", true, 0, 200, 100, 5, false, "Modus", 0, 2, 1, false},
    };
    const auto* z = std::find_if(std::begin(kTafel), std::end(kTafel), [&](const Zeile& t) { return s == t.schluessel; });
    const bool metall = s == "Gold" || s == "Eis" || s == "Stahl";
    // Returns before any control is touched. Past this point `z` points to a real row whenever the
    // design is not metallic, which the else branch relies on.
    if (z == std::end(kTafel) && !metall)
        return false;
    if (metall) {
        p1.sichtbar = true;
        p1.beschriftung = s;
        // Strength 0 means no relief, so a metallic design starts with its colouring alone.
        p1.Setze(0, 255, 1, 5, 0);
        p2.sichtbar = false;
        p2.beschriftung = "Wert";
        p2.Setze(-100, 100, 1, 10, 0);
        farbeSichtbar = false;
        farbe = 0;
    } else {
        p1.sichtbar = z->sicht1;
        p1.beschriftung = knotentext;
        p1.Setze(z->min1, z->max1, 1, z->gross1, z->wert1);
        p2.sichtbar = z->sicht2;
        p2.beschriftung = std::string(z->name2) == "Farberhaltung" ? album::Text("Farberhaltung", "Hold Colors") : z->name2;
        p2.Setze(z->min2, z->max2, 1, z->gross2, 0);
        // Sets just the swatch's visibility; the colour value stays as it was, whereas the
        // metallic branch above resets it to 0.
        farbeSichtbar = z->farbe;
    }
    caption = album::Text("2) Parameter auswählen (", "2) Select a parameter (") + knotentext + ")";
    return true;
}

bool Fotodesign::cmdTestAllgemein_Click(const std::string& s, const imaging::cDIBSection& quelle,
                                        imaging::cDIBSection& ergebnis, int32_t& fortschritt) const
{
    if (!quelle.hdc())
        return false;
    const int32_t P1 = p1.wert, P2 = p2.wert;
    // The metallic designs are rendered straight from the source's context, so they need no prior
    // copy into `ergebnis`.
    if (s == "Gold" || s == "Eis" || s == "Stahl") {
        ergebnis.CreateForOverwrite(quelle.Width(), quelle.Height());
        int32_t status = 0;
        GPX_Metallic(ergebnis.hdc(), quelle.hdc(), 4, P1, s == "Gold" ? kMetallGold : s == "Eis" ? kMetallEis : kMetallStahl,
                     status);
        return true;
    }
    // This list guards the chain below, whose last branch takes whatever is left as "Gamma". A
    // name added here without a branch of its own would be run as gamma.
    static const char* const kDesigns[] = {"Einfärben", "Schwarz/Weiss", "3D Effekt", "Negativ",
                                           "Frost-Glas", "Neon",          "Intensiv",  "Gamma"};
    if (std::find(std::begin(kDesigns), std::end(kDesigns), s) == std::end(kDesigns))
        return false;
    // The effects change `ergebnis` in place, so it first gets the source's size and pixels. This
    // comes after the key check, so an unknown key leaves the old result standing.
    ergebnis.CreateForOverwrite(quelle.Width(), quelle.Height());
    quelle.PaintPicture(ergebnis.hdc());
    if (s == "Einfärben") {
        const platform::Rgb rgb = platform::ZerlegeFarbe(farbe);
        ergebnis.effectEinfaerben(fortschritt, rgb.rot, rgb.gruen, rgb.blau, P1, P2);
    } else if (s == "Schwarz/Weiss") {
        // Clamped before narrowing, because a cast alone would wrap: 256 would become 0.
        ergebnis.effectBlackAndWhite(static_cast<uint8_t>(std::clamp(P1, 0, 255)), fortschritt);
    } else if (s == "3D Effekt") {
        ergebnis.effect3D(fortschritt, P1);
    } else if (s == "Negativ") {
        ergebnis.effectInvert();
    } else if (s == "Frost-Glas") {
        ergebnis.effectFrostglas(P1, fortschritt);
    } else if (s == "Neon") {
        // Here the second slider is passed on too; its range in the set-up table is 0 to 2.
        ergebnis.effectNeon(fortschritt, P1, P2, false);
    } else if (s == "Intensiv") {
        ergebnis.effectIntensiv(P1, fortschritt);
    } else {
        ergebnis.effectGamma(P1, fortschritt);  // 0 leaves the picture as it is
    }
    return true;
}

std::string Fotodesign::Eintrag(const std::string& schluessel) const
{
    // Takes the text boxes, not the slider values, so text that differs from its slider's position
    // goes into the entry as it stands.
    return eintrag::Allgemein(schluessel, p1.text, p2.text, farbe);
}

}  // namespace editor
