#pragma once
// Element controls as plain values, for the drag's tests and its benchmark: places, visibility, a
// picture's drawn size and rotation, text labels, and a measuring that sizes a text to its box.

#include <map>
#include <string>
#include <utility>

#include "pages/geometrie/Elementsteuerung.h"

namespace testhilfe {

class Modellsteuerung : public geometrie::IElementsteuerung {
public:
    struct Steuer {
        geometrie::Steuerlage lage;
        bool sichtbar = true;
    };
    std::map<std::pair<album::Elementart, int32_t>, Steuer> steuer;
    std::map<int32_t, platform::Bildgroesse> bildmass;
    std::map<int32_t, int32_t> drehung;
    std::map<int32_t, geometrie::Textlabel> labels;
    int32_t hoechsteDrehung = 360;  // the box refuses larger turns and keeps this one

    void Setze(album::Elementart typ, int32_t nr, geometrie::Steuerlage lage) { steuer[{typ, nr}] = Steuer{lage, true}; }

    bool Vorhanden(album::Elementart typ, int32_t nr) const override { return steuer.count({typ, nr}) != 0; }
    geometrie::Steuerlage Lage(album::Elementart typ, int32_t nr) const override
    {
        if (typ == album::Elementart::Text)
            return labels.at(nr).Lage;
        return steuer.at({typ, nr}).lage;
    }
    void SetzeLage(album::Elementart typ, int32_t nr, const geometrie::Steuerlage& lage) override
    {
        steuer.at({typ, nr}).lage = lage;
        if (typ == album::Elementart::Text)
            labels[nr].Lage = lage;
    }
    void SetzeSichtbar(album::Elementart typ, int32_t nr, bool sichtbar) override
    {
        steuer.at({typ, nr}).sichtbar = sichtbar;
    }
    platform::Bildgroesse Bildgroesse(int32_t nr) const override { return bildmass.at(nr); }
    void SetzeBildgroesse(int32_t nr, platform::Bildgroesse mass) override { bildmass[nr] = mass; }
    int32_t Drehung(int32_t nr) const override { return drehung.count(nr) ? drehung.at(nr) : 0; }
    int32_t SetzeDrehung(int32_t nr, int32_t grad) override
    {
        drehung[nr] = grad > hoechsteDrehung ? hoechsteDrehung : grad;
        return drehung[nr];
    }
    geometrie::Textlabel Label(int32_t nr) const override { return labels.at(nr); }
    void SetzeLabel(int32_t nr, const geometrie::Textlabel& label) override
    {
        labels[nr] = label;
        steuer.at({album::Elementart::Text, nr}).lage = label.Lage;
    }
    geometrie::Textmesser Messer(int32_t) const override
    {
        geometrie::Textmesser m;
        // A font of size s is s wide per character and 2 s high; the largest whole size that fits.
        m.MesseText = [](int32_t b, int32_t h, const std::string& text) {
            const int32_t zeichen = std::max<int32_t>(1, static_cast<int32_t>(text.size()));
            const int32_t s = std::max<int32_t>(1, std::min(b / zeichen, h / 2));
            return geometrie::Textmessung{static_cast<double>(s), s * zeichen, 2 * s};
        };
        m.MesseTextUmbruch = [](int32_t b, int32_t, const std::string& text, bool) {
            return geometrie::Umbruchmessung{text, b, 20};
        };
        return m;
    }
};

}  // namespace testhilfe
