#pragma once
// Copying a picture into the album's folder, as the page background and the navigation buttons
// offer it, so that an album moved as a folder keeps its pictures.

#include <string>

#include "album/Ergebnis.h"

namespace album {

// Returns the path an element uses after copying `quelle` into the album's folder under its file
// name:
// - unchanged when `quelle` is empty, the album has no folder yet (never saved), or the file lies
//   there already;
// - the file of that name in the album folder when it holds the same bytes (nothing is copied);
// - when something else of that name is there (another picture, a folder), a free name
//   (name1.jpg, name2.jpg, …) gets the copy, so no picture silently stands in for another;
// - unchanged, with a message in the user's language, when the copy fails (source missing,
//   folder not writable).
// An existing file is never replaced.
[[nodiscard]] Ergebnis<std::string> KopiereInsAlbumordner(const std::string& quelle);

// Whether the album has a folder to copy into: it was saved (it has a file and a folder).
[[nodiscard]] bool HatAlbumordner();

}  // namespace album
