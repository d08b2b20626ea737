/*
 * Builds the texts that tell the user a picture is beyond the reading limit. The single message
 * and the head of a list share one wording of the limit, taken from the platform constants, so
 * both follow when those change.
 */
#include "album/Bildgrenze.h"

#include "album/Kern.h"
#include "platform/Bitmap.h"

namespace album {

namespace {

// A number in groups of three digits, as the user's language writes it.
std::string gruppiert(int64_t zahl)
{
    std::string ziffern = std::to_string(zahl);
    const char trenner = Englisch() ? ',' : '.';
    // Works from the right so that a separator already set does not shift the places still to
    // come: 268435456 has nine digits, so separators go in at 6 and then 3, giving 268.435.456.
    // The signed index ends the loop at once for three digits or fewer.
    for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3)
        ziffern.insert(static_cast<size_t>(i), 1, trenner);
    return ziffern;
}

std::string grenze()
{
    return Text("höchstens ", "at most ") + gruppiert(platform::kGroesstePixelzahl) + Text(" Bildpunkte, keine Seite über ", " pixels, no side over ") +
           gruppiert(platform::kGroessteSeite);
}

}  // namespace

std::string ZuGrossesBild(const platform::Bildgroesse& groesse)
{
    return Text("Das Bild ist zu groß: ", "The picture is too large: ") + std::to_string(groesse.breite) + " × " +
           std::to_string(groesse.hoehe) + Text(" Bildpunkte (", " pixels (") + grenze() + ").";
}

std::string ZuGrosseBilder()
{
    return Text("Diese Bilder sind zu groß und wurden nicht eingefügt (", "These pictures are too large and were not inserted (") +
           grenze() + "):";
}

std::string GroesseInKlammern(const platform::Bildgroesse& groesse)
{
    return " (" + std::to_string(groesse.breite) + " × " + std::to_string(groesse.hoehe) + ")";
}

}  // namespace album
