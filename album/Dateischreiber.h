#pragma once
// The one file writer. The lower-cased last four characters of the target choose what it writes:
//   ".apg"  the page file: the page header, then the page record of the slot;
//   ".apr"  the album file: the album header, then `AlbumDaten`; afterwards the album's folder and
//           file name follow the target;
//   ".vor"  a template: the album header, then a copy of `AlbumDaten` without the album's name,
//           pages, folder and last-used folders, marked modified (the album itself is unchanged);
//   ".htm", "html"  the web page of the slot's page (see SeitenHtml.h).
// Every write goes to a temporary file that replaces the target only when complete. The writer
// reports its own failures through `ZeigeMeldung` and returns whether the file was written.

#include <cstdint>
#include <string>

#include "album/Seite.h"

namespace album {

bool SpeichereDatei(const std::string& ziel, int16_t slot);

// The message for a file that could not be written, with the system's description.
void MeldeSchreibfehler(const std::string& ziel, const std::string& beschreibung);

// The copy of an album that a template stores.
[[nodiscard]] tAlbum AlsVorlage(const tAlbum& album);

}  // namespace album
