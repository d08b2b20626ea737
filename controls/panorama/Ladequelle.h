#pragma once
// Where the panorama control takes a picture name from: a local file (a path, a relative name
// inside the control's fallback folder, or a file URL; no drive letters here) or an http or https
// address. Other schemes are refused: they could make the control read what it should not. When a
// local file is missing, the fallback folder is tried: its "bilder" folder with the file name, then
// the file's own last folder inside it, so an album moved with its pictures finds them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace panorama {

struct Ladequelle {
    enum class Art { Keine, Datei, Netz, Abgelehnt };
    Art art = Art::Keine;
    std::string ort;  // the path (Datei) or the address (Netz)
};

// `alternativerPfad` is the fallback folder (ending in "/", or empty).
[[nodiscard]] Ladequelle WaehleQuelle(const std::string& name, const std::string& alternativerPfad);

// The paths tried for a local file, in order: the path itself, then the fallback names.
[[nodiscard]] std::vector<std::string> Dateikandidaten(const std::string& pfad, const std::string& alternativerPfad);

// Reads a local picture file as a page reads its pictures (`imaging::LadeBildDatei`): every format
// the program reads (`platform/Bildnamen.h`), PNG and TIFF as well as BMP, GIF, JPEG and icons, a
// photo upright by its EXIF orientation; nothing is looked for elsewhere. It decodes: called on the
// picture workers (`imaging::Nebenlesung`), never on the window's thread; nullptr when nothing
// reads it.
[[nodiscard]] platform::PicturePtr LadeBild(const std::string& pfad);
// The same for a picture fetched from an address, its bytes read as the file `name` (the address's
// last part, whose ending chooses the reader where the contents do not) would be: by the program's
// own reading, with its bounds, never by another decoder.
[[nodiscard]] platform::PicturePtr LadeBildAus(std::span<const uint8_t> bytes, const std::string& name);

// Whether the name is one that is never loaded as a local file (its last three characters, in
// any case, are "gif").
[[nodiscard]] bool IstGif(const std::string& name);

}  // namespace panorama
