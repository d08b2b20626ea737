#pragma once
// The general panel `frmAllgemein` of the photo designer: the ready-made designs "Einfärben",
// "Schwarz/Weiss", "3D Effekt", "Negativ", "Frost-Glas", "Neon", "Intensiv", "Gamma" and the
// metallic "Gold", "Eis", "Stahl" share two parameter sliders with their text boxes and a colour
// swatch. Choosing a design sets the sliders up; the test renders the design from the source
// preview into the result preview; the add button writes key(T1,T2, colour). The window's
// handlers as plain methods.

#include <cstdint>
#include <string>

#include "imaging/cDIBSection.h"

namespace editor {

// A slider with its text box and label, shown or hidden as a whole. Setting the range or value
// writes the value into the text box when it changes, as the slider's change notification does.
struct Parameterregler {
    bool sichtbar = true;
    std::string beschriftung = "Intensität";
    int32_t min = 0, max = 10, smallChange = 1, largeChange = 5, wert = 0;
    std::string text = "0";

    void Setze(int32_t neuMin, int32_t neuMax, int32_t klein, int32_t gross, int32_t neuWert);
    // The handler of the slider's change and scroll: its value into the text box.
    void Change() { text = std::to_string(wert); }
};

class Fotodesign {
public:
    std::string caption = "2) Parameter auswählen (Allgemein)";
    Parameterregler p1, p2;
    int32_t farbe = 16744576;  // the swatch: red 128, green 128, blue 255
    bool farbeSichtbar = true;

    // The set-up when the design node with that key and text is chosen; a key that names no
    // design leaves the panel alone and gives false.
    bool RichteEin(const std::string& schluessel, const std::string& knotentext);
    // The test: the design at the sliders' values applied to a copy of `quelle`, which becomes
    // `ergebnis` (the result preview) at the source's size. A key that names no design, or an
    // empty source, leaves `ergebnis` alone and gives false.
    bool cmdTestAllgemein_Click(const std::string& schluessel, const imaging::cDIBSection& quelle,
                                imaging::cDIBSection& ergebnis, int32_t& fortschritt) const;
    // The entry the add button inserts: the key, the two texts as they stand, the colour.
    [[nodiscard]] std::string Eintrag(const std::string& schluessel) const;
};

}  // namespace editor
