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

album::Nachrichten Groessenwahl::txtBreitePozent_Change()
{
    album::Nachrichten meldungen = album::PruefeZahlfeld(txtBreitePozent, 0, 1000, true);
    if (chkProzgleich)
        txtHoeheProzent = txtBreitePozent;
    return meldungen;
}

album::Nachrichten Groessenwahl::txtHoeheProzent_Change()
{
    album::Nachrichten meldungen = album::PruefeZahlfeld(txtHoeheProzent, 0, 1000, false);
    if (chkProzgleich)
        txtHoeheProzent = txtBreitePozent;
    return meldungen;
}

void Groessenwahl::chkProzgleich_Click()
{
    if (chkProzgleich)
        txtHoeheProzent = txtBreitePozent;
}

album::Nachrichten Groessenwahl::txtBreitePixel_Change()
{
    return album::PruefeZahlfeld(txtBreitePixel, 1, 10000, false);
}

album::Nachrichten Groessenwahl::txtHoehePixel_Change()
{
    return album::PruefeZahlfeld(txtHoehePixel, 1, 10000, false);
}

std::optional<platform::Bildgroesse> Groessenwahl::Groesse(int32_t breite, int32_t hoehe) const
{
    const double b = prozentual ? breite * platform::Val(txtBreitePozent) / 100 : platform::Val(txtBreitePixel);
    const double h = prozentual ? hoehe * platform::Val(txtHoeheProzent) / 100 : platform::Val(txtHoehePixel);
    const double nb = std::nearbyint(b), nh = std::nearbyint(h);
    const double zeile = std::floor((nb * 3 + 3) / 4) * 4;
    if (!(nb >= 1 && nh >= 1 && nb <= platform::kGroessteSeite && nh <= platform::kGroessteSeite &&
          zeile * nh <= static_cast<double>(platform::kGroessteBitmap)))
        return std::nullopt;
    return platform::Bildgroesse{static_cast<int32_t>(nb), static_cast<int32_t>(nh)};
}

}  // namespace editor
