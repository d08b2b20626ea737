#include "tools/editor/Groessenwahl.h"

#include <cmath>

#include "album/Eingabe.h"
#include "album/Kern.h"
#include "platform/Bitmap.h"
#include "platform/Zahlen.h"

namespace editor {

bool Groessenwahl::cmdAusfuehren_Click(const album::Rueckfrage& frage)
{
    // Overwriting is ticked when the window opens; reduced copies must never replace full-size
    // originals by a click that did not mean it.
    if (chkOriginaleUeberschreiben
        && frage({}, {album::Text("Die Originaldateien werden durch die neuen Bilder ersetzt und sind danach "
                                  "verloren.\r\rOriginale Dateien wirklich überschreiben?",
                                  "The original files will be replaced by the new pictures and are lost "
                                  "afterwards.\r\rReally overwrite the original files?"),
                      album::Stil::JaNein | album::Stil::Frage, album::Text("Bildgröße", "Resize")}) != album::Antwort::Ja)
        return false;
    Tag = "OK";
    return true;
}

void Groessenwahl::chkProzgleich_Click()
{
    if (chkProzgleich)
        txtHoeheProzent = txtBreitePozent;
}

std::optional<platform::Bildgroesse> Groessenwahl::Groesse(int32_t breite, int32_t hoehe) const
{
    // A field the user left holds a number it takes; one still being typed counts as none.
    const auto zahl = [](const std::string& text, const album::Zahlregel& regel) {
        return album::FeldZahl(text, regel).value_or(0);
    };
    const double b = prozentual ? breite * zahl(txtBreitePozent, kProzent) / 100 : zahl(txtBreitePixel, kPixel);
    const double h = prozentual ? hoehe * zahl(txtHoeheProzent, kProzent) / 100 : zahl(txtHoehePixel, kPixel);
    const double nb = std::nearbyint(b), nh = std::nearbyint(h);
    const double zeile = std::floor((nb * 3 + 3) / 4) * 4;
    if (!(nb >= 1 && nh >= 1 && nb <= platform::kGroessteSeite && nh <= platform::kGroessteSeite &&
          zeile * nh <= static_cast<double>(platform::kGroessteBitmap)))
        return std::nullopt;
    return platform::Bildgroesse{static_cast<int32_t>(nb), static_cast<int32_t>(nh)};
}

}  // namespace editor
