#pragma once
// The built-in album defaults, used when the standard template is missing.

#include "album/Seite.h"

namespace album {

// The stock navigation button pictures in the program folder: their words are drawn in them, so
// each language has its own ("Zurück", "Inhalt", "Vor"; "Back", "Contents", "Next").
struct Standardknoepfe {
    const char* Zurueck;
    const char* Inhalt;
    const char* Vor;
};
[[nodiscard]] Standardknoepfe StandardKnopfbilder(bool englisch);
// Those words themselves, for a button shown without its picture.
[[nodiscard]] Standardknoepfe KnopfWoerter(bool englisch);

// Sets the album options, the text styles and both page templates (stock background and
// navigation buttons of the program's language from the program folder, white background) to
// their defaults; every other member is left alone.
void LadeStandards(tAlbum& album);

}  // namespace album
